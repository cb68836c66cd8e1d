// The race result record filled from the race, payout and runner records.
#include "screens/results/race/results_loader.h"

#include <gtest/gtest.h>

#include "foundation/course_flags.h"
#include "foundation/sjis_literal.h"
#include "results_fixture.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

using test::Body;
using test::ResultHr;
using test::ResultRa;
using test::ResultSe;

// Year, month and day, racecourse, meeting, day and race number, two digits each after the four of
// the year. The short race key drops month and day and keeps one digit for meeting and day: 2024
// 0608 05 03 02 11 becomes 05 24 3 2 11.
constexpr const char* kId = "2024060805030211";

class ResultsLoaderTest : public test::VlmTest {};

// A starred horse leads its bracket and takes a place of its own, wherever it stands in it: in
// "(5,*9)" horse 9 is first and 5 second. Without a star the whole bracket shares one place. Dash,
// equals sign and comma alike just move on to the next place.
TEST(CornerPositions, GroupsLeadersAndSeparators) {
  struct Case {
    const char* text;
    std::vector<std::pair<int, int>> horsePos;
  };
  const Case cases[] = {
      {"(*5,9)-3=1,2", {{5, 1}, {9, 2}, {3, 3}, {1, 4}, {2, 5}}},
      {"(5,*9)", {{9, 1}, {5, 2}}},
      {"(5,9)", {{5, 1}, {9, 1}}},
      {"12,3", {{12, 1}, {3, 2}}},
  };
  for (const Case& c : cases) {
    // A new record for each case, so a horse the text does not name still reads 0 at the corner.
    S_SD sd;
    // The text goes through CornerLetters first, which leaves one character for each horse; the
    // reader then need not tell 12 from 1 and 2.
    ReadCornerPositions(CornerLetters(c.text), 3, sd);
    for (const auto& [horse, pos] : c.horsePos) {
      EXPECT_EQ(sd.Runners[static_cast<size_t>(horse - 1)].Corner[3], pos) << c.text << " horse " << horse;
    }
    if (std::string(c.text) == "12,3") {
      // Horse 12 is one horse, not horses 1 and 2.
      EXPECT_EQ(sd.Runners[0].Corner[3], 0);
      EXPECT_EQ(sd.Runners[1].Corner[3], 0);
    }
  }
  // Letters go on from 9: 10 is A, 11 is B, 12 is C and 18 is I. Separators and brackets stay as
  // they are.
  EXPECT_EQ(CornerLetters("10-11,(12,18)"), "A-B,(C,I)");
}

// Laps are in tenths of a second, one for each 200 m, so 1000 m uses the first five of the 25. The
// last three give 353, the last four 463 and all five 586; the fourth sum needs more laps than the
// race has and stays 0.
TEST(LapSumsOfRace, LastFurlongsAndShortDistances) {
  std::array<uint16_t, 25> laps{};
  const uint16_t l[] = {123, 110, 115, 118, 120};  // a 1000 m race
  std::copy(std::begin(l), std::end(l), laps.begin());
  const std::array<int, 4> sums = LapSums(laps, 1000);
  EXPECT_EQ(sums[0], 115 + 118 + 120);
  EXPECT_EQ(sums[1], 110 + 115 + 118 + 120);
  EXPECT_EQ(sums[2], 123 + 110 + 115 + 118 + 120);
  EXPECT_EQ(sums[3], 0);
  // A broken record: no distance, or one beyond the laps, reads nothing.
  for (const int d : {0, 300, 449, 9999}) {
    // 300 m and 449 m hold fewer than three whole furlongs, and 9999 m would need more than the 25
    // laps of the array.
    EXPECT_EQ(LapSums(laps, d), (std::array<int, 4>{})) << d;
  }
}

