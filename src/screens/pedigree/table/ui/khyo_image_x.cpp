/*
 * Paints the multi-column pedigree drawing and lets the mouse find the slots in it. A paint event
 * builds a short-lived KettoXDrawing from the view's table, options, unit, percent and search
 * flag; Draw fills the background, then goes column by column and cell by cell. Positions come
 * from KettoXColumnOf and hit tests from KettoXSlotAt, both given the same unit and percent, so a
 * click lands on the slot painted there. The number of nameless ancestors travels back up through
 * the return values and is kept in unknownDrawn_ for the owner.
 */
#include "screens/pedigree/table/ui/khyo_image_x.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include "app/tvlm.h"
#include "app/ui/font_mapping.h"
#include "foundation/blank_text.h"
#include "foundation/screen_scale.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "screens/pedigree/table/ui/khyo_widgets.h"

namespace zelq {
namespace {

int Sxi(int value, int percent) { return ScaleByPercent(value, percent); }

// The bands after the first three quarters of a column.
const QColor kBandColors[] = {QColor(0, 0, 0x80), QColor(0x80, 0, 0x80), QColor(0x80, 0, 0)};

// In the developer mode a cell that says "不明" is drawn white on black in
// "無し", so that the gaps stand out.
bool DeveloperGap(const KettoXOptions& o, const KettoCell& cell) {
  return Vlm().DeveloperMode && o.mode == kKettoNoColor &&
         cell.main.find(SJ(u8"不明")) != std::string::npos;
}

}  // namespace

int KettoXDrawing::Draw(QPainter& painter, const QRect& area) const {
  painter.fillRect(area, KettoFace(KettoTableBack(options_.useBackColor)));
  int unknown = 0;
  for (int i = 0; i < kKettoXColumns; ++i) {
    unknown += DrawColumn(painter, KettoXColumnOf(i, u_, percent_));
  }
  return unknown;
}

// Works down the column with `y` as the line under the current cell, and returns how many of its
// slots have a blank name. A column needs at least four cells, because the band test divides by a
// quarter of them.
int KettoXDrawing::DrawColumn(QPainter& painter, const KettoXColumn& column) const {
  const int h = column.cellHeight;
  const int x = column.x, w = column.width;
  const QColor gray(0x80, 0x80, 0x80);
  painter.setPen(gray);
  const int bottom = h * column.cells + 23;
  painter.drawLine(x, bottom, x + w, bottom);
  painter.drawLine(x + w, bottom, x + w, 0);
  int unknown = 0;
  // With a cell height of 18 the first line lies at 17 and the first cell fills rows 0 to 16 above
  // it.
  int y = h - 1;
  const int band = Sxi(9, percent_);
  for (int i = 0; i < column.cells; ++i) {
    const int slot = column.first + column.step * i;
    painter.setPen(gray);
    painter.drawLine(x, y, x + w, y);
    DrawCell(painter, column, slot, y);
    if (TrimBlanks(table_.slot(slot).name).empty()) ++unknown;
    const int quarter = (i + 1) * 4 / column.cells;
    // True at the end of the first, second and third quarter only: with 16 cells the bands follow
    // cells 4, 8 and 12, and after cell 16 `quarter` is 4, so the column ends without one.
    if ((i + 1) % (column.cells / 4) == 0 && quarter >= 1 && quarter <= 3) {
      painter.fillRect(QRect(x, y, w, band), kBandColors[quarter - 1]);
      QFont f = KettoImageFont(UnscaleDpi(Sxi(8, percent_)), true);
      painter.setFont(f);
      painter.setPen(Qt::white);
      painter.drawText(QRect(x, y, w, band), Qt::AlignHCenter | Qt::AlignVCenter,
                       QString::fromLatin1(column.label));
      // The cells below a band must start lower by its height, or they would be painted over it.
      y += KettoXBandHeight(percent_);
    }
    y += h;
  }
  return unknown;
}

// Fills the cell, then writes one line of text, or two or three when the cell has `info`. `y` is
// the line below the cell, not its top.
void KettoXDrawing::DrawCell(QPainter& painter, const KettoXColumn& column, int slot, int y) const {
  const int h = column.cellHeight;
  const KettoCell cell = KettoXCellOf(table_, slot, h, options_, searching_);
  const QRect r(QPoint(column.x + 1, y - h + 1), QPoint(column.x + column.width, y - 1));
  const bool gap = DeveloperGap(options_, cell);
  painter.fillRect(r, gap ? QColor(Qt::black) : KettoFace(cell.back));
  const int size = KettoXFontSize(column, percent_, options_.large);
  // A cell too small for text still gets its colour, and DrawColumn still counts it.
  if (size <= 0) return;
  painter.save();
  painter.setClipRect(r);
  const QColor font = gap ? QColor(Qt::white) : ToQColor(cell.font);
  QFont main = KettoImageFont(size, !cell.info.empty());
  main.setUnderline(cell.underline);
  const int top = r.top();
  const int x = column.x + 2;
  painter.setPen(font);
  painter.setFont(main);
  const QFontMetrics mm(main);
  if (!cell.info.empty()) {
    painter.drawText(QPoint(x, top + (h - 3 * mm.height()) / 2 + mm.ascent()),
                     ToQString(cell.main));
    const QFont small = KettoImageFont(UnscaleDpi(Sxi(8, percent_)), false);
    const QFontMetrics sm(small);
    const int t = sm.height();
    painter.setFont(small);
    // Baseline of the first of three small lines centred in the cell. Adding 2 * t moves to the
    // third line and 4 * t to the fifth, so `info` moves down when `second` takes its place.
    const int base = top + (h - 3 * t) / 2 + sm.ascent();
    if (!cell.second.empty()) {
      painter.drawText(QPoint(x, base + 2 * t), ToQString(cell.second));
      painter.drawText(QPoint(x, base + 4 * t), ToQString(cell.info));
    } else {
      painter.drawText(QPoint(x, base + 2 * t), ToQString(cell.info));
    }
  } else {
    painter.drawText(QPoint(x, top + (h - mm.height()) / 2 + mm.ascent()), ToQString(cell.main));
  }
  // Also lifts the clip; otherwise the next line and band would be cut to this cell.
  painter.restore();
}

// Keeps references to the table and options, so both must outlive the view; a change in them shows
// at the next painting.
KettoXImageView::KettoXImageView(const KettoTableX& table, const KettoXOptions& options,
                                 QWidget* parent)
    : KettoSlotView(parent), table_(table), options_(options) {
  setObjectName(QStringLiteral("imgKHyoX"));
  setMouseTracking(true);
  setFocusPolicy(Qt::ClickFocus);
}

void KettoXImageView::SetState(int u, int percent, bool searching) {
  // Only the unit and percent enter sizeHint, so the layout is told of a new size only when one of
  // them changes.
  if (u != u_ || percent != percent_) {
    u_ = u;
    percent_ = percent;
    updateGeometry();
  }
  searching_ = searching;
  update();
}

QSize KettoXImageView::sizeHint() const {
  return {KettoXImageWidth(percent_) + 1, KettoXImageHeight(u_, percent_)};
}

void KettoXImageView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The count is stored before onPainted runs, so the callback can read it through unknownDrawn().
  // The callback runs inside the paint event.
  unknownDrawn_ = KettoXDrawing(table_, options_, u_, percent_, searching_).Draw(painter, rect());
  if (onPainted) onPainted();
}

int KettoXImageView::SlotAtPoint(const QPoint& at) const {
  return KettoXSlotAt(at.x(), at.y(), u_, percent_);
}

std::string KettoXImageView::SlotHint(int slot) const {
  return KettoXHint(table_.slot(slot), slot, options_);
}

}  // namespace zelq
