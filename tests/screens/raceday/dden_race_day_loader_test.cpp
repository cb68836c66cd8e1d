/*
 * Stores race cards or results through the fixture helpers, loads a day into a RaceDay with
 * LoadRaceDayData and compares the counts, fixed-width lines and messages with expected values. A
 * six-digit date picks the day. A day with cards is built from them; without cards, or when a past
 * day's cards still hold an unfixed race, the stored results are used. Race indexes are 0-based
 * and run through the whole day, one meeting after another, while the runner number given to
 * GetRunnerLine starts at 1. Data has to be stored before the load, which reads what is there at
 * that moment.
 */
#include "screens/raceday/dden_race_day_loader.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/cp932.h"
#include "foundation/data_paths.h"
#include "foundation/race_key_text.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_files.h"
#include "dden_race_day_fixture.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

using test::DayRace;

// The messages pile up over all loads of one test, so a test with several loads compares growing
// counts, not one message per load.
class RaceDayLoaderTest : public test::VlmTest {
 protected:
  TVLM& vlm() { return env_.vlm(); }
  const std::vector<std::string>& messages() { return env_.messenger().texts(); }
  // The horse name as runner lists show it (18 bytes, full-width blanks).
  static std::string Name18(const std::u8string& name) {
    // A full-width blank takes two bytes in CP932, so ゼルクアロー (12 bytes) gets three of them. The
    // name must have an even byte length of at most 18, or the result does not end at exactly 18.
    std::string n = detail::SjisFromU8(name.c_str());
    while (n.size() < 18) n += SJ(u8"　");
    return n;
  }
  // The name starts at offset 40 of a runner line. A line shorter than 40 bytes makes substr
  // throw, so the line has to exist before this is called.
  static std::string NameOf(const std::string& line) { return line.substr(40, 18); }
  static std::string SetupHint() { return SJ(u8"このデータを表示するためにはセットアップを行なってください"); }

  RaceDay day_;
};

TEST_F(RaceDayLoaderTest, CardDayCountsNoticesAndRunners) {
  test::StoreCardDay();
  ASSERT_TRUE(LoadRaceDayData(day_, test::kCardDay6, {}));
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(day_.DayDate, "20240602");
  EXPECT_EQ(day_.RaceCount, 24);
  EXPECT_EQ(day_.RaceLines.size(), 24u);
  EXPECT_EQ(day_.MeetingCount, 2);
  EXPECT_EQ(day_.MeetingFirstRace[0], 0);
  EXPECT_EQ(day_.MeetingFirstRace[1], 12);
  EXPECT_EQ(day_.MeetingRaceCount[0], 12);
  EXPECT_EQ(day_.MeetingRaceCount[1], 12);
  // Six characters per meeting: 05 (racecourse), 24 (year), 3 (meeting), 1 (day), then the same
  // for racecourse 08. Adding a two-digit race number gives a race key such as 05243105.
  EXPECT_EQ(day_.MeetingKeys, "052431082431");
  EXPECT_EQ(day_.MeetingCourse[0], "B");  // race 1 is the first turf race
  // 24 races with three runners each. The cancelled race's runners are included, while the
  // excluded horse of 東京 3R is counted only in ExcludedCount.
  EXPECT_EQ(day_.DayRunnerCount, 72);
  EXPECT_EQ(day_.RunnerLines.size(), 72u);
  EXPECT_EQ(day_.UnfixedRaceCount, 1);
  EXPECT_EQ(day_.ExcludedCount, 1);
  EXPECT_FALSE(day_.LoadedFromResults);

  // The first runner: 東京 1R, horse 1.
  const std::string first = day_.GetRunnerLine(0, 1);
  // 157 bytes is the sum of the three joined parts, 104 + 36 + 17. The assertion stops the test
  // before the substr calls below would run on a short line.
  ASSERT_EQ(first.size(), 157u);
  EXPECT_EQ(first.substr(11, 16), "2024060205030101");
  // The frame digit 1 followed by the two-digit horse number 01.
  EXPECT_EQ(first.substr(27, 3), "101");
  EXPECT_EQ(NameOf(first), Name18(u8"ゼルクアロー"));

  // The notices, top-down: cancellations, post positions, then the runners
  // in file order.
  EXPECT_EQ(day_.NoticeText,
            SJ(u8"【注意】全 24 レース数中 1 レースが中止または無効になっています\r\n"
               u8"【注意】枠順確定レース数  23 / 枠順未確定レース数  1\r\n"
               u8"UX21100900枠確前【除外取消】東京  3R ジョガイバ　　　　  除外騎手\r\n"));

  // 東京 3R keeps its three numbered runners.
  const int r3 = day_.FindRaceIndex("2024060205030103");
  ASSERT_EQ(r3, 2);
  for (int n = 1; n <= 3; ++n) EXPECT_EQ(day_.GetRunnerLine(r3, n).substr(28, 2), StrFormat("%2.2d", n));

  // 京都 11R has no post positions yet: its runners come in name order.
  const int k11 = day_.FindRaceIndex("2024060208030111");
  // Twelve races of 東京 come first, so 京都 11R has index 12 + 11 - 1 = 22.
  ASSERT_EQ(k11, 22);
  EXPECT_EQ(day_.RaceRows[k11].DataKind, '1');
  // Without post positions the runner number is just a place in the sorted list, not a horse
  // number.
  EXPECT_EQ(NameOf(day_.GetRunnerLine(k11, 1)), Name18(u8"アオバスター"));
  EXPECT_EQ(NameOf(day_.GetRunnerLine(k11, 2)), Name18(u8"ゼルクアロー"));
  EXPECT_EQ(NameOf(day_.GetRunnerLine(k11, 3)), Name18(u8"ミドリノカゼ"));

  // The cancelled race is shown as cancelled.
  const RaceTable& c = day_.RaceRows[4];
  EXPECT_EQ(c.RaceKey, "05243105");
  EXPECT_EQ(c.DataKind, '9');
  // Both video states become 14 for the cancelled race; an ordinary race has 0 in RaceVideoState,
  // as the next test shows.
  EXPECT_EQ(c.RaceVideoState, 14);
  EXPECT_EQ(c.PaddockVideoState, 14);
}

