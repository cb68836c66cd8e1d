// The user's data on the results window: horse and race marks, added times,
// bulk comments and the mark notices of other windows.
#include <gtest/gtest.h>

#include <deque>

#include "app/tvlm.h"
#include "foundation/mark_colors.h"
#include "foundation/sjis_literal.h"
#include "results_fixture.h"
#include "screens/results/race/results_bulk_comments.h"
#include "screens/results/race/results_screen.h"
#include "screens/results/race/results_user_marks.h"
#include "screens/results/race/results_user_times.h"
#include "support/fake_common_dialogs.h"
#include "support/test_vlm.h"
#include "userdata/added_times.h"
#include "userdata/comment_editor_dialog.h"
#include "userdata/comment_state.h"
#include "userdata/comment_stores.h"
#include "userdata/marks_horse.h"
#include "userdata/marks_palette.h"
#include "userdata/marks_race.h"

namespace zelq {
namespace {

class ResultsUserDataTest : public test::VlmTest {
 protected:
  const std::string& LastSaid() {
    static const std::string none;
    return env_.messenger().texts().empty() ? none : env_.messenger().texts().back();
  }
  size_t SaidCount() { return env_.messenger().texts().size(); }
  static const SU_SD& Runner(const ResultsScreen& s, int n) { return s.sd().Runners[static_cast<size_t>(n - 1)]; }
  // Switches the horse-mark sets 2..8 on up to `last`, the rest off.
  void MarkSetsInUse(int last) {
    static constexpr int kFlag[9] = {0, 0, 43, 44, 78, 79, 80, 81, 82};
    for (int set = 2; set <= 8; ++set) Vlm().MainWindow.WindowFlag.SetOn(kFlag[set], set <= last);
  }
};

TEST_F(ResultsUserDataTest, HorseNineteenCarriesNoMarks) {
  test::StoreResultRace("2024060805020301", '7', 19);
  ResultsScreen s(nullptr);
  ASSERT_TRUE(s.OpenRace("05242301"));
  // The palette item on horse 19 is refused with its message.
  EXPECT_FALSE(ChooseResultMark(s, 19, 1, 0));
  EXPECT_EQ(LastSaid(), SJ(u8"馬番が19番以上の馬には馬印を打つことが出来ません"));
  // A palette item on horse 18 is stored and shown.
  ASSERT_TRUE(ChooseResultMark(s, 18, 1, 0));
  EXPECT_EQ(GetUmaMark("0524230118", 1), Runner(s, 18).UmaMarks[0]);
  EXPECT_NE(Runner(s, 18).UmaMarks[0], "  ");
  // Delete: horse 19 silently nothing, horse 18 cleared.
  const size_t said = SaidCount();
  EXPECT_FALSE(DeleteResultMark(s, 19, 3));
  EXPECT_EQ(SaidCount(), said);
  EXPECT_TRUE(DeleteResultMark(s, 18, 3));
  EXPECT_EQ(GetUmaMark("0524230118", 1), "  ");
  // Delete on a previous run's mark item changes nothing.
  EXPECT_FALSE(DeleteResultMark(s, 1, 194));
  // One mark to every runner: 1..18 get it, 19 is passed over in silence.
  env_.messenger().Script(Answer::kYes);
  ASSERT_TRUE(SetAllResultMarks(s, 100 + 1));
  EXPECT_EQ(env_.messenger().texts().back().find(SJ(u8"一括して全馬の [ 馬印1 ] に [ ")), 0u);
  for (int n = 1; n <= 18; ++n) EXPECT_EQ(Runner(s, n).UmaMarks[0], UmaMarkText(1, 1)) << n;
  EXPECT_NE(Runner(s, 19).UmaMarks[0], UmaMarkText(1, 1));
}

TEST_F(ResultsUserDataTest, ClearingAllClearsTheSetsInUse) {
  test::StoreResultRace("2024060805020301", '7', 3);
  MarkSetsInUse(3);
  for (int set = 1; set <= 4; ++set) ASSERT_TRUE(SetUmaMark("0524230102", "AB", true, set)) << set;
  ResultsScreen s(nullptr);
  ASSERT_TRUE(s.OpenRace("05242301"));
  struct Case {
    int tag;
    Answer answer;
    std::vector<int> cleared, kept;
  };
  const std::vector<Case> cases = {
      {0, Answer::kNo, {}, {1, 2, 3, 4}},   // not confirmed
      {2, Answer::kYes, {2}, {1, 3, 4}},    // one set
      {0, Answer::kYes, {1, 2, 3}, {4}},    // "全て": the sets in use only
  };
  for (const Case& c : cases) {
    env_.messenger().Script(c.answer);
    ClearAllResultMarks(s, c.tag);
    for (const int set : c.cleared) EXPECT_EQ(GetUmaMark("0524230102", set), "  ") << c.tag << " set " << set;
    for (const int set : c.kept) EXPECT_EQ(GetUmaMark("0524230102", set), "AB") << c.tag << " set " << set;
  }
  const std::string m = SJ(u8"[馬印");
  EXPECT_EQ(LastSaid(), SJ(u8"全馬の") + m + "1 :" + MarkSymbolText(1) + "]" + SJ(u8"と") + m + "2 :" +
                            MarkSymbolText(2) + "]" + SJ(u8"と") + m + "3 :" + MarkSymbolText(3) + "]" +
                            SJ(u8"をクリアしますか？"));
  EXPECT_EQ(Runner(s, 2).UmaMarks[0], "  ");
}

TEST_F(ResultsUserDataTest, AddedTimesAreCheckedAndStored) {
  test::StoreResultRace("2024060805020301", '7', 3);
  ResultsScreen s(nullptr);
  ASSERT_TRUE(s.OpenRace("05242301"));
  test::FakeCommonDialogs dialogs;
  std::string typed;
  dialogs.onValue = [&typed](ValueInputRequest& r) {
    r.value = typed;
    return true;
  };
  struct Case {
    const char* typed;
    bool stored;
    int value;  // stored afterwards
    const char8_t* said;
  };
  const Case cases[] = {
      {"10.0", false, 0, u8"値が不正です"},
      {"-10.0", false, 0, u8"値が不正です"},
      {"9.9", true, 99, nullptr},
      {"9.9", false, 99, nullptr},  // the same value again
      {"-1.5", true, -15, nullptr},
  };
  for (const Case& c : cases) {
    typed = c.typed;
    const size_t said = SaidCount();
    EXPECT_EQ(EnterResultAddedTime(s, 2), c.stored) << c.typed;
    EXPECT_EQ(GetFukaTime("0524230102"), c.value) << c.typed;
    EXPECT_EQ(Runner(s, 2).FukaTime, c.value) << c.typed;
    if (c.said != nullptr) {
      EXPECT_EQ(LastSaid(), detail::SjisFromU8(c.said)) << c.typed;
    } else {
      EXPECT_EQ(SaidCount(), said) << c.typed;
    }
  }
  EXPECT_NE(dialogs.values.back().prompt.find(SJ(u8"[2着 2番] のゼルク２")), std::string::npos);
  // Delete clears it; clearing all with one value asks nothing.
  ASSERT_TRUE(SetFukaTime("0524230103", 5, true));
  ASSERT_TRUE(s.OpenRace("05242301"));
  EXPECT_TRUE(DeleteResultAddedTime(s, 2));
  EXPECT_EQ(GetFukaTime("0524230102"), 0);
  const size_t said = SaidCount();
  EXPECT_TRUE(ClearAllResultAddedTimes(s));
  EXPECT_EQ(SaidCount(), said);
  EXPECT_EQ(GetFukaTime("0524230103"), 0);
  // One value for every finisher after the question.
  typed = "0.5";
  env_.messenger().Script(Answer::kYes);
  EXPECT_TRUE(SetAllResultAddedTimes(s));
  EXPECT_EQ(LastSaid(), SJ(u8"入線した全馬の付加タイムを[0.5]に設定しますか？"));
  for (int n = 1; n <= 3; ++n) EXPECT_EQ(GetFukaTime("05242301" + std::string("0") + std::to_string(n)), 5) << n;
  typed = "-10.0";
  EXPECT_FALSE(SetAllResultAddedTimes(s));
  EXPECT_EQ(LastSaid(), SJ(u8"値が不正です"));
}

TEST_F(ResultsUserDataTest, HorseNineteenGetsNoAddedTime) {
  test::StoreResultRace("2024060805020301", '7', 19);
  ResultsScreen s(nullptr);
  ASSERT_TRUE(s.OpenRace("05242301"));
  EXPECT_FALSE(EnterResultAddedTime(s, 19));
  EXPECT_EQ(LastSaid(), SJ(u8"馬番19番以降の馬には付加タイムは設定できません"));
}

// The processing choice: the import mode first, then the scripted answers
// of the per-runner questions.
class ScriptedChoice final : public CommentChoiceDialog {
 public:
  std::deque<int> answers;
  std::vector<CommentChoiceRequest> requests;
  int Choose(const CommentChoiceRequest& r) override {
    requests.push_back(r);
    if (answers.empty()) return 0;
    const int a = answers.front();
    answers.pop_front();
    return a;
  }
};

TEST_F(ResultsUserDataTest, BulkCommentStoppedAtTheThirdRunnerKeepsTheFirstTwo) {
  test::StoreResultRace("2024060805020301", '7', 4);
  for (int n = 1; n <= 4; ++n) {
    ASSERT_TRUE(SetYosKekComment("05242301" + std::string("0") + std::to_string(n), "old", 1, false));
  }
  ResultsScreen s(nullptr);
  ASSERT_TRUE(s.OpenRace("05242301"));
  test::FakeCommonDialogs dialogs;
  dialogs.onText = [](std::string* text) {
    *text = "  new ";
    return true;
  };
  ScriptedChoice choice;
  Comments().choice = &choice;
  choice.answers = {5, 1, 3, 0};  // ask each time; replace, join after, stop
  EXPECT_EQ(SetAllResultComments(s, kBulkResult), 2);
  Comments().choice = nullptr;
  EXPECT_EQ(dialogs.captions.back(), SJ(u8"[結果コメント] 一括設定"));
  const std::string joined = "old" + Vlm().MainWindow.CommentSeparator + "new";
  const std::string expected[] = {"new", joined, "old", "old"};
  for (int n = 1; n <= 4; ++n) {
    std::string text;
    GetYosKekComment("05242301" + std::string("0") + std::to_string(n), 1, &text);
    EXPECT_EQ(text, expected[n - 1]) << n;
  }
  ASSERT_EQ(choice.requests.size(), 4u);
  EXPECT_EQ(choice.requests[1].title.find("["), 0u);
  EXPECT_NE(choice.requests[1].title.find(SJ(u8"]の結果コメント")), std::string::npos);
}

TEST_F(ResultsUserDataTest, RaceMarkOfAnotherRaceChangesOnlyTheOtherRunsMarks) {
  test::StoreResultRace("2024051805020101", '7', 3);  // every runner's previous run
  test::StoreResultRace("2024060105030101", '7', 3);  // the shown race
  test::StoreResultRace("2024060805020301", '7', 3);  // every runner's next run
  ResultsScreen s(nullptr);
  ASSERT_TRUE(s.OpenRace("05243101"));
  for (int n = 1; n <= 3; ++n) {
    s.PrepareItem(n, 100);
    s.PrepareItem(n, 101);
  }
  ASSERT_EQ(Runner(s, 1).Prev.PrevId.substr(0, 16), "2024051805020101");
  ASSERT_EQ(Runner(s, 1).Next.NextId.substr(0, 16), "2024060805020301");
  // This race's own mark changes quietly in the store: only a reload shows it.
  ASSERT_TRUE(SetRaceMark("05243101", "01ABCD", 2, false));
  ASSERT_TRUE(SetRaceMark("05242101", "02PREV", 2, true));
  ASSERT_TRUE(SetRaceMark("05242301", "03NEXT", 2, true));
  for (int n = 1; n <= 3; ++n) {
    EXPECT_EQ(Runner(s, n).Prev.RaceMarks[1], "02PREV") << n;
    EXPECT_EQ(Runner(s, n).Next.RaceMarks[1], "03NEXT") << n;
    EXPECT_EQ(Runner(s, n).Prev.RaceMarks[0], "      ") << n;
  }
  EXPECT_EQ(s.sd().RaceMarks[1], "      ");
  // A change of this race reloads everything.
  ASSERT_TRUE(SetRaceMark("05243101", "01ABCD", 1, true));
  EXPECT_EQ(s.sd().RaceMarks[0], "01ABCD");
  EXPECT_EQ(s.sd().RaceMarks[1], "01ABCD");
}

}  // namespace
}  // namespace zelq
