// The card analysis's bulk horse and race marks on hand-made runners of
// races 1 and 2 of 2024-06-01 at racecourse 05: the runners a bulk write
// skips, the mapping of selected rows, the copies into a mark set, the
// race marks once per race, the refusals and the marks read again.
#include <gtest/gtest.h>

#include "aden_work_fixture.h"
#include "foundation/mark_colors.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "screens/analysis/card_analysis/aden_umarks.h"
#include "screens/analysis/card_analysis/aden_work_copy.h"
#include "screens/analysis/card_analysis/aden_analysis.h"
#include "support/test_vlm.h"
#include "userdata/marks_horse.h"
#include "userdata/marks_lines.h"
#include "userdata/marks_race.h"

namespace zelq {
namespace {

class UMarkHost : public AdenWorkHost {
 public:
  bool Confirm(std::string_view q) override {
    asked.emplace_back(q);
    return yes;
  }
  void Say(std::string_view m) override { said.emplace_back(m); }
  bool InputText(std::string_view, std::string_view, std::string*) override { return false; }
  int AskImportMode() override { return 0; }
  int AskOverwrite(int*, std::string_view, std::string_view, std::string_view) override {
    return 0;
  }
  bool SkipSameText() override { return true; }
  std::string Separator() override { return {}; }
  void Progress(int done, int total) override { steps.emplace_back(done, total); }

  bool yes = true;
  std::vector<std::string> asked, said;
  std::vector<std::pair<int, int>> steps;  // (done, total) of each step
};

class CardAnalysisUMarksTest : public test::VlmTest {
 protected:
  void SetUp() override { a_.YearYY = "24"; }
  TADen& AddRunner(int n, const char* race = "01", int waku = 1, std::string key = {}) {
    a_.Rows.push_back(a_.RunnerCount());
    a_.Runners.push_back(
        test::WorkRunner(n, race, waku, key.empty() ? "2020100" + std::to_string(n) : key));
    for (auto& m : a_.Runners.back().UmaMark) m = "  ";
    return a_.Runners.back();
  }
  std::string Mark(int runner, int set) {
    return a_.Runners[static_cast<size_t>(runner)].UmaMark[static_cast<size_t>(set - 1)];
  }

