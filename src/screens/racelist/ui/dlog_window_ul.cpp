// The matched-horses window of a race list's horse-data group.
#include "screens/racelist/ui/dlog_window_ul.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

#include "app/function_keys.h"
#include "app/open_requests.h"
#include "app/open_screens.h"
#include "app/screen_registry.h"
#include "app/shell_geometry.h"
#include "app/tvlm.h"
#include "app/ui/font_mapping.h"
#include "foundation/clipboard.h"
#include "foundation/refresh_codes.h"
#include "foundation/run_texts.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/grid_cursor.h"
#include "foundation/ui/grid_drag_model.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "userdata/ui/check_badge.h"

namespace zelq {

namespace {

// Each cell filled, its text 2 pixels in (columns 0 and 6-10 in the narrow
// font), the check badge in column 1 and the cursor cell framed in maroon.
class DlogULDelegate : public QStyledItemDelegate {
 public:
  // The grid is the parent and deletes the delegate. The list is held by reference, so painting
  // reads its present state and nothing has to be copied here after a sort.
  DlogULDelegate(DlogULList& list, QTableView* grid) : QStyledItemDelegate(grid), list_(list), grid_(grid) {}
  // ApplyFont fills this in; until then it is the default font.
  QFont narrow;
  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    // The list counts its horses from 1, so view row 0 asks for list row 1. The same + 1 is needed
    // in dgDlogULDblClick and CopyCell.
    const DlogULCell c = list_.Cell(index.column(), index.row() + 1);
    const QRect r = option.rect;
    p->save();
    // Without the clip, a text longer than its column would run into the neighbouring cell.
    p->setClipRect(r);
    p->fillRect(r, ToQColor(c.background));
    p->setFont(c.narrow ? narrow : option.font);
    p->setPen(ToQColor(c.color));
    p->drawText(r.adjusted(2, 0, -1, 0), Qt::AlignLeft | Qt::AlignVCenter, ToQString(c.text));
    // A negative badge type stands for no badge.
    if (c.badgeType >= 0) DrawCheckBadge(p, r, c.badgeType);
    if (grid_->currentIndex() == index) DrawCursorFrame(p, r);
    p->restore();
  }

 private:
  DlogULList& list_;
  QTableView* grid_;
};

constexpr int kHistoryImage = 3;

}  // namespace

// Builds the widgets empty; SetHorses fills and shows them. ApplyFont has to come after
// setItemDelegate because it writes into the delegate, and the window joins the refresh receivers
// last, when OnRefresh can already use the grid.
TfmDlogUL::TfmDlogUL(QWidget* parent) : ScreenWindow("fmDlogUL", parent) {
  auto* body = new QWidget(this);
  auto* top = new QVBoxLayout(body);
  top->setContentsMargins(2, 2, 2, 2);
  auto* head = new QHBoxLayout;
  auto* close = new QToolButton(body);
  close->setObjectName(QStringLiteral("spbClose"));
  close->setText(Q(u8"閉じる"));
  close->setFocusPolicy(Qt::NoFocus);
  title_ = NamedLabel(body, "lbTitle");
  head->addWidget(close);
  head->addWidget(title_, 1);
  top->addLayout(head);

  grid_ = new QTableView(body);
  grid_->setObjectName(QStringLiteral("dgDlogUL"));
  // The model reads through cells_, which itself refers to list_. A change in the list therefore
  // needs only the model reset in Redraw.
  model_ = new GridDragModel(cells_, DlogULGrid::Drags, this);
  grid_->setModel(model_);
  grid_->setItemDelegate(new DlogULDelegate(list_, grid_));
  grid_->verticalHeader()->hide();
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setDragEnabled(true);
  grid_->setDragDropMode(QAbstractItemView::DragOnly);
  grid_->horizontalHeader()->setSectionsClickable(true);
  grid_->installEventFilter(this);
  FrameCursorCell(grid_);
  grid_->setStyleSheet({});  // the delegate frames the cursor cell
  // The frame is drawn by comparing with the current index at paint time. Both the cell left and
  // the cell entered must be painted again, so the whole viewport is updated.
  connect(grid_->selectionModel(), &QItemSelectionModel::currentChanged, grid_->viewport(),
          [this] { grid_->viewport()->update(); });
  connect(grid_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { SortByColumn(c); });
  connect(grid_, &QTableView::doubleClicked, this, [this] { dgDlogULDblClick(); });
  top->addWidget(grid_, 1);

  auto* status = new QHBoxLayout;
  for (size_t i = 0; i < status_.size(); ++i) {
    status_[i] = SunkenPanelLabel(body, ("stbDlogUL" + std::to_string(i)).c_str());
    status_[i]->setFont(MapFont(SJ(u8"MS UI Gothic"), 9));
    // The third panel, which holds the notice, takes the spare width; the other two keep to their
    // minimum or their text.
    status->addWidget(status_[i], i == 2 ? 1 : 0);
  }
  status_[0]->setMinimumWidth(100);
  status_[1]->setMinimumWidth(240);
  status_[2]->setText(ToQString(DlogULList::Notice()));
  top->addLayout(status);
  setWidget(body);
  connect(close, &QToolButton::clicked, this, [this] { spbCloseClick(); });

  TVLM& v = Vlm();
  move(ChildLeftDefault(), ChildTopDefault());
  // The window takes the client limits but asks for at least 400 by 300: limits of 350 by 500 give
  // 400 by 500.
  resize(std::max(400, v.ClientWidthLimit()), std::max(300, v.ClientHeightLimit()));
  ApplyFont();
  v.receivers().Add(this);
}

