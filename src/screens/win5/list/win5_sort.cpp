/*
 * Builds the text keys that order the WIN5 days by a clicked column. Win5SortKey sends an item
 * tied to one leg to LegPrefix and the others to DayPrefix, then appends the date. Since keys
 * compare as text, numbers are padded to a fixed width so that text order agrees with number
 * order, and a leading flag, a blank or 0xFF places the days without a value. Where such a day
 * ends up also depends on the direction from Win5SortsDescending, so a key and its direction have
 * to be changed together.
 */
#include "screens/win5/list/win5_sort.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "app/tvlm.h"
#include "foundation/course_flags.h"
#include "foundation/number_parse.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "foundation/small_utils.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "intake/odds/odds_cache.h"
#include "screens/win5/list/win5_cells.h"
#include "screens/win5/list/win5_items.h"
#include "userdata/marks_horse.h"
#include "userdata/marks_palette.h"

namespace zelq {
namespace {

// The marker of a missing value: above every character of a key.
const std::string kMissing = "\xFF";

std::string F(bool b) { return std::string(1, BoolToCh01(b)); }

int PlaceOf(const TDLW5Data& r, int leg) { return StrToIntZ(r.LegRace[leg].substr(0, 2)); }

// Votes less the refunded ones.
double NetVotes(const TDLW5Data& r) { return static_cast<double>(r.TotalVotes) - r.RefundVotes; }

std::string Fixed(double v, const char* format) { return StrFormat(format, v); }

std::string Num12(int64_t v) { return StrFormat("%12.12lld", static_cast<long long>(v)); }

// Halves go to the even neighbour (the default rounding mode).
int64_t RoundedEven(double v) { return static_cast<int64_t>(std::nearbyint(v)); }

// The first winners' popularities 1-18 in ascending order, at most five.
std::vector<int> SortedPopularities(const TDLW5Data& r) {
  std::vector<int> ks;
  for (int i = 0; i < 5; ++i) {
    const int k = r.WinNinki[2 * i];
    if (k >= 1 && k <= 18) ks.push_back(k);
  }
  std::sort(ks.begin(), ks.end());
  if (ks.size() > 5) ks.resize(5);
  return ks;
}

int PopularitySum(const TDLW5Data& r) {
  int sum = 0;
  for (int i = 0; i < 5; ++i) sum += r.WinNinki[2 * i];
  return sum;
}

std::string KanaAndName(const KCRecord& k) {
  return std::string(k.KCKana.view()) + std::string(k.KCKana2.view()) +
         std::string(TrimView(k.KCName.view()));
}

// Both numbers are subtracted from a maximum so that an ascending sort starts with the highest
// class and, within it, the largest Honsho. Masking with ~3 first drops the two lowest class bits,
// so neighbouring codes tie: class 7 counts as 4 and gives 995, and Honsho 1000 gives 9998999.
std::string MainRacePrefix(const TDLW5Data& r, int m) {
  return StrFormat("%3.3d%7.7d", 999 - (r.ClassCode[m] & ~3), 9999999 - r.Honsho[m]) +
         r.RaceName[m] + r.Date + kMissing;
}

// The prefix of a leg item for leg 0-4.
std::string LegPrefix(int item, const TDLW5Data& r, int leg) {
  // The winner arrays hold two slots per leg, the second for a dead heat; the keys use the first.
  const int w = 2 * leg;
  const int odds = r.WinOdds[w];
  const uint8_t surface = r.CourseFlags[leg] & (kCourseDirt | kCourseJump);
  if (item >= 25 && item <= 29) return F(r.WinNinki[w] == 0) + StrFormat("%2.2d", r.WinNinki[w]);
  if (item >= 30 && item <= 34) return F(odds == 0) + StrFormat("%7d", odds);
  if (item >= 36 && item <= 40) return r.LegRace[leg];
  if (item >= 41 && item <= 45) return r.LegRaceId(leg);
  // The 1 added turns a count of -1 into twelve zeros, so no minus sign enters the key and it
  // still ranks below a count of 0.
  if (item >= 46 && item <= 50) return Num12(static_cast<int64_t>(r.ValidVotes[leg]) + 1);
  if ((item >= 51 && item <= 55) || (item >= 111 && item <= 115))
    return StrFormat("%3.3d", r.ClassCode[leg]) + r.RaceName[leg];
  if (item >= 56 && item <= 60) return StrFormat("%3.3d%4.4d", surface, r.Kyori[leg]);
  if (item >= 61 && item <= 65) {
    if (odds < 1) return " ";
    return "0" + StrFormat("%6.6d", odds);
  }
  if (item >= 66 && item <= 70) {
    // These items sort descending first, where a blank ends up last; items 71-75 start ascending
    // and use 0xFF for the same effect. The factor 1000 keeps more of a small share within the
    // five decimals.
    if (r.EstSupport[leg] <= 0) return " ";
    return "0" + Fixed(r.EstSupport[leg] * 1000, "%10.5f");
  }
  if (item >= 71 && item <= 75) {
    if (r.EstSupport[leg] <= 0) return kMissing;
    return Fixed(r.TanRate[leg] / 1000.0 / r.EstSupport[leg], "%10.5f");
  }
  if (item >= 76 && item <= 80) {
    const std::string name = Win5HorseName(r.WinUmaKey[w]);
    return name.empty() ? kMissing : name;
  }
  if (item >= 81 && item <= 90) {
    const bool jockey = item <= 85;
    const int code = jockey ? r.WinKisi[w] : r.WinChok[w];
    if (code == 0) return kMissing;
    return KanaAndName(jockey ? Vlm().FindKisi(code) : Vlm().FindChok(code));
  }
  if (item >= 91 && item <= 95) {
    if (r.WinChok[w] < 1) return {};
    const KCRecord& k = Vlm().FindChok(r.WinChok[w]);
    return StrFormat("%1d", k.KCArea) + KanaAndName(k);
  }
  if (item >= 116 && item <= 120) return F(TrimView(r.StartTime[leg]).empty()) + r.StartTime[leg];
  if (item >= 126 && item <= 130) {
    const int full = Win5FullGate(r, leg);
    if (full == 0) return "0";
    // The fill ratio decides first, then the runners: 16 of 16 and 18 of 18 both give 10.00000,
    // and 16 against 18 separates them. The leading 1 keeps a known gate above the 0 of an unknown
    // one.
    return StrFormat("1%10.5f%2.2d%2.2d", static_cast<double>(r.Touroku[leg]) / full * 10,
                     r.Touroku[leg], 99 - full);
  }
  if (item >= 134 && item <= 138)
    return StrFormat("%6.6d%1d%2d", r.FavOdds[leg], r.FavOrder[leg] == 0 ? 1 : 0, r.FavOrder[leg]);
  if (item >= 147 && item <= 151)
    return StrFormat("%2.2d%2.2d%2.2d", r.Baba[leg], surface, r.Tenki[leg]);
  if (item >= 152 && item <= 156)
    return StrFormat("%2.2d%2.2d%2.2d", r.Tenki[leg], r.Baba[leg], surface);
  if (item >= 159 && item <= 163) {
    if (r.TotalVotes != 0 && r.Winner[w] != 0 && r.ValidVotes[leg] >= 0)
      return Fixed(100 - 100.0 * r.ValidVotes[leg] / r.TotalVotes, "%10.6f");
    // A share printed below 100 begins with a space, so a space and 0xFF lands just behind those.
    return " " + kMissing;
  }
  if (item >= 166 && item <= 185) {
    // Items 166-185 are four blocks of five legs: item 173 gives 7 / 5 + 1, which is condition 2.
    const int condition = (item - 166) / 5 + 1;
    CachedOdds t;
    if (r.Winner[w] != 0) {
      t = GetTanFukuOddsAtCondition(RaceIdToRaceKey(r.LegRaceId(leg)), r.Date.substr(4, 4),
                                    condition, r.Winner[w], 0, r.Touroku[leg], r.StartTime[leg]);
    }
    // The odds at the condition decide, then their popularity; the winner's stored odds follow as
    // a tie-break with a flag of their own.
    return F(t.ninki == 0) + StrFormat("%7.7d%2.2d", t.value, t.ninki) + F(odds == 0) +
           StrFormat("%7.7d", odds);
  }
  return {};
}

// The prefix of an item of the whole day.
std::string DayPrefix(int item, const TDLW5Data& r, bool withoutCarryOver) {
  const double n = NetVotes(r);
  // True only with a carry-over to share and net votes above zero, so the formulas below that
  // divide by n are reached only then.
  const bool bonus = r.CarryOverIn > 0 && n > 0;
  switch (item) {
    case kWin5Date:
    case kWin5DateS:
      return r.Date;
    case kWin5Places: {
      // The set drops repeats and sorts the codes: legs at 05, 09, 05, 09, 05 give 10509. A day
      // with no valid course gives 9 and follows in ascending order.
      std::set<int> places;
      for (int i = 0; i < 5; ++i) {
        const int p = PlaceOf(r, i);
        if (p >= 1 && p <= 10) places.insert(p);
      }
      if (places.empty()) return "9";
      std::string t = "1";
      for (int p : places) t += StrFormat("%2.2d", p);
      return t;
    }
    case kWin5Combinations:
    case kWin5MaxComboRatio:
      return Num12(Win5Combinations(r));
    case kWin5Votes:
    case kWin5EstimatedSales:
      return Num12(r.TotalVotes);
    case kWin5Payout:
      // A day that paid nothing and carried money over gets the flag, which outweighs the amount
      // and ranks the day above the largest payout.
      return F(r.Payout[0] == 0 && r.CarryOverOut > 0) +
             Num12(PayoutWithoutCarryOver(r, 0, withoutCarryOver));
    case kWin5HitVotes:
      return Num12(r.HitVotes[0]);
    case kWin5HitUmaban: {
      std::string t = F(r.Winner[0] == 0);
      for (int i = 0; i < 5; ++i) t += StrFormat("%2.2d", r.Winner[2 * i]);
      return t;
    }
    case kWin5Refund:
      return F(r.Refund != 0);
    case kWin5CarryIn:
      return Num12(r.CarryOverIn);
    case kWin5CarryOut:
      return Num12(r.CarryOverOut);
    case kWin5CarryOverRate:
      if (!bonus) return "        ";
      return Fixed(static_cast<double>(r.CarryOverIn) / n / r.Win5Rate * 1000, "%10.5f");
    case kWin5ExpectedValue:
      if (!bonus) return Fixed(r.Win5Rate / 1000.0, "%10.5f");
      // Win5Rate counts in thousandths, and the carry-over is spread over the net votes in units
      // of 100: rate 700, 1000000 votes and 50000000 carried in give (700000 + 500000) / 1000000 =
      // 1.2, against 0.7 without a carry-over.
      return Fixed((n * r.Win5Rate / 1000 + static_cast<double>(r.CarryOverIn) / 100) / n,
                   "%10.5f");
    case kWin5LegRunners: {
      std::string t;
      for (uint8_t v : r.Tousu) t += StrFormat("%2.2d", v);
      return t;
    }
    case kWin5AssumedPayout:
      return Num12(RoundedEven(Win5AssumedPayout(r) * 100));
    case kWin5AssumedRatio: {
      const double q = Win5AssumedPayout(r);
      if (q <= 0) return "         ";
      return Fixed(PayoutWithoutCarryOver(r, 0, withoutCarryOver) / q / 100, "%10.5f");
    }
    case kWin5SingleComboPayout:
    case kWin5SingleComboRatio: {
      const double p = Win5WinParlay(r);
      if (p <= 0) return "        ";
      if (item == 18) return Num12(RoundedEven(p * 100));
      return Fixed(PayoutWithoutCarryOver(r, 0, withoutCarryOver) / p / 100, "%10.5f");
    }
    case kWin5NinkiRecord: {
      std::array<int, 6> counts{};
      for (int i = 0; i < 5; ++i) {
        const int k = r.WinNinki[2 * i];
        // Popularities 1 to 5 have a digit each and the sixth digit takes the rest: 1, 1, 3, 7 and
        // 12 give 201002.
        if (k > 0) ++counts[static_cast<size_t>(std::min(k, 6) - 1)];
      }
      std::string t;
      for (int c : counts) t += StrFormat("%1d", c);
      return t;
    }
    case kWin5AverageNinki: {
      int sum = 0, count = 0;
      for (int i = 0; i < 5; ++i) {
        if (r.WinNinki[2 * i] == 0) continue;
        sum += r.WinNinki[2 * i];
        ++count;
      }
      return count == 0 ? kMissing : Fixed(static_cast<double>(sum) / count, "%10.4f");
    }
    case kWin5TanShareSum: {
      double sum = 0;
      for (int i = 0; i < 5; ++i) {
        // WinOdds is in tenths, and adding 0.5 takes the middle of the tenth: odds of 3.1 count as
        // 3.15.
        if (r.WinOdds[2 * i] > 0) sum += r.TanRate[i] / 100.0 / (r.WinOdds[2 * i] + 0.5);
      }
      return Fixed(sum * 100, "%10.5f");
    }
    case kWin5MinOdds:
    case kWin5MaxOdds: {
      int best = 0;
      for (int i = 0; i < 5; ++i) {
        const int v = r.WinOdds[2 * i];
        if (v <= 0) continue;
        if (best == 0 || (item == 23 ? v < best : v > best)) best = v;
      }
      // Item 23 sorts ascending first, so 0xFF puts a day without odds last; for the highest odds
      // a blank ranks it below any real value.
      if (best == 0) return item == 23 ? kMissing : "       ";
      return Fixed(best / 10.0, "%6.1f");
    }
    case kWin5PlaceSequence: {
      std::string t;
      for (int i = 0; i < 5; ++i) t += r.LegRace[i].substr(0, 2);
      return t;
    }
    case kWin5NinkiOrderNinki: {
      std::string t;
      for (int k : SortedPopularities(r)) t += StrFormat("%2.2d", k);
      return t;
    }
    case kWin5ResultOrder: {
      std::string t;
      for (uint8_t v : r.VoteOrder) t += StrFormat("%1d", v + 1);
      return t;
    }
    case kWin5CarryOverAmount:
      if (!bonus || r.HitVotes[0] <= 0) return " ";
      // Integer division drops the part below ten: 1234567 over 100 votes gives 12345, then 1234,
      // then 12340.
      return Num12(10 * (r.CarryOverIn / r.HitVotes[0] / 10));
    case kWin5FullGateRaces: {
      int full = 0, runners = 0;
      for (int i = 0; i < 5; ++i) {
        const int gates = Win5FullGate(r, i);
        if (gates > 0 && r.Touroku[i] >= gates) ++full;
        runners += r.Touroku[i];
      }
      return StrFormat("%1d%3.3d", full, runners);
    }
    case kWin5FullGateRate: {
      const double share = Win5FullGateShare(r);
      return share < 0 ? std::string("0") : "1" + Fixed(share, "%10.5f");
    }
    case kWin5HandicapRaces: {
      int count = 0;
      for (uint8_t j : r.JuryoType) count += j == 1 ? 1 : 0;
      return std::to_string(count);
    }
    case kWin5WinnerAffiliations: {
      const std::array<int, 3> c = Win5TrainerAreas(r);
      return StrFormat("%2d%2d%2d", c[0], c[1], c[2]);
    }
    case kWin5FavouriteAverageOdds: {
      int sum = 0;
      for (int32_t f : r.FavOdds) sum += f;
      return Fixed(sum / 5.0, "%6.1f");
    }
    case kWin5FavouriteShareAverage: {
      double sum = 0;
      for (int i = 0; i < 5; ++i) {
        // The sum stands in for the average, as dividing by the fixed five legs would not change
        // the order.
        if (r.FavOdds[i] > 0) sum += r.TanRate[i] / (r.FavOdds[i] + 0.5);
      }
      return Fixed(sum, "%10.4f");
    }
    case kWin5RunnersTotal: {
      int sum = 0;
      for (uint8_t t : r.Tousu) sum += t;
      return StrFormat("%2.2d", sum);
    }
    case kWin5SurfaceRaces: {
      int turf = 0, dirt = 0, jump = 0;
      for (uint8_t f : r.CourseFlags) {
        const int s = f & (kCourseDirt | kCourseJump);
        if (s == 0) {
          ++turf;
        } else if (s == 1) {
          ++dirt;
        } else {
          ++jump;
        }
      }
      return StrFormat("%2.2d%2.2d%2.2d", turf, dirt, jump);
    }
    case kWin5EstRefundVotes:
      return StrFormat("%11.11d%1d", r.RefundVotes, r.Refund != 0 ? 1 : 0);
    case kWin5NinkiSum:
      return StrFormat("%3.3d", PopularitySum(r));
    case kWin5EstRefundRate:
      if (r.TotalVotes == 0 || r.RefundVotes <= 0) return " ";
      return Fixed(r.RefundVotes * 100.0 / r.TotalVotes, "%9.5f");
    case kWin5PlaceCount: {
      std::set<int> places;
      std::string codes;
      // Walking back from the last leg makes its course weigh most among days with the same count:
      // legs at 05, 05, 09, 09, 05 give 2 and then 0509090505.
      for (int i = 4; i >= 0; --i) {
        const int p = PlaceOf(r, i);
        if (p < 1 || p > 10) continue;
        places.insert(p);
        codes += r.LegRace[i].substr(0, 2);
      }
      return std::to_string(places.size()) + codes;
    }
    case kWin5TopNinki:
    case kWin5BottomNinki: {
      int least = 0, most = 0;
      for (int i = 0; i < 5; ++i) {
        const int k = r.WinNinki[2 * i];
        if (k < 1 || k > 98) continue;
        if (least == 0 || k < least) least = k;
        if (k > most) most = k;
      }
      const int sum = PopularitySum(r);
      // With popularities 1, 2, 3, 4 and 12, item 157 gives 01022 and the other item 87977; the
      // subtraction makes ascending order start with the least favoured winner. Without
      // popularities both keys begin with 99.
      if (item == 157) return StrFormat("%2.2d%3.3d", least == 0 ? 99 : least, sum);
      return StrFormat("%2.2d%3.3d", 99 - most, 999 - sum);
    }
    case kWin5MainRace:
      return MainRacePrefix(r, std::min<int>(r.MainLeg, 4));
    case kWin5MainRace2:
      if (r.MainLeg2 <= 4) return MainRacePrefix(r, r.MainLeg2);
      // A MainLeg2 above 4 is no leg index, so the first main race is used instead; 0xFF in front
      // puts these days behind the others, still ordered among themselves.
      return kMissing + MainRacePrefix(r, std::min<int>(r.MainLeg, 4)) + kMissing;
    case kWin5OriginalPayoutRate:
      return StrFormat("%6.6d", r.Win5Rate);
    default:
      break;
  }
  if (item >= 97 && item <= 104) {
    // Items 97 to 104 stand for mark sets 1 to 8. The sum of the winners' mark indexes decides,
    // then the legs in order.
    const int set = item - 96;
    int sum = 0;
    std::string legs;
    for (int i = 0; i < 5; ++i) {
      const int h = r.Winner[2 * i];
      const std::string mark =
          h == 0 ? std::string() : GetUmaMarkOfHorse(RaceIdToRaceKey(r.LegRaceId(i)), h, set);
      const int index = UmaMarkIndex(mark, set);
      sum += index;
      legs += StrFormat("%3.3d", index);
    }
    return StrFormat("%4.4d", sum) + legs;
  }
  if (item >= 105 && item <= 110) {
    if (item >= 107 && !Win5LoadItemExtIndex(item)) return kMissing;
    int sum = 0;
    std::string legs;
    for (int i = 0; i < 5; ++i) {
      int rank = Win5WinnerRank(r, i, item);
      // An unranked winner counts as 19: ranks 1, 2, 0, 3, 1 add up to 26, which gives 0026 and
      // then 0102190301.
      if (rank == 0) rank = 19;
      sum += rank;
      legs += StrFormat("%2.2d", rank);
    }
    return StrFormat("%4.4d", sum) + legs;
  }
  return {};
}

}  // namespace

bool Win5SortsDescending(int item) {
  const auto in = [item](int a, int b) { return item >= a && item <= b; };
  return in(4, 7) || in(9, 12) || in(15, 20) || item == 22 || item == 24 || item == 35 ||
         in(46, 55) || in(66, 70) || in(111, 115) || in(122, 131) || in(140, 143) || item == 145;
}

std::string Win5SortKey(int item, const TDLW5Data& row, bool withoutCarryOver) {
  // Win5LegOfItem counts legs from 1, so a result below 1 marks an item of the whole day. An item
  // the chosen helper has no case for gets an empty prefix and sorts by date alone.
  const int leg = Win5LegOfItem(item) - 1;
  std::string key = leg >= 0 ? LegPrefix(item, row, leg) : DayPrefix(item, row, withoutCarryOver);
  return key + row.Date;
}

std::string Win5SortLabel(int item, bool descending) {
  return SJ(u8"ソート：") + Win5ItemName(item) + SJ(u8"・") +
         (descending ? SJ(u8"降順") : SJ(u8"昇順"));
}

}  // namespace zelq
