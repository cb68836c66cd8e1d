/*
 * Lists the files of a folder, lets the user mark some, and runs extraction and registration on
 * the marked files or on one double-clicked file. list_ holds the files, marks and sort order;
 * actions change it first, and Refresh then copies it to the grid and updates the status panels
 * and menu checks. Rows of list_ count from 1 and grid rows from 0, hence the many row + 1. During
 * a run the guide panel takes the grid's place, and the setters near the end of the code write the
 * progress into it.
 */
#include "settings/ui/entd_window.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSplitter>
#include <QStorageInfo>
#include <QTableWidget>
#include <QToolBar>
#include <QTreeView>
#include <QVBoxLayout>

#include "app/command_registry.h"
#include "app/tvlm.h"
#include "foundation/cp932.h"
#include "foundation/file_ops.h"
#include "foundation/folder_path.h"
#include "foundation/process_launcher.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "settings/ui/del_mode_dialog.h"

namespace zelq {
namespace {

constexpr int kEntdHelpContext = 31001;
// Column widths in grid units.
constexpr int kEntdColumnUnits[kEntdColumns] = {2, 20, 13, 19};

QString PathText(const std::string& sjis) { return QString::fromStdString(SjisToPath(sjis).string()); }

// The folder ends in a backslash because file names are appended to it directly, as in
// DeleteCurrentFile.
std::string FolderOf(const QString& path) {
  return AddBackslash(PathToSjis(std::filesystem::path(path.toStdString())));
}

}  // namespace

TfmEntd::TfmEntd(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("fmEntd"));
  setWindowTitle(Q(u8"ZELQ データ解凍･登録"));
  setProperty("helpContext", kEntdHelpContext);
  setSizeGripEnabled(true);
  resize(900, 560);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* menuBar = new QMenuBar(this);
  layout->setMenuBar(menuBar);
  QMenu* file = menuBar->addMenu(Q(u8"ファイル(&F)"));
  QMenu* edit = menuBar->addMenu(Q(u8"選択(&S)"));
  QMenu* view = menuBar->addMenu(Q(u8"表示(&V)"));

  auto* bar = new QToolBar(this);
  layout->addWidget(bar);
  auto* close = new QPushButton(Q(u8"閉じる"), this);
  close->setObjectName(QStringLiteral("spbClose"));
  start_ = new QPushButton(Q(u8"開始(F10)"), this);
  start_->setObjectName(QStringLiteral("spbStart"));
  auto* treeButton = new QPushButton(Q(u8"ﾌｫﾙﾀﾞ(F4)"), this);
  treeButton->setObjectName(QStringLiteral("spbTree"));
  auto* selAll = new QPushButton(Q(u8"全選択(Ctrl+A)"), this);
  selAll->setObjectName(QStringLiteral("spbSelAll"));
  for (QPushButton* b : {close, start_, treeButton, selAll}) {
    b->setAutoDefault(false);
    // The buttons never take the focus, so after a click the keys still go to the grid and Space
    // marks a file instead of pressing a button.
    b->setFocusPolicy(Qt::NoFocus);
    bar->addWidget(b);
  }
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  connect(start_, &QPushButton::clicked, this, &TfmEntd::spbStartClick);
  connect(treeButton, &QPushButton::clicked, this, &TfmEntd::ToggleTree);
  connect(selAll, &QPushButton::clicked, this, [this] { MarkAll(true); });

  splitter_ = new QSplitter(this);
  layout->addWidget(splitter_, 1);
  folders_ = new QFileSystemModel(this);
  folders_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
  folders_->setRootPath(QStringLiteral("/"));
  tree_ = new QTreeView(splitter_);
  tree_->setObjectName(QStringLiteral("dlbxEntd"));
  tree_->setModel(folders_);
  // The file system model also has columns for size, type and date; the tree keeps only the name.
  for (int c = 1; c < folders_->columnCount(); ++c) tree_->hideColumn(c);
  tree_->setHeaderHidden(true);
  connect(tree_, &QTreeView::clicked, this,
          [this](const QModelIndex& i) { SetFolder(FolderOf(folders_->filePath(i))); });

