// The old comment list's window: the tabs and the year box, the grid with
// its header clicks, pop-up and keys, the file and edit menus, and the main
// menu's command that opens it.
#include "userdata/ui/tfm_dcom.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabBar>
#include <QTableView>
#include <QVBoxLayout>

#include "app/command_registry.h"
#include "app/function_keys.h"
#include "app/shell_geometry.h"
#include "app/tvlm.h"
#include "app/ui/child_windows.h"
#include "app/ui/font_mapping.h"
#include "app/ui/help_key.h"
#include "app/ui/wait_window.h"
#include "foundation/refresh_codes.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/grid_model.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "foundation/vga_colors.h"
#include "userdata/old_comment_conversion.h"
#include "userdata/ui/dcom_cell_delegate.h"

namespace zelq {

namespace {

constexpr int kDcomImage = 6;  // its picture in the window history

}  // namespace

TfmDcom::TfmDcom(QWidget* parent) : ScreenWindow("fmDcom", parent) {
  setWindowTitle(Q(u8"コメント一覧"));
  auto* body = new QWidget(this);
  auto* layout = new QVBoxLayout(body);
  layout->setContentsMargins(2, 2, 2, 2);

  auto* bar = new QMenuBar(body);
  bar->setObjectName(QStringLiteral("mmDcom"));
  QMenu* file = bar->addMenu(Q(u8"ファイル(&F)"));
  // The window is the context object of each connection, so the handlers are disconnected when it
  // is destroyed.
  auto add = [this](QMenu* menu, const char* name, const char8_t* text, auto run) {
    QAction* a = menu->addAction(Q(text));
    a->setObjectName(QString::fromLatin1(name));
    connect(a, &QAction::triggered, this, run);
    return a;
  };
  // The keys are the function-key guide's; the items only name them.
  add(file, "mmOutText", u8"整形テキスト出力\tF8", [this] { Output(0); });
  add(file, "mmOutCsv", u8"CSV形式出力\tShift+F8", [this] { Output(1); });
  file->addSeparator();
  const std::pair<int, const char8_t*> exports[] = {
      {10, u8"全旧馬コメント出力(CSV形式/エクスポート用)"},
      {30, u8"全旧予想コメント出力(CSV形式/エクスポート用)"},
      {40, u8"全旧結果コメント出力(CSV形式/エクスポート用)"},
      {20, u8"全旧レースコメント出力(CSV形式/エクスポート用)"},
      {50, u8"全旧KOL関係者コメント出力(CSV形式/エクスポート用)"},
      {60, u8"全旧KOL次走へのメモ出力(CSV形式/エクスポート用)"}};
  for (const auto& [code, text] : exports) {
    // All exports share one object name, so the code is also stored as the action's data to tell
    // them apart. The handler holds its own copy, because the table is gone once the constructor
    // returns.
    add(file, "mmExport", text, [this, code = code] { Output(code); })->setData(code);
  }
  file->addSeparator();
  add(file, "mmKeySort", u8"ｷｰｿｰﾄ\tF11", [this] { KeySort(); });
  add(file, "mmClose", u8"閉じる\tF12", [this] { close(); });
  QMenu* edit = bar->addMenu(Q(u8"編集(&E)"));
  // The numbers go to DeleteOldCommentsOfTag. There is no entry for 2, since the caption of 1
  // covers result and race comments together.
  const std::pair<int, const char8_t*> deletions[] = {
      {-1, u8"全旧馬コメントの一括削除"},
      {0, u8"全旧予想コメントの一括削除"},
      {1, u8"全旧結果コメント・レースコメントの一括削除"},
      {3, u8"全旧KOL関係者コメントの一括削除"},
      {4, u8"全旧KOL次走へのメモの一括削除"}};
  for (const auto& [tag, text] : deletions) {
    add(edit, "mmDelete", text, [this, tag = tag] { DeleteOld(tag); })->setData(tag);
  }
  layout->setMenuBar(bar);

  auto* top = new QWidget(body);
  auto* row = new QHBoxLayout(top);
  row->setContentsMargins(0, 0, 0, 0);
  tcDcom_ = new QTabBar(top);
  tcDcom_->setObjectName(QStringLiteral("tcDcom"));
  // Clicking a tab leaves the focus where it was, so the grid keeps getting the keys.
  tcDcom_->setFocusPolicy(Qt::NoFocus);
  for (int t = 0; t < kOldCommentTabs; ++t)
    tcDcom_->addTab(ToQString(OldCommentList::TabCaption(t)));
  row->addWidget(tcDcom_, 1);
  yearPanel_ = new QWidget(top);
  auto* yearRow = new QHBoxLayout(yearPanel_);
  yearRow->setContentsMargins(0, 0, 0, 0);
  udYear_ = new QSpinBox(yearPanel_);
  udYear_->setObjectName(QStringLiteral("udYear"));
  // The range has to come before the value: a spin box clamps to its current range, and the
  // default of 0 to 99 would cut a year down to 99.
  udYear_->setRange(kFirstOldCommentYear, Vlm().CurYear);
  udYear_->setValue(Vlm().CurYear);
  udYear_->setSuffix(Q(u8"年"));
  yearRow->addWidget(udYear_);
  row->addWidget(yearPanel_);
  layout->addWidget(top);

  stack_ = new QStackedWidget(body);
  model_ = new GridModel(cells_, this);
  grid_ = new QTableView(stack_);
  grid_->setObjectName(QStringLiteral("dgDcom"));
  grid_->setModel(model_);
  delegate_ = new DcomCellDelegate(list_, grid_);
  grid_->setItemDelegate(delegate_);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setContextMenuPolicy(Qt::CustomContextMenu);
  grid_->verticalHeader()->hide();
  grid_->horizontalHeader()->setSectionsClickable(true);
  // The filter sees key presses before the table does, so eventFilter can take over Return,
  // Escape, slash and Space.
  grid_->installEventFilter(this);
  empty_ = new QLabel(stack_);
  empty_->setObjectName(QStringLiteral("lbNoData"));
  empty_->setAlignment(Qt::AlignCenter);
  empty_->installEventFilter(this);
  stack_->addWidget(grid_);
  stack_->addWidget(empty_);
  layout->addWidget(stack_, 1);
  auto* status = new QWidget(body);
  auto* statusRow = new QHBoxLayout(status);
  statusRow->setContentsMargins(0, 0, 0, 0);
  status0_ = new QLabel(status);
  status0_->setObjectName(QStringLiteral("sbStatus0"));
  status1_ = new QLabel(status);
  status1_->setObjectName(QStringLiteral("sbStatus1"));
  statusRow->addWidget(status0_);
  statusRow->addWidget(status1_, 1);
  layout->addWidget(status);
  setWidget(body);

  // Connected only now, because adding the first tab and setting the year already emit these
  // signals, and a load would then use widgets not yet created.
  connect(tcDcom_, &QTabBar::currentChanged, this, [this] { LoadCommentList(); });
  connect(udYear_, &QSpinBox::valueChanged, this, [this] { LoadCommentList(); });
  // A press on a header sorts at once and also records the column, which KeySort uses later.
  connect(grid_->horizontalHeader(), &QHeaderView::sectionPressed, this, [this](int c) {
    lastColumn_ = c;
    list_.SortByColumn(c);
    model_->Reset();
    ShowStatus();
  });
  connect(grid_, &QTableView::clicked, this,
          [this](const QModelIndex& i) { lastColumn_ = i.column(); });
  connect(grid_, &QTableView::doubleClicked, this, [this](const QModelIndex&) { OpenCurrent(); });
  connect(grid_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    const QModelIndex i = grid_->indexAt(at);
    // The cell under the mouse becomes current before the menu is built, because both the state of
    // the show item and the row it opens follow the current cell. A click beside the cells leaves
    // the current one alone.
    if (i.isValid()) grid_->setCurrentIndex(i);
    // A scroll area reports this position in viewport coordinates, hence the mapping through the
    // viewport.
    BuildPopup()->popup(grid_->viewport()->mapToGlobal(at));
  });
  Vlm().receivers().Add(this);
}

