// The hill-training records (HC, data spec "SLOP") of a span's season: every
// runner of a racing day ran up the hill at its trainer's centre on the
// Wednesday before, so that a card's hill-training list finds its runners,
// and on every Wednesday of the year one in eight of the horses in training
// does, so that the list of the latest training day finds runs whatever
// the date.
#include <algorithm>
#include <map>

#include "devtools/span_world.h"
#include "foundation/date_math.h"

namespace zelq::devtools {

namespace {

int DateOfSerial(int serial) {
  int yy = 0, mm = 0, dd = 0;
  DaysToCivil(serial, &yy, &mm, &dd);
  return yy * 10000 + mm * 100 + dd;
}

// One run up the hill: four furlongs in about 49 to 64 seconds, the better
// horses faster, each lap faster than the one before. Times in tenths.
JvRecordBuilder HcRecord(const Horse& h, int centre, int date, int time, SeasonRandom& rng) {
  const int lap1 = std::clamp(140 - h.ability / 5 + rng.Range(-6, 6), 120, 150);
  const int lap2 = lap1 + rng.Range(0, 6);
  const int lap3 = lap2 + rng.Range(2, 8);
  const int lap4 = lap3 + rng.Range(3, 10);
  JvRecordBuilder b("HC");
  b.Header('1', Date8(date)).Set("TresenKubun", centre).Set("ChokyoDate", Date8(date));
  b.Set("ChokyoTime", time).Set("KettoNum", h.kettoNum);
  b.Set("HaronTime4", lap4 + lap3 + lap2 + lap1).Set("LapTime4", lap4);
  b.Set("HaronTime3", lap3 + lap2 + lap1).Set("LapTime3", lap3);
  b.Set("HaronTime2", lap2 + lap1).Set("LapTime2", lap2).Set("LapTime1", lap1);
  return b;
}

}  // namespace

std::vector<JvDataFile> HillTrainingFiles(const SeasonWorld& w, GeneratedSeason& season) {
  SeasonRandom rng(static_cast<uint64_t>(w.year) * 15485863u + w.races.size());
  // By training date: the horses of that week's racing days, once each.
  std::map<int, std::vector<int>> byDate;
  if (!w.days.empty()) {
    const CourseDay& first = w.days.front();
    int wednesday = first.serial - 2 - first.youbi;
    while (DateOfSerial(wednesday - 7) / 10000 == w.year) wednesday -= 7;
    for (int week = 0; DateOfSerial(wednesday) / 10000 == w.year; ++week, wednesday += 7) {
      std::vector<int>& horses = byDate[DateOfSerial(wednesday)];
      for (size_t i = static_cast<size_t>(week % 8); i < w.horses.size(); i += 8) {
        horses.push_back(static_cast<int>(i));
      }
    }
  }
  for (const Race& r : w.races) {
    const CourseDay& d = w.days[static_cast<size_t>(r.day)];
    // Wednesday: three days before a Saturday, four before a Sunday.
    const int date = DateOfSerial(d.serial - 2 - d.youbi);
    std::vector<int>& horses = byDate[date];
    for (const Runner& u : r.runners) horses.push_back(u.horse);
  }
  std::vector<JvDataFile> files;
  for (auto& [date, horses] : byDate) {
    std::sort(horses.begin(), horses.end());
    horses.erase(std::unique(horses.begin(), horses.end()), horses.end());
    JvDataFile f = NewSpanFile("SLOP", "HC", Date8(date), SpanStamp(date, 19, 0));
    int minute = 0;
    for (int i : horses) {
      const Horse& h = w.horses[static_cast<size_t>(i)];
      const int centre = w.trainers[static_cast<size_t>(h.trainer)].tozai == 2 ? 1 : 0;
      // From six in the morning, a horse a minute, until eleven at night.
      const int time = (6 + minute / 60) * 100 + minute % 60;
      minute = (minute + 1) % (17 * 60);
      AddSpanRecord(f, HcRecord(h, centre, date, time, rng), season);
    }
    files.push_back(std::move(f));
  }
  return files;
}

}  // namespace zelq::devtools
