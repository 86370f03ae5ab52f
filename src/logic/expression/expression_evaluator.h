#pragma once

// Computes a C integer expression on a value of one width. Pure function: no window, no
// locale, no exceptions; any text is safe input, and it is refused, never cut, when too long.
//
// The language is C's integer expressions with C's precedence and associativity: unary + - ~ !;
// then * / %; + -; << >>; < <= > >=; == !=; &; ^; |; &&; ||; ?: (lowest, grouping to the
// right); parentheses; and the functions rol(a, n), ror(a, n), bswap(a), popcount(a), clz(a),
// ctz(a), sar(a, n) and sext(a, n). `x` is the current value. Comparisons and the logical
// operators give 0 or 1. && || and ?: evaluate as C's do: the operand not taken is read, and
// what its text alone refuses is still refused, but it is not computed, so `0 && 1 / 0` is 0.
// C's ** is not an operator; it is refused with a hint.
// Literals are C's: decimal unless "0x" or "0b"; "_" or "'" may stand between two digits; a
// word such as FF00 is a name, refused as unknown with the hint "write 0xFF00"; a decimal with
// a leading zero (0755) is refused rather than read as octal; characters in single quotes are
// read as the command line reads them, byte 0 first. A literal takes the whole width: 0 to
// 2^width - 1.
//
// Arithmetic wraps modulo 2^width. In a signed mode / % >> and the comparisons read their
// operands as two's complement numbers (the shift is arithmetic); otherwise as unsigned;
// nothing else depends on the mode. sar(a, n) is the arithmetic shift and sext(a, n) widens the
// low n bits of a (n from 1 to the width) as a two's complement number, in every mode alike.
// What C leaves undefined is defined (see wrapping_operations.h):
// - a shift count at or beyond the width, or negative in signed mode: << gives 0, >> gives 0,
//   or in signed mode the sign's fill (0 or all ones), as sar's count does in every mode;
// - the most negative value / -1 is itself, and its % -1 is 0;
// - rotation counts are taken modulo the width, so by 0 or by the width nothing changes;
// - clz(0) and ctz(0) are the width.
// Division or remainder by zero is an error, and so is sext's n outside 1 to the width, in an
// operand that is computed.
//
// A float literal alone ("1.5", "-0.0", "nan", "inf", "2.5f"), perhaps in parentheses and with
// unary + or -, gives the bits of the nearest float of the width (single or double), as the
// command line reads it; any other operation on a float is refused: float arithmetic is not
// supported.

#include "logic/value/display_mode.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tallyvex {

// A longer text is refused whole: it is what a line of text takes.
inline constexpr std::size_t LongestExpression = 32767;
// Parentheses and function calls nest at most this deep; the check comes before each step
// down, so no text can exhaust the stack.
inline constexpr int DeepestNesting = 200;

// The bits an expression gives, or why it gives none and where.
template <typename Value> struct ExpressionResult
{
    Value value = 0;
    std::string error; // empty when the expression computes: a short reason otherwise
    std::size_t position = 0; // of the error: the character (0 first) it concerns, at most
                              // the text's length, which stands for its end

    bool ok() const { return error.empty(); }
};

// Where an expression went wrong and why, as the user is told it: the first character is 1.
template <typename Value> std::string ErrorAtCharacter(const ExpressionResult<Value>& result)
{
    return "at character " + std::to_string(result.position + 1) + ": " + result.error;
}

// Computes `text`, whose characters are Unicode code points, on a value of `Layout`'s width.
// `x` is the current value, or nothing where there is none: then `x` is an unknown name.
// `mode` says whether / % >> and the comparisons are signed.
template <typename Layout>
ExpressionResult<typename Layout::Value> EvaluateExpression(
    std::u32string_view text, std::optional<typename Layout::Value> x, DisplayMode mode);

} // namespace tallyvex
