// The day summary's tabs 7 to 14 (result numbers, balance, comments, the
// per-runner lists, pools, marks of the first three), its balance grid and
// the texts of its cells.
#include <algorithm>
#include <cmath>

#include "app/tvlm.h"
#include "bets/bet_texts.h"
#include "foundation/blank_text.h"
#include "foundation/code_colors.h"
#include "foundation/mark_colors.h"
#include "foundation/number_texts.h"
#include "foundation/race_keys.h"
#include "foundation/run_texts.h"
#include "foundation/sjis_literal.h"
#include "foundation/small_texts.h"
#include "foundation/str_format.h"
#include "intake/odds/odds_texts.h"
#include "screens/daysummary/dsum_day_summary.h"
#include "screens/daysummary/dsum_cell_parts.h"
#include "screens/daysummary/dsum_cells.h"
#include "screens/daysummary/dsum_columns.h"
#include "screens/daysummary/dsum_settings.h"
#include "userdata/comment_stores.h"
#include "userdata/external_index_defs.h"
#include "userdata/external_index_format.h"
#include "userdata/marks_horse.h"
#include "userdata/mining_values.h"

namespace zelq {

using dsum_cell::Rgb;

namespace {

// Ranks 4 and 5 take the fallback, as do 0 and anything above 28, so a caller that passes the
// current text colour sees no change for them.
Color DsumRankColor(int rank, Color fallback) {
  if (rank == 1) return vga::kRed;
  if (rank == 2) return vga::kBlue;
  if (rank == 3) return vga::kGreen;
  return rank >= 6 && rank <= 28 ? vga::kGray : fallback;
}

// Looks in both pairs because a tie can fill the second one. Callers pass n of 1 or more, so an
// unused 0 slot does not match.
bool DsumHas(const std::array<DsumPair, 2>& pairs, int n) {
  for (const DsumPair& p : pairs) {
    if (p[0] == n || p[1] == n) return true;
  }
  return false;
}

// `col` counts the tab's own columns from 1: 1 the winner, 2 the frame pair, 3-10 frames 1-8, 11
// the horse pair, 12-29 horses 1-18, 30-32 the first three, 34-36 their popularity. Column 33
// stays empty. DsumBalanceCell uses the same numbering for its counts, so a change here must be
// made there too.
void DsumResultNumbers(CellPaint& c, const TDsumData& e, int col, Color row) {
  if (col == 1) {
    if (e.HasResult()) {
      c.text = StrFormat("%2d", e.WinHorses[0]);
      c.style.text = vga::kMaroon;
      // A filled second payout slot means more than one winning result. The cell prints just the
      // first and turns aqua to show there is another.
      if (e.WinPay[1] > 0) c.style.back = vga::kAqua;
    }
  } else if (col == 2) {
    const DsumPair& p = e.WakuPairs[0];
    if (p[0] != 0 && p[1] != 0) c.text = " " + ZenkakuNum2(p[0]) + "-" + ZenkakuNum2(p[1]);
    if (e.WakuPay[1] > 0) c.style.back = vga::kAqua;
  } else if (col <= 10) {
    const int b = col - 2;
    int n = 0;
    // Counts appearances, not pairs, so a frame paired with itself counts twice. Pairs 3-3 and 3-5
    // give frame 3 n = 3 (red) and frame 5 n = 1 (yellow); 3-3 alone gives n = 2 (lime).
    for (const DsumPair& p : e.WakuPairs) n += (p[0] == b) + (p[1] == b);
    if (n > 0) c.text = ZenkakuNum2(b);
    if (n == 1) c.style.back = vga::kYellow;
    if (n == 2) c.style.back = vga::kLime;
    if (n >= 3) c.style.back = vga::kRed;
  } else if (col == 11) {
    const DsumPair& p = e.UmarenPairs[0];
    if (p[0] != 0 && p[1] != 0) c.text = StrFormat(" %2d-%2d", p[0], p[1]);
    if (e.UmarenPay[1] > 0) c.style.back = vga::kAqua;
  } else if (col <= 29) {
    const int h = col - 11;
    if (DsumHas(e.UmarenPairs, h)) {
      c.text = ZenkakuNum2(h);
      const DsumPair& first = e.UmarenPairs[0];
      // Aqua marks a horse of the first pair, lime one that is in the second pair alone.
      c.style.back = first[0] == h || first[1] == h ? vga::kAqua : vga::kLime;
    }
  } else if (col <= 32) {
    // Order is indexed from 1 by finishing place, so column 30 reads Order[1]. TopWinPop below
    // starts at 0, hence the different offset.
    const int h = e.Order[static_cast<size_t>(col - 29)];
    if (h != 0) {
      // The frame is not stored with the result; it follows from the horse number and the field
      // size.
      const int frame = UmabanToWaku(h, e.RunnerCount);
      c.text = ZenkakuNum2(h);
      c.style.back = WakuColor(static_cast<std::uint8_t>(frame));
      c.style.text = WakuFontColor(static_cast<std::uint8_t>(frame));
    }
  } else if (col >= 34 && col <= 36) {
    dsum_cell::Popularity(c, e.TopWinPop[static_cast<size_t>(col - 34)], row, 2);
  }
  c.groupLine = col == 34;
  c.buttonFaceLine = col == 1 || col == 2 || col == 3 || col == 11 || col == 12 || (col >= 30 && col <= 32) ||
                     col == 35 || col == 36;
}

// Fills one race's line of the balance tab. Money cells need a stake, and all but the stake itself
// also need a result, so a race without bets stays blank instead of showing zeros.
void DsumBalanceRow(CellPaint& c, const DaySummary& d, const TDsumData& e, int row, int col) {
  const bool g = d.IsOn(dsum_flag::kDiv3Keta);
  const bool paid = e.Stake > 0;
  const bool has = e.HasResult();
  // Stake is kept in units of 100 yen and Return in units of 10 yen; both become yen here. Stake
  // 15 and Return 234 mean 1500 and 2340 yen.
  const std::int64_t stake = e.Stake * 100, ret = e.Return * 10;
  switch (col) {
    case kDsumBalTickets: if (e.TicketCount != 0) c.text = StrFormat("%4d", e.TicketCount); break;
    case kDsumBalStake: if (paid) c.text = DsumAmount(stake, 8, g) + SJ(u8"円"); break;
    case kDsumBalReturn:
      // A settled race with no return prints 0 without the yellow. A staked race without a result
      // gets the lime "unsettled" text instead of an amount.
      if (paid && has) {
        c.text = DsumAmount(ret, 8, g) + SJ(u8"円");
        if (e.Return > 0) c.style.back = vga::kYellow;
      } else if (paid) {
        c.text = SJ(u8" (未確定)");
        c.style.back = vga::kLime;
      }
      break;
    case kDsumBalBalance:
      if (paid && has) {
        c.text = DsumAmount(ret - stake, 8, g) + SJ(u8"円");
        // Only the sign matters for the colour. Clamping to -1..1 before the cast keeps a large
        // 64-bit amount from being cut down to an int with the wrong sign.
        c.style.text = PlusMinusColor(false, static_cast<int>(std::clamp<std::int64_t>(ret - stake, -1, 1)));
      }
      break;
    case kDsumBalRate:
      if (paid && has) {
        // Works on the stored units: Return * 10 / Stake is already a percentage, so 234 and 15
        // give 156.0%. `paid` rules out a division by zero.
        c.text = StrFormat("%7.1f%%", static_cast<double>(e.Return) * 10.0 / static_cast<double>(e.Stake));
        c.style.text = PlusMinusColor(false, static_cast<int>(std::clamp<std::int64_t>(ret - stake, -1, 1)));
      }
      break;
    case kDsumBalCumulative:
      c.style.text = vga::kMaroon;
      if (paid && has) {
        const std::int64_t sum = d.CumulativeBalance(row);
        c.text = DsumAmount(sum, 8, g) + SJ(u8"円");
        c.style.text = PlusMinusColor(false, static_cast<int>(std::clamp<std::int64_t>(sum, -1, 1)));
      }
      break;
    case kDsumBalMaxPayout:
      if (e.MaxPayout > 0 && has) {
        c.text = DsumAmount(static_cast<long long>(e.MaxPayout) * 10, 8, g) + SJ(u8"円");
        // The limits are in units of 10 yen: from 1000 (10,000 yen) the text is red, from 10000
        // (100,000 yen) the background is yellow as well.
        if (e.MaxPayout > 9999) c.style.back = vga::kYellow;
        if (e.MaxPayout > 999) c.style.text = vga::kRed;
      }
      break;
    case kDsumBalHits:
      if (e.HitTypes != 0) {
        c.text = BetTypeSetText(e.HitTypes, 3);
        c.style.text = vga::kMaroon;
      }
      break;
    default: break;
  }
  c.buttonFaceLine = true;
}

// Returns the text but sets the colour directly in the cell, so the caller has to assign the
// result itself. The empty test must come before the first character is read.
std::string DsumTimingCell(CellPaint& c, const TDsumData& e) {
  if (e.OddsTiming.empty()) return {};
  if (e.OddsTiming[0] == '0') c.style.text = vga::kGreen;
  if (e.OddsTiming[0] == '4') c.style.text = vga::kMaroon;
  return OddsTimingNameShort(e.OddsTiming);
}

// "%5.1f" of odds x 10 with the colours of the main display items 0 and 1.
void DsumOddsText(CellPaint& c, const DaySummary& d, std::int32_t odds, bool place) {
  // Without odds the cell keeps the text it had, which is the five blanks set by DsumRunnerCell or
  // nothing in the pool tab.
  if (odds <= 0) return;
  c.text = StrFormat("%5.1f", odds / 10.0);
  // Odds are in tenths. Win odds are red below 2.0 and blue below 10.0; place odds are red below
  // 1.2 and blue below 1.6. Win odds of 35 print as "  3.5" in blue.
  if (odds < (place ? 12 : 20)) {
    c.style.text = vga::kRed;
  } else if (odds < (place ? 16 : 100)) {
    c.style.text = vga::kBlue;
  }
  // The date comparison is a text comparison, which orders days correctly because "yyyymmdd" has a
  // fixed width. The text here is one character shorter than the usual five.
  if (odds == 10 && d.DayDate > "20071231") {
    c.text = " 1.0";
    c.style.bold = true;
  }
}

// The rank-coloured text of an external index or mining rank.
void DsumRankText(CellPaint& c, int rank, bool boldFirst) {
  // Each branch fills four columns: two digits plus a double-width character, three digits plus a
  // space, or four blanks for rank 0. Text appended afterwards therefore lines up.
  if (rank >= 1 && rank <= 5) c.text = StrFormat("%2d", rank) + SJ(u8"位");
  else if (rank > 5) c.text = StrFormat("%3d ", rank);
  else c.text = "    ";
  c.style.text = DsumRankColor(rank, c.style.text);
  if (boldFirst && rank == 1) c.style.bold = true;
}

}  // namespace

// Asks the runner's own mining line first and goes to the race's DM record only when that gave no
// rank. The ranks start at 0, so lookups that set nothing end as "none".
int DsumMiningRank(const TDsumData& e, const std::string& date, int h) {
  int time = 0, rank = 0, diff = 0;
  const std::string key = e.RaceKey + StrFormat("%2.2d", h);
  GetMiningTime(key, &time, &rank);
  // Characters 4 to 7 of the day are its "mmdd" part, which the race id needs besides the key. A
  // shorter date passes an empty text instead of making substr throw.
  if (rank == 0) GetDmMiningTime(RaceKeyToRaceId(key, date.size() >= 8 ? date.substr(4, 4) : ""), &time, &diff, &rank);
  return rank;
}

int DsumMatchRank(const TDsumData& e, const std::string& date, int h) {
  int score = 0, gap = 0, rank = 0;
  // The id is built from the race key alone and the two-digit horse number is appended after the
  // conversion, unlike the DM lookup above, which converts the key with the number already in it.
  const std::string id = RaceKeyToRaceId(e.RaceKey, date.size() >= 8 ? date.substr(4, 4) : "");
  GetTmMiningScore(id + StrFormat("%2.2d", h), false, &score, &gap, &rank);
  return rank;
}

namespace {

// Builds a runner cell in three steps: the main item sets text and colour, then the odds range and
// result choose the background, then the additional item is appended to the text. `n` is a
// popularity place on tab 10, a finishing place on tab 11 and the horse number itself otherwise;
// the min keeps a finishing place inside Order.
void DsumRunnerCell(CellPaint& c, DaySummary& d, const TDsumData& e, int entryIndex, int tab, int n) {
  const int h = tab == 10 ? e.PopOrder[static_cast<size_t>(n)] : tab == 11 ? e.Order[static_cast<size_t>(std::min(n, kDsumSlots))] : n;
  // A horse number the race does not have shows nothing.
  if (h == 0 || h > kDsumHorses || h > e.RunnerCount) return;
  const size_t hs = static_cast<size_t>(h);
  const int item = d.WindowFlag.Number(dsum_flag::kDispItem, 2);
  // Items without a value leave these blanks, so the additional item appended at the end keeps its
  // position.
  c.text = "     ";
  switch (item) {
    case kDsumMainWinOdds: DsumOddsText(c, d, e.WinOdds[hs], false); break;
    case kDsumMainPlaceOddsLow: DsumOddsText(c, d, e.PlaceOdds[hs], true); break;
    case kDsumMainWinNinki: case kDsumMainPlaceNinki: {
      const int p = item == 2 ? e.WinPop[hs] : e.PlacePop[hs];
      if (p != 0) {
        c.text = item == 2 ? StrFormat("%3d", p) + SJ(u8"人") : " " + ZenkakuNum2(p) + " ";
        if (p <= 3) c.style.text = p == 1 ? vga::kRed : p == 2 ? vga::kBlue : vga::kGreen;
      }
      break;
    }
    case kDsumMainAllMarks: {
      // Mark set 1 is read without asking whether it is in use; sets 2 to 8 are skipped when
      // unused. Padding every mark to two characters keeps the sets in columns.
      c.text = StrFormat("%-2s", GetUmaMarkOfHorse(e.RaceKey, h, 1).c_str());
      for (int s = 2; s <= 8; ++s) {
        if (DaySummary::MarkSetInUse(s)) c.text += StrFormat("%-2s", GetUmaMarkOfHorse(e.RaceKey, h, s).c_str());
      }
      c.style.text = vga::kBlue;
      break;
    }
    case kDsumMainMiningRank: case kDsumMainTaisenMiningRank:
      DsumRankText(c, item == 21 ? DsumMiningRank(e, d.DayDate, h) : DsumMatchRank(e, d.DayDate, h), true); break;
    case kDsumMainUmaban: c.text = StrFormat("%3d", h) + SJ(u8"番"); break;
    case kDsumMainChakujun:
      if (e.FinishPos[hs] != 0) {
        c.text = StrFormat(" %2d", e.FinishPos[hs]) + SJ(u8"着");
        c.style.text = DsumRankColor(e.FinishPos[hs], c.style.text);
      }
      break;
    default:
      if (item >= 5 && item <= 12) {
        // Items 5 to 12 are mark sets 1 to 8. A blank mark gives five spaces rather than empty
        // brackets.
        const int s = item - 4;
        if (!DaySummary::MarkSetInUse(s)) break;
        const std::string m = GetUmaMarkOfHorse(e.RaceKey, h, s);
        c.text = m.find_first_not_of(' ') != std::string::npos ? "[" + m + "] " : std::string(5, ' ');
        c.style.text = TextColorOfKind(s);
      } else if (item >= 13 && item <= 20) {
        int rank = 0;
        // Odd items show the value and even ones the rank of the same slot: 15 and 16 both lead to
        // slot 1. One call delivers both, so a value can be coloured by its rank.
        const bool value = item % 2 == 1;
        const std::int32_t v = d.GetExtIndexValue(entryIndex, h, &rank, value ? (item - 13) / 2 : (item - 14) / 2);
        if (value) {
          // Values below -999995 stand for "no value" and give an empty text instead of a number.
          c.text = v < -999995 ? std::string() : FormatExtIndexValue(v, d.ExtIndexValueType, 6);
          c.style.text = DsumRankColor(rank, c.style.text);
        } else {
          DsumRankText(c, rank, false);
        }
      }
      break;
  }
  // Background by the odds range and the result.
  if (d.IsOn(dsum_flag::kRangeColor) && e.WinOdds[hs] > 0 && d.OddsLow <= e.WinOdds[hs] && e.WinOdds[hs] <= d.OddsHigh) {
    c.style.back = vga::kYellow;
  }
  // Runs after the odds range on purpose of order: a first, second or third place replaces the
  // yellow, while other horses keep it.
  if (d.IsOn(dsum_flag::kResultColor)) {
    const int pos = e.FinishPos[hs];
    if (pos == 1) c.style.back = Rgb(255, 192, 192);
    if (pos == 2) c.style.back = Rgb(128, 255, 255);
    if (pos == 3) c.style.back = Rgb(128, 255, 128);
  }
  const int fuka = d.WindowFlag.Number(dsum_flag::kFukaItem, 2);
  // Zero means no number, so nothing is appended for it.
  auto circled = [&](int v) {
    if (v != 0) c.text += CircledNum(v);
  };
  if (fuka == kDsumExtraUmaban) circled(h);
  else if (fuka == kDsumExtraWinNinki) circled(e.WinPop[hs]);
  else if (fuka == kDsumExtraPlaceNinki) circled(e.PlacePop[hs]);
  else if (fuka == kDsumExtraChakujun) circled(e.FinishPos[hs]);
  else if (fuka >= kDsumExtraMark1 && fuka <= kDsumExtraMark8)
    c.text += StrFormat("%-2s", GetUmaMarkOfHorse(e.RaceKey, h, fuka - kDsumExtraMark1 + 1).c_str());
  else if (fuka >= kDsumExtraIndexRank1 && fuka <= kDsumExtraIndexRank4) {
    int rank = 0;
    // Only the rank is wanted here, so the returned value is dropped. Items 13 to 16 map to slots
    // 0 to 3.
    d.GetExtIndexValue(entryIndex, h, &rank, fuka - kDsumExtraIndexRank1);
    circled(rank);
  } else if (fuka == kDsumExtraMiningRank) circled(DsumMiningRank(e, d.DayDate, h));
  else if (fuka == kDsumExtraTaisenMiningRank) circled(DsumMatchRank(e, d.DayDate, h));
}

void DsumPoolCell(CellPaint& c, const DaySummary& d, const TDsumData& e, int col) {
  const bool g = d.IsOn(dsum_flag::kDiv3Keta);
  // Votes are in units of 100 yen, so 100 of them make one 万円: 12345 units show as 123. nearbyint
  // rounds halves to even in the default mode, so 250 units show as 2.
  auto man = [&](std::int64_t units) {
    return DsumAmount(static_cast<long long>(std::nearbyint(static_cast<double>(units) / 100.0)), 6, g) + SJ(u8"万円");
  };
  switch (col) {
    case kDsumSalesTiming: c.text = DsumTimingCell(c, e); break;
    case kDsumSalesWin: if (e.WinVotes > 0) c.text = man(e.WinVotes); break;
    case kDsumSalesPlace: if (e.PlaceVotes > 0) c.text = man(e.PlaceVotes); break;
    case kDsumSalesDifference:
      if (e.WinVotes > 0 && e.PlaceVotes > 0) {
        c.text = man(e.WinVotes - e.PlaceVotes);
        // Blue means the win pool is larger; an equal or larger place pool gives red, and the
        // difference is then zero or negative.
        c.style.text = e.PlaceVotes < e.WinVotes ? vga::kBlue : vga::kRed;
      }
      break;
    case kDsumSalesRatio:
      if (e.WinVotes > 0 && e.PlaceVotes > 0) {
        // Place pool as a percentage of the win pool: 300 against 200 gives 150.0%. The test above
        // keeps the divisor above zero.
        c.text = StrFormat("%8.1f%%", static_cast<double>(e.PlaceVotes) / static_cast<double>(e.WinVotes) * 100.0);
        SetRatioCellColors(c.style.text, c.style.back, static_cast<float>(e.PlaceVotes), static_cast<float>(e.WinVotes));
      }
      break;
    case kDsumSalesWinFavourite:
      if (e.PopOrder[1] != 0) {
        c.text = StrFormat("%2d", e.PopOrder[1]);
        // Yellow flags a race whose win and place favourites are different horses. Both must be
        // known; the place favourite's cell applies the same test from its side.
        if (e.PlaceFavourite != 0 && e.PlaceFavourite != e.PopOrder[1]) c.style.back = vga::kYellow;
      }
      break;
    case kDsumSalesWinOdds: if (e.PopOrder[1] != 0) DsumOddsText(c, d, e.WinOdds[e.PopOrder[1]], false); break;
    case kDsumSalesPlaceFavourite:
      if (e.PlaceFavourite != 0) {
        c.text = StrFormat("%2d", e.PlaceFavourite);
        if (e.PopOrder[1] != 0 && e.PlaceFavourite != e.PopOrder[1]) c.style.back = vga::kYellow;
      }
      break;
    case kDsumSalesPlaceOdds:
      if (e.PlaceFavourite != 0) DsumOddsText(c, d, e.PlaceOdds[e.PlaceFavourite], true);
      break;
    default: break;
  }
  c.buttonFaceLine = col != kDsumSalesWinOdds && col != kDsumSalesPlaceOdds;
}

// Columns 1 to 3 give the popularity of the first three; each later column is one mark set, with
// their three marks side by side as separate pieces.
void DsumTopMarks(CellPaint& c, const TDsumData& e, int col, Color row) {
  if (col <= 3) {
    dsum_cell::Popularity(c, e.TopWinPop[static_cast<size_t>(col - 1)], row, 2);
    c.groupLine = col == 1;
    return;
  }
  const int s = col - 3;
  // Set before the early return, so the column of an unused mark set still has its separator.
  c.groupLine = true;
  if (!DaySummary::MarkSetInUse(s)) return;
  // The font size scales the pieces; at least 1 keeps them from having no width. With unit 9 they
  // start at 2, 20 and 38, each 18 wide.
  const int unit = std::max(1, Vlm().GridFontSize(0));
  for (size_t k = 0; k < 3; ++k) {
    std::string m = e.TopMarks[k][static_cast<size_t>(s - 1)];
    while (m.size() < 2) m += ' ';
    CellPiece p;
    p.left = 2 + static_cast<int>(k) * 2 * unit;
    p.right = p.left + 2 * unit;
    p.text = m;
    p.textColor = TextColorOfKind(s);
    // The padding above makes an empty mark equal to two spaces, so one comparison covers both.
    // Order counts places from 1 and TopMarks from 0, hence k + 1.
    if (m != "  " && e.Order[k + 1] != 0) {
      p.fill = true;
      p.back = Top3Color(e.TopWinPop[k], row, 2);
    }
    c.pieces.push_back(p);
  }
  c.style.draw = CellDraw::kNone;
}

}  // namespace

namespace dsum_cell {

// Picks the builder for the tab; `col` is the tab column from 1. The cell arrives with its
// defaults set, and a tab not listed here leaves it as it came.
void ListTabCell(CellPaint& c, DaySummary& d, const DsumGridState& st, const TDsumData& e, int entryIndex, int row,
                 int col, Color rowColor) {
  switch (st.tab) {
    case kDsumTabNumbers: DsumResultNumbers(c, e, col, rowColor); break;
    case kDsumTabBalance: DsumBalanceRow(c, d, e, row, col); break;
    case kDsumTabComments: {
      std::string text;
      GetRaceComment(e.RaceKey, &text);
      c.text = text;
      if (Shared().MainWindow.WindowFlag.IsOn(39)) c.style.font = CellFont::kUiGothic;
      c.buttonFaceLine = true;
      break;
    }
    case kDsumTabByNinki: case kDsumTabByChakujun: case kDsumTabByUmaban:
      if (col == 1) {
        c.text = DsumTimingCell(c, e);
      } else if (col <= 19) {
        // Columns 2 to 19 are the 18 runner places, so col - 1 passes 1 to 18.
        DsumRunnerCell(c, d, e, entryIndex, st.tab, col - 1);
      }
      c.buttonFaceLine = true;
      break;
    case kDsumTabSalesRatio: DsumPoolCell(c, d, e, col); break;
    case kDsumTabTop3Marks: DsumTopMarks(c, e, col, rowColor); break;
    default: break;
  }
}

}  // namespace dsum_cell

// On tab 7 row 0 holds the frame and horse numbers and row 1 how often each came up. On any other
// tab row 0 totals the settled races and row 1 all of them.
CellPaint DsumBalanceCell(const DaySummary& d, const DsumGridState& st, int col, int row) {
  CellPaint c;
  c.style.back = Rgb(192, 255, 255);
  c.style.text = vga::kBlack;
  const bool g = d.IsOn(dsum_flag::kDiv3Keta);
  const DsumTotals& t = d.Totals;
  if (st.tab == 7) {
    c.style.back = GridBgColor(false);
    const int tc = col - d.LeftCount + 1;
    if (tc >= 3 && tc <= 10) {
      const int b = tc - 2;
      if (row == 0) {
        c.text = ZenkakuNum2(b);
        c.style.back = WakuColor(static_cast<std::uint8_t>(b));
        c.style.text = WakuFontColor(static_cast<std::uint8_t>(b));
      } else {
        c.text = StrFormat("%2d", t.WakuCount[static_cast<size_t>(b)]);
        if (t.WakuCount[static_cast<size_t>(b)] != 0) c.style.back = vga::kYellow;
      }
    } else if (tc >= 12 && tc <= 29) {
      const int h = tc - 11;
      if (row == 0) {
        c.text = StrFormat("%2d", h);
        c.style.back = vga::kBlue;
        c.style.text = vga::kWhite;
      } else {
        c.text = StrFormat("%2d", t.UmaCount[static_cast<size_t>(h)]);
        if (t.UmaCount[static_cast<size_t>(h)] != 0) c.style.back = vga::kAqua;
      }
    }
    return c;
  }
  if (col < d.LeftCount) {
    if (col == 2) c.text = row == 0 ? SJ(u8"確定計") : SJ(u8"収支計");
    return c;
  }
  const int tc = col - d.LeftCount + 1;
  // The rows differ in stake but share the return. With 2340 yen returned, 1500 settled and 2000
  // staked in all, row 0 shows a balance of 840 and row 1 of 340.
  const std::int64_t stake = (row == 0 ? t.StakeSettled : t.StakeAll) * 100;
  const std::int64_t ret = t.ReturnTotal * 10;
  const Color sign = PlusMinusColor(false, static_cast<int>(std::clamp<std::int64_t>(ret - stake, -1, 1)));
  switch (tc) {
    case kDsumBalTickets:
      c.text = StrFormat("%4lld", static_cast<long long>(row == 0 ? t.TicketsSettled : t.TicketsAll));
      break;
    case kDsumBalStake: c.text = DsumAmount(stake, 8, g) + SJ(u8"円"); break;
    case kDsumBalReturn: c.text = DsumAmount(ret, 8, g) + SJ(u8"円"); break;
    case kDsumBalBalance: c.text = DsumAmount(ret - stake, 8, g) + SJ(u8"円"); c.style.text = sign; break;
    case kDsumBalRate:
      if (stake > 0) {
        // Both amounts are already in yen, so this needs the factor 100 that the per-race rate
        // does without.
        c.text = StrFormat("%7.1f%%", static_cast<double>(ret) / static_cast<double>(stake) * 100.0);
        c.style.text = sign;
      }
      break;
    case kDsumBalMaxPayout:
      if (row == 0 && t.MaxPayout > 0) {
        c.text = DsumAmount(static_cast<long long>(t.MaxPayout) * 10, 8, g) + SJ(u8"円");
        if (t.MaxPayout > 10000) c.style.back = vga::kYellow;
        if (t.MaxPayout > 1000) c.style.text = vga::kRed;
      }
      break;
    default: break;
  }
  return c;
}

// The comment request and tab 9 belong together: one without the other gives an empty text. Left
// columns and rows without an entry give one too.
std::string DsumCellEditText(const DaySummary& d, int tab, int col, int row, std::string_view incoming) {
  const bool askComment = incoming == SJ(u8"コメント");
  if (tab == 9 && !askComment) return {};
  if (askComment && tab != 9) return {};
  const TDsumData* e = d.RowEntry(row);
  if (e == nullptr || col < d.LeftCount) return {};
  if (tab == 9) {
    std::string text;
    GetRaceComment(e->RaceKey, &text);
    return text;
  }
  const int tc = col - d.LeftCount + 1;
  // `k` is the finisher from 0 while Order starts at 1. An unfilled place returns an empty text,
  // so leftover horse or person data is not handed out.
  auto name = [&](int k) {
    return e->Order[static_cast<size_t>(k + 1)] == 0
               ? std::string()
               : StripSpacesIfOpt(e->TopHorses[static_cast<size_t>(k)].UXName.view(), 18);
  };
  auto person = [&](int k, bool jockey) {
    if (e->Order[static_cast<size_t>(k + 1)] == 0) return std::string();
    const KCRecord& r = jockey ? e->Jockeys[static_cast<size_t>(k)] : e->Trainers[static_cast<size_t>(k)];
    return jockey ? std::string(r.KCName.view()) : StripSpacesIfOpt(std::string(ShozokuMark(r.KCArea)) + std::string(r.KCName.view()), 8);
  };
  switch (tab) {
    // Four columns per finisher with the name in the second: columns 2, 6 and 10 give finishers 0,
    // 1 and 2.
    case kDsumTabTop3: return (tc - 1) % 4 == 1 ? name((tc - 1) / 4) : std::string();
    // Names sit in the odd columns, jockeys before column 7 and trainers from there. Column 9
    // gives (8 / 2) % 3 = 1, the second horse's trainer.
    case kDsumTabPeople: return tc % 2 == 1 ? person(((tc - 1) / 2) % 3, tc < 7) : std::string();
    case kDsumTabSires:
      if (tc % 2 == 1 && e->Order[static_cast<size_t>(((tc - 1) % 6) / 2 + 1)] != 0) {
        const size_t k = static_cast<size_t>(((tc - 1) % 6) / 2);
        // The same layout as the people tab: columns 1, 3, 5 hold sires and 7, 9, 11 dam sires.
        return tc >= 7 ? e->DamSireNames[k] : e->SireNames[k];
      }
      return {};
    case kDsumTabWinner:
      if (tc == 1) return name(0);
      if (tc == 5) return person(0, true);
      if (tc == 6) return person(0, false);
      return {};
    default: return {};
  }
}

}  // namespace zelq
