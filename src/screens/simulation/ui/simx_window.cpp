// The bet simulation's window: the tool bar with its switches and pop-ups,
// the race list, the summary area with its mark bar, the keys and the
// notices, and the commands that open it.
#include "screens/simulation/ui/simx_window.h"

#include <QActionGroup>
#include <QApplication>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

#include "app/command_registry.h"
#include "app/function_keys.h"
#include "app/open_requests.h"
#include "app/open_screens.h"
#include "app/screen_registry.h"
#include "app/shell_geometry.h"
#include "app/tvlm.h"
#include "app/ui/child_windows.h"
#include "app/ui/font_mapping.h"
#include "app/ui/wait_window.h"
#include "foundation/clipboard.h"
#include "foundation/file_chooser.h"
#include "foundation/input_dialogs.h"
#include "foundation/refresh_codes.h"
#include "foundation/run_texts.h"
#include "foundation/screen_scale.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/enlarge_widget.h"
#include "foundation/ui/grid_cursor.h"
#include "foundation/ui/grid_model.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "screens/racelist/dlog_period_search.h"
#include "screens/racelist/ui/dlog_s1_dialog.h"
#include "screens/racelist/ui/dlog_wait_search_host.h"
#include "screens/simulation/simx_settings.h"
#include "screens/simulation/ui/simx_window_sums.h"
#include "screens/simulation/ui/simx_srsimx_window.h"
#include "userdata/marks_race.h"

