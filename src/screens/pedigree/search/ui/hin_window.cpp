/*
 * Runs the horse search window: a word box with a sire or mare mode, the result grid, and beside
 * it the line tree of an expanded list. Commands come from buttons, function keys and the event
 * filter, and the searches and sorts started here go through Busy, which blocks further commands,
 * and then ShowResult, which brings the widgets in line with search_. The grid model and cells_
 * count rows from 0, while search_ and the row commands count from 1, with 0 for no row.
 * ApplyLayout has to run again when the depth of the list changes, because column widths and the
 * tree's visibility depend on it.
 */
#include "screens/pedigree/search/ui/hin_window.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDrag>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/check_sire_popup.h"
#include "app/enlarge_switches.h"
#include "app/function_keys.h"
#include "app/screen_registry.h"
#include "app/shell_geometry.h"
#include "app/tvlm.h"
#include "app/ui/child_windows.h"
#include "app/ui/font_mapping.h"
#include "app/ui/wait_window.h"
#include "foundation/blank_text.h"
#include "foundation/refresh_codes.h"
#include "foundation/run_texts.h"
#include "foundation/screen_scale.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "foundation/ui/flow_layout.h"
#include "foundation/ui/grid_cursor.h"
#include "foundation/ui/grid_model.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/qt_text.h"
#include "screens/pedigree/search/hin_cells.h"
#include "screens/pedigree/search/hin_popup.h"
#include "screens/pedigree/search/ui/hin_grid.h"
#include "screens/pedigree/search/ui/hin_tree_panel.h"

