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
#include "screens/racelist/dlog_list_cells.h"
#include "screens/racelist/dlog_list_columns.h"
#include "screens/racelist/dlog_list_item_parts.h"
#include "screens/racelist/dlog_list_items.h"
#include "screens/racelist/output/dlog_list_item_output.h"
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

// Says which opening tag an item takes when neither NamedCell nor MoreCell has a rule for it.
// kNone is the signal to AppendListItemHtml to build the cell through SpecCell with the grid's
// colours instead.
enum class Opener { kNone, kR, kNWR, kNW, kNWC, kC, kTD };

// The numeric ranges are tested before the switch, so a range wins for an item number that both
// would match. An item that falls through to kNone still gets written, only with font and
// background taken from the grid.
Opener OpenerOf(int item) {
  if ((item >= 29 && item <= 34) || (item >= 97 && item <= 103) || (item >= 193 && item <= 198) ||
      (item >= 111 && item <= 116) || (item >= 105 && item <= 107)) {
    return Opener::kR;
  }
  if ((item >= 152 && item <= 155) || (item >= 200 && item <= 203)) return Opener::kNW;
  switch (item) {
    case kListRunners: case kListUmaban: case kListPrize: case kListBodyWeight: case kListAve3f:
    case kListCareer: case kListRunsBack: case kListHosei9: case kListTrackCodeJv:
    case kListCorners: case kListAddedPrize:
    case kListPlaceVoteNinki: case kListPrevRunners: case kListPrevUmaban: case kListPrevBodyWeight:
    case kListPrevTrackCode: case kListPrevClassCode: case kListPrevAve3f: case kListPrevStarters:
    case kListPrevTrackCodeJv: case kListPrevHosei9:
      return Opener::kR;
    case kListRaceNo: case kListPrevRaceNo: case kListWeightChange: case kListPrevWeightChange:
    case kListMarketPrice: case kListDaysOld: case kListKinryoWeightRatio: return Opener::kNWR;
    case kListRaceName: case kListPrevRaceName: case kListBirthday: case kListHorseSymbol:
    case kListRaceIdNew: case kListRaceIdOld: case kListPrevRaceIdNew: case kListPrevRaceIdOld:
    case kListPrevRaceIdNoUmaban: case kListKettoNum: case kListJockeyCode:
    case kListPrevJockeyCode:
    case kListTrainerCode: case kListSexLimit: case kListDesignation: case kListWeightRule:
    case kListPrevWeightRule: case kListMarket: case kListDateDots: case kListStartTime:
      return Opener::kNW;
    case kListColour: case kListClassName: case kListPrevClassName: case kListStdTime:
    case kListPrevStdTime: case kListDateS: case kListPrevDateS: return Opener::kNWC;
    case kListArrowRight: case kListArrowLeft: return Opener::kC;
    case kListDate: case kListPrevDate: case kListRaceSymbolCode: case kListPrevRaceSymbolCode:
    case kListRaceIdNoUmaban: return Opener::kTD;
    default: return Opener::kNone;
  }
}

// Gives only the opening half of a cell; the caller must add the closing TD itself. The default
// branch serves kTD, and the caller does not ask for kNone.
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

// The blank is converted once and kept in a static, so the returned reference stays valid and can
// be used freely in concatenations.
const std::string& FullBlank() {
  static const std::string kBlank = SJ(u8"　");
  return kBlank;
}

// The standard colours by their HTML names; empty for any other colour.
std::string_view ColourName(Color c) {
  // An empty result is the callers' cue to pass the colour as a number instead. The views point at
  // string literals, so they outlive the call.
  switch (c) {
    case kRed: return "red";
    case kBlue: return "blue";
    case kSilver: return "silver";
    case kGray: return "gray";
    case kYellow: return "yellow";
    case kAqua: return "aqua";
    case kLime: return "lime";
    default: return {};
  }
}

std::string HtmlTrim(std::string_view t) { return std::string(TrimBlanks(t)); }

