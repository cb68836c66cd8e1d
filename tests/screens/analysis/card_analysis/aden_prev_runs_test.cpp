// What the card analysis reads beyond the card, through the store: the
// previous run of each runner (weeks since, the run after a layoff, a
// local run's jockey found by name, the straight-course rule), the day's
// change notices, the comment kinds and the derived runner tests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../../store/kc_fixtures.h"
#include "../../racecard/card/card_fixture.h"
#include "app/tvlm.h"
#include "devtools/jv_record_builder.h"
#include "foundation/blank_text.h"
#include "foundation/cp932.h"
#include "foundation/data_paths.h"
#include "foundation/day_numbers.h"
#include "foundation/entry_votes.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_files.h"
#include "screens/analysis/card_analysis/aden_cells.h"
#include "screens/analysis/card_analysis/aden_extract.h"
#include "screens/analysis/card_analysis/aden_item_text.h"
#include "screens/analysis/card_analysis/aden_prev_runs.h"
#include "screens/analysis/card_analysis/aden_analysis.h"
#include "support/test_vlm.h"
#include "userdata/comment_stores.h"
#include "userdata/marks_lines.h"

namespace zelq {
namespace {

using devtools::JvRecordBuilder;

// Hands over the finished record and reports a field the builder refused as a non-fatal failure,
// so the test goes on and shows the builder's own error text.
std::string Built(JvRecordBuilder& b) {
  EXPECT_TRUE(b.ok()) << b.error();
  return b.Take();
}

// One run of a horse: its race and its runner line.
struct PrevRun {
  // Date (8), then racecourse, meeting, day of the meeting and race, two digits each:
  // "2024052905020101" is 2024-05-29, racecourse 05, meeting 02, day 01, race 01.
  std::string raceId;  // 16 characters
  int horse = 1;
  int runners = 4;
  int distance = 1600;
  int track = 11;  // turf
  // Digits without separators, down to tenths: "1345" is 1 minute 34.5 seconds and "340" is 34.0
  // seconds.
  std::string time = "1345", agari = "340";
  int corner4 = 5, arrival = 3, jockey = 5001;
  std::string jockeyName;
};

// Leaves everything but the race and the horse number at its default, so a test spells out only
// the values it is about. The arrival of 3 and the distance of 1600 checked further down are these
// defaults.
PrevRun RunOf(std::string raceId, int horse) {
  PrevRun r;
  r.raceId = std::move(raceId);
  r.horse = horse;
  return r;
}

// Puts past runs into the store as race and runner records, and builds by hand an analysis whose
// runners carry the same horse keys. The runs have to be stored before ReadPrevRuns is called,
// since that is where the two sides meet.
class CardAnalysisPrevRunsTest : public test::VlmTest {
 protected:
  TVLM& vlm() { return env_.vlm(); }
  // Builds the runner record of one run. The store's horse number has ten digits and the analysis
  // key its last eight, so "21000001" is written as "2021000001"; a key that differs on either
  // side would leave the horse without runs.
  static std::string Se(const PrevRun& r, std::string_view key8, char kind = '7') {
    JvRecordBuilder b("SE");
    b.Header(kind, "20240610")
        .SetRaceId(r.raceId)
        .Set("Wakuban", 1)
        .Set("Umaban", r.horse)
        .Set("KettoNum", "20" + std::string(key8))
        .Set("Bamei", "HORSE")
        .Set("SexCD", 1)
        .Set("ChokyosiCode", 1001)
        .Set("Futan", 550)
        .Set("Blinker", 1)
        .Set("KisyuCode", r.jockey)
        .Set("BaTaijyu", 470)
        .Set("NyusenJyuni", r.arrival)
        .Set("KakuteiJyuni", r.arrival)
        .Set("Time", r.time)
        .Set("Ninki", 2)
        .Set("Jyuni4c", r.corner4)
        .Set("HaronTimeL3", r.agari)
        .Set("TimeDiff", "+005");
    // The name is set only on request, because it matters just for a local run that has no jockey
    // code.
    if (!r.jockeyName.empty()) b.Set("KisyuRyakusyo", r.jockeyName);
    return Built(b);
  }
  // Stores the race first, then the runner in it. The ASSERT macros leave only this helper when
  // they fail, so the calling test carries on and may report follow-up failures.
  void Store(const PrevRun& r, std::string_view key8) {
    JvRecordBuilder ra("RA");
    ra.Header('7', "20240610")
        .SetRaceId(r.raceId)
        .Set("TorokuTosu", r.runners)
        .Set("Kyori", r.distance)
        .Set("TrackCD", r.track)
        .Set("SyubetuCD", 13);
    const std::string record = Built(ra);
    // The racecourse decides which entry point takes the race: "2024052044050101" gives 44 and
    // goes in as a local race, while 05 goes the other way. The two calls also report success
    // differently, one by any value from 0 up and the other by exactly 1.
    const int place = std::stoi(r.raceId.substr(8, 2));
    if (place <= 10) {
      ASSERT_GE(vlm().EntJvRA(record), 0);
    } else {
      ASSERT_EQ(vlm().EntLocalRA(record), 1);
    }
    ASSERT_TRUE(vlm().EntJvSE(Se(r, key8)));
  }
  // An analysis of 2024-06-01 with one runner per horse key.
  CardAnalysis Analysis(const std::vector<std::string>& keys) {
    // All runners share race and horse number 5 and differ only in UXCode. That is why the comment
    // tests use the key "0524311105": racecourse 05, year 24, meeting 3, day 1, race 11, horse 05.
    CardAnalysis a;
    a.YearYY = "24";
    a.LoadDate = "240601";
    a.LoadDay = DateNumYymmdd(a.LoadDate);
    for (const std::string& k : keys) {
      TADen d;
      d.Place = "05";
      d.Kai = '3';
      d.Nichi = '1';
      d.RaceNo = "11";
      d.MonthDay = "0601";
      d.Uma.UXCode = k;
      d.Umaban = 5;
      d.Waku = 3;
      a.Runners.push_back(d);
    }
    a.FinishLoad();
    return a;
  }
};

// Interval counts the weeks from the newest run to the race: 2024-03-09 to 2024-06-01 is 84 days,
// so 12. Three days give -1, which keeps such a run apart from the 0 of a horse that has not run.
// Kyumei is 1 when the long gap lies right before this race, 2 when it lies before the previous
// run (140 days, 20 weeks, in the third case), and 0 otherwise.
TEST_F(CardAnalysisPrevRunsTest, WeeksSinceAndTheRunAfterALayoff) {
  struct Case {
    const char* key;
    std::vector<const char*> runs;  // newest first
    int career, interval, kyumei;
  } cases[] = {
      {"21000001", {"2024052905020101"}, 1, -1, 0},                     // 3 days before
      {"21000002", {"2024030906010101"}, 1, 12, 1},                     // 12 weeks
      {"21000003", {"2024050405020201", "2023121606050101"}, 2, 4, 2},  // 4, then 20
      {"21000004", {"2024050405020201", "2024041309020101"}, 2, 4, 0},  // 4, then 3
      {"21000005", {}, 0, 0, 0},                                        // no run
  };
  std::vector<std::string> keys;
  for (const Case& c : cases) {
    keys.emplace_back(c.key);
    // The number comes from the element's place in the array, which works only while `c` is a
    // reference. Distinct numbers are needed because the third and fourth horses ran in the same
    // race, 2024050405020201.
    int horse = static_cast<int>(&c - cases) + 1;
    for (const char* id : c.runs) Store(RunOf(id, horse), c.key);
  }
  CardAnalysis a = Analysis(keys);
  EXPECT_FALSE(a.ZenLoaded);
  int progress = 0;
  // The callback must see the full total on each call and end at 5, so the horse without any run
  // counts towards the progress too.
  a.ReadPrevRuns([&](int done, int total) {
    progress = done;
    EXPECT_EQ(total, 5);
  });
  EXPECT_EQ(progress, 5);
  EXPECT_TRUE(a.ZenLoaded);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const TADen& d = a.Runners[static_cast<size_t>(&c - cases)];
    EXPECT_EQ(d.Career, c.career);
    EXPECT_EQ(d.Interval, c.interval);
    EXPECT_EQ(d.Kyumei, c.kyumei);
    if (c.runs.empty()) {
      EXPECT_TRUE(d.PrevRaceId.empty());
    } else {
      // PrevRaceId has 18 characters, the race id followed by the two-digit horse number, so only
      // the first 16 are compared with the stored race.
      EXPECT_EQ(d.PrevRaceId.substr(0, 16), c.runs[0]);
    }
  }
  // The newest run's race and the runner's own line there.
  const TADen& d = a.Runners[1];
  EXPECT_EQ(d.PrevRaceId, "202403090601010102");
  EXPECT_EQ(d.PrevDistance, 1600);
  EXPECT_EQ(d.PrevRunners, 4);
  EXPECT_EQ(d.PrevOrder, 3);
  EXPECT_EQ(d.PrevArrival, 3);
  EXPECT_EQ(d.PrevPop, 2);
  EXPECT_EQ(d.PrevTimeDiff, 5);
  EXPECT_EQ(d.PrevFutan, 550);
  EXPECT_EQ(d.PrevWeight, 470);
  EXPECT_EQ(d.PrevCorner[3], 5);
  // The record's blinker flag 1 becomes 2 here, because 1 in this field means a run without
  // blinkers.
  EXPECT_EQ(d.PrevBlinker, 2);
  EXPECT_EQ(d.PrevKisiCode, 5001);
  EXPECT_EQ(d.PrevChokCode, 1001);
  // The texts of the previous-run items now read what was found.
  EXPECT_EQ(AdenItemText(a, d, 90, AdenTextForm::kCsv), "3");
  EXPECT_EQ(AdenItemText(a, d, 66, AdenTextForm::kCsv), SJ(u8"芝,1600"));
  EXPECT_EQ(AdenItemText(a, d, 220, AdenTextForm::kCsv), "2");
  EXPECT_EQ(AdenItemText(a, d, 210, AdenTextForm::kCsv), "1");
  // The fifth horse has no stored run. Its items then give words for a first start and for a
  // missing previous run, and item 164 keeps its comma so the text still has two columns.
  EXPECT_EQ(AdenItemText(a, a.Runners[4], 35, AdenTextForm::kCsv), SJ(u8"初"));
  EXPECT_EQ(AdenItemText(a, a.Runners[4], 164, AdenTextForm::kCsv), SJ(u8",前無"));
}

// AdenRunGapsOf takes the ids joined without separators, 18 characters each and newest first, then
// their count, the day of the race and the layoff threshold in weeks. From 2024-05-04 to
// 2024-06-01 is 28 days, or 4 weeks: below a threshold of 10, but enough for a threshold of 4, so
// a gap equal to the threshold counts as a layoff.
TEST_F(CardAnalysisPrevRunsTest, TheGapsOfARunListStopAtAnIdThatIsNoRace) {
  const int day = DateNumYymmdd("240601");
  // 4 weeks, then an id that is no race: the walk stops with no layoff.
  const std::string ids = std::string("202405040502020101") + "XXXXXXXXXXXXXXXXXX";
  const AdenRunGaps g = AdenRunGapsOf(ids, 2, day, 10);
  EXPECT_EQ(g.interval, 4);
  EXPECT_EQ(g.kyumei, 0);
  // A threshold of 4 weeks makes the race itself the first after a layoff.
  EXPECT_EQ(AdenRunGapsOf(ids, 2, day, 4).kyumei, 1);
}

// Both runs are at racecourse 44 with jockey code 0. The name that is in the jockey store yields
// its code 9; the other keeps code 0 together with its name, and the rest of that run is still
// read.
TEST_F(CardAnalysisPrevRunsTest, ALocalRunWithoutAJockeyCodeTakesTheJockeyOfItsName) {
  test::KCPerson okabe;
  okabe.code = 9;
  okabe.shortName = SJ(u8"岡部");
  // The jockey has to be stored before ReadPrevRuns, which is where the name is looked up.
  ASSERT_TRUE(vlm().EntJvKS(test::KSRecord(okabe)));
  PrevRun known = RunOf("2024052044050101", 1);
  known.jockey = 0;
  known.jockeyName = SJ(u8"岡部");
  Store(known, "21000011");
  PrevRun unknown = RunOf("2024052044050102", 2);
  unknown.jockey = 0;
  unknown.jockeyName = SJ(u8"未知");
  Store(unknown, "21000012");
  CardAnalysis a = Analysis({"21000011", "21000012"});
  a.ReadPrevRuns();
  EXPECT_EQ(a.Runners[0].PrevKisiCode, 9);
  EXPECT_EQ(a.Runners[0].PrevDistance, 1600);
  EXPECT_EQ(a.Runners[1].PrevKisiCode, 0);
  EXPECT_EQ(TrimBlanks(a.Runners[1].PrevKisiName), SJ(u8"未知"));
  EXPECT_EQ(a.Runners[1].PrevOrder, 3);
}

TEST_F(CardAnalysisPrevRunsTest, TheStraightThousandMetresRanksTheEarlyTimes) {
  // Racecourse 04, 2001, 1,000 m on the straight turf (track 10): no corner.
  const std::string race = "2001081004020301";
  auto run = [&](int horse, const char* time, const char* agari) {
    PrevRun r = RunOf(race, horse);
    r.runners = 5;  // the fifth runner has no stored entry
    r.distance = 1000;
    r.track = 10;
    r.time = time;
    r.agari = agari;
    r.corner4 = 0;
    return r;
  };
  Store(run(1, "0560", "320"), "21000021");  // early 24.0
  Store(run(2, "0555", "330"), "21000022");  // 22.5: ahead
  Store(run(3, "0570", "320"), "21000023");  // 25.0
  // Counted as it stands, this runner would have an early time of 0.0, rank first and push the two
  // checked runners down to third and second.
  Store(run(4, "0000", "000"), "21000024");  // no time: not counted
  CardAnalysis a = Analysis({"21000021", "21000022"});
  a.ReadPrevRuns();
  EXPECT_EQ(a.Runners[0].PrevCorner[3], 2);
  EXPECT_EQ(a.Runners[1].PrevCorner[3], 1);
}

// ---- change notices ----

class CardAnalysisNoticesTest : public CardAnalysisPrevRunsTest {
 protected:
  // Yields ids such as "2024060105030111", with the zero put in front of a one-digit race so that
  // the length stays at 16.
  static std::string RaceIdOf(int race) {
    return std::string("2024060105030") + "1" + (race < 10 ? "0" : "") + std::to_string(race);
  }
  // Builds one notice as a line of text. Horse 0 leaves the horse number unset, for notices that
  // concern a whole race, and the record's last two characters, its line end, are cut off because
  // the file is written from a list of lines.
  static std::string Notice(const char* kind, int race, int horse,
                            const std::vector<std::pair<const char*, std::string>>& fields) {
    JvRecordBuilder b(kind);
    b.Header('1', "20240601").SetRaceId(RaceIdOf(race));
    if (horse > 0) b.Set("Umaban", horse);
    for (const auto& f : fields) b.Set(f.first, f.second);
    EXPECT_TRUE(b.ok()) << b.error();
    return b.record().substr(0, b.record().size() - 2);
  }
  // Loads races 10 and 11 with six runners each, in that order, so a runner sits at (race - 10) *
  // 6 + horse - 1. The source is set before the load because it decides whether the notices are
  // applied, and an event file must be on disk by then as well.
  CardAnalysis Day(int source) {
    for (int race : {10, 11}) {
      std::vector<std::string> lines;
      for (int n = 1; n <= 6; ++n)
        lines.push_back(test::RunnerLineOf(test::CardSe(RaceIdOf(race), '7', n).Take()));
      day_.Add(test::CardRa(RaceIdOf(race), '7', 6).Take(), lines);
    }
    CardAnalysis a;
    a.CardSource = source;
    a.LoadDayCards(day_, "240601");
    return a;
  }
  test::FakeRaceDay day_;
};

// Each notice is checked together with the runners it must leave alone: the same number in the
// other race and the neighbour in the same race. The blank line among the notices has to be passed
// over without stopping those after it.
TEST_F(CardAnalysisNoticesTest, TheDaysNoticesChangeTheirRunnersAndRacesOnly) {
  ASSERT_TRUE(SaveStringsToFile(
      {Notice("AV", 11, 5, {{"JiyuKubun", "1"}}), Notice("TC", 11, 0, {{"HassoTimeAfter", "1605"}}),
       Notice("CC", 10, 0, {{"KyoriAfter", "0000"}, {"TrackCDAfter", "23"}}), "   ",
       Notice("JC", 10, 2, {{"FutanAfter", "540"}, {"KisyuCodeAfter", "00000"}}),
       Notice("JC", 10, 3, {{"FutanAfter", "530"}, {"KisyuCodeAfter", "01203"}}),
       Notice("JC", 10, 3, {{"FutanAfter", "520"}, {"KisyuCodeAfter", "01204"}})},
      EventFilePath("240601")));
  CardAnalysis a = Day(kAdenDayList);
  ASSERT_EQ(a.RunnerCount(), 12);
  const auto at = [&](int race, int horse) -> const TADen& {
    return a.Runners[static_cast<size_t>((race - 10) * 6 + horse - 1)];
  };
  // A withdrawn runner is marked by Order 100, while the 0 of the others means no finishing order
  // yet.
  EXPECT_EQ(at(11, 5).Order, 100);
  EXPECT_EQ(at(11, 4).Order, 0);
  EXPECT_EQ(at(10, 5).Order, 0);
  for (int n = 1; n <= 6; ++n) {
    EXPECT_EQ(at(11, n).StartTime, "1605");
    // Race 10 keeps the start time of its card, as the new time of 1605 was announced for race 11
    // alone.
    EXPECT_EQ(at(10, n).StartTime, "1540");
    EXPECT_EQ(at(10, n).Distance, 1600);  // distance 0000 keeps it
    EXPECT_NE(at(10, n).Course & 1, 0);   // the dirt track
  }
  EXPECT_EQ(TrimBlanks(at(10, 2).Kisi.KCName.view()), SJ(u8"(未定)"));
  // Jockey code 00000 means that no replacement is named yet. The name then becomes a placeholder
  // with a leading blank, which the trimmed comparison above would not show; the weight from the
  // same notice still applies.
  EXPECT_EQ(at(10, 2).Kisi.KCName.str(), SJ(u8" (未定)"));
  EXPECT_EQ(at(10, 2).Futan, 540);
  // The later notice for the same runner wins.
  EXPECT_EQ(at(10, 3).Kisi.KCCode, 1204);
  EXPECT_EQ(at(10, 3).Futan, 520);
}

// First the day is loaded with no event file, then with one that would withdraw horse 5 of race
// 11, which is index 6 + 5 - 1 = 10. The three other card sources must ignore that file.
TEST_F(CardAnalysisNoticesTest, NothingAppliesToOtherSourcesOrWithoutAFile) {
  CardAnalysis none = Day(kAdenDayList);
  EXPECT_EQ(none.Runners[10].Order, 0);
  ASSERT_TRUE(
      SaveStringsToFile({Notice("AV", 11, 5, {{"JiyuKubun", "1"}})}, EventFilePath("240601")));
  for (const int source : {kAdenSpecialRegs, kAdenVirtualCard, kAdenEntryList}) {
    // A fresh analysis per source, loading the day that the earlier Day() call has already filled.
    CardAnalysis a;
    a.CardSource = source;
    a.LoadDayCards(day_, "240601");
    EXPECT_EQ(a.Runners[10].Order, 0) << source;
  }
}

// ---- comments ----

TEST_F(CardAnalysisPrevRunsTest, CommentKindsByTheirStoresAndTheCardSource) {
  Store(RunOf("2024050405020201", 7), "21000031");
  CardAnalysis a = Analysis({"21000031", "21000032"});
  a.Runners[1].Waku = 0;  // not drawn yet
  a.CardSource = kAdenDayList;
  // Taken from run 2024050405020201 of horse 7: racecourse 05, year 24, meeting 2, day 2, race 01,
  // horse 07. The race comment uses the same key without the horse number.
  const std::string prevRunner = "0524220107";  // the run's race key and horse number
  // The third argument selects the slot, 1 for the result comment and 0 for the forecast. The
  // trailing blanks are there to show that the text comes back trimmed.
  ASSERT_TRUE(SetYosKekComment(prevRunner, "prev result  ", 1, false));
  ASSERT_TRUE(SetRaceComment("05242201", "prev race", false));
  ASSERT_TRUE(SetYosKekComment("0524311105", "forecast", 0, false));
  ASSERT_TRUE(SetYosKekComment("0524311105", "result", 1, false));
  ASSERT_TRUE(SetRaceComment("05243111", "race", false));
  ASSERT_TRUE(SetUmaComment("21000031", "horse", false));
  a.Runners[0].Work[2] = "work three   ";
  // Before the read every previous-run kind is empty though stored.
  for (const int code : {5, 13, 45, 76, 117}) EXPECT_EQ(a.GetCommentText(code, 0), "") << code;
  // From here on the previous race is known, so its key can be formed and the comments stored
  // under it are found.
  a.ReadPrevRuns();
  EXPECT_EQ(a.GetCommentText(5, 0), "prev result");
  EXPECT_EQ(a.GetCommentText(76, 0), "prev result");
  EXPECT_EQ(a.GetCommentText(13, 0), "prev race");
  EXPECT_EQ(a.GetCommentText(3, 0), "forecast");
  EXPECT_EQ(a.GetCommentText(44, 0), "result");
  EXPECT_EQ(a.GetCommentText(12, 0), "race");
  EXPECT_EQ(a.GetCommentText(42, 0), "horse");
  EXPECT_EQ(a.GetCommentText(18, 0), "work three");
  // The same text through the CSV form comes out in quotation marks.
  EXPECT_EQ(AdenItemText(a, a.Runners[0], 222, AdenTextForm::kCsv), "\"work three\"");
  for (const int code : {0, 20, 40, 225}) EXPECT_EQ(a.GetCommentText(code, 0), "") << code;
  // The extraction's and the sort's comment hooks read the same texts.
  AdenEngineEnv env;
  // Fills the comment hooks of the extraction and of the sort, which are separate members of the
  // environment and are therefore checked one by one.
  FillAdenTests(env);
  EXPECT_EQ(env.commentText(a, a.Runners[0], 3), "forecast");
  EXPECT_EQ(env.sort.commentText(a, a.Runners[0], 44), "result");
  // A copy has the same contents but is not an element of a.Runners. The hook finds a runner by
  // its place in that list, so callers must pass a reference into it.
  const TADen stranger = a.Runners[0];
  EXPECT_EQ(env.commentText(a, stranger, 3), "");
  EXPECT_EQ(a.GetCommentText(2, 5), "");  // no such runner
  // Race and result comments exist on a race-day card only.
  for (const int source : {kAdenSpecialRegs, kAdenVirtualCard}) {
    a.CardSource = source;
    EXPECT_EQ(a.GetCommentText(4, 0), "") << source;
    EXPECT_EQ(a.GetCommentText(12, 0), "") << source;
    EXPECT_EQ(a.GetCommentText(3, 0), "forecast") << source;
  }
}

// Until the draw gives a runner its bracket, Waku is 0 and the horse number cannot serve as a key,
// so the forecast is looked up by race and horse key. The result stored under number 05 must stay
// hidden meanwhile, and on a virtual card this forecast is not read either.
TEST_F(CardAnalysisPrevRunsTest, AnUndrawnRunnersForecastComesFromTheStoreBeforeTheDraw) {
  CardAnalysis a = Analysis({"21000041"});
  a.CardSource = kAdenDayList;
  TADen& d = a.Runners[0];
  d.Waku = 0;
  ASSERT_TRUE(SetVdumComment("05243111", "21000041", "before the draw"));
  ASSERT_TRUE(SetYosKekComment("0524311105", "result", 1, false));
  EXPECT_EQ(a.GetCommentText(3, 0), "before the draw");
  EXPECT_EQ(a.GetCommentText(4, 0), "");
  a.CardSource = kAdenVirtualCard;
  EXPECT_EQ(a.GetCommentText(3, 0), "");
}

// ---- derived tests ----

TEST_F(CardAnalysisPrevRunsTest, TheVoteOrderAndTheTurfCourseDivision) {
  CardAnalysis a = Analysis({"21000051", "21000052"});
  // Builds one line of the entry-vote file for the race that Analysis sets up, again without the
  // record's line end.
  auto jg = [](const char* ketto, int order) {
    JvRecordBuilder b("JG");
    b.Header('1', "20240530")
        .SetRaceId("2024060105030111")
        .Set("KettoNum", ketto)
        .Set("ShutsubaTohyoJun", order)
        .Set("JogaiJotaiKubun", 1);
    EXPECT_TRUE(b.ok()) << b.error();
    return b.record().substr(0, b.record().size() - 2);
  };
  // Horse 52 appears twice, with orders 3 and 7, and the later line wins. Horse 99 is not in the
  // analysis and must not disturb the others, and horse 51 has no line at all. The file has to
  // exist before the first EntryVoteOrder call.
  ASSERT_TRUE(SaveStringsToFile({jg("2021000052", 3), jg("2021000052", 7), jg("2021000099", 9)},
                                JogaiFilePath("20240601")));
  EXPECT_EQ(a.EntryVoteOrder(0), -1);
  EXPECT_EQ(a.EntryVoteOrder(1), 7);
  EXPECT_EQ(AdenItemText(a, a.Runners[0], 199, AdenTextForm::kCsv), "");
  // The miss is kept in the runner as -1, while the item shows it as empty text.
  EXPECT_EQ(a.Runners[0].VoteCache, -1);
  EXPECT_EQ(AdenItemText(a, a.Runners[1], 199, AdenTextForm::kCsv), "7");
  // The index is the racecourse number, and the padding blank is trimmed on reading. Only surface
  // 0, turf, has a division, and racecourse 44 yields an empty text.
  a.TurfCourseDiv[5] = "C ";
  EXPECT_EQ(a.TurfCourseDivOf("05", 0), "C");
  EXPECT_EQ(a.TurfCourseDivOf("05", 1), "");  // dirt
  EXPECT_EQ(a.TurfCourseDivOf("05", 2), "");  // jumps
  EXPECT_EQ(a.TurfCourseDivOf("44", 0), "");
}

// When the previous run has a trainer code, the codes alone decide, whatever the names say. With
// code 0 the names are compared character by character: three of four alike still pass as the same
// trainer, two of four count as a change, and an empty name proves nothing.
TEST_F(CardAnalysisPrevRunsTest, ATrainerChangeNeedsAnotherCodeOrAnotherName) {
  CardAnalysis a = Analysis({"21000061"});
  TADen& d = a.Runners[0];
  d.Chok.KCCode = 1002;
  d.Chok.KCName = SJ(u8"新田調教");
  d.PrevRaceId = "202405040502020107";
  struct Case {
    int prevCode;
    const char8_t* prevName;
    bool transfer;
  } cases[] = {
      {1001, u8"古田", true},   {1002, u8"古田", false},  // the same code
      {0, u8"新田調師", false},                           // three of four characters alike
      {0, u8"新山調師", true},                            // two alike
      {0, u8"", false},                                   // no name to tell
  };
  for (const Case& c : cases) {
    d.PrevChokCode = c.prevCode;
    d.PrevChokName = Utf8ToSjis(reinterpret_cast<const char*>(c.prevName));
    EXPECT_EQ(a.IsFirstRunAfterTransfer(0), c.transfer) << c.prevCode;
  }
  // The codes differ again here, yet without a previous run there is nothing to have transferred
  // from.
  d.PrevChokCode = 1001;
  d.PrevRaceId.clear();
  EXPECT_FALSE(a.IsFirstRunAfterTransfer(0));
}

}  // namespace
}  // namespace zelq

