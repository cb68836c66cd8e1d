// The horse data window behind the open-screen wrappers: one new window per
// request, placed as the settings say, registered under the caller's node
// (the main window's general root when the caller has none); a horse that is
// not found closes the window again and the wrapper says why.
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

#include <algorithm>
#include <string>

#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "app/ui/child_windows.h"
#include "foundation/sjis_literal.h"
#include "foundation/uma_keys.h"
#include "screens/horse/data/ui/uma_window.h"
#include "screens/racecard/card/card_race_card.h"

namespace zelq {
namespace {

TfmDUMA* NewDumaWindow(QWidget* owner) {
  QMdiArea* area = WorkspaceOrMain(owner);
  auto* w = new TfmDUMA;
  w->SetOpener(owner);
  if (area != nullptr) AddChildSubWindow(area, w, [w] { w->Activated(); });
  w->PlaceFrame();
  return w;
}

WindowHistory::NodeId ParentOf(const OpenContext& ctx) { return ctx.parent != 0 ? ctx.parent : Vlm().GeneralRoot; }

// Shows the window when `opened`, else closes it; gives `opened`.
bool Finish(TfmDUMA* w, bool opened) {
  if (opened) {
    w->ShowWindow();
  } else {
    w->CloseWindow();
  }
  return opened;
}

}  // namespace

void RegisterUmaDataScreens(ScreenRegistry& registry) {
  registry.Set<DispUmaDataReq>([](const DispUmaDataReq& r, const OpenContext& ctx) {
    TfmDUMA* w = NewDumaWindow(static_cast<QWidget*>(ctx.owner));
    return Finish(w, w->screen().OpenUma(r.horseKey, ParentOf(ctx)));
  });
  registry.Set<DispUmaDataForRaceReq>([](const DispUmaDataForRaceReq& r, const OpenContext& ctx) {
    TfmDUMA* w = NewDumaWindow(static_cast<QWidget*>(ctx.owner));
    w->screen().SetForRace(r.raceKey);
    return Finish(w, w->screen().OpenUma(r.horseKey, ParentOf(ctx)));
  });
  registry.Set<DispUmaDataInListReq>([](const DispUmaDataInListReq& r, const OpenContext& ctx) {
    TfmDUMA* w = NewDumaWindow(static_cast<QWidget*>(ctx.owner));
    w->screen().SetForRace(r.raceKey);
    UmaDataScreen& s = w->screen();
    if (Finish(w, s.OpenUmaList(r.keys, r.position, ParentOf(ctx)))) return true;
    // The list's callers have no message of their own: the click is never silent.
    const size_t at = 8 * static_cast<size_t>(r.position >= 1 && 8 * r.position <= static_cast<int>(r.keys.size())
                                                  ? r.position - 1
                                                  : 0);
    const std::string key = r.keys.substr(std::min(at, r.keys.size()), 8);
    Vlm().messenger().Show(SJ(u8"馬データが登録されていません") + "\r\n\r\n" + SJ(u8"(血統登録番号:") +
                           UmaKeyToKettoNum(key));
    return false;
  });
  registry.Set<DispSankuUmaReq>([](const DispSankuUmaReq& r, const OpenContext& ctx) {
    TfmDUMA* w = NewDumaWindow(static_cast<QWidget*>(ctx.owner));
    return Finish(w, w->screen().OpenSankuUma(r.horseKey, r.name, ParentOf(ctx)));
  });
  registry.Set<DispUmaOrSankuReq>([](const DispUmaOrSankuReq& r, const OpenContext& ctx) {
    TfmDUMA* w = NewDumaWindow(static_cast<QWidget*>(ctx.owner));
    return Finish(w, w->screen().OpenUmaOrSanku(r.horseKey, r.name, ParentOf(ctx)));
  });
  registry.Set<DispCardUmaReq>([](const DispCardUmaReq& r, const OpenContext& ctx) {
    auto* card = static_cast<RaceCard*>(r.card);
    if (card == nullptr) return false;
    auto* owner = static_cast<QWidget*>(ctx.owner);
    TfmDUMA* w = NewDumaWindow(owner);
    // The window reads the card's rows: it goes with the card.
    if (owner != nullptr) {
      QObject::connect(owner, &QObject::destroyed, w, [w] {
        w->screen().ForgetCard();
        w->CloseWindow();
      });
    }
    return Finish(w, w->screen().OpenCardUma(*card, r.row));
  });
}

}  // namespace zelq
