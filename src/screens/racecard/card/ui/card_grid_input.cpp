/*
 * Turns mouse, keyboard and menu input on the card's two grids into commands on the card. One
 * event filter watches both grids and their viewports and passes keys to HandleKey and mouse
 * events to HandleMouse, while clicks and context menus arrive as signals. Menus are built from a
 * KettoMenu model; items that need a window, the clipboard or the selection are handled here and
 * the rest go to RunKettoItem. The grids act as one table: they scroll together, the arrow keys
 * cross between them, and right-grid columns are shifted by splitCount when a card-wide column is
 * needed.
 */
#include "screens/racecard/card/ui/card_grid_input.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <algorithm>
#include <memory>

#include "app/tvlm.h"
#include "app/ui/shared_menus.h"
#include "foundation/blank_text.h"
#include "foundation/ui/qt_text.h"
#include "screens/racecard/card/card_grid_clicks.h"
#include "screens/racecard/card/card_grid_popup.h"
#include "screens/racecard/card/card_item_property.h"
#include "screens/racecard/card/card_links.h"
#include "screens/racecard/card/card_mark_commands.h"
#include "screens/racecard/card/card_screen_image.h"
#include "screens/racecard/card/card_race_card.h"
#include "screens/racecard/card/card_runner_item_video.h"
#include "screens/racecard/card/ui/card_grid_view.h"
#include "screens/racecard/card/ui/card_layout_menus.h"
#include "userdata/check_lists_state.h"
#include "userdata/marks_palette.h"
#include "userdata/ui/mark_palette_menu.h"

