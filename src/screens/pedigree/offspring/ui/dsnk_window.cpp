// The offspring list's window: the tool bar of search conditions, the title
// panel, the six tabs over the owner-drawn grid with its header sort, marks
// and drags, the menus and the keys.
#include "screens/pedigree/offspring/ui/dsnk_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStyle>
#include <QTabBar>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/function_keys.h"
#include "app/screen_registry.h"
#include "app/shell_geometry.h"
#include "app/tvlm.h"
#include "app/ui/child_windows.h"
#include "app/ui/font_mapping.h"
#include "app/ui/wait_window.h"
#include "foundation/blank_text.h"
#include "foundation/refresh_codes.h"
#include "foundation/screen_scale.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/enlarge_widget.h"
#include "foundation/ui/flow_layout.h"
#include "foundation/ui/frozen_columns.h"
#include "foundation/ui/grid_model.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "screens/pedigree/offspring/dsnk_columns.h"
#include "screens/pedigree/offspring/dsnk_commands.h"
#include "screens/pedigree/offspring/dsnk_settings.h"

namespace zelq {

namespace {

// Its picture in the window history.
constexpr int kDsnkImage = 1;

// Qt::NoFocus lets a click toggle the box without taking the keyboard focus, so keys keep going to
// the grid or prompt that had it.
QCheckBox* DsnkCheck(QWidget* parent, const char* name, const char8_t* text) {
  auto* c = new QCheckBox(Q(text), parent);
  c->setObjectName(QString::fromLatin1(name));
  c->setFocusPolicy(Qt::NoFocus);
  return c;
}

QToolButton* DsnkButton(QWidget* parent, const char* name, const char8_t* text) {
  QToolButton* b = NamedToolButton(parent, name, text);
  b->setFocusPolicy(Qt::NoFocus);
  return b;
}

}  // namespace

// The list with the window's wait window and its redraw after a load.
class TfmDsnk::WindowList final : public DsnkList {
 public:
  // The window builds its list in the initializer list, before any widget exists, so this
  // constructor may only store the reference and must not call into the window.
  explicit WindowList(TfmDsnk& w) : w_(w) {}
  // Marks the window busy for the whole run of the job. While busy_ is set, Search, SortByColumn
  // and the function keys return without acting, and CanCloseScreen refuses, so the rows are not
  // searched again or sorted under a running loader.
  void RunWaited(const std::function<void(WaitSession&)>& job) override {
    w_.busy_ = true;
    // Clears the flag in a destructor, so it is reset even when the job leaves by an exception.
    // Otherwise the window would stay busy and could not be closed.
    struct Idle {
      bool& busy;
      ~Idle() { busy = false; }
    } idle{w_.busy_};
    RunWithWait(&w_, false, [&](WaitSession& wait) { job(wait); });
  }
  // A load can change the title, the caption and the visible controls as well as the rows, so the
  // whole state is shown again, not just the grid.
  void RowsChanged() override { w_.ShowState(); }

