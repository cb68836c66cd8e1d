// Breeding horses and racehorses of a world over many seasons: founders,
// foals, careers and retirement to stud.
#include <algorithm>
#include <numeric>

#include "devtools/span_world.h"

namespace zelq::devtools {

namespace {

// Racehorses aged 3 to 8 at the world's first season (their earlier
// seasons are only counted, as a single season's).
constexpr int kFoundingByAge[] = {4600, 1900, 1300, 800, 400, 200};

// Per thousand horses: the last age of the career, 2 to 9. About 58% stop
// at three; a few run on to nine.
constexpr int kLastAgeWeights[] = {0, 587, 130, 109, 87, 43, 31, 13};

// The list equals the one for a single season; change both together to keep the coats of both
// kinds of world in the same proportions.
int SpanCoat(SeasonRandom& rng) {
  static const std::vector<int> coats = {1, 1, 1, 2, 3, 3, 3, 3, 4, 4, 4, 5, 6, 7, 7, 11};
  return rng.Pick(coats);
}

// A half-open range of positions in s.breeding. Later additions go behind it, so it stays valid.
struct Layer {
  int first, end;
};

// Founding breeding horses of one generation; parents from the generation
// above (none for the first).
Layer AddFounders(SpanWorld& s, int count, int sex, int number, int bornFrom, int bornTo,
                  int foreignPercent, Layer sires, Layer dams) {
  const int first = static_cast<int>(s.breeding.size());
  for (int i = 0; i < count; ++i) {
    BreedingHorse b;
    b.number = number + i + 1;
    b.sex = sex;
    b.birthYear = s.rng.Range(bornFrom, bornTo);
    b.kettoNum = s.ketto.Next(b.birthYear);
    const bool foreign = s.rng.Chance(foreignPercent);
    const KanaName n = foreign ? s.names.ForeignHorse() : s.names.Horse();
    b.name = n.wide;
    b.kana = n.half;
    b.eng = n.eng;
    b.keiro = SpanCoat(s.rng);
    if (foreign) {
      b.importKind = 3;
      b.birthplace = "USA";
    } else {
      b.birthplace = s.names.Birthplace();
    }
    if (sires.end > sires.first) b.sire = s.rng.Range(sires.first, sires.end - 1);
    if (dams.end > dams.first) b.dam = s.rng.Range(dams.first, dams.end - 1);
    // The last year at stud; BreedFoals passes over the horse after that.
    b.lastYear = b.birthYear + (sex == 1 ? s.rng.Range(20, 26) : s.rng.Range(18, 24));
    // Founders have no racing record, so their ability is drawn here; it counts in their foals'
    // ability and in how often a sire is chosen.
    b.ability = s.rng.Range(45, 95);
    s.breeding.push_back(std::move(b));
  }
  return {first, static_cast<int>(s.breeding.size())};
}

// Draws until it meets an active holder, which gives all active ones the same chance. At least one
// must be active or it never returns; TurnHolders adds a new holder for each one that leaves.
int ActiveHolder(SpanWorld& s, const std::vector<Holder>& list) {
  for (;;) {
    const int i = s.rng.Below(static_cast<int>(list.size()));
    if (list[static_cast<size_t>(i)].active) return i;
  }
}

// Makes a foal with its whole career span already drawn. Sire and dam must be valid positions in
// s.breeding, as their abilities are read without a check, and people must exist before the first
// call.
Horse NewHorse(SpanWorld& s, int born, int sire, int dam) {
  Horse h;
  h.kettoNum = s.ketto.Next(born);
  const KanaName n = s.names.Horse();
  h.name = n.wide;
  h.kana = n.half;
  h.eng = n.eng;
  h.birthDate = born * 10000 + s.rng.Range(2, 5) * 100 + s.rng.Range(1, 28);
  h.sex = s.rng.Chance(50) ? 1 : 2;
  h.keiro = SpanCoat(s.rng);
  h.sire = sire;
  h.dam = dam;
  h.trainer = ActiveTrainer(s, 1 + s.rng.Below(2));
  h.owner = ActiveHolder(s, s.owners);
  h.breeder = ActiveHolder(s, s.breeders);
  h.birthplace = s.names.Birthplace();
  const int parents = (s.breeding[static_cast<size_t>(sire)].ability + s.breeding[static_cast<size_t>(dam)].ability) / 2;
  const int own = (s.rng.Range(30, 100) + s.rng.Range(30, 100)) / 2;
  // The horse's own draw counts twice, its parents' mean once: 70 and 85 give (140 + 85) / 3 = 75.
  h.ability = std::clamp((2 * own + parents) / 3, 30, 100);
  h.bodyWeight = s.rng.Range(420, 520);
  h.style = s.rng.Chance(15) ? 1 : s.rng.Range(2, 4);
  h.firstYear = born + (s.rng.Chance(85) ? 2 : 3);
  // The last age is drawn from the starting age up, so a career never ends before it begins.
  h.lastYear = born + DrawLastAge(s.rng, h.firstYear - born);
  return h;
}

// A parent of the layer born at least four years before `born`.
int ParentBefore(SpanWorld& s, Layer layer, int born) {
  // The loop ends only if the layer holds a horse old enough. The last founding layer reaches back
  // 24 years, which covers the oldest racehorses, born eight years before the first season.
  for (;;) {
    const int i = s.rng.Range(layer.first, layer.end - 1);
    if (s.breeding[static_cast<size_t>(i)].birthYear <= born - 4) return i;
  }
}

// Horses aged 3 to 8 at the first season, with the classes and placings
// of their seasons before (as a single season draws them).
void AddFoundingHorses(SpanWorld& s, int year, Layer sires, Layer dams, int divisor) {
  // The oldest come first, so the herd starts out in order of birth year.
  for (int age = 8; age >= 3; --age) {
    for (int i = 0; i < kFoundingByAge[age - 3] / divisor; ++i) {
      const int born = year - age;
      Horse h = NewHorse(s, born, ParentBefore(s, sires, born), ParentBefore(s, dams, born));
      if (h.sex == 1 && s.rng.Chance(15)) h.sex = 3;
      // Replaces the draw of NewHorse, which could have ended the career before the first season;
      // from the present age up, the horse is still there in this year.
      h.lastYear = born + DrawLastAge(s.rng, age);
      if (age == 3) {
        h.raced = s.rng.Chance(60);
        const int roll = s.rng.Below(100);
        h.level = !h.raced ? 0 : roll < 70 ? 0 : roll < 92 ? 1 : roll < 98 ? 2 : 4;
        // A three-year-old that has not raced starts in this season, the others started at two.
        h.firstYear = h.raced ? born + 2 : born + 3;
      } else {
        h.raced = true;
        const int roll = s.rng.Below(100);
        h.level = roll < 45 ? 1 : roll < 75 ? 2 : roll < 90 ? 3 : 4;
        if (age >= 5 && h.level < 4 && s.rng.Chance(30)) ++h.level;
        h.firstYear = born + 2;
      }
      h.ability = std::min(100, h.ability + 4 * h.level);
      if (h.raced) {
        const int wins = h.level == 4 ? s.rng.Range(4, 6) : h.level;
        h.prior = {wins, s.rng.Range(0, age), s.rng.Range(0, age), s.rng.Range(0, age), s.rng.Range(0, 2),
                   s.rng.Range(1, 2 * age)};
        h.priorPrize = static_cast<int64_t>(wins) * 80000 + s.rng.Range(0, 50000);
      }
      s.horses.push_back(std::move(h));
    }
  }
}

// The measure for the choice at retirement. It includes priorPrize, the money drawn for seasons
// before the world began, until FoldSeason clears it.
int64_t Earnings(const Horse& h) { return h.past.flatPrize + h.past.jumpPrize + h.priorPrize; }

// Copies a retired racehorse into a breeding record under the next free number, keeping its
// pedigree number. Sire and dam can be copied as they are, since both kinds of horse point into
// s.breeding.
BreedingHorse ToStud(SpanWorld& s, const Horse& h) {
  BreedingHorse b;
  b.number = s.nextBreedingNumber++;
  b.kettoNum = h.kettoNum;
  b.name = h.name;
  b.kana = h.kana;
  b.eng = h.eng;
  b.birthYear = h.birthDate / 10000;
  b.sex = h.sex;
  b.keiro = h.keiro;
  b.sire = h.sire;
  b.dam = h.dam;
  b.birthplace = h.birthplace;
  b.ability = h.ability;
  b.lastYear = b.birthYear + (h.sex == 1 ? s.rng.Range(20, 26) : s.rng.Range(18, 24));
  return b;
}

}  // namespace

int CropSize(bool small) { return small ? 4600 / 4 : 4600; }

// Draws from the weights of the ages still open. From 3 up the total is 1000; a roll of 600 less
// 587 leaves 13, and less 130 falls below zero, so the last age is 4.
int DrawLastAge(SeasonRandom& rng, int atLeast) {
  int total = 0;
  for (int age = std::max(atLeast, 2); age <= 9; ++age) total += kLastAgeWeights[age - 2];
  // Beyond nine no weight is left, so the age asked for is returned instead of drawing from an
  // empty range.
  if (total == 0) return std::max(atLeast, 2);
  int roll = rng.Below(total);
  for (int age = std::max(atLeast, 2); age <= 9; ++age) {
    roll -= kLastAgeWeights[age - 2];
    if (roll < 0) return age;
  }
  return 9;
}

// Builds the starting state: people first, because each racehorse needs a trainer, an owner and a
// breeder, then the founders from the oldest generation down, then the racehorses and foals.
void FoundWorld(SpanWorld& s, int year) {
  FoundPeople(s, year);
  const int divisor = s.small ? 4 : 1;
  // Five generations of founders, twenty years apart, so that every
  // racehorse has five generations of known ancestors.
  static constexpr int kSires[] = {8, 15, 30, 60, 150};
  static constexpr int kDams[] = {30, 80, 300, 1500, 7000};
  static constexpr int kForeignSires[] = {100, 100, 20, 20, 20};
  static constexpr int kForeignDams[] = {50, 50, 5, 5, 3};
  Layer sires{0, 0}, dams{0, 0};
  for (int g = 0; g < 5; ++g) {
    // The first generation is born 104 to 88 years before the season, the next 84 to 68 and so on.
    // At least four years thus lie between parent and child among the founders.
    const int from = year - 24 - 20 * (4 - g);
    const int to = g == 4 ? year - 5 : from + 16;
    // Only the last generation shrinks in a small world, here to 1750 dams.
    const int count = g == 4 ? kDams[g] / divisor : kDams[g];
    // Sires take the odd millions and dams the even ones, so numbers cannot collide: generation 2
    // starts at 5000001 and 6000001.
    const Layer newSires = AddFounders(s, g == 4 ? kSires[g] / divisor : kSires[g], 1,
                                       (2 * g + 1) * 1000000, from, to, kForeignSires[g], sires, dams);
    const Layer newDams = AddFounders(s, count, 2, (2 * g + 2) * 1000000, from, to, kForeignDams[g], sires, dams);
    // Replaced only after both groups are made, since the new dams too need the parents of the
    // generation above.
    sires = newSires;
    dams = newDams;
  }
  AddFoundingHorses(s, year, sires, dams, divisor);
  // Two-year-olds and yearlings without a season yet, and this year's foals.
  for (int born = year - 2; born <= year - 1; ++born) {
    for (int i = 0; i < CropSize(s.small); ++i) {
      s.horses.push_back(NewHorse(s, born, ParentBefore(s, sires, born), ParentBefore(s, dams, born)));
    }
  }
  BreedFoals(s, year, CropSize(s.small));
}

// Pairs each chosen dam with a sire drawn by ability and adds one foal each, at most `count`. Only
// horses at least four years old and not past their last year at stud take part.
void BreedFoals(SpanWorld& s, int year, int count) {
  std::vector<int> sires, dams;
  std::vector<double> weights;
  for (int i = 0; i < static_cast<int>(s.breeding.size()); ++i) {
    const BreedingHorse& b = s.breeding[static_cast<size_t>(i)];
    if (b.lastYear < year || b.birthYear > year - 4) continue;
    if (b.sex == 1) {
      sires.push_back(i);
      // The better sires cover many more mares.
      const double a = b.ability;
      // Running totals of the cubed ability: a sire of 90 adds 729000 and one of 60 adds 216000,
      // so the first is drawn over three times as often.
      weights.push_back((weights.empty() ? 0.0 : weights.back()) + a * a * a);
    } else {
      dams.push_back(i);
    }
  }
  // Without this, weights.back() would be read from an empty vector.
  if (sires.empty() || dams.empty()) return;
  // The shuffle decides which mares go without a foal when there are more than needed.
  s.rng.Shuffle(dams);
  const size_t foals = std::min(dams.size(), static_cast<size_t>(count));
  for (size_t k = 0; k < foals; ++k) {
    const double x = s.rng.Unit() * weights.back();
    // The first total above x names the sire: with totals 8 and 35, an x of 7 takes the first and
    // 8 the second. The limit on the next line covers an x that reaches the last total.
    const size_t pick = static_cast<size_t>(std::upper_bound(weights.begin(), weights.end(), x) - weights.begin());
    const int sire = sires[std::min(pick, sires.size() - 1)];
    s.horses.push_back(NewHorse(s, year, sire, dams[k]));
  }
}

// Opens a season: horses change stables, people are replaced, then the year's foals are born, so
// that the foals can go to the newcomers too.
void TurnYear(SpanWorld& s, int year) {
  // Horses of retired trainers move to a stable of their region first, so
  // that none goes to a trainer licensed later in the year.
  for (Horse& h : s.horses) {
    if (!s.trainers[static_cast<size_t>(h.trainer)].active) {
      h.trainer = ActiveTrainer(s, s.trainers[static_cast<size_t>(h.trainer)].tozai);
    }
    // A yearly chance once the horse is three and its career has begun.
    if (h.sex == 1 && year - h.birthDate / 10000 >= 3 && h.firstYear <= year && s.rng.Chance(5)) h.sex = 3;
  }
  TurnPeople(s, year);
  BreedFoals(s, year, CropSize(s.small));
}

// Ends a season: people whose time is up turn inactive, the best of the retiring horses go to stud
// and the others leave the herd.
void CloseYear(SpanWorld& s, int year) {
  RetirePeople(s, year);
  // Retiring racehorses: the best fifth of the fillies become dams, the
  // few best colts sires.
  std::vector<size_t> fillies, colts;
  std::vector<Horse> kept;
  kept.reserve(s.horses.size());
  for (size_t i = 0; i < s.horses.size(); ++i) {
    const Horse& h = s.horses[i];
    if (h.lastYear > year) continue;
    // Retiring horses of sex 3 enter neither list and just leave.
    if (h.sex == 2) fillies.push_back(i);
    if (h.sex == 1) colts.push_back(i);
  }
  // Earnings first, then ability, then position. The last step leaves no ties, so std::sort gives
  // the same order everywhere.
  auto better = [&](size_t a, size_t b) {
    const int64_t ea = Earnings(s.horses[a]), eb = Earnings(s.horses[b]);
    if (ea != eb) return ea > eb;
    if (s.horses[a].ability != s.horses[b].ability) return s.horses[a].ability > s.horses[b].ability;
    return a < b;
  };
  std::sort(fillies.begin(), fillies.end(), better);
  std::sort(colts.begin(), colts.end(), better);
  // Rounds down: 23 retiring fillies give 4 dams, fewer than five give none.
  fillies.resize(fillies.size() / 5);
  colts.resize(std::min(colts.size(), static_cast<size_t>(s.small ? 3 : 9)));
  std::vector<size_t> stud(fillies);
  stud.insert(stud.end(), colts.begin(), colts.end());
  // Back to herd order, so that breeding numbers follow the herd and not the ranking.
  std::sort(stud.begin(), stud.end());
  // Must run before the survivors are moved out, as the positions in `stud` refer to the old
  // vector.
  for (size_t i : stud) s.breeding.push_back(ToStud(s, s.horses[i]));
  for (Horse& h : s.horses) {
    if (h.lastYear > year) kept.push_back(std::move(h));
  }
  // Positions in s.horses shift here, so none may be kept across this call; those in s.breeding
  // stay.
  s.horses = std::move(kept);
}

// Moves a finished season's results into the career totals and empties the season's fields for the
// next one.
void FoldSeason(SeasonWorld& w) {
  for (Horse& h : w.horses) {
    // Replaces the old value instead of adding to it, and comes before the runs and prior figures
    // are cleared.
    h.past = TallyHorse(w, h);
    h.prior = {};
    h.priorPrize = 0;
    h.runs.clear();
  }
  for (std::vector<Person>* list : {&w.jockeys, &w.trainers}) {
    for (Person& p : *list) {
      // Added and copied before the reset, or the season would be lost.
      p.career.Add(p.season);
      p.lastSeason = p.season;
      p.season = {};
      p.used = false;
    }
  }
  for (std::vector<Holder>* list : {&w.owners, &w.breeders}) {
    for (Holder& h : *list) {
      AddPlacings(h.careerPlacings, h.placings);
      h.careerPrize += h.prize;
      h.placings = {};
      h.prize = 0;
      h.used = false;
    }
  }
  // MarkAncestors counts only horses not yet marked, so the marks must go before another season is
  // counted.
  for (BreedingHorse& b : w.breeding) b.used = false;
}

}  // namespace zelq::devtools
