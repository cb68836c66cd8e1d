// A generated meeting registered with its vote counts, its real-time odds
// and time series fetched from the local JV-Link folder, and every race's
// odds loaded from each source.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>

#include "app/tvlm.h"
#include "foundation/number_parse.h"
#include "foundation/race_keys.h"
#include "intake/odds/odds_loader.h"
#include "intake/odds/odds_records.h"
#include "intake/odds/odds_texts.h"
#include "intake/realtime_fetch.h"
#include "intake/intake_fixture.h"

namespace zelq {
namespace {

// One race gathered from several record kinds under its 16-character race id, so the parts may
// arrive in any order. A zero or an empty string means that no record supplied the part. An empty
// odds[0] later marks a race without odds.
struct GeneratedRace {
  RaceAttributes attributes;
  int runners = 0;
  std::array<std::string, 6> odds;  // O1-O6 records, CR LF included
  int winner = 0;                    // horse of confirmed order 1
  int winPay = 0;                    // first win payout of the payout record
};

// The record as an interim snapshot of 15:00 on the race day.
std::string Interim(std::string record) {
  // Both changes overwrite characters in place, so the record keeps its length and field
  // positions. The time is built from the month and day inside the race id at 11: for a race of
  // 0601 it becomes "06011500". The odds themselves stay those of the given record.
  record[2] = '1';
  record.replace(27, 8, record.substr(15, 4) + "1500");
  return record;
}

template <typename Array>
void ExpectCapped(const Array& loaded, const Array& records, int cap, const std::string& what) {
  // Odds computed from votes can exceed the largest number an odds record holds, so the loaded
  // side is cut to the cap first: with cap 9999, a computed 12000 must meet 9999 in the record.
  // ASSERT ends only this helper at the first differing slot; the test itself goes on.
  for (size_t i = 0; i < loaded.size(); ++i) {
    ASSERT_EQ(std::min(loaded[i], cap), records[i]) << what << " slot " << i;
  }
}

class OddsLoaderSeasonTest : public test::IntakeTest {};

TEST_F(OddsLoaderSeasonTest, EverySourceGivesTheOddsOfItsRecords) {
  devtools::SeasonOptions options;
  options.small = true;
  options.odds = true;
  season_ = devtools::GenerateSeason(2024, options);
  ASSERT_TRUE(season_.problem.empty()) << season_.problem;

  std::vector<std::string> lines;
  std::map<std::string, GeneratedRace> races;
  for (const devtools::JvDataFile& f : season_.files) {
    // The odds records O1 to O6 stay out of the registration, so their values can reach the loader
    // only through the fetched files.
    const bool registered = f.kind == "RA" || f.kind == "SE" || f.kind == "HR" || f.kind == "H1" ||
                            f.kind == "H6";
    devtools::ForEachRecord(f, [&](std::string_view r) {
      // Registered lines go without their CR LF. The odds records below keep theirs, because they
      // are joined into one file text.
      if (registered) lines.emplace_back(r.substr(0, r.size() - 2));
      const std::string id(r.substr(11, 16));
      if (f.kind == "RA") {
        GeneratedRace& g = races[id];
        g.attributes = {static_cast<uint8_t>(StrToIntZ(r.substr(616, 2))), r[614], 0};
        g.runners = StrToIntZ(r.substr(881, 2));
      } else if (f.kind == "SE" && StrToIntZ(r.substr(334, 2)) == 1) {
        races[id].winner = StrToIntZ(r.substr(28, 2));
      } else if (f.kind == "HR") {
        races[id].winPay = StrToIntZ(r.substr(104, 9));
      } else if (f.kind.size() == 2 && f.kind[0] == 'O') {
        // The digit of the kind picks the slot: "O1" goes to 0 and "O6" to 5.
        races[id].odds[static_cast<size_t>(f.kind[1] - '1')] = std::string(r);
      }
    });
  }
  ASSERT_GT(vlm().RegisterFromFile(lines), 0);

  int withVotes = 0;
  for (const auto& [id, g] : races) {
    if (g.odds[0].empty()) continue;
    ++withVotes;
    std::string all;
    for (const std::string& r : g.odds) all += r;
    // The six records go into one file, and the interim and final copies make two records in each
    // series file. The Run calls below must return these counts, 6, 2 and 2.
    PutJvFile("realtime/0B30/" + id + ".txt", all);
    PutJvFile("realtime/0B41/" + id + ".txt", Interim(g.odds[0]) + g.odds[0]);
    PutJvFile("realtime/0B42/" + id + ".txt", Interim(g.odds[1]) + g.odds[1]);
    RealtimeFetch fetch(vlm(), *link_);
    ASSERT_EQ(fetch.Run(10, id), 6) << id;
    ASSERT_EQ(fetch.Run(20, id), 2) << id;
    ASSERT_EQ(fetch.Run(21, id), 2) << id;
  }
  // Guards against a season with too few odds, where the loop below would check next to nothing.
  ASSERT_GE(withVotes, 4);

  // Both objects serve every race in turn, so a value left over from the race before would show up
  // in the whole-array comparisons.
  auto records = std::make_unique<TOddsData>();
  auto loaded = std::make_unique<TOddsData>();
  int checked = 0, withResult = 0;
  for (const auto& [id, g] : races) {
    const std::string key = RaceIdToRaceKey(id);
    const std::string mmdd = id.substr(4, 4);
    // The result part of every race that has a winner, from the stored race.
    if (g.winner != 0) {
      // A set mask bit leaves a part out. 0x7F sets bits 0 to 6, and the load must still succeed
      // and bring the finishing order and the payout.
      loaded->OddsMask = 0x7F;
      ASSERT_TRUE(LoadRaceOdds(key, mmdd, *loaded, g.attributes, g.runners)) << id;
      EXPECT_EQ(loaded->Chakujun[1], g.winner) << id;
      EXPECT_EQ(loaded->TanPays[0].pay, g.winPay) << id;
      loaded->OddsMask = 0;
      ++withResult;
    }
    if (g.odds[0].empty()) {
      // 1 means that the source has nothing for the race, 0 that it loaded.
      EXPECT_EQ(LoadRaceOddsFromSource(kSourceVotes, key, mmdd, g.attributes, g.runners, *loaded), 1);
      EXPECT_EQ(LoadRaceOddsFromSource(kSourceRealtime, key, mmdd, g.attributes, g.runners, *loaded), 1);
      continue;
    }
    // The expected values come from parsing the same records directly, so the comparisons test the
    // way through fetch, file and loader rather than the parser. The clearing is needed because
    // the object is reused.
    ClearOddsData(*records, false);
    for (const std::string& r : g.odds) ASSERT_TRUE(ReadOddsRecord(r, kSourceRealtime, "", *records));

    ASSERT_EQ(LoadRaceOddsFromSource(kSourceRealtime, key, mmdd, g.attributes, g.runners, *loaded), 0);
    EXPECT_EQ(loaded->OddsFlags, kOddsAllOdds) << id;
    EXPECT_EQ(loaded->TanOdds, records->TanOdds) << id;
    EXPECT_EQ(loaded->FukuOddsLow, records->FukuOddsLow) << id;
    EXPECT_EQ(loaded->WakurenOdds, records->WakurenOdds) << id;
    EXPECT_EQ(loaded->UmarenOdds, records->UmarenOdds) << id;
    EXPECT_EQ(loaded->WideOddsHigh, records->WideOddsHigh) << id;
    EXPECT_EQ(loaded->UmatanOdds, records->UmatanOdds) << id;
    EXPECT_EQ(loaded->SanrenpukuOdds, records->SanrenpukuOdds) << id;
    EXPECT_EQ(loaded->SanrentanOdds, records->SanrentanOdds) << id;

    ASSERT_EQ(LoadRaceOddsFromSource(kSourceSeries, key, mmdd, g.attributes, g.runners, *loaded), 0);
    // The series files hold only copies of odds[0] and odds[1], so just these two flags may be
    // set. Both lines of a file carry equal odds, so the values do not tell which line was used.
    EXPECT_EQ(loaded->OddsFlags, kOddsTanFukuWaku | kOddsUmaren) << id;
    EXPECT_EQ(loaded->Sources[0], kSourceSeries);
    EXPECT_EQ(loaded->TanOdds, records->TanOdds) << id;
    EXPECT_EQ(loaded->FukuOddsHigh, records->FukuOddsHigh) << id;
    EXPECT_EQ(loaded->UmarenOdds, records->UmarenOdds) << id;

    ASSERT_EQ(LoadRaceOddsFromSource(kSourceVotes, key, mmdd, g.attributes, g.runners, *loaded), 0);
    EXPECT_EQ(loaded->OddsFlags, kOddsAllOdds) << id;
    EXPECT_EQ(loaded->Timings[0], "40000");
    // The votes give odds without the records' upper limits, so each bet type is compared at its
    // own cap.
    ExpectCapped(loaded->TanOdds, records->TanOdds, 9999, id + " win");
    ExpectCapped(loaded->FukuOddsLow, records->FukuOddsLow, 9999, id + " place");
    ExpectCapped(loaded->FukuOddsHigh, records->FukuOddsHigh, 9999, id + " place");
    ExpectCapped(loaded->UmarenOdds, records->UmarenOdds, 999999, id + " quinella");
    ExpectCapped(loaded->SanrentanOdds, records->SanrentanOdds, 9999999, id + " trifecta");

    // All sources: the votes first, the real-time files when votes are off.
    loaded->OddsMask = 0;
    ASSERT_TRUE(LoadRaceOdds(key, mmdd, *loaded, g.attributes, g.runners));
    EXPECT_EQ(loaded->Sources[0], kSourceVotes);
    // Switching the votes off makes the loader move on to the real-time files. The flag must be
    // set back before the next race, whose direct request for the votes expects 0.
    vlm().OddsFile.OddsFileFlag.Set(7, '0');
    ASSERT_TRUE(LoadRaceOdds(key, mmdd, *loaded, g.attributes, g.runners));
    EXPECT_EQ(loaded->Sources[0], kSourceRealtime);
    EXPECT_EQ(loaded->SanrentanOdds, records->SanrentanOdds) << id;
    vlm().OddsFile.OddsFileFlag.Set(7, '1');
    ++checked;
  }
  // Each race that got files must also have reached the end of the loop.
  EXPECT_EQ(checked, withVotes);
  EXPECT_GT(withResult, 0);
}

}  // namespace
}  // namespace zelq
