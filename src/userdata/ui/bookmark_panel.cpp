/*
 * Shows the bookmark lists as side grids and as a pop-up menu, while the lists themselves stay in
 * the core. A grid's table holds a row count but no cell items: the delegate asks the core for
 * each cell as it paints, so an edited text needs just a viewport update, while a changed number
 * of rows needs LayOut. BookmarkPanels registers itself as the lists' view and passes a layout
 * request on to the grid of that kind. The menu is made from the core's items and acts through
 * core commands.
 */
#include "userdata/ui/bookmark_panel.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStackedLayout>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/tvlm.h"
#include "app/ui/main_window.h"
#include "app/ui/screen_window.h"
#include "foundation/race_keys.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/menu_columns.h"
#include "foundation/ui/qt_text.h"
#include "intake/jv_features.h"
#include "userdata/bookmarks.h"
#include "userdata/ui/cell_drag.h"

namespace zelq {
namespace {

// Draws each cell from the core list: grid colour, text 2 pixels in, a
// maroon frame on the current cell.
class BookmarkDelegate final : public QStyledItemDelegate {
 public:
  BookmarkDelegate(int kind, QObject* parent) : QStyledItemDelegate(parent), kind_(kind) {}
  // The base class is not called, so selection and hover get no drawing of their own; the frame
  // below is the one mark of the current cell.
  void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& index) const override {
    p->save();
    p->fillRect(o.rect, ToQColor(static_cast<Color>(Vlm().MainWindow.BackColor)));
    const BookmarkCell c = BookmarkCellOf(kind_, index.row(), index.column());
    p->setPen(ToQColor(c.colour));
    p->drawText(o.rect.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, ToQString(c.text));
    if (o.state & QStyle::State_HasFocus) {
      p->setPen(QColor(0x80, 0, 0));
      // A one-pixel pen draws one pixel beyond the rectangle on the right and at the bottom, so
      // the size is cut by one to keep the frame inside the cell.
      p->drawRect(o.rect.adjusted(0, 0, -1, -1));
    }
    p->restore();
  }

 private:
  int kind_;
};

QToolButton* BookmarkButton(QWidget* parent, const QString& name, const QString& text) {
  auto* b = new QToolButton(parent);
  b->setObjectName(name);
  b->setText(text);
  b->setToolTip(text);
  return b;
}

}  // namespace

