#pragma once
// The newspaper-style card of a race as drawing steps, without a painter:
// a race header on every page, one band of 100 layout units per runner (18
// to a page) with frame and horse number, index values and marks, the
// jockey written downwards, the horse with its pedigree, the trainer with
// the odds and rotation, and the last five runs: in five columns (newest or
// oldest first), five lines, or three lines under a line of VLX values, as
// the PDF card settings choose (card_pdf_settings.h).
//
// Layout units: u across and v down from the page's top-left corner; the
// document turns them into points as x = trunc(u * 0.4) and
// y = 840 - trunc(v * 0.4) on a page 608 points wide and 842 high.

#include <string>
#include <vector>

#include "foundation/color.h"

namespace zelq {

class RaceCard;
struct PdfCardSettings;

inline constexpr int kPdfPageWidth = 608;  // points
inline constexpr int kPdfPageHeight = 842;
inline constexpr int kPdfBandsPerPage = 18;

// One drawing step, the canvas call of the PDF writer it becomes. Texts are
// code page 932 and stand on their baseline at (u0, v0); with `right` they
// are right-aligned in the box u0..u1, ending `margin` points short of its
// right edge (cut from the left when too wide).
struct PdfCardStep {
  enum class Kind { kText, kRect, kLine } kind = Kind::kText;
  int u0 = 0, v0 = 0, u1 = 0, v1 = 0;
  std::string text;
  int size = 8;        // points
  bool gothic = true;  // else the Mincho face
  bool right = false;
  int margin = 0;   // points
  Color color = 0;  // text or line colour, $BBGGRR
  Color fill = 0;   // a rectangle's fill
  bool filled = false;
  bool outlined = false;  // a rectangle's black outline
  int width = 1;          // line width in points
};

struct PdfCardPage {
  std::vector<PdfCardStep> steps;
};

// The pages of the card's race. A race of more than 99 runners gives one
// page with the header and "100頭以上の出馬表は作成できません".
// Drawn with the main window's PDF card settings, or with `settings`.
std::vector<PdfCardPage> NewspaperPdfPages(RaceCard& card);
std::vector<PdfCardPage> NewspaperPdfPages(RaceCard& card, const PdfCardSettings& settings);

// The race's name for the document title: its trimmed short name (else the
// card's caption).
std::string NewspaperPdfTitleText(const RaceCard& card);

}  // namespace zelq
