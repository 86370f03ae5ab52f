#include "app/command_line.h"

#include "logic/charset/ascii.h"
#include "logic/charset/utf8_text.h"
#include "logic/expression/expression_evaluator.h"
#include "logic/reading/blanks_and_digits.h"
#include "logic/reading/command_line_value.h"
#include "logic/reading/view_value.h"
#include "logic/value/display_mode.h"
#include "logic/value/layout_of_width.h"

#include <algorithm>
#include <QCommandLineParser>

namespace tallyvex {

namespace {

constexpr char kProgram[] = "tallyvex";
// The window opens with its first option button selected.
constexpr DisplayMode kWindowMode = AllDisplayModes.front();
// A text quoted in a refusal is cut to this many characters, so the line stays short.
constexpr std::size_t kLongestQuoted = 16;

// An argv string holds no zero character, so one in front marks a negative number as a VALUE
// without any chance of meeting a real argument.
constexpr QChar kValueMark = QChar(0);

bool IsHexDigitOrSeparator(QChar c)
{
    return IsDigitOf(char32_t { c.unicode() }, 16) || c == u'_' || c == u'\'';
}

// The program's own words, the options' values among them, are ASCII in either case: they are
// compared as UTF-16, not by the toolkit's case folding, which also takes "signed" written with
// a long s (U+017F) for "signed".
std::u16string_view Utf16(QStringView text)
{
    return { text.utf16(), static_cast<std::size_t>(text.size()) };
}

// A negative number, or hex with a sign ("-DEADBEEF"), goes to the value reader, whose message
// says what is wrong; no short option is a hex digit, so none is taken for one.
bool LooksNegative(const QString& argument)
{
    if (argument.size() < 2 || argument[0] != u'-')
        return false;
    const QStringView rest = QStringView(argument).mid(1);
    // "-(1 << 4)", "-~0" and "- 1" are expressions; no option starts so either.
    return IsAsciiDigit(rest[0].unicode()) || rest[0] == u'.'
        || QStringView(u"(~! ").contains(rest[0])
        || std::ranges::all_of(rest, IsHexDigitOrSeparator)
        || EqualIgnoringAsciiCase(Utf16(rest), "inf") || EqualIgnoringAsciiCase(Utf16(rest), "nan");
}

QString Unmarked(QString argument)
{
    if (argument.startsWith(kValueMark))
        argument.remove(0, 1);
    return argument;
}

// A quoted argument keeps the refusal on one short line, as the windows' refusals do.
QString Quoted(const QString& argument)
{
    const QByteArray utf8 = argument.toUtf8();
    return u'"'
        + QString::fromStdString(
            Excerpt(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())),
                kLongestQuoted))
        + u'"';
}

CommandLine Refusal(const QString& reason)
{
    CommandLine refusal;
    refusal.action = CommandLine::Action::Refuse;
    refusal.message
        = QStringLiteral("%1: %2; see %1 --help\n").arg(QLatin1StringView(kProgram), reason);
    return refusal;
}

QString ValueRefusal(const QString& text, const std::string& error)
{
    return QStringLiteral("VALUE %1 %2").arg(Quoted(text), QString::fromStdString(error));
}

// A VALUE is an expression when it holds an operator, a parenthesis or a space outside its
// quoted characters; a leading sign and an exponent's sign ("-1e-5") leave it a word, read by
// the value rules as before. A quote that follows a digit or letter separates digits
// ("1'000").
bool IsExpression(std::u32string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        if (c == U'\'' && (i == 0 || !IsWordCharacter(text[i - 1]))) {
            i = text.find(U'\'', i + 1);
            if (i == std::u32string_view::npos)
                return false;
        } else if (c == U'+' || c == U'-') {
            if (i > 0 && !IsExponentSign(text, i))
                return true;
        } else if (std::u32string_view(U"()*/%<>=&^|~!?: ").find(c) != std::u32string_view::npos) {
            return true;
        }
    }
    return false;
}

// An expression without a current value: signed with --mode signed, unsigned otherwise. The
// position of an error is told counting the first character as 1.
template <typename L>
CommandLineValueOf<std::uint64_t> ReadExpression(
    std::u32string_view text, std::optional<DisplayMode> mode)
{
    const DisplayMode arithmetic
        = mode && TraitsOf(*mode).isSigned ? DisplayMode::Signed : DisplayMode::Unsigned;
    const auto result = EvaluateExpression<L>(text, std::nullopt, arithmetic);
    if (!result.ok())
        return { 0, ErrorAtCharacter(result) };
    return { result.value, {} };
}