TEST_F(RaceDayLoaderTest, RaceRowFieldsComeFromTheRaceLine) {
  test::StoreCardDay();
  ASSERT_TRUE(LoadRaceDayData(day_, test::kCardDay6, {}));
  // 12 + 3 - 1 = 14. The key 08243103 and the id 2024060208030103 name the same race: the id has
  // the full date in front and writes meeting and day with two digits each.
  const RaceTable& r = day_.RaceRows[14];  // 京都 3R
  EXPECT_EQ(r.RaceKey, "08243103");
  EXPECT_EQ(r.RaceId(), "2024060208030103");
  EXPECT_EQ(r.RaceNo, 3);
  EXPECT_EQ(r.PlaceCode, 8);
  EXPECT_EQ(r.Month, "06");
  EXPECT_EQ(r.Day, "02");
  EXPECT_EQ(r.DataKind, '2');
  EXPECT_EQ(r.PostTime, "11:00");
  // A fresh load sets both times alike, so nothing counts as changed.
  EXPECT_EQ(r.LoadedPostTime, "11:00");
  EXPECT_FALSE(r.PostTimeChanged);
  EXPECT_EQ(r.Distance, 1600);
  EXPECT_EQ(r.TrackCode, 11);
  EXPECT_EQ(r.CourseFlags, 0);
  EXPECT_EQ(r.CourseDivision, "B");
  EXPECT_EQ(r.EntryCount, 3);
  // The index of the race's first line in RunnerLines: 14 earlier races with three runners each,
  // the cancelled one included, give 42.
  EXPECT_EQ(r.FirstRunner, 14 * 3);
  EXPECT_EQ(r.DayIndex, 14);
  EXPECT_EQ(r.RaceKind, 13);
  EXPECT_EQ(r.WeightType, 3);
  EXPECT_EQ(r.GradeCode, 'E');
  EXPECT_EQ(r.ClassCode, EncodeClassCode(703, 'E'));
  // A race without a mark holds six blanks, not an empty string.
  EXPECT_EQ(r.RaceMark1, "      ");
  EXPECT_EQ(r.RaceVideoState, 0);
  EXPECT_FALSE(r.ShortName.empty());
  // The menu's race list pads this name to 12 bytes, so a longer one would push its columns out of
  // line.
  EXPECT_LE(r.ShortName.size(), 12u);
  EXPECT_EQ(day_.RaceRows[15].CourseFlags, kCourseDirt);  // 京都 4R, dirt
}

