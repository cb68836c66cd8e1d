// The card analysis's work-data copies on hand-made runners of race 1 and 2
// of 2024-06-01 at racecourse 05: the merge of an existing text, the order
// within each race, the refusals, and the copies back into the comment and
// horse-mark stores with their tallies.
#include <gtest/gtest.h>

#include <filesystem>

#include "aden_work_fixture.h"
#include "devtools/jv_record_builder.h"
#include "foundation/sjis_literal.h"
#include "screens/analysis/card_analysis/aden_work_copy.h"
#include "screens/analysis/card_analysis/aden_analysis.h"
#include "support/test_vlm.h"
#include "userdata/comment_stores.h"
#include "userdata/marks_horse.h"

namespace zelq {
namespace {

class FakeWorkHost : public AdenWorkHost {
 public:
  bool Confirm(std::string_view) override { return true; }
  void Say(std::string_view m) override { said.emplace_back(m); }
  bool InputText(std::string_view, std::string_view, std::string* text) override {
    *text = typed;
    return true;
  }
  int AskImportMode() override { return mode; }
  int AskOverwrite(int*, std::string_view, std::string_view, std::string_view) override {
    ++asked;
    return 2;
  }
  bool SkipSameText() override { return skipSame; }
  std::string Separator() override { return SJ(u8"▼"); }

  int mode = 1, asked = 0;
  bool skipSame = true;
  std::string typed;
  std::vector<std::string> said;
};

class CardAnalysisWorkCopyTest : public test::VlmTest {
 protected:
  void SetUp() override { a_.YearYY = "24"; }
  void AddRunner(int n, const char* race = "01", int waku = 1) {
    a_.Rows.push_back(a_.RunnerCount());
    a_.Runners.push_back(test::WorkRunner(n, race, waku, "2020100" + std::to_string(n)));
  }
  std::string& W(int runner, int k) {
    return a_.Runners[static_cast<size_t>(runner)].Work[static_cast<size_t>(k - 1)];
  }

