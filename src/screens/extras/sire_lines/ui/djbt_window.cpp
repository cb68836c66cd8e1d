// The sire-line list's window and the commands of the main menu that open it.
#include "screens/extras/sire_lines/ui/djbt_window.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include "app/command_registry.h"
#include "app/function_keys.h"
#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/shell_geometry.h"
#include "app/tvlm.h"
#include "app/ui/child_windows.h"
#include "app/ui/font_mapping.h"
#include "app/ui/help_key.h"
#include "foundation/messages.h"
#include "foundation/refresh_codes.h"
#include "foundation/run_texts.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/ui/grid_model.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "intake/jv_link.h"
#include "screens/courses/map/course_data.h"
#include "screens/lists/ui/list_cell_grid.h"
#include "userdata/ui/cell_drag.h"

namespace zelq {
namespace {

constexpr int kDjbtImage = 1;      // its picture in the window history
constexpr int kDjbtHintFlag = 10;  // [MAIN_WINDOW] WindowFlag2
constexpr int kDjbtHelpContext = 30030;

// A drill-down without a line (an empty list, no current row) says so.
bool HasLine(int number) {
  // BreedingNumber returns 0 for a row outside the list, and CurrentRow returns row 0 when nothing
  // is current, so both cases end in this message.
  if (number != 0) return true;
  Vlm().messenger().Show(SJ(u8"データがありません"));
  return false;
}

}  // namespace

// Only builds and connects the controls. The lines are loaded in OpenList, so the stack starts on
// the no-data label.
TfmDjbt::TfmDjbt(QWidget* parent) : ScreenWindow("fmDJBT", parent) {
  setWindowTitle(Q(u8"血統系統解説一覧(by Data Lab)"));
  SetHelpContext(this, kDjbtHelpContext);
  auto* body = new QWidget(this);
  auto* layout = new QVBoxLayout(body);
  layout->setContentsMargins(2, 2, 2, 2);
  auto* bar = new QMenuBar(body);
  QMenu* file = bar->addMenu(Q(u8"ファイル(&F)"));
  file->addAction(Q(u8"血統系統解説データを再構築する"), this, [this] { mmRebuildClick(); });
  file->addSeparator();
  QAction* closing = file->addAction(Q(u8"この画面を閉じる(&X)"), this, [this] { close(); });
  closing->setShortcut(QKeySequence(Qt::Key_F12));
  layout->setMenuBar(bar);

  auto* tools = new QHBoxLayout;
  const auto button = [&](const char* name, const char8_t* caption) {
    auto* b = new QPushButton(Q(caption), body);
    b->setObjectName(QString::fromLatin1(name));
    // The tool buttons leave the keyboard focus in the grid, whose keys are handled in
    // eventFilter.
    b->setFocusPolicy(Qt::NoFocus);
    tools->addWidget(b);
    return b;
  };
  spbExplain_ = button("spbExplain", u8"系統解説");
  spbUpper_ = button("spbUpper", u8"上位系統");
  for (QPushButton* b : {spbExplain_, spbUpper_}) b->setCheckable(true);
  auto* group = new QButtonGroup(this);
  group->setExclusive(true);
  group->addButton(spbExplain_);
  group->addButton(spbUpper_);
  spbExplain_->setChecked(true);
  QPushButton* pedigree = button("spbKettoHyo", u8"血統表");
  QPushButton* line = button("spbLine", u8"ライン展開");
  QPushButton* closer = button("spbClose", u8"閉じる");
  ckbHint_ = new QCheckBox(Q(u8"解説全文のヒント表示をする"), body);
  ckbHint_->setObjectName(QStringLiteral("ckbHint"));
  ckbHint_->setFocusPolicy(Qt::NoFocus);
  tools->addWidget(ckbHint_);
  tools->addStretch(1);
  layout->addLayout(tools);

  stack_ = new QStackedWidget(body);
  model_ = new GridModel(grid_, this);
  dgDJBT_ = NewListCellGrid(stack_, "dgDJBT", model_);
  // Qt reports a press on a header section only when the sections are clickable, and sorting
  // depends on that signal.
  dgDJBT_->horizontalHeader()->setSectionsClickable(true);
  // Sends the grid's key events through eventFilter before the table handles them.
  dgDJBT_->installEventFilter(this);
  // A line's name ("…系") and its sire's name can be dragged to another control.
  InstallCellDrag(dgDJBT_, [this](int row, int column) {
    return ToQString(list_.EditText(row + 1, column, false));
  });
  empty_ = NoDataLabel(stack_, Q(u8"データがありません"));
  stack_->addWidget(dgDJBT_);
  stack_->addWidget(empty_);
  stack_->setCurrentWidget(empty_);
  layout->addWidget(stack_, 1);
  setWidget(body);

  ckbHint_->setChecked(Vlm().MainWindow.WindowFlag2.IsOn(kDjbtHintFlag));
  // The box was set before its signal is connected, so the list is given the starting value by
  // hand.
  list_.set_full_hint(ckbHint_->isChecked());
  connect(ckbHint_, &QCheckBox::toggled, this, [this](bool on) { list_.set_full_hint(on); });
  // buttonClicked comes from user clicks and not from setChecked, which is why SwapColumn4 repeats
  // these two steps itself.
  connect(group, &QButtonGroup::buttonClicked, this, [this] {
    list_.set_upper_lines(spbUpper_->isChecked());
    model_->Reset();
  });
  connect(pedigree, &QPushButton::clicked, this, [this] { OpenPedigree(CurrentRow()); });
  connect(line, &QPushButton::clicked, this, [this] { OpenLine(CurrentRow()); });
  connect(closer, &QPushButton::clicked, this, [this] { close(); });
  // The header's section number is used directly as the list's column number. The order lives in
  // the list, so the model must be reset after each sort.
  connect(dgDJBT_->horizontalHeader(), &QHeaderView::sectionPressed, this, [this](int section) {
    list_.SortByColumn(section);
    model_->Reset();
  });
  connect(dgDJBT_, &QTableView::doubleClicked, this,
          [this](const QModelIndex& i) { OpenCell(i.row() + 1, i.column()); });
  connect(dgDJBT_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    const QModelIndex i = dgDJBT_->indexAt(at);
    // The menu commands work on the current row, so the row under the pointer is made current
    // first. A click off the rows leaves the former row current.
    if (i.isValid()) dgDJBT_->setCurrentIndex(i);
    auto* menu = new QMenu(this);
    // The menu is created anew for each request and deletes itself once closed.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(Q(u8"血統表(&K)"), this, [this] { OpenPedigree(CurrentRow()); });
    menu->addAction(Q(u8"サイアーラインの展開(&L)"), this, [this] { OpenLine(CurrentRow()); });
    menu->addAction(Q(u8"血統系統解説の表示(&E)"), this, [this] { OpenExplanation(CurrentRow()); });
    menu->popup(dgDJBT_->viewport()->mapToGlobal(at));
  });
  // Registers for the broadcasts that reach OnRefresh. The destructor takes the window out again,
  // as the receivers would otherwise keep a pointer to a destroyed window.
  Vlm().receivers().Add(this);
}

