// Careers of the people of a world over many seasons.
#include <algorithm>

#include "devtools/span_world.h"

namespace zelq::devtools {

namespace {

// A 6-digit code whose first digit runs through 1-9, as a single season's.
int SpanHolderCode(int i) { return (1 + i % 9) * 100000 + i / 9 + 1; }

int SpanDate(SeasonRandom& rng, int year) {
  return year * 10000 + rng.Range(1, 12) * 100 + rng.Range(1, 28);
}

// Licences of a new year start on the first of March.
int LicenceDate(int year) { return year * 10000 + 301; }

}  // namespace

void AddJockey(SpanWorld& s, int year, bool founding) {
  const int i = static_cast<int>(s.jockeys.size());
  Person j;
  j.code = 1001 + i;
  j.name = s.names.Person();
  j.tozai = 1 + i % 2;
  j.sex = s.rng.Chance(6) ? 2 : 1;
  const bool apprentice = !founding || i >= 135;
  const int born = apprentice ? year - s.rng.Range(18, 21) : year - s.rng.Range(23, 54);
  j.birthDate = SpanDate(s.rng, born);
  j.issueDate = founding ? SpanDate(s.rng, std::min(born + 18, year - 1)) : LicenceDate(year);
  j.minarai = apprentice ? (founding ? s.rng.Range(1, 3) : 3) : 0;
  if (s.rng.Chance(60)) {
    const int t = ActiveTrainer(s, j.tozai);
    j.trainer = t;
  }
  // Most ride into their forties or fifties; some give up early.
  j.lastYear = s.rng.Chance(15) ? year + s.rng.Range(0, 4) : born + s.rng.Range(38, 55);
  if (j.lastYear < year) j.lastYear = year + s.rng.Range(0, 12);
  s.jockeys.push_back(std::move(j));
}

void AddTrainer(SpanWorld& s, int year, bool founding) {
  Person t;
  t.code = 1001 + static_cast<int>(s.trainers.size());
  t.name = s.names.Person();
  t.tozai = 1 + static_cast<int>(s.trainers.size()) % 2;
  t.sex = s.rng.Chance(3) ? 2 : 1;
  const int born = founding ? year - s.rng.Range(39, 74) : year - s.rng.Range(35, 50);
  t.birthDate = SpanDate(s.rng, born);
  t.issueDate = founding ? SpanDate(s.rng, std::min(born + s.rng.Range(30, 38), year - 1)) : LicenceDate(year);
  // Trainers retire at seventy.
  t.lastYear = born + 70;
  if (t.lastYear < year) t.lastYear = year + s.rng.Range(0, 5);
  s.trainers.push_back(std::move(t));
}

void AddOwner(SpanWorld& s) {
  Holder o = s.names.Owner();
  o.code = SpanHolderCode(s.nextOwner++);
  o.extra = s.names.Silks();
  s.owners.push_back(std::move(o));
}

void AddBreeder(SpanWorld& s) {
  Holder b = s.names.Breeder();
  b.code = SpanHolderCode(s.nextBreeder++);
  b.extra = s.names.Prefecture();
  s.breeders.push_back(std::move(b));
}

int ActiveTrainer(SpanWorld& s, int tozai) {
  const int n = static_cast<int>(s.trainers.size());
  for (int tries = 0; tries < 200; ++tries) {
    const int i = s.rng.Below(n);
    const Person& t = s.trainers[static_cast<size_t>(i)];
    if (t.active && t.tozai == tozai) return i;
  }
  for (int i = 0; i < n; ++i) {
    if (s.trainers[static_cast<size_t>(i)].active) return i;
  }
  return 0;
}

namespace {

constexpr int kSpanJockeys = 150;
constexpr int kSpanTrainers = 200;

int ActiveCount(const std::vector<Person>& people) {
  return static_cast<int>(std::count_if(people.begin(), people.end(), [](const Person& p) { return p.active; }));
}

// Some owners and breeders stop taking horses each year, and as many new
// ones come.
void TurnHolders(SpanWorld& s, std::vector<Holder>& list, int percent, bool owners) {
  int left = 0;
  for (Holder& h : list) {
    if (h.active && s.rng.Below(1000) < percent) {
      h.active = false;
      ++left;
    }
  }
  for (int i = 0; i < left; ++i) owners ? AddOwner(s) : AddBreeder(s);
}

}  // namespace

void FoundPeople(SpanWorld& s, int year) {
  // Trainers first: jockeys of a stable name one.
  for (int i = 0; i < kSpanTrainers; ++i) AddTrainer(s, year, true);
  for (int i = 0; i < kSpanJockeys; ++i) AddJockey(s, year, true);
  for (int i = 0; i < 700; ++i) AddOwner(s);
  for (int i = 0; i < 240; ++i) AddBreeder(s);
}

void TurnPeople(SpanWorld& s, int year) {
  // Trainers before jockeys, so that a new jockey's stable is active.
  for (int k = ActiveCount(s.trainers); k < kSpanTrainers; ++k) AddTrainer(s, year, false);
  for (int k = ActiveCount(s.jockeys); k < kSpanJockeys; ++k) AddJockey(s, year, false);
  for (Person& j : s.jockeys) {
    if (!j.active) continue;
    if (j.trainer >= 0 && !s.trainers[static_cast<size_t>(j.trainer)].active) j.trainer = -1;
    // An apprentice's allowance shrinks with the years of the licence.
    if (j.minarai > 0) {
      const int years = year - j.issueDate / 10000;
      j.minarai = std::min(j.minarai, years <= 1 ? 3 : years == 2 ? 2 : years <= 4 ? 1 : 0);
    }
  }
  TurnHolders(s, s.owners, 30, true);
  TurnHolders(s, s.breeders, 20, false);
}

void RetirePeople(SpanWorld& s, int year) {
  for (std::vector<Person>* list : {&s.jockeys, &s.trainers}) {
    for (Person& p : *list) {
      if (p.active && p.lastYear <= year) p.active = false;
    }
  }
}

}  // namespace zelq::devtools
