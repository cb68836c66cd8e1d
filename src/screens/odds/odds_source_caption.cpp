/*
 * Builds the one-line caption that names the odds behind the current view. ShowOddsSource settles
 * a void race first, then the time-series views, which take their timing from the snapshot series.
 * Other views go through KindOfView, which checks the loaded flags and returns an odds group and a
 * pool. The group indexes the sources and timings, the pool indexes the vote totals, and
 * OddsPoolTotalText words the total. An empty caption means that no loaded odds fit the view.
 */
#include "screens/odds/odds_source_caption.h"

#include <cmath>

#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "intake/odds/odds_texts.h"
#include "intake/odds/sale_rules.h"
#include "screens/odds/odds_views.h"

namespace zelq {
namespace {

// The odds group whose source and timing the caption names, the pool whose
// total it appends (-1 none) and the type text.
struct CaptionKind {
  int group = -1;          // -1: the view's odds are not loaded
  int pool = -1;
  const char8_t* type = u8"";
};

bool CaptionLoaded(const TOddsData& o, uint8_t bit) { return (o.OddsFlags & bit) != 0; }

CaptionKind KindOfView(const TOddsData& o, std::string_view raceKey, int view, int umaOddsMode) {
  // View 23 borrows the caption of the view its sub-mode stands for, so mode 2 is answered as view
  // 4. None of the four targets is 23, so the recursion ends after one step. A mode outside 0-3
  // gets the place odds.
  if (view == 23) {
    static constexpr int kUmaOddsViews[4] = {1, 3, 4, 5};
    if (umaOddsMode >= 0 && umaOddsMode <= 3) return KindOfView(o, raceKey, kUmaOddsViews[umaOddsMode], 0);
    if (!CaptionLoaded(o, kOddsTanFukuWaku)) return {};
    return {0, kBetFuku, u8" 複勝"};
  }
  const bool umarenSold = IsUmarenSold(raceKey, o.RunnerCount);
  switch (view) {
    case kOddsViewUmaren: case kOddsViewUmarenNinki:
      if (CaptionLoaded(o, kOddsUmaren)) return {1, kBetUmaren, u8" 馬連"};
      return {};
    case kOddsViewWide: case kOddsViewWideNinki:
      if (CaptionLoaded(o, kOddsWide)) return {2, kBetWide, u8" ワイド"};
      // Without wide odds the view is estimated from quinella odds. The group then names the
      // quinella source, and pool -1 keeps the quinella total from being shown as wide sales.
      if (CaptionLoaded(o, kOddsUmaren)) return {1, -1, u8" の馬連オッズからの推定値"};
      return {};
    case kOddsViewUmatan: case kOddsViewUmatanNinki:
      if (CaptionLoaded(o, kOddsUmatan)) return {3, kBetUmatan, u8" 馬単"};
      if (umarenSold && CaptionLoaded(o, kOddsUmaren)) return {1, -1, u8" の馬連オッズからの推定値"};
      // The exacta estimate rests on the bracket quinella where quinella is not sold. The two
      // fallbacks exclude each other, so quinella that is sold but not loaded yields no caption.
      if (!umarenSold && CaptionLoaded(o, kOddsTanFukuWaku)) return {0, -1, u8" の枠連オッズからの推定値"};
      return {};
    case kOddsViewSanrenpuku: case kOddsViewSanrenpukuNinki: case kOddsViewSanrenpukuHorseNinki:
    case kOddsViewMakeSanrenpuku:
      if (CaptionLoaded(o, kOddsSanrenpuku)) return {4, kBetSanrenpuku, u8" ３連複"};
      return {};
    case kOddsViewSanrentan: case kOddsViewSanrentanNinki: case kOddsViewSanrentanHorseNinki:
    case kOddsViewMakeSanrentan: case kOddsViewVirtualUmatanWide:
      if (CaptionLoaded(o, kOddsSanrentan)) return {5, kBetSanrentan, u8" ３連単"};
      return {};
    case kOddsViewNinkiMatrix: case kOddsViewTanBars: case kOddsViewRenRangeGraph:
    case kOddsViewMakeRen:
      if (umarenSold) return CaptionLoaded(o, kOddsUmaren) ? CaptionKind{1, kBetUmaren, u8" 馬連"} : CaptionKind{};
      return CaptionLoaded(o, kOddsTanFukuWaku) ? CaptionKind{0, kBetWakuren, u8" 枠連"} : CaptionKind{};
    default:
      if (!CaptionLoaded(o, kOddsTanFukuWaku)) return {};
      if (view == 7) return {0, kBetWakuren, u8" 枠連"};
      return {0, kBetTan, u8" 単勝"};
  }
}

}  // namespace

std::string OddsPoolTotalText(int64_t a) {
  if (a >= 100000001) return StrFormat(SJ(u8" 約 %1d億円").c_str(), static_cast<int>(std::nearbyint(a / 1000000.0)));
  if (a >= 1000001) return StrFormat(SJ(u8" 約 %3.1f億円").c_str(), a / 1000000.0);
  // 100 units make 10,000 yen, so 25,000 units print as 250万円. Exactly 1,000,000 units still land
  // here, as 10000万円, because the next unit starts 億円.
  if (a >= 10001) return StrFormat(SJ(u8" 約 %1d万円").c_str(), static_cast<int>(std::nearbyint(a / 100.0)));
  if (a >= 11) return StrFormat(SJ(u8" 約 %3.1f万円").c_str(), a / 100.0);
  if (a >= 1) return StrFormat(SJ(u8" %1d円").c_str(), static_cast<int>(a * 100));
  return {};
}

OddsSourceCaption ShowOddsSource(const TOddsData& odds, std::string_view raceKey, int view, int umaOddsMode,
                                 const SnapshotList& series) {
  OddsSourceCaption c;
  if (odds.RaceVoid == 1) {
    c.voidRace = true;
    c.text = SJ(u8"このレースは中止または無効です");
    return c;
  }
  std::string source, timing, type;
  int64_t total = 0;
  // Views 19 and 20 are both win series. The total stays 0 on this path, so neither text nor hint
  // carries sales.
  if (view >= 19 && view <= 22) {
    source = view <= 20 ? SJ(u8"単勝時系列オッズデータ") : view == 21 ? SJ(u8"複勝時系列オッズデータ")
                                                          : SJ(u8"馬連時系列オッズデータ");
    timing = OddsTimingName(LastSnapshotTiming(series));
  } else {
    const CaptionKind k = KindOfView(odds, raceKey, view, umaOddsMode);
    if (k.group < 0) return c;
    source = OddsSourceName(odds.Sources[static_cast<size_t>(k.group)]);
    timing = OddsTimingName(odds.Timings[static_cast<size_t>(k.group)]);
    if (k.pool < 0) {
      // An estimate shows its note without asking for a total, because it has no pool of its own.
      type = detail::SjisFromU8(k.type);
    } else {
      total = odds.TotalVotes[static_cast<size_t>(k.pool)];
      // A pool's type and total show only when it sold something.
      if (total > 0) type = detail::SjisFromU8(k.type) + OddsPoolTotalText(total);
    }
  }
  c.text = SJ(u8"情報 : ") + source + " [" + timing + "]" + type;
  c.hint = c.text;
  // The hint repeats the caption and adds the exact vote count that the rounded amount hides.
  if (total > 0) c.hint += StrFormat(SJ(u8" ( %1lld 票)").c_str(), static_cast<long long>(total));
  return c;
}

}  // namespace zelq
