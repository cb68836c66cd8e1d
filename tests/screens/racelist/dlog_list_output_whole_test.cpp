// The whole three-day list over "基本" with the previous runs read, in every
// output mode, against files written by hand from the item rules. Rows:
// dlog_sum_fixture.h; each row's previous run is the horse's latest run before the
// row's day (2024-06-01 東京 R2's horses 1-8 ran in 2024-03-01 中山 R2, 東京
// R1's in 2024-02-24 東京 R1, 大井 R1's in 2024-03-01 中山 R1; the others have
// none). The reference files are UTF-8 with LF, compared as code page 932
// with CR LF.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/cp932.h"
#include "foundation/html_pieces.h"
#include "foundation/sjis_literal.h"
#include "screens/racelist/dlog_list_columns.h"
#include "screens/racelist/output/dlog_list_output.h"
#include "screens/racelist/dlog_prev_runs.h"
#include "dlog_sum_fixture.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

// The first line where two outputs part, for a readable failure.
std::string FirstDifference(const std::string& got, const std::string& want) {
  size_t at = 0;
  int line = 1;
  while (at < got.size() && at < want.size() && got[at] == want[at]) {
    if (got[at] == '\n') ++line;
    ++at;
  }
  auto lineOf = [&](const std::string& s) {
    const size_t b = s.rfind('\n', at == 0 ? 0 : at - 1);
    const size_t start = b == std::string::npos ? 0 : b + 1;
    return SjisToUtf8(s.substr(start, s.find('\r', start) - start));
  };
  return "line " + std::to_string(line) + "\n got: " + lineOf(got) + "\nwant: " + lineOf(want);
}

class ListOutputWholeTest : public ::testing::Test {
 protected:
  ListOutputWholeTest() {
    rows_ = test::StoreSumFixtureRows();
    StorePrevRunSource source;
    FillRunSlots(rows_, 0, source);
    loaded_ = ReadPrevRuns(rows_, 0, zen_, state_.zenLoaded, source, {});
    ListColumnState cs;
    cs.zenLoaded = true;
    columns_ = BuildListColumns(0, {}, cs);
    grid_.rows = &rows_;
    grid_.zenRows = &zen_;
    grid_.columns = &columns_;
    view_.grid = &grid_;
    view_.tab = 0;
    view_.state = &state_;
    view_.source = &source_;
    view_.caption = SJ(u8"戦歴");
    view_.title = SJ(u8"全出走馬");
    view_.sumHeaderLine = SJ(u8"集計期間：20240224 ～ 20240601");
  }
  std::string Write(int mode) {
    StringListSink sink;
    EXPECT_TRUE(WriteWholeListOutput(view_, settings_, sink, mode));
    return sink.bytes;
  }
  void Expect(int mode, const char* file) {
    const std::string got = Write(mode);
    const std::string want = test::FixtureReference(file);
    EXPECT_TRUE(got == want) << file << ": " << FirstDifference(got, want);
  }
  test::TestVlm env_;
  std::vector<OS_UD> rows_, zen_;
  int loaded_ = 0;
  ListColumns columns_;
  ListGridData grid_;
  ListItemState state_;
  ListItemSource source_;
  ListOutputView view_;
  ListOutputSettings settings_;
};

TEST_F(ListOutputWholeTest, FormattedText) {
  ASSERT_EQ(loaded_, 60);
  settings_.ruleLines = true;
  Expect(kListOutText, "list_tab0_text_ruled.txt");
  settings_.ruleLines = false;
  Expect(kListOutText, "list_tab0_text.txt");
  // Data only: no rules even with the setting checked, blank dividers.
  settings_.ruleLines = true;
  Expect(kListOutBare, "list_tab0_bare.txt");
}

TEST_F(ListOutputWholeTest, CsvAndTabText) {
  ASSERT_EQ(loaded_, 60);
  settings_.csvTitle = true;
  Expect(kListOutCsv, "list_tab0.csv");
  Expect(kListOutTab, "list_tab0_tab.txt");
}

TEST_F(ListOutputWholeTest, WorkCopyLines) {
  ASSERT_EQ(loaded_, 60);
  Expect(kListOutWorkCopy, "list_tab0_work.txt");
}

// A user tab (日付, 開催, Ｒ, 馬番, 馬名, 着順, 走破タイム, 人気): only its own
// columns, previous runs read or not.
TEST_F(ListOutputWholeTest, WholeUserTab) {
  ASSERT_EQ(loaded_, 60);
  std::array<std::string, kListUserTabCount> layouts;
  layouts[0] = "101102103111105115120114";
  ListColumnState cs;
  cs.zenLoaded = true;
  columns_ = BuildListColumns(kListFirstUserTab, layouts, cs);
  view_.tab = kListFirstUserTab;
  settings_.ruleLines = true;
  Expect(kListOutText, "list_user_text_ruled.txt");
  settings_.csvTitle = true;
  Expect(kListOutCsv, "list_user.csv");
}

// The page head and foot are the shared pieces; the header row and the 60
// rows are the reference file.
TEST_F(ListOutputWholeTest, Html) {
  ASSERT_EQ(loaded_, 60);
  const std::string head = HtmlHeader(SJ(u8"戦歴")) + SJ(u8"\r\n<TT><H3>全出走馬</H3>\r\n") + HtmlTableTag() + "\r\n";
  const std::string foot =
      SJ(u8"</TABLE>\r\n集計期間：20240224 ～ 20240601<BR>\r\n</TT>") + HtmlFooter() + "\r\n";
  const std::string got = Write(kListOutHtml);
  const std::string want = head + test::FixtureReference("list_tab0_rows.html") + foot;
  EXPECT_TRUE(got == want) << FirstDifference(got, want);
}

}  // namespace
}  // namespace zelq
