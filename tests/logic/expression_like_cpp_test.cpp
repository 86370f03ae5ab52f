// The comparisons, the logical operators, ?:, sar and sext against C++ itself, on random
// operands at both widths and in every mode: an expression's text is compiled here as C++ and
// computed by the evaluator, and both give the same bits.

#include "logic/expression/expression_evaluator.h"
#include "logic/value/value_layout.h"

#include <array>
#include <charconv>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace tallyvex {
namespace {

constexpr int kRounds = 400;

// A random operand, drawn often from the small numbers and the edges, so that equal operands
// and the sign's boundary come up as often as any.
template <typename Value> Value RandomOperand(std::mt19937_64& random)
{
    using Signed = std::make_signed_t<Value>;
    constexpr Value kEdges[] = { 0, std::numeric_limits<Value>::max(),
        static_cast<Value>(std::numeric_limits<Signed>::min()),
        static_cast<Value>(std::numeric_limits<Signed>::max()) };
    switch (random() % 3) {
    case 0:
        return static_cast<Value>(random());
    case 1:
        return static_cast<Value>(static_cast<Signed>(random() % 7) - 3);
    default:
        return kEdges[random() % std::size(kEdges)];
    }
}

std::u32string Hex(std::uint64_t bits)
{
    char digits[16];
    char* const end = std::to_chars(std::begin(digits), std::end(digits), bits, 16).ptr;
    return U"0x" + std::u32string(digits, end);
}

bool IsNameCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// `text` with each of the names a, b and c standing alone written as its operand in hex.
std::u32string WithOperands(std::string_view text, const std::uint64_t (&operands)[3])
{
    std::u32string written;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool alone = (i == 0 || !IsNameCharacter(text[i - 1]))
            && (i + 1 == text.size() || !IsNameCharacter(text[i + 1]));
        if (alone && text[i] >= 'a' && text[i] <= 'c')
            written += Hex(operands[text[i] - 'a']);
        else
            written += static_cast<char32_t>(text[i]);
    }
    return written;
}

// Each expression's text, with what C++ computes of it on operands of type T. Some leave out
// the parentheses that compilers suggest: they test the binding.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wparentheses"
template <typename T> std::vector<std::pair<std::string_view, T>> ComputedByCpp(T a, T b, T c)
{
#define LIKE_CPP(expression)                                                                       \
    {                                                                                              \
#expression, static_cast < T>(expression)                                                  \
    }
    return {
        LIKE_CPP(a == b),
        LIKE_CPP(a != b),
        LIKE_CPP(a < b),
        LIKE_CPP(a <= b),
        LIKE_CPP(a > b),
        LIKE_CPP(a >= b),
        LIKE_CPP(a && b),
        LIKE_CPP(a || b),
        LIKE_CPP(a ? b : c),
        LIKE_CPP(!a || b && c),
        LIKE_CPP(a && b || c && !a),
        LIKE_CPP(a < b == b < c),
        LIKE_CPP(a & b == c),
        LIKE_CPP(a | b != c ^ a),
        LIKE_CPP(a ^ b && c),
        LIKE_CPP(~a < b),
        LIKE_CPP(!a == !b),
        LIKE_CPP(a >> 4 <= b >> 4),
        LIKE_CPP((a > b) - (a < b)),
        LIKE_CPP(a < b ? a : b),
        LIKE_CPP(a || b ? c : a),
        LIKE_CPP(a  ? b
                : c ? a
                    : b),
        LIKE_CPP(a ? b ? c : a : b),
    };
#undef LIKE_CPP
}
#pragma GCC diagnostic pop

