/*
 * Shows the check-horse list as a sortable grid with a summary line, the list file's path and two
 * menus, and turns clicks, keys, drops and menu entries into commands on the core list. The table
 * holds no cell items: the delegate reads each cell from the core as it paints, with core rows
 * counted from 1 and table rows from 0. LayOut renews counts, widths and labels; Redraw carries
 * out a pending sort and repaints, correcting the row count if it differs. The panel is the list's
 * view from its construction to its destruction.
 */
#include "userdata/ui/check_horse_panel.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QStackedLayout>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/shell_lookups.h"
#include "app/tvlm.h"
#include "foundation/ui/elided_text.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "userdata/check_horse_commands.h"
#include "userdata/check_horse_grid.h"
#include "userdata/check_lists_state.h"
#include "userdata/ui/cell_drag.h"
#include "userdata/ui/horse_name_drop.h"

namespace zelq {
namespace {

QString SortLine(const CheckHorseList& list) {
  std::string line(" ");
  line += list.SortModeText();
  return ToQString(line);
}

Color CheckGridBack() { return static_cast<Color>(Vlm().MainWindow.BackColor); }

class CheckHorseDelegate final : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& index) const override {
    // The list can switch drawing off; its cells are then not read at all.
    if (CheckHorses().drawSuppressed()) return;
    const CheckHorseCell c = CheckHorseCellOf(index.row() + 1, index.column(), CheckGridBack());
    p->save();
    p->fillRect(o.rect, ToQColor(c.back));
    // A type of 0 or more makes the cell a badge in the type's colours, its text one pixel further
    // in than plain text. A negative type means plain text in the cell's own colour.
    if (c.type >= 0) {
      p->setPen(Qt::NoPen);
      p->setBrush(ToQColor(CheckHorseList::CheckHorseTypeColor(c.type)));
      p->drawRoundedRect(o.rect.adjusted(2, 2, 0, 0), 2, 2);
      p->setPen(ToQColor(CheckHorseList::CheckHorseTypeFontColor(c.type)));
      p->drawText(o.rect.adjusted(3, 3, 0, 0), Qt::AlignLeft | Qt::AlignTop, ToQString(c.text));
    } else {
      p->setPen(ToQColor(c.fore));
      p->drawText(o.rect.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, ToQString(c.text));
    }
    if (o.state & QStyle::State_HasFocus) {
      p->setPen(QColor(0x80, 0, 0));
      // The badge branch leaves a filled brush behind, and without this reset the frame would be
      // painted over the whole cell.
      p->setBrush(Qt::NoBrush);
      p->drawRect(o.rect.adjusted(0, 0, -1, -1));
    }
    p->restore();
  }
};

// The sort column's title in black on aqua, the others white on blue.
class CheckHorseHeader final : public QHeaderView {
 public:
  explicit CheckHorseHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
    // A header view made by hand does not react to clicks, unlike the one a table makes for
    // itself. Without this no sectionClicked arrives and the list could not be sorted by its
    // titles.
    setSectionsClickable(true);
  }

 protected:
  void paintSection(QPainter* p, const QRect& rect, int section) const override {
    // Sort modes and column numbers are the same numbers: a click passes the column on as the
    // mode, and the mode is compared with the section here.
    const bool sorted = section == CheckHorses().sortMode();
    p->save();
    p->fillRect(rect, sorted ? QColor(0, 0xFF, 0xFF) : QColor(0, 0, 0xFF));
    p->setPen(sorted ? Qt::black : Qt::white);
    p->drawText(rect.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                ToQString(CheckHorseColumnTitle(section)));
    p->restore();
  }
};

// The action and its connection belong to the menu. Both menus are children of the panel, so
// handlers that capture the panel do not outlive it.
QAction* CheckMenuItem(QMenu* menu, const char* name, const QString& text, std::function<void()> act) {
  QAction* a = menu->addAction(text);
  a->setObjectName(QString::fromLatin1(name));
  QObject::connect(a, &QAction::triggered, menu, std::move(act));
  return a;
}

}  // namespace

