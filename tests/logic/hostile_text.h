#pragma once

#include <random>
#include <string>
#include <string_view>

namespace tallyvex::testing {

// A long UTF-8 text of every kind of character: digits, signs, points, letters, control
// characters, NUL, other alphabets and emoji.
inline std::string HostileText()
{
    using namespace std::string_view_literals;
    static constexpr std::string_view Pieces[] = { "9", "-", ".", "F", "e", " ", "\t", "\0"sv, "Ω",
        "中", "😀", "\u0080", "1e39", "NAN", "\u202E" };
    static constexpr std::size_t Characters = 200000;
    std::mt19937 random(20261212);
    std::string text;
    for (std::size_t count = 0; count < Characters;) {
        const std::string_view piece = Pieces[random() % std::size(Pieces)];
        text += piece;
        // A character is a byte that does not continue a UTF-8 sequence.
        for (const char byte : piece)
            count += (static_cast<unsigned char>(byte) & 0xC0) != 0x80 ? 1 : 0;
    }
    return text;
}

} // namespace tallyvex::testing
