// The card analysis window's side of extraction and sorting: the fixed
// entries of "抽出(&S)" and "馬印▼" (each carrying its condition code), the
// three mode buttons, 解除, the opener's extraction, the title clicks and
// the key sorts with the sibling items' stop button.
#include <QApplication>
#include <QHeaderView>
#include <QMenu>
#include <QTableView>
#include <QToolButton>
#include <functional>

#include "app/tvlm.h"
#include "app/ui/shared_menus.h"
#include "foundation/mark_colors.h"
#include "foundation/messages.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/ui/menu_columns.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/qt_text.h"
#include "screens/analysis/card_analysis/aden_history.h"
#include "screens/analysis/card_analysis/aden_items.h"
#include "screens/analysis/card_analysis/aden_name_list.h"
#include "screens/analysis/card_analysis/aden_row_ops.h"
#include "screens/analysis/card_analysis/aden_select_menu.h"
#include "screens/analysis/card_analysis/aden_settings.h"
#include "screens/analysis/card_analysis/ui/aden_rows_model.h"
#include "screens/analysis/card_analysis/ui/aden_summary_model.h"
#include "screens/analysis/card_analysis/ui/aden_window.h"
#include "userdata/check_lists_state.h"
#include "userdata/marks_palette.h"

namespace zelq {

// Builds menus from a table of lines and turns their actions into operations on the rows held in
// a_. Most conditions go through Extract, which runs the engine with a fresh EngineEnv, then
// records the history and resets the grid models. A reset loses the grids' cursor, so methods that
// want to keep it note the runner first and look up its new row afterwards. Operations on the rows
// leave the summary view or do nothing while it shows. RunOpenAction replays the opener's request
// through the same methods.
void TfmAden::BuildSelectMenu(QMenu* menu) {
  // The stack holds the menus still open, with the innermost at the back. A kSub line pushes and a
  // kEnd line pops, so the table must balance them: an extra kEnd would remove the root and leave
  // back() with nothing to return.
  std::vector<QMenu*> open = {menu};
  for (const AdenMenuLine& line : AdenSelectMenu()) {
    QMenu* at = open.back();
    switch (line.kind) {
      case AdenMenuKind::kSub: {
        QMenu* sub = at->addMenu(Q(line.caption));
        open.push_back(sub);
        if (line.name != nullptr) sub->menuAction()->setObjectName(QString::fromLatin1(line.name));
        // A positive code ties the submenu to an external-index slot, code 1 to slot 0. Its
        // enabled state is worked out each time the root menu opens, because indexes can be loaded
        // or cleared after the menu is built.
        if (line.code > 0) {
          const size_t slot = static_cast<size_t>(line.code - 1);
          connect(menu, &QMenu::aboutToShow, this,
                  [this, sub, slot] { sub->menuAction()->setEnabled(a_.ExtIndexCount[slot] > 0); });
        }
        break;
      }
      case AdenMenuKind::kEnd:
        open.pop_back();
        break;
      case AdenMenuKind::kSep:
        at->addSeparator();
        break;
      case AdenMenuKind::kCode: {
        QAction* a = at->addAction(Q(line.caption));
        const int code = line.code;
        a->setObjectName(line.name != nullptr ? QString::fromLatin1(line.name)
                                              : QStringLiteral("mnSel%1").arg(code));
        a->setData(code);
        // The check types of jockeys (400-411) and trainers (450-461) in
        // their colours.
        if ((code >= 400 && code <= 411) || (code >= 450 && code <= 461)) {
          // Both ranges start at a multiple of 50, so the remainder gives the same colours to
          // both: 400 and 450 give 1, 411 and 461 give 12.
          a->setIcon(ColorSwatchIcon(MarkColorOfCode(code % 50 + 1)));
        }
        connect(a, &QAction::triggered, this, [this, code] { Extract(code); });
        break;
      }
      case AdenMenuKind::kJockey:
      case AdenMenuKind::kTrainer: {
        const bool jockey = line.kind == AdenMenuKind::kJockey;
        QAction* a = at->addAction(Q(line.caption));
        a->setObjectName(jockey ? QStringLiteral("mnKisi") : QStringLiteral("mnChok"));
        connect(a, &QAction::triggered, this, [this, jockey] { RunFKey(jockey ? 4 : 5); });
        break;
      }
      case AdenMenuKind::kAll: {
        QAction* a = at->addAction(Q(line.caption));
        a->setObjectName(QStringLiteral("mmSelAll"));
        connect(a, &QAction::triggered, this, [this] { RunFKey(3); });
        break;
      }
      case AdenMenuKind::kReverse: {
        QAction* a = at->addAction(Q(line.caption));
        a->setObjectName(QStringLiteral("mmSelReverse"));
        connect(a, &QAction::triggered, this, [this] { mmSelReverseClick(); });
        break;
      }
      case AdenMenuKind::kSameRace: {
        QAction* a = at->addAction(Q(line.caption));
        a->setObjectName(QStringLiteral("mmSameRaceAll"));
        connect(a, &QAction::triggered, this, [this] {
          if (SummaryView()) SetSummaryView(false);
          // A non-empty result is the reason nothing was done, so it is shown and the history,
          // grids and cursor are left untouched.
          const std::string said = zelq::mmSameRaceAllClick(a_, SelMode(), EngineEnv());
          if (!said.empty()) {
            Vlm().messenger().Show(said, MessageKind::kInformation);
            return;
          }
          RecordHistory();
          RowsChanged();
          SetCursorRow(1);
        });
        break;
      }
      case AdenMenuKind::kSummary: {
        QAction* a = at->addAction(Q(line.caption));
        const int kind = line.code;
        a->setObjectName(QStringLiteral("mnSelSum%1").arg(kind));
        connect(a, &QAction::triggered, this, [this, kind] { ShowSummary(kind); });
        break;
      }
      case AdenMenuKind::kKCList:
      case AdenMenuKind::kKettoList: {
        const int tag = line.code;
        const bool sires = line.kind == AdenMenuKind::kKettoList;
        QAction* a = at->addAction(Q(line.caption));
        a->setObjectName(
            QStringLiteral("%1%2")
                .arg(sires ? QStringLiteral("mmSelByKtList") : QStringLiteral("mmSelByKCList"))
                .arg(tag));
        connect(a, &QAction::triggered, this, [this, tag, sires] { mmSelByListClick(tag, sires); });
        break;
      }
      case AdenMenuKind::kRaceMark: {
        // The chooser's tag is its condition; the data stays empty, so no
        // run over the fixed entries opens the chooser.
        const int code = line.code;
        QAction* a = at->addAction(Q(line.caption));
        a->setObjectName(QStringLiteral("mmSelRMark%1").arg(code));
        connect(a, &QAction::triggered, this, [this, code] { mmSelRMarkClick(code); });
        break;
      }
      case AdenMenuKind::kCheckType: {
        QAction* a = at->addAction(Q(line.caption));
        a->setObjectName(QStringLiteral("mmSelCheckType"));
        connect(a, &QAction::triggered, this, [this] { mmSelCheckTypeClick(); });
        break;
      }
      case AdenMenuKind::kCourseGroup: {
        const int code = line.code;
        QAction* a = at->addAction(Q(line.caption));
        a->setObjectName(code == 207 ? QStringLiteral("mmSelCourseGroup")
                                     : QStringLiteral("mmSelZenCourseGroup"));
        connect(a, &QAction::triggered, this, [this, code] { mmSelCourseGroupClick(code); });
        break;
      }
      case AdenMenuKind::kTextScan: {
        const int code = line.code;
        QAction* a = at->addAction(Q(line.caption));
        a->setObjectName(QStringLiteral("mmScanWord%1").arg(code));
        connect(a, &QAction::triggered, this, [this, code] { mmScanWordClick(code); });
        break;
      }
      case AdenMenuKind::kUMarkSet: {
        // Filled from the set's palette each time "抽出(&S)" opens.
        const int set = line.code;
        QMenu* sub = at->addMenu(Q(line.caption));
        sub->setObjectName(set == 0 ? QStringLiteral("mmZenUMark")
                                    : QStringLiteral("mmSelUMark%1").arg(set));
        connect(menu, &QMenu::aboutToShow, this, [this, sub, set] { FillSelUMarkMenu(sub, set); });
        break;
      }
      case AdenMenuKind::kCheckColor: {
        const int which = line.code;
        QAction* a = at->addAction(Q(line.caption));
        a->setObjectName(QStringLiteral("mmSelCheckColor%1").arg(which));
        connect(a, &QAction::triggered, this, [this, which] { mmSelCheckColorClick(which); });
        break;
      }
    }
  }
}

// Builds the horse mark pop-up: two groups of eight fixed conditions and eight submenus, one per
// mark set. The fixed actions are made once and merely enabled or disabled later, while the
// submenus are refilled from their palettes as the pop-up opens.
QMenu* TfmAden::BuildUmaMarkPopup() {
  auto* popup = new QMenu(this);
  popup->setObjectName(QStringLiteral("pmSelUMark"));
  static const char8_t* kAll[8] = {u8"全馬印1", u8"全馬印2", u8"全馬印3", u8"全馬印4",
                                   u8"全馬印5", u8"全馬印6", u8"全馬印7", u8"全馬印8"};
  static const char8_t* kNotDeleted[8] = {u8"全馬印1(「消」以外)", u8"全馬印2(「消」以外)",
                                          u8"全馬印3(「消」以外)", u8"全馬印4(「消」以外)",
                                          u8"全馬印5(「消」以外)", u8"全馬印6(「消」以外)",
                                          u8"全馬印7(「消」以外)", u8"全馬印8(「消」以外)"};
  // These tables run parallel to the captions, index 0 belonging to set 1. The codes are not
  // evenly spaced, so they cannot be computed from the set number, and a change to one table has
  // to keep the positions of the others.
  static constexpr int kAllCodes[8] = {115, 160, 161, 182, 183, 184, 185, 186};
  static constexpr int kNotDeletedCodes[8] = {155, 156, 157, 187, 188, 189, 190, 191};
  // The conditions "馬印１".."馬印８": the runners carrying one mark of the set.
  static constexpr int kMarkCodes[8] = {113, 158, 159, 177, 178, 179, 180, 181};
  // Remembers which set each fixed action belongs to. The handler for opening the pop-up captures
  // a copy, since this vector ends with the method.
  std::vector<std::pair<QAction*, int>> bySet;
  auto add = [this, popup, &bySet](const char8_t* caption, int code, int set) {
    QAction* a = popup->addAction(Q(caption));
    a->setData(code);
    connect(a, &QAction::triggered, this, [this, code] { Extract(code); });
    bySet.emplace_back(a, set);
  };
  for (int s = 0; s < 8; ++s) add(kAll[s], kAllCodes[s], s + 1);
  popup->addSeparator();
  for (int s = 0; s < 8; ++s) add(kNotDeleted[s], kNotDeletedCodes[s], s + 1);
  popup->addSeparator();
  std::vector<QMenu*> subs;
  for (int k = 1; k <= 8; ++k) {
    QMenu* sub = popup->addMenu(ToQString(SJ(u8"馬印") + std::to_string(k)));
    sub->setObjectName(QStringLiteral("pmSelUMark%1").arg(k));
    subs.push_back(sub);
  }
  // Each opening follows the sets in use; a set's palette fills its
  // sub-menu in columns (a disabled one keeps what it had).
  connect(popup, &QMenu::aboutToShow, this, [this, bySet, subs] {
    for (const auto& [a, set] : bySet) a->setEnabled(UmaMarkSetInUse(set));
    for (int k = 1; k <= 8; ++k) {
      QMenu* sub = subs[static_cast<size_t>(k - 1)];
      const bool on = UmaMarkSetInUse(k);
      sub->menuAction()->setEnabled(on);
      if (!on) continue;
      sub->clear();
      // Set and mark travel in one tag, set * 100 + mark, and are split again when an entry is
      // chosen: mark 7 of set 3 becomes 307, then 307 / 100 is 3 and 307 % 100 is 7. Marks must
      // stay below 100 for this to hold.
      std::vector<MenuColumnItem> items;
      for (const UmaMarkPaletteItem& m : UmaMarkPaletteItems(k, 100))
        items.push_back({ToQString(m.caption), k * 100 + m.tag, m.newColumn});
      const int code = kMarkCodes[k - 1];
      AddMenuColumns(sub, QStringLiteral("pmUMarkS"), items,
                     [this, code](int tag) { Extract(code, UmaMarkText(tag / 100, tag % 100)); });
    }
  });
  return popup;
}

// Reads the mode from the buttons themselves, so there is no second copy to keep in step.
// Narrowing is tested first and wins if both buttons are down; with neither down, or with a button
// not found, the mode is to select anew.
AdenSelMode TfmAden::SelMode() const {
  auto down = [this](const char* name) {
    const auto* b = findChild<QToolButton*>(QString::fromLatin1(name));
    return b != nullptr && b->isChecked();
  };
  if (down("spbSelMore")) return AdenSelMode::kNarrow;
  if (down("spbSelAdd")) return AdenSelMode::kAdd;
  return AdenSelMode::kReSelect;
}

// Collects the settings the engine needs from the window's flags and the check lists. It is built
// anew for each operation, so a changed option takes effect at the next extraction or sort.
AdenEngineEnv TfmAden::EngineEnv() const {
  AdenEngineEnv env;
  FillAdenTests(env);
  const FlagString& f = AdenWindowFlag();
  env.sort.withYear = f.IsOn(17);
  env.sort.kcType = f.IsOn(22);
  env.sort.jikeiNinki = f.IsOn(31);
  for (size_t k = 0; k < env.sort.workNumeric.size(); ++k) {
    // The numeric-sort switches occupy consecutive flags from 35 on: entry 0 reads flag 35, entry
    // 1 flag 36.
    env.sort.workNumeric[k] = f.IsOn(35 + static_cast<int>(k));
  }
  // The check lists' "ソート時にTypeを反映させる" of the main window.
  env.sort.sireType = CheckSires().sortOption();
  env.sort.ownerType = CheckOwners().sortOption();
  env.sort.breederType = CheckBreeders().sortOption();
  // The sibling items look every runner's siblings up: progress and the
  // main window's stop button.
  env.sort.siblingStep = [](int done, int) {
    TVLM& v = Vlm();
    v.SetProgressPosition(done);
    v.ProcessMessages();
    return v.StopRequested;
  };
  return env;
}

// Has to follow any change to the set or order of rows in a_, as both grids read from it through
// their models. Callers place the cursor after this call, not before, because the reset would
// discard it.
void TfmAden::RowsChanged() {
  fixedModel_->Reset();
  tabModel_->Reset();
  UpdateStatusLine();
}

// Runs one condition in the mode the buttons show and returns the engine's row count, or -1 if it
// did not run. A condition that did not run leaves the history and the grids alone, though its
// message is still shown.
int TfmAden::Extract(int code, std::string_view text, int ref) {
  if (SummaryView()) SetSummaryView(false);
  TVLM& v = Vlm();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // With no rows shown the count would be 0, so at least 1 is given as the progress range.
  v.BeginProgress(std::max(1, a_.RowCount()));
  const AdenExtractOutcome out = zelq::Extract(a_, SelMode(), code, text, ref, EngineEnv());
  v.EndProgress();
  QApplication::restoreOverrideCursor();
  // Shown after the wait cursor is restored, so that the message box does not appear under it.
  if (!out.message.empty()) v.messenger().Show(out.message, MessageKind::kInformation);
  if (!out.ran) return -1;
  RecordHistory();
  RowsChanged();
  // The focus goes to the left grid when it shows, else to the right one.
  if (a_.RunnerCount() > 0) {
    QTableView* g = dgAden0_->isVisible() ? dgAden0_ : dgAden1_;
    g->setFocus();
    // The test above asks whether runners are loaded at all; this one asks whether the extraction
    // left rows to stand on.
    if (g->model()->rowCount() > 0) g->setCurrentIndex(g->model()->index(0, 0));
  }
  return out.rows;
}

void TfmAden::mnSelAllClick() {
  if (SummaryView()) SetSummaryView(false);
  // The runner is noted before the rows are rebuilt, since its row number will differ afterwards.
  // Without a cursor, row 1 stands in for it.
  const int runner = a_.RowToRunner(std::max(1, CursorRow()));
  zelq::mnSelAllClick(a_, EngineEnv());
  RowsChanged();
  SetCursorRow(GotoRunnerRow(a_, runner));
}

// Sorts by a key made of an item code, plus 1000 when sorting within races. If the engine reports
// no change, the models are not reset and the cursors stay where they are.
void TfmAden::SortRows(int key) {
  // Removing the 1000 lets both kinds of sort match: key 1095 gives 95, which lies in the sibling
  // range 94 to 98. Just these keys get the progress display and the stop button.
  const bool sibling = key % 1000 >= 94 && key % 1000 <= 98;
  // The models are reset by a sort: the cursor keeps its runner and the
  // grids their columns, so that a second F11 reverses the same item.
  const int runner = CursorRunner();
  const int columns[2] = {dgAden0_->currentIndex().column(), dgAden1_->currentIndex().column()};
  TVLM& v = Vlm();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  if (sibling) {
    v.BeginProgress(std::max(1, a_.RowCount()));
    v.BeginStoppable();
    // Sibling sorts process messages while they run, so input to this window is shut off to keep
    // another command from altering the rows halfway through.
    setEnabled(false);
  }
  const bool changed = zelq::SortRows(a_, key, EngineEnv().sort);
  if (sibling) {
    setEnabled(true);
    v.EndStoppable();
    v.EndProgress();
  }
  QApplication::restoreOverrideCursor();
  if (!changed) return;
  RowsChanged();
  // Row 0 stands for "no runner" and fails the range check below, as does a column of -1 from a
  // grid that had no cursor. Such a grid is left without one.
  const int row = runner >= 0 ? GotoRunnerRow(a_, runner) : 0;
  int i = 0;
  for (QTableView* g : {dgAden0_, dgAden1_}) {
    const int column = columns[i++];
    if (row >= 1 && row <= g->model()->rowCount() && column >= 0 &&
        column < g->model()->columnCount()) {
      g->setCurrentIndex(g->model()->index(row - 1, column));
    }
  }
}

// Turns a column into a sort key through the grid's model, adding 1000 for a sort within races:
// item 12 becomes 12 or 1012. Columns outside the model are ignored, which covers clicks beyond
// the last title.
void TfmAden::TitleClicked(QTableView* grid, int column, bool byRace) {
  const auto* m = static_cast<const AdenRowsModel*>(grid->model());
  if (column < 0 || column >= m->columnCount()) return;
  SortRows(m->ItemOf(column) + (byRace ? 1000 : 0));
}

// Sorts on the column under the cursor, as a title click would. In the summary view the key goes
// to the summary's own sort; otherwise the left grid is used if it has the focus, else the right
// one. Tag 1000 asks for sorting within races.
void TfmAden::mmKeySortClick(int tag) {
  if (SummaryView()) {
    // The summary grid's cursor column; the list view has no columns.
    if (!SummaryListView()) {
      const QModelIndex at = summaryGrid()->currentIndex();
      // The summary sort counts its kinds one lower than ColumnKind does, hence the subtraction.
      // Without a cursor, column 0 is taken.
      SortSummary(sumCells_.ColumnKind(at.isValid() ? at.column() : 0) - 1);
    }
    return;
  }
  QTableView* g = dgAden0_->hasFocus() ? dgAden0_ : dgAden1_;
  const QModelIndex at = g->currentIndex();
  TitleClicked(g, at.isValid() ? at.column() : 0, tag == 1000);
}

// The cursor of both grids on grid row `row` (1-based), its column kept.
void TfmAden::SetCursorRow(int row) {
  // A row outside a grid is ignored, so callers may pass the 0 of a failed lookup. After a model
  // reset the current column is -1, which is raised to 0 to give a valid cell.
  for (QTableView* g : {dgAden0_, dgAden1_}) {
    if (row >= 1 && row <= g->model()->rowCount() && g->model()->columnCount() > 0) {
      g->setCurrentIndex(g->model()->index(row - 1, std::max(0, g->currentIndex().column())));
    }
  }
}

// The left grid is the reference for the cursor row, counted from 1, with 0 when it has no current
// cell.
int TfmAden::CursorRow() const {
  const QModelIndex at = dgAden0_->currentIndex();
  return at.isValid() ? at.row() + 1 : 0;
}

void TfmAden::BuildMarkMenu(QMenu* menu) {
  auto add = [menu](const char* name, const char8_t* caption, std::function<void()> run) {
    AddNamedItem(menu, name, Q(caption), std::move(run));
  };
  // Works on the shown rows, so it does nothing in the summary view. The helper below marks across
  // the runners whether or not they are shown, and therefore runs in either view.
  auto shown = [this](AdenMarkOp op) {
    if (SummaryView() || !MarkShownRows(a_, op)) return;
    UpdateStatusLine();
    Repaint();
  };
  auto all = [this](AdenMarkOp op) {
    MarkAllRunners(a_, op);
    UpdateStatusLine();
    Repaint();
  };
  add("mmMarkSel0", u8"現在表示されている全データをマークする(&M)",
      [shown] { shown(AdenMarkOp::kSet); });
  add("mmMarkSel1", u8"現在表示されている全データのマークをクリアする",
      [shown] { shown(AdenMarkOp::kClear); });
  add("mmMarkSel2", u8"現在表示されている全データのマーク状態を反転させる",
      [shown] { shown(AdenMarkOp::kToggle); });
  menu->addSeparator();
  add("mmClearAllMark0", u8"全データのマークをクリアする(&C)", [all] { all(AdenMarkOp::kClear); });
  add("mmClearAllMark1", u8"全データのマーク状態を反転させる", [all] { all(AdenMarkOp::kToggle); });
  menu->addSeparator();
  struct Upper {
    const char8_t* caption;
    int tag;
  };
  // The tags hold two digits: the tens choose set, clear or toggle, the units the rows up to the
  // cursor, from the cursor on, or the cursor row alone. pmMarkUpperClick takes them apart.
  for (const Upper& u : {Upper{u8"カーソル以上のデータの馬をマークする", 0},
                         Upper{u8"カーソル以下のデータの馬をマークする", 1},
                         Upper{u8"カーソル以上のデータの馬のマークをクリアする", 10},
                         Upper{u8"カーソル以下のデータの馬のマークをクリアする", 11},
                         Upper{u8"カーソル行のデータの馬をマークをオン/オフする\tCtrl+M", 22}}) {
    const int tag = u.tag;
    add(nullptr, u.caption, [this, tag] { pmMarkUpperClick(tag); });
  }
  menu->addSeparator();
  add("mnBackMark", u8"↑前のマークへカーソルを移動", [this] { GoToMark(false); });
  add("mnNextMark", u8"↓次のマークへカーソルを移動", [this] { GoToMark(true); });
}

void TfmAden::pmMarkUpperClick(int tag) {
  const int r = CursorRow();
  if (SummaryView() || r <= 0) return;
  // Both ends are inclusive. With the cursor on row 5 of 20, tag 0 marks rows 1 to 5, tag 11
  // clears rows 5 to 20, and tag 22 toggles row 5 alone.
  const int from = tag % 10 == 1 ? r : tag % 10 == 0 ? 1 : r;
  const int to = tag % 10 == 0 ? r : tag % 10 == 1 ? a_.RowCount() : r;
  const AdenMarkOp op = tag / 10 == 0   ? AdenMarkOp::kSet
                        : tag / 10 == 1 ? AdenMarkOp::kClear
                                        : AdenMarkOp::kToggle;
  MarkRows(a_, from, to, op);
  UpdateStatusLine();
  Repaint();
}

// Stores the current extraction in the history under the time of day, each part padded to two
// digits, such as 09:05:07.
void TfmAden::RecordHistory() {
  const DateTime t = Vlm().clock().Now();
  RecordExtraction(a_, history_, StrFormat("%2.2d:%2.2d:%2.2d", t.hour, t.minute, t.second));
}

// Rebuilds the history menu from the current entries. An empty history gives one disabled line
// instead of a menu with nothing in it.
void TfmAden::pmSelHistPopup(QMenu* menu) {
  menu->clear();
  if (history_.entries.empty()) {
    menu->addAction(ToQString(AdenHistoryEmptyText()))->setEnabled(false);
    return;
  }
  menu->addAction(ToQString(AdenHistoryHeading()))->setEnabled(false);
  menu->addSeparator();
  for (const AdenHistoryEntry& e : history_.entries) {
    QAction* a = menu->addAction(ToQString(e.text));
    // The entry's bit is copied into the action, because e refers into a list that may have
    // changed by the time the action runs.
    const int bit = e.bit;
    a->setData(bit);
    connect(a, &QAction::triggered, this, [this, bit] {
      if (SummaryView()) SetSummaryView(false);
      // A false result leaves the present rows in place. Going back to an entry is not itself
      // recorded, so browsing the history does not add to it.
      if (!ShowHistoryEntry(a_, history_, bit, EngineEnv())) return;
      RowsChanged();
      SetCursorRow(1);
    });
  }
}

// Replaces the rows by the engine's reversal of them. The runner under the cursor is noted first,
// and a failed reversal returns before the title, history or grids are touched.
void TfmAden::mmSelReverseClick() {
  if (SummaryView()) SetSummaryView(false);
  const int runner = a_.RowToRunner(CursorRow());
  if (!ReverseRows(a_, EngineEnv())) return;
  BuildExtractionTitle(a_, SelMode());
  RecordHistory();
  RowsChanged();
  SetCursorRow(GotoRunnerRow(a_, runner));
}

void TfmAden::pmUnSelectClick(int tag) {
  if (SummaryView()) return;
  // With the cursor on row 5 of 20, tag 0 removes row 5, tag 1 rows 1 to 5, and tag 2 rows 5 to
  // 20. Without a cursor row nothing is removed.
  const int row = CursorRow();
  if (row < 1) return;
  // Tag 0 the cursor row, 1 the rows above it and itself, 2 it and below.
  RemoveRows(a_, tag == 1 ? 1 : row, tag == 2 ? a_.RowCount() : row);
  a_.SelTitleDirty = true;
  // Removing a single row marks the title as stale but adds no history entry; removing a range
  // does both.
  if (tag != 0) RecordHistory();
  RowsChanged();
  // The list has become shorter, so the row is capped at the new count. Removing rows 18 to 20 of
  // 20 puts the cursor on 17, and an empty list gives 0, which SetCursorRow ignores.
  SetCursorRow(std::min(row, a_.RowCount()));
}

// Extracts the runners that share the value under the cursor. SameItemCondition derives the
// condition code and text from the runner and the column's item; a code of 0 or an empty text
// means the cell offers no condition, and nothing happens.
void TfmAden::pmSelItClick(QTableView* grid) {
  const QModelIndex at = grid->currentIndex();
  const int runner = at.isValid() ? a_.RowToRunner(at.row() + 1) : -1;
  if (runner < 0) return;
  const auto* m = static_cast<const AdenRowsModel*>(grid->model());
  const AdenSameItem same =
      SameItemCondition(a_.Runners[static_cast<size_t>(runner)], m->ItemOf(at.column()));
  if (same.code != 0 && !same.text.empty()) Extract(same.code, same.text, 0);
}

void TfmAden::GoToMark(bool next) {
  const int row = CursorRow();
  // A result equal to the present row, or below 1, means there is no other mark to go to, and the
  // cursor stays.
  const int to = next ? GoNextMark(a_, row) : GoPrevMark(a_, row);
  if (to != row && to >= 1) SetCursorRow(to);
}

// Carries out what the opener asked for, chosen by a_.OpenAction: 1 runs a condition, 2 shows a
// summary, 3 extracts named horses, and other values do nothing.
void TfmAden::RunOpenAction() {
  if (a_.OpenAction == 2) {
    // The count summary's list in count order.
    spbSortName_->setChecked(false);
    spbSortKura_->setChecked(true);
    spbListClick(true);
    ShowSummary(a_.OpenCode);
    return;
  }
  if (a_.OpenAction == 3) {
    // The horses the opener names by key: marked, then extracted.
    MarkByKeyList(a_, KeysOfKeyText(a_.OpenText));
    Extract(99);
    return;
  }
  if (a_.OpenAction != 1) return;
  if (a_.OpenCode > 9999) {
    // The previous runs first, then the condition of the opener.
    Repaint();
    RunFKey(30);
    // Codes above 9999 carry a request to read the previous runs on top of the condition, so 10113
    // reads first and then runs 113. The reduced code is stored back, so a later call would not
    // ask for the read again.
    a_.OpenCode %= 10000;
    // A read that did not run has said why; the condition would only ask for it.
    if (!a_.ZenLoaded) return;
  }
  Extract(a_.OpenCode, a_.OpenText, 0);
}

}  // namespace zelq