template <typename Layout> void ExpectLikeCpp(DisplayMode mode, std::mt19937_64& random)
{
    using Value = typename Layout::Value;
    using Signed = std::make_signed_t<Value>;
    const bool isSigned = TraitsOf(mode).isSigned;
    for (int round = 0; round < kRounds; ++round) {
        const Value a = RandomOperand<Value>(random);
        const Value b = RandomOperand<Value>(random);
        const Value c = RandomOperand<Value>(random);
        std::vector<std::pair<std::string_view, Value>> expected;
        if (isSigned) {
            const auto [sa, sb, sc] = std::array { static_cast<Signed>(a), static_cast<Signed>(b),
                static_cast<Signed>(c) };
            for (const auto& [text, result] : ComputedByCpp<Signed>(sa, sb, sc))
                expected.emplace_back(text, static_cast<Value>(result));
        } else {
            expected = ComputedByCpp<Value>(a, b, c);
        }
        for (const auto& [text, result] : expected) {
            const std::u32string written = WithOperands(text, { a, b, c });
            const auto computed = EvaluateExpression<Layout>(written, std::nullopt, mode);
            ASSERT_TRUE(computed.ok()) << text << ": " << computed.error;
            ASSERT_EQ(computed.value, result) << text << " with a = " << a << ", b = " << b
                                              << ", c = " << c << " in " << TraitsOf(mode).name;
        }
    }
}

TEST(ExpressionLikeCpp, ComparisonsLogicAndConditionalsOnRandomOperands)
{
    std::mt19937_64 random(20270227);
    for (const DisplayMode mode : AllDisplayModes) {
        ExpectLikeCpp<Layout32>(mode, random);
        ExpectLikeCpp<Layout64>(mode, random);
    }
}

// sar is C++'s >> on a signed number, with a count beyond the width as width - 1; sext(a, n) is
// the low n bits of a, with bit n - 1 copied into every bit above; and sext(a, n) is what
// (a << (width - n)) >> (width - n) computes in signed mode only, and sar(a << k, k) in every
// mode. The mode changes none of them.
template <typename Layout> void ExpectSarAndSextLikeCpp(std::mt19937_64& random)
{
    using Value = typename Layout::Value;
    using Signed = std::make_signed_t<Value>;
    constexpr int width = Layout::bits;
    const auto evaluate = [](const std::u32string& text, DisplayMode mode) {
        const auto result = EvaluateExpression<Layout>(text, std::nullopt, mode);
        EXPECT_TRUE(result.ok()) << result.error;
        return result.value;
    };
    for (int round = 0; round < kRounds; ++round) {
        const Value a = RandomOperand<Value>(random);
        const int count = static_cast<int>(random() % (2 * width + 2));
        const int bits = 1 + static_cast<int>(random() % width);
        const Value above = bits == width ? Value { 0 } : static_cast<Value>(~Value { 0 } << bits);
        const auto low = static_cast<Value>(a & ~above);
        const bool negative = (low >> (bits - 1)) != 0;
        const auto extended = static_cast<Value>(negative ? low | above : low);
        const std::u32string n = Hex(static_cast<Value>(bits));
        const std::u32string shift = Hex(static_cast<Value>(width - bits));
        for (const DisplayMode mode : AllDisplayModes) {
            SCOPED_TRACE(std::string(TraitsOf(mode).name) + " at " + std::to_string(width));
            EXPECT_EQ(
                evaluate(U"sar(" + Hex(a) + U", " + Hex(static_cast<Value>(count)) + U")", mode),
                static_cast<Value>(static_cast<Signed>(a) >> std::min(count, width - 1)));
            const std::u32string sext = U"sext(" + Hex(a) + U", " + n + U")";
            EXPECT_EQ(evaluate(sext, mode), extended);
            EXPECT_EQ(evaluate(U"sar(" + Hex(a) + U" << " + shift + U", " + shift + U")", mode),
                extended);
        }
        EXPECT_EQ(evaluate(U"(" + Hex(a) + U" << " + shift + U") >> " + shift, DisplayMode::Signed),
            extended);
    }
}

TEST(ExpressionLikeCpp, SarAndSextOnRandomOperandsInEveryMode)
{
    std::mt19937_64 random(20270228);
    ExpectSarAndSextLikeCpp<Layout32>(random);
    ExpectSarAndSextLikeCpp<Layout64>(random);
}

} // namespace
} // namespace tallyvex