// Grid, caption, stack and menu must exist before the closing LayOut, which picks the visible page
// and sets the widths. The object names differ by kind so that both grids can be told apart in one
// window.
BookmarkGrid::BookmarkGrid(int kind, QWidget* parent) : QWidget(parent), kind_(kind) {
  const bool races = kind == kBookmarkRaces;
  setObjectName(races ? QStringLiteral("plBMR") : QStringLiteral("plBMU"));
  grid_ = new QTableWidget(this);
  grid_->setObjectName(races ? QStringLiteral("dgBMR") : QStringLiteral("dgBMU"));
  grid_->setProperty("tag", kind);
  grid_->setColumnCount(BookmarkColumnCount(kind));
  QStringList titles;
  for (int c = 0; c < BookmarkColumnCount(kind); ++c)
    titles << ToQString(BookmarkColumnTitle(kind, c));
  grid_->setHorizontalHeaderLabels(titles);
  grid_->verticalHeader()->hide();
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setItemDelegate(new BookmarkDelegate(kind, grid_));
  // The table has no items to take a text from, so the drag asks the core for it at the moment it
  // starts.
  InstallCellDrag(grid_, [this](int row, int column) {
    return ToQString(BookmarkDragText(kind_, row, column));
  });
  connect(grid_, &QTableWidget::cellDoubleClicked, this, [this](int row, int column) {
    // The repaint depends on the core's answer; a double click for which it returns false leaves
    // the grid as it is.
    if (BookmarkDoubleClick(kind_, row, column)) grid_->viewport()->update();
  });
  empty_ = new QLabel(ToQString(BookmarkEmptyCaption(kind)), this);
  empty_->setAlignment(Qt::AlignCenter);
  auto* stackHost = new QWidget(this);
  // Caption and grid share one place, and the stack shows one of them at a time.
  stack_ = new QStackedLayout(stackHost);
  stack_->addWidget(empty_);
  stack_->addWidget(grid_);

  auto* up =
      BookmarkButton(this, races ? QStringLiteral("spbUpItem") : QStringLiteral("spbUpItem2"),
                     QStringLiteral("位置を上げる"));
  auto* down =
      BookmarkButton(this, races ? QStringLiteral("spbDownItem") : QStringLiteral("spbDownItem2"),
                     QStringLiteral("位置を下げる"));
  connect(up, &QToolButton::clicked, this, [this] { Move(-1); });
  connect(down, &QToolButton::clicked, this, [this] { Move(+1); });
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(up);
  buttons->addWidget(down);
  buttons->addStretch(1);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addLayout(buttons);
  layout->addWidget(stackHost, 1);

  popup_ = new QMenu(this);
  popup_->setObjectName(QStringLiteral("pmBookMarkS"));
  // Adds one command to popup_, which must already exist, and returns its action so that the two
  // entries PreparePopup works on can be kept. The grid is the context of the connection, so the
  // handler ends with it.
  auto add = [this](const char* name, const QString& text, std::function<void()> act) {
    QAction* a = popup_->addAction(text);
    a->setObjectName(QString::fromLatin1(name));
    connect(a, &QAction::triggered, this, std::move(act));
    return a;
  };
  add("pmDelBookMark", QStringLiteral("このしおりを削除する(&D)"),
      [this] { DeleteBookMarkOfRow(kind_, CurrentIndex()); });
  add("pmEditBookMarkComm", QStringLiteral("コメントを編集する(&C)"), [this] {
    const int row = grid_->currentRow();
    if (row < 0) return;
    // The comment cell is made current first, so the frame stands on the cell being edited; the
    // edit then takes the same path as a double click there.
    grid_->setCurrentCell(row, BookmarkCommentColumn(kind_));
    if (BookmarkDoubleClick(kind_, row, BookmarkCommentColumn(kind_))) grid_->viewport()->update();
  });
  viewer_ = add("pmLinkRacingViewer",
                QStringLiteral("このレースをレーシングビュワーで表示する(&V)"), [this] {
                  const int index = CurrentIndex();
                  // CurrentIndex also checks against the list's size, so the list is never read
                  // with a row it no longer has.
                  if (index >= 0)
                    Vlm().PlayRaceVideo(kVideoPlay, 0,
                                        PartText(BookmarkList(kind_)[index], race_id::Race), 0);
                });
  popup_->addSeparator();
  centralOnly_ = add(races ? "pmBookMarkDlog" : "pmBookMarkSuma",
                     races ? QStringLiteral("全レースをレース検索で一覧(中央のみ)(&R)")
                           : QStringLiteral("全馬を馬データ検索で一覧(馬名登録馬のみ)(&U)"),
                     [this] { ListBookmarksInSearch(kind_); });
  popup_->addSeparator();
  add("pmDelAllBookMark", QStringLiteral("全しおりを削除する"),
      [this] { DeleteAllBookMarks(kind_); });
  grid_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(grid_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    const QModelIndex cell = grid_->indexAt(at);
    // The commands act on the current row, so the cell under the pointer is made current before
    // the menu opens. A click beside the cells keeps the former row. The position is in viewport
    // coordinates, which is why indexAt takes it unchanged.
    if (cell.isValid()) grid_->setCurrentCell(cell.row(), cell.column());
    // Worked out at each opening, because the option can change while the grid lives.
    PreparePopup();
    popup_->popup(grid_->viewport()->mapToGlobal(at));
  });
  LayOut();
}

void BookmarkGrid::PreparePopup() {
  // The racing viewer link only for races while its option is on.
  viewer_->setVisible(kind_ == kBookmarkRaces && Vlm().Entd.WindowFlag.IsOn(9));
  centralOnly_->setVisible(true);
}

