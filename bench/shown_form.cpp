#include "shown_form.h"

#include "ui/text_box_widget.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTest>

namespace tallyvex::bench {

ShownForm::ShownForm()
{
    window.installEventFilter(this);
    QObject::connect(
        Field(QStringLiteral("txtBits")), &QLineEdit::textChanged, this, [this] { ++refreshes; });
    for (const QLineEdit* field : window.findChildren<QLineEdit*>())
        QObject::connect(field, &QLineEdit::textChanged, this, [this] { ++textChanges; });
    window.show();
    window.activateWindow();
    // Focus events, and so the field locks, need the window active.
    if (!QTest::qWaitForWindowActive(&window))
        qFatal("the window did not become active");
    QCoreApplication::processEvents();
    for (int i = 0; i < BitsPerValue; ++i)
        bits_[static_cast<std::size_t>(i)] = Find<QCheckBox>(QStringLiteral("chkBit(%1)").arg(i));
}

ShownForm::~ShownForm()
{
    window.removeEventFilter(this);
}

QLineEdit* ShownForm::Field(const QString& name) const
{
    return Find<QLineEdit>(name);
}

void ShownForm::SetBitsQuietly(std::uint32_t value)
{
    for (int i = 0; i < BitsPerValue; ++i) {
        QCheckBox* box = bits_[static_cast<std::size_t>(i)];
        const QSignalBlocker quiet(box);
        box->setChecked(((value >> i) & 1u) != 0);
    }
}

std::uint32_t ShownForm::Value()
{
    std::uint32_t value = 0;
    for (int i = 0; i < BitsPerValue; ++i) {
        if (bits_[static_cast<std::size_t>(i)]->isChecked())
            value |= std::uint32_t { 1 } << i;
    }
    return value;
}

bool ShownForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &window && event->type() == QEvent::Paint)
        ++paints;
    return QObject::eventFilter(watched, event);
}

} // namespace tallyvex::bench
