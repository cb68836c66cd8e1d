/*
 * Paints the ancestor columns of the table and shows them in a widget. KettoDrawing goes from the
 * whole area to a column to a cell, and passes back up whether a cell without a name was drawn.
 * KettoImageView makes a fresh KettoDrawing for each paint event, keeps that answer and then calls
 * its callback. Both classes hold references to the table and the options, which must therefore
 * outlive them; SetState brings a new percent or searching state and asks for a repaint.
 */
#include "screens/pedigree/table/ui/khyo_image.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include "app/ui/font_mapping.h"
#include "foundation/blank_text.h"
#include "foundation/code_colors.h"
#include "foundation/mark_colors.h"
#include "foundation/screen_scale.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "screens/pedigree/table/ui/khyo_widgets.h"

namespace zelq {
namespace {

int ImageScale(int value, int percent) { return ScaleByPercent(value, percent); }

}  // namespace

bool KettoDrawing::Draw(QPainter& painter, const QRect& area) const {
  const KettoBack table = options_.useBackColor ? KettoBack{true, PaletteColor(-1)} : KettoBack{};
  painter.fillRect(area, KettoFace(table));
  painter.setPen(QColor(0x80, 0x80, 0x80));
  // The columns draw only their right and bottom edges, so the left edge of the whole drawing is
  // drawn here, 32 row units high.
  painter.drawLine(0, 0, 0, 32 * KettoUnit(percent_) - 1);
  bool unknown = false;
  // DrawColumn stands left of the ||, so every column is painted; the other way round, painting
  // would stop after the first column with an unknown cell.
  for (int g = 2; g <= 5; ++g) unknown = DrawColumn(painter, KettoColumnOf(g, percent_)) || unknown;
  return unknown;
}

bool KettoDrawing::DrawColumn(QPainter& painter, const KettoColumn& column) const {
  const int bottom = column.cells * column.cellHeight - 1;
  const int right = column.x + column.width - 1;
  painter.setPen(QColor(0x80, 0x80, 0x80));
  painter.drawLine(column.x, bottom, right, bottom);
  painter.drawLine(right, 0, right, bottom);
  bool unknown = false;
  for (int c = 0; c < column.cells; ++c) {
    DrawCell(painter, column, c);
    // A name of blanks alone counts as unknown too.
    if (TrimBlanks(table_.slot(column.firstSlot + c).name).empty()) unknown = true;
  }
  return unknown;
}

void KettoDrawing::DrawCell(QPainter& painter, const KettoColumn& column, int c) const {
  const int h = column.cellHeight;
  // y is the cell's bottom line and top its first row: with h 20, cell 1 has y 39 and top 20. The
  // clip below is h - 1 high and ends at 38, so the fill spares the line at 39.
  const int y = h * (c + 1) - 1;
  const int top = y - h + 1;
  const int x0 = column.x;
  painter.setPen(QColor(0x80, 0x80, 0x80));
  painter.drawLine(x0, y, x0 + column.width - 1, y);
  const KettoCell cell =
      KettoCellOf(table_, column.firstSlot + c, h, percent_, options_, searching_);
  const QRect clip(x0 + 1, top, column.width - 1, h - 1);
  painter.save();
  painter.setClipRect(clip);
  // The main text fills the cell with its colour; the lines after it are
  // drawn over that.
  painter.fillRect(clip, KettoFace(cell.back));
  QFont mainFont = KettoImageFont(column.fontSize, !cell.info.empty());
  mainFont.setUnderline(cell.underline);
  const QFont small = KettoImageFont(UnscaleDpi(ImageScale(9, percent_)), false);
  const int th = QFontMetrics(small).height();
  const int TH = QFontMetrics(mainFont).height();
  painter.setPen(ToQColor(cell.font));
  // With an info text the cell is laid out in line heights, centred as a block of three. For h 100
  // and a small font 10 high the block starts 35 below the top; the second text lies two lines
  // further down, at 55, and the info at 75. Without a second text the info moves up to 55.
  // drawText takes a baseline at a point, hence the added ascent.
  if (!cell.info.empty()) {
    painter.setFont(mainFont);
    painter.drawText(QPoint(x0 + 2, top + (h - 3 * TH) / 2 + QFontMetrics(mainFont).ascent()),
                     ToQString(cell.main));
    painter.setFont(small);
    painter.setPen(Qt::black);
    const int base = top + (h - 3 * th) / 2 + QFontMetrics(small).ascent();
    if (!cell.second.empty()) {
      painter.drawText(QPoint(x0 + 2, base + 2 * th), ToQString(cell.second));
      painter.drawText(QPoint(x0 + 2, base + 4 * th), ToQString(cell.info));
    } else {
      painter.drawText(QPoint(x0 + 2, base + 2 * th), ToQString(cell.info));
    }
  } else if (!cell.main.empty()) {
    painter.setFont(mainFont);
    painter.drawText(QPoint(x0 + 2, top + (h - TH) / 2 + QFontMetrics(mainFont).ascent()),
                     ToQString(cell.main));
  }
  // The top name needs a cell higher than the scaled 90; a cell of just that height gets none.
  if (!cell.topName.empty() && ImageScale(90, percent_) < h) {
    QFont bold = KettoImageFont(column.fontSize, true);
    bold.setUnderline(cell.underline);
    painter.setFont(bold);
    painter.setPen(ToQColor(cell.font));
    painter.drawText(
        QPoint(x0 + 2, top + ImageScale(10, percent_) - 1 + QFontMetrics(bold).ascent()),
        ToQString(cell.topName));
  }
  painter.restore();
}

KettoImageView::KettoImageView(const KettoTable& table, const KettoOptions& options,
                               QWidget* parent)
    : KettoSlotView(parent), table_(table), options_(options) {
  setObjectName(QStringLiteral("imgKHyo"));
  setMouseTracking(true);
  setFocusPolicy(Qt::ClickFocus);
}

// Always repaints, even with unchanged arguments, so it also serves to show changes made in the
// referenced table or options. The layout is told only when the percent, and with it the size,
// changes.
void KettoImageView::SetState(int percent, bool searching) {
  if (percent != percent_) {
    percent_ = percent;
    updateGeometry();
  }
  searching_ = searching;
  update();
}

// The width comes from the last column's right edge and the height from 32 row units, each with
// one pixel more.
QSize KettoImageView::sizeHint() const {
  const KettoColumn last = KettoColumnOf(5, percent_);
  return {last.x + last.width + 1, 32 * KettoUnit(percent_) + 1};
}

void KettoImageView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const bool unknown = KettoDrawing(table_, options_, percent_, searching_).Draw(painter, rect());
  // Stored before the callback runs, so that the callback can read unknownDrawn(). Despite its
  // name the callback runs after every painting, with or without unknown cells; one that always
  // asked for a repaint would keep the widget painting without end.
  unknownDrawn_ = unknown;
  if (onUnknownDrawn) onUnknownDrawn();
}

// Uses the same percent as the painting, so points and drawn cells agree.
int KettoImageView::SlotAtPoint(const QPoint& at) const { return SlotAt(at.x(), at.y(), percent_); }

std::string KettoImageView::SlotHint(int slot) const {
  return KettoHint(table_.slot(slot), slot, options_);
}

}  // namespace zelq