namespace zelq {
namespace {

constexpr int kDHinImage = 1;
// [KETTO_DATA] WindowFlag: stripes, then the enlargement.
constexpr int kDHinStripeFlag = 1;
constexpr int kDHinLargeFlag = EnlargeSwitchCharacter(50);
// The smallest row count that brings up the question: lists of 0 to 2 rows close at once, 3 or
// more ask first.
constexpr int kDHinCloseQuestionRows = 3;
constexpr int kDHinClearQuestionRows = 2;

// Replaces the list but keeps what the user typed: clearing the box and adding a first item both
// change the edit text, so it is saved before and put back after. Signals are blocked so that the
// refill does not look like a choice by the user.
void FillBox(QComboBox* box, const std::vector<std::string>& items) {
  const QSignalBlocker quiet(box);
  const QString text = box->currentText();
  box->clear();
  for (const std::string& s : items) box->addItem(ToQString(s));
  box->setEditText(text);
}

}  // namespace

TfmDHin::TfmDHin(QWidget* parent) : ScreenWindow("fmDhin", parent) {
  setWindowTitle(Q(u8"血統検索"));
  setAttribute(Qt::WA_DeleteOnClose);
  // pointSizeF is -1 for a font given in pixels, hence the fallback. ApplyLayout scales from this
  // fixed base, so switching the enlargement on and off does not add up.
  basePointSize_ = font().pointSizeF() > 0 ? font().pointSizeF() : 9;
  TVLM& v = Vlm();
  auto* body = new QWidget;
  auto* top = new QVBoxLayout(body);
  top->setContentsMargins(2, 2, 2, 2);
  top->setMenuBar(new QMenuBar(body));

  guide_ = new QWidget(body);
  guide_->setObjectName("plGuide");
  auto* row = new FlowLayout(guide_);
  row->setContentsMargins(0, 0, 0, 0);
  word_ = new QComboBox(guide_);
  word_->setObjectName("cbxDhin");
  word_->setEditable(true);
  word_->setInsertPolicy(QComboBox::NoInsert);
  word_->setMinimumContentsLength(20);
  word_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  row->addWidget(word_);
  sires_ = NamedToolButton(guide_, "spbScanF", u8"種牡馬");
  mares_ = NamedToolButton(guide_, "spbScanM", u8"繁殖牝馬");
  // A button group is exclusive by default, so checking one mode unchecks the other and maresMode
  // needs to look at one button only.
  auto* modes = new QButtonGroup(this);
  for (QToolButton* b : {sires_, mares_}) {
    b->setCheckable(true);
    modes->addButton(b);
    row->addWidget(b);
  }
  sires_->setChecked(true);
  scan_ = new QPushButton(Q(u8"検索開始"), guide_);
  scan_->setObjectName("btnScan");
  scan_->setDefault(true);
  row->addWidget(scan_);
  auto* close1 = NamedToolButton(guide_, "spbClose", u8"閉じる");
  row->addWidget(close1);
  top->addWidget(guide_);

  auto* bar = new QWidget(body);
  bar->setObjectName("plTitle");
  auto* barRow = new QHBoxLayout(bar);
  barRow->setContentsMargins(0, 0, 0, 0);
  title_ = NamedLabel(bar, "lbTitle");
  count_ = NamedLabel(bar, "lbTousu");
  barRow->addWidget(title_, 1);
  barRow->addWidget(count_);
  const char* names[] = {"spbExpandSireLine", "spbExpandFamillyLine", "spbExpandAllLine"};
  const char8_t* captions[] = {u8"牡展開", u8"牝展開", u8"全展開"};
  const int tags[] = {1, 2, 0};
  for (int i = 0; i < 3; ++i) {
    QToolButton* b = NamedToolButton(bar, names[i], captions[i]);
    rowButtons_.push_back(b);
    barRow->addWidget(b);
    // The tag is copied into the lambda, because the local array and the loop counter are gone
    // when the button is clicked.
    connect(b, &QToolButton::clicked, this, [this, t = tags[i]] { SweepGenerations(t); });
  }
  close2_ = NamedToolButton(bar, "spbClose2", u8"閉じる");
  barRow->addWidget(close2_);
  top->addWidget(bar);

  stack_ = new QStackedWidget(body);
  grid_ = new QTableView(stack_);
  grid_->setObjectName("dgDhin");
  model_ = new GridModel(cells_, this);
  grid_->setModel(model_);
  grid_->setItemDelegate(new HinGridDelegate(cells_, grid_));
  grid_->verticalHeader()->hide();
  grid_->horizontalHeader()->setHighlightSections(false);
  grid_->horizontalHeader()->setSectionsClickable(true);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setContextMenuPolicy(Qt::CustomContextMenu);
  // Both need the filter: key presses reach the table itself, mouse events its viewport.
  grid_->installEventFilter(this);
  grid_->viewport()->installEventFilter(this);
  FrameCursorCell(grid_);
  empty_ = NoDataLabel(stack_, Q(u8"検索文字列を入力して検索ボタンを押して下さい"));
  stack_->addWidget(grid_);
  stack_->addWidget(empty_);
  splitter_ = new QSplitter(Qt::Horizontal, body);
  splitter_->addWidget(stack_);
  treePanel_ = new HinTreePanel(splitter_);
  splitter_->addWidget(treePanel_);
  splitter_->setStretchFactor(0, 3);
  splitter_->setStretchFactor(1, 2);
  treePanel_->hide();
  treePanel_->onRebuild = [this] { BuildLineTree(); };
  treePanel_->onOutput = [this] { OpenTreeOutputMenu(); };
  treePanel_->onClicked = [this](int node) { ClickNode(node); };
  treePanel_->onDoubleClicked = [this](int) {
    // The grid's current row, which a click on the node made the node's.
    const THinData* r = search_.RowAt(CursorRow());
    if (lineTree_.empty() || r == nullptr) return;
    const int column = CursorColumn();
    // The column is where the grid cursor stands, since a tree node has none. Outside columns 5
    // and 6, a row with a KettoNo opens as a double-click on its column 0 would.
    if (column == 5 || column == 6 || !r->HasKettoNo()) {
      OpenKettoHyo(CursorRow());
    } else {
      OpenCell(CursorRow(), 0);
    }
  };
  top->addWidget(splitter_, 1);
  setWidget(body);
  BuildMenus();

  connect(scan_, &QPushButton::clicked, this, [this] { Scan(); });
  connect(sires_, &QToolButton::clicked, this, [this] { SelectMode(false); });
  connect(mares_, &QToolButton::clicked, this, [this] { SelectMode(true); });
  connect(close1, &QToolButton::clicked, this, [this] { close(); });
  connect(close2_, &QToolButton::clicked, this, [this] { close(); });
  connect(grid_->horizontalHeader(), &QHeaderView::sectionPressed, this, [this](int column) {
    // Zero marks a press on the header; the doubleClicked handler below opens nothing until a
    // press in the viewport stores a row number or -1.
    lastPressRow_ = 0;
    SortByColumn(column);
  });
  connect(grid_, &QTableView::doubleClicked, this, [this](const QModelIndex& i) {
    if (lastPressRow_ != 0) OpenCell(i.row() + 1, i.column());
  });
  connect(grid_, &QTableView::clicked, this,
          [this](const QModelIndex& i) { ClickRow(i.row() + 1); });
  connect(grid_, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { OpenPopup(at); });
  word_->installEventFilter(this);
  word_->lineEdit()->installEventFilter(this);

  if (!isMaximized()) {
    resize(std::max(v.ClientWidthLimit(), 400), std::max(v.ClientHeightLimit(), 300));
    move(ChildLeftDefault(), ChildTopDefault());
  }
  // Both checks must be set before ApplyLayout runs, which reads them for the stripes and the
  // scale.
  stripes_->setChecked(v.KettoData.WindowFlag.IsOn(kDHinStripeFlag));
  large_->setChecked(v.KettoData.WindowFlag.IsOn(kDHinLargeFlag));
  FillBox(word_, v.KettoFHistory.items);
  word_->setEditText({});
  search_.MeasureSireFiles();
  search_.MeasureMareFiles();
  ApplyLayout();
  ShowResult();
  // Registered last, so that a refresh finds the grid, the actions and the layout ready; the
  // destructor takes the window out first for the same reason.
  v.receivers().Add(this);
}

TfmDHin::~TfmDHin() {
  TVLM& v = Vlm();
  v.receivers().Remove(this);
  v.KettoData.WindowFlag.SetOn(kDHinStripeFlag, stripes_->isChecked());
  v.KettoData.WindowFlag.SetOn(kDHinLargeFlag, large_->isChecked());
}

void TfmDHin::Join(WindowHistory::NodeId parent, const std::string& caption) {
  Register(parent != 0 ? parent : Vlm().GeneralRoot, kDHinImage, caption);
  SetKeyGuide();
}

void TfmDHin::SetCaption(const std::string& caption) {
  setWindowTitle(ToQString(caption));
  title_->setText(ToQString(caption));
  // A window that has not joined the history yet has node 0 and no entry to rename.
  if (node() != 0) Rename(caption);
}

// Runs a job under the wait cursor with busy_ set. Jobs must not call Busy themselves, as the
// inner call would clear busy_ while the outer job still runs. The callers refresh the view with
// ShowResult afterwards, because the reset here comes before the job changes the rows.
void TfmDHin::Busy(const std::function<void()>& job) {
  // No command of the window starts while a search runs.
  busy_ = true;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  model_->Reset();
  job();
  QApplication::restoreOverrideCursor();
  busy_ = false;
}

void TfmDHin::OpenFromMenu(int mode, WindowHistory::NodeId parent) {
  guide_->show();
  close2_->hide();
  Join(parent, SJ(u8"血統検索"));
  if (mode == 1) SelectMode(true);
  ShowResult();
  word_->setFocus();
}

template <class Search>
bool TfmDHin::OpenWith(WindowHistory::NodeId parent, Search&& search) {
  // The word box is of no use to a window opened for a given search, so the whole bar is hidden,
  // and search_ is told before it runs.
  guide_->hide();
  search_.GuideVisible = false;
  Join(parent, SJ(u8"血統検索"));
  bool found = false;
  Busy([&] { found = search(); });
  SetCaption(search_.Caption);
  ShowResult();
  // Has to wait until Busy has returned, as CanCloseScreen refuses while busy_ is set. The window
  // deletes itself on closing, so a caller that gets false must not go on using it.
  if (!found) close();
  return found;
}

bool TfmDHin::OpenByHanshoku(int number, const std::string& name, bool autoExpand, int kind,
                             WindowHistory::NodeId parent) {
  // The mode comes before the name, because SelectMode refills the box and would only carry over
  // the older text.
  SelectMode(kind == 2);
  word_->setEditText(ToQString(name));
  // The number is padded with zeros to eight digits: 1234 shows as 00001234.
  title_->setToolTip(ToQString(StrFormat("%8.8d", number)));
  if (!OpenWith(parent, [&] { return search_.OpenByHanshoku(number, name, kind); })) return false;
  if (autoExpand) ExpandAllGenerations(kind == 2 ? 2 : 1);
  return true;
}

bool TfmDHin::OpenOffspring(int which, int number, const std::string& name, int side,
                            WindowHistory::NodeId parent) {
  title_->setToolTip(ToQString(StrFormat("%8.8d", number)));
  return OpenWith(parent, [&] { return search_.OpenOffspring(which, number, name, side); });
}

bool TfmDHin::OpenCodeList(const std::string& numbers, int kind, WindowHistory::NodeId parent) {
  SelectMode(kind == 2);
  return OpenWith(parent, [&] { return search_.OpenCodeList(numbers, kind); });
}

bool TfmDHin::maresMode() const { return mares_->isChecked(); }

void TfmDHin::SelectMode(bool mares) {
  (mares ? mares_ : sires_)->setChecked(true);
  FillBox(word_, mares ? Vlm().KettoMHistory.items : Vlm().KettoFHistory.items);
}

void TfmDHin::Scan() {
  if (busy_) return;
  // A single row is replaced without a question; from two rows on, any answer but Yes keeps the
  // list.
  if (search_.count() >= kDHinClearQuestionRows &&
      Vlm().messenger().Ask(SJ(u8"検索済みのデータがクリアされますがよろしいですか？"),
                            Buttons::kYesNo) != Answer::kYes) {
    return;
  }
  // The tree belongs to the list about to be replaced, so it goes before the search starts.
  lineTree_.clear();
  treePanel_->Show(lineTree_);
  const std::string text = FromQString(word_->currentText());
  const bool mares = maresMode();
  Busy([&] {
    if (mares) {
      search_.SearchMaresByName(text);
    } else {
      search_.SearchSiresByName(text);
    }
  });
  // The box shows the history the search pushed the word onto.
  FillBox(word_, mares ? Vlm().KettoMHistory.items : Vlm().KettoFHistory.items);
  AfterSearch();
}

void TfmDHin::ReadAllSires(int tag) {
  if (busy_) return;
  static const char* const kWords[] = {"*", "*YEAR", "*NEW", "*WEEK", "*KETTO"};
  SelectMode(false);
  // An out-of-range tag is pulled to the nearest word: 7 gives the last one, index 4. Scan then
  // takes the word from the box as if it had been typed, including the question about clearing the
  // list.
  word_->setEditText(QString::fromLatin1(kWords[std::clamp(tag, 0, 4)]));
  Scan();
}

void TfmDHin::AfterSearch() {
  if (!search_.Caption.empty()) SetCaption(search_.Caption);
  ApplyLayout();  // the new list is not expanded
  ShowResult();
  // With no hits the word is selected, so that typing replaces it.
  if (search_.count() == 0) {
    word_->setFocus();
    word_->lineEdit()->selectAll();
  }
}

void TfmDHin::ShowResult() {
  model_->Reset();
  count_->setText(ToQString(search_.CountText()));
  const bool any = search_.count() > 0;
  for (QToolButton* b : rowButtons_) b->setEnabled(any);
  for (QAction* a : rowItems_) a->setEnabled(any);
  stack_->setCurrentWidget(any ? static_cast<QWidget*>(grid_) : empty_);
  grid_->horizontalHeader()->viewport()->update();
  if (any) {
    // Without a current cell CursorRow would be 0, and the row commands would have no row to work
    // on.
    if (!grid_->currentIndex().isValid()) grid_->setCurrentIndex(model_->index(0, 1));
    grid_->setFocus();
  }
}

void TfmDHin::SortByColumn(int column) {
  if (busy_ || search_.count() == 0) return;
  setEnabled(false);
  Busy([&] { search_.SortByColumn(column); });
  // Must come before ShowResult, which gives the grid the focus: a disabled widget cannot take it.
  setEnabled(true);
  ShowResult();
}

void TfmDHin::ApplyLayout() {
  TVLM& v = Vlm();
  // The size on entry is put back after the fonts change, in case they made the window grow or
  // shrink.
  const QSize size = this->size();
  percent_ = large_->isChecked() ? GetLargeScalePercent() : 100;
  QFont controls = font();
  controls.setPointSizeF(basePointSize_ * percent_ / 100.0);
  // The grid and its inner widgets are left out because they get their own fixed-pitch font below.
  for (QWidget* w : widget()->findChildren<QWidget*>()) {
    if (w != grid_ && !grid_->isAncestorOf(w)) w->setFont(controls);
  }
  resize(size);
  const QFont gridFont = MapFont(SJ(u8"ＭＳ ゴシック"), std::max(6, v.GridFontSize(1)));
  grid_->setFont(gridFont);
  grid_->horizontalHeader()->setFont(gridFont);
  // The larger of the set size and the real width of a digit, so that digits fit the columns. With
  // a unit of 8 and a font height of 15, a row is max(18, 17) = 18 high.
  const int unit =
      std::max(v.GridFontSize(0), QFontMetrics(gridFont).horizontalAdvance(QLatin1Char('0')));
  for (int c = 0; c < kHinColumns; ++c) {
    grid_->setColumnWidth(c, HinColumnWidth(c, search_.Depth, unit, v.MainWindow.CellSize));
  }
  // Lowered first, so that the header's own minimum does not hold up a smaller row height.
  grid_->verticalHeader()->setMinimumSectionSize(1);
  grid_->verticalHeader()->setDefaultSectionSize(
      std::max(2 * unit + 2, QFontMetrics(gridFont).height() + 2));
  cells_.stripes = stripes_->isChecked();
  cells_.checkMares = CheckKettoDamItemsVisible(v);
  treePanel_->setVisible(search_.Depth > 0);
  // Comes after the loop over the controls, which has also changed the tree's font; the grid's
  // size would be lost the other way round.
  treePanel_->SetColors(GridBgColor(false), v.GridFontSize(1));
  grid_->horizontalHeader()->viewport()->update();
  grid_->viewport()->update();
}

// A label's index is its key number less one, with the shifted keys from 12 on: F8 is 7 and
// Shift+F8 is 12 + 7 = 19. Labels and the cases of FunctionKeyPressed have to be changed together.
void TfmDHin::SetKeyGuide() {
  std::vector<std::string> labels(24);
  labels[1] = SJ(u8"ﾁｪｯｸ指定");
  labels[7] = SJ(u8"CSV出力");
  labels[8] = SJ(u8"血統表");
  labels[11] = SJ(u8"閉じる");
  labels[19] = SJ(u8"系統図出");
  SetKeys(24, std::move(labels), [this](int key) { FunctionKeyPressed(key); });
}

void TfmDHin::FunctionKeyPressed(int key) {
  if (busy_) return;
  switch (key) {
    case kKeyF2:
      ChooseRowCheckType();
      break;
    case kKeyF8:
      WriteCsv();
      break;
    case kKeyF9:
      OpenKettoHyo(CursorRow());
      break;
    case kKeyF12:
      close();
      break;
    case kKeyShiftF8:
      OpenTreeOutputMenu();
      break;
    default:
      break;
  }
}

int TfmDHin::CursorRow() const {
  const QModelIndex i = grid_->currentIndex();
  return i.isValid() ? i.row() + 1 : 0;
}

// Gives 0 without a current cell, which is a real column as well; only CursorRow tells the two
// apart.
int TfmDHin::CursorColumn() const {
  const QModelIndex i = grid_->currentIndex();
  return i.isValid() ? i.column() : 0;
}

void TfmDHin::OnRefresh(int code, intptr_t) {
  if (code == kRefreshLayout) ApplyLayout();
  // A changed check list needs no new layout, only a repaint, since the delegate fetches each cell
  // afresh.
  if (code == kRefreshLayout || code == kRefreshCheckSire) grid_->viewport()->update();
}

bool TfmDHin::CanCloseScreen() {
  if (busy_) return false;
  if (search_.count() < kDHinCloseQuestionRows) return true;
  return Vlm().messenger().Ask(SJ(u8" 血統検索を終了しますか？  "), Buttons::kYesNo) ==
         Answer::kYes;
}

// Follows a press until it becomes a drag. A plain left press on a cell with text arms it, moving
// far enough starts it, and a release or double-click disarms it. Presses return false so that the
// grid still moves its cursor; only a finished drag is swallowed.
bool TfmDHin::GridEvent(QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    auto* m = static_cast<QMouseEvent*>(event);
    dragArmed_ = false;
    const QModelIndex at = grid_->indexAt(m->position().toPoint());
    lastPressRow_ = at.isValid() ? at.row() + 1 : -1;
    if (m->button() != Qt::LeftButton || m->modifiers() != Qt::NoModifier) return false;
    const THinData* row = cells_.RowAt(at.row());
    if (row != nullptr && !HinEditText(*row, at.column()).empty()) {
      dragArmed_ = true;
      pressAt_ = m->position().toPoint();
    }
    return false;
  }
  if (event->type() == QEvent::MouseMove && dragArmed_) {
    auto* m = static_cast<QMouseEvent*>(event);
    // The release may have happened outside the viewport, so the button state is checked again
    // here.
    if ((m->buttons() & Qt::LeftButton) == 0) {
      dragArmed_ = false;
      return false;
    }
    if ((m->position().toPoint() - pressAt_).manhattanLength() < QApplication::startDragDistance())
      return false;
    // Disarmed before exec, which runs its own event loop until the drop and would otherwise leave
    // the flag set.
    dragArmed_ = false;
    // Looked up at the point of the press, as the pointer may already be over another cell.
    const QModelIndex at = grid_->indexAt(pressAt_);
    const THinData* row = cells_.RowAt(at.row());
    if (row == nullptr) return false;
    // A name dropped on the check-sire list registers it there.
    auto* data = new QMimeData;
    data->setText(ToQString(std::string(TrimBlanks(HinEditText(*row, at.column())))));
    auto* drag = new QDrag(grid_);
    // The drag takes ownership of the mime data.
    drag->setMimeData(data);
    drag->exec(Qt::CopyAction);
    return true;
  }
  if (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::MouseButtonDblClick) {
    dragArmed_ = false;
  }
  return false;
}

