// The screen-image output of the horse data window over the fixture horses:
// the blocks of each kind, the grid's limits, comment rows and one-record
// lines, the item cells and fields, and the pop-up's settings and limit.
#include "screens/horse/data/uma_image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/tvlm.h"
#include "app/wait_session.h"
#include "foundation/cp932.h"
#include "foundation/html_pieces.h"
#include "foundation/output_files.h"
#include "foundation/racecourse.h"
#include "foundation/settings_sections.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/horse/data/uma_data_screen.h"
#include "screens/horse/data/uma_image_bulk.h"
#include "screens/horse/search/suma_batch_output.h"
#include "screens/horse/search/suma_list.h"
#include "screens/horse/data/uma_layout.h"
#include "screens/horse/data/uma_gentei.h"
#include "screens/racecard/card/card_race_card.h"
#include "userdata/check_lists_names.h"
#include "userdata/check_lists_state.h"
#include "userdata/check_names.h"
#include "userdata/comment_stores.h"
#include "screens/racecard/card/card_past_run_items.h"
#include "support/fake_common_dialogs.h"
#include "support/temp_dir.h"
#include "support/test_vlm.h"
#include "uma_data_fixture.h"
#include "uma_data_suite.h"

namespace zelq {
namespace {

class ImageView : public UmaDataView {
 public:
  std::string FormName() const override { return "fmDUMA"; }
  void ShowWindow() override {}
  void CloseWindow() override {}
};

class UmaImageTest : public test::UmaDataSuite {
 protected:
  static void SetUpTestSuite() {
    UmaDataSuite::SetUpTestSuite();
    if (HasFatalFailure()) return;
    Vlm().CloseStoreFiles();
  }
  void SetUp() override {
    Shared().UmaData.WindowFlag = FlagString(kUmaDataFlagDefault);
    Shared().UmaData.HtmlOutRaceLimit = 5;
    Shared().UmaData.UmaFieldFlag.clear();
  }
  // The output of `kind` for the horse shown by `s`.
  std::string Write(UmaDataScreen& s, int kind) {
    const std::string path = (env_->dir() / "image.out").string();
    OutputTextFile file;
    EXPECT_TRUE(OpenOutputTextFile(path, &file, kOutputReplaceSilently));
    s.WriteUmaImage(file, kind);
    EXPECT_TRUE(file.Close());
    return test::ReadAll(env_->dir() / "image.out");
  }