 private:
  TfmDsnk& w_;
};

// Builds tool bar, title and pages first, then the menus, and only then connects signals and calls
// ShowState and ApplyLayout, because those two use widgets from all the parts. The window starts
// on the prompt page and stays there until the list has rows.
TfmDsnk::TfmDsnk(QWidget* parent)
    : ScreenWindow("fmDsnk", parent), list_(std::make_unique<WindowList>(*this)) {
  setWindowTitle(Q(u8"産駒一覧"));
  auto* body = new QWidget(this);
  auto* layout = new QVBoxLayout(body);
  layout->setContentsMargins(2, 2, 2, 2);
  top_ = new QWidget(body);
  auto* topLayout = new QVBoxLayout(top_);
  topLayout->setContentsMargins(0, 0, 0, 0);
  plToolBar_ = new QWidget(top_);
  plToolBar_->setObjectName(QStringLiteral("plToolBar"));
  BuildToolBar(plToolBar_);
  topLayout->addWidget(plToolBar_);
  plTitle_ = new QWidget(top_);
  plTitle_->setObjectName(QStringLiteral("plTitle"));
  auto* titleRow = new QHBoxLayout(plTitle_);
  titleRow->setContentsMargins(0, 0, 0, 0);
  lbTitle_ = NamedLabel(plTitle_, "lbTitle");
  lbTitle_->setText(Q(u8"対象世代の全登録産駒一覧"));
  titleRow->addWidget(lbTitle_, 1);
  spbScanSankuName_ = DsnkButton(plTitle_, "spbScanSankuName", u8"未登録馬名の検索");
  QToolButton* sum = DsnkButton(plTitle_, "spbSum", u8"集計");
  QToolButton* textOut = DsnkButton(plTitle_, "spbTextOut", u8"出力");
  spbClose2_ = DsnkButton(plTitle_, "spbClose2", u8"閉じる");
  spbOtherFile_ = DsnkButton(plTitle_, "spbOtherFile", u8"別ファイル読込");
  spbOtherFile_->setToolTip(Q(u8"血統登録番号リストファイルを読み込んで産駒データを一覧表示する"));
  spbScanBamei_ = DsnkButton(plTitle_, "spbScanBamei", u8"別検索");
  for (QToolButton* b :
       {spbScanSankuName_, sum, textOut, spbClose2_, spbOtherFile_, spbScanBamei_}) {
    titleRow->addWidget(b);
  }
  spbClose2_->hide();
  spbOtherFile_->hide();
  spbScanBamei_->hide();
  topLayout->addWidget(plTitle_);
  plTitle_->hide();
  layout->addWidget(top_);

  stack_ = new QStackedWidget(body);
  prompt_ = NoDataLabel(stack_, Q(u8"年齢の範囲を指定し、検索ボタンを押して下さい"));
  prompt_->setObjectName(QStringLiteral("Panel2"));
  prompt_->installEventFilter(this);
  gridPage_ = new QWidget(stack_);
  auto* gridLayout = new QVBoxLayout(gridPage_);
  gridLayout->setContentsMargins(0, 0, 0, 0);
  gridLayout->setSpacing(0);
  tcDsnk_ = new QTabBar(gridPage_);
  tcDsnk_->setObjectName(QStringLiteral("tcDsnk"));
  tcDsnk_->setFocusPolicy(Qt::NoFocus);
  // The first addTab makes tab 0 current and emits currentChanged. The signal is connected further
  // down, so SelectTab does not run while model_ is still null.
  for (int t = 0; t < kDsnkTabs; ++t) tcDsnk_->addTab(ToQString(DsnkTabCaption(t)));
  gridLayout->addWidget(tcDsnk_);
  cells_ = std::make_unique<DsnkGrid>(*list_);
  model_ = new GridModel(*cells_, this);
  dgDsnk_ = NewListCellGrid(gridPage_, "dgDsnk", model_);
  // The filter sits on both objects because Qt delivers keys to the table itself but mouse events
  // to its viewport. eventFilter tells them apart by the watched object.
  dgDsnk_->installEventFilter(this);
  dgDsnk_->viewport()->installEventFilter(this);
  // QHeaderView emits sectionPressed only for clickable sections, so sorting by the header depends
  // on this.
  dgDsnk_->horizontalHeader()->setSectionsClickable(true);
  // The first column stays in view when the grid scrolls sideways.
  frozen_ = new FrozenColumns(dgDsnk_);
  frozen_->SetCount(1);
  gridLayout->addWidget(dgDsnk_, 1);
  stack_->addWidget(prompt_);
  stack_->addWidget(gridPage_);
  layout->addWidget(stack_, 1);
  BuildMenus(body);
  setWidget(body);

  connect(tcDsnk_, &QTabBar::currentChanged, this, [this](int t) { SelectTab(t); });
  connect(dgDsnk_->horizontalHeader(), &QHeaderView::sectionPressed, this,
          [this](int c) { SortByColumn(c); });
  // These three buttons pass the number of their function key, so that a click and the key share
  // one path, including its busy check.
  connect(spbScanSankuName_, &QToolButton::clicked, this, [this] { FunctionKeyPressed(11); });
  connect(sum, &QToolButton::clicked, this, [this] { FunctionKeyPressed(7); });
  connect(textOut, &QToolButton::clicked, this, [this] { FunctionKeyPressed(8); });
  connect(spbClose2_, &QToolButton::clicked, this, [this] { close(); });
  connect(spbOtherFile_, &QToolButton::clicked, this, [this] {
    if (busy_) return;
    list_->mmLoadFromFileClick();
  });
  connect(spbScanBamei_, &QToolButton::clicked, this, [this] { spbScanBameiClick(); });

  const FlagString& flags = DsnkSettings().WindowFlag;
  mmUseStripe_->setChecked(flags.IsOn(dsnk_flag::kStripes));
  mmLarge_->setChecked(flags.IsOn(dsnk_flag::kLarge));
  ckbSelUpdateData_->setVisible(Vlm().DeveloperMode);
  ConnectGridCommands();
  ShowState();
  ApplyLayout();
  // Registered last, since OnRefresh redraws and measures the grid and needs a fully built window.
  Vlm().receivers().Add(this);
}

// Leaves the receiver list before the members go, so that no refresh reaches a half-destroyed
// window.
TfmDsnk::~TfmDsnk() { Vlm().receivers().Remove(this); }

// Lets the base class decide on the close first. A refused close leaves the window open, so the
// flags are written only once the event is accepted.
void TfmDsnk::closeEvent(QCloseEvent* event) {
  ScreenWindow::closeEvent(event);
  if (!event->isAccepted()) return;
  FlagString& flags = DsnkSettings().WindowFlag;
  flags.SetOn(dsnk_flag::kLarge, mmLarge_->isChecked());
  flags.SetOn(dsnk_flag::kStripes, mmUseStripe_->isChecked());
}

DsnkList& TfmDsnk::list() { return *list_; }

// The spin boxes write their value straight into the list as it changes, to keep the birth-year
// labels in step. The check boxes and the period are read only when TakeControls runs.
void TfmDsnk::BuildToolBar(QWidget* bar) {
  auto* row = new FlowLayout(bar, 4);
  row->setContentsMargins(0, 0, 0, 0);
  QToolButton* close = DsnkButton(bar, "spbClose", u8"閉じる");
  close->setToolTip(Q(u8"閉じる"));
  row->addWidget(close);
  auto* label1 = new QLabel(Q(u8"検索対象"), bar);
  label1->setObjectName(QStringLiteral("Label1"));
  row->addWidget(label1);
  const auto spin = [&](const char* name) {
    auto* s = new QSpinBox(bar);
    s->setObjectName(QString::fromLatin1(name));
    s->setRange(0, 99);
    row->addWidget(s);
    return s;
  };
  seAgeLow_ = spin("seAgeLow");
  lbAgeLow_ = NamedLabel(bar, "lbAgeLow");
  lbAgeLow_->setText(Q(u8"歳 (2000年産)～"));
  row->addWidget(lbAgeLow_);
  seAgeHigh_ = spin("seAgeHigh");
  lbAgeHigh_ = NamedLabel(bar, "lbAgeHigh");
  lbAgeHigh_->setText(Q(u8"歳 (2000年産)"));
  row->addWidget(lbAgeHigh_);
  QToolButton* single = DsnkButton(bar, "spbRange1", u8"単一");
  QToolButton* all = DsnkButton(bar, "spbRangeAll", u8"全");
  QToolButton* range = DsnkButton(bar, "spbRange", u8"参照");
  for (QToolButton* b : {single, all, range}) row->addWidget(b);
  auto* label2 = new QLabel(Q(u8"登録時期"), bar);
  label2->setObjectName(QStringLiteral("Label2"));
  row->addWidget(label2);
  cbxKikan_ = new QComboBox(bar);
  cbxKikan_->setObjectName(QStringLiteral("cbxKikan"));
  cbxKikan_->setToolTip(Q(u8"データ登録・更新日の限定"));
  for (int p = 0; p < kDsnkPeriods; ++p) cbxKikan_->addItem(ToQString(DsnkPeriodName(p)));
  row->addWidget(cbxKikan_);
  QToolButton* readAll = DsnkButton(bar, "spbReadAll", u8"検索実行");
  row->addWidget(readAll);
  ckbCheckUma_ = DsnkCheck(bar, "ckbCheckUma", u8"チェック馬のみ");
  ckbMarugai_ = DsnkCheck(bar, "ckbMarugai", u8"マル外馬のみ");
  ckbUmaComm_ = DsnkCheck(bar, "ckbUmaComm", u8"馬コメントありのみ");
  for (QCheckBox* c : {ckbCheckUma_, ckbMarugai_, ckbUmaComm_}) row->addWidget(c);
  QToolButton* word = DsnkButton(bar, "spbEntScanWord", u8"( 検索文字列指定 ：");
  row->addWidget(word);
  lbScanWord_ = NamedLabel(bar, "lbScanWord");
  row->addWidget(lbScanWord_);
  ckbSelUpdateData_ = DsnkCheck(bar, "ckbSelUpdateData", u8"更新・削除のみ");
  row->addWidget(ckbSelUpdateData_);

  connect(close, &QToolButton::clicked, this, [this] { this->close(); });
  connect(seAgeLow_, &QSpinBox::valueChanged, this, [this](int a) {
    list_->AgeLow = a;
    lbAgeLow_->setText(ToQString(list_->AgeLowLabel()));
  });
  connect(seAgeHigh_, &QSpinBox::valueChanged, this, [this](int a) {
    list_->AgeHigh = a;
    lbAgeHigh_->setText(ToQString(list_->AgeHighLabel()));
  });
  // Brackets a command that changes the list's conditions: the controls go into the list first, so
  // the command sees what the user has set, and ShowState then writes its result back. The
  // buttons' handlers capture this helper by value because it is a local that ends with
  // BuildToolBar.
  const auto ages = [this](const std::function<void()>& act) {
    TakeControls();
    act();
    ShowState();
  };
  connect(single, &QToolButton::clicked, this,
          [this, ages] { ages([this] { list_->spbRange1Click(); }); });
  connect(all, &QToolButton::clicked, this,
          [this, ages] { ages([this] { list_->spbRangeAllClick(); }); });
  connect(range, &QToolButton::clicked, this,
          [this, ages] { ages([this] { list_->spbRangeClick(); }); });
  connect(readAll, &QToolButton::clicked, this, [this] { Search(); });
  connect(word, &QToolButton::clicked, this,
          [this, ages] { ages([this] { list_->spbEntScanWordClick(); }); });
}

// The body must already have its layout, since the menu bar is attached to that layout. The View
// options made here must exist before TakeControls or ApplyLayout runs, as both read them.
void TfmDsnk::BuildMenus(QWidget* body) {
  auto* bar = new QMenuBar(body);
  static_cast<QVBoxLayout*>(body->layout())->setMenuBar(bar);
  QMenu* file = bar->addMenu(Q(u8"ﾌｧｲﾙ(&F)"));
  file->setObjectName(QStringLiteral("mnFile"));
  mmScan_ = AddNamedItem(file, "mmScan", Q(u8"検索実行"), [this] { Search(); });
  mmLoadFromFile_ = AddNamedItem(file, "mmLoadFromFile",
                                 Q(u8"他の血統登録番号リストファイルからの読み込む"), [this] {
                                   if (!busy_) list_->mmLoadFromFileClick();
                                 });
  mmLoadFromFile_->setVisible(false);
  QAction* out =
      AddNamedItem(file, "mmTextOut", Q(u8"出力(&O)"), [this] { FunctionKeyPressed(8); });
  QAction* x1 = AddNamedItem(file, "X1", Q(u8"閉じる(&X)"), [this] { close(); });
  // F10, F8 and F12 reach them through the function keys.
  (void)out;
  (void)x1;
  BuildWorkMenus(bar);
  QMenu* options = bar->addMenu(Q(u8"この画面の設定"));
  options->setObjectName(QStringLiteral("mnOptions"));
  // Both items share this handler, which reads both check marks whichever was clicked. Neither
  // changes the columns or rows, so repainting the viewport is enough.
  const auto check = [&](const char* name, const char8_t* caption) {
    QAction* a = AddNamedItem(options, name, Q(caption), [this] {
      cells_->options = CurrentDsnkCellOptions(mmUseStripe_->isChecked());
      list_->DispNoWin = mmDispNoWin_->isChecked();
      dgDsnk_->viewport()->update();
    });
    a->setCheckable(true);
    return a;
  };
  mmDispNoWin_ = check("mmDispNoWin", u8"未勝利の兄弟馬名を表示する");
  mmUseStripe_ = check("mmUseStripe", u8"背景色をストライプ表示にする");
  mmLarge_ = AddNamedItem(options, "mmLarge", Q(u8"この画面の表以外の文字等をを拡大する"),
                          [this] { ApplyLayout(); });
  mmLarge_->setCheckable(true);
  // The hidden item that deletes the current row.
  auto* del = new QAction(Q(u8"削除"), this);
  del->setObjectName(QStringLiteral("N38"));
  del->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_Delete));
  // The item is in no menu, so it works only through addAction below, and this context makes
  // Shift+Delete act while the window or one of its children has the focus.
  del->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  connect(del, &QAction::triggered, this, [this] { DeleteCurrentRow(); });
  addAction(del);
}

