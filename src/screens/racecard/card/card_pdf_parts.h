#pragma once
// Internal to the newspaper PDF card: the page builder and the blocks of a
// runner's band, shared by the layout's source files.

#include <string>

#include "foundation/color.h"
#include "screens/racecard/card/card_pdf_layout.h"
#include "screens/racecard/card/card_pdf_settings.h"

namespace zelq {

class RaceCard;

inline constexpr Color kPdfBlue = 0xFF0000, kPdfGreen = 0x008000, kPdfRed = 0x0000FF,
                       kPdfGray = 0x808080;
inline constexpr Color kPdfWhite = 0xFFFFFF;
inline constexpr int kPdfPastLeft = 523, kPdfPastWidth = 190, kPdfPastRuns = 5;

// Adds drawing steps to a page, with the card and its settings at hand.
class PdfPageBuilder {
 public:
  PdfPageBuilder(PdfCardPage& page, RaceCard& card, const PdfCardSettings& settings)
      : page_(page), card_(card), settings_(settings) {}

  RaceCard& card() const { return card_; }
  const PdfCardSettings& settings() const { return settings_; }
  // `c` with colour on, else black.
  Color Ink(Color c) const { return settings_.color ? c : Color{0}; }

  void Text(int u, int v, std::string text, int size, bool gothic = true, Color color = 0);
  // Right-aligned in u0..u1, ending `margin` points short of u1.
  void TextRight(int u0, int u1, int v, std::string text, int size, bool gothic = true,
                 Color color = 0, int margin = 0);
  // The width of a text in points in the Gothic or Mincho face.
  static double Width(const std::string& text, int size, bool gothic);
  // The same in layout units, whole.
  static int WidthUnits(const std::string& text, int size, bool gothic);
  void Line(int u0, int v0, int u1, int v1, int width = 1, Color color = 0);
  // A filled rectangle; drawn only with colour on.
  void Fill(int u0, int v0, int u1, int v1, Color fill);
  // A filled and outlined box, drawn in both colour modes.
  void Box(int u0, int v0, int u1, int v1, Color fill);
  // An outline without fill.
  void Frame(int u0, int v0, int u1, int v1);

 private:
  // A step of the given kind over the four coordinates.
  static PdfCardStep Step(PdfCardStep::Kind kind, int u0, int v0, int u1, int v1);

  PdfCardPage& page_;
  RaceCard& card_;
  const PdfCardSettings& settings_;
};

// A race or horse mark of six characters: blank first character when unset,
// colour-code character, four text bytes. Draws its box and text.
void PdfMarkBox(PdfPageBuilder& b, const std::string& mark, int u0, int v0, int u1, int v1,
                int textU, int textV);

// Runner `n` (1-based) in band position `band` (0-based on the page).
void DrawPdfDenRow(PdfPageBuilder& b, int band, int n);
// Past run `k` (1-based) of runner `n` as a column at u0 / as a line at a.
void DrawPdfDenRunColumn(PdfPageBuilder& b, int n, int k, int u0, int f);
void DrawPdfDenRunLine(PdfPageBuilder& b, int n, int k, int a);
// The line of VLX values, mining, index and odds (layouts 4 and 5).
void DrawPdfDenVlxLine(PdfPageBuilder& b, int n, int f);

}  // namespace zelq