// The widgets are made first, then the menus, which hang on grid_ and menuButton_. The panel
// registers as the view only after that, so a call from the list finds every widget in place.
CheckHorsePanel::CheckHorsePanel(QWidget* parent) : QWidget(parent), list_(&CheckHorses()) {
  setObjectName(QStringLiteral("tsCheckUma"));
  grid_ = new QTableWidget(this);
  grid_->setObjectName(QStringLiteral("dgCheckUma"));
  grid_->setHorizontalHeader(new CheckHorseHeader(grid_));
  grid_->setColumnCount(kCheckHorseColumns);
  QStringList titles;
  for (int c = 0; c < kCheckHorseColumns; ++c) titles << ToQString(CheckHorseColumnTitle(c));
  grid_->setHorizontalHeaderLabels(titles);
  grid_->verticalHeader()->hide();
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setItemDelegate(new CheckHorseDelegate(grid_));
  grid_->setAcceptDrops(true);
  grid_->viewport()->setAcceptDrops(true);
  // Drops arrive at the viewport but key presses at the table itself, so the panel filters both.
  grid_->viewport()->installEventFilter(this);
  InstallCellDrag(grid_, [](int row, int column) { return ToQString(CheckHorseDragText(row + 1, column)); });
  grid_->installEventFilter(this);
  connect(grid_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
    list_->SortCheckHorseList(column);
    // A full LayOut is needed here, because Redraw renews the sort label only when the number of
    // rows has changed.
    LayOut();
  });
  // The signal comes for keyboard moves as well as for clicks, so the summary line follows both.
  connect(grid_, &QTableWidget::currentCellChanged, this, [this] { RowClicked(); });
  connect(grid_, &QTableWidget::cellDoubleClicked, this, [this](int row, int column) {
    CheckHorseDoubleClick(row + 1, column);
    Redraw();
  });

  empty_ = new QLabel(QStringLiteral("登録データ無し"), this);
  empty_->setObjectName(QStringLiteral("plCheckUma"));
  empty_->setAlignment(Qt::AlignCenter);
  // While the list is empty this caption covers the grid, so it has to take dropped horse names
  // itself; otherwise the first horse could not be added by a drop.
  empty_->setAcceptDrops(true);
  empty_->installEventFilter(this);
  auto* stackHost = new QWidget(this);
  stack_ = new QStackedLayout(stackHost);
  stack_->addWidget(empty_);
  stack_->addWidget(grid_);

  menuButton_ = new QToolButton(this);
  menuButton_->setObjectName(QStringLiteral("spbCULMenu"));
  menuButton_->setText(QStringLiteral("チェック馬メニュー"));
  sortMode_ = new QLabel(this);
  sortMode_->setObjectName(QStringLiteral("lbCUListSortMode"));
  summary_ = new QLabel(this);
  summary_->setObjectName(QStringLiteral("lbCheckUmaComm"));
  file_ = new QLabel(this);
  file_->setObjectName(QStringLiteral("lbCheckUmaFile"));
  // The list file's path is shortened in its middle to the panel's width
  // (whole in its tool tip): a long path must not widen the side panel and
  // narrow the client area beside it.
  file_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  auto* top = new QHBoxLayout;
  top->addWidget(menuButton_);
  top->addWidget(sortMode_, 1);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addLayout(top);
  layout->addWidget(summary_);
  layout->addWidget(stackHost, 1);
  layout->addWidget(file_);
  BuildMenus();
  list_->set_view(this);
  LayOut();
}

// Keeps the list from calling a destroyed panel. The view is cleared whoever holds it, so two
// panels must not be alive at the same time.
CheckHorsePanel::~CheckHorsePanel() { list_->set_view(nullptr); }