// A value read for a width, as the bits of the widest.
template <typename Bits> CommandLineValueOf<std::uint64_t> Widened(CommandLineValueOf<Bits> value)
{
    return { value.pattern, std::move(value.error) };
}

// The bits of a VALUE of `L`'s width, written in `view` when one is named, or why it gives none.
// The value reader refuses a stray quote wherever it stands.
template <typename L>
CommandLineValueOf<std::uint64_t> ReadValueOfWidth(std::u32string_view characters,
    std::optional<DisplayMode> mode, std::optional<WrittenView> view)
{
    if (view)
        return Widened(ReadViewValue<typename L::Format>(characters, *view));
    if (IsExpression(characters) && !HasStrayQuote(characters))
        return ReadExpression<L>(characters, mode);
    return Widened(ReadCommandLineValue<typename L::Format>(characters, mode));
}

// `width` is one of the layouts'.
CommandLineValueOf<std::uint64_t> ReadValue(const QString& text, int width,
    std::optional<DisplayMode> mode, std::optional<WrittenView> view)
{
    const std::u32string characters = text.toStdU32String();
    return WithLayoutOfWidth(width, [&](auto layout) {
        return ReadValueOfWidth<decltype(layout)>(characters, mode, view);
    }).value();
}

// The toolkit's message names an unknown option in full, however long, and drops its dashes;
// a long option of one letter ("--1") is told by the arguments.
QString ParseRefusal(const QCommandLineParser& parser, const QStringList& arguments)
{
    const QStringList unknown = parser.unknownOptionNames();
    if (unknown.isEmpty()) {
        // "Missing value after '--mode'." as a phrase like the others.
        QString error = parser.errorText();
        if (error.endsWith(u'.'))
            error.chop(1);
        if (!error.isEmpty())
            error[0] = AsciiLower(error[0].unicode());
        return error;
    }
    const QString& name = unknown.front();
    const QString longName = QStringLiteral("--") + name;
    const bool isLong = name.size() > 1 || arguments.contains(longName)
        || std::ranges::any_of(arguments,
            [&longName](const QString& argument) { return argument.startsWith(longName + u'='); });
    const QString refusal
        = QStringLiteral("option %1 is unknown").arg(Quoted(isLong ? longName : u'-' + name));
    // "--1" is a VALUE with two signs to whoever wrote it.
    if (isLong && LooksNegative(u'-' + name))
        return refusal + QStringLiteral("; a VALUE starting with -- needs -- before it");
    return refusal;
}

// How a VALUE is read, after the toolkit's list of options; at most 80 columns.
constexpr char kValueRules[] = R"(
A VALUE is read by how it is written, never by whether it fits:
  0x1F, 0b1010       hex, binary; _ or ' may stand between digits
  'ABCD'             one to four characters, byte 0 first
  1.5, 1e-3, 2.0f,   a float, as the nearest single: 1e-50 is 0; beyond the
  -1e5, inf, -nan    largest single is refused
  12345678, -1, +7   decimal, -2147483648 to 4294967295 (-1 is FFFFFFFF); the
                     window opens in hex, showing 00BC614E; hex with --mode hex
  0755               decimal 755, though an expression refuses it
  DEADBEEF           hex, with no sign
  1E5, 1E5F          hex with --mode hex; otherwise refused as hex or a float:
                     write 0x1E5 or --mode hex for the hex, 1.0E5 for the float
  0B10               binary; refused with --mode hex: write 0x0B10 or 0x2
  --1, ++1           two signs, giving 1; a VALUE starting with -- needs --
                     before it: tallyvex -- --1