  ImageView view_;
};

std::vector<std::string> ImageLines(const std::string& text) {
  std::vector<std::string> out;
  size_t from = 0;
  for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", from)) {
    out.push_back(text.substr(from, at - from));
    from = at + 2;
  }
  if (from < text.size()) out.push_back(text.substr(from));
  return out;
}

size_t PartCount(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
  return n;
}

// Fields of a CSV line (no quoted commas in these fixtures' values).
size_t CsvFields(const std::string& line) { return static_cast<size_t>(std::count(line.begin(), line.end(), ',')) + 1; }

// Comment `kind` of the newest run only.
class NewestComment : public PastRunServices {
 public:
  std::string RunComment(const O_UD& h, const OS_UD& r, int kind) override {
    return &r == &h.OURuns[0] ? "C<" + std::to_string(kind) + ">" : std::string();
  }
};

TEST_F(UmaImageTest, HorseBWritesTheBlocksOfEachKind) {
  UmaDataScreen b(view_);
  ASSERT_TRUE(b.OpenUma(test::kHorseB, root_));
  const std::string head = HtmlHeader(b.Caption()) + "\r\n";
  const std::string foot = HtmlFooter() + "\r\n";
  // The plain area: "<HR>" first line "<HR>", then six lines ending "<BR>"
  // (no comment, no check horse).
  const std::string page = Write(b, 300);
  const std::vector<std::string> lines = ImageLines(page.substr(head.size(), page.size() - head.size() - foot.size()));
  ASSERT_EQ(lines.size(), 7u) << page;
  EXPECT_EQ(page.substr(0, head.size()), head);
  EXPECT_EQ(page.substr(page.size() - foot.size()), foot);
  EXPECT_TRUE(lines[0].starts_with(SJ(u8"<HR>　")));
  EXPECT_NE(lines[0].find(SJ(u8"<FONT SIZE=\"+1\" COLOR=\"black\"><B>ゼルクビー</B></FONT>　　牡　")), std::string::npos);
  EXPECT_EQ(lines[0].substr(lines[0].size() - 4), "<HR>");
  EXPECT_TRUE(lines[1].starts_with(SJ(u8"<FONT COLOR=\"gray\">[ 馬主 ]　</FONT>")));
  EXPECT_EQ(lines[5], SJ(u8"<FONT COLOR=\"gray\">[ 本賞金 ]　</FONT><FONT COLOR=\"maroon\">0円</FONT>"
                         u8"<FONT COLOR=\"gray\">　　[収得賞金]　</FONT><FONT COLOR=\"maroon\">0円</FONT><BR>"));
  for (size_t i = 1; i < lines.size(); ++i) EXPECT_EQ(lines[i].substr(lines[i].size() - 4), "<BR>") << i;
  // B has no runs: no table in any HTML kind; 302 is head and foot alone.
  EXPECT_EQ(page.find("<TABLE"), std::string::npos);
  EXPECT_EQ(Write(b, 302), head + foot);
  // 301: the same as 300 for a horse without runs; 400: no head or foot, "<BR>" last.
  EXPECT_EQ(Write(b, 301), page);
  EXPECT_EQ(Write(b, 400), page.substr(head.size(), page.size() - head.size() - foot.size()) + "<BR>\r\n");
  // A tab past the last: head, area, foot.
  EXPECT_EQ(Write(b, 331), page);
  // Kinds outside the ranges write nothing.
  EXPECT_EQ(Write(b, 500), "");
  EXPECT_EQ(Write(b, 299), "");
  // 701: the area's name line (while item names are on) and its value line.
  EXPECT_EQ(Write(b, 701), SJ(u8"馬名,血統登録番号\r\nゼルクビー,2020100002\r\n"));
  SetUmaImageFlag(uma_image_flag::kCsvTitle, false);
  EXPECT_EQ(Write(b, 701), SJ(u8"ゼルクビー,2020100002\r\n"));
  // No runs with the area at each line's start: the name line and one area line.
  SetUmaImageFlag(uma_image_flag::kCsvTitle, true);
  SetUmaImageFlag(uma_image_flag::kCsvAddUma2, true);
  const std::vector<std::string> csv = ImageLines(Write(b, 700));
  ASSERT_EQ(csv.size(), 2u);
  EXPECT_TRUE(csv[0].starts_with(SJ(u8"馬名,血統登録番号,日付,間隔,開催,レース名,"))) << csv[0];
  EXPECT_EQ(csv[1], SJ(u8"ゼルクビー,2020100002"));
}

// Kind 400 of horse B, written from the Part's plain area: the first line
// between rules, then one labelled line each for the people and place, the
// pedigree, the two count lines, the prizes and the dates; "<BR>" closes
// the fragment. B: no symbol, born 2020-03-01, 栃栗, no owner, breeder or
// pedigree names, no places, no prize, made 2024-06-01, registered
// 2022-04-15, stabled; the trainer panel reads "(無)(----)" in the colour
// of affiliation 0.
TEST_F(UmaImageTest, HorseBAsAFragmentByteForByte) {
  UmaDataScreen b(view_);
  ASSERT_TRUE(b.OpenUma(test::kHorseB, root_));
  const auto grey = [](const char8_t* l) { return SJ(u8"<FONT COLOR=\"gray\">") + detail::SjisFromU8(l) + "</FONT>"; };
  const auto maroon = [](const char8_t* v) { return SJ(u8"<FONT COLOR=\"maroon\">") + detail::SjisFromU8(v) + "</FONT>"; };
  const std::string counts = maroon(u8" 0- 0- 0- 0");
  std::string want;
  want += SJ(u8"<HR>　<FONT SIZE=\"+1\" COLOR=\"black\"><B>ゼルクビー</B></FONT>　　牡　4歳　　"
             u8"<FONT COLOR=\"#008000\">(無)(----)</FONT><HR>\r\n");
  want += grey(u8"[ 馬主 ]　") + maroon(u8"") + grey(u8"　　[ 生産者 ]　") + maroon(u8"") + grey(u8"　　[ 生産地 ]　") +
          maroon(u8"") + grey(u8"　　[生年月日]　") + maroon(u8"2020年 3月 1日") + grey(u8"　　[ 毛色 ]　") +
          maroon(u8"栃栗") + "<BR>\r\n";
  want += grey(u8"[　父　]　") + maroon(u8"") + grey(u8"　　[　母　]　") + maroon(u8"") +
          SJ(u8"<FONT COLOR=\"gray\">　　[ 母父 ]　") + maroon(u8"") + SJ(u8"　　[ 母母 ]　</FONT>") + maroon(u8"") +
          "<BR>\r\n";
  want += grey(u8"[総合成績]　") + counts + grey(u8"　　[　芝　]　") + counts + grey(u8"　　[ 芝重 ]　") + counts +
          "<BR>\r\n";
  want += grey(u8"[中央成績]　") + counts + grey(u8"　　[　ダ　]　") + counts + grey(u8"　　[ ダ重 ]　") + counts +
          "<BR>\r\n";
  want += grey(u8"[ 本賞金 ]　") + maroon(u8"0円") + grey(u8"　　[収得賞金]　") + maroon(u8"0円") + "<BR>\r\n";
  want += grey(u8"[データ作成日]　") + maroon(u8"2024年 6月 1日") + grey(u8"　[登録日]　") + maroon(u8"2022年 4月15日") +
          grey(u8"　[抹消日]　") + maroon(u8"") + grey(u8"　[競走馬状態]　") + maroon(u8"在厩") + "<BR>\r\n";
  want += "<BR>\r\n";
  EXPECT_EQ(Write(b, 400), want);
}

// Horse B's area in table form (401): empty name cells keep their cells, the
// trainer cell of a trainer without name or birth date, the counts and
// prizes of a horse without places, the stabled status on aqua.
TEST_F(UmaImageTest, HorseBAsATableByteForByte) {
  UmaDataScreen b(view_);
  ASSERT_TRUE(b.OpenUma(test::kHorseB, root_));
  SetUmaImageFlag(uma_image_flag::kHtmlTopTable, true);
  const auto label = [](const char8_t* l) { return SJ(u8"<TH NOWRAP ><FONT SIZE=\"-1\">") + detail::SjisFromU8(l) + "</TH>"; };
  const std::string empty = "<TD NOWRAP ></TD>";
  const std::string counts = "<TD> 0- 0- 0- 0</TD>";
  std::string want;
  want += SJ(u8"<HR><TABLE BORDER=\"0\"><TR><TD></TD><TD><FONT SIZE=\"+1\" COLOR=\"MAROON\"><B>ゼルクビー</B></FONT></TD>"
             u8"<TD>　　牡　4歳</TD><TD>　</TD><TD><FONT COLOR=\"#008000\">(無)　 (----)</FONT></TD>"
             u8"</TR></TABLE><HR>\r\n");
  want += "<TABLE BORDER=\"0\"><TR>" + label(u8"馬主") + empty + label(u8"父") + empty + label(u8"母父") + empty +
          "</TR>\r\n";
  want += "<TR>" + label(u8"生産者") + empty + label(u8"母") + empty + label(u8"母母") + empty + "</TR>\r\n";
  want += "<TR>" + label(u8"生産地") + empty + label(u8"生年月日") + SJ(u8"<TD NOWRAP >2020年 3月 1日</TD>") +
          label(u8"毛色") + SJ(u8"<TD>栃栗</TD></TR>\r\n");
  want += "<TR>" + label(u8"総合成績") + counts + label(u8"芝") + counts + label(u8"芝重") + counts +
          label(u8"収得賞金") + SJ(u8"<TD ALIGN=\"right\">0円</TD></TR>\r\n");
  want += "<TR>" + label(u8"中央成績") + counts + label(u8"ダ") + counts + label(u8"ダ重") + counts +
          label(u8"本賞金") + SJ(u8"<TD ALIGN=\"right\">0円</TD></TR>\r\n");
  want += "<TR>" + label(u8"データ作成日") + SJ(u8"<TD NOWRAP >2024年 6月 1日</TD>") + label(u8"登録日") +
          SJ(u8"<TD>2022年 4月15日</TD>") + label(u8"抹消日") + "<TD></TD>" + label(u8"競走馬状態") +
          SJ(u8"<TD ALIGN=\"center\" BGCOLOR=\"#00ffff\">在厩</TD></TR>\r\n");
  want += "</TABLE>\r\n<BR>\r\n";
  EXPECT_EQ(Write(b, 401), want);
}

// Horse A on user tab ★１ laid out as date, meeting, runners, finish and
// runs back (items 0, 2, 4, 8, 72), limit 3 on: the three newest runs as
// the Part's cells give them. The runs: 2024-05-05 新潟 meeting 1 day 1,
// 16 runners, 3rd; 2024-04-06 overseas, 1 runner, 5th; 2024-03-05 local
// (code 30), 1 runner, 2nd.
TEST_F(UmaImageTest, HorseAOnAUserTabByteForByte) {
  Shared().UmaData.DispFieldFlag[0] = "100102104108172";
  UmaDataScreen a(view_);
  ASSERT_TRUE(a.OpenUma(test::kHorseA, root_));
  Shared().UmaData.HtmlOutRaceLimit = 3;
  SetUmaImageFlag(uma_image_flag::kHtmlUseLimit, true);
  SetUmaImageFlag(uma_image_flag::kCsvUseLimit, true);
  const std::string overseas = HtmlEscape(PlaceCodeName("A5")), local = PlaceCodeName("30");
  std::string want = HtmlTableTag() + "\r\n";
  want += SJ(u8"<TR BGCOLOR=\"silver\"><TH>日付</TH><TH>開催</TH><TH>頭</TH><TH>着</TH><TH>走前</TH></TR>\r\n");
  want += SJ(u8"<TR><TD NOWRAP >2024. 5. 5</TD><TD NOWRAP  ALIGN=\"center\">1新1</TD><TD ALIGN=\"right\">16</TD>"
             u8"<TD ALIGN=\"center\" BGCOLOR=\"lime\">３</TD><TD ALIGN=\"right\">1</TD></TR>\r\n");
  want += SJ(u8"<TR><TD NOWRAP >2024. 4. 6</TD><TD NOWRAP  ALIGN=\"center\"><FONT COLOR=\"blue\">") + overseas +
          SJ(u8"</TD><TD ALIGN=\"right\">1</TD><TD ALIGN=\"center\" BGCOLOR=\"silver\">５</TD>"
             u8"<TD ALIGN=\"right\">2</TD></TR>\r\n");
  want += SJ(u8"<TR><TD NOWRAP >2024. 3. 5</TD><TD NOWRAP  ALIGN=\"center\"><FONT COLOR=\"blue\">") + local +
          SJ(u8"</TD><TD ALIGN=\"right\">1</TD><TD ALIGN=\"center\" BGCOLOR=\"aqua\">２</TD>"
             u8"<TD ALIGN=\"right\">3</TD></TR>\r\n");
  want += "</TABLE>\r\n" + HtmlFooter() + "\r\n";
  // Tab 15 (★１): head, the area (its lines as horse B's), the table, foot.
  const std::string page = Write(a, 325);
  EXPECT_EQ(a.Tab(), 15);
  EXPECT_TRUE(page.starts_with(HtmlHeader(a.Caption()) + "\r\n<HR>")) << page;
  EXPECT_TRUE(page.ends_with(want)) << page;
  EXPECT_EQ(PartCount(page, "<BR>\r\n"), 6u);
  const std::string csv = SJ(u8"日付,開催,頭数,着順,何走前\r\n"
                             u8"\"2024. 5. 5\",1新1,16,３,1\r\n\"2024. 4. 6\",") +
                          PlaceCodeName("A5") + SJ(u8",1,５,2\r\n\"2024. 3. 5\",") + local + SJ(u8",1,２,3\r\n");
  EXPECT_EQ(Write(a, 725), csv);
  Shared().UmaData.DispFieldFlag[0].clear();
}

// Card mode: the horse number before the name, the jockey part, the horse
// comment, and under the area the status line and the runner's forecast and
// result comments, data texts escaped.
TEST_F(UmaImageTest, CardModeWritesTheCardCommentsUnderTheArea) {
  RaceCard card;
  test::FillFixtureCard(card);
  UmaDataScreen a(view_);
  ASSERT_TRUE(a.OpenCardUma(card, 1));
  const std::string key = "04241111" + StrFormat("%2.2d", a.Horse().OUUmaban);
  ASSERT_TRUE(SetYosKekComment(key, SJ(u8"予想<B>"), 0, false));
  ASSERT_TRUE(SetYosKekComment(key, SJ(u8"結果&"), 1, false));
  ASSERT_TRUE(SetUmaComment(test::kHorseA, SJ(u8"馬\"メモ\""), false));
  const std::string page = Write(a, 301);
  const std::string foot = HtmlFooter() + "\r\n";
  const std::string tail = HtmlEscape(a.CardStatusLine()) + "<BR>\r\n" + SJ(u8"[予想コメント]　予想&lt;B&gt;<BR>\r\n") +
                           SJ(u8"[結果コメント]　結果&amp;<BR>\r\n") + foot;
  EXPECT_TRUE(page.ends_with(tail)) << page;
  EXPECT_NE(page.find(SJ(u8"<HR>") + HtmlEscape(a.Header().umaNo.text) + SJ(u8"　")), std::string::npos) << page;
  EXPECT_NE(page.find(SJ(u8"[馬コメント]　</FONT><FONT COLOR=\"maroon\">馬\"メモ\"</FONT><BR>")), std::string::npos);
  EXPECT_EQ(page.find("<TABLE"), std::string::npos);
  // The table form: the same comments after "</TABLE>".
  SetUmaImageFlag(uma_image_flag::kHtmlTopTable, true);
  const std::string table = Write(a, 301);
  EXPECT_TRUE(table.ends_with("</TABLE>\r\n" + tail)) << table;
  EXPECT_NE(table.find(SJ(u8"<TD COLSPAN=\"13\">馬\"メモ\"</TD></TR>")), std::string::npos);
  // A kind past the last tab in card mode: head, area, comments, foot.
  EXPECT_EQ(Write(a, 331), table);
  DeleteUmaComment(test::kHorseA, false);
}

TEST_F(UmaImageTest, TheRaceLimitCutsRowsOnlyWithItsSetting) {
  UmaDataScreen a(view_);
  ASSERT_TRUE(a.OpenUma(test::kHorseA, root_));
  Shared().UmaData.HtmlOutRaceLimit = 3;
  EXPECT_EQ(PartCount(Write(a, 302), "<TR>"), static_cast<size_t>(test::kRunsA));
  EXPECT_EQ(ImageLines(Write(a, 700)).size(), static_cast<size_t>(test::kRunsA) + 1);
  SetUmaImageFlag(uma_image_flag::kHtmlUseLimit, true);
  EXPECT_EQ(PartCount(Write(a, 302), "<TR>"), 3u);
  EXPECT_EQ(ImageLines(Write(a, 700)).size(), static_cast<size_t>(test::kRunsA) + 1);
  SetUmaImageFlag(uma_image_flag::kCsvUseLimit, true);
  EXPECT_EQ(ImageLines(Write(a, 700)).size(), 4u);
  // 0: every race.
  Shared().UmaData.HtmlOutRaceLimit = 0;
  EXPECT_EQ(PartCount(Write(a, 302), "<TR>"), static_cast<size_t>(test::kRunsA));
  // The table: tag, title row, rows, end.
  const std::vector<std::string> html = ImageLines(Write(a, 402));
  EXPECT_EQ(html[0], HtmlTableTag().substr(0, HtmlTableTag().find("\r\n")));
  EXPECT_EQ(html.back(), "<BR>");
  EXPECT_EQ(html[html.size() - 2], "</TABLE>");
}

TEST_F(UmaImageTest, OneRecordModeWritesTitlesOnceAndEveryRunOnOneLine) {
  UmaDataScreen a(view_);
  ASSERT_TRUE(a.OpenUma(test::kHorseA, root_));
  SetUmaImageFlag(uma_image_flag::kCsvOneRecord, true);
  SetUmaImageFlag(uma_image_flag::kCsvAddUma2, true);
  const std::vector<std::string> lines = ImageLines(Write(a, 700));
  ASSERT_EQ(lines.size(), 2u);
  const size_t columns = a.Columns().size();
  // Titles: the area's two names and each column once (item 17 four fields).
  size_t perRun = 0;
  for (const int item : a.Columns()) perRun += static_cast<size_t>(UmaImageCsvFieldCount(item));
  EXPECT_EQ(CsvFields(lines[0]), 2 + perRun) << columns;
  // Values: the area once, then every run (quoted dates hold no comma).
  EXPECT_EQ(CsvFields(lines[1]), 2 + perRun * static_cast<size_t>(test::kRunsA));
  EXPECT_TRUE(lines[1].starts_with(SJ(u8"ゼルクエース,2020100001,"))) << lines[1];
}

TEST_F(UmaImageTest, OneRecordModeLeavesOutRunsTheDisplayLimitDrops) {
  UmaDataScreen a(view_);
  ASSERT_TRUE(a.OpenUma(test::kHorseA, root_));
  // Races of one runner only: the overseas and the local run; the newest
  // (16 runners) and the oldest (2) fail.
  UmaGentei g;
  g.fieldOn = true;
  g.fieldLow = 1;
  g.fieldHigh = 1;
  a.mmGenteiClick(true);
  a.SetGentei(g);
  ASSERT_FALSE(a.PassesGentei(0));
  ASSERT_FALSE(a.PassesGentei(test::kRunsA - 1));
  SetUmaImageFlag(uma_image_flag::kCsvOneRecord, true);
  SetUmaImageFlag(uma_image_flag::kCsvAddUma2, true);
  SetUmaImageFlag(uma_image_flag::kCsvGentei, true);
  SetUmaImageFlag(uma_image_flag::kCsvTitle, false);
  const std::vector<std::string> lines = ImageLines(Write(a, 700));
  ASSERT_EQ(lines.size(), 1u);
  size_t perRun = 0;
  for (const int item : a.Columns()) perRun += static_cast<size_t>(UmaImageCsvFieldCount(item));
  EXPECT_EQ(CsvFields(lines[0]), 2 + 2 * perRun) << lines[0];
  EXPECT_EQ(PartCount(lines[0], SJ(u8"ゼルクエース,2020100001")), 1u);
  // Without the setting every run is written.
  SetUmaImageFlag(uma_image_flag::kCsvGentei, false);
  EXPECT_EQ(CsvFields(ImageLines(Write(a, 700))[0]), 2 + perRun * static_cast<size_t>(test::kRunsA));
}

TEST_F(UmaImageTest, TheCardBatchSkipsARunnerWhoseScreenDidNotOpen) {
  RaceCard card;
  test::FillFixtureCard(card);
  ASSERT_EQ(card.runnerCount, 16);
  // A seventeenth runner counted but not there: skipped, nothing written for it.
  card.runnerCount = 17;
  SetUmaImageFlag(uma_image_flag::kCsvAddUma2, true);
  const std::string path = (env_->dir() / "card.csv").string();
  OutputTextFile file;
  ASSERT_TRUE(OpenOutputTextFile(path, &file, kOutputReplaceSilently));
  EXPECT_EQ(WriteAllUmaImages(card, file, 810, true), 16);
  ASSERT_TRUE(file.Close());
  const std::vector<std::string> lines = ImageLines(test::ReadAll(env_->dir() / "card.csv"));
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with(SJ(u8"馬名,")); }),
            1);
  EXPECT_TRUE(UmaImageFlag(uma_image_flag::kCsvTitle));  // restored
  // Not the first of a series: no item names at all.
  ASSERT_TRUE(OpenOutputTextFile(path, &file, kOutputReplaceSilently));
  EXPECT_EQ(WriteAllUmaImages(card, file, 810, false), 16);
  ASSERT_TRUE(file.Close());
  EXPECT_EQ(test::ReadAll(env_->dir() / "card.csv").find(SJ(u8"馬名,")), std::string::npos);
  EXPECT_EQ(UmaImageKindOfBulk(160), 810);
  EXPECT_EQ(UmaImageKindOfBulk(151), 801);
  EXPECT_EQ(UmaImageKindOfBulk(201), 401);
  EXPECT_EQ(UmaImageKindOfBulk(230), 430);
  EXPECT_EQ(UmaImageKindOfBulk(250), 0);
}