// The value an opener item writes.
std::string OpenerValue(const ListItemOut& in, const OS_UD& r, const std::string& text) {
  // The text arrives untrimmed, because some items must keep the grid's padding while the default
  // trims. The codes and the weight rule are read from r, which for a previous-run item is the
  // previous run and not the list row.
  switch (in.item) {
    case kListWeightChange: case kListPrevWeightChange:
      // The text is trimmed first and then right-aligned to at least three characters, so "+4"
      // becomes " +4" while "+12" stays as it is.
      return StrFormat("%3s", HtmlTrim(text).c_str());
    case kListHosei9: case kListAddedPrize: return text;
    case kListWeightRule: case kListPrevWeightRule:
      // The weight rule sits in the high four bits of OSJoken: a value of 0x23 gives 2. The low
      // bits play no part here.
      return std::string(WeightTypeText(static_cast<uint8_t>(r.OSJoken >> 4)));
    case kListRaceIdNew: case kListRaceIdOld: case kListPrevRaceIdNew: case kListPrevRaceIdOld:
    case kListRaceIdNoUmaban: case kListPrevRaceIdNoUmaban: return RaceIdForText(text);
    case kListKettoNum: return UmaIdForText(text);
    case kListJockeyCode: case kListPrevJockeyCode: return KisiCodeForText(r.OSKisi.KCCode);
    case kListTrainerCode: return ChokCodeForText(r.OSChok.KCCode);
    case kListHorseSymbol: case kListSexLimit: {
      const std::string t = HtmlTrim(text);
      // An empty result would make the caller drop this cell's own opener and write the plain
      // blank cell, so a full-width blank stands in for it.
      return t.empty() ? FullBlank() : t;
    }
    default: return HtmlTrim(text);
  }
}

// Carries the grid's result through the cell rules in two forms: cell.text keeps its padding for
// rules that need the widths or parse the text, and text is the trimmed copy used for display and
// for tests on emptiness.
struct Painted {
  ListCell cell;
  std::string text;  // the grid's text, trimmed
};

// Runs the grid's own painter for the item so that the HTML shows the same text and colours. It
// dereferences in.state and in.source, so AppendListItemHtml has to check both first. The base
// background passed in matters later: a cell that comes back with that same colour counts as
// unpainted.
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
  // The skip marker is an instruction to the grid and not a text, so it has to go before the
  // trimmed copy is taken, or it would be printed in the cell.
  if (p.cell.text == kListSkip) p.cell.text.clear();
  p.text = HtmlTrim(p.cell.text);
  // Items 63-65 keep their dashes: they have a cell of their own for them.
  if (!(in.item >= 63 && in.item <= 65) && IsGridNoValueMark(in.item, p.text)) {
    // Both forms are cleared together because later rules read one or the other; clearing just one
    // would let the no-value mark through for some items.
    p.cell.text.clear();
    p.text.clear();
  }
  return p;
}

// A font colour of the standard names goes by name, another one by value;
// black and the grid's own maroon give no FONT tag.
void FontOf(const ListCell& c, std::string& name, int& value) {
  name = std::string(ColourName(c.font));
  // At most one of name and value is set. Teal and green are dropped in the same way as maroon,
  // and a value of 0 means no font colour.
  value = name.empty() && c.font != list_items::kMaroon && c.font != list_items::kTeal &&
                  c.font != list_items::kGreen
              ? static_cast<int>(c.font)
              : 0;
}

// The corner text of items 22, 209, 50 and 210.
std::string CornerCellText(const OS_UD& r, int from, size_t width) {
  // The argument from is a corner number starting at 1, hence corners[i - 1] below. A corner of 0
  // has no position and is filled with blanks, so that the later corners stay in their places.
  const bool fullBlank = Shared().TextOut.EnvFlag.IsOn(17);
  const int corners[4] = {r.OSCorner1, r.OSCorner2, r.OSCorner3, r.OSCorner4};
  std::string t;
  for (int i = from; i <= 4; ++i) {
    const int v = corners[i - 1];
    t += v != 0 ? StrFormat("%2.2d-", v) : (fullBlank ? " " + FullBlank() : std::string("  "));
  }
  // Cutting to width also removes the last dash. Corners 3, 5, 4, 2 give "03-05-04-02-", 12 bytes,
  // which the width 11 cuts to "03-05-04-02"; from corner 2 on, the 9 bytes "05-04-02-" are cut to
  // 8.
  t = FitBytes(t, width);
  if (fullBlank) t = FullBlank() + t;
  // With all corners blank the padding collapses to one full-width blank, so the cell still has a
  // content.
  if (StripSpaces(t, 14).empty()) t = FullBlank();
  return t;
}

bool HtmlHoldsRun(const OS_UD* z) { return ListPrevRunHoldsRun(z); }

