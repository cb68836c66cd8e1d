/*
 * Describes the eight fonts a document may use: their dictionary text and, for measuring, a table
 * of 256 widths in thousandths of the font size. CreateFontDef picks the class, whose constructor
 * fills in the names and width text, and then has that text parsed into the table, so measuring
 * rests on the same numbers that go into the file. A Japanese font is a pair: the outer font gives
 * name and encoding, and the descendant it owns carries the widths and the descriptor.
 * PdfTextWidth adds up a cp932 text through GetWidth.
 */
#include "screens/analysis/pdf/pm_fonts.h"

#include <cctype>
#include <string_view>

#include "foundation/cp932.h"
#include "foundation/sjis_literal.h"
#include "screens/analysis/pdf/pm_font_widths.h"

namespace zelq {

namespace {

constexpr const char* kCrLf = "\r\n";

// The numbers of `text` from `from` on, up to `end` (npos: to its end), in
// order into widths[first], widths[first + 1], ...
void ReadWidthNumbers(std::string_view text, size_t from, size_t end, int first,
                      std::array<int, 256>& widths) {
  // A number is a run of digits; brackets, blanks and line ends only separate. With `first` 32, "[
  // 479 958" fills entries 32 and 479 is followed by 958 in entry 33. A number that falls outside
  // the table is counted but not stored.
  int at = first;
  size_t i = from;
  const size_t stop = end == std::string_view::npos ? text.size() : end;
  while (i < stop) {
    if (std::isdigit(static_cast<unsigned char>(text[i])) == 0) {
      ++i;
      continue;
    }
    int v = 0;
    while (i < stop && std::isdigit(static_cast<unsigned char>(text[i])) != 0)
      v = v * 10 + (text[i++] - '0');
    if (at >= 0 && at < 256) widths[static_cast<size_t>(at)] = v;
    ++at;
  }
}

// "[ " then every value and a blank, CR LF after every sixteenth, "]".
std::string WidthArrayText(int value, int count) {
  std::string out = "[ ";
  for (int i = 1; i <= count; ++i) {
    out += std::to_string(value) + " ";
    if (i % 16 == 0) out += kCrLf;
  }
  return out + "]";
}

// `count` values of 479 sixteen to a line, each full line ending in a blank
// and CR LF; `first` is written before them.
std::string CidRun(std::string first, int count, bool closeLast) {
  std::string out;
  // A value in `first` takes a place on the first line: "958" and 63 more make 64, four full
  // lines. The 94 values without it make five full lines and 14 on a sixth.
  int onLine = first.empty() ? 0 : 1;
  out += first.empty() ? "" : first + " ";
  for (int i = 1; i <= count; ++i) {
    const bool last = i == count;
    out += "479";
    // The last value closes the array itself, with no blank before the bracket; without closeLast
    // the caller has to add the bracket.
    if (last && closeLast) {
      out += "]";
      break;
    }
    out += " ";
    if (++onLine == 16) {
      out += kCrLf;
      onLine = 0;
    }
  }
  return out;
}

// Both Japanese descendants: CIDs 1..94 479 wide, 326 958 and 327..389 479,
// 631 479; every other CID takes DW.
const std::string& JapaneseWText() {
  // Built on the first call and shared by both fonts. The bracketed lists give one width per CID
  // from their start on, while "631 631 479" is a range: first CID, last CID, width.
  static const std::string text = std::string("[") + kCrLf + "1 [ " + CidRun("", 94, true) + kCrLf +
                                  "326 [ " + CidRun("958", 63, false) + "]" + kCrLf +
                                  "631 631 479" + kCrLf + "]";
  return text;
}

class TTrueTypeFont : public TPDFTrueTypeFontDef {
 public:
  TTrueTypeFont(int id, const char* base, int flags, std::array<int, 4> box, int ascent,
                int descent, int stemV) {
    FontId = id;
    Subtype = "TrueType";
    BaseFont = base;
    const char* widths = PdfTrueTypeWidthsText(id);
    // There is a width text for ids 0..3 only; the Courier fonts get 575 for every code from
    // FirstChar to LastChar.
    WidthsText = widths != nullptr ? widths : WidthArrayText(575, LastChar - FirstChar + 1);
    Descriptor = std::make_unique<TPDFFontDescriptorDef>();
    Descriptor->Ascent = ascent;
    Descriptor->CapHeight = ascent;
    Descriptor->Descent = descent;
    Descriptor->Flags = flags;
    Descriptor->FontBBox = box;
    // Has to be the same name as BaseFont, as the PDF format demands of a descriptor.
    Descriptor->FontName = base;
    Descriptor->StemV = stemV;
  }
};

class TCenturyFontDef final : public TTrueTypeFont {
 public:
  TCenturyFontDef()
      : TTrueTypeFont(kPdfCentury, "Century", 34, {-219, -219, 1188, 1001}, 1001, -219, 78) {}
};
class TCenturyBoldFontDef final : public TTrueTypeFont {
 public:
  TCenturyBoldFontDef()
      : TTrueTypeFont(kPdfCenturyBold, "Century,Bold", 16416, {-219, -219, 1189, 1001}, 1001, -219,
                      156) {}
};
class TArialFontDef final : public TTrueTypeFont {
 public:
  TArialFontDef() : TTrueTypeFont(kPdfArial, "Arial", 32, {-215, -215, 1313, 919}, 919, -215, 78) {}
};
class TArialBoldFontDef final : public TTrueTypeFont {
 public:
  TArialBoldFontDef()
      : TTrueTypeFont(kPdfArialBold, "Arial,Bold", 16416, {-215, -215, 1261, 919}, 919, -215, 78) {}
};
class TCourierFontDef final : public TTrueTypeFont {
 public:
  TCourierFontDef()
      : TTrueTypeFont(kPdfCourier, "Courier", 32, {-305, -305, 669, 845}, 845, -305, 78) {}
};
class TCourierBoldFontDef final : public TTrueTypeFont {
 public:
  TCourierBoldFontDef()
      : TTrueTypeFont(kPdfCourierBold, "Courier,Bold", 16416, {-305, -305, 759, 845}, 845, -305,
                      78) {}
};

// The descendant of a Japanese font: its descriptor and widths.
class TJapaneseDescendant : public TPDFCID2FontDef {
 public:
  TJapaneseDescendant(int id, const char* base, int flags) {
    FontId = id;
    Subtype = "CIDFontType2";
    BaseFont = base;
    CIDSystemInfo = "/Registry(Adobe)\r\n/Ordering(Japan1)\r\n/Supplement 2";
    W = JapaneseWText();
    Descriptor = std::make_unique<TPDFFontDescriptorDef>();
    Descriptor->Ascent = 872;
    Descriptor->CapHeight = 872;
    Descriptor->Descent = -143;
    Descriptor->Flags = flags;
    Descriptor->FontBBox = {-143, -143, 1015, 872};
    Descriptor->FontName = base;
    Descriptor->StemV = 78;
  }
};

// "ＭＳ 明朝" and "ＭＳ ゴシック" as PDF names of their cp932 bytes.
constexpr const char* kMinchoName = "#82#6C#82#72#20#96#BE#92#A9";
// In a PDF name # and two hexadecimal digits stand for one byte: #82#6C is "Ｍ" and #20 the blank
// between the words.
constexpr const char* kGothicName = "#82#6C#82#72#20#83#53#83#56#83#62#83#4E";

class TMSMincyoDFontDef final : public TJapaneseDescendant {
 public:
  TMSMincyoDFontDef() : TJapaneseDescendant(kPdfMincho, kMinchoName, 6) {}
};
class TMSGothicDFontDef final : public TJapaneseDescendant {
 public:
  TMSGothicDFontDef() : TJapaneseDescendant(kPdfGothic, kGothicName, 4) {}
};

// Sets no widths or descriptor of its own: GetWidth turns to the descendant for them. The
// descendant is owned here and so lives as long as this definition.
class TJapaneseFont : public TPDFType0FontDef {
 public:
  TJapaneseFont(int id, const char* base, std::unique_ptr<TPDFFontDef> descendant) {
    FontId = id;
    Subtype = "Type0";
    BaseFont = base;
    Descendant = std::move(descendant);
  }
};
class TMSMincyoFontDef final : public TJapaneseFont {
 public:
  TMSMincyoFontDef()
      : TJapaneseFont(kPdfMincho, kMinchoName, std::make_unique<TMSMincyoDFontDef>()) {}
};
class TMSGothicFontDef final : public TJapaneseFont {
 public:
  TMSGothicFontDef()
      : TJapaneseFont(kPdfGothic, kGothicName, std::make_unique<TMSGothicDFontDef>()) {}
};

}  // namespace

// Gives only the inner lines: TPDFFont::BodyText puts the brackets, type and resource name around
// them and adds the references, whose object numbers are known there.
std::string TPDFTrueTypeFontDef::DictionaryLines() const {
  return "/Subtype /" + Subtype + kCrLf + "/BaseFont /" + BaseFont + kCrLf + "/FirstChar " +
         std::to_string(FirstChar) + kCrLf + "/LastChar " + std::to_string(LastChar) + kCrLf +
         "/Widths " + WidthsText + kCrLf + "/Encoding /" + Encoding + kCrLf;
}

void TPDFTrueTypeFontDef::ParseWidths() {
  // The first number in the text belongs to FirstChar, so the table is indexed directly by
  // character code.
  ReadWidthNumbers(WidthsText, 0, std::string_view::npos, FirstChar, Widths);
}

std::string TPDFType0FontDef::DictionaryLines() const {
  return "/Subtype /" + Subtype + kCrLf + "/BaseFont /" + BaseFont + kCrLf + "/Encoding /" +
         Encoding + kCrLf;
}

std::string TPDFCID2FontDef::DictionaryLines() const {
  return "/Subtype /" + Subtype + kCrLf + "/BaseFont /" + BaseFont + kCrLf + "/WinCharSet /" +
         std::to_string(WinCharSet) + kCrLf + "/CIDSystemInfo <<" + kCrLf + CIDSystemInfo + kCrLf +
         ">>" + kCrLf + "/DW " + std::to_string(DW) + kCrLf + "/W " + W + kCrLf;
}

void TPDFCID2FontDef::ParseWidths() {
  // The single-byte run fills codes 32.., the half-width katakana run codes
  // 160..; the range entry of CID 631 is not read. Entry 0 is the width of
  // every double-byte character.
  const std::string_view w = W;
  // The first "1 [" in the text must be the list of CID 1, so no list whose start ends in 1 may
  // come before it. Reading begins after the bracket, or the 1 would be taken as a width. CIDs
  // 1..94 land in codes 32..125.
  if (const size_t a = w.find("1 ["); a != std::string_view::npos) {
    ReadWidthNumbers(w, a + 3, w.find(']', a + 3), 32, Widths);
  }
  // CID 326 lands in code 160 and CIDs 327..389 in 161..223, the half-width katakana of cp932.
  if (const size_t b = w.find("326 ["); b != std::string_view::npos) {
    ReadWidthNumbers(w, b + 5, w.find(']', b + 5), 160, Widths);
  }
  Widths[0] = DW;
}

std::string UnsupportedFontText(int id) {
  return SJ(u8"このフォントは現在サポートされていません (") + std::to_string(id) + ")";
}

// An unknown id gives the message and a null value, so a caller that has not checked the id must
// look at the result before using it.
PdfResult<std::unique_ptr<TPDFFontDef>> CreateFontDef(int id) {
  PdfResult<std::unique_ptr<TPDFFontDef>> r;
  switch (id) {
    case kPdfCentury:
      r.value = std::make_unique<TCenturyFontDef>();
      break;
    case kPdfCenturyBold:
      r.value = std::make_unique<TCenturyBoldFontDef>();
      break;
    case kPdfArial:
      r.value = std::make_unique<TArialFontDef>();
      break;
    case kPdfArialBold:
      r.value = std::make_unique<TArialBoldFontDef>();
      break;
    case kPdfCourier:
      r.value = std::make_unique<TCourierFontDef>();
      break;
    case kPdfCourierBold:
      r.value = std::make_unique<TCourierBoldFontDef>();
      break;
    case kPdfMincho:
      r.value = std::make_unique<TMSMincyoFontDef>();
      break;
    case kPdfGothic:
      r.value = std::make_unique<TMSGothicFontDef>();
      break;
    default:
      r.error = UnsupportedFontText(id);
      return r;
  }
  r.value->ParseWidths();
  if (r.value->Descendant != nullptr) r.value->Descendant->ParseWidths();
  return r;
}

int GetWidth(const TPDFFontDef& def, int code) {
  if (code < 0 || code > 255) return 0;
  const TPDFFontDef& d = def.Descendant != nullptr ? *def.Descendant : def;
  return d.Widths[static_cast<size_t>(code)];
}

double PdfTextWidth(const TPDFFontDef& def, const std::string& text, double size,
                    double charSpacing, double wordSpacing) {
  // Byte by byte: a double-byte character counts half of entry 0 per byte,
  // and the spacing goes between characters, not inside one.
  double w = 0;
  const double half = GetWidth(def, 0) / 2.0 * size / 1000.0;
  for (size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (SjisCharLen(text, i) == 2) {
      if (i > 0) w += charSpacing;
      w += half + half;
      i += 2;
      continue;
    }
    if (i > 0) w += charSpacing;
    w += GetWidth(def, c) * size / 1000.0;
    // Only the one-byte blank gets word spacing, as in PDF itself, where it applies to the
    // single-byte code 32; a full-width blank has already gone through the branch above.
    if (c == ' ') w += wordSpacing;
    ++i;
  }
  return w;
}

}  // namespace zelq