TEST_F(UmaImageTest, CommentsOnARowOfTheirOwnAndOnlyCommentedRuns) {
  UmaDataScreen a(view_);
  ASSERT_TRUE(a.OpenUma(test::kHorseA, root_));
  NewestComment comments;
  SetPastRunServices(&comments);
  a.tcUDChange(8);  // 全コメント: date and meeting first, then the comments
  const std::vector<int> columns = a.Columns();
  const size_t commentColumns =
      static_cast<size_t>(std::count_if(columns.begin(), columns.end(), [](int i) { return i >= 41 && i <= 50; }));
  ASSERT_GT(commentColumns, 0u);
  SetUmaImageFlag(uma_image_flag::kPickUpComm, true);
  const std::string html = Write(a, 302);
  // One comment row, spanning the title cells written.
  const size_t span = columns.size() - commentColumns;
  EXPECT_EQ(PartCount(html, "<TR><TD COLSPAN=\"" + std::to_string(span) + "\">"), 1u) << html;
  EXPECT_EQ(PartCount(html, "<TH>"), span);
  EXPECT_NE(html.find("<TD ROWSPAN=\"2\" "), std::string::npos);
  EXPECT_NE(html.find("C&lt;"), std::string::npos);  // data texts escaped
  // Only commented runs: the newest alone.
  SetUmaImageFlag(uma_image_flag::kOutCommRace, true);
  EXPECT_EQ(PartCount(Write(a, 302), "<TR>"), 2u);  // its row and its comment row
  // A layout without comment items writes every row.
  a.tcUDChange(0);
  EXPECT_EQ(PartCount(Write(a, 302), "<TR>"), static_cast<size_t>(test::kRunsA));
  SetPastRunServices(nullptr);
}

