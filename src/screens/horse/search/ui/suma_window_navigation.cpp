// The horse list's ways out: the double click and Enter on a cell, the
// grid's pop-up pmSuma built for the cell under the cursor, the race
// history of the listed or marked horses, and the window's keys.
#include <QAction>
#include <QCursor>
#include <QEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMenu>
#include <QTabBar>
#include <QTableView>
#include <QToolButton>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/open_requests.h"
#include "app/open_screens.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "app/ui/shared_menus.h"
#include "foundation/blank_text.h"
#include "foundation/clipboard.h"
#include "foundation/external_files.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_trim.h"
#include "foundation/ui/focused_text.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/qt_text.h"
#include "screens/horse/search/suma_derived.h"
#include "screens/horse/search/suma_navigation.h"
#include "screens/horse/search/suma_settings.h"
#include "screens/horse/search/ui/suma_grid.h"
#include "screens/horse/search/ui/suma_summary_view.h"
#include "screens/horse/search/ui/suma_window.h"
#include "userdata/check_horses.h"
#include "userdata/check_lists_names.h"
#include "userdata/check_lists_state.h"
#include "userdata/comment_edit.h"

namespace zelq {

// Adds to the edit, tools and view menus and fills the grid's pop-up. The object names in the
// pop-up are keys: pmSumaPopup looks up each item's state under them, so a renamed item would no
// longer be updated.
void TfmSuma::BuildNavigationMenus(QMenu* view) {
  AddNamedItem(edit_, "mmEditUmaCom", Q(u8"馬コメントの入力\tF2"), [this] { mmEditUmaComClick(); });
  AddNamedItem(tools_, "mmDlog", Q(u8"馬グループ戦歴処理へ\tF5"), [this] { spbDlogClick(); });
  // Joins the other commands for marked horses in markItems_.
  markItems_.push_back(
      AddNamedItem(tools_, "mmMarkDlog", Q(u8"マーク馬の馬グループ戦歴\tShift+F5"), [this] { mmMarkDlogClick(); }));
  // The argument becomes the kind of the history request: 0 and 1 for these two items, -1 for the
  // ordinary history.
  AddNamedItem(tools_, "mmDlogJ3All", Q(u8"馬グループ戦歴(地方成績含む)処理へ(取扱注意)"), [this] { mmDlogJ3AllClick(0); })
      ->setData(0);
  AddNamedItem(tools_, "mmDlogJ3All", Q(u8"馬グループ戦歴(地方成績のみ)"), [this] { mmDlogJ3AllClick(1); })->setData(1);
  AddNamedItem(tools_, "mnGeneration", Q(u8"世代別登録頭数の一覧"), [this] { mnGenerationClick(); });
  AddNamedItem(view, "mnDispTop", Q(u8"先頭行(&T)"), [this] { mnDispTopClick(); });
  AddNamedItem(view, "mnDispBottom", Q(u8"末尾行(&B)"), [this] { mnDispBottomClick(); });

  QMenu* p = popup_;
  p->addSeparator();
  AddNamedItem(p, "pmDuma", Q(u8"馬データの表示\tCtrl+D"), [this] { pmDumaClick(true); });
  AddNamedItem(p, "pmEditUmaCom", Q(u8"馬コメントの入力"), [this] { mmEditUmaComClick(); });
  AddNamedItem(p, "pmDispKettoHyo", Q(u8"血統表の表示"), [this] { pmDispKettoHyoClick(); });
  AddNamedItem(p, "pmKeitoExplain", Q(u8"父系の系統解説の表示"), [this] {
    if (const TXuma* h = CursorHorse()) Vlm().Screens().Call(ShowKeitoExplainReq{h->UXKtF1Code}, {node(), this});
  });
  AddNamedItem(p, "pmBrothers", Q(u8"兄弟馬"), [this] { pmBrothersClick(); });
  p->addSeparator();
  AddNamedItem(p, "pmDispChokData", Q(u8"調教師データ"), [this] { pmDispChokDataClick(); });
  AddNamedItem(p, "pmDispOwner", Q(u8"馬主データ"), [this] { pmDispOwnerClick(); });
  AddNamedItem(p, "pmDispBreeder", Q(u8"生産者データ"), [this] { pmDispBreederClick(); });
  p->addSeparator();
  // The check sire, owner and breeder items; the tag is the sire's place.
  const char* const names[] = {"pmEntryCKL", "pmDeleteCKL", "pmChangeCKColor", "pmEntryCOL", "pmDeleteCOL",
                               "pmChangeCOColor", "pmEntryCBL", "pmDeleteCBL", "pmChangeCBColor"};
  // Three lists with three commands each: i / 3 gives sire, owner or breeder, i % 3 gives entry,
  // delete or colour. For i = 7, pmDeleteCBL, that is list 2 and command 1. Captions are empty
  // until the pop-up opens. The tag is read at the click, since pmSumaPopup sets it anew at each
  // opening.
  for (int i = 0; i < 9; ++i) {
    QAction* a = AddNamedItem(p, names[i], QString(), {});
    connect(a, &QAction::triggered, this, [this, a, i] { CheckListItemClick(i / 3, i % 3, ActionTag(a)); });
  }
  AddNamedItem(p, "pmEntryCheckUma", Q(u8"Typeを指定してチェック馬に登録する"), [this] { pmEntryCheckUmaClick(); });
  AddNamedItem(p, "pmDelCheckUma", Q(u8"チェック馬から削除する"), [this] { pmDelCheckUmaClick(); });
  p->addSeparator();
  AddNamedItem(p, "pmExtraText", Q(u8"外部テキストを開く"), [this] { pmExtraDataClick(1); })->setData(1);
  AddNamedItem(p, "pmExtraData", Q(u8"外部データを開く"), [this] { pmExtraDataClick(0); })->setData(0);
  AddNamedItem(p, "pmCopy", Q(u8"クリップボードにコピー(&C)\tCtrl+C"), [this] { pmCopyClick(); });
  // Unlike the plain separators these two have names, so their tag decides whether pmSumaPopup
  // collects them: separators with a tag of 0 or more are left out.
  QAction* first = p->addSeparator();
  first->setObjectName("ILinkUmaDummyS1");
  first->setData(kSumaLinkPlaceholderTag);
  QAction* last = p->addSeparator();
  last->setObjectName("ILinkUmaDummyE1");
  last->setData(kSumaLinkPlaceholderTag);
  AddNamedItem(p, "pmUnvisibleThis", Q(u8"この項目を非表示にする"), [this] { pmUnvisibleThisClick(); });
  AddNamedItem(p, "pmSetTabLayout", Q(u8"このタブの項目レイアウトを設定する"), [this] { spbSelDispItemClick(); });
  AddNamedItem(p, "pmResetItemOrder", Q(u8"このタブの項目レイアウトを初期値に戻す"), [this] { pmResetItemOrderClick(); });
  BuildCopyItemOrderMenu(p);
  AddNamedItem(p, "pmChangeTabTitle", Q(u8"この★タブの名前を変更する"), [this] { pmChangeTabTitleClick(); });
  p->addSeparator();
  AddNamedItem(p, "pmClose", Q(u8"閉じる"), [this] { close(); });
  // Visibility, captions and tags are worked out at each opening, because they depend on the cell
  // under the cursor.
  connect(p, &QMenu::aboutToShow, this, [this] { pmSumaPopup(); });
  connect(grid_, &QTableView::doubleClicked, this, [this] { dgSuma1DblClick(); });
}

// Updates the cursor status, then returns the horse of the cursor's row, or null for a row without
// one. The pointer goes into list_.Horses, so it must not be kept across anything that adds,
// removes or sorts horses.
TXuma* TfmSuma::CursorHorse() {
  ShowCursorStatus();
  const int at = list_.RowToIndex(CursorRow());
  return at < 0 ? nullptr : &list_.Horses[static_cast<size_t>(at)];
}

// No column gives item 0; callers take 0 and below as "no item".
int TfmSuma::ItemAtColumn(int column) const { return column < 0 ? 0 : model_->ItemAt(column); }

// Opens what belongs to the clicked cell. Enter comes here as well, after NavigationKey has set
// the clicked row and column as a mouse click would.
void TfmSuma::dgSuma1DblClick() {
  const int clickRow = delegate_->clickRow;
  // clickRow counts from 1, so 0 means no horse's row.
  if (clickRow == 0 || list_.RowToIndex(clickRow) < 0) return;
  const int item = ItemAtColumn(clickCol_);
  if (item <= 0) return;
  TXuma* h = CursorHorse();
  if (h == nullptr) return;
  // These items need the race summary. It is prepared before the switch, where the first and
  // latest race cases read their ids from the horse.
  if (item == 43 || item == 44 || item == 79 || item == 80) suma::EnsureRaceSummary(*h);
  const OpenContext ctx{node(), this};
  const std::string key(h->UXCode.view());
  switch (SumaDblClickAction(item)) {
    case SumaCellAction::kNothing: break;
    case SumaCellAction::kHorseData: pmDumaClick(false); break;
    case SumaCellAction::kTrainer: pmDispChokDataClick(); break;
    case SumaCellAction::kPedigree: pmDispKettoHyoClick(); break;
    case SumaCellAction::kOwner: pmDispOwnerClick(); break;
    case SumaCellAction::kBreeder: pmDispBreederClick(); break;
    case SumaCellAction::kHorseComment: mmEditUmaComClick(); break;
    case SumaCellAction::kCheckDate: EditCheckHorseDate(); break;
    case SumaCellAction::kCheckComment: EditCheckHorseComment(); break;
    case SumaCellAction::kSaleDetail: Vlm().messenger().Show(SaleDetailMessage(Vlm().GetSaleText(key, 2, 5))); break;
    case SumaCellAction::kFirstRace:
    case SumaCellAction::kLatestRace: {
      const SumaRaceLink link =
          SumaRaceLinkOf(SumaDblClickAction(item) == SumaCellAction::kFirstRace ? h->FirstRaceId : h->LatestRaceId);
      // A horse without such a race has an empty key, and nothing is opened.
      if (!link.raceKey.empty()) DispRaceResult(link.raceKey, link.mmdd, key, ctx);
      break;
    }
    case SumaCellAction::kSibling: {
      // Sibling items begin at 45, so item 45 asks for sibling 0 and item 47 for sibling 2.
      const UmaIndexEntry sibling = suma::GetSibling(*h, item - 45);
      const bool won = sibling.UXDosu[0] > 0;
      // A sibling without a win opens only while the option to show such names is on; one with a
      // negative UXPtr does not open at all.
      if (sibling.UXPtr >= 0 && (flags_.IsOn(suma_flag::kShowMishouri) || won)) DispUmaData(sibling.UXCode.view(), ctx);
      break;
    }
    case SumaCellAction::kSiblings: pmBrothersClick(); break;
    case SumaCellAction::kWorkData: {
      // The editor works on a copy. ApplyWorkDataAnswer decides from the answer whether the text
      // goes into the horse, and the grid is repainted only if it did.
      std::string text = h->WorkData;
      const int answer = ShowCommentEditor(&text, SumaPopupName(*h) + SJ(u8" のワークデータ"), false);
      if (ApplyWorkDataAnswer(answer, text, h->WorkData)) grid_->viewport()->update();
      break;
    }
  }
}

void TfmSuma::pmDumaClick(bool fromPopup) {
  if (delegate_->clickRow == 0) return;
  // From the pop-up or Ctrl+D the column must hold an item; the double click has already tested
  // that and passes false.
  if (fromPopup && ItemAtColumn(clickCol_) <= 0) return;
  const TXuma* h = CursorHorse();
  if (h == nullptr) return;
  const OpenContext ctx{node(), this};
  // A negative UXPtr sends the horse to the offspring display, which is given the name as well as
  // the code. The name is put together from UXName and NameRest.
  if (h->UXPtr < 0) {
    DispSankuUma(h->UXCode.view(), std::string(h->UXName.view()) + h->NameRest, ctx);
  } else {
    DispUmaData(h->UXCode.view(), ctx);
  }
}

void TfmSuma::pmDispChokDataClick() {
  if (delegate_->clickRow == 0) return;
  const TXuma* h = CursorHorse();
  if (h != nullptr && h->UXChokCode > 0) DispChokData(h->Chok, {node(), this});
}

void TfmSuma::pmDispOwnerClick() {
  if (delegate_->clickRow == 0) return;
  const TXuma* h = CursorHorse();
  // Horses known only from offspring records have no trainer and no owner.
  if (h != nullptr && h->UXChokCode > 0) DispOwnerData(h->UXOwnrCode, {node(), this});
}

void TfmSuma::pmDispBreederClick() {
  if (delegate_->clickRow == 0) return;
  const TXuma* h = CursorHorse();
  if (h != nullptr && h->UXChokCode > 0) DispBreederData(h->UXBrdrCode, {node(), this});
}

void TfmSuma::pmDispKettoHyoClick() {
  const TXuma* h = CursorHorse();
  if (h == nullptr) return;
  const OpenContext ctx{node(), this};
  // The same split as in pmDumaClick: a negative UXPtr needs the name with the code, otherwise the
  // code is enough.
  if (h->UXPtr < 0) {
    DispKettoHyoBySankuCode(h->UXCode.view(), std::string(h->UXName.view()) + h->NameRest, ctx);
  } else {
    Vlm().Screens().Call(DispKettoHyoReq{std::string(h->UXCode.view())}, ctx);
  }
}

void TfmSuma::pmBrothersClick() {
  const TXuma* h = CursorHorse();
  if (h == nullptr) return;
  Vlm().Screens().Call(DispUmaBrothersReq{std::string(h->UXCode.view()), std::string(h->UXName.view())},
                       {node(), this});
}

void TfmSuma::mmEditUmaComClick() {
  const TXuma* h = CursorHorse();
  if (h == nullptr) return;
  // A result of 0 means there is nothing new to draw.
  if (EditComment(h->UXCode.view(), SumaCommentCaption(*h), kEditUma) != 0) grid_->viewport()->update();
}

void TfmSuma::EditCheckHorseComment() {
  const TXuma* h = CursorHorse();
  if (h == nullptr) return;
  // Comment and date belong to the check-horse entry, so a horse that is not registered gets a
  // message instead of the editor. EditCheckHorseDate follows the same steps.
  const int index = CheckHorses().FindCheckHorse(h->UXCode.view());
  if (index < 0) {
    Vlm().messenger().Show(CheckHorseCommentRefusal());
    return;
  }
  CheckHorses().EditCheckHorseComment(index);
  grid_->viewport()->update();
}

void TfmSuma::EditCheckHorseDate() {
  const TXuma* h = CursorHorse();
  if (h == nullptr) return;
  const int index = CheckHorses().FindCheckHorse(h->UXCode.view());
  if (index < 0) {
    Vlm().messenger().Show(CheckHorseDateRefusal());
    return;
  }
  CheckHorses().EditCheckHorseDate(index);
  grid_->viewport()->update();
}

void TfmSuma::pmExtraDataClick(int tag) {
  const std::string text = GetFocusedControlText(grid_);
  // Uses the grid's current cell, as the focused text above does, and not the last clicked column.
  // With no current cell the column is -1 and the item 0.
  const QModelIndex at = grid_->currentIndex();
  const int kind = ExternalDataKind(ItemAtColumn(at.isValid() ? at.column() : -1));
  ShowExternalFile(text, {}, {}, kind, this, tag);
}

void TfmSuma::pmCopyClick() { CopyToClipboard(GetFocusedControlText(grid_)); }

void TfmSuma::mnGenerationClick() { Vlm().Screens().Call(ShowUageReq{}, {node(), this}); }

// list is 0 for sires, 1 for owners and 2 for breeders; command 1 deletes, while 0 and 2 both open
// the type choice. place matters for sires only.
void TfmSuma::CheckListItemClick(int list, int command, int place) {
  ShowCursorStatus();
  // Only for a row the pop-up was opened on.
  if (delegate_->clickRow == 0) return;
  const TXuma* h = CursorHorse();
  if (h == nullptr) return;
  std::string name;
  if (list == 0) {
    const std::string* const sires[] = {&h->FatherName, &h->MFatherName, &h->MMFatherName, &h->FMFatherName};
    // place is the tag set by pmSumaPopup. It is clamped, so an item whose tag lies outside 0 to 3
    // still picks a valid entry.
    name = *sires[std::clamp(place, 0, 3)];
  } else {
    name = list == 1 ? h->OwnerName : h->BreederName;
  }
  // The lists are searched by name, so a horse without the name in question has nothing to enter
  // or delete.
  if (name.empty()) return;
  if (command == 1) {
    if (list == 0) DeleteCheckKetto(name);
    if (list == 1) DeleteCheckOwner(name);
    if (list == 2) DeleteCheckBreeder(name);
  } else if (list == 0) {
    ChooseCheckKettoType(name);
  } else if (list == 1) {
    ChooseCheckOwnerType(name);
  } else {
    ChooseCheckBreederType(name);
  }
  grid_->viewport()->update();
}

// Gathers what is known about the cell, lets BuildSumaPopup decide the state of the items, then
// applies the result by object name. The decision itself touches no widget; a new condition needs
// a field in SumaPopupIn filled in here.
void TfmSuma::pmSumaPopup() {
  SumaPopupIn in;
  for (QAction* a : popup_->actions()) {
    if (a->objectName().isEmpty() || (a->isSeparator() && ActionTag(a) >= 0)) continue;
    in.items.emplace_back(a->objectName().toStdString(), ActionTag(a));
  }
  // With more than one cell selected the details of a single horse are not looked up, and the
  // fields below keep their initial values.
  in.rangeMode = grid_->selectionModel()->selectedIndexes().size() > 1;
  const QModelIndex at = grid_->currentIndex();
  in.horse = CursorHorse();
  in.item = ItemAtColumn(at.isValid() ? at.column() : -1);
  in.clickCol = clickCol_;
  in.tab = tabs_->currentIndex();
  in.selectionTop = SelectedRows().first;
  // The link items of the last opening go first.
  BuildUmaLinkMenu(popup_, {});
  if (in.horse != nullptr && !in.rangeMode) {
    const TXuma& h = *in.horse;
    in.cellText = GetFocusedControlText(grid_);
    // Tag 2 is used here just for the yes or no answer, while the menu items pass 0 or 1 to open
    // the file.
    in.externalFile = !in.cellText.empty() && ShowExternalFile(in.cellText, {}, {}, ExternalDataKind(in.item), this, 2);
    in.trainerShortName = std::string(TrimBlanks(h.Chok.KCName.view()));
    in.checkHorse = CheckHorses().FindCheckHorse(h.UXCode.view()) >= 0;
    // The list numbers are those of CheckListItemClick, so an entry is looked up in the same list
    // that its command will change.
    in.onCheckList = [](int list, std::string_view name) {
      return (list == 0 ? FindCheckKetto(name) : list == 1 ? FindCheckOwner(name) : FindCheckBreeder(name)) >= 0;
    };
    BuildUmaLinkMenu(popup_, in.cellText);
  }
  const std::map<std::string, SumaPopupItem> state = BuildSumaPopup(in);
  for (QAction* a : popup_->actions()) {
    const auto f = state.find(a->objectName().toStdString());
    // Actions without an entry, such as the unnamed separators, stay as they are.
    if (f == state.end()) continue;
    const SumaPopupItem& it = f->second;
    a->setVisible(it.visible);
    a->setEnabled(it.enabled);
    // The tag set here is what the check list items read back through ActionTag when clicked, and
    // so selects the sire.
    a->setData(it.tag);
    if (!it.caption.empty()) {
      // The shortcut shown after the caption stays.
      const qsizetype tab = a->text().indexOf(QLatin1Char('\t'));
      // For "A\tCtrl+D" and a new caption "B" the text becomes "B\tCtrl+D"; an item without a tab
      // gets the caption alone.
      a->setText(ToQString(it.caption) + (tab >= 0 ? a->text().mid(tab) : QString()));
    }
  }
}

// ---- the race history ----

void TfmSuma::OpenRaceHistory(bool markedOnly, int kind) {
  if (list_.Horses.empty()) return;
  ShowCursorStatus();
  // The group is built from the whole list or from the marked horses only. The multi-owner setting
  // is read at each call.
  SumaHistoryGroup group = BuildSumaHistoryGroup(list_, markedOnly, SumaMultiOwnerMode());
  if (group.rows.empty()) return;
  DispSumaGroupReq req;
  // A history of marked horses is never sent as one of several owners, whatever the group says.
  req.severalOwners = group.severalOwners && !markedOnly;
  // The rows are moved into a shared vector, so copying the request does not copy the horses, and
  // group.rows must not be used after this.
  req.rows = std::make_shared<std::vector<TXuma>>(std::move(group.rows));
  req.kind = kind;
  Vlm().Screens().Call(req, {node(), this});
}

void TfmSuma::spbDlogClick() { OpenRaceHistory(false, -1); }

void TfmSuma::mmMarkDlogClick() {
  // Marks are counted afresh, so the test does not depend on a count taken before the last change.
  list_.CountMarks();
  if (list_.MarkCount > 0) OpenRaceHistory(true, -1);
}

void TfmSuma::mmDlogJ3AllClick(int tag) { OpenRaceHistory(false, tag); }

// Takes a position from 0 and keeps the current column, or uses the first if there is no current
// cell. A position outside the list is ignored.
void TfmSuma::GotoListIndex(int position) {
  if (position < 0 || position >= list_.count()) return;
  const QModelIndex at = grid_->currentIndex();
  grid_->setCurrentIndex(model_->index(position, at.isValid() ? at.column() : 0));
  // The status is brought up to date here because a move from code has no key release to do it.
  ShowCursorStatus();
}

void TfmSuma::mnDispTopClick() {
  if (list_.count() > 0) GotoListIndex(0);
}

void TfmSuma::mnDispBottomClick() {
  if (list_.count() > 0) GotoListIndex(list_.count() - 1);
}

// ---- keys ----

bool TfmSuma::NavigationKey(QEvent* event) {
  // True means the key was used up here; false lets it go on to its usual receiver.
  if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
  const auto* k = static_cast<QKeyEvent*>(event);
  const bool shift = (k->modifiers() & Qt::ShiftModifier) != 0;
  const bool ctrl = (k->modifiers() & Qt::ControlModifier) != 0;
  // Both press and release of Shift or Ctrl redraw the function key row, and the key itself is
  // passed on.
  if (k->key() == Qt::Key_Shift || k->key() == Qt::Key_Control) {
    Vlm().UpdateFunctionKeyRow(shift, ctrl);
    return false;
  }
  // Cursor keys are handled on release, when the grid has already moved the cursor on the press.
  // With Ctrl held the message panel stays.
  if (event->type() != QEvent::KeyPress) {
    // The cursor moved by a key: its status, and the message panel goes.
    const int key = k->key();
    if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right ||
        key == Qt::Key_PageUp || key == Qt::Key_PageDown || key == Qt::Key_Home || key == Qt::Key_End) {
      ShowCursorStatus();
      if (!ctrl) HideMessagePanel();
    }
    return false;
  }
  switch (k->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: {
      const QModelIndex at = grid_->currentIndex();
      // Without a current cell Enter does nothing, but it is still used up.
      if (!at.isValid()) return true;
      clickCol_ = at.column();
      // Model rows count from 0 and clickRow from 1, so the first row becomes 1; a 0 would make
      // dgSuma1DblClick return at once.
      delegate_->clickRow = at.row() + 1;
      dgSuma1DblClick();
      return true;
    }
    case Qt::Key_Slash:
      // Only the slash on the number pad works like Escape; the one on the main keys is passed on.
      if ((k->modifiers() & Qt::KeypadModifier) == 0) return false;
      [[fallthrough]];
    case Qt::Key_Escape:
      // With several cells selected, the first press reduces the selection to the current cell and
      // the next one closes the window.
      if (grid_->selectionModel()->selectedIndexes().size() > 1) {
        grid_->selectionModel()->select(grid_->currentIndex(), QItemSelectionModel::ClearAndSelect);
      } else {
        close();
      }
      return true;
    case Qt::Key_Space: {
      const int n = tabs_->count();
      // Wraps at both ends. With 10 tabs, tab 9 goes to (9 + 1) % 10 = 0, and with Shift tab 0
      // goes to (0 + 9) % 10 = 9; adding n - 1 avoids a negative remainder.
      tabs_->setCurrentIndex((tabs_->currentIndex() + (shift ? n - 1 : 1)) % n);
      // Focus goes back to the grid so that the next key is meant for the list.
      grid_->setFocus();
      return true;
    }
    case Qt::Key_D:
      // A plain D or C is not a command here and is passed on.
      if (!ctrl) return false;
      pmDumaClick(true);
      return true;
    case Qt::Key_C:
      if (!ctrl) return false;
      pmCopyClick();
      return true;
    default: return false;
  }
}

}  // namespace zelq
