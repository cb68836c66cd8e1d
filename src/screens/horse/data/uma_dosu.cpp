/*
 * Turns a horse's runs into finishing counts split by many conditions, and formats those counts
 * and their labels. Small classifiers map one value of a run to a table index, and a negative
 * index leaves the run out of that table. CountUmaDosu passes over the runs once: totals and the
 * tables tied to the reference surface come first, then the surface option may drop the run from
 * the remaining ones. The jockey ranking, shown classes and long-shot note read the finished
 * counters, so they follow the loop.
 */
#include "screens/horse/data/uma_dosu.h"

#include <algorithm>

#include "foundation/number_parse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/year_window.h"

namespace zelq {

namespace {

// The surface bits the counts compare: dirt, jump, no code.
constexpr CourseFlags kDosuSurfaceBits = 0x83;

// One run more at `place`: 1 to 5 to their own counter, anything else to the
// sixth; a counter stays at its largest value rather than wrap.
void AddDosuWord(DosuWords& counts, int place) {
  uint16_t& c = counts[place >= 1 && place <= 5 ? static_cast<size_t>(place - 1) : 5];
  if (c < 0xFFFF) ++c;
}

int DosuTop2(const DosuWords& c) { return c[0] + c[1]; }

// The start tables of the distance window (by (distance - 1000) div 100)
// and the bucket values they index.
constexpr std::array<int, 27> kDosuTurfStart{0, 0, 0, 0, 0, 14, 0, 21, 1, 1, 2, 2, 3, 28,
                                         4, 5, 6, 6, 6, 7, 7, 7, 7, 7, 7, 7, 7};
// Seven buckets are read from each start, so no start may exceed 28 (28 + 6 = 34, the last entry).
// A 1500 m reference has index 5 and start 14, giving 10, 12, 14, 15, 16, 18, 20.
constexpr std::array<int, 35> kDosuTurfBuckets{10, 12, 14, 16, 18, 20, 22, 24, 25, 26, 30, 32,
                                           34, 36, 10, 12, 14, 15, 16, 18, 20, 12, 14, 16,
                                           17, 18, 20, 22, 18, 20, 22, 23, 24, 25, 26};
constexpr std::array<int, 19> kDosuDirtStart{0, 0, 0, 0, 1, 1, 2, 3, 4, 5, 6, 6, 6, 6, 6, 6, 6, 6, 6};
// The same rule caps the dirt starts at 6. For 1800 m, index 8 gives start 4 and the buckets 14,
// 16, 17, 18, 19, 20, 21.
constexpr std::array<int, 13> kDosuDirtBuckets{10, 11, 12, 13, 14, 16, 17, 18, 19, 20, 21, 23, 24};
// The window of a jump reference.
constexpr int kDosuJumpWindow = 14;

}  // namespace

int FieldSizeClass(int runners) {
  if (runners >= 1 && runners <= 8) return 0;
  if (runners >= 9 && runners <= 13) return 1;
  if (runners >= 14 && runners <= 32) return 2;
  return -1;
}

// Classes start at 1 here: 2 and 3 share class 2, 4 to 6 class 3, the rest class 4. Zero passes
// through unchanged, and the caller skips it before subtracting 1 for the index.
int NinkiClass(int popularity) {
  if (popularity <= 1) return popularity;
  if (popularity <= 3) return 2;
  if (popularity <= 6) return 3;
  return 4;
}

int KinryoClass(int weight) {
  // Rounds tenths to the nearest whole, half up: 535 becomes 54 and falls in class 2, 534 becomes
  // 53 and class 1.
  const int k = (weight + 5) / 10;
  if (k >= 40 && k <= 51) return 0;
  if (k >= 52 && k <= 53) return 1;
  if (k >= 54 && k <= 55) return 2;
  if (k >= 56 && k <= 57) return 3;
  if (k >= 58 && k <= 59) return 4;
  if (k >= 60 && k <= 99) return 5;
  return -1;
}

// Shorter distances leave before the division, which would round -50 / 100 to 0 and put them in
// the first range. The ranges start at 1000, 1400, 1700, 2100 and 2500 m.
int DistanceRange(int distance) {
  if (distance < 1000) return -1;
  const int b = (distance - 1000) / 100;
  if (b <= 3) return 0;
  if (b <= 6) return 1;
  if (b <= 10) return 2;
  if (b <= 14) return 3;
  return 4;
}

int ClassCategory(uint8_t classCode) {
  // Dropping the low two bits makes four neighbouring codes count as one: 20 to 23 all read as 20,
  // category 1. Codes in the gaps, such as 24 to 35, have no category.
  const int c = classCode & 0xFC;
  if (c >= 4 && c <= 15) return 0;
  if (c >= 16 && c <= 23) return 1;
  if (c >= 36 && c <= 43) return 2;
  if (c >= 56 && c <= 67) return 3;
  if ((c >= 128 && c <= 131) || (c >= 144 && c <= 147)) return 4;
  if (c >= 160 && c <= 163) return 5;
  if (c >= 176 && c <= 179) return 6;
  if (c >= 192 && c <= 195) return 7;
  return -1;
}

// Gives 1 when b is the higher class, -1 when it is the lower and 0 when both share a category or
// both have none. With a = 40 and b = 60 the categories are 2 and 3, so the result is 1.
int CompareClass(uint8_t a, uint8_t b) {
  // No category reads as the byte 255: above every category.
  const auto rank = [](uint8_t c) { return static_cast<uint8_t>(ClassCategory(c)); };
  if (rank(b) > rank(a)) return 1;
  if (rank(b) < rank(a)) return -1;
  return 0;
}

// One to three weeks have a class each and four to six share class 3. Beyond that the layoff limit
// divides: with a limit of 10, nine weeks give 4 and ten give 5.
int IntervalClass(int weeks, int layoffWeeks) {
  if (weeks <= 0) return -1;
  if (weeks <= 3) return weeks - 1;
  if (weeks <= 6) return 3;
  return weeks < layoffWeeks ? 4 : 5;
}

int GateSide(int runners, int horseNo) {
  if (runners == 0) return -1;
  // A side is a quarter of the field, but two gates when there are seven runners or fewer. With 16
  // runners, 1 to 4 are side 0 and 13 to 16 side 2. In tiny fields the sides overlap and the low
  // side wins, as for number 2 of 3.
  const int q = runners > 7 ? runners / 4 : 2;
  if (horseNo <= q) return 0;
  if (horseNo > runners - q) return 2;
  return 1;
}

// Without a fourth-corner position there is no class, even if the horse led earlier. Leading at
// any of the three corners gives 0; otherwise thirds of the field decide. With 16 runners a third
// is 5, so up to 6th is class 1, 7th to 11th class 2 and the rest class 3. Mind the parameter
// order: corner 4 comes before corner 3.
int Corner4Class(int runners, int corner2, int corner4, int corner3) {
  if (corner4 == 0) return -1;
  if (corner2 == 1 || corner3 == 1 || corner4 == 1) return 0;
  const int third = runners / 3;
  if (corner4 <= third + 1) return 1;
  if (corner4 > third * 2 + 1) return 3;
  return 2;
}

// Walks to higher indexes, so it relies on older runs following newer ones. A run that itself ends
// a layoff gives 0, the next one after it 1, and 4 means four or more. It gives -1 when the list
// ends, or a run has another status, before a layoff is found.
int RunsSinceLayoff(const std::vector<OS_UD>& runs, size_t from, int layoffWeeks) {
  int n = 0;
  for (size_t i = from; i < runs.size(); ++i) {
    const OS_UD& run = runs[i];
    if (run.OSStatus < 1 || run.OSStatus > 3) return -1;
    if (run.OSKankaku >= layoffWeeks) return n;
    if (++n >= 4) return 4;
  }
  return -1;
}

// Rounds tenths up, so a value just over a limit moves to the next class. With limits 40, 45, 50
// and so on, 450 becomes 45 and stays in class 1, while 451 becomes 46 and class 2. The limits
// must ascend; the seventh is not read, as class 6 has no upper end.
int PciClass(int pci, const std::array<int, 7>& t) {
  const int k = (pci + 9) / 10;
  if (k <= 0) return -1;
  for (int c = 5; c >= 0; --c) {
    if (k > t[static_cast<size_t>(c)]) return c + 1;
  }
  return 0;
}

std::array<int, 7> PciThresholds(PciRange range) {
  std::array<int, 7> t{};
  for (int o = 0; o < 7; ++o) t[static_cast<size_t>(o)] = range.low + range.step * o;
  return t;
}

std::array<std::string, 7> PciLabels(const std::array<int, 7>& thresholds) {
  std::array<std::string, 7> labels;
  for (size_t o = 0; o < 6; ++o) labels[o] = SJ(u8"  ～") + StrFormat("%2d", thresholds[o]);
  // The last class is open-ended, so its label carries no number.
  labels[6] = SJ(u8"  ～");
  return labels;
}

// Picks the seven distance buckets to show around the reference race. Jump references use one
// fixed window, and a distance of 0 takes the first.
std::array<int, 7> DosuDistanceWindow(CourseFlags flags, int distance) {
  int p = 0;
  if ((flags & kCourseJump) != 0) {
    p = kDosuJumpWindow;
  } else if (distance != 0) {
    p = (distance - 1000) / 100;
  }
  // A distance outside the tables takes the nearest window.
  std::array<int, 7> out{};
  if ((flags & kDosuSurfaceBits) == kCourseDirt) {
    // The clamp works on a signed value before the cast; a distance under 1000 m could otherwise
    // turn into a huge index.
    const int start = kDosuDirtStart[static_cast<size_t>(std::clamp(p, 0, static_cast<int>(kDosuDirtStart.size()) - 1))];
    for (size_t i = 0; i < out.size(); ++i) out[i] = kDosuDirtBuckets[static_cast<size_t>(start) + i];
  } else {
    const int start = kDosuTurfStart[static_cast<size_t>(std::clamp(p, 0, static_cast<int>(kDosuTurfStart.size()) - 1))];
    for (size_t i = 0; i < out.size(); ++i) out[i] = kDosuTurfBuckets[static_cast<size_t>(start) + i];
  }
  return out;
}

std::string DosuBucketLabel(CourseFlags flags, int v) {
  // Bucket values are hundreds of metres, but 11 is labelled 1150 m; the others show their plain
  // hundreds.
  return std::string(SurfaceLetter(flags)) + StrFormat("%4dm", v == 11 ? 1150 : v * 100);
}

// The CSV form gives four numbers, the last one being everything from fourth place down, and its
// empty text keeps the three commas so the columns stay aligned. The screen form adds a rate.
std::string DosuCellText(const DosuWords& counts, bool csvForm, bool sixCounts, int rateMode) {
  const int64_t runs = SumDosuWords(counts);
  if (csvForm) {
    if (runs == 0) return ",,,";
    return StrFormat("%1d,%1d,%1d,%1d", counts[0], counts[1], counts[2], counts[3] + counts[4] + counts[5]);
  }
  if (runs == 0) return SJ(u8"(未)");
  const double rate = DosuRateOfWords(counts, std::clamp(rateMode, 0, 2) + 1);
  if (sixCounts) return DosuTextWords(counts, 6, 2) + StrFormat(" %5.1f", rate);
  const int n = static_cast<int>(runs);
  return DosuTextWords(counts, 4, 2) +
         (n < 100 ? StrFormat(" (%2d)%5.1f%%", n, rate) : StrFormat("(%3d)%5.1f%%", n, rate));
}

namespace {

// The best time of a bucket: a run with a time replaces a missing or slower
// one, or an equal one at a worse position.
void UpdateDosuBest(DosuBest& b, const OS_UD& r, int position) {
  const int t = r.OSTime;
  // While no time is stored, even a run without one is taken, so the place and position are filled
  // in until a timed run replaces them.
  const bool better = b.time == 0 || (t != 0 && t < b.time) ||
                      (t != 0 && t == b.time && position > 0 && (b.position == 0 || position < b.position));
  if (better) {
    b.time = t;
    b.last3f = r.OSAgari;
    b.place = r.OSJyoCD.str();
    b.position = position;
  }
  // The highest corrected time is kept apart from the fastest run and may come from another one.
  // The any flag makes the first run set it outright, so a negative value isn't lost to the
  // initial one.
  b.hosei = b.any ? std::max(b.hosei, static_cast<int>(r.OSHoseiTime)) : static_cast<int>(r.OSHoseiTime);
  b.any = true;
}

// Rows 1 to 5 of "騎手別": the first entry, then the counted jockeys by wins,
// 2nd places and so on (their counts as text, sorted; the last first).
void RankJockeys(UmaDosu& d) {
  std::vector<std::pair<std::string, int>> ranked;
  // The name list can be longer than the counter table, so only names that have counters are
  // ranked.
  const int counted = std::min(static_cast<int>(d.jockeys.size()), kDosuJockeys);
  for (int i = 0; i < counted; ++i) {
    const std::string prefix =
        i == 0 ? std::string("99-99-99-99-99-99") : DosuTextWords(d.jockey[static_cast<size_t>(i)], 6, 2);
    ranked.emplace_back(prefix + d.jockeys[static_cast<size_t>(i)], i);
  }
  std::sort(ranked.begin(), ranked.end());
  for (size_t row = 0; row < d.jockeyRows.size() && row < ranked.size(); ++row) {
    d.jockeyRows[row] = ranked[ranked.size() - 1 - row].second;
  }
}

// Takes the highest categories with runs; 0 to 2 qualify even when empty, so three slots are
// always filled. Runs in categories 5 and 3 alone show 5, 3, 2. If the reference is category 1,
// below that last 2, the list becomes the open-and-above total, 2 and 1.
std::array<int, 3> DosuShownClasses(const UmaDosu& d, uint8_t refClass) {
  std::array<int, 3> shown{};
  size_t n = 0;
  for (int c = 7; c >= 0 && n < shown.size(); --c) {
    if (c <= 2 || SumDosuWords(d.classCategory[static_cast<size_t>(c)]) > 0) shown[n++] = c;
  }
  const int own = ClassCategory(refClass);
  if (own >= 0 && own <= 3 && own < shown[2]) shown = {kDosuOpenAndAbove, shown[2], own};
  return shown;
}

// Compares top-two finishes at popularity 4 to 6 (u) and 7 or lower (v) with all of them. With u =
// 3, v = 0 and 5 in all, the share 0.6 passes 0.4 and u > 2 gives 3. The zero test comes first to
// avoid dividing by zero.
int LongShotNote(const UmaDosu& d) {
  const int u = DosuTop2(d.popularity[2]);
  const int v = DosuTop2(d.popularity[3]);
  const int w = u + v;
  int all = 0;
  for (const DosuWords& c : d.popularity) all += DosuTop2(c);
  if (all == 0 || static_cast<double>(w) / all <= 0.4) return 0;
  if (v >= 2) return 1;
  return w > 3 || u > 2 ? 3 : 0;
}

}  // namespace

// Runs that passes rejects are left out of the counters, though RunsSinceLayoff still walks over
// them. An empty passes accepts every run.
UmaDosu CountUmaDosu(const std::vector<OS_UD>& runs, const UmaDosuRef& ref, const UmaDosuOptions& o,
                     const std::function<bool(size_t)>& passes) {
  UmaDosu d;
  d.pciThresholds = PciThresholds(o.pci);
  d.pciLabels = PciLabels(d.pciThresholds);
  // Added before the loop, the reference jockey gets index 0, the entry RankJockeys puts first.
  if (ref.jockeyCode > 0) d.jockeys.push_back(ref.jockeyName);
  const CourseFlags refSurface = ref.flags & kDosuSurfaceBits;
  const bool refCentral = ref.place >= 1 && ref.place <= 10;
  for (size_t i = 0; i < runs.size(); ++i) {
    const OS_UD& r = runs[i];
    if (IsEndEntry(r)) break;
    if (r.OSStatus < 1 || r.OSStatus > 3) continue;
    // Cancelled or excluded before the start: not a run.
    if (r.OSIjyo >= 1 && r.OSIjyo <= 3) continue;
    if (passes && !passes(i)) continue;
    ++d.counted;
    const int place = StrToIntZ(r.OSJyoCD.view());
    const bool central = place >= 1 && place <= 10;
    int pos = o.confirmedOrder ? r.OSKakutei : r.OSNyusen;
    // Away from places 1 to 10, a zero in the chosen order falls back to OSKakutei.
    if (!central && pos == 0) pos = r.OSKakutei;
    const CourseFlags surface = r.OSCourseFlags & kDosuSurfaceBits;

    AddDosuWord(d.all, pos);
    if (surface == 0) AddDosuWord(d.turf, pos);
    if (surface == kCourseDirt) AddDosuWord(d.dirt, pos);

    // These tables compare like with like: only runs on the reference race's surface enter,
    // whatever the surface option says.
    if (surface == refSurface) {
      if (r.OSBaba >= 1 && r.OSBaba <= 4) AddDosuWord(d.going[r.OSBaba - 1u], pos);
      if ((r.OSCourseFlags & kCourseJump) == 0 && r.OSKyori >= 1000 && r.OSKyori <= 3699) {
        // The 3699 m limit keeps this index at 26 or below.
        const size_t b = (r.OSKyori - 1000u) / 100u;
        UpdateDosuBest(d.best[b], r, pos);
        AddDosuWord(d.distance[b], pos);
        AddDosuWord(d.distanceRange[static_cast<size_t>(DistanceRange(r.OSKyori))], pos);
      }
      if (r.OSTrackCD == ref.trackCode && r.OSKyori == ref.distance && refCentral && place == ref.place) {
        AddDosuWord(d.sameCourse, pos);
      }
      if (const int c = PciClass(r.OSPci, d.pciThresholds); c >= 0) AddDosuWord(d.pci[static_cast<size_t>(c)], pos);
    }

    // Zero takes every surface; otherwise the option is the surface bits plus one, so 1 keeps
    // turf. Everything counted above this line ignores the option.
    if (o.surface != 0 && o.surface != surface + 1) continue;
    AddDosuWord(d.place[central ? static_cast<size_t>(place - 1) : 10], pos);
    const int direction = CourseDirection(FullYear(r.OSYear.view()), place, r.OSKyori, r.OSCourseFlags);
    if (direction >= 0 && direction <= 2) AddDosuWord(d.direction[static_cast<size_t>(direction)], pos);
    if (const int c = NinkiClass(r.OSNinki); c >= 1) AddDosuWord(d.popularity[static_cast<size_t>(c - 1)], pos);
    if (const int c = FieldSizeClass(r.OSTorokuTosu); c >= 0) AddDosuWord(d.fieldSize[static_cast<size_t>(c)], pos);
    if (const int c = KinryoClass(r.OSFutan); c >= 0) AddDosuWord(d.weight[static_cast<size_t>(c)], pos);
    if (const int month = StrToIntZ(r.OSMonth.view()); month >= 1 && month <= 12) {
      // Entries 1 to 4 are the quarters, so May gives 1 + 4 / 3 = 2; entry 0 counts runs in the
      // reference month, which are therefore counted twice.
      AddDosuWord(d.season[static_cast<size_t>(1 + (month - 1) / 3)], pos);
      if (month == ref.month) AddDosuWord(d.season[0], pos);
    }
    if (central) {
      if (const int c = ClassCategory(r.OSClass); c >= 0) {
        AddDosuWord(d.classCategory[static_cast<size_t>(c)], pos);
        // Categories 4 and up are also summed in one entry, which DosuShownClasses can show in
        // their place.
        if (c >= 4) AddDosuWord(d.classCategory[kDosuOpenAndAbove], pos);
      }
      // The reference comes first, so -1 means the run was in a lower class and 1 in a higher one.
      const int rel = CompareClass(ref.classCode, r.OSClass);
      if (rel == -1) AddDosuWord(d.relativeClass[0], pos);
      if (rel == 1) AddDosuWord(d.relativeClass[1], pos);
    }
    if (r.OSTenko >= 3 && r.OSTenko <= 6) AddDosuWord(d.rain, pos);
    if (const int c = GateSide(r.OSTorokuTosu, StrToIntZ(r.OSUmaban.view())); c >= 0) {
      AddDosuWord(d.gate[static_cast<size_t>(c)], pos);
    }
    if (const int c = Corner4Class(r.OSTorokuTosu, r.OSCorner2, r.OSCorner4, r.OSCorner3); c >= 0) {
      AddDosuWord(d.corner4[static_cast<size_t>(c)], pos);
    }
    if (const int c = IntervalClass(r.OSKankaku, o.layoffWeeks); c >= 0) {
      AddDosuWord(d.interval[static_cast<size_t>(c)], pos);
    }
    // The full list and the run's own index are passed. A run straight off a layoff returns 0 and
    // isn't counted here.
    if (const int k = RunsSinceLayoff(runs, i, o.layoffWeeks); k >= 1 && k <= 4) {
      AddDosuWord(d.layoff[static_cast<size_t>(k - 1)], pos);
    }
    const std::string jockey = r.OSKisi.KCName.str();
    auto at = std::find(d.jockeys.begin(), d.jockeys.end(), jockey);
    // Uses the iterator that insert returns, since growing the vector can invalidate the old one.
    // Names past the limit are still listed but get no counters.
    if (at == d.jockeys.end()) at = d.jockeys.insert(d.jockeys.end(), jockey);
    if (const auto index = at - d.jockeys.begin(); index < kDosuJockeys) {
      AddDosuWord(d.jockey[static_cast<size_t>(index)], pos);
    }
    // The body weight range covers only runs finished first or second with a known weight.
    if ((pos == 1 || pos == 2) && r.OSBataiju > 0) {
      d.bodyMin = std::min(d.bodyMin, static_cast<int>(r.OSBataiju));
      d.bodyMax = std::max(d.bodyMax, static_cast<int>(r.OSBataiju));
    }
  }
  RankJockeys(d);
  d.shownBuckets = DosuDistanceWindow(ref.flags, ref.distance);
  d.shownClasses = DosuShownClasses(d, ref.classCode);
  d.longShot = LongShotNote(d);
  return d;
}

}  // namespace zelq
