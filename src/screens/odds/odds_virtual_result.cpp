// The box grid's row order and the payouts of a virtual finishing order.

#include "screens/odds/odds_box_cells.h"
#include "screens/odds/odds_virtual_result.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "app/tvlm.h"
#include "foundation/combination_index.h"
#include "foundation/sjis_literal.h"
#include "foundation/small_texts.h"
#include "foundation/small_utils.h"
#include "foundation/str_format.h"
#include "intake/odds/sale_rules.h"
#include "screens/odds/odds_place_estimate.h"
#include "screens/odds/odds_screen.h"
#include "userdata/check_lists_state.h"
#include "userdata/marks_palette.h"

namespace zelq {

namespace {

// The mark set of a mark item (1-3, 20-24); 0 for other items.
int BoxSortMarkSet(int item) {
  if (item >= 1 && item <= 3) return item;
  // Items 20-24 carry on after set 3: 20 - 16 = 4, up to 24 - 16 = 8.
  if (item >= 20 && item <= 24) return item - 16;
  return 0;
}

// "0" and the value, or "1" when it is missing (so that it sorts last).
std::string BoxSortRank(int value, const char* format) {
  // Keys are compared as text, so the zero padding is what makes them sort numerically, as long as
  // the value fits the format's digits. With "%2.2d", 7 gives "007" and a missing value gives
  // "100", behind every ranked horse.
  return value > 0 ? "0" + StrFormat(format, value) : "1" + StrFormat(format, 0);
}

// Builds the text by which SortBoxRows orders horse h (1-based). It dereferences s.Odds, so the
// caller must have checked it for null. A horse beyond the end of UmaList is read from the blank
// kNone entry.
std::string BoxSortKey(const OddsScreen& s, int item, int h) {
  const TOddsData& o = *s.Odds;
  static const TOddsUma kNone{};
  const TOddsUma& u = h <= static_cast<int>(s.UmaList.size()) ? s.UmaList[static_cast<size_t>(h - 1)] : kNone;
  const size_t x = static_cast<size_t>(h);
  if (const int set = BoxSortMarkSet(item); set != 0) {
    const std::string& mark = u.Marks[static_cast<size_t>(set)];
    // The palette index decides first; the mark text itself only separates marks that share an
    // index.
    return StrFormat("%4.4d", UmaMarkIndex(mark, set)) + mark;
  }
  switch (item) {
    case kBoxItemName: return u.Bamei;
    case kBoxItemBadge: {
      const int type = u.UmaKey.empty() ? -1 : CheckHorses().CheckHorseType(u.UmaKey);
      // Type 3 gives "0003". A horse without a key or without a type gives "1000" and so follows
      // all typed ones.
      return type < 0 ? "1000" : "0" + StrFormat("%3.3d", type);
    }
    case kBoxItemNinki:
    // Both items sort by win popularity, not by the odds themselves. The rank in the odds data
    // wins; the runner's own rank is used only when that one is 0.
    case kBoxItemTan: return BoxSortRank(o.TanNinki[x] != 0 ? o.TanNinki[x] : u.TanNinki, "%2.2d");
    case kBoxItemExtIndex:
    case kBoxItemExtIndexRank: return BoxSortRank(u.ExtRank, "%2.2d");
    case kBoxItemMiningRank: return BoxSortRank(u.MiningRank, "%2.2d");
    case kBoxItemFukuNinki: return BoxSortRank(o.FukuNinki[x], "%2.2d");
    case kBoxItemFukuLow: return BoxSortRank(o.FukuOddsLow[x], "%8.8d");
    case kBoxItemZiValue:
    case kBoxItemZiRank: return BoxSortRank(u.ZiRank, "%4.4d");
    case kBoxItemFukuHigh: return BoxSortRank(o.FukuOddsHigh[x], "%8.8d");
    case kBoxItemJockey: return OddsScreen::PersonSortKey(u.Kisi, false);
    // An empty key leaves just the horse number that SortBoxRows appends, which gives number
    // order.
    default: return {};
  }
}

const std::string& BoxSortTitle(int item) {
  // Indexed by item number, so slots 20-24 hold marks 4-8 just as in BoxSortMarkSet. Items that
  // sort by a rank are titled by that rank.
  static const std::array<const std::string*, 27> titles = {
      &SJ(u8"馬番"), &SJ(u8"馬印1"), &SJ(u8"馬印2"), &SJ(u8"馬印3"), &SJ(u8"馬名"), &SJ(u8"チェック馬マーク"),
      &SJ(u8"単勝人気"), &SJ(u8"単勝人気"), &SJ(u8"馬番"), &SJ(u8"馬番"), &SJ(u8"馬番"), &SJ(u8"外部指数順位1"),
      &SJ(u8"外部指数順位"), &SJ(u8"マイニング順位"), &SJ(u8"複勝人気"), &SJ(u8"複勝下限オッズ"), &SJ(u8"ZI順"),
      &SJ(u8"ZI順"), &SJ(u8"馬番"), &SJ(u8"複勝上限オッズ"), &SJ(u8"馬印4"), &SJ(u8"馬印5"), &SJ(u8"馬印6"),
      &SJ(u8"馬印7"), &SJ(u8"馬印8"), &SJ(u8"騎手"), &SJ(u8"馬番")};
  return item >= 0 && item < 27 ? *titles[static_cast<size_t>(item)] : SJ(u8"馬番");
}

// Pass 0 for a place that has no predecessor: p is at least 1, so it never equals 0.
bool VirtualValid(int p, int n, int before1, int before2) {
  return p >= 1 && p <= n && p != before1 && p != before2;
}

}  // namespace

// Item -1 repeats the current sort, for instance after the odds have changed. The chosen item is
// remembered only when a sort really takes place.
void SortBoxRows(OddsScreen& s, int item) {
  if (item == -1) item = s.BoxSortItem;
  // Resetting first means that an early return leaves plain number order, and that rows beyond the
  // shown runners keep their own number.
  for (int r = 1; r <= 18; ++r) s.BoxOrder[static_cast<size_t>(r)] = static_cast<uint8_t>(r);
  const int n = s.shownRunners();
  if (item < 0 || s.Odds == nullptr) return;
  s.BoxSortItem = item;
  std::vector<std::pair<std::string, int>> keys;
  // The two-digit horse number makes every key unique and settles ties by number: horse 7 with
  // rank 3 becomes "00307".
  for (int h = 1; h <= n; ++h) keys.emplace_back(BoxSortKey(s, item, h) + StrFormat("%2.2d", h), h);
  std::sort(keys.begin(), keys.end());
  for (int r = 1; r <= n; ++r) s.BoxOrder[static_cast<size_t>(r)] = static_cast<uint8_t>(keys[static_cast<size_t>(r - 1)].second);
}

std::string BoxSortLabel(const OddsScreen& s) { return SJ(u8"ソート： ") + BoxSortTitle(s.BoxSortItem) + SJ(u8" 順"); }

int BoxRowHorse(const OddsScreen& s, int row) {
  if (row < 1 || row > 18) return 0;
  // View 29 ignores the sort order because SetVirtualPlace takes the row itself as the horse
  // number.
  const int h = s.CurrentView == 29 ? row : s.BoxOrder[static_cast<size_t>(row)];
  return h >= 1 && h <= s.runners() ? h : 0;
}

// Returns false and changes nothing for a bad row or place, missing odds or an excluded horse. A
// horse already holding another place is accepted; VirtualPayoutText then treats the later place
// as not set.
bool SetVirtualPlace(OddsScreen& s, int row, int place) {
  if (row < 1 || row > s.shownRunners() || place < 1 || place > 3 || s.Odds == nullptr) return false;
  if (s.Odds->Excluded[static_cast<size_t>(row)] != 0) return false;
  s.VirtualOrder[static_cast<size_t>(place)] = row;
  return true;
}

// Builds the text step by step and stops where the order stops being usable: without odds or a
// valid winner only the heading is returned, and without a second horse it ends after the win and
// place lines.
std::string VirtualPayoutText(const OddsScreen& s) {
  const std::string crlf = "\r\n";
  std::string t = SJ(u8"◆現在のオッズからの仮想着順での配当◆") + crlf + crlf;
  const int p1 = s.VirtualOrder[1], p2 = s.VirtualOrder[2], p3 = s.VirtualOrder[3];
  if (p1 == 0 && p2 == 0 && p3 == 0) {
    for (int i = 0; i < 6; ++i) t += crlf;
    return t + SJ(u8"　　←Ａ，Ｂ，Ｃに１～３着の馬番を指定して下さい");
  }
  if (s.Odds == nullptr) return t;
  const TOddsData& o = *s.Odds;
  const int n = s.shownRunners();
  const bool v1 = VirtualValid(p1, n, 0, 0);
  // Each place needs the one before it. With 5, 5, 8 only the first is valid, so the third is
  // dropped although 8 itself may be in range.
  const bool v2 = v1 && VirtualValid(p2, n, p1, 0);
  const bool v3 = v2 && VirtualValid(p3, n, p1, p2);
  if (!v1) return t;
  const auto name = [&s](int h) {
    return h <= static_cast<int>(s.UmaList.size()) ? s.UmaList[static_cast<size_t>(h - 1)].Bamei : std::string();
  };
  // Odds are stored in tenths: 35 prints as 3.5 here, and the payout lines multiply by 10 to get
  // 350 yen per 100 staked.
  const auto placeLine = [&](const std::string& format, int h) {
    t += StrFormat(format.c_str(), h, name(h).c_str(), o.TanNinki[static_cast<size_t>(h)],
                   o.TanOdds[static_cast<size_t>(h)] / 10.0) +
         crlf;
  };
  placeLine(SJ(u8"　１着　　%2d番　%-18s　　%2d人気 (%5.1f倍)"), p1);
  if (v2) placeLine(SJ(u8"　２着　　%2d番　%-18s　　%2d人気 (%5.1f倍)"), p2);
  if (v3) placeLine(SJ(u8"　３着　　%2d番　%-18s　　%2d人気 (%5.1f倍)"), p3);
  const bool developer = Vlm().DeveloperMode;
  // h is the horse being paid; j and k are the other two placed horses, which the estimate takes
  // into account.
  const auto fuku = [&](const std::string& format, int h, int j, int k) {
    t += StrFormat(format.c_str(), h, o.FukuOddsLow[static_cast<size_t>(h)] * 10, o.FukuOddsHigh[static_cast<size_t>(h)] * 10,
                   EstimatePlacePayout(o, s.RaceKey, h, j, k, developer)) +
         crlf;
  };
  t += crlf + StrFormat(SJ(u8"　単勝　　%2d　　　　%9d円").c_str(), p1, o.TanOdds[static_cast<size_t>(p1)] * 10) + crlf + crlf;
  fuku(SJ(u8"　複勝　　%2d　　　　%9d円～%5d円 (推定%5d円)"), p1, p2, p3);
  if (!v2) return t;
  const std::string& more = SJ(u8"　　　　　%2d　　　　%9d円～%5d円 (推定%5d円)");
  fuku(more, p2, p1, p3);
  // A place count of 0 falls back on the field size: 8 runners give three paid places, 7 do not.
  const bool threePlaces = o.FukuPlaces > 2 || (o.FukuPlaces == 0 && n > 7);
  if (threePlaces && v3) fuku(more, p3, p1, p2);
  const auto block = [&](const std::string& line) { t += crlf + line + crlf; };
  if (IsWakurenSold(s.RaceKey, n)) {
    const int w1 = UmabanToWaku(p1, n), w2 = UmabanToWaku(p2, n);
    // Frames are unordered and both horses may share one, so a pair such as 3-3 is possible. A
    // negative index prints 0 yen instead of reading the table.
    const int i = WakuPairIndex(w1, w2);
    block(StrFormat(SJ(u8"　枠連　　%2d-%1d　　　%9d円").c_str(), std::min(w1, w2), std::max(w1, w2),
                    i >= 0 ? o.WakurenOdds[static_cast<size_t>(i)] * 10 : 0));
  }
  if (IsUmarenSold(s.RaceKey, n)) {
    const int i = UmarenPairIndex(p1, p2);
    block(StrFormat(SJ(u8"　馬連　　%2d-%2d　　 %9d円").c_str(), std::min(p1, p2), std::max(p1, p2),
                    o.UmarenOdds[static_cast<size_t>(i)] * 10));
  }
  if (IsWideSold(s.RaceKey, n) && v3) {
    const auto wide = [&](const std::string& format, int a, int b) {
      // Wide pairs are unordered too and share the index of the umaren table. Three pairs pay,
      // which is why this block needs a valid third horse.
      const int i = UmarenPairIndex(a, b);
      return StrFormat(format.c_str(), std::min(a, b), std::max(a, b), o.WideOddsLow[static_cast<size_t>(i)] * 10,
                       o.WideOddsHigh[static_cast<size_t>(i)] * 10);
    };
    const std::string& next = SJ(u8"　　　　　%2d-%2d　　 %9d円～%5d円");
    block(wide(SJ(u8"　ワイド　%2d-%2d　　 %9d円～%5d円"), p1, p2));
    t += wide(next, p1, p3) + crlf + wide(next, p2, p3) + crlf;
  }
  // The order counts here, so p1 and p2 are printed and indexed as placed, without min and max.
  block(StrFormat(SJ(u8"　馬単　　%2d-%2d　　 %9d円").c_str(), p1, p2,
                  o.UmatanOdds[static_cast<size_t>(UmatanPairIndex(p1, p2))] * 10));
  if (v3) {
    int a = p1, b = p2, c = p3;
    // Sorts copies, because the sanrentan lookup below still needs p1, p2 and p3 in finishing
    // order.
    SortInt3(a, b, c);
    block(StrFormat(SJ(u8"　３連複　%2d-%2d-%2d　%9d円").c_str(), a, b, c,
                    o.SanrenpukuOdds[static_cast<size_t>(SanrenpukuIndex(a, b, c))] * 10));
    const int tri = o.SanrentanOdds[static_cast<size_t>(SanrentanIndex(p1, p2, p3))];
    // This line is left out when there are no odds, whereas the bets above print 0 yen.
    if (tri > 0) block(StrFormat(SJ(u8"　３連単　%2d-%2d-%2d　%9d円").c_str(), p1, p2, p3, tri * 10));
  }
  return t;
}

}  // namespace zelq
