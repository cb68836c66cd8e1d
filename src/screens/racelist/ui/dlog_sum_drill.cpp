// The drill-down commands of the race list window and the window's part of
// the engine: questions, redraws, the clipboard and the new list window.
#include "screens/racelist/ui/dlog_sum_drill.h"

#include <QAction>
#include <QApplication>
#include <QItemSelectionModel>
#include <QMenu>
#include <QMenuBar>
#include <QTableWidget>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "foundation/clipboard.h"
#include "foundation/input_dialogs.h"
#include "foundation/messages.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "screens/racelist/dlog_sum_drill.h"
#include "screens/racelist/ui/dlog_grid.h"
#include "screens/racelist/ui/dlog_list_view.h"
#include "screens/racelist/ui/dlog_output_menu.h"
#include "screens/racelist/ui/dlog_sum_view.h"
#include "screens/racelist/ui/dlog_work_menu.h"
#include "screens/racelist/ui/dlog_window.h"
#include "screens/racelist/dlog_work_copy_stores.h"
#include "userdata/comment_edit.h"
#include "userdata/comment_import.h"

namespace zelq {
namespace {

// Each handler below that runs an engine command builds one of these on the stack, passes it to
// ApplyToSumGroup or ApplyToSumRange, and drops it on return. The engine asks, reports and redraws
// through it, so it needs no window code itself. The object keeps nothing between commands but
// what one run needs.
class DlogDrillHost : public SumDrillHost {
 public:
  explicit DlogDrillHost(TfmDlog* w) : w_(w) {}
  bool Confirm(std::string_view q) override {
    // Only an explicit yes goes ahead; every other reply counts as a refusal.
    return Vlm().messenger().Ask(q, Buttons::kYesNo, Answer::kNo) == Answer::kYes;
  }
  void BeginBusy(int total) override {
    // Qt stacks override cursors, so each BeginBusy needs exactly one EndBusy, or the hourglass
    // stays on the whole application.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    divisor_ = Vlm().BeginProgress(total, 0);
  }
  // The engine reports plain counts, and the divisor that BeginProgress returned scales them to
  // the bar: with a divisor of 4, a count of 10 becomes position 2. The lower bound of 1 prevents
  // a division by zero.
  void Progress(int done) override { Vlm().SetProgressPosition(done / std::max(divisor_, 1)); }
  void EndBusy() override {
    Vlm().EndProgress();
    QApplication::restoreOverrideCursor();
  }
  void DeleteRow(int index) override { w_->DeleteListRow(index); }
  std::string LookupWorkDataText(int list, int row) override {
    // The sign is tested before the cast, because -1 as a size_t would become a huge index.
    return row < 0 ? std::string() : w_->workMenu()->Rows().Text(list, static_cast<size_t>(row));
  }
  void SetWorkDataText(int list, int row, std::string_view text) override {
    if (row >= 0) w_->workMenu()->Rows().SetText(list, static_cast<size_t>(row), text);
  }
  bool SkipSameWorkText() override { return SkipSameImportText(); }
  std::string CommentSeparator() override { return Vlm().MainWindow.CommentSeparator; }
  int AskWorkOverwrite(int focus, std::string_view title, std::string_view oldText,
                       std::string_view newText) override {
    // The pointer refers to this call's own copy of focus, so a value written through it does not
    // get back to the engine.
    return AskCommentOverwrite(&focus, "", title, oldText, newText);
  }
  void OpenDrillList(std::string_view title, const std::vector<std::string>& keys) override {
    w_->OpenDrillList(title, keys);
  }
  void RefreshSummary() override {
    w_->listView()->RefreshListGrids();
    w_->RefreshSumKind();
  }
  // Deleting rows changes the counts as well as the grids, so the range info and the totals are
  // renewed here, which RefreshSummary leaves out.
  void RowsDeleted() override {
    w_->listView()->RefreshListGrids();
    w_->ShowRangeInfo();
    w_->ShowListTotals();
    w_->RefreshSumKind();
  }
  void Say(std::string_view m) override { Vlm().messenger().Show(m, MessageKind::kInformation); }
  void CopyText(std::string_view t) override { CopyToClipboard(t); }
  void AppendText(std::string_view t) override { AppendToClipboard(t); }
  void ShowAverages(std::string_view t) override { ShowDataDump(t, ""); }
  void SendHorses(std::string_view list) override {
    Vlm().Screens().Call(SendListToSumaReq{std::string(list), false}, OpenContext{Vlm().GeneralRoot, w_});
  }

