/*
 * Builds race, runner and payout records with fixed or horse-number-based values, so a test can
 * work out the expected cells from the horse number alone. Body finishes a record and reports
 * builder errors, and StoreResultRace passes the finished records to the store: the race first,
 * then its runners, then the payouts.
 */
#include "results_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/tvlm.h"
#include "foundation/cp932.h"
#include "foundation/number_texts.h"
#include "foundation/sjis_literal.h"

namespace zelq::test {

using devtools::JvRecordBuilder;

JvRecordBuilder ResultRa(std::string_view raceId, char dataKind, int runners, int distance) {
  JvRecordBuilder b("RA");
  // The creation date is the same whatever the race id, and registered and starting counts are
  // equal, so no runner is scratched.
  b.Header(dataKind, "20240610")
      .SetRaceId(raceId)
      .Set("Hondai", SJ(u8"ゼルク記念"))
      .Set("SyubetuCD", 13)
      .Set("JyuryoCD", 3)
      .SetAt("JyokenCD", 4, 703)
      .Set("GradeCD", "E")
      .Set("Kyori", distance)
      .Set("TrackCD", 11)
      .Set("HassoTime", 1540)
      .Set("TorokuTosu", runners)
      .Set("SyussoTosu", runners)
      .Set("TenkoCD", 1)
      .Set("SibaBabaCD", 1);
  return b;
}

JvRecordBuilder ResultSe(std::string_view raceId, char dataKind, int n) {
  JvRecordBuilder b("SE");
  // For n = 3 this gives frame (3 + 1) / 2 = 2, time 1348 (1:34.8), odds 30 (3.0) and last 3F 343
  // (34.3). The modulo keeps the frame to one digit.
  b.Header(dataKind, "20240610")
      .SetRaceId(raceId)
      .Set("Wakuban", (n + 1) / 2 % 10)
      .Set("Umaban", n)
      .Set("KettoNum", 2021100000LL + n)
      .Set("Bamei", SJ(u8"ゼルク") + ZenkakuDigits(n))
      .Set("SexCD", 1)
      .Set("ChokyosiCode", 500 + n)
      .Set("Futan", 560)
      .Set("KisyuCode", 1000 + n)
      .Set("KisyuRyakusyo", SJ(u8"騎手") + std::to_string(n))
      .Set("BaTaijyu", 480)
      .Set("NyusenJyuni", n)
      .Set("KakuteiJyuni", n)
      .Set("Time", 1345 + n)
      .Set("Ninki", n)
      .Set("Odds", 10 * n)
      .Set("HaronTimeL3", 340 + n);
  return b;
}

JvRecordBuilder ResultHr(std::string_view raceId, char dataKind) {
  JvRecordBuilder b("HR");
  b.Header(dataKind, "20240610")
      .SetRaceId(raceId)
      .SetAt("PayTansyoKumi", 0, 1)
      .SetAt("PayTansyoPay", 0, 350)
      .SetAt("PayFukusyoKumi", 0, 1)
      .SetAt("PayFukusyoPay", 0, 150)
      .SetAt("PayFukusyoKumi", 1, 2)
      .SetAt("PayFukusyoPay", 1, 210);
  return b;
}

std::string Body(JvRecordBuilder& b) {
  EXPECT_TRUE(b.ok()) << b.error();
  std::string r = b.Take();
  // The size check comes first because size() - 2 would wrap around on a shorter text.
  if (r.size() >= 2 && r.substr(r.size() - 2) == "\r\n") r.resize(r.size() - 2);
  return r;
}

std::string Runners(std::string_view raceId, char dataKind, int n) {
  std::string out;
  for (int h = 1; h <= n; ++h) {
    JvRecordBuilder b = ResultSe(raceId, dataKind, h);
    // Body strips the line end, so it is added back here and each record ends in exactly one CR
    // LF.
    out += Body(b) + "\r\n";
  }
  return out;
}

void StoreResultRace(std::string_view raceId, char kind, int runners) {
  TVLM& v = Vlm();
  std::filesystem::create_directories(SjisToPath(v.VelmorDir));
  JvRecordBuilder ra = ResultRa(raceId, kind, runners);
  ASSERT_EQ(v.EntJvRA(Body(ra)), 1) << raceId;
  for (int h = 1; h <= runners; ++h) {
    JvRecordBuilder se = ResultSe(raceId, kind, h);
    ASSERT_TRUE(v.EntJvSE(Body(se))) << raceId;
  }
  // The payout record has its own data kind '2', independent of the kind passed for the race and
  // its runners.
  JvRecordBuilder hr = ResultHr(raceId, '2');
  ASSERT_TRUE(v.EntJvHR(Body(hr), false)) << raceId;
}

}  // namespace zelq::test
