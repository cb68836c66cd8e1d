#pragma once
// The eight fonts the PDF writer can name: six single-byte TrueType fonts
// in WinAnsiEncoding and the two Japanese fonts as composite (Type0) fonts
// over a CIDFontType2 descendant reading code page 932 through the CMap
// "90msp-RKSJ-H". No font program is embedded: the reader supplies the
// fonts. Each definition knows its dictionary lines, its descriptor values
// and its widths (thousandths of the font size, by byte code).

#include <array>
#include <memory>
#include <string>

#include "screens/analysis/pdf/pdf_status.h"

namespace zelq {

// Font ids, what callers put into the canvas's font field.
inline constexpr int kPdfCentury = 0, kPdfCenturyBold = 1, kPdfArial = 2, kPdfArialBold = 3,
                     kPdfCourier = 4, kPdfCourierBold = 5, kPdfMincho = 6, kPdfGothic = 7;

struct TPDFFontDescriptorDef {
  int Ascent = 0, CapHeight = 0, Descent = 0, Flags = 0;
  std::array<int, 4> FontBBox{};
  std::string FontName;
  int ItalicAngle = 0, StemV = 0;
};

class TPDFFontDef {
 public:
  virtual ~TPDFFontDef() = default;
  // The font-specific lines of the font dictionary, each ending in CR LF.
  virtual std::string DictionaryLines() const { return {}; }

  std::string Subtype, BaseFont;
  std::unique_ptr<TPDFFontDescriptorDef> Descriptor;
  std::unique_ptr<TPDFFontDef> Descendant;
  int FontId = 0;
  std::array<int, 256> Widths{};
  // Fills the width table from the definition's width text (done once, by
  // CreateFontDef).
  virtual void ParseWidths() {}
};

class TPDFTrueTypeFontDef : public TPDFFontDef {
 public:
  std::string DictionaryLines() const override;
  int FirstChar = 31, LastChar = 255;
  std::string WidthsText;
  std::string Encoding = "WinAnsiEncoding";
  void ParseWidths() override;
};

class TPDFType0FontDef : public TPDFFontDef {
 public:
  std::string DictionaryLines() const override;
  std::string Encoding = "90msp-RKSJ-H";
};

class TPDFCID2FontDef : public TPDFFontDef {
 public:
  std::string DictionaryLines() const override;
  int WinCharSet = 128;
  std::string CIDSystemInfo;
  int DW = 1000;
  std::string W;
  void ParseWidths() override;
};

// The definition of font `id` (0..7); any other id is refused with
// "このフォントは現在サポートされていません (id)".
PdfResult<std::unique_ptr<TPDFFontDef>> CreateFontDef(int id);

// The width-table entry of `code`; a composite font's is its descendant's.
int GetWidth(const TPDFFontDef& def, int code);

// The refusal text of an unknown font id.
std::string UnsupportedFontText(int id);

// The width of a cp932 text in points in the font at `size`, with the
// spacings added between characters and after blanks.
double PdfTextWidth(const TPDFFontDef& def, const std::string& text, double size,
                    double charSpacing = 0, double wordSpacing = 0);

}  // namespace zelq
