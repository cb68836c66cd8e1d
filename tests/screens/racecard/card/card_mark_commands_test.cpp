// Marks and comments set from the race card: the mark pop-up's choices,
// the refusal beyond horse 18, clearing all marks with its notices, the
// clipboard's names, the comment refusals per card kind, the race comment
// and the KOL list of a fixture race.
#include "screens/racecard/card/card_mark_commands.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "app/tvlm.h"
#include "card_fixture.h"
#include "foundation/clipboard.h"
#include "foundation/mark_colors.h"
#include "foundation/refresh.h"
#include "foundation/refresh_codes.h"
#include "foundation/sjis_literal.h"
#include "screens/racecard/card/card_comments.h"
#include "screens/racecard/card/card_race_card_openers.h"
#include "support/temp_dir.h"
#include "support/test_vlm.h"
#include "userdata/comment_state.h"
#include "userdata/comment_stores.h"
#include "userdata/marks_horse.h"
#include "userdata/marks_palette.h"
#include "userdata/userdata_dialogs.h"

namespace zelq {
namespace {

using test::CardRa;
using test::CardSe;
using test::RunnerLineOf;

// Drives the race card's mark and comment commands against cards that are opened from a fake race
// day or filled by hand. The fixture puts scripted dialogs in place of the real ones, AddRace
// builds a race's records, and Open loads the card from them. A command's effect is then read from
// its return value, the card's rows, the stored marks or the messages shown. Answers and typed
// text must be scripted before the command that asks for them.
constexpr std::string_view kMarkCmdRace11 = "2024060105030111";
constexpr std::string_view kMarkCmdRace12 = "2024060105030112";
// The id's parts regrouped: place 05, year 24, meeting 3, day 1, race 11. Appending a two-digit
// horse number gives the key of one horse's mark, so "0524311201" is horse 1 of race 12.
constexpr const char* kMarkCmdKey11 = "05243111";

// Typed marks and race marks from a script; an empty script cancels.
class MarkCmdDialogs : public UserDataDialogs {
 public:
  // One entry is used up per InputText call. Once the queue is empty the call returns false and
  // leaves the caller's text untouched.
  std::deque<std::string> typed;
  bool InputText(std::string_view, std::string_view, std::string& text) override {
    if (typed.empty()) return false;
    text = typed.front();
    typed.pop_front();
    return true;
  }
  // The remaining prompts give fixed answers, so typed text is the one thing a test can steer
  // here.
  std::string SelectRaceMark(bool, bool) override { return {}; }
  int SelectCheckType(int, int, std::string_view, int) override { return -1; }
  std::string ChooseFile(std::string_view, bool) override { return {}; }
  bool ConfirmByNumber(std::string_view) override { return false; }
};

// Counts the mark notices.
class MarkCmdNotices : public RefreshReceiver {
 public:
  // Counting starts at construction, so a test builds the object just before the command it
  // measures. Unregistering in the destructor keeps the shared list from pointing at a dead
  // object.
  MarkCmdNotices() { Shared().receivers().Add(this); }
  ~MarkCmdNotices() override { Shared().receivers().Remove(this); }
  void OnRefresh(int code, intptr_t) override {
    if (code == kRefreshMarks) ++count;
  }
  int count = 0;
};

class CardMarkCommandsTest : public test::VlmTest {
 protected:
  void SetUp() override { SetUserDataDialogs(&dialogs_); }
  // The global pointer refers to a member of this fixture, so it must be reset before the fixture
  // is destroyed.
  void TearDown() override { SetUserDataDialogs(nullptr); }
  const std::vector<std::string>& messages() { return env_.messenger().texts(); }
  // Take n from messages().size() before running the command; an n beyond the current size would
  // make the range invalid.
  std::vector<std::string> SaidSince(size_t n) {
    return {messages().begin() + static_cast<long>(n), messages().end()};
  }
  // Horses are numbered 1 to n in order, so card row i holds horse i. The returned index is the
  // one Open expects.
  int AddRace(std::string_view raceId, char kind, int n) {
    std::vector<std::string> lines;
    for (int i = 1; i <= n; ++i) lines.push_back(RunnerLineOf(CardSe(raceId, kind, i).record()));
    return day_.Add(CardRa(raceId, kind, n).record(), lines);
  }
  void Open(RaceCard& card, int index) { test::OpenCard(card, day_, index); }

