#pragma once
// Check types of the check-sire, check-owner and check-breeder lists: each
// list keeps a table of 99 type names and colours (the lists themselves
// belong to the user's lists). A type of 100 to 119 in a colour lookup
// stands for the fixed colour of type - 100. Texts are code page 932.

#include <array>
#include <string>
#include <string_view>

#include "foundation/color.h"

namespace zelq {

inline constexpr int kCheckTypeCount = 99;

struct CheckTypeTable {
  std::array<std::string, kCheckTypeCount> names;  // empty when not set
  std::array<Color, kCheckTypeCount> colors{};     // 0 when not set
};

// The name of `type` in the table; when it is empty, `prefix` + "[%2.2d]" of
// type + 1; empty for a type outside 0..98.
std::string CheckTypeName(const CheckTypeTable& table, int type, std::string_view prefix);

// The colour of `type`: for 0..98 the table's colour, else the type's
// default colour (white from type 21 on); for 100..119 the default colour of
// type - 100; for any other type `fallback`, or the grid background when
// `fallback` is -1.
Color CheckTypeColor(const CheckTypeTable& table, int type, int fallback);

}  // namespace zelq
