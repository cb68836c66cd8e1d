// The per-horse items of the odds window (FormatHorseItem) and the item
// views that list one horse per row.
#include <algorithm>
#include <cmath>

#include "foundation/blank_text.h"
#include "app/tvlm.h"
#include "foundation/code_colors.h"
#include "foundation/mark_colors.h"
#include "foundation/number_texts.h"
#include "foundation/odds_timing.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "intake/odds/odds_measures.h"
#include "screens/odds/odds_cells.h"
#include "screens/odds/odds_screen.h"
#include "screens/odds/odds_views.h"
#include "store/ck_colors.h"
#include "screens/racecard/card/card_ext_indexes.h"
#include "userdata/check_lists_state.h"
#include "userdata/external_index_defs.h"
#include "userdata/external_index_format.h"

namespace zelq {
namespace {

// Popularity background of ranks 1-5 (items of the item views).
Color RankBandColor(int rank, Color fallback) {
  static constexpr Color kBands[] = {odds_colors::kLightYellow, odds_colors::kLightAqua,
                                     odds_colors::kLightGreen, odds_colors::kGrey, odds_colors::kGrey};
  // Ranks 4 and 5 share one color. Rank 0, meaning no rank, and ranks above 5 keep the fallback.
  return rank >= 1 && rank <= 5 ? kBands[rank - 1] : fallback;
}

// A share-sum item: share mode "<pct>" of R x s, else "<odds>" of 1 / s.
std::string ShareSumText(bool share, double s, double ratePercent, const char* pct, const char* odds) {
  // Nothing summed gives an empty text and avoids dividing by zero. With s = 0.04 and a rate of 75
  // percent, share mode shows 3.0% and odds mode 25.0.
  if (s <= 0) return {};
  return share ? StrFormat(pct, ratePercent * s) : StrFormat(odds, 1.0 / s);
}

// Turns a share into a number where lower is better, so shares and odds can be ranked by one
// comparison. A share of 0.04 gives 20001 - 400 = 19601; a share of zero gives 20001, which
// HorseItemRank reads as no value. Shares equal to four decimals tie.
double ShareRank(double share) { return 20001.0 - std::round(share * 10000.0); }

}  // namespace

// Ranks horse h by one item among the shown runners, as one plus the number of horses with a
// better value. Equal values share a rank: 15, 32, 32, 50 rank 1, 2, 2, 4. Returns 0 when the
// horse is out of range or has no value for the item.
int HorseItemRank(const OddsScreen& s, int code, int h) {
  const TOddsData& o = *s.Odds;
  const int n = s.shownRunners();
  if (h < 1 || h > n) return 0;
  const OddsShareSums& m = s.ShareSums;
  // Each code must yield a number where lower is better, with 0 or 20001 standing for no value; a
  // new code has to keep to this or the tests below misread it.
  const auto value = [&](int i) -> double {
    const size_t x = static_cast<size_t>(i);
    switch (code) {
      case kRankZi: {
        // A runner without an entry in the horse list counts as 0, hence 20001, and stays
        // unranked.
        const uint16_t zi = i <= static_cast<int>(s.UmaList.size()) ? s.UmaList[x - 1].ZiValue : 0;
        return 20001.0 - zi;
      }
      case kRankTan: return o.TanOdds[x];
      case kRankUmatanFlow: return ShareRank(m.UmatanFirst[x]);
      case kRankUmatanFlow2: return ShareRank(m.UmatanSecond[x]);
      case kRankSanrentanFlow1: return ShareRank(m.SanrentanFirst[x]);
      // Orders by the lower odds and uses the upper odds to break ties, as long as those are below
      // 10000: 15-21 gives 150021 and 15-24 gives 150024.
      case kRankFuku: return static_cast<double>(o.FukuOddsLow[x]) * 10000.0 + o.FukuOddsHigh[x];
      case kRankSanrenpukuFlow: return ShareRank(m.Sanrenpuku[x]);
      case kRankRenFlow:
      case kRankRenEquivShare: return ShareRank(m.Ren[x]);
      case kRankUmatanFlowBoth:
        // Each share is rounded by itself but 20001 is used only once, so a horse with neither
        // share still comes out as exactly 20001.
        return 20001.0 - std::round(m.UmatanFirst[x] * 10000.0) - std::round(m.UmatanSecond[x] * 10000.0);
      case kRankWideEquiv: return ShareRank(m.Wide[x]);
      case kRankSanrentanFlow2: return ShareRank(m.SanrentanSecond[x]);
      case kRankSanrentanFlow3: return ShareRank(m.SanrentanThird[x]);
      case kRankSanrentanFlowMulti: return ShareRank(m.SanrentanTotal[x]);
      default: return 0;
    }
  };
  const double own = value(h);
  if (own <= 0 || own == 20001.0) return 0;
  int rank = 1;
  for (int i = 1; i <= n; ++i) {
    const double v = value(i);
    // Horses without a value are passed over; a 0 would otherwise count as better than every real
    // price.
    if (i != h && v != 0 && v != 20001.0 && v < own) ++rank;
  }
  return rank;
}

// Builds the cell of one item for one horse. It starts from a blank cell, each case fills in text
// and colors, and a last step grays scratched horses. A number outside the runners gives the blank
// cell.
OddsCell OddsCellPainter::FormatHorseItem(int h, int item, int row) const {
  OddsCell c = Blank();
  const TOddsData& o = *s_.Odds;
  if (h < 1 || h > Runners()) return c;
  // Stands in for a runner that has no entry in the horse list, so its odds can still be shown
  // while the name and similar fields stay at their defaults.
  static const TOddsUma kNoHorse;
  const TOddsUma& u = h <= static_cast<int>(s_.UmaList.size()) ? s_.UmaList[static_cast<size_t>(h - 1)] : kNoHorse;
  const size_t x = static_cast<size_t>(h);
  const OddsShareSums& m = s_.ShareSums;
  const bool share = ShareMode();
  const int mode = ctx_.dispMode;
  switch (item) {
    case kItemOrder:
      // A scratched horse gets the scratch sign in place of its position in the list.
      c.text = o.Excluded[x] != 0 ? SJ(u8"消") : ZenkakuNum2(row);
      c.back = odds_colors::kOrderItem;
      break;
    case kItemWaku:
    case kItemNumberInWaku:
      // Both items take the bracket's colors; item 1 prints the bracket number after a blinker
      // sign or a blank, the other the horse number.
      c.text = item == 1 ? std::string(u.Blinker != 0 ? "B" : " ") + StrFormat("%d", u.Wakuban) : StrFormat("%2d", h);
      c.back = WakuColor(u.Wakuban);
      c.font = WakuFontColor(u.Wakuban);
      break;
    case kItemUmaban:
      c.text = StrFormat("%2d", h);
      c.back = odds_colors::kHorseNumberCell;
      break;
    case kItemMark1: case kItemMark2: case kItemMark3: case kItemMark4: case kItemMark5:
    case kItemMark6: case kItemMark7: case kItemMark8: case kItemWindowMark: {
      // Item 201 follows the mark set chosen in the window, while the others stand for a fixed
      // set. The range test guards the index into Marks.
      const int set = item == 201 ? s_.UMarkNo : UMarkItemNo(item);
      if (set >= 1 && set <= 8) c.text = u.Marks[static_cast<size_t>(set)];
      c.font = TextColorOfKind(set);
      // The window's mark column can be selected only in view 0; the fixed mark columns can be
      // selected anywhere.
      c.selectable = item != 201 || s_.CurrentView == 0;
      break;
    }
    case kItemName:
    case kItemNameFixed:
      // The first character is always taken, by a blank if there is no mark, so the name starts at
      // index 1. The color test below relies on that.
      c.text = std::string(1, u.BameiMark == '\0' ? ' ' : u.BameiMark) + u.Bamei;
      c.uiFont = true;
      // Red when the name begins with a digit. The size test covers an empty name, whose text is
      // one character long.
      c.font = c.text.size() >= 2 && c.text[1] >= '0' && c.text[1] <= '9' ? vga::kRed : vga::kMaroon;
      if (nameHighlight_ && !u.UmaKey.empty() && CheckHorses().FindCheckHorse(u.UmaKey) >= 0) {
        c.back = odds_colors::kLightAqua;
      }
      c.selectable = true;
      break;
    case kItemBadge:
    case kItemBadgeFixed:
      // Only the horse's key is handed over; the cell has no text of its own.
      c.badgeKey = u.UmaKey;
      break;
    case kItemJockey:
    case kItemJockeyFixed:
      c.text = u.Kisyu;
      c.font = ShozokuColor(u.Kisi.KCArea);
      c.back = GetCKColorDef(u.Kisi.KCCode, 0);
      c.selectable = true;
      break;
    case kItemMining:
    case kItemMiningRank: {
      if (item == 27 && u.MiningTime >= 1) c.text = StrFormat("%7.2f", u.MiningTime / 100.0);
      if (item == 28 && u.MiningRank != 0) c.text = StrFormat("%2d", u.MiningRank);
      // Colored by rank in both columns, so the time column shows the first three as well.
      c.back = Top3Color(u.MiningRank, c.back, 0);
      break;
    }
    case kItemTrainer:
      c.text = std::string(ShozokuMark(u.Chok.KCArea)) + std::string(TrimBlanks(u.Chok.KCName.view()));
      c.font = ShozokuColor(u.Chok.KCArea);
      c.back = GetCKColorDef(u.Chok.KCCode, 1);
      c.selectable = true;
      break;
    case kItemTan:
    case kItemTanFixed: {
      c.font = vga::kMaroon;
      c.selectable = true;
      if (o.TanOdds[x] <= 0) {
        // Six blanks match the width of the "%6.1f" odds. Leaving the case here also skips the
        // popularity suffix.
        if (item == 204) c.text = "      ";
        break;
      }
      if (mode == kDispShare) {
        c.text = StrFormat("%5.1f%%", CalcWinProbability(o, h) * 100.0);
      } else if (mode == kDispVotes) {
        if (o.TotalVotes[kBetTan] > 0) {
          // Adding 0.99 before cutting off rounds almost any fraction up: 1200.3 becomes 1201,
          // while 1200.0 stays 1200.
          c.text = StrFormat("%7lld", static_cast<long long>(std::trunc(
                                          CalcWinProbability(o, h) * static_cast<double>(o.TotalVotes[kBetTan]) + 0.99)));
        }
        c.font = vga::kGreen;
      } else {
        c.text = StrFormat("%6.1f", o.TanOdds[x] / 10.0);
        // Odds chosen for a vote are shown white on blue; the slot is the base for win bets plus
        // the horse number.
        if (mode == kDispVote && ctx_.Marked(vote_slot::kTan + h)) {
          c.font = vga::kWhite;
          c.back = vga::kBlue;
        }
      }
      // Item 204 adds the popularity whichever mode is on, so its background is set after the vote
      // color.
      if (item == 204 && Popularity(h) != 0) {
        c.text += StrFormat(" (%2d)", Popularity(h));
        c.back = Top3Color(static_cast<uint8_t>(Popularity(h)), c.back, 0);
      }
      break;
    }
    case kItemUmatanFlow:
    case kItemUmatanFlowFixed:
      c.text = ShareSumText(share, m.UmatanFirst[x], RatePercent(kBetUmatan), "%5.1f%%", "%6.1f");
      c.font = vga::kRed;
      break;
    case kItemUmatanFlow2:
      c.text = ShareSumText(share, m.UmatanSecond[x], RatePercent(kBetUmatan), "%5.1f%%", "%6.1f");
      // Blue when the horse is backed less for second than for first.
      if (m.UmatanSecond[x] < m.UmatanFirst[x]) c.font = vga::kBlue;
      break;
    case kItemSanrentanFlow1:
    case kItemSanrentanFlow1Fixed:
      c.text = ShareSumText(share, m.SanrentanFirst[x], RatePercent(kBetSanrentan), "%5.1f%%", "%6.1f");
      c.font = vga::kRed;
      break;
    case kItemFuku:
    case kItemFukuLow:
    case kItemFukuHigh: {
      c.selectable = true;
      const int32_t low = o.FukuOddsLow[x], high = o.FukuOddsHigh[x];
      // Without a lower price there is nothing to show, but the cell has already been made
      // selectable.
      if (low <= 0) break;
      if (mode == kDispShare) {
        // Item 14 is the wide column that otherwise holds the range, hence the extra padding.
        // Share and votes modes have a single figure, so all three items show the same one.
        c.text = StrFormat(item == 14 ? "  %5.1f%%" : "%5.1f%%", CalcPlaceProbability(o, h) * 100.0);
      } else if (mode == kDispVotes) {
        if (o.TotalVotes[kBetFuku] > 0) {
          c.text = StrFormat(item == 14 ? " %8lld" : "%6lld",
                             static_cast<long long>(std::llround(CalcPlaceProbability(o, h) *
                                                                 static_cast<double>(o.TotalVotes[kBetFuku]))));
        }
        c.font = vga::kGreen;
      } else if (item == 14) {
        c.text = StrFormat("%5.1f", low / 10.0) + SJ(u8"～") + StrFormat("%5.1f", high / 10.0);
      } else {
        // Item 25 is the lower price and the remaining item the upper one, both held in tenths.
        c.text = StrFormat("%6.1f", (item == 25 ? low : high) / 10.0);
      }
      // A lower price of 10 is odds of 1.0, shown red for races from 2008 on. It comes after the
      // mode colors and so replaces them; the vote colors below in turn replace this one.
      if (low == 10 && ctx_.raceYear > 2007) c.font = vga::kRed;
      if (mode == kDispVote && ctx_.Marked(vote_slot::kFuku + h)) {
        c.font = vga::kWhite;
        c.back = vga::kBlue;
      }
      break;
    }
    case kItemSanrenpukuFlow:
      c.text = ShareSumText(share, m.Sanrenpuku[x], RatePercent(kBetSanrenpuku), "%4.1f%%", "%5.1f");
      c.font = vga::kRed;
      break;
    case kItemRenFlow:
      // Ren is already a share of the votes, so share mode prints it as it is and odds mode
      // divides the return rate by it: 0.775 / 0.31 = 2.5. ShareSumText works the other way round,
      // with the rate applied in share mode.
      if (m.Ren[x] > 0) {
        c.text = share ? StrFormat("%4.1f%%", m.Ren[x] * 100.0)
                       : StrFormat("%5.1f", RatePercent(kBetUmaren) / 100.0 / m.Ren[x]);
      }
      c.font = vga::kGreen;
      break;
    case kItemUmatanFlowBoth:
      c.text = ShareSumText(share, m.UmatanFirst[x] + m.UmatanSecond[x], RatePercent(kBetUmatan), "%5.1f%%", "%6.1f");
      c.font = vga::kBlue;
      break;
    case kItemRenEquivShare:
    case kItemWideEquiv: {
      const double q = item == 18 ? m.Ren[x] : m.Wide[x];
      if (q > 0) {
        // Halves the pair share to compare it with a win share, and doubles the rate to match. For
        // q = 0.4 and a win rate of 80 percent the texts are 20.0% and 1.6 / 0.4 = 4.0.
        c.text = share ? StrFormat("%5.1f%%", q / 2.0 * 100.0)
                       : StrFormat("%6.1f", RatePercent(kBetTan) * 2.0 / 100.0 / q);
      }
      c.font = item == 18 ? vga::kGreen : vga::kBlue;
      break;
    }
    case kItemSanrentanFlow2:
      c.text = ShareSumText(share, m.SanrentanSecond[x], RatePercent(kBetSanrentan), "%5.1f%%", "%6.1f");
      c.font = vga::kBlue;
      break;
    case kItemSanrentanFlow3:
      c.text = ShareSumText(share, m.SanrentanThird[x], RatePercent(kBetSanrentan), "%5.1f%%", "%6.1f");
      break;
    case kItemChakujun: {
      int place = u.Chakujun;
      // Searched only when the horse record has no place: the odds data lists the horse number for
      // each place, and the loop stops at the first match.
      for (int p = 1; p <= kResultPlaces && place == 0; ++p) {
        if (o.Chakujun[static_cast<size_t>(p)] == h) place = p;
      }
      if (notDispRes_ || o.Excluded[x] != 0 || place == 0) break;
      c.text = ZenkakuNum2(place);
      // Places 4 and 5 get silver, later places keep the background they had.
      c.back = place <= 3 ? Top3Color(static_cast<uint8_t>(place), c.back, 0) : (place <= 5 ? vga::kSilver : c.back);
      break;
    }
    case kItemTanNinki:
    case kItemTanNinkiFixed:
      c = PopularityCell(Popularity(h));
      break;
    case kItemFukuNinki:
      if (o.FukuNinki[x] != 0) {
        c.text = StrFormat("%2d", o.FukuNinki[x]);
        c.back = Top3Color(o.FukuNinki[x], c.back, 0);
      }
      break;
    case kItemSalesRatio:
    case kItemShareRatio: {
      const double pw = CalcWinProbability(o, h), pp = CalcPlaceProbability(o, h);
      // Item 33 compares estimated vote counts, the other item plain probabilities. With 0.10 to
      // win and 0.12 to place the share ratio is 120.0%; with 1,000,000 win votes and 2,000,000
      // place votes item 33 gives 240,000 / 100,000 = 240.0%.
      const double a = item == 33 ? pw * static_cast<double>(o.TotalVotes[kBetTan]) : pw;
      const double b = item == 33 ? pp * static_cast<double>(o.TotalVotes[kBetFuku]) : pp;
      // Both sides must be positive, since a is the divisor; otherwise the cell stays blank.
      if (a > 0 && b > 0) {
        c.text = StrFormat("%6.1f%%", b / a * 100.0);
        SetRatioCellColors(c.font, c.back, static_cast<float>(b), static_cast<float>(a));
      }
      break;
    }
    case kItemSanrentanFlowMulti:
      c.text = ShareSumText(share, m.SanrentanTotal[x], RatePercent(kBetSanrentan), "%4.1f%%", "%5.1f");
      break;
    case kItemJikeiTan1: case kItemJikeiTan2: case kItemJikeiTan3: case kItemJikeiTan4:
    case kItemJikeiFuku1: case kItemJikeiFuku2: case kItemJikeiFuku3: case kItemJikeiFuku4: {
      const bool win = item <= 44;
      // Items up to 44 are win odds and the next four place odds, each for timings 1 to 4: item 46
      // is place odds at timing 2. The last argument picks win (0), lower place (1) or upper place
      // (2) odds.
      const OddsScreen::SeriesCondValue v = s_.SeriesCondOdds(win ? item - 40 : item - 44, h, win ? 0 : 1);
      if (v.ninki != 0) {
        c.text = win ? StrFormat("%5.1f (%2d)", v.value / 10.0, v.ninki)
                     : StrFormat("%5.1f-%5.1f (%2d)", v.value / 10.0,
                                 s_.SeriesCondOdds(item - 44, h, 2).value / 10.0, v.ninki);
        if (rankColors_) c.back = RankBandColor(v.ninki, c.back);
      } else if (o.Excluded[x] != 0 || u.Excluded != 0) {
        c.text = win ? SJ(u8" 取消し") : SJ(u8"  取消し");
        c.font = vga::kRed;
      } else {
        c.font = vga::kSilver;
      }
      break;
    }
    case kItemZi:
      c.text = std::string(1, u.ZiMark == '\0' ? ' ' : u.ZiMark) + StrFormat("%3d", u.ZiValue);
      c.back = Top3Color(u.ZiRank, c.back, 0);
      break;
    case kItemZiRank:
      if (u.ZiRank != 0) c.text = StrFormat("%2d", u.ZiRank);
      c.back = Top3Color(u.ZiRank, c.back, 0);
      break;
    case kItemExtIndex:
    case kItemExtIndexRank: {
      // The external index columns stay blank while the race card's index switch is off.
      if (!Shared().DenmaMain.WindowFlag.IsOn(kCardIndexSwitch)) break;
      // A missing value is reported in the value column only; the rank column then goes on to the
      // test below.
      if (item == 31 && u.ExtValue == kExtIndexMissing) {
        c.text = SJ(u8" (欠落)");
        c.font = vga::kRed;
      } else if (u.ExtRank != 0 && u.ExtValue >= -999996) {
        c.text = item == 31 ? FormatExtIndexValue(u.ExtValue, s_.ExtIndexType, 7) : StrFormat("%2d", u.ExtRank);
        c.back = Top3Color(u.ExtRank, c.back, 0);
      }
      break;
    }
    case kItemTaisenMining:
    case kItemTaisenMiningRank:
      if (item == 49 && u.TmMiningScore >= 1) c.text = StrFormat("%7.2f", u.TmMiningScore / 100.0);
      if (item == 50 && u.TmMiningRank != 0) c.text = StrFormat("%2d", u.TmMiningRank);
      c.back = Top3Color(u.TmMiningRank, c.back, 0);
      break;
    case kItemTopNinkiTanRatio: {
      const int p = Popularity(h);
      // The favorite has no horse above it to compare with, so the ratio starts at rank 2.
      if (p >= 2 && p <= 18 && o.TanOdds[x] > 0) {
        const int up = s_.NinkiOrder[static_cast<size_t>(p - 1)];
        if (up != 0 && o.TanOdds[static_cast<size_t>(up)] > 0) {
          // Ratio to the odds of the horse one popularity rank higher: 60 against 25 gives 2.40. A
          // gap of 2.0 or more stands out in bold red.
          const double r = static_cast<double>(o.TanOdds[x]) / o.TanOdds[static_cast<size_t>(up)];
          c.text = StrFormat("%5.2f", r);
          if (r >= 2.0) {
            c.font = vga::kRed;
            c.bold = true;
          }
        }
      }
      break;
    }
    case kItemSanrentanShareRatios: case kItemSanrentanFirstShare: case kItemSanrentanSecondShare:
    case kItemSanrentanThirdShare: case kItemSanrentanFirstSecondRatio: {
      const double f1 = m.SanrentanFirst[x], f2 = m.SanrentanSecond[x], f3 = m.SanrentanThird[x];
      // All three sums are needed, since they are divided by each other and by their total; one
      // missing sum leaves the cell blank.
      if (f1 <= 0 || f2 <= 0 || f3 <= 0) break;
      const double sum = f1 + f2 + f3;
      if (item == 53) {
        c.text = StrFormat(" %4.1f-%4.1f-%4.1f", f1 / sum * 100, f2 / sum * 100, f3 / sum * 100);
        // Yellow when first is the largest or ties for it, aqua when second alone is the largest,
        // green otherwise. Sums of 0.03, 0.05 and 0.02 read 30.0-50.0-20.0 on aqua.
        c.back = f1 >= f2 && f1 >= f3 ? odds_colors::kLightYellow
                 : (f2 > f1 && f2 > f3 ? odds_colors::kLightAqua : odds_colors::kLightGreen);
      } else if (item == 57) {
        c.text = StrFormat("%7.1f%%", f1 / f2 * 100);
        if (f1 > f2) c.font = vga::kRed;
      } else {
        const double f = item == 54 ? f1 : (item == 55 ? f2 : f3);
        c.text = StrFormat("%6.1f%%", f / sum * 100);
      }
      break;
    }
    case kItemKinryo: {
      // Weights are held in tenths: 555 prints as 55.5, and 550 as 55 followed by the allowance
      // mark. Zero means not yet set. A weight with a fraction is printed without the mark.
      if (u.Futan == 0) {
        c.text = SJ(u8" 未");
      } else if (u.Futan % 10 != 0) {
        c.text = StrFormat("%4.1f", u.Futan / 10.0);
      } else {
        // The apprentice allowance mark after a whole weight.
        static const std::string kMinarai = SJ(u8"  ☆△▲");
        // Each mark takes two Shift-JIS bytes, with two blanks standing for none, so mark 2 reads
        // bytes 4 and 5, the third entry. The limit of 3 keeps the position inside the string.
        c.text = StrFormat(" %2d", u.Futan / 10) + kMinarai.substr(static_cast<size_t>(std::min<int>(u.MinaraiMark, 3)) * 2, 2);
      }
      if (o.Excluded[x] != 0 || u.Excluded != 0) c.font = vga::kSilver;
      break;
    }
    default: break;
  }
  // Comes after the switch so that silver replaces whatever font color the case chose for a
  // scratched horse.
  if ((item == 6 || (item >= 10 && item <= 22)) && (u.Excluded != 0 || o.Excluded[x] != 0)) c.font = vga::kSilver;
  return c;
}

// Row 0 is the header and later rows are horses in the view's sort order. The item comes from the
// view's column list, and FormatHorseItem supplies the cell, to which the rank sign, rank color
// and separator are added.
OddsCell OddsCellPainter::ItemViewCell(int col, int row) const {
  const ListItems& items = s_.listItems();
  if (col < 0 || col >= static_cast<int>(items.items.size())) return row == 0 ? HeaderCell(col) : Blank();
  const int item = items.items[static_cast<size_t>(col)];
  // The border list may be shorter than the item list; columns beyond its end have no separator.
  const bool separator = col < static_cast<int>(items.borders.size()) && items.borders[static_cast<size_t>(col)];
  const int set = ListViewNo(s_.CurrentView);
  if (row == 0) {
    OddsCell c = HeaderCell(col);
    // The general title is set first and then replaced for mark columns by the set's symbol and
    // for the timing columns by the timing text.
    if (item < kOddsItemCount) c.text = OddsItemTitle(item);
    if (const int mark = UMarkItemNo(item); mark != 0) c.text = MarkSymbolText(mark);
    if (item >= 41 && item <= 48) {
      // Items 41 to 44 and 45 to 48 both map to timings 1 to 4: item 46 gives 5 % 4 + 1 = 2.
      const int n = (item - 41) % 4 + 1;
      const std::string timing = OddsTimingText(Vlm().OddsFile.JikeiCond[static_cast<size_t>(n)], 2);
      // A timing without text keeps the general title.
      if (!TrimBlanks(timing).empty()) c.text = StrFormat("[%d] ", n) + timing;
    }
    // The column the view is sorted by is shown in reversed colors. The number of the view's list
    // can be negative, so it is tested before it is used as an index.
    if (set >= 0 && set < static_cast<int>(s_.SortModes.size()) && s_.SortModes[static_cast<size_t>(set)] == item) {
      c.font = vga::kWhite;
      c.back = vga::kBlack;
    }
    c.separator = separator;
    return c;
  }
  const int h = s_.SortedHorseAt(set, row);
  OddsCell c = h >= 1 && h <= Runners() ? FormatHorseItem(h, item, row) : Blank();
  // Set only now because FormatHorseItem returns a new cell that knows nothing of columns.
  c.separator = separator;
  if (h >= 1 && h <= Runners() && ((item >= 10 && item <= 21) || item == 40)) {
    // The rank codes run parallel to the items counted from kItemZi, so a change to either
    // numbering breaks this subtraction. Item 40 lies outside that run and is mapped by name.
    const int rank = HorseItemRank(s_, item == kItemSanrentanFlowMulti ? kRankSanrentanFlowMulti : item - kItemZi, h);
    if (rank >= 1 && rank <= 18) {
      if (rankDisplay_) c.text += CircledNum(rank);
      // A blue cell is one chosen for a vote, and the rank color must not cover it.
      if (rankColors_ && rank <= 5 && c.back != vga::kBlue) c.back = RankBandColor(rank, c.back);
    }
  }
  return c;
}

}  // namespace zelq