// Sizes the window to the client area, but at least 500 by 300, before laying out, because the
// column fit depends on the grid's width. A parent of 0 files the window under GeneralRoot. The
// grid gets the focus only when there are rows; otherwise the prompt page is in front.
bool TfmDsnk::Opened(bool ok, WindowHistory::NodeId parent) {
  if (!ok) {
    CloseWindow();
    return false;
  }
  TVLM& v = Vlm();
  resize(std::max(500, v.ClientWidthLimit()), std::max(300, v.ClientHeightLimit()));
  move(ChildLeftDefault(), ChildTopDefault());
  Register(parent != 0 ? parent : v.GeneralRoot, kDsnkImage, list_->Caption);
  SetKeys();
  ShowState();
  ApplyLayout();
  ShowWindow();
  if (list_->Count() > 0) dgDsnk_->setFocus();
  return true;
}

// currentIndex is -1 when nothing is selected, so the period is held at 0 or above. The
// updates-only condition also needs developer mode, because its box is hidden otherwise and must
// not filter the rows unseen.
void TfmDsnk::TakeControls() {
  DsnkList& l = *list_;
  l.AgeLow = seAgeLow_->value();
  l.AgeHigh = seAgeHigh_->value();
  l.Period = std::max(0, cbxKikan_->currentIndex());
  l.CheckUmaOnly = ckbCheckUma_->isChecked();
  l.MarugaiOnly = ckbMarugai_->isChecked();
  l.UmaCommOnly = ckbUmaComm_->isChecked();
  l.UpdatesOnly = Vlm().DeveloperMode && ckbSelUpdateData_->isChecked();
  l.DispNoWin = mmDispNoWin_->isChecked();
}

