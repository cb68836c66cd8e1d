#pragma once
// A standard-time store for the tests of "基準タイム処理": today is
// 2024-06-01; the store holds 2023's days 1, 2 and 10-12 of 中山 and 阪神
// meeting 1 (day digits "A", "B", "C" in the keys), their calendar days
// stored, and a few standard times on them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/tvlm.h"
#include "foundation/cp932.h"
#include "foundation/data_paths.h"
#include "foundation/sjis_literal.h"
#include "settings/stx_processing.h"
#include "support/calendar_fixture.h"
#include "support/fake_common_dialogs.h"
#include "support/temp_dir.h"
#include "support/test_vlm.h"

namespace zelq::test {

struct StxTime {
  const char* key;
  int value;
};

// In an order that is not the export's: the export sorts the days.
inline constexpr StxTime kStxStoreTimes[] = {
    {"09231C12", 1620}, {"09231B01", 1450}, {"09231A07", 699},  {"09231212", 1208},
    {"09231102", 832},  {"06231C10", 2231}, {"06231B03", 600},  {"06231A12", 945},
    {"06231205", 1102}, {"06231111", 1095}, {"06231101", 723},
    // race 13: kept by the store, outside the exports' races 1-12
    {"06231113", 999},
};

class StxStoreTest : public VlmTest {
 protected:
  void SetUp() override {
    StoreCalendarDays({"20230105060101", "20230107060102", "20230128060110", "20230129060111",
                       "20230205060112", "20230225090101", "20230226090102", "20230318090110",
                       "20230319090111", "20230325090112"});
    Store().LoadStxTables();
  }
  static void FillStore() {
    for (const StxTime& t : kStxStoreTimes) ASSERT_TRUE(Store().SetRaceStx(t.value, t.key, false)) << t.key;
  }
  const std::vector<std::string>& Messages() { return env_.messenger().texts(); }
  std::string LastMessage() { return Messages().empty() ? std::string() : Messages().back(); }
  std::filesystem::path Dir() const { return env_.dir().path(); }
  // A name (code page 932) of a file in the temporary folder.
  std::string FileName(const char* name) const { return PathToSjis(env_.dir() / std::string(name)); }
  std::string StxFileBytes() const { return ReadAll(SjisToPath(StxFilePath())); }

  StxProcessing model_;
};

}  // namespace zelq::test
