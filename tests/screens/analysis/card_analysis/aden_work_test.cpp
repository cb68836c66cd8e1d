// The card analysis's work fields: the arithmetic and the widths it takes
// its decimals from, replace, brackets and the leading number, and the
// loaders by race id and by horse key or name, on hand-made runners of one
// race of 2024-06-01 at racecourse 05 (meeting 3, day 1).
#include <gtest/gtest.h>

#include "aden_work_fixture.h"
#include "foundation/sjis_literal.h"
#include "screens/analysis/card_analysis/aden_work.h"
#include "screens/analysis/card_analysis/aden_analysis.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

class CardAnalysisWorkTest : public test::VlmTest {
 protected:
  // Runner n (horse number n) of race `race`; waku 0 leaves the draw unknown.
  void AddRunner(int n, int waku = 1, const char* race = "01") {
    TADen d = test::WorkRunner(n, race, waku, "1910543" + std::to_string(n));
    d.Uma.UXName = SJ(u8"ゼルクアロー") + std::to_string(n);
    a_.Rows.push_back(a_.RunnerCount());
    a_.Runners.push_back(d);
  }
  std::string& W(int runner, int k) {
    return a_.Runners[static_cast<size_t>(runner)].Work[static_cast<size_t>(k - 1)];
  }

  void SetUp() override { a_.YearYY = "24"; }
  CardAnalysis a_;
};

TEST_F(CardAnalysisWorkTest, ArithmeticTakesItsDecimalsFromTheOperands) {
  struct Case {
    const char *w1, *w2;
    int op;
    const char* w3;
  } const kCases[] = {
      {"12", "3.5", 0, "15.5"},    {"12", "3", 0, "15"}, {"10", "4", 3, "2.5"},
      {"1.5", "2.25", 2, "3.375"}, {"10", "0", 3, ""},   {"10", "", 3, ""},
      {"7", "9", 1, "-2"},         {" 2 ", "x", 0, "2"}, {"2.5", "0", 0, "2.5"},
  };
  for (const Case& c : kCases) {
    a_ = CardAnalysis();
    a_.YearYY = "24";
    AddRunner(1);
    AddRunner(2);
    W(0, 1) = c.w1;
    W(0, 2) = c.w2;
    W(1, 1) = "1";
    W(1, 2) = "1";
    W(0, 3) = "keep";
    CalcAdenWork(a_, c.op);
    EXPECT_EQ(W(0, 3), c.w3) << c.w1 << " op" << c.op << " " << c.w2;
  }
}

TEST_F(CardAnalysisWorkTest, ArithmeticWithoutNumbersLeavesWorkThreeAlone) {
  AddRunner(1);
  AddRunner(2);
  W(0, 1) = "abc";
  W(0, 2) = "5";
  W(0, 3) = "keep";
  W(1, 2) = "2";
  CalcAdenWork(a_, 0);
  EXPECT_EQ(W(0, 3), "keep");
  EXPECT_EQ(W(1, 3), "");
}

TEST_F(CardAnalysisWorkTest, MeasureCountsTheSignAndThePoint) {
  AddRunner(1);
  AddRunner(2);
  AddRunner(3);
  W(0, 1) = "-1.5";
  W(1, 1) = "123";
  W(2, 1) = ".25";
  const AdenWorkNumbers n = MeasureWorkNumbers(a_, 1);
  EXPECT_TRUE(n.numeric);
  EXPECT_EQ(n.p, 4);  // three digits, one more for the sign
  EXPECT_EQ(n.q, 2);
  EXPECT_FALSE(MeasureWorkNumbers(a_, 2).numeric);
}

TEST_F(CardAnalysisWorkTest, ReplaceBracketsAndLeadingNumberOnShownRunners) {
  AddRunner(1);
  AddRunner(2);
  AddRunner(3);
  W(0, 1) = "abcABC";
  W(1, 1) = "  ";
  W(2, 1) = "abc";
  a_.Rows = {0, 1};  // runner 3 is not shown
  EXPECT_EQ(ReplaceAdenWork(a_, 1, "", "x", false, false), "");
  EXPECT_EQ(W(0, 1), "abcABC");
  EXPECT_EQ(ReplaceAdenWork(a_, 1, "b", "_", false, false), "");
  EXPECT_EQ(W(0, 1), "a_cA_C");
  EXPECT_EQ(W(2, 1), "abc");
  // A broken pattern says so once and changes nothing.
  W(1, 1) = "bb";
  EXPECT_FALSE(ReplaceAdenWork(a_, 1, "(", "x", true, false).empty());
  EXPECT_EQ(W(0, 1), "a_cA_C");
  EXPECT_EQ(W(1, 1), "bb");
  W(1, 1) = " ";
  BracketAdenWork(a_, 1, 1);
  EXPECT_EQ(W(0, 1), SJ(u8"【a_cA_C】"));
  EXPECT_EQ(W(1, 1), " ");
  BracketAdenWork(a_, 1, 3);
  EXPECT_EQ(W(0, 1), SJ(u8"[【a_cA_C】]"));
  W(0, 2) = " -12.5kg";
  W(1, 2) = "abc12";
  AdenWorkGetNum(a_, 2);
  EXPECT_EQ(W(0, 2), "-12.5");
  EXPECT_EQ(W(1, 2), "");
}

