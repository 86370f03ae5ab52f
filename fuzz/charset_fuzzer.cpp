// The control layer's text <-> single-byte conversion over any characters, valid or not.

#include "fuzz_check.h"
#include "logic/charset/single_byte_charset.h"

#include <cstring>
#include <string>

namespace {

using namespace tallyvex;
using tallyvex::fuzz::Require;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Every byte as a code: each one shows as a character that reads back as that code.
    for (std::size_t i = 0; i < size; ++i) {
        const std::uint8_t code = data[i];
        const char32_t shown = CharacterOfCode(code);
        Require((shown == 0) == (code == 0), "only code 0 shows as U+0000");
        Require(code == 0 || !(shown < 0x20 || (shown >= 0x7F && shown < 0xA0) || shown == 0xAD),
            "every other code shows as a visible character, not a control or a soft hyphen");
        Require(CodeOfCharacter(shown) == code, "every code reads back from its character");
    }

    // Every four bytes as one character, any 32-bit value.
    std::u32string text(size / 4, U'\0');
    std::memcpy(text.data(), data, text.size() * 4);
    const std::string codes = CodesOfText(text);
    Require(codes.size() == text.size(), "every character maps to one code");
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto code = static_cast<std::uint8_t>(codes[i]);
        Require((code == 0) == (text[i] == 0), "only U+0000 maps to code 0");
        Require(CodeOfCharacter(CharacterOfCode(code)) == code,
            "a character's code shows as a character with that code");
    }
    Require(CodesOfText(TextOfCodes(codes)) == codes, "codes survive being shown and read back");
    return 0;
}
