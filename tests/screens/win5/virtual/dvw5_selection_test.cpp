// The virtual WIN5 screen's selection area without a window: clicks, the
// leg and range commands with their questions, the odds-ranked choice, the
// all-races list's ranges and sort, and a formation read from text.
#include <gtest/gtest.h>

#include "bets/w5_formation_text.h"
#include "foundation/sjis_literal.h"
#include "screens/racecard/card/card_dden_race_day.h"
#include "screens/raceday/dden_race_day_menu.h"
#include "screens/win5/virtual/dvw5_screen.h"
#include "support/test_vlm.h"

namespace zelq {
namespace dvw5_selection_test {
namespace {

class QuietView final : public Dvw5View {
 public:
  void CloseScreen() override {}
};

// Five legs of 12 runners at Tokyo, races 8 to 12; horse h is the h-th
// favourite at odds h + 0.5.
class Dvw5SelectionTest : public test::VlmTest {
 protected:
  void SetUp() override {
    menu_.Day.DayDate = "20240602";
    s_ = std::make_unique<Dvw5Screen>(menu_, view_, Dvw5Sources{});
    for (int leg = 0; leg < 5; ++leg) {
      const size_t i = static_cast<size_t>(leg);
      s_->Win5.RunnerCounts[i] = 12;
      s_->TanRate[i] = 800;
      s_->Win5.RaceKeys[i] =
          "052431" + std::string(8 + leg > 9 ? "1" : "0") + std::to_string((8 + leg) % 10);
      for (int h = 1; h <= 12; ++h) {
        s_->TanOdds[i][static_cast<size_t>(h)] = 10 * h + 5;
        s_->TanNinki[i][static_cast<size_t>(h)] = static_cast<uint8_t>(h);
      }
    }
  }
  bool On(int leg, int horse) const {
    return s_->SelMarks[static_cast<size_t>(leg)][static_cast<size_t>(horse)] != 0;
  }
  // The chosen horses of a leg, in order.
  std::vector<int> Chosen(int leg) const {
    std::vector<int> horses;
    for (int h = 1; h <= 18; ++h) {
      if (On(leg, h)) horses.push_back(h);
    }
    return horses;
  }
  void Scratch(int leg, int horse) {
    s_->Win5.Scratched[static_cast<size_t>(leg)][static_cast<size_t>(horse - 1)] = 1;
  }
  const std::vector<std::string>& Texts() { return env_.messenger().texts(); }

