// The WIN5 data list's leg grid: one row per leg of the day in the header
// strip, one column per shown leg item, the item menu "項目設定▼", the
// comment column taking the rest of the width, and the double click.
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

#include "app/open_screens.h"
#include "app/tvlm.h"
#include "app/ui/font_mapping.h"
#include "foundation/race_keys.h"
#include "foundation/run_texts.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_trim.h"
#include "foundation/ui/grid_cursor.h"
#include "foundation/ui/grid_model.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "screens/win5/list/ui/win5_window.h"
#include "screens/win5/list/win5_leg_panel.h"
#include "screens/win5/list/win5_legs.h"
#include "screens/win5/list/win5_settings.h"

namespace zelq {

namespace {

// Window and delegate share legCells_: its columns follow the hide flags in the settings, and its
// day points at one of screen_'s rows. BuildLegGrid must run first, since the other methods use
// the widgets it makes. ApplyLegLayout then sets fonts and sizes, and RefreshLegGrid picks the
// day. A changed item goes through both again, while Enter and a double click read the same cells
// to choose what to open.
constexpr int kLegRows = kWin5LegRows;
constexpr int kCommentItem = 22;
// The comment column below this many pixels keeps its own width.
constexpr int kCommentLeast = 80;

}  // namespace

namespace {

// Paints the whole cell without calling the base class, so Qt's own selection and focus look does
// not appear. The cells are held by reference: a new day or column set is drawn at the next
// repaint.
class Win5LegDelegate : public QStyledItemDelegate {
 public:
  Win5LegDelegate(const Win5LegGrid& cells, QObject* parent)
      : QStyledItemDelegate(parent), cells_(cells) {}
  // Set by ApplyLegLayout and used for cells that ask for it; the others take the view's font.
  QFont uiGothic;
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    // The parent is the view, as BuildLegGrid passes dgRace_. With another parent the cast gives
    // null, and the underline and cursor frame are left out.
    const auto* view = qobject_cast<const QTableView*>(parent());
    const QRect r = option.rect;
    painter->save();
    // Keeps long texts from running into the neighbouring cells.
    painter->setClipRect(r);
    painter->fillRect(r, ToQColor(GridBgColor(false)));
    // Without a day the cell is bare background, but the row line and cursor frame are still
    // drawn.
    if (cells_.day != nullptr) {
      const Win5LegCell c = cells_.CellOf(index.row(), index.column());
      QFont f = c.uiGothic ? uiGothic : option.font;
      // Shrinks only if at least 2 points remain: 9 less 2 gives 7, but 3 less 2 stays at 3. A
      // font sized in pixels reports -1 and is left alone.
      if (c.smallerBy > 0 && f.pointSize() > c.smallerBy + 1)
        f.setPointSize(f.pointSize() - c.smallerBy);
      painter->setFont(f);
      const auto draw = [&](const Win5Line& l, const QRect& box, bool centred) {
        if (!l.plainBack) painter->fillRect(box, ToQColor(l.back));
        painter->setPen(ToQColor(l.font));
        const QRect text = centred ? box.adjusted(0, 2, -1, 0) : box.adjusted(2, 2, 0, 0);
        painter->drawText(text, (centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop,
                          ToQString(l.text));
      };
      if (c.split) {
        // A QRect made from two points includes both corners, so the right half starts one pixel
        // after the middle. With left 0 and width 100 the halves are 0 to 50 and 51 to 99.
        const int middle = r.left() + r.width() / 2;
        draw(c.halves[0], QRect(QPoint(r.left(), r.top()), QPoint(middle, r.bottom())), true);
        draw(c.halves[1], QRect(QPoint(middle + 1, r.top()), r.bottomRight()), true);
      } else {
        draw(c.line, r, c.centred);
      }
    }
    // Every cell of the current row draws its own piece of the line, which together underline the
    // row.
    if (view != nullptr && Win5Settings().WindowFlag.IsOn(win5_flag::kUnderline) &&
        view->currentIndex().row() == index.row()) {
      painter->setPen(Qt::black);
      painter->drawLine(r.left(), r.bottom() - 1, r.right() + 1, r.bottom() - 1);
    }
    // Drawn last, so that neither the fills nor the row line cover the frame.
    if (view != nullptr && view->currentIndex() == index) DrawCursorFrame(painter, r);
    painter->restore();
  }

