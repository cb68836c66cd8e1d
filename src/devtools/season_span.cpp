/*
 * Builds a span of seasons year by year from one lasting world and turns each year into data files
 * ordered by time stamp. Next lends the world's lists to a temporary SeasonWorld, runs the
 * calendar and races on it, writes files from it, then hands everything back before the year is
 * closed. While they are lent, the world's own lists are hollow, which decides when each helper
 * may run. The sale and registration files draw from random sources of their own, leaving the
 * world's sequence alone.
 */
#include "devtools/season_span.h"

#include <algorithm>
#include <cstdio>

#include "devtools/jv_layout.h"
#include "devtools/span_world.h"
#include "foundation/cp932.h"
#include "foundation/date_math.h"
#include "foundation/small_utils.h"

namespace zelq::devtools {

// Fixed width makes text order equal time order, which the final sort in Next relies on: 20050720,
// 18, 0 gives 20050720180000.
std::string SpanStamp(int date, int hour, int minute) {
  char text[40];
  std::snprintf(text, sizeof text, "%08d%02d%02d00", date, hour, minute);
  return text;
}

JvDataFile NewSpanFile(const char* dataSpec, const char* kind, const std::string& period,
                       const std::string& stamp) {
  JvDataFile f;
  f.dataSpec = dataSpec;
  f.kind = kind;
  f.name = kind + period;
  f.stamp = stamp;
  return f;
}

// A record whose builder failed is dropped without being counted, and only the first failure's
// text is kept.
void AddSpanRecord(JvDataFile& f, const JvRecordBuilder& b, GeneratedSeason& season) {
  if (!b.ok()) {
    if (season.problem.empty()) season.problem = b.error();
    return;
  }
  f.records += b.record();
  ++f.count;
}

namespace {

// The yearlings sold at the summer sale (about one in eight), with their
// sire and dam.
JvDataFile SaleFile(const SpanWorld& s, const SeasonWorld& w, GeneratedSeason& season) {
  static const std::string host = Utf8ToSjis("北辰競走馬市場協会");
  static const std::string sale = Utf8ToSjis("サマーイヤリングセール");
  const int from = w.year * 10000 + 715, to = w.year * 10000 + 718;
  JvDataFile f = NewSpanFile("HOSE", "HS", std::to_string(w.year), SpanStamp(to + 2, 18, 0));
  SeasonRandom rng(static_cast<uint64_t>(w.year) * 7919u + s.breeding.size());
  for (const Horse& h : s.horses) {
    // The birth year is tested first, so draws are spent on yearlings only; for 2005 these are the
    // foals of 2004.
    if (h.birthDate / 10000 != w.year - 1 || !rng.Chance(12)) continue;
    JvRecordBuilder b("HS");
    b.Header('1', Date8(to + 1));
    b.Set("KettoNum", h.kettoNum)
        .Set("HansyokuFNum", s.breeding[static_cast<size_t>(h.sire)].number);
    b.Set("HansyokuMNum", s.breeding[static_cast<size_t>(h.dam)].number)
        .Set("BirthYear", w.year - 1);
    b.Set("SaleCode", "000101").Set("SaleHostName", host).Set("SaleName", sale);
    b.Set("FromDate", from).Set("ToDate", to).Set("Barei", 1);
    // Prices in yen lean toward the better-bred.
    const int64_t price = static_cast<int64_t>(rng.Range(5, 40) + h.ability / 4) * 1000000;
    b.Set("Price", price);
    AddSpanRecord(f, b, season);
  }
  return f;
}

// The special registrations of a graded race, the Sunday a week before it:
// its runners and a few horses of its age that did not run.
JvRecordBuilder TkRecord(const SeasonWorld& w, const Race& r, SeasonRandom& rng, int makeDate) {
  JvRecordBuilder b("TK");
  b.Header('1', Date8(makeDate)).SetRaceId(RaceIdOf(w, r));
  b.Set("YoubiCD", w.days[static_cast<size_t>(r.day)].youbi).Set("TokuNum", r.tokuNum);
  b.Set("Hondai", r.name).Set("HondaiEng", r.nameEng);
  // CP932 stores a full-width character in two bytes, so 20, 12 and 6 bytes hold 10, 6 and 3 of
  // them.
  b.Set("Ryakusyo10", LeftBytes(r.name, 20))
      .Set("Ryakusyo6", LeftBytes(r.name, 12))
      .Set("Ryakusyo3", LeftBytes(r.name, 6));
  b.Set("Kubun", 1).Set("Nkai", r.nkai).Set("GradeCD", std::string(1, r.grade));
  b.Set("SyubetuCD", r.syubetu).Set("KigoCD", r.kigo).Set("JyuryoCD", r.jyuryo);
  // By age as in the race's RA: 2, 3, 4, 5 and up, and the youngest eligible.
  const bool ages[5] = {r.ageGroup == 2, r.ageGroup == 3 || r.ageGroup == 30, r.ageGroup >= 30,
                        r.ageGroup >= 30, true};
  for (int i = 0; i < 5; ++i) b.SetAt("JyokenCD", i, ages[i] ? r.jyoken : 0);
  b.Set("Kyori", r.kyori).Set("TrackCD", r.track).Set("CourseKubunCD", "A ").Set("HandiDate", 0);
  std::vector<int> horses;
  // Runners go in first, in their own order, because the weights below are found by the same
  // position; horses added later have none and get 560.
  for (const Runner& u : r.runners) horses.push_back(u.horse);
  const int year = w.year;
  // At most four others join; the cap on tries ends the loop when too few horses fit.
  for (int tries = 0; tries < 200 && horses.size() < r.runners.size() + 4; ++tries) {
    const int i = rng.Below(static_cast<int>(w.horses.size()));
    const int age = year - w.horses[static_cast<size_t>(i)].birthDate / 10000;
    // Groups under 10 are one exact age, larger ones a minimum age times ten: 3 takes only
    // three-year-olds, 30 takes three and up.
    const bool fits = r.ageGroup < 10 ? age == r.ageGroup : age >= r.ageGroup / 10;
    if (fits && std::find(horses.begin(), horses.end(), i) == horses.end()) horses.push_back(i);
  }
  b.Set("TorokuTosu", static_cast<int64_t>(horses.size()));
  for (size_t k = 0; k < horses.size(); ++k) {
    const Horse& h = w.horses[static_cast<size_t>(horses[k])];
    const Person& t = w.trainers[static_cast<size_t>(h.trainer)];
    const int i = static_cast<int>(k);
    b.SetAt("TokuUmaNum", i, i + 1)
        .SetAt("TokuUmaKettoNum", i, h.kettoNum)
        .SetAt("TokuUmaBamei", i, h.name);
    b.SetAt("TokuUmaKigoCD", i, 0)
        .SetAt("TokuUmaSexCD", i, h.sex)
        .SetAt("TokuUmaTozaiCD", i, t.tozai);
    b.SetAt("TokuUmaChokyosiCode", i, t.code).SetAt("TokuUmaChokyosiRyakusyo", i, t.name.brief);
    b.SetAt("TokuUmaFutan", i, k < r.runners.size() ? r.runners[k].futan : 560)
        .SetAt("TokuUmaKoryu", i, 0);
  }
  return b;
}

// The offspring records of the horses born in the two years before the
// season that have not run: the season's own and those not in training yet.
JvDataFile YoungCropFile(const SpanWorld& s, const std::vector<bool>& inSeason,
                         const SeasonWorld& w, int last, GeneratedSeason& season) {
  JvDataFile f = NewSpanFile("BLOD", "SK", std::to_string(w.year), SpanStamp(last, 21, 2));
  // For 2005 this accepts births of 2003 and 2004; a two-year-old drops out with its first run.
  auto young = [&](const Horse& h) {
    const int born = h.birthDate / 10000;
    return h.runs.empty() && born >= w.year - 2 && born < w.year;
  };
  for (const Horse& h : w.horses) {
    if (young(h)) AddSpanRecord(f, SkRecord(w, h, last), season);
  }
  for (size_t i = 0; i < s.horses.size(); ++i) {
    // Horses lent to the season are moved-from shells in this list, so inSeason must be tested
    // before the horse is read.
    if (!inSeason[i] && young(s.horses[i])) AddSpanRecord(f, SkRecord(w, s.horses[i], last), season);
  }
  return f;
}

std::vector<JvDataFile> TokuFiles(const SeasonWorld& w, GeneratedSeason& season) {
  std::vector<JvDataFile> files;
  SeasonRandom rng(static_cast<uint64_t>(w.year) * 104729u + w.races.size());
  for (const Race& r : w.races) {
    if (r.tokuNum == 0) continue;
    const CourseDay& d = w.days[static_cast<size_t>(r.day)];
    // The Sunday of the week before (6, 7 or, for a Monday, 8 days before).
    int yy = 0, mm = 0, dd = 0;
    DaysToCivil(d.serial - 5 - d.youbi, &yy, &mm, &dd);
    const int date = yy * 10000 + mm * 100 + dd;
    // An early January race can have its Sunday in the previous year; it is left out, so no TK
    // file predates the season.
    if (date / 10000 != w.year) continue;
    // Only the last file is compared, so races sharing a Sunday must be adjacent in w.races to
    // share a file.
    if (files.empty() || files.back().name != "TK" + Date8(date)) {
      files.push_back(NewSpanFile("TOKU", "TK", Date8(date), SpanStamp(date, 17, 0)));
    }
    AddSpanRecord(files.back(), TkRecord(w, r, rng, date), season);
  }
  return files;
}

}  // namespace

// The seed mixes in the first year, so the same year reached from two different starts comes from
// different seeds. The 64-bit arithmetic is unsigned and wraps.
SeasonSpan::SeasonSpan(int from, int to, const SeasonOptions& options)
    : from_(from),
      to_(to),
      next_(from),
      options_(options),
      world_(std::make_unique<SpanWorld>(
          options.seed * 0x100000001B3ull + static_cast<uint64_t>(from) * 31u + 7u,
          options.small)) {}

SeasonSpan::~SeasonSpan() = default;

bool SeasonSpan::Next(GeneratedSeason* season) {
  if (next_ > to_) return false;
  const int year = next_++;
  SpanWorld& s = *world_;
  if (year == from_) {
    FoundWorld(s, year);
  } else {
    TurnYear(s, year);
  }
  *season = GeneratedSeason{};
  season->year = year;

  // The season borrows the world's lists; its racehorses are those in
  // training this year, by age (the world keeps them oldest first).
  SeasonWorld w;
  w.year = year;
  w.votesRace = options_.votesRace;
  w.jockeys = std::move(s.jockeys);
  w.trainers = std::move(s.trainers);
  w.owners = std::move(s.owners);
  w.breeding = std::move(s.breeding);
  w.breeders = std::move(s.breeders);
  // Remembers where each lent horse came from: with slots {3, 4, 7}, w.horses[2] is s.horses[7].
  std::vector<size_t> slots;
  for (size_t i = 0; i < s.horses.size(); ++i) {
    const Horse& h = s.horses[i];
    if (h.firstYear <= year && year <= h.lastYear) slots.push_back(i);
  }
  w.horses.reserve(slots.size());
  for (size_t i : slots) w.horses.push_back(std::move(s.horses[i]));

  // Races need the calendar's days, and both steps draw from the world's one random source, so
  // swapping them or adding draws changes the years that follow.
  BuildCalendar(w, options_.small, options_.holidayMonday, s.rng);
  RunRaces(w, s.rng, s.names);
  int last = 0;
  for (const CourseDay& d : w.days) last = std::max(last, d.makeDate);
  for (Horse& h : w.horses) {
    if (h.lastYear == year) h.delDate = last;
  }
  for (std::vector<Person>* list : {&w.jockeys, &w.trainers}) {
    for (Person& p : *list) {
      if (p.active && p.lastYear == year) p.delDate = last;
    }
  }
  w.win5CarryOver = s.win5CarryOver;
  WriteSeasonFiles(w, options_.odds, *season);
  s.win5CarryOver = w.win5CarryOver;
  std::vector<JvDataFile> extra = TokuFiles(w, *season);
  if (options_.youngCrops) {
    std::vector<bool> inSeason(s.horses.size(), false);
    for (size_t i : slots) inSeason[i] = true;
    extra.push_back(YoungCropFile(s, inSeason, w, last, *season));
  }
  if (options_.hillTraining) {
    for (JvDataFile& f : HillTrainingFiles(w, *season)) extra.push_back(std::move(f));
  }
  if (options_.overseas) {
    for (JvDataFile& f : OverseasFiles(w, *season)) extra.push_back(std::move(f));
  }
  FoldSeason(w);

  s.jockeys = std::move(w.jockeys);
  s.trainers = std::move(w.trainers);
  s.owners = std::move(w.owners);
  s.breeders = std::move(w.breeders);
  s.breeding = std::move(w.breeding);
  // Each horse returns to its old slot, so the world's order and the indexes into it stay valid.
  for (size_t k = 0; k < slots.size(); ++k) s.horses[slots[k]] = std::move(w.horses[k]);
  // Must wait for the return of the lists: it reads the horses and breeding horses from the world
  // and only the year from w.
  extra.push_back(SaleFile(s, w, *season));
  for (JvDataFile& f : extra) {
    if (f.count > 0) season->files.push_back(std::move(f));
  }
  // Stable, so files with equal stamps stay in the order they were added, the season's own before
  // the extra ones.
  std::stable_sort(season->files.begin(), season->files.end(),
                   [](const JvDataFile& a, const JvDataFile& b) { return a.stamp < b.stamp; });
  CloseYear(s, year);
  return true;
}

}  // namespace zelq::devtools
