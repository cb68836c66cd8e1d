/*
 * Builds a season from a seed and a year and lays it out as data files. GenerateSeason fills one
 * SeasonWorld step by step, each step using what the earlier ones left there, and all of them draw
 * from one random generator. WriteSeasonFiles then turns that world into records: the schedule
 * first, the race files day by day, the masters last. That order keeps the files sorted by time
 * stamp. A record that cannot be laid out is left out, and the first such error is kept in the
 * season's problem text.
 */
#include "devtools/season_generator.h"

#include <cstdio>

#include "devtools/jv_layout.h"
#include "devtools/season_steps.h"

namespace zelq::devtools {

namespace {

// Collects records into files and keeps the first layout problem.
class Files {
 public:
  explicit Files(GeneratedSeason& season) : season_(season) {}

  // The new file; the reference holds until the next Open.
  // `expected` records are reserved: growing large buffers costs more than
  // the records themselves.
  JvDataFile& Open(const char* dataSpec, const char* kind, const std::string& period,
                   const std::string& stamp, size_t expected) {
    JvDataFile f;
    // The kind must have a layout, as its record length sets the size reserved.
    f.records.reserve(expected * static_cast<size_t>(FindJvLayout(kind)->length));
    f.dataSpec = dataSpec;
    f.kind = kind;
    f.name = kind + period;
    f.stamp = stamp;
    season_.files.push_back(std::move(f));
    return season_.files.back();
  }

  // Text and count grow together, so a failed record changes neither.
  void Add(JvDataFile& f, const JvRecordBuilder& b) {
    if (!b.ok()) {
      if (season_.problem.empty()) season_.problem = b.error();
      return;
    }
    f.records += b.record();
    ++f.count;
  }

  // Drops the last file when nothing went into it.
  void CloseIfEmpty() {
    // Looks at the last file only, so it has to be called before the next Open.
    if (!season_.files.empty() && season_.files.back().count == 0) season_.files.pop_back();
  }