// Item 39 where the previous-run entry holds no run.
HtmlMarkup MissingPrevRunCell(const OS_UD& r, const ListItemState& st) {
  // The order of the tests decides the label, since a row can meet several. The value -992 goes
  // first and reads "not updated?"; a missing next race counts only when zenLoaded is 2 and reads
  // "not run yet"; a known previous race id without its run reads "unknown"; what remains reads as
  // a first start or other case. Here r is the list row, as there is no previous run to read.
  if (r.OSKankaku == -992) return HtmlMarkup::Cell(SJ(u8"(未更新？)"), kNowrap, "red");
  if (st.zenLoaded == 2 && TrimBlanks(r.OSNextRaceId.view()).empty()) {
    return HtmlMarkup::Cell(SJ(u8"(未走)"), kNowrap, "blue");
  }
  if (!TrimBlanks(r.OSPrevRaceId.view()).empty()) return HtmlMarkup::Cell(SJ(u8"(不明)"), kNowrap, "silver");
  return HtmlMarkup::Cell(SJ(u8"(初出走他)"), kNowrap, "blue");
}

// Works in two modes. With separateComments the text is collected in row.commentLine and the row
// itself gets no cell; otherwise the comment is an ordinary cell in row.line. Item 234 stays in
// the row in both modes.
void CommentCell(const ListItemOut& in, const std::string& text, ListHtmlRow& row) {
  if (row.separateComments && in.item != 234) {
    if (text.empty()) return;
    // The break goes in only when something is already collected, so the comment line neither
    // starts nor ends with one.
    if (!row.commentLine.empty()) row.commentLine += HtmlMarkup::Tag("<BR>");
    const std::string name = ListItemName(in.item);
    row.commentLine += HtmlMarkup::Tag("<B>[") +
                       HtmlMarkup::Text(RelabelPrevRunText(HtmlTrim(name), in.state->zenLoaded, in.state->listMode)) +
                       HtmlMarkup::Tag("]</B>") + HtmlMarkup::Text(FullBlank() + text);
    return;
  }
  if (text.empty()) {
    // Unlike in the separate mode, an empty comment must still write a cell here, or the cells
    // after it would move one column to the left.
    row.line += HtmlMarkup::Tag("<TD>") + HtmlMarkup::Text(FullBlank()) + HtmlMarkup::Tag("</TD>");
    return;
  }
  // The length is taken from the source's comment text and not from the painted text. From 3 to 36
  // bytes the cell must not wrap; at 37 bytes it takes the plain opener, so that a long comment
  // can break over lines.
  const size_t raw = in.source->CommentItemText(in.item, in.rowIndex).size();
  const HtmlMarkup open = raw > 36 || raw < 3 ? HtmlMarkup::Tag("<TD>") : HtmlMarkup::Tag(HtmlTags().HtmlTdNowrap);
  row.line += open + HtmlMarkup::Text(text) + HtmlMarkup::Tag("</TD>");
}

