/*
 * Builds small racing days for the day summary's tests by writing made-up races, bets and
 * real-time odds where the program reads them. Race, runner and payout records go through the
 * import methods of the shared Vlm() object, bets through the bet store, and odds straight into
 * files. DsumRaceId ties the parts together: all of them derive their key from it, so bets and
 * odds meet their race when race number and course agree. Failures are reported as test failures
 * of the running test.
 */
#include "dsum_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/tvlm.h"
#include "bets/fo_data.h"
#include "bets/pmem_csv.h"
#include "bets/pmem_store.h"
#include "devtools/jv_record_builder.h"
#include "foundation/cp932.h"
#include "foundation/data_paths.h"
#include "foundation/number_texts.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"

namespace zelq::test {
namespace {

using devtools::JvRecordBuilder;

// A builder error is only recorded, and the text built so far is still returned. The line end is
// cut here because the import calls take the bare record; the odds writer puts it back.
std::string DsumBody(JvRecordBuilder& b) {
  EXPECT_TRUE(b.ok()) << b.error();
  std::string r = b.Take();
  if (r.size() >= 2 && r.substr(r.size() - 2) == "\r\n") r.resize(r.size() - 2);
  return r;
}

}  // namespace

// The day is fixed, so only course and race number vary: course 5, race 2 gives
// "2024060205030102".
std::string DsumRaceId(int raceNo, int course) { return StrFormat("20240602%2.2d0301%2.2d", course, raceNo); }

namespace {

// The race and runner records of the race at data kind `kind`.
void StoreDsumRecords(const DsumRace& race, char kind, const char* makeDate) {
  TVLM& v = Vlm();
  const std::string id = DsumRaceId(race.raceNo, race.course);
  const int n = static_cast<int>(race.runners.size());
  JvRecordBuilder ra("RA");
  ra.Header(kind, makeDate)
      .SetRaceId(id)
      .Set("Hondai", SJ(u8"ゼルク特別"))
      .Set("Ryakusyo6", SJ(u8"ゼルク"))
      .Set("SyubetuCD", 13)
      .Set("JyuryoCD", 3)
      .SetAt("JyokenCD", 4, 703)
      .Set("GradeCD", "E")
      .Set("Kyori", race.distance)
      .Set("TrackCD", race.track)
      .Set("HassoTime", 1000 + 30 * race.raceNo)
      .Set("TorokuTosu", n)
      .Set("SyussoTosu", n)
      .Set("TenkoCD", 1)
      .Set("SibaBabaCD", 1)
      .Set("DirtBabaCD", 3);
  for (size_t i = 0; i < race.laps.size(); ++i) ra.SetAt("LapTime", static_cast<int>(i), race.laps[i]);
  ASSERT_EQ(v.EntJvRA(DsumBody(ra)), 1) << id << " " << kind;
  // A runner's horse number is its position in the list, counted from 1.
  for (int h = 1; h <= n; ++h) {
    const DsumRunner& r = race.runners[static_cast<size_t>(h - 1)];
    const bool result = kind == '7';
    JvRecordBuilder se("SE");
    // The horse id is spread by course and race so that horses of different races stay distinct up
    // to 20 runners: course 5, race 2, horse 3 gives 2021100000 + 0 + 40 + 3 = 2021100043.
    se.Header(kind, makeDate)
        .SetRaceId(id)
        .Set("Wakuban", h)
        .Set("Umaban", h)
        .Set("KettoNum", 2021100000LL + (race.course - 5) * 1000 + race.raceNo * 20 + h)
        .Set("Bamei", SJ(u8"ゼルク") + ZenkakuDigits(h))
        .Set("SexCD", 1)
        .Set("ChokyosiCode", 500 + h)
        .Set("Futan", 560)
        .Set("KisyuCode", 1000 + h)
        .Set("KisyuRyakusyo", SJ(u8"騎手") + std::to_string(h))
        .Set("IJyoCD", r.ijyo);
    // Only kind '7' carries finishing data; entries and cancelled races keep these fields unset.
    if (result) {
      se.Set("NyusenJyuni", r.order)
          .Set("KakuteiJyuni", r.order)
          .Set("Time", r.time)
          .Set("Ninki", r.ninki)
          .Set("Odds", r.odds10)
          .Set("Jyuni4c", r.corner4)
          .Set("HaronTimeL3", r.last3F);
      if (r.dmRank != 0) se.Set("DMJyuni", r.dmRank).Set("DMTime", 11000 + r.dmRank);
    }
    ASSERT_TRUE(v.EntJvSE(DsumBody(se))) << id;
  }
}

}  // namespace

// Kind '2' ends after the card, another kind such as '9' gets a second set of records without
// payouts, and '7' gets results and payouts.
void StoreDsumRace(const DsumRace& race) {
  TVLM& v = Vlm();
  std::filesystem::create_directories(SjisToPath(v.VelmorDir));
  const std::string id = DsumRaceId(race.raceNo, race.course);
  const int n = static_cast<int>(race.runners.size());
  // The race card first (as on the day before), then the result.
  StoreDsumRecords(race, '2', "20240601");
  if (race.kind == '2') return;
  StoreDsumRecords(race, race.kind, kDsumDay8);
  if (race.kind != '7') return;
  JvRecordBuilder hr("HR");
  hr.Header('2', kDsumDay8).SetRaceId(id).Set("TorokuTosu", n).Set("SyussoTosu", n);
  // Several pairs fill successive slots, as a dead heat for first needs.
  for (size_t i = 0; i < race.win.size(); ++i) {
    hr.SetAt("PayTansyoKumi", static_cast<int>(i), race.win[i].first)
        .SetAt("PayTansyoPay", static_cast<int>(i), race.win[i].second);
  }
  for (size_t i = 0; i < race.place.size(); ++i) {
    hr.SetAt("PayFukusyoKumi", static_cast<int>(i), race.place[i].first)
        .SetAt("PayFukusyoPay", static_cast<int>(i), race.place[i].second);
  }
  for (const DsumPaySlot& p : race.pays) hr.SetAt(p.field, p.slot, p.value);
  ASSERT_TRUE(v.EntJvHR(DsumBody(hr), false)) << id;
}

// Each pair is a horse number and an amount in units of 100 yen, so {3, 2} stakes 200 yen on horse
// 3.
void StoreDsumBets(int raceNo, int runners, const std::vector<std::pair<int, int>>& winTickets, int course) {
  TPmemData memo;
  ClearPmem(memo);
  memo.RaceKey = RaceIdToRaceKey(DsumRaceId(raceNo, course));
  memo.Month = "06";
  memo.Day = "02";
  memo.RunnerCount = static_cast<uint8_t>(runners);
  TFoList list;
  for (const auto& [horse, amount] : winTickets) {
    TFoData& fo = AddFo(list);
    fo.BetType = kFoWin;
    fo.Horse1 = static_cast<uint8_t>(horse);
    fo.Amount = amount;
  }
  ASSERT_TRUE(WritePdCsvLine(BuildPmemCsv(memo, list)));
}

// An empty list writes no file for that bet type.
void StoreDsumRtOdds(const DsumRace& race, const std::vector<std::pair<int, int>>& quinella,
                     const std::vector<std::pair<int, int>>& exacta) {
  const std::string id = DsumRaceId(race.raceNo, race.course);
  const int n = static_cast<int>(race.runners.size());
  auto store = [&](const char* kind, int group, const char* flag, const char* pair, const char* odds,
                   const std::vector<std::pair<int, int>>& values) {
    JvRecordBuilder b(kind);
    b.Header('4', kDsumDay8).SetRaceId(id).Set("TorokuTosu", n).Set("SyussoTosu", n).Set(flag, 7);
    for (size_t i = 0; i < values.size(); ++i) {
      b.SetAt(pair, static_cast<int>(i), values[i].first).SetAt(odds, static_cast<int>(i), values[i].second);
    }
    const std::filesystem::path path = SjisToPath(RtOddsFilePath(id, group));
    std::filesystem::create_directories(path.parent_path());
    // Binary mode keeps "\r\n" from being expanded on Windows, and the temporary stream closes at
    // the end of the statement, so the file is complete before a test reads it.
    std::ofstream(path, std::ios::binary) << DsumBody(b) << "\r\n";
  };
  if (!quinella.empty()) store("O2", 2, "UmarenFlag", "OddsUmarenKumi", "OddsUmarenOdds", quinella);
  if (!exacta.empty()) store("O4", 4, "UmatanFlag", "OddsUmatanKumi", "OddsUmatanOdds", exacta);
}

// Looks only at the default course, so bets stored for another course are not found here.
std::string StoredDsumBetLine(int raceNo) { return ReadPdCsvLine(DsumRaceId(raceNo)); }

}  // namespace zelq::test
