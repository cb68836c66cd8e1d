// The pedigree search's pop-up pmDhin and its drill-downs, and the screen
// behind its three requests and the main menu's "血統検索" items: one new
// window per request under the caller's node (the general root from the
// menu), which closes itself when it found nothing.
#include <QMenu>
#include <QTableView>
#include <algorithm>

#include "app/check_sire_popup.h"
#include "app/command_registry.h"
#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "app/ui/child_windows.h"
#include "app/ui/shared_menus.h"
#include "foundation/blank_text.h"
#include "foundation/clipboard.h"
#include "foundation/sjis_literal.h"
#include "foundation/small_utils.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "foundation/ui/grid_model.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/qt_text.h"
#include "screens/pedigree/search/hin_cells.h"
#include "screens/pedigree/search/hin_popup.h"
#include "screens/pedigree/search/ui/hin_grid.h"
#include "screens/pedigree/search/ui/hin_window.h"

namespace zelq {
namespace {

// Opens the search windows and leads from their rows to other screens. A request or menu command
// goes through RegisterDHinScreens to NewDHin, which creates and shows the window before the
// search is started on it. In the window, a double click or the pop-up takes the row, builds a
// request and opens it under this window's history node. Rows are counted from 1 here, while the
// model counts from 0, hence the shifts by one.
TfmDHin* NewDHin(const OpenContext& ctx) {
  auto* w = NewChildScreen<TfmDHin>(ctx);
  w->ShowWindow();
  return w;
}

}  // namespace

void TfmDHin::OpenKettoHyo(int row) {
  const THinData* r = search_.RowAt(row);
  if (r == nullptr) return;
  // The number is padded to eight digits: 1234 becomes "00001234".
  Vlm().Screens().Call(DispKettoHyoByHanshokuReq{StrFormat("%8.8d", r->number), r->kind},
                       OpenContext{node(), this});
}

void TfmDHin::OpenCell(int row, int column) {
  const THinData* r = search_.RowAt(row);
  if (r == nullptr) return;
  // Columns 6 and 7 lead to the pedigree table even for a horse with a registration number; a row
  // without one has no other target.
  if (column == 6 || column == 7 || !r->HasKettoNo()) {
    OpenKettoHyo(row);
    return;
  }
  // Drops the first two characters of the number and takes the next eight: "2015104567" gives
  // "15104567". kettoNo must hold at least two characters, or substr throws.
  Vlm().Screens().Call(DispUmaOrSankuReq{r->kettoNo.substr(2, 8), r->name},
                       OpenContext{node(), this});
}

QMenu* TfmDHin::BuildPopup(int row, int column) {
  auto* menu = new QMenu(this);
  menu->setObjectName("pmDhin");
  menu->setAttribute(Qt::WA_DeleteOnClose);
  THinData* r = search_.RowAt(row);
  // A row that does not exist gives an empty menu, never a null pointer.
  if (r == nullptr) return menu;
  // "?" marks parent names not looked up yet. They must be resolved before HinPopupItems builds
  // its captions from the row.
  if (r->sireName == "?") search_.ResolveParentNames(*r);
  const OpenContext ctx{node(), this};
  for (HinPopupItem& item : HinPopupItems(*r, CheckKettoDamItemsVisible(Vlm()))) {
    if (item.separatorBefore) menu->addSeparator();
    // Qt takes a single & in a caption for a shortcut mark, so those in horse names are doubled.
    const QString caption = ToQString(DoubleAmpersands(item.caption));
    if (item.request) {
      // Request and context are copied into the action, because item lives only for this pass of
      // the loop.
      AddNamedItem(menu, item.name.c_str(), caption,
                   [request = *item.request, ctx] { Vlm().Screens().Open(request, ctx); });
    } else {
      AddNamedItem(menu, item.name.c_str(), caption,
                   [this, name = item.name, row] { PopupCommand(name, row); });
    }
  }
  const std::string text(TrimBlanks(HinEditText(*r, column)));
  menu->addSeparator()->setObjectName(QStringLiteral("ILinkUmaDummyS1"));
  menu->addSeparator()->setObjectName(QStringLiteral("ILinkUmaDummyE1"));
  BuildUmaLinkMenu(menu, text);
  if (!text.empty()) {
    QAction* copy =
        AddNamedItem(menu, "pmCopytoClip",
                     ToQString(DoubleAmpersands(text) + SJ(u8" をクリップボードにコピーする(&C)")),
                     [text] { CopyToClipboard(text); });
    copy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
  }
  return menu;
}

void TfmDHin::PopupCommand(const std::string& item, int row) {
  // The row is looked up again, as the list may have changed since the menu was built.
  if (search_.RowAt(row) == nullptr) return;
  // ChooseRowCheckType and DeleteByRule work on the cursor row, so the cursor goes to the clicked
  // row first: row 5 is model row 4. A missing cursor column counts as 0.
  grid_->setCurrentIndex(model_->index(row - 1, std::max(CursorColumn(), 0)));
  if (item == "pmCheckKetto") ChooseRowCheckType();
  if (item == "pmDelThis") DeleteRow(row);
  if (item == "pmDelOthers") DeleteOthers(row);
  if (item == "N26") DeleteByRule(100);
  if (item == "N27") DeleteByRule(101);
}

void TfmDHin::OpenPopup(const QPoint& at) {
  if (busy_) return;
  const QModelIndex index = grid_->indexAt(at);
  if (!index.isValid() || cells_.RowAt(index.row()) == nullptr) return;
  grid_->setCurrentIndex(index);
  // popup returns at once, and the menu deletes itself on closing.
  BuildPopup(index.row() + 1, index.column())->popup(grid_->viewport()->mapToGlobal(at));
}

void TfmDHin::OpenOffspringLists(bool mares, bool registeredOnly) {
  if (busy_) return;
  const std::optional<OpenRequest> request =
      HinOffspringListRequest(search_, mares, registeredOnly);
  if (request) Vlm().Screens().Open(*request, OpenContext{node(), this});
}

void RegisterDHinScreens(ScreenRegistry& registry) {
  registry.Set<DispKettoSearchReq>([](const DispKettoSearchReq& r, const OpenContext& ctx) {
    NewDHin(ctx)->OpenByHanshoku(r.breedingNo, r.name, r.expandLines, r.sex, ctx.parent);
    // The result tells that the request was handled, not that the search found rows.
    return true;  // a window that found nothing said so
  });
  registry.Set<DispSameParentReq>([](const DispSameParentReq& r, const OpenContext& ctx) {
    NewDHin(ctx)->OpenOffspring(r.kind, r.number, r.name, r.side, ctx.parent);
    return true;
  });
  registry.Set<DispKettoSearchListReq>([](const DispKettoSearchListReq& r, const OpenContext& ctx) {
    NewDHin(ctx)->OpenCodeList(r.numbers, r.kind, ctx.parent);
    return true;
  });
  // "血統検索" of the menu and the tool bar, and its two modes.
  const auto open = [](int mode) {
    // The mode is captured by value, since the returned handler outlives this call.
    return [mode](const OpenContext& ctx) {
      TVLM& v = Vlm();
      v.ShowMenuPanel(false);
      // The history parent is the general root whatever the caller's node; only the owner is taken
      // from the caller.
      NewDHin(OpenContext{v.GeneralRoot, ctx.owner})->OpenFromMenu(mode, v.GeneralRoot);
    };
  };
  MenuCommand menu{"spbDHinClick", 0,      SJ(u8"ファイル(&F)"), SJ(u8"血統検索"), false,
                   false,          open(0)};
  menu.toolButton = SJ(u8"血統検索");
  Commands().Add(std::move(menu));
  const std::string& both = SJ(u8"血統検索(種牡馬/繁殖牝馬)");
  Commands().Add({"spbDHinClick", 27, SJ(u8"ファイル(&F)"), SJ(u8"&M : 種牡馬"), false, false,
                  open(27), both});
  Commands().Add({"spbDHinClick", 1, SJ(u8"ファイル(&F)"), SJ(u8"&F : 繁殖牝馬"), false, false,
                  open(1), both});
}

}  // namespace zelq
