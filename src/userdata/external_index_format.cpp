/*
 * Turns stored integers back into decimals by value type, then pads them: 1234 gives "12.34" for
 * type 2 and "123.4" for type 3.
 */
#include "userdata/external_index_format.h"

#include "foundation/str_format.h"

namespace zelq {
namespace {

// The width counts bytes; longer text is returned whole, and a width outside 1-50 pads nothing.
std::string Align(std::string text, int width) {
  if (width >= 1 && width <= 50 && text.size() < static_cast<size_t>(width)) {
    text.insert(0, width - text.size(), ' ');
  }
  return text;
}

}  // namespace

std::string FormatExtIndexValue(int32_t value, int valueType, int width) {
  switch (valueType) {
    case 0:
    case 1: return Align(StrFormat("%d", value), width);
    case 2: return Align(StrFormat("%4.2f", value / 100.0), width);
    case 3: return Align(StrFormat("%3.1f", value / 10.0), width);
    default: return {};
  }
}

std::string FormatExtIndexFloat(int valueType, int width, double value) {
  switch (valueType) {
    case 0:
    case 1: return Align(StrFormat("%3.1f", value), width);
    case 2: return Align(StrFormat("%5.3f", value / 100.0), width);
    case 3: return Align(StrFormat("%4.2f", value / 10.0), width);
    default: return {};
  }
}

}  // namespace zelq