// The table learns of a changed list only in LayOut. Until then the current row may lie past the
// end of a shortened list, and such a row counts as none.
int BookmarkGrid::CurrentIndex() const {
  const int row = grid_->currentRow();
  return row >= 0 && row < static_cast<int>(BookmarkList(kind_).size()) ? row : -1;
}

void BookmarkGrid::LayOut() {
  const int count = static_cast<int>(BookmarkList(kind_).size());
  grid_->setRowCount(count);
  stack_->setCurrentWidget(count == 0 ? static_cast<QWidget*>(empty_) : grid_);
  const int w = grid_->fontMetrics().horizontalAdvance(QLatin1Char('0'));
  const int cell = Vlm().MainWindow.CellSize;
  for (int c = 0; c < BookmarkColumnCount(kind_); ++c) {
    // Widths are counted in digits of the grid's font: with a digit 8 pixels wide, 10 characters
    // and a cell size of 2, the column gets 8 * 10 + 2 + 4 = 86 pixels. The row height below would
    // be 2 * 8 + 2 = 18.
    grid_->setColumnWidth(c, w * BookmarkColumnChars(kind_, c) + cell + 4);
  }
  grid_->verticalHeader()->setDefaultSectionSize(2 * w + 2);
  FitLastColumn();
  grid_->viewport()->update();
}

// Gives the last column the width the others leave. It is left out of the sum, so repeated calls
// do not build on an earlier result. Example: 400 wide, others 250, cell size 2, scroll bar 16 and
// 4 columns give 400 - 250 - 2 - 4 - 16 - 4 + 1 = 125. At 290 wide the rest is 15, below 20, so
// the column takes its own character width and may run past the visible edge.
void BookmarkGrid::FitLastColumn() {
  const int last = BookmarkColumnCount(kind_) - 1;
  int others = 0;
  for (int c = 0; c < last; ++c) others += grid_->columnWidth(c);
  const int w = grid_->fontMetrics().horizontalAdvance(QLatin1Char('0'));
  const int own = w * BookmarkColumnChars(kind_, last) + Vlm().MainWindow.CellSize + 4;
  const int fill = width() - others - Vlm().MainWindow.CellSize - 4 -
                   style()->pixelMetric(QStyle::PM_ScrollBarExtent) - BookmarkColumnCount(kind_) +
                   1;
  grid_->setColumnWidth(last, fill < 20 ? own : fill);
}

void BookmarkGrid::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  FitLastColumn();
}

// The core counts rows from 1, so having no current row is passed as 0. Example: table row 2 with
// step -1 is sent as row 3; if the core answers 2, table row 1 becomes current. An unchanged
// answer leaves the current cell alone.
void BookmarkGrid::Move(int step) {
  const int row = grid_->currentRow() + 1;
  const int to = MoveBookMark(kind_, row, step);
  // The current column is -1 when no cell is current; column 0 then stands in.
  if (to != row) grid_->setCurrentCell(to - 1, std::max(grid_->currentColumn(), 0));
  grid_->viewport()->update();
}

// Keeps plain pointers to the grids and does not delete them, so both must live as long as layout
// requests can arrive.
BookmarkPanels::BookmarkPanels(BookmarkGrid* races, BookmarkGrid* horses)
    : state_(&Bookmarks()), races_(races), horses_(horses) {
  state_->view = this;
}

BookmarkPanels::~BookmarkPanels() {
  // Without this the list state would keep a pointer to a destroyed view. It is cleared only if it
  // still points here, so a view registered later stays in place.
  if (state_->view == this) state_->view = nullptr;
}

void BookmarkPanels::LayOutBookmarks(int kind) {
  (kind == kBookmarkRaces ? races_ : horses_)->LayOut();
}

// The active screen of the main window `parent` when it shows one race.
const ScreenWindow* ActiveRaceScreen(QWidget* parent) {
  auto* main = qobject_cast<MainWindow*>(parent);
  if (main == nullptr || main->mdiArea() == nullptr) return nullptr;
  // The cast gives null for a window of another class and also when no sub-window is active, so
  // both cases end as no race.
  auto* screen = qobject_cast<ScreenWindow*>(main->mdiArea()->activeSubWindow());
  return screen != nullptr && !screen->GetRaceId().empty() ? screen : nullptr;
}