TEST_F(CardAnalysisWorkTest, ClearsEveryLoadedRunner) {
  AddRunner(1);
  AddRunner(2);
  a_.Rows = {1};
  W(0, 1) = W(1, 1) = W(0, 2) = "x";
  ClearAdenWork(a_, 1);
  EXPECT_EQ(W(0, 1), "");
  EXPECT_EQ(W(1, 1), "");
  EXPECT_EQ(W(0, 2), "x");
  ClearAllAdenWork(a_);
  EXPECT_EQ(W(0, 2), "");
}

TEST_F(CardAnalysisWorkTest, LoadsByRaceIdIntoDrawnShownRunners) {
  AddRunner(1);
  AddRunner(2);
  AddRunner(3, 0);  // no bracket yet
  AddRunner(4);     // not shown
  AddRunner(5, 2, "02");
  a_.Rows = {0, 1, 2, 4};
  const std::vector<std::string> lines = {
      "202406010503010101,A",  // race id of runner 1
      "20240601050102,B",      // dated key of runner 2
      "RX0524310103,C",        // runner key of the undrawn runner
      "x,y,z,w,0524310104,D",  // the key beyond the first four fields
      "0524310202",            // a key without a field after it
      "0524310205,",           // no value
      "0524310205,E,F",        // runner 5 of race 2
      "; comment line",
  };
  const AdenWorkLoad r = LoadAdenWorkByRaceId(a_, lines, 0);
  EXPECT_EQ(r.read, 4);
  EXPECT_EQ(r.assigned, 3);
  EXPECT_EQ(W(0, 1), "A");
  EXPECT_EQ(W(1, 1), "B");
  EXPECT_EQ(W(2, 1), "");
  EXPECT_EQ(W(3, 1), "");
  EXPECT_EQ(W(4, 1), "E");
  EXPECT_EQ(W(4, 2), "");
  EXPECT_EQ(AdenWorkLoadReport(r),
            SJ(u8"読み込み 4 件中 3 件の該当するワークデータを登録しました."));
  // Both values into work 3 and 4.
  EXPECT_EQ(LoadAdenWorkByRaceId(a_, {"0524310205,E,F"}, kAdenWork34).assigned, 1);
  EXPECT_EQ(W(4, 3), "E");
  EXPECT_EQ(W(4, 4), "F");
  const AdenWorkLoad none = LoadAdenWorkByRaceId(a_, {"0524310209,X", "0524310210,Y"}, 0);
  EXPECT_EQ(AdenWorkLoadReport(none), SJ(u8"登録可能ワークデータが見つかりませんでした.(2)"));
}

TEST_F(CardAnalysisWorkTest, LoadsByHorseKeyOrKatakanaName) {
  AddRunner(1);
  AddRunner(2);
  a_.Runners[1].Uma.UXName = SJ(u8"アイウエオ");
  const std::vector<std::string> lines = {
      "2019105431,7",         // a 10-digit pedigree number
      SJ(u8"$アイウエオ,5"),  // a name after "$"
      SJ(u8"メモ,abc"),       // a name no runner has
      "only-one-field",
  };
  const AdenWorkLoad r = LoadAdenWorkByName(a_, lines, 1, false);
  EXPECT_EQ(W(0, 2), "7");
  EXPECT_EQ(W(1, 2), "5");
  EXPECT_EQ(r.read, 3);
  EXPECT_EQ(r.assigned, 2);
  LoadAdenWorkByName(a_, {"UX19105432\t8\t9"}, kAdenWork12, true);
  EXPECT_EQ(W(1, 1), "8");
  EXPECT_EQ(W(1, 2), "9");
}

TEST_F(CardAnalysisWorkTest, CountsAndClearsTheDestinationBeforeALoad) {
  AddRunner(1);
  W(0, 3) = "a";
  W(0, 4) = "b";
  EXPECT_EQ(CountAdenWorkDest(a_, kAdenWork34), 1);
  ClearAdenWorkDest(a_, kAdenWork34, false);
  EXPECT_EQ(W(0, 4), "b");
  ClearAdenWorkDest(a_, kAdenWork34, true);
  EXPECT_EQ(W(0, 4), "");
  EXPECT_EQ(AdenWorkDestText(kAdenWork12), "1+2");
}

}  // namespace
}  // namespace zelq
