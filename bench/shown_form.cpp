/*
 * Defines the members of the shown-window helper and instantiates them for both window widths. The
 * constructor connects counters to the window's text changes and paints. It then shows and
 * activates the window and caches the bit boxes. SetBitsQuietly writes those boxes and BitsShown
 * reads them back, with bit i in box i.
 */
#include "shown_form.h"

#include "ui/text_box_widget.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTest>

namespace tallyvex::bench {

template <class Window, class Form> ShownFormOf<Window, Form>::ShownFormOf()
{
    // Paint events reach eventFilter only while this filter is installed, and the destructor
    // removes it again.
    window.installEventFilter(this);
    QObject::connect(
        Field(QStringLiteral("txtBits")), &QLineEdit::textChanged, this, [this] { ++refreshes; });
    for (const QLineEdit* field : window.template findChildren<QLineEdit*>())
        QObject::connect(field, &QLineEdit::textChanged, this, [this] { ++textChanges; });
    window.show();
    window.activateWindow();
    // Focus events, and so the field locks, need the window active.
    if (!QTest::qWaitForWindowActive(&window))
        qFatal("the window did not become active");
    QCoreApplication::processEvents();
    // The boxes are looked up once, after the window has loaded and settled, so each later access
    // is an array index.
    for (int i = 0; i < Form::Layout::bits; ++i)
        bits_[static_cast<std::size_t>(i)]
            = this->template Find<QCheckBox>(QStringLiteral("chkBit(%1)").arg(i));
}

template <class Window, class Form> ShownFormOf<Window, Form>::~ShownFormOf()
{
    window.removeEventFilter(this);
}

template <class Window, class Form>
QLineEdit* ShownFormOf<Window, Form>::Field(const QString& name) const
{
    return Find<QLineEdit>(name);
}

template <class Window, class Form> void ShownFormOf<Window, Form>::SetBitsQuietly(Value value)
{
    for (int i = 0; i < Form::Layout::bits; ++i) {
        QCheckBox* box = bits_[static_cast<std::size_t>(i)];
        // Blocking the box's signals keeps the new state from reaching the form, so the views keep
        // their old texts.
        const QSignalBlocker quiet(box);
        box->setChecked(((value >> i) & 1u) != 0);
    }
}

template <class Window, class Form>
typename ShownFormOf<Window, Form>::Value ShownFormOf<Window, Form>::BitsShown()
{
    Value value = 0;
    for (int i = 0; i < Form::Layout::bits; ++i) {
        // For example, boxes 0 and 3 checked give 0b1001, which is 9.
        if (bits_[static_cast<std::size_t>(i)]->isChecked())
            value |= Value { 1 } << i;
    }
    return value;
}

template <class Window, class Form>
bool ShownFormOf<Window, Form>::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &window && event->type() == QEvent::Paint)
        ++paints;
    // Returning the base result lets the paint go on to the window.
    return QObject::eventFilter(watched, event);
}

// These explicit instantiations are needed because the member definitions live here and not in the
// header.
template class ShownFormOf<ui::FrmMainWindow, FrmMain>;
template class ShownFormOf<ui::FrmMain64Window, FrmMain64>;

} // namespace tallyvex::bench
