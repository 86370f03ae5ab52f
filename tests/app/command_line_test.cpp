#include "app/command_line.h"
#include "display_mode.h"

#include <gtest/gtest.h>

namespace tallyvex {
namespace {

using Action = CommandLine::Action;

CommandLine Read(QStringList arguments)
{
    arguments.prepend(QStringLiteral("tallyvex"));
    return ReadCommandLine(arguments);
}

std::vector<std::uint32_t> Patterns(const CommandLine& commandLine)
{
    std::vector<std::uint32_t> patterns;
    for (const GivenValue& value : commandLine.values)
        patterns.push_back(value.pattern);
    return patterns;
}

struct Accepted
{
    const char* name;
    QStringList arguments;
    Action action;
    std::vector<DisplayMode> modes;
    std::vector<std::uint32_t> patterns;
    bool json = false;
};

class CommandLineAccepts : public ::testing::TestWithParam<Accepted>
{ };

TEST_P(CommandLineAccepts, WhatItAsksFor)
{
    const Accepted& expected = GetParam();
    const CommandLine commandLine = Read(expected.arguments);
    EXPECT_EQ(commandLine.action, expected.action) << commandLine.message.toStdString();
    EXPECT_EQ(commandLine.modes, expected.modes);
    EXPECT_EQ(Patterns(commandLine), expected.patterns);
    EXPECT_EQ(commandLine.json, expected.json);
}

const std::vector<DisplayMode> kAllModes { DisplayMode::Hex, DisplayMode::Unsigned,
    DisplayMode::Signed };

INSTANTIATE_TEST_SUITE_P(Forms, CommandLineAccepts,
    ::testing::Values(
        Accepted { "nothing_opens_the_window_as_designed", {}, Action::OpenWindow, {}, {} },
        Accepted { "a_value", { "0x10" }, Action::OpenWindow, {}, { 0x10 } },
        Accepted { "a_mode_alone", { "--mode", "unsigned" }, Action::OpenWindow,
            { DisplayMode::Unsigned }, {} },
        Accepted { "a_negative_value_after_the_mode", { "--mode=signed", "-1" }, Action::OpenWindow,
            { DisplayMode::Signed }, { 0xFFFFFFFF } },
        Accepted { "a_negative_value_before_the_mode", { "-2147483648", "--mode", "hex" },
            Action::OpenWindow, { DisplayMode::Hex }, { 0x80000000 } },
        Accepted { "a_value_after_the_end_of_options", { "--", "-.5" }, Action::OpenWindow, {},
            { 0xBF000000 } },
        Accepted { "print_several_in_every_mode", { "--print", "1", "-inf", "'A'" }, Action::Print,
            kAllModes, { 1, 0xFF800000, 0x41 } },
        Accepted { "print_in_one_mode", { "--print", "--mode", "signed", "-NaN" }, Action::Print,
            { DisplayMode::Signed }, { 0xFFC00000 } },
        Accepted { "json_prints", { "--json", "DEADBEEF" }, Action::Print, kAllModes,
            { 0xDEADBEEF }, true },
        Accepted { "help_wins_over_values", { "--help", "bad" }, Action::ShowHelp, {}, {} },
        Accepted { "version", { "--version" }, Action::ShowVersion, {}, {} }),
    [](const auto& info) { return std::string(info.param.name); });

struct Refused
{
    const char* name;
    QStringList arguments;
    const char* reason;
};

class CommandLineRefuses : public ::testing::TestWithParam<Refused>
{ };

TEST_P(CommandLineRefuses, InOneLineThatSaysWhy)
{
    const CommandLine commandLine = Read(GetParam().arguments);
    EXPECT_EQ(commandLine.action, Action::Refuse);
    const QString message = commandLine.message;
    EXPECT_TRUE(message.startsWith(QStringLiteral("tallyvex: "))) << message.toStdString();
    EXPECT_TRUE(message.contains(QString::fromUtf8(GetParam().reason))) << message.toStdString();
    EXPECT_EQ(message.count(u'\n'), 1);
    EXPECT_TRUE(message.endsWith(u'\n'));
    EXPECT_TRUE(commandLine.values.empty());
}

INSTANTIATE_TEST_SUITE_P(Mistakes, CommandLineRefuses,
    ::testing::Values(Refused { "unknown_option", { "--frobnicate" }, "'frobnicate'" },
        Refused { "unknown_mode", { "--mode", "octal", "1" },
            "MODE \"octal\" is unknown; the mode is hex, unsigned or signed" },
        Refused { "mode_without_its_name", { "--mode" }, "mode" },
        Refused { "value_out_of_range", { "4294967296" }, "VALUE \"4294967296\" is out of range" },
        Refused { "value_out_of_range_names_the_forms", { "0x1FFFFFFFF" },
            "has more than 32 bits; a VALUE is 0x hex" },
        Refused { "one_bad_value_among_good_ones", { "--print", "1", "-1e99", "3" },
            "VALUE \"-1e99\" is beyond the range of a single-precision float" },
        Refused { "value_with_a_line_break_stays_on_one_line", { "1\n2" },
            "VALUE \"1\uFFFD2\" is not a VALUE" },
        Refused { "mode_with_a_tab", { "--mode", "hex\t" }, "MODE \"hex\uFFFD\" is unknown" },
        Refused { "characters_outside_the_set", { "'\u4E2D'" }, "outside the character set" },
        Refused { "two_values_for_the_window", { "1", "2" }, "the window opens on one VALUE" },
        Refused { "print_without_a_value", { "--print" }, "--print needs a VALUE" }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CommandLine, HelpNamesTheProgramTheFormsAndEveryOption)
{
    const QString help = Read({ "--help" }).message;
    for (const char* part : { "Usage: tallyvex [--mode MODE] [VALUE]", "--print", "--json",
             "--mode <MODE>", "--version", "0b binary", "'ABCD'", "write 0x1E5" })
        EXPECT_TRUE(help.contains(QLatin1StringView(part))) << part << "\n" << help.toStdString();
}

TEST(CommandLine, VersionIsTheProgramsNameAndVersion)
{
    EXPECT_EQ(Read({ "--version" }).message, QStringLiteral("tallyvex " TALLYVEX_VERSION "\n"));
}

TEST(CommandLine, KeepsEachValueAsGiven)
{
    const CommandLine commandLine = Read({ "--print", "-0x1", "x" });
    EXPECT_TRUE(commandLine.message.contains(QStringLiteral("VALUE \"-0x1\" is not a VALUE")))
        << commandLine.message.toStdString();
    const CommandLine given = Read({ "--print", "-1", "0xdead_beef" });
    ASSERT_EQ(given.values.size(), 2u);
    EXPECT_EQ(given.values[0].text, QStringLiteral("-1"));
    EXPECT_EQ(given.values[1].text, QStringLiteral("0xdead_beef"));
}

} // namespace
} // namespace tallyvex
