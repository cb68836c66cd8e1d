/*
 * Builds the race (RA), runner (SE) and payout (HR) records for the store tests with
 * JvRecordBuilder. Runner values are worked out from the horse number, so tests can predict them.
 */
#include "race_fixtures.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "devtools/jv_record_builder.h"

namespace zelq::test {

using devtools::JvRecordBuilder;

namespace {

// A wrong field name or value shows up as a failure of the running test, with the builder's own
// message, instead of passing on a bad record.
std::string Checked(JvRecordBuilder& b) {
  EXPECT_TRUE(b.ok()) << b.error();
  return b.Take();
}

// Eight bytes, so the wide name field fills with whole full-width blanks.
std::string NameOf(int horse) {
  char name[16];
  std::snprintf(name, sizeof name, "HORSE%03d", horse);
  return name;
}

}  // namespace

std::string RaRecord(std::string_view raceId, char dataKind, std::string_view makeDate,
                     int runners) {
  JvRecordBuilder b("RA");
  b.Header(dataKind, makeDate).SetRaceId(raceId).Set("TorokuTosu", runners).Set("Kyori", 1600);
  return Checked(b);
}

// Takes characters 12 to 15 of the race id, so the id must have at least 16. With "0511" there,
// horse 3 gets "21" + "05" + "03" + "11" = "21050311", which differs between horses and races.
std::string HorseKeyOf(std::string_view raceId, int horse) {
  char key[16];
  std::snprintf(key, sizeof key, "21%c%c%02d%02d", raceId[12], raceId[13], horse,
                (raceId[14] - '0') * 10 + (raceId[15] - '0'));
  return key;
}

std::string SeRecord(std::string_view raceId, int horse, char dataKind, std::string_view makeDate,
                     int odds) {
  JvRecordBuilder b("SE");
  // Horse 3 gets frame (3 + 1) / 2 = 2, time 1348 and, as odds of 0 ask for the default, odds of
  // 30.
  b.Header(dataKind, makeDate)
      .SetRaceId(raceId)
      .Set("Wakuban", (horse + 1) / 2 % 10)
      .Set("Umaban", horse)
      .Set("KettoNum", "20" + HorseKeyOf(raceId, horse))
      .Set("Bamei", NameOf(horse))
      .Set("SexCD", 1)
      .Set("ChokyosiCode", 1000 + horse)
      .Set("Futan", 560)
      .Set("KisyuCode", 5000 + horse)
      .Set("BaTaijyu", 480)
      .Set("KakuteiJyuni", horse)
      .Set("Time", 1345 + horse)
      .Set("Odds", odds != 0 ? odds : 10 * horse)
      .Set("Ninki", horse)
      .Set("HaronTimeL3", 340 + horse)
      .Set("TimeDiff", "+001");
  return Checked(b);
}

std::string HrRecord(std::string_view raceId, char dataKind, std::string_view makeDate) {
  JvRecordBuilder b("HR");
  b.Header(dataKind, makeDate).SetRaceId(raceId);
  return Checked(b);
}

}  // namespace zelq::test
