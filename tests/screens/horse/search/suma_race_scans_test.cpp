// The races of the listed horses by pattern, by age and season and since
// the check date, over race histories stored as registration stores them
// (runner records), and the commands that hand them to the race list.
#include "screens/horse/search/suma_race_scans.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "devtools/jv_record_builder.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/horse/search/suma_list.h"
#include "screens/horse/search/suma_new_searches.h"
#include "suma_records.h"
#include "support/fake_common_dialogs.h"
#include "support/test_vlm.h"
#include "userdata/check_horses.h"
#include "userdata/check_lists_state.h"

namespace zelq {
namespace {

using Ids = std::vector<std::string>;

// Each test stores horses and runs in the data folder of VlmTest, lists them in list_, and then
// either calls a scan directly or opens a command and reads what reached raceLists_ and the
// messenger.
class SumaRaceScansTest : public test::VlmTest {
 protected:
  // A listed horse of the key (born 2021 for "21...") with its runs, each a
  // 16-character race id run as horse number 1, stored through runner records.
  void Horse(const std::string& key, const Ids& races) {
    test::SumaHorse h;
    h.key = key;
    ASSERT_TRUE(Vlm().StoreUmaRecord(test::SumaUmRecord(h)));
    for (const std::string& race : races) StoreRun(key, race);
    ASSERT_TRUE(list_.AddHorseByKey(key)) << key;
  }
  static void StoreRun(const std::string& key, const std::string& race) {
    devtools::JvRecordBuilder se("SE");
    // The race id is the date (8 digits), course, meeting, day and race number (2 each). Horse
    // number 1 is what adds the final "01" to the expected ids, and "20" makes the 8-digit key the
    // 10-digit registration number.
    se.Header('7', "20240610").SetRaceId(race).Set("Umaban", 1).Set("KettoNum", "20" + key);
    ASSERT_TRUE(se.ok()) << se.error();
    ASSERT_TRUE(Vlm().UpdateJvURIX(se.Take())) << race;
  }
  // The race list's request recorded in place of the window.
  void RecordRaceLists() {
    // Stands in for the race list screen: it keeps the keys and the parent node of each request
    // and returns true. Call it before the command whose request is to be seen.
    ASSERT_TRUE(Vlm().Screens().Set<DispRaceListDlogReq>([this](const DispRaceListDlogReq& r, const OpenContext& c) {
      raceLists_.push_back(r.keys);
      parents_.push_back(c.parent);
      return true;
    }));
  }
  // Gives an empty string when nothing was said, since back() on an empty list is undefined.
  std::string LastSaid() {
    const auto& t = env_.messenger().texts();
    return t.empty() ? std::string() : t.back();
  }

