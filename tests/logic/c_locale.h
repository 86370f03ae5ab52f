#pragma once

// The C library's locale as the toolkit sets it from the user's at start, for the length of a
// test.

#include <cctype>
#include <clocale>
#include <gtest/gtest.h>
#include <string>

namespace tallyvex::testing {

// Sets the C library's locale to the one named, and gives back the one before when it goes.
class CLocale
{
public:
    explicit CLocale(const char* name)
        : previous_(std::setlocale(LC_ALL, nullptr))
        , set_(std::setlocale(LC_ALL, name) != nullptr)
    { }
    ~CLocale() { std::setlocale(LC_ALL, previous_.c_str()); }
    CLocale(const CLocale&) = delete;
    CLocale& operator=(const CLocale&) = delete;

    bool IsSet() const { return set_; }

private:
    std::string previous_;
    bool set_;
};

// The locale of a Turkish user, in which <cctype> gives the dotted i no ASCII capital and the
// I no ASCII small letter: a text upper-cased by it writes "iNF" for "inf".
class TurkishLocale : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(locale_.IsSet()) << "the set-up makes the tr_TR.UTF-8 locale available";
        // Compared as text: the compiler takes toupper to return no small letter, as it does in
        // the C locale, and would make a comparison of its result with 'i' false.
        std::string upper = "inf";
        for (char& c : upper)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        ASSERT_EQ(upper, "iNF") << "the locale has no ASCII capital for i";
    }

private:
    CLocale locale_ { "tr_TR.UTF-8" };
};

} // namespace tallyvex::testing