// Taken off the list so that a later refresh does not call a destroyed window.
TfmDlogUL::~TfmDlogUL() { Vlm().receivers().Remove(this); }

// The list is filled first because Register, the title and the count panel read texts that it
// works out. Redraw comes before the cursor is set, so that the index is made from the reset
// model.
void TfmDlogUL::SetHorses(WindowHistory::NodeId parent, std::string title, std::vector<TUList> horses) {
  list_.SetHorses(std::move(title), std::move(horses));
  Register(parent, kHistoryImage, list_.Caption);
  title_->setText(ToQString(list_.Title));
  status_[0]->setText(ToQString(list_.CountText));
  SetKeys(12, KeyLabels({{11, u8"ｷｰｿｰﾄ"}, {12, u8"閉じる"}}), [this](int code) { FunctionKey(code); });
  Redraw();
  ShowWindow();
  // An empty list has no row 0, so no cell becomes current and the cursor commands have nothing to
  // act on.
  if (!list_.Horses.empty()) grid_->setCurrentIndex(model_->index(0, 0));
  grid_->setFocus();
}

// Sizes are built on a unit u, the larger of the set font size and the width of the digit 0. With
// u = 8 a row is 2 * 8 + 2 = 18 pixels high, and a column of width 10 gets 8 * 10 + 4 = 84 pixels.
void TfmDlogUL::ApplyFont() {
  TVLM& v = Vlm();
  const int points = std::max(6, v.GridFontSize(1));
  const QFont font = MapFont(SJ(u8"ＭＳ ゴシック"), points);
  grid_->setFont(font);
  grid_->horizontalHeader()->setFont(font);
  // The cast holds only while the grid's delegate is a DlogULDelegate, as the constructor sets it.
  static_cast<DlogULDelegate*>(grid_->itemDelegate())->narrow = MapFont(SJ(u8"MS UI Gothic"), points);
  const int u = std::max(v.GridFontSize(0), QFontMetrics(font).horizontalAdvance(QLatin1Char('0')));
  grid_->verticalHeader()->setDefaultSectionSize(2 * u + 2);
  grid_->horizontalHeader()->setFixedHeight(2 * u + 2);
  QPalette pal = grid_->palette();
  pal.setColor(QPalette::Base, ToQColor(GridBgColor(false)));
  grid_->setPalette(pal);
  for (int c = 0; c < kDlogULColumns; ++c) grid_->setColumnWidth(c, u * DlogULList::ColumnWidth(c) + 4);
}

