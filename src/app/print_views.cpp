#include "print_views.h"

#include "display_mode.h"
#include "single_byte_charset.h"
#include "value_views.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <utility>
#include <vector>

namespace tallyvex {

namespace {

// The caption of the mode's option button in the window.
QString ModeCaption(DisplayMode mode)
{
    const std::string_view caption = TraitsOf(mode).caption;
    return QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size()));
}

using LabelledText = std::pair<QString, QString>;

QString Label(const ViewText& view)
{
    return QString::fromLatin1(view.label.data(), static_cast<qsizetype>(view.label.size()));
}

// The value as given, on one line: its control characters are shown as the character field
// shows them.
QString OneLine(QString text)
{
    for (QChar& c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            c = QChar(
                static_cast<char16_t>(CharacterOfCode(static_cast<std::uint8_t>(c.unicode()))));
    }
    return text;
}

// The views that no mode changes, then those of each mode, in the window's order.
struct ValueViews
{
    std::vector<LabelledText> common;
    std::vector<std::pair<QString, std::vector<LabelledText>>> byMode;
};

ValueViews ViewsOfValue(std::uint32_t pattern, std::span<const DisplayMode> modes)
{
    ValueViews views;
    for (const ViewText& view : ViewsOf(pattern, DisplayMode::Hex)) {
        if (!view.inDisplayMode)
            views.common.emplace_back(Label(view), QString::fromStdString(view.text));
    }
    for (const DisplayMode mode : modes) {
        std::vector<LabelledText> numbers;
        for (const ViewText& view : ViewsOf(pattern, mode)) {
            if (view.inDisplayMode)
                numbers.emplace_back(Label(view), QString::fromStdString(view.text));
        }
        views.byMode.emplace_back(ModeCaption(mode), std::move(numbers));
    }
    return views;
}

} // namespace

QByteArray ViewsAsText(std::span<const GivenValue> values, std::span<const DisplayMode> modes)
{
    QString text;
    for (const GivenValue& value : values) {
        if (!text.isEmpty())
            text += u'\n';
        text += QStringLiteral("Value: %1\n").arg(OneLine(value.text));
        const ValueViews views = ViewsOfValue(value.pattern, modes);
        for (const auto& [label, shown] : views.common)
            text += label + QStringLiteral(": ") + shown + u'\n';
        for (const auto& [caption, numbers] : views.byMode) {
            text += caption + QStringLiteral(":\n");
            for (const auto& [label, shown] : numbers)
                text += QStringLiteral("  ") + label + QStringLiteral(": ") + shown + u'\n';
        }
    }
    return text.toUtf8();
}

QByteArray ViewsAsJson(std::span<const GivenValue> values, std::span<const DisplayMode> modes)
{
    QJsonArray array;
    for (const GivenValue& value : values) {
        QJsonObject object { { QStringLiteral("Value"), value.text } };
        const ValueViews views = ViewsOfValue(value.pattern, modes);
        for (const auto& [label, shown] : views.common)
            object.insert(label, shown);
        for (const auto& [caption, numbers] : views.byMode) {
            QJsonObject modeObject;
            for (const auto& [label, shown] : numbers)
                modeObject.insert(label, shown);
            object.insert(caption, modeObject);
        }
        array.append(object);
    }
    return QJsonDocument(array).toJson(QJsonDocument::Indented);
}

} // namespace tallyvex
