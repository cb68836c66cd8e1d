#pragma once
// HTML pieces that every list output shares: the page head and foot and the
// table tag built from the [TEXT_OUT] presets, one table cell with alignment
// and colours, and the ready-made cell-tag pieces.
//
// Settings read at each call: [TEXT_OUT] EnvFlag characters 1 (page head from
// the HtmlHeader preset; off: an HTML comment holding the title), 2 (page
// foot from the HtmlFooter preset; off: nothing), 12 (never NOWRAP), 13
// (never ALIGN="center"), 14 (never ALIGN="right"), 15 (table tag from the
// HtmlTable preset; off: a plain border); [MAIN_WINDOW] BackColor and
// BackColor2. Preset placeholders: "%%TITLE%%" (head only), "%%BGCOLOR1%%"
// and "%%BGCOLOR2%%" (head and table), any letter case.
//
// The markup is written byte for byte; text that comes from the data or the
// user (page titles, cell texts) is escaped where it is inserted, so it never
// becomes markup. Colours are the settings' $BBGGRR values; HTML wants
// "#rrggbb" (RgbSwap).

#include <string>
#include <string_view>

#include "foundation/color.h"

namespace zelq {

// The text with "&", "<" and ">" written as entities ("&amp;", "&lt;",
// "&gt;"). A code page 932 second byte is 0x40 or above, so no double-byte
// character is ever touched.
std::string HtmlEscape(std::string_view text);
// HtmlEscape that also writes '"' as "&quot;", for attribute values.
std::string HtmlEscapeAttr(std::string_view text);
// HtmlEscape with every line break (CR LF, CR or LF) written as "<BR>", for
// the user's multi-line texts (comments).
std::string HtmlEscapeLines(std::string_view text);

// The colour with its first and third bytes exchanged (a window colour to
// "#rrggbb" order and back); the fourth byte is dropped.
Color RgbSwap(Color value);
// "#%6.6x" of RgbSwap of a $BBGGRR value ("#ffffdd" for 0xDDFFFF).
std::string HtmlColorText(Color value);

// The page head: the header preset with its line-break markers made CR LF,
// the two background colours and the escaped title put in; with EnvFlag
// character 1 off, "<!--" CR LF title CR LF "-->".
std::string HtmlHeader(std::string_view title);
// The footer preset (markers made CR LF), or empty with character 2 off.
std::string HtmlFooter();
// "<TABLE " + the table preset (colours put in, markers made CR LF) + ">";
// with character 15 off "<TABLE  BORDER="1">".
std::string HtmlTableTag();

// One table cell, from "<TD" to "</TD>". `code`: units digit the alignment
// (1 left, 2 center, 3 right), tens digit 1 NOWRAP, hundreds digit 1 a
// background value of 0 is painted (black) while a negative one is not.
// A non-empty `fontName` / `bgName` (an HTML colour such as "red" or
// "#ff0000") wins over `fontValue` / `bgValue` ($BBGGRR). A font value of 0
// or below gives no FONT tag; a background equal to BackColor none.
std::string HtmlCell(std::string_view text, int code, std::string_view fontName = {},
                     int bgValue = 0, int fontValue = 0, std::string_view bgName = {});
// HtmlCell around content that is already markup (data parts escaped by the
// caller, tags such as "<B>" as the writer gives them); nothing is escaped.
std::string HtmlCellMarkup(std::string_view markup, int code, std::string_view fontName = {},
                           int bgValue = 0, int fontValue = 0, std::string_view bgName = {});

// The ready-made cell-tag pieces for writers that build rows themselves.
struct HtmlCellTags {
  std::string HtmlNowrapAttr;      // " NOWRAP ", or " " with character 12 on
  std::string HtmlCenterAttr;      // " ALIGN="center"", or " " with 13 on
  std::string HtmlRightAttr;       // " ALIGN="right"", or " " with 14 on
  std::string HtmlNextTdRight;     // "</TD><TD" + right + ">"
  std::string HtmlNextTdCenter;    // "</TD><TD" + center + ">"
  std::string HtmlTdRight;         // "<TD" + right + ">"
  std::string HtmlTdCenter;        // "<TD" + center + ">"
  std::string HtmlTdNowrap;        // "<TD" + nowrap + ">"
  std::string HtmlTdNowrapRight;   // "<TD" + nowrap + right + ">"
  std::string HtmlTdNowrapCenter;  // "<TD" + nowrap + center + ">"
};

// The pieces for the given characters 12 to 14 of EnvFlag.
HtmlCellTags MakeHtmlCellTags(bool noNowrap, bool noCenter, bool noRight);
// The pieces for the current settings. They follow EnvFlag at every call
// (one of the eight sets, built once), so nothing has to rebuild them when
// the settings change. The reference stays valid for the whole run.
const HtmlCellTags& HtmlTags();

}  // namespace zelq