// Returns nullptr only when there is neither an item nor a race to register: with an empty race
// list and a race screen active, the menu still opens to offer the registration.
QMenu* BuildBookmarkList(QWidget* parent, int kind) {
  const std::vector<BookmarkMenuItem> items = BookmarkMenuItems(kind);
  const ScreenWindow* raceScreen = kind == kBookmarkRaces ? ActiveRaceScreen(parent) : nullptr;
  if (items.empty() && raceScreen == nullptr) return nullptr;
  auto* menu = new QMenu(parent);
  menu->setObjectName(QStringLiteral("pmSelBookMark"));
  // The menu frees itself on closing, so a caller must not keep the pointer. The handlers below
  // use it as their context and go with it.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  // A long list stands in columns of twenty lines, the title and commands
  // heading the first.
  int columns = 1;
  // Counting starts at 1 for the first column, and each item marked as a column start adds one:
  // two marked items make three columns.
  for (const BookmarkMenuItem& item : items) columns += item.newColumn ? 1 : 0;
  const std::vector<QMenu*> column =
      columns > 1 ? AddActionColumns(menu, QStringLiteral("pmSelBookMarkColumn"), columns) : std::vector<QMenu*>{};
  size_t c = 0;
  // With a single column there are no sub-menus and the entries go straight into the menu.
  QMenu* into = column.empty() ? menu : column[0];
  QAction* title = into->addAction(ToQString(BookmarkMenuTitle(kind)));
  title->setEnabled(false);
  into->addSeparator();
  if (kind == kBookmarkHorses) {
    QObject::connect(into->addAction(QStringLiteral("全馬を馬データ検索で一覧")),
                     &QAction::triggered, menu, [] { ListBookmarksInSearch(kBookmarkHorses); });
  } else {
    QObject::connect(into->addAction(QStringLiteral("全レースをレース検索で一覧")),
                     &QAction::triggered, menu, [] { ListBookmarksInSearch(kBookmarkRaces); });
    // The race of the active screen, registered from here as from its own item.
    QAction* add = into->addAction(QStringLiteral("しおりへ登録"));
    add->setObjectName(QStringLiteral("pmAddBookMark"));
    add->setEnabled(raceScreen != nullptr);
    if (raceScreen != nullptr) {
      // Id and title are taken while the menu is being built, so a click registers the race that
      // was active then, whatever is active later.
      QObject::connect(add, &QAction::triggered, menu,
                       [id = raceScreen->GetRaceId(), title = raceScreen->GetRaceTitle()] {
                         AddBookMark(kBookmarkRaces, id, title);
                       });
    }
  }
  into->addSeparator();
  for (const BookmarkMenuItem& item : items) {
    // The size test also covers the single-column case, where the vector is empty and `into` stays
    // on the menu itself.
    if (item.newColumn && c + 1 < column.size()) into = column[++c];
    QAction* a = into->addAction(ToQString(item.caption));
    a->setToolTip(a->text());
    a->setData(item.tag);
    // The tag packs two numbers: the last digit is the first argument and the rest the second, so
    // a tag of 121 calls OpenBookMark(1, 12).
    QObject::connect(a, &QAction::triggered, menu,
                     [tag = item.tag] { OpenBookMark(tag % 10, tag / 10); });
  }
  return menu;
}

void PopUpBookmarkList(QWidget* window, int kind) {
  QMenu* menu = BuildBookmarkList(window, kind);
  if (menu == nullptr) return;
  QWidget* client = window;
  // For a main window the central widget stands for the client area, leaving out menu bar and tool
  // bars; any other widget is measured itself. A client 800 pixels wide gives x = 400.
  if (auto* main = qobject_cast<QMainWindow*>(window); main && main->centralWidget()) {
    client = main->centralWidget();
  }
  menu->popup(client->mapToGlobal(QPoint(client->width() / 2, 60)));
}

}  // namespace zelq