 private:
  const Win5LegGrid& cells_;
};

}  // namespace

void TfmDLW5::BuildLegGrid(QWidget* panel) {
  auto* layout = new QVBoxLayout(panel);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* bar = new QHBoxLayout;
  bar->addStretch(1);
  spbSelItemsR_ = new QPushButton(Q(u8"項目設定▼"), panel);
  spbSelItemsR_->setObjectName(QStringLiteral("spbSelItemsR"));
  // A click on the button leaves the keyboard focus where it was.
  spbSelItemsR_->setFocusPolicy(Qt::NoFocus);
  bar->addWidget(spbSelItemsR_);
  layout->addLayout(bar);
  legModel_ = new GridModel(legCells_, this);
  // Filled before the view takes the model, so the view starts with the right columns.
  legCells_.columns = BuildWin5LegColumns(Win5Settings().RaceHideFlag);
  dgRace_ = new QTableView(panel);
  dgRace_->setObjectName(QStringLiteral("dgRace"));
  dgRace_->setModel(legModel_);
  dgRace_->setItemDelegate(new Win5LegDelegate(legCells_, dgRace_));
  dgRace_->verticalHeader()->hide();
  dgRace_->setSelectionMode(QAbstractItemView::SingleSelection);
  dgRace_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  dgRace_->horizontalHeader()->setHighlightSections(false);
  dgRace_->horizontalHeader()->setSectionsClickable(false);
  FrameCursorCell(dgRace_);
  dgRace_->setStyleSheet({});  // the delegate frames the current cell
  dgRace_->installEventFilter(this);
  layout->addWidget(dgRace_);
  // The underline spans the row, so a move of the current cell needs the whole viewport repainted,
  // not just the two cells concerned. Connected after setModel, which gives the view its selection
  // model.
  connect(dgRace_->selectionModel(), &QItemSelectionModel::currentChanged, dgRace_->viewport(),
          [this] { dgRace_->viewport()->update(); });
  connect(dgRace_, &QTableView::doubleClicked, this, [this] { dgRaceDblClick(); });

  pmSelItemsR_ = new QMenu(this);
  pmSelItemsR_->setObjectName(QStringLiteral("pmSelItemsR"));
  for (const int item : Win5LegItemOrder()) {
    QAction* a = pmSelItemsR_->addAction(ToQString(Win5LegItemMenuText(item)));
    a->setObjectName(QStringLiteral("pmSelItemR%1").arg(item));
    a->setCheckable(true);
    a->setData(item);
    // The race order always shows.
    a->setEnabled(item != 0);
    connect(a, &QAction::triggered, this, [this, item] { pmSelItemRClick(item); });
  }
  // The check marks are read from the settings at each opening, so they don't depend on the
  // actions' own toggling. The flag string is indexed by item number and '1' hides: with "01" item
  // 1 is hidden, and item 5, past the end, counts as shown.
  connect(pmSelItemsR_, &QMenu::aboutToShow, this, [this] {
    const std::string& flags = Win5Settings().RaceHideFlag;
    for (QAction* a : pmSelItemsR_->actions()) {
      const auto item = static_cast<size_t>(a->data().toInt());
      a->setChecked(item == 0 || item >= flags.size() || flags[item] != '1');
    }
  });
  connect(spbSelItemsR_, &QPushButton::clicked, this, [this] { PopupLegItemMenu(); });
}

void TfmDLW5::PopupLegItemMenu() {
  pmSelItemsR_->popup(spbSelItemsR_->mapToGlobal(QPoint(0, spbSelItemsR_->height())));
}

// Flips one item between shown and hidden directly in the settings' string. Item 0 and numbers out
// of range are ignored.
void TfmDLW5::pmSelItemRClick(int item) {
  if (item <= 0 || item >= kWin5LegItems) return;
  std::string& flags = Win5Settings().RaceHideFlag;
  // A short string is padded with '0', meaning shown, to make the index valid. This must precede
  // taking the reference below, because resizing can move the characters.
  if (flags.size() < static_cast<size_t>(kWin5LegItems)) flags.resize(kWin5LegItems, '0');
  auto& flag = flags[static_cast<size_t>(item)];
  flag = flag == '1' ? '0' : '1';
  // The columns change first, as both calls below work from them.
  legCells_.columns = BuildWin5LegColumns(flags);
  ApplyLegLayout();
  RefreshLegGrid();
  // Open again, so that several items can be switched in a row.
  if (isVisible()) PopupLegItemMenu();
}

void TfmDLW5::ApplyLegLayout() {
  TVLM& v = Vlm();
  const int unit = std::max(4, v.GridFontSize(0));
  const int size = std::max(6, v.GridFontSize(1));
  dgRace_->setFont(MapFont(SJ(u8"ＭＳ ゴシック"), size));
  dgRace_->horizontalHeader()->setFont(MapFont(SJ(u8"MS UI Gothic"), size));
  static_cast<Win5LegDelegate*>(dgRace_->itemDelegate())->uiGothic =
      MapFont(SJ(u8"MS UI Gothic"), size);
  // Room for two lines: a unit of 8 gives rows of 18 pixels.
  const int rowHeight = unit * 2 + 2;
  dgRace_->verticalHeader()->setDefaultSectionSize(rowHeight);
  // The view must know the new column count before widths are set by column number.
  legModel_->Reset();
  for (int c = 0; c < Win5LegColumnCount(legCells_.columns); ++c) {
    const int item = Win5LegColumnItem(legCells_.columns, c);
    dgRace_->setColumnWidth(c, Win5LegItemWidth(item) * unit + v.MainWindow.CellSize + 4);
  }
  const int header = dgRace_->horizontalHeader()->sizeHint().height();
  const int scroll = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  // Fits the header and all leg rows, with space kept for a horizontal scroll bar, so the rows
  // need no vertical scrolling.
  dgRace_->setFixedHeight(header + kLegRows * rowHeight + scroll + 4);
  StretchCommentColumn();
}

// Call this again whenever the rows are loaded anew, since the old pointer into them may no longer
// hold. An index outside the list gives a null day and blank cells; the panel itself is hidden
// only when the list has no days.
void TfmDLW5::RefreshLegGrid() {
  const int index = shownDay_.shown();
  const bool shown = index >= 0 && index < screen_.RowCount();
  legCells_.day = shown ? &screen_.rows()[static_cast<size_t>(index)] : nullptr;
  legModel_->Reset();
  dgRace_->parentWidget()->setVisible(screen_.RowCount() > 0);
}

void TfmDLW5::StretchCommentColumn() {
  int comment = -1, others = 0, hidden = 0;
  const int count = Win5LegColumnCount(legCells_.columns);
  const int viewWidth = dgRace_->viewport()->width();
  int right = 0;
  for (int c = 0; c < count; ++c) {
    if (Win5LegColumnItem(legCells_.columns, c) == kCommentItem) {
      comment = c;
      continue;
    }
    others += dgRace_->columnWidth(c);
    right += dgRace_->columnWidth(c);
    // Counts the other columns that end beyond the viewport. With six of 100 pixels in a 450 pixel
    // view, two do, and the comment width is left as it is.
    if (right > viewWidth) ++hidden;
  }
  if (comment < 0 || hidden > 1) return;
  const int scroll = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  // For a grid of 900, others of 600, a scroll bar of 17 and 10 columns, 266 pixels remain. Below
  // the least width, the column gets the same width as in ApplyLegLayout.
  int width = dgRace_->width() - others - scroll - count - 7;
  if (width < kCommentLeast) {
    width = std::max(4, Vlm().GridFontSize(0)) * Win5LegItemWidth(kCommentItem) +
            Vlm().MainWindow.CellSize + 4;
  }
  dgRace_->setColumnWidth(comment, width);
}

bool TfmDLW5::LegGridEvent(QEvent* event) {
  if (event->type() == QEvent::Resize) {
    StretchCommentColumn();
    // Not taken, so the table still handles its own resize.
    return false;
  }
  if (event->type() != QEvent::KeyPress) return false;
  const auto* k = static_cast<QKeyEvent*>(event);
  if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) return false;
  dgRaceDblClick();
  return true;
}

