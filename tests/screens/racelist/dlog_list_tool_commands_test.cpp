// The small commands of the race list: the virtual WIN5 odds, the
// mark-count frequency, the check-horse dates and the bet lines and race
// ids handed to the bet simulation.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/tvlm.h"
#include "foundation/refresh.h"
#include "app/screen_registry.h"
#include "foundation/race_key_text.h"
#include "foundation/refresh_codes.h"
#include "foundation/sjis_literal.h"
#include "intake/odds/payout_rates.h"
#include "screens/racelist/dlog_check_horse_dates.h"
#include "screens/racelist/dlog_mark_dosu.h"
#include "screens/racelist/dlog_simx_handoff.h"
#include "screens/racelist/dlog_virtual_win5.h"
#include "support/fake_common_dialogs.h"
#include "support/test_vlm.h"
#include "userdata/check_horses.h"

namespace zelq {
namespace {

// A run of race `race` (1-12) at Tokyo on the given day of 2024.
OS_UD Row(int race, std::string_view umaban, bool marked = false, double odds = 0, std::string_view year = "24",
          std::string_view mmdd = "0601") {
  OS_UD r;
  // With the default day, race 1 yields the id 2024060105030101 expected below: 2024, 0601, 05,
  // 03, 01 and race 01. OSKai and OSNichi are single characters here but take two digits in the
  // id.
  r.OSJyoCD = "05";
  r.OSYear = year;
  r.OSKai = '3';
  r.OSNichi = '1';
  // Room for two digits and the terminator, so race numbers must stay below 100.
  char num[3];
  std::snprintf(num, sizeof num, "%02d", race);
  r.OSRaceNum = num;
  r.OSUmaban = umaban;
  r.OSMonth = mmdd.substr(0, 2);
  r.OSDay = mmdd.substr(2, 2);
  r.OSTanOdds = odds;
  r.OSNinki = 1;
  r.OSGrade = ' ';
  if (marked) r.OSRowFlag = kRowFlagMarked;
  return r;
}

// Win 80.0 %, WIN5 70.0 %; the race ids asked for WIN5 are kept.
struct Rates {
  std::vector<std::string> win5Races;
  ReturnRateFn fn() {
    // The lambda holds `this`, so the Rates object must outlive the function it hands out. Results
    // are in tenths of a percent, 700 being 70.0 %, and bet 50 is the WIN5 request.
    return [this](int bet, std::string_view id, char, int) {
      if (bet == 50) win5Races.emplace_back(id);
      return bet == 50 ? 700 : 800;
    };
  }
};

// ---- virtual WIN5 odds ----

TEST(VirtualWin5Test, CountsTheFirstFiveMarkedRowsWithOdds) {
  test::TestVlm env;
  struct Case {
    const char* name;
    std::vector<OS_UD> rows;
    bool shown;
    std::string win5Race;  // race whose WIN5 rate is used
  };
  std::vector<OS_UD> four, six, gap, lead;
  for (int i = 1; i <= 4; ++i) four.push_back(Row(i, "01", true, 2.0));
  for (int i = 1; i <= 6; ++i) six.push_back(Row(i, "01", true, 2.0));
  gap = four;
  // Five marked rows, but only four carry odds, so the count stays one short and no text appears.
  gap.insert(gap.begin() + 2, Row(9, "01", true, 0));  // marked, no odds
  lead = six;
  // If this unmarked row were counted, the WIN5 rate would be asked for race 11 instead of race 1.
  lead.insert(lead.begin(), Row(11, "01", false, 5.0));  // odds, unmarked
  const Case cases[] = {
      {"four", four, false, ""},
      {"six", six, true, "2024060105030101"},
      {"no odds skipped", gap, false, ""},
      {"unmarked before", lead, true, "2024060105030101"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rates rates;
    const std::optional<std::string> text = VirtualWin5Text(c.rows, rates.fn());
    EXPECT_EQ(text.has_value(), c.shown);
    if (c.shown) {
      // The WIN5 rate is asked once, for the race of the first counted row, not once per leg.
      ASSERT_EQ(rates.win5Races.size(), 1u);
      EXPECT_EQ(rates.win5Races[0], c.win5Race);
    }
  }
}

TEST(VirtualWin5Test, MessageOfFiveRowsOfOddsTwo) {
  test::TestVlm env;
  std::vector<OS_UD> rows;
  // The sixth row checks the cut-off: the product below is 2.0 to the fifth power, 32.0, where six
  // rows would give 64.0.
  for (int i = 1; i <= 6; ++i) rows.push_back(Row(i, "01", true, 2.0));
  Rates rates;
  const std::optional<std::string> text = VirtualWin5Text(rows, rates.fn());
  ASSERT_TRUE(text.has_value());
  std::string want;
  for (const char* key : {"05243101", "05243102", "05243103", "05243104", "05243105"}) {
    want += RaceKeyText(key, 12) + SJ(u8"　 1人気(  2.0)") + "\r\n";
  }
  // The 77.3 agrees with 0.7 x (2.05 / 0.8)^5 = 77.34: each odds value raised by half a 0.1 step
  // and divided by the win rate, the five multiplied together and scaled by the WIN5 rate. Plain
  // 2.0 would give 68.4. Both amounts print as 0万円 because a 100 yen stake returns less than
  // 10,000 yen.
  want += "\r\n" + SJ(u8"以上５件の仮想５重勝オッズ(概算)は、　77.3倍(0万円)") + "\r\n" +
          SJ(u8"　　　　　　　　　　　　単勝オッズの積は、　32.0倍(0万円)");
  EXPECT_EQ(*text, want);
}

TEST(VirtualWin5Test, CommandSaysWhenFiveAreMissing) {
  test::TestVlm env;
  mmDispV5VClick({Row(1, "01", true, 2.0)});
  ASSERT_EQ(env.messenger().texts().size(), 1u);
  EXPECT_EQ(env.messenger().texts()[0], SJ(u8"有効なデータが５件ありません"));
}

TEST(VirtualWin5Test, UnknownRatesFallBack) {
  test::TestVlm env;
  // A date before every rate of the table.
  ASSERT_EQ(TakeoutRate(0, "1900010105010101", ' ', 0), 0);
  // With a takeout of 0 for an unknown date, fixed rates step in: 788 for bet 0 and 738 for WIN5.
  // Passing the 0 on would leave the odds without a usable rate.
  EXPECT_EQ(Win5ReturnRate(0, "1900010105010101", ' ', 0), 788);
  EXPECT_EQ(Win5ReturnRate(50, "1900010105010101", ' ', 0), 738);
}

// ---- mark-count frequency ----

SumGroups Groups(std::initializer_list<int> marked) {
  SumGroups groups;
  for (int m : marked) {
    TDLDosu g;
    g.marked = m;
    groups.push_back(g);
  }
  return groups;
}

TEST(MarkDosuTest, TableOfCounts) {
  // Groups are tallied by their marked count, largest first: of 0, 2, 2 and 5, the count 5 occurs
  // once (25.0 %), 2 twice (50.0 %) and 0 once. The bracket holds the count, the leading number
  // only numbers the lines.
  const std::string want = SJ(u8"   1 : [         5]    1回  25.0%\r\n"
                              u8"   2 : [         2]    2回  50.0%\r\n"
                              u8"   3 : [         0]    1回  25.0%\r\n"
                              u8"\r\n"
                              u8"　　　　計 4 件/ 4 件\r\n");
  EXPECT_EQ(MarkDosuText(Groups({0, 2, 2, 5})), want);
  // Without groups there are no tally lines, so no percentage of a zero total is needed; the blank
  // line and the total remain.
  EXPECT_EQ(MarkDosuText({}), SJ(u8"\r\n　　　　計 0 件/ 0 件\r\n"));
}

TEST(MarkDosuTest, NothingWhileTheListShows) {
  test::TestVlm env;
  test::FakeCommonDialogs dialogs;
  // False is the state with the list showing. The command must return without a dialog, so the
  // single text counted below comes from the second call.
  mmMakeMarkDosuClick(false, Groups({1}));
  EXPECT_TRUE(dialogs.texts.empty());
  mmMakeMarkDosuClick(true, Groups({1}));
  ASSERT_EQ(dialogs.texts.size(), 1u);
  EXPECT_EQ(dialogs.captions.back(), "");
}

// ---- check-horse dates ----

OS_UD HorseRow(std::string_view horse, std::string_view year, std::string_view mmdd) {
  OS_UD r = Row(1, "01", false, 0, year, mmdd);
  r.OSUma.UXCode = horse;
  return r;
}

void AddCheck(CheckHorseList& list, std::string_view key) {
  TCheckUmaList e;
  e.uma.UXCode = key;
  // A start date that no row carries, so finding 200101 afterwards proves the entry was left
  // alone.
  e.date = "200101";
  list.TakeCheckHorseEntry(e, false);
}

struct RefreshCounter : RefreshReceiver {
  int comments = 0;
  // Other refresh codes are ignored, so an unrelated broadcast can't upset the count.
  void OnRefresh(int code, intptr_t) override { comments += code == kRefreshComments ? 1 : 0; }
};

TEST(CheckHorseDatesTest, TheTopRowOfAHorseWins) {
  struct Case {
    const char* name;
    std::vector<OS_UD> rows;
    std::string date;
  };
  // Rows are walked from the bottom up and a valid date overwrites the one before, so the top row
  // decides even when it is older: 231105 above 240512 ends as 231105. Month 13, day 40 is not a
  // date and leaves the entry as it was.
  const Case cases[] = {
      {"2024 above", {HorseRow("20190001", "24", "0512"), HorseRow("20190001", "23", "1105")}, "240512"},
      {"2023 above", {HorseRow("20190001", "23", "1105"), HorseRow("20190001", "24", "0512")}, "231105"},
      {"bad date below", {HorseRow("20190001", "24", "0512"), HorseRow("20190001", "24", "1340")}, "240512"},
      {"bad date alone", {HorseRow("20190001", "24", "1340")}, "200101"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TestVlm env;
    CheckHorseList list;
    AddCheck(list, "20190001");
    std::vector<OS_UD> rows = c.rows;
    rows.push_back(HorseRow("20190002", "24", "0601"));  // not a check horse
    SetCheckHorseDates(rows, list, {});
    EXPECT_EQ(list.GetCheckHorseDate(0), c.date);
    // The row of the unlisted horse must not add an entry.
    EXPECT_EQ(list.count(), 1);
  }
}

TEST(CheckHorseDatesTest, OneRefreshAtTheEndAlsoAfterAStop) {
  test::TestVlm env;
  RefreshCounter counter;
  env.vlm().receivers().Add(&counter);
  CheckHorseList list;
  AddCheck(list, "20190001");
  AddCheck(list, "20190002");
  const std::vector<OS_UD> rows = {HorseRow("20190001", "24", "0512"), HorseRow("20190002", "24", "0601")};
  int pumps = 0;
  std::vector<bool> busy;
  // The stop button, pressed while the first row walked (the last in the list).
  EXPECT_TRUE(mmSetCheckUmaDateClick(rows, list, [&](bool b) { busy.push_back(b); },
                                     [&] {
                                       ++pumps;
                                       // The flag goes up from inside the callback, after the
                                       // first row has been handled, and the walk ends before the
                                       // next one.
                                       env.vlm().StopRequested = true;
                                     }));
  // A stopped run still returns true and sends its one refresh, since dates may already have
  // changed.
  EXPECT_EQ(counter.comments, 1);
  // Entry 1 belongs to the bottom row, handled before the stop; entry 0 keeps its start date.
  EXPECT_EQ(list.GetCheckHorseDate(1), "240601");
  EXPECT_EQ(list.GetCheckHorseDate(0), "200101");
  EXPECT_EQ(busy, (std::vector<bool>{true, false}));
  EXPECT_FALSE(env.progress().shown());
  EXPECT_FALSE(env.progress().stoppable());
  EXPECT_EQ(env.messenger().texts().size(), 1u);

  // No: nothing changes and nothing is announced; an empty list asks nothing.
  env.messenger().Script(Answer::kNo);
  EXPECT_FALSE(mmSetCheckUmaDateClick(rows, list, {}));
  EXPECT_FALSE(mmSetCheckUmaDateClick({}, list, {}));
  // The declined question raises the count by one; the call without rows adds none.
  EXPECT_EQ(env.messenger().texts().size(), 2u);
  EXPECT_EQ(env.messenger().texts()[1], SJ(u8"各チェック馬の「チェック日」を当該レースの日付に一括変更しますか？"));
  EXPECT_EQ(counter.comments, 1);
  // The counter is a local declared after env and is destroyed before it, so it is taken off here
  // to leave no dangling pointer among the receivers.
  env.vlm().receivers().Remove(&counter);
}

// ---- bet simulation hand-off ----

std::vector<std::string> Lines(std::string_view id, std::string_view kind,
                               std::initializer_list<const char*> numbers) {
  std::vector<std::string> lines;
  // A line reads id, 0, bet kind, numbers, for example 2024060105030101,0,5,01,05. Sorting lets
  // the cases name their combinations in any order and matches the sorted result they are compared
  // with.
  for (const char* n : numbers) lines.push_back(std::string(id) + ",0," + std::string(kind) + "," + n);
  std::sort(lines.begin(), lines.end());
  return lines;
}

TEST(SimxHandoffTest, BetLinesOfTheRange) {
  const std::string id = "2024060105030101";
  const std::vector<OS_UD> box = {Row(1, "01"), Row(1, "05"), Row(1, "09")};
  std::vector<OS_UD> middleUnmarked = {Row(1, "01", true), Row(1, "05"), Row(1, "09", true)};
  const std::vector<OS_UD> split = {Row(1, "01"), Row(2, "03"), Row(1, "05")};
  const std::vector<OS_UD> twice = {Row(1, "01"), Row(1, "01")};
  struct Case {
    const char* name;
    const std::vector<OS_UD>* rows;
    int tag;
    std::vector<std::string> want;
  };
  // The tag is the bet kind, plus 100 for marked rows only, so 104 is kind 4 over the marked rows.
  // Three runners give 3 x 2 = 6 ordered pairs, 3! = 6 ordered triples, 3 unordered pairs and 1
  // unordered triple. In the split case a race 2 row parts the two race 1 runners, which are then
  // not paired.
  const Case cases[] = {
      {"exacta box", &box, 5, Lines(id, "5", {"01,05", "05,01", "01,09", "09,01", "05,09", "09,05"})},
      {"trifecta box", &box, 7,
       Lines(id, "7", {"01,05,09", "05,01,09", "01,09,05", "05,09,01", "09,01,05", "09,05,01"})},
      {"trio box", &box, 6, Lines(id, "6", {"01,05,09"})},
      {"quinella box", &box, 3, Lines(id, "3", {"01,05", "01,09", "05,09"})},
      {"place", &box, 1, Lines(id, "1", {"01", "05", "09"})},
      {"marked only", &middleUnmarked, 104, Lines(id, "4", {"01,09"})},
      {"marked only, all rows", &middleUnmarked, 4, Lines(id, "4", {"01,05", "01,09", "05,09"})},
      {"split by another race", &split, 3, {}},
      {"listed twice", &twice, 0, Lines(id, "0", {"01"})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TestVlm env;
    // Both ends of the range are inclusive, hence the size minus one.
    EXPECT_EQ(SimxBetLines(*c.rows, 0, static_cast<int>(c.rows->size()) - 1, c.tag), c.want);
    EXPECT_FALSE(env.progress().shown());
  }
}

TEST(SimxHandoffTest, RaceIdsOfTheRange) {
  test::TestVlm env;
  const std::vector<OS_UD> rows = {Row(1, "01"), Row(1, "05", true), Row(2, "03"), Row(1, "07", true)};
  // Race 1 comes back after race 2 but is named once. With 107 the unmarked race 2 row drops out.
  EXPECT_EQ(SimxRaceIds(rows, 0, 3, 5), (std::vector<std::string>{"2024060105030101", "2024060105030102"}));
  EXPECT_EQ(SimxRaceIds(rows, 0, 3, 107), (std::vector<std::string>{"2024060105030101"}));
  EXPECT_EQ(SimxRaceIds(rows, 2, 2, 6), (std::vector<std::string>{"2024060105030102"}));
}

TEST(SimxHandoffTest, HandsOverOrSaysTheScreenIsNotBuilt) {
  test::TestVlm env;
  const std::vector<OS_UD> rows = {Row(1, "01"), Row(1, "05")};
  // An empty range: nothing happens.
  mmSimxClick(rows, false, -1, -1, 3, {});
  mmSimxAllClick(rows, false, -1, -1, 5, {});
  EXPECT_TRUE(env.messenger().texts().empty());
  // No handler is registered for the request yet, so the command answers with the not-built
  // message.
  mmSimxClick(rows, true, 0, 1, 3, {});
  ASSERT_EQ(env.messenger().texts().size(), 1u);
  EXPECT_EQ(env.messenger().texts()[0], ScreenRegistry::NotBuiltText(u8"馬券シミュレーション"));

  std::vector<std::string> lines;
  SimulateAllRacesReq all;
  // The handlers copy what they need out of the request, which reaches them only by reference.
  env.vlm().Screens().Set<SimulateRacesReq>([&](const SimulateRacesReq& r, const OpenContext&) {
    lines = r.lines;
    return true;
  });
  env.vlm().Screens().Set<SimulateAllRacesReq>([&](const SimulateAllRacesReq& r, const OpenContext&) {
    all = r;
    return true;
  });
  mmSimxClick(rows, true, 0, 1, 3, {});
  EXPECT_EQ(lines, Lines("2024060105030101", "3", {"01,05"}));
  // Neither row is marked, so 107 hands over kind 7, the hundred removed, with an empty race list;
  // the request is still sent.
  mmSimxAllClick(rows, true, 0, 1, 107, {});
  EXPECT_EQ(all.betKind, 7);
  EXPECT_TRUE(all.raceIds.empty());
}

}  // namespace
}  // namespace zelq
