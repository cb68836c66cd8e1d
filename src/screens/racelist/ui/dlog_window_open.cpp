/*
 * Opens the data behind a race list row and hands the races in range over to other screens. Pop-up
 * commands and double clicks are first translated into a RowOpen, which Open then runs; marks and
 * row texts go to DlogMarkEdits instead. The pop-up is built once, and each opening decides again
 * which items show, from the grid it belongs to, the cursor cell and the tab. The object must be
 * created after DlogMarkEdits, since it wraps the double-click handler that one installs.
 */
#include "screens/racelist/ui/dlog_window_open.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>

#include "app/function_keys.h"
#include "app/tvlm.h"
#include "app/ui/shared_menus.h"
#include "foundation/clipboard.h"
#include "foundation/cp932.h"
#include "foundation/input_dialogs.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_trim.h"
#include "foundation/ui/focused_text.h"
#include "foundation/ui/qt_text.h"
#include "screens/racelist/dlog_list_columns.h"
#include "screens/racelist/dlog_row_race_commands.h"
#include "screens/racelist/dlog_sum_engine.h"
#include "screens/racelist/ui/dlog_list_view.h"
#include "screens/racelist/ui/dlog_sum_view.h"
#include "screens/racelist/ui/dlog_window.h"
#include "screens/racelist/ui/dlog_window_marks.h"
#include "app/screen_registry.h"
#include "screens/racelist/ui/dlog_grid.h"