  CardAnalysis a_;
  UMarkHost host_;
};

TEST_F(CardAnalysisUMarksTest, BulkSetSkipsSameMarksAndRunnersWithoutAHorseKey) {
  const std::string mark = SJ(u8"◎");
  AddRunner(1);
  AddRunner(2).UmaMark[0] = mark;  // already carries it: not written
  AddRunner(3, "01", 1, "        ");
  AddRunner(4, "01", 1, "X0201004");
  AddRunner(5, "02", 0);  // undrawn: kept before the draw
  EXPECT_EQ(SetAdenUmaMarks(a_, host_, 1, mark, false, {}), 2);
  ASSERT_EQ(host_.asked.size(), 1u);
  EXPECT_EQ(host_.asked[0], SJ(u8" 抽出馬の [馬印1 :") + MarkSymbolText(1) +
                                SJ(u8"] に一括して [ ◎ ] を設定します  "));
  EXPECT_EQ(GetUmaMark("0524310101", 1), mark);
  EXPECT_EQ(GetUmaMark("0524310102", 1), "  ");  // never written
  EXPECT_EQ(GetUmaMark("0524310103", 1), "  ");
  EXPECT_EQ(GetUmaMark("0524310104", 1), "  ");
  EXPECT_EQ(GetVdumUmaMark("05243102", "20201005", 1), mark);
  EXPECT_EQ(Mark(4, 1), mark);
  EXPECT_EQ(Mark(2, 1), "  ");
  // One announcement of every race, and the flag down again.
  EXPECT_EQ(Vlm().ChangedMarkKey, "");
  EXPECT_EQ(Vlm().ChangedMarkKind, 1);
  EXPECT_FALSE(a_.BulkMarking);

  // The bulk delete over the selected rows 1..2 blanks only those.
  EXPECT_EQ(DeleteAdenUmaMarks(a_, host_, 1, true, {0, 1}), 2);
  EXPECT_EQ(host_.asked.back(),
            SJ(u8" 選択馬の [馬印1 :") + MarkSymbolText(1) + SJ(u8"] を一括して削除します  "));
  EXPECT_EQ(GetUmaMark("0524310101", 1), "  ");
  EXPECT_EQ(GetUmaMark("0524310102", 1), "  ");
  EXPECT_EQ(Mark(4, 1), mark);
  // Declined: nothing.
  host_.yes = false;
  EXPECT_EQ(SetAdenUmaMarks(a_, host_, 1, mark, false, {}), -1);
  EXPECT_EQ(GetUmaMark("0524310101", 1), "  ");
}

TEST_F(CardAnalysisUMarksTest, SelectedRowsMapFromTheEndInDescendingDisplay) {
  for (int n = 1; n <= 5; ++n) AddRunner(n);
  EXPECT_EQ(AdenSelectedPositions(a_, 2, 3), (std::vector<int>{1, 2}));
  a_.SortAscending = false;
  EXPECT_EQ(AdenSelectedPositions(a_, 1, 2), (std::vector<int>{3, 4}));
  EXPECT_EQ(AdenSelectedPositions(a_, 5, 5), (std::vector<int>{0}));
}

TEST_F(CardAnalysisUMarksTest, CopiesGiveTheOrderInRaceAndEmptyRanksClearTheMark) {
  AddRunner(1, "01");
  AddRunner(1, "02");
  AddRunner(2, "01");
  EXPECT_EQ(CopyToAdenUMark(a_, host_, 42), 3);  // source 4 into set 2
  EXPECT_EQ(GetUmaMark("0524310101", 2), "01");
  EXPECT_EQ(GetUmaMark("0524310201", 2), "01");
  EXPECT_EQ(GetUmaMark("0524310102", 2), "02");

  // Index 1's rank: a runner without a value loses its mark.
  a_.ExtIndexCount[0] = 2;
  for (TADen& d : a_.Runners) d.ExtIndex[0] = -999999;
  a_.Runners[1].ExtIndex[0] = 120;
  a_.Runners[1].ExtIndexRank[0] = 3;
  EXPECT_EQ(CopyToAdenUMark(a_, host_, 32), 3);
  EXPECT_EQ(GetUmaMark("0524310101", 2), "  ");
  EXPECT_EQ(GetUmaMark("0524310201", 2), "03");
  EXPECT_EQ(Mark(2, 2), "  ");
  EXPECT_EQ(host_.asked.back(), SJ(u8" 抽出馬の外部指数１の順位「01～18」を一括して [馬印2 :") +
                                    MarkSymbolText(2) + SJ(u8"] に設定しますか？ "));
}

TEST_F(CardAnalysisUMarksTest, MissingSourcesAndCardSourcesAreRefused) {
  AddRunner(1);
  struct Case {
    int source, tag;
    std::string message;
  } const kCases[] = {
      {kAdenDayList, 81, SJ(u8"マイニングが読み込まれていません")},
      {kAdenDayList, 91, SJ(u8"対戦型マイニングが読み込まれていません")},
      {kAdenDayList, 51, SJ(u8"外部指数２が読み込まれていません")},
      {kAdenVirtualCard, 41, SJ(u8"仮想出馬表では馬印を打つことができません")},
  };
  for (const Case& c : kCases) {
    a_.CardSource = c.source;
    host_.said.clear();
    EXPECT_EQ(CopyToAdenUMark(a_, host_, c.tag), -1) << c.tag;
    ASSERT_EQ(host_.said.size(), 1u) << c.tag;
    EXPECT_EQ(host_.said[0], c.message) << c.tag;
  }
  EXPECT_EQ(SetAdenUmaMarks(a_, host_, 1, SJ(u8"◎"), false, {}), -1);
  EXPECT_EQ(host_.said.back(), SJ(u8"仮想出馬表では馬印を打つことができません"));
  for (int source : {kAdenSpecialRegs, kAdenVirtualCard}) {
    a_.CardSource = source;
    EXPECT_EQ(SetAdenRaceMarks(a_, host_, 1, "01" + SJ(u8"◎") + "  "), -1);
    EXPECT_EQ(host_.said.back(),
              SJ(u8"特別登録からの仮想出馬表ではレース印を打つことができません"));
  }
  EXPECT_EQ(GetUmaMark("0524310101", 1), "  ");
  EXPECT_TRUE(host_.asked.empty());  // every refusal comes before the question
}

TEST_F(CardAnalysisUMarksTest, RaceMarksOncePerRaceAndTheEmptyOnlyModeKeepsMarkedRaces) {
  const std::string old = "02" + SJ(u8"○") + "  ", mark = "01" + SJ(u8"◎") + "  ";
  ASSERT_TRUE(SetRaceMark("05243102", old, 1, false));
  AddRunner(1, "01");
  AddRunner(2, "01");
  AddRunner(1, "02");
  AddRunner(1, "03");
  EXPECT_EQ(SetAdenRaceMarks(a_, host_, 11, mark), 2);  // races 01 and 03
  EXPECT_EQ(host_.asked.back(),
            SJ(u8" 抽出馬のレースに一括して、空欄個所のみ レース印１ に [ ◎   ] を設定します  "));
  EXPECT_EQ(GetRaceMark("05243101", 1), mark);
  EXPECT_EQ(GetRaceMark("05243102", 1), old);
  EXPECT_EQ(GetRaceMark("05243103", 1), mark);
  EXPECT_EQ(a_.Runners[2].RaceMarks[0], old);
  EXPECT_EQ(Vlm().ChangedMarkKind, 51);
  EXPECT_EQ(SetAdenRaceMarks(a_, host_, 1, mark), 3);  // all overwritten, race 01 once
  EXPECT_EQ(GetRaceMark("05243102", 1), mark);
  // A text of four blanks is no mark.
  EXPECT_EQ(SetAdenRaceMarks(a_, host_, 1, "03    "), 3);
  EXPECT_EQ(GetRaceMark("05243101", 1), "      ");
}

TEST_F(CardAnalysisUMarksTest, ChangedMarksAreReadAgainUnlessABulkRunIsOn) {
  AddRunner(1, "01");
  AddRunner(1, "02");
  AddRunner(2, "02", 0);
  ASSERT_TRUE(SetUmaMark("0524310101", SJ(u8"▲"), true, 3));
  ASSERT_TRUE(SetUmaMark("0524310201", SJ(u8"△"), true, 3));
  ASSERT_TRUE(SetVdumUmaMark("05243102", "20201002", SJ(u8"×"), 3));
  EXPECT_TRUE(ReloadAdenUmaMarks(a_, "05243102", 3));  // one race only
  EXPECT_EQ(Mark(0, 3), "  ");
  EXPECT_EQ(Mark(1, 3), SJ(u8"△"));
  EXPECT_EQ(Mark(2, 3), SJ(u8"×"));
  EXPECT_TRUE(ReloadAdenUmaMarks(a_, "", 3));  // every race
  EXPECT_EQ(Mark(0, 3), SJ(u8"▲"));
  ASSERT_TRUE(SetUmaMark("0524310101", SJ(u8"◎"), true, 3));
  a_.BulkMarking = true;
  EXPECT_FALSE(ReloadAdenUmaMarks(a_, "", 3));
  a_.BulkMarking = false;
  EXPECT_FALSE(ReloadAdenUmaMarks(a_, "", 51));  // a race-mark kind reads no horse marks
  EXPECT_EQ(Mark(0, 3), SJ(u8"▲"));
}

// The progress of a bulk run steps once per runner of its range: every
// shown row, or the selected ones; a declined run shows none.
TEST_F(CardAnalysisUMarksTest, TheProgressStepsOverTheRange) {
  for (int n = 1; n <= 4; ++n) AddRunner(n);
  const std::vector<std::pair<int, int>> all = {{1, 4}, {2, 4}, {3, 4}, {4, 4}};
  SetAdenUmaMarks(a_, host_, 1, SJ(u8"◎"), false, {});
  EXPECT_EQ(host_.steps, all);
  host_.steps.clear();
  DeleteAdenUmaMarks(a_, host_, 1, true, {1, 2});
  EXPECT_EQ(host_.steps, (std::vector<std::pair<int, int>>{{1, 2}, {2, 2}}));
  host_.steps.clear();
  EXPECT_EQ(CopyToAdenUMark(a_, host_, 42), 4);
  EXPECT_EQ(host_.steps, all);
  host_.steps.clear();
  host_.yes = false;
  SetAdenUmaMarks(a_, host_, 2, SJ(u8"○"), false, {});
  EXPECT_TRUE(host_.steps.empty());
}

}  // namespace
}  // namespace zelq
