// Races of a generated season: conditions, fields, results and the market.
#include <algorithm>
#include <array>
#include <cstdlib>

#include "devtools/season_steps.h"

namespace zelq::devtools {

namespace {

// Generates the races of the season day by day, twelve to a day, and writes their results back
// into the world. For each race the conditions are planned from the calendar, horses are picked,
// runners get jockeys and weights, and then brackets, result and betting market follow in that
// order. Recording comes last and changes the rest days, classes and run lists that the picking
// for later races reads, so days must be processed in date order. One random source feeds every
// step, so adding, dropping or moving a single draw changes everything generated after it.
struct Course {
  bool left;
  std::vector<int> turf, dirt;
};

// Racecourses 1-10: direction and the usual distances.
const std::array<Course, 10> kCourses = {{
    {false, {1200, 1500, 1800, 2000, 2600}, {1000, 1700, 2400}},
    {false, {1200, 1800, 2000, 2600}, {1000, 1700, 2400}},
    {false, {1200, 1800, 2000, 2600}, {1150, 1700, 2400}},
    {true, {1000, 1400, 1600, 1800, 2000, 2200, 2400}, {1200, 1800, 2500}},
    {true, {1400, 1600, 1800, 2000, 2400}, {1300, 1400, 1600, 2100}},
    {false, {1200, 1600, 1800, 2000, 2200, 2500}, {1200, 1800, 2400}},
    {true, {1200, 1400, 1600, 2000, 2200}, {1200, 1400, 1800, 1900}},
    {false, {1200, 1400, 1600, 1800, 2000, 2200, 2400}, {1200, 1400, 1800, 1900}},
    {false, {1200, 1400, 1600, 1800, 2000, 2200, 2400}, {1200, 1400, 1800, 2000}},
    {false, {1200, 1800, 2000, 2600}, {1000, 1700, 2400}},
}};

// What a race of the card asks for.
struct Slot {
  int ageGroup;  // 2, 3, 30 (3 and up), 40 (4 and up)
  int level;     // 0-4; -1 any (jump races)
  // PlanSlot sets these by position, so their order matters. A short form such as {40, 1} relies
  // on the defaults and means a plain turf race.
  bool newcomer = false;
  bool turf = true;
  bool special = false;
  bool graded = false;
  bool jump = false;
};

// Maps week, day and race number to a kind of race. Before week 22 three-year-olds run apart from
// older horses; from then on most races are open to three and up, and two-year-olds come in.
Slot PlanSlot(const CourseDay& d, int r) {
  const bool sat = d.youbi == 1;
  const int w = d.week;
  if (w < 22) {
    switch (r) {
      case 1: return {3, 0, false, false};
      case 2: return {3, 0, false, false};
      case 4:
        if (sat) return {40, -1, false, true, false, false, true};
        return {3, 0, w < 10, true};
      case 6: return {3, 1, false, false};
      case 7: return {40, 1, false, false};
      case 8: return {40, 1};
      case 9: return {3, 1, false, true, true};
      case 10: return {40, 2, false, true, true};
      case 11:
        if (sat) return {40, 3, false, true, true};
        // The graded race alternates: three-year-olds in odd weeks, four and up in even ones.
        return {w % 2 ? 3 : 40, 4, false, true, true, true};
      case 12: return {40, 2, false, false};
      default: return {3, 0};
    }
  }
  // From week 26 the lowest-class races in slots 1 and 4 pass to two-year-olds; race 2 follows
  // only in week 36.
  const int young = w >= 26 ? 2 : 3;
  switch (r) {
    case 1: return {young, 0, false, false};
    case 2: return {w < 36 ? 3 : 2, 0};
    case 3: return {30, 1, false, false};
    case 4:
      if (sat) return {30, -1, false, true, false, false, true};
      return {young, 0};
    case 5: return {2, 0, true};
    case 6: return {30, 1};
    case 7: return {30, 1, false, false};
    case 8: return {30, 2, false, false};
    case 9: return w >= 30 ? Slot{2, 1, false, true, true} : Slot{30, 1, false, true, true};
    case 10: return {30, 2, false, true, true};
    case 11:
      if (sat) return {30, 3, false, true, true};
      return {30, 4, false, true, true, true};
    default: return {30, 3, false, false};
  }
}

int JyokenCode(const Slot& s) {
  if (s.newcomer) return 701;
  // Must come before the table lookup, because jump races have level -1, which is no valid index.
  if (s.jump) return 999;
  static constexpr int kByLevel[] = {703, 5, 10, 16, 999};
  return kByLevel[s.level];
}

// First prize in units of 100 yen.
int64_t FirstPrize(int jyoken, char grade, bool jump) {
  // The grade decides first. Any other grade, including 'E', falls through to the prize of the
  // condition.
  switch (grade) {
    case 'A': return 1500000;
    case 'B': return 600000;
    case 'C': return 410000;
    case 'L': return 240000;
    default: break;
  }
  switch (jyoken) {
    case 701: return 70000;
    case 703: return jump ? 71000 : 55000;
    case 5: return 77000;
    case 10: return 104000;
    case 16: return 150000;
    default: return 220000;
  }
}

void PlanRace(SeasonWorld& w, Race& r, SeasonRandom& rng, NameMaker& names, int& tokuNum) {
  const CourseDay& d = w.days[static_cast<size_t>(r.day)];
  const Course& course = kCourses[static_cast<size_t>(d.jyo - 1)];
  const Slot s = PlanSlot(d, r.raceNum);
  r.ageGroup = s.ageGroup;
  r.level = s.level;
  r.newcomer = s.newcomer;
  r.jump = s.jump;
  r.jyoken = JyokenCode(s);
  r.syubetu = s.jump ? (s.ageGroup == 40 ? 19 : 18)
                     : s.ageGroup == 2 ? 11 : s.ageGroup == 3 ? 12 : s.ageGroup == 30 ? 13 : 14;
  if (s.graded) {
    // On day 8 of a meeting, courses 5, 6, 8 and 9 hold an 'A' race and the others a 'B'. Day 4
    // gives a 'C' and other days an 'L'.
    r.grade = d.nichiji == 8 ? (d.jyo >= 5 && d.jyo <= 9 && d.jyo != 7 ? 'A' : 'B')
                             : d.nichiji == 4 ? 'C' : 'L';
  } else if (s.special) {
    r.grade = 'E';
  }
  r.kigo = s.jump ? "000" : "A01";
  // The random draw happens only for special, ungraded races for older horses. A result of 1 makes
  // RunRaces set the weights from ability.
  r.jyuryo = s.graded ? (r.grade == 'A' ? 4 : 2) : s.ageGroup <= 3 ? 3 : (s.special && rng.Chance(30) ? 1 : 4);
  if (s.jump) {
    static const std::vector<int> jumps = {2860, 2880, 3000, 3110, 3330};
    r.kyori = rng.Pick(jumps);
    r.track = 54;
  } else {
    const std::vector<int>& list = s.turf ? course.turf : course.dirt;
    // Redraws until a two-year-old race is at most 2000 m. This ends because each list in the
    // course table has such a distance; a new list without one would loop forever.
    do {
      r.kyori = rng.Pick(list);
    } while (s.ageGroup == 2 && r.kyori > 2000);
    if (!s.turf) {
      // Simulate and Record tell turf from dirt by codes below 23, so new codes must respect that
      // border.
      r.track = course.left ? 23 : 24;
    } else if (d.jyo == 4 && r.kyori == 1000) {
      r.track = 10;
    } else {
      const bool outer = (d.jyo == 4 || d.jyo == 8 || d.jyo == 9) && r.kyori >= 1600 && rng.Chance(50);
      r.track = course.left ? (outer ? 12 : 11) : (outer ? 18 : 17);
    }
  }
  if (s.special || s.graded) {
    const RaceName n = names.Race(s.graded);
    r.name = n.wide;
    r.nameEng = n.eng;
  }
  if (s.graded && r.grade != 'L') {
    r.tokuNum = ++tokuNum;
    r.nkai = rng.Range(1, 70);
  }
  // Races start 30 minutes apart, with an offset by course. Race 11 at course 5 gives 595 + 300 +
  // 10 = 905 minutes, stored as 1505.
  const int minutes = 9 * 60 + 55 + (r.raceNum - 1) * 30 + (d.jyo % 3) * 5;
  r.hassoTime = minutes / 60 * 100 + minutes % 60;
  const int64_t first = FirstPrize(r.jyoken, r.grade, r.jump);
  static constexpr int kShare[] = {100, 40, 25, 15, 10};
  // A first prize of 77000 gives 77000, 30800, 19250, 11550 and 7700. `kShare` has five entries,
  // so `honsyokin` must not have more.
  for (size_t i = 0; i < r.honsyokin.size(); ++i) r.honsyokin[i] = first * kShare[i] / 100 / 10 * 10;
}

// Horses for the race: the right age and class, rested at least two weeks;
// when too few, first the neighbouring classes, then any class of the age
// with one week's rest. `ages` holds the index range of each age (horses are
// stored by age). Random draws find most fields; a full scan finishes a stage
// when they do not.
std::vector<int> PickHorses(const SeasonWorld& w, const Race& r, int n,
                            const std::array<std::pair<int, int>, 10>& ages, SeasonRandom& rng) {
  const CourseDay& d = w.days[static_cast<size_t>(r.day)];
  // Groups below 10 are a single age. Otherwise the tens digit is the youngest age and 9, which
  // also holds all older horses, is the oldest: 30 means 3 to 9.
  const int youngest = r.ageGroup < 10 ? r.ageGroup : r.ageGroup / 10;
  const int oldest = r.ageGroup < 10 ? r.ageGroup : 9;
  // Starting with `first` beyond `end` leaves an empty range when no horse has a suitable age, and
  // the stage loop then does not run.
  int first = static_cast<int>(w.horses.size()), end = 0;
  for (int age = youngest; age <= oldest; ++age) {
    const auto& [from, to] = ages[static_cast<size_t>(age)];
    // An age without horses is stored as {0, 0} and must be skipped, or it would pull `first` down
    // to 0.
    if (to > from) first = std::min(first, from), end = std::max(end, to);
  }
  std::vector<int> picked;
  // The stage doubles as the allowed class difference. For a level 2 race, stage 0 takes level 2
  // and stage 1 levels 1 to 3; stage 2 ignores class and newcomer status and asks for 7 days'
  // rest.
  auto fits = [&](int i, int stage) {
    const Horse& h = w.horses[static_cast<size_t>(i)];
    if (d.serial - h.lastRun < (stage < 2 ? 14 : 7)) return false;
    if (r.newcomer && stage < 2 && h.raced) return false;
    if (r.level >= 0 && stage < 2 && std::abs(h.level - r.level) > stage) return false;
    return std::find(picked.begin(), picked.end(), i) == picked.end();
  };
  for (int stage = 0; stage < 3 && static_cast<int>(picked.size()) < n && end > first; ++stage) {
    for (int tries = 0; tries < 40 * n && static_cast<int>(picked.size()) < n; ++tries) {
      const int i = rng.Range(first, end - 1);
      if (fits(i, stage)) picked.push_back(i);
    }
    if (static_cast<int>(picked.size()) == n) break;
    std::vector<int> candidates;
    // The scan sees each index once and `fits` rejects horses already picked, so no horse can
    // enter twice.
    for (int i = first; i < end; ++i) {
      if (fits(i, stage)) candidates.push_back(i);
    }
    rng.Shuffle(candidates);
    for (size_t k = 0; k < candidates.size() && static_cast<int>(picked.size()) < n; ++k) {
      picked.push_back(candidates[k]);
    }
  }
  // May hold fewer than `n` horses, or none, when even the last stage runs out.
  return picked;
}

// The fifth power widens small differences: strength 60 weighs about 2.5 times as much as 50. The
// floor of 10 keeps every weight positive, as the proportional draws need.
double Weight(int strength) {
  const double s = std::max(strength, 10);
  return s * s * s * s * s;
}

std::string MarginCode(int gap, SeasonRandom& rng) {
  static const std::vector<std::string> close = {"H  ", "A  ", "K  "};
  static const std::array<const char*, 11> byGap = {"", " 12", " 34", "112", "134", "212",
                                                    "3  ", "312", "4  ", "5  ", "6  "};
  // A gap of zero tenths still needs a margin, so one of the close codes is drawn. Gaps of 1 to 10
  // index the table directly: 3 gives "112".
  if (gap <= 0) return rng.Pick(close);
  if (gap < static_cast<int>(byGap.size())) return byGap[static_cast<size_t>(gap)];
  return gap <= 15 ? "8  " : gap <= 20 ? "Z  " : "T  ";
}

// Needs the runners complete and `finish` empty. Fills finishing order, times, prizes, corner
// positions and laps, and replaces each runner's style with the one shown in the race.
void Simulate(SeasonWorld& w, Race& r, SeasonRandom& rng) {
  const CourseDay& d = w.days[static_cast<size_t>(r.day)];
  const int n = static_cast<int>(r.runners.size());
  // Finishing order: each place is drawn among the horses left, in
  // proportion to their strength on the day.
  std::vector<double> strength(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    strength[static_cast<size_t>(i)] =
        Weight(w.horses[static_cast<size_t>(r.runners[static_cast<size_t>(i)].horse)].ability +
               rng.Range(-12, 12));
  }
  std::vector<int> left(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) left[static_cast<size_t>(i)] = i;
  while (!left.empty()) {
    double sum = 0;
    for (int i : left) sum += strength[static_cast<size_t>(i)];
    double x = rng.Unit() * sum;
    size_t k = 0;
    // Walks along the weights until `x` is used up: with weights 5, 3, 2 and x = 6, the second
    // horse is taken. Stopping at the last index keeps rounding from running past the end.
    for (; k + 1 < left.size(); ++k) {
      x -= strength[static_cast<size_t>(left[k])];
      if (x < 0) break;
    }
    r.finish.push_back(left[k]);
    left.erase(left.begin() + static_cast<long>(k));
  }
  // Times and margins.
  const bool turf = r.track < 23;
  const int per200 = r.jump ? 135 : turf ? 117 : 123;
  // Time in tenths: 1600 m on turf gives 1600 * 117 / 200 = 936, and a track condition of 3 adds 2
  // * 1600 / 1000 = 3. Two-year-olds get 8 more at this distance, and chance shifts it by up to
  // 12.
  int t = r.kyori * per200 / 200 + ((turf ? d.shiba : d.dirt) - 1) * r.kyori / 1000 +
          (r.ageGroup == 2 ? r.kyori / 200 : 0) + rng.Range(-12, 12);
  const int winnerTime = t;
  for (int k = 0; k < n; ++k) {
    Runner& u = r.runners[static_cast<size_t>(r.finish[static_cast<size_t>(k)])];
    const int gap = k == 0 ? 0 : rng.Chance(15) ? rng.Range(5, 20) : rng.Range(0, 4);
    // Gaps add up, so times never fall from one place to the next; a gap of 0 gives equal times.
    t += gap;
    u.order = k + 1;
    u.time = t;
    if (k > 0) u.chakusa = MarginCode(gap, rng);
    u.last3f = r.jump ? t * 200 / r.kyori : (turf ? 345 : 375) + rng.Range(-15, 15) + k / 2;
    u.prize = k < 5 ? r.honsyokin[static_cast<size_t>(k)] : 0;
  }
  // Corner positions drift from the running style toward the finish.
  const int firstCorner = r.kyori <= 1400 && !r.jump ? 2 : 0;
  std::vector<int> start(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    start[static_cast<size_t>(i)] = r.runners[static_cast<size_t>(i)].style * 10 + rng.Range(0, 15);
  }
  for (int c = firstCorner; c < 4; ++c) {
    std::vector<std::pair<int, int>> score;
    for (int i = 0; i < n; ++i) {
      const Runner& u = r.runners[static_cast<size_t>(i)];
      // The weight of the starting style falls from 4 to 1 over the corners while that of the
      // result rises from 1 to 4. With start 15, fifth of ten, the score is 60 + 20 = 80 at the
      // first corner and 15 + 80 = 95 at the last, before noise.
      const int s = start[static_cast<size_t>(i)] * (5 - c - 1) + u.order * 40 / n * (c + 1) +
                    rng.Range(0, 6);
      score.emplace_back(s, i);
    }
    // Equal scores fall back on the runner index, so positions 1 to n are each given once.
    std::sort(score.begin(), score.end());
    for (int k = 0; k < n; ++k) {
      r.runners[static_cast<size_t>(score[static_cast<size_t>(k)].second)].corners[static_cast<size_t>(c)] = k + 1;
    }
  }
  for (Runner& u : r.runners) {
    const int first = u.corners[static_cast<size_t>(firstCorner)];
    // With 16 runners, the leader at the first recorded corner gets 1, positions 2 to 5 get 2, 6
    // to 11 get 3 and the rest 4. The horse's own style is unchanged.
    u.style = first == 1 ? 1 : first * 100 <= n * 35 ? 2 : first * 100 <= n * 70 ? 3 : 4;
  }
  // Laps of 200 m (the first shorter when the distance is not a multiple).
  if (!r.jump) {
    const int rem = r.kyori % 200;
    int rest = winnerTime;
    if (rem > 0) {
      // For 1500 m in 877 tenths, the first 100 m take 58, leaving 819 for seven full laps of
      // about 117.
      r.laps.push_back(winnerTime * rem / r.kyori);
      rest -= r.laps.back();
    }
    const int full = r.kyori / 200;
    for (int i = 0; i < full; ++i) {
      // The last lap takes what remains, so the laps add up exactly to the winner's time in spite
      // of the random shifts.
      const int lap = i + 1 < full ? rest / (full - i) + rng.Range(-4, 4) : rest;
      r.laps.push_back(lap);
      rest -= lap;
    }
  }
}

// The public's view, the win votes, odds and popularity.
void Market(SeasonWorld& w, Race& r, SeasonRandom& rng) {
  const size_t n = r.runners.size();
  std::vector<double> view(n);
  double sum = 0;
  for (size_t i = 0; i < n; ++i) {
    // A fresh and smaller random shift than in Simulate, so the favourite is likely, but not
    // bound, to run well.
    view[i] = Weight(w.horses[static_cast<size_t>(r.runners[i].horse)].ability + rng.Range(-6, 6));
    sum += view[i];
  }
  r.winPool = rng.Range(30000, 300000) * (r.grade == 'A' ? 10 : r.grade == 'B' || r.grade == 'C' ? 3 : 1);
  int64_t total = 0;
  for (size_t i = 0; i < n; ++i) {
    // At least one vote each, since the odds divide by it. Rounding and this minimum can move the
    // sum away from `winPool`, hence the separate `total`.
    r.runners[i].votes = std::max<int64_t>(1, static_cast<int64_t>(r.winPool * view[i] / sum + 0.5));
    total += r.runners[i].votes;
  }
  r.p.assign(n, 0.0);
  for (size_t i = 0; i < n; ++i) {
    Runner& u = r.runners[i];
    r.p[i] = static_cast<double>(u.votes) / static_cast<double>(total);
    // Odds in tenths after a return of 80%: a quarter of the votes gives 8 / 0.25 = 32, or 3.2.
    u.odds10 = static_cast<int>(std::clamp<int64_t>(total * 8 / u.votes, 10, 9999));
    u.ninki = 1;
    for (size_t j = 0; j < n; ++j) {
      const Runner& o = r.runners[j];
      // Equal votes are ranked by runner index, so each popularity number occurs once.
      u.ninki += o.votes > u.votes || (o.votes == u.votes && j < i);
    }
  }
}

// The race must already be in `w.races`, because each horse stores the race index together with
// its runner index.
void Record(SeasonWorld& w, int raceIndex) {
  Race& r = w.races[static_cast<size_t>(raceIndex)];
  const CourseDay& d = w.days[static_cast<size_t>(r.day)];
  const bool turf = r.track < 23;
  // Bands 0 to 2 are turf and 3 to 5 dirt, each split at 1600 and 2200 m: 1800 m on dirt gives 4.
  const int band = (turf ? 0 : 3) + (r.kyori <= 1600 ? 0 : r.kyori <= 2200 ? 1 : 2);
  for (size_t i = 0; i < r.runners.size(); ++i) {
    Runner& u = r.runners[i];
    Horse& h = w.horses[static_cast<size_t>(u.horse)];
    h.runs.emplace_back(raceIndex, static_cast<int>(i));
    h.raced = true;
    h.lastRun = d.serial;
    // A flat win moves the horse up one class, to 4 at most; this changes which races it fits
    // next.
    if (u.order == 1 && !r.jump && h.level < 4) ++h.level;
    for (Person* p : {&w.jockeys[static_cast<size_t>(u.jockey)], &w.trainers[static_cast<size_t>(h.trainer)]}) {
      p->used = true;
      PersonTally& s = p->season;
      AddPlacing(r.jump ? s.jump : s.flat, u.order);
      // Each course has two neighbouring entries, flat then jump: a jump race at course 5 uses
      // index 9.
      AddPlacing(s.course[static_cast<size_t>((d.jyo - 1) * 2 + (r.jump ? 1 : 0))], u.order);
      if (!r.jump) AddPlacing(s.band[static_cast<size_t>(band)], u.order);
      (r.jump ? s.prizeJump : s.prizeFlat) += u.prize;
    }
    for (Holder* o : {&w.owners[static_cast<size_t>(h.owner)], &w.breeders[static_cast<size_t>(h.breeder)]}) {
      o->used = true;
      AddPlacing(o->placings, u.order);
      o->prize += u.prize;
    }
  }
}

// Brackets 1-8: the last brackets take the extra horses.
void Frames(Race& r) {
  const int n = static_cast<int>(r.runners.size());
  std::vector<int> sizes(8, n / 8);
  // With 14 horses each bracket gets one and the last six a second. With 5 horses, brackets 1 to 3
  // stay empty.
  for (int b = 8 - n % 8; b < 8; ++b) ++sizes[static_cast<size_t>(b)];
  int horse = 0;
  for (int b = 0; b < 8; ++b) {
    for (int k = 0; k < sizes[static_cast<size_t>(b)]; ++k) r.runners[static_cast<size_t>(horse++)].waku = b + 1;
  }
}

}  // namespace

void RunRaces(SeasonWorld& w, SeasonRandom& rng, NameMaker& names) {
  std::array<std::pair<int, int>, 10> ages{};  // age -> [first, end) of its horses
  // Going backwards, the first horse met of an age fixes the end of its range and each further one
  // lowers the start. This works only while horses of one age are stored together.
  for (int i = static_cast<int>(w.horses.size()) - 1; i >= 0; --i) {
    const int age = std::min(9, w.year - w.horses[static_cast<size_t>(i)].birthDate / 10000);
    auto& range = ages[static_cast<size_t>(age)];
    if (range.second == 0) range.second = i + 1;
    range.first = i;
  }
  int tokuNum = 0;
  for (int day = 0; day < static_cast<int>(w.days.size()); ++day) {
    const CourseDay& d = w.days[static_cast<size_t>(day)];
    for (int raceNum = 1; raceNum <= 12; ++raceNum) {
      Race r;
      r.day = day;
      r.raceNum = raceNum;
      PlanRace(w, r, rng, names, tokuNum);
      int n = r.jump ? rng.Range(8, 14) : rng.Range(8, 18);
      if (!r.jump && rng.Chance(50)) n = std::max(n, rng.Range(12, 18));
      const std::vector<int> horses = PickHorses(w, r, n, ages, rng);
      // The race is dropped, leaving a gap in the day's race numbers.
      if (horses.empty()) continue;
      std::vector<int> jockeys = d.jockeys;
      // Shuffling a copy gives each runner a different jockey as long as the day has enough; the
      // modulo below reuses them otherwise. The list must not be empty.
      rng.Shuffle(jockeys);
      for (size_t i = 0; i < horses.size(); ++i) {
        Horse& h = w.horses[static_cast<size_t>(horses[i])];
        Runner u;
        u.horse = horses[i];
        // Horse numbers follow the runner index, which HrRecord relies on when it looks up a
        // chance by `umaban - 1`.
        u.umaban = static_cast<int>(i) + 1;
        u.jockey = jockeys[i % jockeys.size()];
        const Person& j = w.jockeys[static_cast<size_t>(u.jockey)];
        const bool female = h.sex == 2;
        if (r.jyuryo == 1) {
          u.futan = 500 + h.ability;
        } else {
          u.futan = (r.jump ? 600 : r.ageGroup == 2 ? 550 : 570) - (female ? 20 : 0);
        }
        // The jockey's allowance applies only to flat races without a grade, so special races
        // marked 'E' are excluded too.
        if (!r.jump && r.grade == ' ') u.futan -= 10 * j.minarai;
        // Correct only before Record, which adds this race to the horse's runs.
        u.firstRun = h.runs.empty();
        u.weightChange = u.firstRun ? 0 : 2 * rng.Range(-5, 5);
        h.bodyWeight = std::clamp(h.bodyWeight + u.weightChange, 400, 560);
        u.bodyWeight = h.bodyWeight;
        u.blinker = rng.Chance(10);
        u.style = h.style;
        r.runners.push_back(u);
      }
      Frames(r);
      Simulate(w, r, rng);
      Market(w, r, rng);
      r.votesRecorded = raceNum == w.votesRace;
      // After the move `r` must not be used, so Record gets the index of the stored race.
      w.races.push_back(std::move(r));
      Record(w, static_cast<int>(w.races.size()) - 1);
    }
  }
}

}  // namespace zelq::devtools