void TfmDsnk::ShowState() {
  DsnkList& l = *list_;
  // With the signals blocked, a lowered maximum cannot clamp the old value and write it into
  // AgeLow or AgeHigh before they are read. The labels are therefore set by hand below.
  const QSignalBlocker a(seAgeLow_), b(seAgeHigh_);
  // The maximum goes first, since a spin box clamps what it is given: with AgeMax 120 and AgeLow
  // 105, the old limit of 99 would show 99.
  seAgeLow_->setMaximum(std::max(99, l.AgeMax));
  seAgeHigh_->setMaximum(std::max(99, l.AgeMax));
  seAgeLow_->setValue(l.AgeLow);
  seAgeHigh_->setValue(l.AgeHigh);
  lbAgeLow_->setText(ToQString(l.AgeLowLabel()));
  lbAgeHigh_->setText(ToQString(l.AgeHighLabel()));
  cbxKikan_->setCurrentIndex(l.Period);
  ckbUmaComm_->setChecked(l.UmaCommOnly);
  ckbUmaComm_->setVisible(l.UmaCommVisible);
  lbScanWord_->setText(ToQString(l.ScanWordCaption));
  lbScanWord_->setToolTip(ToQString(l.ScanWord));
  plToolBar_->setVisible(l.ToolBarVisible);
  mmScan_->setVisible(l.ScanCommandVisible);
  spbClose2_->setVisible(l.Close2Visible);
  spbOtherFile_->setVisible(l.ListFileControls);
  mmLoadFromFile_->setVisible(l.ListFileControls);
  spbScanSankuName_->setVisible(l.ScanSankuNameVisible);
  spbScanBamei_->setVisible(l.ScanBameiVisible);
  lbTitle_->setText(ToQString(l.Title));
  // While node() is 0 the window has no history entry to rename; Opened passes the caption itself
  // when it registers.
  if (!l.Caption.empty() && node() != 0) Rename(l.Caption);
  // Without the blocker, setting the tab would call SelectTab, which would choose the columns
  // again and lay the grid out in the middle of this update.
  const QSignalBlocker t(tcDsnk_);
  tcDsnk_->setCurrentIndex(l.Tab);
  const bool rows = l.Count() > 0;
  plTitle_->setVisible(rows);
  prompt_->setText(l.Searched ? Q(u8"データがありません")
                              : Q(u8"年齢の範囲を指定し、検索ボタンを押して下さい"));
  stack_->setCurrentWidget(rows ? gridPage_ : static_cast<QWidget*>(prompt_));
  model_->Reset();
  if (rows) ApplyLayout();
}

