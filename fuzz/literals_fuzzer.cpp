// Pasted literals and the texts of hovering and copying, over any input and any value.

#include "c_literal.h"
#include "exact_decimal.h"
#include "float_details.h"
#include "fuzz_check.h"
#include "pasted_literal.h"

#include <bit>
#include <charconv>
#include <cstring>
#include <string>

namespace {

using namespace tallyvex;
using tallyvex::fuzz::Require;

bool OnlyOf(const std::string& text, std::string_view allowed)
{
    return text.find_first_not_of(allowed) == std::string::npos;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view pasted = fuzz::TextOf(data, size);
    const std::string hex = PastedLiteral(pasted, LiteralKind::Hex);
    Require(hex == pasted || (OnlyOf(hex, "0123456789ABCDEF") && hex.size() <= size),
        "a hex literal lands as upper-case hex digits, or the text lands unchanged");
    const std::string decimal = PastedLiteral(pasted, LiteralKind::Decimal);
    Require(decimal == pasted || OnlyOf(decimal, "+-0123456789."),
        "a decimal literal lands as a sign, digits and a point, or the text lands unchanged");
    const std::string single = PastedLiteral(pasted, LiteralKind::Float);
    Require(single == pasted || single.size() < size, "a float literal only loses characters");

    if (size < 4)
        return 0;
    std::uint32_t bits = 0;
    std::memcpy(&bits, data, 4);
    const auto value = std::bit_cast<float>(bits);
    Require(!FloatDetails(bits).empty(), "every pattern has details");
    Require(!WordFloatDetails(static_cast<std::uint16_t>(bits)).empty(), "every word has details");
    const std::string exact = ExactDecimal(value);
    if (value == value && value - value == 0) {
        double read = 0;
        const auto [end, error] = std::from_chars(exact.data(), exact.data() + exact.size(), read);
        Require(error == std::errc() && end == exact.data() + exact.size()
                && read == static_cast<double>(value),
            "the exact value reads back as the single");
    }
    const std::string literal = FloatLiteral(bits);
    if (value == value && value - value == 0) {
        float read = 0;
        const auto [end, error]
            = std::from_chars(literal.data(), literal.data() + literal.size() - 1, read);
        Require(error == std::errc() && *end == 'f' && std::bit_cast<std::uint32_t>(read) == bits,
            "the float literal reads back as the same bits");
    }
    return 0;
}
