#include "command_line.h"

#include "command_line_value.h"
#include "display_mode.h"

#include <array>
#include <QCommandLineParser>

namespace tallyvex {

namespace {

constexpr char kProgram[] = "tallyvex";

// An argv string holds no zero character, so one in front marks a negative number as a VALUE
// without any chance of meeting a real argument.
constexpr QChar kValueMark = QChar(0);

bool LooksNegative(const QString& argument)
{
    if (argument.size() < 2 || argument[0] != u'-')
        return false;
    const QStringView rest = QStringView(argument).mid(1);
    return rest[0].isDigit() || rest[0] == u'.'
        || rest.compare(QLatin1StringView("inf"), Qt::CaseInsensitive) == 0
        || rest.compare(QLatin1StringView("nan"), Qt::CaseInsensitive) == 0;
}

QString Unmarked(QString argument)
{
    if (argument.startsWith(kValueMark))
        argument.remove(0, 1);
    return argument;
}

// A quoted argument keeps the refusal on one line: its control characters are shown as the
// replacement character.
QString Quoted(QString argument)
{
    for (QChar& c : argument) {
        if (c.category() == QChar::Other_Control)
            c = QChar::ReplacementCharacter;
    }
    return u'"' + argument + u'"';
}

CommandLine Refusal(const QString& reason)
{
    CommandLine refusal;
    refusal.action = CommandLine::Action::Refuse;
    refusal.message = QStringLiteral("%1: %2\n").arg(QLatin1StringView(kProgram), reason);
    return refusal;
}

QString Forms()
{
    return QString::fromUtf8(ValueForms.data(), static_cast<qsizetype>(ValueForms.size()));
}

QString ValueRefusal(const QString& text, const std::string& error)
{
    return QStringLiteral("VALUE %1 %2; a VALUE is %3")
        .arg(Quoted(text), QString::fromStdString(error), Forms());
}

QString HelpText(const QCommandLineParser& parser)
{
    QString text = parser.helpText();
    // Without an application object the parser cannot know the program's name.
    const qsizetype usageEnd = text.indexOf(u'\n');
    return QStringLiteral("Usage: %1 [--mode MODE] [VALUE]\n"
                          "       %1 --print [--mode MODE] [--json] VALUE...")
               .arg(QLatin1StringView(kProgram))
        + text.mid(usageEnd);
}

} // namespace

CommandLine ReadCommandLine(QStringList arguments)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (LooksNegative(arguments[i]))
            arguments[i].prepend(kValueMark);
    }

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Tallyvex, a 32-bit bit calculator: opens its window on VALUE, or prints every view "
        "of each VALUE."));
    const QCommandLineOption modeOption(QStringLiteral("mode"),
        QStringLiteral("The integer views in hex, unsigned or signed decimal (all three for "
                       "--print; hex for the window)."),
        QStringLiteral("MODE"));
    const QCommandLineOption printOption(
        QStringLiteral("print"), QStringLiteral("Print every view of each VALUE; open no window."));
    const QCommandLineOption jsonOption(
        QStringLiteral("json"), QStringLiteral("Print as JSON: one object per VALUE."));
    parser.addOption(modeOption);
    parser.addOption(printOption);
    parser.addOption(jsonOption);
    // The toolkit's own options are not passed on, so the help offers none of them.
    const QCommandLineOption helpOption(
        { QStringLiteral("h"), QStringLiteral("help") }, QStringLiteral("Show this help."));
    parser.addOption(helpOption);
    const QCommandLineOption versionOption({ QStringLiteral("v"), QStringLiteral("version") },
        QStringLiteral("Show the program's name and version."));
    parser.addOption(versionOption);
    parser.addPositionalArgument(QStringLiteral("VALUE"),
        QStringLiteral("The value: %1.\nA word such as 1E5 is a float: write 0x1E5 for the hex.")
            .arg(Forms()),
        QStringLiteral("[VALUE...]"));

    if (!parser.parse(arguments))
        return Refusal(Unmarked(parser.errorText()) + QStringLiteral(" See tallyvex --help."));
    if (parser.isSet(helpOption)) {
        CommandLine help;
        help.action = CommandLine::Action::ShowHelp;
        help.message = HelpText(parser);
        return help;
    }
    if (parser.isSet(versionOption)) {
        CommandLine version;
        version.action = CommandLine::Action::ShowVersion;
        version.message = QStringLiteral("%1 %2\n").arg(
            QLatin1StringView(kProgram), QStringLiteral(TALLYVEX_VERSION));
        return version;
    }

    CommandLine command;
    command.json = parser.isSet(jsonOption);
    const bool print = parser.isSet(printOption) || command.json;
    command.action = print ? CommandLine::Action::Print : CommandLine::Action::OpenWindow;

    if (parser.isSet(modeOption)) {
        const QString name = Unmarked(parser.value(modeOption));
        const auto known
            = std::ranges::find_if(DisplayModeTable, [&name](const DisplayModeTraits& traits) {
                  return name
                      == QLatin1StringView(
                          traits.name.data(), static_cast<qsizetype>(traits.name.size()));
              });
        if (known == DisplayModeTable.end())
            return Refusal(QStringLiteral("MODE %1 is unknown; the mode is hex, unsigned or "
                                          "signed")
                               .arg(Quoted(name)));
        command.modes = { known->mode };
    } else if (print) {
        command.modes.assign(AllDisplayModes.begin(), AllDisplayModes.end());
    }

    for (const QString& argument : parser.positionalArguments()) {
        const QString text = Unmarked(argument);
        const CommandLineValue value = ReadCommandLineValue(text.toStdU32String());
        if (!value.ok())
            return Refusal(ValueRefusal(text, value.error));
        command.values.push_back({ text, value.pattern });
    }
    if (print && command.values.empty())
        return Refusal(QStringLiteral("--print needs a VALUE; see tallyvex --help"));
    if (!print && command.values.size() > 1)
        return Refusal(QStringLiteral(
            "the window opens on one VALUE; give --print to show the views of several"));
    return command;
}

} // namespace tallyvex
