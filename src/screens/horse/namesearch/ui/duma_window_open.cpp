// The horse-name search behind its five requests and the main menu's
// "馬名検索": one new window per request under the caller's node (the main
// window's general root from the menu).
#include <QMdiArea>

#include <algorithm>

#include "app/command_registry.h"
#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/shell_geometry.h"
#include "app/tvlm.h"
#include "app/ui/child_windows.h"
#include "foundation/sjis_literal.h"
#include "screens/horse/namesearch/duma_start.h"
#include "screens/horse/namesearch/ui/duma_window.h"

namespace zelq {
namespace {

constexpr int kDumaRelationSort = 7;  // "  本賞金"
constexpr int kDumaTrainerRelation = 6;

TDuma* NewDuma(const OpenContext& ctx, int startKind, std::string argument) {
  QMdiArea* area = WorkspaceOrMain(static_cast<QWidget*>(ctx.owner));
  auto* w = new TDuma;
  if (area != nullptr) area->addSubWindow(w);
  // At the child windows' place, within the client area whatever the
  // workspace chose when it took the window.
  TVLM& v = Vlm();
  w->resize(std::max(v.ClientWidthLimit(), 400), std::max(v.ClientHeightLimit(), 300));
  w->move(ChildLeftDefault(), ChildTopDefault());
  w->ParentNode = ctx.parent != 0 ? ctx.parent : v.GeneralRoot;
  w->StartKind = startKind;
  w->StartArgument = std::move(argument);
  return w;
}

// Shown first, so that the start's questions and the window's closing
// during the start happen over it.
bool StartDuma(TDuma* w) {
  w->ShowWindow();
  return w->StartSearch();
}

}  // namespace

void RegisterDumaScreens(ScreenRegistry& registry) {
  registry.Set<DispDumaRelationReq>([](const DispDumaRelationReq& r, const OpenContext& ctx) {
    TDuma* w = r.kind == kDumaTrainerRelation
                   ? NewDuma(ctx, kDumaStartTrainer, r.name)
                   : NewDuma(ctx, kDumaStartGroup, DumaRelationArgument(r.kind, r.code, r.name));
    w->SortAfterStart = kDumaRelationSort;
    return StartDuma(w);
  });
  registry.Set<DispDumaKinshipReq>([](const DispDumaKinshipReq& r, const OpenContext& ctx) {
    return StartDuma(NewDuma(ctx, kDumaStartGroups, std::to_string(r.group % 10) + r.codes));
  });
  registry.Set<DispDumaByCodeReq>([](const DispDumaByCodeReq& r, const OpenContext& ctx) {
    if (r.number == 0) return false;
    return StartDuma(NewDuma(ctx, kDumaStartTrainerCode, std::to_string(r.number)));
  });
  registry.Set<DispDumaByNameReq>([](const DispDumaByNameReq& r, const OpenContext& ctx) {
    TDuma* w = NewDuma(ctx, kDumaStartName, r.name);
    w->SetAges(r.ageMin, r.ageMax);
    w->SetMatchMode(r.matchMode);
    return StartDuma(w);
  });
  registry.Set<DispDumaOffspringListReq>([](const DispDumaOffspringListReq& r, const OpenContext& ctx) {
    TDuma* w = NewDuma(ctx, kDumaStartGroups, std::to_string(r.digit % 10) + r.numbers);
    if (r.ageMin >= 0 && r.ageMax >= 0) w->SetAges(r.ageMin, r.ageMax);
    return StartDuma(w);
  });
  Commands().Add({"mmDuma", 0, SJ(u8"ファイル(&F)"), SJ(u8"馬名検索"), false, false, [](const OpenContext& ctx) {
                    TVLM& v = Vlm();
                    v.ShowMenuPanel(false);
                    StartDuma(NewDuma(OpenContext{v.GeneralRoot, ctx.owner}, kDumaStartEmpty, {}));
                  }});
}

}  // namespace zelq