void TfmDsnk::Search() {
  if (busy_) return;
  TakeControls();
  list_->spbReadAllClick();
  ShowState();
  if (list_->Count() > 0) dgDsnk_->setFocus();
}

// currentChanged can give -1, which the range check drops. Tab is set before SelectTabColumns,
// which takes no argument, and the layout comes last because it walks the new columns.
void TfmDsnk::SelectTab(int tab) {
  if (tab < 0 || tab >= kDsnkTabs) return;
  list_->Tab = tab;
  list_->SelectTabColumns();
  model_->Reset();
  ApplyLayout();
}

void TfmDsnk::SortByColumn(int column) {
  if (busy_ || list_->Count() == 0) return;
  // The header gives a position within the current tab; ColumnItem turns it into the item to sort
  // by, and a negative result means there is nothing to sort.
  const int item = list_->ColumnItem(column);
  if (item < 0) return;
  busy_ = true;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  setEnabled(false);
  list_->SortByItem(item);
  setEnabled(true);
  QApplication::restoreOverrideCursor();
  busy_ = false;
  model_->Reset();
  dgDsnk_->horizontalHeader()->viewport()->update();
}

void TfmDsnk::FunctionKeyPressed(int code) {
  // Moving the focus to the window makes a spin box settle the text being typed before a command
  // reads its value.
  setFocus();
  if (busy_) return;
  switch (code) {
    case kKeyF6:
      SendToSuma(1);
      break;
    case kKeyShiftF6:
      SendToSuma(2);
      break;
    case kKeyF7:
    case kKeyShiftF7:
      spbSumClick(code == 27 ? 1 : 0);
      break;
    case kKeyF8:
      PopupTextOut();
      break;
    case kKeyF10:
      Search();
      break;
    case kKeyF11:
      spbScanSankuNameClick();
      break;
    case kKeyF12:
      close();
      break;
    default:
      break;
  }
}

