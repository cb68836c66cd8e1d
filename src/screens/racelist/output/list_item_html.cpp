// The HTML cells of the list items. Data texts go in through HtmlMarkup's
// escaping forms; the openers, "<B>", "<BR>" and the colour attributes are
// the writer's own markup.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "foundation/blank_text.h"
#include "foundation/class_code.h"
#include "foundation/code_chars.h"
#include "foundation/code_colors.h"
#include "foundation/mark_colors.h"
#include "foundation/html_pieces.h"
#include "foundation/output_ids.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/width_convert.h"
#include "screens/racelist/list_cells.h"
#include "screens/racelist/list_columns.h"
#include "screens/racelist/list_item_parts.h"
#include "screens/racelist/output/list_item_output.h"
#include "store/ck_colors.h"
#include "userdata/check_horses.h"
#include "userdata/check_lists_state.h"
#include "userdata/course_groups.h"

namespace zelq {
namespace list_html {

using list_items::kAqua;
using list_items::kBlue;
using list_items::kGray;
using list_items::kLime;
using list_items::kRed;
using list_items::kSilver;
using list_items::kYellow;

// HtmlCell alignment codes.
constexpr int kLeft = 0, kCentre = 2, kRight = 3, kNowrap = 10;

// Turns one item of a race list row into HTML and appends it to the row being written.
// AppendListItemHtml first settles missing data and an absent previous run, then Paint asks the
// grid's painter for text and colours, so the page follows the screen. Comment items go to
// CommentCell. The rest are tried in NamedCell, then in MoreCell, and what both decline gets
// either an opener from OpenerOf or the grid's colours through SpecCell. A rule that leaves its
// cell untouched ends as the blank cell, so the column is still filled.
enum class Opener { kNone, kR, kNWR, kNW, kNWC, kC, kTD };

// Picks the opening tag for items written as plain text without colours. It is asked after
// NamedCell and MoreCell have both declined the item, so a number added here has no effect while
// one of them handles it. kNone sends the item on to SpecCell.
Opener OpenerOf(int item) {
  if ((item >= 29 && item <= 34) || (item >= 97 && item <= 103) || (item >= 193 && item <= 198) ||
      (item >= 111 && item <= 116) || (item >= 105 && item <= 107)) {
    return Opener::kR;
  }
  if ((item >= 152 && item <= 155) || (item >= 200 && item <= 203)) return Opener::kNW;
  switch (item) {
    case 10: case 11: case 18: case 25: case 73: case 126: case 158: case 160: case 162: case 164: case 166:
    case 223: case 42: case 43: case 53: case 108: case 109: case 119: case 149: case 167: case 230:
      return Opener::kR;
    case 3: case 38: case 26: case 120: case 137: case 165: case 199: return Opener::kNWR;
    case 4: case 39: case 62: case 86: case 87: case 88: case 92: case 93: case 244: case 89: case 90: case 94:
    case 91: case 123: case 124: case 125: case 168: case 138: case 139: case 171:
      return Opener::kNW;
    case 61: case 117: case 118: case 161: case 228: case 169: case 170: return Opener::kNWC;
    case 172: case 173: return Opener::kC;
    case 1: case 36: case 104: case 110: case 140: return Opener::kTD;
    default: return Opener::kNone;
  }
}

// kTD is served by the default branch. kNone would land there too, but AppendListItemHtml tests
// for it before calling.
HtmlMarkup OpenerTag(Opener o) {
  const HtmlCellTags& t = HtmlTags();
  switch (o) {
    case Opener::kR: return HtmlMarkup::Tag(t.HtmlTdRight);
    case Opener::kNWR: return HtmlMarkup::Tag(t.HtmlTdNowrapRight);
    case Opener::kNW: return HtmlMarkup::Tag(t.HtmlTdNowrap);
    case Opener::kNWC: return HtmlMarkup::Tag(t.HtmlTdNowrapCenter);
    case Opener::kC: return HtmlMarkup::Tag(t.HtmlTdCenter);
    default: return HtmlMarkup::Tag("<TD>");
  }
}

// The string is built on the first call and kept, so the returned reference stays valid for later
// callers.
const std::string& FullBlank() {
  static const std::string kBlank = SJ(u8"　");
  return kBlank;
}

// The standard colours by their HTML names; empty for any other colour.
std::string_view ColourName(Color c) {
  switch (c) {
    case kRed: return "red";
    case kBlue: return "blue";
    case kSilver: return "silver";
    case kGray: return "gray";
    case kYellow: return "yellow";
    case kAqua: return "aqua";
    case kLime: return "lime";
    // The empty name is a signal: FontOf and SpecCell then fall back to the colour's number.
    default: return {};
  }
}

std::string HtmlTrim(std::string_view t) { return std::string(TrimBlanks(t)); }

// The value an opener item writes.
std::string OpenerValue(const ListItemOut& in, const OS_UD& r, const std::string& text) {
  // The text arrives with the grid's padding, so a branch that wants it trimmed has to do that
  // itself.
  switch (in.item) {
    // Pads on the left to three characters, so "54" becomes " 54"; a longer text is not cut.
    case 26: case 120: return StrFormat("%3s", HtmlTrim(text).c_str());
    case 160: case 166: return text;
    // The upper four bits of OSJoken select the weight type: 0x23 gives 2.
    case 125: case 168: return std::string(WeightTypeText(static_cast<uint8_t>(r.OSJoken >> 4)));
    case 87: case 88: case 92: case 93: case 140: case 244: return RaceIdForText(text);
    case 89: return UmaIdForText(text);
    // For items 90, 94 and 91 the code comes from the run's record; the painted text only decides,
    // in AppendListItemHtml, whether a cell is written at all.
    case 90: case 94: return KisiCodeForText(r.OSKisi.KCCode);
    case 91: return ChokCodeForText(r.OSChok.KCCode);
    // Returning a full-width blank instead of an empty string goes with the blankCell test in
    // AppendListItemHtml, which lets the empty texts of these two items through.
    case 86: case 123: {
      const std::string t = HtmlTrim(text);
      return t.empty() ? FullBlank() : t;
    }
    default: return HtmlTrim(text);
  }
}

// Carries the painted text twice: cell.text keeps its padding for items with a fixed width, while
// text serves the comparisons and the plain output. Code that blanks one has to blank the other,
// as Paint does.
struct Painted {
  ListCell cell;
  std::string text;  // the grid's text, trimmed
};

// Runs the grid's painter with a zero base font and the window's background as base, then removes
// texts that mean nothing on a page. Later code can therefore take an empty text as "no value".
Painted Paint(const ListItemOut& in, int baseBack) {
  ListCellInput ci;
  ci.item = in.item;
  ci.row = in.row;
  ci.prev = in.prev;
  ci.rowIndex = in.rowIndex;
  ci.gridRow = in.gridRow;
  ci.baseFont = 0;
  ci.baseBack = static_cast<Color>(baseBack);
  Painted p{PaintListItem(ci, *in.state, *in.source, nullptr), {}};
  // The skip mark is a signal from the painter and must not reach the page as text, so it is
  // cleared before the trimmed copy is made.
  if (p.cell.text == kListSkip) p.cell.text.clear();
  p.text = HtmlTrim(p.cell.text);
  // Items 63-65 keep their dashes: they have a cell of their own for them.
  if (!(in.item >= 63 && in.item <= 65) && IsGridNoValueMark(in.item, p.text)) {
    p.cell.text.clear();
    p.text.clear();
  }
  return p;
}

// A font colour of the standard names goes by name, another one by value;
// black and the grid's own maroon give no FONT tag.
void FontOf(const ListCell& c, std::string& name, int& value) {
  // At most one of name and value is set. Teal and green are left out together with maroon, so
  // those fonts give an empty name and 0.
  name = std::string(ColourName(c.font));
  value = name.empty() && c.font != list_items::kMaroon && c.font != list_items::kTeal &&
                  c.font != list_items::kGreen
              ? static_cast<int>(c.font)
              : 0;
}

// The corner text of items 22, 209, 50 and 210.
std::string CornerCellText(const OS_UD& r, int from, size_t width) {
  const bool fullBlank = Shared().TextOut.EnvFlag.IsOn(17);
  // The array starts at 0 and corners count from 1, hence corners[i - 1] in the loop. With from =
  // 2 the first corner is passed over.
  const int corners[4] = {r.OSCorner1, r.OSCorner2, r.OSCorner3, r.OSCorner4};
  std::string t;
  for (int i = from; i <= 4; ++i) {
    const int v = corners[i - 1];
    // Corners 3, 5 and 4 build "03-05-04-". A corner of 0 contributes blanks without a dash.
    t += v != 0 ? StrFormat("%2.2d-", v) : (fullBlank ? " " + FullBlank() : std::string("  "));
  }
  // The width takes off the trailing dash: three corners make 9 bytes and are held to 8, four make
  // 12 and are held to 11.
  t = FitBytes(t, width);
  if (fullBlank) t = FullBlank() + t;
  // A text of nothing but blanks is reduced to one full-width blank, so the cell still has
  // content.
  if (StripSpaces(t, 14).empty()) t = FullBlank();
  return t;
}

// AppendListItemHtml dereferences in.prev only after this has returned true, so the test has to
// come first there.
bool HtmlHoldsRun(const OS_UD* z) { return ListPrevRunHoldsRun(z); }

// Item 39 where the previous-run entry holds no run.
HtmlMarkup MissingPrevRunCell(const OS_UD& r, const ListItemState& st) {
  // The order of the tests decides the label. The special value -992 in OSKankaku wins over
  // whatever the race ids say.
  if (r.OSKankaku == -992) return HtmlMarkup::Cell(SJ(u8"(未更新？)"), kNowrap, "red");
  if (st.zenLoaded == 2 && TrimBlanks(r.OSNextRaceId.view()).empty()) {
    return HtmlMarkup::Cell(SJ(u8"(未走)"), kNowrap, "blue");
  }
  // A previous race id is present although the entry holds no run, so the run is shown as unknown
  // rather than as a first start.
  if (!TrimBlanks(r.OSPrevRaceId.view()).empty()) return HtmlMarkup::Cell(SJ(u8"(不明)"), kNowrap, "silver");
  return HtmlMarkup::Cell(SJ(u8"(初出走他)"), kNowrap, "blue");
}

// Writes a comment either into the row's separate comment line or as a cell of the row. In the
// separate form nothing is added to row.line, so the table has no column for the item. Item 234
// always takes the cell form.
void CommentCell(const ListItemOut& in, const std::string& text, ListHtmlRow& row) {
  if (row.separateComments && in.item != 234) {
    if (text.empty()) return;
    // The break goes in front of an entry and only when one is already there, so the line neither
    // starts nor ends with it.
    if (!row.commentLine.empty()) row.commentLine += HtmlMarkup::Tag("<BR>");
    const std::string name = ListItemName(in.item);
    // Brackets and bold are markup, while the item name and the comment pass through Text and are
    // escaped. The name is relabelled to suit the loaded previous run and the list mode.
    row.commentLine += HtmlMarkup::Tag("<B>[") +
                       HtmlMarkup::Text(RelabelPrevRunText(HtmlTrim(name), in.state->zenLoaded, in.state->listMode)) +
                       HtmlMarkup::Tag("]</B>") + HtmlMarkup::Text(FullBlank() + text);
    return;
  }
  if (text.empty()) {
    row.line += HtmlMarkup::Tag("<TD>") + HtmlMarkup::Text(FullBlank()) + HtmlMarkup::Tag("</TD>");
    return;
  }
  // Measures the stored comment, not the painted text. A length of 3 to 36 bytes gets the no-wrap
  // opener; 37 bytes, or 2, gets a plain cell that may wrap.
  const size_t raw = in.source->CommentItemText(in.item, in.rowIndex).size();
  const HtmlMarkup open = raw > 36 || raw < 3 ? HtmlMarkup::Tag("<TD>") : HtmlMarkup::Tag(HtmlTags().HtmlTdNowrap);
  row.line += open + HtmlMarkup::Text(text) + HtmlMarkup::Tag("</TD>");
}

// The named cells; false for an item without a rule of its own here.
bool NamedCell(const ListItemOut& in, const OS_UD& r, const Painted& p, HtmlMarkup& cell) {
  const ListCell& c = p.cell;
  const std::string& t = p.text;
  const int item = in.item;
  const int backColor = Shared().MainWindow.BackColor;
  // A background equal to the window's own is turned into 0, the value used here for no colour, so
  // the page does not repeat the screen's background in its cells.
  const int paintedBack = static_cast<int>(c.back) == backColor ? 0 : static_cast<int>(c.back);
  // Returning true with cell untouched means "handled, nothing to show", and AppendListItemHtml
  // then writes the blank cell. Only false passes the item on to the later rules.
  switch (item) {
    case 0:
      if ((r.OSRowFlag & kRowFlagMarked) != 0) cell = HtmlMarkup::Cell(SJ(u8"★"), kCentre, "red");
      return true;
    case 2: case 37: {
      const int place = list_items::PlaceNumber(r);
      if (item == 37) {
        // For a previous-run item r is in.prev, so this compares the place code of the two runs
        // and marks an equal one in yellow.
        const bool same = r.OSJyoCD.view() == in.row->OSJyoCD.view();
        cell = HtmlMarkup::Cell(t, kLeft, {}, 0, 0, same ? "yellow" : "");
      } else if (place >= 1 && place <= 10) {
        cell = HtmlMarkup::Tag(HtmlTags().HtmlTdNowrap) + HtmlMarkup::Text(t) + HtmlMarkup::Tag("</TD>");
      } else {
        cell = HtmlMarkup::Cell(t, kLeft, "blue");
      }
      return true;
    }
    case 5: case 66: {
      // The search returns an index, so 0 is already a hit and the test must be >= 0.
      const bool check = CheckHorses().FindCheckHorse(r.OSUma.UXCode.view()) >= 0;
      const std::string name = item == 5 ? HtmlTrim(r.OSUma.UXName.view()) : t;
      cell = HtmlMarkup::Cell(name, kNowrap, {}, 0, 0, check ? "aqua" : "");
      return true;
    }
    case 7: cell = HtmlMarkup::Cell(t, kNowrap, {}, 0, static_cast<int>(c.font)); return true;
    case 8: case 67: case 19: case 68: case 40: case 69: {
      std::string text = t;
      // The grid marks a changed trainer; the written list the trainer's other runners.
      if (item == 19) text = (r.OSDoukyu != 0 ? "*" : "") + HtmlTrim(std::string_view(c.text).substr(1));
      // The short forms start from the name in the record and hold it to 8 bytes, which is four
      // double-byte characters.
      if (item == 67 || item == 68) text = FitBytes(HtmlTrim(item == 67 ? r.OSKisi.KCName.view() : r.OSChok.KCName.view()), 8);
      // Alignment codes add up: kNowrap 10 and kRight 3 give 13, a right-aligned cell that does
      // not wrap.
      const int code = item == 69 ? kNowrap + kRight : kNowrap;
      cell = HtmlMarkup::Cell(HtmlTrim(text), code, {}, paintedBack, static_cast<int>(c.font));
      return true;
    }
    case 9: case 41:
      cell = HtmlMarkup::Cell(t, kNowrap + kCentre, (r.OSJoken >> 4) == 1 ? "blue" : "");
      return true;
    case 12: case 130: case 131: case 176: case 177: case 178: case 179: case 180:
    case 55: case 132: case 133: case 181: case 182: case 183: case 184: case 185:
      // An empty text still gets a cell of its own here, so that it stays centred.
      cell = HtmlMarkup::Cell(t.empty() ? FullBlank() : t, kCentre, {}, 0, static_cast<int>(c.font));
      return true;
    case 13: case 186: case 187: case 56: case 188: case 189:
      if (!t.empty()) cell = HtmlMarkup::Cell(t, 100 + kNowrap + kCentre, {}, static_cast<int>(c.back), static_cast<int>(c.font));
      return true;
    case 14: case 44:
      // With OSIjyo from 1 to 3 or no popularity, the blank cell is written. Otherwise the number
      // is taken from the record, not from the painted text.
      if ((r.OSIjyo >= 1 && r.OSIjyo <= 3) || r.OSNinki == 0) return true;
      cell = HtmlMarkup::Tag(HtmlTags().HtmlTdRight) + HtmlMarkup::Text(std::to_string(r.OSNinki)) + HtmlMarkup::Tag("</TD>");
      return true;
    case 15: case 45: {
      const int pos = list_items::ShownPosition(r, *in.state);
      // Silver covers whatever is not 1, 2 or 3, including a position of 0.
      const char* back = pos == 1 ? "yellow" : pos == 2 ? "aqua" : pos == 3 ? "lime" : "silver";
      cell = HtmlMarkup::Cell(t, kCentre, {}, 0, 0, back);
      return true;
    }
    case 16: case 46: case 71:
      cell = HtmlMarkup::Cell(t, item == 71 ? kNowrap + kCentre : kNowrap, {}, 0, static_cast<int>(c.font));
      return true;
    case 17: case 47: cell = HtmlMarkup::Cell(t, kCentre, r.OSBaba == 3 || r.OSBaba == 4 ? "blue" : ""); return true;
    case 20: case 48: case 190: case 191: {
      // Blue starts at OSBaba 2 for the times, but at 3 for items 17 and 47 above.
      std::string font = r.OSBaba >= 2 && r.OSBaba <= 4 ? "blue" : "";
      HtmlMarkup inner = HtmlMarkup::Text(t);
      if (r.OSRecordKubun != 0) {
        font = "red";
        // A record overrides the blue font. The bold tags are joined to text that is already
        // escaped, which is why this cell is built with CellOf, the form that takes markup.
        inner = HtmlMarkup::Tag("<B>") + inner + HtmlMarkup::Tag("</B>");
      }
      cell = HtmlMarkup::CellOf(inner, kCentre, font, r.OSFukaTime != 0 ? static_cast<int>(kLime) : 0);
      return true;
    }
    case 21: case 49: cell = HtmlMarkup::Cell(t, kNowrap + kRight, {}, 0, 0, r.OSNyusen == 1 ? "yellow" : ""); return true;
    case 22: case 209: case 50: case 210: {
      // Items 22 and 50 show corners 2 to 4 in 8 bytes, items 209 and 210 show corners 1 to 4 in
      // 11. An OSKyakusitu of 0 is red, 1 and 4 are blue.
      const bool four = item == 209 || item == 210;
      const int s = r.OSKyakusitu;
      cell = HtmlMarkup::Cell(CornerCellText(r, four ? 1 : 2, four ? 11 : 8), kNowrap + kRight,
                              s == 0 ? "red" : (s == 1 || s == 4) ? "blue" : "");
      return true;
    }
    case 23: case 51: {
      // Without a time the column is the plain blank cell.
      if (r.OSAgari < 1 || r.OSAgari > 998) return true;
      int back = 0;
      std::string font;
      // Jump races get no rank colours and no gray font. In other races ranks 1 to 3 colour the
      // background, 0 turns the font gray, and 4 or more stays plain.
      if (!list_items::IsJumpRace(r)) {
        const int rank = r.OSAgariRank;
        back = rank == 1 ? static_cast<int>(kYellow) : rank == 2 ? static_cast<int>(kAqua) : rank == 3 ? static_cast<int>(kLime) : 0;
        if (rank == 0) font = "gray";
      }
      // The value is held in tenths, so 345 is written as "34.5".
      cell = HtmlMarkup::Cell(StrFormat("%3.1f", r.OSAgari / 10.0), kRight, font, back);
      return true;
    }
    case 24: case 52:
      if (r.OSPci == 0) return true;
      // The grid's red is kept; any other grid font becomes silver.
      cell = HtmlMarkup::Cell(t, kLeft, c.font == kRed ? "red" : "silver");
      return true;
    case 27: case 54: cell = HtmlMarkup::Cell(t.empty() ? FullBlank() : t, kCentre, "blue"); return true;
    case 28:
      // A payout takes precedence. Without one the odds stand in, in brackets and gray, such as
      // "(5.4)"; with neither the cell stays blank.
      if (r.OSPayTan > 0) cell = HtmlMarkup::Cell(std::to_string(r.OSPayTan), kRight, "red");
      else if (r.OSTanOdds > 0) cell = HtmlMarkup::Cell(StrFormat("(%3.1f)", r.OSTanOdds), kRight, "gray");
      return true;
    case 35: {
      const int k = in.row->OSKankaku;
      // A gap of 0 or below -989 is written as a blank, because values such as -992 are codes and
      // not weeks.
      const std::string text = k == 0 || k < -989 ? FullBlank() : std::to_string(k);
      std::string back;
      // The lower bound keeps those codes out of the colouring, where their absolute value would
      // look like a very long layoff. List mode 6 has no layoff colours.
      if (in.state->listMode != 6 && k >= -989) {
        const int weeks = std::abs(k);
        // The longer limit is tested first. With limits of 10 and 25 weeks, -30 becomes 30 and
        // turns red, while 12 turns lime.
        if (weeks >= in.state->longLayoffWeeks) back = "red";
        else if (weeks >= in.state->layoffWeeks) back = "lime";
      }
      cell = HtmlMarkup::Cell(text, kRight, {}, 0, 0, back);
      return true;
    }
    case 57: case 151: case 58: case 59: case 60: case 215: case 252:
    case 84: case 85: case 245: case 204: case 205: case 248: {
      // Item 151 is let through when empty because it then shows its own "(不明)" text.
      if (t.empty() && item != 151) return true;
      std::string text = t;
      if (item == 151 && text.empty()) text = SJ(u8"(不明)");
      cell = HtmlMarkup::Cell(text, kNowrap, {}, paintedBack);
      return true;
    }
    case 206: case 207: case 208: {
      // The check-type cells take the person's own colour and no font.
      const bool trainer = item == 207;
      const int back = static_cast<int>(GetCKColorDef(trainer ? r.OSChok.KCCode : r.OSKisi.KCCode, trainer ? 1 : 0));
      if (!t.empty()) cell = HtmlMarkup::Cell(t, kNowrap + kCentre, {}, back);
      return true;
    }
    case 70: case 121: case 136: case 134: case 135: case 246: case 247: {
      std::string name;
      int value = 0;
      FontOf(c, name, value);
      if (item == 134 || item == 135 || item == 246 || item == 247) {
        // HTML colour names ignore case, so this changes the written text for these four items but
        // not the colour.
        if (name == "blue") name = "Blue";
        if (name == "silver") name = "Silver";
      }
      const int code = item == 136 ? kCentre : kNowrap + kCentre;
      if (!t.empty()) cell = HtmlMarkup::Cell(t, code, name, paintedBack, value);
      return true;
    }
    default: return false;
  }
}

// The cells of the remaining items: alignment and whether a standard
// background colour goes by name.
struct CellSpec {
  // kLeft is 0, so kNowrap alone means left aligned without wrapping.
  int code = kNowrap;
  bool backByName = false;
};

// Unlisted items keep the defaults of CellSpec. An item belongs here only if NamedCell, MoreCell
// and OpenerOf have no rule for it, since they are asked first.
CellSpec SpecOf(int item) {
  switch (item) {
    case 127: case 128: case 129: case 220: case 222: case 240: return {kNowrap + kRight, false};
    case 95: case 96: case 141: case 156: case 142: case 157: case 148: case 150: case 192: case 159: case 229:
    case 238: case 249: case 250: case 251:
      return {kRight, false};
    case 163: return {kRight, true};
    case 121: case 174: case 175: case 221: case 239: return {kNowrap + kCentre, false};
    case 72: case 231: case 232: case 236: case 237: return {kNowrap + kCentre, true};
    case 241: case 243: case 242: return {kCentre, false};
    case 122: return {kLeft, false};
    default: return {};
  }
}

HtmlMarkup SpecCell(const ListCell& c, const std::string& text, CellSpec spec) {
  std::string font;
  int fontValue = 0;
  FontOf(c, font, fontValue);
  const int backColor = Shared().MainWindow.BackColor;
  const bool plainBack = static_cast<int>(c.back) == backColor;
  const std::string_view backName = spec.backByName && !plainBack ? ColourName(c.back) : std::string_view();
  // The background goes out either by name or by value: a name sets the value to 0, and a plain
  // background sets neither.
  const int backValue = plainBack || !backName.empty() ? 0 : static_cast<int>(c.back);
  return HtmlMarkup::Cell(text, spec.code, font, backValue, fontValue, backName);
}

// Items 216-219 and 224-227: the odds and the popularity, two cells.
HtmlMarkup TimingOddsCells(const ListCell& c, bool place) {
  // The zeros matter, because sscanf leaves a variable alone when its field is not read.
  double low = 0, high = 0;
  int ninki = 0;
  const std::string t = c.text;
  // A text like " 2.1-3.4 (2)" yields low 2.1, high 3.4 and ninki 2. The odds are then printed
  // anew from the numbers, without the popularity in brackets.
  const int got = place ? std::sscanf(t.c_str(), " %lf-%lf (%d)", &low, &high, &ninki)
                        : std::sscanf(t.c_str(), " %lf (%d)", &low, &ninki);
  const std::string odds = place ? StrFormat("%3.1f-%3.1f", low, high) : StrFormat("%3.1f", low);
  const int oddsCode = place ? kNowrap + kCentre : kNowrap + kRight;
  // An unread text or a popularity of 0 still gives two cells, the second one blank, so the
  // columns after them stay in line.
  if (got <= 0 || ninki == 0) {
    return HtmlMarkup::Cell(odds, oddsCode, "silver") + HtmlMarkup::Cell(FullBlank(), kRight, "silver");
  }
  const int back = static_cast<int>(Top3Color(static_cast<uint8_t>(ninki), 0, 0));
  const std::string_view font = low == 0 ? std::string_view("gray") : std::string_view();
  return HtmlMarkup::Cell(odds, oddsCode, font, back) + HtmlMarkup::Cell(std::to_string(ninki), kRight, font, back);
}

// Items 211 and 213: each course group as its coloured label.
HtmlMarkup CourseGroupLabels(const OS_UD& r) {
  const std::string codes = CourseGroupsOfCourse(list_items::RaceDate8(r) + r.OSJyoCD.str(), r.OSKyori, r.OSTrackCD);
  // An empty result here becomes the blank cell in AppendListItemHtml.
  if (codes.size() < 4) return {};
  HtmlMarkup m = HtmlMarkup::Tag(HtmlTags().HtmlTdNowrap);
  // The codes stand one after another, four characters each. The bound leaves out an incomplete
  // tail: 9 characters give two groups.
  for (size_t i = 0; i + 4 <= codes.size(); i += 4) {
    const std::string form = CourseGroupInfo(std::string_view(codes).substr(i, 4), 2);
    // The second character of the form is the colour code and the label starts at the third. The
    // size tests here and below keep a short form from being read past its end.
    const int colour = CodeCharToInt(form.size() > 1 ? form[1] : '0');
    if (i > 0) m += HtmlMarkup::Tag("<BR>");
    // HTML reads the six digits as red, green, blue, hence the RgbSwap on both colours.
    m += HtmlMarkup::Tag(StrFormat("<SPAN style=\"BACKGROUND-COLOR:#%6.6x\">", RgbSwap(CellColorOfCode(colour))) +
                         StrFormat("<FONT COLOR=\"#%6.6x\">", RgbSwap(CellTextColorOfCode(colour))) + "[");
    m += HtmlMarkup::Text(form.size() > 2 ? form.substr(2, 4) : std::string());
    m += HtmlMarkup::Tag("]</FONT></SPAN>");
  }
  return m + HtmlMarkup::Tag("</TD>");
}

// Items 212 and 214: the names of the course groups.
HtmlMarkup CourseGroupNames(const OS_UD& r) {
  // Reads the codes in the same steps of four as CourseGroupLabels, so a change to the code length
  // has to be made in both.
  const std::string codes = CourseGroupsOfCourse(list_items::RaceDate8(r) + r.OSJyoCD.str(), r.OSKyori, r.OSTrackCD);
  if (codes.size() < 4) return {};
  HtmlMarkup m = HtmlMarkup::Tag(HtmlTags().HtmlTdNowrap);
  for (size_t i = 0; i + 4 <= codes.size(); i += 4) {
    if (i > 0) m += HtmlMarkup::Tag("<BR>");
    m += HtmlMarkup::Text(CourseGroupInfo(std::string_view(codes).substr(i, 4), 0));
  }
  return m + HtmlMarkup::Tag("</TD>");
}

// The items 6, 63-65 and the two-cell and course-group items.
bool MoreCell(const ListItemOut& in, const OS_UD& r, const Painted& p, HtmlMarkup& cell) {
  const int item = in.item;
  switch (item) {
    case 6: {
      const int type = CheckHorses().CheckHorseType(r.OSUma.UXCode.view());
      // A horse without a check type leaves the cell blank.
      if (type < 0) return true;
      cell = HtmlMarkup::Cell(CheckHorseList::CheckHorseTypeName(type), 100 + kCentre, {},
                              static_cast<int>(CheckHorseList::CheckHorseTypeColor(type)),
                              static_cast<int>(CheckHorseList::CheckHorseTypeFontColor(type)));
      return true;
    }
    case 63: case 64: case 65: {
      if (in.state->extIndexKind < 1) return true;
      // The dashes can arrive here because Paint exempts items 63 to 65 when it clears no-value
      // marks.
      if (p.cell.font == kSilver && p.text == "--") {
        cell = HtmlMarkup::Cell("--", item == 63 ? kRight : kCentre, "silver");
        return true;
      }
      const int rank = r.OSIndexRank;
      const char* back = rank == 1 ? "yellow" : rank == 2 ? "aqua" : rank == 3 ? "lime" : "";
      cell = HtmlMarkup::Cell(p.text, kNowrap + kRight, {}, 0, 0, back);
      return true;
    }
    case 211: case 213: cell = CourseGroupLabels(r); return true;
    case 212: case 214: cell = CourseGroupNames(r); return true;
    case 216: case 217: case 218: case 219: cell = TimingOddsCells(p.cell, false); return true;
    case 224: case 225: case 226: case 227: cell = TimingOddsCells(p.cell, true); return true;
    default: return false;
  }
}

}  // namespace list_html
using namespace list_html;

// Adds the item's output to row, and in.row, in.state and in.source may be null. Apart from
// comments kept on their separate line, each call adds at least one cell to row.line, which keeps
// the columns in step.
void AppendListItemHtml(const ListItemOut& in, ListHtmlRow& row) {
  const HtmlMarkup empty = HtmlMarkup::Tag("<TD>") + HtmlMarkup::Text(FullBlank()) + HtmlMarkup::Tag("</TD>");
  if (in.row == nullptr || in.state == nullptr || in.source == nullptr) {
    row.line += empty;
    return;
  }
  const bool prevItem = IsPrevRunItem(in.item);
  // This has to come before run is bound, since in.prev may be null or hold no run.
  if (prevItem && !HtmlHoldsRun(in.prev)) {
    // A comment on its separate line owns no column, so a missing run adds nothing for it.
    if (row.separateComments && IsListCommentItem(in.item)) return;
    if (in.item == 39 && in.prev != nullptr) row.line += MissingPrevRunCell(*in.row, *in.state);
    else row.line += empty;
    return;
  }
  // From here on the rules read run, which is the previous run for previous-run items. Those that
  // need the listed run itself go through in.row.
  const OS_UD& run = prevItem ? *in.prev : *in.row;
  const Painted p = Paint(in, Shared().MainWindow.BackColor);
  if (IsListCommentItem(in.item) || in.item == 234) {
    CommentCell(in, p.text, row);
    return;
  }
  HtmlMarkup cell;
  // The second call is made only when the first returns false, so NamedCell wins for an item known
  // to both.
  if (!NamedCell(in, run, p, cell) && !MoreCell(in, run, p, cell)) {
    const Opener o = OpenerOf(in.item);
    if (o != Opener::kNone) {
      // 86 and 123 write a full-width blank in their cell when empty.
      const bool blankCell = in.item == 86 || in.item == 123;
      const std::string value = p.text.empty() && !blankCell ? std::string() : OpenerValue(in, run, p.cell.text);
      if (!value.empty()) cell = OpenerTag(o) + HtmlMarkup::Text(value) + HtmlMarkup::Tag("</TD>");
    } else if (!p.text.empty()) {
      // The other items: their text with the grid's colours.
      // 221, 239 and 238 keep their widths ("%5.1f～%5.1f", "%6.1f").
      const bool wide = in.item == 221 || in.item == 239 || in.item == 238;
      // A lone "-" in item 163 counts as no value and becomes the blank cell.
      if (!(in.item == 163 && p.text == "-")) cell = SpecCell(p.cell, wide ? p.cell.text : p.text, SpecOf(in.item));
    }
  }
  row.line += cell.empty() ? empty : cell;
}

}  // namespace zelq
