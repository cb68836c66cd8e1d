/*
 * Builds the window around a TfmTTDS core and passes menu, button, key and drop input to it. The
 * core holds the week and the shown race and calls back through TtdsView, whereupon the window
 * redraws from the core's getters, so no race data is kept here. Tool bar, menus and function keys
 * lead to the same core calls, partly by way of DoFunctionKey. The core must exist before the race
 * grid's delegate is made, and the tabs before ApplyLayout runs. The opener at the end loads the
 * file before anything is shown and closes the window when loading fails.
 */
#include "screens/specialreg/ui/toku_window.h"

#include <QAction>
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <array>

#include "app/enlarge_switches.h"
#include "app/function_keys.h"
#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/shell_geometry.h"
#include "app/shell_lookups.h"
#include "app/tvlm.h"
#include "app/ui/child_windows.h"
#include "app/ui/font_mapping.h"
#include "foundation/screen_scale.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "screens/analysis/card_analysis/ui/aden_window.h"
#include "userdata/course_groups.h"

namespace zelq {
namespace {

constexpr int kTokuScreenNo = 18;  // the special registrations in the screen list

// Draws the day lines under the race rows and frames the current row.
class TtdsGridDelegate final : public QStyledItemDelegate {
 public:
  TtdsGridDelegate(TfmTTDS& core, QObject* parent) : QStyledItemDelegate(parent), core_(core) {}
  // The base class paints the cell first and the lines go on top of it, since a cell painted later
  // would cover them. The state is changed in a copy because the option itself is const.
  void paint(QPainter* p, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    QStyleOptionViewItem o = option;
    o.state &= ~QStyle::State_Selected;  // the cell keeps its colours
    QStyledItemDelegate::paint(p, o, index);
    p->save();
    if (core_.DayEndsAfter(index.row())) {
      p->setPen(Qt::black);
      p->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
    }
    // The frame follows the core's shown race, not the grid's selection, so it marks the race the
    // rest of the window describes.
    if (index.row() == core_.ShownRace()) {
      p->setPen(QColor(0x80, 0, 0));
      p->drawLine(option.rect.topLeft(), option.rect.topRight());
      // One pixel higher than the day line, so both stay visible when the shown race is also the
      // last of its day.
      p->drawLine(option.rect.bottomLeft() - QPoint(0, 1),
                  option.rect.bottomRight() - QPoint(0, 1));
    }
    p->restore();
  }

 private:
  // Borrowed: the window owns the core, and the delegate only reads from it.
  TfmTTDS& core_;
};

}  // namespace

TtdsWindow::TtdsWindow(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("fmTTDS"));
  setWindowTitle(Q(u8"特別登録出馬表選択"));
  setAttribute(Qt::WA_DeleteOnClose);
  setAcceptDrops(true);
  // Made before the widgets because the grid delegate below takes a reference to it.
  core_ = std::make_unique<TfmTTDS>(*this);
  // Kept as the fixed base for enlarging: ApplyLayout always scales from this value, so switching
  // back and forth does not add up.
  basePointSize_ = font().pointSize();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  BuildMenus(layout);
  BuildToolBar(layout);

  auto* split = new QSplitter(this);
  auto* left = new QWidget(split);
  auto* leftBox = new QVBoxLayout(left);
  leftBox->setContentsMargins(0, 0, 0, 0);
  weekLabel_ = new QLabel(left);
  weekLabel_->setObjectName(QStringLiteral("lbWeek"));
  dgTTDS1_ = new QTableWidget(0, 6, left);
  dgTTDS1_->setObjectName(QStringLiteral("dgTTDS1"));
  QStringList headers;
  for (const std::string& h : TfmTTDS::GridHeaders()) headers << ToQString(h);
  dgTTDS1_->setHorizontalHeaderLabels(headers);
  dgTTDS1_->horizontalHeader()->setStyleSheet(
      QStringLiteral("QHeaderView::section { background-color: #008000; color: white; }"));
  dgTTDS1_->verticalHeader()->hide();
  dgTTDS1_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  dgTTDS1_->setSelectionBehavior(QAbstractItemView::SelectRows);
  dgTTDS1_->setSelectionMode(QAbstractItemView::SingleSelection);
  dgTTDS1_->setItemDelegate(new TtdsGridDelegate(*core_, dgTTDS1_));
  dgTTDS1_->installEventFilter(this);
  leftBox->addWidget(weekLabel_);
  leftBox->addWidget(dgTTDS1_);
  // Passes a new row to the core. Signals raised while the grid is being filled are ignored, as is
  // row -1, which means no current cell. The shown race is skipped too: a move to another column
  // of the same row would otherwise rebuild the nominee list and lose its checks.
  connect(dgTTDS1_, &QTableWidget::currentCellChanged, this, [this](int row, int, int, int) {
    if (!filling_ && row >= 0 && row != core_->ShownRace()) core_->SelectRace(row);
  });
  connect(dgTTDS1_, &QTableWidget::cellDoubleClicked, this,
          [this](int, int) { core_->OpenVirtualCard(); });