bool TfmDHin::eventFilter(QObject* watched, QEvent* event) {
  if (watched == grid_->viewport() && GridEvent(event)) return true;
  const bool inBox = watched == word_ || watched == word_->lineEdit();
  if (event->type() == QEvent::KeyPress && inBox) {
    const auto* k = static_cast<QKeyEvent*>(event);
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
      // Enter is consumed here, so the box does not handle it a second time.
      Scan();
      return true;
    }
  }
  ChildWindowKeys keys;
  keys.functionKey = [this](int key) { FunctionKeyPressed(key); };
  keys.close = [this] { close(); };
  if (event->type() == QEvent::KeyPress) {
    const auto* k = static_cast<QKeyEvent*>(event);
    // Ctrl+V reads the clipboard's names (in the word box it pastes);
    // Shift+Del deletes the cursor row.
    if (!inBox && k->key() == Qt::Key_V && k->modifiers() == Qt::ControlModifier) {
      ReadNameList(1);
      return true;
    }
    // The modifiers are compared exactly, so Delete with Ctrl and Shift together does not remove a
    // row.
    if (!inBox && k->key() == Qt::Key_Delete && k->modifiers() == Qt::ShiftModifier) {
      DeleteRow(CursorRow());
      return true;
    }
    // "/" typed in the word box is text; anywhere else it closes.
    if (k->key() == Qt::Key_Slash && (k->modifiers() & Qt::KeypadModifier) == 0) {
      // The slash of the number pad does not get here; it goes on to FilterChildWindowKey below.
      if (inBox) return ScreenWindow::eventFilter(watched, event);
      close();
      return true;
    }
  }
  if (FilterChildWindowKey(event, keys)) return true;
  return ScreenWindow::eventFilter(watched, event);
}

}  // namespace zelq