TfmDjbt::~TfmDjbt() {
  Vlm().receivers().Remove(this);
  // The hint choice is written back to the main window's flags here, not at each toggle.
  Vlm().MainWindow.WindowFlag2.SetOn(kDjbtHintFlag, ckbHint_->isChecked());
}

// The window is sized, registered and shown before the lines are loaded, so a question about
// missing data appears with the window already open.
void TfmDjbt::OpenList(WindowHistory::NodeId parent) {
  TVLM& v = Vlm();
  // The limits of the main window's client area are used, but never less than 400 by 300.
  resize(std::max(400, v.ClientWidthLimit()), std::max(300, v.ClientHeightLimit()));
  move(ChildLeftDefault(), ChildTopDefault());
  Register(parent, kDjbtImage, SJ(u8"血統系統解説(by Data Lab)"));
  ApplyLayout();
  SetKeys();
  ShowWindow();
  list_.ReloadLines();
  // A rebuild clears the shared list, so the lines have to be loaded a second time before they are
  // shown.
  if (AskRebuildWhenEmpty()) list_.ReloadLines();
  ShowLines();
}

void TfmDjbt::ShowLines() {
  model_->Reset();
  // The cast gives both arms of the conditional a common type, as a label and a table view have
  // different pointer types.
  stack_->setCurrentWidget(list_.count() == 0 ? static_cast<QWidget*>(empty_) : dgDJBT_);
  FitColumn4();
}

bool TfmDjbt::gridShown() const { return stack_->currentWidget() == dgDJBT_; }

// Converts the grid's row to the list's numbering from 1; 0 means no current row.
int TfmDjbt::CurrentRow() const {
  const QModelIndex i = dgDJBT_->currentIndex();
  return i.isValid() ? i.row() + 1 : 0;
}

// True only if the list was empty, the user agreed and the rebuild went through its checks; the
// caller then reloads.
bool TfmDjbt::AskRebuildWhenEmpty() {
  if (list_.count() > 0) return false;
  const Answer a =
      Vlm().messenger().Ask(SJ(u8"血統系統解説データが未登録か、存在しません.\r\n\r\n　　Data "
                               u8"Labからデータをダウンロードしますか？"));
  return a == Answer::kYes && RebuildFromDataLab();
}

