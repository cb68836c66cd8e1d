// The overseas results list's window: the year and filters, the grid with
// its painting, pop-up, keys and drags, and the command that opens it.
#include "screens/lists/overseas_results/ui/kaigai_window.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/command_registry.h"
#include "app/enlarge_switches.h"
#include "app/function_keys.h"
#include "app/shell_geometry.h"
#include "app/tvlm.h"
#include "app/ui/child_windows.h"
#include "app/ui/font_mapping.h"
#include "foundation/clipboard.h"
#include "foundation/common_dialogs.h"
#include "foundation/refresh_codes.h"
#include "foundation/screen_scale.h"
#include "foundation/sjis_literal.h"
#include "foundation/small_utils.h"
#include "foundation/str_format.h"
#include "foundation/ui/enlarge_widget.h"
#include "foundation/ui/flow_layout.h"
#include "foundation/ui/grid_cursor.h"
#include "foundation/ui/grid_model.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "screens/lists/ui/list_cell_grid.h"

namespace zelq {

namespace {

// [MAIN_WINDOW] WindowFlag2: the texts beside the grid enlarged.
constexpr int kKaigaiScreenNo = 23;  // its "拡大" switch: app/enlarge_switches.h
constexpr int kKaigaiImage = 4;      // its picture in the window history
// The last entry of the year box, and so the oldest year that can be chosen.
constexpr int kKaigaiFirstYear = 1980;

}  // namespace

namespace {

// Takes no focus, so a click leaves the keyboard with the grid, whose keys are handled in
// eventFilter. A null hint means no tooltip.
QToolButton* KaigaiButton(QWidget* parent, const char* name, const char8_t* text,
                          const char8_t* hint) {
  auto* b = new QToolButton(parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setText(Q(text));
  if (hint != nullptr) b->setToolTip(Q(hint));
  b->setCheckable(true);
  b->setFocusPolicy(Qt::NoFocus);
  return b;
}

QCheckBox* KaigaiCheck(QWidget* parent, const char* name, const char8_t* text) {
  auto* c = new QCheckBox(Q(text), parent);
  c->setObjectName(QString::fromLatin1(name));
  c->setFocusPolicy(Qt::NoFocus);
  return c;
}

}  // namespace

// Builds the top row before the grid, the model and the empty label exist. LoadYear and
// ApplyFilter both end in Refresh, which uses all three, so nothing in BuildTop may trigger them.
TfmKaigai::TfmKaigai(QWidget* parent) : ScreenWindow("fmKaigai", parent) {
  setWindowTitle(Q(u8"海外成績一覧"));
  auto* body = new QWidget(this);
  auto* layout = new QVBoxLayout(body);
  layout->setContentsMargins(2, 2, 2, 2);
  top_ = new QWidget(body);
  BuildTop(top_);
  layout->addWidget(top_);
  stack_ = new QStackedWidget(body);
  // The grid source refers to list_ itself and keeps no copy, so the model must be reset whenever
  // the list's rows or their order change.
  model_ = new GridModel(grid_, this);
  dgKaigai_ = NewListCellGrid(stack_, "dgKaigai", model_);
  dgKaigai_->installEventFilter(this);
  // Key events reach the table but mouse events reach its viewport, so the filter is needed on
  // both.
  dgKaigai_->viewport()->installEventFilter(this);
  dgKaigai_->horizontalHeader()->setSectionsClickable(true);
  empty_ = NoDataLabel(stack_, Q(u8"条件に該当するこの年の海外成績データはありません"));
  // Lets the same keys work on the label that stands in for the grid when there are no rows.
  empty_->installEventFilter(this);
  stack_->addWidget(dgKaigai_);
  stack_->addWidget(empty_);
  layout->addWidget(stack_, 1);
  setWidget(body);

  connect(dgKaigai_->horizontalHeader(), &QHeaderView::sectionPressed, this, [this](int c) {
    // A press on the current sort column only flips the direction; Refresh is needed either way to
    // redraw the rows.
    list_.SortByColumn(c);
    Refresh();
  });
  connect(dgKaigai_, &QTableView::doubleClicked, this,
          [this](const QModelIndex&) { OpenCurrent(); });
  connect(dgKaigai_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    const QModelIndex i = dgKaigai_->indexAt(at);
    // BuildPopup works on the current cell, so the clicked cell has to become current first. A
    // click beside the cells leaves the current one in place.
    if (i.isValid()) dgKaigai_->setCurrentIndex(i);
    BuildPopup()->popup(dgKaigai_->viewport()->mapToGlobal(at));
  });
  large_ = EnlargeSwitchOn(Vlm(), kKaigaiScreenNo);
  ApplyLayout();
  // Comes last because a refresh notice calls ApplyLayout, which needs the finished widgets.
  Vlm().receivers().Add(this);
}

TfmKaigai::~TfmKaigai() {
  // Taken off the list first, so that no refresh notice reaches a window being destroyed.
  Vlm().receivers().Remove(this);
  SetEnlargeSwitch(Vlm(), kKaigaiScreenNo, large_);
}

void TfmKaigai::BuildTop(QWidget* top) {
  auto* row = new FlowLayout(top, 4);
  row->setContentsMargins(0, 0, 0, 0);
  cbxYear_ = new QComboBox(top);
  cbxYear_->setObjectName(QStringLiteral("cbxYear"));
  // Newest year first: an entry's index is the number of years back from CurYear, which LoadYear
  // and StepYear both rely on.
  for (int y = Vlm().CurYear; y >= kKaigaiFirstYear; --y)
    cbxYear_->addItem(QStringLiteral("%1").arg(y) + Q(u8"年"));
  row->addWidget(cbxYear_);
  auto* older = new QToolButton(top);
  older->setObjectName(QStringLiteral("UpDown1Up"));
  older->setArrowType(Qt::UpArrow);
  older->setToolTip(Q(u8"前年"));
  auto* newer = new QToolButton(top);
  newer->setObjectName(QStringLiteral("UpDown1Down"));
  newer->setArrowType(Qt::DownArrow);
  newer->setToolTip(Q(u8"翌年"));
  row->addWidget(older);
  row->addWidget(newer);
  lbKensu_ = NamedLabel(top, "lbKensu");
  lbKensu_->setText(Q(u8"件数"));
  row->addWidget(lbKensu_);
  spbOnlyJapan_ = KaigaiButton(top, "spbOnlyJapan", u8"日本馬のみ", nullptr);
  spbHaveCode_ =
      KaigaiButton(top, "spbHaveCode", u8"+登録外国馬", u8"日本馬と馬データのある海外馬");
  spbAllData_ = KaigaiButton(top, "spbAllData", u8"全データ", u8"未登録の海外馬も表示");
  spbOnlyJapan_->setChecked(true);
  // A button group is exclusive by default, so exactly one of the three kinds stays pressed.
  auto* kinds = new QButtonGroup(top);
  for (QToolButton* b : {spbOnlyJapan_, spbHaveCode_, spbAllData_}) {
    kinds->addButton(b);
    row->addWidget(b);
    connect(b, &QToolButton::clicked, this, [this] { ApplyFilter(); });
  }
  ckbWinner_ = KaigaiCheck(top, "ckbWinner", u8"１着馬のみ");
  ckbGradeRace_ = KaigaiCheck(top, "ckbGradeRace", u8"Gレースのみ");
  ckbHeichi_ = KaigaiCheck(top, "ckbHeichi", u8"平地のみ");
  for (QCheckBox* c : {ckbWinner_, ckbGradeRace_, ckbHeichi_}) {
    row->addWidget(c);
    connect(c, &QCheckBox::toggled, this, [this] { ApplyFilter(); });
  }
  cbxPlace_ = new QComboBox(top);
  cbxPlace_->setObjectName(QStringLiteral("cbxPlace"));
  // Added in table order, so the box's index can be used directly as the region item.
  for (int i = 0; i < KaigaiRegionCount(); ++i) cbxPlace_->addItem(ToQString(KaigaiRegionName(i)));
  row->addWidget(cbxPlace_);
  auto* close = new QPushButton(Q(u8"閉じる"), top);
  close->setObjectName(QStringLiteral("btnClose"));
  close->setToolTip(Q(u8"この画面を閉じる"));
  close->setFocusPolicy(Qt::NoFocus);
  row->addWidget(close);

  // Connected only after both boxes are filled: the first item added to an empty box changes its
  // index from -1 to 0 and would otherwise start a load while the window is still being built.
  connect(cbxYear_, &QComboBox::currentIndexChanged, this, [this] { LoadYear(); });
  // One entry further down the box is one year older, so the step is +1 for the older year and -1
  // for the newer.
  connect(older, &QToolButton::clicked, this, [this] { StepYear(1); });
  connect(newer, &QToolButton::clicked, this, [this] { StepYear(-1); });
  connect(cbxPlace_, &QComboBox::currentIndexChanged, this, [this] { ApplyFilter(); });
  // `this->` is needed because the local button variable hides the member function of the same
  // name.
  connect(close, &QPushButton::clicked, this, [this] { this->close(); });
}

// Loading comes after the window is shown, because Refresh gives the grid the focus only when the
// window is visible. The size never goes below 400 by 300.
void TfmKaigai::Open() {
  TVLM& v = Vlm();
  resize(std::max(400, v.ClientWidthLimit()), std::max(300, v.ClientHeightLimit()));
  move(ChildLeftDefault(), ChildTopDefault());
  Register(v.RaceCardRoot, kKaigaiImage, SJ(u8"海外成績一覧"));
  SetKeys();
  ShowWindow();
  LoadYear();
}

void TfmKaigai::SetKeys() {
  ScreenWindow::SetKeys(24, KeyLabels({{12, u8"閉じる"}}), [this](int code) {
    // 12 is the one key labelled here; other codes are ignored.
    if (code != 12) return;
    setFocus();
    close();
  });
}

// Does not read the filter widgets. The list keeps its own filter settings, which start out
// matching the buttons' first state and are brought up to date by ApplyFilter.
void TfmKaigai::LoadYear() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // With CurYear 2024, index 3 loads 2021. An index of -1, no selection, counts as 0. The result
  // is not needed: a failed load leaves no rows, and Refresh then shows the label.
  list_.LoadYear(Vlm().CurYear - std::max(0, cbxYear_->currentIndex()));
  // Override cursors stack up, so each one set must be restored once.
  QApplication::restoreOverrideCursor();
  Refresh();
}