  auto* middle = new QWidget(splitter_);
  auto* midLayout = new QVBoxLayout(middle);
  midLayout->setContentsMargins(0, 0, 0, 0);
  path_ = new QLabel(middle);
  path_->setObjectName(QStringLiteral("lbPath"));
  midLayout->addWidget(path_);
  grid_ = new QTableWidget(0, kEntdColumns, middle);
  grid_->setObjectName(QStringLiteral("dgEntd"));
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setSelectionBehavior(QAbstractItemView::SelectItems);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->verticalHeader()->hide();
  grid_->setContextMenuPolicy(Qt::CustomContextMenu);
  grid_->setStyleSheet(QStringLiteral(
      "QTableWidget::item:selected { background: rgb(255,255,128); color: black;"
      " border: 1px solid maroon; }"));
  QStringList titles;
  for (int c = 0; c < kEntdColumns; ++c) titles << ToQString(EntdColumnTitle(c));
  grid_->setHorizontalHeaderLabels(titles);
  grid_->horizontalHeader()->setSectionsClickable(true);
  connect(grid_->horizontalHeader(), &QHeaderView::sectionClicked, this, &TfmEntd::HeaderClicked);
  connect(grid_, &QTableWidget::cellClicked, this, &TfmEntd::CellClicked);
  connect(grid_, &QTableWidget::cellDoubleClicked, this, &TfmEntd::dgEntdDblClick);
  // Two filters are needed: keys arrive at the grid itself, mouse presses and resizes at its
  // viewport.
  grid_->installEventFilter(this);
  grid_->viewport()->installEventFilter(this);
  midLayout->addWidget(grid_, 1);
  empty_ = new QLabel(Q(u8"ファイルがありません"), middle);
  empty_->setObjectName(QStringLiteral("lbNoFile"));
  empty_->setAlignment(Qt::AlignCenter);
  midLayout->addWidget(empty_, 1);
  // Creates guide_, so it must come before the line that adds it to the layout.
  BuildGuide();
  midLayout->addWidget(guide_, 1);
  splitter_->setStretchFactor(1, 1);
  splitter_->setCollapsible(0, false);
  splitter_->setSizes({200, 700});
  tree_->setMinimumWidth(10);

  auto* status = new QWidget(this);
  auto* statusLayout = new QHBoxLayout(status);
  statusLayout->setContentsMargins(4, 2, 4, 2);
  for (int i = 0; i < 3; ++i) {
    panels_[i] = new QLabel(status);
    panels_[i]->setObjectName(QStringLiteral("stPanel%1").arg(i + 1));
    panels_[i]->setFrameShape(QFrame::Panel);
    panels_[i]->setFrameShadow(QFrame::Sunken);
    statusLayout->addWidget(panels_[i], i == 2 ? 1 : 0);
  }
  layout->addWidget(status);

  // The popup must exist before BuildMenus, which fills it along with the menu bar.
  popup_ = new QMenu(this);
  BuildMenus(file, edit, view);
  connect(grid_, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& p) { popup_->popup(grid_->viewport()->mapToGlobal(p)); });
  // Runs last because it uses the grid, the tree, the panels and the sort items made above.
  FormShow();
}