namespace zelq {
namespace {

// WindowFlag "ドラッグは範囲選択を優先する": a drag selects a range.
constexpr int kGridFlagDragSelects = 58;
constexpr int kGridTrainingVideoItem = 84;

}  // namespace

CardGridInput::CardGridInput(QWidget* window, RaceCard& card, CardGridView* left,
                             CardGridView* right)
    : QObject(window),
      window_(window),
      card_(card),
      left_(left),
      right_(right),
      leftViewport_(left->viewport()),
      rightViewport_(right->viewport()) {
  // Qt delivers keys to the view but mouse events to its viewport, so the filter sits on both
  // objects.
  for (CardGridView* g : {left_, right_}) {
    g->installEventFilter(this);
    g->viewport()->installEventFilter(this);
    // Without tracking, moves arrive only while a button is held, and the hand cursor over video
    // cells could not follow the pointer.
    g->viewport()->setMouseTracking(true);
    g->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(g, &QWidget::customContextMenuRequested, this,
            [this, g](const QPoint& pos) { PopupMenuAt(g, pos); });
    connect(g, &QAbstractItemView::clicked, this,
            [this, g](const QModelIndex& i) { Clicked(g, i.column(), i.row()); });
  }
  // The two grids keep the same top row.
  connect(left_->verticalScrollBar(), &QScrollBar::valueChanged, right_->verticalScrollBar(),
          [this](int v) {
            if (right_->verticalScrollBar()->value() != v) right_->verticalScrollBar()->setValue(v);
          });
  // The mirror of the connection above. The two can't chase each other, because a bar is set only
  // when its value differs.
  connect(right_->verticalScrollBar(), &QScrollBar::valueChanged, left_->verticalScrollBar(),
          [this](int v) {
            if (left_->verticalScrollBar()->value() != v) left_->verticalScrollBar()->setValue(v);
          });
}

void CardGridInput::Clicked(CardGridView* grid, int col, int row) {
  if (card_.busy) return;
  std::string hint;
  const int code = grid->CodeAt(col);
  // ClickCell gets the column counted over both grids: with splitCount 6, column 2 of the right
  // grid becomes 8. A splitCount of 0 or less adds nothing.
  const int colInAll = grid->isRightGrid()
                           ? col + (card_.columns.splitCount > 0 ? card_.columns.splitCount : 0)
                           : col;
  // The viewport is repainted only when ClickCell returns true.
  if (ClickCell(card_, code, row, colInAll, &hint)) grid->viewport()->update();
  if (!hint.empty()) grid->setToolTip(ToQString(hint));
  // The row test keeps the header out, and the video starts only for a runner that has a video
  // line.
  if (code == kGridTrainingVideoItem && row >= 1 && !FindChokyoVideoLine(card_, row).empty()) {
    PlayRunnerChokyoVideo(card_, row);
  }
}

// Serves the left double click as well as Enter and Return. DoubleClickCell does the work; only
// its request for a mark menu needs a widget and is met here.
void CardGridInput::DoubleClick(CardGridView* grid, int col, int row, bool ctrl) {
  const int code = grid->CodeAt(col);
  const CardDblClickResult r = DoubleClickCell(card_, code, row, ctrl);
  if (r.what != CardDblClick::kMarkMenu) return;
  const QRect cell = grid->visualRect(grid->model()->index(row, col));
  PopupMarkMenu(r.markSet, row, grid->viewport()->mapToGlobal(cell.topRight()));
}

void CardGridInput::PopupMarkMenu(int set, int row, const QPoint& pos) {
  // At most one menu of this name hangs under the window: the previous one is deleted just before
  // a new one is built.
  delete window_->findChild<QMenu*>(QStringLiteral("pmUMark"), Qt::FindDirectChildrenOnly);
  auto* menu = new QMenu(window_);
  menu->setObjectName(QStringLiteral("pmUMark"));
  // Closing the menu leaves it alive as a child of the window until the next call replaces it or
  // the window goes.
  menu->setAttribute(Qt::WA_DeleteOnClose, false);
  // Row and set are captured by value, because popup returns at once and the choice comes after
  // this method has ended.
  auto chosen = [this, set, row](int tag) { ChooseRunnerMark(card_, row, set, tag); };
  AddUmaMarkPalette(menu, set, chosen);
  // In a hidden window the menu is still built, with its actions, but not shown.
  if (window_->isVisible()) menu->popup(pos);
}

void CardGridInput::PopupMenuAt(CardGridView* grid, const QPoint& pos) {
  if (card_.busy) return;
  const QModelIndex at = grid->indexAt(pos);
  // A right click outside the selection has moved the cursor there already;
  // the menu is that of the current cell.
  const QModelIndex cur = at.isValid() ? at : grid->currentIndex();
  // With neither a cell under the pointer nor a current cell, row and code are -1 and
  // BuildKettoMenu receives them like that.
  const int row = cur.isValid() ? cur.row() : -1;
  const int code = cur.isValid() ? grid->CodeAt(cur.column()) : -1;
  const bool multi =
      grid->selectionModel() != nullptr && grid->selectionModel()->selectedIndexes().size() > 1;
  // Shared ownership keeps the model alive for the menu's actions, which run after this method has
  // returned.
  auto model = std::make_shared<KettoMenu>(BuildKettoMenu(card_, code, row, multi));
  // The clicked cell is stored on the card before the menu opens, so it is in place when an item
  // is chosen.
  card_.clickedRow = row;
  card_.clickedCol = cur.isValid() ? cur.column() : 0;
  // The column stays relative to its own grid; the first member tells which grid it is.
  const CardCellPlace cell{grid == left_, row, cur.isValid() ? cur.column() : 0,
                           grid->model()->columnCount()};
  ShowKettoMenu(grid, model, grid->viewport()->mapToGlobal(pos), &cell);
}

void CardGridInput::PopupLabelMenu(QLabel* label, const QPoint& pos) {
  if (card_.busy) return;
  // The grid of the menu's grid items: the focused one of a split card.
  CardGridView* grid = right_->isVisible() && right_->hasFocus() ? right_ : left_;
  // A label has no cell, so the null place passed below leaves out the layout items and the
  // property item.
  auto model = std::make_shared<KettoMenu>(BuildKettoLabelMenu(card_, FromQString(label->text())));
  ShowKettoMenu(grid, model, label->mapToGlobal(pos), nullptr);
}

void CardGridInput::ShowKettoMenu(CardGridView* grid, const std::shared_ptr<KettoMenu>& model,
                                  const QPoint& global, const CardCellPlace* cell) {
  delete window_->findChild<QMenu*>(QStringLiteral("pmKetto"), Qt::FindDirectChildrenOnly);
  auto* menu = new QMenu(window_);
  menu->setObjectName(QStringLiteral("pmKetto"));
  for (const KettoMenuItem& item : model->items) {
    if (item.separatorBefore) menu->addSeparator();
    QAction* a = menu->addAction(ToQString(item.caption));
    a->setData(static_cast<int>(item.id));
    // The action keeps its own copies of the item and the shared model, since the loop variable
    // and this call are gone when it fires.
    connect(a, &QAction::triggered, this, [this, grid, model, item, global] {
      switch (item.id) {
        case KettoItem::kCopy:
          // A menu opened on a label copies the label's text; otherwise the current cell is copied
          // through RunWindowItem.
          if (!model->labelText.empty()) {
            QApplication::clipboard()->setText(ToQString(model->labelText));
            return;
          }
          RunWindowItem(grid, static_cast<int>(item.id), global);
          return;
        case KettoItem::kCheckHorseType:
        case KettoItem::kJockeyCheck:
        case KettoItem::kTrainerCheck:
        case KettoItem::kCheckJockeyType:
        case KettoItem::kCheckTrainerType:
        case KettoItem::kSelectAll:
          RunWindowItem(grid, static_cast<int>(item.id), global);
          return;
        case KettoItem::kRangeCopyHtmlTitled:
        case KettoItem::kRangeCopyHtml:
        case KettoItem::kRangeCopyCsv:
        case KettoItem::kRangeCopyCsvExcel:
        case KettoItem::kRangeFileHtml:
        case KettoItem::kRangeFileCsv:
          // The selection is read when the item is chosen, not when the menu opens, and from the
          // grid the menu was made for.
          RangeOutClick(card_, item.tag, SelectionRange(grid));
          return;
        default:
          RunKettoItem(card_, *model, item);
      }
    });
  }
  // Links, layout items and the property item concern a single cell, so a range menu ends without
  // them.
  if (!model->range) {
    // The horse web links of the cell's name.
    menu->addSeparator()->setObjectName(QStringLiteral("ILinkUmaDummyS"));
    menu->addSeparator()->setObjectName(QStringLiteral("ILinkUmaDummyE"));
    // A negative linkKind means there is no name to link, and an empty string is passed instead.
    BuildUmaLinkMenu(menu, model->linkKind >= 0 ? model->cellText : std::string());
    if (model->layoutItems && cell != nullptr) {
      if (auto* layout = window_->findChild<CardLayoutMenus*>()) layout->AddGridItems(menu);
    }
    if (Shared().DeveloperMode && cell != nullptr) {
      // The pointer leads to a local variable of PopupMenuAt, which is gone before the item can be
      // clicked, so the action holds a copy.
      const CardCellPlace place = *cell;
      menu->addSeparator();
      QAction* a = menu->addAction(Q(u8"この項目の属性"));
      a->setObjectName(QStringLiteral("pmDispItemProperty"));
      connect(a, &QAction::triggered, this, [this, place] { ShowItemProperty(card_, place); });
    }
  }
  if (window_->isVisible()) menu->popup(global);
}

// Returns the smallest rectangle around the selected cells, in card-wide columns. Cells (3,2) and
// (5,4) give rows 3 to 5 and columns 2 to 4, including cells between them that are not selected.
// Without a selection the range keeps its default values.
ScreenImageRange CardGridInput::SelectionRange(CardGridView* grid) const {
  ScreenImageRange range;
  const QModelIndexList cells = grid->selectionModel() != nullptr
                                    ? grid->selectionModel()->selectedIndexes()
                                    : QModelIndexList{};
  if (cells.isEmpty()) return range;
  int top = cells.front().row(), bottom = top, left = cells.front().column(), right = left;
  for (const QModelIndex& i : cells) {
    top = std::min(top, i.row());
    bottom = std::max(bottom, i.row());
    left = std::min(left, i.column());
    right = std::max(right, i.column());
  }
  // The right grid of a split card starts after the left grid's columns.
  const int shift = grid == right_ ? card_.columns.splitCount : 0;
  // Row 0 is the header and is kept out of the range even when it is selected.
  range.top = std::max(top, 1);
  range.bottom = bottom;
  range.left = left + shift;
  range.right = right + shift;
  return range;
}

void CardGridInput::RunWindowItem(CardGridView* grid, int id, const QPoint& at) {
  const int row = card_.currentRow;
  // The cursor row must pass both the runner count and the loaded vector before it is used as an
  // index. Selecting all needs no runner, so it still works without one.
  if (row < 1 || row > card_.runnerCount || row > static_cast<int>(card_.runners.size())) {
    if (static_cast<KettoItem>(id) == KettoItem::kSelectAll) SelectAll(grid);
    return;
  }
  // Grid rows count from 1 because of the header, the vector from 0.
  const O_UD& r = card_.runners[static_cast<size_t>(row - 1)];
  QMenu* sub = nullptr;
  switch (static_cast<KettoItem>(id)) {
    case KettoItem::kCopy: {
      const QModelIndex cur = grid->currentIndex();
      // Copies the grid's current cell, while the runner above comes from the card's currentRow.
      const std::string text = CardCellText(card_, grid->CodeAt(cur.column()), cur.row(), false);
      QApplication::clipboard()->setText(ToQString(text));
      return;
    }
    case KettoItem::kSelectAll:
      SelectAll(grid);
      return;
    case KettoItem::kCheckHorseType: {
      const std::string key = r.OUIndex.UXCode.str();
      // The callback captures the key rather than the runner, so it does not depend on the runner
      // reference when a type is picked later.
      sub = MakeCheckHorseTypeMenu(window_, [this, key](int type) {
        CheckHorses().AddCheckHorse(key, type);
        // The card may have no view attached, hence the null check before the refresh.
        if (card_.view() != nullptr) card_.view()->RefreshGrids();
      });
      break;
    }
    case KettoItem::kJockeyCheck:
    case KettoItem::kCheckJockeyType:
      // A jockey code of 0 or less opens no menu; the trainer case below applies the same rule.
      if (r.OUKisi.KCCode <= 0) return;
      sub =
          MakeKCCheckTypeMenu(window_, 0, StripSpaces(r.OUKisi.KCName.view(), 8), r.OUKisi.KCCode);
      break;
    case KettoItem::kTrainerCheck:
    case KettoItem::kCheckTrainerType:
      if (r.OUChok.KCCode <= 0) return;
      sub =
          MakeKCCheckTypeMenu(window_, 1, StripSpaces(r.OUChok.KCName.view(), 8), r.OUChok.KCCode);
      break;
    default:
      return;
  }
  // Unlike the named menus, this one is not looked up and replaced later, so it deletes itself on
  // closing.
  sub->setAttribute(Qt::WA_DeleteOnClose);
  if (window_->isVisible()) sub->popup(at);
}

void CardGridInput::SelectAll(CardGridView* sender) {
  // The choice of grid depends on whether the right grid is visible, which grid has the focus and
  // which one sent the command.
  const bool right = SelectAllInRightGrid(right_->isVisible(), left_->hasFocus(),
                                          right_->hasFocus(), sender == right_);
  CardGridView* g = right ? right_ : left_;
  QAbstractItemModel* m = g->model();
  // Fewer than two rows means there is nothing below the header to select.
  if (m->rowCount() < 2 || m->columnCount() < 1) return;
  // The selection starts at row 1, which leaves the header out of it.
  QItemSelection all(m->index(1, 0), m->index(m->rowCount() - 1, m->columnCount() - 1));
  g->selectionModel()->select(all, QItemSelectionModel::ClearAndSelect);
  g->viewport()->update();
}

// Returning true consumes the key; false lets the grid handle it as usual. Without a current cell
// the row comes from the card and the column is 0.
bool CardGridInput::HandleKey(CardGridView* grid, QKeyEvent* e) {
  const QModelIndex cur = grid->currentIndex();
  const int row = cur.isValid() ? cur.row() : card_.currentRow;
  const int col = cur.isValid() ? cur.column() : 0;
  if (e->matches(QKeySequence::SelectAll)) {
    SelectAll(grid);
    return true;
  }
  // The links' short cuts: Home and P the bet memo, W and Shift+W the bet
  // consensus, Ctrl+O the cursor runner's odds.
  const Qt::KeyboardModifiers mods =
      e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  const int key = e->key();
  if ((key == Qt::Key_Home || key == Qt::Key_P) && mods == Qt::NoModifier) {
    // While the card is busy the link is not opened, but the key is still consumed, so the grid
    // does not act on it either.
    if (!card_.busy) OpenCardLink(card_, CardLink::kBetMemo);
    return true;
  }
  if (key == Qt::Key_W && (mods == Qt::NoModifier || mods == Qt::ShiftModifier)) {
    if (!card_.busy) OpenCardLink(card_, CardLink::kZosa);
    return true;
  }
  if (key == Qt::Key_O && mods == Qt::ControlModifier) {
    if (!card_.busy) OpenCardLink(card_, CardLink::kHorseOdds);
    return true;
  }
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      DoubleClick(grid, col, row, (e->modifiers() & Qt::ControlModifier) != 0);
      return true;
    case Qt::Key_Delete:
      // In the right grid Delete is left to the default handling.
      if (grid != left_) return false;
      DeleteMarkOfCell(card_, grid->CodeAt(col), row);
      return true;
    case Qt::Key_Right:
      // The cursor crosses over only from the last column of the left grid, and only to a visible
      // right grid with columns; anywhere else Right moves normally.
      if (grid != left_ || !right_->isVisible() || col != grid->model()->columnCount() - 1)
        return false;
      if (right_->model()->columnCount() == 0) return false;
      right_->setFocus();
      // Entering the right grid lands on its first column in the same row. The lower limit of 0
      // covers a row of -1.
      right_->setCurrentIndex(right_->model()->index(std::max(row, 0), 0));
      return true;
    case Qt::Key_Left:
      // The way back works from the right grid's column 0 and lands on the last column of the left
      // grid.
      if (grid != right_ || col != 0 || left_->model()->columnCount() == 0) return false;
      left_->setFocus();
      left_->setCurrentIndex(
          left_->model()->index(std::max(row, 0), left_->model()->columnCount() - 1));
      return true;
    default:
      return false;
  }
}

