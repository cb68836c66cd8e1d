// The virtual WIN5 screen's combination list without a window: the
// deletions of manual mode, rows to tickets and tickets to rows, the CSV
// import and the three CSV outputs, the base odds, and the two developer
// analyses.
#include "screens/win5/virtual/dvw5_odds_edit.h"

#include <gtest/gtest.h>

#include "bets/w5_csv_rows.h"
#include "foundation/sjis_literal.h"
#include "screens/racecard/card/card_dden_race_day.h"
#include "screens/raceday/dden_race_day_menu.h"
#include "screens/win5/virtual/dvw5_screen.h"
#include "screens/win5/virtual/dvw5_tickets.h"
#include "support/fake_common_dialogs.h"
#include "support/test_vlm.h"

namespace zelq {
namespace dvw5_odds_edit_test {
namespace {

class OddsView final : public Dvw5View {
 public:
  void CloseScreen() override {}
};

// A WIN5-mode day in manual mode: five legs of 12 runners; horse h is the
// h-th favourite at odds h + 0.5; leg rates 80 %, the WIN5 rate 70 %.
class Dvw5OddsEditTest : public test::VlmTest {
 protected:
  void SetUp() override {
    menu_.Day.DayDate = "20240602";
    s_ = std::make_unique<Dvw5Screen>(menu_, view_, Dvw5Sources{});
    s_->SimulationMode = false;
    s_->AutoMake = false;
    s_->Win5.ReturnRate = 700;
    for (int leg = 0; leg < 5; ++leg) {
      const size_t i = static_cast<size_t>(leg);
      s_->Win5.RunnerCounts[i] = 12;
      s_->TanRate[i] = 800;
      for (int h = 1; h <= 12; ++h) {
        s_->TanOdds[i][static_cast<size_t>(h)] = 10 * h + 5;
        s_->TanNinki[i][static_cast<size_t>(h)] = static_cast<uint8_t>(h);
      }
    }
    t_ = std::make_unique<Dvw5Tickets>(*s_);
    e_ = std::make_unique<Dvw5OddsEdit>(*s_, *t_);
  }
  const std::string& Last() { return env_.messenger().texts().back(); }