// Five runners cover the ways a row is given out: by arrival, by dead heat, by scratching and by
// an arrival number that cannot be used. Each must end in a row of its own within 1 to 5.
TEST_F(ResultsLoaderTest, RowsDeadHeatsScratchedAndLastFurlongs) {
  devtools::JvRecordBuilder ra = ResultRa(kId, '7', 5);
  const std::string raText = Body(ra);
  std::string runners;
  for (int n = 1; n <= 5; ++n) {
    devtools::JvRecordBuilder se = ResultSe(kId, '7', n);
    if (n == 4) se.Set("NyusenJyuni", 3).Set("KakuteiJyuni", 3);  // dead heat for third
    if (n == 2) se.Set("NyusenJyuni", 0).Set("KakuteiJyuni", 0).Set("IJyoCD", 1).Set("Time", 0);
    if (n == 5) se.Set("NyusenJyuni", 99).Set("KakuteiJyuni", 99);  // out of range
    if (n == 1) se.Set("HaronTimeL3", 12);
    runners += Body(se) + "\r\n";
  }
  devtools::JvRecordBuilder hr = ResultHr(kId, '2');
  S_SD sd;
  ResultLoad load;
  ASSERT_TRUE(LoadRace(raText, Body(hr), runners, sd, load));
  EXPECT_FALSE(load.dataShort);
  EXPECT_EQ(sd.RaceKey(), "05243211");
  EXPECT_EQ(sd.EntryCount, 5);
  // Horse 1 row 1, scratched 2 the last row, 3 row 3, 4 (arrival 3 too) row
  // 4 with the dead-heat flag, 5 (arrival 99, past the rows) the last free row.
  EXPECT_EQ(sd.ArrivalOrder[1], 1);
  EXPECT_EQ(sd.ArrivalOrder[3], 3);
  EXPECT_EQ(sd.ArrivalOrder[4], 4);
  EXPECT_EQ(sd.DeadHeat[3], 1);
  // Arrivals fill rows 1, 3 and 4 and the scratched horse 2 sits in row 5, so row 2 is what is
  // left for horse 5.
  EXPECT_EQ(sd.Runners[4].RowPos, 2);
  EXPECT_EQ(sd.Runners[1].RowPos, 5);
  EXPECT_EQ(sd.DeadHeat[5], 0);
  // Rows count from 1, so slot 0 is left out; a 0 in any of the others would be a row without a
  // horse.
  for (int row = 1; row <= 5; ++row) EXPECT_NE(load.arrivalRows[static_cast<size_t>(row)], 0) << row;
  EXPECT_EQ(sd.ArrivalOrder[6], 0);
  // Last 3F "012" of a flat race is 61.2 s.
  EXPECT_EQ(sd.Runners[0].Last3F, 612);
  // A time of 34.3 s gets no extra minute, unlike horse 1, whose 12 becomes 600 + 12 = 612.
  EXPECT_EQ(sd.Runners[2].Last3F, 343);
  // Times are held in tenths of a second in all, not as minutes and seconds: 946 is 1:34.6.
  EXPECT_EQ(sd.Runners[0].RaceTime, 945 + 1);
  EXPECT_EQ(sd.TimeByArrival[1], 946);
  EXPECT_EQ(sd.Runners[2].Kinryo, 560);
  // The registration number 2021100003 without its leading "20".
  EXPECT_EQ(sd.Runners[2].Horse.UXCode, "21100003");
  EXPECT_EQ(sd.Runners[2].Horse.UXPtr, -1);
  // This list goes by horse number; by row the order would be 1, 5, 3, 4, 2.
  EXPECT_EQ(load.sortedRunners, (std::vector<int>{1, 2, 3, 4, 5}));
  // Finishing rows: 99 is clamped, never past the runner count.
  for (int row = 1; row <= 5; ++row) EXPECT_NE(load.finishRows[static_cast<size_t>(row)], 0) << row;
}

