// The horse search window behind the requests of the screens that send it
// horses: keys one after another, or lines of a key and a remark.
#include <QMdiArea>

#include <algorithm>

#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/shell_geometry.h"
#include "app/tvlm.h"
#include "app/ui/child_windows.h"
#include "screens/horse/search/ui/tfm_suma.h"

namespace zelq {

namespace {

TfmSuma* NewSumaWindow(const OpenContext& ctx) {
  QMdiArea* area = WorkspaceOrMain(static_cast<QWidget*>(ctx.owner));
  auto* w = new TfmSuma;
  if (area != nullptr) area->addSubWindow(w);
  // At the child windows' place, within the client area whatever the
  // workspace chose when it took the window.
  TVLM& v = Vlm();
  w->resize(std::max(v.ClientWidthLimit(), 400), std::max(v.ClientHeightLimit(), 300));
  w->move(ChildLeftDefault(), ChildTopDefault());
  return w;
}

}  // namespace

void RegisterHorseSearchScreens(ScreenRegistry& registry) {
  registry.Set<SendToSumaReq>([](const SendToSumaReq& r, const OpenContext& ctx) {
    TfmSuma* w = NewSumaWindow(ctx);
    SumaList& list = w->list();
    list.StartMode = 101;
    list.StartText = r.keys;
    list.IncludeUnregistered = r.includeUnregistered ? 1 : 0;
    w->StartByMode();
    w->ShowWindow();
    return true;
  });
  registry.Set<SendListToSumaReq>([](const SendListToSumaReq& r, const OpenContext& ctx) {
    TfmSuma* w = NewSumaWindow(ctx);
    w->list().StartMode = 101;
    w->list().IncludeUnregistered = r.includeUnregistered ? 1 : 0;
    const int listed = w->OpenKeyList(r.lines);
    w->ShowWindow();
    return listed;
  });
}

}  // namespace zelq