namespace zelq {

namespace {

// The window is a view over one SimxScreen, screen_, which holds the rows, the switches and the
// summary texts. Searches and simulations pass through Run, which does the work under the wait
// window and afterwards brings the view buttons, the summary and the grid up to date. Refresh
// resets the model, picks the page of the stack and sets the column widths; ApplyLayout sets the
// fonts and ends in Refresh. The constructor has to build the widgets before it calls ApplyLayout
// and joins the receivers, and OpenWindow has to show the window before a simulation is started in
// it.
constexpr int kSimxImage = 3;  // its picture in the window history

}  // namespace

// The name becomes the object name, by which button() finds the button later, so it must be unique
// within the window. Without focus, a click leaves the keyboard where it was, for instance on the
// rows of the grid.
QPushButton* SimxToolButton(QWidget* parent, const char* name, const char8_t* text,
                            bool checkable) {
  auto* b = new QPushButton(Q(text), parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setFocusPolicy(Qt::NoFocus);
  b->setCheckable(checkable);
  return b;
}

namespace {

// The cells as the model gives them, with the cursor row's underline when
// "カーソル行にアンダーラインを表示する" is checked.
class SimxDelegate : public QStyledItemDelegate {
 public:
  // Keeps a reference to the screen, so a change of the underline switch or of cursorRow shows at
  // the next repaint without the delegate being told.
  SimxDelegate(SimxScreen& screen, QObject* parent)
      : QStyledItemDelegate(parent), screen_(screen) {}
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    QStyledItemDelegate::paint(painter, option, index);
    if (!screen_.underline || index.row() != screen_.cursorRow) return;
    // The view goes on to paint other cells with the same painter, so the changed pen must not
    // outlive this one.
    painter->save();
    painter->setPen(Qt::black);
    // The bottom of a QRect lies inside it: a cell 20 pixels high starting at 0 has bottom 19, and
    // the line is drawn at 18.
    const int y = option.rect.bottom() - 1;
    painter->drawLine(option.rect.left(), y, option.rect.right() + 1, y);
    painter->restore();
  }

 private:
  SimxScreen& screen_;
};

}  // namespace

TfmSIMX::TfmSIMX(QWidget* parent) : ScreenWindow("fmSIMX", parent) {
  setWindowTitle(Q(u8"馬券シミュレーション"));
  // Comes before the menus, whose check marks are read from these settings, and before
  // ApplyLayout, which takes the scale from the large switch.
  screen_.LoadSettings();
  auto* body = new QWidget(this);
  auto* layout = new QVBoxLayout(body);
  layout->setContentsMargins(2, 2, 2, 2);
  BuildMenus(body, layout);
  tools_ = new QWidget(body);
  BuildTools(tools_);
  layout->addWidget(tools_);
  stack_ = new QStackedWidget(body);
  grid_ = new QTableView(stack_);
  grid_->setObjectName(QStringLiteral("dgSimx1"));
  // The tickets' column shows as many bytes as its width holds, less two.
  cells_.ticketBytes = [this](int column) {
    // At least 1, since it is a divisor. With digits 7 pixels wide, a column of 90 pixels holds
    // 12, which leaves 10 bytes; a very narrow column still gives 1 byte.
    const int unit = std::max(1, grid_->fontMetrics().horizontalAdvance(QLatin1Char('0')));
    return static_cast<size_t>(std::max(1, grid_->columnWidth(column) / unit - 2));
  };
  model_ = new GridModel(cells_, this);
  grid_->setModel(model_);
  grid_->setItemDelegate(new SimxDelegate(screen_, grid_));
  grid_->verticalHeader()->hide();
  // The cells are cut at their edge, as the column widths are counted.
  grid_->setTextElideMode(Qt::ElideNone);
  grid_->setWordWrap(false);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->horizontalHeader()->setHighlightSections(false);
  // Brings the grid's key presses to eventFilter, where Enter opens the current cell.
  grid_->installEventFilter(this);
  BuildRowMenu();
  BuildTextOutMenu();
  AcceptBetFileDrops();
  FrameCursorCell(grid_);
  empty_ = NoDataLabel(stack_, ToQString(SimxScreen::EmptyText()));
  empty_->setObjectName(QStringLiteral("lbEmpty"));
  stack_->addWidget(grid_);
  stack_->addWidget(empty_);
  sums_ = new SimxSumPanel(screen_, stack_);
  stack_->addWidget(sums_);
  // Tab 0 is the race list, the other tabs belong to the sum panel. Refresh comes first because it
  // puts the grid on top of the stack, and the focus is meant for the visible page.
  sums_->changed = [this] {
    Refresh();
    // Back on the race list: the keys go to its rows.
    if (sums_->tab() == 0 && screen_.RowCount() > 1) grid_->setFocus();
  };
  layout->addWidget(sums_->tabs());
  layout->addWidget(stack_, 1);
  auto* summary = new QWidget(body);
  summary->setObjectName(QStringLiteral("plSummary"));
  BuildSummary(summary);
  layout->addWidget(summary);
  setWidget(body);
  connect(grid_, &QTableView::doubleClicked, this, [this](const QModelIndex&) { OpenCurrent(); });
  // The delegate compares each row with cursorRow, so the whole viewport is repainted: the line
  // has to vanish from the old row as well as appear in the new one.
  connect(grid_, &QTableView::clicked, this, [this](const QModelIndex& i) {
    screen_.cursorRow = i.row();
    if (screen_.underline) grid_->viewport()->update();
  });
  // Touches the tools, the summary labels, the empty label, the grid and the sum panel, so it can
  // run only when all of them exist.
  ApplyLayout();
  // Joined last, so that OnRefresh does not meet a half-built window.
  Vlm().receivers().Add(this);
}

// Leaves the receivers first, so that no notice reaches a window that is being taken down, then
// stores the settings that the constructor loaded.
TfmSIMX::~TfmSIMX() {
  Vlm().receivers().Remove(this);
  screen_.SaveSettings();
}

// Searches the whole tree of children by object name and gives null when there is no such button.
QPushButton* TfmSIMX::button(const char* name) const {
  return findChild<QPushButton*>(QString::fromLatin1(name));
}

void TfmSIMX::BuildMenus(QWidget* body, QVBoxLayout* layout) {
  auto* bar = new QMenuBar(body);
  bar->setObjectName(QStringLiteral("mmSimx"));
  // Ties an entry to its command. The object name matters beyond the menu: Refresh looks up
  // mmClearAll and mmReadGousei by it to enable or disable them.
  const auto item = [this](QMenu* m, const char* name, const char8_t* text, auto run) {
    QAction* a = m->addAction(Q(text));
    a->setObjectName(QString::fromLatin1(name));
    connect(a, &QAction::triggered, this, run);
    return a;
  };
  QMenu* file = bar->addMenu(Q(u8"ファイル(&F)"));
  item(file, "mmFileOut", u8"ファイル出力", [this] { mmTextOutClick(); });
  item(file, "mmLoadPmemCsv", u8"買い目CSV形式のファイルを読み込む(追加)", [this] { LoadPmemCsv(); });
  file->addSeparator();
  item(file, "mmClearAll", u8"全データのクリア", [this] { ClearAll(); });
  file->addSeparator();
  item(file, "mmClose", u8"閉じる(&X)", [this] { close(); });
  BuildMarkMenus(bar);
  QMenu* view = bar->addMenu(Q(u8"表示(&V)"));
  item(view, "mmCondition", u8"条件設定", [this] { DoFunctionKey(6); });
  item(view, "mmReSearch", u8"再検索", [this] { ReSearch(); });
  item(view, "mmMarkSumArea", u8"マーク集計表示/非表示", [this] { ToggleMarkArea(); });
  item(view, "mmReadGousei", u8"合成オッズを読み込む", [this] { ReadGouseiOdds(); });
  view->addSeparator();
  item(view, "pmCopySumByText", u8"下部集計結果をクリップボードにコピー(整形テキスト)",
       [this] { CopySummaryText(); });
  item(view, "pmCopySumByCsv", u8"下部集計結果をクリップボードにコピー(CSV/エクセル用)",
       [this] { CopySummaryCsv(); });
  view->addSeparator();
  // The flag is a member of screen_, so the reference kept by the slot stays valid after this
  // method has returned. The check mark is set before the connection is made; otherwise a stored
  // switch that is on would call ApplyLayout here, while the grid does not exist yet.
  const auto check = [&](const char* name, const char8_t* text, bool& flag, bool layoutToo) {
    QAction* a = view->addAction(Q(text));
    a->setObjectName(QString::fromLatin1(name));
    a->setCheckable(true);
    a->setChecked(flag);
    connect(a, &QAction::toggled, this, [this, &flag, layoutToo](bool on) {
      flag = on;
      if (layoutToo) ApplyLayout();
      grid_->viewport()->update();
    });
  };
  // Only this switch changes fonts and so needs a new layout; the other two are satisfied by a
  // repaint.
  check("mmLarge", u8"この画面の表以外の文字等をを拡大する", screen_.large, true);
  check("mmUseStripe", u8"ストライブ表示する", screen_.stripes, false);
  check("mmUseUnderLine", u8"カーソル行にアンダーラインを表示する", screen_.underline, false);
  layout->setMenuBar(bar);
}

void TfmSIMX::BuildTools(QWidget* bar) {
  // Two rows: the commands, then the display switches.
  auto* rows = new QVBoxLayout(bar);
  rows->setContentsMargins(0, 0, 0, 0);
  rows->setSpacing(2);
  // The lambda group below captures this pointer by reference and adds its buttons to whichever
  // row it names at that time. It is moved to the second row for the display switches and back to
  // the commands for the order buttons.
  auto* row = new QHBoxLayout;
  QHBoxLayout* const commands = row;
  rows->addLayout(commands);
  QPushButton* cond = SimxToolButton(bar, "spbSetCond", u8"条件設定");
  connect(cond, &QPushButton::clicked, this, [this] { DoFunctionKey(6); });
  QPushButton* again = SimxToolButton(bar, "spbReSearch", u8"再検索");
  connect(again, &QPushButton::clicked, this, [this] { ReSearch(); });
  QPushButton* quick = SimxToolButton(bar, "spbAllScan", u8"簡易検索");
  quickMenu_ = new QMenu(quick);
  quickMenu_->setObjectName(QStringLiteral("pmAllScan"));
  const struct {
    const char* name;
    const char8_t* text;
    int kind;
  } scans[] = {{"pmAllScan5", u8"馬単(全点)", kSimxExacta},
               {"pmAllScan6", u8"３連複(全点)", kSimxTrio},
               {"pmAllScan7", u8"３連単(全点)", kSimxTrifecta}};
  for (const auto& s : scans) {
    QAction* a = quickMenu_->addAction(Q(s.text));
    a->setObjectName(QString::fromLatin1(s.name));
    // The kind is copied into the slot because the table of scans is gone once this method
    // returns.
    connect(a, &QAction::triggered, this, [this, kind = s.kind] { QuickScan(kind); });
  }
  connect(quick, &QPushButton::clicked, this,
          [this, quick] { quickMenu_->popup(quick->mapToGlobal(QPoint(0, quick->height()))); });
  QPushButton* items = SimxToolButton(bar, "spbSetDispItems", u8"表示項目▼");
  itemMenu_ = new QMenu(items);
  itemMenu_->setObjectName(QStringLiteral("pmSetDispItems"));
  // The entries are made anew at each opening, so their check marks follow the columns hidden at
  // that moment.
  connect(itemMenu_, &QMenu::aboutToShow, this, [this] { FillItemMenu(); });
  connect(items, &QPushButton::clicked, this,
          [this, items] { itemMenu_->popup(items->mapToGlobal(QPoint(0, items->height()))); });
  for (QPushButton* b : {cond, again, quick, items}) row->addWidget(b);
  row->addSpacing(8);
  row = new QHBoxLayout;
  rows->addLayout(row);
  // Radio groups of the tool bar: redraw only (the order: sort again).
  const auto group = [&](std::initializer_list<std::pair<const char*, const char8_t*>> buttons,
                         int chosen, std::function<void(int)> pick) {
    auto* g = new QButtonGroup(bar);
    g->setExclusive(true);
    int n = 0;
    for (const auto& [name, text] : buttons) {
      QPushButton* b = SimxToolButton(bar, name, text, true);
      b->setChecked(n == chosen);
      g->addButton(b, n++);
      row->addWidget(b);
    }
    connect(g, &QButtonGroup::idClicked, this, std::move(pick));
    row->addSpacing(8);
  };
  row->addWidget(new QLabel(Q(u8"配当等表示"), bar));
  group({{"spbDispWide", u8"ワイド"}, {"spbDispUmatan", u8"馬単･3連複"}}, 0, [this](int id) {
    screen_.view.exactaView = id == 1;
    Refresh();
  });
  row->addWidget(new QLabel(Q(u8"AB馬表示"), bar));
  group({{"spbDispChaku", u8"着順"}, {"spbDispNinki", u8"人気"}, {"spbDispIndex", u8"指順"}}, 0,
        [this](int id) {
          screen_.view.horseView = id;
          grid_->viewport()->update();
        });
  // The composite odds end the switches' row; the order sits beside the
  // commands.
  QPushButton* gousei = SimxToolButton(bar, "spbReadGousei", u8"合成オッズ読");
  connect(gousei, &QPushButton::clicked, this, [this] { ReadGouseiOdds(); });
  row->addWidget(gousei);
  row->addStretch(1);
  row = commands;
  row->addWidget(new QLabel(Q(u8"表示順"), bar));
  group({{"spbSortByDay", u8"日毎場別順"}, {"spbSortByTime", u8"発走日時順"}}, 0, [this](int id) {
    // The mode must be set before SortNow, and Refresh must follow it, since the rows have changed
    // places under the model.
    screen_.sortMode = id;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    screen_.SortNow();
    QApplication::restoreOverrideCursor();
    Refresh();
  });
  commands->addStretch(1);
  QPushButton* closer = SimxToolButton(bar, "spbClose", u8"閉じる");
  connect(closer, &QPushButton::clicked, this, [this] { close(); });
  commands->addWidget(closer);
}

void TfmSIMX::BuildSummary(QWidget* area) {
  auto* column = new QVBoxLayout(area);
  column->setContentsMargins(0, 0, 0, 0);
  // Makes a panel of three result labels starting at index first. With first 0 it fills res_[0] to
  // res_[2], named lbRes1 to lbRes3; with first 3 it fills res_[3] to res_[5], named lbRes4 to
  // lbRes6.
  const auto blocks = [&](int first, const char* panel) {
    auto* w = new QWidget(area);
    w->setObjectName(QString::fromLatin1(panel));
    auto* row = new QHBoxLayout(w);
    row->setContentsMargins(4, 2, 4, 2);
    for (int i = first; i < first + 3; ++i) {
      QLabel* l = NamedLabel(w, ("lbRes" + std::to_string(i + 1)).c_str());
      l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      l->setTextInteractionFlags(Qt::TextSelectableByMouse);
      // A label with selectable text would otherwise open its own menu on a right click. This
      // policy leaves the click to the parent, so the pop-up of the summary area appears over the
      // labels too.
      l->setContextMenuPolicy(Qt::NoContextMenu);
      res_[static_cast<size_t>(i)] = l;
      row->addWidget(l, 1);
    }
    return w;
  };
  column->addWidget(blocks(0, "plResAll"));
  auto* markBar = new QWidget(area);
  auto* markRow = new QHBoxLayout(markBar);
  markRow->setContentsMargins(4, 0, 4, 0);
  QPushButton* markSum = SimxToolButton(markBar, "spbMarkSumArea", u8"マーク集計", true);
  // The one place where the mark panel is opened or closed: clicks, the F7 key and the menu entry
  // all end in this signal. ShowSummary follows because the colour of the button's text depends on
  // its state.
  connect(markSum, &QPushButton::toggled, this, [this](bool on) {
    screen_.markArea = on;
    markPanel_->setVisible(on);
    ShowSummary();
  });
  markCount_ = NamedLabel(markBar, "lbMarkRaceCount");
  markCount_->setText(Q(u8"マークレース数 0 件"));
  markRow->addWidget(markSum);
  markRow->addWidget(markCount_, 1);
  column->addWidget(markBar);
  markPanel_ = blocks(3, "plResMark");
  markPanel_->setVisible(false);
  column->addWidget(markPanel_);
  // The copies of the summary from its own pop-up.
  area->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(area, &QWidget::customContextMenuRequested, this, [this, area](const QPoint& at) {
    auto* menu = new QMenu(this);
    // A new menu is made for each right click, so each has to delete itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(Q(u8"下部集計結果をクリップボードにコピー(整形テキスト)"), this,
                    [this] { CopySummaryText(); });
    menu->addAction(Q(u8"下部集計結果をクリップボードにコピー(CSV/エクセル用)"), this,
                    [this] { CopySummaryCsv(); });
    menu->popup(area->mapToGlobal(at));
  });
}

