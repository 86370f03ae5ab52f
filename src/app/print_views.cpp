#include "app/print_views.h"

#include "logic/charset/single_byte_charset.h"
#include "logic/value/display_mode.h"
#include "logic/value/layout_of_width.h"
#include "logic/value/value_views.h"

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

QString Label(const ViewTraits& view)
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

template <typename L>
ValueViews ViewsOfValue(typename L::Value pattern, std::span<const DisplayMode> modes)
{
    const auto labelled = [pattern](const ViewTraits& view, DisplayMode mode) {
        return LabelledText(
            Label(view), QString::fromStdString(ViewUtf8<L>(pattern, view.view, mode)));
    };
    ValueViews views;
    for (const ViewTraits& view : ViewTableOf<L>) {
        if (!view.inDisplayMode)
            views.common.push_back(labelled(view, DisplayMode::Hex));
    }
    for (const DisplayMode mode : modes) {
        std::vector<LabelledText> numbers;
        for (const ViewTraits& view : ViewTableOf<L>) {
            if (view.inDisplayMode)
                numbers.push_back(labelled(view, mode));
        }
        views.byMode.emplace_back(ModeCaption(mode), std::move(numbers));
    }
    return views;
}

// The command line gives each value a layout's width.
ValueViews ViewsOfValue(const GivenValue& value, std::span<const DisplayMode> modes)
{
    return WithLayoutOfWidth(value.width, [&](auto layout) {
        using L = decltype(layout);
        return ViewsOfValue<L>(static_cast<typename L::Value>(value.pattern), modes);
    }).value();
}

// A JSON string: quotes, backslashes and control characters escaped, everything else as is.
QString JsonString(const QString& text)
{
    QString json = QStringLiteral("\"");
    for (const QChar c : text) {
        if (c == u'"' || c == u'\\')
            json += u'\\' + QString(c);
        else if (c.unicode() < 0x20)
            json += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QChar(u'0'));
        else
            json += c;
    }
    return json + u'"';
}

using JsonMembers = std::vector<std::pair<QString, QString>>; // names and JSON values

// An object nested `depth` deep, its members in the order given, indented four spaces a level.
QString JsonObject(const JsonMembers& members, int depth)
{
    const QString indent(4 * depth, u' ');
    QString json = QStringLiteral("{");
    for (std::size_t i = 0; i < members.size(); ++i) {
        json += (i == 0 ? QStringLiteral("\n") : QStringLiteral(",\n")) + indent
            + QStringLiteral("    ") + JsonString(members[i].first) + QStringLiteral(": ")
            + members[i].second;
    }
    return json + u'\n' + indent + u'}';
}

} // namespace

QByteArray ViewsAsText(std::span<const GivenValue> values, std::span<const DisplayMode> modes)
{
    QString text;
    for (const GivenValue& value : values) {
        if (!text.isEmpty())
            text += u'\n';
        text += QStringLiteral("Value: %1\nWidth: %2\n").arg(OneLine(value.text)).arg(value.width);
        const ValueViews views = ViewsOfValue(value, modes);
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
    // Written by hand: the toolkit's JSON objects sort their members, and these keep the order
    // of the printed lines.
    QString json = QStringLiteral("[");
    for (const GivenValue& value : values) {
        // The pattern as an exact integer, which a reader whose numbers are doubles rounds
        // above 2^53: the hex value beside it says the same exactly.
        JsonMembers members { { QStringLiteral("Value"), JsonString(value.text) },
            { QStringLiteral("Width"), QString::number(value.width) },
            { QStringLiteral("Pattern"), QString::number(value.pattern) } };
        const ValueViews views = ViewsOfValue(value, modes);
        for (const auto& [label, shown] : views.common)
            members.emplace_back(label, JsonString(shown));
        for (const auto& [caption, numbers] : views.byMode) {
            JsonMembers modeMembers;
            for (const auto& [label, shown] : numbers)
                modeMembers.emplace_back(label, JsonString(shown));
            members.emplace_back(caption, JsonObject(modeMembers, 2));
        }
        json += (json.size() == 1 ? QStringLiteral("\n    ") : QStringLiteral(",\n    "))
            + JsonObject(members, 1);
    }
    return (json + QStringLiteral("\n]\n")).toUtf8();
}

} // namespace tallyvex
