// The drawing operations of a page's content stream. Every operator line
// ends in a single CR.
#include <string_view>

#include "foundation/cp932.h"
#include "screens/analysis/pdf/pdf_maker.h"
#include "screens/analysis/pdf/pdf_numbers.h"

namespace zelq {

namespace {

std::string N(double v) { return PdfNumberText(v); }

bool AllSingleByte(std::string_view line) {
  for (size_t i = 0; i < line.size(); ++i) {
    if (IsSjisLead(static_cast<unsigned char>(line[i])) && i + 1 < line.size()) return false;
  }
  return true;
}

// One line as a show-string operator: a literal string when every byte is
// a single-byte character (parentheses and backslash escaped), otherwise
// the whole line in hexadecimal.
std::string ShowString(std::string_view line) {
  std::string out;
  if (AllSingleByte(line)) {
    out += '(';
    for (char c : line) {
      if (c == '(' || c == ')' || c == '\\') out += '\\';
      out += c;
    }
    return out + ") Tj";
  }
  static constexpr char kHex[] = "0123456789ABCDEF";
  out += '<';
  for (char c : line) {
    const auto b = static_cast<unsigned char>(c);
    out += kHex[b >> 4];
    out += kHex[b & 15];
  }
  return out + "> Tj";
}

}  // namespace

void TPDFContents::Op(const std::string& line) {
  data_ += line;
  data_ += '\r';
}

void TPDFContents::MoveTo(double x, double y) { Op(N(x) + " " + N(y) + " m"); }
void TPDFContents::LineTo(double x, double y) { Op(N(x) + " " + N(y) + " l"); }

void TPDFContents::SaveForClip() {
  // Never restored: a clip stays in force to the end of the page.
  if (saved_) return;
  Op("q");
  saved_ = true;
}

PdfStatus TPDFContents::TextOut(const std::string& text, double x, double y) {
  PdfResult<TPDFFont*> font = Maker().GetFont(FontId);
  if (!font.ok()) return PdfStatus::Fail(font.error);
  Op("BT");
  Op("/F" + std::to_string(font.value->K()) + " " + N(FontSize) + " Tf");
  Op(PdfColorText(FillColor) + " rg ");
  Op(N(Leading) + " TL");
  Op(N(CharSpacing) + " Tc");
  Op(N(WordSpacing) + " Tw");
  Op(N(x) + " " + N(y) + " Td");
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r') continue;
    Op(ShowString(std::string_view(text).substr(start, i - start)));
    // A CR that is not the text's last byte moves on, so a closing CR LF
    // still does.
    const bool more = i + 1 < text.size();
    if (more && text[i + 1] == '\n') ++i;
    start = i + 1;
    if (more) Op("T*");
  }
  if (start < text.size()) Op(ShowString(std::string_view(text).substr(start)));
  Op("ET");
  return PdfStatus::Ok();
}

PdfResult<double> TPDFContents::TextWidth(const std::string& text) {
  PdfResult<double> r;
  PdfResult<TPDFFont*> font = Maker().GetFont(FontId);
  if (!font.ok()) {
    r.error = font.error;
    return r;
  }
  r.value = PdfTextWidth(font.value->Def(), text, FontSize, CharSpacing, WordSpacing);
  return r;
}

void TPDFContents::DrawLine(double x1, double y1, double x2, double y2) {
  MoveTo(x1, y1);
  Op(std::to_string(LineCap) + " J");
  Op(PdfColorText(StrokeColor) + " RG ");
  Op(N(LineWidth) + " w");
  LineTo(x2, y2);
  Op("S");
  Op("n");
}

void TPDFContents::RectPath(double x1, double y1, double x2, double y2) {
  LineTo(x1, y2);
  LineTo(x2, y2);
  LineTo(x2, y1);
}

void TPDFContents::Rect(bool clip, double x1, double y1, double x2, double y2, bool fill,
                        bool stroke, const char* paint) {
  MoveTo(x1, y1);
  Op(N(LineWidth) + " w");
  Op(std::to_string(LineJoin) + " j");
  if (fill) Op(PdfColorText(FillColor) + " rg ");
  if (stroke) Op(PdfColorText(StrokeColor) + " RG ");
  RectPath(x1, y1, x2, y2);
  if (clip) {
    SaveForClip();
    Op("W");
  } else if (fill) {
    Op("h");  // an outline alone closes itself ("s")
  }
  Op(paint);
}

void TPDFContents::FrameRect(bool clip, double x1, double y1, double x2, double y2) {
  Rect(clip, x1, y1, x2, y2, false, true, "s");
}

void TPDFContents::FillRect(bool clip, double x1, double y1, double x2, double y2) {
  Rect(clip, x1, y1, x2, y2, true, false, "f");
}

void TPDFContents::FillFrameRect(bool clip, double x1, double y1, double x2, double y2) {
  Rect(clip, x1, y1, x2, y2, true, true, "B");
}

}  // namespace zelq