void TfmDLW5::dgRaceDblClick() {
  const TDLW5Data* day = legCells_.day;
  const QModelIndex at = dgRace_->currentIndex();
  if (day == nullptr || !at.isValid()) return;
  const int leg = at.row();
  const int item = Win5LegColumnItem(legCells_.columns, at.column());
  const OpenContext ctx{node(), this};
  // The winner arrays are read in steps of two: leg 3 uses index 6.
  const auto w = static_cast<size_t>(2 * leg);
  switch (Win5LegOpenOf(*day, leg, item)) {
    case Win5LegOpen::kResults:
      // Passes the last four digits of an eight-digit date: "20240107" gives "0107".
      DispRaceResult(RaceIdToRaceKey(day->LegRaceId(leg)), day->Date.substr(4, 4), {}, ctx);
      break;
    case Win5LegOpen::kHorse:
      DispUmaData(day->WinUmaKey[w], ctx);
      break;
    case Win5LegOpen::kJockey:
      DispKisiData(Vlm().FindKisi(day->WinKisi[w]), ctx);
      break;
    case Win5LegOpen::kTrainer:
      DispChokData(Vlm().FindChok(day->WinChok[w]), ctx);
      break;
    case Win5LegOpen::kNothing:
      break;
  }
}

}  // namespace zelq