With --float, --chars or --bits every VALUE is that view's text as --print
writes it: --float 2141 is the float 2141, --chars "'a'" three characters.
The float view writes every NaN as NAN or -NAN and -0 as 0, and the characters
stop at the first zero byte, so those bits do not come back.
With --width 64, a VALUE has 64 bits: 0x up to 16 digits, decimal
-9223372036854775808 to 18446744073709551615, a float as the nearest double,
one to eight characters.
A VALUE with an operator, a parenthesis or a space is a C integer expression
that wraps to the width, such as '0xDEADBEEF & 0xFF00FF00' or, with --width 64,
'1 << 40': + - * / % << >> < <= > >= == != & ^ | && || ?: ~ ! ( ), rol(a, n)
ror(a, n) bswap(a) popcount(a) clz(a) ctz(a) sar(a, n) sext(a, n); decimal
unless 0x or 0b (0755 is refused); / % >> < <= > >= signed with --mode signed;
sar and sext alike in every mode; a float alone, but no float arithmetic.

Exit status: 0 done; 1 no display for the window, or the output not written;
2 arguments refused.
)";

QString HelpText(const QCommandLineParser& parser)
{
    QString text = parser.helpText();
    // Without an application object the parser cannot know the program's name.
    const qsizetype usageEnd = text.indexOf(u'\n');
    return QStringLiteral("Usage: %1 [--mode MODE] [--width WIDTH] [VALUE]\n"
                          "       %1 --print [--mode MODE] [--width WIDTH] [--json] VALUE...")
               .arg(QLatin1StringView(kProgram))
        + text.mid(usageEnd) + QLatin1StringView(kValueRules);
}

QString Latin1(std::string_view text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// "a, b or c", or with `last` "a, b and c".
QString Phrase(const QStringList& words, const QString& last = QStringLiteral(" or "))
{
    QString phrase;
    for (qsizetype i = 0; i < words.size(); ++i) {
        if (i > 0)
            phrase += i + 1 == words.size() ? last : QStringLiteral(", ");
        phrase += words[i];
    }
    return phrase;
}

// A column of the modes' table as a phrase.
template <typename Column> QString EveryMode(Column column)
{
    QStringList words;
    for (const DisplayModeTraits& traits : DisplayModeTable)
        words += Latin1(traits.*column);
    return Phrase(words);
}

// The layouts' widths, each written by `word`, in the list's order.
template <typename Word> QStringList EveryWidth(Word word)
{
    QStringList words;
    for (const int width : LayoutWidths)
        words += word(width);
    return words;
}

QString WidthPhrase()
{
    return Phrase(EveryWidth([](int width) { return QString::number(width); }));
}

// "64 with --width 64": the widths beside the default, as a VALUE is given for them.
QString OtherWidthsPhrase()
{
    QStringList words;
    for (const int width : LayoutWidths) {
        if (width != DefaultWidth)
            words += QStringLiteral("%1 with --width %1").arg(width);
    }
    return Phrase(words);
}

std::optional<DisplayMode> ModeNamed(const QString& name)
{
    const auto known
        = std::ranges::find_if(DisplayModeTable, [&name](const DisplayModeTraits& traits) {
              return EqualIgnoringAsciiCase(Utf16(name), traits.name);
          });
    if (known == DisplayModeTable.end())
        return std::nullopt;
    return known->mode;
}

} // namespace

