/*
 * Turns race and runner specs into RA and SE records and puts them into the store, so that
 * race-row tests start from records the store's own writers have taken in. StoreRace drives the
 * path: it builds and enters the race, then builds and enters its runners, and reports whether the
 * writers accepted them. The fake services answer from maps that a test fills beforehand and log
 * each request in `calls`. ExpectSameRow then compares two loaded rows field by field.
 */
#include "race_row_fixtures.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "app/tvlm.h"
#include "devtools/jv_record_builder.h"

namespace zelq::test {

using devtools::JvRecordBuilder;

namespace {

// Reports a builder error without stopping: an ASSERT cannot stand in a function that returns a
// value, so the record is handed back even then.
std::string CheckedRowRecord(JvRecordBuilder& b) {
  EXPECT_TRUE(b.ok()) << b.error();
  return b.Take();
}

std::string Name(int umaban) {
  char text[16];
  std::snprintf(text, sizeof text, "UMA%02d", umaban);
  return text;
}

}  // namespace

std::string KettoOf(const RaceSpec& race, int umaban) {
  // Birth year 2020, then the race's day and number and the horse number.
  char text[16];
  // Takes the second digit of the racecourse and of the day, then both digits of the race number:
  // race 2024052505020111, horse 2 gives 2020511102. The id must have its 16 characters, and
  // `umaban` at most two digits to keep the length at 10. Races that differ only in the parts left
  // out, such as the date, share their horses.
  std::snprintf(text, sizeof text, "2020%c%c%c%c%02d", race.raceId[9], race.raceId[13],
                race.raceId[14], race.raceId[15], umaban);
  return text;
}

std::string BuildRa(const RaceSpec& race) {
  JvRecordBuilder b("RA");
  const int n = static_cast<int>(race.runners.size());
  b.Header(race.dataKind, race.raceId.substr(0, 8)).SetRaceId(race.raceId);
  if (!race.name.empty()) b.Set("Hondai", race.name);
  b.Set("GradeCD", std::string(1, race.grade)).Set("SyubetuCD", race.kind).Set("KigoCD", "A01");
  b.Set("JyuryoCD", 3).SetAt("JyokenCD", 4, race.jyoken);
  b.Set("Kyori", race.distance).Set("TrackCD", race.track).Set("CourseKubunCD", "A ");
  for (int i = 0; i < 3; ++i) b.SetAt("Fukasyokin", i, race.added[static_cast<size_t>(i)]);
  // Both counts come from the number of runner specs, so a runner that StoreRace skips still
  // counts.
  b.Set("HassoTime", "1545").Set("TorokuTosu", n).Set("SyussoTosu", n);
  b.Set("TenkoCD", 1).Set("SibaBabaCD", 2).Set("DirtBabaCD", 3);
  // All 25 slots are written, with 0 behind the given laps; laps past the 25th are dropped.
  for (int i = 0; i < 25; ++i) {
    b.SetAt("LapTime", i, static_cast<size_t>(i) < race.laps.size() ? race.laps[static_cast<size_t>(i)] : 0);
  }
  b.Set("RecordUpKubun", race.recordUp);
  return CheckedRowRecord(b);
}

std::string BuildSe(const RaceSpec& race, const RunnerSpec& u) {
  JvRecordBuilder b("SE");
  b.Header(race.dataKind, race.raceId.substr(0, 8)).SetRaceId(race.raceId);
  b.Set("Wakuban", u.waku).Set("Umaban", u.umaban).Set("KettoNum", KettoOf(race, u.umaban));
  // Some values that the spec does not hold follow the horse number, which tells the runners of a
  // race apart: horse 2 gets sex 1, owner code 102 and a weight change of +2.
  b.Set("Bamei", Name(u.umaban)).Set("UmaKigoCD", 0).Set("SexCD", 1 + u.umaban % 2);
  b.Set("TozaiCD", 1).Set("ChokyosiCode", u.trainer).Set("ChokyosiRyakusyo", "TRAINER");
  b.Set("BanusiCode", 100 + u.umaban).Set("BanusiName", "OWNER");
  b.Set("Futan", 560).Set("Blinker", 0).Set("KisyuCode", u.jockey).Set("KisyuRyakusyo", "JOCKEY");
  b.Set("MinaraiCD", 0).Set("BaTaijyu", 480).Set("ZogenFugo", "+").Set("ZogenSa", u.umaban);
  b.Set("IJyoCD", u.ijyo).Set("NyusenJyuni", u.arrival).Set("KakuteiJyuni", u.order);
  b.Set("Time", u.time).Set("ChakusaCD", "1  ");
  for (int c = 0; c < 4; ++c) b.Set("Jyuni" + std::to_string(c + 1) + "c", u.corners[static_cast<size_t>(c)]);
  b.Set("Odds", u.odds).Set("Ninki", u.ninki).Set("Honsyokin", u.prize);
  b.Set("HaronTimeL3", u.last3f).Set("TimeDiff", u.timeDiff).Set("RecordUpKubun", 0);
  b.Set("DMTime", u.dmTime).Set("DMJyuni", u.dmRank);
  return CheckedRowRecord(b);
}

bool StoreRace(const RaceSpec& race, int skip) {
  StoreState& vlm = Store();
  bool ok = vlm.EntJvRA(BuildRa(race)) == 1;
  for (const RunnerSpec& u : race.runners) {
    // The writer stands left of `&& ok`: the other way round, one refusal would keep the later
    // runners from being stored. The default `skip` of 0 matches no runner as long as horse
    // numbers start at 1.
    if (u.umaban != skip) ok = vlm.EntJvSE(BuildSe(race, u)) && ok;
  }
  return ok;
}

std::string FakeRowServices::ReadUmaMarkRecord(std::string_view raceKey, int markSet) {
  // The call is logged before the lookup, so `calls` also shows requests that had no scripted
  // answer and got 42 blanks.
  calls.push_back("mark " + std::string(raceKey) + " " + std::to_string(markSet));
  const auto it = markRecords.find(markSet);
  return it != markRecords.end() ? it->second : std::string(42, ' ');
}

std::string FakeRowServices::GetRaceMark(std::string_view raceKey, int kind) {
  calls.push_back("race mark " + std::string(raceKey) + " " + std::to_string(kind));
  // `kind` must be 1 to 3; other values index outside the array.
  return raceMarks[static_cast<size_t>(kind - 1)];
}

int32_t FakeRowServices::GetFukaTime(std::string_view runnerKey) {
  calls.push_back("fuka " + std::string(runnerKey));
  // The map compares std::string keys only, so the view has to be copied into a string for the
  // search. A runner without a script gets 0.
  const auto it = fukaTimes.find(std::string(runnerKey));
  return it != fukaTimes.end() ? it->second : 0;
}

DmMiningValue FakeRowServices::GetDmMiningTime(std::string_view runnerId) {
  calls.push_back("mining " + std::string(runnerId));
  const auto it = mining.find(std::string(runnerId));
  return it != mining.end() ? it->second : DmMiningValue{};
}

// Every field that both loaders fill must agree. The index entries hold no
// jockey name, owner, runner record flag or mining values, and the horse,
// same-trainer count and payouts come only with the full records.
void ExpectSameRow(const OS_UD& a, const OS_UD& b) {
  // EXPECT rather than ASSERT lets one run report every compared field that differs.
  EXPECT_EQ(a.OSStatus, b.OSStatus);
  EXPECT_EQ(a.OSMonth, b.OSMonth.view());
  EXPECT_EQ(a.OSDay, b.OSDay.view());
  EXPECT_EQ(a.OSWakuban, b.OSWakuban);
  EXPECT_EQ(a.OSRaceName, b.OSRaceName.view());
  EXPECT_EQ(a.OSGrade, b.OSGrade);
  EXPECT_EQ(a.OSTokuNum, b.OSTokuNum);
  EXPECT_EQ(a.OSClass, b.OSClass);
  EXPECT_EQ(a.OSJoken, b.OSJoken);
  EXPECT_EQ(a.OSKigo, b.OSKigo.view());
  EXPECT_EQ(a.OSSyubetu, b.OSSyubetu);
  EXPECT_EQ(a.OSHonsho, b.OSHonsho);
  EXPECT_EQ(a.OSFuka, b.OSFuka);
  EXPECT_EQ(a.OSTorokuTosu, b.OSTorokuTosu);
  EXPECT_EQ(a.OSSyussoTosu, b.OSSyussoTosu);
  EXPECT_EQ(a.OSHassoTime, b.OSHassoTime.view());
  EXPECT_EQ(a.OSNinki, b.OSNinki);
  EXPECT_EQ(a.OSNyusen, b.OSNyusen);
  EXPECT_EQ(a.OSIjyo, b.OSIjyo);
  EXPECT_EQ(a.OSFutan, b.OSFutan);
  EXPECT_EQ(a.OSMinarai, b.OSMinarai);
  EXPECT_EQ(a.OSCourseFlags, b.OSCourseFlags);
  EXPECT_EQ(a.OSTrackCD, b.OSTrackCD);
  EXPECT_EQ(a.OSCourseKubun, b.OSCourseKubun.view());
  EXPECT_EQ(a.OSBaba, b.OSBaba);
  EXPECT_EQ(a.OSTenko, b.OSTenko);
  EXPECT_EQ(a.OSKyori, b.OSKyori);
  EXPECT_EQ(a.OSTime, b.OSTime);
  EXPECT_EQ(a.OSStx, b.OSStx);
  EXPECT_EQ(a.OSHoseiTime, b.OSHoseiTime);
  EXPECT_EQ(a.OSFukaTime, b.OSFukaTime);
  EXPECT_EQ(a.OSTimeSa, b.OSTimeSa);
  EXPECT_EQ(a.OSChakusa, b.OSChakusa.view());
  EXPECT_EQ(a.OSDochaku, b.OSDochaku);
  EXPECT_EQ(a.OSCorner1, b.OSCorner1);
  EXPECT_EQ(a.OSCorner2, b.OSCorner2);
  EXPECT_EQ(a.OSCorner3, b.OSCorner3);
  EXPECT_EQ(a.OSCorner4, b.OSCorner4);
  EXPECT_EQ(a.OSKyakusitu, b.OSKyakusitu);
  EXPECT_EQ(a.OSPci, b.OSPci);
  EXPECT_EQ(a.OSPci3, b.OSPci3);
  EXPECT_EQ(a.OSRpci, b.OSRpci);
  EXPECT_EQ(a.OSBataiju, b.OSBataiju);
  EXPECT_EQ(a.OSZogen, b.OSZogen);
  EXPECT_EQ(a.OSAgari, b.OSAgari);
  EXPECT_EQ(a.OSAgariRank, b.OSAgariRank);
  EXPECT_EQ(a.OSZenhanSa, b.OSZenhanSa);
  EXPECT_EQ(a.OSAgariTop, b.OSAgariTop);
  EXPECT_EQ(a.OSKakutei, b.OSKakutei);
  EXPECT_EQ(a.OSBlinker, b.OSBlinker);
  EXPECT_EQ(a.OSSexCD, b.OSSexCD);
  // For the jockey only the code is compared, while OSChok below is compared as a whole.
  EXPECT_EQ(a.OSKisi.KCCode, b.OSKisi.KCCode);
  EXPECT_EQ(a.OSChok, b.OSChok);
  EXPECT_EQ(a.OSUmaMark, b.OSUmaMark);
  EXPECT_EQ(a.OSRaceMark, b.OSRaceMark);
  EXPECT_EQ(a.OSTanOdds, b.OSTanOdds);
  EXPECT_EQ(a.OSUmaKigo, b.OSUmaKigo);
}

}  // namespace zelq::test
