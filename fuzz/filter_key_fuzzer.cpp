// The keystroke filter for any key code in the key class of every display mode and of the float
// field.

#include "fuzz_check.h"
#include "logic/reading/blanks_and_digits.h"
#include "logic/reading/field_readers.h"

#include <cstring>
#include <optional>
#include <string_view>

namespace {

using namespace tallyvex;
using fuzz::Require;

// The rule restated on its own from what a mode means: the upper-case digits of its radix, and
// a minus sign where it is signed; no mode at all stands for the float field, which takes
// decimal digits, either sign, a point, the exponent's E and the letters of INF and NAN.
bool Admits(std::optional<DisplayMode> mode, std::int16_t key)
{
    const bool lowerCase = key >= 'a' && key <= 'z';
    if (!mode)
        return (key >= '0' && key <= '9')
            || (key > 0 && key < 0x80
                && std::string_view("-+.EINFNAN").find(static_cast<char>(key))
                    != std::string_view::npos);
    const DisplayModeTraits& traits = TraitsOf(*mode);
    return (!lowerCase && IsDigitOf(static_cast<char32_t>(key), traits.radix))
        || (traits.isSigned && key == '-');
}

std::int16_t UpperCase(std::int16_t key)
{
    return key >= 'a' && key <= 'z' ? static_cast<std::int16_t>(key - 'a' + 'A') : key;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::int16_t key = 0;
    int index = 0;
    if (size < sizeof key + sizeof index)
        return 0;
    std::memcpy(&key, data, sizeof key);
    std::memcpy(&index, data + sizeof key, sizeof index);

    // Any index beyond the display modes picks the float field.
    const std::optional<DisplayMode> mode = DisplayModeAt(index);
    const std::int16_t filtered = FilterKey(key, mode ? KeysOf(*mode) : FloatFieldKeys);
    if (key == 8) {
        Require(filtered == 8, "Backspace always passes");
        return 0;
    }
    const std::int16_t upper = UpperCase(key);
    Require(filtered == (Admits(mode, upper) ? upper : 0),
        "a key passes upper-cased exactly when its mode admits it, else it is discarded");
    return 0;
}