void TfmEntd::BuildMenus(QMenu* file, QMenu* edit, QMenu* view) {
  auto add = [this](QMenu* menu, const char* name, const QString& caption, const QKeySequence& key,
                    auto slot) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(QString::fromLatin1(name));
    if (!key.isEmpty()) {
      a->setShortcut(key);
      a->setShortcutContext(Qt::WindowShortcut);
    }
    connect(a, &QAction::triggered, this, slot);
    // The action is added to the window as well as to its menu, so its shortcut also works for the
    // popup's entries while the popup is closed.
    addAction(a);
    return a;
  };
  add(file, "mnStart", Q(u8"解凍･登録開始(&S)"), Qt::Key_F10, [this] { spbStartClick(); });
  add(file, "mmStartExplore", Q(u8"ここからｴｸｽﾌﾟﾛｰﾗを起動する(&E)"), QKeySequence(Qt::SHIFT | Qt::Key_F5),
      [this] { OpenExplorer(); });
  file->addSeparator();
  add(file, "Close1", Q(u8"閉じる(&X)"), Qt::Key_F12, [this] { reject(); });
  add(edit, "mnSelAll", Q(u8"全て選択(&A)"), QKeySequence(Qt::CTRL | Qt::Key_A), [this] { MarkAll(true); });
  add(edit, "mnRelAll", Q(u8"全て選択解除(&R)"), {}, [this] { MarkAll(false); });
  folderItem_ = add(view, "mnFolder", Q(u8"ﾌｫﾙﾀﾞﾂﾘｰの表示(&T)"), Qt::Key_F4, [this] { ToggleTree(); });
  folderItem_->setCheckable(true);
  folderItem_->setChecked(true);
  add(view, "mnUpdate", Q(u8"最新の状態を表示(&R)"), Qt::Key_F5, [this] { RefreshAsked(); });
  sortMenu_ = view->addMenu(Q(u8"ソート(&O)"));
  sortMenu_->setObjectName(QStringLiteral("mmSort"));
  const char8_t* sortCaptions[kEntdColumns] = {u8"ﾏｰｸ順", u8"ﾌｧｲﾙ名順", u8"ﾌｧｲﾙｻｲｽﾞ順", u8"作成年月日順"};
  auto* group = new QActionGroup(this);
  for (int c = 0; c < kEntdColumns; ++c) {
    // These items do not go through add, as they have no shortcut and must join the exclusive
    // group, in which one is checked at a time.
    sortItems_[c] = sortMenu_->addAction(Q(sortCaptions[c]));
    sortItems_[c]->setObjectName(QStringLiteral("mmSort%1").arg(c));
    sortItems_[c]->setCheckable(true);
    group->addAction(sortItems_[c]);
    // A sort item sorts by its column; the sorted one turns the direction.
    connect(sortItems_[c], &QAction::triggered, this, [this, c] { Sort(c); });
  }
  sortMenu_->addSeparator();
  reverseItem_ = sortMenu_->addAction(Q(u8"逆順ｿｰﾄ"));
  reverseItem_->setObjectName(QStringLiteral("mmSortReverse"));
  reverseItem_->setCheckable(true);
  // Sorts by the column that is already sorted, which turns the direction.
  connect(reverseItem_, &QAction::triggered, this, [this] { Sort(list_.sortColumn()); });

  // The name column is passed because dgEntdDblClick ignores the mark column, where the cursor
  // might stand.
  add(popup_, "pmOpenLha", Q(u8"このﾌｧｲﾙのみ解凍･登録"), {},
      [this] { dgEntdDblClick(grid_->currentRow(), kEntdColName); });
  add(popup_, "pmMarkTlg", Q(u8"選択のｵﾝ/ｵﾌ"), QKeySequence(Qt::CTRL | Qt::Key_M),
      [this] { FlipCurrent(false); });
  add(popup_, "pmDelFile", Q(u8"このﾌｧｲﾙを削除する"), QKeySequence(Qt::SHIFT | Qt::Key_Delete),
      [this] { DeleteCurrentFile(); });
  popup_->addSeparator();
  add(popup_, "pmClose", Q(u8"解凍・登録を終了する"), QKeySequence(Qt::Key_Slash), [this] { reject(); });
}

void TfmEntd::BuildGuide() {
  guide_ = new QWidget(this);
  guide_->setObjectName(QStringLiteral("plGuide"));
  auto* g = new QGridLayout(guide_);
  auto value = [this](const char* name) {
    auto* l = new QLabel(guide_);
    l->setObjectName(QString::fromLatin1(name));
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
  };
  inputFile_ = value("lbInputFile");
  fileCount_ = value("lbFileCount");
  updateFile_ = value("lbUpdateFile");
  dataType_ = value("lbDataType");
  contents_ = value("lbContents");
  contents2_ = value("lbContents2");
  g->addWidget(new QLabel(Q(u8"処理中ファイル名"), guide_), 0, 0);
  g->addWidget(inputFile_, 0, 1);
  g->addWidget(new QLabel(Q(u8"ファイル処理数"), guide_), 1, 0);
  g->addWidget(fileCount_, 1, 1);
  g->addWidget(new QLabel(Q(u8"登録ファイル名"), guide_), 2, 0);
  g->addWidget(updateFile_, 2, 1);
  g->addWidget(new QLabel(Q(u8"処理中データタイプ"), guide_), 3, 0);
  g->addWidget(dataType_, 3, 1);
  g->addWidget(contents_, 4, 1);
  g->addWidget(contents2_, 5, 1);
  // An empty row below the labels takes the spare height and keeps them together at the top.
  g->setRowStretch(6, 1);
  g->setColumnStretch(1, 1);
  guide_->hide();
}

