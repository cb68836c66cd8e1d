// The horse list's commands on the check lists: which rows take part, the
// questions, the limits and the refresh notices that follow.
#include "screens/horse/search/suma_check_lists.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "app/tvlm.h"
#include "foundation/messages.h"
#include "foundation/refresh.h"
#include "foundation/refresh_codes.h"
#include "foundation/sjis_literal.h"
#include "screens/horse/search/suma_list.h"
#include "suma_records.h"
#include "support/test_vlm.h"
#include "userdata/check_lists_state.h"
#include "userdata/userdata_dialogs.h"

namespace zelq {
namespace {

// Pads n with zeros behind 211 to an eight-digit key, so 1 gives 21100001 and 12 gives 21100012. n
// may have at most five digits: with six, the unsigned subtraction wraps round and the string
// constructor throws.
std::string CheckKey(int n) { return "211" + std::string(5 - std::to_string(n).size(), '0') + std::to_string(n); }

// Answers the check type question from a queue the test fills and logs how it was asked. The other
// dialogs return at once with a refusal or an empty result.
class CheckTypeDialogs final : public UserDataDialogs {
 public:
  bool InputText(std::string_view, std::string_view, std::string&) override { return false; }
  std::string SelectRaceMark(bool, bool) override { return {}; }
  // The entry is logged before the queue is looked at, so a cancelled question counts as asked
  // too. An empty queue returns -1, which the tests use as the cancelled dialog.
  int SelectCheckType(int family, int mode, std::string_view name, int) override {
    asked.push_back(std::to_string(family) + "/" + std::to_string(mode) + "/" + std::string(name));
    if (types.empty()) return -1;
    const int t = types.front();
    types.pop_front();
    return t;
  }
  std::string ChooseFile(std::string_view, bool) override { return {}; }
  bool ConfirmByNumber(std::string_view) override { return false; }
  int SelectCourseGroup(std::string_view, int, int) override { return -1; }
  std::deque<int> types;
  std::vector<std::string> asked;
};

// Keeps the notices in order of arrival with their parameter, so a test can compare the whole
// sequence and not just its length.
class CheckNotices final : public RefreshReceiver {
 public:
  void OnRefresh(int code, intptr_t param) override { got.emplace_back(code, param); }
  int Count(int code) const {
    int n = 0;
    for (const auto& g : got) n += g.first == code;
    return n;
  }
  std::vector<std::pair<int, intptr_t>> got;
};

class SumaCheckListsTest : public test::VlmTest {
 protected:
  SumaCheckListsTest() {
    SetUserDataDialogs(&dialogs_);
    Vlm().receivers().Add(&notices_);
  }
  // The body runs before dialogs_ and notices_ are destroyed, so taking both back here leaves no
  // pointer to a dead member for the next test.
  ~SumaCheckListsTest() override {
    Vlm().receivers().Remove(&notices_);
    SetUserDataDialogs(nullptr);
  }
  // Horses 1..n stored and listed.
  void ListHorses(int n) {
    // A failed ASSERT leaves this helper but not the calling test, which then goes on with fewer
    // rows.
    for (int i = 1; i <= n; ++i) {
      test::SumaHorse h;
      h.key = CheckKey(i);
      ASSERT_TRUE(Vlm().StoreUmaRecord(test::SumaUmRecord(h)));
      ASSERT_TRUE(list_.AddHorseByKey(CheckKey(i)));
    }
  }
  // Rows that carry only names (no store needed).
  void NameRows(const std::vector<std::string>& names, SumaNameKind kind) {
    // Keys follow the position, so row 0 gets 21100001. The kind picks the one name field that is
    // filled.
    for (size_t i = 0; i < names.size(); ++i) {
      TXuma h;
      h.UXCode = CheckKey(static_cast<int>(i) + 1);
      (kind == SumaNameKind::kSire ? h.FatherName : kind == SumaNameKind::kOwner ? h.OwnerName : h.BreederName) =
          names[i];
      list_.Horses.push_back(h);
    }
  }
  // Questions and reports land in the same list, so back() is the latest text of either sort.
  const std::vector<std::string>& Said() { return env_.messenger().texts(); }
  SumaList list_;
  CheckTypeDialogs dialogs_;
  CheckNotices notices_;
};

TEST_F(SumaCheckListsTest, RegisteringAllKeepsListedDatesAndCountsOnlyNewHorses) {
  ListHorses(5);
  CheckHorseList& horses = CheckHorses();
  // Horses 2 and 4 are check horses beforehand, with type 1 and an old date. Registering all five
  // must turn their type into 3 but leave the date, and the report counts 5 - 2 = 3 new horses.
  for (const int n : {2, 4}) {
    horses.AddCheckHorse(CheckKey(n), 1);
    horses.SetCheckHorseDate(horses.FindCheckHorse(CheckKey(n)), "240101");
  }
  // The list shows a name of its own for one horse; it keeps showing it.
  list_.Horses[2].UXName = SJ(u8"ベツメイ");
  // Drops the notices caused by the setup, so that the comparison below sees the batch alone.
  notices_.got.clear();
  ASSERT_TRUE(SetSumaCheckHorses(list_, SumaScope::kAll, 3));
  ASSERT_EQ(horses.count(), 5);
  for (int n = 1; n <= 5; ++n) {
    const int at = horses.FindCheckHorse(CheckKey(n));
    ASSERT_GE(at, 0) << n;
    EXPECT_EQ(horses.entry(at).type, 3) << n;
    EXPECT_EQ(horses.GetCheckHorseDate(at), n == 2 || n == 4 ? "240101" : "240601") << n;
  }
  EXPECT_EQ(Said().back(), SJ(u8"3 頭　チェック馬に新たに登録しました"));
  EXPECT_EQ(list_.Horses[2].UXName.view(), SJ(u8"ベツメイ"));
  // One notice for the batch.
  EXPECT_EQ(notices_.got, (std::vector<std::pair<int, intptr_t>>{{kRefreshCheckUma, 0}}));
  // The batch must not leave drawing suppressed when it returns.
  EXPECT_FALSE(horses.drawSuppressed());
}

TEST_F(SumaCheckListsTest, AHorseTheDataDoesNotKnowIsNeitherRegisteredNorCounted) {
  ListHorses(1);
  TXuma unknown;
  unknown.UXCode = "29999999";
  // The row has a key and a name but no record behind it, so the batch has to pass it over without
  // touching the name shown.
  unknown.UXPtr = kUXPtrNone;
  unknown.UXName = SJ(u8"ナゾ");
  list_.Horses.push_back(unknown);
  ASSERT_TRUE(SetSumaCheckHorses(list_, SumaScope::kAll, 0));
  EXPECT_EQ(CheckHorses().count(), 1);
  EXPECT_LT(CheckHorses().FindCheckHorse("29999999"), 0);
  EXPECT_EQ(Said().back(), SJ(u8"1 頭　チェック馬に新たに登録しました"));
  EXPECT_EQ(list_.Horses[1].UXName.view(), SJ(u8"ナゾ"));
}

TEST_F(SumaCheckListsTest, QuestionsDecideWhetherTheBatchRuns) {
  // Closing the question counts as yes for all horses but as no for the marked ones, so the two
  // scopes must not share one test of the answer.
  const struct {
    SumaScope scope;
    Answer answer;
    bool runs;
  } cases[] = {{SumaScope::kAll, Answer::kYes, true},     {SumaScope::kAll, Answer::kNo, false},
               {SumaScope::kAll, Answer::kCancel, true},  // closed without an answer
               {SumaScope::kMarked, Answer::kYes, true},  {SumaScope::kMarked, Answer::kCancel, false}};
  ListHorses(2);
  list_.Horses[1].Mark = 1;
  for (const auto& c : cases) {
    // Without this the horses of an earlier case would still be counted in the next one.
    CheckHorses().ClearCheckHorseList();
    env_.messenger().Script(c.answer);
    EXPECT_EQ(SetSumaCheckHorses(list_, c.scope, 0), c.runs);
    // A batch that runs adds both horses for kAll and one for kMarked, since only the second row
    // is marked.
    EXPECT_EQ(CheckHorses().count(), !c.runs ? 0 : c.scope == SumaScope::kAll ? 2 : 1);
  }
  // An empty list asks nothing.
  SumaList empty;
  const size_t said = Said().size();
  EXPECT_FALSE(SetSumaCheckHorses(empty, SumaScope::kAll, 0));
  EXPECT_FALSE(DeleteSumaCheckHorses(empty, SumaScope::kAll));
  EXPECT_EQ(Said().size(), said);
}

TEST_F(SumaCheckListsTest, BatchStopsAtTheCheckHorseLimitAfterWhatItAdded) {
  ListHorses(3);
  CheckHorseList& horses = CheckHorses();
  UmaIndexEntry e;
  e.UXPtr = 0;  // a filled entry: no lookup
  // Leaves exactly one free place. The filler keys start with 3 and so cannot meet the listed
  // keys, which start with 211.
  for (int i = 0; i < CheckHorseList::kLimit - 1; ++i) {
    e.UXCode = "3" + std::string(7 - std::to_string(i).size(), '0') + std::to_string(i);
    ASSERT_TRUE(horses.AddCheckHorseRecord(e, 0));
  }
  ASSERT_TRUE(SetSumaCheckHorses(list_, SumaScope::kAll, 5));
  EXPECT_EQ(horses.count(), CheckHorseList::kLimit);
  EXPECT_EQ(horses.CheckHorseType(list_.Horses[0].UXCode.view()), 5);
  // The first listed horse takes the last place and the second meets the limit. The limit text
  // therefore comes before the count, which still reports the 1 horse added.
  const std::vector<std::string> tail(Said().end() - 2, Said().end());
  EXPECT_EQ(tail, (std::vector<std::string>{SJ(u8"これ以上チェック馬に登録できません"),
                                            SJ(u8"1 頭　チェック馬に新たに登録しました")}));
}

TEST_F(SumaCheckListsTest, RemovalSendsOneNoticePerRemovedHorse) {
  ListHorses(5);
  for (const int n : {1, 3, 5}) CheckHorses().AddCheckHorse(CheckKey(n), 2);
  notices_.got.clear();
  ASSERT_TRUE(DeleteSumaCheckHorses(list_, SumaScope::kAll));
  EXPECT_EQ(CheckHorses().count(), 0);
  std::vector<std::pair<int, intptr_t>> expected;
  // Unlike registering, which sends one notice with 0, removal passes the key as a number, such as
  // 21100001. Horses 2 and 4 are listed but no check horses, so they send nothing.
  for (const int n : {1, 3, 5}) expected.emplace_back(kRefreshCheckUma, std::stoi(CheckKey(n)));
  EXPECT_EQ(notices_.got, expected);

  // No leaves the list as it was.
  CheckHorses().AddCheckHorse(CheckKey(2), 2);
  env_.messenger().Script(Answer::kNo);
  EXPECT_FALSE(DeleteSumaCheckHorses(list_, SumaScope::kAll));
  EXPECT_EQ(CheckHorses().count(), 1);
}

TEST_F(SumaCheckListsTest, MarkedRemovalTakesOnlyMarkedRowsWithADigitKey) {
  ListHorses(3);
  for (int n = 1; n <= 3; ++n) CheckHorses().AddCheckHorse(CheckKey(n), 0);
  list_.Horses[0].Mark = 1;
  list_.Horses[1].Mark = 3;  // marked and found by the search
  // A marked row whose key does not start with a digit is passed over.
  TXuma odd;
  odd.UXCode = "X1100001";
  odd.Mark = 1;
  list_.Horses.push_back(odd);
  notices_.got.clear();
  ASSERT_TRUE(DeleteSumaCheckHorses(list_, SumaScope::kMarked));
  EXPECT_LT(CheckHorses().FindCheckHorse(CheckKey(1)), 0);
  EXPECT_LT(CheckHorses().FindCheckHorse(CheckKey(2)), 0);
  EXPECT_GE(CheckHorses().FindCheckHorse(CheckKey(3)), 0);
  // One notice each for horses 1 and 2; the row with the odd key sends none.
  EXPECT_EQ(notices_.Count(kRefreshCheckUma), 2);
}

TEST_F(SumaCheckListsTest, CursorRowGoesOnAndOffAlone) {
  ListHorses(3);
  list_.SortAscending = false;  // row 1 shows the last entry
  SetSumaCursorCheckHorse(list_, 1, 7);
  EXPECT_EQ(CheckHorses().CheckHorseType(CheckKey(3)), 7);
  // Rows count from 1, so with three horses 0 and 4 lie outside the list and must add nothing.
  SetSumaCursorCheckHorse(list_, 0, 7);
  SetSumaCursorCheckHorse(list_, 4, 7);
  EXPECT_EQ(CheckHorses().count(), 1);
  DeleteSumaCursorCheckHorse(list_, 1);
  EXPECT_EQ(CheckHorses().count(), 0);
}

TEST_F(SumaCheckListsTest, MarkingByTypeKeepsOtherMarks) {
  ListHorses(4);
  CheckHorses().AddCheckHorse(CheckKey(1), 3);
  CheckHorses().AddCheckHorse(CheckKey(2), 5);
  CheckHorses().AddCheckHorse(CheckKey(4), 3);
  list_.Horses[2].Mark = 1;  // no check horse, marked before
  // The result counts the two horses of type 3, while MarkCount below also includes the third row,
  // marked beforehand.
  EXPECT_EQ(MarkSumaCheckHorseType(list_, 3), 2);
  std::vector<int> marks;
  for (const TXuma& h : list_.Horses) marks.push_back(h.Mark);
  EXPECT_EQ(marks, (std::vector<int>{1, 0, 1, 1}));
  EXPECT_EQ(list_.MarkCount, 3);
}

TEST_F(SumaCheckListsTest, SireNamesAreTrimmedAndBlanksSkipped) {
  CheckSires().Add(SJ(u8"サンデー"), 2);
  NameRows({SJ(u8" サンデー "), "   ", SJ(u8"キタノ")}, SumaNameKind::kSire);
  // One queued type serves the whole batch; a second question would find the queue empty and read
  // as cancelled.
  dialogs_.types = {4};
  notices_.got.clear();
  ASSERT_TRUE(SetSumaCheckNames(list_, SumaNameKind::kSire, 0));
  EXPECT_EQ(dialogs_.asked, (std::vector<std::string>{"0/1/"}));
  // The trimmed name meets the entry already there and changes its type from 2 to 4, so one new
  // name makes two entries, not three.
  EXPECT_EQ(CheckSires().count(), 2);
  EXPECT_EQ(CheckSires().Type(SJ(u8"サンデー")), 4);
  EXPECT_EQ(CheckSires().Type(SJ(u8"キタノ")), 4);
  EXPECT_EQ(notices_.got, (std::vector<std::pair<int, intptr_t>>{{kRefreshCheckSire, 0}}));
  // The question is still the latest text: setting names ends without a report of how many were
  // added.
  EXPECT_EQ(Said().back(), SJ(u8"全馬の父を同一のタイプのチェック種牡馬に設定しますか？"));
}

TEST_F(SumaCheckListsTest, NoOrCancelChangesNothingAndSendsNothing) {
  NameRows({SJ(u8"キタノ")}, SumaNameKind::kSire);
  // The first pass agrees to the question and cancels the type dialog; the second answers No
  // before the dialog.
  for (const bool cancelType : {true, false}) {
    if (!cancelType) env_.messenger().Script(Answer::kNo);
    dialogs_.types.clear();  // the type dialog is cancelled
    EXPECT_FALSE(SetSumaCheckNames(list_, SumaNameKind::kSire, 0));
  }
  EXPECT_EQ(dialogs_.asked.size(), 1u);  // No never reaches the dialog
  EXPECT_EQ(CheckSires().count(), 0);
  EXPECT_TRUE(notices_.got.empty());
}

TEST_F(SumaCheckListsTest, FullSireListStopsTheLoopAndStillRefreshes) {
  CheckNameList& sires = CheckSires();
  // Fills all but one of the 60000 places. The first listed sire fits and the second is refused.
  for (int i = 0; i < 59999; ++i) ASSERT_TRUE(sires.Add("S" + std::to_string(i), 0));
  NameRows({SJ(u8"アイ"), SJ(u8"カイ"), SJ(u8"サイ")}, SumaNameKind::kSire);
  dialogs_.types = {1};
  notices_.got.clear();
  ASSERT_TRUE(SetSumaCheckNames(list_, SumaNameKind::kSire, 0));
  EXPECT_EQ(sires.count(), 60000);
  EXPECT_EQ(sires.Type(SJ(u8"アイ")), 1);
  EXPECT_EQ(sires.Find(SJ(u8"カイ")), -1);
  EXPECT_EQ(Said().back(), SJ(u8"これ以上の頭数を登録することはできません"));
  // The call still succeeds and sends its notice, because one sire was added before the list was
  // full.
  EXPECT_EQ(notices_.got, (std::vector<std::pair<int, intptr_t>>{{kRefreshCheckSire, 0}}));
}

TEST_F(SumaCheckListsTest, OwnersAndBreedersOfMarkedHorsesGoOnAndOff) {
  for (const SumaNameKind kind : {SumaNameKind::kOwner, SumaNameKind::kBreeder}) {
    list_.Horses.clear();
    notices_.got.clear();
    CheckNameList& names = SumaCheckNameList(kind);
    NameRows({SJ(u8"アオキ"), SJ(u8"イノウエ"), SJ(u8"ウエダ")}, kind);
    list_.Horses[0].Mark = 1;
    list_.Horses[2].Mark = 1;
    dialogs_.types = {6};
    ASSERT_TRUE(SetSumaCheckNames(list_, kind, 1));
    // Owners and breeders have separate lists: the name left over from the owner pass would
    // otherwise make this 3 in the breeder pass.
    EXPECT_EQ(names.count(), 2);
    EXPECT_EQ(names.Find(SJ(u8"イノウエ")), -1);
    EXPECT_EQ(Said().back().substr(0, SJ(u8"マーク馬の").size()), SJ(u8"マーク馬の"));

    // This name belongs to the unmarked row, so removal for marked horses must leave it. Adding it
    // directly sends no notice, which is why two are expected below: one for setting, one for
    // removing.
    names.Add(SJ(u8"イノウエ"), 0);
    ASSERT_TRUE(DeleteSumaCheckNames(list_, kind, 1));
    EXPECT_EQ(names.count(), 1);
    EXPECT_EQ(names.RowToIndex(1), names.Find(SJ(u8"イノウエ")));
    EXPECT_EQ(notices_.got, (std::vector<std::pair<int, intptr_t>>{{kRefreshCheckOwnerBreeder, 0},
                                                                   {kRefreshCheckOwnerBreeder, 0}}));
  }
}

TEST_F(SumaCheckListsTest, SireRemovalTakesAllListedSires) {
  NameRows({SJ(u8"アイ"), SJ(u8" カイ"), "", SJ(u8"サイ")}, SumaNameKind::kSire);
  for (const char8_t* n : {u8"アイ", u8"カイ", u8"タイ"}) CheckSires().Add(detail::SjisFromU8(n), 0);
  // Gives the list a row order before the removal. Afterwards row 1 must lead to index 0, where
  // the one sire not listed, タイ, now stands.
  CheckSires().Sort(1);
  notices_.got.clear();
  ASSERT_TRUE(DeleteSumaCheckNames(list_, SumaNameKind::kSire, 0));
  EXPECT_EQ(CheckSires().count(), 1);
  EXPECT_EQ(CheckSires().RowToIndex(1), 0);
  EXPECT_EQ(Said().back(), SJ(u8"全馬の父のチェック種牡馬の指定をクリアしますか？"));
  EXPECT_EQ(notices_.got, (std::vector<std::pair<int, intptr_t>>{{kRefreshCheckSire, 0}}));
}

}  // namespace
}  // namespace zelq
