// The simulation window's marks: the menu "ﾏｰｸ(&M)", the duplicates of
// "編集(&E)", the race list's pop-up with its keys and the click on a row's
// date. What each command does is SimxScreen's (simx_marks.cpp).
#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTableView>

#include "app/open_requests.h"
#include "app/tvlm.h"
#include "foundation/clipboard.h"
#include "foundation/file_chooser.h"
#include "foundation/input_dialogs.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_files.h"
#include "foundation/ui/qt_text.h"
#include "screens/racelist/dlog_row_open_routing.h"
#include "screens/simulation/ui/simx_window.h"

namespace zelq {

// Builds the three menus from local tables. Those tables are gone by the time anyone clicks, so
// each slot captures its numbers by value and only `this` as a pointer. Commands that mark or
// delete rows end in MarkCommand, which ignores an empty list and redraws afterwards; the menu
// items themselves stay enabled.
void TfmSIMX::BuildMarkMenus(QMenuBar* bar) {
  // Name and caption are turned into QStrings inside the call, so a caller may pass the c_str() of
  // a temporary string, as the loops below do. With `this` as the context object the connection
  // ends with the window.
  const auto item = [this](QMenu* m, const char* name, const char8_t* text, auto run) {
    QAction* a = m->addAction(Q(text));
    a->setObjectName(QString::fromLatin1(name));
    connect(a, &QAction::triggered, this, run);
    return a;
  };
  QMenu* edit = bar->addMenu(Q(u8"編集(&E)"));
  edit->setObjectName(QStringLiteral("mmEdit"));
  // The argument of Duplicates picks both the action and the unit: 1 and 0 delete extra data rows
  // and extra races here, while 3 and 2 in the mark menu only mark them. Mixing up the pairs would
  // turn a mark into a deletion.
  item(edit, "mmDelDupData", u8"重複データを１件残して他を削除する",
       [this] { MarkCommand([this] { screen_.Duplicates(1); }); });
  item(edit, "mmDelDupRace", u8"重複レースを１件残して他を削除する",
       [this] { MarkCommand([this] { screen_.Duplicates(0); }); });

  // The races handed to the meeting analysis and the profit-and-loss search.
  QMenu* links = bar->addMenu(Q(u8"一覧(&L)"));
  links->setObjectName(QStringLiteral("mmLinks"));
  // `set` picks the rows as in the lists further down (0 for all races, 1 for hits, 4 for marked
  // ones) and `to` picks the receiver. LinkRaceKeys is also told whether the receiver is kPlog, so
  // the keys must be fetched for the same target they are sent to.
  const struct {
    const char* name;
    const char8_t* text;
    int set;
    HandOver to;
  } handOvers[] = {
      {"mmDispDrnk0", u8"レース集計", 0, HandOver::kDrnk},
      {"mmDispDrnk1", u8"レース集計(的中レースのみ)", 1, HandOver::kDrnk},
      {"mmDispDrnk4", u8"レース集計(マークしたレースのみ)", 4, HandOver::kDrnk},
      {"mmDispPlog0", u8"レース収支検索", 0, HandOver::kPlog},
      {"mmDispPlog1", u8"レース収支検索(的中レースのみ)", 1, HandOver::kPlog},
      {"mmDispPlog4", u8"レース収支検索(マークしたレースのみ)", 4, HandOver::kPlog},
  };
  for (const auto& h : handOvers) {
    const int set = h.set;
    const HandOver to = h.to;
    item(links, h.name, h.text, [this, set, to] {
      if (screen_.RowCount() == 0) return;
      RunHandOver(screen_.LinkRaceKeys(set, to == HandOver::kPlog), to, OpenContext{node(), this});
    });
  }

  // The rows' races and runners in the race search.
  links->addSeparator();
  // The set number goes unchanged to SimxScreen::ListKeys. The values are not consecutive: after
  // 0, 1 and 2 the marked races are 4, so a position in this table can't stand in for the number.
  const struct {
    const char* name;
    const char8_t* text;
    int set;
  } sets[] = {{"mmDispAll", u8"全レース一覧", 0},
              {"mmDispHit", u8"的中レース一覧", 1},
              {"mmDispMiss", u8"不的中レース一覧", 2},
              {"mmDispMarked", u8"マークしたレースをレース検索で一覧", 4}};
  // Each of the four sets gets a submenu with all eight of these lists. Family and unit also make
  // the object name: set "mmDispHit" with family 1 and unit 2 gives "mmDispHit_12", so a pair must
  // stay unique within the table.
  const struct {
    const char8_t* text;
    int family, unit;
  } lists[] = {{u8"1着馬", 0, 0},
               {u8"全馬", 0, 1},
               {u8"A馬", 1, 0},
               {u8"B馬", 1, 1},
               {u8"A+B馬", 1, 2},
               {u8"単複馬", 2, 0},
               {u8"馬券対象馬(枠連以外)", 2, 1},
               {u8"A,B馬以外の馬券対象馬(枠連以外)", 2, 2}};
  for (const auto& set : sets) {
    QMenu* sub = links->addMenu(Q(set.text));
    sub->setObjectName(QString::fromLatin1(set.name));
    for (const auto& l : lists) {
      const int family = l.family, unit = l.unit, which = set.set;
      item(sub, StrFormat("%s_%d%d", set.name, family, unit).c_str(), l.text,
           [this, family, unit, which] { ShowInRaceList(family, unit, which); });
    }
  }

  QMenu* mark = bar->addMenu(Q(u8"ﾏｰｸ(&M)"));
  mark->setObjectName(QStringLiteral("mmMark"));
  // The last row is worked out at the click, not when the menu is built, because the number of
  // rows changes. MarkRange takes both ends inclusive, so 5 rows give 0 to 4; an empty list never
  // gives -1, since MarkCommand returns before running the operation.
  const auto all = [this](int op) {
    MarkCommand([this, op] { screen_.MarkRange(op, 0, screen_.RowCount() - 1); });
  };
  item(mark, "mmMarkAll", u8"全レースをマークする", [all] { all(SimxScreen::kMarkAll); });
  item(mark, "mmUnmarkAll", u8"全レースのマークをクリアする", [all] { all(SimxScreen::kMarkClear); });
  item(mark, "mmInvertMarks", u8"全レースのマークを反転する", [all] { all(SimxScreen::kMarkInvert); });
  mark->addSeparator();
  item(mark, "mmMarkHit", u8"的中しているレースをマークする", [all] { all(SimxScreen::kMarkHits); });
  item(mark, "mmMarkMiss", u8"的中していないレースをマークする", [all] { all(SimxScreen::kMarkMisses); });
  mark->addSeparator();
  item(mark, "mmMarkHitPay", u8"的中配当合計の範囲を指定してマークする",
       [this] { MarkByRangeClick(140); });
  item(mark, "mmMarkReturn", u8"回収率の範囲を指定してマークする",
       [this] { MarkByRangeClick(595); });
  // A tag selects both the question asked and the value compared, and it names the action. Each
  // popularity tag is the tag of the matching pay plus 150, for example 104 and 254 for "馬単", so
  // the two submenus can share the prefix "mmMarkPay" without a clash.
  const struct {
    const char8_t* text;
    int tag;
  } pays[] = {{u8"単勝", 100},         {u8"複勝(どれか)", 101}, {u8"複勝(全て)", 106},
              {u8"枠連", 102},         {u8"馬連", 103},         {u8"ワイド(どれか)", 107},
              {u8"ワイド(全て)", 108}, {u8"馬単", 104},         {u8"３連複", 105},
              {u8"３連単", 109}},
    popularity[] = {{u8"単勝人気(１着馬人気)", 250},
                    {u8"複勝人気(どれか)", 251},
                    {u8"複勝人気(全て)", 256},
                    {u8"枠連人気", 252},
                    {u8"馬連人気", 253},
                    {u8"ワイド人気(どれか)", 257},
                    {u8"ワイド人気(全て)", 258},
                    {u8"馬単人気", 254},
                    {u8"３連複人気", 255},
                    {u8"３連単人気", 259}};
  QMenu* byPay = mark->addMenu(Q(u8"配当範囲を指定してマークする"));
  for (const auto& p : pays) {
    const int tag = p.tag;
    item(byPay, StrFormat("mmMarkPay%d", tag).c_str(), p.text,
         [this, tag] { MarkByRangeClick(tag); });
  }
  QMenu* byNinki = mark->addMenu(Q(u8"配当人気範囲を指定してマークする"));
  for (const auto& p : popularity) {
    const int tag = p.tag;
    item(byNinki, StrFormat("mmMarkPay%d", tag).c_str(), p.text,
         [this, tag] { MarkByRangeClick(tag); });
  }
  QMenu* byId = mark->addMenu(Q(u8"レースIDを読み込んでマークする"));
  item(byId, "mmRaceIDMarkFromFile", u8"ファイルから読み込む", [this] { MarkRaceIdsClick(0); });
  item(byId, "mmRaceIDMarkFromClipboard", u8"クリップボードから読み込む",
       [this] { MarkRaceIdsClick(1); });
  mark->addSeparator();
  item(mark, "mmMarkDupData", u8"重複データをマークする",
       [this] { MarkCommand([this] { screen_.Duplicates(3); }); });
  item(mark, "mmMarkDupRace", u8"重複レースをマークする",
       [this] { MarkCommand([this] { screen_.Duplicates(2); }); });
  mark->addSeparator();
  // The flag says which rows go: true deletes the marked ones, false the unmarked ones.
  item(mark, "mmDelMarkData", u8"マークしたデータを削除する",
       [this] { MarkCommand([this] { screen_.DeleteMarkedRows(true); }); });
  item(mark, "mmDelUnmarkData", u8"マークしていないデータを削除する",
       [this] { MarkCommand([this] { screen_.DeleteMarkedRows(false); }); });
}

// Needs grid_ to exist already, as it adds actions to the grid and installs the filter on its
// viewport. An entry without a name is a separator. The tag is handed to MarkCursorRange together
// with the cursor row, so both the menu and the keys take the same path.
void TfmSIMX::BuildRowMenu() {
  rowMenu_ = new QMenu(this);
  rowMenu_->setObjectName(QStringLiteral("pmSimx1"));
  const struct {
    const char* name;
    const char8_t* text;
    int tag;
    QKeySequence keys;
  } items[] = {
      {"pmMarkThisData", u8"この行のマークを反転する", 2, QKeySequence(Qt::CTRL | Qt::Key_M)},
      {"pmDelThisData", u8"この行のデータを削除する", 4, QKeySequence(Qt::SHIFT | Qt::Key_Delete)},
      {nullptr, nullptr, -1, {}},
      {"pmMarkUpper", u8"カーソル以上のデータをマークする", 0, {}},
      {"pmMarkLower", u8"カーソル以下のデータをマークする", 1, {}},
      {"pmUnmarkUpper", u8"カーソル以上のデータのマークをクリアする", 20, {}},
      {"pmUnmarkLower", u8"カーソル以下のデータのマークをクリアする", 21, {}},
      {nullptr, nullptr, -1, {}},
      {"pmDelUpper", u8"カーソル以上のデータを削除する", 40, {}},
      {"pmDelLower", u8"カーソル以下のデータを削除する", 41, {}},
  };
  for (const auto& it : items) {
    if (it.name == nullptr) {
      rowMenu_->addSeparator();
      continue;
    }
    QAction* a = rowMenu_->addAction(Q(it.text));
    a->setObjectName(QString::fromLatin1(it.name));
    a->setShortcut(it.keys);
    // The keys act in the race list while the menu is closed.
    if (!it.keys.isEmpty()) {
      // The default context would let the keys work anywhere in the window. This one limits them
      // to the widgets the action was added to and their children, which is why the action is also
      // added to the grid; otherwise Shift+Delete pressed elsewhere could delete a row.
      a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
      grid_->addAction(a);
    }
    const int tag = it.tag;
    connect(a, &QAction::triggered, this, [this, tag] {
      // The row is read when the action runs, so a key press uses the cursor of that moment.
      // Without a current cell row 0 stands in, and it exists because MarkCommand has already
      // turned away an empty list.
      const int cursor = grid_->currentIndex().isValid() ? grid_->currentIndex().row() : 0;
      MarkCommand([this, tag, cursor] { screen_.MarkCursorRange(tag, cursor); });
    });
  }
  grid_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(grid_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    if (screen_.RowCount() == 0) return;
    const QModelIndex cell = grid_->indexAt(at);
    // The actions work from the current row, so the cell under the pointer has to become current
    // before the menu opens. A point outside the cells leaves the cursor where it was.
    if (cell.isValid()) grid_->setCurrentIndex(cell);
    rowMenu_->popup(grid_->viewport()->mapToGlobal(at));
  });
  // Mouse events of a table view arrive at its viewport, not at the view itself, and MarkClick
  // compares the watched object with this viewport.
  grid_->viewport()->installEventFilter(this);
}

