/*
 * Builds the shared HTML fragments from the presets and flags in Shared(). Page heads and table
 * tags start as preset text whose markers and placeholders are replaced; cells are assembled
 * attribute by attribute from a three-digit code. HtmlCell escapes its text and hands it to
 * HtmlCellMarkup, which does the assembly for both. HtmlTags picks one of eight prepared sets by
 * three flags, and HtmlCellMarkup takes its NOWRAP text from there.
 */
#include "foundation/html_pieces.h"

#include <array>

#include "foundation/shared_state.h"
#include "foundation/str_format.h"
#include "foundation/text_replace.h"

namespace zelq {
namespace {

constexpr int kHeaderFlag = 1;
constexpr int kFooterFlag = 2;
constexpr int kNoNowrapFlag = 12;
constexpr int kNoCenterFlag = 13;
constexpr int kNoRightFlag = 14;
constexpr int kTableFlag = 15;

const FlagString& EnvFlag() { return Shared().TextOut.EnvFlag; }

std::string Escaped(std::string_view text, bool quotes) {
  std::string out;
  out.reserve(text.size() + 8);
  // One pass over the source, so the "&" of an entity just written is not escaped again.
  for (const char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"':
        if (quotes) {
          out += "&quot;";
          break;
        }
        [[fallthrough]];
      default: out.push_back(c);
    }
  }
  return out;
}

// The two background placeholders of the head and table presets.
void PutBackColors(std::string& text) {
  const MainWindowSettings& mw = Shared().MainWindow;
  ReplaceAllCI(text, "%%BGCOLOR1%%", HtmlColorText(static_cast<Color>(mw.BackColor)));
  ReplaceAllCI(text, "%%BGCOLOR2%%", HtmlColorText(static_cast<Color>(mw.BackColor2)));
}

// Ends with ">", so it also closes the opening tag and must be the last attribute.
std::string BgAttr(std::string_view colour) {
  return std::string(" BGCOLOR=\"").append(colour).append("\">");
}

}  // namespace

std::string HtmlEscape(std::string_view text) { return Escaped(text, false); }
std::string HtmlEscapeAttr(std::string_view text) { return Escaped(text, true); }

std::string HtmlEscapeLines(std::string_view text) {
  std::string out;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    out.append(HtmlEscape(text.substr(start, i - start))).append("<BR>");
    // CR LF counts as one break: "a\r\nb\n" becomes "a<BR>b<BR>". The rest after the final break
    // may be empty, which substr allows at the very end.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  return out.append(HtmlEscape(text.substr(start)));
}

Color RgbSwap(Color value) {
  return ((value >> 16) & 0xFF) | (value & 0xFF00) | ((value & 0xFF) << 16);
}

// The precision pads with zeros and the swap has dropped the fourth byte, so there are exactly six
// digits: 0x0000FF gives "#ff0000".
std::string HtmlColorText(Color value) { return StrFormat("#%6.6x", RgbSwap(value)); }

std::string HtmlHeader(std::string_view title) {
  const std::string safeTitle = HtmlEscape(title);
  // The escaped title cannot end this comment early, since a "-->" in it has become "--&gt;".
  if (!EnvFlag().IsOn(kHeaderFlag)) return "<!--\r\n" + safeTitle + "\r\n-->";
  // Markers are converted while only the preset is in the string, so marker text inside a title
  // stays as it is.
  std::string out = MarkerToCrLf(Shared().TextOut.HtmlHeader);
  // The colours go in before the title, so a title that holds a placeholder
  // keeps its own text.
  PutBackColors(out);
  ReplaceAllCI(out, "%%TITLE%%", safeTitle);
  return out;
}

std::string HtmlFooter() {
  if (!EnvFlag().IsOn(kFooterFlag)) return {};
  return MarkerToCrLf(Shared().TextOut.HtmlFooter);
}

std::string HtmlTableTag() {
  std::string out = "<TABLE ";
  if (EnvFlag().IsOn(kTableFlag)) {
    // A copy, because PutBackColors edits its argument and the stored preset must keep its
    // placeholders for the next call.
    std::string preset = Shared().TextOut.HtmlTable;
    PutBackColors(preset);
    out += MarkerToCrLf(preset);
  } else {
    out += " BORDER=\"1\"";
  }
  out += ">";
  return out;
}

std::string HtmlCell(std::string_view text, int code, std::string_view fontName, int bgValue,
                     int fontValue, std::string_view bgName) {
  return HtmlCellMarkup(HtmlEscape(text), code, fontName, bgValue, fontValue, bgName);
}