 private:
  // Not owned; the window must outlive the command that is running.
  TfmDlog* w_;
  int divisor_ = 1;
};

// The hourglass over a work-data copy, restored on every path.
struct SumDrillWaitCursor {
  SumDrillWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~SumDrillWaitCursor() { QApplication::restoreOverrideCursor(); }
  // A copy would restore the cursor a second time and pop an override that belongs to someone
  // else.
  SumDrillWaitCursor(const SumDrillWaitCursor&) = delete;
  SumDrillWaitCursor& operator=(const SumDrillWaitCursor&) = delete;
};

struct DrillItem {
  const char8_t* caption;
  int code;
};

// The selected grid rows, top and bottom, 1-based; 0 when none.
void SelectedRows(const QTableWidget* grid, int& top, int& bottom) {
  // Starting from INT_MAX lets the first selected cell set the top. The result is a span, not a
  // set: cells in grid rows 2 and 4 give top 3 and bottom 5, and row 3 between them is included
  // though it is not selected.
  top = INT_MAX;
  bottom = 0;
  for (const QModelIndex& at : grid->selectionModel()->selectedIndexes()) {
    top = std::min(top, at.row() + 1);
    bottom = std::max(bottom, at.row() + 1);
  }
  if (bottom == 0) top = 0;
}

}  // namespace

DlogSumDrill::DlogSumDrill(TfmDlog* window) : w_(window) {}

// Built anew for every command, so the title and the display settings are those of the moment. The
// rows and the engine are handed over as pointers to the window's own objects, not as copies.
SumDrillContext DlogSumDrill::Context() const {
  SumDrillContext c;
  c.rows = &w_->search().Rows;
  c.engine = &w_->sumView()->engine();
  c.windowTitle = w_->search().GroupTitle;
  c.averages.dispKakutei = w_->listView()->shared().state.dispKakutei;
  c.averages.indexValueType = w_->listView()->shared().state.extIndexFormat4;
  // Reads through c.engine, so it has to come after the engine is set.
  c.averages.tally = c.engine->tally;
  return c;
}

// Puts the new commands above whatever the pop-up already holds, in the order of the calls below.
// Each entry goes into one of two groups, for a single cell or for a range, and the aboutToShow
// handler shows just one group at a time.
void DlogSumDrill::Build(QMenuBar* bar) {
  QMenu* popup = w_->sumView()->gridPopup();
  QTableWidget* grid = w_->sumView()->grid();
  // Taken before anything is inserted, as it is the fixed point all insertions go in front of.
  // With an empty pop-up it is null, and Qt then appends instead.
  QAction* first = popup->actions().isEmpty() ? nullptr : popup->actions().front();
  std::vector<QAction*> single, range;
  const auto item = [&](QMenu* menu, const QString& name, const char8_t* caption, auto&& act, bool isRange) {
    auto* a = new QAction(Q(caption), menu);
    a->setObjectName(name);
    QObject::connect(a, &QAction::triggered, menu, act);
    // Only direct entries of the pop-up are listed for showing and hiding; an entry of a submenu
    // disappears together with the submenu's own action.
    if (menu == popup) {
      popup->insertAction(first, a);
      (isRange ? range : single).push_back(a);
    } else {
      menu->addAction(a);
    }
    // Covers the pop-up and the submenus made by sub, which are recognised by their parent. An
    // entry added to another menu, such as the mark menu of the bar, is not disabled when no group
    // is under the pop-up.
    if (!isRange && (menu == popup || menu->parent() == popup)) groupItems_.push_back(a);
    return a;
  };
  const auto sub = [&](const char8_t* caption, bool isRange) {
    // The pop-up must be the parent, since item relies on it to find the entries that need a
    // group.
    auto* m = new QMenu(Q(caption), popup);
    popup->insertMenu(first, m);
    (isRange ? range : single).push_back(m->menuAction());
    return m;
  };
  const auto disp = [&](QMenu* menu, const char8_t* caption, int code) {
    item(menu, QStringLiteral("pmDispContents%1").arg(code), caption, [this, code] { pmDispContentsClick(code); },
         false);
  };
  // The code is the base plus the last finishing place included: base 70 gives 71 for the first
  // place, 72 for the first two and 73 for the first three, and the bare 70 means all. Callers
  // pass false for all where the pop-up already has a direct entry with the bare base.
  const auto ranges = [&](QMenu* menu, int base, bool all) {
    if (all) disp(menu, u8"全て", base);
    disp(menu, u8"１着", base + 1);
    disp(menu, u8"１～２着", base + 2);
    disp(menu, u8"１～３着", base + 3);
  };
  disp(popup, u8"該当データの一覧", 0);
  ranges(sub(u8"着順の範囲を指定して一覧", false), 0, false);
  disp(popup, u8"該当データの各平均一覧", 110);
  disp(popup, u8"該当馬を馬データ検索で一覧", 120);
  disp(popup, u8"該当データをマークする", 10);
  ranges(sub(u8"着順の範囲を指定してマークする", false), 10, false);
  ranges(sub(u8"該当データのレースIDをクリップボードにコピーする(新仕様)", false), 70, true);
  disp(popup, u8"現マークの中から該当データを絞り込む(AND)", 40);
  ranges(sub(u8"現マークの中から該当データを着順を指定して絞り込む", false), 40, false);
  disp(popup, u8"該当データのマークをクリアする", 20);
  disp(popup, u8"該当データのマークを反転させる", 30);
  disp(popup, u8"該当データを削除する", 50);
  QMenu* work = sub(u8"この項目を該当データのワークデータに整形テキスト形式でコピー", false);
  // 90 and 100 are bases, not final codes: the handler adds the answer to the import question
  // before it calls the engine.
  item(work, QStringLiteral("pmCopyToWork90"), u8"ワークデータ１", [this] { pmCopyToWorkClick(90); }, false);
  item(work, QStringLiteral("pmCopyToWork100"), u8"ワークデータ２", [this] { pmCopyToWorkClick(100); }, false);
  // These act on many groups but start from the cursor row alone, so they belong with the
  // single-cell commands.
  item(popup, QStringLiteral("mmMarkCursorUpper0"), u8"カーソル以上の集計項目に該当するデータを一括してマークする",
       [this] { mmMarkCursorUpperClick(0); }, false);
  item(popup, QStringLiteral("mmMarkCursorUpper1"), u8"カーソル以下の集計項目に該当するデータを一括してマークする",
       [this] { mmMarkCursorUpperClick(1); }, false);

  const auto rangeItem = [&](QMenu* menu, const char8_t* caption, int code) {
    item(menu, QStringLiteral("pmRangeMark%1").arg(code), caption, [this, code] { pmRangeMarkClick(code); }, true);
  };
  rangeItem(popup, u8"選択範囲の行の該当元データを一括してマーク", 10);
  QMenu* rm = sub(u8"選択範囲の行の該当元データを着順範囲を指定して一括マーク", true);
  rangeItem(rm, u8"１着", 11);
  rangeItem(rm, u8"１～２着", 12);
  rangeItem(rm, u8"１～３着", 13);
  rangeItem(popup, u8"選択範囲の行の該当元データを一括してマークをクリア", 20);
  rangeItem(popup, u8"選択範囲の行の該当元データを一括して削除する", 60);
  QMenu* rc = sub(u8"選択範囲の行の該当元データのレースIDをクリップボードにコピー", true);
  rangeItem(rc, u8"全て", 80);
  rangeItem(rc, u8"１着", 81);
  rangeItem(rc, u8"１～２着", 82);
  rangeItem(rc, u8"１～３着", 83);
  QMenu* rw = sub(u8"選択範囲を該当元データのワークデータに整形テキスト形式でコピー", true);
  rangeItem(rw, u8"ワークデータ１", 90);
  rangeItem(rw, u8"ワークデータ２", 100);
  // Added to neither list, so it stays visible in both states, between the new commands and the
  // older ones.
  auto* separator = new QAction(popup);
  separator->setSeparator(true);
  popup->insertAction(first, separator);

  // A selection of several cells shows the range commands alone; the
  // commands on one group need the pop-up opened over one.
  for (QAction* a : groupItems_) a->setEnabled(false);
  // Runs before each display, so visibility follows the current selection. The two lists are
  // captured by value because they are locals that end with Build.
  QObject::connect(popup, &QMenu::aboutToShow, popup, [this, grid, single, range] {
    const bool multi = HasMultiCellSelection(grid);
    for (QAction* a : single) a->setVisible(!multi);
    for (QAction* a : range) a->setVisible(multi);
    const bool over = PopupGroup() >= 0;
    for (QAction* a : groupItems_) a->setEnabled(over);
  });

  // The menu is looked up by object name, so it must already be in the bar when Build runs;
  // otherwise the command is left out.
  if (QMenu* marks = bar->findChild<QMenu*>(QStringLiteral("mmMark")); marks != nullptr) {
    marks->addSeparator();
    item(marks, QStringLiteral("mmMarkPickUp"), u8"マーク行★を別画面で一覧する", [this] { mmMarkPickUpClick(); },
         false);
  }
}

// Checks the remembered row against the present number of groups, so a row that no longer exists
// gives -1 like no row at all.
int DlogSumDrill::PopupGroup() const {
  const int row = w_->sumView()->popupRow();
  return row >= 0 && row < static_cast<int>(w_->sumView()->engine().groups.size()) ? row : -1;
}

void DlogSumDrill::pmDispContentsClick(int code) {
  if (PopupGroup() < 0) return;
  SumEngine& e = w_->sumView()->engine();
  const int row = w_->sumView()->grid()->currentRow();
  if (row < 0 || row >= static_cast<int>(e.groups.size())) return;
  // A copy, so the keys passed on stay intact even if a refresh during the command replaces the
  // engine's groups.
  const TDLDosu g = e.groups[static_cast<size_t>(row)];
  SumDrillContext c = Context();
  DlogDrillHost host(w_);
  ApplyToSumGroup(c, host, e.kind, code, false, SumGroupRef{row, g.key, g.key2, g.keyNum});
}

void DlogSumDrill::pmRangeMarkClick(int code) {
  int top = 0, bottom = 0;
  SelectedRows(w_->sumView()->grid(), top, bottom);
  SumDrillContext c = Context();
  DlogDrillHost host(w_);
  if (code == 90 || code == 100) {
    // Rows are 1-based here, so bottom may equal the number of groups. An empty selection arrives
    // as 0 and 0 and stops at the first test.
    if (top < 1 || bottom < top || bottom > static_cast<int>(c.engine->groups.size())) return;
    // The selected rows as formatted text, one line per row, kept in
    // memory: the clipboard is left as it is.
    const std::vector<std::string> lines = w_->outputMenu()->SelectedSummaryLines();
    const int choice = AskCommentImportMode(kImportAfter);
    if (choice == 0) return;
    // The import mode travels inside the code: base 100 with an answer of 2 is sent as 102. An
    // answer of 0 has already ended the command.
    ApplyToSumRange(c, host, code + choice, top, bottom, lines);
    return;
  }
  ApplyToSumRange(c, host, code, top, bottom);
}

void DlogSumDrill::pmCopyToWorkClick(int code) {
  const int row = PopupGroup();
  if (row < 0) return;
  // The line of the one cell where the pop-up was opened.
  QTableWidget* grid = w_->sumView()->grid();
  const int column = std::max(w_->sumView()->popupColumn(), 0);
  // SelectedSummaryLines works from the grid's selection, so the selection is first narrowed to
  // this one cell. It stays that way even when the question below is cancelled.
  grid->clearSelection();
  grid->setCurrentCell(row, column);
  grid->setRangeSelected(QTableWidgetSelectionRange(row, column, row, column), true);
  const std::vector<std::string> lines = w_->outputMenu()->SelectedSummaryLines();
  const int choice = AskCommentImportMode(kImportAfter);
  // The test for empty lines protects the call of front() further down.
  if (choice == 0 || lines.empty()) return;
  // Created only after the question has been answered, so the hourglass does not cover the dialog;
  // it lasts through the final refresh.
  SumDrillWaitCursor wait;
  SumEngine& e = w_->sumView()->engine();
  const TDLDosu g = e.groups[static_cast<size_t>(row)];
  SumDrillContext c = Context();
  DlogDrillHost host(w_);
  ApplyToSumGroup(c, host, e.kind, code + choice, true, SumGroupRef{row, g.key, g.key2, g.keyNum}, lines.front());
  host.RefreshSummary();
}

void DlogSumDrill::mmMarkCursorUpperClick(int tag) {
  SumEngine& e = w_->sumView()->engine();
  const int n = static_cast<int>(e.groups.size());
  // Without a current row Qt returns -1, which becomes 0 here and is rejected by the next test.
  const int cursor = w_->sumView()->grid()->currentRow() + 1;
  if (cursor < 1 || cursor > n) return;
  const std::string q = SJ(u8"カーソル") + (tag == 0 ? SJ(u8"以上") : SJ(u8"以下")) +
                        SJ(u8"の項目に該当するデータを全てマーク★しますか？");
  if (Vlm().messenger().Ask(q, Buttons::kYesNo, Answer::kNo) != Answer::kYes) return;
  SumDrillContext c = Context();
  DlogDrillHost host(w_);
  // The cursor row belongs to both directions: with 8 groups and the cursor on the fifth, tag 0
  // marks 1 to 5 and tag 1 marks 5 to 8. Code 10 is the one the range menu uses for marking whole
  // rows.
  ApplyToSumRange(c, host, 10, tag == 0 ? 1 : cursor, tag == 0 ? cursor : n);
}

void DlogSumDrill::mmMarkPickUpClick() {
  SumDrillContext c = Context();
  DlogDrillHost host(w_);
  // Needs no group under the cursor, so it passes kind 0 and an empty group reference in place of
  // the engine's kind and a real row.
  ApplyToSumGroup(c, host, 0, 0, false, SumGroupRef{0, "", "", 0});
}

}  // namespace zelq