void TfmSIMX::FillItemMenu() {
  itemMenu_->clear();
  const SimxHidden& hidden = screen_.hidden();
  // The order of the entries in the menu. The numbers are item numbers, not positions: the fourth
  // entry is item 20, and its state is read from hidden[20].
  for (int item : {0, 1,  2,  20, 3,  24, 4,  5,  18, 19, 6,  7,  21, 8,
                   9, 10, 11, 23, 25, 27, 12, 13, 14, 15, 22, 26, 16, 17}) {
    QAction* a = itemMenu_->addAction(ToQString(SimxMenuCaption(item)));
    a->setObjectName(QStringLiteral("pmSelItem%1").arg(item));
    a->setCheckable(true);
    a->setChecked(!hidden[static_cast<size_t>(item)]);
    // Items 0 and 1 are listed but cannot be switched.
    a->setEnabled(item >= 2);
    // A check mark means shown while SetHidden takes hidden, hence the negation. Connected after
    // setChecked, so filling the menu does not count as switching.
    connect(a, &QAction::toggled, this, [this, item](bool on) {
      if (!screen_.SetHidden(item, !on)) return;
      ApplyLayout();
      // Several items are switched in a row: the menu opens again.
      if (isVisible() && !QApplication::platformName().startsWith(QLatin1String("offscreen"))) {
        QPushButton* b = button("spbSetDispItems");
        // Queued rather than called at once: opening the menu fires aboutToShow, and FillItemMenu
        // then clears the entries, among them the action whose signal is still being handled here.
        QMetaObject::invokeMethod(
            this, [this, b] { itemMenu_->popup(b->mapToGlobal(QPoint(0, b->height()))); },
            Qt::QueuedConnection);
      }
    });
  }
}