  HeadlessDdenView menuView_;
  TDden menu_{menuView_};
  OddsView view_;
  std::unique_ptr<Dvw5Screen> s_;
  std::unique_ptr<Dvw5Tickets> t_;
  std::unique_ptr<Dvw5OddsEdit> e_;
};

const std::string kA = "0102030405", kB = "0203040506";

TEST_F(Dvw5OddsEditTest, TheTwoDuplicateRules) {
  s_->OddsList = {kA, kB, kA, kA};
  EXPECT_TRUE(e_->DelDup1());
  EXPECT_EQ(Last(), SJ(u8"重複した目をひとつにしますか？"));
  EXPECT_EQ(s_->OddsList, (std::vector<std::string>{kA, kB}));
  s_->OddsList = {kA, kB, kA, kA};
  EXPECT_TRUE(e_->DelDupAll());
  EXPECT_EQ(Last(), SJ(u8"重複した目を全て削除しますか？"));
  EXPECT_EQ(s_->OddsList, (std::vector<std::string>{kB}));
  // The rule stops at the first short row: copies among later rows stay
  // unless they repeat a row before it.
  s_->OddsList = {kA, "0512", kB, kB, kA};
  e_->RemoveAllCopies();
  EXPECT_EQ(s_->OddsList, (std::vector<std::string>{"0512", kB, kB}));
  // No: nothing changes; automatic mode: nothing is deleted.
  s_->OddsList = {kA, kA};
  env_.messenger().Script(Answer::kNo);
  EXPECT_FALSE(e_->DelDup1());
  EXPECT_EQ(s_->OddsList.size(), 2u);
  s_->AutoMake = true;
  EXPECT_FALSE(e_->DelDup1());
  EXPECT_FALSE(e_->DelAll());
  EXPECT_EQ(s_->OddsList.size(), 2u);
}

TEST_F(Dvw5OddsEditTest, DeletingRowsByPositionAndByResult) {
  s_->OddsList = {"0101010101", "0202020202", "0303030303", "0404040404"};
  EXPECT_TRUE(e_->DelUpperLower(0, 1));
  EXPECT_EQ(Last(), SJ(u8"カーソル以上の目をクリアしますか？"));
  EXPECT_EQ(s_->OddsList, (std::vector<std::string>{"0303030303", "0404040404"}));
  EXPECT_TRUE(e_->DelThisLine(1));
  EXPECT_EQ(s_->OddsList, (std::vector<std::string>{"0303030303"}));
  EXPECT_EQ(s_->SelCountText, SJ(u8" [ マニュアルモード ] ： 1 点"));

  // Finishing order 0 (not run) or 1 (dead heats too) keeps a row.
  for (size_t i = 0; i < 5; ++i) {
    s_->Chakujun[i][1] = 1;
    s_->Chakujun[i][2] = 1;
    s_->Chakujun[i][3] = 2;
  }
  s_->OddsList = {"0101010101", "0102010201", "0101010103", "0109090909", "0512"};
  EXPECT_TRUE(e_->DelNoHit());
  EXPECT_EQ(Last(), SJ(u8"現時点で不的中が確定した目を全て削除しますか？"));
  EXPECT_EQ(s_->OddsList,
            (std::vector<std::string>{"0101010101", "0102010201", "0109090909", "0512"}));
  EXPECT_TRUE(e_->RangeDelete({0, 2}));
  EXPECT_EQ(s_->OddsList, (std::vector<std::string>{"0102010201", "0512"}));
  EXPECT_TRUE(e_->DelAll());
  EXPECT_TRUE(s_->OddsList.empty());
}

TEST_F(Dvw5OddsEditTest, RowsBecomeTicketsUpToTheLimit) {
  s_->Win5.Scratched[1][1] = 1;  // leg 2, horse 2
  s_->OddsList = {kA, kB, "0512", "0113010101"};
  ASSERT_TRUE(e_->CopyToFocus(0, 1));
  ASSERT_EQ(s_->FocusList.size(), 3u);     // the short row makes none
  EXPECT_EQ(s_->FocusList[0]->Points, 0);  // its leg 2 horse is scratched
  EXPECT_EQ(s_->FocusList[0]->Picks[19], 0);
  EXPECT_EQ(s_->FocusList[0]->Amount, 1);
  EXPECT_EQ(s_->FocusList[1]->Points, 1);
  EXPECT_EQ(s_->FocusList[2]->Points, 0);  // 13 is no runner
  // Rows first..cursor and cursor..last.
  ASSERT_TRUE(e_->CopyToFocus(1, 0));
  EXPECT_EQ(s_->FocusList.size(), 4u);
  ASSERT_TRUE(e_->CopyToFocus(2, 3));
  EXPECT_EQ(s_->FocusList.size(), 5u);

  while (s_->FocusList.size() < kDvw5MaxTickets - 1) AddW5Fo(s_->FocusList).Amount = 1;
  ASSERT_TRUE(e_->CopyToFocus(0, 0));
  EXPECT_EQ(s_->FocusList.size(), kDvw5MaxTickets);
  EXPECT_EQ(Last(), SJ(u8"買い目は最大１万件までです.これ以上追加できません."));
  // In simulation mode no row becomes a ticket.
  s_->SimulationMode = true;
  s_->FocusList.resize(1);
  EXPECT_FALSE(e_->CopyToFocus(0, 0));
}

TEST_F(Dvw5OddsEditTest, TicketsExpandIntoRowsWithoutTheirScratchedHorses) {
  TW5FoData& fo = AddW5Fo(s_->FocusList);
  for (const int at : {0, 1, 2, 18, 36, 54, 72, 73}) fo.Picks[static_cast<size_t>(at)] = 1;
  fo.Amount = 1;
  s_->Win5.Scratched[0][1] = 1;  // leg 1, horse 2
  TW5FoData& empty = AddW5Fo(s_->FocusList);
  empty.Picks[0] = 1;
  empty.Flags = kW5FoMarked;
  s_->OddsList = {kA};
  s_->OddsSortItem = 2;
  ASSERT_TRUE(e_->CopyFromFocus(0));
  EXPECT_EQ(s_->OddsList,
            (std::vector<std::string>{kA, "0101010101", "0101010102", "0301010101", "0301010102"}));
  EXPECT_EQ(fo.Picks[1], 0);  // the scratched horse left the ticket
  EXPECT_EQ(s_->OddsSortItem, 0);
  // Only the marked: its empty legs add nothing.
  ASSERT_TRUE(e_->CopyFromFocus(1));
  EXPECT_EQ(s_->OddsList.size(), 5u);
}

TEST_F(Dvw5OddsEditTest, TheCsvImport) {
  const std::vector<std::string> lines = {SJ(u8"No,目3,目1,目2,目4,目５"),
                                          "1,3,1,2,4,5",
                                          ";1,1,1,1,1,1",
                                          "",
                                          "2,1,1,1,19,1",
                                          "3, 1 ,12,1,1,1",
                                          "4,1,2"};
  EXPECT_TRUE(e_->ImportCsvLines(lines));
  EXPECT_EQ(s_->OddsList, (std::vector<std::string>{"0102030405", "1201010101"}));
  EXPECT_EQ(
      Last(),
      SJ(u8"読み込み行数　　　 　 　 [    7 行 ]\r\n読み込みデータ件数 　　 [    2 件 ]\r\n\r\n"
         u8"追加した有効データ件数 [    2 件 ]\r\n\r\n"
         u8"読み込んだ目が正しいかどうか必ず確認してください."));
  // Without the header the first five fields are the legs; a scratched or
  // absent horse leaves the row out.
  s_->OddsList.clear();
  s_->Win5.Scratched[4][4] = 1;
  EXPECT_FALSE(e_->ImportCsvLines({"1,2,3,4,5", "13,1,1,1,1"}));
  EXPECT_TRUE(s_->OddsList.empty());
  EXPECT_FALSE(e_->ImportCsvLines({"a,b,c,d,e"}));
  EXPECT_EQ(Last(), SJ(u8"有効な買い目データ(CSV形式)が見つかりませんでした．"));
  EXPECT_FALSE(e_->ImportCsvFile(env_.dir().path().string() + "/none.csv"));
  EXPECT_TRUE(Last().ends_with(SJ(u8"が見つかりません.")));
}

TEST_F(Dvw5OddsEditTest, TheRowsOnlyOutputReadsBackAsTheSameRows) {
  s_->OddsList = {kA, kB, "1201091107"};
  const std::vector<std::string> out = e_->OddsCsvLines(0);
  EXPECT_EQ(out, (std::vector<std::string>{SJ(u8"目1,目2,目3,目4,目5"), "1,2,3,4,5", "2,3,4,5,6",
                                           "12,1,9,11,7"}));
  std::vector<std::string> rows;
  ASSERT_TRUE(ParseW5CsvCombinations(out, rows));
  EXPECT_EQ(rows, s_->OddsList);
}

TEST_F(Dvw5OddsEditTest, TheGridImageAndEveryItemOutputs) {
  for (size_t i = 0; i < 5; ++i) {
    const int finish[13] = {0, 1, 3, 0, 2, 1, 4, 5, 6, 7, 8, 9, 10};
    for (int h = 1; h <= 12; ++h)
      s_->Chakujun[i][static_cast<size_t>(h)] = static_cast<uint8_t>(finish[h]);
  }
  // A full row, a row with a horse beyond the runners and an empty leg,
  // and a row of another length.
  s_->OddsList = {"0102030405", "0203041300", "0512"};
  s_->OddsColumns = {0, 2, 99, 5, kDvw5ColumnEnd};
  EXPECT_EQ(e_->OddsCsvLines(1),
            (std::vector<std::string>{SJ(u8"順番,仮想配当,,人1,人2,人3,人4,人5"),
                                      "1,75692,,1,2,3,4,5", "2,,,2,3,4,,", "3,,,,,,,"}));
  EXPECT_EQ(
      e_->OddsCsvLines(2),
      (std::vector<std::string>{
          SJ(u8"順番,目1,目2,目3,目4,目5,仮想配当,仮想下限,単勝シェア和,人1,人2,人3,人4,人5,"
             u8"平均人気,"
             u8"単オッズ1,単オッズ2,単オッズ3,単オッズ4,単オッズ5,最高人気,最低人気,1人気数,"
             u8"2人気数,"
             u8"3人気数,4人気数,5人気数,1-2人気数,1-3人気数,1-4人気数,1-7人気数,1-10人気数,"
             u8"5人気以下数,"
             u8"7人気以下数,10人気以下数,最小オッズ,最大オッズ,基準オッズ未満数ｵ,基準オッズ以上数,"
             u8"着1,着2,着3,着4,着5,単勝オッズ・積,単勝シェア積,単シェア積L"),
          "1,1,2,3,4,5,75692,32484,137.5,1,2,3,4,5,3.0,1.5,2.5,3.5,4.5,5.5,1,5,1,1,1,1,1,2,3,4,5,5,"
          "1,"
          "0,0,1.5,5.5,5,0,1,3,,2,1,324.8, 0.09248, 0.09247946816",
          "2,2,3,4,13,0,,0,71.5,2,3,4,,,3.0,2.5,3.5,4.5,,,2,4,0,1,1,1,0,1,2,3,3,3,0,0,0,2.5,4.5,3,"
          "0,3,,"
          "2,,,,,",
          "3,,,,,,,0,0.0,,,,,,,,,,,,,,0,0,0,0,0,0,0,0,0,0,0,0,0,,,0,0,,,,,,,,"}));
}

TEST_F(Dvw5OddsEditTest, BaseOddsFromOneToNineThousandNineHundredNinetyNine) {
  struct Case {
    const char* typed;
    int base;
  };
  s_->BaseOdds = 100;
  for (const Case c : {Case{"0.5", 100}, Case{"10000", 100}, Case{"1.0", 10}, Case{"abc", 10},
                       Case{"9999.9", 99999}, Case{" 12.34 ", 123}}) {
    e_->SetBaseOddsText(c.typed);
    EXPECT_EQ(s_->BaseOdds, c.base) << c.typed;
  }
  // A sort by the items that use it is reset.
  s_->OddsSortItem = 33;
  EXPECT_TRUE(e_->SetBaseOddsText("5.0"));
  EXPECT_EQ(s_->OddsSortItem, 0);
  test::FakeCommonDialogs dialogs;
  dialogs.onText = [](std::string* text) {
    EXPECT_EQ(*text, "5.0");
    *text = "20";
    return true;
  };
  EXPECT_TRUE(e_->EnterBaseOdds());
  EXPECT_EQ(s_->BaseOdds, 200);
  EXPECT_EQ(dialogs.captions.back(), SJ(u8"基準オッズの入力"));
}

TEST_F(Dvw5OddsEditTest, TheTallyPerHorseNumber) {
  s_->OddsList = {"0102030405", "0102030406", "0202030405", "0512", "0002030405"};
  const std::string blank(7, ' '), rule(42, '-');
  std::string expected = SJ(u8"馬番 :   第1R   第2R   第3R   第4R   第5R \r\n") + rule + "\r\n";
  const std::string counts[18] = {"     2 " + blank + blank + blank + blank,
                                  "     1 "
                                  "     4 " +
                                      blank + blank + blank,
                                  blank + blank + "     4 " + blank + blank,
                                  blank + blank + blank + "     4 " + blank,
                                  blank + blank + blank + blank + "     3 ",
                                  blank + blank + blank + blank + "     1 "};
  for (int n = 1; n <= 18; ++n) {
    expected += (n < 10 ? " " : "") + std::to_string(n) + SJ(u8"番 : ") +
                (n <= 6 ? counts[n - 1] : blank + blank + blank + blank + blank) + "\r\n";
  }
  expected += rule + "\r\n" + SJ(u8"合計 :      3      4      4      4      4 ") + "\r\n" + rule +
              "\r\n" + SJ(u8"未指 :      1 ") + blank + blank + blank + blank + "\r\n" + rule +
              "\r\n" + SJ(u8"最大 :      2      4      4      4      3 \r\n") +
              SJ(u8"最小 :      1      4      4      4      1 \r\n") +
              SJ(u8"頭数 :      2      1      1      1      2 \r\n") +
              "BASE :      2      4      4      4      2 \r\n" + rule + "\r\n" +
              SJ(u8"　　　　　総目数 :        4\r\n頭数による総目数 :        4\r\n");
  EXPECT_EQ(e_->TallyText(), expected);
}

TEST_F(Dvw5OddsEditTest, TheFormationSimulationFindsACoveredFormation) {
  // A 2 x 2 x 1 x 1 x 1 formation and one row outside it.
  s_->OddsList = {"0101010101", "0102010101", "0201010101", "0202010101", "0505050505"};
  const std::string t = e_->FormationSimulationText();
  EXPECT_TRUE(
      t.starts_with(SJ(u8"◆有効目数 5件 からのフォーメーション生成シミュレーション\r\n\r\n")));
  EXPECT_NE(t.find(SJ(u8"第1R :   1  2\r\n第2R :   1  2\r\n第3R :   1\r\n")), std::string::npos)
      << t;
  EXPECT_NE(t.find(SJ(u8"生成 4 件 /残 1 件\r\n")), std::string::npos) << t;
  EXPECT_TRUE(t.ends_with(
      SJ(u8"全 5 件の目から生成できたフォメーション数 1 件 (計4点 / 80.0%)\r\n残 1 点\r\n"
         u8"要投票総件数計 2 件 (圧縮率 40.0%)")))
      << t;
}

TEST_F(Dvw5OddsEditTest, RepeatedRowsAreRedInManualMode) {
  s_->OddsList = {kA, kB, kA, "0512", "0512"};
  EXPECT_EQ(e_->OddsCell(1, 3).colour, 0x0000FFu);  // rows of another length too
  EXPECT_EQ(e_->OddsCell(1, 0).colour, 0x0000FFu);
  EXPECT_EQ(e_->OddsCell(1, 2).colour, 0x0000FFu);
  EXPECT_EQ(e_->OddsCell(1, 1).colour, 0u);
  EXPECT_EQ(e_->OddsCell(1, 0).text, "01-02-03-04-05");
  // A deletion here forgets the counts at once.
  e_->DelThisLine(2);
  EXPECT_EQ(e_->OddsCell(1, 0).colour, 0u);
  // In automatic mode the rows are never shown as repeated.
  s_->OddsList = {kA, kA};
  e_->ForgetRowCounts();
  s_->AutoMake = true;
  EXPECT_EQ(e_->OddsCell(1, 0).colour, 0u);
}

}  // namespace
}  // namespace dvw5_odds_edit_test
}  // namespace zelq
