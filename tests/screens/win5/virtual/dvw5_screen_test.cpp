// The virtual WIN5 screen's core without a window: the legs guessed from the
// race-day list, the opening's failures and the sale cancellation, stored
// tickets brought into the legs' order or kept when they do not parse, the
// race choice, the legs' odds and results, the WF record's payout text,
// leg order and summary label, the race check, the closing and the
// settings.
#include "screens/win5/virtual/dvw5_screen.h"

#include <gtest/gtest.h>

#include <map>

#include "bets/pw_store.h"
#include "foundation/code_chars.h"
#include "foundation/mark_colors.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "screens/racecard/card/card_dden_race_day.h"
#include "screens/raceday/dden_race_day_menu.h"
#include "screens/win5/virtual/dvw5_settings.h"
#include "screens/win5/virtual/dvw5_values.h"
#include "support/test_vlm.h"
#include "userdata/marks_horse.h"
#include "userdata/marks_palette.h"
#include "../list/win5_fixture.h"

namespace zelq {
namespace dvw5_screen_test {
namespace {

// Drives the screen core through scripted sources instead of a window, data service or dialogs. A
// test fills the day's rows, the WF record, the odds by race key and the scripted race choices in
// the fixture, makes a screen over them and opens it, then checks the legs, tickets, texts and
// messages. The sources read the fixture's fields at the moment they are called, so data must be
// in place before the call that uses it, and can be swapped on an open screen. Stored tickets pass
// through the real CSV store, which lets a test write a line first and read it back after the
// save. The view merely counts the requests it receives.
class ScreenView final : public Dvw5View {
 public:
  void CloseScreen() override { ++closed; }
  void MinimizeScreen() override { ++minimised; }
  int closed = 0, minimised = 0;
};

constexpr const char* kDay = "20240602";

// Indexing differs between the helpers and the screen. AddRace and Key use 0-based row indexes,
// while the screen's LegRaceIndex is 1-based, so the row at index 7 (race 8 of the first meeting)
// is 8 in LegRaceIndex.
class Dvw5ScreenTest : public test::VlmTest {
 protected:
  Dvw5ScreenTest() { menu_.Day.DayDate = kDay; }