void TfmSIMX::OpenWindow(WindowHistory::NodeId parent) {
  TVLM& v = Vlm();
  // Takes the room the main window offers, but not less than 400 by 300: a limit of 380 by 500
  // gives 400 by 500.
  resize(std::max(400, v.ClientWidthLimit()), std::max(300, v.ClientHeightLimit()));
  move(ChildLeftDefault(), ChildTopDefault());
  Register(parent, kSimxImage, SJ(u8"馬券シミュレーション"));
  SetKeys();
  ShowWindow();
  ShowSummary();
  Refresh();
}

void TfmSIMX::SetKeys() {
  // The labels have to be kept in step with the cases in DoFunctionKey; a code without a case
  // there does nothing.
  ScreenWindow::SetKeys(24,
                        KeyLabels({{6, u8"条件設定"},
                                   {7, u8"ﾏｰｸ集計"},
                                   {8, u8"出力"},
                                   {9, u8"再検索"},
                                   {10, u8"合成ｵｯｽﾞ"},
                                   {12, u8"閉じる"},
                                   {24, u8"買目CSV読"}}),
                        [this](int code) {
                          setFocus();
                          DoFunctionKey(code);
                        });
}

// Shared by the keys, the menu and the tool bar, so a command behaves the same from each of them.
// Codes without a case are ignored.
void TfmSIMX::DoFunctionKey(int code) {
  switch (code) {
    case kKeyF6:
      EditConditions();
      break;
    case kKeyF7:
      ToggleMarkArea();
      break;
    case kKeyF8:
      mmTextOutClick();
      break;
    case kKeyF9:
      ReSearch();
      break;
    case kKeyF10:
      ReadGouseiOdds();
      break;
    case kKeyF12:
      close();
      break;
    case kKeyShiftF4:
      LoadPmemCsv();
      break;
    default:
      break;
  }
}

