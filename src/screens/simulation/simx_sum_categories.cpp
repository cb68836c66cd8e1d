// The category tabs of a simulation's rows (field size, racecourse, class,
// going, month, week, favourite's odds, order of the first two) and the
// trifecta patterns (a winner of given popularity to partners of given
// popularities; the order of the three placed runners' popularities and the
// trifecta payout against the trio payout and the win odds).
#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "foundation/cp932.h"
#include "foundation/date_texts.h"
#include "foundation/number_texts.h"
#include "foundation/racecourse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/weekdays.h"
#include "foundation/year_window.h"
#include "screens/simulation/simx_sums.h"

namespace zelq {
namespace {

// The labels are UTF-8 literals, while the row keys are held in Shift-JIS, so every fixed label
// passes through here.
std::string SumSj(const char8_t* s) { return detail::SjisFromU8(s); }

// The tab's fixed rows, in order.
void MakeSumRows(SimxSums& s, std::initializer_list<const char8_t*> labels) {
  // Clearing first lets a tab be built again from nothing. The position of a label in the list is
  // the row index the builders add to, so inserting or moving a label means renumbering the
  // indexes in that builder.
  ClearSumRows(s);
  for (const char8_t* l : labels) s.rows.push_back(THSumData{SumSj(l)});
}

// The index is not checked; the caller must have made the row before adding to it.
void AddSumRace(SimxSums& s, size_t at, const TSimxData& row) { AddRaceToSum(s.rows[at], row); }

// Gives the number of a two-digit racecourse code, "05" being 5, and 0 for a text of another
// length or with a non-digit. BuildPlaceSum drops 0 along with the codes above 10.
int SumPlaceCode(const TSimxData& row) {
  const std::string& p = row.Place;
  if (p.size() != 2 || p[0] < '0' || p[0] > '9' || p[1] < '0' || p[1] > '9') return 0;
  return (p[0] - '0') * 10 + (p[1] - '0');
}

}  // namespace

// Every race counts as a race and adds its tickets, hit or not, since these are the denominators
// of the rates. Only a race with a payout above 0 goes on to add its pay and hit tickets.
void AddRaceToSum(THSumData& sum, const TSimxData& row) {
  ++sum.Races;
  sum.Tickets += row.TicketCount;
  if (row.HitPay <= 0) return;
  AddPayToSumRow(sum, row.HitPay);
  sum.HitTickets += row.HitCount;
}

// Rows 0 to 4 are the size groups and rows 5 to 18 the single field sizes, so a race normally adds
// to two rows: 12 starters go to row 12 and to group 3.
void BuildSizeSum(SimxSums& s, const SimxRowList& rows, const SimxSumSwitches& sw) {
  MakeSumRows(s, {u8"  ～ 5頭", u8" 6～ 8頭", u8" 9～11頭", u8"12～14頭", u8"15～　"});
  for (int n = 5; n <= 18; ++n) s.rows.push_back(THSumData{" " + ZenkakuNum2(n) + SJ(u8"頭立")});
  for (const TSimxData* row : rows) {
    if (!PassesSumFilter(*row, sw.track, sw.going)) continue;
    const int n = row->Shusso;
    // The five group rows come first and the sizes start at 5, so the row index equals the number
    // of starters.
    if (n >= 5 && n <= 18) AddSumRace(s, static_cast<size_t>(5 + n - 5), *row);
    // A field size of 0 belongs to no group. Sizes from 19 to 30 still count in the last group
    // though they have no row of their own; above 30 nothing is added.
    const int group = n == 0 ? -1 : n <= 5 ? 0 : n <= 8 ? 1 : n <= 11 ? 2 : n <= 14 ? 3 : 4;
    if (group >= 0 && n <= 30) AddSumRace(s, static_cast<size_t>(group), *row);
  }
}

// Each accepted race adds to its racecourse's row and to one of the last two rows, and from code 3
// upward also to row 10 or 11. Code 5 adds to rows 4, 10 and 12; code 1 only to rows 0 and 13.
void BuildPlaceSum(SimxSums& s, const SimxRowList& rows, const SimxSumSwitches& sw) {
  ClearSumRows(s);
  for (int p = 1; p <= 10; ++p) s.rows.push_back(THSumData{SJ(u8"　") + PlaceName(p) + SJ(u8"　")});
  for (const char8_t* l : {u8" 東開催　", u8" 西開催　", u8"中央開催", u8"ローカル"})
    s.rows.push_back(THSumData{SumSj(l)});
  for (const TSimxData* row : rows) {
    if (!PassesSumFilter(*row, sw.track, sw.going)) continue;
    const int p = SumPlaceCode(*row);
    if (p < 1 || p > 10) continue;
    AddSumRace(s, static_cast<size_t>(p - 1), *row);
    if (p >= 3 && p <= 6) AddSumRace(s, 10, *row);
    if (p >= 7) AddSumRace(s, 11, *row);
    if (p == 5 || p == 6 || p == 8 || p == 9) {
      AddSumRace(s, 12, *row);
    } else {
      AddSumRace(s, 13, *row);
    }
  }
}

// The first nine rows exclude one another, as the class code picks at most one. The rows from 9 on
// are tested separately and overlap them: code 160 adds to row 6 and also to row 10.
void BuildClassSum(SimxSums& s, const SimxRowList& rows, const SimxSumSwitches& sw) {
  MakeSumRows(s, {u8"  新馬", u8" 未勝利", u8" 500万下", u8"1000万下", u8"1600万下", u8"OPEN特別",
                  u8"  Ｇ３", u8"  Ｇ２", u8"  Ｇ１", u8"  障害", u8"  重賞", u8"牝馬限定",
                  u8"ハンデ戦", u8"500万下*", u8"  平場", u8"  特別"});
  for (const TSimxData* rp : rows) {
    const TSimxData& row = *rp;
    if (!PassesSumFilter(row, sw.track, sw.going)) continue;
    const int c = row.RaceClass;
    int at = -1;
    if (c >= 8 && c <= 15) {
      at = 0;
    } else if (c >= 4 && c <= 7) {
      at = 1;
    } else if (c >= 16 && c <= 23) {
      at = 2;
    } else if (c >= 36 && c <= 43) {
      at = 3;
    } else if (c >= 56 && c <= 67) {
      at = 4;
    } else if ((c >= 128 && c <= 131) || (c >= 144 && c <= 147)) {
      at = 5;
    } else if (c >= 160 && c <= 163) {
      at = 6;
    } else if (c >= 176 && c <= 179) {
      at = 7;
    } else if (c >= 192 && c <= 195) {
      at = 8;
    }
    // Class codes that lie between the ranges leave `at` at -1; such a race still takes part in
    // the tests below.
    if (at >= 0) AddSumRace(s, static_cast<size_t>(at), row);
    if ((row.Course & kCourseJump) != 0) AddSumRace(s, 9, row);
    if (c >= 144) AddSumRace(s, 10, row);
    // The low four bits and the high bits are read as two separate values, so 0x12 satisfies both
    // this test and the next.
    if ((row.SymbolWeight & 0x0F) == 2) AddSumRace(s, 11, row);
    if ((row.SymbolWeight >> 4) == 1) AddSumRace(s, 12, row);
    // Masking off the low two bits makes the two comparisons cover codes 16 to 23, the same span
    // as row 2. This row is therefore the part of row 2 whose RaceKind is 11 or 12.
    if (((c & ~3) == 16 || (c & ~3) == 20) && (row.RaceKind == 11 || row.RaceKind == 12))
      AddSumRace(s, 13, row);
    if (row.Grade == ' ') AddSumRace(s, 14, row);
    if (row.Grade >= 'A' && row.Grade <= 'H') AddSumRace(s, 15, row);
  }
}

// Rows 0 to 3 are turf by going, 4 to 7 dirt by going, 8 to 10 turf, dirt and jump as a whole, and
// 11 every race that passes the filter. A jump race is kept out of the turf and dirt rows whatever
// its other course bits say.
void BuildBabaSum(SimxSums& s, const SimxRowList& rows, const SimxSumSwitches& sw) {
  MakeSumRows(s,
              {u8"芝・良　", u8"芝・稍重", u8"芝・重　", u8"芝・不良", u8"ダ・良　", u8"ダ・稍重",
               u8"ダ・重　", u8"ダ・不良", u8"芝　　　", u8"ダート　", u8"障害　　", u8"全　　　"});
  for (const TSimxData* rp : rows) {
    const TSimxData& row = *rp;
    if (!PassesSumFilter(row, sw.track, sw.going)) continue;
    const bool dirt = (row.Course & kCourseDirt) != 0, jump = (row.Course & kCourseJump) != 0;
    // Only goings 1 to 4 have a row, and the index arithmetic below relies on that. On dirt, going
    // 3 gives row 6; a race without a known going still counts in its surface row.
    const bool going = row.Baba >= 1 && row.Baba <= 4;
    if (!dirt && !jump) {
      AddSumRace(s, 8, row);
      if (going) AddSumRace(s, row.Baba - 1u, row);
    } else if (dirt && !jump) {
      AddSumRace(s, 9, row);
      if (going) AddSumRace(s, row.Baba + 3u, row);
    }
    if (jump) AddSumRace(s, 10, row);
    AddSumRace(s, 11, row);
  }
}

void BuildMonthSum(SimxSums& s, const SimxRowList& rows, const SimxSumSwitches& sw) {
  ClearSumRows(s);
  // The front and back rows are read below, so an empty list must end here.
  if (rows.empty()) return;
  // The span from the newest month to the oldest: the first and the last
  // row in the display order, or any row beyond them when the rows were
  // added since the last sort.
  const auto monthOf = [](const TSimxData& row) {
    // Months are counted on one continuous scale, so subtraction works across years: July 2023 is
    // 2023 * 12 + 6 = 24282, from which / 12 gives back 2023 and % 12 + 1 gives 7.
    return FullYear(row.Year) * 12 + std::atoi(row.Month.c_str()) - 1;
  };
  int newest = monthOf(*rows.front()), oldest = monthOf(*rows.back());
  if (newest < oldest) std::swap(newest, oldest);
  // The span is taken over all rows, before the filter, so no index computed in the last loop can
  // fall outside the rows made here.
  for (const TSimxData* row : rows) {
    newest = std::max(newest, monthOf(*row));
    oldest = std::min(oldest, monthOf(*row));
  }
  const std::string& year = SJ(u8"年");
  const std::string& month = SJ(u8"月");
  for (int y = newest / 12; y >= oldest / 12; --y)
    s.rows.push_back(THSumData{StrFormat("%4.4d", y) + year});
  // The month rows follow the year rows, so this count is their offset. Months without a race get
  // a row too, which keeps the index a plain subtraction.
  const size_t years = s.rows.size();
  for (int m = newest; m >= oldest; --m)
    s.rows.push_back(
        THSumData{StrFormat("%4.4d", m / 12) + year + StrFormat("%2d", m % 12 + 1) + month});
  for (const TSimxData* row : rows) {
    if (!PassesSumFilter(*row, sw.track, sw.going)) continue;
    const int m = monthOf(*row);
    // With March 2023 newest and November 2022 oldest there are two year rows and five month rows;
    // December 2022 adds to year row 1 and to row 2 + 3 = 5.
    AddSumRace(s, static_cast<size_t>(newest / 12 - m / 12), *row);
    AddSumRace(s, years + static_cast<size_t>(newest - m), *row);
  }
}

// Rows appear in the order in which their weeks first turn up among the accepted races. The map
// remembers the row of each date, so the label is worked out once per date.
void BuildWeekSum(SimxSums& s, const SimxRowList& rows, const SimxSumSwitches& sw) {
  ClearSumRows(s);
  std::unordered_map<std::string, size_t> found;
  const std::string& week = SJ(u8"週");
  for (const TSimxData* row : rows) {
    if (!PassesSumFilter(*row, sw.track, sw.going)) continue;
    const std::string date6 = row->Year + row->Month + row->Day;
    // The index stored here is right only if a new row follows. When another day of the same week
    // has already made the row, the entry is corrected to that row below.
    auto [at, added] = found.try_emplace(date6, s.rows.size());
    if (added) {
      const std::string sunday = RaceWeekSunday(date6);
      // When no six-character Sunday comes back, the label is the bare suffix, and all such dates
      // share one row.
      const std::string label =
          (sunday.size() == 6
               ? Date8ToDotText(StrFormat("%4.4d", FullYear(sunday)) + sunday.substr(2))
               : std::string()) +
          week;
      const int existing = FindSumRow(s, label);
      if (existing >= 0) {
        at->second = static_cast<size_t>(existing);
      } else {
        s.rows.push_back(THSumData{label});
      }
    }
    AddSumRace(s, at->second, *row);
  }
}

// Odds are held in tenths, 14 meaning 1.4. Rows 0 to 7 are separate ranges and rows 8 to 15 are
// open-ended sums over them: odds of 25 add to row 2 and to rows 9, 10, 11 and 12.
void BuildFavOddsSum(SimxSums& s, const SimxRowList& rows, const SimxSumSwitches& sw) {
  MakeSumRows(s, {u8"   ～1.4", u8"1.5～1.9", u8"2.0～2.9", u8"3.0～3.9", u8"4.0～4.9",
                  u8"5.0～6.9", u8"7.0～9.9", u8"10.0～", u8"   ～1.9", u8"   ～2.9", u8"   ～3.9",
                  u8"1.5～", u8"2.0～", u8"3.0～", u8"4.0～", u8"5.0～"});
  for (const TSimxData* row : rows) {
    if (!PassesSumFilter(*row, sw.track, sw.going)) continue;
    const int o = row->NinkiOdds[0];
    // Without odds for the favourite the race is left out of the whole tab.
    if (o <= 0) continue;
    const size_t range = o <= 14   ? 0
                         : o <= 19 ? 1
                         : o <= 29 ? 2
                         : o <= 39 ? 3
                         : o <= 49 ? 4
                         : o <= 69 ? 5
                         : o <= 99 ? 6
                                   : 7;
    AddSumRace(s, range, *row);
    if (o < 20) AddSumRace(s, 8, *row);
    if (o < 30) AddSumRace(s, 9, *row);
    if (o < 40) AddSumRace(s, 10, *row);
    if (o > 14) AddSumRace(s, 11, *row);
    if (o >= 20) AddSumRace(s, 12, *row);
    if (o >= 30) AddSumRace(s, 13, *row);
    if (o >= 40) AddSumRace(s, 14, *row);
    if (o >= 50) AddSumRace(s, 15, *row);
  }
}

// Each counted race adds to three rows: the direction, the winner's popularity within that
// direction, and the second's. Popularities of 5 and above share one row.
void BuildOrderSum(SimxSums& s, const SimxRowList& rows, const SimxSumSwitches& sw) {
  MakeSumRows(s, {u8"正順",           u8"逆順",           u8"1人気から正順",  u8"2人気から正順",
                  u8"3人気から正順",  u8"4人気から正順",  u8"5人～から正順",  u8"2人気から逆順",
                  u8"3人気から逆順",  u8"4人気から逆順",  u8"5人～から逆順",  u8"2着2人気で正順",
                  u8"2着3人気で正順", u8"2着4人気で正順", u8"2着5人～で正順", u8"2着1人気で逆順",
                  u8"2着2人気で逆順", u8"2着3人気で逆順", u8"2着4人気で逆順", u8"2着5人～で逆順"});
  for (const TSimxData* row : rows) {
    if (!PassesSumFilter(*row, sw.track, sw.going) || row->Shusso == 0) continue;
    const int a = row->ChakuNinki[0], b = row->ChakuNinki[1];
    // Only races whose first two have known popularities (1 to 28) count.
    if (a == b || a < 1 || a > 28 || b < 1 || b > 28) continue;
    // In this branch b is at least 2, and in the other a is at least 2, so the "- 2" offsets stay
    // inside their blocks. Winner 3 and second 7 add to rows 0, 4 and 14; winner 6 and second 1 to
    // rows 1, 10 and 15.
    if (a < b) {
      AddSumRace(s, 0, *row);
      AddSumRace(s, static_cast<size_t>(2 + std::min(a, 5) - 1), *row);
      AddSumRace(s, static_cast<size_t>(11 + std::min(b, 5) - 2), *row);
    } else {
      AddSumRace(s, 1, *row);
      AddSumRace(s, static_cast<size_t>(7 + std::min(a, 5) - 2), *row);
      AddSumRace(s, static_cast<size_t>(15 + std::min(b, 5) - 1), *row);
    }
  }
}

namespace {

// The popularities of places 1..4 for the first trifecta payout (i = 0) or
// the dead heat's second; `swapFourth` tells the third case (places 3 and 4
// changed), whose trio payout is the second.
struct SumPlaced {
  int w, s, t, f;
  bool swapFourth = false;
};

// For the second payout, popularities 4, 1, 7, 2 become 1, 4, 7, 2 when Douchaku[0] is set, 4, 7,
// 1, 2 when Douchaku[1] is set, and 4, 1, 2, 7 otherwise. The last case is also reached without a
// dead heat, so the result has meaning only once the caller has found a second payout above 0.
SumPlaced SumPlacedOf(const TSimxData& row, int i) {
  SumPlaced p{row.ChakuNinki[0], row.ChakuNinki[1], row.ChakuNinki[2], row.ChakuNinki[3]};
  if (i == 0) return p;
  if (row.Douchaku[0]) {
    std::swap(p.w, p.s);
  } else if (row.Douchaku[1]) {
    std::swap(p.t, p.s);
  } else {
    std::swap(p.t, p.f);
    p.swapFourth = true;
  }
  return p;
}

}  // namespace

// The race is counted with the first payout only, so a row that matches both payouts of a dead
// heat counts one race and two payouts.
void AddPatternPayout(THSumData& sum, int64_t pay, int i) {
  if (i == 0) ++sum.Races;
  AddPayToSumRow(sum, pay);
}

// Extra3 collects the trio payouts and Extra1 the ratio of trifecta to trio in hundredths: 12000
// against 2000 adds 600. SumCell divides by 100 again when it shows the average.
void AddAnalysisPayout(THSumData& sum, int64_t trifecta, int64_t trio, int i) {
  if (i == 0) ++sum.Races;
  AddPayToSumRow(sum, trifecta);
  sum.Extra3 += trio;
  if (trio > 0)
    sum.Extra1 += static_cast<int32_t>(
        std::llround(static_cast<double>(trifecta) * 100 / static_cast<double>(trio)));
}

// Five winners' popularities with seven rows each: first all partners, then six narrowing partner
// ranges. Extra1 holds the smallest field in which the row can be played and Extra2 its tickets
// per race, 0 where that depends on the field size.
void BuildTrifectaAxisSum(SimxSums& s, const SimxRowList& rows, const SimxSumSwitches& sw) {
  ClearSumRows(s);
  static const int kLeast[35] = {3, 9, 8, 7, 6, 5, 4, 3, 9, 8, 7, 6, 5, 4, 3, 9, 8, 7,
                                 6, 5, 4, 4, 9, 8, 7, 6, 5, 4, 5, 9, 8, 7, 6, 5, 5};
  static const int kTickets[7] = {0, 56, 42, 30, 20, 12, 6};
  const char8_t* labels[35] = {
      u8"1→全",        u8"1→2～9",      u8"1→2～8",      u8"1→2～7",      u8"1→2～6",
      u8"1→2～5",      u8"1→2～4",      u8"2→全",        u8"2→1,3～9",    u8"2→1,3～8",
      u8"2→1,3～7",    u8"2→1,3～6",    u8"2→1,3～5",    u8"2→1,3～4",    u8"3→全",
      u8"3→1～2,4～9", u8"3→1～2,4～8", u8"3→1～2,4～7", u8"3→1～2,4～6", u8"3→1～2,4～5",
      u8"3→1～2,4",    u8"4→全",        u8"4→1～3,5～9", u8"4→1～3,5～8", u8"4→1～3,5～7",
      u8"4→1～3,5～6", u8"4→1～3,5",    u8"4→1～3",      u8"5→全",        u8"5→1～4,6～9",
      u8"5→1～4,6～8", u8"5→1～4,6～7", u8"5→1～4,6",    u8"5→1～4",      u8"5→1～3"};
  for (int r = 0; r < 35; ++r) {
    THSumData d{SumSj(labels[r])};
    d.Extra1 = kLeast[r];
    // The ticket count is partners times partners less one, for second and third place: eight
    // partners give 8 * 7 = 56, three give 6.
    d.Extra2 = kTickets[r % 7];
    s.rows.push_back(std::move(d));
  }
  for (const TSimxData* rp : rows) {
    const TSimxData& row = *rp;
    for (int i = 0; i < 2; ++i) {
      const SumPlaced p = SumPlacedOf(row, i);
      int64_t pay = row.Pay[static_cast<size_t>(simx_pay::Trifecta + i)];
      // Only a missing first payout is replaced by 100 yen; otherwise every race would gain a
      // second result.
      if (i == 0 && pay == 0 && sw.noPayData) pay = 100;
      // Leaving here also skips the counts at the end of the loop, so a race without a usable
      // payout is missing from the denominators as well.
      if (pay <= 0 || (sw.hitOnly && row.HitPay <= 0)) continue;
      if (p.w >= 1 && p.w <= 5) {
        const size_t group = static_cast<size_t>(p.w - 1) * 7;
        AddPatternPayout(s.rows[group], pay, i);
        const int lo = p.w == 1 ? 2 : 1;
        for (int k = 1; k <= 6; ++k) {
          // The upper limit falls from 9 to 4. For winner 5 a limit of 4 would repeat the partners
          // 1 to 4 of the row before, so the last row stops at 3.
          const int hi = p.w == 5 && k == 6 ? 3 : 10 - k;
          if (p.s >= lo && p.s <= hi && p.t >= lo && p.t <= hi)
            AddPatternPayout(s.rows[group + static_cast<size_t>(k)], pay, i);
        }
      }
      // Counted once per race, even when the winner's popularity is above 5 and no row took the
      // payout. The product is the number of orders for second and third behind a fixed winner: 16
      // starters give 15 * 14 = 210.
      if (i == 0) {
        const int n = row.Shusso;
        ++s.SumRaceCount;
        s.TicketSpaceSum += static_cast<double>((n - 1) * (n - 2));
        if (n >= 1 && n <= 18) ++s.StartersCount[static_cast<size_t>(n - 1)];
      }
    }
  }
  // Has to follow the loop, when all races are in; SumCell takes the denominators of this tab from
  // StartersAtLeast.
  FinishStartersAtLeast(s);
}

// Rows 0 to 5 split the payouts by the popularity order of the placed runners, 6 and 7 by the
// ratio of trifecta to trio, and 8 to 15 by how the trifecta compares with an estimate from the
// trio payout and the win odds.
void BuildTrifectaAnalysis(SimxSums& s, const SimxRowList& rows, const SimxSumSwitches& sw) {
  MakeSumRows(s, {u8"A→B→C", u8"A→C→B", u8"B→A→C", u8"B→C→A", u8"C→A→B", u8"C→B→A", u8"3複6倍未満",
                  u8"3複6倍以上", u8"0.5未満★", u8"0.7未満★☆", u8"0.8未満★☆△", u8"1.0未満",
                  u8"2.0以上", u8"3.0以上", u8"5.0以上", u8"10倍以上"});
  // Extra2 marks the six order rows. Each covers a sixth of all possible tickets, and SumCell
  // shows a return only where Extra2 is above 0.
  for (size_t r = 0; r < 6; ++r) s.rows[r].Extra2 = 6;
  for (const TSimxData* rp : rows) {
    const TSimxData& row = *rp;
    for (int i = 0; i < 2; ++i) {
      const SumPlaced p = SumPlacedOf(row, i);
      int64_t b = row.Pay[static_cast<size_t>(simx_pay::Trifecta + i)];
      int64_t c = row.Pay[simx_pay::Trio];
      // When places 3 and 4 were exchanged, the placed trio differs and has its own payout;
      // without one the first trio payout stands in.
      if (p.swapFourth && row.Pay[simx_pay::Trio + 1] > 0) c = row.Pay[simx_pay::Trio + 1];
      if (i == 0 && b == 0 && sw.noPayData) b = 100;
      if (b <= 0 || (sw.hitOnly && row.HitPay <= 0)) continue;
      // A shared popularity among the three placed runners has no order.
      int order = -1;
      // In the row labels A, B and C are the first, second and third home, read from the most to
      // the least popular. Popularities 2, 5, 1 mean C, then A, then B, which is row 4.
      const int w = p.w, t2 = p.s, t3 = p.t;
      if (w < t2 && t2 < t3) order = 0;
      if (w < t3 && t3 < t2) order = 1;
      if (t2 < w && w < t3) order = 2;
      if (t2 < t3 && t3 < w) order = 3;
      if (t3 < w && w < t2) order = 4;
      if (t3 < t2 && t2 < w) order = 5;
      if (order >= 0) AddAnalysisPayout(s.rows[static_cast<size_t>(order)], b, c, i);
      // Multiplying avoids a division, and a trifecta of exactly six times the trio goes to the
      // upper row. With a trio of 2000, 11900 lands in row 6 and 12000 in row 7.
      if (c > 0) AddAnalysisPayout(s.rows[b < 6 * c ? 6 : 7], b, c, i);
      ++s.SumPayCount;
      // The estimate and the race totals are taken once per race, whereas SumPayCount above counts
      // both payouts of a dead heat.
      if (i != 0) continue;
      // Read again from the row, so the 100 yen substituted for a missing payout does not enter
      // the comparison.
      const int64_t p3 = row.Pay[simx_pay::Trifecta], p2 = row.Pay[simx_pay::Trio];
      const double o1 = row.ChakuOdds[0], o2 = row.ChakuOdds[1], o3 = row.ChakuOdds[2];
      if (p3 > 0 && o1 > 0 && o2 > 0 && o3 > 0) {
        // Scales the trio payout up to the expected trifecta. The unit of the odds cancels out, so
        // 2, 4, 4 and 20, 40, 40 agree: a trio of 1000 gives 1000 * 0.5 * 2 * 4 = 4000, and a real
        // trifecta of 8000 makes q 0.5.
        const double e = std::round(static_cast<double>(p2) * (1 / o2 + 1 / o3) *
                                    ((1 / o1 + 1 / o2 + 1 / o3) * o1) * o2);
        const double q = e / static_cast<double>(p3);
        const auto add = [&](size_t at) { AddAnalysisPayout(s.rows[at], b, c, 0); };
        // The bands are cumulative: q of 0.45 adds to rows 8 to 11 and q of 6 to rows 12 to 14,
        // while a value from 1.0 to just under 2 adds to none.
        if (q < 0.5) add(8);
        if (q < 0.7) add(9);
        if (q < 0.8) add(10);
        if (q < 1.0) add(11);
        if (q >= 2) add(12);
        if (q >= 3) add(13);
        if (q >= 5) add(14);
        if (q >= 10) add(15);
      }
      const int n = row.Shusso;
      ++s.SumRaceCount;
      // All ordered triples of the field, 10 starters giving 720; the return column of the order
      // rows is worked out from this total.
      s.TicketSpaceSum += static_cast<double>(n * (n - 1) * (n - 2));
    }
  }
}

}  // namespace zelq