  HeadlessDdenView menuView_;
  TDden menu_{menuView_};
  QuietView view_;
  std::unique_ptr<Dvw5Screen> s_;
};

TEST_F(Dvw5SelectionTest, ClicksToggleHorsesWithinTheLegsRunners) {
  EXPECT_TRUE(s_->ClickMarkR(3, 2));  // columns 3-4 are leg 2
  EXPECT_EQ(Chosen(1), std::vector<int>{2});
  EXPECT_TRUE(s_->ClickMarkR(4, 2));
  EXPECT_TRUE(Chosen(1).empty());
  // A scratched horse is cleared, never chosen.
  s_->SelMarks[4][7] = 1;
  Scratch(4, 7);
  EXPECT_TRUE(s_->ClickMarkR(9, 7));
  EXPECT_FALSE(On(4, 7));
  EXPECT_TRUE(s_->ClickMarkR(10, 7));
  EXPECT_FALSE(On(4, 7));
  // Fixed cells, rows past the runners and columns past leg 5 do nothing.
  for (const auto& [column, row] : {std::pair{0, 1}, {1, 0}, {1, 13}, {11, 1}})
    EXPECT_FALSE(s_->ClickMarkR(column, row)) << column << "," << row;
  for (int leg = 0; leg < 5; ++leg) EXPECT_TRUE(Chosen(leg).empty()) << leg;
}

TEST_F(Dvw5SelectionTest, LegCommandsAndClearingAskFirst) {
  Scratch(2, 4);
  env_.messenger().Script(Answer::kNo);
  EXPECT_FALSE(s_->SetAllMarksOfLeg(2));
  EXPECT_EQ(Texts().back(), SJ(u8"第３レースの全馬を選択しますか？"));
  EXPECT_TRUE(Chosen(2).empty());
  env_.messenger().Script(Answer::kYes);
  EXPECT_TRUE(s_->SetAllMarksOfLeg(2));
  EXPECT_EQ(Chosen(2), (std::vector<int>{1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12}));
  s_->SelMarks[0][1] = 1;
  env_.messenger().Script(Answer::kYes);
  EXPECT_TRUE(s_->ClearMarksOfLeg(2));
  EXPECT_EQ(Texts().back(), SJ(u8"第３レースの全馬の選択をクリアしますか？"));
  EXPECT_TRUE(Chosen(2).empty());
  EXPECT_TRUE(On(0, 1));
  env_.messenger().Script(Answer::kNo);
  EXPECT_FALSE(s_->ClearAllMarks());
  EXPECT_EQ(Texts().back(), SJ(u8"全ての選択状態をクリアしますか？"));
  EXPECT_TRUE(On(0, 1));
  env_.messenger().Script(Answer::kYes);
  EXPECT_TRUE(s_->ClearAllMarks());
  EXPECT_FALSE(On(0, 1));
}

TEST_F(Dvw5SelectionTest, RangesOfPopularityAndFinishOnlyAdd) {
  s_->SelMarks[0][9] = 1;
  Scratch(3, 2);
  s_->MarkRange(12);
  EXPECT_EQ(Chosen(0), (std::vector<int>{1, 2, 9}));
  EXPECT_EQ(Chosen(3), std::vector<int>{1});
  EXPECT_EQ(Chosen(4), (std::vector<int>{1, 2}));
  // Winners: a dead heat gives two; a leg without results none.
  s_->SelMarks = {};
  s_->Chakujun[1][6] = 1;
  s_->Chakujun[1][8] = 1;
  s_->Chakujun[1][3] = 3;
  s_->Chakujun[2][5] = 2;
  s_->MarkRange(111);
  EXPECT_EQ(Chosen(1), (std::vector<int>{6, 8}));
  EXPECT_TRUE(Chosen(2).empty());
  s_->MarkRange(112);
  EXPECT_EQ(Chosen(2), std::vector<int>{5});
  EXPECT_TRUE(Chosen(0).empty());
}

TEST_F(Dvw5SelectionTest, TheOddsRankChoosesFavouritesThenTheShortestOdds) {
  // "5": one favourite per leg and nothing else.
  EXPECT_TRUE(s_->MarkUpperShare(" 5 "));
  for (int leg = 0; leg < 5; ++leg) EXPECT_EQ(Chosen(leg), std::vector<int>{1}) << leg;
  // Out of range or not a number: the message and no change.
  for (const char* typed : {"4", "91", "", "x7"}) {
    s_->SelMarks = {};
    const size_t before = Texts().size();
    EXPECT_FALSE(s_->MarkUpperShare(typed)) << typed;
    ASSERT_EQ(Texts().size(), before + 1) << typed;
    EXPECT_EQ(Texts().back(),
              SJ(u8"各レース１頭以上選択されますので、最低でも５頭以上選択して下さい．"));
    for (int leg = 0; leg < 5; ++leg) EXPECT_TRUE(Chosen(leg).empty()) << typed;
  }
  // "7": the two shortest of the rest, the first leg winning a tie.
  EXPECT_TRUE(s_->MarkUpperShare("7"));
  EXPECT_EQ(Chosen(0), (std::vector<int>{1, 2}));
  EXPECT_EQ(Chosen(1), (std::vector<int>{1, 2}));
  EXPECT_EQ(Chosen(2), std::vector<int>{1});
}

TEST_F(Dvw5SelectionTest, OfTwoFavouritesOnlyTheLowerNumberIsForced) {
  // Leg 3: horses 3 and 5 both first favourite at 1.5; leg 5 horse 9 without
  // odds sorts before everything; leg 4's favourite is scratched.
  s_->TanNinki[2][3] = 1;
  s_->TanOdds[2][3] = 15;
  s_->TanNinki[2][5] = 1;
  s_->TanOdds[2][5] = 15;
  s_->TanNinki[2][1] = 2;
  s_->TanOdds[4][9] = 0;
  Scratch(3, 1);
  EXPECT_TRUE(s_->MarkUpperShare("5"));
  EXPECT_EQ(Chosen(2), std::vector<int>{3});
  EXPECT_TRUE(Chosen(3).empty());
  s_->SelMarks = {};
  EXPECT_TRUE(s_->MarkUpperShare("7"));
  EXPECT_EQ(Chosen(2), (std::vector<int>{3, 5}));
  EXPECT_EQ(Chosen(4), (std::vector<int>{1, 9}));
  EXPECT_TRUE(Chosen(3).empty());
}

TEST_F(Dvw5SelectionTest, TheAllRacesListSortsAndReverses) {
  for (int leg = 0; leg < 5; ++leg) s_->Win5.RunnerCounts[static_cast<size_t>(leg)] = 3;
  s_->BuildMarkGRows();
  EXPECT_EQ(s_->MarkGList, (std::vector<int>{1, 2, 3, 101, 102, 103, 201, 202, 203, 301, 302, 303,
                                             401, 402, 403}));
  // By popularity: the favourites of every leg first; a scratched horse last.
  Scratch(0, 1);
  s_->SortMarkG(5);
  const std::vector<int> ascending{101, 201, 301, 401, 2,   102, 202, 302,
                                   402, 3,   103, 203, 303, 403, 1};
  EXPECT_EQ(s_->MarkGList, ascending);
  s_->SortMarkG(5);
  EXPECT_TRUE(s_->MarkGSortDesc);
  EXPECT_EQ(s_->MarkGList, std::vector<int>(ascending.rbegin(), ascending.rend()));
  // Per race the legs stay 1 to 5 in both directions.
  s_->SortByRace = true;
  s_->ResortMarkG();
  EXPECT_EQ(s_->MarkGList, (std::vector<int>{1, 3, 2, 103, 102, 101, 203, 202, 201, 303, 302, 301,
                                             403, 402, 401}));
  s_->SortMarkG(5);
  EXPECT_FALSE(s_->MarkGSortDesc);
  EXPECT_EQ(s_->MarkGList, (std::vector<int>{2, 3, 1, 101, 102, 103, 201, 202, 203, 301, 302, 303,
                                             401, 402, 403}));
  // The chosen ones first by the selection column.
  s_->SortByRace = false;
  s_->SelMarks[3][2] = 1;
  s_->SelMarks[1][3] = 1;
  s_->SortMarkG(19);
  EXPECT_EQ(std::vector<int>(s_->MarkGList.begin(), s_->MarkGList.begin() + 3),
            (std::vector<int>{103, 302, 1}));
}

TEST_F(Dvw5SelectionTest, RangesOfTheAllRacesListFromTheCursor) {
  for (int leg = 0; leg < 5; ++leg) s_->Win5.RunnerCounts[static_cast<size_t>(leg)] = 2;
  s_->BuildMarkGRows();
  s_->SortMarkG(5);  // 1, 101, 201, 301, 401, 2, 102, ...
  Scratch(1, 1);
  s_->MarkGRange(10, 3);  // rows 1..3 of the list
  EXPECT_EQ(Chosen(0), std::vector<int>{1});
  EXPECT_TRUE(Chosen(1).empty());
  EXPECT_EQ(Chosen(2), std::vector<int>{1});
  EXPECT_TRUE(Chosen(3).empty());
  s_->MarkGRange(1, 2);  // clears from row 2 down
  EXPECT_EQ(Chosen(0), std::vector<int>{1});
  EXPECT_TRUE(Chosen(2).empty());
  s_->MarkGRange(11, 9);  // 302, 402
  EXPECT_EQ(Chosen(3), std::vector<int>{2});
  EXPECT_EQ(Chosen(4), std::vector<int>{2});
  // Tag 12: the range and the top of every leg (leg 2's scratched favourite
  // gives way to its next horse).
  s_->SelMarks = {};
  s_->MarkGRange(12, 1);
  EXPECT_EQ(Chosen(0), std::vector<int>{1});
  EXPECT_EQ(Chosen(1), std::vector<int>{2});
  for (int leg = 2; leg < 5; ++leg) EXPECT_EQ(Chosen(leg), std::vector<int>{1}) << leg;
  // A cursor outside the list does nothing.
  s_->SelMarks = {};
  s_->MarkGRange(10, 0);
  s_->MarkGRange(10, 11);
  for (int leg = 0; leg < 5; ++leg) EXPECT_TRUE(Chosen(leg).empty()) << leg;
}

std::string Picks(std::initializer_list<std::pair<int, int>> legHorses) {
  std::string text(90, '0');
  for (const auto& [leg, horse] : legHorses) text[static_cast<size_t>(leg * 18 + horse - 1)] = '1';
  return text;
}

const std::string kTokyoKeys = "0524310805243109052431100524311105243112";

TEST(W5FormationTextTest, LinesInOrderFillTheLegs) {
  std::string result;
  ASSERT_TRUE(
      ParseW5FormationText(kTokyoKeys, {"1,2", "3", SJ(u8"全"), SJ(u8"4・5"), SJ(u8"⑦")}, result));
  std::string expected = Picks({{0, 1}, {0, 2}, {1, 3}, {3, 4}, {3, 5}, {4, 7}});
  for (int h = 1; h <= 18; ++h) expected[static_cast<size_t>(36 + h - 1)] = '1';
  EXPECT_EQ(result, expected);
  // Full-width digits, kanji numerals ("十" is none), comments and blank
  // lines; lines after the fifth leg are not read.
  ASSERT_TRUE(ParseW5FormationText(
      kTokyoKeys,
      {SJ(u8"１　１２"), "", "; a note", SJ(u8"三 ;1,2"), "all", SJ(u8"十八"), "\t18", "9"},
      result));
  EXPECT_EQ(result.substr(0, 18), Picks({{0, 1}, {0, 12}}).substr(0, 18));
  EXPECT_EQ(result.substr(18, 18), Picks({{0, 3}}).substr(0, 18));
  EXPECT_EQ(result.substr(36, 18), std::string(18, '1'));
  EXPECT_EQ(result.substr(54, 18), Picks({{0, 8}}).substr(0, 18));
  EXPECT_EQ(result.substr(72, 18), Picks({{0, 18}}).substr(0, 18));
}

TEST(W5FormationTextTest, TooFewLegsOrLinesFindNothing) {
  std::string result;
  for (const std::vector<std::string>& lines :
       {std::vector<std::string>{"1", "2", "3"}, std::vector<std::string>{"1", "2", "3", "x", "5"},
        std::vector<std::string>{"1", "2", "", "3", ";4"}}) {
    EXPECT_FALSE(ParseW5FormationText(kTokyoKeys, lines, result)) << lines.size();
    EXPECT_EQ(result, std::string(90, '0'));
  }
}

TEST(W5FormationTextTest, LinesByRacecourseAndRace) {
  // Leg 1 at Kyoto 11R, the others at Tokyo; lines out of order.
  const std::string keys = "0824311105243109052431100524311105243112";
  std::string result;
  ASSERT_TRUE(ParseW5FormationText(keys,
                                   {SJ(u8"東京12R 6"), SJ(u8"京都11R 1,2"), SJ(u8"東京9レース 3"),
                                    "memo 4", SJ(u8"東京10R 4"), SJ(u8"東京11r 5")},
                                   result));
  EXPECT_EQ(result, Picks({{0, 1}, {0, 2}, {1, 3}, {2, 4}, {3, 5}, {4, 6}}));
  // Only some racecourses named: nothing is found.
  EXPECT_FALSE(ParseW5FormationText(keys, {SJ(u8"東京 1"), "2", "3", "4", "5"}, result));
}

TEST_F(Dvw5SelectionTest, AFormationAddsOrReplaces) {
  const std::vector<std::string> lines{"1,2", "3", "4", "5", "6"};
  s_->SelMarks[0][9] = 1;
  env_.messenger().Script(Answer::kNo);
  ASSERT_TRUE(s_->ApplyFormationText(lines));
  EXPECT_EQ(Chosen(0), (std::vector<int>{1, 2, 9}));
  EXPECT_EQ(Chosen(4), std::vector<int>{6});
  const std::vector<std::string>& t = Texts();
  ASSERT_GE(t.size(), 2u);
  EXPECT_EQ(t[t.size() - 2], SJ(u8"フォーメーションとして有効な文字列を読み込みました．\r\n\r\n"
                                u8"現在の選択状態をクリアしてから反映しますか？"));
  EXPECT_EQ(t.back(), SJ(u8"日付、場所やレース番号の判定等が正確でない場合がありますので、\r\n\r\n"
                         u8"読み込んだ内容が正しいかどうか、必ずご確認下さい．"));
  EXPECT_FALSE(s_->SelCountText.empty());
  env_.messenger().Script(Answer::kYes);
  ASSERT_TRUE(s_->ApplyFormationText({"2", "3", "4", "5", "13"}));
  EXPECT_EQ(Chosen(0), std::vector<int>{2});
  EXPECT_TRUE(Chosen(4).empty());  // horse 13 does not run
  // Nothing found: the message and the selection kept.
  EXPECT_FALSE(s_->ApplyFormationText({"no", "formation", "here", "at all"}));
  EXPECT_EQ(Texts().back(), SJ(u8"有効なフォーメーション文字列が見つかりませんでした．"));
  EXPECT_EQ(Chosen(0), std::vector<int>{2});
}

TEST_F(Dvw5SelectionTest, AMissingFormationFileIsReported) {
  EXPECT_FALSE(s_->ReadFormationFromFile("/nowhere/w5.txt"));
  EXPECT_EQ(Texts().back(),
            SJ(u8"指定されたファイル\r\n\n") + "/nowhere/w5.txt\r\n\n" + SJ(u8"が見つかりません."));
  const size_t before = Texts().size();
  EXPECT_FALSE(s_->ReadFormationFromFile(""));  // the chooser cancelled
  EXPECT_EQ(Texts().size(), before);
}

}  // namespace
}  // namespace dvw5_selection_test
}  // namespace zelq
