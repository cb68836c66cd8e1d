// The rankings' items of odds, indexes and comments: win and place odds and
// their shares, popularity, result, mining values and their differences,
// external indexes, combination odds and shares, time-series odds, the
// comment columns and the class earnings of item 25.
#include <algorithm>
#include <cmath>

#include "foundation/blank_text.h"
#include "foundation/class_earnings.h"
#include "foundation/code_colors.h"
#include "foundation/horse_ages.h"
#include "foundation/number_texts.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "intake/odds/odds_cache.h"
#include "intake/odds/odds_measures.h"
#include "screens/analysis/card_rankings/other/derk_cell_parts.h"
#include "screens/analysis/card_rankings/other/derk_items.h"
#include "screens/horse/search/suma_derived.h"
#include "screens/racecard/card/card_ext_indexes.h"
#include "screens/racecard/card/card_runner_item_kokyu.h"
#include "screens/racecard/card/card_runner_item_parts.h"
#include "screens/racecard/card/card_runner_item_text.h"
#include "userdata/check_lists_state.h"
#include "userdata/comment_stores.h"
#include "userdata/external_index_format.h"
#include "userdata/marks_lines.h"

namespace zelq::derk_cell {
namespace {

constexpr Color kOddsOneBack = 0x2020FF;  // (FF, 20, 20)
// An index value equal to this is shown as missing. Differences below it are not printed.
constexpr int32_t kIndexMissing = -999998;

std::string Trimmed(const std::string& t) { return std::string(TrimBlanks(t)); }

// Scratched runners in red; popularity 1 to 3 in rank colours, other
// popularity maroon; odds that round to 1.0 after 2007 on (FF, 20, 20).
void WinOddsColours(Cell& c, double odds, int popularity) {
  CellStyle& st = c.p.style;
  if (c.r.OUTorikeshi != 0) {
    st.text = vga::kRed;
    return;
  }
  if (c.nf()) {
    if (popularity >= 1 && popularity <= 3)
      RankBack(c, popularity);
    else if (popularity > 0)
      st.text = vga::kMaroon;
  }
  // The test is on odds rounded to one decimal: 1.04 gives 10 and matches, 1.06 gives 11 and does
  // not. It runs after the popularity colours, so its background replaces a rank colour.
  if (std::lround(odds * 10) == 10 && FullRaceYear(c.card) > 2007) st.back = kOddsOneBack;
  if (c.faded) st.text = vga::kSilver;
}

void PlaceOddsColours(Cell& c) {
  if (!c.nf()) return;
  RankBack(c, c.r.OUFukuNinki);
  // The low end of the place odds decides here, with the same rounding as for win odds, and it
  // again overrides the rank colour set just before.
  if (std::lround(c.r.OUFukuOddsLow * 10) == 10 && FullRaceYear(c.card) > 2007)
    c.p.style.back = kOddsOneBack;
}

// Both shares are fractions of 1. Callers multiply by 100 before printing a percentage.
double WinShare(const Cell& c) { return CalcWinProbability(c.card.odds, c.r.OUUmaban); }
double PlaceShare(const Cell& c) { return CalcPlaceProbability(c.card.odds, c.r.OUUmaban); }

// Fills the cells of one external index slot. Items from 177 up show the difference; below that an
// odd item shows the value and an even one the rank. A cell that has neither a rank nor the
// missing marker stays empty.
void ExtSlotCell(Cell& c, int item) {
  if (!c.s.extIndexes) return;
  const int k = ExtIndexNumberOfItem(item);
  const size_t ks = static_cast<size_t>(k);
  // Rank 0 is taken as not calculated yet. Rank, value and difference must be read after this
  // call, since it may fill them in.
  if (c.row.extRank[ks] == 0) c.m.CalcExtIndexDiffs(k);
  const int rank = c.row.extRank[ks];
  const int32_t value = c.row.extValue[ks];
  const int type = CardExtSlotData(c.card, k).valueType;
  CellStyle& st = c.p.style;
  if (item >= 177) {
    // A rank alone is not enough: the difference must also lie at or above the missing marker
    // before it is formatted as a number.
    if (rank != 0 && c.row.extDiff[ks] >= kIndexMissing) {
      c.p.text = Trimmed(FormatExtIndexValue(c.row.extDiff[ks], type, 6));
    } else if (rank == 0 && value == kIndexMissing) {
      c.p.text = SJ(u8"欠落");
      st.text = vga::kRed;
    }
    return;
  }
  const bool valueItem = item % 2 == 1;
  if (rank != 0) {
    c.p.text = valueItem ? Trimmed(FormatExtIndexValue(value, type, 7)) : StrFormat(" %2d", rank);
    RankBack(c, rank);
  } else if (value == kIndexMissing) {
    // The value form starts with a blank that is trimmed off two lines below, while the rank form
    // is used as it stands.
    c.p.text = valueItem ? SJ(u8" (欠落)") : SJ(u8"欠落");
    st.text = vga::kRed;
    if (valueItem) c.p.text = Trimmed(c.p.text);
  }
}

// Items come in pairs over one flow value: the odd item prints it as odds, the even item after it
// as a percentage.
void CombinationCell(Cell& c, int item) {
  // An even item borrows the value of the odd one before it, so 140 reads the flow of 139.
  const int odd = item % 2 == 1 ? item : item - 1;
  const double v = CombinationFlowValue(c.card, c.r, odd);
  // Leaves the cell empty when there is no flow, and keeps zero out of the divisions below.
  if (v <= 0) return;
  const auto& rates = c.card.odds.ReturnRates;
  if (item % 2 == 0) {
    // s counts tenths of a percent: a flow of 0.25 becomes 250 and prints as 25.0%. Where a return
    // rate applies it replaces the factor 1000, being itself in thousandths, so a flow of 0.2 at a
    // rate of 750 gives 150, printed as 15.0%.
    double s = v * 1000;
    if (item >= 144 && item <= 148)
      s = v * rates[kBetUmatan];
    else if (item == 150)
      s = v * rates[kBetSanrenpuku];
    else if (item >= 152 && item <= 158)
      s = v * rates[kBetSanrentan];
    c.p.text = StrFormat("%6.1f%%", s / 10);
    return;
  }
  // Plain odds are the reciprocal of the flow, so 0.05 gives 20.0. Items 139, 141 and 159 scale
  // this by a return rate: at a rate of 800 the same flow gives 0.8 / 0.05 = 16.0.
  double odds = 1 / v;
  if (item == 139) odds = rates[kBetUmaren] / 1000.0 / v;
  if (item == 141 || item == 159) odds = rates[kBetTan] / 1000.0 / v;
  c.p.text = StrFormat("%7.1f", odds);
}

void TimeSeriesCell(Cell& c, int item) {
  const bool place = item >= 165;
  // Items 161 to 164 are win odds and 165 to 168 place odds; both ranges map to conditions 1 to 4.
  // Item 163 is win condition 3, item 167 place condition 3.
  const int n = place ? item - 164 : item - 160;
  const Denma& h = c.card.header;
  const std::string mmdd = h.month + h.dayOfMonth;
  const int runners = c.card.runnerCount;
  // The argument after the horse number picks the series: 0 for win, 1 for the low place odds, 2
  // for the high place odds fetched below.
  const CachedOdds low = GetTanFukuOddsAtCondition(c.card.raceKey, mmdd, n, c.r.OUUmaban,
                                                   place ? 1 : 0, runners, h.startTime);
  // The scratched text needs a popularity of 0 as well. A scratched runner that still has a
  // popularity at this point in time keeps its odds on display.
  if (low.ninki == 0 && c.r.OUTorikeshi != 0) {
    c.p.text = SJ(u8" 取消し");
    c.p.style.text = vga::kRed;
    return;
  }
  if (place) {
    const CachedOdds high =
        GetTanFukuOddsAtCondition(c.card.raceKey, mmdd, n, c.r.OUUmaban, 2, runners, h.startTime);
    // Cached odds are whole tenths, so 23 prints as 2.3. The popularity comes from the low series.
    c.p.text = StrFormat("%5.1f-%5.1f (%2d)", low.value / 10.0, high.value / 10.0, low.ninki);
  } else {
    c.p.text = StrFormat("%5.1f (%2d)", low.value / 10.0, low.ninki);
  }
  // The clamp must come before the narrowing cast, or a popularity of 257 would wrap to 1 and be
  // coloured as the favourite.
  c.p.style.back =
      Top3Color(static_cast<uint8_t>(std::clamp(low.ninki, 0, 255)), c.p.style.back, 0);
}

}  // namespace

// Returns true when the item belongs to this group, even if the cell is left empty for lack of
// data. False means that the item is not handled here and the cell is untouched.
bool IndexItemCell(Cell& c, int item) {
  O_UD& r = c.r;
  CellPaint& p = c.p;
  CellStyle& st = p.style;
  const bool scratched = r.OUTorikeshi != 0;
  switch (item) {
    case kDerkWinOdds: {
      // Odds and popularity are asked from the model by row index, not read from the runner, so
      // text and colours rest on the same source.
      const double odds = c.m.GetWinOdds(c.index);
      p.text = scratched ? SJ(u8" 取消し") : StrFormat("%6.1f", odds);
      WinOddsColours(c, odds, c.m.GetPopularity(c.index));
      return true;
    }
    case kDerkWinShare: {
      if (scratched) {
        p.text = SJ(u8" 取消し");
      } else if (const double s = WinShare(c) * 100; s > 0) {
        p.text = StrFormat("%5.1f%%", s);
      }
      WinOddsColours(c, c.m.GetWinOdds(c.index), c.m.GetPopularity(c.index));
      return true;
    }
    case kDerkNinki: {
      if (scratched) return true;
      const int pop = c.m.GetPopularity(c.index);
      p.text = StrFormat("%2d", pop);
      RankBack(c, pop);
      return true;
    }
    case kDerkChakujun:
      // Also hides the finishing position when the settings ask for no results.
      if (c.s.noResults || r.OUChakujun == 0) return true;
      p.text = ZenkakuNum2(r.OUChakujun);
      if (r.OUChakujun <= 3) {
        RankBack(c, r.OUChakujun);
      } else if (c.nf()) {
        st.text = vga::kBlack;
        st.back = vga::kSilver;
      }
      return true;
    case kDerkPlaceOdds:
      // The product is above zero only if both ends of the range are filled, so a half-filled
      // range prints nothing.
      if (r.OUFukuOddsLow * r.OUFukuOddsHigh > 0)
        p.text = StrFormat("%5.1f-%5.1f", r.OUFukuOddsLow, r.OUFukuOddsHigh);
      PlaceOddsColours(c);
      return true;
    case kDerkPlaceShare:
      if (r.OUFukuOddsLow * r.OUFukuOddsHigh > 0) {
        if (const double s = PlaceShare(c) * 100; s > 0) p.text = StrFormat("%5.1f%%", s);
      }
      PlaceOddsColours(c);
      return true;
    case kDerkPlaceNinki:
      if (scratched || r.OUFukuNinki == 0) return true;
      p.text = StrFormat(" %2d", r.OUFukuNinki);
      RankBack(c, r.OUFukuNinki);
      return true;
    case kDerkShareRatio:
    case kDerkSalesRatio: {
      double pw = WinShare(c), qw = PlaceShare(c);
      // Item 81 weights the shares with the vote totals of their pools, the other item compares
      // the bare shares. Shares of 0.10 win and 0.15 place give 150.0%; with totals of 1,000,000
      // and 500,000 they become 100,000 and 75,000, which gives 75.0%.
      if (item == 81) {
        pw *= static_cast<double>(c.card.odds.TotalVotes[kBetTan]);
        qw *= static_cast<double>(c.card.odds.TotalVotes[kBetFuku]);
      }
      // Both must be above zero: pw is the divisor, and a zero qw would only print an empty ratio.
      if (pw > 0 && qw > 0) {
        p.text = StrFormat("%6.1f%%", qw / pw * 100);
        if (c.nf())
          SetRatioCellColors(st.text, st.back, static_cast<float>(qw), static_cast<float>(pw));
      }
      return true;
    }
    case kDerkMining:
      if (r.OUMiningTime > 0) p.text = Trimmed(StrFormat("%7.2f", r.OUMiningTime / 100.0));
      RankBack(c, r.OUMiningRank);
      return true;
    case kDerkMiningRank:
      if (r.OUMiningRank != 0) p.text = StrFormat(" %2d", r.OUMiningRank);
      RankBack(c, r.OUMiningRank);
      return true;
    case kDerkTaisenMining:
      if (r.OUTmScore > 0) p.text = Trimmed(StrFormat("%6.1f", r.OUTmScore / 10.0));
      RankBack(c, r.OUTmRank);
      return true;
    case kDerkTaisenMiningRank:
      if (r.OUTmRank != 0) p.text = StrFormat(" %2d", r.OUTmRank);
      RankBack(c, r.OUTmRank);
      return true;
    case kDerkMiningDiff:
    case kDerkTaisenMiningDiff: {
      const bool tm = item == 176;
      if ((tm ? r.OUTmRank : r.OUMiningRank) == 0) return true;
      const O_UD* ref = DerkReferenceRunner(c.m, c.r, tm);
      if (ref == nullptr) return true;
      // The subtraction is turned round between the two so that a lower score and a slower time
      // both come out positive. A score of 500 against 625 gives 12.5; a time of 9350 against 9300
      // gives 0.50.
      p.text = tm ? StrFormat("%4.1f", (ref->OUTmScore - r.OUTmScore) / 10.0)
                  : StrFormat("%5.2f", (r.OUMiningTime - ref->OUMiningTime) / 100.0);
      return true;
    }
    case kDerkIndexAndRank1: {
      if (!c.s.extIndexes) return true;
      int rank = 0;
      const int32_t v = CardExtIndexValue(c.card, c.cardRow, 0, &rank);
      // A value from -999995 up is printed even without a rank, which then reads ( 0). Of the
      // values below that, the missing marker gets the red text and the others leave the cell
      // empty.
      if (rank != 0 || v >= -999995) {
        p.text = Trimmed(FormatExtIndexValue(v, CardExtSlotData(c.card, 0).valueType, 6) +
                         StrFormat(" (%2d)", rank));
        RankBack(c, rank);
      } else if (v == kIndexMissing) {
        p.text = SJ(u8"(指数欠落)");
        st.text = vga::kRed;
      }
      return true;
    }
    case kDerkIndex1:
    case kDerkIndexRank1:
    case kDerkIndex2:
    case kDerkIndexRank2:
    case kDerkIndex3:
    case kDerkIndexRank3:
    case kDerkIndex4:
    case kDerkIndexRank4:
    case kDerkIndexDiff1:
    case kDerkIndexDiff2:
    case kDerkIndexDiff3:
    case kDerkIndexDiff4:
      ExtSlotCell(c, item);
      return true;
    case kDerkForecastComment:
    case kDerkPrevResultComment:
    case kDerkResultComment:
    case kDerkPrevKolComment:
    case kDerkPrevKolNextMemo:
    case kDerkKolComment:
    case kDerkKolNextMemo:
    case kDerkHorseComment:
    case kDerkCheckHorseComment:
    case kDerkJockeyComment:
    case kDerkTrainerComment:
    case kDerkForecastCommentS:
    case kDerkPrevResultCommentS:
    case kDerkResultCommentS:
    case kDerkPrevKolCommentS:
    case kDerkPrevKolNextMemoS:
    case kDerkKolCommentS:
    case kDerkKolNextMemoS:
    case kDerkHorseCommentS:
    case kDerkCheckHorseCommentS:
    case kDerkJockeyCommentS:
    case kDerkTrainerCommentS:
      p.text = CommentText(c.m, item, c.index);
      return true;
    default:
      break;
  }
  // These ranges are tested after the switch, so an item with a case of its own never reaches
  // them.
  if (item >= 139 && item <= 160) {
    CombinationCell(c, item);
    return true;
  }
  if (item >= 161 && item <= 168) {
    TimeSeriesCell(c, item);
    return true;
  }
  return false;
}

}  // namespace zelq::derk_cell

