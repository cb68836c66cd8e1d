/*
 * Builds fixed-width race and runner records as text and passes them to the shared store that
 * Vlm() returns, so tests read back data its own writers have taken in. DayRaRecord and
 * DaySeRecord only produce strings, and both take their race id from DayRaceId, which ties runners
 * to their race. The Store functions loop over places, races and horses, storing a race before its
 * runners. A running serial gives each runner its own horse key.
 */
#include "dden_race_day_fixture.h"

#include <algorithm>

#include <gtest/gtest.h>

#include <filesystem>

#include "app/tvlm.h"
#include "devtools/jv_record_builder.h"
#include "foundation/cp932.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"

namespace zelq::test {

using devtools::JvRecordBuilder;

std::string DayRaceId(const std::string& date8, const std::string& place, int raceNo) {
  return date8 + place + "0301" + StrFormat("%2.2d", raceNo);
}

std::string DayRaRecord(const std::string& date8, const DayRace& race, char kind,
                        const std::string& makeDate) {
  JvRecordBuilder b("RA");
  // Minutes since midnight, turned into an hhmm number below: race 1 gives 600 and 1000, race 12
  // gives 930 and 1530.
  const int minutes = 10 * 60 + 30 * (race.raceNo - 1);
  b.Header(kind, makeDate)
      .SetRaceId(DayRaceId(date8, race.place, race.raceNo))
      .Set("Hondai", SJ(u8"第") + std::to_string(race.raceNo) + SJ(u8"レース特別"))
      .Set("SyubetuCD", 13)
      .Set("JyuryoCD", 3)
      .SetAt("JyokenCD", 4, 703)
      .Set("GradeCD", "E")
      .Set("Kyori", 1600)
      .Set("TrackCD", race.raceNo % 2 == 0 ? 23 : 11)
      .Set("CourseKubunCD", race.raceNo % 2 == 0 ? "  " : "B ")
      .Set("HassoTime", (minutes / 60) * 100 + minutes % 60)
      .Set("TorokuTosu", race.runners);
  // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in a
  // function that returns a string.
  EXPECT_TRUE(b.ok()) << b.error();
  return b.Take().substr(0, 1272);
}

std::string DaySeRecord(const std::string& date8, const DayRace& race, char kind,
                        const std::string& makeDate, int horseNo, int frame,
                        const std::string& name, const std::string& jockey, int horseSerial) {
  JvRecordBuilder b("SE");
  // The serial alone decides horse, jockey and owner codes: 53 gives 2021100053, 1003 and 200053.
  // Jockey codes repeat every 50 serials.
  b.Header(kind, makeDate)
      .SetRaceId(DayRaceId(date8, race.place, race.raceNo))
      .Set("Wakuban", frame)
      .Set("Umaban", horseNo)
      .Set("KettoNum", 2021100000LL + horseSerial)
      .Set("Bamei", name)
      .Set("Futan", 570)
      .Set("KisyuCode", 1000 + horseSerial % 50)
      .Set("KisyuRyakusyo", jockey)
      .Set("DMKubun", 1)
      .Set("DMTime", 13456)
      .Set("DMJyuni", horseNo)
      .Set("KyakusituKubun", 2)
      .Set("BanusiCode", 200000 + horseSerial);
  EXPECT_TRUE(b.ok()) << b.error();
  return b.Take().substr(0, 555);
}

// Tests rely on this order for day indexes: place 05 fills 0-11 and place 08 fills 12-23.
std::vector<DayRace> CardDayRaces() {
  std::vector<DayRace> out;
  for (const char* place : {"05", "08"}) {
    for (int r = 1; r <= 12; ++r) {
      DayRace race{place, r};
      if (race.place == "05" && r == 5) race.kind = '9';
      if (race.place == "08" && r == 11) race.kind = '1';
      out.push_back(race);
    }
  }
  return out;
}

namespace {

const std::string kNames[] = {SJ(u8"ゼルクアロー"), SJ(u8"アオバスター"), SJ(u8"ミドリノカゼ")};

}  // namespace

void StoreCardDay(const std::string& date8, int runners) {
  TVLM& v = Vlm();
  int serial = 0;
  for (DayRace race : CardDayRaces()) {
    race.runners = runners;
    // A cancelled race is stored first as kind 2, then again as kind 9 with a later make date, so
    // the cancellation arrives as an update.
    const char first = race.kind == '9' ? '2' : race.kind;
    ASSERT_EQ(v.EntDenRA(DayRaRecord(date8, race, first, "20240530")), 1);
    if (race.kind == '9') {
      ASSERT_EQ(v.EntDenRA(DayRaRecord(date8, race, '9', "20240601")), 1);
    }
    for (int h = 1; h <= race.runners; ++h) {
      const bool drawn = race.kind != '1';
      const char runnerKind = drawn ? '2' : '1';
      const std::string name = h <= 3 ? kNames[h - 1] : SJ(u8"ゼルクホース") + std::to_string(h);
      // Frames stop at 8, so with ten runners horses 8, 9 and 10 share frame 8. With three
      // runners, race 2 of place 05 starts at serial 4.
      ASSERT_TRUE(v.EntDenSE(DaySeRecord(date8, race, runnerKind, "20240530", drawn ? h : 0,
                                         drawn ? std::min(h, 8) : 0, name,
                                         SJ(u8"騎手") + std::to_string(h), ++serial)));
    }
    if (race.place == "05" && race.raceNo == 3) {
      // This runner is not counted in the race record's TorokuTosu, and serial 900 keeps it clear
      // of the running serials.
      ASSERT_TRUE(v.EntDenSE(DaySeRecord(date8, race, '1', "20240530", 0, 0, SJ(u8"ジョガイバ"),
                                         SJ(u8"除外騎手"), 900)));
    }
  }
}

void StoreDayHorse(int horseSerial, const std::string& name) {
  JvRecordBuilder b("UM");
  // Same key base as DaySeRecord, so equal serials mean the same horse.
  b.Header('1', "20240101").Set("KettoNum", 2021100000LL + horseSerial).Set("Bamei", name).Set("SexCD", 1);
  b.Set("BirthDate", "20210405");
  ASSERT_TRUE(b.ok()) << b.error();
  ASSERT_TRUE(Vlm().StoreUmaRecord(b.Take()));
}

void StoreSecondRun(const std::string& place, int raceNo, int horseNo, int horseSerial) {
  const DayRace race{place, raceNo, '2'};
  // The horse number doubles as the frame, without the cap used in StoreCardDay.
  ASSERT_TRUE(Vlm().EntDenSE(DaySeRecord("20240602", race, '2', "20240531", horseNo, horseNo,
                                         SJ(u8"ニドメノウマ"), SJ(u8"騎手"), horseSerial)));
}

void StoreResultDay(const std::string& date8, const std::vector<std::string>& places, int races) {
  TVLM& v = Vlm();
  std::filesystem::create_directories(SjisToPath(v.VelmorDir));
  // Starts above the serials a card day of ten runners uses (240), so the two days share no
  // horses.
  int serial = 500;
  for (const std::string& place : places) {
    for (int r = 1; r <= races; ++r) {
      const DayRace race{place, r, '7'};
      ASSERT_EQ(v.EntJvRA(DayRaRecord(date8, race, '7', date8)), 1);
      for (int h = 1; h <= race.runners; ++h) {
        // kNames has three entries, so this loop depends on the default of three runners.
        ASSERT_TRUE(v.EntJvSE(DaySeRecord(date8, race, '7', date8, h, h, kNames[h - 1],
                                          SJ(u8"騎手") + std::to_string(h), ++serial)));
      }
    }
  }
  // Final results put their meeting days into the calendar.
  EXPECT_EQ(v.GetDayKaisaiKeys(date8.substr(2)).size(), 6 * places.size());
}

}  // namespace zelq::test