// Returns false on every path, so the view still handles the press. Only MouseButtonPress counts:
// the second press of a double click arrives as another event type, so a double click on a date
// toggles the mark once.
bool TfmSIMX::MarkClick(QObject* watched, QEvent* event) {
  if (watched != grid_->viewport() || event->type() != QEvent::MouseButtonPress) return false;
  const auto* m = static_cast<QMouseEvent*>(event);
  if (m->button() != Qt::LeftButton) return false;
  const QModelIndex cell = grid_->indexAt(m->position().toPoint());
  // A click on a row's date toggles its mark; the click still moves the cursor.
  if (cell.isValid() && screen_.ItemAt(cell.column()) == 0) {
    // Only a mark has changed and the rows are the same, so a repaint of the viewport is enough
    // here in place of the full Refresh that MarkCommand does.
    screen_.ToggleRowMark(cell.row());
    grid_->viewport()->update();
    ShowSummary();
  }
  return false;
}

void TfmSIMX::ShowInRaceList(int family, int unit, int set) {
  if (screen_.RowCount() == 0) return;
  const std::vector<std::string> keys = screen_.ListKeys(family, unit, set);
  // Nothing of that set (or the style names no such horse): said as the
  // race list's hand-overs say it.
  if (keys.empty()) {
    Vlm().messenger().Show(SJ(u8"データがありません"), MessageKind::kInformation);
    return;
  }
  // Each key is closed by a line break, the last one too: two keys a and b give "a\r\nb\r\n".
  std::string lines;
  for (const std::string& k : keys) lines += k + "\r\n";
  DispRaceListDlogExReq req;
  req.keys = lines;
  // "1着馬" and "全馬" set the finishing range; the runner lists take every run.
  req.preset = family == 0 ? (unit == 0 ? 1 : 28) : 0;
  Vlm().Screens().Call(req, OpenContext{node(), this});
}

