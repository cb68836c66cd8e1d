// The pedigree tables behind the open-screen wrappers: one new window per
// request under the caller's node (the general root when it has none); the
// nine-generation table when [KETTO_HYO] Flags character 9 is on or Ctrl is
// held, else the five-generation table.
#include <QGuiApplication>
#include <string>

#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "app/ui/child_windows.h"
#include "screens/pedigree/table/ui/khyo_menus.h"
#include "screens/pedigree/table/ui/khyo_window.h"
#include "screens/pedigree/table/ui/khyo_window_x.h"

namespace zelq {
namespace {

bool ExtendedAsked() {
  return Vlm().KettoHyo.Flags.IsOn(kKettoExtendedFlag) ||
         (QGuiApplication::queryKeyboardModifiers() & Qt::ControlModifier) != 0;
}

template <class W>
W* NewKettoWindow(const OpenContext& ctx) {
  return NewChildScreen<W>(ctx);
}

// A new window of the table the settings ask for, loaded by `open`; shown
// when the load found its horse, else closed (the load said why).
template <class Open>
bool OpenTable(const OpenContext& ctx, Open open) {
  ScreenWindow* w = nullptr;
  bool found = false;
  if (ExtendedAsked()) {
    auto* x = NewKettoWindow<TfmKHyoX>(ctx);
    found = open(x);
    w = x;
  } else {
    auto* five = NewKettoWindow<TfmKHyo>(ctx);
    found = open(five);
    w = five;
  }
  if (found) {
    w->ShowWindow();
  } else {
    w->CloseWindow();
  }
  return true;
}

}  // namespace

void RegisterKettoHyoScreens(ScreenRegistry& registry) {
  registry.Set<DispKettoHyoReq>([](const DispKettoHyoReq& r, const OpenContext& ctx) {
    return OpenTable(ctx, [&](auto* w) {
      w->OpenUma(r.horseKey, ctx.parent);
      return true;
    });
  });
  // Runner n of the card's runners, the table in card mode.
  registry.Set<DispKettoHyoForRunnersReq>(
      [](const DispKettoHyoForRunnersReq& r, const OpenContext& ctx) {
        const size_t at = r.n >= 1 ? 8 * static_cast<size_t>(r.n - 1) : r.keys.size();
        if (at + 8 > r.keys.size()) return false;
        return OpenTable(ctx, [&](auto* w) {
          w->StartCardMode(r.keys, r.n, r.card, r.cardAlive);
          w->OpenRunner(r.keys.substr(at, 8), ctx.parent);
          return true;
        });
      });
  // A virtual mating: the nine-generation table when asked for it (its twin
  // of the wrappers) or with Ctrl held.
  registry.Set<DispVirtualKettoHyoReq>([](const DispVirtualKettoHyoReq& r, const OpenContext& ctx) {
    if (r.extended || (QGuiApplication::queryKeyboardModifiers() & Qt::ControlModifier) != 0) {
      auto* w = NewKettoWindow<TfmKHyoX>(ctx);
      w->OpenVirtualMating(r.sire, r.dam, r.damKind, r.sireKind, r.damName, ctx.parent);
      w->ShowWindow();
      return true;
    }
    auto* w = NewKettoWindow<TfmKHyo>(ctx);
    w->OpenVirtualMating(r.sire, r.dam, r.damKind, r.sireKind, r.damName, ctx.parent);
    w->ShowWindow();
    return true;
  });
  registry.Set<DispKettoHyoByHanshokuReq>(
      [](const DispKettoHyoByHanshokuReq& r, const OpenContext& ctx) {
        return OpenTable(ctx, [&](auto* w) {
          w->OpenHanshoku(r.breedingNo, r.side, ctx.parent);
          return true;
        });
      });
  registry.Set<DispKettoHyoByNameReq>([](const DispKettoHyoByNameReq& r, const OpenContext& ctx) {
    return OpenTable(ctx, [&](auto* w) { return w->OpenByName(r.name, r.side, ctx.parent); });
  });
  registry.Set<DispKettoHyoBySankuRecReq>(
      [](const DispKettoHyoBySankuRecReq& r, const OpenContext& ctx) {
        return OpenTable(ctx, [&](auto* w) {
          w->OpenSanku(r.record, {}, ctx.parent);
          return true;
        });
      });
  registry.Set<DispKettoHyoBySankuCodeReq>(
      [](const DispKettoHyoBySankuCodeReq& r, const OpenContext& ctx) {
        // No window without the record: the wrapper says it was not found.
        const std::string record = Vlm().FindSankuRecord(r.key);
        if (!record.starts_with("SK")) return false;
        return OpenTable(ctx, [&](auto* w) {
          w->OpenSanku(record, r.name, ctx.parent);
          return true;
        });
      });
}

}  // namespace zelq
