// The command line's value reader over any text: it answers with bits or a reason, never both,
// and the bits it gives read back the same when written as hex or decimal.

#include "command_line_value.h"
#include "fuzz_check.h"

#include <cstdio>
#include <string>

namespace {

using namespace tallyvex;
using tallyvex::fuzz::Require;

std::u32string Characters(std::string_view text)
{
    return { text.begin(), text.end() };
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Every byte as one character, so the ASCII forms and the single-byte set are reached.
    const std::u32string text(data, data + size);
    const CommandLineValue value = ReadCommandLineValue(text);
    Require(value.ok() != !value.error.empty(), "a value or a reason");
    if (!value.ok()) {
        Require(value.pattern == 0, "a refused value gives no bits");
        return 0;
    }

    char written[16];
    std::snprintf(written, sizeof written, "0x%08X", value.pattern);
    const CommandLineValue hex = ReadCommandLineValue(Characters(written));
    Require(hex.ok() && hex.pattern == value.pattern, "the bits read back from their hex");
    std::snprintf(written, sizeof written, "%u", value.pattern);
    const CommandLineValue decimal = ReadCommandLineValue(Characters(written));
    Require(
        decimal.ok() && decimal.pattern == value.pattern, "the bits read back from their decimal");
    return 0;
}