// Undoes the Add at the end of the constructor; without it the receivers would keep a pointer to a
// destroyed window.
TfmDcom::~TfmDcom() { Vlm().receivers().Remove(this); }

// Separate from the constructor: sizes the window to the client area, but at least 400 by 300,
// registers it and sets its keys. It is shown before the list is loaded, because ApplyLayout gives
// the grid the focus only in a visible window.
void TfmDcom::Open() {
  TVLM& v = Vlm();
  resize(std::max(400, v.ClientWidthLimit()), std::max(300, v.ClientHeightLimit()));
  move(0, 0);
  Register(v.RaceCardRoot, kDcomImage, SJ(u8"コメント一覧"));
  SetKeys();
  ShowWindow();
  LoadCommentList();
}

void TfmDcom::SetKeys() {
  ScreenWindow::SetKeys(
      24, KeyLabels({{8, u8"出力"}, {11, u8"ソート"}, {12, u8"閉じる"}, {28, u8"CSV出力"}}),
      [this](int code) {
        switch (code) {
          case 8:
            Output(0);
            break;
          // Code 28 is F8 with Shift, as the menu names it; it runs the same CSV output as the
          // menu item.
          case 28:
            Output(1);
            break;
          case 11:
            KeySort();
            break;
          case 12:
            close();
            break;
          default:
            break;
        }
      });
}

