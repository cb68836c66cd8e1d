#include "screens/win5/list/win5_cells.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "app/tvlm.h"
#include "foundation/amount_texts.h"
#include "foundation/class_code.h"
#include "foundation/code_colors.h"
#include "foundation/course_flags.h"
#include "foundation/course_table.h"
#include "foundation/date_texts.h"
#include "foundation/finish_codes.h"
#include "foundation/mark_colors.h"
#include "foundation/number_parse.h"
#include "foundation/number_texts.h"
#include "foundation/race_key_text.h"
#include "foundation/race_keys.h"
#include "foundation/racecourse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "foundation/win5_texts.h"
#include "intake/odds/odds_cache.h"
#include "screens/racecard/card/card_runner_check_colors.h"
#include "screens/results/race/results_settings.h"
#include "screens/win5/list/win5_items.h"
#include "store/ck_colors.h"
#include "store/uma_index_entry.h"
#include "userdata/external_index_defs.h"
#include "userdata/external_index_reader.h"
#include "userdata/marks_horse.h"
#include "userdata/marks_state.h"
#include "userdata/mining_values.h"

namespace zelq {
namespace {

using namespace win5_color;

// The items drawn from the top of a double-height row (they may have a
// second line).
bool TwoLineItem(int item) {
  return item == 6 || item == 7 || item == 8 || (item >= 16 && item <= 34) ||
         (item >= 61 && item <= 65) || (item >= 76 && item <= 95) || (item >= 97 && item <= 110) ||
         item == 121 || item == 132 || item == 144 || item == 157 || item == 158 ||
         (item >= 166 && item <= 185);
}

// The row as line 2 shows it: leg by leg the second winner where one is
// set, and combination 1 in place of combination 0.
TDLW5Data SecondLine(const TDLW5Data& r) {
  TDLW5Data s = r;
  for (int i = 0; i < 5; ++i) {
    const int a = 2 * i, b = 2 * i + 1;
    if (r.Winner[b] == 0) continue;
    s.Winner[a] = r.Winner[b];
    s.WinNinki[a] = r.WinNinki[b];
    s.WinOdds[a] = r.WinOdds[b];
    s.WinUmaKey[a] = r.WinUmaKey[b];
    s.WinKisi[a] = r.WinKisi[b];
    s.WinChok[a] = r.WinChok[b];
  }
  s.Payout[0] = r.Payout[1];
  s.HitVotes[0] = r.HitVotes[1];
  return s;
}

// o is in tenths, so 19 means 1.9. Below 2.0 the text is red on yellow, from 2.0 to 4.9 red, from
// 5.0 to 19.9 blue, and from 20.0 up it keeps its font colour on lime.
void OddsColour(Win5Line& l, int o) {
  if (o < 20) l.Back(kYellow);
  if (o <= 49) {
    l.font = kRed;
  } else if (o < 200) {
    l.font = kBlue;
  } else {
    l.Back(kLime);
  }
}

// G1 is looked for first, so a name that holds several grades takes the highest one's colour. A
// name without a grade leaves the font as it was.
void GradeColour(Win5Line& l, const std::string& name) {
  if (name.find("G1") != std::string::npos) {
    l.font = kRed;
  } else if (name.find("G2") != std::string::npos || name.find("G3") != std::string::npos) {
    l.font = kBlue;
  }
}

void HandicapMark(Win5Line& l, const TDLW5Data& r, int leg) {
  if (r.JuryoType[leg] == 1) l.Back(kLightGreen);
}

std::string Comma(int64_t v) { return Int64ToCommaStr(v); }

std::string LegRaceKey(const TDLW5Data& r, int leg) { return RaceIdToRaceKey(r.LegRaceId(leg)); }
// Month and day out of a date written as YYYYMMDD: 20240512 gives 0512. The length test matters
// because substr throws when the start lies beyond the end of the string.
std::string Mmdd(const TDLW5Data& r) {
  return r.Date.size() >= 8 ? r.Date.substr(4, 4) : std::string();
}

}  // namespace

// S of the items 16 and 17: the payout the legs' win odds promise.
double Win5AssumedPayout(const TDLW5Data& r) {
  // s is the chance of the whole combination, built from one share per leg. With TanRate 800 and
  // odds of 25 (2.5) the share is 8 / 25.5 = 0.314; the 0.5 takes the middle of the rounding step.
  // Five shares of 0.2 make 0.00032, and a Win5Rate of 700 then gives 0.7 / 0.00032 = 2187.5. That
  // is a return per yen, so callers multiply by 100 to compare it with a payout. One leg without
  // odds makes the result 0.
  double s = 1;
  for (int i = 0; i < 5; ++i) {
    const int o = r.WinOdds[2 * i];
    if (o < 1) return 0;
    s = s / (o + 0.5) * (r.TanRate[i] / 100.0);
  }
  return s > 0 ? r.Win5Rate / 1000.0 / s : 0;
}
// S of the items 18 and 19: the product of the legs' win odds.
double Win5WinParlay(const TDLW5Data& r) {
  double s = 1;
  // Odds are in tenths, hence the division by 10 at each leg: 25 and 40 give 2.5 and then 10. A
  // leg with odds of 0 turns the product into 0 and ends the loop, and the cells take 0 as having
  // no value.
  for (int i = 0; i < 5 && s >= 1; ++i) s = r.WinOdds[2 * i] * s / 10;
  return s;
}

// The number of runners a leg's race may have.
int Win5FullGate(const TDLW5Data& r, int leg) {
  const std::string& kubun = r.CourseKubun[leg];
  return FullGateCount(r.LegRaceId(leg), r.Kyori[leg], r.TrackCode[leg], r.GradeCode[leg], kubun);
}

// A leg with no known limit is left out of both sums, so it does not distort the share: 16 of 18
// and 12 of 16 give 28 / 34, or 82.4%. The result is -1 when no leg has a limit, which the cell
// leaves blank.
double Win5FullGateShare(const TDLW5Data& r) {
  int runners = 0, gates = 0;
  for (int i = 0; i < 5; ++i) {
    const int full = Win5FullGate(r, i);
    if (full <= 0) continue;
    runners += r.Touroku[i];
    gates += full;
  }
  return gates > 0 ? 100.0 * runners / gates : -1;
}

std::string Win5HorseName(const std::string& key) {
  if (key.empty() || StrToIntZ(key) == 0) return {};
  UmaIndexEntry e;
  if (Vlm().FindHorseByPedigreeNoStr(key, 0, e) < 0) return {};
  return std::string(TrimView(e.UXName.view()));
}

// The user's external index that the results settings assign to item
// 107-110, loaded into slot 0; false when none is assigned or it does not load.
bool Win5LoadItemExtIndex(int item) {
  // item must lie in 107-110, since it is turned straight into an array index. The setting counts
  // from 1 with 0 for none, while the slot counts from 0: setting 3 is index 2.
  const int n = ResultsSettings().IndexNo[static_cast<size_t>(item - 107)];
  if (n <= 0) return false;
  // Choosing it again would forget the race the slot holds.
  return Marks().ExtIndexSlots[0].index == n - 1 || SelectExtIndex(n - 1, 0);
}

// Counts the winners' trainers in three groups by KCArea: 1, 2, and 3 with 4 together. Legs
// without a trainer and other areas are not counted, so the three numbers may add up to less than
// 5.
std::array<int, 3> Win5TrainerAreas(const TDLW5Data& r) {
  std::array<int, 3> n{};
  for (int i = 0; i < 5; ++i) {
    if (r.WinChok[2 * i] == 0) continue;
    const int area = Vlm().FindChok(r.WinChok[2 * i]).KCArea;
    if (area == 1) ++n[0];
    if (area == 2) ++n[1];
    if (area == 3 || area == 4) ++n[2];
  }
  return n;
}

// Gives 0 both for a leg without a winner and for a winner without a rank. For items 107-110 the
// index is read from slot 0 as it stands, so Win5LoadItemExtIndex must have succeeded for the same
// item first, as RankChain sees to.
int Win5WinnerRank(const TDLW5Data& r, int leg, int item) {
  const int h = r.Winner[2 * leg];
  if (h == 0) return 0;
  // The horse number is padded to two digits because it is appended to the race key to name the
  // runner: 7 becomes 07.
  const std::string horse = StrFormat("%2.2d", h);
  int time = 0, diff = 0, score = 0, gap = 0, rank = 0;
  int32_t compare = 0;
  if (item >= 107) {
    ReadExtIndex(LegRaceKey(r, leg) + horse, std::string_view(r.Date).substr(4, 4), r.Touroku[leg],
                 0, true, &compare, &rank);
  } else if (item == 106) {
    GetTmMiningScore(r.LegRaceId(leg) + horse, false, &score, &gap, &rank);
  } else {
    GetMiningTime(LegRaceKey(r, leg) + horse, &time, &rank);
    // The second mining source is asked when the first has no rank. It takes the race id where the
    // first takes the race key, so the two prefixes are not interchangeable.
    if (rank == 0) GetDmMiningTime(r.LegRaceId(leg) + horse, &time, &diff, &rank);
  }
  return rank;
}

namespace {

// The ranks of the items 105-110 as " r1-r2-...": the mining rank (105), the
// match-up mining rank (106) or the rank in the external index (107-110).
std::string RankChain(const TDLW5Data& r, int item) {
  const bool ext = item >= 107;
  std::pair<int, std::string>* cached = nullptr;
  if (ext) {
    const size_t k = static_cast<size_t>(item - 107);
    // The finished chain is kept in the row together with the setting number it was built for. A
    // redraw can then return it without loading the index again, and assigning another index to
    // the column makes the numbers differ and builds it anew.
    cached = &r.ExtRankChain[k];
    const int n = ResultsSettings().IndexNo[k];
    if (n > 0 && cached->first == n) return cached->second;
    if (!Win5LoadItemExtIndex(item)) return {};
    cached->first = n;
  }
  std::string t = " ";
  for (int i = 0; i < 5; ++i) {
    if (i > 0) t += "-";
    const int h = r.Winner[2 * i];
    int rank = 0;
    if (h != 0) {
      rank = Win5WinnerRank(r, i, item);
    }
    // A missing rank still takes two blanks, so the legs after it stay in their places. Ranks 1 to
    // 3 are circled; beyond that the match-up mining item uses plain digits and the others
    // full-width ones. For item 106, ranks 1, none and 12 start the chain as " ①-  -12".
    if (rank == 0) {
      t += "  ";
    } else if (rank <= 3) {
      t += CircledNum(rank);
    } else {
      t += item == 106 ? StrFormat("%2d", rank) : ZenkakuNum2(rank);
    }
  }
  if (cached != nullptr) cached->second = t;
  return t;
}

// Line 1 of an item for row r (line 2 is the same over SecondLine(r)).
Win5Line ItemLine(int item, const TDLW5Data& r, int gridRow, const Win5CellOptions& o) {
  Win5Line l;
  // leg counts from 0 and is negative for items that belong to the whole day. Those are filled by
  // the switch or the mark branch below it, while the leg items pass through the default case to
  // the chain at the end.
  const int leg = Win5LegOfItem(item) - 1;
  switch (item) {
    case kWin5Date:
      l.text = Date8ToDotText(r.Date);
      l.Back(kLightGrey);
      break;
    case kWin5DateS:
      l.text = DateToStyleText(r.Date);
      l.Back(kLightGrey);
      break;
    case kWin5Places: {
      // The set drops repeated racecourses and puts them in code order. The place sequence item
      // walks the legs directly instead, so it keeps both the order and the repeats.
      std::set<int> places;
      for (const std::string& g : r.LegRace) places.insert(StrToIntZ(g.substr(0, 2)));
      for (int p : places) {
        if (p < 1 || p > 10) continue;
        if (!l.text.empty()) l.text += SJ(u8"･");
        l.text += PlaceLetter(p);
      }
      break;
    }
    case kWin5Combinations: {
      int64_t n = 1;
      for (uint8_t t : r.Tousu) n *= t;
      l.text = StrFormat("%10s", Comma(n).c_str());
      break;
    }
    case kWin5Votes:
      if (r.TotalVotes == 0) {
        l.text = SJ(u8" (データ無し)");
        l.font = kGrey;
      } else {
        l.text = StrFormat("%11s", Comma(r.TotalVotes).c_str()) + SJ(u8"票");
      }
      break;
    case kWin5Payout: {
      // A figure below 1 has two meanings, told apart by the outgoing carry-over: if there is one,
      // the day ended without a hit; if not, the payout is not settled. Win5DayCell repeats this
      // test to centre these texts, so the two must change together.
      const int32_t p = PayoutWithoutCarryOver(r, 0, o.withoutCarryOver);
      if (p >= 1) {
        l.text = StrFormat("%11s", Comma(p).c_str()) + SJ(u8"円");
        // The tiers run from the top down, and just the first that fits applies: 100 million yen
        // gets a yellow cell, 10 million a red font and 1 million a blue one.
        if (p >= 100000000) {
          l.Back(kYellow);
        } else if (p > 9999999) {
          l.font = kRed;
        } else if (p > 999999) {
          l.font = kBlue;
        }
      } else if (r.CarryOverOut > 0) {
        l.text = SJ(u8"(的中者無し)");
        l.font = kGrey;
        l.Back(kYellow);
      } else {
        l.text = SJ(u8"(未確定)");
        l.font = kGrey;
      }
      if (o.withoutCarryOver && r.CarryOverIn > 0) l.Back(kLightGreen);
      break;
    }
    case kWin5HitVotes:
      if (r.HitVotes[0] == 0 && r.CarryOverOut > 0) {
        l.text = SJ(u8"(的中無し)");
        l.font = kGrey;
      } else {
        l.text = StrFormat("%8s", Comma(r.HitVotes[0]).c_str()) + SJ(u8"票");
      }
      break;
    case kWin5HitUmaban:
      for (int i = 0; i < 5; ++i) {
        if (i > 0) l.text += "-";
        l.text += r.Winner[2 * i] == 0 ? std::string(" ") : StrFormat("%2d", r.Winner[2 * i]);
      }
      break;
    case kWin5Refund:
      if (r.Refund != 0) {
        l.text = r.RefundVotes > 0 ? SJ(u8"返還") : SJ(u8"取消");
        l.font = r.RefundVotes > 0 ? kRed : kBlue;
      }
      break;
    case kWin5CarryIn:
      if (r.CarryOverIn > 0) l.text = StrFormat("%14s", Comma(r.CarryOverIn).c_str()) + SJ(u8"円");
      break;
    case kWin5CarryOut:
      if (r.CarryOverOut > 0)
        l.text = StrFormat("%14s", Comma(r.CarryOverOut).c_str()) + SJ(u8"円");
      break;
    case kWin5CarryOverRate:
      if (r.CarryOverIn > 0 && r.TotalVotes != 0) {
        // The carry-over as a percentage of the day's normal payout pool, with a vote worth 100
        // yen. For 70,000,000 yen carried in, 10,000,000 votes after refunds and a rate of 700, it
        // is 7 / 700 * 1000 = 10, shown as +10.00%.
        const double v =
            static_cast<double>(r.CarryOverIn) / (r.TotalVotes - r.RefundVotes) / r.Win5Rate * 1000;
        l.text = StrFormat("%8s", StrFormat("+%4.2f%%", v).c_str());
        l.font = kRed;
      }
      break;
    case kWin5ExpectedValue: {
      if (r.CarryOverIn > 0 && r.TotalVotes != 0) {
        // The return per yen staked once the carry-over is added to the pool. The carry-over is
        // divided by 100 to bring yen to votes: with 10,000,000 votes, a rate of 700 and
        // 70,000,000 yen it is 0.7 + 0.07 = 0.770. Above 1 the text turns red. A day without
        // carry-over shows the bare rate in grey.
        const double n = static_cast<double>(r.TotalVotes) - r.RefundVotes;
        const double v = (n * r.Win5Rate / 1000 + static_cast<double>(r.CarryOverIn) / 100) / n;
        l.text = StrFormat("%6.3f", v);
        l.font = v <= 1 ? kBlue : kRed;
      } else {
        l.text = StrFormat("%6.3f", r.Win5Rate / 1000.0);
        l.font = kGrey;
      }
      break;
    }
    case kWin5LegRunners:
      l.text = " ";
      for (int i = 0; i < 5; ++i) l.text += (i > 0 ? "x" : "") + StrFormat("%2d", r.Tousu[i]);
      break;
    case kWin5EstimatedSales:
      if (r.TotalVotes == 0) {
        l.text = SJ(u8" (データ無し)");
        l.font = kGrey;
      } else {
        l.text = StrFormat("%9s", Win5ManYenText(r.TotalVotes).c_str()) + SJ(u8"万円");
      }
      break;
    case kWin5AssumedPayout: {
      const double s = Win5AssumedPayout(r);
      uint32_t colour = kBlack;
      l.text = AmountToManText(SJ(u8"円"), colour, s);
      l.font = colour;
      break;
    }
    case kWin5AssumedRatio: {
      const double s = Win5AssumedPayout(r);
      if (s > 0) {
        // The payout is for 100 yen and s for one, hence the last division: a payout of 437,500
        // against an s of 2187.5 shows 2.00.
        l.text = StrFormat("%6.2f", PayoutWithoutCarryOver(r, 0, o.withoutCarryOver) / s / 100);
        l.font = s * 100 >= r.Payout[0] ? kBlue : kRed;
      }
      if (o.withoutCarryOver && r.CarryOverIn > 0) l.Back(kLightGreen);
      break;
    }
    case kWin5SingleComboPayout: {
      const double s = Win5WinParlay(r);
      if (s > 0) {
        uint32_t colour = kBlack;
        l.text = AmountToManText(SJ(u8"円"), colour, s);
        l.font = colour;
      }
      break;
    }
    case kWin5SingleComboRatio: {
      const double s = Win5WinParlay(r);
      if (s > 0) {
        l.text = StrFormat("%7.2f", PayoutWithoutCarryOver(r, 0, o.withoutCarryOver) / s / 100);
        if (s * 100 > r.Payout[0]) l.font = kRed;
      }
      if (o.withoutCarryOver && r.CarryOverIn > 0) l.Back(kLightGreen);
      break;
    }
    case kWin5NinkiRecord: {
      std::array<int, 6> counts{};
      for (int i = 0; i < 5; ++i) {
        const int k = r.WinNinki[2 * i];
        // Six counters: popularity 1 to 5 each has its own and everything from 6 on shares the
        // last. Popularities 1, 1, 3, 7 and 12 give 2-0-1-0-0-2. Legs without a popularity are
        // skipped, because 0 would give an index below the array.
        if (k > 0) ++counts[static_cast<size_t>(std::min(k, 6) - 1)];
      }
      for (size_t i = 0; i < counts.size(); ++i)
        l.text += (i > 0 ? "-" : "") + StrFormat("%1d", counts[i]);
      break;
    }
    case kWin5AverageNinki: {
      int sum = 0, n = 0;
      for (int i = 0; i < 5; ++i) {
        if (r.WinNinki[2 * i] == 0) continue;
        sum += r.WinNinki[2 * i];
        ++n;
      }
      if (n > 0) l.text = StrFormat("%4.1f", static_cast<double>(sum) / n);
      break;
    }
    case kWin5TanShareSum: {
      double sum = 0;
      for (int i = 0; i < 5; ++i) {
        // Adds up the win pool shares of the five winners, each worked out as in
        // Win5AssumedPayout. Legs without odds add nothing.
        if (r.WinOdds[2 * i] > 0) sum += r.TanRate[i] / 100.0 / (r.WinOdds[2 * i] + 0.5);
      }
      l.text = StrFormat("%6.1f%%", sum * 100);
      l.font = kMaroon;
      break;
    }
    case kWin5MinOdds:
    case kWin5MaxOdds: {
      int best = 0;
      for (int i = 0; i < 5; ++i) {
        const int v = r.WinOdds[2 * i];
        if (v <= 0) continue;
        // Both items share this loop: 23 keeps the lowest odds and 24 the highest. best is 0 until
        // a first value is found, which is why legs without odds are skipped before the
        // comparison.
        if (best == 0 || (item == 23 ? v < best : v > best)) best = v;
      }
      if (best > 0) {
        l.text = StrFormat("%6.1f", best / 10.0);
        l.font = best > 49 ? kBlue : kRed;
      }
      break;
    }
    case kWin5MaxComboRatio: {
      double n = 1;
      for (uint8_t t : r.Tousu) n *= t;
      // The divisor is 18 to the fifth power, so five legs of 18 runners show 100.0%. Five legs of
      // 16 give 1,048,576 combinations, or 55.5%.
      l.text = StrFormat("%6.1f%%", n / 1889568.0 * 100);
      break;
    }
    case kWin5PlaceSequence:
      for (int i = 0; i < 5; ++i)
        l.text += (i > 0 ? "-" : "") + PlaceLetter(StrToIntZ(r.LegRace[i].substr(0, 2)));
      break;
    case kWin5MiningRank:
    case kWin5TaisenMiningRank:
    case kWin5ExtIndexRank1:
    case kWin5ExtIndexRank2:
    case kWin5ExtIndexRank3:
    case kWin5ExtIndexRank4:
      l.text = RankChain(r, item);
      break;
    case kWin5NinkiOrderNinki: {
      std::vector<int> ks;
      for (int i = 0; i < 5; ++i) {
        // Popularities outside 1-18 are left out before sorting, so the chain gets shorter instead
        // of starting with zeros.
        if (r.WinNinki[2 * i] >= 1 && r.WinNinki[2 * i] <= 18) ks.push_back(r.WinNinki[2 * i]);
      }
      std::sort(ks.begin(), ks.end());
      for (size_t i = 0; i < ks.size() && i < 5; ++i)
        l.text += (i > 0 ? "-" : "") + StrFormat("%2d", ks[i]);
      break;
    }
    case kWin5ResultOrder: {
      for (int i = 0; i < 5; ++i) {
        // VoteOrder counts from 0 and the cell from 1. One leg out of its natural place is enough
        // to turn the whole cell yellow.
        l.text += (i > 0 ? "-" : "") + StrFormat("%1d", r.VoteOrder[i] + 1);
        if (r.VoteOrder[i] != i) l.Back(kYellow);
      }
      break;
    }
    case kWin5CarryOverAmount:
      if (r.CarryOverIn > 0 && r.HitVotes[0] != 0) {
        // The carry-over is split over the hits of both combinations and rounded down to 10 yen by
        // two whole-number divisions: 100,000,000 over 7 hits is 14,285,714, shown as 14,285,710.
        // The test on HitVotes[0] keeps the divisor from being 0.
        const int64_t v = 10 * (r.CarryOverIn / (r.HitVotes[0] + r.HitVotes[1]) / 10);
        l.text = StrFormat("%11s", Comma(v).c_str()) + SJ(u8"円");
        l.font = kRed;
      }
      break;
    case kWin5FullGateRaces: {
      int n = 0;
      for (int i = 0; i < 5; ++i) {
        const int full = Win5FullGate(r, i);
        // A leg whose limit is 0 counts as full here, whereas Win5FullGateShare leaves it out.
        if (full == 0 || r.Touroku[i] >= full) ++n;
      }
      l.text = StrFormat("%1d/5", n);
      if (n == 5) l.Back(kYellow);
      if (n == 4) l.Back(kAqua);
      break;
    }
    case kWin5FullGateRate:
      if (const double share = Win5FullGateShare(r); share >= 0)
        l.text = StrFormat("%6.1f%%", share);
      break;
    case kWin5HandicapRaces: {
      int n = 0;
      for (uint8_t j : r.JuryoType) n += j == 1 ? 1 : 0;
      l.text = StrFormat("%1d", n);
      l.Back(kLightGreen);
      break;
    }
    case kWin5WinnerAffiliations: {
      const std::array<int, 3> n = Win5TrainerAreas(r);
      l.text = StrFormat("%1d/%1d/%1d", n[0], n[1], n[2]);
      break;
    }
    case kWin5DisplayOrder:
      l.text = std::to_string(gridRow);
      l.Back(kLightGrey);
      break;
    case kWin5FavouriteAverageOdds: {
      int sum = 0;
      for (int32_t f : r.FavOdds) sum += f;
      // Dividing by 50 does two things at once: it averages five legs and turns tenths into odds.
      // A sum of 115 gives 2.30.
      if (sum / 50.0 >= 1) l.text = StrFormat("%6.2f", sum / 50.0);
      break;
    }
    case kWin5FavouriteShareAverage: {
      double sum = 0;
      for (int i = 0; i < 5; ++i) {
        // TanRate is not divided by 100 here, so the sum is already in percent. It is then divided
        // by 5 whatever the data, so a leg without favourite odds pulls the average down.
        if (r.FavOdds[i] > 0) sum += r.TanRate[i] / (r.FavOdds[i] + 0.5);
      }
      l.text = StrFormat("%6.2f%%", sum / 5);
      break;
    }
    case kWin5RunnersTotal: {
      int sum = 0;
      for (uint8_t t : r.Tousu) sum += t;
      if (sum >= 1) l.text = StrFormat(" %2d", sum);
      break;
    }
    case kWin5SurfaceRaces: {
      int turf = 0, dirt = 0, jump = 0;
      for (uint8_t f : r.CourseFlags) {
        // The jump flag is tested before dirt, so a race with both flags counts once, as a jump
        // race. Whatever has neither flag is taken as turf.
        if ((f & kCourseJump) != 0) {
          ++jump;
        } else if ((f & kCourseDirt) != 0) {
          ++dirt;
        } else {
          ++turf;
        }
      }
      l.text = "  " + StrFormat("%1d/%1d/%1d", turf, dirt, jump);
      break;
    }
    case kWin5EstRefundVotes:
      l.text = StrFormat("%11s", Comma(r.RefundVotes).c_str());
      if (r.RefundVotes == 0) l.font = kGrey;
      break;
    case kWin5NinkiSum: {
      int sum = 0;
      for (int i = 0; i < 5; ++i) sum += r.WinNinki[2 * i];
      l.text = StrFormat("%3d", sum);
      break;
    }
    case kWin5EstRefundRate:
      if (r.TotalVotes != 0 && r.RefundVotes >= 1) {
        l.text = StrFormat("%7.3f%%", r.RefundVotes * 100.0 / r.TotalVotes);
        l.font = kMaroon;
      }
      break;
    case kWin5PlaceCount: {
      std::set<int> places;
      for (const std::string& g : r.LegRace) {
        const int p = StrToIntZ(g.substr(0, 2));
        if (p >= 1 && p <= 10) places.insert(p);
      }
      const int n = static_cast<int>(places.size());
      l.text = std::to_string(n);
      if (n == 1) l.Back(kYellow);
      if (n == 2) l.Back(kLightCyan);
      break;
    }
    case kWin5TopNinki:
    case kWin5BottomNinki: {
      int best = 0;
      for (int i = 0; i < 5; ++i) {
        const int k = r.WinNinki[2 * i];
        if (k == 0) continue;
        if (best == 0 || (item == 157 ? k < best : k > best)) best = k;
      }
      if (best >= 1 && best <= 98) l.text = std::to_string(best);
      break;
    }
    case kWin5MainRace:
    case kWin5MainRace2: {
      const int m = item == 164 ? r.MainLeg : r.MainLeg2;
      // A main leg above 4 stands for none and must leave before RaceName is indexed. The leg
      // number is added in brackets, except that item 164 omits it for the fifth leg.
      if (m > 4) break;
      l.text = StrFormat("%-12s", r.RaceName[m].c_str());
      if (item == 165 || m != 4) l.text += StrFormat("[%1d]", m + 1);
      GradeColour(l, r.RaceName[m]);
      HandicapMark(l, r, m);
      break;
    }
    case kWin5OriginalPayoutRate:
      l.text = StrFormat("%4.1f%%", r.Win5Rate / 10.0);
      break;
    default:
      break;
  }
  // Items of the whole day have to return here, because a negative leg would index the arrays
  // below out of range. Items 97-104 show the mark kinds 1 to 8, two columns per leg, so a missing
  // mark still holds its place.
  if (leg < 0) {
    if (item >= 97 && item <= 104) {
      const int m = item - 96;
      for (int i = 0; i < 5; ++i) {
        const std::string mark = r.Winner[2 * i] == 0
                                     ? std::string()
                                     : GetUmaMarkOfHorse(LegRaceKey(r, i), r.Winner[2 * i], m);
        l.text += StrFormat("%2s", mark.c_str());
      }
      l.font = TextColorOfKind(m);
    }
    return l;
  }
  // The leg items.
  const int w = 2 * leg;
  const int ninki = r.WinNinki[w], odds = r.WinOdds[w];
  // tanShare and est are both in percent so that they can be compared. TanRate 800 at odds of 25
  // gives 31.4; an EstSupport of 0.35 gives 35. The larger one gets the pink cell, and when they
  // are equal the win share gets it.
  const double tanShare = odds > 0 ? r.TanRate[leg] / (odds + 0.5) : 0;
  const double est = r.EstSupport[leg] * 100;
  if (item >= 25 && item <= 29) {
    if (ninki != 0) l.text = std::to_string(ninki);
    // 0xFFFFFFFF is passed in as the default and comes back when there is no top three colour, so
    // the cell's background is left alone in that case.
    const Color top3 = Top3Color(static_cast<uint8_t>(ninki), 0xFFFFFFFF, 2);
    if (top3 != 0xFFFFFFFF) l.Back(top3);
  } else if (item >= 30 && item <= 34) {
    if (odds >= 1) {
      l.text = StrFormat("%5.1f", odds / 10.0);
      OddsColour(l, odds);
    }
  } else if (item >= 36 && item <= 40) {
    l.text = RaceKeyText(LegRaceKey(r, leg), 14);
  } else if (item >= 41 && item <= 45) {
    l.text = " " + r.LegRaceId(leg);
  } else if (item >= 46 && item <= 50) {
    // A negative count means there is no figure, while 0 is a real value and is printed.
    if (r.ValidVotes[leg] >= 0) l.text = StrFormat("%11s", Comma(r.ValidVotes[leg]).c_str());
    if (r.VoteOrder[leg] != leg) l.Back(kYellow);
  } else if (item >= 51 && item <= 55) {
    l.text = r.RaceName[leg];
    GradeColour(l, r.RaceName[leg]);
    HandicapMark(l, r, leg);
  } else if (item >= 56 && item <= 60) {
    l.text = std::string(SurfaceLetterJ(r.CourseFlags[leg])) + StrFormat("%4d", r.Kyori[leg]);
    const uint8_t f = r.CourseFlags[leg];
    l.font = (f & kCourseJump) != 0 ? kGreen : (f & kCourseDirt) != 0 ? kBlack : kBlue;
  } else if (item >= 61 && item <= 65) {
    if (odds > 0) l.text = StrFormat("%5.1f%%", tanShare);
    if (tanShare > 0 && r.EstSupport[leg] > 0 && tanShare >= est) l.Back(kPink);
  } else if (item >= 66 && item <= 70) {
    if (r.EstSupport[leg] > 0) l.text = StrFormat("%5.1f%%", est);
    if (tanShare > 0 && est > tanShare) l.Back(kPink);
  } else if (item >= 71 && item <= 75) {
    if (r.EstSupport[leg] > 0)
      l.text = StrFormat("%5.1f", r.TanRate[leg] / 1000.0 / r.EstSupport[leg]);
    if (tanShare > 0 && est > tanShare) l.Back(kPink);
  } else if (item >= 76 && item <= 80) {
    l.text = Win5HorseName(r.WinUmaKey[w]);
    l.Back(CheckHorseKeyBack(r.WinUmaKey[w], 0xFFFFFFFF));
    if (l.back == 0xFFFFFFFF) l.plainBack = true;
  } else if (item >= 81 && item <= 95) {
    // Three blocks of five legs share this branch: 81-85 the jockey's name, 86-90 the trainer's
    // name and 91-95 the trainer's area mark. The font follows the area in all three.
    const bool jockey = item <= 85;
    const int code = jockey ? r.WinKisi[w] : r.WinChok[w];
    if (code != 0) {
      const KCRecord& k = jockey ? Vlm().FindKisi(code) : Vlm().FindChok(code);
      l.font = ShozokuColor(k.KCArea);
      if (item >= 91) {
        l.text = std::string(ShozokuMark(k.KCArea));
      } else {
        l.text = std::string(TrimView(k.KCName.view()));
        // Without a check mark the cell keeps the row's colour (a default of
        // -1 would give the grid colour, not the stripe).
        constexpr int kRowColour = -2;
        const Color c = GetCKColor(code, jockey ? 0 : 1, kRowColour);
        if (c != static_cast<Color>(kRowColour)) l.Back(c);
      }
    }
  } else if (item >= 111 && item <= 115) {
    l.text = ClassShortText(r.ClassCode[leg], r.CourseFlags[leg]);
    const int c = r.ClassCode[leg];
    if ((c >= 160 && c <= 163) || (c >= 176 && c <= 179)) l.font = kBlue;
    if (c >= 192 && c <= 195) l.font = kRed;
    HandicapMark(l, r, leg);
  } else if (item >= 116 && item <= 120) {
    // A leg marked 9 or 0 shows its status in place of the start time. Otherwise a time such as
    // 1535 becomes 15:35, and one shorter than four characters leaves the cell blank.
    if (r.DataKubun[leg] == '9' || r.DataKubun[leg] == '0') {
      l.text = r.DataKubun[leg] == '9' ? SJ(u8"中止") : SJ(u8"無効");
      l.Back(kYellow);
    } else if (r.StartTime[leg].size() >= 4) {
      l.text = r.StartTime[leg].substr(0, 2) + ":" + r.StartTime[leg].substr(2, 2);
    }
    if (leg == 0) l.font = kBlue;
  } else if (item >= 126 && item <= 130) {
    if (r.Touroku[leg] > 0) {
      const int full = Win5FullGate(r, leg);
      l.text = StrFormat("%2d/%2d", r.Touroku[leg], full);
      // Yellow marks a field exactly at its limit and aqua one that is a single runner short, such
      // as 17/18.
      if (r.Touroku[leg] == full) l.Back(kYellow);
      if (r.Touroku[leg] + 1 == full) l.Back(kAqua);
    }
  } else if (item >= 134 && item <= 138) {
    const int f = r.FavOdds[leg], at = r.FavOrder[leg];
    l.text = StrFormat("%4.1f ", f / 10.0) +
             (at >= 1 && at <= 18 ? "(" + StrFormat("%2s", ZenkakuNum2(at).c_str()) + SJ(u8"着)")
                                  : std::string("(  --)"));
    if (f < 20) l.font = kRed;
    if (at == 1) l.Back(kLightYellow);
  } else if (item >= 147 && item <= 151) {
    l.text = std::string(BabaLetter(r.Baba[leg]));
    if (r.Baba[leg] == 3 || r.Baba[leg] == 4) l.font = kBlue;
  } else if (item >= 152 && item <= 156) {
    l.text = std::string(WeatherName(r.Tenki[leg]));
    if (r.Tenki[leg] > 2) l.Back(kAqua);
  } else if (item >= 159 && item <= 163) {
    if (r.TotalVotes != 0 && r.Winner[w] != 0 && r.ValidVotes[leg] >= 0) {
      l.text = StrFormat("%7.4f%%", 100.0 * r.ValidVotes[leg] / r.TotalVotes);
    }
    if (r.VoteOrder[leg] != leg) l.Back(kYellow);
  } else if (item >= 166 && item <= 185) {
    // Four blocks of five legs, one for each odds condition: 166-170 is condition 1 and 181-185 is
    // condition 4. Item 173 gives 7 / 5 + 1 = 2.
    const int c = (item - 166) / 5 + 1;
    if (r.Winner[w] != 0) {
      const CachedOdds t = GetTanFukuOddsAtCondition(LegRaceKey(r, leg), Mmdd(r), c, r.Winner[w], 0,
                                                     r.Touroku[leg], r.StartTime[leg]);
      if (t.ninki > 0) {
        l.text = StrFormat("%5.1f (%2d)", t.value / 10.0, t.ninki);
        if (o.oddsColourMode == 1) {
          OddsColour(l, t.value);
        } else {
          const Color top3 = Top3Color(static_cast<uint8_t>(t.ninki), 0xFFFFFFFF, 2);
          if (top3 != 0xFFFFFFFF) l.Back(top3);
        }
      }
      if (t.value == 0) l.font = kSilver;
    }
  }
  return l;
}

// When line 2 is drawn, and when a cell without it shows aqua.
struct SecondRule {
  bool second = false;
  bool aqua = false;
};

SecondRule RuleOf(int item, const TDLW5Data& r) {
  const int leg = Win5LegOfItem(item) - 1;
  const bool multi = r.ComboCount > 1, dead = r.AnyDeadHeat();
  if (item == 6) return {r.Payout[1] > 0, multi};
  if (item == 7) return {r.HitVotes[1] != 0, multi};
  if (item == 8 || item == 20 || item == 21 || item == 22 || item == 121 ||
      (item >= 97 && item <= 110)) {
    return {dead, multi};
  }
  if (item == 16 || item == 17) return {r.HitVotes[1] != 0, false};
  if (item == 18 || item == 19) return {r.HitVotes[1] != 0, multi};
  if (item == 23 || item == 24 || item == 132 || item == 157 || item == 158) return {dead, false};
  if (item == 144) return {multi, multi};
  if (leg < 0) return {};
  const bool legDead = r.DeadHeat[leg] != 0;
  if (item >= 25 && item <= 29) return {legDead && r.WinNinki[2 * leg + 1] != 0, legDead};
  if ((item >= 30 && item <= 34) || (item >= 61 && item <= 65) || (item >= 166 && item <= 185)) {
    return {legDead, legDead};
  }
  if (item >= 76 && item <= 95) return {legDead, false};
  // Vote counts and remaining shares belong to the leg and not to one winner, so a dead heat
  // colours the cell but adds no line.
  if ((item >= 46 && item <= 50) || (item >= 159 && item <= 163)) return {false, legDead};
  return {};
}

bool CentredItem(int item) {
  if (item == 2 || item == 21 || item == 122 || item == 124 || item == 131 || item == 132 ||
      item == 133 || item == 146 || item == 157 || item == 158) {
    return true;
  }
  return (item >= 25 && item <= 34) || (item >= 51 && item <= 55) || (item >= 111 && item <= 120) ||
         (item >= 126 && item <= 130) || (item >= 147 && item <= 156);
}

}  // namespace

// Speaks for the whole row, whatever the item, so a row can be double height while many of its
// cells hold one line. Win5DayCell places those by fromTop.
bool Win5TwoLineRow(const TDLW5Data& row) { return row.AnyDeadHeat() || row.ComboCount > 1; }

Win5Cell Win5DayCell(int item, const TDLW5Data& row, int gridRow, const Win5CellOptions& options) {
  Win5Cell c;
  c.line1 = ItemLine(item, row, gridRow, options);
  c.centred = CentredItem(item);
  c.uiGothic = item >= 76 && item <= 80;
  // The texts that say there is nothing are centred.
  if ((item == 5 || item == 15) && row.TotalVotes == 0) c.centred = true;
  if (item == 6 && PayoutWithoutCarryOver(row, 0, options.withoutCarryOver) < 1) c.centred = true;
  if (item == 7 && row.HitVotes[0] == 0 && row.CarryOverOut > 0) c.centred = true;
  const int leg = Win5LegOfItem(item) - 1;
  // Items that may have two lines start at the top, but a leg item does so just when its own leg
  // has a dead heat. In the other legs of a double-height row it stays a normal cell.
  c.fromTop = TwoLineItem(item) && (leg < 0 || row.DeadHeat[leg] != 0);
  const SecondRule rule = RuleOf(item, row);
  if (options.deadHeatMode == 0 && rule.second) {
    c.twoLines = true;
    c.line2 = ItemLine(item, SecondLine(row), gridRow, options);
    if (item >= 166 && item <= 185 && options.oddsColourMode == 0) {
      // The second winner's popularity in the plain colours.
      c.line2.plainBack = true;
      // The odds are fetched again for the second winner, since the formatter hands back text and
      // colours but not the popularity number needed here.
      const CachedOdds t = GetTanFukuOddsAtCondition(LegRaceKey(row, leg), Mmdd(row),
                                                     (item - 166) / 5 + 1, row.Winner[2 * leg + 1],
                                                     0, row.Touroku[leg], row.StartTime[leg]);
      const Color top3 = Top3Color(static_cast<uint8_t>(t.ninki), 0xFFFFFFFF, 0);
      if (top3 != 0xFFFFFFFF) c.line2.Back(top3);
    }
    const bool keepsFirst =
        (item >= 25 && item <= 29) || (item >= 61 && item <= 65) || (item >= 76 && item <= 80);
    if (keepsFirst && c.line2.text.empty()) c.line2.text = c.line1.text;
  } else if (rule.aqua) {
    c.line1.Back(kAqua);
  }
  return c;
}

std::string Win5HeaderText(int item) {
  std::string t = Win5ItemHeader(item);
  if (item >= 97 && item <= 104) t += "[" + MarkSymbolText(item - 96) + "]";
  // Asking for the header of items 107-110 may load that column's index into slot 0, replacing the
  // one held there. Its title then stands in for the whole header; if nothing loads or the title
  // is blank, the item's standard header is used.
  if (item >= 107 && item <= 110 && Win5LoadItemExtIndex(item)) {
    const std::string title(TrimView(Marks().ExtIndexSlots[0].name));
    if (!title.empty()) return title;
  }
  return std::string(TrimView(t));
}

}  // namespace zelq