  auto* right = new QWidget(split);
  auto* rightBox = new QVBoxLayout(right);
  rightBox->setContentsMargins(0, 0, 0, 0);
  rightBox->addWidget(BuildRacePanel());
  rightBox->addWidget(BuildTabs(), 1);
  split->addWidget(left);
  split->addWidget(right);
  // Only the right side has a stretch factor, so extra width goes to the race panel and tabs
  // rather than the grid.
  split->setStretchFactor(1, 1);
  layout->addWidget(split, 1);
  // Last, because it sets column widths on the race, check and comment grids without testing for
  // null.
  ApplyLayout();
}

TtdsWindow::~TtdsWindow() {
  // FormDestroy: the enlargement kept for the next window.
  if (large_ != nullptr) SetEnlargeSwitch(Vlm(), kTokuScreenNo, large_->isChecked());
  // The guide may already belong to another window, which then keeps its keys.
  if (Vlm().FunctionKeys.window() == this) Vlm().ResetFunctionKeys();
  // Released here while the widgets and other members still exist, because the core holds a
  // reference to this object as its view.
  core_.reset();
}

void TtdsWindow::BuildMenus(QVBoxLayout* layout) {
  auto* bar = new QMenuBar(this);
  // Adds one named item and returns its action, so that a caller can go on setting it up, as is
  // done for large_ below.
  auto add = [this](QMenu* menu, const char* name, const char8_t* caption, QKeySequence key,
                    std::function<void()> run) {
    QAction* a = menu->addAction(Q(caption));
    a->setObjectName(QString::fromLatin1(name));
    // Function keys come through the guide (DoFunctionKey); others are shortcuts here.
    if (!key.isEmpty()) a->setShortcut(key), a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(a, &QAction::triggered, this, std::move(run));
    return a;
  };
  QMenu* file = bar->addMenu(Q(u8"ファイル(&F)"));
  // The empty file name makes the core ask with its open dialog.
  add(file, "mmReadFile", u8"別の週の特別登録ファイルを開く", {},
      [this] { core_->LoadTokuFile({}); });
  add(file, "mmTextOutRace", u8"本レースの出力", {},
      [this] { PopupBelow(pmTextOutRace_, spbTextOut_); });
  add(file, "mmTextOut", u8"全レース一括出力", {}, [this] { PopupBelow(pmTextOut_, spbAllOut_); });
  file->addSeparator();
  add(file, "mmClose", u8"特別登録出馬表選択を閉じる(&X)", {}, [this] { CloseWindow(); });

  QMenu* find = bar->addMenu(Q(u8"検索(&S)"));
  add(find, "mmScan1Uma", u8"１頭検索(馬名入力)", {}, [this] { core_->ScanOneHorse(); });
  add(find, "mmScanListClip", u8"馬名リスト(クリップボード)で検索",
      QKeySequence(Qt::CTRL | Qt::Key_V), [this] { core_->ScanListClipboard(); });
  add(find, "mmScanListFile", u8"馬名リスト(ファイル)で検索", {},
      [this] { core_->ScanListFile(); });

  QMenu* view = bar->addMenu(Q(u8"表示(&V)"));
  add(view, "mmBackRace", u8"↑レース", {}, [this] { core_->StepRace(-1); });
  add(view, "mmNextRace", u8"↓レース", {}, [this] { core_->StepRace(1); });
  add(view, "mmVDen", u8"仮想出馬表を開く", {}, [this] { core_->OpenVirtualCard(); });
  add(view, "mmADen", u8"全馬一覧(出馬表分析)", {},
      [this] { OpenWeekCardAnalysis(*core_, 0, this); });
  add(view, "mmADen2", u8"２歳戦のみ一覧(出馬表分析)", {},
      [this] { OpenWeekCardAnalysis(*core_, 1, this); });
  add(view, "mmADen3", u8"３歳戦のみ一覧(出馬表分析)", {},
      [this] { OpenWeekCardAnalysis(*core_, 2, this); });
  // Goes through the F9 path, so the check for a shown race and the redraw of the badges are
  // written once.
  add(view, "mmAddCourseGroup", u8"このコースをコースグループに登録する", {},
      [this] { DoFunctionKey(9); });
  view->addSeparator();
  large_ =
      add(view, "mmLarge", u8"この画面の表以外の文字等をを拡大する", {}, [this] { ApplyLayout(); });
  large_->setCheckable(true);
  // The handler hangs on triggered, which setChecked does not emit. Restoring the switch therefore
  // does not run ApplyLayout here, before the grids exist.
  large_->setChecked(EnlargeSwitchOn(Vlm(), kTokuScreenNo));

  pmTextOutRace_ = new QMenu(this);
  pmTextOutRace_->setObjectName(QStringLiteral("pmTextOutRace"));
  pmTextOutRace_->addSection(Q(u8"<<  本レースデータの出力  >>"));
  struct Item {
    const char8_t* caption;
    int tag;
  };
  // Tags are read by digit: 11 is the heading plus name, sex, age and weight, 1 the same without
  // the heading, 0 names only, and 16 and 6 are CSV with and without the heading.
  for (const Item& item : {Item{u8"レース名等と馬名・性齢・斤量をクリップボードにコピー", 11},
                           Item{u8"馬名・性齢・斤量をクリップボードにコピー", 1},
                           Item{u8"馬名のみをクリップボードにコピー(&C)", 0},
                           Item{u8"レース名等と馬名・性齢・斤量(CSV形式出力)", 16},
                           Item{u8"馬名・性齢・斤量(CSV形式出力)", 6}}) {
    const int tag = item.tag;
    QAction* a = pmTextOutRace_->addAction(Q(item.caption));
    a->setData(tag);
    connect(a, &QAction::triggered, this, [this, tag] {
      // Units digit 6 is CSV and goes to a file, so 16 and 6 take this branch, while 11, 1 and 0
      // go to the clipboard.
      if (tag % 10 == 6) {
        core_->OutputRaceFile(tag);
      } else {
        core_->CopyRaceText(tag);
      }
    });
  }
  pmTextOut_ = new QMenu(this);
  pmTextOut_->setObjectName(QStringLiteral("pmTextOut"));
  pmTextOut_->addSection(Q(u8"<<  全レース一括出力  >>"));
  // Here 12 is the heading (tens 1) with the duplicates (units 2); all three items write a file.
  for (const Item& item : {Item{u8"レース名等と馬名・性齢・斤量(整形テキスト)", 11},
                           Item{u8"レース名等と馬名・性齢・斤量(CSV形式)", 16},
                           Item{u8"重複登録馬一覧(レース毎/整形テキスト)", 12}}) {
    const int tag = item.tag;
    QAction* a = pmTextOut_->addAction(Q(item.caption));
    a->setData(tag);
    connect(a, &QAction::triggered, this, [this, tag] {
      // Qt stacks override cursors, so each set needs exactly one restore after the output.
      QApplication::setOverrideCursor(Qt::WaitCursor);
      core_->OutputAllRaces(tag);
      QApplication::restoreOverrideCursor();
    });
  }
  layout->setMenuBar(bar);
}

