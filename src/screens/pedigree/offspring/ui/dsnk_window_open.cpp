// The offspring list behind its open-screen wrappers and the main menu's
// items: one new window per request under the caller's node (the general
// root for the menu's items, which hide the menu panel first).

#include "app/command_registry.h"
#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "app/ui/child_windows.h"
#include "foundation/sjis_literal.h"
#include "screens/pedigree/offspring/dsnk_fuma_search.h"
#include "screens/pedigree/offspring/ui/dsnk_window.h"
#include "screens/pedigree/offspring/ui/dsnk_fuma_window.h"

namespace zelq {
namespace {

TfmDsnk* NewDsnkWindow(const OpenContext& ctx) { return NewChildScreen<TfmDsnk>(ctx); }

// Must run before the list's Open call, as both callers do: a range set later would come after the
// search had finished.
void SetAges(TfmDsnk* w, int lowest, int highest) {
  w->list().AgeLow = lowest;
  w->list().AgeHigh = highest;
}

// A command of the main menu under the general root.
void MenuOpen(const OpenContext& ctx, const std::function<bool(DsnkList&)>& open) {
  TVLM& v = Vlm();
  // The panel is hidden before the window is made and asked back at the end. It returns only when
  // no window is open, for example when the list could not be opened and no window stayed.
  v.ShowMenuPanel(false);
  TfmDsnk* w = NewDsnkWindow(ctx);
  // The list is filled first, since open runs while the arguments are evaluated; Opened then gets
  // its result and decides on the window with it.
  w->Opened(open(w->list()), v.GeneralRoot);
  v.ShowMenuPanelIfIdle();
}

void AddMenuCommand(const char* name, const char8_t* caption,
                    std::function<void(const OpenContext&)> run, bool separatorBefore = false) {
  Commands().Add({name, 0, SJ(u8"ファイル(&F)"), detail::SjisFromU8(caption), false,
                  separatorBefore, std::move(run), SJ(u8"産駒データ")});
}

}  // namespace

// Every handler follows the same order: new window, ages if the request has them, fill the list,
// hand the result to Opened. They return true even if the list could not be filled, so true means
// handled, not found.
void RegisterDsnkScreens(ScreenRegistry& registry) {
  registry.Set<DispSankuListReq>([](const DispSankuListReq& r, const OpenContext& ctx) {
    TfmDsnk* w = NewDsnkWindow(ctx);
    // The search receives the request's kind raised by 10, so kind 1 arrives as 11. The aged
    // request below does the same.
    w->Opened(w->list().OpenSankuSearch(r.code, r.name, r.kind + 10), ctx.parent);
    return true;  // shown, or said why
  });
  registry.Set<DispSankuListAgedReq>([](const DispSankuListAgedReq& r, const OpenContext& ctx) {
    TfmDsnk* w = NewDsnkWindow(ctx);
    SetAges(w, r.lowestAge, r.highestAge);
    w->Opened(w->list().OpenSankuSearch(r.code, r.name, r.kind + 10), ctx.parent);
    return true;  // shown, or said why
  });
  registry.Set<DispSankuListOfTextReq>([](const DispSankuListOfTextReq& r, const OpenContext& ctx) {
    TfmDsnk* w = NewDsnkWindow(ctx);
    w->Opened(w->list().OpenKeyText(r.keys, r.kind), ctx.parent);
    return true;  // shown, or said why
  });
  registry.Set<DispSankuListByCommentReq>(
      [](const DispSankuListByCommentReq& r, const OpenContext& ctx) {
        TfmDsnk* w = NewDsnkWindow(ctx);
        SetAges(w, r.lowestAge, r.highestAge);
        w->Opened(w->list().OpenCommentSearch(r.word, false), ctx.parent);
        return true;
      });
  registry.Set<DispSankuListExReq>([](const DispSankuListExReq& r, const OpenContext& ctx) {
    TfmDsnk* w = NewDsnkWindow(ctx);
    // The ages go in as arguments, highest before lowest, the reverse of SetAges.
    w->Opened(w->list().OpenBreederOffspring(r.name, r.code, r.highestAge, r.lowestAge),
              ctx.parent);
    return true;
  });
  AddMenuCommand("btnSanku", u8"産駒データ検索", [](const OpenContext& ctx) {
    MenuOpen(ctx, [](DsnkList& l) { return l.OpenAllOffspring(false, 0); });
  });
  AddMenuCommand(
      "mmSankuLoadFromFile", u8"産駒リスト一覧(血統登録番号リストファイル)",
      [](const OpenContext& ctx) { MenuOpen(ctx, [](DsnkList& l) { return l.OpenListFile(); }); });
  AddMenuCommand("mmDispLocalSanku", u8"未登録地方馬一覧(非サポート機能)",
                 [](const OpenContext& ctx) {
                   MenuOpen(ctx, [](DsnkList& l) { return l.OpenLocalUnregistered(); });
                 });
  AddMenuCommand("mmFuma", u8"未登録馬馬名・意味由来検索", [](const OpenContext& ctx) {
    // Capturing ctx by reference works because MenuOpen calls the lambda before it returns. The
    // search dialog is placed over the caller's window, not over the new list window.
    MenuOpen(ctx, [&ctx](DsnkList& l) {
      return OpenNameSearch(l, FumaDialogOver(static_cast<QWidget*>(ctx.owner)));
    });
  });
}

}  // namespace zelq