void TfmKaigai::StepYear(int older) {
  const int i = cbxYear_->currentIndex() + older;
  // Steps past either end are ignored. Changing the index sends the box's signal, which calls
  // LoadYear, so it is not called here.
  if (i >= 0 && i < cbxYear_->count()) cbxYear_->setCurrentIndex(i);
}

// Copies the state of the widgets into the list and picks from the rows already in memory; no file
// is read. With neither of the two tested buttons pressed, the kind is Japanese horses only.
void TfmKaigai::ApplyFilter() {
  list_.kind = spbAllData_->isChecked()    ? KaigaiKind::kAll
               : spbHaveCode_->isChecked() ? KaigaiKind::kWithCode
                                           : KaigaiKind::kJapanOnly;
  list_.winnersOnly = ckbWinner_->isChecked();
  list_.gradedOnly = ckbGradeRace_->isChecked();
  list_.flatOnly = ckbHeichi_->isChecked();
  list_.region = std::max(0, cbxPlace_->currentIndex());
  list_.ApplyFilter();
  Refresh();
}

void TfmKaigai::Refresh() {
  // Read before the model is reset, since a reset drops the view's current cell.
  const int row = dgKaigai_->currentIndex().row();
  const int column = dgKaigai_->currentIndex().column();
  model_->Reset();
  lbKensu_->setText(ToQString(list_.CountText()));
  const bool rows = list_.ShownCount() > 0;
  stack_->setCurrentWidget(rows ? static_cast<QWidget*>(dgKaigai_) : empty_);
  // Without rows there is no cell to select, and the clamp below would get an upper limit under
  // its lower one.
  if (!rows) return;
  const int unit = std::max(4, Vlm().GridFontSize(0));
  for (int c = 0; c < KaigaiList::ColumnCount(); ++c) {
    // With a unit of 8, a column of 10 units and CellSize 1, the width is 8 * 10 + 1 + 4 = 85.
    dgKaigai_->setColumnWidth(c, unit * KaigaiList::ColumnUnits(c) + Vlm().MainWindow.CellSize + 4);
  }
  // Returns to the same grid position, not to the same horse. A saved row 12 in a list of 5
  // becomes row 4; with no earlier selection, -1 becomes the first row and column.
  dgKaigai_->setCurrentIndex(
      model_->index(std::clamp(row, 0, list_.ShownCount() - 1), std::max(0, column)));
  // The constructor also comes through here, by way of ApplyLayout, before the window is shown.
  if (isVisible()) dgKaigai_->setFocus();
}

