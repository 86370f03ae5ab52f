#include "utf8_text.h"

#include <gtest/gtest.h>

namespace tallyvex {
namespace {

TEST(Utf8Text, EncodesAndDecodesEveryLength)
{
    const std::u32string characters = U"A\u00A9\u20AC\U0001F600";
    const std::string bytes = "A\xC2\xA9\xE2\x82\xAC\xF0\x9F\x98\x80";
    EXPECT_EQ(Utf8Of(characters), bytes);
    EXPECT_EQ(DecodedUtf8(bytes), characters);
    EXPECT_EQ(Utf8Of(std::u32string(1, char32_t { 0xD800 })), "\xEF\xBF\xBD");
}

TEST(Utf8Text, RefusesMalformedBytes)
{
    for (const char* bytes : { "\x80", "\xC2", "\xC0\x80", "\xE0\x80\x80", "\xED\xA0\x80",
             "\xF4\x90\x80\x80", "\xF8\x88\x80\x80\x80", "\xFF" })
        EXPECT_FALSE(DecodedUtf8(bytes)) << bytes;
}

} // namespace
} // namespace tallyvex
