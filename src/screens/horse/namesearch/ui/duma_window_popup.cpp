// The horse-name search's pop-up menu pmDuma, what a grid cell opens, the
// hand-offs of every row and the deletions.
#include <QAction>

#include <algorithm>
#include <functional>

#include <QApplication>
#include <QMenu>
#include <QTableView>

#include "app/open_requests.h"
#include "app/open_screens.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "app/ui/shared_menus.h"
#include "foundation/blank_text.h"
#include "foundation/clipboard.h"
#include "foundation/common_dialogs.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_trim.h"
#include "foundation/small_utils.h"
#include "foundation/ui/grid_model.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/qt_text.h"
#include "foundation/width_convert.h"
#include "screens/horse/namesearch/duma_cells.h"
#include "screens/horse/namesearch/ui/duma_grid.h"
#include "screens/horse/namesearch/ui/duma_window.h"
#include "userdata/check_lists_state.h"

namespace zelq {
namespace {

constexpr int kDumaMaxCardHorses = 300;

std::string DumaName(const DumaRow& row) { return ZenkakuFieldText(row.entry.UXName.view(), 36) + row.nameRest; }

void DumaNoHorseData() { Vlm().messenger().Show(SJ(u8"馬データがありません")); }

}  // namespace

// Row numbers handed to search_ start at 1, so the first line of the grid is row 1; a row that
// RowAt can't find opens nothing. Trainer, owner and breeder cells open their own data, and a
// column with no case of its own falls through to the horse.
void TDuma::OpenCell(int row, int column) {
  DumaRow* r = search_.RowAt(row);
  if (r == nullptr) return;
  const OpenContext ctx{node(), this};
  const UmaIndexEntry& e = r->entry;
  const std::string key(e.UXCode.view());
  switch (column) {
    case kDumaTrainer:
      DispChokData(r->trainer, ctx);
      break;
    // Both parent cells pass the key of the row's own horse, so what opens is that horse's
    // pedigree table and not the sire's or dam's page.
    case kDumaSire:
    case kDumaDam:
      Vlm().Screens().Call(DispKettoHyoReq{key}, ctx);
      break;
    case kDumaOwner:
      DispOwnerData(e.UXOwnrCode, ctx);
      break;
    case kDumaBreeder:
      DispBreederData(e.UXBrdrCode, ctx);
      break;
    default: DispUmaData(key, ctx); break;
  }
}

// Returns a menu even when the row is gone, in which case it is empty. The actions capture copies
// of keys, codes and names instead of the row pointer, because the menu stays open after this
// method returns and the deletions below change the rows that pointer refers to.
QMenu* TDuma::BuildPopup(int row, int column) {
  auto* menu = new QMenu(this);
  menu->setObjectName("pmDuma");
  menu->setAttribute(Qt::WA_DeleteOnClose);
  DumaRow* r = search_.RowAt(row);
  if (r == nullptr) return menu;
  // Has to run before the dam, owner, breeder and trainer are read from the row further down,
  // since they are copied once into captions and actions.
  search_.CompleteRow(*r);
  const OpenContext ctx{node(), this};
  const UmaIndexEntry& e = r->entry;
  const std::string key(e.UXCode.view());
  const std::string name = DumaName(*r);
  const auto item = [&](const char* objectName, const std::string& caption, std::function<void()> act) {
    return AddNamedItem(menu, objectName, ToQString(caption), std::move(act));
  };
  // A horse with a negative index pointer gets no data item, while the pedigree item below is
  // added either way.
  if (e.UXPtr >= 0) item("pmUmaData", name + SJ(u8" の馬データ"), [key, ctx] { DispUmaData(key, ctx); });
  item("pmKettoHyo", name + SJ(u8" の血統表"), [key, ctx] { Vlm().Screens().Call(DispKettoHyoReq{key}, ctx); });
  // A code of 0 means there is no dam to search by, so both sibling items are left out. The owner,
  // breeder and trainer blocks test their codes in the same way.
  if (e.UXKtM1Code > 0) {
    item("pmBrother", name + SJ(u8" の兄弟馬"),
         [key, name, ctx] { Vlm().Screens().Call(DispUmaBrothersReq{key, name}, ctx); });
    const int dam = e.UXKtM1Code;
    const std::string damName = r->damName;
    item("pmBrotherX", name + SJ(u8" の兄弟馬(未登録馬も含む)"),
         [dam, damName, ctx] { Vlm().Screens().Call(DispSankuListReq{dam, 2, damName}, ctx); });
  }
  // Today's date is read when the item is chosen, not when the menu is built.
  item("pmHanro60", name + SJ(u8" の坂路調教(過去60日間)"),
       [key, ctx] { DispHanroOfUmas(key, Vlm().TodayDate6, 60, ctx); });
  menu->addSeparator();
  // Looked up once: it decides whether the removal item appears and which title the type submenu
  // gets.
  const bool check = CheckHorses().FindCheckHorse(key) >= 0;
  if (check) {
    item("pmDelCheckUma", name + SJ(u8" をチェック馬から外す"), [this, key] {
      // The change is in the check list and not in the search result, so a repaint of the grid is
      // enough and ShowResult is not called.
      CheckHorses().DeleteCheckHorse(key);
      grid_->viewport()->update();
    });
  }
  // One submenu serves both registering a horse and changing its type, because both end in
  // AddCheckHorse with the chosen type.
  QMenu* types = MakeCheckHorseTypeMenu(menu, [this, key](int type) {
    CheckHorses().AddCheckHorse(key, type);
    grid_->viewport()->update();
  });
  types->setTitle(ToQString(name + (check ? SJ(u8" のチェック馬Typeを変更する") : SJ(u8" をチェック馬に登録する"))));
  types->menuAction()->setObjectName("pmEntryCheckUma");
  menu->addMenu(types);
  menu->addSeparator();
  if (e.UXOwnrCode > 0) {
    const int code = e.UXOwnrCode;
    const std::string owner = r->ownerName;
    // Qt takes a single ampersand in a menu text as a mnemonic mark, so an owner called "A&B"
    // would appear as "AB" without the doubling. The plain name still goes into the request below.
    item("pmDispOwner", DoubleAmpersands(owner) + SJ(u8" の馬主データ"), [code, ctx] { DispOwnerData(code, ctx); });
    item("pmSameOwner", DoubleAmpersands(owner) + SJ(u8" の所有馬一覧"), [code, owner, ctx] {
      Vlm().Screens().Call(DispDumaRelationReq{code, kDumaGroupOwner, owner}, ctx);
    });
  }
  if (e.UXBrdrCode > 0) {
    const int code = e.UXBrdrCode;
    const std::string breeder = r->breederName;
    item("pmDispBreeder", DoubleAmpersands(breeder) + SJ(u8" の生産者データ"),
         [code, ctx] { DispBreederData(code, ctx); });
    item("pmSameBreeder", DoubleAmpersands(breeder) + SJ(u8" の生産馬一覧"), [code, breeder, ctx] {
      Vlm().Screens().Call(DispDumaRelationReq{code, kDumaGroupBreeder, breeder}, ctx);
    });
  }
  if (e.UXChokCode > 0) {
    const KCRecord trainer = r->trainer;
    item("pmDispChok", std::string(TrimBlanks(trainer.KCName.view())) + SJ(u8" の調教師データ"),
         [trainer, ctx] { DispChokData(trainer, ctx); });
  }
  // The clicked cell's text: what the grid gives for its column.
  const std::string text = DumaCellText(*r, column);
  // A blank cell gets no copy item. The trimming is just for this test; the clipboard receives the
  // cell's text as it stands.
  if (!TrimView(text).empty()) {
    menu->addSeparator();
    QAction* copy = item("pmCopyToClip", DoubleAmpersands(text) + SJ(u8" をクリップボードにコピーする(&C)"),
                         [text] { CopyToClipboard(text); });
    copy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
  }
  menu->addSeparator();
  // These three act on the grid's cursor row, not on the row given to BuildPopup. They hit the
  // clicked line because OpenPopup moves the cursor there first.
  item("pmDelLine", SJ(u8"この行の削除"), [this] { DeleteRows(kDeleteRow); });
  item("pmDelUpper", SJ(u8"この行以上の削除"), [this] { DeleteRows(kDeleteUpTo); });
  item("pmDelBelow", SJ(u8"この行以下の削除"), [this] { DeleteRows(kDeleteFrom); });
  menu->addSeparator()->setObjectName(QStringLiteral("ILinkUmaDummyS"));
  menu->addSeparator()->setObjectName(QStringLiteral("ILinkUmaDummyE"));
  BuildUmaLinkMenu(menu, text);
  return menu;
}

// The view counts rows from 0 and the search from 1, hence the plain index for cells_ and the
// added 1 for BuildPopup. A click outside the rows shows no menu.
void TDuma::OpenPopup(const QPoint& at) {
  const QModelIndex index = grid_->indexAt(at);
  if (!index.isValid() || cells_.RowAt(index.row()) == nullptr) return;
  grid_->setCurrentIndex(index);
  QMenu* menu = BuildPopup(index.row() + 1, index.column());
  // popup returns at once, so the menu can't be deleted here; its delete-on-close attribute
  // disposes of it.
  menu->popup(grid_->viewport()->mapToGlobal(at));
}

// The receiving screen is placed under the general root instead of this window's node, unlike the
// other hand-offs here.
void TDuma::SendToSuma() {
  if (search_.count() == 0) return DumaNoHorseData();
  TVLM& v = Vlm();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  v.Screens().Call(SendToSumaReq{search_.AllKeys(), false}, OpenContext{v.GeneralRoot, this});
  QApplication::restoreOverrideCursor();
}

void TDuma::OpenRaceHistory() {
  if (search_.count() == 0) return DumaNoHorseData();
  const DumaSearch::HistoryGroup group = search_.RaceHistoryGroup();
  DispHorseGroupReq req;
  req.keys = search_.AllKeys();
  req.caption = group.title;
  req.groupKind = group.kind;
  Vlm().Screens().Call(req, OpenContext{node(), this});
}

void TDuma::MakeVirtualCard() {
  if (search_.count() == 0) return;
  // The limit is inclusive: 300 horses go through, 301 bring the message and no card, and the list
  // is not cut to fit.
  if (search_.count() > kDumaMaxCardHorses) {
    Vlm().messenger().Show(SJ(u8"最大頭数は ") + std::to_string(kDumaMaxCardHorses) +
                           SJ(u8" 頭です。それ以下にして開きなおしてください。"));
    return;
  }
  std::vector<std::string> keys;
  for (const DumaRow& r : search_.Rows) keys.emplace_back(r.entry.UXCode.view());
  Vlm().Screens().Call(DispVdenMakerReq{keys}, OpenContext{node(), this});
}

// Just the prize condition asks for an amount; the other kinds pass "0" along. Cancelling the
// question returns before the deleting flag is set or a row is touched.
void TDuma::DeleteByCondition(int kind) {
  if (search_.count() == 0) return;
  std::string amount = "0";
  if (kind == kDumaDeleteBelowPrize &&
      !Dialogs().InputText(SJ(u8"収得賞金額の指定"), SJ(u8"この額未満の収得賞金額の馬を削除します(単位:万円)"),
                           &amount)) {
    return;
  }
  cells_.deleting = true;
  search_.DeleteByCondition(kind, amount);
  ShowResult();
}

void TDuma::DeleteRows(int how) {
  const int row = CursorRow();
  if (search_.RowAt(row) == nullptr) return;
  cells_.deleting = true;
  switch (how) {
    case kDeleteUpTo:
      search_.DeleteUpTo(row);
      break;
    case kDeleteFrom:
      search_.DeleteFrom(row);
      break;
    default: search_.DeleteRow(row); break;
  }
  ShowResult();
  // The cursor stays at the same position, or goes to the last row when the list has become
  // shorter. With 10 rows, deleting row 10 leaves 9, and min(10, 9) - 1 gives index 8, the new
  // last row; deleting row 4 gives index 3, the row that moved up.
  if (search_.count() > 0) grid_->setCurrentIndex(model_->index(std::min(row, search_.count()) - 1, CursorColumn()));
}

}  // namespace zelq
