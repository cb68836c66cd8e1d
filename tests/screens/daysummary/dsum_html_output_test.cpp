// The day summary's HTML pages over the stored test day (東京 1R-3R shown):
// every page's header row and race rows compared byte for byte with a
// hand-written expected file, framed by the shared page pieces; the colour
// of the runner cells (result over odds range) and an escaped comment.
#include "screens/daysummary/dsum_html_output.h"

#include <gtest/gtest.h>

#include "dsum_day_fixture.h"
#include "dsum_fixture.h"
#include "foundation/html_pieces.h"
#include "foundation/race_keys.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "screens/daysummary/dsum_day_summary.h"
#include "screens/daysummary/dsum_output.h"
#include "screens/daysummary/dsum_settings.h"
#include "support/fake_common_dialogs.h"
#include "support/temp_dir.h"
#include "userdata/comment_stores.h"

namespace zelq {
namespace {

class DsumHtmlOutputTest : public test::DsumStoredDayTest {
 protected:
  void SetUp() override {
    test::DsumStoredDayTest::SetUp();
    ASSERT_TRUE(SetRaceComment(RaceIdToRaceKey(test::DsumRaceId(2)), "<script>alert(\"x\")</script>", false));
  }

  // The summary of the day with 東京's races shown, in place order.
  void Load(DaySummary& d) {
    d.LoadDay(day_);
    d.PlaceFilter = 1;
    d.ApplyFilters();
    d.SortEntries(0);
    ASSERT_EQ(d.RowCount(), 3);
  }
};

std::string DsumHtmlFixture(int tag) {
  return test::ReadAll(std::string(ZELQ_DAYSUMMARY_FIXTURES) + "/dsum_html_tag" + std::to_string(tag) + ".txt");
}

// The page around its rows.
std::string DsumHtmlPage(const std::string& title, const std::string& rows) {
  const std::string full = SJ(u8"結果集計・") + title + SJ(u8"(2024年 6月 2日)");
  return HtmlHeader(full) + "\r\n<H3>" + full + "</H3>\r\n" + HtmlTableTag() + "\r\n" + rows + "</TABLE>\r\n" +
         HtmlFooter() + "\r\n";
}

TEST_F(DsumHtmlOutputTest, EveryPageEqualsItsFile) {
  struct Case {
    int tag;
    const char8_t* title;
    const char* main;   // main display item
    const char* extra;  // additional display item
  };
  for (const Case c : {Case{10, u8"配当一覧", "00", "00"}, Case{11, u8"１着馬一覧", "00", "00"},
                       Case{12, u8"１～３着 騎手一覧", "00", "00"}, Case{13, u8"１～３着 調教師一覧", "00", "00"},
                       Case{14, u8"１～３着 種牡馬・母父馬一覧", "00", "00"},
                       Case{15, u8"１～３着 種牡馬・母父馬タイプ一覧", "00", "00"},
                       Case{16, u8"レースコメント一覧", "00", "00"},
                       Case{17, u8"単勝人気順　 【 単勝オッズ 】　", "00", "00"},
                       Case{18, u8"着順　 【 着順+(単勝人気) 】　", "23", "02"},
                       Case{19, u8"馬番順　 【 単勝人気 】　", "02", "00"}, Case{20, u8"単複売上比一覧", "00", "00"},
                       Case{21, u8"１～３着馬一覧", "00", "00"}}) {
    DaySummary d;
    Load(d);
    d.WindowFlag.SetSlice(dsum_flag::kDispItem, c.main);
    d.WindowFlag.SetSlice(dsum_flag::kFukaItem, c.extra);
    // Colours by the result and by win odds of 3.0 to 10.0: the result wins.
    d.WindowFlag.SetOn(dsum_flag::kResultColor, true);
    d.WindowFlag.SetOn(dsum_flag::kRangeColor, true);
    d.OddsLow = 30;
    d.OddsHigh = 100;
    std::string out;
    ASSERT_TRUE(WriteHtmlOutput(d, out, c.tag));
    EXPECT_EQ(out, DsumHtmlPage(detail::SjisFromU8(c.title), DsumHtmlFixture(c.tag))) << "tag " << c.tag;
  }
  DaySummary d;
  std::string out;
  EXPECT_FALSE(WriteHtmlOutput(d, out, 22));
  EXPECT_TRUE(out.empty());
}

TEST_F(DsumHtmlOutputTest, TheCommentPageEscapesTheComment) {
  DaySummary d;
  Load(d);
  std::string out;
  ASSERT_TRUE(WriteHtmlOutput(d, out, 16));
  EXPECT_EQ(out.find("<script>"), std::string::npos);
  EXPECT_NE(out.find("<TD>&lt;script&gt;alert(\"x\")&lt;/script&gt;</TD>"), std::string::npos);
}

TEST_F(DsumHtmlOutputTest, TheExcelGuardQuotesEveryCombination) {
  DaySummary d;
  Load(d);
  std::string guarded, plain;
  ASSERT_TRUE(WriteHtmlOutput(d, guarded, 10));
  Shared().TextOut.EnvFlag.SetOn(17, false);
  ASSERT_TRUE(WriteHtmlOutput(d, plain, 10));
  EXPECT_NE(guarded.find(">'01-02<BR>'01-03<BR>'02-03<"), std::string::npos);
  EXPECT_NE(plain.find(">01-02<BR>01-03<BR>02-03<"), std::string::npos);
  EXPECT_EQ(plain.find("'0"), std::string::npos);
}

TEST_F(DsumHtmlOutputTest, TheOutputMenuWritesThePageIntoTheChosenFile) {
  DaySummary d;
  Load(d);
  test::FakeCommonDialogs dialogs;
  const std::string path = PathToSjis(env_.dir() / "page.htm");
  dialogs.onFile = [&](const FileChooserRequest&) { return path; };
  DsumTextOutS(d, 10, {});
  ASSERT_EQ(dialogs.files.size(), 1u);
  EXPECT_EQ(dialogs.files[0].title, SJ(u8"本日集計HTML形式出力ファイル名の指定"));
  EXPECT_EQ(test::ReadAll(env_.dir() / "page.htm"), DsumHtmlPage(SJ(u8"配当一覧"), DsumHtmlFixture(10)));
}

}  // namespace
}  // namespace zelq