  MarkCmdDialogs dialogs_;
  test::FakeRaceDay day_;
};

TEST_F(CardMarkCommandsTest, ThePopUpsChoicesAreStoredAsTwoBytes) {
  // The expected text comes from the palette itself, first cell of mark set 1, so the test doesn't
  // depend on which symbol sits there.
  const std::string first = UmaMarkText(1, 0);
  ASSERT_EQ(first.size(), 2u);
  const struct {
    const char* what;
    // Tag 0 picks the first palette cell, -1 asks for typed text and -2 clears. Typed text is
    // brought to two bytes: "abc" is cut to "ab", "x" is padded to "x ".
    int tag;
    std::vector<std::string> typed;
    bool stored;
    std::string mark;  // the row's and the store's mark afterwards
  } cases[] = {
      {"a palette cell", 0, {}, true, first},
      {"クリア", -2, {}, true, "  "},
      {"one full-width character", -1, {SJ(u8"◎")}, true, SJ(u8"◎")},
      {"three half-width characters", -1, {"abc"}, true, "ab"},
      {"one half-width character", -1, {"x"}, true, "x "},
      {"typing cancelled", -1, {}, false, SJ(u8"▲")},
  };
  RaceCard card;
  Open(card, AddRace(kMarkCmdRace11, '2', 3));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Every case starts from ▲ in both the store and the row, so the cancelled case can show that
    // neither changed. With true as its third argument SetUmaMark sends no notice, which is why
    // the row is set by hand.
    ASSERT_TRUE(SetUmaMark(std::string(kMarkCmdKey11) + "02", SJ(u8"▲"), true, 1));
    card.runners[1].OUUmaMark[0] = SJ(u8"▲");
    // Assigning also drops whatever an earlier case left unread.
    dialogs_.typed.assign(c.typed.begin(), c.typed.end());
    // Rows and mark sets count from 1 while the arrays count from 0: row 2, set 1 is
    // runners[1].OUUmaMark[0].
    EXPECT_EQ(ChooseRunnerMark(card, 2, 1, c.tag), c.stored);
    EXPECT_EQ(card.runners[1].OUUmaMark[0], c.mark);
    EXPECT_EQ(GetUmaMark(std::string(kMarkCmdKey11) + "02", 1), c.mark);
  }
}

// A race's record has places for 18 horses and race 12's record follows race 11's in the same
// file, so a mark written for horse 19 could land in the next race.
TEST_F(CardMarkCommandsTest, HorsesBeyondEighteenGetNoMarkAndTheNextRaceKeepsItsRecord) {
  ASSERT_TRUE(SetUmaMark("0524311201", SJ(u8"◎"), true, 1));
  const std::string before = ReadUmaMarkRecord("05243112", 1);
  RaceCard card;
  Open(card, AddRace(kMarkCmdRace11, '2', 20));
  // Rows 19 and 20 are indexed below, so the test must stop here if the card loaded fewer runners.
  ASSERT_EQ(card.runnerCount, 20);
  const std::string refusal = SJ(u8"馬番が19番以上の馬には馬印を打つことが出来ません");
  for (int row : {19, 20}) {
    const size_t said = messages().size();
    EXPECT_FALSE(ChooseRunnerMark(card, row, 1, 0));
    EXPECT_EQ(SaidSince(said), std::vector<std::string>{refusal});
    EXPECT_EQ(card.runners[static_cast<size_t>(row - 1)].OUUmaMark[0], "  ");
  }
  // The same refusal for the clipboard's runner 19; race 12's record stays.
  card.runners[18].OUIndex.UXName = SJ(u8"ジュウキュウ");
  CopyToClipboard(SJ(u8"ジュウキュウ") + "\r\n");
  // SetMarksFromClipboard asks before it marks. Without this Yes the run would not get as far as
  // the refusal for horse 19.
  env_.messenger().Script(Answer::kYes);
  const size_t said = messages().size();
  EXPECT_FALSE(SetMarksFromClipboard(card, 100));
  ASSERT_EQ(messages().size(), said + 2);  // the question, then the refusal
  EXPECT_EQ(messages().back(), refusal);
  // Comparing the whole record also catches a change to a horse other than number 1.
  EXPECT_EQ(ReadUmaMarkRecord("05243112", 1), before);
  EXPECT_EQ(GetUmaMark("0524311201", 1), SJ(u8"◎"));
}

TEST_F(CardMarkCommandsTest, ClearingAllMarksAsksOnceAndSendsEightNotices) {
  // With flag 43 on and the flags below off, the question for all sets (0) names sets 1 and 2 and
  // no others.
  Shared().MainWindow.WindowFlag.Set(43, '1');  // set 2 in use
  for (int p = 44; p <= 44; ++p) Shared().MainWindow.WindowFlag.Set(p, '0');
  for (int p = 78; p <= 82; ++p) Shared().MainWindow.WindowFlag.Set(p, '0');
  const std::string set1 = "[" + SJ(u8"馬印") + "1 :" + MarkSymbolText(1) + "]";
  const std::string set2 = "[" + SJ(u8"馬印") + "2 :" + MarkSymbolText(2) + "]";
  EXPECT_EQ(ClearAllMarkQuestion(1), SJ(u8"全馬の") + set1 + SJ(u8"をクリアしますか？"));
  EXPECT_EQ(ClearAllMarkQuestion(2), SJ(u8"全馬の") + set2 + SJ(u8"をクリアしますか？"));
  EXPECT_EQ(ClearAllMarkQuestion(0), SJ(u8"全馬の") + set1 + SJ(u8"と") + set2 + SJ(u8"をクリアしますか？"));
  // A set that is not in use adds no name, leaving just the fixed words of the question.
  EXPECT_EQ(ClearAllMarkQuestion(3), SJ(u8"全馬のをクリアしますか？"));  // set 3 not in use

  RaceCard card;
  Open(card, AddRace(kMarkCmdRace11, '2', 3));
  // One mark in each of two sets, on different horses, so that clearing with 0 has to reach both
  // sets.
  ASSERT_TRUE(ChooseRunnerMark(card, 1, 1, 0));
  ASSERT_TRUE(ChooseRunnerMark(card, 3, 2, 0));
  // No: nothing changes.
  env_.messenger().Script(Answer::kNo);
  EXPECT_FALSE(ClearAllMarks(card, 0));
  EXPECT_NE(GetUmaMark(std::string(kMarkCmdKey11) + "01", 1), "  ");
  // Built after the marking and the declined attempt, so their notices are not counted.
  MarkCmdNotices notices;
  env_.messenger().Script(Answer::kYes);
  EXPECT_TRUE(ClearAllMarks(card, 0));
  // Eight notices are expected although just two sets are in use.
  EXPECT_EQ(notices.count, 8);
  EXPECT_EQ(GetUmaMark(std::string(kMarkCmdKey11) + "01", 1), "  ");
  EXPECT_EQ(GetUmaMark(std::string(kMarkCmdKey11) + "03", 2), "  ");
  for (const O_UD& r : card.runners) {
    EXPECT_EQ(r.OUUmaMark[0], "  ");
    EXPECT_EQ(r.OUUmaMark[1], "  ");
  }
}

TEST_F(CardMarkCommandsTest, TheMakersCardRefusesTheMarkCommands) {
  RaceCard card;
  VirtualCardOpening o;
  // The maker's card has no race records behind it; this callback supplies the header and returns
  // true to let the opening go on.
  o.buildHeader = [](Denma& h) {
    h.raceKey = kMarkCmdKey11;
    h.place = 5;
    h.year = "24";
    h.month = "06";
    h.dayOfMonth = "01";
    h.raceNo = "11";
    return true;
  };
  CardMakerHorse h;
  h.umaKey = "20100001";
  h.name = SJ(u8"カソウ");
  // One horse is enough to make row 1 exist, so the refusals come from the kind of card and not
  // from an empty row.
  o.horses = {h};
  ASSERT_TRUE(PrepareVirtualCard(card, o));
  card.ShowRace();
  const std::string refusal = SJ(u8"この仮想出馬表からは実行できません");
  size_t said = messages().size();
  EXPECT_FALSE(ChooseRunnerMark(card, 1, 1, 0));
  EXPECT_EQ(messages().size(), said);  // the pop-up does nothing
  EXPECT_FALSE(ClearAllMarks(card, 0));
  EXPECT_FALSE(SetMarksFromClipboard(card, 100));
  // The count still starts before the pop-up call, so exactly two messages means one refusal per
  // command and no question asked first.
  EXPECT_EQ(SaidSince(said), (std::vector<std::string>{refusal, refusal}));
  said = messages().size();
  EXPECT_FALSE(EditRaceComment(card));
  EXPECT_EQ(SaidSince(said), std::vector<std::string>{SJ(u8"仮想出馬表からのレースコメントの入力はできません")});
}

TEST_F(CardMarkCommandsTest, ClipboardLinesMatchTheRunnersNames) {
  RaceCard card;
  // The card is never opened: matching needs only the runner count, names and horse numbers.
  card.runnerCount = 3;
  card.runners.resize(3);
  const std::string names[] = {SJ(u8"アイウエオ"), SJ(u8"カキクケコ"), SJ(u8"サシスセソ")};
  for (int i = 0; i < 3; ++i) {
    card.runners[static_cast<size_t>(i)].OUIndex.UXName = names[i];
    card.runners[static_cast<size_t>(i)].OUUmaban = static_cast<uint8_t>(i + 1);
  }
  const struct {
    const char* what;
    std::vector<std::string> lines;
    std::vector<std::string> matched;
  } cases[] = {
      {"text around a name", {SJ(u8"1着 カキクケコ 57kg")}, {"[  2" + SJ(u8"番]　カキクケコ")}},
      {"タイム and レース never match", {SJ(u8"タイム"), SJ(u8"レース")}, {}},
      {"a first katakana word that is no runner", {SJ(u8"ナニヌネノ アイウエオ")}, {}},
      {"a name twice marks it once", {SJ(u8"サシスセソ"), SJ(u8"サシスセソ")}, {"[  3" + SJ(u8"番]　サシスセソ")}},
      {"card order", {SJ(u8"サシスセソ"), SJ(u8"アイウエオ")},
       {"[  1" + SJ(u8"番]　アイウエオ"), "[  3" + SJ(u8"番]　サシスセソ")}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // MatchClipHorseNames overwrites the vector it is given, so it works on a copy of the const
    // case.
    std::vector<std::string> lines = c.lines;
    EXPECT_EQ(MatchClipHorseNames(card, lines), static_cast<int>(c.matched.size()));
    EXPECT_EQ(lines, c.matched);
  }
  RaceCard empty;
  std::vector<std::string> lines = {SJ(u8"アイウエオ")};
  EXPECT_EQ(MatchClipHorseNames(empty, lines), 0);
}

TEST_F(CardMarkCommandsTest, CommentRefusalsPerCardKind) {
  const std::string virtualRefusal = SJ(u8"この仮想出馬表で、このコメントの編集はできません");
  const std::string prevRefusal = SJ(u8"出馬表から前走のコメントを編集することはできません");
  // Horse 1 was never registered as a check horse, so items 41 and 50 are refused whichever kind
  // of card is open.
  const std::string notCheck =
      SJ(u8"チェック馬コメントは、チェック馬に対してのみ入力できます\r\nコメントを入力した場合は、まずチェック馬に登録して下さい");
  const struct {
    char dataKind;  // '2' normal, '1' entry list
    int item;
    std::string message;
  } cases[] = {
      {'1', 39, virtualRefusal},  // this race's result comment before the draw
      {'1', 44, virtualRefusal},
      {'1', 48, virtualRefusal},
      {'2', 38, prevRefusal},     // the previous run's, not allowed
      {'1', 69, prevRefusal},
      {'2', 41, notCheck},
      {'1', 50, notCheck},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dataKind << " item " << c.item);
    RaceCard card;
    Open(card, AddRace(kMarkCmdRace11, c.dataKind, 3));
    const size_t said = messages().size();
    EXPECT_FALSE(EditCommentItem(card, c.item, 1));
    EXPECT_EQ(SaidSince(said), std::vector<std::string>{c.message});
  }
  // The entry-list card's forecast caption names the unknown frame "仮枠".
  RaceCard entry;
  Open(entry, AddRace(kMarkCmdRace11, '1', 3));
  // Set after opening, since loading the card fills in the runners.
  entry.runners[0].OUWakuban = 0;  // no frame is known before the draw
  EXPECT_NE(CommentCaptionOfRace(entry, 1).find(SJ(u8"仮枠")), std::string::npos);
}

TEST_F(CardMarkCommandsTest, CommentNoticesOfTheRaceAskForThePanelOrTheGrids) {
  RaceCard card;
  Open(card, AddRace(kMarkCmdRace11, '2', 3));
  const struct {
    // An empty key concerns everything, a race key only the race panel, and a race key with a
    // horse number only the grids.
    std::string key;
    bool grids, panel;
  } cases[] = {
      {"", true, true},
      {kMarkCmdKey11, false, true},
      {std::string(kMarkCmdKey11) + "02", true, false},
      {"0524311202", false, false},  // another race, no previous run of it
  };
  for (const auto& c : cases) {
    const CommentRefresh r = CommentChangeOf(card, c.key);
    EXPECT_EQ(r.grids, c.grids) << c.key;
    EXPECT_EQ(r.racePanel, c.panel) << c.key;
  }
  ASSERT_TRUE(SetRaceComment(kMarkCmdKey11, SJ(u8"重馬場注意"), false));
  // The card is not opened again after the comment is stored, yet the new text must be returned.
  EXPECT_EQ(RaceCommentText(card), SJ(u8"重馬場注意"));
}

// The editor's title names the race once, then the kind of comment once.
TEST_F(CardMarkCommandsTest, TheRaceCommentEditorIsTitledOnce) {
  // Keeps the title it was given and hands the text back unchanged with false, like a user who
  // closes the editor without editing.
  struct TitleEditor : CommentEditorDialog {
    CommentEditorResult Edit(const CommentEditorRequest& r) override {
      title = r.title;
      return {r.text, false};
    }
    std::string title;
  } editor;
  Comments().editor = &editor;
  RaceCard card;
  Open(card, AddRace(kMarkCmdRace11, '2', 3));
  // Replaces the caption made by opening, so the expected title does not depend on the fixture's
  // race name.
  card.caption = SJ(u8"東京11R 白梅カップ");
  EXPECT_FALSE(EditRaceComment(card));  // nothing typed: nothing stored
  EXPECT_EQ(editor.title, SJ(u8"東京11R 白梅カップ のレースコメント"));
  // The editor is a local object, so the global pointer must be cleared before it goes out of
  // scope. An ASSERT added above this line could return early and skip the reset.
  Comments().editor = nullptr;
}

TEST_F(CardMarkCommandsTest, TheKolListOfAFixtureRaceIsAsWritten) {
  RaceCard card;
  Denma& h = card.header;
  h.year = "24";
  h.month = "06";
  h.dayOfMonth = "01";
  h.place = 5;
  h.raceNo = "11";
  h.raceKey = kMarkCmdKey11;
  h.startTime = "15:40";
  h.raceName = SJ(u8"ゼルク　記念");
  h.edition = 5;
  h.raceKind = 13;
  h.classCode = 128;
  h.weightType = 3;
  h.raceSymbol = "A01";
  h.distance = 1600;
  h.courseFlags = 0;
  card.raceKey = kMarkCmdKey11;
  card.runnerCount = 2;
  card.runners.resize(2);
  O_UD& a = card.runners[0];
  a.OUWakuban = 1;
  a.OUUmaban = 1;
  a.OUIndex.UXName = SJ(u8"ゼルクアロー");
  a.OUIndex.UXCode = "20100001";
  a.OUSex = 1;
  a.OUKisi.KCCode = 1001;
  a.OUKisi.KCName = SJ(u8"騎手一");
  a.OUFutan = 570;
  a.OUChok.KCCode = 501;
  a.OUChok.KCName = SJ(u8"調教太郎");
  a.OUChok.KCArea = 1;
  // These fields make up the key of the comments stored below: place 05, year 24, meeting 2, day
  // 8, race 11 and horse 03 give "0524281103", and month and day give "0512".
  OS_UD prev;
  prev.OSJyoCD = "05";
  prev.OSYear = "24";
  prev.OSKai = '2';
  prev.OSNichi = '8';
  prev.OSRaceNum = "11";
  prev.OSUmaban = "03";
  prev.OSMonth = "05";
  prev.OSDay = "12";
  prev.OSStatus = kRunLoaded;
  // A run list is closed by an entry with this status; a horse without past runs has that entry
  // alone.
  OS_UD end;
  end.OSStatus = kRunEnd;
  a.OURuns = {prev, end};
  O_UD& b = card.runners[1];
  // Frame and jockey are left at their defaults here, so the list also covers a runner that lacks
  // them.
  b.OUUmaban = 2;
  b.OUIndex.UXName = SJ(u8"ゼルクバウ");
  b.OUIndex.UXCode = "20100002";
  b.OUSex = 2;
  b.OUFutan = 555;
  b.OUChok.KCCode = 502;
  b.OUChok.KCName = SJ(u8"調教次郎");
  b.OUChok.KCArea = 2;
  b.OURuns = {end};
  // The run has two comment parts, 0 and 1, stored under the same key.
  ASSERT_TRUE(SetKolComment("0524281103", "0512", SJ(u8"好位から伸びた"), 0, false));
  ASSERT_TRUE(SetKolComment("0524281103", "0512", SJ(u8"次は距離延長"), 1, false));
  // The whole text is compared, so a change to the list's layout needs the fixture file changed
  // with it.
  EXPECT_EQ(KolCommentListText(card),
            test::ReadAll(std::string(ZELQ_RACECARD_FIXTURES) + "/card_kol_list.txt"));
}

}  // namespace
}  // namespace zelq