  // A race of the day: racecourse, meeting 3, day 1 ("05030109" form).
  int AddRace(const std::string& place, int raceNo, char kind, const std::string& post,
              int runners = 12) {
    RaceTable row;
    char leg[9];
    // A two-digit place gives exactly eight characters, "05" + "0301" + "09", which with the
    // terminator fill the nine bytes of leg. A longer place would be cut off here and give a wrong
    // race key.
    std::snprintf(leg, sizeof leg, "%s0301%02d", place.c_str(), raceNo);
    row.RaceKey = RaceIdToRaceKey(std::string(kDay) + leg);
    row.RaceNo = static_cast<uint8_t>(raceNo);
    row.DataKind = kind;
    row.PostTime = post;
    row.EntryCount = static_cast<uint8_t>(runners);
    row.PlaceCode = static_cast<uint8_t>(std::stoi(place));
    row.Month = "06";
    row.Day = "02";
    menu_.Day.RaceRows.push_back(row);
    // Taken from the rows again after each addition, so a test can clear RaceRows and build
    // another day without resetting the count itself.
    menu_.Day.RaceCount = static_cast<int>(menu_.Day.RaceRows.size());
    return menu_.Day.RaceCount - 1;
  }
  // Races 1-12 of a racecourse; the last two at the post times given.
  void AddMeeting(const std::string& place, int firstMinute, const std::string& post11,
                  const std::string& post12, char legKind = '7') {
    for (int n = 1; n <= 10; ++n) {
      // Minutes after 09:00, 25 apart. With firstMinute 10, race 10 gets 10 + 225 = 235, which
      // becomes 12:55.
      const int m = firstMinute + 25 * (n - 1);
      char post[6];
      std::snprintf(post, sizeof post, "%02d:%02d", 9 + m / 60, m % 60);
      AddRace(place, n, '7', post);
    }
    // legKind affects just races 11 and 12; races 1 to 10 stay at kind '7'.
    AddRace(place, 11, legKind, post11);
    AddRace(place, 12, legKind, post12);
  }
  // Takes a 0-based row index and returns a reference into the row itself, so use it before the
  // rows are cleared or added to.
  const std::string& Key(int index) const {
    return menu_.Day.RaceRows[static_cast<size_t>(index)].RaceKey;
  }
  // The lambdas capture the fixture, not copies of its data: replacing record_ later changes what
  // an existing screen reads on its next load. The screen must therefore not outlive the fixture.
  std::unique_ptr<Dvw5Screen> Screen() {
    Dvw5Sources s;
    s.win5Record = [this](std::string_view) { return record_; };
    s.raceOdds = [this](const RaceTable& row, std::string_view, TOddsData& odds) {
      const auto it = odds_.find(row.RaceKey);
      // A race without an entry leaves the caller's odds untouched and still reports success, so
      // tests that don't care about odds need no setup.
      if (it != odds_.end()) odds = it->second;
      return true;
    };
    s.download = [](int, std::string_view) { return -1; };
    s.chooseRaces = [this](TSelRaceCond& cond) {
      // With no scripted set left the source returns false and leaves the condition as it was,
      // which also ends a repeated request for races.
      if (choices_.empty()) return false;
      // The old states are cleared first, so the chosen races are exactly those of the script.
      // They become flags, so the order in which a script lists its races is lost.
      for (auto& state : cond.State) state = 0;
      for (const int i : choices_.front()) cond.State[static_cast<size_t>(i)] = 1;
      choices_.erase(choices_.begin());
      return true;
    };
    return std::make_unique<Dvw5Screen>(menu_, view_, s);
  }
  // The WF record of a WIN5 of five races of place 05 (races 8-12).
  test::Win5Spec Spec() const {
    test::Win5Spec spec;
    spec.date = kDay;
    spec.legs = {"05030108", "05030109", "05030110", "05030111", "05030112"};
    spec.total = 1000000;
    return spec;
  }
  // Looks through all messages so far rather than the last one, because an opening can show
  // further messages after the one a test is waiting for.
  bool Shown(std::string_view text) {
    for (const std::string& t : env_.messenger().texts()) {
      if (t.find(text) != std::string::npos) return true;
    }
    return false;
  }
  // One WIN5 meeting (place 05, races 8-12 the legs) and a second one.
  void WinDay() {
    AddMeeting("05", 0, "15:10", "15:45");
    AddMeeting("08", 10, "15:25", "16:01");
  }
  std::string StoreLine(const std::array<std::string, 5>& keys,
                        const std::vector<std::array<int, 2>>& picks) {
    TWin5Data day;
    day.Date = kDay;
    day.RaceKeys = keys;
    for (auto& n : day.RunnerCounts) n = 12;
    TW5FoList list;
    TW5FoData& fo = AddW5Fo(list);
    // Picks holds 18 slots per leg in one row; the leg is 0-based and the horse 1-based. Leg 1,
    // horse 5 is slot 18 + 5 - 1 = 22.
    for (const auto& [leg, horse] : picks) fo.Picks[static_cast<size_t>(18 * leg + horse - 1)] = 1;
    fo.Amount = 1;
    fo.Points = 1;
    const std::string line = BuildPwCsvLine(day, list);
    EXPECT_TRUE(WritePwCsvLine(line));
    return line;
  }