  SumaList list_;
  Ids raceLists_;
  std::vector<WindowHistory::NodeId> parents_;
};

TEST_F(SumaRaceScansTest, PatternsTakeTheRunsTheyName) {
  // Runs from 2024-01-06: 東京 (05), a local course (30), overseas (A4).
  struct Case {
    const char* what;
    Ids runs;  // any order; stored histories are newest first
    // The gaps that matter, counted from 6 January 2024: 16 March is 25 + 29 + 16 = 70 days later
    // and a rest, 13 March is 67 and none; 17 January is 11 days later and back-to-back, 18
    // January is 12 and not.
    SumaRacePattern pattern;
    // Runs are counted before the course filter. With n = 2 and runs on 6, 13 (local) and 27
    // January, the newest two are the 27th and the 13th, and the local one is then dropped,
    // leaving one race rather than two.
    int n;
    // The 16-character race id followed by the horse number, so "2024012705010201" comes back as
    // "202401270501020101".
    Ids expected;  // 18-character ids, as the history lists them
  } cases[] = {
      {"n above the runs takes every central run and no other",
       {"2024010605010101", "2024011330010101", "20240120A4010001", "2024012705010201"},
       SumaRacePattern::kLastRaces, 10, {"202401270501020101", "202401060501010101"}},
      {"the newest n runs, a local one among them",
       {"2024010605010101", "2024011330010101", "2024012705010201"},
       SumaRacePattern::kLastRaces, 2, {"202401270501020101"}},
      {"the first run of all",
       {"2024010605010101", "2024011330010101", "2024012705010201"},
       SumaRacePattern::kDebutRaces, 1, {"202401060501010101"}},
      {"one run is no rest", {"2024031605010101"}, SumaRacePattern::kAfterRest, 0, {}},
      {"one run is no back-to-back", {"2024031605010101"}, SumaRacePattern::kBackToBack, 0, {}},
      {"one run is no same-course back-to-back", {"2024031605010101"}, SumaRacePattern::kSameCourseBackToBack, 0, {}},
      {"70 days are a rest", {"2024010605010101", "2024031606010101"}, SumaRacePattern::kAfterRest, 0,
       {"202403160601010101"}},
      {"67 days are not", {"2024010605010101", "2024031306010101"}, SumaRacePattern::kAfterRest, 0, {}},
      {"a local run after a rest is not listed", {"2024010605010101", "2024031630010101"},
       SumaRacePattern::kAfterRest, 0, {}},
      {"11 days are back-to-back", {"2024010605010101", "2024011706010101"}, SumaRacePattern::kBackToBack, 0,
       {"202401170601010101"}},
      {"12 days are not", {"2024010605010101", "2024011806010101"}, SumaRacePattern::kBackToBack, 0, {}},
      {"back-to-back at another course is not at the same course",
       {"2024010605010101", "2024011306010101"}, SumaRacePattern::kSameCourseBackToBack, 0, {}},
      {"back-to-back at the same course", {"2024010605010101", "2024011305010201"},
       SumaRacePattern::kSameCourseBackToBack, 0, {"202401130501020101"}},
      {"the oldest central run after a local debut",
       {"2024010630010101", "2024011305010201", "2024012706010101"},
       SumaRacePattern::kLocalDebutFirstCentral, 0, {"202401130501020101"}},
      {"a central debut gives nothing", {"2024010605010101", "2024011305010201"},
       SumaRacePattern::kLocalDebutFirstCentral, 0, {}},
      {"a local debut alone gives nothing", {"2024010630010101"}, SumaRacePattern::kLocalDebutFirstCentral, 0, {}},
      {"the run after an overseas run", {"2024010605010101", "20240120A4010001", "2024031606010101"},
       SumaRacePattern::kAfterOverseas, 0, {"202403160601010101"}},
      {"an overseas run as the newest has none after it", {"2024010605010101", "20240120A4010001"},
       SumaRacePattern::kAfterOverseas, 0, {}},
  };
  int n = 0;
  for (const Case& c : cases) {
    // Empties the list so that the scan sees this case's horse alone.
    list_.ClearList();
    // A new key for each case (21100001, 21100002, ...), because ClearList empties the list while
    // the runs stored for earlier horses stay in the data folder.
    const std::string key = StrFormat("211%05d", ++n);
    Horse(key, c.runs);
    // Starts as true so that the check below proves the scan itself wrote false.
    bool stopped = true;
    EXPECT_EQ(ScanPatternRaces(list_, c.pattern, c.n, false, {}, &stopped), c.expected) << c.what;
    EXPECT_FALSE(stopped);
  }
}

TEST_F(SumaRaceScansTest, TheLastRacesOfTheListedHorsesGoInListOrderToTheRaceList) {
  RecordRaceLists();
  Horse("21100002", {"2024010605010101", "2024012705010201", "2024021005010301"});
  Horse("21100001", {"2024011306010101"});
  Horse("21100003", {});
  // Horses were added as 2, 1, 3 on purpose: the result must follow that order, neither the key
  // order nor the descending display order.
  list_.SortAscending = false;  // the display order is not the list order
  test::FakeCommonDialogs dialogs;
  dialogs.onText = [](std::string* text) {
    *text = std::string("2");
    return true;
  };
  // Tag 0 takes the whole list, and the typed 2 is the number of runs for each horse.
  OpenPatternRaces(list_, 0, {7, nullptr}, {});
  ASSERT_EQ(dialogs.captions, Ids{SJ(u8"～走入力")});
  EXPECT_EQ(dialogs.prompts, Ids{SJ(u8"検索するレース数は？(地方・海外レースは検索されません)")});
  ASSERT_EQ(raceLists_.size(), 1u);
  // Two of the three runs of 21100002, newest first, then the single run of 21100001; 21100003 has
  // no runs and adds nothing. Each id ends with a line break, the last one too.
  EXPECT_EQ(raceLists_[0], "202402100501030101\r\n202401270501020101\r\n202401130601010101\r\n");
  EXPECT_EQ(parents_[0], 7);
  EXPECT_FALSE(env_.progress().shown());
  EXPECT_FALSE(Vlm().StopRequested);

  // The marked horses only; none marked is said, and nothing is asked.
  OpenPatternRaces(list_, 1, {7, nullptr}, {});
  EXPECT_EQ(LastSaid(), SJ(u8"マークされた馬はいません"));
  // Still the one dialog of the first command: the check for marks comes before the question.
  EXPECT_EQ(dialogs.captions.size(), 1u);
  // Index 1 is 21100001, the second horse added, so its single race is all that tag 1 may send.
  list_.Horses[1].Mark = 1;
  OpenPatternRaces(list_, 1, {7, nullptr}, {});
  ASSERT_EQ(raceLists_.size(), 2u);
  EXPECT_EQ(raceLists_[1], "202401130601010101\r\n");

  // A count of 0, no number or a cancel stops; no race is said.
  for (const char* answer : {"0", "abc", ""}) {
    dialogs.onText = [answer](std::string* text) {
      *text = std::string(answer);
      // The empty answer stands for a cancelled dialog, which is reported by returning false; "0"
      // and "abc" are confirmed and must be turned down by their value.
      return *answer != '\0';
    };
    OpenPatternRaces(list_, 0, {7, nullptr}, {});
  }
  EXPECT_EQ(raceLists_.size(), 2u);
  // No listed horse has a run that fits tag 12, so the message takes the place of a request and
  // the count stays at 2.
  OpenPatternRaces(list_, 12, {7, nullptr}, {});
  EXPECT_EQ(raceLists_.size(), 2u);
  EXPECT_EQ(LastSaid(), SJ(u8"該当するレースが見つかりませんでした"));
}

TEST_F(SumaRaceScansTest, AStopEndsThePatternScanWithNothing) {
  Horse("21100001", {"2024010605010101"});
  Horse("21100002", {"2024011305010101"});
  int polls = 0;
  bool stopped = false;
  // Both horses have a central run that this pattern would list, so an empty result can come from
  // the stop alone. The poll asks to stop at its first call, and the count of 1 shows that it is
  // not asked again.
  const Ids races = ScanPatternRaces(list_, SumaRacePattern::kLastRaces, 1, false,
                                     [&polls](int) { return ++polls == 1; }, &stopped);
  EXPECT_TRUE(stopped);
  EXPECT_TRUE(races.empty());
  EXPECT_EQ(polls, 1);
}

TEST_F(SumaRaceScansTest, AgesAndSeasonsTakeCentralRaces) {
  // Born 2021.
  Horse("21100001", {"2023072204010101",    // 2 years, summer
                     "2023102104040101",    // 2 years, autumn
                     "2024041405010101",    // 3 years, spring
                     "2024041430010101",    // 3 years, a local course
                     "2024081001010101",    // 3 years, 札幌 (summer)
                     "2027050505010101",    // 6 years, spring
                     "2028081004010101"});  // 7 years, summer
  struct Case {
    // The tens are the age, counted as race year minus birth year. The units choose the season: 0
    // for the whole year, 1 spring, 2 summer, 3 autumn. 69 stands apart and takes every season
    // from age 6 upward.
    int tag;
    // Course, two-digit year, meeting and day in one digit each, race number, horse number. The
    // run "2023102104040101" is course 04, year 23, meeting 4, day 1, race 01, which with horse 01
    // gives "0423410101".
    Ids keys;  // race keys with the horse number, newest first
  } cases[] = {
      {20, {"0423410101", "0423110101"}},
      {22, {"0423110101"}},
      {23, {"0423410101"}},
      {30, {"0124110101", "0524110101"}},
      {31, {"0524110101"}},
      {32, {"0124110101"}},
      {33, {}},
      {50, {}},
      // "６歳以降": every central race from age 6 on, the summer one at 7 too.
      {69, {"0428110101", "0527110101"}},
  };
  // The local run of 30 April 2024 must be absent from tags 30 and 31, although its age and season
  // fit.
  for (const Case& c : cases) EXPECT_EQ(ScanAgeSeasonRaces(list_, c.tag), c.keys) << c.tag;

  RecordRaceLists();
  std::vector<bool> busy;
  OpenAgeSeasonRaces(list_, 31, {5, nullptr}, [&busy](bool on) { busy.push_back(on); });
  // The callback is told true when the work starts and false when it ends, once each.
  EXPECT_EQ(busy, (std::vector<bool>{true, false}));
  EXPECT_FALSE(env_.progress().shown());
  ASSERT_EQ(raceLists_.size(), 1u);
  EXPECT_EQ(raceLists_[0], "0524110101\r\n");
  // An empty busy callback is accepted. Nothing was run in the autumn at age 3, so the message
  // appears and no second request is made.
  OpenAgeSeasonRaces(list_, 33, {5, nullptr}, {});
  EXPECT_EQ(raceLists_.size(), 1u);
  EXPECT_EQ(LastSaid(), SJ(u8"該当するレースが見つかりませんでした"));
}

TEST_F(SumaRaceScansTest, CheckHorsesRacesStartOnOrAfterTheirCheckDate) {
  Horse("21100001", {"2023123105010101", "2024010105010101", "2024011005020101"});
  Horse("21100002", {"2024010105010201"});  // no check horse
  ASSERT_TRUE(CheckHorses().AddCheckHorse("21100001", 0));
  // The check date is written as year, month and day in two digits each: 31 December 2023, the day
  // of the horse's first run.
  CheckHorses().SetCheckHorseDate(CheckHorses().FindCheckHorse("21100001"), "231231");
  struct Case {
    const char* what;
    // Moves the start from the check date to the day after it, which drops the run of 31 December.
    bool nextDay;
    // n limits the races and 999 is more than the horse has. days counts the start day itself, so
    // from 1 January 9 days end on the 9th and miss the run of the 10th, while 10 days include it;
    // 0 sets no limit of days.
    int n, days;
    // Oldest first, unlike the age and season scan, and already joined with line breaks for the
    // race list.
    std::string keys;
  } cases[] = {
      {"from the check date", false, 999, 0, "0523110101\r\n0524110101\r\n0524210101\r\n"},
      {"from the next day, 1 January", true, 999, 0, "0524110101\r\n0524210101\r\n"},
      {"the first race only", true, 1, 0, "0524110101\r\n"},
      {"within 9 days of 1 January", true, 999, 9, "0524110101\r\n"},
      {"within 10 days", true, 999, 10, "0524110101\r\n0524210101\r\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(ScanCheckHorseRaces(list_, c.nextDay, c.n, c.days), c.keys) << c.what;

  // No check horse among the listed ones.
  RecordRaceLists();
  // Both horses stay in the list, but neither is a check horse now, so the command has nothing to
  // scan for.
  CheckHorses().DeleteCheckHorse("21100001");
  OpenCheckHorseRaces(list_, 1, {3, nullptr});
  EXPECT_TRUE(raceLists_.empty());
  // This command has its own wording, different from the message of the pattern and age commands.
  EXPECT_EQ(LastSaid(), SJ(u8"該当するレースがありません."));
}

// Blanks around the number are accepted, and a number above the limit is cut down to it. Zero,
// negative numbers and text that is no number all give 0, which the commands take as a reason to
// stop.
TEST_F(SumaRaceScansTest, TypedCountsAreWholeNumbersUpTo999) {
  struct Case {
    const char* typed;
    int count;
  } cases[] = {{"1", 1}, {" 12 ", 12}, {"999", 999}, {"1000", 999}, {"0", 0}, {"-3", 0}, {"abc", 0}, {"", 0}};
  for (const Case& c : cases) EXPECT_EQ(TypedCount(c.typed, 999), c.count) << c.typed;
  // A limit of 0 means no upper bound.
  EXPECT_EQ(TypedCount("1000", 0), 1000);
}

TEST_F(SumaRaceScansTest, TheCheckHorsesRacesOfACountGoToTheRaceList) {
  Horse("21100001", {"2023123105010101", "2024010105010101", "2024011005020101"});
  ASSERT_TRUE(CheckHorses().AddCheckHorse("21100001", 0));
  CheckHorses().SetCheckHorseDate(CheckHorses().FindCheckHorse("21100001"), "231231");
  RecordRaceLists();
  test::FakeCommonDialogs dialogs;
  // Captured by reference, so the later assignment changes what the same dialog handler types.
  std::string answer = "1000";
  dialogs.onText = [&answer](std::string* text) {
    // The dialog opens with 1 already filled in as the number of races.
    EXPECT_EQ(*text, "1");
    *text = std::string(answer);
    return true;
  };
  OpenCheckHorseRaces(list_, 11, {3, nullptr});
  ASSERT_EQ(dialogs.captions, Ids{SJ(u8"戦数の指定")});
  EXPECT_EQ(dialogs.prompts, Ids{SJ(u8"検索する各馬の戦数を指定して下さい")});
  ASSERT_EQ(raceLists_.size(), 1u);
  // Tag 11 starts on the day after the check date, so the run of 31 December is missing; the typed
  // 1000 is cut to 999 and lets both others through.
  EXPECT_EQ(raceLists_[0], "0524110101\r\n0524210101\r\n");
  EXPECT_EQ(parents_[0], 3);
  answer = "1";
  OpenCheckHorseRaces(list_, 10, {3, nullptr});
  ASSERT_EQ(raceLists_.size(), 2u);
  // Tag 10 starts on the check date itself, so with a count of 1 the run of 31 December is the one
  // sent.
  EXPECT_EQ(raceLists_[1], "0523110101\r\n");
  // A day count of 0 stops before the scan.
  dialogs.onText = [](std::string* text) {
    // Tag 20 asks for days instead of races and suggests 100.
    EXPECT_EQ(*text, "100");
    *text = std::string("0");
    return true;
  };
  OpenCheckHorseRaces(list_, 20, {3, nullptr});
  EXPECT_EQ(dialogs.captions.back(), SJ(u8"日数の指定"));
  EXPECT_EQ(dialogs.prompts.back(), SJ(u8"検索する日数を指定して下さい"));
  EXPECT_EQ(raceLists_.size(), 2u);
}

}  // namespace
}  // namespace zelq