TEST_F(UmaImageTest, ItemCellsAndFields) {
  UmaDataScreen a(view_);
  ASSERT_TRUE(a.OpenUma(test::kHorseA, root_));
  std::string html, csv;
  // Fixed field counts, whether a run has the value or not.
  for (int item = 0; item < kUmaItemCount; ++item) {
    for (int run = 0; run < test::kRunsA; ++run) {
      a.ImageCell(item, run, &html, &csv);
      const int fields = UmaImageCsvFieldCount(item);
      if (fields > 1) EXPECT_EQ(PartCount(csv, ","), static_cast<size_t>(fields - 1)) << item << " " << run;
      EXPECT_EQ(html.rfind("<TD", 0), 0u) << item << " " << run;
    }
  }
  OS_UD& newest = a.Horse().OURuns[0];
  newest.OSBataiju = 480;
  a.ImageCell(23, 0, &html, &csv);
  EXPECT_EQ(csv, " 480");
  EXPECT_EQ(html, "<TD ALIGN=\"right\">480</TD>");
  newest.OSPci3 = 5230;
  a.ImageCell(97, 0, &html, &csv);
  EXPECT_EQ(csv, "52.30");
  EXPECT_NE(html.find("> 52.30</TD>"), std::string::npos) << html;
  newest.OSRpci = 485;
  a.ImageCell(99, 0, &html, &csv);
  EXPECT_EQ(csv, "48.5");
  EXPECT_NE(html.find("> 48.5</TD>"), std::string::npos) << html;
  // A winner's item 30 in parentheses (run 3: the 2023-11-10 win).
  a.ImageCell(30, 3, &html, &csv);
  EXPECT_EQ(csv, SJ(u8"(ホカノウマ)"));
  EXPECT_NE(html.find("<FONT COLOR=\"gray\">"), std::string::npos);
  // The local run (run 2): marks blank in HTML, written in CSV; the meeting
  // and place with the unclosed blue font.
  a.ImageCell(7, 2, &html, &csv);
  EXPECT_EQ(html, SJ(u8"<TD>　</TD>"));
  a.ImageCell(2, 2, &html, &csv);
  EXPECT_EQ(html, SJ(u8"<TD NOWRAP  ALIGN=\"center\"><FONT COLOR=\"blue\">門別</TD>"));
  a.ImageCell(134, 2, &html, &csv);
  EXPECT_EQ(html, SJ(u8"<TD NOWRAP  ALIGN=\"center\"><FONT COLOR=\"blue\">門別</TD>"));
  EXPECT_EQ(csv, SJ(u8"門別"));
  // A central run's meeting: hexadecimal digits in decimal around the letter.
  a.ImageCell(2, 4, &html, &csv);
  EXPECT_EQ(html, SJ(u8"<TD NOWRAP  ALIGN=\"center\">1東10</TD>"));
  EXPECT_EQ(csv, SJ(u8"1東10"));
  // Item 104: known with the flag character set, even at 0; blank without
  // it and without an amount.
  struct PrizeCase {
    char flag;
    int32_t amount;
    const char* html;
    const char* csv;
  };
  const PrizeCase prizes[] = {
      {'A', 0, "<TD ALIGN=\"right\">0.0</TD>", "0.0"},
      {' ', 12345, "<TD ALIGN=\"right\">123.5</TD>", "123.5"},
      {' ', 0, nullptr, ""},
      {'\0', 0, nullptr, ""},
  };
  for (const PrizeCase& c : prizes) {
    newest.OSGrade = c.flag;
    newest.OSFuka = c.amount;
    csv.clear();
    a.ImageCell(104, 0, &html, &csv);
    EXPECT_EQ(html, c.html != nullptr ? std::string(c.html) : SJ(u8"<TD>　</TD>")) << c.amount;
    EXPECT_EQ(csv, c.csv) << c.amount;
  }
  // Item 69: red when the run's owner is not the current one; the background
  // is the check colour of the horse's current owner, not the run's.
  a.Horse().OUOwnrName = SJ(u8"イマノオーナー");
  newest.OSBanusiName = SJ(u8"マエノオーナー");
  a.ImageCell(69, 0, &html, &csv);
  EXPECT_EQ(html, SJ(u8"<TD NOWRAP ><FONT COLOR=\"red\">マエノオーナー</FONT></TD>"));
  EXPECT_EQ(csv, SJ(u8"マエノオーナー"));
  CheckOwners().set_colour_option(true);
  CheckOwners().colours[1] = 0x336699;  // $BBGGRR: written #996633
  ASSERT_TRUE(RegisterCheckOwner(a.Horse().OUOwnrName, 1));
  a.ImageCell(69, 0, &html, &csv);
  EXPECT_EQ(html, SJ(u8"<TD NOWRAP  BGCOLOR=\"#996633\"><FONT COLOR=\"red\">マエノオーナー</FONT></TD>"));
  // The run's owner on the list instead: no background.
  DeleteCheckOwner(a.Horse().OUOwnrName);
  ASSERT_TRUE(RegisterCheckOwner(newest.OSBanusiName, 1));
  a.ImageCell(69, 0, &html, &csv);
  EXPECT_EQ(html, SJ(u8"<TD NOWRAP ><FONT COLOR=\"red\">マエノオーナー</FONT></TD>"));
  DeleteCheckOwner(newest.OSBanusiName);
  CheckOwners().colours[1] = 0;
  CheckOwners().set_colour_option(false);
  // A race name with markup characters is escaped.
  newest.OSRaceName = "A<B>&C";
  a.ImageCell(3, 0, &html, &csv);
  EXPECT_NE(html.find("A&lt;B&gt;&amp;C"), std::string::npos) << html;
  EXPECT_EQ(csv, "A<B>&C");
}