// The common path of the commands that may change many rows. The operation runs first, then the
// grid and the summary are brought up to date, since it may have deleted rows or altered marks.
// Nothing happens on an empty list, and several callers rely on that for their row numbers.
void TfmSIMX::MarkCommand(const std::function<void()>& op) {
  if (screen_.RowCount() == 0) return;
  op();
  Refresh();
  ShowSummary();
}

void TfmSIMX::MarkByRangeClick(int tag) {
  if (screen_.RowCount() == 0) return;
  SimxScreen::MarkAsk ask = SimxScreen::MarkRangeAsk(tag);
  // The dialog opens with the full range allowed for this tag. The same two variables then carry
  // the range to MarkByRange, while ask keeps the limits. If the dialog returns false, no mark
  // changes.
  int low = ask.low, high = ask.high;
  if (!InputRangeEx(low, high, ask.low, ask.high, 0, "%1d", ask.prompt, ask.unit, 1,
                    screen_.large ? 1 : 0, 0, ask.step)) {
    return;
  }
  MarkCommand([this, tag, low, high] { screen_.MarkByRange(tag, low, high); });
}

void TfmSIMX::MarkRaceIdsClick(int tag) {
  if (screen_.RowCount() == 0) return;
  std::vector<std::string> lines;
  if (tag == 0) {
    const std::string name = SelectFile(0, SJ(u8"競走識別コード(レースID)ファイルの選択"), false);
    if (name.empty()) return;
    std::string text;
    LoadTextFile(name, &text);
    lines = SplitTextLines(text);
  } else {
    PasteClipboardLines(lines, false, false);
  }
  if (lines.empty()) return;
  // The count is needed for the message, so the redraw steps of MarkCommand are written out here.
  // They come before the message so that the new marks are already on screen behind it.
  const int count = screen_.MarkRaceIds(lines);
  Refresh();
  ShowSummary();
  Vlm().messenger().Show(count > 0 ? StrFormat("%d", count) + SJ(u8" 件マークしました")
                                   : SJ(u8"マッチするレースIDがありませんでした"),
                         MessageKind::kInformation);
}

}  // namespace zelq