// Needed after each change of list_: the reset makes the view read the rows again, and the header
// is updated because the title row shows the sort column.
void TfmDlogUL::Redraw() {
  model_->Reset();
  status_[1]->setText(ToQString(list_.SortText));
  grid_->horizontalHeader()->viewport()->update();
  grid_->viewport()->update();
}

// The cursor position is noted before the reset and set again afterwards. It is the cell position
// that is kept, so after the sort the cursor may stand on another horse.
void TfmDlogUL::SortByColumn(int c) {
  const QModelIndex at = grid_->currentIndex();
  list_.SortByColumn(c);
  Redraw();
  if (at.isValid()) grid_->setCurrentIndex(model_->index(at.row(), at.column()));
}

void TfmDlogUL::mmKeySortClick() {
  const QModelIndex at = grid_->currentIndex();
  // Without a current cell the first column is sorted.
  SortByColumn(at.isValid() ? at.column() : 0);
}

void TfmDlogUL::dgDlogULDblClick() {
  const QModelIndex at = grid_->currentIndex();
  if (!at.isValid()) return;
  // The list decides from column and row what the cell opens; kNone leaves the double click
  // without effect.
  const DlogULOpen o = list_.DblClickTarget(at.column(), at.row() + 1);
  const OpenContext ctx{node(), this};
  switch (o.what) {
    case DlogULOpen::kTrainer: DispChokData(o.trainer, ctx); break;
    case DlogULOpen::kPedigree: {
      DispKettoHyoReq req;
      req.horseKey = o.horseKey;
      Vlm().Screens().Call(req, ctx);
      break;
    }
    case DlogULOpen::kHorse: DispUmaData(o.horseKey, ctx); break;
    case DlogULOpen::kNone: break;
  }
}

void TfmDlogUL::CopyCell() {
  const QModelIndex at = grid_->currentIndex();
  if (!at.isValid()) return;
  const std::string text = list_.EditText(at.column(), at.row() + 1);
  if (!text.empty()) CopyToClipboard(text);
}

void TfmDlogUL::FunctionKey(int code) {
  switch (code) {
    case kKeyF11: mmKeySortClick(); return;
    case kKeyF12: spbCloseClick(); return;
    default: return;
  }
}

// A layout change alters fonts and widths, so ApplyFont runs before the redraw. Changed check
// marks alter only what the cells show, and a redraw is enough.
void TfmDlogUL::OnRefresh(int code, intptr_t) {
  switch (code) {
    case kRefreshLayout:
      ApplyFont();
      Redraw();
      return;
    case kRefreshCheckUma:
    case kRefreshCheckSire: Redraw(); return;
    default: return;
  }
}

// Also called directly by eventFilter for keys pressed in the grid, so a key added here needs
// adding there too if it must work while the grid has the focus.
void TfmDlogUL::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy)) {
    CopyCell();
    return;
  }
  switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Slash: spbCloseClick(); return;
    case Qt::Key_Return:
    case Qt::Key_Enter: dgDlogULDblClick(); return;
    default: ScreenWindow::keyPressEvent(event);
  }
}

// The table view has its own handling of copy and Enter, and it normally holds the focus. These
// keys are therefore taken before it sees them and passed to keyPressEvent; the others, such as
// the arrows, still reach the grid.
bool TfmDlogUL::eventFilter(QObject* watched, QEvent* event) {
  if (watched == grid_ && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->matches(QKeySequence::Copy)) {
      keyPressEvent(key);
      return true;
    }
    switch (key->key()) {
      case Qt::Key_Escape:
      case Qt::Key_Slash:
      case Qt::Key_Return:
      case Qt::Key_Enter: keyPressEvent(key); return true;
      default: break;
    }
  }
  return ScreenWindow::eventFilter(watched, event);
}

}  // namespace zelq