void TfmDjbt::mmRebuildClick() {
  const Answer a = Vlm().messenger().Ask(
      SJ(u8"血統系統解説データをData Labからダウンロードして再構築します.\r\n\r\n"
         u8"再構築には数分程度時間がかかる場合があります.　　実行しますか？"));
  // Nothing is reloaded after a refusal or a failed check, so the lines on screen stay as they
  // are.
  if (a != Answer::kYes || !RebuildFromDataLab()) return;
  list_.ReloadLines();
  ShowLines();
}

// Returns false, after a message, when JV-Link is not recognised or its version is refused. True
// means that the registration screen was called, not that new lines arrived.
bool TfmDjbt::RebuildFromDataLab() {
  TVLM& v = Vlm();
  if (!v.JvLinkRecognised) {
    v.ShowJvLinkMissing();
    return false;
  }
  const std::string refusal = CourseDataRefusal(v.jvLink().Version());
  if (!refusal.empty()) {
    v.messenger().Show(refusal);
    return false;
  }
  QWidget* main = WorkspaceOrMain(this) != nullptr ? WorkspaceOrMain(this)->window() : nullptr;
  // The exact window state is kept, so a maximized main window comes back maximized and not at its
  // normal size.
  const Qt::WindowStates state = main != nullptr ? main->windowState() : Qt::WindowNoState;
  if (main != nullptr) {
    main->setWindowState(state | Qt::WindowMinimized);
    // The main window takes no input until the call returns; each path from here passes through
    // the block that enables it again.
    main->setEnabled(false);
  }
  const DateTime now = v.clock().Now();
  JvRegistrationReq req;
  // The fetch mode follows from today's date by the clock of the application.
  req.mode = DjbtRebuildMode(now.year, now.month);
  req.kettoText = true;
  v.Screens().Call(req, OpenContext{node(), main});
  if (main != nullptr) {
    main->setEnabled(true);
    main->setWindowState(state);
  }
  // The lines fetched replace the ones loaded before.
  Shared().KeitoList.clear();
  // The row order still has its old length here. Until the caller runs ReloadLines, LineOf finds
  // each old index outside the cleared list and returns null.
  return true;
}

// Runs when the window opens and again at each layout refresh, so it sets fonts, colours and sizes
// from the current settings each time.
void TfmDjbt::ApplyLayout() {
  TVLM& v = Vlm();
  // The unit is the width of one character in the column sums. With a unit of 8 and a CellSize of
  // 0, column 0 is 4 * 8 + 4 = 36 pixels wide and a row is 18 high.
  const int unit = std::max(4, v.GridFontSize(0));
  const int size = std::max(6, v.GridFontSize(1));
  dgDJBT_->setFont(MapFont(SJ(u8"ＭＳ ゴシック"), size));
  if (auto* d = dynamic_cast<ListCellDelegate*>(dgDJBT_->itemDelegate())) {
    d->uiGothic = MapFont(SJ(u8"MS UI Gothic"), size);
    d->gridBack = ToQColor(GridBgColor(false));
  }
  dgDJBT_->verticalHeader()->setDefaultSectionSize(2 * unit + 2);
  for (int c = 0; c < kDjbtColumns; ++c)
    dgDJBT_->setColumnWidth(c, kDjbtColumnChars[c] * unit + v.MainWindow.CellSize + 4);
  // Kept before FitColumn4 overwrites it: this is the width column 4 returns to when the window is
  // too narrow to fit it.
  columnWidth4_ = dgDJBT_->columnWidth(4);
  FitColumn4();
  dgDJBT_->viewport()->update();
}

void TfmDjbt::FitColumn4() {
  int others = 0;
  // Column 4 is left out of the sum, because its width is what is being computed.
  for (int c = 0; c < 4; ++c) others += dgDJBT_->columnWidth(c);
  const int scroll = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  dgDJBT_->setColumnWidth(4, DjbtFitColumn4(dgDJBT_->width(), others, scroll, columnWidth4_));
}

void TfmDjbt::resizeEvent(QResizeEvent* event) {
  ScreenWindow::resizeEvent(event);
  // A resize can arrive before the grid exists or before ApplyLayout has set the default width;
  // fitting waits until both are there.
  if (dgDJBT_ != nullptr && columnWidth4_ > 0) FitColumn4();
}

void TfmDjbt::OnRefresh(int code, intptr_t) {
  if (code == kRefreshLayout) ApplyLayout();
}