namespace zelq {

// Returns the flow value behind a combination item, taking an even item as the odd one before it.
// Wide and the quinella equivalent are halved. An item without a flow gives 0, which
// CombinationCell shows as an empty cell.
double CombinationFlowValue(const RaceCard& card, const O_UD& runner, int item) {
  const TOddsData& o = card.odds;
  const int h = runner.OUUmaban;
  switch (item % 2 == 1 ? item : item - 1) {
    case kDerkQuinellaFlow:
      return TotalFlowQuinella(h, card.raceKey, o);
    case kDerkWideEquiv:
      return TotalFlowWide(h, o) / 2;
    case kDerkExactaFlow1:
      return TotalFlowExacta(h, 1, o);
    case kDerkExactaFlow2:
      return TotalFlowExacta(h, 2, o);
    case kDerkExactaFlowBoth:
      return TotalFlowExacta(h, 0, o);
    case kDerkTrioFlow:
      return TotalFlowTrio(h, o);
    case kDerkTrifectaFlow1:
      return TotalFlowTrifecta(h, 1, o);
    case kDerkTrifectaFlow2:
      return TotalFlowTrifecta(h, 2, o);
    case kDerkTrifectaFlow3:
      return TotalFlowTrifecta(h, 3, o);
    case kDerkTrifectaFlowMulti:
      return TotalFlowTrifecta(h, 0, o);
    case kDerkQuinellaEquiv:
      return TotalFlowQuinella(h, card.raceKey, o) / 2;
    default:
      return 0;
  }
}

// Finds the runner that a mining difference is measured against. For most runners that is the one
// ranked 1; for a runner ranked 1 itself it is the first other row ranked 1 or 2. Null when no row
// fits, so callers must check.
const O_UD* DerkReferenceRunner(const DerkRanking& m, const O_UD& r, bool headToHead) {
  const int own = headToHead ? r.OUTmRank : r.OUMiningRank;
  for (const RankingRow& row : m.rows()) {
    // The runner is recognised by address, so r must be the object the row points to and not a
    // copy.
    if (row.runner == &r) continue;
    const int rank = headToHead ? row.runner->OUTmRank : row.runner->OUMiningRank;
    if (own == 1 ? (rank == 1 || rank == 2) : rank == 1) return row.runner;
  }
  return nullptr;
}

int DerkCardCommentItem(int item) {
  // The short comment items 96 to 106 run parallel to 38 to 48, so 96 becomes 38 and 106 becomes
  // 48.
  if (item >= 96 && item <= 106) item -= 58;
  // 38 forecast, 39 previous result, 40 result, 41/42 previous KOL, 43/44
  // KOL, 45 horse, 46 check horse, 47 jockey, 48 trainer.
  static constexpr int kCardItems[] = {37, 38, 39, 42, 43, 44, 45, 40, 41, 65, 66};
  // The table is indexed from item 38: item 41 takes entry 3, which is 42, and item 45 takes entry
  // 7, which is 40. Anything outside 38 to 48 gives 0, which CommentText treats as no comment. The
  // range check also keeps the index inside the table.
  return item >= 38 && item <= 48 ? kCardItems[item - 38] : 0;
}

std::string CommentText(DerkRanking& m, int item, int index) {
  // The index is checked before the row is touched, so a negative or too large one gives an empty
  // text.
  if (m.card() == nullptr || index < 0 || index >= static_cast<int>(m.rows().size())) return {};
  const int cardItem = DerkCardCommentItem(item);
  if (cardItem == 0) return {};
  const RaceCard& card = *m.card();
  return RunnerCommentText(card, cardItem,
                           DerkCardRowOf(card, m.rows()[static_cast<size_t>(index)]));
}

// Prints a runner's earnings and, for classes where it applies, the class earnings in brackets
// with the outcome of the class judgement. Earnings are divided by 10 first, and the amounts are
// added in that unit.
void ClassEarningsCell(DerkRanking& m, const RankingRow& row, bool faded, CellPaint& p) {
  RaceCard* card = m.card();
  if (card == nullptr || row.runner == nullptr) return;
  const O_UD& r = *row.runner;
  const Denma& h = card->header;
  const int e = r.OUShutoku / 10, j = r.OUShutokuJ / 10;
  const bool jump = runner_item::IsJumpRace(*card);
  // Drops the lowest two bits, so class codes 64 to 67 all count as 64 and pass the upper limit
  // below, while 68 does not.
  const int cls = h.classCode & 0xFC;
  // Other kinds of card, jump races and classes outside 16 to 64 get the bare amount with no
  // judgement. Jump races print the jump earnings.
  if ((card->kind != kCardNormal && card->kind != kCardEntryList) || jump || cls < 16 || cls > 64) {
    p.text = StrFormat("%7d", jump ? j : e);
    if (jump && !faded) p.style.text = vga::kGreen;
  } else {
    // The calculated amount for this race is added to what the runner already has, and the sum is
    // what gets judged.
    const int a =
        CalcClassEarnings(card->raceKey, h.month + h.dayOfMonth, h.prize[0], false, h.grade,
                          h.restriction, h.raceKind, h.courseFlags, 1, h.classCode) +
        e;
    const int age = UmaAgeAtYear(r.OUIndex.UXCode.view(), h.year);
    const int judge = JudgeClassByEarnings(a, age, h.classCode, h.Date6(), h.raceKind);
    p.text = StrFormat("%5d", e);
    // Result 1 adds the label for moving up a class and 2 the label for staying in it; any other
    // result shows the sum alone.
    if (judge == 1) {
      p.text += StrFormat(SJ(u8"(%4d昇級)").c_str(), a);
    } else if (judge == 2) {
      p.text += StrFormat(SJ(u8"(%4d同級)").c_str(), a);
      if (!faded) p.style.back = vga::kYellow;
    } else {
      p.text += StrFormat("(%4d)", a);
    }
  }
  // The pointer difference gives a card row counted from 1, so row.runner must point into this
  // card's runners array.
  const int cardRow = static_cast<int>(row.runner - card->runners.data()) + 1;
  // Runs last on purpose of order: the aqua background replaces the yellow set for result 2, and
  // it applies to faded rows too.
  if (IsKokyuUma(*card, cardRow)) p.style.back = vga::kAqua;
}

}  // namespace zelq