// The named cells; false for an item without a rule of its own here.
bool NamedCell(const ListItemOut& in, const OS_UD& r, const Painted& p, HtmlMarkup& cell) {
  // Returning true means only that the item has a rule here. If cell is left untouched,
  // AppendListItemHtml writes the blank cell, and many cases below return early for just that
  // purpose. False passes the item on to MoreCell.
  const ListCell& c = p.cell;
  const std::string& t = p.text;
  const int item = in.item;
  const int backColor = Shared().MainWindow.BackColor;
  // Paint handed the window's background to the painter, so an equal colour means the grid did not
  // colour this cell. It becomes 0, and the HTML then carries no background of its own.
  const int paintedBack = static_cast<int>(c.back) == backColor ? 0 : static_cast<int>(c.back);
  switch (item) {
    case kListMarked:
      if ((r.OSRowFlag & kRowFlagMarked) != 0) cell = HtmlMarkup::Cell(SJ(u8"★"), kCentre, "red");
      return true;
    case kListMeeting: case kListPrevMeeting: {
      const int place = list_items::PlaceNumber(r);
      if (item == 37) {
        // For item 37 the run's course code is compared with that of the list row, and the same
        // course is shaded yellow. The other meeting item ignores this and goes by the place
        // number: 1 to 10 plain, others in blue.
        const bool same = r.OSJyoCD.view() == in.row->OSJyoCD.view();
        cell = HtmlMarkup::Cell(t, kLeft, {}, 0, 0, same ? "yellow" : "");
      } else if (place >= 1 && place <= 10) {
        cell = HtmlMarkup::Tag(HtmlTags().HtmlTdNowrap) + HtmlMarkup::Text(t) + HtmlMarkup::Tag("</TD>");
      } else {
        cell = HtmlMarkup::Cell(t, kLeft, "blue");
      }
      return true;
    }
    case kListHorseName: case kListHorseNameS: {
      const bool check = CheckHorses().FindCheckHorse(r.OSUma.UXCode.view()) >= 0;
      // Item 5 takes the name from the horse record, while the other name item keeps the text the
      // grid painted.
      const std::string name = item == 5 ? HtmlTrim(r.OSUma.UXName.view()) : t;
      cell = HtmlMarkup::Cell(name, kNowrap, {}, 0, 0, check ? "aqua" : "");
      return true;
    }
    case kListSexAge:
      cell = HtmlMarkup::Cell(t, kNowrap, {}, 0, static_cast<int>(c.font)); return true;
    case kListJockey: case kListJockeyS: case kListTrainer: case kListTrainerS:
    case kListPrevJockey: case kListPrevJockeyS: {
      std::string text = t;
      // The grid marks a changed trainer; the written list the trainer's other runners.
      if (item == 19) text = (r.OSDoukyu != 0 ? "*" : "") + HtmlTrim(std::string_view(c.text).substr(1));
      // Items 67 and 68 take the name from the run's record, trimmed and then fitted to 8 bytes,
      // in place of the grid's text.
      if (item == 67 || item == 68) text = FitBytes(HtmlTrim(item == 67 ? r.OSKisi.KCName.view() : r.OSChok.KCName.view()), 8);
      // Alignment codes are added together: kNowrap + kRight is 10 + 3 = 13, a right-aligned cell
      // that does not wrap.
      const int code = item == 69 ? kNowrap + kRight : kNowrap;
      cell = HtmlMarkup::Cell(HtmlTrim(text), code, {}, paintedBack, static_cast<int>(c.font));
      return true;
    }
    case kListKinryo: case kListPrevKinryo:
      cell = HtmlMarkup::Cell(t, kNowrap + kCentre, (r.OSJoken >> 4) == 1 ? "blue" : "");
      return true;
    case kListHorseMark1: case kListHorseMark2: case kListHorseMark3: case kListHorseMark4:
    case kListHorseMark5: case kListHorseMark6: case kListHorseMark7: case kListHorseMark8:
    case kListPrevHorseMark1: case kListPrevHorseMark2: case kListPrevHorseMark3:
    case kListPrevHorseMark4: case kListPrevHorseMark5: case kListPrevHorseMark6:
    case kListPrevHorseMark7: case kListPrevHorseMark8:
      // An empty mark is replaced by a full-width blank, so the item keeps its centred cell. The
      // race marks below instead leave cell untouched when empty and fall back to the plain blank
      // one.
      cell = HtmlMarkup::Cell(t.empty() ? FullBlank() : t, kCentre, {}, 0, static_cast<int>(c.font));
      return true;
    case kListRaceMark1: case kListRaceMark2: case kListRaceMark3: case kListPrevRaceMark1:
    case kListPrevRaceMark2: case kListPrevRaceMark3:
      if (!t.empty()) cell = HtmlMarkup::Cell(t, 100 + kNowrap + kCentre, {}, static_cast<int>(c.back), static_cast<int>(c.font));
      return true;
    case kListNinki: case kListPrevNinki:
      // With OSIjyo from 1 to 3, or without a popularity, the cell stays blank. Otherwise the
      // number comes straight from the record, so the grid's formatting does not matter.
      if ((r.OSIjyo >= 1 && r.OSIjyo <= 3) || r.OSNinki == 0) return true;
      cell = HtmlMarkup::Tag(HtmlTags().HtmlTdRight) + HtmlMarkup::Text(std::to_string(r.OSNinki)) + HtmlMarkup::Tag("</TD>");
      return true;
    case kListChakujun: case kListPrevChakujun: {
      // The colour follows the position the list shows, as ShownPosition works it out from the
      // state. Positions 1, 2 and 3 have their own colours; silver covers everything else,
      // including 0.
      const int pos = list_items::ShownPosition(r, *in.state);
      const char* back = pos == 1 ? "yellow" : pos == 2 ? "aqua" : pos == 3 ? "lime" : "silver";
      cell = HtmlMarkup::Cell(t, kCentre, {}, 0, 0, back);
      return true;
    }
    case kListDistance: case kListPrevDistance: case kListDistanceS:
      cell = HtmlMarkup::Cell(t, item == 71 ? kNowrap + kCentre : kNowrap, {}, 0, static_cast<int>(c.font));
      return true;
    case kListGoing: case kListPrevGoing:
      cell = HtmlMarkup::Cell(t, kCentre, r.OSBaba == 3 || r.OSBaba == 4 ? "blue" : ""); return true;
    case kListTime: case kListPrevTime: case kListTimeS: case kListPrevTimeS: {
      // The range here starts at 2, while the going cell above turns blue only for 3 and 4. A
      // record time overrides the blue with red.
      std::string font = r.OSBaba >= 2 && r.OSBaba <= 4 ? "blue" : "";
      HtmlMarkup inner = HtmlMarkup::Text(t);
      if (r.OSRecordKubun != 0) {
        font = "red";
        inner = HtmlMarkup::Tag("<B>") + inner + HtmlMarkup::Tag("</B>");
      }
      // The inner part already holds markup for bold type, so it goes through CellOf; Cell takes
      // plain text. The lime background depends on OSFukaTime alone and can appear together with
      // either font colour.
      cell = HtmlMarkup::CellOf(inner, kCentre, font, r.OSFukaTime != 0 ? static_cast<int>(kLime) : 0);
      return true;
    }
    case kListTimeMargin: case kListPrevTimeMargin:
      cell = HtmlMarkup::Cell(t, kNowrap + kRight, {}, 0, 0, r.OSNyusen == 1 ? "yellow" : ""); return true;
    case kListPassing: case kListCorners1To4: case kListPrevPassing: case kListPrevCorners1To4: {
      const bool four = item == 209 || item == 210;
      const int s = r.OSKyakusitu;
      // Four corners start at corner 1 and need 11 bytes; the shorter form starts at corner 2 and
      // needs 8. Both widths leave no room for the last dash.
      cell = HtmlMarkup::Cell(CornerCellText(r, four ? 1 : 2, four ? 11 : 8), kNowrap + kRight,
                              s == 0 ? "red" : (s == 1 || s == 4) ? "blue" : "");
      return true;
    }
    case kListLast3f: case kListPrevLast3f: {
      // Without a time the column is the plain blank cell.
      if (r.OSAgari < 1 || r.OSAgari > 998) return true;
      int back = 0;
      std::string font;
      // Jump races get neither a rank colour nor the gray font. In other races ranks 1 to 3 colour
      // the background, rank 0 turns the font gray, and rank 4 or lower is plain.
      if (!list_items::IsJumpRace(r)) {
        const int rank = r.OSAgariRank;
        back = rank == 1 ? static_cast<int>(kYellow) : rank == 2 ? static_cast<int>(kAqua) : rank == 3 ? static_cast<int>(kLime) : 0;
        if (rank == 0) font = "gray";
      }
      // OSAgari counts tenths, so 345 is written as "34.5".
      cell = HtmlMarkup::Cell(StrFormat("%3.1f", r.OSAgari / 10.0), kRight, font, back);
      return true;
    }
    case kListPci: case kListPrevPci:
      if (r.OSPci == 0) return true;
      // Only the grid's red survives; every other font colour is written as silver.
      cell = HtmlMarkup::Cell(t, kLeft, c.font == kRed ? "red" : "silver");
      return true;
    case kListBlinker: case kListPrevBlinker:
      cell = HtmlMarkup::Cell(t.empty() ? FullBlank() : t, kCentre, "blue"); return true;
    case kListWinPay:
      // A payout takes precedence over the odds. Without one, positive odds are shown in brackets,
      // so 2.5 gives "(2.5)"; with neither, the cell stays blank.
      if (r.OSPayTan > 0) cell = HtmlMarkup::Cell(std::to_string(r.OSPayTan), kRight, "red");
      else if (r.OSTanOdds > 0) cell = HtmlMarkup::Cell(StrFormat("(%3.1f)", r.OSTanOdds), kRight, "gray");
      return true;
    case kListInterval: {
      // This is read from the list row and not from r. Zero and values below -989 are not
      // intervals to show and give a full-width blank.
      const int k = in.row->OSKankaku;
      const std::string text = k == 0 || k < -989 ? FullBlank() : std::to_string(k);
      std::string back;
      if (in.state->listMode != 6 && k >= -989) {
        const int weeks = std::abs(k);
        // The sign is dropped for the comparison only. The longer limit must be tested first, or a
        // long layoff would already match the shorter one: with limits of 10 and 25, -30 is
        // written as "-30" on red and 12 on lime. List mode 6 gets no colour.
        if (weeks >= in.state->longLayoffWeeks) back = "red";
        else if (weeks >= in.state->layoffWeeks) back = "lime";
      }
      cell = HtmlMarkup::Cell(text, kRight, {}, 0, 0, back);
      return true;
    }
    case kListOwner: case kListRaceOwner: case kListBreeder: case kListSire: case kListDamSire:
    case kListDam: case kListBirthPlace:
    case kListSireType: case kListDamSireType: case kListDamType: case kListOwnerCheckType:
    case kListRaceOwnerCheckType: case kListBreederCheckType: {
      // Item 151 is let through with an empty text because it then writes the label for "unknown";
      // the other items here become the blank cell.
      if (t.empty() && item != 151) return true;
      std::string text = t;
      if (item == 151 && text.empty()) text = SJ(u8"(不明)");
      cell = HtmlMarkup::Cell(text, kNowrap, {}, paintedBack);
      return true;
    }
    case kListJockeyCheckType: case kListTrainerCheckType: case kListPrevJockeyCheckType: {
      // The check-type cells take the person's own colour and no font.
      const bool trainer = item == 207;
      const int back = static_cast<int>(GetCKColorDef(trainer ? r.OSChok.KCCode : r.OSKisi.KCCode, trainer ? 1 : 0));
      if (!t.empty()) cell = HtmlMarkup::Cell(t, kNowrap + kCentre, {}, back);
      return true;
    }
    case kListWeather: case kListAgeLimit: case kListWeekday: case kListDecisiveMove:
    case kListPrevDecisiveMove: case kListRunningStyle: case kListPrevRunningStyle: {
      std::string name;
      int value = 0;
      FontOf(c, name, value);
      if (item == 134 || item == 135 || item == 246 || item == 247) {
        // These four items write two of the names with a capital. HTML colour names ignore case,
        // so the colour is the same and only the written text differs.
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
  // The defaults are what SpecOf returns for an item it does not list: left-aligned, no wrapping,
  // and the background colour given by value.
  int code = kNowrap;
  bool backByName = false;
};

CellSpec SpecOf(int item) {
  switch (item) {
    case kListAverageSpeed: case kListAve3fSpeed: case kListLast3fSpeed: case kListMargin:
    case kListPlaceShare: case kListPrevPlaceShare: return {kNowrap + kRight, false};
    case kListLast3fRank: case kListPrevLast3fRank: case kListPci3: case kListPrevPci3:
    case kListRpci: case kListPrevRpci: case kListStarters: case kListLast3fPointDiff:
    case kListPrevLast3fPointDiff: case kListHoseiTime: case kListPrevHoseiTime:
    case kListPrevWinOdds: case kListAverageFurlong: case kListPrevAverageFurlong:
    case kListAgeKinryoDiff:
      return {kRight, false};
    case kListFullGate: return {kRight, true};
    case kListAgeLimit: case kListPlace: case kListPrevPlace: case kListPlaceOdds:
    case kListPrevPlaceOdds: return {kNowrap + kCentre, false};
    case kListWinOdds: case kListAddedTime: case kListPrevAddedTime: case kListJockeyAge:
    case kListTrainerAge: return {kNowrap + kCentre, true};
    case kListPrevPlaceNinki: case kListRunsAfterRest: case kListTurfLoop: return {kCentre, false};
    case kListRestriction: return {kLeft, false};
    default: return {};
  }
}

// Writes the background by name or by value, never both. With backByName a lime cell passes "lime"
// and the value 0; a colour without a standard name falls back to its number; the window's own
// background gives neither.
HtmlMarkup SpecCell(const ListCell& c, const std::string& text, CellSpec spec) {
  std::string font;
  int fontValue = 0;
  FontOf(c, font, fontValue);
  const int backColor = Shared().MainWindow.BackColor;
  const bool plainBack = static_cast<int>(c.back) == backColor;
  const std::string_view backName = spec.backByName && !plainBack ? ColourName(c.back) : std::string_view();
  const int backValue = plainBack || !backName.empty() ? 0 : static_cast<int>(c.back);
  return HtmlMarkup::Cell(text, spec.code, font, backValue, fontValue, backName);
}

// Items 216-219 and 224-227: the odds and the popularity, two cells.
HtmlMarkup TimingOddsCells(const ListCell& c, bool place) {
  // The values start at 0 because sscanf may stop early and leave the rest unset. It works on the
  // grid's text: "1.5-2.3 (4)" as place odds gives low 1.5, high 2.3 and popularity 4. A text that
  // cannot be read is thus written as "0.0" or "0.0-0.0".
  double low = 0, high = 0;
  int ninki = 0;
  const std::string t = c.text;
  const int got = place ? std::sscanf(t.c_str(), " %lf-%lf (%d)", &low, &high, &ninki)
                        : std::sscanf(t.c_str(), " %lf (%d)", &low, &ninki);
  const std::string odds = place ? StrFormat("%3.1f-%3.1f", low, high) : StrFormat("%3.1f", low);
  const int oddsCode = place ? kNowrap + kCentre : kNowrap + kRight;
  // The test for got <= 0 also covers the negative result sscanf gives for an empty text. This
  // branch writes two cells like the normal one, so the odds and popularity columns stay aligned.
  if (got <= 0 || ninki == 0) {
    return HtmlMarkup::Cell(odds, oddsCode, "silver") + HtmlMarkup::Cell(FullBlank(), kRight, "silver");
  }
  const int back = static_cast<int>(Top3Color(static_cast<uint8_t>(ninki), 0, 0));
  // A popularity without odds is shown in gray, in both cells.
  const std::string_view font = low == 0 ? std::string_view("gray") : std::string_view();
  return HtmlMarkup::Cell(odds, oddsCode, font, back) + HtmlMarkup::Cell(std::to_string(ninki), kRight, font, back);
}

// Items 211 and 213: each course group as its coloured label.
HtmlMarkup CourseGroupLabels(const OS_UD& r) {
  const std::string codes = CourseGroupsOfCourse(list_items::RaceDate8(r) + r.OSJyoCD.str(), r.OSKyori, r.OSTrackCD);
  // The result is a run of codes of four characters each. With less than one whole code the markup
  // stays empty, and AppendListItemHtml writes the blank cell.
  if (codes.size() < 4) return {};
  HtmlMarkup m = HtmlMarkup::Tag(HtmlTags().HtmlTdNowrap);
  for (size_t i = 0; i + 4 <= codes.size(); i += 4) {
    // In this form the second character is the colour code and up to four characters from the
    // third on are the label. The size checks here and at the label keep a short answer from being
    // read past its end; it gets colour '0' and an empty label.
    const std::string form = CourseGroupInfo(std::string_view(codes).substr(i, 4), 2);
    const int colour = CodeCharToInt(form.size() > 1 ? form[1] : '0');
    if (i > 0) m += HtmlMarkup::Tag("<BR>");
    // The format pads to six hex digits, as HTML needs: 0xff becomes "0000ff". Only numbers enter
    // these tags, while the label goes through the escaping Text below.
    m += HtmlMarkup::Tag(StrFormat("<SPAN style=\"BACKGROUND-COLOR:#%6.6x\">", RgbSwap(CellColorOfCode(colour))) +
                         StrFormat("<FONT COLOR=\"#%6.6x\">", RgbSwap(CellTextColorOfCode(colour))) + "[");
    m += HtmlMarkup::Text(form.size() > 2 ? form.substr(2, 4) : std::string());
    m += HtmlMarkup::Tag("]</FONT></SPAN>");
  }
  return m + HtmlMarkup::Tag("</TD>");
}

// Items 212 and 214: the names of the course groups.
HtmlMarkup CourseGroupNames(const OS_UD& r) {
  // Uses the same lookup and the same steps of four as the labels, so the names come out in the
  // same order, one per line and without colours.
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
  // Keeps NamedCell's contract: true with an untouched cell means a blank one, and false sends the
  // item to the opener and colour rules.
  const int item = in.item;
  switch (item) {
    case kListCheck: {
      const int type = CheckHorses().CheckHorseType(r.OSUma.UXCode.view());
      // A negative type means the horse has no check type, so the cell stays blank.
      if (type < 0) return true;
      cell = HtmlMarkup::Cell(CheckHorseList::CheckHorseTypeName(type), 100 + kCentre, {},
                              static_cast<int>(CheckHorseList::CheckHorseTypeColor(type)),
                              static_cast<int>(CheckHorseList::CheckHorseTypeFontColor(type)));
      return true;
    }
    case kListExtIndex: case kListExtIndexRank: case kListExtIndexDiff: {
      if (in.state->extIndexKind < 1) return true;
      // This can match only because Paint leaves the dashes of items 63 to 65 in place. The font
      // is tested too, so that "--" in another colour goes on to the rank colouring.
      if (p.cell.font == kSilver && p.text == "--") {
        cell = HtmlMarkup::Cell("--", item == 63 ? kRight : kCentre, "silver");
        return true;
      }
      const int rank = r.OSIndexRank;
      const char* back = rank == 1 ? "yellow" : rank == 2 ? "aqua" : rank == 3 ? "lime" : "";
      cell = HtmlMarkup::Cell(p.text, kNowrap + kRight, {}, 0, 0, back);
      return true;
    }
    case kListCourseMark: case kListPrevCourseMark: cell = CourseGroupLabels(r); return true;
    case kListCourseGroup: case kListPrevCourseGroup: cell = CourseGroupNames(r); return true;
    case kListJikeiWin1: case kListJikeiWin2: case kListJikeiWin3: case kListJikeiWin4:
      cell = TimingOddsCells(p.cell, false); return true;
    case kListJikeiPlace1: case kListJikeiPlace2: case kListJikeiPlace3: case kListJikeiPlace4:
      cell = TimingOddsCells(p.cell, true); return true;
    default: return false;
  }
}

}  // namespace list_html
using namespace list_html;

// Writes one item of a row. The rules are tried from the most special to the most general: missing
// data, missing previous run, comments, NamedCell, MoreCell, the openers and last the grid's own
// colours. An item without a value still gets a blank cell, so columns keep their places; only
// comments collected separately add none.
void AppendListItemHtml(const ListItemOut& in, ListHtmlRow& row) {
  const HtmlMarkup empty = HtmlMarkup::Tag("<TD>") + HtmlMarkup::Text(FullBlank()) + HtmlMarkup::Tag("</TD>");
  if (in.row == nullptr || in.state == nullptr || in.source == nullptr) {
    row.line += empty;
    return;
  }
  const bool prevItem = IsPrevRunItem(in.item);
  // This has to come before run is bound below, which dereferences in.prev for a previous-run
  // item.
  if (prevItem && !HtmlHoldsRun(in.prev)) {
    if (row.separateComments && IsListCommentItem(in.item)) return;
    // Item 39 explains why the run is missing, but only when there is a previous-run entry;
    // without one it gets the blank cell like the other items.
    if (in.item == 39 && in.prev != nullptr) row.line += MissingPrevRunCell(*in.row, *in.state);
    else row.line += empty;
    return;
  }
  const OS_UD& run = prevItem ? *in.prev : *in.row;
  const Painted p = Paint(in, Shared().MainWindow.BackColor);
  if (IsListCommentItem(in.item) || in.item == 234) {
    CommentCell(in, p.text, row);
    return;
  }
  HtmlMarkup cell;
  // The order matters: MoreCell is asked only when NamedCell declines, and a true from either ends
  // the search even if the cell is still empty.
  if (!NamedCell(in, run, p, cell) && !MoreCell(in, run, p, cell)) {
    const Opener o = OpenerOf(in.item);
    if (o != Opener::kNone) {
      // 86 and 123 write a full-width blank in their cell when empty.
      const bool blankCell = in.item == 86 || in.item == 123;
      // The trimmed text decides whether there is a value, but OpenerValue receives the padded
      // one. The check also stops the items that read codes from the record from writing one where
      // the grid shows nothing.
      const std::string value = p.text.empty() && !blankCell ? std::string() : OpenerValue(in, run, p.cell.text);
      if (!value.empty()) cell = OpenerTag(o) + HtmlMarkup::Text(value) + HtmlMarkup::Tag("</TD>");
    } else if (!p.text.empty()) {
      // The other items: their text with the grid's colours.
      // 221, 239 and 238 keep their widths ("%5.1f～%5.1f", "%6.1f").
      const bool wide = in.item == 221 || in.item == 239 || in.item == 238;
      // A lone "-" in item 163 counts as no value and leaves the blank cell. The wide items pass
      // the padded text, because the trimmed copy would lose their column widths.
      if (!(in.item == 163 && p.text == "-")) cell = SpecCell(p.cell, wide ? p.cell.text : p.text, SpecOf(in.item));
    }
  }
  row.line += cell.empty() ? empty : cell;
}

}  // namespace zelq
