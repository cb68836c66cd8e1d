#pragma once
// Text tables. Many code-to-text lookups keep their texts as one code page 932
// string of equal-width cells ("？牡牝セ": 2 bytes a cell); a code picks a cell.
// Others hold one text per code; SjisTable converts such a list of literals
// once, to be kept in a function-local static.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "foundation/sjis_literal.h"

namespace zelq {

// The `width`-byte cell `index` of `table`, or cell 0 when `index` lies beyond
// the table. The view points into `table`.
constexpr std::string_view TableCell(std::string_view table, size_t width, size_t index) {
  if (width == 0) return {};
  if ((index + 1) * width > table.size()) index = 0;
  return table.substr(index * width, width);
}

// The code page 932 bytes of each UTF-8 literal, in order:
//   static const auto kNames = SjisTable({u8"芝", u8"ダート"});
template <size_t N>
std::array<std::string, N> SjisTable(const char8_t* const (&literals)[N]) {
  std::array<std::string, N> out;
  for (size_t i = 0; i < N; ++i) out[i] = detail::SjisFromU8(literals[i]);
  return out;
}

}  // namespace zelq