// `chosen` gets the plain type number from 0; a caller that needs a command code adds its own
// offset.
QMenu* CheckHorsePanel::TypeMenu(QWidget* parent, const QString& title, const char* name,
                                 std::function<void(int)> chosen) {
  auto* menu = new QMenu(title, parent);
  menu->setObjectName(QString::fromLatin1(name));
  // The type items are made each time the menu opens, from the titles of the moment.
  connect(menu, &QMenu::aboutToShow, menu, [menu, chosen] {
    // Clearing deletes the items of the last opening, which the menu owns, together with their
    // connections; without it they would pile up.
    menu->clear();
    for (int t = 0; t < CheckHorseList::kTypes; ++t) {
      QAction* a = menu->addAction(ToQString(CheckHorseTypeItem(t)));
      a->setData(t);
      connect(a, &QAction::triggered, menu, [chosen, t] { chosen(t); });
    }
  });
  return menu;
}

// The handlers read the current row when they are triggered, not when the menu is built. With no
// current row they pass 0 as the row number.
void CheckHorsePanel::BuildMenus() {
  popup_ = new QMenu(this);
  popup_->setObjectName(QStringLiteral("pmCheckUma"));
  CheckMenuItem(popup_, "spbCULEditComment", QStringLiteral("コメント編集(&C)"),
                [this] { CheckHorseDoubleClick(grid_->currentRow() + 1, 6); Redraw(); });
  CheckMenuItem(popup_, "spbCULDel", QStringLiteral("削除(&D)"),
                [this] { DeleteCheckHorseRow(grid_->currentRow() + 1); });
  popup_->addMenu(TypeMenu(popup_, QStringLiteral("&Type指定"), "mmSetCUType",
                           [this](int t) { SetCheckHorseRowType(grid_->currentRow() + 1, t); }));
  CheckMenuItem(popup_, "pmCheckUmaDate", QStringLiteral("設定日変更(&S)"),
                [this] { CheckHorseDoubleClick(grid_->currentRow() + 1, 5); Redraw(); });
  grid_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(grid_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    const QModelIndex cell = grid_->indexAt(at);
    // The entries work on the current row, so the clicked cell becomes current first; a click
    // below the last row keeps the former one.
    if (cell.isValid()) grid_->setCurrentCell(cell.row(), cell.column());
    popup_->popup(grid_->viewport()->mapToGlobal(at));
  });

  toolMenu_ = new QMenu(this);
  toolMenu_->setObjectName(QStringLiteral("pmCULMenu"));
  QAction* title = toolMenu_->addAction(QStringLiteral("　　<<　　　チェック馬メニュー　　　>>"));
  title->setEnabled(false);
  CheckMenuItem(toolMenu_, "pmCsvReadCheckUma", QStringLiteral("チェック馬CSV形式読み込み(インポート)"),
                [] { ImportCheckHorseCsv(); });
  CheckMenuItem(toolMenu_, "spbCULReadFile", QStringLiteral("馬名リストファイルから読み込んで登録する"),
                [] { ImportCheckHorseNames(); });
  CheckMenuItem(toolMenu_, "spbCULTextOut", QStringLiteral("整形テキスト出力"), [] { ExportCheckHorses(0); });
  CheckMenuItem(toolMenu_, "spbCULCsvOut", QStringLiteral("チェック馬CSV形式出力(エクスポート)"),
                [] { ExportCheckHorses(1); });
  toolMenu_->addSeparator();
  // The number picks screen and selection: 97 to 99 and 100 + type go to the horse search, 198,
  // 199 and 200 + type to the offspring screen. Type 3 is thus 103 or 203. With types 0 to 35 the
  // first range ends at 135 and does not meet 198.
  CheckMenuItem(toolMenu_, "pmCULSuma98", QStringLiteral("馬データ検索で一覧"), [] { ListCheckHorses(98); });
  CheckMenuItem(toolMenu_, "pmCULSuma99", QStringLiteral("馬データ検索で一覧(コメントのある馬のみ)"),
                [] { ListCheckHorses(99); });
  CheckMenuItem(toolMenu_, "pmCULSuma97", QStringLiteral("馬データ検索で一覧(コメント内を検索して)"),
                [] { ListCheckHorses(97); });
  toolMenu_->addMenu(TypeMenu(toolMenu_, QStringLiteral("タイプを指定して馬データ検索で一覧"), "mmCULSumaType",
                              [](int t) { ListCheckHorses(100 + t); }));
  CheckMenuItem(toolMenu_, "pmCULSanku198", QStringLiteral("産駒データ画面で一覧"), [] { ListCheckHorses(198); });
  CheckMenuItem(toolMenu_, "pmCULSanku199", QStringLiteral("産駒データ画面で一覧(コメントのある馬のみ)"),
                [] { ListCheckHorses(199); });
  toolMenu_->addMenu(TypeMenu(toolMenu_, QStringLiteral("タイプを指定して産駒データ画面で一覧"),
                              "mmCULSankuType", [](int t) { ListCheckHorses(200 + t); }));
  toolMenu_->addSeparator();
  CheckMenuItem(toolMenu_, "spbCULDelAll", QStringLiteral("全削除"), [] { DeleteAllCheckHorses(); });
  CheckMenuItem(toolMenu_, "pmCULDelDel", QStringLiteral("抹消馬の削除"), [] { DeleteDeregisteredCheckHorses(); });
  CheckMenuItem(toolMenu_, "pmCUSave", QStringLiteral("チェック馬ファイル保存する"),
                [this] { list_->SaveCheckHorseList(); });
  CheckMenuItem(toolMenu_, "pmCULReload", QStringLiteral("起動時(あるいは前回保存時)の状態に戻す"),
                [] { RevertCheckHorses(); });
  toolMenu_->addSeparator();
  CheckMenuItem(toolMenu_, "pmCUTypeCustomize", QStringLiteral("チェック馬マークの設定・変更"), [this] {
    Vlm().ShowSetEnvDialog(11, false);
    // Repaints the badges, whose titles and colours are read afresh from the list at each paint.
    Redraw();
  });
  CheckMenuItem(toolMenu_, "pmChangeCUFile", QStringLiteral("チェック馬ファイルの変更"),
                [] { Vlm().ShowSetEnvDialog(0, false); });
  // Under the button the title item is hidden.
  connect(menuButton_, &QToolButton::clicked, this, [this, title] {
    // Hidden before the menu pops up, so that it is laid out without the heading.
    title->setVisible(false);
    toolMenu_->popup(menuButton_->mapToGlobal(QPoint(0, menuButton_->height())));
  });
  // Puts the heading back after each closing, so hiding it lasts for one opening only.
  connect(toolMenu_, &QMenu::aboutToHide, this, [title] { title->setVisible(true); });
}

