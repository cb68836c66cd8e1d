/*
 * Builds a two-day meeting of 24 races in the running state's store. SpecOf gives a race its
 * conditions, and StoreTanaMeeting turns them into one RA record followed by one SE record per
 * runner, handing each to the store's writers. Arrivals, times, last 3F and corners are computed
 * from the horse and race numbers, so a test can work out the figures it expects with
 * TanaBaseTime. A running state must be set before the call, because everything goes through
 * Vlm().
 */
#include "support/tana_meeting_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/tvlm.h"
#include "foundation/cp932.h"
#include "foundation/jv_layouts_race.h"
#include "foundation/run_times.h"
#include "foundation/str_format.h"
#include "store/race_fixtures.h"

namespace zelq::test {
namespace {

struct TanaRaceSpec {
  int track = 11, kyori = 1600, kind = 13, runners = 8;
  char dataKind = '7';
  bool laps = true;
  int going = 1, weather = 1;
};

// Braces replace the whole spec, so members left out return to their defaults: {23, 1200} gives
// kind 13, 8 runners and going 1. Single changes such as the going must therefore come after the
// braces.
TanaRaceSpec SpecOf(int day, int race) {
  TanaRaceSpec s;
  if (day == 2) {
    if (race % 2 == 0) s = {23, 1200};
    if (race == 1) s.weather = 3;
    if (race == 2) s.going = 2;
    return s;
  }
  switch (race) {
    case 2:
      s = {23, 1150};
      break;
    case 3:
      s.kyori = 1700;
      break;
    case 4:
      s.track = 12;
      break;
    case 5:
      s = {10, 1000};
      break;
    case 6:
      s = {53, 3000, 18};
      break;
    case 7:
      s.runners = 20;
      break;
    case 8:
      s.dataKind = '6';
      break;
    case 9:
      s.laps = false;
      break;
    case 12:
      s = {23, 1200};
      s.going = 3;
      break;
    default:
      break;
  }
  return s;
}

// Laps of 200 m (the first one partial when the distance is not a multiple).
int LapOf(int kyori, int k) {
  if (kyori == 1700) {
    static constexpr int kLaps[] = {70, 110, 120, 125, 120, 120, 118, 117, 115};
    return k < 9 ? kLaps[k] : 0;
  }
  // 1150 gives 1300 / 200 = 6 laps: 60, 120 and four of 115. Later slots get 0.
  const int count = (kyori + 150) / 200;
  if (k >= count) return 0;
  if (k == 0 && kyori % 200 != 0) return 60;
  return k < 2 ? 120 : 115;
}

void Put(std::string& record, const jv::Field<jv::SeKind>& f, int value) {
  PutField(record, f, StrFormat("%0*d", f.len, value));
}
void Put(std::string& record, const jv::Field<jv::RaKind>& f, int value, int i = 0) {
  PutField(record, f, StrFormat("%0*d", f.len, value), i);
}

}  // namespace

std::string TanaRaceId(int day, int race) {
  return StrFormat("2024080%d04020%d%02d", 2 + day, day, race);
}

std::string TanaRaceKey(int day, int race) { return StrFormat("04242%d%02d", day, race); }

// 1600 m in race 1 gives 960 + 1 = 961 tenths; adding the race number keeps races of equal
// distance on one day apart.
int TanaBaseTime(int day, int race) { return SpecOf(day, race).kyori * 6 / 10 + race; }

void StoreTanaMeeting() {
  TVLM& v = Vlm();
  std::filesystem::create_directories(SjisToPath(v.VelmorDir));
  for (int day = 1; day <= 2; ++day) {
    for (int race = 1; race <= 12; ++race) {
      const TanaRaceSpec s = SpecOf(day, race);
      const std::string id = TanaRaceId(day, race);
      std::string ra = RaRecord(id, s.dataKind, "20240810", s.runners);
      Put(ra, jv::Ra::Kyori, s.kyori);
      Put(ra, jv::Ra::TrackCD, s.track);
      Put(ra, jv::Ra::SyubetuCD, s.kind);
      Put(ra, jv::Ra::SibaBabaCD, s.going);
      Put(ra, jv::Ra::DirtBabaCD, s.going);
      Put(ra, jv::Ra::TenkoCD, s.weather);
      // Slots past the last lap are written as 0 too; without laps the field stays as RaRecord
      // made it.
      for (int k = 0; s.laps && k < 25; ++k) Put(ra, jv::Ra::LapTime, LapOf(s.kyori, k), k);
      EXPECT_EQ(v.EntJvRA(ra), 1) << id;
      const int base = TanaBaseTime(day, race);
      for (int h = 1; h <= s.runners; ++h) {
        std::string se = SeRecord(id, h, s.dataKind, "20240810");
        int arrival = h;
        // Horses 1 to 8 arrive 4, 5, 1, 6, 1, 8, 3, 10: place 2 stays empty after the dead heat.
        // Horse 7, third, then runs 961 + 4 = 965 tenths.
        if (day == 1 && race == 1)
          arrival = h == 3 || h == 5 ? 1 : h == 7 ? 3 : h < 3 ? h + 3 : h + 2;
        if (day == 1 && race == 7 && h == 20) arrival = 99;  // past the 30 arrival slots
        int agari = 340 + h;
        if (day == 1 && race == 10 && h == 1) agari = 999;
        if (day == 1 && race == 11 && h == 2) agari = 150;
        const int time = base + 2 * (arrival - 1);
        Put(se, jv::Se::NyusenJyuni, arrival);
        Put(se, jv::Se::KakuteiJyuni, arrival);
        PutField(se, jv::Se::Time, TimeToCode4(time));
        Put(se, jv::Se::HaronTimeL3, agari);
        Put(se, jv::Se::Ninki, h);
        const int corner = day == 1 && race == 5 ? 0 : arrival;
        for (const auto* c :
             {&jv::Se::Jyuni1c, &jv::Se::Jyuni2c, &jv::Se::Jyuni3c, &jv::Se::Jyuni4c}) {
          Put(se, *c, corner);
        }
        EXPECT_TRUE(v.EntJvSE(se)) << id << " " << h;
      }
    }
  }
  v.CloseStoreFiles();
  v.LoadCalendar();
}

}  // namespace zelq::test