 private:
  GeneratedSeason& season_;
};

// Zero padding makes text order the same as time order: 20240108, 10 and 3 give 20240108100300.
std::string Stamp(int date, int hour, int minute) {
  char text[40];
  std::snprintf(text, sizeof text, "%08d%02d%02d00", date, hour, minute);
  return text;
}

// O1 (win, place, bracket quinella) always; O2-O6 from the years their
// bet types were sold.
bool OddsSold(const BetSales& s, int odds) {
  // Counts from 0, so O1 is 0 and takes the default; 3 and 4, which are O4 and O5, share one sale
  // condition.
  switch (odds) {
    case 1:
      return s.umaren;
    case 2:
      return s.wide;
    case 3:
    case 4:
      return s.umatan;
    case 5:
      return s.sanrentan;
    default:
      return true;
  }
}

// Moves two positions forward together, one over the course days and one over the races. This
// needs w.days sorted by date and w.races sorted by day index.
void AddRaceFiles(SeasonWorld& w, Files& files, bool odds) {
  size_t race = 0;
  for (size_t day = 0; day < w.days.size();) {
    const CourseDay& first = w.days[day];
    size_t dayEnd = day;
    while (dayEnd < w.days.size() && w.days[dayEnd].date == first.date) ++dayEnd;
    size_t raceEnd = race;
    while (raceEnd < w.races.size() && static_cast<size_t>(w.races[raceEnd].day) < dayEnd)
      ++raceEnd;
    const std::string period = Date8(first.date);
    // Saturday and Sunday share a Monday make date; hours 10 and 11 keep their files apart and in
    // order. The minute is the file's place within the day.
    const int hour = 9 + first.youbi;
    size_t runners = 0, votes = 0;
    for (size_t i = race; i < raceEnd; ++i) {
      runners += w.races[i].runners.size();
      votes += w.races[i].votesRecorded;
    }
    static const char* const kKinds[] = {"RA", "SE", "HR", "H1", "H6", "O1",
                                         "O2", "O3", "O4", "O5", "O6"};
    // Matches the first five kinds above; the odds kinds reserve by the vote count instead.
    const size_t expected[] = {raceEnd - race, runners, raceEnd - race, votes, votes};
    std::vector<BetChances> chances;
    std::vector<RaceVotes> raceVotes;
    for (size_t i = race; i < raceEnd; ++i) {
      // Worked out once for the whole day, because the loop below goes file by file and needs each
      // race's figures several times. Races without votes get an empty entry so that i - race fits
      // both lists.
      chances.push_back(ComputeBetChances(w.races[i]));
      raceVotes.push_back(w.races[i].votesRecorded ? ComputeRaceVotes(w, w.races[i], chances.back())
                                                   : RaceVotes{});
    }
    std::vector<std::vector<JvRecordBuilder>> oddsRecords(raceEnd - race);
    for (size_t i = race; odds && i < raceEnd; ++i) {
      if (w.races[i].votesRecorded) {
        // One call gives all the odds kinds of a race, picked later by k - 5.
        oddsRecords[i - race] = OddsRecords(w, w.races[i], raceVotes[i - race], '5', "00000000");
      }
    }
    // Without odds the loop stops after H6, so the empty odds lists are never indexed.
    for (int k = 0; k < (odds ? 11 : 5); ++k) {
      JvDataFile& f = files.Open("RACE", kKinds[k], period, Stamp(first.makeDate, hour, k),
                                 k < 5 ? expected[k] : votes);
      for (size_t i = race; i < raceEnd; ++i) {
        const Race& r = w.races[i];
        const BetChances& bc = chances[i - race];
        switch (k) {
          case 0:
            files.Add(f, RaRecord(w, r));
            break;
          case 1:
            for (const Runner& u : r.runners) files.Add(f, SeRecord(w, r, u));
            break;
          case 2:
            files.Add(f, HrRecord(w, r, bc));
            break;
          case 3:
            if (r.votesRecorded) files.Add(f, H1Record(w, r, bc, raceVotes[i - race]));
            break;
          case 4:
            if (r.votesRecorded && raceVotes[i - race].sales.sanrentan) {
              files.Add(f, H6Record(w, r, bc, raceVotes[i - race]));
            }
            break;
          default:
            if (r.votesRecorded && OddsSold(raceVotes[i - race].sales, k - 5)) {
              files.Add(f, oddsRecords[i - race][static_cast<size_t>(k - 5)]);
            }
            break;
        }
      }
      // A day whose races have no votes, or a bet type not yet sold, would otherwise leave a file
      // without records.
      files.CloseIfEmpty();
    }
    Win5Day win5;
    if (MakeWin5Day(w, race, raceEnd, w.win5CarryOver, &win5)) {
      JvDataFile& f = files.Open("RACE", "WF", period, Stamp(first.makeDate, hour, 11), 1);
      files.Add(f, WfRecord(w, win5));
      // The next WIN5 day starts from this amount, so days must be handled in date order; days
      // without WIN5 leave it alone.
      w.win5CarryOver = win5.carryOut;
    }
    day = dayEnd;
    race = raceEnd;
  }
}

void AddMasterFiles(SeasonWorld& w, Files& files) {
  int last = 0;
  // All masters carry the latest make date of the season, which puts them after the last race
  // files.
  for (const CourseDay& d : w.days) last = std::max(last, d.makeDate);
  const std::string year = std::to_string(w.year);
  size_t horses = 0, breeding = 0;
  for (const Horse& h : w.horses) {
    if (h.runs.empty()) continue;
    ++horses;
    // Has to finish before the HN loop below, which writes only breeding horses marked as used.
    breeding += MarkAncestors(w, h, 5);
  }
  // A pointer, so that it can be set anew: each Open may move the file list and end the earlier
  // reference.
  JvDataFile* f = &files.Open("DIFF", "UM", year, Stamp(last, 20, 0), horses);
  for (const Horse& h : w.horses) {
    if (!h.runs.empty()) files.Add(*f, UmRecord(w, h, last));
  }
  // The full list size is an upper bound, since only people who were used are written.
  f = &files.Open("DIFF", "KS", year, Stamp(last, 20, 1), w.jockeys.size());
  for (const Person& p : w.jockeys) {
    if (p.used) files.Add(*f, KsRecord(w, p, last));
  }
  f = &files.Open("DIFF", "CH", year, Stamp(last, 20, 2), w.trainers.size());
  for (const Person& p : w.trainers) {
    if (p.used) files.Add(*f, ChRecord(w, p, last));
  }
  f = &files.Open("DIFF", "BN", year, Stamp(last, 20, 3), w.owners.size());
  for (const Holder& h : w.owners) {
    if (h.used) files.Add(*f, BnRecord(w, h, last));
  }
  f = &files.Open("DIFF", "BR", year, Stamp(last, 20, 4), w.breeders.size());
  for (const Holder& h : w.breeders) {
    if (h.used) files.Add(*f, BrRecord(w, h, last));
  }
  f = &files.Open("BLOD", "HN", year, Stamp(last, 21, 0), breeding);
  for (const BreedingHorse& b : w.breeding) {
    if (b.used) files.Add(*f, HnRecord(b, w, last));
  }
  f = &files.Open("BLOD", "SK", year, Stamp(last, 21, 1), horses);
  for (const Horse& h : w.horses) {
    if (!h.runs.empty()) files.Add(*f, SkRecord(w, h, last));
  }
}

}  // namespace

size_t GeneratedSeason::Count(std::string_view kind) const {
  size_t n = 0;
  for (const JvDataFile& f : files) {
    if (f.kind == kind) n += f.count;
  }
  return n;
}

void WriteSeasonFiles(SeasonWorld& w, bool odds, GeneratedSeason& season) {
  Files files(season);
  // Stamped 20 December of the year before, ahead of every race file. The reference is done with
  // before AddRaceFiles opens the next file.
  JvDataFile& schedule = files.Open("YSCH", "YS", std::to_string(w.year),
                                    Stamp((w.year - 1) * 10000 + 1220, 12, 0), w.days.size());
  for (int day = 0; day < static_cast<int>(w.days.size()); ++day)
    files.Add(schedule, YsRecord(w, day));
  AddRaceFiles(w, files, odds);
  AddMasterFiles(w, files);
}

GeneratedSeason GenerateSeason(int year, const SeasonOptions& options) {
  GeneratedSeason season;
  season.year = year;
  // The year is part of the seed, so one seed gives different seasons for different years; the
  // unsigned product may wrap without harm.
  SeasonRandom rng(options.seed * 0x100000001B3ull + static_cast<uint64_t>(year));
  NameMaker names(rng);
  SeasonWorld w;
  w.year = year;
  w.votesRace = options.votesRace;
  // The calendar deals out the jockeys made here, and the races need the calendar. Since all steps
  // share rng, moving a step or adding a draw changes everything generated after it.
  BuildPeopleAndHorses(w, options.small, rng, names);
  BuildCalendar(w, options.small, options.holidayMonday, rng);
  RunRaces(w, rng, names);
  // The races are already drawn, so asking for odds adds files without changing results.
  WriteSeasonFiles(w, options.odds, season);
  return season;
}

}  // namespace zelq::devtools
