#pragma once

// Every view of given values as the window writes it, for standard output.

#include "app/command_line.h"

#include <QByteArray>
#include <span>

namespace tallyvex {

// Plain text in UTF-8, a block per value: "Value: " and the value as given, "Width: " and its
// width in bits, then the views that no mode changes ("Bits", "Ascii", "32 Bit IEEE Float"), in
// the window of the value's width, then for each mode its caption
// ("Hex:") and its number views indented ("  Byte 3: 41"). Each label is the window's own,
// followed by ": " and the text exactly as the window shows it; blocks are apart by an empty
// line.
QByteArray ViewsAsText(std::span<const GivenValue> values, std::span<const DisplayMode> modes);

// The same as a JSON array with one object per value, its members in the order of the lines:
// "Value", "Width", then "Pattern", the bits as a JSON integer, then "Bits", "Ascii" and
// "32 Bit IEEE Float", and per mode an object under its caption with the number views.
QByteArray ViewsAsJson(std::span<const GivenValue> values, std::span<const DisplayMode> modes);

} // namespace tallyvex