void TtdsWindow::BuildToolBar(QVBoxLayout* layout) {
  auto* tools = new QHBoxLayout;
  struct Button {
    const char* name;
    const char8_t* caption;
    std::function<void()> run;
  };
  // The pop-up entries read spbTextOut_ and spbAllOut_ through this at click time, so it does not
  // matter that the loop sets them later.
  for (const Button& b :
       {Button{"spbReadFile", u8"別週", [this] { core_->LoadTokuFile({}); }},
        Button{"spbScanBack", u8"前週", [this] { core_->ScanWeek(-1); }},
        Button{"spbScanNext", u8"次週", [this] { core_->ScanWeek(1); }},
        Button{"spbBackRace", u8"↑", [this] { core_->StepRace(-1); }},
        Button{"spbNextRace", u8"↓", [this] { core_->StepRace(1); }},
        Button{"spbADen", u8"全馬一覧", [this] { DoFunctionKey(7); }},
        Button{"spbVDen", u8"仮想出馬表", [this] { core_->OpenVirtualCard(); }},
        Button{"spbDispCourseData", u8"コース図", [this] { core_->OpenCourseMap(); }},
        Button{"spbScan1Uma", u8"1頭馬検索", [this] { core_->ScanOneHorse(); }},
        Button{"spbTextOut", u8"本R出力", [this] { PopupBelow(pmTextOutRace_, spbTextOut_); }},
        Button{"spbAllOut", u8"一括出力", [this] { PopupBelow(pmTextOut_, spbAllOut_); }}}) {
    QToolButton* button = NamedToolButton(this, b.name, b.caption);
    // The connection keeps its own copy of run, as the button list is a temporary that ends with
    // the loop.
    connect(button, &QToolButton::clicked, this, b.run);
    tools->addWidget(button);
    if (std::string_view(b.name) == "spbTextOut") spbTextOut_ = button;
    if (std::string_view(b.name) == "spbAllOut") spbAllOut_ = button;
  }
  tools->addStretch();
  QToolButton* close = NamedToolButton(this, "spbClose", u8"閉じる");
  connect(close, &QToolButton::clicked, this, [this] { CloseWindow(); });
  tools->addWidget(close);
  layout->addLayout(tools);
}

