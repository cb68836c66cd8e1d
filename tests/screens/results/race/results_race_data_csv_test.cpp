// The race-data CSV of the results window: names and values of the user's
// item set for a stored race, and the multi-field items.
#include "screens/results/race/results_race_data_csv.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/tvlm.h"
#include "foundation/cp932.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "results_fixture.h"
#include "screens/results/race/results_race_data_csv_screen.h"
#include "screens/results/race/results_screen.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

// Stores the race, its runners and its payouts through the same entry calls that take real
// records, so the screen opens it by key from the data folder, which has to exist first.
class RaceDataCsvTest : public test::VlmTest {
 protected:
  // A maiden race (class "・未") of three runners named "ゼル賞", a name
  // no abbreviation rule touches.
  void StoreRace(std::string_view raceId) {
    TVLM& v = Vlm();
    std::filesystem::create_directories(SjisToPath(v.VelmorDir));
    devtools::JvRecordBuilder ra = test::ResultRa(raceId, '7', 3);
    ra.Set("Hondai", SJ(u8"ゼル賞"));
    ASSERT_EQ(v.EntJvRA(test::Body(ra)), 1);
    for (int h = 1; h <= 3; ++h) {
      devtools::JvRecordBuilder se = test::ResultSe(raceId, '7', h);
      ASSERT_TRUE(v.EntJvSE(test::Body(se)));
    }
    devtools::JvRecordBuilder hr = test::ResultHr(raceId, '2');
    ASSERT_TRUE(v.EntJvHR(test::Body(hr), false));
  }
  ResultsScreen screen_{nullptr};
};

TEST_F(RaceDataCsvTest, DefaultItemSetOfAStoredRace) {
  StoreRace("2024060805020301");
  ASSERT_TRUE(screen_.OpenRace("05242301"));
  EXPECT_EQ(BuildRaceCsv(screen_, 0, ','),
            SJ(u8"年,月,日,場所,R,略レース名,芝・ダート,距離,天候,馬場状態,頭数"));
  EXPECT_EQ(BuildRaceCsv(screen_, 1, ','), SJ(u8"2024,06,08,東京,1,ゼル賞・未,芝,1600, 晴 ,良,3"));
  EXPECT_EQ(BuildRaceCsv(screen_, 1, '\t'), SJ(u8"2024\t06\t08\t東京\t1\tゼル賞・未\t芝\t1600\t 晴 \t良\t3"));
}

// Each item is three digits, a 1 or 0 for chosen or not and then the item number: "141" is item 41
// chosen, "031" is item 31 left out.
TEST_F(RaceDataCsvTest, PayoutsInYenWithPopularityAndEmptyGroups) {
  StoreRace("2024060805020301");
  ASSERT_TRUE(screen_.OpenRace("05242301"));
  // Win, place, bracket quinella; then the race id and the number.
  Shared().Seiseki.RaceFieldFlag = "141142143101135";
  // Unused places keep their fields so that columns line up between races: win has 3 x 3 fields,
  // place 5 x 3. The stored 35 is written out as 350 yen.
  EXPECT_EQ(BuildRaceCsv(screen_, 1, ','),
            "1,350,1,,,,,,,"                 // win: horse 1, 350 yen, popularity 1
            "1,150,1,2,210,2,,,,,,,,,,"      // place: two paid of five
            ",,,,,,,,,,,,"                   // no bracket quinella: 3 x 4 empty fields
            "2024060805020301,1");
  EXPECT_EQ(BuildRaceCsv(screen_, 0, ',').substr(0, SJ(u8"単目1,単勝1,単人気1,単目2").size()),
            SJ(u8"単目1,単勝1,単人気1,単目2"));
  Shared().Seiseki.RaceFieldFlag = "031032";  // nothing chosen
  EXPECT_EQ(BuildRaceCsv(screen_, 0, ','), "");
  EXPECT_EQ(BuildRaceCsv(screen_, 1, ','), "");
}

// Race and load are filled by hand, with no stored data. The data record only points to them, so
// what a test sets later is seen by the next call.
class RaceCsvPureTest : public test::VlmTest {
 protected:
  RaceCsvPureTest() {
    sd_.PlaceCode = "05";
    sd_.Year2 = "24";
    sd_.MonthText = "06";
    sd_.DayText = "08";
    data_.sd = &sd_;
    data_.load = &load_;
  }
  S_SD sd_;
  ResultLoad load_;
  RaceCsvData data_;
};