// The job returns whether it ran and may leave a text for the user. The callback works on local
// variables by reference, and the result is read as soon as RunWithWait returns.
void TfmSIMX::Run(const std::function<bool(SearchHost&, std::string*)>& job) {
  std::string message;
  bool ran = false;
  RunWithWait(this, false, [&](WaitSession& wait) {
    WaitSearchHost host(wait);
    ran = job(host, &message);
  });
  // Shown only after the wait window's work has ended. A job that fails without a text ends
  // silently.
  if (!ran && !message.empty()) Vlm().messenger().Show(message, MessageKind::kInformation);
  // Done after a failure too, since the job may already have changed the rows before it gave up.
  ShowViewButtons();
  ShowSummary();
  Refresh();
}

// An empty list ends with a notice before anything is started, and the rows already in the window
// stay. The lines are captured by reference and moved on, which works because Run finishes the job
// before it returns.
void TfmSIMX::SimulateRaces(std::vector<std::string> lines) {
  if (lines.empty()) {
    Vlm().messenger().Show(SJ(u8"有効なデータがありません."), MessageKind::kInformation);
    return;
  }
  Run([&](SearchHost& host, std::string* message) {
    return screen_.SimulateRaces(std::move(lines), host, message);
  });
}

void TfmSIMX::SimulateAllRaces(int kind, const std::vector<std::string>& raceIds) {
  Run([&](SearchHost& host, std::string* message) {
    return screen_.SimulateAllRaces(kind, raceIds, host, message);
  });
}

// Cancelling the conditions ends the command. Once they are accepted, ReSearch still asks for the
// period, and cancelling there does not take the new conditions back.
void TfmSIMX::EditConditions() {
  SimxRun& run = screen_.run();
  if (!EditSimxConditions(this, run.Race, run.Bet, condPage_)) return;
  // Needed here although Run does it as well, because Run is not reached when the period dialog is
  // cancelled.
  ShowViewButtons();
  ReSearch();
}