// Opens the menu at the lower left corner of its button, or at the mouse pointer when there is no
// button. popup returns at once; the chosen action does the work later through its own connection.
void TtdsWindow::PopupBelow(QMenu* menu, QWidget* anchor) {
  menu->popup(anchor != nullptr ? anchor->mapToGlobal(QPoint(0, anchor->height()))
                                : QCursor::pos());
}

// Shared by the function-key guide, the key filter and some menu items and buttons. Codes without
// a case do nothing.
void TtdsWindow::DoFunctionKey(int code) {
  TfmTTDS& c = *core_;
  switch (code) {
    case kKeyF3:
      c.StepRace(-1);
      break;
    case kKeyF4:
      c.StepRace(1);
      break;
    case kKeyF5:
      c.ScanOneHorse();
      break;
    case kKeyF6:
      c.OpenVirtualCard();
      break;
    case kKeyF7:
      OpenWeekCardAnalysis(c, 0, this);
      break;
    case kKeyF8:
      PopupBelow(pmTextOut_, spbAllOut_);
      break;
    case kKeyF9:
      // ShownRace is -1 while no race is shown, and Race does not check its index, so this test
      // must come first. The badges are redrawn only when the course was really added.
      if (c.ShownRace() >= 0) {
        const TTDTable& r = c.Race(c.ShownRace());
        if (AddCourseToGroupBySelect(r.RaceId, r.Distance, r.TrackCode)) ShowCourseGroups();
      }
      break;
    case kKeyF10:
      c.LoadTokuFile({});
      break;
    case kKeyF12:
      CloseWindow();
      break;
    case kKeyShiftF8:
      PopupBelow(pmTextOutRace_, spbTextOut_);
      break;
    default:
      break;
  }
}

// The focus goes to the race grid so that the arrow keys and Enter work on the races at once.
void TtdsWindow::ShowWindow() {
  ShowChildWindow(this);
  dgTTDS1_->setFocus();
  Activated();
}

void TtdsWindow::CloseWindow() { CloseChildWindow(this, nullptr); }

// Reports the window's history node and hands over the callback that puts its 24 key labels and
// handler into the guide. ShowWindow, changeEvent and the MDI frame's callback all end here, so it
// must bear being run repeatedly.
void TtdsWindow::Activated() {
  ChildWindowActivated(core_->OwnNode(), [this] {
    Vlm().SetFunctionKeys(
        this, [this](void*, int code) { DoFunctionKey(code); }, 24, TfmTTDS::FunctionKeyLabels());
  });
}

