/*
 * Builds a day-summary entry from a race-day row, a loaded odds record and a stored bet line.
 * FillDsumFromRow comes first, because the later steps read the entry's data kind, runner count,
 * distance and course flags. FillDsumResult then copies the order and payouts, and FillDsumBets
 * judges the bets and supplies an order from the bet line only when the entry still has none.
 * FillDsumRunners goes back to the odds record for the tables by horse number and computes the
 * win-share deviation from them.
 */
#include "screens/daysummary/dsum_data.h"

#include <algorithm>

#include "bets/fo_data.h"
#include "bets/judgement.h"
#include "bets/multi_tickets.h"
#include "bets/pmem_csv.h"
#include "bets/pmem_store.h"
#include "foundation/combination_index.h"
#include "foundation/pace_index.h"
#include "intake/odds/odds_record.h"
#include "screens/raceday/dden_race_table.h"
#include "screens/results/race/results_time_stats.h"

namespace zelq {
namespace {

// A slot's horse counts when it ran or stayed in the race: abnormality
// codes 1-5 (scratched, excluded, stopped, disqualified) leave it out.
bool DsumSlotCounts(const TOddsData& odds, int slot) {
  const int code = odds.IjoCode[static_cast<size_t>(slot)];
  return code == 0 || code > 5;
}

DsumPair DsumPairOf(const OddsPayout& p) { return {p.nums[0], p.nums[1]}; }
DsumTriple DsumTripleOf(const OddsPayout& p) { return {p.nums[0], p.nums[1], p.nums[2]}; }

// Odds x 10 of an unordered horse pair, times 10 again: the payout they imply.
std::int32_t DsumQuinellaPay(const TOddsData& odds, int a, int b) {
  // An index outside the table gives 0, which means no payout. Odds of 12.5 are stored as 125 and
  // come back as 1250 yen.
  const int i = UmarenPairIndex(a, b);
  return i >= 0 && i < kUmarenPairCount ? odds.UmarenOdds[static_cast<size_t>(i)] * 10 : 0;
}

}  // namespace

double CalcWinShareDeviation(const TDsumData& entry) {
  const int rate = entry.WinReturnRate != 0 ? entry.WinReturnRate : kDsumReturnRateUnknown;
  // Element 0 of WinOdds is unused, so the span starts at element 1 and covers at most 28 horses.
  // The rate is passed as a fraction: 788 becomes 0.788.
  const int n = std::min<int>(entry.RunnerCount, kDsumHorses);
  return WinShareSpread(std::span<const std::int32_t>(entry.WinOdds.data() + 1, static_cast<size_t>(n)),
                        rate / 1000.0);
}

void FillDsumFromRow(TDsumData& e, const RaceTable& row) {
  e.RaceKey = row.RaceKey;
  e.DataKind = row.DataKind;
  e.PlaceCode = row.PlaceCode;
  e.RaceNo = row.RaceNo;
  e.Distance = row.Distance;
  e.RunnerCount = row.EntryCount;
  e.CourseFlags = row.CourseFlags;
  e.TrackCode = row.TrackCode;
  e.CourseDivision = row.CourseDivision;
  e.ClassCode = row.ClassCode;
  e.RaceKind = row.RaceKind;
  e.GradeCode = row.GradeCode;
  e.ShortName = row.ShortName.substr(0, 12);
  // The character at index 2 is dropped, so "15:40" becomes "1540". A text shorter than five
  // characters leaves the time empty.
  e.StartTime = row.PostTime.size() >= 5 ? row.PostTime.substr(0, 2) + row.PostTime.substr(3, 2) : std::string();
}

void FillDsumResult(TDsumData& e, TOddsData& odds) {
  if (IsCancelledKind(e.DataKind)) odds.RaceVoid = 1;
  e.ResultKind = odds.RaceDataKind;
  const int runners = std::min<int>(e.RunnerCount, kDsumSlots);
  for (int n = 1; n <= runners; ++n) {
    // A horse that does not count leaves its slot at 0, so HasResult depends on this test as well
    // as on the record.
    if (DsumSlotCounts(odds, n)) e.Order[static_cast<size_t>(n)] = odds.Chakujun[static_cast<size_t>(n)];
  }
  for (int n = 1; n <= 5; ++n) e.TieFlags[static_cast<size_t>(n)] = odds.DeadHeat[static_cast<size_t>(n)];

  for (size_t i = 0; i < 2; ++i) {
    e.WinPay[i] = odds.TanPays[i].pay;
    e.WinHorses[i] = odds.TanPays[i].nums[0];
    e.WakuPay[i] = odds.WakurenPays[i].pay;
    e.WakuPairs[i] = DsumPairOf(odds.WakurenPays[i]);
    e.UmarenPay[i] = odds.UmarenPays[i].pay;
    e.UmarenPairs[i] = DsumPairOf(odds.UmarenPays[i]);
    e.UmatanPay[i] = odds.UmatanPays[i].pay;
    e.UmatanPairs[i] = DsumPairOf(odds.UmatanPays[i]);
    e.SanpukuPay[i] = odds.SanrenpukuPays[i].pay;
    e.SanpukuSets[i] = DsumTripleOf(odds.SanrenpukuPays[i]);
    e.SantanPay[i] = odds.SanrentanPays[i].pay;
    e.SantanSets[i] = DsumTripleOf(odds.SanrentanPays[i]);
  }
  for (size_t i = 0; i < 4; ++i) {
    e.PlacePay[i] = odds.FukuPays[i].pay;
    e.PlaceHorses[i] = odds.FukuPays[i].nums[0];
  }
  for (size_t i = 0; i < 5; ++i) {
    e.WidePay[i] = odds.WidePays[i].pay;
    e.WidePairs[i] = DsumPairOf(odds.WidePays[i]);
  }

  const int h1 = odds.Chakujun[1], h2 = odds.Chakujun[2], h3 = odds.Chakujun[3];
  // The product is above 0 only when both slots hold a horse, so an empty slot never reaches the
  // pair index.
  if (h1 * h2 > 0) {
    e.UmarenOddsPay[0] = DsumQuinellaPay(odds, h1, h2);
    // The arguments are swapped on purpose: this is the exacta with the second horse first, what
    // the reverse order would have paid.
    const int i = UmatanPairIndex(h2, h1);
    if (i >= 0 && i < kUmatanPairCount) e.UmatanRevOddsPay = odds.UmatanOdds[static_cast<size_t>(i)] * 10;
  }
  if (h1 * h3 > 0) e.UmarenOddsPay[1] = DsumQuinellaPay(odds, h1, h3);
  if (h2 * h3 > 0) e.UmarenOddsPay[2] = DsumQuinellaPay(odds, h2, h3);

  e.WinnerTime = static_cast<std::uint16_t>(std::max<std::int32_t>(odds.WinnerTime, 0));
  if (h1 > 0) {
    e.WinnerLast3F = static_cast<std::uint16_t>(std::max<int>(odds.Last600[static_cast<size_t>(h1)], 0));
    if (e.WinnerLast3F != 0) {
      int faster = 0;
      // The rank is one plus the number of faster horses, so equal times share it. With the winner
      // at 345 and others at 340, 345 and 350, the rank is 2. A time of 0 is missing and must not
      // count as faster.
      for (int h = 1; h <= odds.RunnerCount && h < kHorseSlots; ++h) {
        const int t = odds.Last600[static_cast<size_t>(h)];
        if (t != 0 && t < e.WinnerLast3F) ++faster;
      }
      e.WinnerLast3FRank = static_cast<std::uint8_t>(1 + faster);
    }
  }
  // Only bit 0 set with bit 1 clear selects the dirt going; with both bits set the turf going is
  // used.
  const bool dirtFlat = (e.CourseFlags & 3) == 1;
  e.Going = dirtFlat ? odds.DirtGoing : odds.TurfGoing;
  for (size_t i = 0; i < e.Laps.size(); ++i) {
    e.Laps[i] = static_cast<std::uint16_t>(std::max<int>(odds.LapTimes[i], 0));
  }

  // The pace figure from the last three laps (fewer when a lap is missing).
  e.Rpci = 0;
  if ((e.CourseFlags & 2) == 0) {
    // Index of the final lap, an odd 100 m counting as a lap of its own: 1600 m gives 7 (eight
    // laps), 1700 m gives 8 (nine laps).
    const int last = (e.Distance + 100) / 200 - 1;
    int sum = 0;
    for (int i = last; i > last - 3; --i) {
      // Summing runs backwards from the finish and stops at the first missing lap. If the final
      // lap itself is missing, the sum stays 0 and no figure is computed.
      if (i < 0 || i >= static_cast<int>(e.Laps.size()) || e.Laps[static_cast<size_t>(i)] == 0) break;
      sum += e.Laps[static_cast<size_t>(i)];
    }
    if (sum > 0) e.Rpci = CalcPci(e.WinnerTime, sum, e.Distance);
  }
  e.WinVotes = odds.TotalVotes[kBetTan];
  e.PlaceVotes = odds.TotalVotes[kBetFuku];
}

void FillDsumRunners(TDsumData& e, const TOddsData& odds) {
  e.PopOrder.fill(0);
  e.WinPop.fill(0);
  e.PlacePop.fill(0);
  e.FinishPos.fill(0);
  int position = 0;  // the position of the slot before
  for (int k = 1; k <= e.RunnerCount && k <= kDsumHorses; ++k) {
    if (k <= kDsumSlots) {
      const int h = odds.Chakujun[static_cast<size_t>(k)];
      // A tied slot keeps the position before it, while an untied one takes its own slot number. A
      // tie in slot 2 alone gives 1, 1, 3.
      const bool tied = k >= 2 && odds.DeadHeat[static_cast<size_t>(k)] != 0 && position > 0;
      position = tied ? position : k;
      if (h > 0 && h <= kDsumHorses && DsumSlotCounts(odds, k)) {
        e.FinishPos[static_cast<size_t>(h)] = static_cast<std::uint8_t>(position);
      }
    }
    // Slots above 18 are not read from the record, so horses 19 to 28 get no odds or popularity
    // here.
    if (k > kDsumSlots) continue;
    const size_t h = static_cast<size_t>(k);
    e.WinOdds[h] = odds.TanOdds[h];
    e.PlaceOdds[h] = odds.FukuOddsLow[h];
    e.PlacePop[h] = odds.FukuNinki[h];
    if (e.PlacePop[h] == 1) e.PlaceFavourite = static_cast<std::uint8_t>(k);
    const int p = odds.TanNinki[h];
    e.WinPop[h] = static_cast<std::uint8_t>(p);
    if (p > 0) {
      // Horses of equal popularity take the following free ranks.
      for (int r = p; r <= kDsumHorses; ++r) {
        // If horses 4 and 7 both have popularity 3, horse 4 takes rank 3 and horse 7 rank 4.
        // WinPop still holds 3 for both.
        if (e.PopOrder[static_cast<size_t>(r)] == 0) {
          e.PopOrder[static_cast<size_t>(r)] = static_cast<std::uint8_t>(k);
          break;
        }
      }
    }
  }
  e.OddsTiming = odds.Timings[0];
  e.WinReturnRate = odds.ReturnRates[kBetTan];
  // Needs the odds filled in above. A rate still at 0 is harmless here, since the calculation
  // substitutes the same 788 that the next line stores.
  e.WinShareSD = CalcWinShareDeviation(e);
  if (e.WinReturnRate == 0) e.WinReturnRate = kDsumReturnRateUnknown;
}

bool FillDsumBets(TDsumData& e, std::string_view line, const TOddsData& odds, bool oddsLoaded,
                  bool expand) {
  if (line.empty()) return false;
  TPmemData memo;
  TFoList list;
  const bool parsed = ParsePmemCsv(line, memo, list) == kPmemParsed;
  if (parsed) {
    if (oddsLoaded) {
      FillPmemFromOdds(memo, odds);
    } else if (IsCancelledKind(e.DataKind)) {
      memo.Cancelled = 1;
    }
    // Expansion has to precede the tally, so that the single tickets are what is judged and
    // counted in TicketCount.
    if (expand && memo.Order[0] != 0) ExpandMultiFo(list);
    e.HitTypes = TallyFoList(memo, list);
    if (oddsLoaded) {
      // The stored line keeps the judged result; an unchanged line is not
      // written again, and a failed write has shown its message.
      const std::string judged = BuildPmemCsv(memo, list);
      if (judged != line) WritePdCsvLine(judged);
    }
    e.Stake = memo.Stake;
    e.Return = memo.Return;
    e.MaxPayout = memo.TopPayout;
    e.TicketCount = static_cast<std::int32_t>(list.size());

    // The entry's own result takes precedence, so FillDsumResult must have run before this test.
    if (!e.HasResult() && memo.Order[0] != 0) {
      // The line's order counts from 0 and the entry's slots from 1. Its four dead-heat flags
      // belong to slots 2 to 5, hence the offset of 2.
      for (size_t n = 0; n < 5; ++n) e.Order[n + 1] = memo.Order[n];
      for (size_t n = 0; n < 4; ++n) e.TieFlags[n + 2] = memo.DeadHeat[n];
      for (size_t i = 0; i < 2; ++i) {
        // The line keeps payouts in units of 10 yen and the entry in yen: 152 becomes 1520.
        e.WinPay[i] = memo.PayWin[i] * 10;
        e.WakuPay[i] = memo.PayBracket[i] * 10;
        e.UmarenPay[i] = memo.PayQuinella[i] * 10;
        e.UmatanPay[i] = memo.PayExacta[i] * 10;
        e.SanpukuPay[i] = memo.PayTrio[i] * 10;
        e.SantanPay[i] = memo.PayTrifecta[i] * 10;
      }
      for (size_t i = 0; i < 4; ++i) e.PlacePay[i] = memo.PayPlace[i] * 10;
      e.WinnerTime = static_cast<std::uint16_t>(std::max<std::int32_t>(memo.WinTime, 0));
    }
  }
  ClearFoList(list);
  return parsed;
}

}  // namespace zelq
