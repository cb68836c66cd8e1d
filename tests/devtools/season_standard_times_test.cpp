#include "devtools/season_standard_times.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "devtools/jv_record_builder.h"

namespace zelq::devtools {
namespace {

// `abroad`: the country code that stands for the racecourse of a race abroad.
struct RaceRow {
  const char* id;
  int track, metres;
  const char* abroad = nullptr;
};
struct RunnerRow {
  const char* id;
  int place;
  const char* time;
  const char* abroad = nullptr;
};

GeneratedSeason SeasonOf(std::initializer_list<RaceRow> races,
                         std::initializer_list<RunnerRow> runners) {
  GeneratedSeason season;
  JvDataFile ra{.kind = "RA"}, se{.kind = "SE"};
  for (const RaceRow& r : races) {
    JvRecordBuilder b("RA");
    b.Header('7', "20250106").SetRaceId(r.id).Set("TrackCD", r.track).Set("Kyori", r.metres);
    if (r.abroad) b.Set("JyoCD", r.abroad);
    EXPECT_TRUE(b.ok()) << b.error();
    ra.records += b.record();
  }
  for (const RunnerRow& r : runners) {
    JvRecordBuilder b("SE");
    b.Header('7', "20250106").SetRaceId(r.id).Set("KakuteiJyuni", r.place).Set("Time", r.time);
    if (r.abroad) b.Set("JyoCD", r.abroad);
    EXPECT_TRUE(b.ok()) << b.error();
    se.records += b.record();
  }
  season.files = {ra, se};
  return season;
}

// Every race of a course gets the mean of the course's winning times (half a
// tenth rounded up), a race without a result too; places other than the
// first, and a course that no race finished, give none.
TEST(StandardTimeTally, EachRaceGetsItsCoursesMeanWinningTime) {
  StandardTimeTally tally;
  tally.Add(SeasonOf(
      {
          {"2025010506010101", 10, 1600},  // turf 1600: won in 1:34.0
          {"2025010506010102", 23, 1200},  // dirt 1200: won in 1:12.3
          {"2025010506010103", 10, 1600},  // turf 1600, no result yet
          {"2025010506010104", 23, 1800},  // dirt 1800, no result
      },
      {
          {"2025010506010101", 1, "1340"},
          {"2025010506010101", 2, "1342"},
          {"2025010506010102", 1, "1123"},
          {"2025010506010102", 2, "1130"},
      }));
  // A second season adds to the same course: the turf mile won in 1:35.1.
  tally.Add(SeasonOf({{"2026011106010205", 10, 1600}}, {{"2026011106010205", 1, "1351"}}));
  const std::map<std::string, int> expected = {
      {"06251101", 946},  // (940 + 951) / 2 = 945.5
      {"06251102", 723},
      {"06251103", 946},
      {"06261205", 946},
  };
  EXPECT_EQ(tally.Times(), expected);
}

// An overseas race (its racecourse a country code) has no standard time and
// adds nothing to a central course of the same track and distance.
TEST(StandardTimeTally, OverseasRacesAreLeftOut) {
  StandardTimeTally tally;
  tally.Add(SeasonOf({{"2025010506010101", 10, 2000}, {"2025010500000001", 10, 2000, "G0"}},
                     {{"2025010506010101", 1, "2000"}, {"2025010500000001", 1, "1580", "G0"}}));
  EXPECT_EQ(tally.Times(), (std::map<std::string, int>{{"06251101", 1200}}));
}

TEST(StandardTimeTally, NothingAddedGivesNoTimes) {
  EXPECT_TRUE(StandardTimeTally().Times().empty());
}

}  // namespace
}  // namespace zelq::devtools
