// The pedigree table behind the open-screen wrappers: one new window per
// request under the caller's node (the general root when it has none). The
// extended table these wrappers open with [KETTO_HYO] Flags character 9 or
// Ctrl held is not built yet, and says so.
#include <QApplication>
#include <QMdiArea>
#include <string>

#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "app/ui/child_windows.h"
#include "foundation/sjis_literal.h"
#include "screens/pedigree/ui/tfm_khyo.h"

namespace zelq {
namespace {

// [KETTO_HYO] Flags: the wrappers open the extended table.
constexpr int kExtendedFlag = 9;

bool ExtendedAsked() {
  if (Vlm().KettoHyo.Flags.IsOn(kExtendedFlag) ||
      (QApplication::keyboardModifiers() & Qt::ControlModifier) != 0) {
    Vlm().messenger().Show(ScreenRegistry::NotBuiltText(u8"９代血統表"));
    return true;
  }
  return false;
}

TfmKHyo* NewKettoWindow(const OpenContext& ctx) {
  QMdiArea* area = WorkspaceOrMain(static_cast<QWidget*>(ctx.owner));
  auto* w = new TfmKHyo;
  if (area != nullptr) AddChildSubWindow(area, w, [w] { w->Activated(); });
  return w;
}

bool Shown(TfmKHyo* w) {
  w->ShowWindow();
  return true;
}

}  // namespace

void RegisterKettoHyoScreens(ScreenRegistry& registry) {
  registry.Set<DispKettoHyoReq>([](const DispKettoHyoReq& r, const OpenContext& ctx) {
    if (ExtendedAsked()) return true;
    TfmKHyo* w = NewKettoWindow(ctx);
    w->OpenUma(r.horseKey, ctx.parent);
    return Shown(w);
  });
  // Runner n of the card's runners; the card's own mode comes with the card.
  registry.Set<DispKettoHyoForRunnersReq>(
      [](const DispKettoHyoForRunnersReq& r, const OpenContext& ctx) {
        if (ExtendedAsked()) return true;
        const size_t at = r.n >= 1 ? 8 * static_cast<size_t>(r.n - 1) : r.keys.size();
        if (at + 8 > r.keys.size()) return false;
        TfmKHyo* w = NewKettoWindow(ctx);
        w->OpenUma(r.keys.substr(at, 8), ctx.parent);
        return Shown(w);
      });
  registry.Set<DispKettoHyoByHanshokuReq>(
      [](const DispKettoHyoByHanshokuReq& r, const OpenContext& ctx) {
        if (ExtendedAsked()) return true;
        TfmKHyo* w = NewKettoWindow(ctx);
        w->OpenHanshoku(r.breedingNo, r.side, ctx.parent);
        return Shown(w);
      });
  registry.Set<DispKettoHyoByNameReq>([](const DispKettoHyoByNameReq& r, const OpenContext& ctx) {
    if (ExtendedAsked()) return true;
    TfmKHyo* w = NewKettoWindow(ctx);
    if (w->OpenByName(r.name, r.side, ctx.parent)) return Shown(w);
    w->CloseWindow();
    return true;  // said why
  });
  registry.Set<DispKettoHyoBySankuRecReq>(
      [](const DispKettoHyoBySankuRecReq& r, const OpenContext& ctx) {
        if (ExtendedAsked()) return true;
        TfmKHyo* w = NewKettoWindow(ctx);
        w->OpenSanku(r.record, {}, ctx.parent);
        return Shown(w);
      });
  registry.Set<DispKettoHyoBySankuCodeReq>(
      [](const DispKettoHyoBySankuCodeReq& r, const OpenContext& ctx) {
        // No window without the record: the wrapper says it was not found.
        const std::string record = Vlm().FindSankuRecord(r.key);
        if (!record.starts_with("SK")) return false;
        if (ExtendedAsked()) return true;
        TfmKHyo* w = NewKettoWindow(ctx);
        w->OpenSanku(record, r.name, ctx.parent);
        return Shown(w);
      });
}

}  // namespace zelq