TEST_F(RaceDayLoaderTest, NormalOnlyDropsTheCancelledRace) {
  test::StoreCardDay();
  RaceDayLoadSwitches sw;
  sw.normalOnly = true;
  ASSERT_TRUE(LoadRaceDayData(day_, test::kCardDay6, sw));
  EXPECT_EQ(day_.RaceCount, 23);
  // Dropping 東京 5R leaves 11 races there, so 京都 starts at index 11 instead of 12, and the runner
  // total falls by three to 69.
  EXPECT_EQ(day_.MeetingRaceCount[0], 11);
  EXPECT_EQ(day_.MeetingFirstRace[1], 11);
  EXPECT_EQ(day_.DayRunnerCount, 69);
  EXPECT_EQ(day_.RunnerLines.size(), 69u);
  EXPECT_EQ(day_.FindRaceIndex("2024060205030105"), -1);
  // Indexes close up after the dropped race: index 4 was 5R and is now 6R. The runner lines move
  // with it, so an index is valid only for the switches it was loaded with.
  EXPECT_EQ(day_.RaceRows[4].RaceNo, 6);
  EXPECT_EQ(day_.GetRunnerLine(4, 1).substr(11, 16), "2024060205030106");
  // The cancellation line is gone because no cancelled race is left in the day, and the fixed
  // races are counted from 23: 23 - 1 = 22.
  EXPECT_EQ(day_.NoticeText,
            SJ(u8"【注意】枠順確定レース数  22 / 枠順未確定レース数  1\r\n"
               u8"UX21100900枠確前【除外取消】東京  3R ジョガイバ　　　　  除外騎手\r\n"));
}