// Called by the constructor and on a layout refresh. The enlarging percentage applies to the top
// row and the empty label only; the grid takes its sizes from GridFontSize.
void TfmKaigai::ApplyLayout() {
  TVLM& v = Vlm();
  const int percent = large_ ? GetLargeScalePercent() : 100;
  ScaleWidgetFonts(percent, &scale_, {top_, empty_});
  const int size = std::max(6, v.GridFontSize(1));
  dgKaigai_->setFont(MapFont(SJ(u8"ＭＳ ゴシック"), size));
  // The cast is unchecked, so the grid must keep the ListCellDelegate as its item delegate.
  auto* delegate = static_cast<ListCellDelegate*>(dgKaigai_->itemDelegate());
  delegate->uiGothic = MapFont(SJ(u8"MS UI Gothic"), size);
  delegate->gridBack = ToQColor(static_cast<Color>(v.MainWindow.BackColor));
  // A grid font size of 12 gives rows 26 high; the lower limit of 4 gives 10.
  dgKaigai_->verticalHeader()->setDefaultSectionSize(std::max(4, v.GridFontSize(0)) * 2 + 2);
  model_->Reset();
  Refresh();
}

// The model counts rows from 0 and KaigaiList from 1, so 0 is free to mean no current row, and
// RowAt returns nullptr for it.
int TfmKaigai::CurrentRow() const {
  const QModelIndex i = dgKaigai_->currentIndex();
  return i.isValid() ? i.row() + 1 : 0;
}

