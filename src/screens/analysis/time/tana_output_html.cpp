// The HTML cells of the race list's items in the screen-image output.
#include <algorithm>
#include <array>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/code_chars.h"
#include "foundation/code_colors.h"
#include "foundation/csv_fields.h"
#include "foundation/date_texts.h"
#include "foundation/html_pieces.h"
#include "foundation/mark_colors.h"
#include "foundation/number_texts.h"
#include "foundation/output_ids.h"
#include "foundation/race_key_text.h"
#include "foundation/race_keys.h"
#include "foundation/run_texts.h"
#include "foundation/running_style.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "foundation/width_convert.h"
#include "screens/analysis/time/tana_commands.h"
#include "screens/analysis/time/tana_items.h"
#include "screens/analysis/time/tana_output.h"
#include "screens/analysis/time/tana_output_values.h"
#include "userdata/course_groups.h"
#include "userdata/external_index_format.h"
#include "userdata/marks_horse.h"
#include "userdata/marks_race.h"

namespace zelq {

namespace {

// Serves as a case label in TanaHtmlValue, so it has to differ from the kTana constants listed
// there; an equal value would not compile.
constexpr int kHtmlItemWinner = 8;

// The opener brings the complete opening tag and only the closing tag is added here. The value
// gets escaped, so pass plain text: markup handed in would show up literally.
std::string TdOf(const std::string& opener, std::string_view value) {
  return opener + HtmlEscape(value) + "</TD>";
}

// Stands in for missing values with a full-width blank, so the cell is not left without content.
// The string is built on the first call and shared afterwards; callers that return std::string
// copy it.
const std::string& OutEmptyCell() {
  static const std::string cell = "<TD>" + SJ(u8"　") + "</TD>";
  return cell;
}

}  // namespace

// Returns finished cells, tags included; the lap list is the one item that yields several. The
// tests run in order: split items, positive items, the switch, the two number ranges, then the
// screen's text in a right-aligned cell. An item accepted by an earlier test never reaches a later
// one, so a new case has no effect for items that SplitItem or PositiveItem takes.
std::string TanaHtmlValue(const TanaRec& r, int item, const TanaCellContext& ctx) {
  using namespace tana_values;
  const HtmlCellTags& t = HtmlTags();
  if (SplitItem(item)) {
    const int split = TanaSplitOf(r, item);
    return KnownTenths(split) ? HtmlCell(Tenths31(split), 3) : OutEmptyCell();
  }
  if (PositiveItem(item)) {
    const double v = PositiveValue(r, item);
    if (v <= 0) return OutEmptyCell();
    // Items 34 and 37 alone borrow the font colour that the screen cell computes; the others pass
    // 0.
    const int font = item == 34 || item == 37 ? static_cast<int>(TanaCellOf(r, item, ctx).font) : 0;
    return HtmlCell(StrFormat("%4.2f", v), 3, {}, 0, font);
  }
  switch (item) {
    case kTanaDate:
      return TdOf(t.HtmlTdNowrap, Date6ToDotText(Date6(r)));
    case kTanaMeeting:
      return TdOf(t.HtmlTdNowrap, RaceKeyText(r.RaceKey, 10));
    case kTanaAge:
      return HtmlCell(OutScreenText(r, item, ctx), 12,
                      r.RaceType == 11   ? "red"
                      : r.RaceType == 12 ? "blue"
                                         : "");
    case kTanaRaceName:
    case kTanaClass:
    case kTanaDateS:
      return TdOf(t.HtmlTdNowrap, OutScreenText(r, item, ctx));
    case kHtmlItemWinner:
      return TdOf(t.HtmlTdNowrap, StripSpacesIfOpt(r.WinnerName, 18));
    case kTanaGoing:
      return HtmlCell(OutScreenText(r, item, ctx), 2, r.Baba >= 3 ? "blue" : "");
    case kTanaRunners:
      return TdOf(t.HtmlTdRight, StrFormat("%1d", r.Tosu));
    case kTanaMargin12:
      return TdOf(t.HtmlTdRight, Tenths31(r.Diff12));
    case kTanaMargin23:
      return TdOf(t.HtmlTdRight, Tenths31(r.Diff23));
    case kTanaLapTimes:
      return TdOf(t.HtmlTdNowrap, OutScreenText(r, item, ctx));
    // Twenty cells come back whatever the number of laps, so the columns to the right stay in
    // place: a race with 6 laps gives 6 filled and 14 empty cells. The loop uses the literal 20,
    // so r.Lap must hold at least that many entries.
    case kTanaLapTimesS: {
      std::string cells;
      for (int k = 0; k < 20; ++k) {
        const int lap = r.Lap[static_cast<size_t>(k)];
        cells += lap > 0 ? "<TD>" + Tenths31(lap) + "</TD>" : std::string("<TD></TD>");
      }
      return cells;
    }
    case kTanaWeather:
      return HtmlCell(OutScreenText(r, item, ctx), 12, {}, 0, 0,
                      r.Tenko >= 3 && r.Tenko <= 6 ? "aqua" : "");
    case kTanaPci3:
    case kTanaRpci: {
      // The stored number is in tenths, and PciColor gets it in whole units: 523 becomes 52.3.
      const int v = item == 31 ? r.Pci3 : r.RPci;
      if (!KnownTenths(v)) return OutEmptyCell();
      return HtmlCell(Tenths31(v), 3, {}, static_cast<int>(PciColor(0, v / 10.0f)));
    }
    case kTanaRaceMark1:
    case kTanaRaceMark2:
    case kTanaRaceMark3: {
      // RaceMarkPart returns the text and writes the colour code through the pointer. Both the
      // cell colour and the text colour are derived from that one code.
      int code = 0;
      const std::string mark = RaceMarkPart(r, item, &code);
      if (mark.empty()) return OutEmptyCell();
      return HtmlCell(mark, 112, {}, static_cast<int>(CellColorOfCode(code)),
                      static_cast<int>(CellTextColorOfCode(code)));
    }
    case kTanaRaceCommentS:
    case kTanaWinnerForecastCommentS:
    case kTanaWinnerResultCommentS:
    case kTanaWinnerKolCommentS:
    case kTanaWinnerKolNextMemoS: {
      // The text is already escaped by HtmlEscapeLines, so the cell is put together by hand; TdOf
      // would escape it a second time.
      const std::string text = TanaCommentText(r, item);
      return "<TD>" + (text.empty() ? SJ(u8"　") : HtmlEscapeLines(text)) + "</TD>";
    }
    case kTanaRaceId:
      return TdOf(t.HtmlTdNowrap, RaceIdForText(RaceIdOf(r)));
    case kTanaRank:
      // The number comes from the row in the list and not from the record, so the same race gets
      // another rank when the list is ordered differently.
      return HtmlCell(StrFormat("%1d", ctx.gridRow), 2, "white", 0, 0, "blue");
    case kTanaSurface:
    case kTanaDistance:
      // Only the two lowest bits of Flags decide the colour: 4 & 3 is 0 and gives blue, 5 & 3 is 1
      // and gives none.
      return HtmlCell(OutScreenText(r, item, ctx), 2, (r.Flags & 3) == 0 ? "blue" : "");
    case kTanaCourseKubun:
      return TdOf(t.HtmlTdCenter, r.CourseKubun.empty() ? SJ(u8"　") : r.CourseKubun);
    case kTanaTrackCode:
      return TdOf(t.HtmlTdRight, StrFormat("%1d", static_cast<int>(r.Flags)));
    case kTanaClassCode:
      return TdOf(t.HtmlTdRight, StrFormat("%1d", static_cast<int>(r.Class)));
    case kTanaAgeLimitCode:
      return TdOf(t.HtmlTdRight, StrFormat("%1d", r.RaceType));
    case kTanaWeightRuleCode:
      return TdOf(t.HtmlTdRight, StrFormat("%1d", r.JuryoType));
    case kTanaDecisiveMoves: {
      std::string markup;
      for (int s = 1; s <= 3; ++s) {
        if (s > 1) markup += "-";
        const std::vector<TanaPiece> pieces = TanaStylePieces(r);
        // The pieces alternate between letter and dash, so the letters for s = 1, 2, 3 sit at 0, 2
        // and 4. TanaStylePieces therefore has to return at least five pieces.
        const std::string letter = pieces[static_cast<size_t>((s - 1) * 2)].text;
        const std::string font = StyleFont(StyleOf(r, s));
        markup += font.empty() ? HtmlEscape(letter)
                               : "<FONT COLOR=\"" + font + "\">" + HtmlEscape(letter) + "</FONT>";
      }
      // The letters were escaped one by one and may carry FONT tags, hence the call that takes
      // markup.
      return HtmlCellMarkup(markup, 10);
    }
    case kTanaPassing1:
    case kTanaPassing2:
    case kTanaPassing3: {
      std::string text;
      for (size_t k = 0; k < 4; ++k) {
        if (k > 0) text += "-";
        // The same item - 49 selects the row of Corner and the style that colours the text, so the
        // three passing items must keep consecutive numbers.
        const int c = r.Corner[static_cast<size_t>(item - 49)][k];
        // Positions are zero-padded to two digits, and zero or less becomes the placeholder: 3, 3,
        // 0, 1 gives 03-03-, the placeholder, then -01.
        text += c > 0 ? StrFormat("%2.2d", c) : EmptyPosition();
      }
      return HtmlCell(text, 13, StyleFont(StyleOf(r, item - 49)));
    }
    case kTanaDiff3f:
    case kTanaDiff4f:
    case kTanaDiff5f:
    case kTanaHosei9: {
      const std::string v = TanaCellOf(r, item, ctx).text;
      return v.empty() ? OutEmptyCell() : TdOf(t.HtmlTdRight, v);
    }
    case kTanaNinkiTop3: {
      std::string text;
      for (int s = 1; s <= 3; ++s) {
        if (s > 1) text += "-";
        text += r.Ninki[s] > 0 ? StrFormat("%2.2d", r.Ninki[s]) : EmptyPosition();
      }
      return HtmlCell(text, 13);
    }
    case kTanaWinnerLast3fPointDiff: {
      // A negative gap means there is no value, while 0 is a real result and is shown.
      if (r.AgariGap < 0) return OutEmptyCell();
      // The limits are in tenths and the first match wins: 0 to 2, 3 to 6, 7 to 10, and no colour
      // above that. A gap of 5 prints as 0.5 on #80ffff.
      const char* bg = r.AgariGap <= 2    ? "#ffff80"
                       : r.AgariGap <= 6  ? "#80ffff"
                       : r.AgariGap <= 10 ? "#80ff80"
                                          : "";
      return HtmlCell(StrFormat("%5.1f", r.AgariGap / 10.0), 2, {}, 0, 0, bg);
    }
    case kTanaCourseMark:
    case kTanaCourseGroup: {
      const std::string codes = CourseGroupsOfCourse(RaceIdOf(r), r.Kyori, r.TrackCode);
      if (codes.empty()) return OutEmptyCell();
      // Both helpers return HTML, so the cell is joined directly instead of through TdOf, which
      // would escape their tags.
      return t.HtmlTdNowrap +
             (item == 72 ? CourseGroupLabelsHtml(codes) : CourseGroupNamesHtml(codes)) + "</TD>";
    }
    case kTanaWinnerExtIndex:
    case kTanaWinnerExtRank:
    case kTanaExtIndexDiff: {
      if (!ExtShown(r, item, ctx)) return OutEmptyCell();
      // The background follows the external rank for all three items, also where the cell shows
      // the index or the difference.
      const char* bg = r.ExtRank == 1   ? "yellow"
                       : r.ExtRank == 2 ? "aqua"
                       : r.ExtRank == 3 ? "lime"
                                        : "";
      const std::string v = item == 82 ? StrFormat("%1d", r.ExtRank) + SJ(u8"位")
                                       : ExtText(r, item, ctx, item == 81 ? 6 : 1);
      return HtmlCell(v, 13, {}, 0, 0, bg);
    }
    default:
      break;
  }
  if (item >= 84 && item <= 95) {
    const int k = TanaLapIndexOf(r, item);
    // The index is tested before r.Lap is read; the short-circuit order keeps an index outside the
    // array from being used.
    if (k < 0 || k >= kTanaLaps || !KnownTenths(r.Lap[static_cast<size_t>(k)]))
      return OutEmptyCell();
    return HtmlCell(Tenths31(r.Lap[static_cast<size_t>(k)]), 3);
  }
  if (item >= 99 && item <= 106) {
    std::string text;
    for (int s = 1; s <= 3; ++s) {
      // item - 98 turns items 99 to 106 into mark numbers 1 to 8. Copying the trimmed view into a
      // string keeps the text valid after this statement, even if the mark was returned as a
      // temporary.
      std::string mark(TrimView(GetUmaMarkOfHorse(r.RaceKey, r.TopUmaban[s], item - 98)));
      if (mark.empty()) mark = SJ(u8"　");
      // The three marks are joined without a separator, so a one-byte mark gets a trailing space
      // and a missing one a full-width blank; otherwise the following marks would shift and seem
      // to belong to another horse.
      if (mark.size() == 1) mark += " ";
      text += mark;
    }
    return HtmlCell(text, 10);
  }
  // 6, 7, 10, 12-19, 69, 70: right, the screen's text.
  return TdOf(t.HtmlTdRight, OutScreenText(r, item, ctx));
}

}  // namespace zelq
