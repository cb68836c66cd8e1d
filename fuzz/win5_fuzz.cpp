// libFuzzer target: the WIN5 readers over any record text: the WIN5 data
// list's day row, the progress and result text, and the check of its horse
// numbers. A day row is listed only with horse numbers a field holds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/win5_texts.h"
#include "fuzz_store.h"
#include "screens/win5/list/win5_day.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  zelq::fuzz::TheStore();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zelq;
  if (size == 0) return 0;
  const bool skip = (data[0] & 1) != 0;
  const std::string_view record(reinterpret_cast<const char*>(data + 1), size - 1);
  std::vector<TDLW5Data> rows;
  const bool listed = AddWin5Day(record, skip, rows);
  if (listed) {
    if (!Win5HorseNumbersValid(record) || rows.size() != 1) std::abort();
    for (uint8_t h : rows[0].Winner) {
      if (h > 18) std::abort();
    }
  }
  (void)Win5ResultText(record, data[0]);
  return 0;
}
