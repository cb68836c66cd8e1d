// "レース一覧・成績CSV形式(項目固定)" over the three-day fixture store's list
// (dlog_sum_fixture.h) with the previous runs read, the title line and the
// external-index columns on (no index loaded: three empty fields), against a
// file written by hand from the fixed layout (UTF-8 with LF, compared as
// code page 932 with CR LF).
#include "screens/racelist/output/dlog_list_csv_fixed.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/cp932.h"
#include "screens/racelist/dlog_list_cells.h"
#include "screens/racelist/dlog_list_items.h"
#include "screens/racelist/dlog_prev_runs.h"
#include "dlog_sum_fixture.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

class ListCsvFixedTest : public ::testing::Test {
 protected:
  ListCsvFixedTest() {
    rows_ = test::StoreSumFixtureRows();
    grid_.rows = &rows_;
    view_.grid = &grid_;
    view_.state = &state_;
    view_.source = &source_;
    view_.rangeSet = true;
    view_.first = 0;
    view_.last = static_cast<long>(rows_.size()) - 1;
  }
  std::string Write(const ListCsvFixedOptions& options) {
    StringListSink sink;
    EXPECT_TRUE(WriteListCsvFixed(view_, options, sink));
    return sink.bytes;
  }
  test::TestVlm env_;
  std::vector<OS_UD> rows_, zen_;
  ListGridData grid_;
  ListItemState state_;
  ListItemSource source_;
  ListCsvFixedView view_;
};

TEST_F(ListCsvFixedTest, WholeListWithIndexColumnsAndPreviousRuns) {
  StorePrevRunSource source;
  FillRunSlots(rows_, 0, source);
  ASSERT_EQ(ReadPrevRuns(rows_, 0, zen_, state_.zenLoaded, source, {}), 60);
  grid_.zenRows = &zen_;
  EXPECT_EQ(SjisToUtf8(Write({true, true})), SjisToUtf8(test::FixtureReference("list_csv_fixed.csv")));
}

TEST_F(ListCsvFixedTest, RangeOrderTitleAndEmptyList) {
  // Only the aggregation range, in the order shown: oldest first.
  grid_.dateAscending = true;
  view_.first = 50;
  view_.last = 52;
  const std::string lines = Write({});
  std::vector<std::string> keys;
  for (size_t at = 0; at < lines.size();) {
    const size_t end = lines.find("\r\n", at);
    const std::string line = lines.substr(at, end - at);
    // Field 41 is the runner key.
    size_t field = 0, pos = 0;
    while (field < 40) pos = line.find(',', pos) + 1, ++field;
    keys.push_back(line.substr(pos, 10));
    at = end + 2;
  }
  std::vector<std::string> want;
  for (const long i : {52L, 51L, 50L}) want.push_back(RunRunnerKey(rows_[static_cast<size_t>(i)]));
  EXPECT_EQ(keys, want);
  // Without previous runs the title stops at "PCI"; with no range set
  // nothing is written.
  const std::string titled = Write({true, false});
  EXPECT_EQ(titled.substr(0, titled.find("\r\n")).substr(titled.find("\r\n") - 4), ",PCI");
  view_.rangeSet = false;
  EXPECT_EQ(Write({true, true}), "");
}

}  // namespace
}  // namespace zelq
