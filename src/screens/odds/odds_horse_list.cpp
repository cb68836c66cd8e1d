// The selected horse's label and wheel odds, and the horse marks chosen in
// the odds window.
#include <algorithm>

#include "app/open_requests.h"
#include "app/open_screens.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "foundation/combination_index.h"
#include "foundation/mark_colors.h"
#include "foundation/number_texts.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "intake/odds/sale_rules.h"
#include "screens/odds/odds_screen.h"
#include "screens/odds/odds_views.h"
#include "screens/racecard/card/card_race_card.h"
#include "userdata/marks_horse.h"
#include "userdata/marks_palette.h"

namespace zelq {
namespace {

std::string SelUmaPhrase(int view) {
  switch (view) {
    case kOddsViewByHorse: return SJ(u8"からの馬別オッズ");
    case kOddsViewRenSeries: return SJ(u8"からの馬連時系列オッズ");
    case kOddsViewSanrenpukuHorseNinki: return SJ(u8"からの３連複人気順オッズ");
    case kOddsViewSanrentan: return SJ(u8"からの３連単オッズ");
    case kOddsViewSanrentanHorseNinki: return SJ(u8"からの３連単人気順オッズ");
    // Every view not named above is treated as a trio view.
    default: return SJ(u8"からの３連複オッズ");
  }
}

// 1 / s as the wheel's odds; empty when nothing was summed.
std::string WheelOdds(double s) { return s > 0 ? StrFormat("%4.2f", 1.0 / s) : std::string(); }

}  // namespace

// Gives the text that reads on after the selected horse, since it begins with a particle. It is
// empty without odds data or a valid selection, and a scratched horse gets a notice in place of
// its prices.
std::string OddsScreen::SelUmaLabel() const {
  const int h = SelectedHorse;
  if (Odds == nullptr || h < 1 || h > shownRunners()) return {};
  const size_t x = static_cast<size_t>(h);
  if (Odds->Excluded[x] != 0) return SJ(u8"は 取消し です");
  return SelUmaPhrase(CurrentView) +
         StrFormat(SJ(u8"　単 %3.1f (%1d人気)　複 %3.1f～%3.1f").c_str(), Odds->TanOdds[x] / 10.0, Odds->TanNinki[x],
                   Odds->FukuOddsLow[x] / 10.0, Odds->FukuOddsHigh[x] / 10.0);
}

// Works out the odds of wheeling the selected horse with all others, one text per bet type. A bet
// that is not sold, or has nothing summed, keeps an empty text.
OddsScreen::SelUmaTotals OddsScreen::ShowSelUmaTotals() const {
  SelUmaTotals t;
  const int h = SelectedHorse;
  const int n = runners();
  if (Odds == nullptr || h < 1 || h > shownRunners()) return t;
  const size_t x = static_cast<size_t>(h);
  if (IsWakurenSold(RaceKey, n)) {
    int waku = h <= static_cast<int>(UmaList.size()) ? UmaList[x - 1].Wakuban : 0;
    // Falls back to working out the bracket from the horse number and field size when the list has
    // none.
    if (waku == 0) waku = HorseBracket(h, n);
    double s = 0;
    // The horse's own bracket is included. Pairs without a slot or without odds add nothing.
    for (int b = 1; b <= 8; ++b) {
      const int slot = WakuPairIndex(waku, b);
      const int32_t v = slot < 0 ? 0 : Odds->WakurenOdds[static_cast<size_t>(slot)];
      // Odds are in tenths, so 10 / v is the inverse of the real price. Prices of 4.0 and 6.0 sum
      // to 0.25 + 0.1667, which makes wheel odds of 2.40.
      if (v > 0) s += 10.0 / v;
    }
    t.wakuren = WheelOdds(s);
  }
  if (IsUmarenSold(RaceKey, n) && ShareSums.Ren[x] > 0) {
    // Ren is a share of the votes, not a sum of inverse odds, so the return rate is divided by it
    // instead of calling WheelOdds.
    t.umaren = StrFormat("%4.2f", Odds->ReturnRates[kBetUmaren] / 1000.0 / ShareSums.Ren[x]);
  }
  t.umatanFirst = WheelOdds(ShareSums.UmatanFirst[x]);
  t.sanrenpuku = WheelOdds(ShareSums.Sanrenpuku[x]);
  t.sanrentanFirst = WheelOdds(ShareSums.SanrentanFirst[x]);
  return t;
}

// Stores a mark for one horse, then updates the list and redraws. If storing fails it returns
// before the list is touched, so the screen does not show a mark that was not saved.
bool OddsScreen::ChooseUMark(int set, int horse, int tag) {
  if (set < 1 || set > 8 || horse < 1 || horse > shownRunners() || RaceKey.size() < 8) {
    return false;
  }
  const std::string mark = UmaMarkText(set, tag);
  if (mark.empty()) return false;  // a typed mark cancelled, or beyond the palette
  // The key is the race part followed by the horse number in two digits: horse 7 becomes "07".
  if (!SetUmaMark(PartText(RaceKey, race_key::Race) + StrFormat("%2.2d", horse), mark, false, set))
    return false;
  for (TOddsUma& u : UmaList) {
    // Matched by horse number, not by position in the list.
    if (u.Umaban == horse) u.Marks[static_cast<size_t>(set)] = mark;
  }
  if (view_ != nullptr) view_->ViewLaidOut();
  return true;
}

std::array<OddsScreen::UMarkNoItem, 8> OddsScreen::BuildSelUMarkNo() {
  return MarkSetMenuItems(UMarkNo, UmaMarkSetInUse);
}

void OddsScreen::SelectUMarkNo(int k) {
  if (k < 1 || k > 8) return;
  UMarkNo = k;
  // Runs after the new set number is stored and before the redraw, so that the view is laid out
  // with the reloaded marks.
  ReloadUmaMarks();
  if (view_ != nullptr) view_->ViewLaidOut();
}

OddsScreen::NinkiJunTotals OddsScreen::NinkiJunLabels() const {
  int kind = -1;
  // Picks the combination list that belongs to the current view; views without such a list return
  // empty totals.
  switch (CurrentView) {
    case kOddsViewUmatanNinki: kind = kComboUmatan; break;
    case kOddsViewSanrenpukuNinki: kind = kComboSanrenpuku; break;
    case kOddsViewSanrenpukuHorseNinki: kind = kComboSanrenpukuAxis; break;
    case kOddsViewSanrentanNinki: kind = kComboSanrentan; break;
    case kOddsViewSanrentanHorseNinki: kind = kComboSanrentanAxis; break;
    default: return {};
  }
  const std::vector<std::string>& list = ComboLists[kind];
  return {StrFormat(SJ(u8"総点数 : %1d点").c_str(), static_cast<int>(list.size())), OddsRangeCountsOfKeys(list)};
}

namespace {

// Shared check of the three methods below. Gives null unless the number is within both the field
// and the loaded list. The pointer goes into UmaList, so it must not be kept once that list
// changes.
const TOddsUma* DrillHorse(const OddsScreen& s, int n) {
  if (n < 1 || n > std::min<int>(s.runners(), static_cast<int>(s.UmaList.size()))) return nullptr;
  return &s.UmaList[static_cast<size_t>(n - 1)];
}

}  // namespace

bool OddsScreen::ShowUmaData(int n) {
  const TOddsUma* u = DrillHorse(*this, n);
  if (u == nullptr) return false;
  const OpenContext ctx{OwnNode, view_ != nullptr ? view_->OwnerHandle() : nullptr};
  // A window opened from results asks by race and horse number through the screen registry. This
  // test comes first, so it wins even if there is an opener card.
  if (FromResults != 0) return Vlm().Screens().Call(DispUmaDataForRaceReq{u->UmaKey, RaceKey, n}, ctx);
  // With a card as opener, the card opens the horse itself; only without one is the horse opened
  // directly by its key.
  if (OpenerCard != nullptr) return OpenerCard->OpenUmaData(n);
  return DispUmaData(u->UmaKey, ctx);
}

bool OddsScreen::ShowKisiData(int n) {
  const TOddsUma* u = DrillHorse(*this, n);
  if (u == nullptr) return false;
  // Passes the jockey record held in the horse's entry, with this window as owner, or none when no
  // view is attached.
  return DispKisiData(u->Kisi, OpenContext{OwnNode, view_ != nullptr ? view_->OwnerHandle() : nullptr});
}

bool OddsScreen::ShowChokData(int n) {
  const TOddsUma* u = DrillHorse(*this, n);
  if (u == nullptr) return false;
  return DispChokData(u->Chok, OpenContext{OwnNode, view_ != nullptr ? view_->OwnerHandle() : nullptr});
}

}  // namespace zelq
