/*
 * Turns race and runner specs into RA and SE records and hands them to the store's own entry
 * calls, so tests read what those calls wrote. Builder errors and refused records are reported
 * through EXPECT, so the calling test is marked failed but runs on.
 */
#include "xsei_local_race_fixture.h"

#include <gtest/gtest.h>

#include "devtools/jv_record_builder.h"

namespace zelq::test {

using devtools::JvRecordBuilder;

std::string LocalRaRecord(const LocalRaceSpec& r) {
  JvRecordBuilder b("RA");
  b.Header('A', r.id.substr(0, 8)).SetRaceId(r.id);
  // An empty text is not set at all, so the field stays as the builder left it.
  if (!r.name.empty()) b.Set("Hondai", r.name);
  if (!r.sub.empty()) b.Set("Fukudai", r.sub);
  if (!r.ryaku.empty()) b.Set("Ryakusyo10", r.ryaku);
  if (!r.joken.empty()) b.Set("JyokenName", r.joken);
  b.Set("GradeCD", r.grade).Set("Nkai", r.nkai).Set("Kyori", r.distance).Set("TrackCD", r.track);
  b.Set("SyubetuCD", 13).Set("TorokuTosu", r.toroku).Set("SyussoTosu", r.syusso);
  b.Set("TenkoCD", r.tenko).Set("DirtBabaCD", r.dirtBaba).Set("YoubiCD", 3);
  // Specs give prizes in 10,000 yen and the record takes hundreds of yen: 5000 becomes 500000.
  b.SetAt("Honsyokin", 0, static_cast<int64_t>(r.prize1) * 100);
  EXPECT_TRUE(b.ok()) << b.error();
  return b.Take();
}

std::string LocalSeRecord(const LocalRunnerSpec& r) {
  JvRecordBuilder b("SE");
  b.Header('A', r.id.substr(0, 8)).SetRaceId(r.id);
  // The bracket pairs horses by number whatever the field size: 1 and 2 get 1, 11 and 12 get 6.
  b.Set("Umaban", r.umaban).Set("Wakuban", (r.umaban + 1) / 2).Set("KettoNum", r.ketto);
  if (!r.name.empty()) b.Set("Bamei", r.name);
  b.Set("SexCD", 1)
      .Set("NyusenJyuni", r.nyusen)
      .Set("KakuteiJyuni", r.kakutei)
      .Set("IJyoCD", r.ijo);
  b.Set("Honsyokin", static_cast<int64_t>(r.prize) * 100).Set("Futan", r.futan);
  b.Set("MinaraiCD", r.minarai).Set("Time", r.time).Set("HaronTimeL3", r.last3f);
  b.Set("KisyuCode", r.kisiCode).Set("ChokyosiCode", r.chokCode);
  if (!r.kisiName.empty()) b.Set("KisyuRyakusyo", r.kisiName);
  if (!r.chokName.empty()) b.Set("ChokyosiRyakusyo", r.chokName);
  EXPECT_TRUE(b.ok()) << b.error();
  return b.Take();
}

void StoreLocalRace(TVLM& vlm, const LocalRaceSpec& r) {
  EXPECT_EQ(vlm.EntLocalRA(LocalRaRecord(r)), 1) << r.id;
}

void StoreLocalRunner(TVLM& vlm, const LocalRunnerSpec& r) {
  EXPECT_EQ(vlm.EntLocalSE(LocalSeRecord(r)), 1) << r.id << " " << r.umaban;
}

}  // namespace zelq::test
