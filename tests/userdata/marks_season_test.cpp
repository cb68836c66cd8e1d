/*
 * Writes horse marks, race marks and added times for one generated meeting, then reads them back
 * through a second application state over the same folders. The maps filled during the writing
 * hold the expected values, keyed by race or runner key with the mark kind or set as a last digit.
 * The values are checked first through the plain getters and then through the race rows loaded
 * from the store, which need the row services installed.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "app/plain_services.h"
#include "app/tvlm.h"
#include "devtools/season_generator.h"
#include "foundation/cp932.h"
#include "foundation/race_keys.h"
#include "foundation/record_fields.h"
#include "store/run_of_runner_id.h"
#include "userdata/added_times.h"
#include "userdata/marks_horse.h"
#include "userdata/marks_palette.h"
#include "userdata/marks_race.h"
#include "userdata/race_row_services.h"
#include "userdata_fixture.h"

namespace zelq {
namespace {

using MarksSeasonTest = test::UserDataTest;

// Marks and added times set on a generated meeting come back equal from the
// files after the application state was made anew.
TEST_F(MarksSeasonTest, MarksAndAddedTimesOfAMeetingSurviveANewApplicationState) {
  const devtools::GeneratedSeason season = devtools::GenerateSeason(2024, {1, true});
  ASSERT_EQ(season.problem, "");
  std::string meeting;  // racecourse and meeting of the first race id
  std::map<std::string, std::string> umaMarks, raceMarks;
  std::map<std::string, int> times;
  std::map<std::string, std::string> runnerIds;  // runner key -> runner id
  int runners = 0;
  for (const devtools::JvDataFile& f : season.files) {
    if (f.kind != "RA" && f.kind != "SE") continue;
    // An ASSERT inside the lambda leaves only the lambda, so after a failure the loop still goes
    // on to the next record.
    devtools::ForEachRecord(f, [&](std::string_view r) {
      const std::string id = FieldToStr(r, 11, 16);
      // Characters 8 to 11 of the race id are the course and meeting; the first record picks the
      // meeting, and records of others are skipped.
      if (meeting.empty()) meeting = id.substr(8, 4);
      if (id.substr(8, 4) != meeting) return;
      ASSERT_GE(vlm().DispatchRecord(r), 1);
      const std::string raceKey = RaceIdToRaceKey(id);
      ASSERT_EQ(raceKey.size(), 8u);
      if (f.kind == "RA") {
        const int race = FieldToInt(id, 14, 2);
        for (int kind = 1; kind <= 3; ++kind) {
          std::string mark(1, '0');
          mark += std::to_string(kind);
          // Picks one of the four-byte texts by race and kind, so that neighbours differ: race 1,
          // kind 1 gives entry 2 at offset 8.
          mark += vlm().Mark.RaceMarks.substr(((race + kind) % 16) * 4, 4);
          ASSERT_TRUE(SetRaceMark(raceKey, mark, kind, false));
          raceMarks[raceKey + std::to_string(kind)] = mark;
        }
        return;
      }
      ++runners;
      const int horse = FieldToInt(r, 28, 2);
      const std::string key = raceKey + FieldToStr(r, 28, 2);
      runnerIds[key] = id + FieldToStr(r, 28, 2);
      for (int set = 1; set <= 3; ++set) {
        const std::string mark = UmaMarkText(set, (horse + set) % UmaMarkCount(set));
        ASSERT_TRUE(SetUmaMark(key, mark, true, set));
        umaMarks[key + std::to_string(set)] = mark;
      }
      // Covers negative, zero and positive times: horse 1 gets -33, horse 3 gets 0 and horse 7
      // gets 9.
      const int value = horse % 3 == 0 ? 0 : horse * 7 - 40;
      ASSERT_TRUE(SetFukaTime(key, value, true));
      times[key] = value;
    });
  }
  // Guards against an empty season, with which all the comparison loops below would pass without
  // checking anything.
  ASSERT_GT(runners, 100);
  EXPECT_TRUE(log_.notices.empty());  // every write was quiet
  ASSERT_TRUE(vlm().CloseStoreFiles());

  // A new application state over the same folders.
  FixedClock clock(DateTime{2024, 6, 1, 10, 0, 0, 0});
  RecordingProgress progress;
  RecordingMessenger messenger;
  // The clock, progress and messenger are declared earlier because the new state is built on them
  // and has to be destroyed first.
  auto fresh = std::make_unique<TVLM>(clock, progress, messenger);
  SetVlm(fresh.get());
  fresh->UpdateToday();
  fresh->InitPlaces(PathToSjis(env_.dir() / "config"), PathToSjis(env_.dir() / "DATA"));
  for (const auto& [k, mark] : umaMarks) {
    // The first ten characters are the runner key, and the eleventh is the set number.
    EXPECT_EQ(GetUmaMark(k.substr(0, 10), k[10] - '0'), mark) << k;
  }
  for (const auto& [k, mark] : raceMarks) {
    EXPECT_EQ(GetRaceMark(k.substr(0, 8), k[8] - '0'), mark) << k;
  }
  for (const auto& [k, value] : times) EXPECT_EQ(GetFukaTime(k), value) << k;

  // The store's race rows show them once the services are installed.
  InstallUserDataRowServices();
  for (const auto& [key, id] : runnerIds) {
    OS_UD run = MakeRunOfRunnerId(id);
    ASSERT_EQ(fresh->LoadRaceRowJra(run), 1) << key;
    ASSERT_EQ(run.OSStatus, kRunLoaded) << key;
    EXPECT_EQ(run.OSUmaMark[0].str(), umaMarks[key + "1"]) << key;
    EXPECT_EQ(run.OSFukaTime, times[key]) << key;
    for (int kind = 1; kind <= 3; ++kind) {
      EXPECT_EQ(run.OSRaceMark[static_cast<size_t>(kind - 1)].str(),
                raceMarks[key.substr(0, 8) + std::to_string(kind)])
          << key;
    }
  }
  EXPECT_TRUE(messenger.texts().empty());
  // Puts the fixture's state back, since the new one is destroyed at the end of this test.
  SetVlm(&vlm());
}

}  // namespace
}  // namespace zelq