  HeadlessDdenView menuView_;
  // Must stay declared after menuView_, which its initialiser takes.
  TDden menu_{menuView_};
  ScreenView view_;
  std::string record_;
  std::map<std::string, TOddsData> odds_;
  std::vector<std::vector<int>> choices_;
};

TEST_F(Dvw5ScreenTest, GuessedLegsAreTheLatestRaces) {
  // One meeting (12 candidates): the five latest, whatever their post times.
  AddMeeting("05", 0, "16:10", "16:45");
  std::unique_ptr<Dvw5Screen> s = Screen();
  ASSERT_TRUE(s->GuessLegs(false));
  for (int leg = 0; leg < 5; ++leg)
    EXPECT_EQ(s->LegRaceIndex[static_cast<size_t>(leg)], 8 + leg) << leg;

  // Two meetings: races after 15:54 are skipped while more than five
  // remain; 15:54 itself stays.
  menu_.Day.RaceRows.clear();
  // Race 10 of the meetings starts at 12:45 and 12:55. Once 16:25 is skipped, the five latest are
  // 12:45, 12:55, 15:25, 15:35 and 15:54, and the legs come out in that time order.
  AddMeeting("05", 0, "15:25", "16:25");
  AddMeeting("08", 10, "15:35", "15:54");
  ASSERT_TRUE(s->GuessLegs(false));
  // Indexes (1-based): 05 10R = 10, 08 10R = 22, 05 11R = 11, 08 11R = 23, 08 12R = 24.
  EXPECT_EQ(s->LegRaceIndex, (std::array<int, 5>{10, 22, 11, 23, 24}));
  EXPECT_TRUE(s->GuessLegs(true));

  // Four candidates are too few.
  menu_.Day.RaceRows.clear();
  for (int n = 1; n <= 4; ++n) AddRace("05", n, '7', "10:00");
  // Kind '1' is no candidate, so this fifth race does not bring the number up to five.
  AddRace("05", 5, '1', "11:00");
  EXPECT_FALSE(s->GuessLegs(true));
}

TEST_F(Dvw5ScreenTest, AWin5DayWhoseRacesAreOnlyEntriesFails) {
  const std::array<int, 5> runners{16, 14, 18, 12, 10};
  // The would-be legs, races 8 to 12, are all of kind '1', and just four races of the day are of
  // kind '7'.
  for (int n = 1; n <= 7; ++n) AddRace("05", n, n <= 4 ? '7' : '0', "10:00");
  for (int leg = 0; leg < 5; ++leg)
    AddRace("05", 8 + leg, '1', "15:00", runners[static_cast<size_t>(leg)]);
  test::Win5Spec spec = Spec();
  spec.kind = '2';
  spec.carryIn = 123456789;
  record_ = test::Win5Record(spec);
  std::unique_ptr<Dvw5Screen> s = Screen();
  EXPECT_FALSE(s->OpenWin5Day());
  // The count belongs to the shared view and adds up over all screens of the test, so it is
  // checked before the second opening.
  EXPECT_EQ(view_.closed, 1);
  EXPECT_TRUE(s->SimulationMode);
  const std::string& m = env_.messenger().texts().back();
  EXPECT_EQ(m.find(SJ(u8"WIN5対象レースは指定されていますが、枠順が確定していません.")), 0u);
  // The factors are the entry counts given to the five leg rows above, in leg order.
  EXPECT_NE(m.find(SJ(u8"16 x 14 x 18 x 12 x 10　＝ 483840 通りです.")), std::string::npos) << m;
  EXPECT_NE(m.find(SJ(u8"また、前回からのキャリーオーバーが\r\n\r\n　　[ 123,456,789 円 ( 約")),
            std::string::npos);
  EXPECT_NE(m.find(SJ(u8"円 ) ]\r\n\r\nあります.")), std::string::npos);

  // Without a WF record the other message.
  record_.clear();
  EXPECT_FALSE(Screen()->OpenWin5Day());
  EXPECT_EQ(env_.messenger().texts().back().find(SJ(u8"WIN5の対象レースが指定されていません．")),
            0u);
}

TEST_F(Dvw5ScreenTest, ACancelledSaleKeepsTheStoredLineAndSimulates) {
  WinDay();
  test::Win5Spec spec = Spec();
  spec.kind = '9';
  record_ = test::Win5Record(spec);
  // Stored before the opening so that there is a ticket to lose: the screen must leave it out of
  // its own list yet keep it in the stored line.
  StoreLine({Key(7), Key(8), Key(9), Key(10), Key(11)}, {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}});
  std::unique_ptr<Dvw5Screen> s = Screen();
  ASSERT_TRUE(s->OpenWin5Day());
  EXPECT_TRUE(s->SimulationMode);
  EXPECT_TRUE(
      Shown(SJ(u8"この日のWIN5の発売は中止になりましたので、シミュレーションモードで実行します.")));
  EXPECT_TRUE(s->FocusList.empty());
  // The stored line keeps its ticket and now the cancellation.
  TWin5Data day;
  TW5FoList list;
  ASSERT_EQ(ParsePwCsvLine(ReadPwCsvLine(kDay), day, list), 0);
  EXPECT_EQ(list.size(), 1u);
  ASSERT_FALSE(day.PayoutText.empty());
  EXPECT_EQ(day.PayoutText[0], '9');
  // Closing in simulation mode stores nothing.
  const std::string before = ReadPwCsvLine(kDay);
  // The screen's ticket list is empty here, so a save that did write would drop the stored ticket;
  // comparing the whole line shows that nothing was touched.
  s->SaveFocusList();
  EXPECT_EQ(ReadPwCsvLine(kDay), before);
}

// The picks have to follow their race, not their leg number. Horse 3 was stored in slot 2 with
// race 9, which is leg 2 of the record, so it moves to slot 18 + 2 = 20; horse 5 moves from slot
// 22 to slot 4.
TEST_F(Dvw5ScreenTest, TicketsOfTheSameRacesInAnotherOrderAreRealigned) {
  WinDay();
  record_ = test::Win5Record(Spec());
  // Stored with legs 1 and 2 exchanged: horse 3 of leg 2 and 5 of leg 1.
  StoreLine({Key(8), Key(7), Key(9), Key(10), Key(11)}, {{0, 3}, {1, 5}, {2, 1}, {3, 1}, {4, 1}});
  std::unique_ptr<Dvw5Screen> s = Screen();
  ASSERT_TRUE(s->OpenWin5Day());
  EXPECT_FALSE(s->SimulationMode);
  EXPECT_TRUE(
      Shown(SJ(u8"この買い目データでは、対象レースは同じですが、レース順が違っていますので、選択の"
               u8"位置を変更します.")));
  ASSERT_EQ(s->FocusList.size(), 1u);
  const TW5FoData& fo = *s->FocusList[0];
  EXPECT_EQ(fo.Picks[5 - 1], 1);       // leg 1 horse 5
  EXPECT_EQ(fo.Picks[18 + 3 - 1], 1);  // leg 2 horse 3
  // The slot the pick came from must be empty, or the ticket would hold an extra horse in leg 1.
  EXPECT_EQ(fo.Picks[3 - 1], 0);
  EXPECT_EQ(s->Win5.RaceKeys,
            (std::array<std::string, 5>{Key(7), Key(8), Key(9), Key(10), Key(11)}));
  // Closing stores the line in the legs' order: the date, the five keys,
  // then after the day's fields the one ticket with its picks' vote code.
  s->SaveFocusList();
  const std::string line = ReadPwCsvLine(kDay);
  std::vector<std::string> f;
  for (size_t from = 0;;) {
    // At the last field find returns npos, and the substr length then reaches to the end of the
    // line. Empty fields are kept, which the fixed positions checked below depend on.
    const size_t comma = line.find(',', from);
    f.push_back(line.substr(from, comma - from));
    if (comma == std::string::npos) break;
    from = comma + 1;
  }
  ASSERT_GE(f.size(), 54u);
  EXPECT_EQ(f[0], kDay);
  for (int leg = 0; leg < 5; ++leg) EXPECT_EQ(f[static_cast<size_t>(1 + leg)], Key(7 + leg));
  EXPECT_EQ(f[44], "1");
  TW5FoData want;
  // The expected ticket in the new order: horse 5 of leg 1, horse 3 of leg 2 and horse 1 of legs 3
  // to 5.
  for (const int p : {5 - 1, 18 + 3 - 1, 36, 54, 72}) want.Picks[static_cast<size_t>(p)] = 1;
  want.Amount = 1;
  EXPECT_EQ(f[47], EncodeW5VoteCode(want));
}

TEST_F(Dvw5ScreenTest, AStoredRaceOutsideTheWin5ClearsOnlyItsLeg) {
  WinDay();
  record_ = test::Win5Record(Spec());
  // Leg 3 was stored as 08's 12R.
  StoreLine({Key(7), Key(8), Key(23), Key(10), Key(11)}, {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}});
  // The answer is queued before the opening because the question comes up inside OpenWin5Day.
  env_.messenger().Script(Answer::kYes);
  std::unique_ptr<Dvw5Screen> s = Screen();
  ASSERT_TRUE(s->OpenWin5Day());
  EXPECT_FALSE(s->SimulationMode);
  EXPECT_TRUE(Shown(SJ(u8"]はWIN5の対象外のレースです.")));
  ASSERT_EQ(s->FocusList.size(), 1u);
  const TW5FoData& fo = *s->FocusList[0];
  EXPECT_EQ(fo.Picks[0], 1);
  EXPECT_EQ(fo.Picks[18 + 1], 1);
  // Slots 36 to 53 are the whole of leg 3. The checks around this loop show that the picks of the
  // other four legs survive, and the last one that the leg now carries the record's own race.
  for (int h = 0; h < 18; ++h) EXPECT_EQ(fo.Picks[static_cast<size_t>(36 + h)], 0) << h;
  EXPECT_EQ(fo.Picks[54 + 3], 1);
  EXPECT_EQ(fo.Picks[72 + 4], 1);
  EXPECT_EQ(s->Win5.RaceKeys[2], Key(9));
}

TEST_F(Dvw5ScreenTest, ALineThatDoesNotParseIsReportedAndKept) {
  WinDay();
  record_ = test::Win5Record(Spec());
  const std::string line = std::string(kDay) + ",bad,line,of,tickets";
  ASSERT_TRUE(WritePwCsvLine(line));
  std::unique_ptr<Dvw5Screen> s = Screen();
  ASSERT_TRUE(s->OpenWin5Day());
  EXPECT_FALSE(s->SimulationMode);
  EXPECT_TRUE(Shown(SJ(u8"WIN5買い目データ読み込みエラー：1")));
  EXPECT_TRUE(s->FocusList.empty());
  // A ticket is added so that the save has something to write; the unreadable line must still win
  // over it, although the screen is in WIN5 mode.
  AddW5Fo(s->FocusList).Amount = 1;
  s->SaveFocusList();
  EXPECT_EQ(ReadPwCsvLine(kDay), line);
}

TEST_F(Dvw5ScreenTest, ChoosingFourRacesAsksAgain) {
  WinDay();
  std::unique_ptr<Dvw5Screen> s = Screen();
  ASSERT_TRUE(s->OpenWin5Day());
  ASSERT_TRUE(s->SimulationMode);
  env_.messenger().Script(Answer::kYes);
  // Just one set is scripted. It is used up by the first request, and the next one gets false, so
  // asking again comes to an end.
  choices_ = {{0, 1, 2, 3}};
  s->ChangeRaces();
  EXPECT_TRUE(
      Shown(SJ(u8"現在 ４ 件のレースが選択されています．\r\n\r\n５つのレースを選択して下さい．")));
  // Five races become the legs in post-time order.
  env_.messenger().Script(Answer::kYes);
  // Row 14 is 08's race 3 at 10:00. It falls between 05's race 3 at 09:50 and race 4 at 10:15,
  // hence 15 as the fourth 1-based index.
  choices_ = {{14, 2, 0, 1, 3}};
  s->ChangeRaces();
  EXPECT_EQ(s->LegRaceIndex, (std::array<int, 5>{1, 2, 3, 15, 4}));
  EXPECT_EQ(view_.closed, 0);
}

// The odds data lists the horse at each finishing position, while the screen keeps the position of
// each horse. Positions 1 and 2 hold horses 4 and 6 and DeadHeat[2] ties the second with the
// first, so both horses read 1 and horse 1, at position 3, reads 3.
TEST_F(Dvw5ScreenTest, ScratchesAndADeadHeatInTheLegsData) {
  WinDay();
  record_ = test::Win5Record(Spec());
  TOddsData odds;
  for (int h = 1; h <= 12; ++h) {
    odds.TanOdds[static_cast<size_t>(h)] = 10 * h + 5;
    odds.TanNinki[static_cast<size_t>(h)] = static_cast<uint8_t>(h);
  }
  odds.Excluded[3] = 1;
  odds.Chakujun[1] = 4;
  odds.Chakujun[2] = 6;
  odds.DeadHeat[2] = 1;
  odds.Chakujun[3] = 1;
  odds_[Key(7)] = odds;
  std::unique_ptr<Dvw5Screen> s = Screen();
  ASSERT_TRUE(s->OpenWin5Day());
  EXPECT_EQ(s->LegRunners[0], 11);
  // The scratched horse leaves 11 runners in leg 1, so the count is 11 x 20736 = 228096. The race
  // grid's runner cell further down still shows 12.
  EXPECT_EQ(s->Win5.Count1, 11 * 12 * 12 * 12 * 12);
  // Scratched counts horses from 0, whereas Excluded in the odds data counts from 1: this is horse
  // 3.
  EXPECT_EQ(s->Win5.Scratched[0][2], 1);
  EXPECT_EQ(s->Win5.Winners[0], (std::array<uint8_t, 2>{4, 6}));
  EXPECT_EQ(s->Chakujun[0][4], 1);
  EXPECT_EQ(s->Chakujun[0][6], 1);
  EXPECT_EQ(s->Chakujun[0][1], 3);
  EXPECT_TRUE(s->ResultMode);
  EXPECT_EQ(s->HorseOfPopularity(0, 2), 2);
  // Popularity 0 and 13 lie outside the 12 runners and give 0, which stands for no horse.
  EXPECT_EQ(s->HorseOfPopularity(0, 0), 0);
  EXPECT_EQ(s->HorseOfPopularity(0, 13), 0);
  EXPECT_GT(s->ShareDeviation[0], 0.0);
  // The race grid's row of the leg: its place in the legs, the dead heat's
  // horses, popularities and combined odds on aqua.
  EXPECT_EQ(Dvw5RaceCell(*s, 0, 0).text, "1st");
  EXPECT_EQ(Dvw5RaceCell(*s, 6, 0).text, "12");
  EXPECT_EQ(Dvw5RaceCell(*s, 10, 0).text, " 4");  // the cell split in two halves
  EXPECT_EQ(Dvw5RaceCell(*s, 10, 0).text2, " 6");
  EXPECT_EQ(Dvw5RaceCell(*s, 11, 0).text, "4/6");
  const Dvw5Text combined = Dvw5RaceCell(*s, 12, 0);
  EXPECT_EQ(combined.text, SJ(u8"合2.7"));  // 1 / (1 / 4.5 + 1 / 6.5) = 2.66
  // Colour values are in blue-green-red order, so 0xFFFF00 is aqua and not yellow.
  EXPECT_EQ(combined.back, 0xFFFF00);
  EXPECT_EQ(Dvw5RaceCell(*s, 12, 1).text, "");  // no winner in leg 2
  EXPECT_EQ(Dvw5RaceHeader(19), SJ(u8" 暫定配当"));
  // A race mark: characters 3 to 6 on the colours of the code in 2; a
  // blank first character is none.
  RaceTable& row = menu_.Day.RaceRows[static_cast<size_t>(s->LegRaceIndex[0] - 1)];
  // The two marks differ just in their first character, so the empty cell for the second can come
  // from nothing but the blank. They are set after the opening, and the cells show them without a
  // reload.
  row.RaceMark2 = std::string("*") + IntToCodeChar(3) + "ABCD";
  row.RaceMark3 = std::string(" ") + IntToCodeChar(3) + "ABCD";
  const Dvw5Text mark = Dvw5RaceCell(*s, 8, 0);
  EXPECT_EQ(mark.text, "ABCD");
  EXPECT_EQ(mark.back, static_cast<int64_t>(CellColorOfCode(3)));
  EXPECT_EQ(mark.colour, CellTextColorOfCode(3));
  EXPECT_EQ(Dvw5RaceCell(*s, 9, 0).text, "");
  // The odds' timing: final odds in maroon.
  s->OddsTiming[0] = "4";
  const Dvw5Text timing = Dvw5RaceCell(*s, 17, 0);
  EXPECT_EQ(timing.text, SJ(u8" 確定"));
  EXPECT_EQ(timing.colour, 0x000080u);
}

// Horses chosen by their horse marks: any mark but "消" of a set, or one
// palette mark.
TEST_F(Dvw5ScreenTest, HorseMarksChooseHorses) {
  WinDay();
  record_ = test::Win5Record(Spec());
  std::unique_ptr<Dvw5Screen> s = Screen();
  ASSERT_TRUE(s->OpenWin5Day());
  const auto key = [&](int leg, const char* horse) {
    // A horse's mark is stored under the first eight characters of its race key followed by the
    // two-digit horse number.
    return s->LegRow(leg)->RaceKey.substr(0, 8) + horse;
  };
  ASSERT_TRUE(SetUmaMark(key(0, "02"), SJ(u8"◎"), true, 1));
  ASSERT_TRUE(SetUmaMark(key(1, "05"), SJ(u8"消"), true, 1));
  ASSERT_TRUE(SetUmaMark(key(2, "07"), SJ(u8"○"), true, 2));
  ASSERT_TRUE(SetUmaMark(key(3, "04"), SJ(u8"◎"), true, 1));
  s->Win5.Scratched[3][3] = 1;  // leg 4's marked horse is scratched
  // Three legs stay empty for different reasons: leg 2 has the excluded mark, leg 3 is marked in
  // set 2, and the marked horse of leg 4 is scratched.
  s->MarkAllUmaMark(0, 0);      // the shown set: 1
  EXPECT_EQ(s->SelMarks[0][2], 1);
  EXPECT_EQ(s->SelCount(1), 0);
  EXPECT_EQ(s->SelCount(2), 0);
  EXPECT_EQ(s->SelCount(3), 0);
  s->MarkAllUmaMark(2, 0);
  EXPECT_EQ(s->SelMarks[2][7], 1);
  // Cleared because the picks made above are still there and would be counted together with those
  // of the next call.
  s->SelMarks = {};
  const int index = UmaMarkIndex(SJ(u8"◎"), 1);
  ASSERT_NE(index, 999);
  // The argument carries the palette index in the hundreds above the 1; index 3 would give 301.
  // Leg 4 has the same mark, but its horse is scratched, so the total below stays at one.
  s->MarkThisUmaMark(1 + 100 * index, 0);
  EXPECT_EQ(s->SelMarks[0][2], 1);
  EXPECT_EQ(s->SelCount(0) + s->SelCount(1) + s->SelCount(2) + s->SelCount(3), 1);
}

TEST_F(Dvw5ScreenTest, TheWfRecordsPayoutsOrderAndVotes) {
  WinDay();
  test::Win5Spec spec = Spec();
  // At 100 yen a vote this is 12,345,678,900 yen, which the summary rounds to 123億4568万円.
  spec.total = 123456789;
  // The leg with more valid votes comes first: 5000 puts leg 2 ahead of leg 1 with 3000. The legs
  // at -1 follow in their own order.
  spec.valid = {3000, 5000, -1, -1, -1};
  // The combinations differ just in leg 5, horse 5 or 6, as after a dead heat there, and so count
  // as two payouts.
  spec.combos = {{{1, 2, 3, 4, 5}, 1234560, 50}, {{1, 2, 3, 4, 6}, 1234560, 50}};
  record_ = test::Win5Record(spec);
  std::unique_ptr<Dvw5Screen> s = Screen();
  ASSERT_TRUE(s->OpenWin5Day());
  EXPECT_EQ(s->Win5.PayoutCount, 2);
  EXPECT_EQ(s->HaitouText.find(SJ(u8"\r\n◆配当 ( 同着あり：計 2 件 )")), 0u) << s->HaitouText;
  EXPECT_TRUE(s->HaitouMemo);
  EXPECT_EQ(s->Win5.LegOrder, (std::array<uint8_t, 5>{1, 0, 2, 3, 4}));
  EXPECT_EQ(s->VoteOrderPosition(1), 0);
  EXPECT_EQ(s->AllCountText.find(SJ(u8" 総票数：123,456,789 票 (約 123億4568万円)\r\n")), 0u)
      << s->AllCountText;
  EXPECT_EQ(s->AllCountColour, 0xC0FFC0u);

  spec.valid = {5000, 3000, -1, -1, -1};
  spec.combos = {{{1, 2, 3, 4, 5}, 1234560, 50}};
  spec.carryIn = 1000;
  record_ = test::Win5Record(spec);
  // Reads the replaced record into the open screen. The summary label is built separately and has
  // to be rebuilt after it, or it would still show the earlier state.
  s->LoadWin5Result();
  s->BuildAllCountText();
  EXPECT_EQ(s->Win5.LegOrder, (std::array<uint8_t, 5>{0, 1, 2, 3, 4}));
  EXPECT_EQ(s->HaitouText.find(SJ(u8" －的中馬番－  [  1- 2- 3- 4- 5 ]")), 0u) << s->HaitouText;
  EXPECT_NE(s->HaitouText.find(SJ(u8"　　キャリーオーバー (無し)")), std::string::npos);
  EXPECT_EQ(s->ZenCarryOverText, SJ(u8"前回からのキャリーオーバー　1,000 円"));
  EXPECT_EQ(s->AllCountColour, 0x00FFFFu);
}

// A damaged record's horse number no field holds shows no result.
TEST_F(Dvw5ScreenTest, AWfRecordWithAHorseNumberOver18IsNoResult) {
  WinDay();
  test::Win5Spec spec = Spec();
  spec.total = 123456789;
  // A leg has slots for horses 1 to 18. One number beyond them discards the whole record, not just
  // this combination.
  spec.combos = {{{1, 2, 3, 4, 21}, 1234560, 50}};
  record_ = test::Win5Record(spec);
  std::unique_ptr<Dvw5Screen> s = Screen();
  s->OpenWin5Day();
  EXPECT_TRUE(s->Win5Record.empty());
  EXPECT_EQ(s->Win5.PayoutCount, 0);
  EXPECT_EQ(s->HaitouText.find("21"), std::string::npos) << s->HaitouText;
}

TEST_F(Dvw5ScreenTest, TheRaceCheckNamesALegThatIsNotFixed) {
  WinDay();
  record_ = test::Win5Record(Spec());
  std::unique_ptr<Dvw5Screen> s = Screen();
  ASSERT_TRUE(s->OpenWin5Day());
  EXPECT_TRUE(s->CheckWin5Races());
  // Row 8 is race 9, the second leg. The check looks at the row's present state, so a change after
  // the opening is noticed, and the message ends with the key and the kind found.
  menu_.Day.RaceRows[8].DataKind = '1';
  EXPECT_FALSE(s->CheckWin5Races());
  EXPECT_EQ(env_.messenger().texts().back(),
            SJ(u8"・２番目のレースが枠順未確定または中止・無効です. [") + Key(8) + ":1]");
}

TEST_F(Dvw5ScreenTest, ClosingAsksInSimulationModeAndStoresInWin5Mode) {
  WinDay();
  std::unique_ptr<Dvw5Screen> s = Screen();
  ASSERT_TRUE(s->OpenWin5Day());
  ASSERT_TRUE(s->SimulationMode);
  // Without tickets there is nothing to lose and no question is asked; after one is added, the
  // scripted No keeps the screen open.
  EXPECT_TRUE(s->CanClose());
  AddW5Fo(s->FocusList).Amount = 1;
  env_.messenger().Script(Answer::kNo);
  EXPECT_FALSE(s->CanClose());
  EXPECT_EQ(env_.messenger().texts().back(), SJ(u8" この画面を閉じますか？  "));

  record_ = test::Win5Record(Spec());
  std::unique_ptr<Dvw5Screen> w = Screen();
  ASSERT_TRUE(w->OpenWin5Day());
  ASSERT_FALSE(w->SimulationMode);
  TW5FoData& fo = AddW5Fo(w->FocusList);
  fo.Amount = 2;
  fo.Points = 1;
  // Remembering the number of messages shows that closing in WIN5 mode asks nothing, even with a
  // ticket in the list.
  const size_t asked = env_.messenger().texts().size();
  EXPECT_TRUE(w->CanClose());
  EXPECT_EQ(env_.messenger().texts().size(), asked);
  w->SaveFocusList();
  EXPECT_EQ(ReadPwCsvValue(kDay), 1);
}

TEST_F(Dvw5ScreenTest, JockeyChangesByRaceAndHorse) {
  WinDay();
  std::unique_ptr<Dvw5Screen> s = Screen();
  // Horse numbers run from 1 to 18, so 0 and 19 are just outside. Horse 3 is in range but has no
  // change stored, and gives the same -1.
  EXPECT_EQ(s->ChangedJockeyCode(Key(7), 0), -1);
  EXPECT_EQ(s->ChangedJockeyCode(Key(7), 19), -1);
  EXPECT_EQ(s->ChangedJockeyCode(Key(7), 3), -1);
}

TEST(Dvw5SettingsTest, TheTicketTextChoiceTakesTwoCharacters) {
  // An old string (ten characters, completed from the default) reads as before.
  FlagString old("0005100000");
  // Appends the default's characters from the eleventh on, which an old ten-character string
  // lacks.
  old.text() += std::string(kDvw5FlagDefault).substr(10);
  EXPECT_EQ(Dvw5TicketText(old), 5);
  // 9 and 10 lie on either side of the step to two digits. The stored string must keep its 12
  // characters whichever choice is written.
  for (const int choice : {0, 9, 10, 15, 17}) {
    FlagString f(kDvw5FlagDefault);
    SetDvw5TicketText(f, choice);
    EXPECT_EQ(Dvw5TicketText(f), choice) << choice;
    EXPECT_EQ(f.size(), 12u);
  }
}

}  // namespace
}  // namespace dvw5_screen_test
}  // namespace zelq