// Called by the constructor, not by a show event, so it runs once for each window. It applies
// colours, fonts and the stored sort, and opens the entry folder.
void TfmEntd::FormShow() {
  TVLM& v = Vlm();
  const QColor back = ToQColor(v.MainWindow.BackColor);
  QPalette pal = grid_->palette();
  pal.setColor(QPalette::Base, back);
  grid_->setPalette(pal);
  tree_->setPalette(pal);
  QFont font = this->font();
  font.setPointSize(v.GridFontSize(1));
  grid_->setFont(font);
  const int unit = v.GridFontSize(0);
  grid_->verticalHeader()->setDefaultSectionSize(2 * unit + 2);
  // With a unit of 10 the columns become 24, 204, 134 and 194 pixels wide, and the rows above 22
  // high. Refresh and FitNameColumn may change the column widths later.
  for (int c = 0; c < kEntdColumns; ++c) grid_->setColumnWidth(c, unit * kEntdColumnUnits[c] + 4);
  // These values stand if ReadEntdSort leaves them unchanged. The sort is set before SetFolder
  // loads and draws the first list.
  int column = 0;
  bool descending = true;
  ReadEntdSort(&column, &descending);
  list_.SetSort(column, descending);
  oldFolder_ = PrepareOldFolder();
  const std::string entry = AddBackslash(v.EntdDir);
  const QModelIndex at = folders_->index(PathText(entry));
  tree_->setCurrentIndex(at);
  tree_->scrollTo(at);
  // Setting the tree's current index does not emit clicked, so the folder has to be loaded by its
  // own call.
  SetFolder(entry);
}

void TfmEntd::SetFolder(const std::string& folder) {
  list_.LoadFileList(folder);
  path_->setText(ToQString(list_.folder()));
  Refresh();
}

// Reads the current folder again, with the wait cursor shown until the grid has been refilled. The
// override cursors form a stack, so each set needs its restore.
void TfmEntd::LoadFileList() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  list_.LoadFileList(list_.folder());
  Refresh();
  QApplication::restoreOverrideCursor();
}

void TfmEntd::Refresh() {
  loading_ = true;
  // The current row is read before the row count changes, because shrinking the grid can move the
  // cursor.
  const int current = grid_->currentRow();
  const int n = list_.count();
  grid_->setRowCount(n);
  const QColor back = ToQColor(Vlm().MainWindow.BackColor);
  for (int r = 1; r <= n; ++r) {
    for (int c = 0; c < kEntdColumns; ++c) {
      auto* item = grid_->item(r - 1, c);
      // Existing items are reused, so only rows that were just added need new ones; the grid owns
      // them.
      if (item == nullptr) {
        item = new QTableWidgetItem();
        grid_->setItem(r - 1, c, item);
      }
      item->setText(ToQString(list_.CellText(r, c)));
      item->setBackground(back);
      item->setForeground(c == kEntdColMark ? QColor(Qt::red) : QColor(Qt::black));
      item->setTextAlignment(c == kEntdColSize ? (Qt::AlignRight | Qt::AlignVCenter)
                                               : (Qt::AlignLeft | Qt::AlignVCenter));
    }
  }
  for (int c = 0; c < kEntdColumns; ++c) {
    QTableWidgetItem* h = grid_->horizontalHeaderItem(c);
    // With no files no heading is shown as sorted.
    const bool sorted = n > 0 && c == list_.sortColumn();
    h->setBackground(sorted ? QColor(Qt::black) : QColor(Qt::lightGray));
    h->setForeground(sorted ? QColor(Qt::white) : QColor(Qt::black));
  }
  // The text of the time and size columns is never cut.
  for (const int c : {kEntdColSize, kEntdColTime}) {
    // resizeColumnToContents can also shrink a column, so the earlier width is kept as the
    // minimum: 134 with content of 150 becomes 150, with content of 90 it stays 134.
    const int width = grid_->columnWidth(c);
    grid_->resizeColumnToContents(c);
    grid_->setColumnWidth(c, std::max(width, grid_->columnWidth(c)));
  }
  // The row is kept within the list: row 7 with 5 files becomes row 4, and -1 becomes 0. The check
  // on n matters, as clamp needs an upper bound not below the lower one. The column is at least 1,
  // so the cursor leaves column 0.
  if (n > 0) grid_->setCurrentCell(std::clamp(current, 0, n - 1), std::max(grid_->currentColumn(), 1));
  const bool running = guide_->isVisible();
  // While the guide is visible both the grid and the empty notice stay hidden, so a refresh during
  // a run does not bring them back.
  grid_->setVisible(n > 0 && !running);
  empty_->setVisible(n == 0 && !running);
  loading_ = false;
  UpdateStatus();
}