// A jump race has no furlong laps, so the lap slots carry other times: the mile time 1456 is split
// into 1 minute and 456 tenths, then come the last four furlongs and the last three. Summing them
// as laps would give nonsense, hence the zero sums.
TEST_F(ResultsLoaderTest, JumpRaceKeepsShortLastFurlongsAndMileTime) {
  devtools::JvRecordBuilder ra = ResultRa(kId, '7', 1, 3000);
  ra.Set("TrackCD", 54).Set("SyogaiMileTime", 1456).Set("HaronTimeL3", 380).Set("HaronTimeL4", 510);
  devtools::JvRecordBuilder se = ResultSe(kId, '7', 1);
  se.Set("HaronTimeL3", 12);
  S_SD sd;
  ResultLoad load;
  // An empty payout text is accepted; the race still loads.
  ASSERT_TRUE(LoadRace(Body(ra), "", Body(se) + "\r\n", sd, load));
  EXPECT_TRUE(sd.IsJump());
  EXPECT_EQ(sd.Runners[0].Last3F, 12);
  EXPECT_EQ(sd.Laps[0], 1);
  EXPECT_EQ(sd.Laps[1], 456);
  EXPECT_EQ(sd.Laps[2], 510);
  EXPECT_EQ(sd.Laps[3], 380);
  EXPECT_EQ(load.lapSums, (std::array<int, 4>{}));
}

// All three horses present claim arrival 1 and are moved down to rows 1, 2 and 3 in the order they
// are read. The fourth has only blanks for a record, which sets dataShort and leaves it at row 0,
// meaning no row.
TEST_F(ResultsLoaderTest, ShortDataTakesFreeRowsWithinTheCount) {
  devtools::JvRecordBuilder ra = ResultRa(kId, '7', 4);
  std::string runners;
  for (int n = 1; n <= 4; ++n) {
    devtools::JvRecordBuilder se = ResultSe(kId, '7', n);
    if (n == 2) se.Set("NyusenJyuni", 1);   // takes row 2
    if (n == 3) se.Set("NyusenJyuni", 1);   // row 2 is taken too: the next free row
    runners += n == 4 ? std::string(555, ' ') : Body(se) + "\r\n";  // horse 4 missing
  }
  S_SD sd;
  ResultLoad load;
  ASSERT_TRUE(LoadRace(Body(ra), "", runners, sd, load));
  EXPECT_TRUE(load.dataShort);
  EXPECT_EQ(sd.Runners[0].RowPos, 1);
  EXPECT_EQ(sd.Runners[1].RowPos, 2);
  EXPECT_EQ(sd.Runners[2].RowPos, 3);
  EXPECT_EQ(sd.Runners[3].RowPos, 0);
  // With a runner missing the gap reads -1, which keeps it apart from a real gap of 0.
  EXPECT_EQ(sd.Runners[0].GapAt3F, -1);
}