// Loads the list for the current tab and year, then hands over to ApplyLayout, which chooses
// between grid and message. Tab changes, year changes and successful deletions all come through
// here.
void TfmDcom::LoadCommentList() {
  // A call that arrives while a load is running returns without effect, so list_ is not refilled
  // in the middle of being filled.
  if (loading_) return;
  loading_ = true;
  // currentIndex() is -1 for a tab bar without a current tab; that is treated as the first tab.
  const int tab = std::max(0, tcDcom_->currentIndex());
  yearPanel_->setVisible(tab != dcom_tab::kUma);
  // The grid's help topic follows the kind; the KOL and race tabs keep the last.
  if (tab == dcom_tab::kUma) SetHelpContext(grid_, 37002);
  if (tab == dcom_tab::kYosBrief || tab == dcom_tab::kKekBrief) SetHelpContext(grid_, 37003);
  if (tab == dcom_tab::kYosDetail || tab == dcom_tab::kKekDetail) SetHelpContext(grid_, 37004);
  // One label serves both as the wait notice and as the message for an empty list, so its text is
  // changed back after the load.
  empty_->setText(Q(u8"しばらくお待ちください"));
  stack_->setCurrentWidget(empty_);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  list_.LoadCommentList(tab, udYear_->value());
  QApplication::restoreOverrideCursor();
  empty_->setText(Q(u8"コメントがありません"));
  loading_ = false;
  ApplyLayout();
}

void TfmDcom::ApplyLayout() {
  TVLM& v = Vlm();
  // The model is reset first, since the column count can differ between kinds and a width can be
  // set only for a column the view already has.
  model_->Reset();
  const int size = std::max(6, v.GridFontSize(1));
  grid_->setFont(MapFont(SJ(u8"ＭＳ ゴシック"), size));
  delegate_->SetGridFontSize(size);
  const int unit = std::max(4, v.GridFontSize(0));
  for (int c = 0; c < list_.ColumnCount(); ++c) {
    // With a unit of 8, a column of 10 units and a CellSize of 2, the width is 8 * 10 + 2 + 4 = 86
    // pixels.
    grid_->setColumnWidth(c, unit * list_.ColumnUnits(c) + v.MainWindow.CellSize + 4);
  }
  grid_->verticalHeader()->setDefaultSectionSize(unit * 2 + 2);
  const bool rows = list_.Count() > 0;
  stack_->setCurrentWidget(rows ? static_cast<QWidget*>(grid_) : empty_);
  if (rows) {
    // Makes the first row current, so Return opens it without a click; any earlier position is
    // lost on each layout.
    grid_->setCurrentIndex(model_->index(0, 0));
    if (isVisible()) grid_->setFocus();
  }
  ShowStatus();
}

void TfmDcom::ShowStatus() {
  status0_->setText(ToQString(list_.CountStatus()));
  status1_->setText(ToQString(list_.SortStatus()));
}

void TfmDcom::StepTab(int step) {
  // Adding the tab count keeps the left side of % from going negative: with 9 tabs, a step back
  // from 0 gives (0 - 1 + 9) % 9 = 8. The index change then loads the list through its signal.
  tcDcom_->setCurrentIndex((tcDcom_->currentIndex() + step + kOldCommentTabs) % kOldCommentTabs);
}