  CardAnalysis a_;
  FakeWorkHost host_;
};

TEST_F(CardAnalysisWorkCopyTest, WorkOneIntoWorkTwoFollowsTheMode) {
  struct Case {
    int mode;
    bool skipSame;
    const char *w1, *w2, *result;
    int asked;
  } const kCases[] = {
      {5, true, "a", "a", "a", 0},   // equal texts store without asking
      {5, false, "a", "a", "a", 1},  // the same text follows the mode (here: skip)
      {3, true, "b", "a",
       "a\x81\xa5"
       "b",
       0},
      {4, true, "b", "a",
       "b\x81\xa5"
       "a",
       0},
      {1, true, "b", "a", "b", 0},
      {2, true, "b", "", "b", 0},  // an empty destination takes the value
  };
  for (const Case& c : kCases) {
    a_ = CardAnalysis();
    a_.YearYY = "24";
    AddRunner(1);
    W(0, 1) = c.w1;
    W(0, 2) = c.w2;
    host_ = FakeWorkHost();
    host_.mode = c.mode;
    host_.skipSame = c.skipSame;
    EXPECT_GE(CopyToAdenWork(a_, host_, 160 + 1), 0);
    EXPECT_EQ(W(0, 2), c.result) << "mode " << c.mode;
    EXPECT_EQ(host_.asked, c.asked) << "mode " << c.mode;
  }
}

TEST_F(CardAnalysisWorkCopyTest, OrderWithinEachRaceAndTypedText) {
  AddRunner(1);
  AddRunner(2);
  AddRunner(1, "02");
  AddRunner(3);
  EXPECT_EQ(CopyToAdenWork(a_, host_, 730), 4);
  EXPECT_EQ(W(0, 1), "01");
  EXPECT_EQ(W(1, 1), "02");
  EXPECT_EQ(W(2, 1), "01");
  EXPECT_EQ(W(3, 1), "03");
  host_.typed = "x";
  EXPECT_EQ(CopyToAdenWork(a_, host_, 3), 4);
  EXPECT_EQ(W(3, 4), "x");
}

TEST_F(CardAnalysisWorkCopyTest, RefusesSourcesNotRead) {
  AddRunner(1);
  EXPECT_EQ(CopyToAdenWork(a_, host_, 390), kAdenWorkRefused);
  EXPECT_EQ(CopyToAdenWork(a_, host_, 410), kAdenWorkRefused);
  EXPECT_EQ(CopyToAdenWork(a_, host_, 50), kAdenWorkRefused);
  a_.CardSource = kAdenSpecialRegs;
  EXPECT_EQ(CopyToAdenWork(a_, host_, 40), kAdenWorkRefused);
  ASSERT_EQ(host_.said.size(), 4u);
  EXPECT_EQ(host_.said[0], SJ(u8"マイニングが読み込まれていません"));
  EXPECT_EQ(host_.said[1], SJ(u8"外部指数２が読み込まれていません"));
  EXPECT_EQ(host_.said[2],
            SJ(u8"前走結果コメント を読み込むためには、事前に前走データを読み込んで下さい"));
  EXPECT_EQ(host_.said[3], SJ(u8"特別登録からの仮想出馬表では、結果コメント は読み込めません"));
  EXPECT_EQ(CopyFromAdenWork(a_, host_, 40).total, 0);
  EXPECT_EQ(host_.said.back(), SJ(u8"特別登録からの仮想出馬表では、結果コメント は設定できません"));
}

TEST_F(CardAnalysisWorkCopyTest, WorkIntoHorseMarksTalliesSetSameAndRefused) {
  AddRunner(1);
  AddRunner(2);
  AddRunner(3);
  AddRunner(4);
  W(0, 1) = SJ(u8"◎本命");
  W(1, 1) = SJ(u8"○");
  W(2, 1) = SJ(u8"▲");
  a_.Runners[2].UmaMark[0] = SJ(u8"▲");
  const AdenWorkTally t = CopyFromAdenWorkToUMark(a_, host_, 10);
  EXPECT_EQ(t.added, 2);
  EXPECT_EQ(t.same, 1);
  EXPECT_EQ(GetUmaMark("0524310101", 1), SJ(u8"◎"));
  EXPECT_EQ(GetUmaMark("0524310102", 1), SJ(u8"○"));
  EXPECT_EQ(a_.Runners[0].UmaMark[0], SJ(u8"◎"));
  ASSERT_FALSE(host_.said.empty());
  const std::string& report = host_.said.back();
  EXPECT_NE(report.find(SJ(u8"　　設定　：   2 件")), std::string::npos);
  EXPECT_NE(report.find(SJ(u8"　　同一　：   1 件")), std::string::npos);
}

TEST_F(CardAnalysisWorkCopyTest, WorkIntoForecastAndRaceComments) {
  AddRunner(1);
  AddRunner(2);
  AddRunner(1, "02");
  W(0, 1) = "first";
  W(1, 1) = "second";
  W(2, 1) = "other";
  const AdenWorkTally t = CopyFromAdenWork(a_, host_, 30);
  EXPECT_EQ(t.added, 3);
  std::string text;
  ASSERT_TRUE(GetYosKekComment("0524310102", 0, &text));
  EXPECT_EQ(text, "second");
  // A race comment once per race, from the race's first shown runner.
  const AdenWorkTally r = CopyFromAdenWork(a_, host_, 120);
  EXPECT_EQ(r.total, 2);
  ASSERT_TRUE(GetRaceComment("05243101", &text));
  EXPECT_EQ(text, "first");
  EXPECT_NE(host_.said.back().find(SJ(u8"以上合計 2 件のレースコメントを処理しました.")),
            std::string::npos);
}

// "カーソル位置の項目": the column's lines keyed by race id or runner key;
// a runner takes the first pair of its key, each pair once; lines without
// a runner key or a value are passed over.
TEST_F(CardAnalysisWorkCopyTest, TheCursorColumnByItsRunnerKeys) {
  AddRunner(1);
  AddRunner(2);
  AddRunner(3);
  AddRunner(1, "02");
  const std::vector<std::string> lines = {"202406010503010101,abc",
                                          "202406010503010102,",
                                          "0524310103,ghi",
                                          "RX0524310103,second",
                                          "x,y",
                                          "0524310201,jkl,extra"};
  EXPECT_EQ(CopyToAdenWork(a_, host_, 600, lines), 3);
  EXPECT_EQ(W(0, 1), "abc");
  EXPECT_EQ(W(1, 1), "");
  EXPECT_EQ(W(2, 1), "ghi");
  EXPECT_EQ(W(3, 1), "jkl");
  EXPECT_TRUE(host_.said.empty());
  // No pair at all says so; no lines (outside the list view) does nothing.
  EXPECT_EQ(CopyToAdenWork(a_, host_, 601, {"x,y", "0524310101,"}), kAdenWorkRefused);
  ASSERT_EQ(host_.said.size(), 1u);
  EXPECT_EQ(host_.said[0], SJ(u8"ワークデータとして有効なデータが見つかりません."));
  EXPECT_EQ(CopyToAdenWork(a_, host_, 601), kAdenWorkRefused);
  EXPECT_EQ(host_.said.size(), 1u);
  EXPECT_EQ(W(0, 2), "");
}

// "父の父名" and "母の母名" from the breeding records of the horse's sire
// and second dam: the sire's sire without its blanks, the second dam with
// its full-width letters made half-width.
TEST_F(CardAnalysisWorkCopyTest, TheSiresSireAndTheDamsDam) {
  std::filesystem::create_directories(env_.dir() / "DATA");
  auto breeding = [this](int number, const std::string& name, int sex, int sire) {
    devtools::JvRecordBuilder hn("HN");
    hn.Header('1', "20240101").Set("HansyokuNum", number).Set("Bamei", name).Set("SexCD", sex);
    if (sire != 0) hn.Set("HansyokuFNum", sire);
    ASSERT_TRUE(hn.ok()) << hn.error();
    ASSERT_EQ(env_.vlm().DispatchRecord(hn.Take()), 1);
  };
  breeding(40000001, SJ(u8"ソフ　ウマ"), 1, 0);
  breeding(30000001, SJ(u8"チチウマ"), 1, 40000001);
  breeding(30000002, SJ(u8"ソボウマＩＩ"), 2, 0);
  AddRunner(1);
  AddRunner(2);  // no breeding numbers: nothing
  a_.Runners[0].Uma.UXKtF1Code = 30000001;
  a_.Runners[0].Uma.UXKtM2Code = 30000002;
  EXPECT_EQ(CopyToAdenWork(a_, host_, 700), 1);
  EXPECT_EQ(W(0, 1), SJ(u8"ソフウマ"));
  EXPECT_EQ(CopyToAdenWork(a_, host_, 711), 1);
  EXPECT_EQ(W(0, 2), SJ(u8"ソボウマII"));
  EXPECT_EQ(W(1, 1), "");
  EXPECT_EQ(W(1, 2), "");
}

}  // namespace
}  // namespace zelq
