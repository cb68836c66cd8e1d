// SortHorses: the horse order of the item views, sorted by a chosen item.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/tvlm.h"
#include "foundation/mark_colors.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "intake/odds/odds_measures.h"
#include "screens/odds/odds_cells.h"
#include "screens/odds/odds_screen.h"
#include "screens/odds/odds_settings.h"
#include "screens/odds/odds_views.h"
#include "userdata/check_lists_state.h"
#include "userdata/marks_palette.h"

namespace zelq {
namespace {

// std::string compares characters as unsigned bytes, so 0xFF comes after blanks, digits and
// letters, and a horse without a value lands behind those that have one. SortHorses also tests a
// whole key against this constant.
const std::string kSortMissing = "\xFF";

// Items 31 and 32: the external index by its value type; "1" in front of a
// horse without a rank (and, for type 2, of a value of 0) sorts it last.
std::string SortExtPart(const OddsScreen& s, const TOddsUma& u, bool byRank) {
  const std::string flag = u.ExtRank == 0 ? "1" : "0";
  const int type = s.ExtIndexType;
  // An unknown type adds nothing, so the win-odds tail alone decides the order.
  if (type < 0 || type > 2) return {};
  // Keys sort ascending as text, so type 0 subtracts to bring the larger value forward: 85 gives
  // 999915 and 90 gives 999910. The other types let the smaller value lead, and the added million
  // keeps small negative values from printing a minus sign.
  const int value = type == 0 ? 1000000 - u.ExtValue : u.ExtValue + 1000000;
  if (byRank) return flag + StrFormat("%4.4d%8.8d", u.ExtRank, value);
  if (type == 2) return flag + (u.ExtValue == 0 ? "1" : "0") + StrFormat("%4.4d%8.8d", value, u.ExtRank);
  return flag + StrFormat("%8.8d%4.4d", value, u.ExtRank);
}

// Items 41-48: the odds of the snapshot of time-series condition 1-4.
std::string SortSeriesPart(const OddsScreen& s, int item, int h) {
  const bool win = item <= 44;
  // Both blocks of four map to conditions 1 to 4: item 42 gives 42 - 40 = 2 and item 46 gives 46 -
  // 44 = 2.
  const int cond = win ? item - 40 : item - 44;
  const OddsScreen::SeriesCondValue first = s.SeriesCondOdds(cond, h, win ? 0 : 1);
  const bool found = first.ninki != 0 || first.value != 0;
  const std::string flag = found ? "0" : "1";
  if (win) return flag + StrFormat("%2.2d%7.7d%2.2d", found ? 1 : 0, first.value, first.ninki);
  const OddsScreen::SeriesCondValue high = s.SeriesCondOdds(cond, h, 2);
  // Fixed widths make text order equal number order. The kind 2 value decides just between horses
  // whose kind 1 values agree.
  return flag + StrFormat("%2.2d%7.7d%7.7d%2.2d", found ? 1 : 0, first.value, high.value, first.ninki);
}

// The part of a horse's sort key that its item gives (before the common
// win-odds tail); "\xFF" for a missing value, which sorts after every digit.
std::string SortItemPart(const OddsScreen& s, int item, int h) {
  const TOddsData& o = *s.Odds;
  const OddsShareSums& m = s.ShareSums;
  const size_t x = static_cast<size_t>(h);
  static const TOddsUma kNoHorse;
  // The loop in SortHorses can run past the list, so a horse beyond its end reads the blank record
  // instead of overrunning the vector.
  const TOddsUma& u = h <= static_cast<int>(s.UmaList.size()) ? s.UmaList[x - 1] : kNoHorse;
  // Subtracting from 10 puts large shares first: 0.25 gives 9.7500 and 0.10 gives 9.9000. The left
  // padding matters, because a blank sorts before a digit; a share of 0 becomes 10.0000, one
  // character wider, and so follows the positive ones.
  const auto less10 = [](double share) { return StrFormat("%8.4f", 10.0 - share); };
  const auto orMissing = [&less10](double share) { return share > 0 ? less10(share) : kSortMissing; };
  const double f1 = m.SanrentanFirst[x], f2 = m.SanrentanSecond[x], f3 = m.SanrentanThird[x];
  const bool placeShares = f1 > 0 && f2 > 0 && f3 > 0;
  const double t = f1 + f2 + f3;
  switch (item) {
    case kItemMark1: case kItemMark2: case kItemMark3: case kItemMark4: case kItemMark5:
    case kItemMark6: case kItemMark7: case kItemMark8: {
      const int set = UMarkItemNo(item);
      const std::string& mark = u.Marks[static_cast<size_t>(std::clamp(set, 0, 8))];
      return StrFormat("%4.4d", UmaMarkIndex(mark, set)) + mark;
    }
    case kItemBadge: {
      const int type = u.UmaKey.empty() ? -1 : CheckHorses().CheckHorseType(u.UmaKey);
      return type < 0 ? kSortMissing : StrFormat("%3.3d", type);
    }
    case kItemJockey: return OddsScreen::PersonSortKey(u.Kisi, false);
    case kItemTrainer: return OddsScreen::PersonSortKey(u.Chok, true);
    case kItemZi:
    case kItemZiRank: return StrFormat("%4.4d", 1000 - u.ZiValue);
    case kItemMining:
    case kItemMiningRank:
      return u.MiningTime < 1 ? kSortMissing : StrFormat("%9.9d%2.2d", u.MiningTime, u.MiningRank);
    case kItemExtIndex: return SortExtPart(s, u, false);
    case kItemExtIndexRank: return SortExtPart(s, u, true);
    case kItemSalesRatio:
    case kItemShareRatio: {
      const double pw = CalcWinProbability(o, h), pp = CalcPlaceProbability(o, h);
      // Item 33 scales each probability by the votes of its own pool and so compares amounts; the
      // other item compares the bare probabilities.
      const double a = item == 33 ? pw * static_cast<double>(o.TotalVotes[kBetTan]) : pw;
      const double b = item == 33 ? pp * static_cast<double>(o.TotalVotes[kBetFuku]) : pp;
      if (a <= 0 || b <= 0) return kSortMissing;
      // The ratio is kept to four decimals as an integer and subtracted so that the highest
      // place-to-win ratio leads: 1.5 becomes 15000 and the key 0999984999.
      return StrFormat("%10.10lld", 999999999LL - std::llround(10000.0 * b / a));
    }
    case kItemJikeiTan1: case kItemJikeiTan2: case kItemJikeiTan3: case kItemJikeiTan4:
    case kItemJikeiFuku1: case kItemJikeiFuku2: case kItemJikeiFuku3: case kItemJikeiFuku4:
      return SortSeriesPart(s, item, h);
    case kItemTaisenMining:
    case kItemTaisenMiningRank:
      return u.TmMiningScore < 1 ? kSortMissing
                                 : StrFormat("%2.2d%9.9d", u.TmMiningRank, 999999 - u.TmMiningScore);
    case kItemTopNinkiTanRatio: {
      const int c = o.TanNinki[x];
      // The ratio needs a horse one rank higher, which the first favourite does not have; ranks
      // above 18 are refused before NinkiOrder is indexed.
      if (o.TanOdds[x] <= 0 || c < 2 || c > 18) return kSortMissing;
      const int up = s.NinkiOrder[static_cast<size_t>(c - 1)];
      if (up == 0 || o.TanOdds[static_cast<size_t>(up)] <= 0) return kSortMissing;
      return StrFormat("%10.5f", 9999.0 - static_cast<double>(o.TanOdds[x]) / o.TanOdds[static_cast<size_t>(up)]);
    }
    case kItemSanrentanShareRatios:
      if (!placeShares) return kSortMissing;
      return StrFormat("%7.3f%7.3f%7.3f", 100 - 100 * f1 / t, 100 - 100 * f2 / t, 100 - 100 * f3 / t);
    case kItemSanrentanFirstShare:
    case kItemSanrentanSecondShare:
    case kItemSanrentanThirdShare: {
      if (!placeShares) return kSortMissing;
      const double f = item == 54 ? f1 : (item == 55 ? f2 : f3);
      return StrFormat("%7.3f%3d", 100 - 100 * f / t, o.TanOdds[x]);
    }
    case kItemUmatanFlow: return less10(m.UmatanFirst[x]);
    case kItemUmatanFlow2: return orMissing(m.UmatanSecond[x]);
    case kItemSanrentanFlow1: return less10(m.SanrentanFirst[x]);
    case kItemFuku:
    case kItemFukuNinki:
    case kItemFukuLow:
      return StrFormat("%8d%8d", o.FukuOddsLow[x] > 0 ? o.FukuOddsLow[x] : 99999999, o.FukuOddsHigh[x]);
    case kItemFukuHigh:
      return StrFormat("%8d%8d", o.FukuOddsHigh[x] > 0 ? o.FukuOddsHigh[x] : 99999999, o.FukuOddsLow[x]);
    case kItemSanrenpukuFlow: return less10(m.Sanrenpuku[x]);
    case kItemRenFlow:
    case kItemRenEquivShare: return less10(m.Ren[x]);
    case kItemUmatanFlowBoth: return less10(m.UmatanFirst[x] + m.UmatanSecond[x]);
    case kItemWideEquiv: return less10(m.Wide[x]);
    case kItemSanrentanFlow2:
      return m.SanrentanSecond[x] > 0 ? "A" + less10(m.SanrentanSecond[x]) : std::string("\xFF");
    case kItemSanrentanFlow3:
      return m.SanrentanThird[x] > 0 ? "A" + less10(m.SanrentanThird[x]) : std::string("\xFF");
    case kItemChakujun: {
      // While this mode is on, the finishing places leave no trace in the order, which falls back
      // to win odds.
      if (s.WindowMode.IsOn(odds_mode::kNotDispRes)) return {};
      int place = 0;
      for (int p = 1; p <= kResultPlaces && place == 0; ++p) {
        if (o.Chakujun[static_cast<size_t>(p)] == h) place = p;
      }
      return StrFormat("%2d", place == 0 ? 99 : place);
    }
    case kItemTanNinki:
      return o.TanNinki[x] != 0 ? StrFormat("%2.2d", o.TanNinki[x]) : std::string("\xFF");
    case kItemSanrentanFlowMulti: return less10(m.SanrentanTotal[x]);
    case kItemKinryo: {
      const uint16_t futan = h <= static_cast<int>(s.UmaList.size()) ? s.UmaList[x - 1].Futan : 0;
      return StrFormat("%3d", futan);
    }
    case kItemName:
      return h <= static_cast<int>(s.UmaList.size()) ? s.UmaList[x - 1].Bamei : std::string();
    default: return {};  // win odds order
  }
}

// Item 57 replaces the key: the first-to-second trifecta share ratio, then
// the common tail; the missing mark alone in front of the tail.
std::string SortTrifectaRatioKey(const OddsShareSums& m, const TOddsData& o, int h) {
  const size_t x = static_cast<size_t>(h);
  const double f1 = m.SanrentanFirst[x], f2 = m.SanrentanSecond[x], f3 = m.SanrentanThird[x];
  if (f1 <= 0 || f2 <= 0 || f3 <= 0) return kSortMissing;
  // Shares of 0.30 and 0.20 give 10000 - 150 = 9850, so a higher ratio sorts first. Win odds
  // follow right here, because the caller adds its tail just to the missing mark.
  return StrFormat("%10.3f%3d", 10000 - 100 * f1 / f2, o.TanOdds[x]);
}

}  // namespace

// Items 8 and 29 of the item views, item 25 of the box grid.
std::string OddsScreen::PersonSortKey(const KCRecord& person, bool trainer) {
  // The text of the check flag leads the key, so persons with the same flag stand together and are
  // ordered by name among themselves.
  const int flag = trainer ? Vlm().GetChokCheckFlag(person.KCCode) : Vlm().GetKisiCheckFlag(person.KCCode);
  return BracketNumberText(flag) + person.KCName.str() + person.KCSurname.str();
}

// Gives each shown horse a text key, sorts the keys and stores the horse numbers in that order,
// row 1 at index 0. A list number out of range or absent odds leave the former order as it was.
void OddsScreen::SortHorses(int item, int listNo) {
  if (listNo < 0 || listNo >= static_cast<int>(SortedHorses.size()) || Odds == nullptr) return;
  // A negative item repeats the list's last sort. The item is stored back, and SortTitle builds
  // its caption from there.
  if (item < 0) item = SortModes[static_cast<size_t>(listNo)];
  SortModes[static_cast<size_t>(listNo)] = item;
  auto& order = SortedHorses[static_cast<size_t>(listNo)];
  // Cells past the last runner stay 0, which SortedHorseAt hands out as no horse.
  order.fill(0);
  const int n = shownRunners();
  std::vector<std::pair<std::string, int>> keys;
  for (int h = 1; h <= n; ++h) {
    const size_t x = static_cast<size_t>(h);
    const int listNinki = h <= static_cast<int>(UmaList.size()) ? UmaList[x - 1].TanNinki : 0;
    std::string key;
    // Win odds settle ties, with 99999999 putting horses without odds last; after them come the
    // two popularity ranks, the record's and the runner list's.
    const std::string tail =
        StrFormat("%8d%3d%3d", Odds->TanOdds[x] > 0 ? Odds->TanOdds[x] : 99999999, Odds->TanNinki[x], listNinki);
    if (item == 1 || item == 2) {
      key = StrFormat("%2d", h);
    } else if (item == 57) {
      key = SortTrifectaRatioKey(ShareSums, *Odds, h);
      if (key == kSortMissing) key += tail;
    } else {
      key = SortItemPart(*this, item, h) + tail;
    }
    keys.emplace_back(std::move(key), h);
  }
  // Keys were added by rising horse number, and the stable sort keeps that order for equal keys.
  std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (size_t i = 0; i < keys.size(); ++i) order[i] = static_cast<uint8_t>(keys[i].second);
}

std::string OddsScreen::SortTitle() const {
  if (!IsListView(CurrentView)) return {};
  const int listNo = ListViewNo(CurrentView);
  if (listNo < 0 || listNo >= static_cast<int>(SortModes.size())) return {};
  return OddsItemName(SortModes[static_cast<size_t>(listNo)]) + SJ(u8" 順");
}

// The column counts from 0 in the current item list. False means nothing was sorted, because no
// list view is open or the column lies outside the list.
bool OddsScreen::SortByTitle(int col) {
  if (!IsListView(CurrentView) || col < 0 || col >= static_cast<int>(list_.items.size())) return false;
  SortHorses(list_.items[static_cast<size_t>(col)], ListViewNo(CurrentView));
  return true;
}

int OddsScreen::SortedHorseAt(int listNo, int row) const {
  if (listNo < 0 || listNo >= static_cast<int>(SortedHorses.size()) || row < 1 || row > 18) return 0;
  return SortedHorses[static_cast<size_t>(listNo)][static_cast<size_t>(row - 1)];
}

}  // namespace zelq