// Offers the current period in the dialog, copies the accepted values back into the run and
// searches again. Cancelling, dates that fail the check, or an abandoned choice of meetings or
// file returns early and leaves the old rows on the screen.
void TfmSIMX::ReSearch() {
  SimxRun& run = screen_.run();
  TfmDlogS1 dialog(this);
  DlogS1Model& d = dialog.model();
  d.RangeKind = run.SimxPeriodMode;
  d.StartDate = run.FromDate;
  d.EndDate = run.EndDate;
  d.MaxMonths = run.MonthCount;
  d.MaxCount = run.MaxCount;
  dialog.RemoveItem7();
  dialog.exec();
  if (!d.Accepted) return;
  Messenger& say = Vlm().messenger();
  if (const std::string message = CheckRangeDates(d); !message.empty()) {
    say.Show(message, MessageKind::kError);
    return;
  }
  // Only the value that belongs to the chosen kind is taken over: with kSimxMonths the month count
  // is stored, while the end date and the maximum count keep their earlier values.
  switch (d.RangeKind) {
    case kSimxToEndDate:
      run.EndDate = d.EndDate;
      break;
    case kSimxMonths:
      run.MonthCount = d.MaxMonths;
      break;
    case kSimxMaxCount:
      run.MaxCount = d.MaxCount;
      break;
    case kSimxMeetings: {
      const MeetingSelection chosen =
          SelectMeetings(kSelectMeetingsEdit, run.MeetingKeys, OpenContext{node(), this});
      // Leaves before the old keys are cleared, so a cancelled or empty choice keeps the earlier
      // meetings.
      if (!chosen.done || chosen.keys.empty()) return;
      run.MeetingKeys.clear();
      // Only the first five characters of a key are kept; a shorter key is taken whole.
      for (const std::string& key : chosen.keys) run.MeetingKeys.push_back(key.substr(0, 5));
      break;
    }
    case kSimxRaceIdList: {
      const std::string file = SelectFile(0, RaceIdListFileTitle(), false);
      if (file.empty()) return;
      // Read into a local list first, so that a file that cannot be loaded leaves the earlier list
      // in the run untouched.
      std::vector<std::string> lines;
      std::string message;
      if (!LoadRaceIdListFile(file, &lines, &message)) {
        say.Show(message, MessageKind::kError);
        return;
      }
      run.RaceIdLines = std::move(lines);
      break;
    }
    default:
      break;
  }
  // Set only after the switch, when every early return is past; otherwise an abandoned choice
  // would leave the run with a kind whose data was not supplied.
  run.SimxPeriodMode = static_cast<uint8_t>(d.RangeKind);
  run.FromDate = d.StartDate;
  // The old rows go and the empty page appears before the search starts, so old results do not
  // stand behind the wait window.
  if (screen_.RowCount() > 0) {
    screen_.ClearRows();
    Refresh();
  }
  Run([this](SearchHost& host, std::string* message) { return screen_.RunSearch(host, message); });
}

// Sets the run up for one bet kind; the period is still asked by ReSearch.
void TfmSIMX::QuickScan(int kind) {
  screen_.PrepareQuickScan(kind);
  ReSearch();
}

// An empty question means there is nothing to ask, and nothing is cleared. The preset answer is
// No, so a hasty Enter keeps the rows.
void TfmSIMX::ClearAll() {
  const std::string question = screen_.ClearQuestion();
  if (question.empty()) return;
  if (Vlm().messenger().Ask(question, Buttons::kYesNo, Answer::kNo) != Answer::kYes) return;
  screen_.ClearRows();
  ShowSummary();
  Refresh();
}

// The screen decides whether a question is due and is told whether the whole program is closing.
// Without a question the window may close at once.
bool TfmSIMX::CanCloseScreen() {
  const std::string question = screen_.CloseQuestion(Vlm().Closing);
  return question.empty() ||
         Vlm().messenger().Ask(question, Buttons::kYesNo, Answer::kNo) == Answer::kYes;
}

// Changes only the button; its toggled signal then shows or hides the panel and renews the
// summary.
void TfmSIMX::ToggleMarkArea() {
  QPushButton* b = button("spbMarkSumArea");
  b->setChecked(!b->isChecked());
}

// The screen has to renew its texts before they are read here. There must be at least as many
// texts as labels, since the loop runs over the labels.
void TfmSIMX::ShowSummary() {
  screen_.ShowSummary();
  const SimxSummary& s = screen_.summary();
  for (size_t i = 0; i < res_.size(); ++i) res_[i]->setText(ToQString(s.res[i]));
  markCount_->setText(ToQString(s.markCount));
  QPushButton* b = button("spbMarkSumArea");
  QPalette p = b->palette();
  // Dark red tells that something is marked, even while the panel is closed. Without marks the
  // text is black when the panel is open and gray when it is closed.
  p.setColor(QPalette::ButtonText,
             s.anyMarked ? QColor(0x80, 0, 0) : (b->isChecked() ? Qt::black : Qt::gray));
  b->setPalette(p);
}

void TfmSIMX::ShowViewButtons() {
  QPushButton* index = button("spbDispIndex");
  const bool offered = screen_.IndexViewOffered();
  // The choice moves to another button before this one is hidden; otherwise the group would show
  // no pressed button at all.
  if (!offered && index->isChecked()) button("spbDispChaku")->setChecked(true);
  index->setVisible(offered);
}