TEST_F(UmaImageTest, TheLimitBoxAndTheMenuState) {
  EXPECT_EQ(UmaImageLimitOfAnswer("abc"), 0);
  EXPECT_EQ(UmaImageLimitOfAnswer(" 7 "), 7);
  EXPECT_EQ(UmaImageLimitOfAnswer("-3"), 0);
  EXPECT_EQ(UmaImageLimitOfAnswer("1000"), 999);
  EXPECT_EQ(UmaImageLimitCaption(5), SJ(u8"[設定] 出力レース数の変更 ( 現在 [ 近 5 戦内 ] )"));
  EXPECT_EQ(UmaImageLimitCaption(0), SJ(u8"[設定] 出力レース数の変更 ( 現在 [ 全レース ] )"));
  UmaDataScreen a(view_);
  ASSERT_TRUE(a.OpenUma(test::kHorseA, root_));
  EXPECT_TRUE(a.pmOutUDPopup().imageEnabled);
  for (int tab = 5; tab <= 7; ++tab) {
    a.tcUDChange(tab);
    EXPECT_FALSE(a.pmOutUDPopup().imageEnabled) << tab;
  }
  a.tcUDChange(0);
  // The settings go to the main form's flags.
  std::array<bool, 11> checks{};
  checks[4] = true;   // item names
  checks[7] = true;   // one record
  a.pmUdPickUpCommClick(checks);
  EXPECT_TRUE(UmaImageFlag(uma_image_flag::kCsvOneRecord));
  EXPECT_FALSE(UmaImageFlag(uma_image_flag::kHtmlUseLimit));
  EXPECT_EQ(a.pmOutUDPopup().checks, checks);
  // The input box: its answer stored, a cancel keeps the limit.
  test::FakeCommonDialogs dialogs;
  dialogs.onText = [](std::string* answer) {
    EXPECT_EQ(*answer, "5");
    *answer = "1000";
    return true;
  };
  EXPECT_TRUE(a.pmUdOutRaceLimitClick());
  EXPECT_EQ(dialogs.captions.back(), SJ(u8"最多出力レース数の設定"));
  EXPECT_EQ(Shared().UmaData.HtmlOutRaceLimit, 999);
  EXPECT_EQ(a.pmOutUDPopup().limitCaption, SJ(u8"[設定] 出力レース数の変更 ( 現在 [ 近 999 戦内 ] )"));
  dialogs.onText = nullptr;
  EXPECT_FALSE(a.pmUdOutRaceLimitClick());
  EXPECT_EQ(Shared().UmaData.HtmlOutRaceLimit, 999);
}

}  // namespace
}  // namespace zelq

