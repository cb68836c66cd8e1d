/*
 * Writes test races into the store as records and lets a test read one back as a simulation row.
 * StoreSimxRace writes the RA record, then an SE record for each runner, then the HR record, and
 * ends by reloading the calendar. SimxTest::Evaluate later fetches the race, its entries and its
 * payouts by race key and passes them to the run, so a race must be stored before it is evaluated.
 * The fakes answer from public maps and flags the test fills, and the counters and texts they keep
 * show what the run asked for.
 */
#include "simx_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "app/tvlm.h"
#include "devtools/jv_record_builder.h"
#include "foundation/cp932.h"
#include "foundation/jv_layouts_race.h"
#include "foundation/number_parse.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"

namespace zelq::test {

using devtools::JvRecordBuilder;

namespace {

// Strips the closing CR LF from the finished record, since the store's writers are given the
// record without its line end. A builder error fails the test but does not stop it.
std::string BodyOf(JvRecordBuilder& b) {
  EXPECT_TRUE(b.ok()) << b.error();
  std::string r = b.Take();
  if (r.ends_with("\r\n")) r.resize(r.size() - 2);
  return r;
}

}  // namespace

// The braces fill SimxRunnerDef by position (umaban, ninki, odds, order). All four are ints, so
// reordering those fields would still compile and silently swap values. Runner 3 gets odds 60,
// which is 6.0.
std::vector<SimxRunnerDef> PlainRunners(int n) {
  std::vector<SimxRunnerDef> runners;
  for (int h = 1; h <= n; ++h) runners.push_back({h, h, 20 * h, h});
  return runners;
}

std::string BuildSimxRa(const SimxRaceDef& race) {
  // Zero means "not given": eight runners and no counts store 8 and 8, while registered = 10 alone
  // stores 10 and 10.
  const int registered =
      race.registered != 0 ? race.registered : static_cast<int>(race.runners.size());
  const int starters = race.starters != 0 ? race.starters : registered;
  JvRecordBuilder ra("RA");
  ra.Header(race.dataKind, "20240531")
      .SetRaceId(race.raceId)
      .Set("Hondai", SJ(u8"ゼルク特別"))
      .Set("SyubetuCD", race.syubetu)
      .Set("KigoCD", race.kigo)
      .Set("JyuryoCD", 3)
      .SetAt("JyokenCD", 4, race.jyoken)
      .Set("GradeCD", std::string(1, race.grade))
      .Set("Kyori", race.distance)
      .Set("TrackCD", race.track)
      .Set("HassoTime", 1540)
      .Set("TorokuTosu", registered)
      .Set("SyussoTosu", starters)
      .Set("TenkoCD", race.weather)
      .Set("SibaBabaCD", race.turfGoing)
      .Set("DirtBabaCD", race.dirtGoing);
  return BodyOf(ra);
}

// The ASSERT macros return from this function only. After a failure the race stays partly stored
// and the calling test goes on, already marked as failed.
void StoreSimxRace(const SimxRaceDef& race) {
  TVLM& v = Vlm();
  std::filesystem::create_directories(SjisToPath(v.VelmorDir));
  ASSERT_GE(v.EntJvRA(BuildSimxRa(race)), 0) << race.raceId;
  for (const SimxRunnerDef& r : race.runners) {
    JvRecordBuilder se("SE");
    // Horses 1 and 2 get bracket 1, and horse 17 is capped from 9 to 8. Birth 2021 and number 3
    // give KettoNum 2021100003, so equal numbers and births in two races are the same horse.
    se.Header(race.dataKind, "20240531")
        .SetRaceId(race.raceId)
        .Set("Wakuban", r.waku != 0 ? r.waku : std::min(8, (r.umaban + 1) / 2))
        .Set("Umaban", r.umaban)
        .Set("KettoNum", static_cast<int64_t>(r.birth) * 1000000LL + 100000 + r.umaban)
        .Set("Bamei", SJ(u8"ゼルク") + std::to_string(r.umaban))
        .Set("SexCD", r.sex)
        .Set("ChokyosiCode", 500 + r.umaban)
        .Set("KisyuCode", r.jockey != 0 ? r.jockey : 1000 + r.umaban)
        .Set("IJyoCD", r.ijyo)
        .Set("NyusenJyuni", r.order)
        .Set("KakuteiJyuni", r.order)
        .Set("ChakusaCD", r.margin)
        .Set("Time", 1345 + r.order)
        .Set("Ninki", r.ninki)
        .Set("Odds", r.odds);
    ASSERT_TRUE(v.EntJvSE(BodyOf(se))) << race.raceId << " " << r.umaban;
  }
  JvRecordBuilder hr("HR");
  // The payout record has its own data kind: '2' for a race of kind '7', '1' for any other.
  hr.Header(race.dataKind == '7' ? '2' : '1', "20240531").SetRaceId(race.raceId);
  for (const SimxPayDef& p : race.pays) {
    // "Tansyo" becomes the fields PayTansyoKumi, PayTansyoPay and PayTansyoNinki, so a kind must
    // match the record layout's spelling.
    const std::string kind = std::string("Pay") + p.kind;
    hr.SetAt(kind + "Kumi", p.i, p.kumi)
        .SetAt(kind + "Pay", p.i, p.pay)
        .SetAt(kind + "Ninki", p.i, p.ninki);
  }
  ASSERT_TRUE(v.EntJvHR(BodyOf(hr), false)) << race.raceId;
  v.LoadCalendar();
}

std::string FakeSimxLookups::RaceMark(std::string_view raceKey, int kind) {
  // Only the first eight characters count, so a longer key finds the same entry. An unknown race
  // or a kind outside 1 to 3 yields six blanks.
  const auto it = raceMarks.find(std::string(raceKey.substr(0, 8)));
  return it != raceMarks.end() && kind >= 1 && kind <= 3 ? it->second[static_cast<size_t>(kind - 1)]
                                                         : "      ";
}

int FakeSimxLookups::RaceMarkIndex(std::string_view text) {
  const auto it = raceMarkIndex.find(std::string(text));
  return it != raceMarkIndex.end() ? it->second : 9998;
}

ExtIndexValue FakeSimxLookups::ExtIndex(int, std::string_view raceId, int no, int) {
  // Keyed by race number alone: the same race number on another day or course shares these values.
  // Slot 0 of the array is not reachable.
  const auto it = index.find(StrToIntZ(PartOf(raceId, race_id::RaceNum)));
  return it != index.end() && no >= 1 && no <= 18 ? it->second[static_cast<size_t>(no)]
                                                  : ExtIndexValue{};
}

int FakeSimxSources::KisiCheck(int code) {
  const auto it = kisiChecks.find(code);
  return it != kisiChecks.end() ? it->second : 0;
}

bool FakeSimxSources::LoadOdds(std::string_view, std::string_view, const RaceAttributes&, int,
                               TOddsData& out) {
  // Counted before the check, so refused loads count too; a refusal leaves `out` untouched.
  ++oddsLoads;
  if (!hasOdds) return false;
  out = odds;
  return true;
}

bool SimxHost::PollWait(std::string_view text) {
  ++polls;
  texts.emplace_back(text);
  // True on exactly one poll. The count is already 1 at the first poll, so the default stopAt of 0
  // does not match it.
  return polls == stopAt;
}

bool SimxHost::AskGoOn(std::string_view question) {
  ++questions;
  texts.emplace_back(question);
  return goOn;
}

// The run takes both fakes here, so they must stay declared before run_ in the class.
SimxTest::SimxTest() : run_(lookups_, sources_) {}

bool SimxTest::Evaluate(std::string_view raceId, TSimxData& row, bool generate) {
  TVLM& v = Vlm();
  const std::string key = RaceIdToRaceKey(raceId);
  const std::string ra = v.GetJraRaceData(key, 0);
  // The entries are requested with 300 plus the registered count from the RA record, for example
  // 308 for eight horses, so the RA record has to be read first.
  const int n = jv::RaView(ra).Int(jv::Ra::TorokuTosu);
  const std::string entries = v.GetJraRaceData(key, 300 + n);
  const std::string hr = v.GetJraRaceData(key, 99);
  EXPECT_FALSE(ra.empty() || entries.empty() || hr.empty()) << raceId;
  return run_.BuildRaceRow(row, raceId, ra, entries, hr, generate);
}

}  // namespace zelq::test
