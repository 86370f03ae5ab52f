#include "app/start_failure.h"

#include <algorithm>
#include <QRegularExpression>

namespace tallyvex {

namespace {

// Longer values from the environment and warnings are cut short, to keep the line short.
constexpr qsizetype kLongestValue = 40;
constexpr qsizetype kLongestWarning = 100;

// `text` on one line of at most `longest` characters.
QString OneLine(QString text, qsizetype longest)
{
    if (text.size() > longest)
        text = text.left(longest - 1) + u'\u2026';
    for (QChar& c : text) {
        if (c.category() == QChar::Other_Control)
            c = QChar::ReplacementCharacter;
    }
    return text;
}

QString Shown(const QString& name, const QString& value)
{
    return name + u'=' + OneLine(value, kLongestValue);
}

// The first line of the last warning or worse, which is the one nearest to where the platform
// gave up, without a full stop, as a part of the line.
QString LastWarning(
    QList<ToolkitMessage>::const_iterator first, QList<ToolkitMessage>::const_iterator last)
{
    const auto warning = std::find_if(std::make_reverse_iterator(last),
        std::make_reverse_iterator(first), [](const ToolkitMessage& message) {
            return message.type != QtDebugMsg && message.type != QtInfoMsg;
        });
    if (warning == std::make_reverse_iterator(first))
        return {};
    QString line = warning->text.section(u'\n', 0, 0).trimmed();
    if (line.endsWith(u'.'))
        line.chop(1);
    return OneLine(line, kLongestWarning);
}

// Why a platform that the toolkit found but could not start gave no screen.
QString WhyNotStarted(
    const QString& platform, const DisplayEnvironment& environment, const QString& warning)
{
    if (platform == QStringLiteral("xcb")) {
        if (environment.display.isEmpty())
            return QStringLiteral("DISPLAY is not set");
        return QStringLiteral("no X server answers at ")
            + Shown(QStringLiteral("DISPLAY"), environment.display);
    }
    if (platform.startsWith(QStringLiteral("wayland"))) {
        if (environment.waylandDisplay.isEmpty())
            return QStringLiteral("WAYLAND_DISPLAY is not set");
        return QStringLiteral("no Wayland compositor answers at ")
            + Shown(QStringLiteral("WAYLAND_DISPLAY"), environment.waylandDisplay);
    }
    if (platform.isEmpty())
        return warning.isEmpty() ? QStringLiteral("no platform started") : warning;
    if (warning.isEmpty())
        return platform + QStringLiteral(" did not start");
    return platform + QStringLiteral(": ") + warning;
}

} // namespace

QString StartFailureLine(const QList<ToolkitMessage>& messages,
    const DisplayEnvironment& environment, const QString& platformName)
{
    // The toolkit's words for a platform given up on, the same since Qt 5.
    static const QRegularExpression givenUp(
        QStringLiteral(R"re(^Could not (load|find) the Qt platform plugin "([^"]*)")re"));
    QStringList reasons;
    auto platformsMessages = messages.cbegin();
    for (auto message = messages.cbegin(); message != messages.cend(); ++message) {
        const QRegularExpressionMatch match = givenUp.match(message->text);
        if (message->category != QStringLiteral("qt.qpa.plugin") || !match.hasMatch())
            continue;
        const QString platform = match.captured(2);
        if (match.captured(1) == QStringLiteral("find"))
            reasons.append(QStringLiteral("no platform plugin \"%1\"").arg(platform));
        else
            reasons.append(
                WhyNotStarted(platform, environment, LastWarning(platformsMessages, message)));
        platformsMessages = message + 1;
    }
    // After the last platform given up on, the toolkit's own fatal message alone, where it gave
    // up on every one asked for (the default ones all say so), or a platform that started, or
    // was starting, and then found no screen: the next one asked for.
    const QStringList asked = environment.platform.split(u';', Qt::SkipEmptyParts);
    const bool onlyTheToolkitsEnd = !reasons.isEmpty() && platformsMessages == messages.cend() - 1
        && reasons.size() >= asked.size();
    if (!onlyTheToolkitsEnd && (platformsMessages != messages.cend() || reasons.isEmpty())) {
        QString platform = platformName;
        if (platform.isEmpty() && reasons.size() < asked.size())
            platform = asked[reasons.size()].section(u':', 0, 0).trimmed();
        reasons.append(
            WhyNotStarted(platform, environment, LastWarning(platformsMessages, messages.cend())));
    }
    return QStringLiteral("tallyvex: cannot open a window: %1; --print works without one\n")
        .arg(reasons.join(QStringLiteral(", ")));
}

} // namespace tallyvex