void TfmEntd::UpdateStatus() {
  const QStorageInfo disk(PathText(list_.folder()));
  panels_[0]->setText(ToQString(EntdFreeSpaceText(disk.bytesAvailable(), disk.bytesTotal())));
  panels_[1]->setText(ToQString(list_.FilesPanelText()));
  panels_[2]->setText(ToQString(list_.SortPanelText()));
  const bool any = list_.count() > 0;
  sortMenu_->setEnabled(any);
  // setChecked does not emit triggered, the signal the sort items are connected to, so updating
  // the checks does not sort again.
  for (int c = 0; c < kEntdColumns; ++c) sortItems_[c]->setChecked(c == list_.sortColumn());
  reverseItem_->setChecked(list_.descending());
  start_->setEnabled(list_.markedCount() > 0);
}

void TfmEntd::Sort(int column) {
  list_.SortFileList(column);
  Refresh();
}

void TfmEntd::HeaderClicked(int column) { Sort(column); }

void TfmEntd::CellClicked(int row, int column) {
  if (column != kEntdColMark || row < 0 || row >= list_.count()) return;
  // Shift marks the range from the row that was current before the press to the clicked one: grid
  // rows 2 and 5 give MarkRows(3, 6). Clicking above the old row passes the larger number first.
  if ((pressModifiers_ & Qt::ShiftModifier) && rowBeforePress_ >= 0) {
    list_.MarkRows(rowBeforePress_ + 1, row + 1);
  } else {
    list_.FlipMark(row + 1);
  }
  Refresh();
}

void TfmEntd::FlipCurrent(bool moveDown) {
  const int row = grid_->currentRow();
  if (row < 0 || row >= list_.count()) return;
  list_.FlipMark(row + 1);
  Refresh();
  // The cursor moves after Refresh, which sets the current cell itself. On the last row it stays,
  // so repeated Space marks down the list and stops at the end.
  if (moveDown && row + 1 < list_.count()) grid_->setCurrentCell(row + 1, grid_->currentColumn());
}

void TfmEntd::MarkAll(bool on) {
  list_.MarkAll(on);
  Refresh();
}

void TfmEntd::RefreshAsked() {
  // The question appears only when there are marks to lose; without any the folder is read again
  // at once.
  if (list_.markedCount() > 0 &&
      Vlm().messenger().Ask(SJ(u8" 選択状態がクリアされますが、よろしいでしょうか？  "),
                            Buttons::kYesNo, Answer::kYes) == Answer::kNo) {
    return;
  }
  LoadFileList();
}

void TfmEntd::DeleteCurrentFile() {
  const int row = grid_->currentRow();
  if (row < 0 || row >= list_.count()) return;
  // The name is kept as a copy for the question and the delete.
  const std::string name = list_.AtRow(row + 1).name;
  if (Vlm().messenger().Ask(name + SJ(u8" を削除してもよろしいですか？"), Buttons::kYesNo,
                            Answer::kYes) == Answer::kNo) {
    return;
  }
  DeleteFileAsk(list_.folder() + name);
  // The folder is read again whether or not the file was deleted, so the grid shows what is on
  // disk.
  LoadFileList();
}

void TfmEntd::OpenExplorer() { Launcher().OpenLocalFile(list_.folder()); }

void TfmEntd::ToggleTree() {
  tree_->setVisible(!tree_->isVisible());
  folderItem_->setChecked(tree_->isVisible());
}

