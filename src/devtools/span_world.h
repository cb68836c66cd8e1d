#pragma once
// The world kept between the seasons of a span (private to devtools): every
// person and breeding horse it ever had (indexes stay valid, so horses and
// pedigrees refer to them by index), and the racehorses from foals to
// retirement. A season borrows these lists (SeasonWorld) and gives them back.

#include <cstdint>
#include <string>
#include <vector>

#include "devtools/season_generator.h"
#include "devtools/season_model.h"
#include "devtools/season_names.h"
#include "devtools/season_random.h"
#include "devtools/season_steps.h"

namespace zelq::devtools {

struct SpanWorld {
  SpanWorld(uint64_t seed, bool small) : rng(seed), names(rng), small(small) {}

  SeasonRandom rng;
  NameMaker names;
  PedigreeNumbers ketto;
  bool small;
  int nextBreedingNumber = 20000001;   // of horses retired to stud
  int nextOwner = 0, nextBreeder = 0;  // serials of the codes
  int64_t win5CarryOver = 0;           // yen, into the next season's first WIN5
  std::vector<Person> jockeys, trainers;
  std::vector<Holder> owners, breeders;
  std::vector<BreedingHorse> breeding;
  // Racehorses from foals on, oldest first; retired ones leave (the best
  // as breeding horses).
  std::vector<Horse> horses;
};

// The world of the span's first season: five generations of breeding
// horses, the people, and the racehorses of every age (foals and yearlings
// included) with the history of the older ones.
void FoundWorld(SpanWorld& s, int year);

// The changes between seasons, at the start of `year`: people retired at
// the end of the year before leave and new ones come, the horses of retired
// trainers move, colts are gelded, and this year's foals are born.
void TurnYear(SpanWorld& s, int year);

// The season's tallies join the careers (of horses, people, owners and
// breeders), and the season's marks are cleared.
void FoldSeason(SeasonWorld& w);

// After the season: people and racehorses whose last season it was retire
// (the best fillies to dams, the best colts to sires).
void CloseYear(SpanWorld& s, int year);

// Foals of `year` from the breeding horses active then.
void BreedFoals(SpanWorld& s, int year, int count);

// Horses born each year, of whom about 85% run at two.
int CropSize(bool small);

// The last age of a racehorse's career, drawn so that the horses in
// training by age are about those of a real year; at least `atLeast`.
int DrawLastAge(SeasonRandom& rng, int atLeast);

// The people of the first season; at a new year, new jockeys and trainers
// in the places of those retired, apprentices' allowances, owners and
// breeders coming and going; at a year's end, the retirements.
void FoundPeople(SpanWorld& s, int year);
void TurnPeople(SpanWorld& s, int year);
void RetirePeople(SpanWorld& s, int year);

// Jockeys, trainers, owners and breeders of a new licence year.
void AddJockey(SpanWorld& s, int year, bool founding);
void AddTrainer(SpanWorld& s, int year, bool founding);
void AddOwner(SpanWorld& s);
void AddBreeder(SpanWorld& s);
// An active trainer (index) of the region, or any active one.
int ActiveTrainer(SpanWorld& s, int tozai);

// A file of the span's extra records and its time stamp "yyyymmddhhmm00";
// a record added to it, or its builder's error kept as the season's problem.
JvDataFile NewSpanFile(const char* dataSpec, const char* kind, const std::string& period,
                       const std::string& stamp);
std::string SpanStamp(int date, int hour, int minute);
void AddSpanRecord(JvDataFile& f, const JvRecordBuilder& b, GeneratedSeason& season);

// The season's hill-training runs, one file per training date.
std::vector<JvDataFile> HillTrainingFiles(const SeasonWorld& w, GeneratedSeason& season);
// The season's overseas races, a race file and a runner file per race day.
std::vector<JvDataFile> OverseasFiles(const SeasonWorld& w, GeneratedSeason& season);

}  // namespace zelq::devtools
