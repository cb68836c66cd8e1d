// libFuzzer target: the trade-price list over any market-sale file. The
// input is the file of one generation; the list reads its HS lines, and
// every column of every tab is drawn and written as CSV and HTML for each
// row. A crash, an exception or a sanitizer report is a failure.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "foundation/cp932.h"
#include "foundation/data_paths.h"
#include "fuzz_store.h"
#include "screens/extras/trade_prices/seri_list.h"
#include "screens/extras/trade_prices/seri_outputs.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  zelq::fuzz::TheStore();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zelq;
  fuzz::TheStore();
  const std::filesystem::path file = SjisToPath(SaleFilePath("21000000"));
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  SeriList list;
  list.LoadGenerations(2021, 2021, 2024);
  for (int tab = 0; tab < kSeriTabCount; ++tab) {
    list.Tab = tab;
    list.SelectTabColumns();
    for (int row = 1; row <= list.ShownCount() && row <= 8; ++row) {
      for (int c = 0; c < static_cast<int>(list.Columns.size()); ++c) (void)list.Cell(c, row, {});
    }
    size_t lines = 0;
    SeriOutputs out(list, [&lines](const std::string&) { ++lines; });
    out.csvTitle = true;
    out.Write(false);
    out.Write(true);
  }
  return 0;
}