TEST_F(ResultsLoaderTest, PayoutPoolsRefundsAndNotices) {
  devtools::JvRecordBuilder ra = ResultRa(kId, '7', 3);
  ra.Set("GradeCDBefore", "B").Set("KyoriBefore", 1800);
  devtools::JvRecordBuilder hr = ResultHr(kId, '2');
  // HenkanFlag is indexed by pool and HenkanUma by horse number less one, so index 1 is horse 2. A
  // combination is packed into one number: 12 is brackets 1 and 2, 102 is horses 1 and 2, 10203 is
  // horses 1, 2 and 3.
  hr.SetAt("HenkanFlag", 0, 1).SetAt("HenkanFlag", 8, 1).SetAt("HenkanUma", 1, 1)
      .SetAt("PayWakurenKumi", 0, 12).SetAt("PayWakurenPay", 0, 1230).SetAt("PayWakurenNinki", 0, 4)
      .SetAt("PayUmarenKumi", 0, 102).SetAt("PayUmarenPay", 0, 2340).SetAt("PayUmarenNinki", 0, 5)
      .SetAt("PaySanrentanKumi", 0, 10203).SetAt("PaySanrentanPay", 0, 123450)
      .SetAt("PaySanrentanNinki", 0, 17);
  std::string runners;
  for (int n = 1; n <= 3; ++n) {
    devtools::JvRecordBuilder se = ResultSe(kId, '7', n);
    // Only horse 2 carries earlier values, so the notice must hold one weight line and one jockey
    // line and nothing for horses 1 and 3.
    if (n == 2) se.Set("FutanBefore", 550).Set("KisyuCodeBefore", 1234)
                    .Set("KisyuRyakusyoBefore", SJ(u8"前騎手"));
    runners += Body(se) + "\r\n";
  }
  S_SD sd;
  ResultLoad load;
  ASSERT_TRUE(LoadRace(Body(ra), Body(hr), runners, sd, load));
  EXPECT_EQ(sd.HrDataKind, 2);
  // Flag index 8 lands on bit 7, so the bit is not simply the index of the flag.
  EXPECT_EQ(sd.RefundMask, 0x01 | 0x80);  // win and trifecta
  EXPECT_EQ(sd.Runners[1].RefundFlag, 1);
  EXPECT_EQ(sd.Runners[0].RefundFlag, 0);
  EXPECT_EQ(sd.TanUma[0], 1);
  // Payouts are kept in units of ten yen: 35 is 350 yen, and the 1230 set above for the bracket
  // quinella reads 123.
  EXPECT_EQ(sd.TanPay[0], 35);
  EXPECT_EQ(sd.FukuUma[1], 2);
  EXPECT_EQ(sd.FukuPay[1], 21);
  EXPECT_EQ(sd.WakuPair[0], (std::array<uint8_t, 2>{1, 2}));
  EXPECT_EQ(sd.WakuPay[0], 123);
  EXPECT_EQ(sd.WakuNinki[0], 4);
  EXPECT_EQ(sd.UmarenPair[0], (std::array<uint8_t, 2>{1, 2}));
  EXPECT_EQ(sd.UmarenNinki[0], 5);
  EXPECT_EQ(sd.SanrentanTriple[0], (std::array<uint8_t, 3>{1, 2, 3}));
  EXPECT_EQ(sd.SanrentanPay[0], 12345);
  EXPECT_EQ(sd.SanrentanNinki[0], 17);
  // The order is part of the check: race notices first, grade before course, then those of each
  // runner, weight before jockey. Each one ends with its own line break.
  const std::string expected =
      SJ(u8"◆このレースはグレードが変更になっています\r\n　(変更前のグレードは [ G2 ] )\r\n") +
      SJ(u8"◆このレースはコースが変更になっています\r\n　(変更前のコースは [ ") +
      CourseDistText(0, 5, sd.TrackFlags, "24", "05", 1800) + " ] )\r\n" +
      SJ(u8"◆2番 ゼルク２ 騎手2(56) は斤量が変更になっています\r\n　(変更前の斤量は [  55  ] )\r\n") +
      SJ(u8"◆2番 ゼルク２ 騎手2(56) は騎手が変更になっています\r\n　(変更前の騎手は [ 前騎手 ] )\r\n");
  EXPECT_EQ(load.notice, expected);
}

// Marks are filled for the first 18 horses only: index 17 has two blanks, read but unmarked, while
// index 18 is still an empty string. Rows have no such limit and reach 20.
TEST_F(ResultsLoaderTest, HorseMarksOfAtMostEighteenHorsesAndNoRecordNoRace) {
  devtools::JvRecordBuilder ra = ResultRa(kId, '7', 20);
  S_SD sd;
  ResultLoad load;
  ASSERT_TRUE(LoadRace(Body(ra), "", test::Runners(kId, '7', 20), sd, load));
  EXPECT_EQ(sd.EntryCount, 20);
  EXPECT_EQ(sd.Runners[17].UmaMarks[0], "  ");
  EXPECT_EQ(sd.Runners[18].UmaMarks[0], "");
  EXPECT_EQ(sd.Runners[19].RowPos, 20);
  // A text that is no race record fails and also clears the 20 runners of the load before, so no
  // old race stays behind.
  EXPECT_FALSE(LoadRace("SE", "", "", sd, load));
  EXPECT_EQ(sd.EntryCount, 0);
}

}  // namespace
}  // namespace zelq
