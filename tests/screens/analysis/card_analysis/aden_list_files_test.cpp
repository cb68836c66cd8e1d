// The card analysis's list files compared byte for byte with their files
// under fixtures/aden_outputs: the 基本 tab's screen image as CSV with its
// title line, the HTML lists of every kind but 100, and the blocks by check
// type. Three runners of one race: a winner with every field filled, a
// scratched one without a jockey, and one without odds or a result.
#include <gtest/gtest.h>

#include "app/tvlm.h"
#include "foundation/cp932.h"
#include "foundation/settings_sections.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "screens/analysis/card_analysis/aden_check_type_lists.h"
#include "screens/analysis/card_analysis/aden_extract.h"
#include "screens/analysis/card_analysis/aden_layout.h"
#include "screens/analysis/card_analysis/aden_list_outputs.h"
#include "screens/analysis/card_analysis/aden_screen_image.h"
#include "support/temp_dir.h"
#include "support/test_vlm.h"
#include "userdata/check_horses.h"
#include "userdata/check_lists_state.h"
#include "userdata/comment_stores.h"

namespace zelq {
namespace {

std::string AdenFile(const std::string& name) {
  return test::ReadAll(std::string(ZELQ_ANALYSIS_FIXTURES) + "/aden_outputs/" + name);
}

KCRecord Person(int code, const char8_t* name, int area, const char* birth) {
  KCRecord r;
  r.KCCode = code;
  r.KCName = Utf8ToSjis(reinterpret_cast<const char*>(name));
  r.KCArea = static_cast<std::uint8_t>(area);
  r.KCBirthDate = birth;
  return r;
}

class CardAnalysisListFilesTest : public test::VlmTest {
 protected:
  CardAnalysisListFilesTest() {
    // The plain page: an HTML comment for the head, no foot, a bordered table.
    FlagString& env = Shared().TextOut.EnvFlag;
    for (const int c : {1, 2, 12, 13, 14, 15, 16}) env.Set(c, '0');
    Vlm().Mark.CheckTypes = SJ(u8"本ア穴");
    a_.YearYY = "23";
    a_.LoadedDays = "230528";
    a_.LoadDate = "230528";
    a_.SelTitle = SJ(u8"全馬");
    TADen& alpha = Add(1, 1, u8"アルファ", 1, "20100001");
    alpha.Order = 1;
    alpha.WinOdds = 35;
    alpha.WinPop = 1;
    alpha.PayWin = 350;
    alpha.PayPlace = 130;
    alpha.Kisi = Person(1001, u8"ルメール", 2, "19790520");
    alpha.Chok = Person(2001, u8"木村", 1, "00000000");
    alpha.Futan = 570;
    alpha.Owner = SJ(u8"サンデーレーシング");
    alpha.Breeder = SJ(u8"ノーザンファーム");
    alpha.Father = SJ(u8"ディープインパクト");
    alpha.Mother = SJ(u8"アルファマザー");
    alpha.MotherFather = SJ(u8"キングカメハメハ");
    alpha.Keiro = 3;
    alpha.Honsho = 12000;
    alpha.ShutokuFlat = 6000;
    alpha.UmaMark[0] = SJ(u8"◎");
    alpha.Blinker = 'B';
    TADen& beta = Add(2, 3, u8"ベータ", 2, "20100002");
    beta.Order = 100;
    beta.WinOdds = 120;
    beta.WinPop = 2;
    beta.Kisi = Person(0, u8"", 0, "00000000");
    beta.Chok = Person(2002, u8"矢作", 2, "00000000");
    beta.Futan = 550;
    beta.Minarai = 2;
    beta.Honsho = 0;
    beta.ShutokuFlat = 0;
    TADen& gamma = Add(3, 5, u8"ガンマ<&>", 3, "20100003");
    gamma.Kisi = Person(1003, u8"武豊", 2, "00000000");
    gamma.Chok = Person(0, u8"", 0, "00000000");
    gamma.Owner = "A&B<c>, Ltd";
    a_.FinishLoad();
    FillAdenTests(env_);
  }
  TADen& Add(int waku, int umaban, const char8_t* name, int sex, const char* key) {
    TADen d;
    d.Place = "05";
    d.Kai = '3';
    d.Nichi = 'C';
    d.RaceNo = "11";
    d.RaceName = SJ(u8"日本ダービー");
    d.MonthDay = "0528";
    d.Distance = 2400;
    d.Course = 0;
    d.Waku = static_cast<std::uint8_t>(waku);
    d.Umaban = static_cast<std::uint8_t>(umaban);
    d.Sex = static_cast<std::uint8_t>(sex);
    d.Uma.UXCode = key;
    d.Uma.UXName = Utf8ToSjis(reinterpret_cast<const char*>(name));
    d.Uma.UXMark = ' ';
    a_.Runners.push_back(d);
    return a_.Runners.back();
  }
  CardAnalysis a_;
  AdenListOptions lo_;
  AdenEngineEnv env_;
};

// 基本: the left grid's items (the day, the place odds and mark sets 4 to
// 8 dropped) and the tab's own; the previous-run items empty until read.
TEST_F(CardAnalysisListFilesTest, TheBasicTabAsCsvWithItsTitleLine) {
  AdenLayoutOptions options;
  for (int set = 4; set <= 8; ++set) options.markSetOn[static_cast<size_t>(set)] = false;
  const std::vector<int> columns = AdenImageColumns(BuildAdenLayout(a_, 0, {}, options), true);
  ASSERT_EQ(columns, (std::vector<int>{0,  1,  2,  3,  4,  148, 149, 5,  6,  7,  8,  83, 84, 9,  10,
                                       11, 12, 13, 14, 15, 121, 122, 17, 18, 19, 20, 21, 22, 23, 24,
                                       25, 26, 27, 28, 29, 30,  31,  32, 33, 34, 35, 36, 37}));
  AdenImageOptions o;
  o.addTitle = true;
  EXPECT_EQ(OutputAdenScreenImage(a_, columns, kAdenImageCsv, -1, -1, -1, -1, {}, o),
            AdenFile("basic_image.csv"));
}

// The same once the previous runs are read: アルファ's previous run, ベータ
// back within a week, ガンマ's debut.
TEST_F(CardAnalysisListFilesTest, TheBasicTabWithThePreviousRunsRead) {
  TADen& alpha = a_.Runners[0];
  alpha.Interval = 4;
  alpha.PrevRaceId = "202304300502041207";
  alpha.PrevPop = 3;
  alpha.PrevOrder = 2;
  alpha.PrevArrival = 2;
  alpha.PrevTimeDiff = 3;
  a_.Runners[1].Interval = 1;
  a_.Runners[2].Interval = 0;
  a_.ZenLoaded = true;
  AdenLayoutOptions options;
  for (int set = 4; set <= 8; ++set) options.markSetOn[static_cast<size_t>(set)] = false;
  AdenImageOptions o;
  o.addTitle = true;
  EXPECT_EQ(OutputAdenScreenImage(a_, AdenImageColumns(BuildAdenLayout(a_, 0, {}, options), true),
                                  kAdenImageCsv, -1, -1, -1, -1, {}, o),
            AdenFile("basic_image_prev.csv"));
}

TEST_F(CardAnalysisListFilesTest, TheHtmlListsOfEachKind) {
  ASSERT_TRUE(SetUmaComment("20100001", "<b>&", false));
  ASSERT_TRUE(SetYosKekComment("05233C1103", SJ(u8"逃げ"), 0, false));
  ASSERT_TRUE(SetYosKekComment("05233C1101", SJ(u8"完勝"), 1, false));
  // The previous run of アルファ and its comments, shown once the runs are read.
  a_.Runners[0].PrevRaceId = "202304300502041207";
  ASSERT_TRUE(SetYosKekComment("0523241207", SJ(u8"前走<2着>"), 1, false));
  ASSERT_TRUE(SetKolComment("0523241207", "0430", SJ(u8"状態良化"), 0, false));
  ASSERT_TRUE(SetKolComment("0523241207", "0430", SJ(u8"距離延長で"), 1, false));
  a_.ZenLoaded = true;
  lo_.resultText = SJ(u8"成績 全  3");
  for (const int kind : {1, 2, 3, 6, 8, 9, 10, 11, 12, 13}) {
    EXPECT_EQ(AdenHtmlList(a_, kind, lo_), AdenFile("html" + std::to_string(100 + kind) + ".html"))
        << kind;
  }
  // 106 carries mark set 1 alone whatever the option.
  lo_.onlyMark1 = false;
  Shared().MainWindow.WindowFlag.Set(43, '1');
  a_.Runners[0].UmaMark[1] = SJ(u8"○");
  EXPECT_EQ(AdenHtmlList(a_, 6, lo_), AdenFile("html106.html"));
}

// ベータ of type 0 and アルファ and ガンマ of type 2: one block per type in
// ascending order, each extracted afresh, then every runner again.
class CardAnalysisCheckTypeFilesTest : public CardAnalysisListFilesTest {
 protected:
  CardAnalysisCheckTypeFilesTest() {
    for (const auto& [key, type] : {std::pair{"20100001", 2}, {"20100002", 0}, {"20100003", 2}}) {
      UmaIndexEntry horse;
      horse.UXCode = key;
      EXPECT_TRUE(CheckHorses().AddCheckHorseRecord(horse, type));
    }
  }
};

TEST_F(CardAnalysisCheckTypeFilesTest, TextKindFourHasOneBlockPerType) {
  EXPECT_EQ(AdenByCheckType(a_, 4, lo_, env_, nullptr), AdenFile("text4_by_type.txt"));
  EXPECT_EQ(a_.RowCount(), 3);
  EXPECT_EQ(SjisToUtf8(a_.SelTitle), "全抽出");
}

// Each block's results line tallies that type's runners alone.
TEST_F(CardAnalysisCheckTypeFilesTest, TheResultsBlocksCarryTheirOwnTally) {
  lo_.resultText = SJ(u8"成績 全  3");
  EXPECT_EQ(AdenByCheckType(a_, 5, lo_, env_, nullptr), AdenFile("text5_by_type.txt"));
  EXPECT_EQ(AdenByCheckType(a_, 105, lo_, env_, nullptr), AdenFile("html105.html"));
}

TEST_F(CardAnalysisCheckTypeFilesTest, TheCommentAndHtmlBlocksByType) {
  EXPECT_EQ(AdenByCheckType(a_, 104, lo_, env_, nullptr), AdenFile("html104.html"));
  CheckHorses().SetCheckHorseComment(CheckHorses().FindCheckHorse("20100003"), "<!>");
  EXPECT_EQ(AdenByCheckType(a_, 107, lo_, env_, nullptr), AdenFile("html107.html"));
  EXPECT_EQ(AdenByCheckType(a_, 7, lo_, env_, nullptr), AdenFile("text7_by_type.txt"));
}

// Whatever the rows on show, every block starts from all runners.
TEST_F(CardAnalysisCheckTypeFilesTest, ANarrowedListStillGivesEveryBlock) {
  ASSERT_TRUE(Extract(a_, AdenSelMode::kReSelect, 902, {}, 0, env_).ran);
  ASSERT_EQ(a_.RowCount(), 2);
  EXPECT_EQ(AdenByCheckType(a_, 4, lo_, env_, nullptr), AdenFile("text4_by_type.txt"));
  // Kind 120: the screen image of each type's rows.
  std::vector<int> shown;
  const AdenTypeImage image = [&](const CardAnalysis& a) {
    shown.push_back(a.RowCount());
    return a.SelTitle + "\r\n";
  };
  EXPECT_EQ(SjisToUtf8(AdenByCheckType(a_, 120, lo_, env_, image)),
            "チェック馬( Type = 0 : 本 )\r\nチェック馬( Type = 2 : 穴 )\r\n");
  EXPECT_EQ(shown, (std::vector<int>{1, 2}));
}

// Kind 120: the screen image of each type's rows, headed by its title and
// closed by its results line.
TEST_F(CardAnalysisCheckTypeFilesTest, TheScreenImageOfEachType) {
  AdenImagePage page;
  page.caption = SJ(u8"出馬表分析");
  page.date = SJ(u8"2023年 5月28日");
  page.title = a_.SelTitle;
  page.sortText = SJ(u8"◆ソート：ソート無し");
  const AdenTypeImage image = AdenTypeScreenImage({9, 13, 6}, page, AdenImageOptions{});
  EXPECT_EQ(AdenByCheckType(a_, 120, lo_, env_, image), AdenFile("html120.html"));
}

}  // namespace
}  // namespace zelq
