/*
 * Finds the last used index of an item list, with one template search behind both the byte and the
 * word version.
 */
#include "foundation/column_layout.h"

namespace zelq {
namespace {

template <typename T>
int IndexOfEndMark(std::span<const T> list, int n, T mark) {
  if (n < 0 || list.empty()) return -1;
  const int last = n < static_cast<int>(list.size()) ? n : static_cast<int>(list.size()) - 1;
  for (int i = 0; i <= last; ++i) {
    // A mark at index 0 gives -1, which callers turn into 0 columns.
    if (list[static_cast<size_t>(i)] == mark) return i - 1;
  }
  return last;
}

}  // namespace

int IndexOfFF(std::span<const uint8_t> list, int n) { return IndexOfEndMark<uint8_t>(list, n, 0xFF); }

int IndexOfFFFF(std::span<const uint16_t> list, int n) {
  return IndexOfEndMark<uint16_t>(list, n, 0xFFFF);
}

}  // namespace zelq