void TtdsWindow::changeEvent(QEvent* event) {
  // The event comes for losing activation as well, hence the second test.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) Activated();
  QWidget::changeEvent(event);
}

// Keys with a meaning in one particular widget are taken first, then the keys shared by child
// windows, then the default. Returning true keeps the key from the widget.
bool TtdsWindow::eventFilter(QObject* watched, QEvent* event) {
  ChildWindowKeys keys;
  keys.functionKey = [this](int code) { DoFunctionKey(code); };
  keys.close = [this] { CloseWindow(); };
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (watched == dgTTDS1_ && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
      core_->OpenVirtualCard();
      return true;
    }
    if ((watched == dgCheckUma_ || watched == dgUmaComm_) &&
        (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
      auto* grid = static_cast<QTableWidget*>(watched);
      // Enter acts as a double click on the current row, so both ways share whatever is connected
      // to that signal.
      emit grid->cellDoubleClicked(grid->currentRow(), 0);
      return true;
    }
    // Only a plain Space is taken over; with a modifier the key goes on to the shared filter
    // below.
    if (watched == clbxTTDS_ && key->key() == Qt::Key_Space && key->modifiers() == Qt::NoModifier) {
      NomineeToggledBySpace();
      return true;
    }
  }
  if (FilterChildWindowKey(event, keys)) return true;
  return QWidget::eventFilter(watched, event);
}

// Qt delivers a drop only after the drag was accepted here, so text that does not pass as a horse
// name is refused from the start.
void TtdsWindow::dragEnterEvent(QDragEnterEvent* event) {
  if (event->mimeData()->hasText() && IsDragUmaName(FromQString(event->mimeData()->text()))) {
    event->acceptProposedAction();
  }
}

void TtdsWindow::dropEvent(QDropEvent* event) {
  const std::string name = FromQString(event->mimeData()->text());
  // Tested again on the text actually dropped, before the core searches the week for it.
  if (!IsDragUmaName(name)) return;
  event->acceptProposedAction();
  core_->FindHorseByName(name);
}

// Redraws the week's part. The shown race's labels and nominees are drawn by RaceShown, so they
// are touched here only for an empty week, when the previous race's texts would otherwise remain.
void TtdsWindow::WeekLoaded() {
  const bool empty = core_->RaceCount() == 0;
  setWindowTitle(empty ? Q(u8"特別登録出馬表選択") : ToQString(core_->Caption()));
  weekLabel_->setText(empty ? QString() : ToQString(core_->WeekLabel()));
  FillRaceGrid();
  if (empty) {
    clbxTTDS_->clear();
    memDup_->clear();
    for (QLabel* l : {label("lbMakeDate"), label("lbRaceName"), label("lbDate"), label("plKaisai"),
                      label("plRaceNum"), label("lbClass"), label("plCourse"), label("lbTosu"),
                      label("lbHandi")}) {
      l->clear();
    }
    ShowCourseGroups();
  }
}

// Fonts and column widths come first, then the badges and the cells, whose colours and texts are
// fetched from the core again.
void TtdsWindow::LayoutChanged() {
  ApplyLayout();
  ShowCourseGroups();
  FillRaceGrid();
}

// Rebuilds all cells from the core. filling_ is set throughout because changing the row count can
// move the current cell, and the signal from that would otherwise select a race in the core.
void TtdsWindow::FillRaceGrid() {
  filling_ = true;
  const int rows = core_->RaceCount();
  dgTTDS1_->setRowCount(rows);
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < 6; ++c) {
      const TokuCell cell = core_->RaceCell(r, c);
      auto* item = new QTableWidgetItem(ToQString(cell.text));
      item->setBackground(ToQColor(cell.brush));
      item->setForeground(ToQColor(cell.textColor));
      if (cell.bold) {
        QFont f = item->font();
        f.setBold(true);
        item->setFont(f);
      }
      // The table owns the item from here and deletes the one it replaces.
      dgTTDS1_->setItem(r, c, item);
    }
  }
  filling_ = false;
}

