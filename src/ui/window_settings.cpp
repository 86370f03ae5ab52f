#include "ui/window_settings.h"

#include "logic/expression/expression_evaluator.h"
#include "logic/expression/expression_recall.h"

#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QVariant>
#include <QWidget>
#include <utility>

namespace tallyvex::ui {

namespace {

// Far more than the largest file the windows write (two widths of a hundred expressions of the
// longest length): a larger one is none of theirs, and reading it would hold up the start.
constexpr qint64 LargestFile = 64 * 1024 * 1024;
// A side shorter than this leaves no title bar to grab; a longer one is more than any screen
// shows and more than graphics hardware draws in one piece.
constexpr int ShortestSide = 32;
constexpr int LongestSide = 16384;

const QString SizeKey = QStringLiteral("size");
const QString MaximisedKey = QStringLiteral("maximised");
const QString ExpressionsKey = QStringLiteral("expressions");

QString GroupOf(int width)
{
    return QStringLiteral("%1-bit").arg(width);
}

std::optional<QSize> SizeOf(const QVariant& value)
{
    if (value.typeId() != QMetaType::QSize)
        return std::nullopt;
    const QSize size = value.toSize();
    const auto sensible = [](int side) { return side >= ShortestSide && side <= LongestSide; };
    if (!sensible(size.width()) || !sensible(size.height()))
        return std::nullopt;
    return size;
}

// The file holds the word "true" or "false" (the settings keep what they wrote as it was
// written, a truth value); any other leaves the window as designed.
bool MaximisedOf(const QVariant& value)
{
    const int type = value.typeId();
    return (type == QMetaType::Bool || type == QMetaType::QString)
        && value.toString() == QLatin1String("true");
}

// The texts of the list, each taken on its own: an entry that is no text, an empty one or one
// longer than the line takes is left out. The settings write a list of one as its text alone,
// and read an entry that looks like another type ("@Size(1 2)") as that type.
std::vector<std::u32string> ExpressionsOf(const QVariant& value)
{
    QVariantList entries;
    switch (value.typeId()) {
    case QMetaType::QString:
        entries.append(value);
        break;
    case QMetaType::QStringList:
    case QMetaType::QVariantList:
        entries = value.toList();
        break;
    default:
        break;
    }
    std::vector<std::u32string> expressions;
    for (const QVariant& entry : entries) {
        if (entry.typeId() != QMetaType::QString)
            continue;
        std::u32string text = entry.toString().toStdU32String();
        if (!text.empty() && text.size() <= LongestExpression)
            expressions.push_back(std::move(text));
    }
    // The newest, as many as the line brings back.
    if (expressions.size() > ExpressionRecall::MaxEntries)
        expressions.erase(expressions.begin(),
            expressions.end() - static_cast<std::ptrdiff_t>(ExpressionRecall::MaxEntries));
    return expressions;
}

QStringList TextsOf(const std::vector<std::u32string>& expressions)
{
    QStringList texts;
    for (const std::u32string& expression : expressions)
        texts.append(QString::fromStdU32String(expression));
    return texts;
}

// Maximises the window as it is first shown, once it is placed, and keeps it as it is when it
// closes.
class RememberedWindowWatch final : public QObject
{
public:
    RememberedWindowWatch(
        QWidget& window, int width, const ExpressionRecall& expressions, bool maximise)
        : QObject(&window)
        , window_(window)
        , width_(width)
        , designed_(window.size())
        , expressions_(expressions)
        , maximise_(maximise)
    { }

    bool eventFilter(QObject*, QEvent* event) override
    {
        // Sent before the window is mapped, so that it never shows at its other size; earlier,
        // placing the window would take the state back.
        if (event->type() == QEvent::Show && maximise_) {
            maximise_ = false;
            window_.setWindowState(window_.windowState() | Qt::WindowMaximized);
        }
        if (event->type() == QEvent::Close)
            WriteRememberedWindow(width_, Now());
        return false;
    }

private:
    // The size only where the person changed it, so that a later design's size is not
    // overridden by an earlier one's.
    RememberedWindow Now() const
    {
        RememberedWindow now;
        now.maximised = window_.isMaximized();
        const QSize size = now.maximised ? window_.normalGeometry().size() : window_.size();
        if (size != designed_)
            now.size = size;
        const auto& entries = expressions_.Entries();
        now.expressions.assign(entries.begin(), entries.end());
        return now;
    }

    QWidget& window_;
    int width_;
    QSize designed_;
    const ExpressionRecall& expressions_;
    bool maximise_;
};

} // namespace

QString WindowSettingsPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/tallyvex/tallyvex.conf");
}

// Only a file is read: a named pipe in its place would never end, and a folder or a missing
// file has nothing to read.
RememberedWindow ReadRememberedWindow(int width)
{
    const QFileInfo file(WindowSettingsPath());
    if (!file.isFile() || file.size() > LargestFile)
        return {};
    QSettings settings(file.filePath(), QSettings::IniFormat);
    settings.beginGroup(GroupOf(width));
    return { SizeOf(settings.value(SizeKey)), MaximisedOf(settings.value(MaximisedKey)),
        ExpressionsOf(settings.value(ExpressionsKey)) };
}

// The settings read the file before they write it, to keep what they do not change: what is
// not a file is left alone, and a file too large to be the windows' own is dropped unread.
void WriteRememberedWindow(int width, const RememberedWindow& window)
{
    const QFileInfo file(WindowSettingsPath());
    if (file.exists() && !file.isFile())
        return;
    if (file.size() > LargestFile)
        QFile::remove(file.filePath());
    QSettings settings(file.filePath(), QSettings::IniFormat);
    settings.beginGroup(GroupOf(width));
    if (window.size)
        settings.setValue(SizeKey, *window.size);
    else
        settings.remove(SizeKey);
    settings.setValue(MaximisedKey, window.maximised);
    if (window.expressions.empty())
        settings.remove(ExpressionsKey);
    else
        settings.setValue(ExpressionsKey, TextsOf(window.expressions));
}

void RememberWindow(QWidget& window, int width, ExpressionRecall& expressions)
{
    RememberedWindow remembered = ReadRememberedWindow(width);
    // Made before the size changes: it keeps the size the window was designed with.
    window.installEventFilter(
        new RememberedWindowWatch(window, width, expressions, remembered.maximised));
    for (std::u32string& expression : remembered.expressions)
        expressions.Remember(std::move(expression));
    if (remembered.size)
        window.resize(*remembered.size);
}

} // namespace tallyvex::ui
