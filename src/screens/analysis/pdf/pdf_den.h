#pragma once
// The newspaper-style PDF of race cards, one document at a time: the caller
// sets the race (SetPdfDenContext), opens the document (OpenPdfDen), writes
// races (WritePdfDenRace, NewPdfDenPage between them) and closes it
// (ClosePdfDen). Pages are 608 x 842 points and use only the two Japanese
// fonts, named, not embedded. The file is written beside the target and
// renamed over it at the close, so a failed or abandoned document leaves
// the old file as it was.

#include <string>

#include "screens/analysis/pdf/pdf_maker.h"

namespace zelq {

class RaceCard;

// The race the following calls draw: the card with its header, runners and
// odds. The caller keeps it alive.
void SetPdfDenContext(RaceCard* card);

// Creates the document for `fileName`; `titleText` becomes the title
// "競馬新聞形式・出馬表 [" + trimmed text + "]". A missing folder is made
// after asking. False (with its message) when a document is open already or
// the file cannot be written: "出力ファイル [..] は現在開かれています." only for
// an existing file held open, else the system's reason.
bool OpenPdfDen(const std::string& fileName, const std::string& titleText);
// The context's race from the current page on, 18 runners a page.
void WritePdfDenRace();
// A new page (between races); nothing when no document is open.
void NewPdfDenPage();
// Writes the file and closes the document; true when the file was written.
bool ClosePdfDen();
bool PdfDenIsOpen();

// Layout units to points: x = trunc(u * 0.4), y = 840 - trunc(v * 0.4).
int PdfDenX(int u);
int PdfDenY(int v);

// The text right-aligned in left..right (points) on the baseline `top`,
// ending `margin` short of the right edge. A text too wide is cut (at a
// character) to as many bytes as widths of "ｱ" fit in the box and drawn from
// its left edge.
void TextInBox(TPDFContents& c, double left, double top, double right, const std::string& text,
               double margin);

// The writer of the open document (nullptr when closed), for tests.
const TPDFMaker* PdfDenMaker();

}  // namespace zelq