namespace zelq {
namespace {

// The demotion test over the horse records and runs of the store.
class CardAnalysisDemotionTest : public CardAnalysisPrevRunsTest {
 protected:
  // A horse born in 2020 with its earnings for flat races in thousands of
  // yen (the record holds hundreds).
  void Horse(const std::string& key8, int earned) {
    // The amount is multiplied by 10 to turn thousands of yen into hundreds: 4500 is stored as
    // 45000, which is 4,500,000 yen. The key's "20" prefix and first two digits make the horse
    // four years old in 2024.
    JvRecordBuilder b("UM");
    b.Header('1', "20240101")
        .Set("KettoNum", "20" + key8)
        .Set("Bamei", "HORSE")
        .Set("SexCD", 1)
        .Set("RuikeiSyutokuHeichi", static_cast<int64_t>(earned) * 10);
    ASSERT_TRUE(vlm().StoreUmaRecord(Built(b)));
  }
  // A class-20 flat race on `monthDay` of 2024.
  CardAnalysis RaceOn(const std::string& key8, const char* monthDay) {
    // Only the runner's MonthDay moves to the wanted day; the analysis keeps its load date of
    // 2024-06-01. ReadPrevRuns is not called, because the demotion test reads the horse and its
    // runs from the store by itself.
    CardAnalysis a = Analysis({key8});
    a.Runners[0].MonthDay = monthDay;
    a.Runners[0].Place = "05";
    a.Runners[0].Kai = '4';
    a.Runners[0].Nichi = '3';
    a.Runners[0].ClassCode = 23;
    return a;
  }
};

// The same horse with the same earnings is not demoted on 18 May but is on 14 July, so the date
// alone makes the difference. A jump race and class 131 rule a demotion out even in July.
TEST_F(CardAnalysisDemotionTest, AFourYearOldIsDemotedFromTheSummerOn) {
  Horse("20000081", 4500);
  // 4500 below class 40 needs no walk over the runs.
  EXPECT_FALSE(RaceOn("20000081", "0518").IsDemotionRace(0));
  const CardAnalysis july = RaceOn("20000081", "0714");
  EXPECT_TRUE(july.IsDemotionRace(0));
  EXPECT_EQ(AdenItemText(july, july.Runners[0], 173, AdenTextForm::kCsv), SJ(u8"降級戦"));
  // The positive answer is remembered in the runner as 2. The variants below each start from a new
  // analysis, so that no remembered answer carries over.
  EXPECT_EQ(july.Runners[0].KokyuCache, 2);
  CardAnalysis jump = RaceOn("20000081", "0714");
  jump.Runners[0].Course = 2;
  EXPECT_FALSE(jump.IsDemotionRace(0));
  CardAnalysis open = RaceOn("20000081", "0714");
  open.Runners[0].ClassCode = 131;
  EXPECT_FALSE(open.IsDemotionRace(0));
}

// With 3000 earned, the finishing order of the newest run decides: a win in August 2024 ends the
// demotion for the race of 12 October, a third place does not.
TEST_F(CardAnalysisDemotionTest, AWinSinceTheHalvingEndsIt) {
  struct Case {
    const char* key;
    int august;  // the finishing order of the newest run, in August 2024
    bool demoted;
  } cases[] = {{"20000082", 1, false}, {"20000083", 3, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    Horse(c.key, 3000);
    // Both horses run in the same race, so each takes its own number from its place in the table.
    PrevRun aug = RunOf("2024081004010201", static_cast<int>(&c - cases) + 1);
    aug.arrival = c.august;
    Store(aug, c.key);
    // Before it a run at three, where the walk stops.
    Store(RunOf("2023101005040101", static_cast<int>(&c - cases) + 1), c.key);
    EXPECT_EQ(RaceOn(c.key, "1012").IsDemotionRace(0), c.demoted);
  }
}

}  // namespace
}  // namespace zelq

namespace zelq {
namespace {

// The grid's previous-run cells of a runner whose previous run is filled in.
class CardAnalysisPrevCellsTest : public CardAnalysisPrevRunsTest {
 protected:
  // Sets the previous run by hand and marks it as loaded, so no store is needed. The pairs are
  // chosen to differ: 1800 against 1400 metres shows as +400, a weight of 570 against 540 as +3.0
  // kg, and turf after dirt as a change of surface.
  CardAnalysisPrevCellsTest() : a_(Analysis({"21000091"})) {
    a_.CardSource = kAdenDayList;
    a_.ZenLoaded = true;
    TADen& d = a_.Runners[0];
    d.Distance = 1800;
    d.Course = 0;
    d.Entries = 16;
    d.Futan = 570;
    d.Blinker = 'B';
    d.PrevRaceId = "202405040502020107";
    d.PrevDistance = 1400;
    d.PrevCourse = 1;  // dirt
    d.PrevRunners = 14;
    d.PrevFutan = 540;
    d.PrevBlinker = 1;  // without blinkers
    d.PrevArrival = 2;
    d.PrevOrder = 2;
    d.Interval = 4;
  }
  // Draws the cell afresh from the current state of a_, so a test can change a field between two
  // calls and see the effect.
  AdenCell Cell(int item) {
    return AdenDataCell(a_, a_.Runners[0], item, 1, 1, true, false, AdenCellOptions{});
  }
  CardAnalysis a_;
};

TEST_F(CardAnalysisPrevCellsTest, WhatChangedSinceThePreviousRunIsColoured) {
  struct Case {
    int item;
    const char8_t* text;
    Color font, back;
  } cases[] = {
      {7, u8"B*", kAdenBlue, kAdenAqua},               // blinkers for the first time
      {164, u8"=東京", kAdenBlack, kAdenLightYellow},  // the same racecourse
      {165, u8" +400D", kAdenBlack, kAdenPink},        // longer, and off the dirt
      {170, u8"ダ→芝", kAdenBlack, kAdenLightCyan},    // dirt to turf
      {160, u8"+3.0", kAdenRed, kAdenWhite},           // 3 kg heavier
      {219, u8"  2", kAdenRed, kAdenWhite},
      {210, u8"", kAdenBlack, kAdenWhite},
      {32, u8"２着", kAdenBlack, kAdenAqua},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    const AdenCell cell = Cell(c.item);
    EXPECT_EQ(SjisToUtf8(cell.text), reinterpret_cast<const char*>(c.text));
    EXPECT_EQ(cell.font, c.font);
    EXPECT_EQ(cell.back, c.back);
  }
  // Blinkers taken off since: "前" on lime; before the read the plain mark.
  TADen& d = a_.Runners[0];
  d.Blinker = ' ';
  d.PrevBlinker = 2;
  EXPECT_EQ(SjisToUtf8(Cell(7).text), "前");
  EXPECT_EQ(Cell(7).back, kAdenLime);
  // The previous-run fields are still filled in, yet the cells turn blank, because ZenLoaded
  // decides whether they may be shown.
  a_.ZenLoaded = false;
  EXPECT_EQ(Cell(7).text, "");
  EXPECT_EQ(Cell(164).text, "");
}

// A change of jockey shows in three places: a star before the name in item 17, a mark in item 127,
// and a drawn pair of names in item 34 whose `after` part is the present jockey.
TEST_F(CardAnalysisPrevCellsTest, AChangedJockeyIsMarkedAndDrawnAsTwoNames) {
  TADen& d = a_.Runners[0];
  d.Kisi = vlm().FindKisi(1201);
  d.Kisi.KCName = SJ(u8"今回");
  d.PrevKisiCode = 1202;
  d.PrevKisiName = SJ(u8"前回");
  EXPECT_EQ(Cell(17).text.substr(0, 1), "*");
  EXPECT_EQ(SjisToUtf8(Cell(127).text), "替");
  const AdenCell change = Cell(34);
  EXPECT_EQ(change.graphics, AdenCellGraphics::kJockeyChange);
  EXPECT_EQ(TrimBlanks(change.after), SJ(u8"今回"));
  // The same name under another code is no change.
  d.PrevKisiName = SJ(u8"今回");
  // The codes still differ, so a different code alone does not make a change of jockey. The
  // trainer rule is the other way round: there a different code is enough.
  EXPECT_EQ(Cell(17).text.substr(0, 1), " ");
  EXPECT_EQ(Cell(127).text, "");
}

}  // namespace
}  // namespace zelq