void TfmDsnk::SetKeys() {
  const std::array<std::string, 24> labels = DsnkFunctionKeyLabels();
  ScreenWindow::SetKeys(24, std::vector<std::string>(labels.begin(), labels.end()),
                        [this](int code) { FunctionKeyPressed(code); });
}

void TfmDsnk::ApplyLayout() {
  TVLM& v = Vlm();
  const int percent = mmLarge_->isChecked() ? GetLargeScalePercent() : 100;
  ScaleWidgetFonts(percent, &scale_, {top_, prompt_, tcDsnk_});
  const int unit = std::max(4, v.GridFontSize(0));
  const int size = std::max(6, v.GridFontSize(1));
  dgDsnk_->setFont(MapFont(SJ(u8"ＭＳ ゴシック"), size));
  auto* delegate = static_cast<ListCellDelegate*>(dgDsnk_->itemDelegate());
  delegate->uiGothic = MapFont(SJ(u8"MS UI Gothic"), size);
  delegate->gridBack = ToQColor(static_cast<Color>(v.MainWindow.BackColor));
  cells_->options = CurrentDsnkCellOptions(mmUseStripe_->isChecked());
  // Row height and widths follow the same font unit: with a unit of 7, a row is 7 * 2 + 2 = 16
  // pixels, and a column of 10 item units with CellSize 3 is 70 + 3 + 4 = 77.
  dgDsnk_->verticalHeader()->setDefaultSectionSize(unit * 2 + 2);
  for (int c = 0; c < list_->ColumnCount(); ++c) {
    dgDsnk_->setColumnWidth(c,
                            unit * DsnkItemUnits(list_->ColumnItem(c)) + v.MainWindow.CellSize + 4);
  }
  Panel2Resize();
}

