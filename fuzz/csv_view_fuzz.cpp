// libFuzzer target: the CSV viewer's model over any text. The first byte
// chooses the separator, the title row and the blank-line rule; the rest is
// the text as loaded. Every cell of the first rows and columns is read, and
// no data row holds more fields than the count says.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "userdata/csv_view.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zelq;
  if (size == 0) return 0;
  CsvView view;
  view.separator = static_cast<CsvSeparator>(data[0] & 3);
  view.addTitle = (data[0] & 4) != 0;
  view.useOnlyCR = (data[0] & 8) != 0;
  if ((data[0] & 16) != 0) view.RowLabels = {"a", "b"};
  view.SetText(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
  view.RebuildRows();
  if (view.HasData() && view.FieldCount() < 1) std::abort();
  const int rows = std::min(view.GridRows(), 40), columns = std::min(view.GridColumns(), 40);
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) (void)view.CellText(r, c);
    // Past the last counted field every row is empty.
    if (r > 0 && !view.CellText(r, view.GridColumns()).empty()) std::abort();
  }
  (void)view.CellText(view.GridRows(), view.GridColumns());
  (void)view.CountText();
  (void)view.DumpText(0);
  (void)view.DumpText(1);
  return 0;
}
