// The HTML cell of each item of the card analysis's screen image. The
// items whose cell the page builds in its own way are listed here; every
// other item writes the grid's cell (its text, alignment and colours), so
// the page shows what the screen shows.

#include <algorithm>
#include <cstdio>

#include "foundation/blank_text.h"
#include "foundation/code_colors.h"
#include "foundation/course_flags.h"
#include "foundation/csv_fields.h"
#include "foundation/finish_codes.h"
#include "foundation/horse_ages.h"
#include "foundation/horse_codes.h"
#include "foundation/html_pieces.h"
#include "foundation/mark_colors.h"
#include "foundation/racecourse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/analysis/card_analysis/aden_item_text.h"
#include "screens/analysis/card_analysis/aden_items.h"
#include "screens/analysis/card_analysis/aden_screen_image.h"
#include "store/ck_colors.h"
#include "userdata/check_horses.h"
#include "userdata/check_lists_state.h"

namespace zelq {
namespace {

// The full-width space put in place of a missing text, converted once on the first call and then
// shared by reference.
const std::string& AhcBlank() {
  static const std::string blank = SJ(u8"　");
  return blank;
}
// "<TD>　</TD>": an item without a value still writes its cell.
std::string AhcEmpty() { return "<TD>" + AhcBlank() + "</TD>"; }
// Trimming serves the test alone: a text with something in it comes back with its own leading and
// trailing blanks.
std::string AhcOrBlank(std::string_view text) {
  return TrimBlanks(text).empty() ? AhcBlank() : std::string(text);
}
// A cell opened by one of the ready-made tags.
std::string AhcTagged(const std::string& open, std::string_view text) {
  return open + HtmlEscape(text) + "</TD>";
}
bool AhcWithin(int x, int from, int to) { return x >= from && x <= to; }

// The catalogue's text without the CSV quotes: HTML texts are never quoted.
std::string AhcText(const CardAnalysis& a, const TADen& d, int item, int row) {
  std::string text = AdenItemText(a, d, item, AdenTextForm::kCsv, row);
  // A lone quote mark is left as it is, since one character cannot be both the opening and the
  // closing quote. The outer pair goes first, then the quotes escaped inside it are restored.
  if (text.size() > 1 && text.front() == '"' && text.back() == '"') {
    text = UnquoteStr(text);
    UnescapeCsvQuotes(text);
  }
  return text;
}

// The search gives an index, so 0 is a hit and a negative value means the horse is not on the
// list.
bool AhcCheckHorse(const TADen& d) {
  return CheckHorses().FindCheckHorse(d.Uma.UXCode.view()) >= 0;
}

// Blue for turf, black for dirt, green for the rest.
std::string_view AhcSurfaceFont(int course) {
  // The surface sits in the two low bits of the course value; the mask keeps its other bits from
  // sending turf or dirt to the green default.
  switch (course & 3) {
    case kCourseTurf:
      return "blue";
    case kCourseDirt:
      return "black";
    default:
      return "green";
  }
}

// The bracket's colours on items 5 and 6. Bracket 2 is black, which only a
// cell that paints a zero background shows.
std::string AhcWakuCell(std::string_view text, int waku, bool colour) {
  // Bracket 0 means none has been given yet, so there is no colour to look up and the plain
  // centred cell is written even with colours on.
  if (!colour || waku == 0) return HtmlCell(text, 2);
  const auto w = static_cast<std::uint8_t>(waku);
  // Code 102 is code 2 plus 100, the form that writes a background of value zero. With plain code
  // 2 the black of bracket 2 would be taken for no background.
  return HtmlCell(text, 102, {}, static_cast<int>(WakuColor(w)),
                  static_cast<int>(WakuFontColor(w)));
}

std::string AhcOrderText(int order) { return order == 0 ? AhcBlank() : OrderOrMarkText(order); }

// Fourth and fifth are silver, the first three take the top-three colours. The clamp comes before
// the narrowing to one byte: an order of 257 would otherwise wrap to 1 and be painted as a winner.
std::string_view AhcOrderBack(int order) {
  if (order == 4 || order == 5) return "silver";
  return Top3HtmlColor(static_cast<std::uint8_t>(std::clamp(order, 0, 255)), "");
}

// Two cells of a time-series odds item: the odds (a range for the place
// odds) and the popularity.
std::string AhcSeriesOdds(const CardAnalysis& a, const TADen& d, int item) {
  // The odds and the popularity are taken back out of the catalogue's comma-separated text:
  // "3.4,2" for a win item is odds 3.4 at popularity 2, and "1.5,2.1,3" for a place item becomes
  // "1.5-2.1" at popularity 3.
  const std::string text = AdenItemText(a, d, item, AdenTextForm::kCsv);
  std::vector<std::string> f;
  size_t from = 0;
  // Splits at every comma and keeps empty fields, so positions stay fixed. Even an empty text
  // yields one field.
  for (;;) {
    const size_t comma = text.find(',', from);
    f.emplace_back(
        text.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
    if (comma == std::string::npos) break;
    from = comma + 1;
  }
  // The caller sends items 183 to 190 here: up to 186 they are win odds with two fields, from 187
  // on place odds with three.
  const bool win = item <= 186;
  const size_t want = win ? 2 : 3;
  // Pads a short text with empty fields so that the fixed indexes below exist; the larger of the
  // two sizes is taken so that no field is cut off.
  f.resize(std::max(f.size(), want));
  const int pop = std::atoi(f[want - 1].c_str());
  // Order 100 is a scratched runner. Without a popularity it gets two empty cells, still two,
  // because the item spans two columns and one cell would shift the rest of the row.
  if (pop == 0 && d.Order == 100) return AhcEmpty() + AhcEmpty();
  const std::string odds = win ? f[0] : f[0] + "-" + f[1];
  const std::string_view back =
      Top3HtmlColor(static_cast<std::uint8_t>(std::clamp(pop, 0, 255)), "");
  // Popularity 0 means no rank is known: the odds are greyed and the second cell stays blank.
  const std::string_view font = pop == 0 ? std::string_view("silver") : std::string_view();
  return HtmlCell(AhcOrBlank(odds), win ? 13 : 12, font, 0, 0, back) +
         HtmlCell(pop == 0 ? AhcBlank() : StrFormat("%d", pop), 3, {}, 0, 0, back);
}

// The grid's cell as HTML: its text, alignment and colours.
std::string AhcGridCell(const CardAnalysis& a, const TADen& d, int item, int row,
                        const AdenCellOptions& o) {
  const AdenCell c = AdenDataCell(a, d, item, row, 0, true, false, o);
  if (TrimBlanks(c.text).empty()) return AhcEmpty();
  // Cell codes by alignment: 10 for left, 12 for centre and 13 for right.
  int code = 10;
  if (c.align == AdenCellAlign::kCentre) code = 12;
  if (c.align == AdenCellAlign::kRight) code = 13;
  // A black background is only written by a cell that paints zero.
  int back = 0;
  // A background equal to the grid's base colour is not written, so the cell keeps that of the
  // page. One that differs and is zero, black, needs the code raised by 100, for example 13 to
  // 113, or it would count as none.
  if (c.back != o.base) {
    back = static_cast<int>(c.back);
    if (back == 0) code += 100;
  }
  return HtmlCell(c.text + c.after, code, {}, back, static_cast<int>(c.font));
}

}  // namespace

// Tries the builders from the most special to the most general: comments, previous-run items
// without data, the switch, the series odds, AdenHtmlTableCell, and last the grid's cell. The
// order matters, because the first that answers wins and the grid's cell accepts whatever is left.
std::string AdenHtmlItemCell(const CardAnalysis& a, const TADen& d, int x, int row,
                             const AdenCellOptions& o, std::vector<std::string>* collect) {
  const HtmlCellTags& t = HtmlTags();
  // An empty string here means no cell at all, unlike AhcEmpty, which still fills a column.
  if (x == kAdenBoundaryItem) return {};
  if (IsAdenCommentItem(x)) {
    const std::string text = a.GetCommentText(x, AdenRunnerIndex(a, d));
    // With a collector, a comment that has a row of its own goes there under its title and gives
    // no cell. The empty return also holds for a blank comment, so the number of columns does not
    // depend on the text. Without a collector the comment is written as an ordinary cell below.
    if (collect != nullptr && IsAdenSeparateRowItem(x)) {
      if (!TrimBlanks(text).empty()) {
        collect->push_back("<B>[" + HtmlEscape(AdenItemTitle(x)) + SJ(u8"]</B>　") +
                           HtmlEscapeLines(text));
      }
      return {};
    }
    return "<TD>" + (TrimBlanks(text).empty() ? AhcBlank() : HtmlEscapeLines(text)) + "</TD>";
  }
  // Until the previous runs are read their items are blank, whatever the runner's fields hold.
  // This must come before the switch, whose cases do not check it for themselves.
  if (IsAdenPrevItem(x) && !a.ZenLoaded) {
    if (x == 28 || x == 31 || x == 32 || x == 33) return HtmlCell(AhcBlank(), 13);
    return AhcEmpty();
  }
  switch (x) {
    case kAdenPlace:
    case kAdenRaceName:
    case kAdenColour:
    case kAdenAgeLimit:
    case kAdenDateS:
    case kAdenRaceIdOld:
    case kAdenRaceIdNew:
    case kAdenKettoNum:
      return AhcTagged(t.HtmlTdNowrap, AhcText(a, d, x, row));
    // Odd race numbers are red and even ones blue, so race 11 is red and race 12 blue.
    case kAdenRaceNo: {
      const int n = std::atoi(d.RaceNo.c_str());
      return t.HtmlTdCenter + (n % 2 == 1 ? "<FONT COLOR=\"red\">" : "<FONT COLOR=\"blue\">") +
             StrFormat("%d", n) + "</FONT></TD>";
    }
    case kAdenPlaceRaceNo: {
      const int n = std::atoi(d.RaceNo.c_str());
      return HtmlCell(PlaceLetter(std::atoi(d.Place.c_str())) + StrFormat("%2d", n), 10,
                      n % 2 == 1 ? "red" : "blue");
    }
    // The age is worked out from the horse's code and the year of the card, not taken from a
    // stored age.
    case kAdenSexAge:
      return HtmlCell(std::string(SexName(d.Sex)) +
                          StrFormat("%1d", UmaAgeAtYear(d.Uma.UXCode.view(), a.YearYY)),
                      10, {}, 0, static_cast<int>(SexFontColor(d.Sex)));
    case kAdenSurfaceDistance:
      return HtmlCell(std::string(SurfaceLetter(d.Course)) + StrFormat("%4d", d.Distance), 10,
                      AhcSurfaceFont(d.Course));
    case kAdenDistance:
      return HtmlCell(StrFormat("%4d", d.Distance), 0, AhcSurfaceFont(d.Course));
    case kAdenPrevDistance:
      // A previous distance of 0 stands for no previous run.
      if (d.PrevDistance == 0) return AhcEmpty();
      return HtmlCell(std::string(SurfaceLetter(d.PrevCourse)) + StrFormat("%4d", d.PrevDistance),
                      10, AhcSurfaceFont(d.PrevCourse));
    case kAdenWaku:
      return AhcWakuCell(d.Waku == 0 ? SJ(u8"仮") : StrFormat("%1d", d.Waku), d.Waku, o.wakuColor);
    case kAdenUmaban:
      // The colour follows the bracket, not the horse number, and is held back while the number is
      // 0: a runner may have a bracket before its number, and the "未" cell is to stay plain.
      return AhcWakuCell(d.Umaban == 0 ? SJ(u8"未") : StrFormat("%2d", d.Umaban), d.Waku,
                         o.umaColor && d.Umaban != 0);
    case kAdenHorseMark1:
    case kAdenHorseMark2:
    case kAdenHorseMark3:
    case kAdenHorseMark4:
    case kAdenHorseMark5:
    case kAdenHorseMark6:
    case kAdenHorseMark7:
    case kAdenHorseMark8:
      return HtmlCell(AhcOrBlank(AhcText(a, d, x, row)), 2, {}, 0,
                      static_cast<int>(TextColorOfKind(AdenMarkSetOfItem(x))));
    case kAdenHorseName:
      return HtmlCell(AhcText(a, d, x, row), 10, {}, 0, 0, AhcCheckHorse(d) ? "aqua" : "");
    case kAdenHorseNameS:
      // Unlisted horses take the ready-made tag; just a listed one needs a cell built with the
      // aqua background.
      if (!AhcCheckHorse(d)) return AhcTagged(t.HtmlTdNowrap, AhcText(a, d, x, row));
      return HtmlCell(AhcText(a, d, x, row), 10, {}, 0, 0, "aqua");
    case kAdenCheckHorseMark: {
      // A negative type means the horse is not listed. Code 112 is the centred 12 plus 100, so a
      // type whose colour is zero is painted as well.
      const int type = CheckHorses().CheckHorseType(d.Uma.UXCode.view());
      if (type < 0) return AhcEmpty();
      return HtmlCell(CheckHorseList::CheckHorseTypeName(type), 112, {},
                      static_cast<int>(CheckHorseList::CheckHorseTypeColor(type)),
                      static_cast<int>(CheckHorseList::CheckHorseTypeFontColor(type)));
    }
    case kAdenNinki:
      return HtmlCell(d.WinPop == 0 ? AhcBlank() : StrFormat("%d", d.WinPop), 2, {}, 0, 0,
                      Top3HtmlColor(d.WinPop, ""));
    case kAdenWinOdds:
    case kAdenWinPay:
    case kAdenPlacePay:
    case kAdenMainPrize:
    case kAdenEarnedPrize:
    case kAdenWakurenPay:
    case kAdenUmarenPay:
    case kAdenUmatanPay:
    case kAdenSanrenpukuPay:
    case kAdenSanrentanPay:
      return AhcTagged(t.HtmlTdRight, AhcOrBlank(AhcText(a, d, x, row)));
    case kAdenChakujun:
      return HtmlCell(AhcOrderText(d.Order), 2, {}, 0, 0, AhcOrderBack(d.Order));
    case kAdenJockey:
      // Without a jockey code there is nobody to look up, so the check list and affiliation
      // colours are not asked for.
      if (d.Kisi.KCCode < 1) return AhcEmpty();
      return HtmlCell(AhcText(a, d, x, row), 10, {},
                      static_cast<int>(GetCKColorDef(d.Kisi.KCCode, 0)),
                      static_cast<int>(ShozokuColor(d.Kisi.KCArea)));
    case kAdenKinryo:
      return AhcTagged(t.HtmlTdNowrapCenter, AhcText(a, d, x, row));
    case kAdenTrainer:
      return HtmlCell(TrimBlanks(d.Chok.KCName.view()), 10, {},
                      static_cast<int>(GetCKColorDef(d.Chok.KCCode, 1)),
                      static_cast<int>(ShozokuColor(d.Chok.KCArea)));
    case kAdenBirthYear:
    case kAdenGradeCode:
      return "<TD>" + HtmlEscape(AhcText(a, d, x, row)) + "</TD>";
    case kAdenBirthday:
      return "<TD>" + HtmlEscape(AhcOrBlank(d.Birthday)) + " </TD>";
    case kAdenTrackCode:
    case kAdenClassCode:
    case kAdenWeightRuleCode:
    case kAdenRunners:
    case kAdenRaceSymbolCode:
    case kAdenSexCode:
    case kAdenHorseSymbolCode:
    case kAdenMinaraiCode:
    case kAdenTrainerTozaiCode:
    case kAdenNichiji:
    case kAdenNoMark:
    case kAdenTrackCodeJv:
      return AhcTagged(t.HtmlTdRight, AhcText(a, d, x, row));
    case kAdenScratched:
      // The same order value of 100 that marks a scratched runner in the odds cells.
      return d.Order == 100 ? HtmlCell(SJ(u8"消"), 2, "red") : AhcEmpty();
    default:
      break;
  }
  // These eight items share one builder and are told apart by number there.
  if (AhcWithin(x, 183, 190)) return AhcSeriesOdds(a, d, x);
  std::string cell;
  // The text is handed over as a function so that it is built just when a cell asks for it. It
  // captures by reference and must not be kept beyond this call.
  if (AdenHtmlTableCell(
          a, d, x, o, [&] { return AhcText(a, d, x, row); }, &cell))
    return cell;
  return AhcGridCell(a, d, x, row, o);
}

}  // namespace zelq
