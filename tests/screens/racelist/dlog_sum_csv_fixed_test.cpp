// "集計(CSV形式/項目固定)" over the three-day fixture store (dlog_sum_fixture.h):
// the jockey tally (kind 1) in the long form with units and the title, and
// in the short form; the check nicks (kind 56) with a group without runs.
// The files are written by hand from the fixed layout (UTF-8 with LF,
// compared as code page 932 with CR LF).
#include "screens/racelist/output/dlog_sum_csv_fixed.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../../store/kc_fixtures.h"
#include "app/tvlm.h"
#include "foundation/cp932.h"
#include "foundation/sjis_literal.h"
#include "screens/racelist/dlog_sum_engine.h"
#include "screens/racelist/dlog_sum_group.h"
#include "dlog_sum_fixture.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

test::KCPerson Rider(int code, const char8_t* name, int area) {
  test::KCPerson p;
  p.code = code;
  p.shortName = detail::SjisFromU8(name);
  p.area = area;
  return p;
}

class SumCsvFixedTest : public ::testing::Test {
 protected:
  SumCsvFixedTest() {
    rows_ = test::StoreSumFixtureRows();
    TVLM& v = Vlm();
    EXPECT_TRUE(v.EntJvKS(test::KSRecord(Rider(1001, u8"和田", 1))));
    EXPECT_TRUE(v.EntJvKS(test::KSRecord(Rider(1002, u8"伊藤", 1))));
    EXPECT_TRUE(v.EntJvKS(test::KSRecord(Rider(1003, u8"青木", 2))));
    EXPECT_TRUE(v.EntJvKS(test::KSRecord(Rider(1004, u8"佐藤", 2))));
    // Two marked runs: 東京 R2 horse 2 (伊藤) and the local race's horse 8 (佐藤).
    rows_[1].OSRowFlag |= kRowFlagMarked;
    rows_[26].OSRowFlag |= kRowFlagMarked;
    e_.rows = &rows_;
    e_.currentYear = 2024;
    e_.period = {1, "240224", "240601"};
  }
  SumCsvFixedView View() {
    SumCsvFixedView view;
    view.groups = &e_.groups;
    view.kind = e_.kind;
    view.totals = e_.totals;
    view.kindCaption = e_.ItemCaption(2, e_.kind);
    view.periodStart = e_.period.start;
    view.periodEnd = e_.period.end;
    view.sortCode = e_.sortItem;
    view.raceCountText = e_.raceCountText;
    return view;
  }
  std::string Write(const SumCsvFixedView& view, const SumCsvFixedOptions& options) {
    StringListSink sink;
    EXPECT_TRUE(WriteSummaryCsvFixed(view, options, sink));
    return sink.bytes;
  }
  test::TestVlm env_;
  std::vector<OS_UD> rows_;
  SumEngine e_;
};

TEST_F(SumCsvFixedTest, JockeysInTheLongAndTheShortForm) {
  ASSERT_EQ(e_.ShowSumKind(1).what, SumShow::kGroups);
  ASSERT_EQ(e_.groups.size(), 4u);
  ASSERT_EQ(e_.sortItem, 2);
  EXPECT_EQ(SjisToUtf8(Write(View(), {true, true, false})),
            SjisToUtf8(test::FixtureReference("sum_csv_fixed_jockey.csv")));
  // Shift held: the fifteen names and no conditions.
  EXPECT_EQ(SjisToUtf8(Write(View(), {true, false, true})),
            SjisToUtf8(test::FixtureReference("sum_csv_fixed_jockey_short.csv")));
}

TEST_F(SumCsvFixedTest, CheckNicksAndAGroupWithoutRuns) {
  e_.kind = 56;
  e_.sortItem = 2;
  TDLDosu checked, unchecked, none;
  checked.key = "999005";
  unchecked.key = none.key = "999999";
  for (const OS_UD& r : rows_) AddRowToSum(r.OSJyoCD.view() == "30" ? checked : unchecked, r, e_.tally);
  e_.groups = {checked, unchecked, none};
  e_.totals = RangeTotals(rows_, 0, static_cast<int>(rows_.size()) - 1, e_.tally);
  EXPECT_EQ(SumCsvFixedKeyText(checked, 56), SJ(u8"チェック無し×チェック母父馬[06]"));
  const std::string csv = Write(View(), {false, false, false});
  EXPECT_EQ(SjisToUtf8(csv), SjisToUtf8(test::FixtureReference("sum_csv_fixed_nicks.csv")));
  // Every line has the fields of the header (34) and a closing comma.
  for (size_t at = 0; at < csv.size();) {
    const size_t end = csv.find("\r\n", at);
    const std::string line = csv.substr(at, end - at);
    EXPECT_EQ(std::count(line.begin(), line.end(), ','), 34) << line;
    at = end + 2;
  }
  // No groups: nothing at all.
  e_.groups.clear();
  EXPECT_EQ(Write(View(), {true, true, false}), "");
}

}  // namespace
}  // namespace zelq