// Brings the whole panel in line with the list. It can be called at any time after construction,
// as every value is read anew from the list and the main window's settings.
void CheckHorsePanel::LayOut() {
  const int count = list_->count();
  grid_->setRowCount(count);
  stack_->setCurrentWidget(count == 0 ? static_cast<QWidget*>(empty_) : grid_);
  const int w = grid_->fontMetrics().horizontalAdvance(QLatin1Char('0'));
  const int cell = Vlm().MainWindow.CellSize;
  for (int c = 0; c < kCheckHorseColumns; ++c) grid_->setColumnWidth(c, w * CheckHorseColumnChars(c) + cell + 4);
  grid_->verticalHeader()->setDefaultSectionSize(2 * w + 2);
  FitCommentColumn();
  sortMode_->setText(SortLine(*list_));
  // The whole path is kept apart from the label, so that a panel made wider can show more of it
  // again.
  filePath_ = ToQString(Vlm().CheckUmaFile);
  file_->setToolTip(filePath_);
  ShowFileName();
  // Called directly, because the list may have changed under a current cell that stays the same,
  // and then the table sends no signal.
  RowClicked();
  Redraw();
}

// Stretches the comment column, number 6, over the width the others leave, but never below its own
// character width. With a digit of 8 pixels, 20 characters and a cell size of 2, its own width is
// 8 * 20 + 2 + 4 = 166: a rest of 222 widens it to 222, while a rest of 122 leaves it at 166 and
// the grid wider than the panel.
void CheckHorsePanel::FitCommentColumn() {
  int others = 0;
  for (int c = 0; c < kCheckHorseColumns; ++c) {
    if (c != 6) others += grid_->columnWidth(c);
  }
  const int w = grid_->fontMetrics().horizontalAdvance(QLatin1Char('0'));
  const int own = w * CheckHorseColumnChars(6) + Vlm().MainWindow.CellSize + 4;
  const int fill = width() - others - Vlm().MainWindow.CellSize -
                   style()->pixelMetric(QStyle::PM_ScrollBarExtent) - kCheckHorseColumns - 3;
  grid_->setColumnWidth(6, std::max(fill, own));
}

