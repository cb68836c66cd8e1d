#pragma once
// The newspaper-style PDF card drawn with Qt's PDF writer: the pages of
// card_pdf_layout.h painted with the program's mapped Japanese fonts
// ("ＭＳ ゴシック" and "ＭＳ 明朝"). InstallNewspaperPdfWriter makes it the
// card's PDF document.

#include <memory>
#include <string>

class QPainter;
class QPdfWriter;

namespace zelq {

struct PdfCardPage;

// Paints one page; the painter's unit is the point (a 608 x 842 page).
void DrawPdfCardPage(QPainter* painter, const PdfCardPage& page);

void InstallNewspaperPdfWriter();

}  // namespace zelq
