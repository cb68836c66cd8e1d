// The race, payout, result and runner tests of a race search.
#include "screens/racelist/dlog_search_tests.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "foundation/blank_text.h"
#include "foundation/class_code.h"
#include "foundation/course_flags.h"
#include "foundation/horse_ages.h"
#include "foundation/jv_layouts_race.h"
#include "foundation/number_parse.h"
#include "foundation/race_keys.h"
#include "foundation/race_names.h"
#include "foundation/run_times.h"
#include "foundation/running_style.h"
#include "foundation/str_format.h"
#include "foundation/text_replace.h"
#include "foundation/year_window.h"
#include "store/race_row_fields.h"
#include "store/race_text_lines.h"
#include "store/uma_mark_record.h"

namespace zelq {
namespace {

using jv::HrView;
using jv::RaView;
namespace ra = jv::Ra;
namespace hr = jv::Hr;
constexpr const race_row::RunnerLayout& kE = race_row::kIdxRunner;
// A race mark: 2 characters of kind and colour, then its text of 4.
constexpr int kRaceMarkText = 2, kRaceMarkTextLength = 4;


int EntryInt(std::string_view e, int offset, int length) { return FieldToInt(e, offset, length); }
std::string_view EntryText(std::string_view e, int offset, int length) { return FieldView(e, offset, length); }

// The distance's hundreds of metres: two of them make a lap of the timing.
constexpr auto kKyoriHundreds = ra::Kyori.Part(0, 2);
// Corner k's (1-4) passing order in a runner's values: two digits each.
constexpr int CornerAt(int k) { return kE.corner1 + 2 * (k - 1); }

// Both ends belong to the range.
bool InRange(int64_t v, int64_t low, int64_t high) { return v >= low && v <= high; }
// A missing order or popularity (0) counts as 28, so it passes the full range 1 to 28 but fails
// one that stops earlier, such as 1 to 3.
int OrMax(int v) { return v == 0 ? 28 : v; }

bool IsJump(int tc) { return tc >= 51 && tc <= 59; }

// The entries without the blank slots after the last runner, as TrimBlanks
// gives them: the blank end is skipped eight bytes at a time first (bytes up
// to 0x20 are never part of a double-byte character), one blank byte kept
// so that TrimBlanks sees the same characters.
std::string_view TrimEntries(std::string_view entries) {
  size_t tail = entries.size();
  // At least 9 bytes are required so that one is always left in front of the eight removed; the
  // result never shrinks to nothing here.
  while (tail >= 9) {
    uint64_t w;
    // memcpy reads at any alignment, and the byte order is irrelevant because the test asks only
    // whether some byte is not blank. 0x20 + 0x5F is 0x7F with the top bit clear, 0x21 + 0x5F is
    // 0x80 with it set, and bytes from 0x80 up are caught by `| w`.
    std::memcpy(&w, entries.data() + tail - 8, 8);
    // A byte above 0x20 sets its top bit here (a carry comes only from one).
    if ((((w + 0x5F5F5F5F5F5F5F5FULL) | w) & 0x8080808080808080ULL) != 0) break;
    tail -= 8;
  }
  return TrimBlanks(tail < entries.size() ? entries.substr(0, tail + 1) : entries);
}

int RaceTrackCode(const RaView& r) { return r.Int(ra::TrackCD); }

int FirstPrize(const RaView& r) {
  // The first six of eight digits: units of 10,000 yen.
  const int before = r.Int(ra::HonsyokinBefore.Part(0, 6));
  // A nonzero HonsyokinBefore wins over Honsyokin. Digits "00050000" read as 500 from their first
  // six.
  return before != 0 ? before : r.Int(ra::Honsyokin.Part(0, 6));
}

bool InOutMatches(uint8_t set, int tc) {
  // Jump codes lie above 50, so a jump race fails whichever in/out item is chosen.
  if (tc > 50) return false;
  if (tc == kTrackTurfStraight || tc == kTrackDirtStraight) return InSet(set, kInOutStraight);
  switch (tc) {
    case kTrackTurfLeftOuter:
    case kTrackTurfLeftInnerToOuter:
    case kTrackTurfLeftOuterToInner:
    case kTrackTurfLeftOuterTwice:
    case kTrackTurfRightOuter:
    case kTrackTurfRightInnerToOuter:
    case kTrackTurfRightOuterToInner:
    case kTrackTurfRightOuterTwice:
    case kTrackDirtRightOuter:
      return InSet(set, kInOutOuter);
    default:
      return InSet(set, kInOutOther);
  }
}

// Halves to the even neighbour, of a non-negative numerator over `den`.
int RoundHalfEven(int num, int den) {
  const int q = num / den, rem = num % den;
  if (2 * rem > den) return q + 1;
  if (2 * rem < den) return q;
  // Doubling the remainder keeps the test in integers. 500 / 200 leaves exactly half over 2 and
  // stays 2; 700 / 200 leaves half over 3 and becomes 4.
  return q % 2 == 0 ? q : q + 1;
}


// Whether `within` occurs among the first at + 1 characters.
bool EqualAt(std::string_view s, int at, std::string_view within) {
  // `at` counts from 0, so at 6 covers seven characters; a shorter text is searched whole.
  return s.substr(0, std::min(s.size(), static_cast<size_t>(at) + 1)).find(within) != std::string_view::npos;
}

// Payout field group: entries of a bet type and their values.
struct PayGroup {
  // The getter is a plain function pointer taking the entry's index, and `count` is how many
  // entries EntriesMatch may ask it for.
  int count;
  int32_t (*value)(const HrView&, int);
};

// One function per record field, made by the template, so that PayGroup can point at a field
// without capturing anything.
template <auto& F>
int32_t Get(const HrView& h, int i) { return h.Int(F, i); }

// Looks at the first two digits of the quinella combination. When they read 0, the Rensho cases
// below fall back to the bracket quinella.
bool HasUmaren(const HrView& h) { return h.Int(hr::PayUmarenKumi.Part(0, 2)) > 0; }

// A payout or popularity test over one bet type's entries in order: a zero
// value fails, a value in range passes; when none is in range it fails.
bool EntriesMatch(const HrView& h, const PayGroup& g, int64_t low, int64_t high) {
  for (int i = 0; i < g.count; ++i) {
    const int32_t v = g.value(h, i);
    // The first zero ends the list: with 150, 0, 9000 and a range from 1000 up, the answer is
    // false and 9000 is never looked at.
    if (v == 0) return false;
    if (InRange(v, low, high)) return true;
  }
  return false;
}

// The counts follow the number of entries per bet type, as in PopularitiesOf. Any value without a
// case of its own is tested against the trifecta payouts.
PayGroup PayoutsOf(const HrView& h, int baken2) {
  switch (baken2) {
    case kPayPlace:
      return {5, &Get<hr::PayFukusyoPay>};
    case kPayRensho:
      return HasUmaren(h) ? PayGroup{3, &Get<hr::PayUmarenPay>}
                          : PayGroup{3, &Get<hr::PayWakurenPay>};
    case kPayUmaren:
      return {3, &Get<hr::PayUmarenPay>};
    case kPayWakuren:
      return {3, &Get<hr::PayWakurenPay>};
    case kPayWide:
      return {7, &Get<hr::PayWidePay>};
    case kPayUmatan:
      return {6, &Get<hr::PayUmatanPay>};
    case kPaySanrenpuku:
      return {3, &Get<hr::PaySanrenpukuPay>};
    default: return {6, &Get<hr::PaySanrentanPay>};
  }
}

PayGroup PopularitiesOf(const HrView& h, int baken) {
  switch (baken) {
    case kPopUmaren:
      return {3, &Get<hr::PayUmarenNinki>};
    case kPopWakuren:
      return {3, &Get<hr::PayWakurenNinki>};
    case kPopWide:
      return {7, &Get<hr::PayWideNinki>};
    case kPopRensho:
      return HasUmaren(h) ? PayGroup{3, &Get<hr::PayUmarenNinki>}
                          : PayGroup{3, &Get<hr::PayWakurenNinki>};
    case kPopUmatan:
      return {6, &Get<hr::PayUmatanNinki>};
    case kPopSanrenpuku:
      return {3, &Get<hr::PaySanrenpukuNinki>};
    default: return {6, &Get<hr::PaySanrentanNinki>};
  }
}

// The mark of horse p in a horse-mark record: 6 characters of the race
// mark, then 2 per horse number 1..18; beyond horse 18 blank.
std::string_view HorseMark(std::string_view record, int p) {
  // An empty mark counts as blank in UmaMarkMatches, so horses above 18 fail every mark condition
  // that is switched on.
  if (p < 1 || p > 18) return {};
  return FieldView(record, marks::UmaMarkAt(p), static_cast<int>(marks::kUmaMarkSize));
}

bool UmaMarkMatches(const std::bitset<128>& set, bool all, int markSet, std::string_view record, int p,
                    SearchLookups& lookups) {
  // With nothing selected the condition is off and the runner passes without a lookup. `all`
  // accepts any mark that is not blank, whatever its index; otherwise the index must be one of the
  // selected ones.
  if (set.none() && !all) return true;
  const std::string_view mark = HorseMark(record, p);
  if (all) return !TrimBlanks(mark).empty();
  if (TrimBlanks(mark).empty()) return false;
  const int q = lookups.UmaMarkIndex(markSet, mark);
  // The range check comes before test(), which throws for a position outside the bitset. A mark
  // without a usable index fails.
  return q >= 0 && q <= 127 && set.test(static_cast<size_t>(q));
}

}  // namespace

// Class of the race as the class list counts it (1 新馬 .. 10 Ｇ１); 0 none.
bool ClassMatches(uint16_t set, int c) {
  // Expects a code with its two low bits cleared, as RaceMatches passes it. The list items don't
  // follow the code order: 4 is item 2, 8 is item 3 and 12 is item 1. Item 11 takes in 144 to 192
  // together, and 144 also answers to item 7.
  auto has = [set](int i) { return InSet(set, i); };
  if (c == 4) return has(2);
  if (c == 8) return has(3);
  if (c == 12) return has(1);
  if (c >= 16 && c <= 28) return has(4);
  if (c >= 32 && c <= 52) return has(5);
  if (c >= 56 && c <= 80) return has(6);
  if (c == 128) return has(7);
  if (c == 144) return has(7) || has(11);
  if (c == 160) return has(8) || has(11);
  if (c == 176) return has(9) || has(11);
  if (c == 192) return has(10) || has(11);
  // A code outside the list passes whatever is selected.
  return true;
}

bool GenteiMatches(uint16_t set, std::string_view sym) {
  // Missing characters count as blanks, so a short symbol text is never read past its end.
  const char s1 = sym.size() > 0 ? sym[0] : ' ', s2 = sym.size() > 1 ? sym[1] : ' ',
             s3 = sym.size() > 2 ? sym[2] : ' ';
  auto has = [set](int i) { return InSet(set, i); };
  // One selected item is enough. Each looks at a single character of the symbol: "A24" satisfies
  // item 4 by its A, item 1 by its 2 and item 6 by its 4.
  return (has(1) && s2 == '2') || (has(2) && s2 == '0') || (has(3) && s2 == '4') ||
         (has(4) && s1 == 'A') || (has(5) && s1 == 'B') || (has(6) && s3 == '4') ||
         (has(7) && s3 == '1') || (has(8) && s1 == 'N') || (has(9) && s3 == '2') ||
         (has(10) && s1 >= 'C' && s1 <= 'L') || (has(11) && s2 == '3');
}

bool ShubetsuMatches(uint8_t set, int k) {
  // These four codes fail for any selection, while other codes not named below pass. 18 and 19
  // share the items of 13 and 14.
  if (k >= 21 && k <= 24) return false;
  if (k == 11) return InSet(set, 1);
  if (k == 12) return InSet(set, 2);
  if (k == 13 || k == 18) return InSet(set, 3);
  if (k == 14 || k == 19) return InSet(set, 4);
  return true;
}

bool InHalves(const std::bitset<256> (&set)[2], int q) {
  // The 512 indexes are split over two sets of 256: 300 is bit 44 of the second. The 9999 that
  // RaceMarkListsMatch checks for is out of range and so never matches.
  if (q < 0 || q > 511) return false;
  return set[q / 256].test(static_cast<size_t>(q % 256));
}

int FindCodeInList(std::string_view list, std::string_view code) {
  // Steps by whole codes, so in "0010100202" the text "10100", which spans two codes, is not
  // found, while "00202" gives 2. Positions count from 1 to leave 0 for "not in the list"; a
  // broken piece at the end is ignored.
  const size_t n = list.size() / 5;
  for (size_t i = 0; i < n; ++i) {
    if (list.substr(i * 5, 5) == code) return static_cast<int>(i) + 1;
  }
  return 0;
}

bool CodeAtPosition(std::string_view list, std::string_view code, int n) {
  // Takes the position FindCodeInList returns; 0 or a place past the end gives false rather than a
  // short compare.
  if (n < 1 || static_cast<size_t>(n) * 5 > list.size()) return false;
  return list.substr(static_cast<size_t>(n - 1) * 5, 5) == code;
}

int EarlyPace(std::string_view raRec, int c) {
  const RaView r(raRec);
  int sum = 0;
  for (int i = 0; i < c && i < ra::LapTime.count; ++i) sum += r.Int(ra::LapTime, i);
  const int t = r.Int(ra::Kyori) % 200;
  // When the distance is no multiple of 200 the first lap is the short one, so the sum falls short
  // and the next lap is added in proportion. At 1700 m with c 3 the laps cover 500 m; half of a
  // fourth lap of 123 is 61.5, rounded to 62.
  if (t != 0 && c < ra::LapTime.count) sum += RoundHalfEven(r.Int(ra::LapTime, c) * (200 - t), 200);
  return sum;
}

int ClosingTime(std::string_view raRec, int c) {
  const RaView r(raRec);
  // The number of laps, a short first one included: 1600 m gives 8, 1700 m gives 9, 1150 m gives
  // 6.
  const int w = (RaView(raRec).Int(kKyoriHundreds) + 1) / 2;
  int sum = 0;
  // Adds the last c laps: with 9 laps and c 3 these are laps 7 to 9, at indexes 6 to 8. The bounds
  // test skips laps before the first when c exceeds the lap count.
  for (int i = w - c + 1; i <= w; ++i) {
    if (i >= 1 && i <= ra::LapTime.count) sum += r.Int(ra::LapTime, i - 1);
  }
  return sum;
}

// Reads the corner orders from the last one back and looks for a "=" gap right behind one or two
// leaders. A blank corner is skipped, one without an early gap answers false at once, and one
// whose gap sits elsewhere near the front hands over to the corner before it.
bool HasRunawayLeader(std::string_view raRec) {
  const RaView r(raRec);
  const int n = r.Int(ra::TorokuTosu);
  for (int k = 3; k >= 0; --k) {
    std::string s(TrimBlanks(r.Text(ra::Jyuni, k)));
    if (s.empty()) continue;
    // Index 8 is where the gap falls behind the longest leading pair, as in "(*10,11)=". Checking
    // first saves the replacements for texts that can't match.
    if (!EqualAt(s, 8, "=")) return false;
    if (n > 9) {
      // Two-digit horse numbers become one letter each, 10 as A up to 18 as I, so that the fixed
      // positions tested below hold for every number: "(*10,11)=" turns into "(*A,B)=". The
      // conditions on n skip numbers the field can't contain.
      for (int i = 10; i <= 14; ++i) ReplaceFirst(s, StrFormat("%d", i), std::string(1, static_cast<char>('A' + i - 10)));
    }
    if (n > 14) {
      ReplaceFirst(s, "15", "F");
      ReplaceFirst(s, "16", "G");
    }
    if (n > 16) {
      ReplaceFirst(s, "17", "H");
      ReplaceFirst(s, "18", "I");
    }
    if (!EqualAt(s, 6, "=")) return false;
    // Position 1 is the gap behind a single leader, as in "7=", position 3 the gap behind two, as
    // in "7-3=".
    if ((s.size() > 1 && s[1] == '=') || (s.size() > 3 && s[3] == '=')) return true;
    // Two leaders side by side in brackets with a sign before the first, as in "(*7,3)=".
    if (s[0] == '(' && s.size() > 7 && s[5] == ')' && s[6] == '=') return true;
  }
  return false;
}

// Each test can only refuse, and most are skipped while their condition holds its off value: 0,
// empty, or the full range. A new condition needs such an off value too, or every search would
// start to filter by it.
bool RaceMatches(const TSrDlog& c, std::string_view raRec, SearchLookups& lookups) {
  const RaView r(raRec);
  const int tc = RaceTrackCode(r);
  const bool dirt = tc >= 23 && tc <= 29;
  const int k = r.Int(ra::SyubetuCD);
  const int distance = r.Int(ra::Kyori);
  const char grade = r.Char(ra::GradeCD);
  // Dirt codes are checked against the dirt going; everything else, jump races included, against
  // the turf going.
  if (c.Baba != 0 && !InSet(c.Baba, dirt ? r.Int(ra::DirtBabaCD) : r.Int(ra::SibaBabaCD))) return false;
  if (c.Tenko != 0 && !InSet(c.Tenko, r.Int(ra::TenkoCD))) return false;
  if (c.Juryo != 0 && !InSet(c.Juryo, r.Int(ra::JyuryoCD))) return false;
  if (c.TokuNo > 0 && r.Int(ra::TokuNum) != c.TokuNo) return false;
  if (c.NKai != 0) {
    // The running number counts for these six grade letters only; any other race fails once NKai
    // is set.
    const bool graded = (grade >= 'A' && grade <= 'C') || (grade >= 'F' && grade <= 'H');
    if (!graded || r.Int(ra::Nkai) != c.NKai) return false;
  }
  if (!c.RaceName.empty() && AbbrevRaceName(r.Text(ra::Hondai), 0).find(c.RaceName) == std::string::npos) {
    return false;
  }
  if (c.JvTC != 0 && tc != c.JvTC) return false;
  if (c.Track != 0) {
    if (tc >= 10 && tc <= 22 && !InSet(c.Track, 0)) return false;
    if (tc >= 23 && tc <= 29 && !InSet(c.Track, 1)) return false;
    if (IsJump(tc) && !InSet(c.Track, 2)) return false;
  }
  // Narrowing the last-3F time or its rank shuts out jump races altogether, before a runner is
  // looked at.
  if (IsJump(tc) && !(c.Time3FLow == 0 && c.Time3FHigh == 999 && c.Rank3FLow == 1 && c.Rank3FHigh == 28)) {
    return false;
  }
  if (c.InOut != 0 && !InOutMatches(c.InOut, tc)) return false;
  if (!c.Course.empty() && TrimBlanks(r.Text(ra::CourseKubunCD)) != TrimBlanks(c.Course)) return false;
  if (c.Shubetsu != 0 && !ShubetsuMatches(c.Shubetsu, k)) return false;
  if (c.Class2 != 0) {
    const bool special = grade != ' ' && grade != '\0';
    if (!InSet(c.Class2, special ? 1 : 2)) return false;
  }
  if (c.Class1 != 0) {
    // Masking with 0xFC clears the two low bits, leaving the multiples of four that ClassMatches
    // compares with.
    int cls = EncodeClassCode(FieldToInt(raRec, race_row::kRaJyoken, 3), grade) & 0xFC;
    // For these race kinds 12 is moved to 16, so they answer to class item 4 instead of item 1.
    if (k >= 21 && k <= 24 && cls == 12) cls = 16;
    if (!ClassMatches(c.Class1, cls)) return false;
  }
  if (c.Gentei != 0 && !GenteiMatches(c.Gentei, r.Text(ra::KigoCD))) return false;
  const int runners = c.TousuKind == 1 ? r.Int(ra::SyussoTosu) : r.Int(ra::TorokuTosu);
  if (!InRange(runners, c.TousuLow, c.TousuHigh)) return false;
  if (!InRange(FirstPrize(r), c.ShoukinLow, c.ShoukinHigh)) return false;
  if (!InRange(distance, c.KyoriLow, c.KyoriHigh)) return false;
  if (!c.CourseG.empty() && !lookups.IsCourseInGroup(c.CourseG, race_text::RaceIdOf(raRec), tc, distance)) return false;
  auto paceOk = [&](int furlongs, int low, int high) {
    if (low == 0 && high == 999) return true;
    // The early section must be shorter than the race: 6 furlongs are refused at 1200 m, which
    // also keeps EarlyPace from summing the whole race.
    if (IsJump(tc) || furlongs * 200 >= distance) return false;
    return InRange(EarlyPace(raRec, furlongs), low, high);
  };
  if (!paceOk(c.LapF, c.TenLow, c.TenHigh)) return false;
  if (!paceOk(c.LapF2, c.Ten2Low, c.Ten2High)) return false;
  if (!(c.AgariLow == 0 && c.AgariHigh == 999)) {
    // The same lap count as in ClosingTime. 1200 m has 6 laps, so a Lap of 5 can be tested and one
    // of 6 is refused.
    const int laps = (RaView(raRec).Int(kKyoriHundreds) + 1) / 2;
    if (IsJump(tc) || c.Lap >= laps) return false;
    if (!InRange(ClosingTime(raRec, c.Lap), c.AgariLow, c.AgariHigh)) return false;
  }
  if (c.Oonige != 0 && !HasRunawayLeader(raRec)) return false;
  return true;
}

// True as soon as one of these conditions leaves its default. The numbers must stay equal to the
// defaults of the record and to the off values in PayoutMatches, or the test would be asked for
// without need or left out.
bool NeedsPayoutTest(const TSrDlog& c) {
  return c.TanLow != 100 || c.TanHigh != 1000000 || c.RenLow != 100 || c.RenHigh != 100000000 ||
         c.Baken != kPopNone || c.CNinki1Low != 1 || c.CNinki1High != 28;
}

bool PayoutMatches(const TSrDlog& c, std::string_view hrRec) {
  // A missing or foreign record fails even when each payout condition is at its default.
  if (!hrRec.starts_with("HR")) return false;
  const HrView h(hrRec);
  if ((c.TanLow != 100 || c.TanHigh != 1000000) &&
      !EntriesMatch(h, PayGroup{3, &Get<hr::PayTansyoPay>}, c.TanLow, c.TanHigh)) {
    return false;
  }
  if ((c.RenLow != 100 || c.RenHigh != 100000000) && !EntriesMatch(h, PayoutsOf(h, c.Baken2), c.RenLow, c.RenHigh)) {
    return false;
  }
  if (c.Baken != kPopNone &&
      !EntriesMatch(h, PopularitiesOf(h, c.Baken), c.HaiNinLow, c.HaiNinHigh))
    return false;
  return true;
}

bool RaceMarksMatch(const TSrDlog& c, std::string_view raceKey, SearchLookups& lookups) {
  return RaceMarkListsMatch(c.AllRMark1, c.RMark1, c.AllRMark2, c.RMark2, c.RMark2Kind, raceKey, lookups);
}

// Both conditions must hold when set. The second looks at the one kind chosen by kind2, counted
// from 0 and hence the + 1; the first is content if any of kinds 1 to 3 fits. `all1` and `all2`
// replace the selected sets.
bool RaceMarkListsMatch(bool all1, const std::bitset<256> (&set1)[2], bool all2, const std::bitset<256> (&set2)[2],
                        int kind2, std::string_view raceKey, SearchLookups& lookups) {
  auto markText = [&](int kind) { return lookups.RaceMark(raceKey, kind); };
  auto textOf = [](const std::string& mark) { return TrimBlanks(FieldView(mark, kRaceMarkText, kRaceMarkTextLength)); };
  if (all2) {
    const std::string m = markText(kind2 + 1);
    // Under `all2` any text will do, provided the lookup knows the mark, 9999 being the index
    // refused here.
    if (textOf(m).empty() || lookups.RaceMarkIndex(m) == 9999) return false;
  } else if (set2[0].any() || set2[1].any()) {
    const std::string m = markText(kind2 + 1);
    if (textOf(m).empty() || !InHalves(set2, lookups.RaceMarkIndex(m))) return false;
  }
  if (set1[0].any() || set1[1].any() || all1) {
    bool any = false;
    // Stops at the first kind that fits, sparing the remaining lookups.
    for (int kind = 1; kind <= 3 && !any; ++kind) {
      const std::string m = markText(kind);
      if (textOf(m).empty()) continue;
      any = all1 || InHalves(set1, lookups.RaceMarkIndex(m));
    }
    if (!any) return false;
  }
  return true;
}

// Works in two stages: one pass over the entries collects the placed horses, popularities and
// odds, then the conditions are tested on those tables. With UseIndex it also fills `ext`, by
// horse number, for RunnerMatches to read afterwards.
bool ResultMatches(const TSrDlog& c, std::string_view raceId, std::string_view entries, RaceExtIndex& ext,
                   SearchLookups& lookups) {
  // Trimming also takes blanks off the end of the last runner's entry; the 4 makes up for up to
  // four lost characters, so that runner is still counted.
  const int n = static_cast<int>((TrimEntries(entries).size() + 4) / kE.unit);
  // A negative gap means the pair is not complete yet: it holds minus the first time seen until
  // the second arrives. Parsed times of 945 and 947 give -945, then 2.
  int gap = -1, firstTime = 0;
  std::array<std::array<int, 3>, 4> placed{};  // by position 1..3: horse numbers
  std::array<int, 4> placedCount{};
  std::array<int, 29> byPopularity{};          // horse of popularity
  std::array<int, 29> oddsByPopularity{};
  std::array<int, 29> popularityOf{};          // of horse
  bool seenFirst = false, seenSecond = false;
  // The gap and the popularities are read only for the conditions that use
  // them: the default search tests the winner alone.
  const bool gapTested = !(c.Sa12Low == 0 && c.Sa12High == 999);
  // Any test below that reads byPopularity, oddsByPopularity or popularityOf must have its
  // condition in this list; otherwise the loop leaves those tables at 0 and the test sees no
  // popularity at all.
  const bool popularityTested =
      !(c.CNinki1Low == 1 && c.CNinki1High == 28) || !(c.CNinki2Low == 1 && c.CNinki2High == 28) ||
      !(c.CNinki3Low == 1 && c.CNinki3High == 28) || !(c.NNinkiChakuLow == 1 && c.NNinkiChakuHigh == 28) ||
      !(c.ONinOddsLow == 0 && c.ONinOddsHigh == 99999) || c.MNinOdds != 0 ||
      !(c.OddsRateLow == 0 && c.OddsRateHigh == 99999) || c.UseIndex;
  for (int h = 1; h <= n && h <= 28; ++h) {
    const std::string_view e = entries.substr(static_cast<size_t>(h - 1) * kE.unit);
    const int nyusen = EntryInt(e, kE.nyusen, 2), kakutei = EntryInt(e, kE.kakutei, 2);
    // The gap between the first two past the post; a second entry with
    // order 2 is ignored.
    if (gapTested && (nyusen == 1 || nyusen == 2) && !(nyusen == 2 && seenSecond)) {
      const int time = ParseTimeCode4(EntryText(e, kE.time, 4));
      if (!seenFirst) {
        seenFirst = true;
        firstTime = time;
        gap = -time;
      } else if (gap < 0) {
        // Entries come by horse number, so the second past the post may be met before the first;
        // the absolute difference makes the order irrelevant. Two horses with order 1 close the
        // gap between themselves, and a later order 2 leaves it alone.
        gap = std::abs(time - firstTime);
      }
      seenSecond = seenSecond || nyusen == 2;
    }
    const int f = c.ChakuType2 != 0 ? nyusen : kakutei;
    if (f >= 1 && f <= 3) {
      int& cnt = placedCount[static_cast<size_t>(f)];
      // Dead heats put several horses in one place. Three are stored; a further one overwrites the
      // last slot while the count stays at 3.
      placed[static_cast<size_t>(f)][static_cast<size_t>(cnt < 3 ? cnt : 2)] = h;
      if (cnt < 3) ++cnt;
    }
    if (!popularityTested) continue;
    const int pop = EntryInt(e, kE.ninki, 2);
    popularityOf[static_cast<size_t>(h)] = pop;
    if (pop >= 1 && pop <= 28) {
      byPopularity[static_cast<size_t>(pop)] = h;
      oddsByPopularity[static_cast<size_t>(pop)] = EntryInt(e, kE.odds, 4);
    }
  }
  auto entryOf = [&](int h) { return entries.substr(static_cast<size_t>(h - 1) * kE.unit); };
  // A gap still negative means one of the first two was not found, and the race fails.
  if (!(c.Sa12Low == 0 && c.Sa12High == 999) && (gap < 0 || !InRange(gap, c.Sa12Low, c.Sa12High))) return false;
  // A race without a winner, such as one not yet run, never passes, whatever the conditions. It
  // also guards the read of placed[1][0] below.
  if (placedCount[1] == 0) return false;
  // In a dead heat this is the winner with the lowest horse number.
  const int winnerTime = ParseTimeCode4(EntryText(entryOf(placed[1][0]), kE.time, 4));
  if (!InRange(winnerTime, c.TimeLow, c.TimeHigh)) return false;
  auto placeOk = [&](int f, int low, int high) {
    if (low == 1 && high == 28) return true;
    // Only the first two horses of a place are considered, and one of them in range is enough.
    for (int i = 0; i < placedCount[static_cast<size_t>(f)] && i < 2; ++i) {
      if (InRange(popularityOf[static_cast<size_t>(placed[static_cast<size_t>(f)][static_cast<size_t>(i)])], low,
                  high)) {
        return true;
      }
    }
    return false;
  };
  if (!placeOk(1, c.CNinki1Low, c.CNinki1High) || !placeOk(2, c.CNinki2Low, c.CNinki2High) ||
      !placeOk(3, c.CNinki3Low, c.CNinki3High)) {
    return false;
  }
  if (!(c.NNinkiChakuLow == 1 && c.NNinkiChakuHigh == 28)) {
    // A popularity nobody holds gives horse 0, and the race fails. The range check on NNinki
    // protects the 29-slot table.
    const int h = c.NNinki <= 28 ? byPopularity[c.NNinki] : 0;
    if (h == 0) return false;
    const std::string_view e = entryOf(h);
    const int f = c.ChakuType2 != 0 ? EntryInt(e, kE.nyusen, 2) : EntryInt(e, kE.kakutei, 2);
    if (!InRange(f, c.NNinkiChakuLow, c.NNinkiChakuHigh)) return false;
  }
  if (!(c.ONinOddsLow == 0 && c.ONinOddsHigh == 99999)) {
    const int odds = c.ONinki <= 28 ? oddsByPopularity[c.ONinki] : 0;
    if (odds == 0 || !InRange(odds, c.ONinOddsLow, c.ONinOddsHigh)) return false;
  }
  if (c.MNinOdds != 0) {
    const int m = c.MNinki;
    if (m > n || m < 1) return false;
    int at = 0;
    // Popularities can have holes, for instance when two horses share one, so the next one that
    // has odds stands in for m.
    for (int q = m; q <= 28 && at == 0; ++q) {
      if (oddsByPopularity[static_cast<size_t>(q)] != 0) at = q;
    }
    if (m == 1) {
      if (oddsByPopularity[1] == 0 || oddsByPopularity[1] < c.MNinOdds) return false;
    } else {
      if (at == 0 || oddsByPopularity[static_cast<size_t>(at)] < c.MNinOdds) return false;
      int before = 0;
      for (int q = m - 1; q >= 1 && before == 0; --q) {
        if (oddsByPopularity[static_cast<size_t>(q)] != 0) before = q;
      }
      // The odds must cross the limit exactly at m: with m 3, a limit of 100 and odds of 25, 60,
      // 120 the race passes, because 120 reaches the limit and 60 does not. For m 1 there is no
      // horse before, so only the limit is checked.
      if (before == 0 || oddsByPopularity[static_cast<size_t>(before)] >= c.MNinOdds) return false;
    }
  }
  if (!(c.OddsRateLow == 0 && c.OddsRateHigh == 99999) && c.RateNinki1 != c.RateNinki2) {
    const int a = c.RateNinki1 <= 28 ? oddsByPopularity[c.RateNinki1] : 0;
    const int b = c.RateNinki2 <= 28 ? oddsByPopularity[c.RateNinki2] : 0;
    if (a == 0 || b == 0) return false;
    // The rate is a percentage: odds of 20 against 80 give 25. Comparing a popularity with itself
    // is skipped above, as it would always be 100.
    const double rate = 100.0 * a / b;
    if (rate < c.OddsRateLow || rate > c.OddsRateHigh) return false;
  }
  // Beyond 18 runners the index tests are skipped and `ext` stays as the caller passed it.
  if (!c.UseIndex || n > 18) return true;
  ext = RaceExtIndex{};
  std::array<int, 19> horseByRank{};
  bool anyRank = false;
  for (int i = 1; i <= n; ++i) {
    const ExtIndexValue v = lookups.ExtIndex(c.ExtIndex, raceId, i, n);
    // This value on a single runner refuses the whole race.
    if (v.value == -999998) return false;
    ext.value[static_cast<size_t>(i)] = v.value;
    // A rank that doesn't fit the byte is stored as 0, which the tests read as no rank.
    ext.rank[static_cast<size_t>(i)] = static_cast<uint8_t>(v.rank >= 0 && v.rank <= 255 ? v.rank : 0);
    ext.gap[static_cast<size_t>(i)] = v.gap;
    if (v.rank >= 1 && v.rank <= 18) {
      // Horses sharing a rank overwrite each other, so the highest horse number stands for it.
      horseByRank[static_cast<size_t>(v.rank)] = i;
      anyRank = true;
    }
  }
  // With UseIndex a race without any rank fails, even when all index ranges are fully open.
  if (!anyRank) return false;
  auto horseRanked = [&](int rank) { return rank >= 1 && rank <= 18 ? horseByRank[static_cast<size_t>(rank)] : 0; };
  auto valueOk = [&](int rank, int low, int high) {
    if (low == 0 && high == 999999) return true;
    const int h = horseRanked(rank);
    const int v = h > 0 ? ext.value[static_cast<size_t>(h)] : 0;
    // A value of 0 counts as missing and fails once the range is narrowed, even if 0 lies inside
    // it.
    return v != 0 && InRange(v, low, high);
  };
  if (!valueOk(c.IndexRank1, c.IndexVR1Low, c.IndexVR1High) || !valueOk(c.IndexRank2, c.IndexVR2Low, c.IndexVR2High)) {
    return false;
  }
  auto popOk = [&](int rank, int low, int high) {
    if (low < 2 && high == 18) return true;
    const int h = horseRanked(rank);
    const int pop = h > 0 ? popularityOf[static_cast<size_t>(h)] : 0;
    return pop != 0 && InRange(pop, low, high);
  };
  if (!popOk(c.IndexRankN1, c.IndexNR1Low, c.IndexNR1High) || !popOk(c.IndexRankN2, c.IndexNR2Low, c.IndexNR2High)) {
    return false;
  }
  if (!(c.IndexOR1Low <= 1 && c.IndexOR1High == 99999)) {
    const int h = horseRanked(c.IndexRankO1);
    const int odds = h > 0 ? EntryInt(entryOf(h), kE.odds, 4) : 0;
    if (odds == 0 || !InRange(odds, c.IndexOR1Low, c.IndexOR1High)) return false;
  }
  if (!(c.IndexNN1Low < 2 && c.IndexNN1High == 18)) {
    if (c.IndexRankNN1 < 1 || c.IndexRankNN1 > 18) return false;
    // Goes the other way from popOk: from a popularity to the index rank of the horse holding it.
    const int h = byPopularity[c.IndexRankNN1];
    if (h == 0 || h > 18 || !InRange(ext.rank[static_cast<size_t>(h)], c.IndexNN1Low, c.IndexNN1High)) return false;
  }
  return true;
}

bool RunnerMatches(const TSrDlog& c, std::string_view e, int p, std::string_view marks3, std::string_view marks2,
                   std::string_view marks1, std::string_view raceId, int n, const RaceExtIndex& ext,
                   SearchLookups& lookups) {
  // The order first: every test is free of side effects, and the default
  // search (winners) refuses all but one runner of a race here.
  const int chaku = c.ChakuType != 0 ? EntryInt(e, kE.nyusen, 2) : EntryInt(e, kE.kakutei, 2);
  if (!InRange(OrMax(chaku), c.ChakuLow, c.ChakuHigh)) return false;
  const std::string_view kisi = EntryText(e, kE.kisiCode, 5), chok = EntryText(e, kE.chokCode, 5);
  // Pairs need at least two codes on both lists, which run in step: the trainer must stand at the
  // position where the jockey was found. With shorter lists the two are tested independently.
  if (c.KisiChokPair && c.Kishu.size() > 5 && c.Chokyo.size() > 5) {
    const int d = FindCodeInList(c.Kishu, kisi);
    if (d <= 0 || !CodeAtPosition(c.Chokyo, chok, d)) return false;
  } else {
    // Codes compare on their 5-character boundaries only.
    if (!c.Kishu.empty() && FindCodeInList(c.Kishu, kisi) == 0) return false;
    if (!c.Chokyo.empty() && FindCodeInList(c.Chokyo, chok) == 0) return false;
  }
  if (c.KisiShozoku != 0 && !InSet(c.KisiShozoku, lookups.KisiArea(StrToIntZ(kisi)))) return false;
  if (c.ChokShozoku != 0 && !InSet(c.ChokShozoku, lookups.ChokArea(StrToIntZ(chok)))) return false;
  const int a = EntryInt(e, kE.ijyo, 1);
  // 8 stands for any abnormality at all; other nonzero codes must match exactly. NoScratch drops 1
  // to 3 in addition.
  if (c.IjoCode == 8 && a == 0) return false;
  if (c.IjoCode != 0 && c.IjoCode != 8 && a != c.IjoCode) return false;
  if (c.NoScratch && a >= 1 && a <= 3) return false;
  if (!InRange(OrMax(EntryInt(e, kE.ninki, 2)), c.NinkiLow, c.NinkiHigh)) return false;
  if (!InRange(OrMax(EntryInt(e, CornerAt(3), 2)), c.Kaku3Low, c.Kaku3High)) return false;
  if (!InRange(OrMax(EntryInt(e, CornerAt(4), 2)), c.Kaku4Low, c.Kaku4High)) return false;
  if (!InRange(EntryInt(e, kE.wakuban, 1), c.WakuLow, c.WakuHigh)) return false;
  if (!InRange(p, c.UmabanLow, c.UmabanHigh)) return false;
  const int agari = EntryInt(e, kE.agari, 3);
  // A missing time (0) passes only while the range is fully open; the same pattern returns for the
  // finishing time and the win odds below.
  if (!(c.Time3FLow == 0 && c.Time3FHigh == 999) && (agari == 0 || !InRange(agari, c.Time3FLow, c.Time3FHigh))) {
    return false;
  }
  const std::string_view horseKey = EntryText(e, kE.umaKey, 8);
  // The horse key starts with a two-digit year, which FullYear widens before the comparison.
  if (!InRange(FullYear(horseKey.substr(0, std::min<size_t>(2, horseKey.size()))), c.GeneLow, c.GeneHigh)) {
    return false;
  }
  if (!(c.AgeLow == 2 && c.AgeHigh == 19) &&
      !InRange(UmaAgeAtYear(horseKey, PartOf(raceId, race_id::Year2)), c.AgeLow, c.AgeHigh)) {
    return false;
  }
  if (!(c.TaijuLow == 300 && c.TaijuHigh == 700) && !InRange(EntryInt(e, kE.bataiju, 3), c.TaijuLow, c.TaijuHigh)) {
    return false;
  }
  if (!(c.ZougenLow == -80 && c.ZougenHigh == 80)) {
    const std::string_view z = EntryText(e, kE.zogen, 4);
    if (TrimBlanks(z).empty()) return false;
    // The sign is the first character and the amount follows it: "-012" gives -12, while anything
    // but a minus counts as plus.
    const int v = StrToIntZ(z.substr(1)) * (z[0] == '-' ? -1 : 1);
    if (!InRange(v, c.ZougenLow, c.ZougenHigh)) return false;
  }
  if (!InRange(EntryInt(e, kE.futan, 3), c.KinryoLow, c.KinryoHigh)) return false;
  if (c.Minarai != 0 && !InSet(c.Minarai, EntryInt(e, kE.minarai, 1))) return false;
  if (c.Sex != 0 && !InSet(c.Sex, EntryInt(e, kE.sex, 1))) return false;
  const int time = ParseTimeCode4(EntryText(e, kE.time, 4));
  if (!(c.UTimeLow == 0 && c.UTimeHigh == 5999) && (time == 0 || !InRange(time, c.UTimeLow, c.UTimeHigh))) {
    return false;
  }
  if (!(c.ChakusaLow == 0 && c.ChakusaHigh == 999)) {
    const int sa = StrToIntZ(TrimBlanks(EntryText(e, kE.timeSa, 4)));
    if (time == 0 || sa == 9999) return false;
    // Kind 0 ignores the sign, the others turn a negative margin into 0: -3 becomes 3 in the first
    // case and 0 in the second.
    const int v = c.ChakusaKind == 0 ? std::abs(sa) : std::max(sa, 0);
    if (!InRange(v, c.ChakusaLow, c.ChakusaHigh)) return false;
  }
  if (c.Nigeuma) {
    const int k2 = EntryInt(e, CornerAt(2), 2), k3 = EntryInt(e, CornerAt(3), 2),
              k4 = EntryInt(e, CornerAt(4), 2);
    // The running style is worked out from corners 2 to 4 and the field size, so n must be the
    // runner count of the same race.
    if (CalcKyakusitu(k2, k3, k4, n) != kKyakusituNige) return false;
  }
  const int odds = EntryInt(e, kE.odds, 4);
  if (!(c.TanOddsLow == 10 && c.TanOddsHigh == 99999) && (odds == 0 || !InRange(odds, c.TanOddsLow, c.TanOddsHigh))) {
    return false;
  }
  if (c.Blinker && EntryText(e, kE.blinker, 1) != "1") return false;
  if (c.UseIndex) {
    // Horses above 18 have no index slot: they read rank 0 and value 0.
    const bool slot = p >= 1 && p <= 18;
    const int rank = slot ? ext.rank[static_cast<size_t>(p)] : 0;
    const int value = slot ? ext.value[static_cast<size_t>(p)] : 0;
    if (!(c.IndexRLow == 1 && c.IndexRHigh == 18) && !InRange(rank, c.IndexRLow, c.IndexRHigh)) return false;
    if (!(c.IndexVLow == -99999 && c.IndexVHigh == 999999) && !InRange(value, c.IndexVLow, c.IndexVHigh)) return false;
  }
  // Made only for the lookups that need it: most searches have none.
  auto runnerId = [&] { return std::string(PartOf(raceId, race_id::Race)) + StrFormat("%2.2d", p); };
  if (!(c.Rank3FLow == 1 && c.Rank3FHigh == 28)) {
    // Without a closing time there can be no rank, so the lookup is spared.
    if (agari == 0) return false;
    const int rank = lookups.AgariRank(runnerId());
    if (rank == 0 || !InRange(rank, c.Rank3FLow, c.Rank3FHigh)) return false;
  }
  if (c.CheckUma && !lookups.IsCheckHorse(horseKey)) return false;
  // Set 1 is fixed, while the other two are chosen by a kind counted from 0. The records arrive in
  // the order marks3, marks2, marks1, so take care not to swap them.
  if (!UmaMarkMatches(c.UMark1, c.AllUMark1, 1, marks1, p, lookups)) return false;
  if (!UmaMarkMatches(c.UMark2, c.AllUMark2, c.UMark2Kind + 1, marks2, p, lookups)) return false;
  if (!UmaMarkMatches(c.UMark3, c.AllUMark3, c.UMark3Kind + 1, marks3, p, lookups)) return false;
  if (!(c.FukuOddsLow == 10 && c.FukuOddsHigh == 9999)) {
    const int abnormality = EntryInt(e, kE.ijyo, 1);
    const int lo = lookups.FukuOddsLow(raceId, p, n, abnormality, c.NotP10);
    const int hi = lookups.FukuOddsHigh(raceId, p, n, abnormality);
    // A lower bound of 0 means no place odds. Leaving here also keeps the division in the default
    // case from dividing by 0.
    if (lo == 0) return false;
    switch (c.FukuOddsKind) {
      case kFukuOddsLow:
        if (!InRange(lo, c.FukuOddsLow, c.FukuOddsHigh)) return false;
        break;
      case kFukuOddsHigh:
        if (hi == 0 || !InRange(hi, c.FukuOddsLow, c.FukuOddsHigh)) return false;
        break;
      case kFukuOddsWhole:
        // The whole span from low to high has to lie inside the range.
        if (lo < c.FukuOddsLow || hi > c.FukuOddsHigh) return false;
        break;
      case kFukuOddsMean: {
        const int mean = (lo + hi) / 2;
        if (mean == 0 || !InRange(mean, c.FukuOddsLow, c.FukuOddsHigh)) return false;
        break;
      }
      default: {
        // The spread in tenths: low 15 and high 24 give 16, which is 1.6 times.
        const int ratio = hi * 10 / lo;
        if (ratio == 0 || !InRange(ratio, c.FukuOddsLow, c.FukuOddsHigh)) return false;
        break;
      }
    }
  }
  if (!c.KettoF.empty()) {
    const int sire = lookups.SireOf(horseKey);
    if (sire <= 0) return false;
    // Padded to 8 digits because the sire list is a run of 8-character codes, compared at
    // multiples of 8 only.
    const std::string s = StrFormat("%8.8d", sire);
    bool found = false;
    for (size_t i = 0; i + 8 <= c.KettoF.size() && !found; i += 8) found = c.KettoF.compare(i, 8, s) == 0;
    if (!found) return false;
  }
  if (c.KisiHenko && TrimBlanks(lookups.PrevJockey(runnerId())).empty()) return false;
  if (!(c.RotaLow == 0 && c.RotaHigh == 999)) {
    const int w = lookups.WeeksSincePrevRun(horseKey, runnerId());
    // A negative answer fails, while 0 is a real value and is tested. The layoff count below works
    // the same way.
    if (w < 0 || !InRange(w, c.RotaLow, c.RotaHigh)) return false;
  }
  if (!(c.YasumiLow == 1 && c.YasumiHigh == 99)) {
    const int r = lookups.RunsSinceLayoff(horseKey, runnerId());
    if (r < 0 || !InRange(r, c.YasumiLow, c.YasumiHigh)) return false;
  }
  // A CareerKind above 1 switches the condition off, even with a narrowed range.
  if (!(c.CareerLow == 1 && c.CareerHigh == 999) && c.CareerKind <= 1) {
    const int r = lookups.CareerRunNumber(horseKey, runnerId(), c.CareerKind);
    if (!InRange(r, c.CareerLow, c.CareerHigh)) return false;
  }
  return true;
}

}  // namespace zelq