// Does for the space key what a click on the other button does. The exclusive group releases the
// button that was down.
void TfmDjbt::SwapColumn4() {
  (spbUpper_->isChecked() ? spbExplain_ : spbUpper_)->setChecked(true);
  list_.set_upper_lines(spbUpper_->isChecked());
  model_->Reset();
}

void TfmDjbt::OpenCell(int row, int column) {
  // Column 4 opens the explanation, whichever text it shows at the moment. Other columns open the
  // pedigree, as does the column -1 of a grid without a current cell, which then ends in the
  // no-data message.
  if (column == 4) {
    OpenExplanation(row);
  } else {
    OpenPedigree(row);
  }
}

void TfmDjbt::OpenPedigree(int row) {
  const int number = list_.BreedingNumber(row);
  if (!HasLine(number)) return;
  // The pedigree screen takes the number as eight digits, so 1234 is sent as 00001234.
  Vlm().Screens().Call(DispKettoHyoByHanshokuReq{StrFormat("%8.8d", number), 1},
                       OpenContext{node(), this});
}

void TfmDjbt::OpenLine(int row) {
  const int number = list_.BreedingNumber(row);
  if (!HasLine(number)) return;
  // Unlike the pedigree request, this one carries the number as an integer and the sire's name
  // along with it.
  DispKettoSearchReq req;
  req.breedingNo = number;
  req.sex = 1;
  req.name = list_.SireName(row);
  req.expandLines = true;
  Vlm().Screens().Call(req, OpenContext{node(), this});
}

void TfmDjbt::OpenExplanation(int row) {
  const int number = list_.BreedingNumber(row);
  if (!HasLine(number)) return;
  Vlm().Screens().Call(ShowKeitoExplainReq{.sire = number}, OpenContext{node(), this});
}

// Returning true consumes a key; the rest go on to the base class, including Shift and Ctrl after
// they have updated the guide.
bool TfmDjbt::eventFilter(QObject* watched, QEvent* event) {
  // Shift and Ctrl show their row of the function-key guide while held.
  if (watched == dgDJBT_ && event->type() == QEvent::KeyRelease)
    FollowKeyRelease(*static_cast<QKeyEvent*>(event));
  if (watched == dgDJBT_ && event->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(event);
    switch (k->key()) {
      case Qt::Key_Shift:
      case Qt::Key_Control:
        // Qt gives the modifiers as they stand just after the event, so the key now being pressed
        // is already counted.
        Vlm().FunctionKeys.UpdateFunctionKeyRow((k->modifiers() & Qt::ShiftModifier) != 0,
                                                (k->modifiers() & Qt::ControlModifier) != 0);
        Vlm().NotifyShell();
        break;
      case Qt::Key_Return:
      case Qt::Key_Enter:
        // Qt names the main key Return and the keypad's key Enter. An Enter without the keypad
        // modifier is left to the base class.
        if (k->key() == Qt::Key_Enter && (k->modifiers() & Qt::KeypadModifier) == 0) break;
        OpenCell(CurrentRow(), dgDJBT_->currentIndex().column());
        return true;
      case Qt::Key_Space:
        SwapColumn4();
        return true;
      case Qt::Key_Escape:
        close();
        return true;
      case Qt::Key_Slash:
        // Only the keypad's slash closes the window; the one on the main keyboard passes through.
        if ((k->modifiers() & Qt::KeypadModifier) == 0) break;
        close();
        return true;
      default:
        break;
    }
  }
  return ScreenWindow::eventFilter(watched, event);
}

// Hands the base class the label of key 12 and the handler for it; other codes only set the focus.
void TfmDjbt::SetKeys() {
  ScreenWindow::SetKeys(12, KeyLabels({{12, u8"閉じる"}}), [this](int code) {
    setFocus();
    if (code == 12) close();
  });
}

// Adds menu commands only and leaves the registry argument unused.
void RegisterDjbtScreens(ScreenRegistry&) {
  const auto run = [](const OpenContext& ctx) {
    TVLM& v = Vlm();
    v.ShowMenuPanel(false);
    auto* w = NewChildScreen<TfmDjbt>(ctx);
    // The window is entered in the history under the general root, not under the screen that was
    // in front.
    w->OpenList(v.GeneralRoot);
  };
  const std::string& menu = SJ(u8"ファイル(&F)");
  Commands().Add({"mmDBT", 0, menu, SJ(u8"血統系統一覧(JRA-VANデータ)"), false, false, run,
                  SJ(u8"種牡馬/馬主/生産者一覧等")});
  // Both entries share the name mmDBT and run the same function; the number after the name tells
  // them apart.
  Commands().Add({"mmDBT", 1, menu, SJ(u8"血統系統一覧(JRA-VANデータによる系統区分/解説)"), false,
                  false, run});
}

}  // namespace zelq