// Works out each column's plain width anew, with the formula of ApplyLayout, instead of reading it
// from the grid, so an earlier fit does not feed into the next one. Change the formula in both
// places together.
void TfmDsnk::Panel2Resize() {
  const int count = list_->ColumnCount();
  std::vector<int> widths;
  int visible = 0, left = 0;
  const int room = dgDsnk_->viewport()->width();
  for (int c = 0; c < count; ++c) {
    TVLM& v = Vlm();
    const int w = std::max(4, v.GridFontSize(0)) * DsnkItemUnits(list_->ColumnItem(c)) +
                  v.MainWindow.CellSize + 4;
    widths.push_back(w);
    // Counts the columns that fit whole. With room 300 and widths 100, 120 and 150, two fit;
    // visible + 1 >= count then holds, telling the fit that at most one column is cut off.
    if (left + w <= room) ++visible;
    left += w;
  }
  const int bar = dgDsnk_->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  const std::vector<int> fitted =
      FitDsnkWideColumns(*list_, widths, dgDsnk_->width(), bar, visible + 1 >= count);
  for (int c = 0; c < count; ++c) dgDsnk_->setColumnWidth(c, fitted[static_cast<size_t>(c)]);
  // The frozen first column is placed after the widths are final, as its own may have changed.
  frozen_->Place();
}

void TfmDsnk::resizeEvent(QResizeEvent* event) {
  ScreenWindow::resizeEvent(event);
  // A resize that comes before the grid is built has no columns to fit.
  if (model_ != nullptr) Panel2Resize();
}

bool TfmDsnk::CanCloseScreen() { return !busy_ && list_->CanClose(); }

void TfmDsnk::DeleteCurrentRow() {
  const QModelIndex i = dgDsnk_->currentIndex();
  if (busy_ || !i.isValid() || list_->Count() == 0) return;
  // The view counts rows from 0, the list's row calls from 1.
  DeleteRow(*list_, i.row() + 1);
}

// Remembers the pressed cell, with a 1-based row and a 0-based column, and flips the mark in the
// mark and number columns. It returns false throughout, so the press still goes on to the drag and
// the table. The second press of a double click arrives as another event type and does not flip
// the mark back.
bool TfmDsnk::GridMousePress(QEvent* event) {
  if (event->type() != QEvent::MouseButtonPress || list_->Count() == 0) return false;
  const auto* m = static_cast<QMouseEvent*>(event);
  const QModelIndex i = dgDsnk_->indexAt(m->position().toPoint());
  if (!i.isValid()) return false;
  clickedRow_ = i.row() + 1;
  clickedCol_ = i.column();
  const int item = list_->ColumnItem(i.column());
  if (item == kDsnkItemMark || item == kDsnkItemNumber) {
    TSankuData& row = list_->Rows[static_cast<size_t>(list_->RowToIndex(i.row() + 1))];
    // Flips only the lowest bit, 0 to 1 and back, and leaves the other bits of RowMark as they
    // are.
    row.RowMark ^= 1;
    dgDsnk_->viewport()->update();
  }
  return false;
}

// Blanks are trimmed only to test for an empty cell; the text itself is dragged with its blanks.
std::string TfmDsnk::DragText(int column, int row) {
  if (!DsnkDragItem(list_->ColumnItem(column))) return {};
  const std::string text = DsnkCellEditText(*list_, column, row, "");
  return TrimBlanks(text).empty() ? std::string() : text;
}

void TfmDsnk::OnRefresh(int code, intptr_t) {
  // Only a layout change needs new fonts and widths. The other codes affect how cells are drawn,
  // so a repaint does, and the rows are not loaded again.
  switch (code) {
    case kRefreshLayout:
      ApplyLayout();
      dgDsnk_->viewport()->update();
      break;
    case kRefreshKCCheck:
    case kRefreshCheckUma:
    case kRefreshComments:
    case kRefreshCheckSire:
      dgDsnk_->viewport()->update();
      break;
    default:
      break;
  }
}

// Viewport events go to the mark handling first and then to the drag, which may consume them. For
// the grid and the prompt, GridKey has the first say, and Escape or slash closes the window only
// if it declined.
bool TfmDsnk::eventFilter(QObject* watched, QEvent* event) {
  if (watched == dgDsnk_->viewport()) {
    GridMousePress(event);
    if (drag_.Filter(dgDsnk_, event,
                     [this](int column, int row) { return DragText(column, row); })) {
      return true;
    }
    return ScreenWindow::eventFilter(watched, event);
  }
  if (GridKey(watched, event)) return true;
  if (event->type() == QEvent::KeyRelease) FollowKeyRelease(*static_cast<QKeyEvent*>(event));
  if (event->type() != QEvent::KeyPress) return ScreenWindow::eventFilter(watched, event);
  const auto* k = static_cast<QKeyEvent*>(event);
  switch (k->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Slash:
      close();
      return true;
    default:
      break;
  }
  return ScreenWindow::eventFilter(watched, event);
}

}  // namespace zelq