void CheckHorsePanel::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  FitCommentColumn();
  ShowFileName();
}

void CheckHorsePanel::ShowFileName() {
  // Shortened from the full path each time, not from the text on show, so no part is lost for good
  // after a narrow moment.
  file_->setText(
      ElidedToWidth(file_->fontMetrics(), filePath_, Qt::ElideMiddle, file_->contentsRect().width()));
}

void CheckHorsePanel::Redraw() {
  // The pending sort comes first, so the count and the cells read below already follow the new
  // order.
  list_->ResortIfPending();
  // Catches horses added or removed since the last LayOut. Without it the table would ask for rows
  // that are gone or leave new ones out, and the caption would not give way to the grid.
  if (grid_->rowCount() != list_->count()) {
    grid_->setRowCount(list_->count());
    stack_->setCurrentWidget(list_->count() == 0 ? static_cast<QWidget*>(empty_) : grid_);
    sortMode_->setText(SortLine(*list_));
  }
  grid_->viewport()->update();
}

// `index` is a place in the list, not a row on the screen, so the rows are searched for the one
// that shows it. If core row 3 shows index 7, SelectRow(7) makes table row 2 current. When no row
// shows it, the current cell stays.
void CheckHorsePanel::SelectRow(int index) {
  // After the first horse is added the caption may still be on show; LayOut brings up the grid
  // before a row is chosen.
  if (stack_->currentWidget() != grid_ && list_->count() > 0) LayOut();
  for (int row = 1; row <= list_->count(); ++row) {
    if (list_->CheckHorseRowToIndex(row) != index) continue;
    grid_->setCurrentCell(row - 1, std::max(grid_->currentColumn(), 0));
    grid_->scrollTo(grid_->model()->index(row - 1, 0), QAbstractItemView::PositionAtCenter);
    break;
  }
  // Needed even after setCurrentCell, which sends no signal when that cell was already current.
  RowClicked();
  Redraw();
}

// With no current row the core is asked about row 0, so the summary and the index lookup must
// accept 0, and the comment lookup must accept the index that comes back.
void CheckHorsePanel::RowClicked() {
  const std::string text = CheckHorseRowSummary(grid_->currentRow() + 1);
  summary_->setText(ToQString(text));
  const int index = list_->CheckHorseRowToIndex(grid_->currentRow() + 1);
  summary_->setToolTip(ToQString(list_->GetCheckHorseComment(index)));
}

void CheckHorsePanel::DropText(const QString& text) { DropCheckHorseName(FromQString(text)); }

// Watches the table, its viewport and the caption. Drag and drop is tried first for all three;
// what the helper does not take goes on to the key test.
bool CheckHorsePanel::eventFilter(QObject* watched, QEvent* event) {
  const auto drop = [](const std::string& name) {
    DropCheckHorseName(name);
    return true;
  };
  if (HandleHorseNameDragDrop(event, drop)) return true;
  switch (event->type()) {
    case QEvent::KeyPress:
      // Enter counts only on the table and acts like a double click on the current cell. Returning
      // true keeps the table from handling the key as well.
      if (watched == grid_) {
        auto* k = static_cast<QKeyEvent*>(event);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
          CheckHorseDoubleClick(grid_->currentRow() + 1, grid_->currentColumn());
          Redraw();
          return true;
        }
      }
      break;
    default: break;
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace zelq
