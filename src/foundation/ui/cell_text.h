#pragma once
// Text of painted grid cells, drawn from a cache of laid-out lines.
//
// QPainter::drawText lays a text out (shapes it into glyphs) at every call;
// a grid repainted cell by cell spends most of its time there, and the same
// texts come again and again (numbers, marks, the names of one race in two
// windows). DrawCellText keeps each text's layout per font and draws the
// glyphs again, as drawText would place them in the rectangle: aligned by
// `flags`, clipped to the rectangle when it does not fit. Texts that need
// more than one plain line (line breaks, tabs, wrapping, mnemonics) go to
// drawText.

class QPainter;
class QRect;
class QString;

namespace zelq {

void DrawCellText(QPainter& painter, const QRect& rect, int flags, const QString& text);

// The number of laid-out texts kept (for tests); ClearCellTextCache empties it.
int CellTextCacheSize();
void ClearCellTextCache();

}  // namespace zelq