// Lap 120 is written as 12.0 and a lap of 0 as an empty field, always 25 fields with 24 commas.
// With the jump flag set all are empty although the array is still filled, since a jump race keeps
// other times there.
TEST_F(RaceCsvPureTest, LapsOfAJumpRaceAreEmpty) {
  for (size_t k = 0; k < 10; ++k) sd_.Laps[k] = static_cast<uint16_t>(120 + k);
  EXPECT_EQ(RaceCsvValues({26}, ',', data_),
            "12.0,12.1,12.2,12.3,12.4,12.5,12.6,12.7,12.8,12.9,,,,,,,,,,,,,,,");
  sd_.TrackFlags = 2;
  EXPECT_EQ(RaceCsvValues({26}, ',', data_), std::string(24, ','));
  const std::string names = RaceCsvNames({26}, ',');
  EXPECT_EQ(names.substr(0, 11), "Lap01,Lap02");
  EXPECT_EQ(names.substr(names.size() - 5), "Lap25");
  EXPECT_EQ(std::count(names.begin(), names.end(), ','), 24);
}

TEST_F(RaceCsvPureTest, CornerLettersBecomeNumbersAndAreQuoted) {
  // The corner texts are stored last corner first, so index 3 is item 27 and index 0 is item 30.
  // Letters turn back into numbers, A to 10 and B to 11.
  sd_.CornerText[3] = "(3,A),1,B-2";  // corner 1
  sd_.CornerText[0] = "3,1";          // corner 4
  EXPECT_EQ(RaceCsvValues({27, 30, 28}, ',', data_), "\"(3,10),1,11-2\",\"3,1\",");
  // The quotes stay with tabs too, where the commas in the text could not split the field.
  EXPECT_EQ(RaceCsvValues({27}, '\t', data_), "\"(3,10),1,11-2\"");
}

TEST_F(RaceCsvPureTest, FieldCountsOfMultiFieldItemsMatchTheirNames) {
  const auto fields = [](const std::string& line, char sep) {
    return std::count(line.begin(), line.end(), sep) + 1;
  };
  for (int item : {26, 41, 42, 43, 44, 45, 46, 47, 48, 77, 80, 81, 82, 2, 37, 100, 120}) {
    // Values are counted by tabs, as a value may hold commas of its own.
    EXPECT_EQ(fields(RaceCsvNames({item}, ','), ','), fields(RaceCsvValues({item}, '\t', data_), '\t'))
        << item;
  }
  EXPECT_EQ(RaceCsvNames({120}, ','), "");
  // An item without a name still takes its field: three items give two commas.
  EXPECT_EQ(RaceCsvValues({37, 38, 120}, ',', data_), ",,");
}

// The first two bytes of a race mark are left out and a blank mark gives an empty field. Items 77
// to 79 list number, popularity and odds by finishing row, five fields each, so horse 2, placed in
// row 1, comes first with 2, 4 and 10.5. The last item is its time, 1345 tenths written as 134.5.
TEST_F(RaceCsvPureTest, RaceMarksAndArrivalRows) {
  sd_.RaceMarks[0] = "1A" + SJ(u8"本命");
  sd_.RaceMarks[1] = "      ";
  sd_.EntryCount = 2;
  load_.arrivalRows[1] = 2;
  load_.arrivalRows[2] = 1;
  sd_.Runners[0].Umaban = 1;
  sd_.Runners[0].Ninki = 1;
  sd_.Runners[0].TanOdds = 23;
  sd_.Runners[1].Umaban = 2;
  sd_.Runners[1].Ninki = 4;
  sd_.Runners[1].TanOdds = 105;
  sd_.Runners[1].RaceTime = 1345;
  EXPECT_EQ(RaceCsvValues({49, 95, 77, 78, 79, 50}, ',', data_),
            SJ(u8"本命") + ",,2,1,,,,4,1,,,,10.5,2.3,,,,134.5");
}

}  // namespace
}  // namespace zelq