namespace zelq {
namespace {

// Negative tags hide an item unless a rule shows it.
constexpr const char* kTag = "dlogTag";

// Inserts above `before`; with nullptr Qt appends at the end. The tag is read by pmMainPopup: 0 or
// more is shown by default, a negative one stays hidden until a rule there turns it on.
QAction* AddItem(QMenu* menu, QAction* before, const char* name, const char8_t* text, int tag = 0) {
  auto* a = new QAction(Q(text), menu);
  a->setObjectName(QString::fromLatin1(name));
  a->setProperty(kTag, tag);
  menu->insertAction(before, a);
  return a;
}

// A named separator can be shown and hidden together with its group; an unnamed one follows the
// general rule for untagged items.
QAction* AddSeparator(QMenu* menu, QAction* before, const char* name = nullptr) {
  auto* a = new QAction(menu);
  a->setSeparator(true);
  if (name != nullptr) a->setObjectName(QString::fromLatin1(name));
  menu->insertAction(before, a);
  return a;
}

// DlogMarkEdits makes itself a child of the window, so looking through the direct children finds
// it. The callers handle nullptr by doing nothing.
DlogMarkEdits* MarkEditsOf(TfmDlog* w) {
  for (QObject* o : w->children()) {
    if (auto* m = dynamic_cast<DlogMarkEdits*>(o)) return m;
  }
  return nullptr;
}

// Eight cell items in all: 12, 130, 131 and the five from 176 to 180.
bool IsMarkCellItem(int item) { return item == 12 || item == 130 || item == 131 || (item >= 176 && item <= 180); }

}  // namespace

DlogOpenMenu::DlogOpenMenu(TfmDlog* window, QMenuBar* bar, QMenu* popup)
    : QObject(window), w_(window), popup_(popup) {
  AddPopupItems(popup);
  AddViewItems(bar);
  // "レース集計" beside the reading buttons.
  if (auto* readZen = w_->findChild<QPushButton*>(QStringLiteral("spbReadZen"))) {
    // The new button joins the layout that holds "spbReadZen". Without that button or a layout
    // around it, the command is reachable by menu and key only.
    if (QLayout* tools = readZen->parentWidget()->layout()) {
      auto* drnk = new QPushButton(Q(u8"レース集計"), readZen->parentWidget());
      drnk->setObjectName(QStringLiteral("spbDRNK"));
      drnk->setFocusPolicy(Qt::NoFocus);
      drnk->setToolTip(Q(u8"レース集計 (F7)"));
      tools->addWidget(drnk);
      connect(drnk, &QPushButton::clicked, this, [this] { HandOverClick(HandOver::kDrnk, false); });
    }
  }
  DlogListView* list = w_->listView();
  // Enter on a cell takes the same path as the routed double click, including the mark pop-up and
  // the text editors.
  list->onEnter = [this](int tag) { dgDlog1DblClick(tag); };
  // A press on a mark cell has opened its chooser already; the double click
  // adds nothing to it.
  auto before = list->onCellDoubleClick;
  // The earlier handler is kept by value and asked first. True means the double click is dealt
  // with, so mark cells return true here and are not opened a second time.
  list->onCellDoubleClick = [before](int tag, int item) {
    if (before && before(tag, item)) return true;
    return IsMarkCellItem(item) || item == 13 || item == 186 || item == 187;
  };
}

// All items go above what the pop-up held on entry: `first` is fixed before anything is inserted,
// so they appear in the order written here. In an empty pop-up `first` is nullptr and they are
// simply appended.
void DlogOpenMenu::AddPopupItems(QMenu* popup) {
  QAction* first = popup->actions().isEmpty() ? nullptr : popup->actions().front();
  auto command = [this](QAction* a, RowCommand c) {
    connect(a, &QAction::triggered, this, [this, c] { RunCommand(c); });
  };
  command(AddItem(popup, first, "pmDispSeiseki", u8"成績データの表示"), RowCommand::kSeiseki);
  command(AddItem(popup, first, "pmDispDen", u8"出馬表の表示"), RowCommand::kDen);
  command(AddItem(popup, first, "pmDispUmaData", u8"馬データの表示"), RowCommand::kUmaData);
  // Shares its command with the item above and differs only in its tag of -1, which leaves it to
  // the developer rule in pmMainPopup.
  command(AddItem(popup, first, "pmDispUmaDataOld", u8"馬データOLDの表示", -1), RowCommand::kUmaData);
  command(AddItem(popup, first, "pmDispKisiData", u8"騎手データの表示"), RowCommand::kKisiData);
  // The tag 1 has the same effect as 0 here, since the visibility test is "at least 0".
  command(AddItem(popup, first, "pmDispChokData", u8"調教師データの表示", 1), RowCommand::kChokData);
  connect(AddItem(popup, first, "pmDumpUIX", u8"馬データインデックスのダンプ", -1), &QAction::triggered, this,
          [this] { pmDumpUIXClick(); });
  AddSeparator(popup, first, "pmZenBar");
  command(AddItem(popup, first, "pmDispZenRace", u8"前走成績データの表示"), RowCommand::kZenRace);
  command(AddItem(popup, first, "pmDispZenKishu", u8"前走騎手データの表示"), RowCommand::kZenKishu);
  AddSeparator(popup, first);
  connect(AddItem(popup, first, "pmSetStartDate", u8"集計開始日に設定する"), &QAction::triggered, this,
          [this] { pmSetDateClick(false); });
  connect(AddItem(popup, first, "pmSetEndDate", u8"集計終了日に設定する"), &QAction::triggered, this,
          [this] { pmSetDateClick(true); });
  AddSeparator(popup, first);
  QAction* copy = AddItem(popup, first, "pmCopy", u8"クリップボードにコピーする(&C)");
  copy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
  connect(copy, &QAction::triggered, this, [this] {
    // The grid is worked out when the command runs, not when the menu is built, because the pop-up
    // serves three grids.
    if (QTableView* g = PopupGrid()) CopyToClipboard(GetFocusedControlText(g));
  });
  AddSeparator(popup, first, "ILinkUmaDummyS");
  AddSeparator(popup, first, "ILinkUmaDummyE");
  // The race's video and its paddock video, for the cursor row's race.
  const auto viewerItem = [this](QAction* a, bool paddock) {
    // Overrides the default tag 0 from AddItem, so both video items stay hidden unless the viewer
    // is enabled.
    a->setProperty(kTag, -1);
    connect(a, &QAction::triggered, this, [this, paddock] {
      PlayListRowVideo(w_->listView()->shared().data, w_->listView()->curRow, paddock);
    });
  };
  viewerItem(AddItem(popup, first, "pmLinkRacingViewer", u8"このレースの映像をレーシングビュアーで再生"), false);
  viewerItem(AddItem(popup, first, "pmLinkRacingViewerP", u8"このレースのパドック映像をレーシングビュアーで再生"),
             true);
  raceLinks_ = new QMenu(Q(u8"このレースのインターネットリンク"), popup);
  raceLinks_->setObjectName(QStringLiteral("RaceIlink"));
  // The pop-up's list of actions holds the submenu's menuAction, so the tag has to sit there and
  // not on the QMenu itself.
  raceLinks_->menuAction()->setProperty(kTag, -1);
  // This bar stays in the submenu as a fixed mark: the links of the current race are placed
  // directly after it.
  raceLinkBar_ = raceLinks_->addSeparator();
  raceLinkBar_->setObjectName(QStringLiteral("pmILinkRaceBar"));
  popup->insertMenu(first, raceLinks_);
  AddSeparator(popup, first);
  connect(popup, &QMenu::aboutToShow, this, [this] { pmMainPopup(); });
}

// Unlike the search menu elsewhere, the view menu is not created when missing; these items are
// then left out.
void DlogOpenMenu::AddViewItems(QMenuBar* bar) {
  QMenu* view = nullptr;
  for (QAction* a : bar->actions()) {
    if (a->menu() != nullptr && a->text() == Q(u8"表示(&V)")) view = a->menu();
  }
  if (view == nullptr) return;
  view->addSeparator();
  struct Item {
    const char* name;
    const char8_t* text;
    HandOver to;
    bool marked;
  };
  // Each destination appears twice, first with all races in range, then with the marked ones only.
  // The flag and the destination are all that HandOverClick needs.
  static constexpr Item kItems[] = {
      {"mmDrnk", u8"レース集計", HandOver::kDrnk, false},
      {"N90", u8"レース集計(マークデータのみ)", HandOver::kDrnk, true},
      {"mmTana", u8"タイム分析へ", HandOver::kTana, false},
      {"N91", u8"タイム分析へ(マークデータのみ)", HandOver::kTana, true},
      {"mmPlog", u8"レース収支検索", HandOver::kPlog, false},
      {"N95", u8"レース収支検索(マークデータのみ)", HandOver::kPlog, true},
  };
  for (const Item& i : kItems) {
    QAction* a = view->addAction(Q(i.text));
    a->setObjectName(QString::fromLatin1(i.name));
    const HandOver to = i.to;
    const bool marked = i.marked;
    connect(a, &QAction::triggered, this, [this, to, marked] { HandOverClick(to, marked); });
  }
}

// Finds the grid a command refers to, from the most certain sign to the weakest: the one that
// opened the pop-up, then a visible grid with a block of cells selected, then a default by tab.
QTableView* DlogOpenMenu::PopupGrid() const {
  DlogListView* list = w_->listView();
  const QVariant tag = popup_->property("grid");
  // The comparison with both ends relies on the three grid tags being consecutive numbers.
  if (tag.isValid() && tag.toInt() >= kListGridLeft && tag.toInt() <= kListGridZen) return list->grid(tag.toInt());
  // Opened by no grid: the one holding a block of cells, else the first
  // tab's left grid or the main grid.
  for (int t : {kListGridLeft, kListGridMain, kListGridZen}) {
    if (list->grid(t)->isVisible() && HasMultiCellSelection(list->grid(t))) return list->grid(t);
  }
  return list->grid(list->tab() == 0 && list->leftPanel()->isVisible() ? kListGridLeft : kListGridMain);
}

// The column and row come from the list's shared cursor, while `tag` names the grid the event came
// from. Nothing happens before the list has a source.
void DlogOpenMenu::dgDlog1DblClick(int tag) {
  DlogListView* list = w_->listView();
  DlogGridShared& shared = list->shared();
  if (shared.source == nullptr) return;
  const int item = list->model(tag)->ItemAt(list->curCol);
  // Routing only decides what to do; `open.code` then means a mark set, a race-mark kind or a list
  // item, depending on `open.kind`.
  const RowOpen open = RouteRowDblClick(shared.data, *shared.source, tag, list->curCol, list->curRow, item);
  DlogMarkEdits* marks = MarkEditsOf(w_);
  switch (open.kind) {
    case RowOpenKind::kUmaMark: {
      if (marks == nullptr) return;
      QTableView* g = list->grid(tag);
      // visualRect is in viewport coordinates, so the corner is mapped through the viewport. The
      // pop-up then appears at the top right of the cell and leaves the mark itself in view.
      const QRect cell = g->visualRect(g->currentIndex());
      marks->PopupUmaMark(open.code, g->viewport()->mapToGlobal(cell.topRight()));
      return;
    }
    case RowOpenKind::kRaceMark:
      if (marks != nullptr) marks->mmEditRMarkClick(open.code);
      return;
    case RowOpenKind::kEditRowText:
      if (marks != nullptr) marks->dgDlog1DblClick(open.code);
      return;
    // All remaining kinds open another screen or nothing, which Open sorts out.
    default: Open(open);
  }
}

void DlogOpenMenu::RunCommand(RowCommand command) {
  DlogListView* list = w_->listView();
  const RowOpen open = RowCommandOpen(list->shared().data, list->curRow, command);
  // The result, the card and the previous run need a row under the cursor.
  if (list->curRow <= 0) return;
  Open(open);
}

// The single exit for double clicks and pop-up commands. kNone means that the cell or command
// leads nowhere for this row, and is not an error.
void DlogOpenMenu::Open(const RowOpen& open) {
  if (open.kind == RowOpenKind::kNone) return;
  RunRowOpen(open, OpenContext{w_->node(), w_});
}

// Runs at each opening in three steps: collect the state, set every item by its tag, then apply
// the special rules on top. The rules must come last, as the general pass would overwrite them.
void DlogOpenMenu::pmMainPopup() {
  QTableView* g = PopupGrid();
  DlogListView* list = w_->listView();
  const int tag = g == list->grid(kListGridLeft) ? kListGridLeft : g == list->grid(kListGridZen) ? kListGridZen
                                                                                                 : kListGridMain;
  TVLM& v = Vlm();
  MainPopupInput in;
  in.multi = HasMultiCellSelection(g);
  in.developer = v.DeveloperMode;
  in.zenLoaded = list->shared().state.zenLoaded != 0;
  in.racingViewer = v.RaceVideoEnabled;
  in.listTab = list->tab();
  in.mainItem = list->model(kListGridMain)->ItemAt(list->mainCol);
  BuildUmaLinkMenu(popup_, "");
  // With a block of cells selected there is no single cell text, so it stays empty.
  in.cellText = in.multi ? std::string() : GetFocusedControlText(g);
  const int item = list->model(tag)->ItemAt(list->curCol);
  const MainPopupView m = MainPopupState(list->shared().data, in, list->curRow, item);
  // With a block selected, only the range items and the separators remain. Otherwise range items
  // are hidden and the tag decides; an item from another builder without the property reads as 0
  // and is therefore shown.
  for (QAction* a : popup_->actions()) {
    const bool range = a->objectName().startsWith(QStringLiteral("pmRange")) || a->property("dlogRangeItem").toBool();
    if (m.rangeOnly) {
      a->setVisible(a->isSeparator() || range);
    } else {
      a->setVisible(!range && a->property(kTag).toInt() >= 0);
    }
  }
  if (m.rangeOnly) return;
  // A submenu carries its object name on the QMenu and not on its action, so both are compared;
  // "RaceIlink" is found in the second way. A name that is not in the pop-up is passed over.
  auto show = [this](const char* name, bool on) {
    for (QAction* a : popup_->actions()) {
      if (a->objectName() == QLatin1String(name) ||
          (a->menu() != nullptr && a->menu()->objectName() == QLatin1String(name))) {
        a->setVisible(on);
      }
    }
  };
  show("pmDispUmaDataOld", m.developerItems);
  show("pmDumpUIX", m.developerItems);
  show("pmCopy", m.copy);
  for (QAction* a : popup_->actions()) {
    // The caption depends on the cell under the cursor, so it is set again at each opening.
    if (a->objectName() == QLatin1String("pmCopy")) a->setText(ToQString(m.copyCaption));
  }
  if (m.copy) BuildUmaLinkMenu(popup_, in.cellText);
  for (const char* name : {"pmDispZenRace", "pmDispZenKishu", "pmZenBar"}) show(name, m.zenItems);
  show("pmLinkRacingViewer", m.racingViewer);
  show("pmLinkRacingViewerP", m.racingViewer);
  show("RaceIlink", m.raceLinks);
  if (m.raceLinks) {
    const QList<QAction*> items = raceLinks_->actions();
    // The position right after the bar: with the bar at index 0 the links start at 1.
    const int at = static_cast<int>(items.indexOf(raceLinkBar_)) + 1;
    BuildRaceLinkMenu(raceLinks_, at, m.raceLinkKey);
  }
  // These items and the ones below come from other builders of the same pop-up, which is why they
  // are addressed by name.
  for (const char* name : {"pmLogSetDispItem", "pmLogResetItemOrder", "pmChangeLogTabTitle"}) {
    show(name, m.userTabItems);
  }
  show("pmLogUnvisibleThis", m.unvisibleThis);
  show("pmLogCopyItemOrder", m.notFirstTabItems);
  show("pmLogSetFixedCol", m.notFirstTabItems);
}

// Copies the date of the cursor row's race into the tally's start or end field. Without a row, or
// without that field in the tally view, nothing changes.
void DlogOpenMenu::pmSetDateClick(bool end) {
  DlogListView* list = w_->listView();
  const long index = list->shared().data.RowToListIndex(list->curRow);
  if (index < 0) return;
  const std::string date6 = RunDate6(w_->search().Rows[static_cast<size_t>(index)]);
  auto* edit = w_->sumView()->findChild<QLineEdit*>(end ? QStringLiteral("meEndDate") : QStringLiteral("meStartDate"));
  if (edit != nullptr) edit->setText(ToQString(date6));
}

void DlogOpenMenu::pmDumpUIXClick() {
  DlogListView* list = w_->listView();
  const long index = list->shared().data.RowToListIndex(list->curRow);
  if (index < 0) return;
  // A copy is passed to the dump, so the entry in the list stays untouched. The name is taken into
  // its own string before the dump gets hold of the entry.
  UmaIndexEntry entry = w_->search().Rows[static_cast<size_t>(index)].OSUma;
  const std::string name(TrimView(entry.UXName.view()));
  const std::string text = Vlm().DumpUIX(entry);
  ShowDataDump(text, SJ(u8"馬データインデックス【") + name + SJ(u8"】"));
}

// Does nothing on an empty list. With rows but no valid range it still calls RunHandOver, with no
// keys, so the answer to "no races" is given there and not here.
void DlogOpenMenu::HandOverClick(HandOver to, bool markedOnly) {
  RaceSearch& s = w_->search();
  if (s.Rows.empty()) return;
  SumEngine& e = w_->sumView()->engine();
  // The engine is pointed at the rows before its range is set, as in AggregationRows, so first and
  // last refer to this list.
  e.rows = &s.Rows;
  const bool inRange = e.SetSumRange();
  const std::vector<std::string> keys =
      inRange ? HandOverRaceKeys(s.Rows, e.first, e.last, markedOnly, to) : std::vector<std::string>{};
  RunHandOver(keys, to, OpenContext{w_->node(), w_});
}

// True means the key was used, even if the list is empty and nothing was handed over; false lets
// the caller go on with it. The keys do the same as the unmarked view menu items.
bool DlogOpenMenu::FunctionKey(int code) {
  switch (code) {
    case kKeyF7: HandOverClick(HandOver::kDrnk, false); return true;
    case kKeyShiftF3: HandOverClick(HandOver::kPlog, false); return true;
    case kKeyShiftF7: HandOverClick(HandOver::kTana, false); return true;
    default: return false;
  }
}

}  // namespace zelq