namespace zelq {
namespace {

// The horse list's batch: one page head, every horse's fragment as its own
// window writes it, one page foot; a horse whose window cannot open is
// skipped, and the item-name setting is as before.
TEST_F(UmaImageTest, TheHorseListBatchWritesEveryHorseBetweenOnePageHeadAndFoot) {
  SumaList list;
  ASSERT_TRUE(list.AddHorseByKey(test::kHorseB));
  TXuma missing;
  missing.UXCode = "29999999";
  list.Horses.push_back(missing);
  ASSERT_TRUE(list.AddHorseByKey(test::kHorseA));
  const std::string one = [&] {
    UmaDataScreen b(view_), a(view_);
    EXPECT_TRUE(b.OpenUma(test::kHorseB, root_));
    EXPECT_TRUE(a.OpenUma(test::kHorseA, root_));
    return Write(b, 411) + Write(a, 411);
  }();
  ASSERT_FALSE(one.empty());
  const std::string path = (env_->dir() / "batch.htm").string();
  OutputTextFile file;
  ASSERT_TRUE(OpenOutputTextFile(path, &file, kOutputReplaceSilently));
  EXPECT_EQ(WriteHorseDataBatch(list, "caption", root_, SumaBatchImageKind(8, 1), false, file), 2);
  ASSERT_TRUE(file.Close());
  EXPECT_EQ(test::ReadAll(env_->dir() / "batch.htm"), HtmlHeader("caption") + "\r\n" + one + HtmlFooter() + "\r\n");

  // CSV of marked horses only: horse A alone, names once; the setting kept.
  list.Horses[2].Mark = 1;
  SetUmaImageFlag(uma_image_flag::kCsvTitle, true);
  ASSERT_TRUE(OpenOutputTextFile(path, &file, kOutputReplaceSilently));
  EXPECT_EQ(WriteHorseDataBatch(list, "caption", root_, SumaBatchImageKind(9, 1), true, file), 1);
  ASSERT_TRUE(file.Close());
  const std::string csv = test::ReadAll(env_->dir() / "batch.htm");
  UmaDataScreen a(view_);
  ASSERT_TRUE(a.OpenUma(test::kHorseA, root_));
  EXPECT_EQ(csv, Write(a, 811));
  EXPECT_TRUE(UmaImageFlag(uma_image_flag::kCsvTitle));
}

// Presses "中断" while the third horse is polled.
class StopAtThird : public WaitView {
 public:
  void ShowText(std::string_view) override {}
  void DisableStopButton() override {}
  void CloseWait() override {}
  void PumpMessages() override {
    if (++polls == 3) session->PressStop();
  }
  WaitSession* session = nullptr;
  int polls = 0;
};

TEST_F(UmaImageTest, AStoppedHorseListBatchStillEndsThePage) {
  SumaList list;
  for (const char* key : {test::kHorseB, test::kHorseA, test::kHorseD}) ASSERT_TRUE(list.AddHorseByKey(key));
  const std::string two = [&] {
    UmaDataScreen b(view_), a(view_);
    EXPECT_TRUE(b.OpenUma(test::kHorseB, root_));
    EXPECT_TRUE(a.OpenUma(test::kHorseA, root_));
    return Write(b, 411) + Write(a, 411);
  }();
  StopAtThird view;
  WaitSession wait(view, false);
  view.session = &wait;
  wait.StartWait();
  const std::string path = (env_->dir() / "stopped.htm").string();
  OutputTextFile file;
  ASSERT_TRUE(OpenOutputTextFile(path, &file, kOutputReplaceSilently));
  EXPECT_EQ(WriteHorseDataBatch(list, "caption", root_, 411, false, file, &wait), 2);
  ASSERT_TRUE(file.Close());
  EXPECT_EQ(test::ReadAll(env_->dir() / "stopped.htm"), HtmlHeader("caption") + "\r\n" + two + HtmlFooter() + "\r\n");
}

TEST(SumaBatchTabsTest, UserTabsTakeTheHorseDataWindowsTitles) {
  test::TestVlm env;
  Shared().UmaData.TabTitle[0] = SJ(u8"逃げ");
  Shared().UmaData.TabTitle[1] = SJ(u8"★差し");
  const std::vector<SumaBatchTab> tabs = SumaBatchTabs();
  ASSERT_EQ(tabs.size(), 18u);
  EXPECT_EQ(tabs[0].tag, 1);
  EXPECT_EQ(tabs[5].tag, 9);
  EXPECT_EQ(tabs[11].caption, SJ(u8"全て"));
  EXPECT_EQ(tabs[12].tag, 16);
  EXPECT_EQ(tabs[12].caption, SJ(u8"★逃げ"));
  EXPECT_EQ(tabs[13].caption, SJ(u8"★差し"));
  EXPECT_EQ(tabs[14].caption, SJ(u8"★３"));
  EXPECT_EQ(tabs[17].tag, 21);
  EXPECT_EQ(SumaBatchImageKind(8, 16), 426);
  EXPECT_EQ(SumaBatchImageKind(9, 1), 811);
  Shared().UmaData.TabTitle = {};
}

}  // namespace
}  // namespace zelq
