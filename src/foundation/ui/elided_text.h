#pragma once
// A text shortened to a label's width. QFontMetrics::elidedText sums the
// glyphs' fractional advances, and the whole text it returns can measure a
// pixel or two wider than asked once rounded: the label would then cut its
// last characters. The width is narrowed by what the text still overshoots.

#include <QFontMetrics>
#include <QString>

namespace zelq {

inline QString ElidedToWidth(const QFontMetrics& metrics, const QString& text, Qt::TextElideMode mode,
                             int width) {
  QString shown = metrics.elidedText(text, mode, width);
  for (int room = width, tries = 0; tries < 4 && room > 0; ++tries) {
    const int over = metrics.horizontalAdvance(shown) - width;
    if (over <= 0) break;
    room -= over;
    shown = metrics.elidedText(text, mode, room);
  }
  return shown;
}

}  // namespace zelq
