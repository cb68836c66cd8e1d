// The sibling search behind DispAllBrosReq (sibling mode, or offspring mode
// with `children`) and the main menu's dam-list items, which hide the menu
// panel and open offspring mode under the race-card root.

#include "app/command_registry.h"
#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "app/ui/child_windows.h"
#include "foundation/sjis_literal.h"
#include "screens/pedigree/siblings/ui/bro_window.h"

namespace zelq {
namespace {

TfmDBro* NewDBroWindow(const OpenContext& ctx) { return NewChildScreen<TfmDBro>(ctx); }

void AddMotherCommand(const char* name, int tag, const char8_t* caption, bool separatorBefore) {
  const bool clipboard = tag != 0;
  Commands().Add({name, tag, SJ(u8"ファイル(&F)"), detail::SjisFromU8(caption), false,
                  separatorBefore,
                  [clipboard](const OpenContext& ctx) {
                    TVLM& v = Vlm();
                    v.ShowMenuPanel(false);
                    NewDBroWindow(ctx)->StartDamListSearch(clipboard, v.RaceCardRoot);
                    v.ShowMenuPanelIfIdle();
                  },
                  SJ(u8"産駒データ")});
}

}  // namespace

void RegisterBroScreens(ScreenRegistry& registry) {
  registry.Set<DispAllBrosReq>([](const DispAllBrosReq& r, const OpenContext& ctx) {
    TfmDBro* w = NewDBroWindow(ctx);
    return r.children ? w->StartDamSearch(r.keys, ctx.parent)
                      : w->StartBrotherSearch(r.keys, ctx.parent);
  });
  AddMotherCommand("mmMother", 0, u8"母馬産駒検索(母名リストファイル)", true);
  AddMotherCommand("mmMotherClip", 1, u8"母馬産駒検索(クリップボードから)", false);
  AddMotherCommand("mmMotherAll", 0, u8"母馬産駒一括検索", false);
}

}  // namespace zelq