// Codes 0 and 1 are the formatted text and CSV outputs; the multiples of ten come from the export
// items. OutputList gets a runner, which puts the job under the wait window and turns its bool
// into the int that RunWithWait passes back.
void TfmDcom::Output(int code) {
  const int tab = list_.LoadedKind();
  OutputList(list_, code, [this](const std::function<bool(WaitSession&)>& job) {
    // The window takes no input while the job runs, so keys and clicks cannot change the list
    // under it.
    setEnabled(false);
    const bool done =
        RunWithWait(this, false, [&job](WaitSession& wait) { return job(wait) ? 1 : 0; }) != 0;
    setEnabled(true);
    return done;
  });
  // The grid and status are refreshed only if the list still holds the kind it held before the
  // output.
  if (list_.LoadedKind() != tab) return;
  model_->Reset();
  ShowStatus();
}

void TfmDcom::DeleteOld(int tag) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool done = DeleteOldCommentsOfTag(tag);
  QApplication::restoreOverrideCursor();
  // Reloads only after a deletion reported as done; otherwise the list on screen stays as it is.
  if (done) LoadCommentList();
}

// Rows count from 1 here, one more than the model's, so that 0 can mean no current row.
// OpenCurrent and BuildPopup both test for that 0.
int TfmDcom::CurrentRow() const {
  const QModelIndex i = grid_->currentIndex();
  return i.isValid() ? i.row() + 1 : 0;
}

void TfmDcom::OpenCurrent() {
  const int row = CurrentRow();
  if (row == 0) return;
  list_.OpenRow(row, OpenContext{node(), this});
}

// Repeats the sort of a header press for the column last pressed or clicked, so the keyboard and
// the menus can sort too.
void TfmDcom::KeySort() {
  list_.SortByColumn(lastColumn_);
  model_->Reset();
  ShowStatus();
}

// Builds a new menu for each request, as its items depend on the loaded kind and the current row.
// The menu deletes itself when closed, so a caller must not keep the pointer.
QMenu* TfmDcom::BuildPopup() {
  auto* menu = new QMenu(this);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  // Goes by the loaded kind instead of the selected tab, because the items act on the rows in the
  // list.
  const int tab = list_.LoadedKind();
  QAction* show = menu->addAction(Q(u8"データの表示"));
  show->setObjectName(QStringLiteral("pmDisp"));
  show->setEnabled(CurrentRow() > 0);
  connect(show, &QAction::triggered, this, [this] { OpenCurrent(); });
  if (tab != dcom_tab::kRaceBrief && tab != dcom_tab::kRaceDetail) {
    QAction* a = menu->addAction(Q(u8"馬データ検索に送る"));
    a->setObjectName(QStringLiteral("pmSendSuma"));
    connect(a, &QAction::triggered, this, [this] { list_.SendToSuma(OpenContext{node(), this}); });
  }
  if (tab != dcom_tab::kUma) {
    QAction* a = menu->addAction(Q(u8"レースを一覧する"));
    a->setObjectName(QStringLiteral("pmRaceList"));
    a->setEnabled(list_.Count() > 0);
    connect(a, &QAction::triggered, this, [this] { list_.ListRaces(OpenContext{node(), this}); });
  }
  menu->addSeparator();
  QAction* sort = menu->addAction(Q(u8"ｷｰｿｰﾄ"));
  sort->setObjectName(QStringLiteral("pmKeySort"));
  connect(sort, &QAction::triggered, this, [this] { KeySort(); });
  return menu;
}

// A layout refresh applies fonts and widths again and returns to the first row. The two check
// codes need only a repaint, which keeps the position; other codes are ignored.
void TfmDcom::OnRefresh(int code, intptr_t) {
  if (code == kRefreshLayout) {
    ApplyLayout();
  } else if (code == kRefreshKCCheck || code == kRefreshCheckUma) {
    grid_->viewport()->update();
  }
}

bool TfmDcom::eventFilter(QObject* watched, QEvent* event) {
  // The release is noted and still goes on to the base class through the next line.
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
    case Qt::Key_Space:
      // Space steps to the next tab and Shift+Space to the previous one. Returning true keeps the
      // key from the table.
      StepTab(shift ? -1 : 1);
      return true;
    default:
      break;
  }
  return ScreenWindow::eventFilter(watched, event);
}

void AddOldCommentListCommand() {
  Commands().Add({"mmDispComment", 0, SJ(u8"コメント(&C)"), SJ(u8"旧コメント一覧"), false, true,
                  [](const OpenContext& ctx) {
                    Vlm().ShowMenuPanel(false);
                    // Each use of the command creates a new window; it stays unregistered and
                    // without a loaded list until Open is called.
                    auto* w = NewChildScreen<TfmDcom>(ctx);
                    w->Open();
                  }});
}

}  // namespace zelq