// Runs in this thread and handles messages between rows, so the window is disabled meanwhile: a
// command started from those messages could otherwise change the rows being read.
void TfmSIMX::ReadGouseiOdds() {
  TVLM& v = Vlm();
  const int divisor = v.BeginProgress(screen_.RowCount());
  v.BeginStoppable();
  setEnabled(false);
  QApplication::setOverrideCursor(Qt::BusyCursor);
  // Undoes the disabling, the cursor and the progress display when the method is left, by an
  // exception as well. Being a local object, it does so only after the summary and the grid have
  // been renewed.
  struct Restore {
    TfmSIMX* w;
    ~Restore() {
      TVLM& v = Vlm();
      w->setEnabled(true);
      v.EndStoppable();
      v.EndProgress();
      QApplication::restoreOverrideCursor();
    }
  } restore{this};
  // Called with the row number; returning true asks to stop. Messages are handled first, so a stop
  // requested during them counts at once. With a divisor of 10, row 250 stands at position 25.
  screen_.ReadGouseiOdds([&](int i) {
    v.ProcessMessages();
    v.SetProgressPosition(i / divisor);
    return v.StopRequested;
  });
  ShowSummary();
  grid_->viewport()->update();
}

void TfmSIMX::CopySummaryText() {
  CopyToClipboard(SummaryCopyText(screen_.summary(), screen_.markArea));
}

void TfmSIMX::CopySummaryCsv() {
  CopyToClipboard(SummaryCsvText(screen_.summary(), screen_.markArea));
}

// Acts by the item under the cursor: a mark column chooses a mark, a ticket column shows the
// tickets, and the others open the race's results. The row is checked against RowCount before
// RowAt is used.
void TfmSIMX::OpenCurrent() {
  const QModelIndex at = grid_->currentIndex();
  if (!at.isValid() || at.row() >= screen_.RowCount()) return;
  const int row = at.row();
  // Hidden columns shift the positions, so the column is turned into its item number before
  // anything is decided by it.
  const int item = screen_.ItemAt(at.column());
  TSimxData& r = screen_.RowAt(row);
  if (item == 5 || item == 18 || item == 19) {
    // Items 5, 18 and 19 are the mark kinds 1, 2 and 3. Item 19 gives 19 - 16 = 3 and is stored in
    // RaceMark[2]. An empty answer leaves the old mark.
    const int kind = item == 5 ? 1 : item - 16;
    const std::string mark = ChooseRaceMark(r.RaceKey(), kind, false, false);
    if (!mark.empty()) {
      r.RaceMark[static_cast<size_t>(kind - 1)] = mark;
      grid_->viewport()->update();
    }
    return;
  }
  if (item == 16 || item == 17) {
    const std::string text = screen_.TicketContent(row);
    if (text.empty()) {
      Vlm().messenger().Show(SJ(u8"該当するデータ、あるいは買い目はありません"),
                             MessageKind::kInformation);
      return;
    }
    grid_->viewport()->update();
    ShowDataDump(text, SJ(u8"買い目内容"));
    return;
  }
  const std::string key = screen_.ResultsKey(row);
  if (!key.empty()) DispSeiseki(key, {}, OpenContext{node(), this});
}

// Reads the text through the model, so it is the same text the grid gets. An item without a column
// gives an empty string.
QString TfmSIMX::CellText(int row, int item) const {
  const int column = screen_.ColumnOfItem(item);
  if (column < 0) return {};
  return model_->index(row, column).data().toString();
}

void TfmSIMX::ApplyLayout() {
  TVLM& v = Vlm();
  const int percent = screen_.large ? GetLargeScalePercent() : 100;
  // The fonts outside the grid are set again only when the scale has really changed; the grid's
  // own fonts below do not depend on it.
  if (percent != scale_) {
    const QFont f = ScaledApplicationFont(percent);
    tools_->setFont(f);
    for (QLabel* l : res_) l->setFont(f);
    empty_->setFont(f);
    scale_ = percent;
  }
  const int size = std::max(6, v.GridFontSize(1));
  grid_->setFont(MapFont(SJ(u8"ＭＳ ゴシック"), size));
  grid_->horizontalHeader()->setFont(MapFont(SJ(u8"MS UI Gothic"), size));
  // The row height follows the font size: size 9 gives 9 * 2 + 2 = 20 pixels, and sizes below 4
  // count as 4.
  grid_->verticalHeader()->setDefaultSectionSize(std::max(4, v.GridFontSize(0)) * 2 + 2);
  sums_->ApplyFonts(grid_->font(), grid_->horizontalHeader()->font());
  // The column widths are counted from the font size as well, so they have to be set again.
  Refresh();
}

