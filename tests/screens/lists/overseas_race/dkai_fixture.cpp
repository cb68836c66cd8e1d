/*
 * Builds race, runner and jockey records in the data service's layout and hands them to the
 * store's own writers, so that a test reads races that came in the way delivered ones do. The race
 * goes in first, then its runners under the same id. The first refusal ends the call with false
 * and does not undo what was stored before it.
 */
#include "dkai_fixture.h"

#include "app/tvlm.h"
#include "devtools/jv_record_builder.h"

namespace zelq::test {

namespace {
std::string Two(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }
}  // namespace

std::string DkaiRaceId(const DkaiFixtureRace& race) {
  return race.date8 + race.country + "0000" + Two(race.race);
}

bool StoreDkaiRace(TVLM& v, const DkaiFixtureRace& race,
                   const std::vector<DkaiFixtureRunner>& runners) {
  const std::string made = race.date8.substr(0, 6) + "28";
  devtools::JvRecordBuilder ra("RA");
  // SetRaceId first fills in place 99 and race 01. The raw writes then put the country over the
  // place at position 20 and the race number at 26. Race 11 in A8 on 19991003 gives
  // 19991003A8000011, the string DkaiRaceId builds, and the runners need the same two writes to
  // belong to it.
  ra.Header('B', made).SetRaceId(race.date8 + "99000001").SetRaw(20, race.country);
  ra.SetRaw(26, Two(race.race));
  ra.Set("Hondai", race.name).Set("HondaiEng", race.ownName).Set("Ryakusyo3", race.shortName);
  ra.Set("SyubetuCD", 13).Set("Kyori", race.distance).Set("TrackCD", race.track);
  ra.Set("SyussoTosu", race.field).Set("SibaBabaCD", 1).Set("TenkoCD", 1);
  ra.Set("JyuryoCD", race.handicap == 1 ? 1 : 3);
  if (!ra.ok() || v.EntJvRA(ra.record()) != 1) return false;
  for (const DkaiFixtureRunner& r : runners) {
    devtools::JvRecordBuilder se("SE");
    se.Header('B', made).SetRaceId(race.date8 + "99000001").SetRaw(20, race.country);
    se.SetRaw(26, Two(race.race));
    se.Set("Umaban", r.umaban).Set("Wakuban", 1).Set("KettoNum", r.ketto).Set("Bamei", r.name);
    se.Set("SexCD", r.sex).Set("Barei", r.age).Set("IJyoCD", r.abnormality);
    // Both finish fields get one value, so these races have no runner whose final order differs
    // from its order of arrival.
    se.Set("NyusenJyuni", r.position).Set("KakuteiJyuni", r.position);
    se.Set("Futan", r.futan).Set("BaTaijyu", r.bataiju).Set("Time", r.time);
    se.SetRaw(532, r.timeDiff);
    se.Set("KisyuCode", r.jockey).Set("KisyuRyakusyo", r.jockeyName);
    se.Set("ChokyosiRyakusyo", "TRAINER").Set("TozaiCD", 4);
    se.Set("BanusiCode", r.owner).Set("BanusiName", r.ownerName);
    se.Set("ChakuUmaKettoNum", r.winnerKetto);
    if (!r.winnerName.empty()) se.Set("ChakuUmaBamei", r.winnerName);
    if (!se.ok() || !v.EntJvSE(se.record())) return false;
  }
  return true;
}

bool StoreDkaiJockey(TVLM& v, int code, const std::string& name) {
  devtools::JvRecordBuilder b("KS");
  b.Header('1', "20230101").Set("KisyuCode", code).Set("DelKubun", 0);
  b.Set("IssueDate", "20100301").Set("BirthDate", "19900101").Set("KisyuName", name);
  b.Set("KisyuRyakusyo", name).Set("SexCD", 1).Set("TozaiCD", 1).Set("SikakuCD", 1);
  if (!b.ok() || !v.EntJvKS(b.record())) return false;
  v.LoadKisiTable();
  return true;
}

}  // namespace zelq::test
