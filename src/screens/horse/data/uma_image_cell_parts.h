#pragma once
// Pieces of the screen-image cells shared by uma_image_cells.cpp and
// uma_image_cells_more.cpp: the cell openers, colour names and what one
// run cell is computed from. Private to the horse data screen.

#include <string>
#include <string_view>

#include "foundation/blank_text.h"
#include "foundation/color.h"
#include "foundation/course_flags.h"
#include "foundation/html_pieces.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/horse/data/uma_grid_cells.h"
#include "screens/racecard/card/card_cell_style.h"
#include "store/o_ud.h"

namespace zelq::image_cell {

inline std::string ImgTrim(std::string_view s) { return std::string(TrimBlanks(s)); }

inline std::string ImgOpened(const std::string& opener, std::string_view text) {
  return opener + HtmlEscape(text) + "</TD>";
}
inline std::string ImgN(std::string_view t) { return ImgOpened(HtmlTags().HtmlTdNowrap, t); }
inline std::string ImgR(std::string_view t) { return ImgOpened(HtmlTags().HtmlTdRight, t); }
inline std::string ImgC(std::string_view t) { return ImgOpened(HtmlTags().HtmlTdCenter, t); }
inline std::string ImgNR(std::string_view t) { return ImgOpened(HtmlTags().HtmlTdNowrapRight, t); }
inline std::string ImgNC(std::string_view t) { return ImgOpened(HtmlTags().HtmlTdNowrapCenter, t); }
inline std::string ImgP(std::string_view t) { return "<TD>" + HtmlEscapeLines(t) + "</TD>"; }
inline std::string ImgBlank() { return SJ(u8"<TD>　</TD>"); }

// The name HTML gives a standard colour the Part writes by name.
inline std::string_view ImgNameOf(Color c) {
  switch (c) {
    case vga::kYellow: return "yellow";
    case vga::kAqua: return "aqua";
    case vga::kLime: return "lime";
    case vga::kSilver: return "silver";
    case vga::kRed: return "red";
    case vga::kBlue: return "blue";
    case vga::kGray: return "gray";
    case vga::kMaroon: return "maroon";
    default: return {};
  }
}

// A cell whose colours are written by name ("" for none).
inline std::string ImgNamedCell(std::string_view text, int code, std::string_view font, std::string_view back = {}) {
  return HtmlCell(text, code, font, code >= 100 ? -1 : 0, 0, back);
}
// A cell whose colours are written as numbers (`none` for no background).
inline std::string ImgValueCell(std::string_view text, int code, Color font, int back) {
  return HtmlCell(text, code, {}, back, static_cast<int>(font));
}

// Rank colours by name: yellow, aqua, lime for 1 to 3.
inline std::string_view ImgRankName(int rank) {
  return rank == 1 ? "yellow" : rank == 2 ? "aqua" : rank == 3 ? "lime" : "";
}
// The same as numbers (items 21, 22): #ffff00, #00ffff, #00ff00.
inline int ImgRankValue(int rank) {
  return rank == 1 ? 0x00FFFF : rank == 2 ? 0xFFFF00 : rank == 3 ? 0x00FF00 : 0;
}

inline int ImgHexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return 0;
}

inline bool ImgJump(const OS_UD& r) { return (r.OSCourseFlags & kCourseJump) != 0; }

inline std::string ImgFmt(const char* format, double v) { return StrFormat(format, v); }


// What a run cell is computed from: the run, the grid's own cell of the
// item (text, colours) and what the items test.
struct RunCellIn {
  int item;
  int run;
  OS_UD& r;
  const UmaCell& g;
  const std::string& t;  // the grid text without blanks around it
  int back;              // the grid's background, 0 for the plain row colour
  bool central;
  bool flat;
  int umaban;
};

}  // namespace zelq::image_cell
