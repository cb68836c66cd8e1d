// The card analysis's comments in bulk on hand-made runners of races 1 and
// 2 of 2024-06-01 at racecourse 05: a race once per race, undrawn runners
// left out of result comments, the same text following the mode, the
// report, the refusal and the bulk delete.
#include <gtest/gtest.h>

#include "aden_work_fixture.h"
#include "foundation/sjis_literal.h"
#include "screens/analysis/card_analysis/aden_bulk_comments.h"
#include "screens/analysis/card_analysis/aden_analysis.h"
#include "support/test_vlm.h"
#include "userdata/comment_stores.h"
#include "userdata/marks_lines.h"

namespace zelq {
namespace {

// The helpers ignore the return value: a comment that is not there reads as an empty string, which
// the tests compare with.
std::string YkText(const char* key, int kind) {
  std::string t;
  GetYosKekComment(key, kind, &t);
  return t;
}
std::string RcText(const char* key) {
  std::string t;
  GetRaceComment(key, &t);
  return t;
}
std::string KolText(const char* key, int kind) {
  std::string t;
  GetKolComment(key, "0601", kind, false, &t);
  return t;
}

// Answers the questions of the bulk work from its fields, so a test sets mode, skipSame and
// separator beforehand and reads the messages from `said` afterwards.
class BulkCommentHost : public AdenWorkHost {
 public:
  bool Confirm(std::string_view) override { return true; }
  void Say(std::string_view m) override { said.emplace_back(m); }
  bool InputText(std::string_view, std::string_view, std::string*) override { return false; }
  int AskImportMode() override { return mode; }
  int AskOverwrite(int*, std::string_view, std::string_view, std::string_view) override {
    return 0;
  }
  bool SkipSameText() override { return skipSame; }
  std::string Separator() override { return separator; }

  // Mode 3 joins the new text behind the old one, and mode 4 puts it in front.
  int mode = 3;
  bool skipSame = true;
  std::string separator = "/";
  std::vector<std::string> said;
};

class CardAnalysisBulkCommentsTest : public test::VlmTest {
 protected:
  // The comment keys hold the year, which no load fills in here.
  void SetUp() override { a_.YearYY = "24"; }
  void AddRunner(int n, const char* race = "01", int waku = 1) {
    // The row goes in first: RunnerCount() is then the index the next push_back gives the runner.
    // In the other order each row would point one past its runner.
    a_.Rows.push_back(a_.RunnerCount());
    a_.Runners.push_back(test::WorkRunner(n, race, waku, "2020100" + std::to_string(n)));
  }
  AdenWorkTally Set(int kind, const std::string& text) {
    // The callback stands in for the text prompt: it keeps the caption, hands over the text and
    // returns true to accept it.
    return SetAdenBulkComment(a_, host_, kind, [&](std::string_view caption, std::string* t) {
      caption_ = caption;
      *t = text;
      return true;
    });
  }

  CardAnalysis a_;
  BulkCommentHost host_;
  std::string caption_;
};

TEST_F(CardAnalysisBulkCommentsTest, ARaceCommentOverScatteredRowsIsWrittenOnce) {
  // Race 01 comes up again after race 02, so a check against just the row before would write its
  // comment twice.
  AddRunner(1, "01");
  AddRunner(1, "02");
  AddRunner(2, "01");
  const AdenWorkTally t = Set(2, "x");
  EXPECT_EQ(caption_, SJ(u8"一括して設定する [レースコメント] の内容を指定して下さい"));
  EXPECT_EQ(t.added, 2);
  EXPECT_EQ(t.total, 2);
  EXPECT_EQ(RcText("05243101"), "x");
  EXPECT_EQ(RcText("05243102"), "x");
  // back() on an empty vector is undefined, so the test ends here if no message was given.
  ASSERT_FALSE(host_.said.empty());
  const std::string expected =
      SJ(u8"　　新規　：   2 件\r\n　　上書　：   0 件\r\n　　結合　：   0 件\r\n"
         u8"　　同一　：   0 件\r\n　　パ ス 　：   0 件\r\n　　不可　：   0 件\r\n\r\n"
         u8"以上合計 2 件のレースコメントを処理しました.\r\n(重複は除く)");
  EXPECT_EQ(host_.said.back(), expected);
}

TEST_F(CardAnalysisBulkCommentsTest, ResultCommentsLeaveUndrawnRunnersOutAndJoinsUseTheSeparator) {
  AddRunner(1);
  AddRunner(2, "01", 0);
  AddRunner(3);
  // Runner 3 alone has an old text, so one comment counts as new and one as joined.
  ASSERT_TRUE(SetYosKekComment("0524310103", "old", 1, false));
  AdenWorkTally t = Set(1, "new");
  EXPECT_EQ(t.total, 2);  // the undrawn runner is not counted
  EXPECT_EQ(t.added, 1);
  EXPECT_EQ(t.joined, 1);
  EXPECT_EQ(YkText("0524310101", 1), "new");
  EXPECT_EQ(YkText("0524310102", 1), "");
  EXPECT_EQ(YkText("0524310103", 1), "old/new");
  // An empty separator joins directly, before the old text in mode 4.
  host_.mode = 4;
  host_.separator.clear();
  // Runner 1 holds "new" from the first call, and "a" goes in front without a separator: "anew".
  t = Set(1, "a");
  EXPECT_EQ(YkText("0524310101", 1), "anew");
}

TEST_F(CardAnalysisBulkCommentsTest, TheSameTextFollowsTheModeWhenNotSkipped) {
  AddRunner(1);
  ASSERT_TRUE(SetYosKekComment("0524310101", "same", 0, false));
  // While skipSame is true an equal text is counted as the same and not joined.
  AdenWorkTally t = Set(0, "same");
  EXPECT_EQ(t.same, 1);
  host_.skipSame = false;
  host_.mode = 3;
  t = Set(0, "same");
  EXPECT_EQ(t.joined, 1);
  EXPECT_EQ(YkText("0524310101", 0), "same/same");
  // The forecast of an undrawn runner goes to the before-the-draw store.
  AddRunner(2, "01", 0);
  t = Set(0, "pre");
  // An undrawn runner's forecast is found by race key and horse key, not by horse number.
  EXPECT_EQ(GetVdumComment("05243101", "20201002"), "pre");
}

TEST_F(CardAnalysisBulkCommentsTest, SpecialRegistrationsAreRefusedAndDeletesTakeEveryShownRunner) {
  AddRunner(1, "01");
  AddRunner(2, "01");
  AddRunner(1, "02");
  a_.CardSource = kAdenSpecialRegs;
  const AdenWorkTally t = Set(0, "x");
  // The refusal comes before anything is counted, so the tally stays empty.
  EXPECT_EQ(t.total, 0);
  EXPECT_EQ(host_.said.back(),
            SJ(u8"特別登録からの仮想出馬表では、予想コメント の一括設定はできません"));
  a_.CardSource = kAdenDayList;
  Set(2, "r");
  Set(3, "k");
  EXPECT_EQ(KolText("0524310101", 0), "k");
  // The delete returns what it worked through: two races for kind 2, though three runners are
  // shown, and three runners for kind 3.
  EXPECT_EQ(DeleteAdenBulkComment(a_, host_, 2), 2);
  EXPECT_EQ(RcText("05243101"), "");
  EXPECT_EQ(RcText("05243102"), "");
  EXPECT_EQ(DeleteAdenBulkComment(a_, host_, 3), 3);
  EXPECT_EQ(KolText("0524310101", 0), "");
}

}  // namespace
}  // namespace zelq
