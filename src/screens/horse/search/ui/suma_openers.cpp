// The horse search window behind the requests of the screens that send it
// horses (keys one after another, or lines of a key and a remark) or open it
// in a start mode, and behind the main menu's "馬データ検索", "馬名リストファイルで一覧"
// preset searches, and "馬グループ戦歴" (a list file, then its race history).
#include <QMdiArea>

#include <algorithm>

#include "app/command_registry.h"
#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/shell_geometry.h"
#include "app/tvlm.h"
#include "app/ui/child_windows.h"
#include "foundation/sjis_literal.h"
#include "screens/horse/search/ui/suma_window.h"

namespace zelq {

namespace {

// A new window in a start mode, shown.
bool OpenSumaInMode(const OpenContext& ctx, int mode, const std::string& text, const SumaPreset* preset) {
  TfmSuma* w = NewSumaWindow(ctx);
  SumaList& list = w->list();
  list.StartMode = mode;
  list.StartText = text;
  if (preset != nullptr) list.SetMenuPreset(*preset);
  w->ShowWindow();
  w->StartByMode();
  return true;
}

void AddSumaCommands() {
  const std::string file = SJ(u8"ファイル(&F)");
  Commands().Add({"mmUmaDataSearch", 0, file, SJ(u8"馬データ検索"), false, true, [](const OpenContext& ctx) {
                    TVLM& v = Vlm();
                    v.ShowMenuPanel(false);
                    OpenSumaInMode(OpenContext{v.GeneralRoot, ctx.owner}, 0, {}, nullptr);
                  }});
  // A horse-name list file, then the race history of its horses.
  Commands().Add({"mmUmaGroupDlog", 0, file, SJ(u8"馬グループ戦歴"), false, false, [](const OpenContext& ctx) {
                    TVLM& v = Vlm();
                    v.ShowMenuPanel(false);
                    OpenSumaInMode(OpenContext{v.GeneralRoot, ctx.owner}, 102, {}, nullptr);
                  }});
  Commands().Add({"mmUmaListFile", 0, file, SJ(u8"馬名リストファイルで一覧"), false, false, [](const OpenContext& ctx) {
                    TVLM& v = Vlm();
                    v.ShowMenuPanel(false);
                    OpenSumaInMode(OpenContext{v.GeneralRoot, ctx.owner}, 103, {}, nullptr);
                  }});
  // The horses with a horse comment, over the default ages.
  Commands().Add({"mmUmaCommSearch", 0, file, SJ(u8"馬コメント検索"), false, false, [](const OpenContext& ctx) {
                    TVLM& v = Vlm();
                    v.ShowMenuPanel(false);
                    TfmSuma* w = NewSumaWindow(OpenContext{v.GeneralRoot, ctx.owner});
                    w->list().IncludeUnregistered = 1;
                    w->ShowWindow();
                    w->OpenCommentSearch(-1, -1, {});
                  }});
  for (int p = 0; p < kSumaPresetCount; ++p) {
    const auto preset = static_cast<SumaPreset>(p);
    Commands().Add({"mmSumaPreset", p, file, SumaPresetCaption(preset), false, false,
                    [preset](const OpenContext& ctx) {
                      TVLM& v = Vlm();
                      v.ShowMenuPanel(false);
                      OpenSumaInMode(OpenContext{v.GeneralRoot, ctx.owner}, 99, {}, &preset);
                    }});
  }
}

}  // namespace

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
  registry.Set<DispSumaModeReq>([](const DispSumaModeReq& r, const OpenContext& ctx) {
    return OpenSumaInMode(ctx, r.mode, r.text, nullptr);
  });
  AddSumaCommands();
  RegisterHorseRelationScreens(registry);
}

}  // namespace zelq