// The fixed count is races minus unfixed, as in 24 - 3 = 21. PostPositionNotice also needs the
// cancelled count: when every race is cancelled it gives the counts (2 and 0) instead of saying
// that all post positions are fixed.
TEST_F(RaceDayLoaderTest, NoticeTexts) {
  struct Case {
    int races, unfixed, cancelled;
    const char8_t* cancel;
    const char8_t* post;
  } cases[] = {
      {24, 0, 0, u8"", u8"(全レース枠順確定)\r\n"},
      {24, 24, 0, u8"", u8"【注意】全レース枠順未確定\r\n"},
      {24, 3, 0, u8"", u8"【注意】枠順確定レース数  21 / 枠順未確定レース数  3\r\n"},
      {12, 0, 2, u8"【注意】全 12 レース数中 2 レースが中止または無効になっています\r\n",
       u8"(全レース枠順確定)\r\n"},
      {2, 0, 2, u8"【注意】全レースが中止または無効になっています\r\n",
       u8"【注意】枠順確定レース数  2 / 枠順未確定レース数  0\r\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CancelNotice(c.races, c.cancelled), detail::SjisFromU8(c.cancel)) << c.races;
    EXPECT_EQ(PostPositionNotice(c.races, c.unfixed, c.cancelled), detail::SjisFromU8(c.post))
        << c.races << " " << c.unfixed;
  }
}

TEST_F(RaceDayLoaderTest, ResultDayLinesAreTheStoredRecords) {
  test::StoreResultDay("20240526", {"05", "08"}, 12);
  ASSERT_TRUE(LoadRaceDayData(day_, "240526", {}));
  EXPECT_TRUE(messages().empty());
  // The flag is false after a successful load from stored results; the failing result loads
  // further down leave it true.
  EXPECT_FALSE(day_.LoadedFromResults);
  EXPECT_EQ(day_.RaceCount, 24);
  EXPECT_EQ(day_.MeetingCount, 2);
  EXPECT_EQ(day_.DayRunnerCount, 72);
  ASSERT_EQ(day_.RunnerLines.size(), 72u);
  EXPECT_EQ(day_.NoticeText, "");

  // A race line is the first 890 bytes of the stored race record.
  const DayRace race{"08", 2, '7'};
  // Index 13 is the second race of the second meeting, 12 + 2 - 1.
  EXPECT_EQ(day_.RaceLines[13], test::DayRaRecord("20240526", race, '7', "20240526").substr(0, 890));
  // A runner line joins the runner record's positions 1-104, 289-324 and 537-553.
  const std::string se = test::DaySeRecord("20240526", race, '7', "20240526", 2, 2,
                                           SJ(u8"アオバスター"), SJ(u8"騎手2"), 500 + 12 * 3 + 3 + 2);
  // Record positions count from 1 and substr from 0, so position 289 is offset 288. The parts
  // begin at offsets 0, 104 and 140 of the joined line.
  const std::string expected = se.substr(0, 104) + se.substr(288, 36) + se.substr(536, 17);
  EXPECT_EQ(day_.GetRunnerLine(13, 2), expected);
  const std::string& line = day_.GetRunnerLine(13, 2);
  // Offset 122 is 18 bytes into the second part, which is record position 307. 騎手2 takes five
  // bytes, so one full-width blank and one plain blank fill the field to eight.
  EXPECT_EQ(line.substr(122, 8), SJ(u8"騎手2　") + " ");  // jockey short name at 123-130
  EXPECT_EQ(line.substr(140, 1), "1");                    // mining kind at 141
  EXPECT_EQ(line.substr(156, 1), "2");                    // running style at 157
}

TEST_F(RaceDayLoaderTest, OnlyThreeMeetingsAreLoaded) {
  // Results: the first three by racecourse code.
  test::StoreResultDay("20240526", {"10", "05", "08", "09"}, 2);
  ASSERT_TRUE(LoadRaceDayData(day_, "240526", {}));
  EXPECT_EQ(day_.MeetingCount, 3);
  // The meetings were stored as 10, 05, 08, 09; sorted by code, 10 comes last and is the one left
  // out.
  EXPECT_EQ(day_.MeetingKeys, "052431082431092431");
  EXPECT_EQ(day_.RaceCount, 6);
  EXPECT_EQ(day_.RaceLines.size(), 6u);
  // An index past the last race gives an empty line instead of failing.
  EXPECT_EQ(day_.GetRaceLine(6), "");

  // Cards: the first three in race-id order; the rows of the fourth are not
  // races of the day.
  for (const char* place : {"05", "06", "08", "09"}) {
    for (int r = 1; r <= 2; ++r) {
      const DayRace race{place, r};
      ASSERT_EQ(vlm().EntDenRA(test::DayRaRecord("20240602", race, '2', "20240530")), 1);
      for (int h = 1; h <= 3; ++h) {
        ASSERT_TRUE(vlm().EntDenSE(test::DaySeRecord("20240602", race, '2', "20240530", h, h,
                                                     SJ(u8"ウマ"), SJ(u8"騎手"), r * 10 + h)));
      }
    }
  }
  RaceDay cards;
  ASSERT_TRUE(LoadRaceDayData(cards, test::kCardDay6, {}));
  EXPECT_EQ(cards.MeetingKeys, "052431062431082431");
  EXPECT_EQ(cards.RaceCount, 6);
  EXPECT_EQ(cards.RaceLines.size(), 6u);
  // Three meetings with two races of three runners each. The six stored runners of racecourse 09
  // are not counted.
  EXPECT_EQ(cards.DayRunnerCount, 18);
  EXPECT_EQ(cards.FindRaceIndex("2024060209030101"), -1);
}

TEST_F(RaceDayLoaderTest, FirstRunnerWithAFrameMakesARaceCard) {
  // The race line says kind 1 (unfixed) but its runners are stored as kind 2 with horse numbers.
  // The loader raises the race to kind 2, which also takes it out of the unfixed count.
  const DayRace race{"05", 1, '1'};
  ASSERT_EQ(vlm().EntDenRA(test::DayRaRecord("20240602", race, '1', "20240530")), 1);
  for (int h = 1; h <= 3; ++h) {
    ASSERT_TRUE(vlm().EntDenSE(test::DaySeRecord("20240602", race, '2', "20240531", h, h,
                                                 SJ(u8"ウマ"), SJ(u8"騎手"), h)));
  }
  ASSERT_TRUE(LoadRaceDayData(day_, test::kCardDay6, {}));
  EXPECT_EQ(day_.RaceRows[0].DataKind, '2');
  EXPECT_EQ(day_.UnfixedRaceCount, 0);
  // The text is exactly 18 bytes: eight two-byte characters and two one-byte parentheses.
  EXPECT_EQ(day_.NoticeText.substr(0, 18), SJ(u8"(全レース枠順確定)"));
}

TEST_F(RaceDayLoaderTest, PastCardsWithUnfixedRacesGiveWayToResults) {
  // 2024-05-26 is over: its cards hold an unfixed race, and the results are stored.
  test::StoreResultDay("20240526", {"05"}, 3);
  for (int r = 1; r <= 3; ++r) {
    // One unfixed race among the three is enough to make the loader pass over the whole day's
    // cards.
    const DayRace race{"05", r, r == 2 ? '1' : '2'};
    ASSERT_EQ(vlm().EntDenRA(test::DayRaRecord("20240526", race, race.kind, "20240520")), 1);
    for (int h = 1; h <= 3; ++h) {
      ASSERT_TRUE(vlm().EntDenSE(test::DaySeRecord("20240526", race, '2', "20240520", h, h,
                                                   SJ(u8"ウマ"), SJ(u8"騎手"), r * 10 + h)));
    }
  }
  ASSERT_TRUE(LoadRaceDayData(day_, "240526", {}));
  // Kind 7 is what the stored results carry, so this row did not come from the cards, where race 2
  // has kind 1.
  EXPECT_EQ(day_.RaceRows[1].DataKind, '7');
  EXPECT_EQ(day_.RaceLines[0].size(), 890u);
  EXPECT_EQ(day_.NoticeText, "");

  RaceDayLoadSwitches sw;
  sw.useUnfixed = true;  // the cards are shown as they are
  RaceDay cards;
  ASSERT_TRUE(LoadRaceDayData(cards, "240526", sw));
  EXPECT_EQ(cards.RaceRows[0].DataKind, '2');
  EXPECT_FALSE(cards.NoticeText.empty());
}

TEST_F(RaceDayLoaderTest, FailuresSayWhatIsMissing) {
  const std::string missingRunners =
      SJ(u8"馬毎レースのデータがありません。") + "\r\n" + SetupHint();
  const std::string noResults = SJ(u8"成績データがありません。") + "\r\n" + SetupHint();

  // A card file without a race line fails without a message.
  ASSERT_TRUE(SaveTextFile(DenFilePath("240609", 'R'), "XX0"));
  // The card file exists, so the loader does not go on to the results, which would have brought a
  // message.
  EXPECT_FALSE(LoadRaceDayData(day_, "240609", {}));
  EXPECT_TRUE(messages().empty());

  // Race lines without the runner file.
  const DayRace race{"05", 1};
  ASSERT_EQ(vlm().EntDenRA(test::DayRaRecord("20240616", race, '2', "20240610")), 1);
  EXPECT_FALSE(LoadRaceDayData(day_, "240616", {}));
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages().back(), missingRunners);

  // No card file and no meeting in the calendar.
  EXPECT_FALSE(LoadRaceDayData(day_, "240519", {}));
  ASSERT_EQ(messages().size(), 2u);
  EXPECT_EQ(messages().back(), noResults);
  // The flag tells that the failed attempt was made on the stored results.
  EXPECT_TRUE(day_.LoadedFromResults);
}

