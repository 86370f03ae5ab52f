#include "logic/value/field_texts.h"
#include "ui/form_fixture.h"

#include <clocale>
#include <cstdio>
#include <string>

namespace tallyvex::testing {
namespace {

// The toolkit adopts the user's locale for the C library; the float view must not.
class CommaLocale : public FormTest
{
protected:
    CommaLocale()
        : previous_(std::setlocale(LC_ALL, nullptr))
    { }
    ~CommaLocale() override { std::setlocale(LC_ALL, previous_.c_str()); }

private:
    std::string previous_;
};

TEST_F(CommaLocale, FloatTextKeepsThePoint)
{
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr)
        << "the set-up makes the de_DE.UTF-8 locale available";
    char printed[16];
    std::snprintf(printed, sizeof printed, "%.1f", 1.5);
    ASSERT_EQ(std::string(printed), "1,5") << "the locale writes a comma";

    EXPECT_EQ(SingleToText(1.5f), "1.5");
    SetValue(0xC0490FDB);
    EXPECT_EQ(TextOf("txtFloat"), "-3.14159274101257");
}

} // namespace
} // namespace tallyvex::testing