std::string HtmlCellMarkup(std::string_view markup, int code, std::string_view fontName, int bgValue,
                           int fontValue, std::string_view bgName) {
  const FlagString& env = EnvFlag();
  std::string cell(markup);
  if (!fontName.empty()) {
    cell = "<FONT COLOR=\"" + HtmlEscapeAttr(fontName) + "\">" + cell + "</FONT>";
  } else if (fontValue > 0) {
    cell = "<FONT COLOR=\"" + HtmlColorText(static_cast<Color>(fontValue)) + "\">" + cell +
           "</FONT>";
  }

  std::string out = "<TD";
  // The digits are read separately: 113 means a background of 0 is painted, NOWRAP and right
  // alignment; 2 means centred only. The NOWRAP piece already reflects its flag, while the two
  // alignments test theirs below.
  if (code / 10 % 10 == 1) out += HtmlTags().HtmlNowrapAttr;
  switch (code % 10) {
    case 1: out += " ALIGN=\"left\""; break;
    case 2:
      if (!env.IsOn(kNoCenterFlag)) out += " ALIGN=\"center\"";
      break;
    case 3:
      if (!env.IsOn(kNoRightFlag)) out += " ALIGN=\"right\"";
      break;
    default: break;
  }

  const int backColor = Shared().MainWindow.BackColor;
  // Whichever branch runs has to supply the ">" that ends the opening tag, exactly once. With
  // another BackColor, a value of 0 gives just ">" for code 2 and BGCOLOR="#000000" for code 102.
  if (!bgName.empty()) {
    out += BgAttr(HtmlEscapeAttr(bgName));
  } else {
    // With the hundreds digit a value of 0 (black) is painted; without it 0
    // means "no colour". A negative value is never painted with the digit.
    const bool paintZero = code / 100 % 10 == 1;
    const bool plain = paintZero ? (bgValue < 0 || bgValue == backColor)
                                 : (bgValue == 0 || bgValue == backColor);
    out += plain ? std::string(">") : BgAttr(HtmlColorText(static_cast<Color>(bgValue)));
  }
  out += cell;
  out += "</TD>";
  return out;
}

HtmlCellTags MakeHtmlCellTags(bool noNowrap, bool noCenter, bool noRight) {
  HtmlCellTags t;
  // The three attributes come first because the pieces below are composed from them. A suppressed
  // one is a single blank, giving "<TD >", which is still a valid tag.
  t.HtmlNowrapAttr = noNowrap ? " " : " NOWRAP ";
  t.HtmlCenterAttr = noCenter ? " " : " ALIGN=\"center\"";
  t.HtmlRightAttr = noRight ? " " : " ALIGN=\"right\"";
  t.HtmlNextTdRight = "</TD><TD" + t.HtmlRightAttr + ">";
  t.HtmlNextTdCenter = "</TD><TD" + t.HtmlCenterAttr + ">";
  t.HtmlTdRight = "<TD" + t.HtmlRightAttr + ">";
  t.HtmlTdCenter = "<TD" + t.HtmlCenterAttr + ">";
  t.HtmlTdNowrap = "<TD" + t.HtmlNowrapAttr + ">";
  t.HtmlTdNowrapRight = "<TD" + t.HtmlNowrapAttr + t.HtmlRightAttr + ">";
  t.HtmlTdNowrapCenter = "<TD" + t.HtmlNowrapAttr + t.HtmlCenterAttr + ">";
  return t;
}

const HtmlCellTags& HtmlTags() {
  static const std::array<HtmlCellTags, 8> kSets = [] {
    std::array<HtmlCellTags, 8> sets;
    // Bit 0 stands for no NOWRAP, bit 1 for no centring and bit 2 for no right alignment. The
    // index computed below must use the same bits: flags 12 and 14 on give 1 + 4 = set 5.
    for (int i = 0; i < 8; ++i) sets[i] = MakeHtmlCellTags(i & 1, i & 2, i & 4);
    return sets;
  }();
  const FlagString& env = EnvFlag();
  const int i = (env.IsOn(kNoNowrapFlag) ? 1 : 0) | (env.IsOn(kNoCenterFlag) ? 2 : 0) |
                (env.IsOn(kNoRightFlag) ? 4 : 0);
  return kSets[static_cast<size_t>(i)];
}

}  // namespace zelq