CommandLine ReadCommandLine(QStringList arguments)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (LooksNegative(arguments[i]))
            arguments[i].prepend(kValueMark);
    }

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Tallyvex, a %1 bit calculator: opens its window on "
                       "VALUE,\nor prints every view of each VALUE.")
            .arg(Phrase(EveryWidth([](int width) { return QStringLiteral("%1-bit").arg(width); }),
                QStringLiteral(" and "))));
    const QCommandLineOption modeOption({ QStringLiteral("m"), QStringLiteral("mode") },
        QStringLiteral("The integer views in %1, in any case (all of them for --print; %2 for the "
                       "window).")
            .arg(EveryMode(&DisplayModeTraits::help), Latin1(TraitsOf(kWindowMode).name)),
        QStringLiteral("MODE"));
    const QCommandLineOption printOption({ QStringLiteral("p"), QStringLiteral("print") },
        QStringLiteral("Print every view of each VALUE; open no window."));
    const QCommandLineOption widthOption({ QStringLiteral("w"), QStringLiteral("width") },
        QStringLiteral("The value's width in bits: %1.").arg(Phrase(EveryWidth([](int width) {
            return width == DefaultWidth ? QStringLiteral("%1 (the default)").arg(width)
                                         : QString::number(width);
        }))),
        QStringLiteral("WIDTH"));
    const QCommandLineOption jsonOption({ QStringLiteral("j"), QStringLiteral("json") },
        QStringLiteral("Print as JSON: one object per VALUE, with its bits as \"Pattern\"."));
    parser.addOption(modeOption);
    parser.addOption(widthOption);
    parser.addOption(printOption);
    parser.addOption(jsonOption);
    // Each names the view that every VALUE is written in, as --print writes it.
    const std::pair<QCommandLineOption, WrittenView> viewOptions[] = {
        { QCommandLineOption(QStringLiteral("float"),
              QStringLiteral("Read each VALUE as the float field's text (the double's with "
                             "--width 64): 2141 is the float 2141.")),
            WrittenView::Float },
        { QCommandLineOption(QStringLiteral("chars"),
              QStringLiteral("Read each VALUE as the characters' text, quotes and all.")),
            WrittenView::Characters },
        { QCommandLineOption(QStringLiteral("bits"),
              QStringLiteral("Read each VALUE as the bit text, the top bit first.")),
            WrittenView::Bits },
    };
    for (const auto& [option, view] : viewOptions)
        parser.addOption(option);
    // The toolkit's own options are not passed on, so the help offers none of them.
    const QCommandLineOption helpOption(
        { QStringLiteral("h"), QStringLiteral("help") }, QStringLiteral("Show this help."));
    parser.addOption(helpOption);
    const QCommandLineOption versionOption({ QStringLiteral("v"), QStringLiteral("version") },
        QStringLiteral("Show the program's name and version."));
    parser.addOption(versionOption);
    parser.addPositionalArgument(QStringLiteral("VALUE"),
        QStringLiteral("The %1 bits (%2), in one of the forms below.")
            .arg(DefaultWidth)
            .arg(OtherWidthsPhrase()),
        QStringLiteral("[VALUE...]"));

    if (!parser.parse(arguments))
        return Refusal(ParseRefusal(parser, arguments));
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

    std::optional<DisplayMode> mode;
    if (parser.isSet(modeOption)) {
        const QString name = Unmarked(parser.value(modeOption));
        mode = ModeNamed(name);
        if (!mode)
            return Refusal(QStringLiteral("MODE %1 is unknown; the mode is %2")
                               .arg(Quoted(name), EveryMode(&DisplayModeTraits::name)));
        command.modes = { *mode };
    } else if (print) {
        command.modes.assign(AllDisplayModes.begin(), AllDisplayModes.end());
    }

    int width = DefaultWidth;
    if (parser.isSet(widthOption)) {
        const QString name = Unmarked(parser.value(widthOption));
        const auto named = std::ranges::find_if(
            LayoutWidths, [&name](int known) { return name == QString::number(known); });
        if (named == LayoutWidths.end())
            return Refusal(QStringLiteral("WIDTH %1 is unknown; the width is %2")
                               .arg(Quoted(name), WidthPhrase()));
        width = *named;
    }
    const bool hasWindow
        = WithLayoutOfWidth(width, [](auto layout) { return HasWindow<decltype(layout)>; }).value();
    if (!print && !hasWindow)
        return Refusal(
            QStringLiteral("no window shows a value of %1 bits; give --print").arg(width));
    command.width = width;

    std::optional<WrittenView> view;
    QStringList viewNames;
    for (const auto& [option, named] : viewOptions) {
        if (parser.isSet(option)) {
            view = named;
            viewNames += QStringLiteral("--") + option.names().front();
        }
    }
    if (viewNames.size() > 1)
        return Refusal(QStringLiteral("%1 name different views of a VALUE: give one")
                           .arg(viewNames.join(QStringLiteral(" and "))));

    for (const QString& argument : parser.positionalArguments()) {
        const QString text = Unmarked(argument);
        const CommandLineValueOf<std::uint64_t> value = ReadValue(text, width, mode, view);
        if (!value.ok())
            return Refusal(ValueRefusal(text, value.error));
        command.values.push_back({ text, value.pattern, width });
    }
    if (print && command.values.empty())
        return Refusal(QStringLiteral("--print needs a VALUE"));
    if (!print && command.values.size() > 1)
        return Refusal(QStringLiteral(
            "the window opens on one VALUE; give --print to show the views of several"));
    return command;
}

} // namespace tallyvex