int TfmKaigai::CurrentColumn() const {
  const QModelIndex i = dgKaigai_->currentIndex();
  return i.isValid() ? i.column() : -1;
}

void TfmKaigai::OpenCurrent() {
  if (CurrentRow() == 0) return;
  list_.OpenCell(CurrentColumn(), CurrentRow(), OpenContext{node(), this});
}

// Builds a new menu on each call, with the items that suit the current cell; the menu deletes
// itself when closed. The actions hold the row and text by value, so they act on the cell the menu
// was built for.
QMenu* TfmKaigai::BuildPopup() {
  auto* menu = new QMenu(this);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  const int row = CurrentRow();
  const int column = CurrentColumn();
  if (list_.HasHorseData(row)) {
    QAction* a = menu->addAction(ToQString(list_.HorseDataCaption(row)));
    a->setObjectName(QStringLiteral("pmUmaData"));
    connect(a, &QAction::triggered, this, [this, row] {
      list_.ShowHorseData(row, OpenContext{node(), this});
    });
  }
  // The cell is asked for only when there is a current row; a blank cell gets no copy item.
  const std::string text = row > 0 ? list_.Cell(column, row).text : std::string();
  if (!text.empty()) {
    // A single ampersand in a menu text marks the shortcut letter and is not shown, so those in
    // the cell's text are doubled. The clipboard gets the text as it is in the cell.
    QAction* a =
        menu->addAction(ToQString(DoubleAmpersands(text) + SJ(u8" をクリップボードにコピー(&C)")));
    a->setObjectName(QStringLiteral("pmCopy"));
    a->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    connect(a, &QAction::triggered, this, [text] { CopyToClipboard(text); });
  }
  if (Vlm().DeveloperMode && row > 0) {
    QAction* a = menu->addAction(Q(u8"JRA-VANデータの表示"));
    a->setObjectName(QStringLiteral("pmDump"));
    connect(a, &QAction::triggered, this, [this, row] {
      Dialogs().ShowDataDump(list_.DumpText(row), SJ(u8"海外成績データ"), false);
    });
  }
  menu->addSeparator();
  QAction* all = menu->addAction(Q(u8"全馬を馬データ検索に送る"));
  all->setObjectName(QStringLiteral("pmSendAll"));
  // Sends the horses of all shown rows, whichever row was clicked.
  connect(all, &QAction::triggered, this, [this] {
    list_.SendAllToSuma(OpenContext{node(), this});
  });
  return menu;
}

void TfmKaigai::OnRefresh(int code, intptr_t) {
  if (code == kRefreshLayout) ApplyLayout();
}

bool TfmKaigai::eventFilter(QObject* watched, QEvent* event) {
  // On the viewport only drags matter; what the drag helper does not take goes to the base class.
  if (watched == dgKaigai_->viewport()) {
    if (drag_.Filter(dgKaigai_, event,
                     [this](int column, int row) { return list_.DragText(column, row); })) {
      return true;
    }
    return ScreenWindow::eventFilter(watched, event);
  }
  // Not consumed: the release still goes on to the base class below.
  if (event->type() == QEvent::KeyRelease) FollowKeyRelease(*static_cast<QKeyEvent*>(event));
  if (event->type() != QEvent::KeyPress) return ScreenWindow::eventFilter(watched, event);
  const auto* k = static_cast<QKeyEvent*>(event);
  const bool shift = (k->modifiers() & Qt::ShiftModifier) != 0;
  switch (k->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      OpenCurrent();
      return true;
    case Qt::Key_Escape:
    case Qt::Key_Slash:
      close();
      return true;
    case Qt::Key_PageUp:
      // Without Shift the key is passed on, so the grid keeps its normal paging. With Shift, Page
      // Up goes to the older year and Page Down to the newer.
      if (!shift) break;
      StepYear(1);
      return true;
    case Qt::Key_PageDown:
      if (!shift) break;
      StepYear(-1);
      return true;
    default:
      break;
  }
  return ScreenWindow::eventFilter(watched, event);
}

void RegisterKaigaiScreens(ScreenRegistry&) {
  MenuCommand command{"mmKaigai",
                      0,
                      SJ(u8"ファイル(&F)"),
                      SJ(u8"海外競馬成績"),
                      false,
                      false,
                      [](const OpenContext& ctx) {
                        auto* w = NewChildScreen<TfmKaigai>(ctx);
                        // The constructor leaves the list empty; Open places the window, shows it
                        // and loads the year.
                        w->Open();
                      }};
  // Must be set before the command is moved into the registry on the next line.
  command.toolButton = SJ(u8"海外");
  Commands().Add(std::move(command));
}

}  // namespace zelq
