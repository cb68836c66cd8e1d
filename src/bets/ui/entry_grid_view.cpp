/*
 * Paints the horse grid from the EntryGrid model and keeps no selection of its own. Rows 0 to 2
 * are headings and rows 3 to 5 the selection rows; column 0 holds captions, columns 1 to 18 the
 * numbers and the rest buttons and gaps. CellRect is the one source of geometry: painting, the
 * size hint and hit testing go through it. A left click on a selection row is passed to the model,
 * then a repaint is requested and `changed` is called, so its receiver finds the model already
 * updated.
 */
#include "bets/ui/entry_grid_view.h"

#include <QMouseEvent>
#include <QPainter>

#include "bets/entry/entry_grid.h"
#include "foundation/blank_text.h"
#include "foundation/code_colors.h"
#include "foundation/number_texts.h"
#include "foundation/sjis_literal.h"
#include "foundation/small_texts.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"

namespace zelq {

namespace {

const QColor kGridFace(0xF0, 0xF0, 0xF0);
const QColor kGridCream(0xFF, 0xFB, 0xF0);
const QColor kGridPink(0xFF, 0xC0, 0xFF);
const QColor kGridLightGrey(0xE0, 0xE0, 0xE0);
const QColor kRowColors[3] = {QColor(Qt::red), QColor(Qt::blue), QColor(0, 0x80, 0)};

}  // namespace

EntryGridView::EntryGridView(EntryGrid& grid, QWidget* parent) : QWidget(parent), grid_(grid) {
  setObjectName(QStringLiteral("dgFo"));
  QFont f = font();
  f.setPointSize(10);
  setFont(f);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void EntryGridView::SetScale(int percent) {
  // 24 percent or less counts as the normal size, so the cells can't shrink to nothing.
  percent_ = percent <= 24 ? 100 : percent;
  QFont f = font();
  f.setPointSize(std::max(1, Scaled(10)));
  setFont(f);
  updateGeometry();
  adjustSize();
  update();
}

int EntryGridView::ColumnWidth(int col) const {
  if (col == 0) return Scaled(58);
  if (col == 19 || col == 21 || col == 23) return Scaled(5);
  return Scaled(26);
}

int EntryGridView::RowHeight(int row) const { return Scaled(row < 3 ? 16 : 20); }

QRect EntryGridView::CellRect(int col, int row) const {
  int x = 0, y = 0;
  // Rounded widths are added up instead of scaling the total, so neighbouring cells meet exactly:
  // at 110 percent column 0 is 64 wide and column 1 starts at x 64.
  for (int c = 0; c < col; ++c) x += ColumnWidth(c);
  for (int r = 0; r < row; ++r) y += RowHeight(r);
  return QRect(x, y, ColumnWidth(col), RowHeight(row));
}

QSize EntryGridView::sizeHint() const {
  // Column 24 in row 5 is the last cell; QRect::right() is x + width - 1, hence the + 1. At 100
  // percent this gives 58 + 21 * 26 + 3 * 5 = 619 by 3 * 16 + 3 * 20 = 108.
  const QRect last = CellRect(24, 5);
  return QSize(last.right() + 1, last.bottom() + 1);
}

bool EntryGridView::CellAt(QPoint p, int* col, int* row) const {
  for (int r = 0; r < 6; ++r) {
    for (int c = 0; c < 25; ++c) {
      if (CellRect(c, r).contains(p)) {
        *col = c;
        *row = r;
        return true;
      }
    }
  }
  return false;
}

void EntryGridView::mousePressEvent(QMouseEvent* event) {
  int col = 0, row = 0;
  if (event->button() != Qt::LeftButton || !CellAt(event->pos(), &col, &row) || row < 3) return;
  // The heading rows take no clicks, so view row 3 becomes the model's row 0.
  grid_.Click(row - 3, col);
  update();
  if (changed) changed();
}

void EntryGridView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const bool bracket = grid_.BracketMode();
  const int runners = std::min(grid_.Runners, 18);
  auto text = [&](const QRect& r, const std::string& s, const QColor& color, bool bold = false) {
    QFont f = font();
    f.setBold(bold);
    p.setFont(f);
    p.setPen(color);
    p.drawText(r.adjusted(0, 2, 0, 0), Qt::AlignHCenter | Qt::AlignTop, ToQString(s));
  };
  auto markOf = [&](int h) {
    // Two bytes per horse, so horse 3 is read at offset 4; a mark string that ends too early gives
    // an empty mark.
    const size_t at = static_cast<size_t>(h - 1) * 2;
    return at + 2 <= grid_.HorseMarks.size() ? grid_.HorseMarks.substr(at, 2) : std::string();
  };
  auto scratched = [&](int h) { return h >= 1 && h <= 18 && grid_.Scratched[h] != 0; };
  static constexpr const char8_t* kHeads[3] = {u8"－馬印－", u8"－人気－", u8"－馬番－"};
  for (int row = 0; row < 6; ++row) {
    for (int col = 0; col < 25; ++col) {
      const QRect r = CellRect(col, row);
      // Painted first, so that the early exits below leave a plain cell.
      p.fillRect(r, kGridFace);
      if (row < 3) {
        if (col == 0) {
          text(
              r,
              row == 2 && grid_.BetType() == 2 ? SJ(u8"－枠番－") : detail::SjisFromU8(kHeads[row]),
              Qt::black);
          continue;
        }
        if (col > 18) continue;
        if (row == 0) {
          // A bracket shows the first mark of its horses in the set's order.
          std::string mark;
          if (bracket && col <= 8) {
            for (int h = 1; h <= runners; ++h) {
              // The loop runs on through the bracket's other horses, so mark.empty() is what keeps
              // the mark of the lowest-numbered horse that has one.
              if (UmabanToWaku(h, grid_.Runners) == col && !TrimBlanks(markOf(h)).empty() &&
                  mark.empty())
                mark = markOf(h);
            }
          } else if (!bracket && col <= runners) {
            mark = markOf(col);
          }
          if (!TrimBlanks(mark).empty()) p.fillRect(r, kGridPink);
          text(r, mark, Qt::black);
        } else if (row == 1) {
          if (bracket || col > runners) continue;
          p.fillRect(r, kGridLightGrey);
          const int rank = grid_.Popularity[static_cast<size_t>(col)];
          if (scratched(col)) {
            text(r, SJ(u8"消"), Qt::gray);
          } else if (rank > 0) {
            if (rank <= 3)
              p.fillRect(r, rank == 1   ? QColor(Qt::yellow)
                            : rank == 2 ? QColor(Qt::cyan)
                                        : QColor(Qt::green));
            text(r, ZenkakuNum2(rank) + (rank < 6 ? SJ(u8"人") : std::string()), Qt::gray);
          }
        } else {
          const std::string number = grid_.NumberText(col);
          // In bracket mode the column is itself the bracket; otherwise the bracket follows from
          // the horse number and the number of runners.
          if (UseWakuColor && !number.empty() && (bracket ? col <= 8 : true))
            p.fillRect(r, ToQColor(WakuColorLight(static_cast<uint8_t>(
                              bracket ? col : UmabanToWaku(col, grid_.Runners)))));
          text(r, number, Qt::black, true);
        }
        continue;
      }
      const int sel = row - 3;
      // UsedRows is compared with the view row, so it counts the three headings too: 5 means two
      // selection rows in use.
      const bool inUse = row < grid_.UsedRows;
      if (col == 0) {
        text(r, grid_.RowLabel[static_cast<size_t>(sel)],
             inUse ? kRowColors[sel] : QColor(Qt::gray));
        continue;
      }
      if (inUse) p.fillRect(r, kGridCream);
      if (col == kGridAllColumn || col == kGridMarkColumn || col == kGridClearColumn) {
        p.setPen(Qt::gray);
        p.setBrush(kGridLightGrey);
        p.drawRoundedRect(r.adjusted(1, 1, -2, -2), 3, 3);
        text(r,
             col == kGridAllColumn    ? SJ(u8"全")
             : col == kGridMarkColumn ? SJ(u8"印")
                                      : SJ(u8"Ｃ"),
             inUse ? QColor(Qt::black) : QColor(Qt::gray));
        continue;
      }
      if (col > 18) continue;
      const std::string number = grid_.NumberText(col);
      if (number.empty()) continue;
      // Tested before Chosen(), so a scratched horse shows 消 even when it is chosen; the plain
      // face also covers the cream of a row in use.
      if (!bracket && scratched(col)) {
        p.fillRect(r, kGridFace);
        text(r, SJ(u8"消"), Qt::gray);
        continue;
      }
      if (grid_.Chosen(sel, col)) {
        p.setPen(Qt::NoPen);
        p.setBrush(inUse ? kRowColors[sel] : QColor(0xC0, 0xC0, 0xC0));
        p.drawRoundedRect(r.adjusted(1, 1, -2, -2), 4, 4);
        text(r, number, inUse ? QColor(Qt::white) : QColor(Qt::black));
      } else {
        text(r, number, Qt::gray);
      }
    }
  }
}

}  // namespace zelq
