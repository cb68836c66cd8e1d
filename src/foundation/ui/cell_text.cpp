#include "foundation/ui/cell_text.h"

#include <QFont>
#include <QHash>
#include <QPaintEngine>
#include <QPainter>
#include <QRect>
#include <QStaticText>
#include <QString>
#include <QTextOption>
#include <cmath>

namespace zelq {
namespace {

// Beyond this many texts the cache starts again: a few screens' worth.
constexpr int kMostTexts = 20000;

struct Laid {
  QFont font;
  QStaticText text;
};

QHash<QString, QList<Laid>>& Cache() {
  static QHash<QString, QList<Laid>> cache;
  return cache;
}
int g_count = 0;

const QStaticText& LaidOut(const QString& text, const QFont& font) {
  QList<Laid>& byFont = Cache()[text];
  for (const Laid& l : byFont) {
    if (l.font == font) return l.text;
  }
  if (g_count >= kMostTexts) {
    Cache().clear();
    g_count = 0;
    return LaidOut(text, font);
  }
  QStaticText laid(text);
  laid.setTextFormat(Qt::PlainText);
  QTextOption option;
  option.setWrapMode(QTextOption::NoWrap);
  laid.setTextOption(option);
  laid.prepare(QTransform(), font);
  byFont.append({font, laid});
  ++g_count;
  return byFont.back().text;
}

bool NeedsLayout(int flags, const QString& text) {
  constexpr int kLaidByDrawText = Qt::TextWordWrap | Qt::TextWrapAnywhere | Qt::TextShowMnemonic |
                                  Qt::TextHideMnemonic | Qt::TextExpandTabs |
                                  Qt::TextJustificationForced;
  if ((flags & kLaidByDrawText) != 0) return true;
  for (const QChar c : text) {
    if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QLatin1Char('\t') ||
        c == QChar::LineSeparator) {
      return true;
    }
  }
  return false;
}

}  // namespace

void DrawCellText(QPainter& painter, const QRect& rect, int flags, const QString& text) {
  if (text.isEmpty()) return;
  // Kept layouts are for the screen: a printer or a picture lays out its own.
  if (NeedsLayout(flags, text) || painter.paintEngine() == nullptr ||
      painter.paintEngine()->type() != QPaintEngine::Raster) {
    painter.drawText(rect, flags, text);
    return;
  }
  const QStaticText& laid = LaidOut(text, painter.font());
  const QSizeF size = laid.size();
  // Placed as drawText places one line in a rectangle.
  qreal x = rect.x();
  if ((flags & Qt::AlignRight) != 0) {
    x += rect.width() - size.width();
  } else if ((flags & Qt::AlignHCenter) != 0) {
    x += (rect.width() - size.width()) / 2;
  }
  qreal y = rect.y();
  if ((flags & Qt::AlignBottom) != 0) {
    y += rect.height() - size.height();
  } else if ((flags & Qt::AlignVCenter) != 0) {
    y += (rect.height() - size.height()) / 2;
  }
  // A text of a fractional width centred or kept right starts between
  // pixels, where the two round its glyphs' places apart: drawText's own.
  if (x != std::floor(x)) {
    painter.drawText(rect, flags, text);
    return;
  }
  const bool overflows = size.width() > rect.width() || size.height() > rect.height();
  if (overflows && (flags & Qt::TextDontClip) == 0) {
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.drawStaticText(QPointF(x, y), laid);
    painter.restore();
    return;
  }
  painter.drawStaticText(QPointF(x, y), laid);
}

int CellTextCacheSize() { return g_count; }

void ClearCellTextCache() {
  Cache().clear();
  g_count = 0;
}

}  // namespace zelq
