// Pasted literals and the texts of hovering and copying, over any input and any value.

#include "fuzz_check.h"
#include "logic/charset/single_byte_charset.h"
#include "logic/charset/utf8_text.h"
#include "logic/details/exact_decimal.h"
#include "logic/details/float_details.h"
#include "logic/details/number_details.h"
#include "logic/reading/field_readers.h"
#include "logic/reading/pasted_literal.h"
#include "logic/value/c_literal.h"
#include "logic/value/display_mode.h"
#include "logic/value/value_layout.h"

#include <bit>
#include <charconv>
#include <cstring>
#include <string>

namespace {

using namespace tallyvex;
using tallyvex::fuzz::Require;

// True when every character of text is in allowed; an empty text passes.
bool OnlyOf(const std::string& text, std::string_view allowed)
{
    return text.find_first_not_of(allowed) == std::string::npos;
}

// The bits the 32-bit float field reads from text, so results compare bit for bit rather than as
// floats.
Layout32::Value FieldReads(const std::string& text)
{
    return std::bit_cast<Layout32::Value>(StringToFloat<Binary32>(text));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view pasted = fuzz::TextOf(data, size);
    for (const DisplayMode mode : AllDisplayModes) {
        const DisplayModeTraits& traits = TraitsOf(mode);
        // Each mode at the widths of a byte, a word and the 32-bit value, since the field's length
        // and its admitted keys depend on both.
        for (const int bits : { BitsPerByte, BitsPerWord, Layout32::bits }) {
            const PasteReading reading = PastedInteger(pasted, mode, bits);
            Require(reading.lands.empty() || reading.refusal.empty(), "text lands or is refused");
            Require(reading.lands.size() <= static_cast<std::size_t>(FieldLengthIn(traits, bits)),
                "what lands fits the field");
            Require(
                OnlyOf(reading.lands, traits.admittedKeys), "what lands is the field's own digits");
            // Pasting settles at once: what landed, pasted again, lands unchanged. A refused paste
            // lands empty, so an empty paste must land empty too.
            Require(PastedInteger(reading.lands, mode, bits).lands == reading.lands,
                "what landed pastes again as itself");
        }
    }
    const PasteReading single = PastedFloat<Binary32>(pasted);
    Require(single.lands.empty() || single.refusal.empty(), "text lands or is refused");
    // A paste that gives exact bits is skipped, since its value does not come from reading what
    // landed.
    if (!single.lands.empty() && !single.exactBits) {
        const PasteReading again = PastedFloat<Binary32>(single.lands);
        Require(
            FieldReads(again.lands) == FieldReads(single.lands), "what landed pastes again alike");
    }
    // What lands is UTF-8. It is decoded and mapped to single-byte codes to count characters, and
    // a landing that fails to decode counts as none.
    const PasteReading characters = PastedCharacters({}, pasted, {}, Layout32::bytes);
    Require(characters.lands.empty() || characters.refusal.empty(), "text lands or is refused");
    Require(CodesOfText(DecodedUtf8(characters.lands).value_or(U"")).size()
            <= static_cast<std::size_t>(Layout32::bytes),
        "what lands fits the character field");

    Layout32::Value bits = 0;
    // The checks below need four bytes for a value pattern.
    if (size < sizeof bits)
        return 0;
    std::memcpy(&bits, data, sizeof bits);
    const auto value = std::bit_cast<Binary32::Float>(bits);
    Require(!FloatDetails<Binary32>(bits).empty(), "every pattern has details");
    Require(!WordFloatDetails(static_cast<std::uint16_t>(bits)).empty(), "every word has details");
    Require(!AsciiDetails<Binary32>(bits).empty(), "every value has character details");
    const std::string exact = ExactDecimal<Binary32>(value);
    // Only finite values: NaN fails value == value, and an infinity fails value - value == 0. Each
    // single is exactly a double, so the exact decimal must parse to it.
    if (value == value && value - value == 0) {
        double read = 0;
        const auto [end, error] = std::from_chars(exact.data(), exact.data() + exact.size(), read);
        Require(error == std::errc() && end == exact.data() + exact.size()
                && read == static_cast<double>(value),
            "the exact value reads back as the single");
    }
    const PasteReading literal = PastedFloat<Binary32>(FloatLiteral<Binary32>(bits));
    // The exact bits, when present, are the result; otherwise the field's reading of what landed
    // must give the same bits.
    Require(literal.exactBits.value_or(FieldReads(literal.lands)) == bits,
        "the float literal pastes back as the same bits");
    for (const DisplayMode mode : AllDisplayModes) {
        const PasteReading whole
            = PastedInteger(IntegerLiteral(bits, Layout32::bits, mode), mode, Layout32::bits);
        Require(LongPattern(StringTotLong(mode, whole.lands)) == bits,
            "the integer literal pastes back as the same bits");
    }
    // Every byte, zeros included, becomes one code of the C string.
    const std::string codes(reinterpret_cast<const char*>(data), size);
    Require(
        StringLiteralCodes(StringLiteral(codes)) == codes, "the C string reads back as its bytes");
    return 0;
}