void TtdsWindow::ApplyLayout() {
  // Without the switch the labels go back to 100 percent. A base of 9 points at 150 percent gives
  // 13.5, which is why the size is set as a fraction.
  const int percent = large_ != nullptr && large_->isChecked() ? GetLargeScalePercent() : 100;
  QFont f = font();
  f.setPointSizeF(basePointSize_ * percent / 100.0);
  for (QLabel* l : findChildren<QLabel*>()) l->setFont(f);
  TVLM& v = Vlm();
  const int u = v.GridFontSize(0);
  QFont gridFont = MapFont(SJ(u8"ＭＳ ゴシック"), v.GridFontSize(1));
  for (QTableWidget* g : findChildren<QTableWidget*>()) {
    g->setFont(gridFont);
    // Lowered first, since the style's minimum row height could otherwise exceed the height set
    // next. With u at 9 a row is 2 * 9 + 2 = 20 pixels high.
    g->verticalHeader()->setMinimumSectionSize(1);
    g->verticalHeader()->setDefaultSectionSize(2 * u + 2);
  }
  const QFontMetrics m(gridFont);
  const int ch = m.horizontalAdvance(QLatin1Char('0'));
  // The cells' own margins of the style come on top of the text widths.
  const int margins =
      2 * (dgTTDS1_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, dgTTDS1_) + 1);
  int total = 0;
  for (size_t i = 0; i < TfmTTDS::GridWidths().size(); ++i) {
    // For example, 10 characters of 8 pixels with margins of 6 give 80 + 4 + 6 = 90 pixels.
    const int w = TfmTTDS::GridWidths()[i] * ch + 4 + margins;
    dgTTDS1_->setColumnWidth(static_cast<int>(i), w);
    total += w;
  }
  // Keeps the splitter from squeezing the grid below the sum of its columns.
  dgTTDS1_->setMinimumWidth(total + 24);
  // The horse grids: width x character + the settings' extra + 4; the last
  // column takes the rest.
  const int extra = Shared().MainWindow.CellSize;
  for (int i = 0; i < 3; ++i)
    dgCheckUma_->setColumnWidth(i, std::array{18, 2, 10}[i] * ch + extra + 4 + margins);
  dgUmaComm_->setColumnWidth(0, 18 * ch + extra + 4 + margins);
  if (clbxTTDS_ != nullptr) {
    clbxTTDS_->setFont(gridFont);
    // Qt uses the grid layout only for a non-empty size, so the width is kept at 1 or more.
    clbxTTDS_->setGridSize(QSize(std::max(1, 38 * ch), 2 * u + 2));
  }
}

// Installs the handler that makes, loads and shows a window for each request. It returns false
// when the file gave no races.
void RegisterSpecialRegScreens(ScreenRegistry& registry) {
  registry.Set<OpenTokuDenSelectReq>([](const OpenTokuDenSelectReq& r, const OpenContext& ctx) {
    // The owner travels as an untyped pointer, so callers must pass a QWidget's address.
    auto* owner = static_cast<QWidget*>(ctx.owner);
    QMdiArea* area = WorkspaceOf(owner);
    // An owner outside a workspace falls back to the first MDI area found in the top-level
    // windows. If there is none either, the window stands alone and is its own frame.
    if (area == nullptr) {
      for (QWidget* top : QApplication::topLevelWidgets()) {
        if (area == nullptr) area = top->findChild<QMdiArea*>();
      }
    }
    auto* w = new TtdsWindow;
    QWidget* frame = w;
    // The frame is what gets resized and closed from here on; its callback runs Activated when the
    // child window comes to the front.
    if (area != nullptr) frame = AddChildSubWindow(area, w, [w] { w->Activated(); });
    frame->resize(std::min(1100, Vlm().ClientWidthLimit()),
                  std::min(640, Vlm().ClientHeightLimit()));
    // Loading comes before ShowWindow, so a failed load never puts an empty window on top through
    // it.
    if (!w->core().OpenTokuFile(r.file, ctx.parent)) {
      frame->close();  // nothing loaded: the window goes
      return false;
    }
    w->ShowWindow();
    return true;
  });
}

}  // namespace zelq
