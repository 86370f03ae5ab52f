#include "logic/c_locale.h"
#include "logic/value/field_texts.h"
#include "ui/form_fixture.h"

#include <clocale>
#include <cstdio>
#include <string>

namespace tallyvex::testing {
namespace {

// The toolkit adopts the user's locale for the C library; the float view must not: it keeps its
// point under locales that write a comma, and its words their ASCII capitals under a Turkish
// one, whose capital of i is no I.
class UserLocale : public FormTest, public ::testing::WithParamInterface<const char*>
{ };

TEST_P(UserLocale, FloatTextKeepsThePointAndItsCapitals)
{
    const CLocale locale(GetParam());
    ASSERT_TRUE(locale.IsSet()) << "the set-up makes the " << GetParam() << " locale available";
    char printed[16];
    std::snprintf(printed, sizeof printed, "%.1f", 1.5);
    ASSERT_EQ(std::string(printed), "1,5") << "the locale writes a comma";

    EXPECT_EQ(SingleToText<Binary32>(1.5f), "1.5");
    SetValue(0xC0490FDB);
    EXPECT_EQ(TextOf("txtFloat"), "-3.14159274101257");
    TypeOver("txtFloat", "-inf");
    QTest::keyClick(Field("txtFloat"), Qt::Key_Return);
    EXPECT_EQ(TextOf("txtFloat"), "-INF");
    EXPECT_EQ(Value(), 0xFF800000u);
}

INSTANTIATE_TEST_SUITE_P(CommaLocales, UserLocale, ::testing::Values("de_DE.UTF-8", "tr_TR.UTF-8"),
    [](const auto& info) {
        return std::string(info.param).substr(0, std::string(info.param).find('.'));
    });

// The window's tests are also run under a user's locale given in the environment, where they
// check the program as that user starts it: the toolkit then has set the C library's character
// classes, those of toupper and tolower, from the environment.
TEST(ToolkitLocale, GivesTheCLibraryTheEnvironmentsCharacterClasses)
{
    const std::string adopted = std::setlocale(LC_CTYPE, nullptr);
    const CLocale environments("");
    EXPECT_EQ(adopted, environments.IsSet() ? std::setlocale(LC_CTYPE, nullptr) : "C");
}

} // namespace
} // namespace tallyvex::testing
