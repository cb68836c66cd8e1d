/*
 * Draws the lap pieces side by side, each on its own back colour, in a strip as wide as their
 * texts. SetPieces stores them and fixes the width from sizeHint; paintEvent measures with the
 * same font, so both agree.
 */
#include "screens/results/race/ui/results_lap_strip_view.h"

#include <QPainter>

#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "screens/racecard/card/ui/card_grid_painter.h"

namespace zelq {

LapStripView::LapStripView(QWidget* parent) : QWidget(parent) { setObjectName("pbLap"); }

void LapStripView::SetPieces(std::vector<LapPiece> pieces) {
  pieces_ = std::move(pieces);
  updateGeometry();
  setFixedWidth(sizeHint().width());
  update();
}

QSize LapStripView::sizeHint() const {
  const QFontMetrics m(font());
  // Two pixels are added for the edges: pieces 20 and 30 wide give 52, drawn from x = 1 and x =
  // 21.
  int w = 0;
  for (const LapPiece& p : pieces_) w += m.horizontalAdvance(ToQString(p.text));
  return {w + 2, m.height() + 4};
}

void LapStripView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  const QFontMetrics m(font());
  int x = 1;
  for (const LapPiece& p : pieces_) {
    const QString text = ToQString(p.text);
    const int w = m.horizontalAdvance(text);
    const QRect r(x, 0, w, height());
    painter.fillRect(r, ToQColor(p.back));
    painter.setPen(ToQColor(p.fore));
    painter.drawText(r, Qt::AlignVCenter | Qt::AlignLeft, text);
    x += w;
  }
}

}  // namespace zelq