// A drag takes two steps: a press stores the grid, the text and the starting point, and a later
// move starts it once the pointer has gone far enough. Presses return false, so the grid still
// selects the cell as usual.
bool CardGridInput::HandleMouse(CardGridView* grid, QMouseEvent* e) {
  const QPoint p = e->position().toPoint();
  const QModelIndex at = grid->indexAt(p);
  switch (e->type()) {
    case QEvent::MouseButtonDblClick:
      if (e->button() != Qt::LeftButton || !at.isValid() || at.row() < 1) return false;
      DoubleClick(grid, at.column(), at.row(), (e->modifiers() & Qt::ControlModifier) != 0);
      return true;
    case QEvent::MouseButtonPress:
      // Each press forgets the previous candidate first, so a press that fails one of the checks
      // below can't leave an old drag armed.
      dragGrid_ = nullptr;
      if (e->button() != Qt::LeftButton || !at.isValid() || at.row() < 1 || card_.busy)
        return false;
      // When the user prefers range selection, no drag is prepared and the grid's own selection
      // handles the movement.
      if (Shared().DenmaMain.WindowFlag.IsOn(kGridFlagDragSelects)) return false;
      if (!IsDraggableCode(grid->CodeAt(at.column()))) return false;
      // The text is taken at the press, so the drag carries the cell where it began even if the
      // pointer has since moved to another one.
      dragText_ = ToQString(CardCellText(card_, grid->CodeAt(at.column()), at.row(), false));
      if (dragText_.isEmpty()) return false;
      dragGrid_ = grid;
      dragStart_ = p;
      return false;
    case QEvent::MouseMove: {
      // The button must still be down and the move must reach Qt's drag distance, so a slightly
      // shaky click does not become a drag.
      if (dragGrid_ == grid && (e->buttons() & Qt::LeftButton) != 0 &&
          (p - dragStart_).manhattanLength() >= QApplication::startDragDistance()) {
        // Cleared before exec, which runs its own event loop until the drop; moves handled during
        // or after it then find no candidate and start no second drag.
        dragGrid_ = nullptr;
        auto* drag = new QDrag(grid);
        auto* mime = new QMimeData;
        mime->setText(dragText_);
        drag->setMimeData(mime);
        drag->exec(Qt::CopyAction);
        return true;
      }
      // The hand over a training-video cell that has a video.
      const bool video = at.isValid() && at.row() >= 1 &&
                         grid->CodeAt(at.column()) == kGridTrainingVideoItem &&
                         !FindChokyoVideoLine(card_, at.row()).empty();
      if (video) {
        grid->viewport()->setCursor(Qt::PointingHandCursor);
      } else if (grid->viewport()->cursor().shape() == Qt::PointingHandCursor) {
        // Only the hand set here is removed, so a cursor of another shape stays as it is.
        grid->viewport()->unsetCursor();
      }
      return false;
    }
    default:
      return false;
  }
}

bool CardGridInput::eventFilter(QObject* watched, QEvent* event) {
  // Only pointers are compared here: a grid being destroyed still sends
  // events through its filters.
  const QEvent::Type t = event->type();
  if (t == QEvent::KeyPress) {
    // Keys are accepted from the grids themselves and not from their viewports.
    if (watched == left_) return HandleKey(left_, static_cast<QKeyEvent*>(event));
    if (watched == right_) return HandleKey(right_, static_cast<QKeyEvent*>(event));
    return false;
  }
  // Other event types leave early, before any cast to a mouse event.
  if (t != QEvent::MouseButtonDblClick && t != QEvent::MouseButtonPress && t != QEvent::MouseMove) {
    return false;
  }
  // Compares with the viewport pointers stored in the constructor, so no method of a grid is
  // called just to identify the sender.
  if (watched == leftViewport_) return HandleMouse(left_, static_cast<QMouseEvent*>(event));
  if (watched == rightViewport_) return HandleMouse(right_, static_cast<QMouseEvent*>(event));
  return false;
}

}  // namespace zelq
