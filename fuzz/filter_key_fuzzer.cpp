// The keystroke filter for any key code in any mode, including modes no field has.

#include "display_mode.h"
#include "field_readers.h"
#include "fuzz_check.h"

#include <cstring>

namespace {

using namespace tallyvex;
using fuzz::Require;

// The rule restated on its own: digits in every mode, and what each mode adds to them.
bool Admits(int mode, std::int16_t key)
{
    const bool digit = key >= '0' && key <= '9';
    switch (mode) {
    case ModeHex:
        return digit || (key >= 'A' && key <= 'F');
    case ModeUnsigned:
        return digit;
    case ModeSigned:
        return digit || key == '-';
    case ModeFloat:
        return digit || key == '-' || key == '.';
    default:
        return false;
    }
}

std::int16_t UpperCase(std::int16_t key)
{
    return key >= 'a' && key <= 'z' ? static_cast<std::int16_t>(key - 'a' + 'A') : key;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::int16_t key = 0;
    int mode = 0;
    if (size < sizeof key + sizeof mode)
        return 0;
    std::memcpy(&key, data, sizeof key);
    std::memcpy(&mode, data + sizeof key, sizeof mode);

    const std::int16_t filtered = FilterKey(key, mode);
    if (key == 8) {
        Require(filtered == 8, "Backspace always passes");
        return 0;
    }
    const std::int16_t upper = UpperCase(key);
    Require(filtered == (Admits(mode, upper) ? upper : 0),
        "a key passes upper-cased exactly when its mode admits it, else it is discarded");
    return 0;
}
