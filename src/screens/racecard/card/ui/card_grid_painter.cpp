/*
 * Draws one race card cell as a stack of layers. The left line and the background come first, then
 * the main text, the pieces, labels, silks and play glyph, and last the underline and the frame,
 * so a later layer covers an earlier one. The caller's painter gets its state back at the end.
 */
#include "screens/racecard/card/ui/card_grid_painter.h"

#include <algorithm>

#include <QImage>
#include <QPainter>
#include <QPolygon>

#include "app/ui/silks.h"
#include "foundation/ui/cell_text.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "userdata/ui/course_group_labels.h"

namespace zelq {


namespace {

constexpr int kMarkerWidth = 7;  // the same-connection marker at a cell's left

// A piece's right edge: from the cell's left, or counted back from its
// right edge when negative (-1 the edge itself).
int PieceRight(const QRect& r, int right) {
  // The result is one past the last pixel, so that right minus left gives a width. For a cell at x
  // 10 that is 50 wide, -1 gives 60, -3 gives 58 and 20 gives 30.
  return right < 0 ? r.left() + r.width() + right + 1 : r.left() + right;
}

}  // namespace

void PaintCardCell(QPainter& painter, const QRect& rect, const CellPaint& cell,
                   const QFont& gridFont, const QFont& uiFont) {
  if (cell.skip) return;
  painter.save();
  // `r` loses a pixel when a left line is drawn; `rect` stays whole for the underline and the
  // focus frame.
  QRect r = rect;
  if (cell.groupLine || cell.buttonFaceLine) {
    painter.setPen(ToQColor(cell.groupLine ? vga::kBlack : vga::kBtnFace));
    painter.drawLine(r.left(), r.top(), r.left(), r.bottom());
    r.setLeft(r.left() + 1);
  }
  painter.fillRect(r, ToQColor(cell.style.back));
  QFont font = cell.style.font == CellFont::kUiGothic ? uiFont : gridFont;
  font.setBold(cell.style.bold);
  // A Qt font sized in pixels reports a point size of -1, so the step goes to the unit in use. The
  // floor of 1 stops a large negative step from asking for a size Qt refuses.
  if (cell.style.sizeStep != 0) {
    if (font.pointSize() > 0)
      font.setPointSize(std::max(1, font.pointSize() + cell.style.sizeStep));
    else if (font.pixelSize() > 0)
      font.setPixelSize(std::max(1, font.pixelSize() + cell.style.sizeStep));
  }
  painter.setFont(font);
  painter.setPen(ToQColor(cell.style.text));
  const QString text = ToQString(cell.text);
  switch (cell.style.draw) {
    case CellDraw::kPlain:
      DrawCellText(painter, r.adjusted(2, 2, 0, 0),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
      break;
    case CellDraw::kAfterMarker:
      // One pixel after the 7-pixel same-connection marker.
      DrawCellText(painter, r.adjusted(kMarkerWidth + 1, 2, 0, 0),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
      break;
    case CellDraw::kRight:
      DrawCellText(painter, r.adjusted(0, 2, -2, 0),
                   Qt::AlignRight | Qt::AlignTop | Qt::TextSingleLine, text);
      break;
    case CellDraw::kCentre:
      DrawCellText(painter, r.adjusted(0, 2, -2, 0),
                   Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, text);
      break;
    case CellDraw::kNone:
      break;
  }
  for (const CellPiece& piece : cell.pieces) {
    const int x0 = r.left() + piece.left;
    // A piece whose right edge falls left of its start, as in a narrow column, shrinks to width 0.
    const int x1 = std::max(x0, PieceRight(r, piece.right));
    const QRect area(x0, r.top(), x1 - x0, r.height());
    if (piece.fill && piece.rounded) {
      painter.setPen(Qt::NoPen);
      painter.setBrush(ToQColor(piece.back));
      // The rounded shape starts at `top`, whereas a plain fill takes the full height and `top`
      // moves just its text.
      painter.drawRoundedRect(QRect(x0, r.top() + piece.top, x1 - x0, r.height() - piece.top), 2, 2);
      painter.setBrush(Qt::NoBrush);
    } else if (piece.fill) {
      painter.fillRect(area, ToQColor(piece.back));
    }
    if (!piece.text.empty()) {
      painter.setPen(ToQColor(piece.textColor));
      DrawCellText(painter, area.adjusted(0, piece.top, 0, 0),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, ToQString(piece.text));
    }
  }
  if (cell.courseGroupLabels && !cell.text.empty()) {
    DrawCourseGroupLabels(&painter, 0, cell.text, r, ToQColor(cell.style.back), cell.courseGroupGrey);
  }
  if (cell.silksOwner > 0) {
    QImage picture;
    LoadFukuImage(cell.silksOwner, &picture, cell.style.back);
    painter.drawImage(r.adjusted(5, 1, -5, -1), picture, QRect(1, 1, 48, 48));
  }
  if (cell.playGlyph) {
    // The play button's glyph: a right-pointing triangle.
    const int h = std::max(6, r.height() - 4);
    const QPoint o(r.left() + 2, r.top() + 2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ToQColor(vga::kGreen));
    // In a cell 20 pixels high h is 16, which puts the tip 12 pixels right of and 8 below the top
    // corner.
    painter.drawPolygon(QPolygon({o, o + QPoint(h * 3 / 4, h / 2), o + QPoint(0, h)}));
    painter.setBrush(Qt::NoBrush);
  }
  if (cell.underline) {
    painter.setPen(Qt::black);
    painter.drawLine(rect.left(), rect.bottom() - 1, rect.right(), rect.bottom() - 1);
  }
  if (cell.focusFrame) {
    painter.setPen(ToQColor(vga::kMaroon));
    painter.setBrush(Qt::NoBrush);
    // An outline drawn with a thin pen is one pixel wider and higher than its rectangle, hence the
    // -1 to stay inside the cell.
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
  }
  painter.restore();
}

}  // namespace zelq