TEST_F(RaceDayLoaderTest, MissingStoredRunnersFailTheResultLoad) {
  struct Case {
    const char* what;
    const char* date8;
    const char* place;
    int registered;  // the race record's registered count; 3 runners are stored
  } cases[] = {
      {"a fourth runner missing", "20240526", "05", 4},
      {"more runners than a race can hold", "20240519", "06", 29},
  };
  for (const Case& c : cases) {
    test::StoreResultDay(c.date8, {c.place}, 2);
    DayRace race{c.place, 2, '7', c.registered};
    // Replaces the second race's record from StoreResultDay with one that claims more runners than
    // the three stored. With 29 the number itself is beyond what a race can hold.
    ASSERT_EQ(vlm().EntJvRA(test::DayRaRecord(c.date8, race, '7', "20240530")), 1) << c.what;
    const size_t before = messages().size();
    RaceDay day;
    EXPECT_FALSE(LoadRaceDayData(day, std::string(c.date8).substr(2), {})) << c.what;
    ASSERT_EQ(messages().size(), before + 1) << c.what;
    // The message names the incomplete race by its key, for example 05243102 for the second race
    // at racecourse 05.
    EXPECT_EQ(messages().back(), RaceKeyText(std::string(c.place) + "243102", 8) +
                                     SJ(u8"の馬データが不足しています。") + "\r\n" + SetupHint())
        << c.what;
    EXPECT_TRUE(day.LoadedFromResults) << c.what;
  }
}

}  // namespace
}  // namespace zelq