void TfmEntd::spbStartClick() {
  // Checked here too, because F10 and the menu entry reach this method even when the start button
  // is disabled.
  if (list_.count() == 0 || list_.markedCount() == 0) return;
  std::vector<std::string> names;
  for (int r = 1; r <= list_.count(); ++r) {
    // Names are collected in the order of the sorted list, which is the order they are handed to
    // the run.
    if (list_.AtRow(r).mark) names.push_back(list_.AtRow(r).name);
  }
  RunFiles(names, false);
}

void TfmEntd::dgEntdDblClick(int gridRow, int column) {
  // A double click on the mark column does not start a run, since clicks there set and clear
  // marks.
  if (gridRow < 0 || gridRow >= list_.count() || column == kEntdColMark) return;
  RunFiles({list_.AtRow(gridRow + 1).name}, true);
}

void TfmEntd::RunFiles(const std::vector<std::string>& names, bool single) {
  // The user is asked for the treatment of the sources first, as the run is built with the answer.
  // If CanStart refuses, the window has not changed yet.
  EntdRun run(this, AskAfterExtractMode(this), oldFolder_);
  if (!run.CanStart()) return;
  for (QLabel* l : {inputFile_, fileCount_, updateFile_, dataType_, contents_, contents2_}) l->clear();
  grid_->hide();
  empty_->hide();
  guide_->show();
  if (single) SetFileCount("1/1");
  run.Run(list_.folder(), names);
  // Once a run has copied standard times the flag stays set for later runs as well, until done
  // acts on it.
  stxCopied_ = stxCopied_ || run.stxCopied();
  // The guide must be hidden before the reload, because Refresh keeps the grid hidden while the
  // guide is visible.
  guide_->hide();
  LoadFileList();
  if (!run.keptSources().empty()) {
    std::string text;
    // The separator goes before every line but the first, so the message has no empty line at
    // either end.
    for (const std::string& line : run.keptSources()) text += (text.empty() ? "" : "\r\n") + line;
    Vlm().messenger().Show(text, MessageKind::kWarning);
  }
}

// Accept, reject and closing the window all end in QDialog::done, so the work on closing belongs
// here. A sort column below 0 is stored as 0.
void TfmEntd::done(int result) {
  // FormClose: the sort is kept; copied standard times are read again.
  StoreEntdSort(std::max(list_.sortColumn(), 0), list_.descending());
  if (stxCopied_) Vlm().LoadStxTables();
  QDialog::done(result);
}