// To be called after any change of the rows, their order or the columns: the model is reset first,
// then the page, the commands and the widths follow.
void TfmSIMX::Refresh() {
  model_->Reset();
  // Without rows the empty label wins, whichever tab is chosen.
  const bool rows = screen_.RowCount() > 0;
  // The summary tabs are rebuilt after every change of the rows.
  stack_->setCurrentWidget(!rows               ? static_cast<QWidget*>(empty_)
                           : sums_->tab() == 0 ? static_cast<QWidget*>(grid_)
                                               : sums_);
  sums_->Change(this);
  // Without rows there is nothing to clear or to read odds for.
  for (const char* name : {"mmClearAll", "mmReadGousei"}) {
    if (auto* a = findChild<QAction*>(QString::fromLatin1(name))) a->setEnabled(rows);
  }
  if (QPushButton* b = button("spbReadGousei")) b->setEnabled(rows);
  // The width of one unit of text. With a unit of 8, a column of 6 units and a CellSize of 2, the
  // width is 48 + 2 + 4 = 54 pixels.
  const int unit = std::max(4, Vlm().GridFontSize(0));
  for (int c = 0; c < screen_.ColumnCount(); ++c)
    grid_->setColumnWidth(c, unit * screen_.ColumnUnits(c) + Vlm().MainWindow.CellSize + 4);
  // Must come after the loop, since it works from the widths of the other columns.
  FitLastColumn();
}

void TfmSIMX::FitLastColumn() {
  const int last = screen_.ColumnCount() - 1;
  if (last < 0) return;
  int others = 0;
  // One pixel is added to each column for its grid line: widths of 50, 60 and 70 make 183.
  for (int c = 0; c < last; ++c) others += grid_->columnWidth(c) + 1;
  TVLM& v = Vlm();
  grid_->setColumnWidth(
      last, SimxScreen::LastColumnWidth(widget() != nullptr ? widget()->width() : width(), others,
                                        grid_->verticalScrollBar()->sizeHint().width(),
                                        v.GridFontSize(0), v.MainWindow.CellSize));
}

void TfmSIMX::resizeEvent(QResizeEvent* event) {
  ScreenWindow::resizeEvent(event);
  // Lets a resize pass that arrives before the constructor has made the grid.
  if (grid_ != nullptr) FitLastColumn();
}

// Marks can be changed in other windows too; this brings their change into the rows here.
void TfmSIMX::OnRefresh(int code, intptr_t) {
  if (code == kRefreshLayout) {
    ApplyLayout();
    return;
  }
  if (code != kRefreshMarks) return;
  TVLM& v = Vlm();
  // The notice counts the mark kinds from 51: 51, 52 and 53 become 1, 2 and 3, the numbering
  // OpenCurrent uses. Other kinds do not concern this window.
  const int kind = v.ChangedMarkKind - 50;
  if (kind < 1 || kind > 3) return;
  screen_.MarksChanged(v.ChangedMarkKey, kind);
  grid_->viewport()->update();
}

// The order decides who gets an event: mark clicks first, then Enter on the grid, then the common
// window keys, and the base class last. Returning true keeps the event from the widget it was
// meant for.
bool TfmSIMX::eventFilter(QObject* watched, QEvent* event) {
  if (MarkClick(watched, event)) return true;
  if (watched == grid_ && event->type() == QEvent::KeyPress) {
    const auto* k = static_cast<QKeyEvent*>(event);
    // Key_Return is the main key, Key_Enter the one on the number pad.
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
      OpenCurrent();
      return true;
    }
  }
  ChildWindowKeys keys;
  keys.close = [this] { close(); };
  if (FilterChildWindowKey(event, keys)) return true;
  return ScreenWindow::eventFilter(watched, event);
}

namespace {

// The window is already sized, registered and shown when it is returned, so a caller can start a
// simulation in it at once.
TfmSIMX* NewSimx(const OpenContext& ctx) {
  Vlm().ShowMenuPanel(false);
  auto* w = NewChildScreen<TfmSIMX>(ctx);
  w->OpenWindow(ctx.parent);
  return w;
}

}  // namespace

// Both requests open a new window and start their simulation right away. The menu command opens
// one without starting a simulation.
void RegisterSimulationScreens(ScreenRegistry& registry) {
  registry.Set<SimulateRacesReq>([](const SimulateRacesReq& r, const OpenContext& ctx) {
    NewSimx(ctx)->SimulateRaces(r.lines);
    return true;
  });
  registry.Set<SimulateAllRacesReq>([](const SimulateAllRacesReq& r, const OpenContext& ctx) {
    NewSimx(ctx)->SimulateAllRaces(r.betKind, r.raceIds);
    return true;
  });
  Commands().Add({"mmSimulation", 0, SJ(u8"ファイル(&F)"), SJ(u8"馬券シミュレーション"), false,
                  false, [](const OpenContext& ctx) {
                    TVLM& v = Vlm();
                    // The window is hung under the general root instead of the caller's node; the
                    // owner is kept.
                    NewSimx(OpenContext{v.GeneralRoot, ctx.owner})->AfterCreate();
                  }});
}

}  // namespace zelq
