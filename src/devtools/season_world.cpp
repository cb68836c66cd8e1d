// People, breeding horses and racehorses of a generated season.
#include <algorithm>

#include "devtools/season_steps.h"

namespace zelq::devtools {

namespace {

// Fills a season's world in a fixed order: people, then three layers of breeding horses, then the
// racehorses, and later walks back through their ancestors. Everything refers to everything else
// by position in the world's vectors, so whatever is referred to must be added first and stay in
// place. One random source is passed through all the steps, so an added, removed or moved draw
// changes everything generated after it. The pedigree numbers likewise come from one shared
// counter object, for breeding horses and racehorses alike.
constexpr int kJockeys = 150;
constexpr int kTrainers = 200;
constexpr int kOwners = 700;
constexpr int kBreeders = 240;

// Horses by age at the start of the season (index 0 = two-year-olds).
constexpr int kHorsesByAge[] = {4000, 4500, 1900, 1300, 800, 400, 200};

// A 6-digit code whose first digit runs through 1-9, so that files split by
// the first digit all get some.
int SpreadCode(int i) { return (1 + i % 9) * 100000 + i / 9 + 1; }

// Dates are plain yyyymmdd integers: 1970, month 3 and day 5 give 19700305. The day stops at 28 so
// that it exists in every month.
int RandomDate(SeasonRandom& rng, int year) {
  return year * 10000 + rng.Range(1, 12) * 100 + rng.Range(1, 28);
}

// Coat colours weighted as they occur: mostly bay, dark bay and chestnut.
int RandomCoat(SeasonRandom& rng) {
  static const std::vector<int> coats = {1, 1, 1, 2, 3, 3, 3, 3, 4, 4, 4, 5, 6, 7, 7, 11};
  return rng.Pick(coats);
}

void AddPeople(SeasonWorld& w, SeasonRandom& rng, NameMaker& names) {
  for (int i = 0; i < kTrainers; ++i) {
    Person t;
    t.code = 1001 + i;
    t.name = names.Person();
    // Even positions get 1 and odd ones 2; the jockeys' choice of a stable below relies on this
    // pattern.
    t.tozai = 1 + i % 2;
    t.sex = rng.Chance(3) ? 2 : 1;
    t.birthDate = RandomDate(rng, rng.Range(1950, 1985));
    t.issueDate = RandomDate(rng, t.birthDate / 10000 + rng.Range(30, 38));
    w.trainers.push_back(std::move(t));
  }
  for (int i = 0; i < kJockeys; ++i) {
    Person j;
    j.code = 1001 + i;
    j.name = names.Person();
    j.tozai = 1 + i % 2;
    j.sex = rng.Chance(6) ? 2 : 1;
    // The last 15 jockeys, positions 135 to 149, are the young ones, and only they get a non-zero
    // minarai below.
    const int born = i < kJockeys - 15 ? rng.Range(1970, 2001) : rng.Range(2002, 2005);
    j.birthDate = RandomDate(rng, born);
    // The cap keeps the licence before the season: in a 2022 season a jockey born in 2005 would
    // get 2023 and is held at 2021.
    j.issueDate = RandomDate(rng, std::min(born + 18, w.year - 1));
    j.minarai = i < kJockeys - 15 ? 0 : rng.Range(1, 3);
    // Picks a trainer of the jockey's own tozai without searching: 2 * 7 + (2 - 1) = 15, and the
    // trainer at 15 has tozai 2. This needs an even number of trainers and their alternating
    // order.
    if (rng.Chance(60)) j.trainer = 2 * rng.Below(kTrainers / 2) + (j.tozai - 1);
    w.jockeys.push_back(std::move(j));
  }
  for (int i = 0; i < kOwners; ++i) {
    Holder o = names.Owner();
    // Positions 0, 8 and 9 give 100001, 900001 and 100002, so codes stay distinct within the list.
    o.code = SpreadCode(i);
    o.extra = names.Silks();
    w.owners.push_back(std::move(o));
  }
  for (int i = 0; i < kBreeders; ++i) {
    Holder b = names.Breeder();
    b.code = SpreadCode(i);
    b.extra = names.Prefecture();
    w.breeders.push_back(std::move(b));
  }
}

// Three generations of breeding horses: founders, their offspring, and the
// sires and dams of the racehorses. Returns the index range [first, end) of
// each added group.
struct Group {
  // Positions in w.breeding; first == end stands for no known parents.
  int first, end;
};

Group AddBreeding(SeasonWorld& w, SeasonRandom& rng, NameMaker& names, PedigreeNumbers& ketto,
                  int count, int sex, int numberBase, int bornFrom, int bornTo, int foreignPercent,
                  Group sires, Group dams) {
  const int first = static_cast<int>(w.breeding.size());
  for (int i = 0; i < count; ++i) {
    BreedingHorse b;
    // Numbers run on from the base, so the bases of the groups must lie further apart than the
    // groups are large.
    b.number = numberBase + i + 1;
    b.sex = sex;
    b.birthYear = rng.Range(bornFrom, bornTo);
    b.kettoNum = ketto.Next(b.birthYear);
    const bool foreign = rng.Chance(foreignPercent);
    const KanaName n = foreign ? names.ForeignHorse() : names.Horse();
    b.name = n.wide;
    b.kana = n.half;
    b.eng = n.eng;
    b.keiro = RandomCoat(rng);
    if (foreign) {
      b.importKind = 3;
      b.birthplace = "USA";
    } else {
      b.birthplace = names.Birthplace();
    }
    // With an empty group no draw is made and the parent keeps its default.
    if (sires.end > sires.first) b.sire = rng.Range(sires.first, sires.end - 1);
    if (dams.end > dams.first) b.dam = rng.Range(dams.first, dams.end - 1);
    w.breeding.push_back(std::move(b));
  }
  return {first, static_cast<int>(w.breeding.size())};
}

void AddHorses(SeasonWorld& w, SeasonRandom& rng, NameMaker& names, PedigreeNumbers& ketto,
               Group sires, Group dams, int divisor) {
  // The table's length sets the oldest age: seven entries give ages 2 to 8.
  for (int age = 2; age < 2 + static_cast<int>(std::size(kHorsesByAge)); ++age) {
    for (int i = 0; i < kHorsesByAge[age - 2] / divisor; ++i) {
      Horse h;
      const int born = w.year - age;
      h.kettoNum = ketto.Next(born);
      const KanaName n = names.Horse();
      h.name = n.wide;
      h.kana = n.half;
      h.eng = n.eng;
      h.birthDate = born * 10000 + rng.Range(2, 5) * 100 + rng.Range(1, 28);
      h.sex = rng.Chance(50) ? 1 : 2;
      // Sex 3 arises only out of sex 1 and not before the age of three.
      if (age >= 3 && h.sex == 1 && rng.Chance(15)) h.sex = 3;
      h.keiro = RandomCoat(rng);
      h.sire = rng.Range(sires.first, sires.end - 1);
      // Draws again until the dam is at least three years older than the foal. The group must hold
      // such a dam or the loop does not end; for a horse of eight, those born 11 to 20 years
      // before the season will do.
      do {
        h.dam = rng.Range(dams.first, dams.end - 1);
      } while (w.breeding[static_cast<size_t>(h.dam)].birthYear > born - 3);
      h.trainer = rng.Below(static_cast<int>(w.trainers.size()));
      h.owner = rng.Below(static_cast<int>(w.owners.size()));
      h.breeder = rng.Below(static_cast<int>(w.breeders.size()));
      h.birthplace = names.Birthplace();
      // The mean of two draws favours middling horses while still reaching 30 and 100.
      h.ability = (rng.Range(30, 100) + rng.Range(30, 100)) / 2;
      h.bodyWeight = rng.Range(420, 520);
      h.style = rng.Chance(15) ? 1 : rng.Range(2, 4);
      // Two-year-olds take neither branch and keep the defaults for raced and level.
      if (age == 3) {
        h.raced = rng.Chance(60);
        const int roll = rng.Below(100);
        // Of the raced three-year-olds 70% stay at level 0, 22% get 1, 6% get 2 and 2% get 4;
        // level 3 is not given at this age.
        h.level = !h.raced ? 0 : roll < 70 ? 0 : roll < 92 ? 1 : roll < 98 ? 2 : 4;
      } else if (age >= 4) {
        h.raced = true;
        const int roll = rng.Below(100);
        h.level = roll < 45 ? 1 : roll < 75 ? 2 : roll < 90 ? 3 : 4;
        if (age >= 5 && h.level < 4 && rng.Chance(30)) ++h.level;
      }
      // Level and ability are tied together after the draw: 90 at level 4 would be 106 and is cut
      // to 100.
      h.ability = std::min(100, h.ability + 4 * h.level);
      if (h.raced) {
        const int wins = h.level == 4 ? rng.Range(4, 6) : h.level;
        // Values in braces are evaluated from left to right, so the order of these draws is fixed.
        h.prior = {wins, rng.Range(0, age), rng.Range(0, age), rng.Range(0, age), rng.Range(0, 2),
                   rng.Range(1, 2 * age)};
        h.priorPrize = static_cast<int64_t>(wins) * 80000 + rng.Range(0, 50000);
      }
      w.horses.push_back(std::move(h));
    }
  }
}

}  // namespace

void BuildPeopleAndHorses(SeasonWorld& w, bool small, SeasonRandom& rng, NameMaker& names) {
  AddPeople(w, rng, names);
  PedigreeNumbers ketto;
  const int y = w.year;
  const int divisor = small ? 4 : 1;  // a few weekends need a quarter of the horses
  const Group none{0, 0};
  // The sum of the six full group sizes below. Groups hold positions and not pointers, so the
  // vector may also grow beyond it.
  w.breeding.reserve(9040 / divisor);
  const Group oldSires = AddBreeding(w, rng, names, ketto, 30, 1, 100000, y - 32, y - 24, 100,
                                     none, none);
  const Group oldMares = AddBreeding(w, rng, names, ketto, 300 / divisor, 2, 200000, y - 32,
                                     y - 22, 50, none, none);
  const Group midSires = AddBreeding(w, rng, names, ketto, 60, 1, 1100000, y - 24, y - 16, 20,
                                     oldSires, oldMares);
  const Group midMares = AddBreeding(w, rng, names, ketto, 1500 / divisor, 2, 1200000, y - 22,
                                     y - 14, 5, oldSires, oldMares);
  const Group sires = AddBreeding(w, rng, names, ketto, 150, 1, 2100000, y - 20, y - 7, 20,
                                  midSires, midMares);
  const Group dams = AddBreeding(w, rng, names, ketto, 7000 / divisor, 2, 2200000, y - 20, y - 5,
                                 3, midSires, midMares);
  // Divides entry by entry as AddHorses does, giving 13100 horses, or 3275 in a small world.
  int horses = 0;
  for (int n : kHorsesByAge) horses += n / divisor;
  w.horses.reserve(static_cast<size_t>(horses));
  AddHorses(w, rng, names, ketto, sires, dams, divisor);
}

// Returns 14 positions in w.breeding: 2 parents, 4 grandparents, 8 great-grandparents, the sire
// before the dam. The parents of slot i are at 2i + 2 and 2i + 3. An unknown ancestor is -1 and so
// are its parents, which keeps the length and the slots fixed.
std::vector<int> Pedigree(const SeasonWorld& w, const Horse& h) {
  auto parent = [&](int b, bool dam) {
    if (b < 0) return -1;
    const BreedingHorse& x = w.breeding[static_cast<size_t>(b)];
    return dam ? x.dam : x.sire;
  };
  std::vector<int> slots{h.sire, h.dam};
  for (int g = 0; g < 2; ++g) {
    // The generation added last: slots 0 to 1 in the first round, 2 to 5 in the second.
    const size_t from = slots.size() - (g == 0 ? 2 : 4);
    const size_t to = slots.size();
    for (size_t i = from; i < to; ++i) {
      slots.push_back(parent(slots[i], false));
      slots.push_back(parent(slots[i], true));
    }
  }
  return slots;
}

namespace {

// Counts only horses not marked before, but still climbs through marked ones: an earlier walk may
// have reached them with fewer generations left and stopped short of their parents.
size_t MarkFrom(SeasonWorld& w, int b, int generations) {
  if (b < 0 || generations <= 0) return 0;
  BreedingHorse& x = w.breeding[static_cast<size_t>(b)];
  size_t marked = x.used ? 0 : 1;
  x.used = true;
  return marked + MarkFrom(w, x.sire, generations - 1) + MarkFrom(w, x.dam, generations - 1);
}

}  // namespace

// One generation means sire and dam only. The result is the number of new marks, so a second call
// for the same horse and depth returns 0.
size_t MarkAncestors(SeasonWorld& w, const Horse& h, int generations) {
  return MarkFrom(w, h.sire, generations) + MarkFrom(w, h.dam, generations);
}

}  // namespace zelq::devtools