bool TfmEntd::eventFilter(QObject* watched, QEvent* event) {
  if (watched == grid_->viewport() && event->type() == QEvent::MouseButtonPress) {
    // The press is seen here before the grid moves its cursor; by the time cellClicked arrives the
    // old row is lost, and the shift range in CellClicked needs it. The event is passed on, so the
    // grid still handles the press.
    rowBeforePress_ = grid_->currentRow();
    pressModifiers_ = static_cast<QMouseEvent*>(event)->modifiers();
  }
  // The viewport can change width without the window doing so, for example when the splitter is
  // dragged or a scroll bar appears.
  if (watched == grid_->viewport() && event->type() == QEvent::Resize) FitNameColumn();
  // The keys are tried here before the table, which would otherwise use some of them itself;
  // returning true keeps the event from it.
  if (watched == grid_ && event->type() == QEvent::KeyPress &&
      HandleKey(static_cast<QKeyEvent*>(event))) {
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

// Receives the keys that the focused child did not use, for example when the tree has the focus.
void TfmEntd::keyPressEvent(QKeyEvent* event) {
  if (!HandleKey(event)) QDialog::keyPressEvent(event);
}

bool TfmEntd::HandleKey(QKeyEvent* event) {
  // Other modifiers are masked out, mainly the keypad one: the slash on the number pad would
  // otherwise fail the test for no modifier and not close the window.
  const Qt::KeyboardModifiers mods =
      event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  const int key = event->key();
  if (mods == Qt::NoModifier) {
    switch (key) {
      case Qt::Key_F10:
        spbStartClick();
        return true;
      case Qt::Key_F4:
        ToggleTree();
        return true;
      case Qt::Key_F5:
        RefreshAsked();
        return true;
      case Qt::Key_F12:
      case Qt::Key_Escape:
      case Qt::Key_Slash:
        reject();
        return true;
      case Qt::Key_Space:
        FlipCurrent(true);
        return true;
      default:
        return false;
    }
  }
  if (mods == Qt::ControlModifier && key == Qt::Key_A) {
    MarkAll(true);
    return true;
  }
  if (mods == Qt::ControlModifier && key == Qt::Key_M) {
    FlipCurrent(false);
    return true;
  }
  if (mods == Qt::ShiftModifier && key == Qt::Key_Delete) {
    DeleteCurrentFile();
    return true;
  }
  if (mods == Qt::ShiftModifier && key == Qt::Key_F5) {
    OpenExplorer();
    return true;
  }
  return false;
}

void TfmEntd::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The position is corrected on the first show only; a later show leaves the window where the
  // user put it.
  if (!placed_) Place();
  placed_ = true;
  grid_->setFocus();
}

void TfmEntd::Place() {
  // FormActivate: a window off the work area comes back inside it.
  if (isMaximized() || screen() == nullptr) return;
  const QRect work = screen()->availableGeometry();
  QRect g = geometry();
  // On a work area of 0 to 1919 this catches a window that ends left of -5 or starts right of
  // 1914, and gives it a left edge of 100 and a width of 1720. The width is set second because
  // setLeft keeps the right edge and so changes the width.
  if (g.right() < work.left() - 5 || g.left() > work.right() - 5) {
    g.setLeft(work.left() + 100);
    g.setWidth(work.width() - 200);
  }
  // Vertically only the top edge counts. With a work area 1080 high, a top above -5 or below 1074
  // becomes 50, with a height of 980.
  if (g.top() < work.top() - 5 || g.top() > work.bottom() - 5) {
    g.setTop(work.top() + 50);
    g.setHeight(work.height() - 100);
  }
  if (g != geometry()) setGeometry(g);
}

void TfmEntd::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  FitNameColumn();
}

// Gives the name column what the other columns leave. At 96 dpi 300 pixels are reserved plus a
// margin of 10, so a viewport of 700 gives 390. One of 350 would give 40 and gets the minimum of
// 100, and below 300 the width is left alone.
void TfmEntd::FitNameColumn() {
  const int ppi = logicalDpiX();
  const int width = grid_->viewport()->width();
  if (width < ppi * 75 / 24) return;
  grid_->setColumnWidth(kEntdColName, std::max(100, width - ppi * 75 / 24 - ppi * 75 / 720));
}

void TfmEntd::SetLabel(QLabel* label, std::string_view text) {
  label->setText(ToQString(text));
  // repaint draws at once instead of waiting for the event loop, so progress shows while RunFiles
  // is still inside the run.
  label->repaint();
}
void TfmEntd::SetDataType(std::string_view text) { SetLabel(dataType_, text); }
void TfmEntd::SetContents(std::string_view text) {
  SetLabel(contents_, text);
  // The note belongs to the contents shown before, so new contents clear it; a note must therefore
  // be set after SetContents.
  contents2_->clear();
}
void TfmEntd::SetUpdateFile(std::string_view text) { SetLabel(updateFile_, text); }
void TfmEntd::SetInputFile(std::string_view text) { SetLabel(inputFile_, text); }
void TfmEntd::SetFileCount(std::string_view text) { SetLabel(fileCount_, text); }
void TfmEntd::SetNote(std::string_view text) { SetLabel(contents2_, text); }

void ShowEntdWindow(QWidget* owner) {
  // No window opens when the entry folder cannot be ensured, as FormShow loads the entry folder
  // straight away.
  if (!EnsureEntryFolder()) return;
  TfmEntd window(owner);
  window.exec();
}

void RegisterEntdCommand() {
  MenuCommand command;
  command.name = "bbEntd";
  command.menu = SJ(u8"データ登録(&D)");
  command.caption = SJ(u8"データ解凍･登録");
  command.separatorBefore = true;
  // The cast is not checked at run time, so the owner in the context must be a QWidget. The window
  // is modal, and the command returns only after it has closed.
  command.run = [](const OpenContext& ctx) { ShowEntdWindow(static_cast<QWidget*>(ctx.owner)); };
  Commands().Add(std::move(command));
}

}  // namespace zelq
