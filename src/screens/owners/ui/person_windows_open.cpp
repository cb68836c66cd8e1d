// The owner and breeder windows behind DispOwnerData and DispBreederData:
// one new window per request, centred in the workspace, registered under
// the caller's node (the main window's general root when the caller has
// none); a code without a record says so and the window closes again.
#include <QMdiArea>
#include <QMdiSubWindow>

#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "app/ui/child_windows.h"
#include "screens/owners/ui/person_down_window.h"

namespace zelq {
namespace {

template <class W>
bool OpenPersonWindow(int code, const OpenContext& ctx) {
  auto* owner = static_cast<QWidget*>(ctx.owner);
  QMdiArea* area = WorkspaceOrMain(owner);
  auto* w = new W;
  w->SetOpener(owner);
  QMdiSubWindow* sub = nullptr;
  if (area != nullptr) sub = AddChildSubWindow(area, w, [w] { w->Activated(); });
  if (!w->Open(code, ctx.parent != 0 ? ctx.parent : Vlm().GeneralRoot)) {
    w->CloseWindow();
    return false;
  }
  if (sub != nullptr) {
    w->FitFrame();
    const QRect client = area->viewport()->rect();
    sub->move(std::max(0, (client.width() - sub->width()) / 2),
              std::max(0, (client.height() - sub->height()) / 2));
  }
  w->ShowWindow();
  return true;
}

}  // namespace

void RegisterPersonDataScreens(ScreenRegistry& registry) {
  registry.Set<DispOwnerDataReq>([](const DispOwnerDataReq& r, const OpenContext& ctx) {
    return OpenPersonWindow<TfmDown>(r.code, ctx);
  });
  registry.Set<DispBreederDataReq>([](const DispBreederDataReq& r, const OpenContext& ctx) {
    return OpenPersonWindow<TfmDBRD>(r.code, ctx);
  });
}

}  // namespace zelq
