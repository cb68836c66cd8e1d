/*
 * Builds the HTML of one race's result as Shift-JIS strings, working down from the race to the
 * runner to the cell. The full table takes its rows in finishing order through HtmlRunnerOfRow and
 * writes a fixed set of columns. The top list first turns its mode into a list of item numbers and
 * a row count, then has ListCell or RaceColumnCell write the cells. Titles and cells are produced
 * separately and meet by position alone, so a column has to be added, moved or dropped on both
 * sides. The top list also has the screen load horse-master and previous-run data before the cells
 * that read them; the other outputs use just the record or texts they are given.
 */
#include "screens/results/race/results_html_output.h"

#include <algorithm>

#include "foundation/blank_text.h"
#include "foundation/class_code.h"
#include "foundation/code_chars.h"
#include "foundation/code_colors.h"
#include "foundation/course_flags.h"
#include "foundation/date_texts.h"
#include "foundation/finish_codes.h"
#include "foundation/horse_ages.h"
#include "foundation/horse_codes.h"
#include "foundation/html_pieces.h"
#include "foundation/mark_colors.h"
#include "foundation/number_parse.h"
#include "foundation/number_texts.h"
#include "foundation/race_keys.h"
#include "foundation/race_names.h"
#include "foundation/racecourse.h"
#include "foundation/run_texts.h"
#include "foundation/run_times.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "foundation/weekdays.h"
#include "screens/results/race/results_output_options.h"
#include "screens/results/race/results_screen.h"
#include "screens/results/race/results_settings.h"
#include "userdata/check_lists_names.h"

namespace zelq {
namespace {

constexpr const char* kHtmlCrLf = "\r\n";
constexpr int kHtmlMasterItem = 27;    // a grid item that loads the horse master data
constexpr int kHtmlPrevRunItem = 64;   // a grid item that loads the previous run in detail

bool HtmlOptionOn(int pos) { return ResultsSettings().IsOn(pos); }

// The name field and its remainder are joined before escaping, so both parts go through HtmlEscape
// once. Callers insert the result as markup and must not escape it again.
std::string HtmlName18(const SU_SD& r) {
  return HtmlEscape(StripSpacesIfOpt(r.Horse.UXName.view(), 18) + r.NameRest);
}
// The age is worked out for the race's own year, so an old race shows the age the horse had then.
int HtmlAge(const S_SD& sd, const SU_SD& r) { return UmaAgeAtYear(r.Horse.UXCode.view(), sd.Year2); }

// The results table's colour of an affiliation; empty (no colour) above 3.
std::string_view HtmlAffiliationColor(uint8_t area) {
  // An unlisted code gives an empty view, which HtmlInColor turns into text without a FONT tag.
  switch (area) {
    case kShozokuNone: case kShozokuLocal: return "red";
    case kShozokuMiho: return "black";
    case kShozokuRitto: return "blue";
    default: return {};
  }
}

// Markup in a FONT tag of the colour, or bare without one.
std::string HtmlInColor(std::string_view color, const std::string& markup) {
  // The markup goes in unchanged, so data texts have to be escaped by the caller first.
  if (color.empty()) return markup;
  return "<FONT COLOR=\"" + std::string(color) + "\">" + markup + "</FONT>";
}

// The first horse mark, bold, or a full-width blank.
std::string HtmlMarkMarkup(const SU_SD& r) {
  // The mark is trimmed before the test, so one made of blanks counts as none. The full-width
  // blank keeps the cell from being empty.
  const std::string_view mark = TrimView(r.UmaMarks[0]);
  return mark.empty() ? SJ(u8"　") : "<B>" + HtmlEscape(mark) + "</B>";
}

std::string HtmlMeetingText(const S_SD& sd) {
  return std::to_string(CodeCharToInt(sd.KaisaiChar)) + PlaceName(StrToIntZ(sd.PlaceCode)) +
         std::to_string(CodeCharToInt(sd.NichiChar));
}

// The edition number is put in front only when a name exists, so an unnamed race does not show a
// bare number: JushoKai 12 gives 第12回 and the name, 0 gives the name alone. Escaping comes last
// and covers the whole text.
std::string HtmlRaceName(const S_SD& sd) {
  std::string name = StripSpaces(sd.RaceName, 60);
  if (!name.empty() && sd.JushoKai != 0) name = SJ(u8"第") + std::to_string(sd.JushoKai) + SJ(u8"回") + name;
  return HtmlEscape(name);
}

// Maps a table row to a runner. Rows count from 1 and ArrivalOrder is read from index 1, while
// Runners counts from 0: ArrivalOrder[1] = 7 makes row 1 the runner in Runners[6]. The result is
// null for a row beyond the entries or the slots, and for an order entry outside 1 to
// kResultSlots, so callers have to test it.
const SU_SD* HtmlRunnerOfRow(const S_SD& sd, int row) {
  if (row < 1 || row > std::min<int>(sd.EntryCount, kResultSlots)) return nullptr;
  const int h = sd.ArrivalOrder[static_cast<size_t>(row)];
  if (h < 1 || h > kResultSlots) return nullptr;
  return &sd.Runners[static_cast<size_t>(h - 1)];
}

// Writes one runner's row of the full table. The cells follow the titles of WriteResultsHtml one
// for one, 17 columns or 18 with the mark, and markOn must be the value used for the titles or the
// columns shift.
std::string HtmlResultRow(const S_SD& sd, const SU_SD& r, bool markOn) {
  const HtmlCellTags& t = HtmlTags();
  // Code 7 is the demotion that the margin cell below spells out. A demoted or refunded runner
  // gets a red place cell; for a refund the text 返 also replaces the place.
  const bool red = r.IjoCode == 7 || r.RefundFlag != 0;
  std::string out = "<TR><TD" + t.HtmlCenterAttr + (red ? " BGCOLOR=\"red\">" : " BGCOLOR=\"blue\">") +
                    "<FONT COLOR=\"white\"><B>" + (r.RefundFlag != 0 ? SJ(u8"返") : ChakuMark(r.Chakujun, r.IjoCode)) +
                    "</B></FONT>";
  // The HtmlNextTd pieces close the cell before them and open the next one, which is why the place
  // cell above ends without its own closing tag.
  out += t.HtmlNextTdRight + std::to_string(r.Wakuban) + t.HtmlNextTdRight + std::to_string(r.Umaban) + "</TD>";
  if (markOn) out += HtmlCellMarkup(HtmlMarkMarkup(r), 2, {}, 0, static_cast<int>(TextColorOfKind(1)));
  out += t.HtmlTdNowrap + HtmlName18(r) + "</TD>";
  out += t.HtmlTdNowrap + std::string(SexName(r.SexCode)) + std::to_string(HtmlAge(sd, r)) + "</TD>";
  out += t.HtmlTdNowrap +
         HtmlInColor(HtmlAffiliationColor(r.Kisi.KCArea), HtmlEscape(StripSpacesIfOpt(r.Kisi.KCName.view(), 8))) +
         "</TD>";
  out += t.HtmlTdNowrapCenter + KinryoText(r.Kinryo, r.MinaraiCode) + t.HtmlNextTdCenter + "<FONT COLOR=\"maroon\">" +
         TimeToText(r.RaceTime) + "</FONT></TD>";
  // Both branches leave a FONT tag open, and the shared tail closes it together with the cell. A
  // new branch has to do the same.
  out += t.HtmlTdNowrapRight +
         (r.IjoCode == 7 ? SJ(u8"<FONT COLOR=\"red\"><B>降着</B>") : "<FONT COLOR=\"blue\">" + ChakusaText(r.Chakusa)) +
         "</FONT></TD>";
  // Corners without a position (0) are skipped and the dash is written before each later one, so
  // 0, 0, 3, 12 becomes "03-12".
  std::string corners;
  for (const uint8_t c : r.Corner) {
    if (c == 0) continue;
    if (!corners.empty()) corners += "-";
    corners += StrFormat("%2.2d", c);
  }
  out += t.HtmlTdNowrapCenter + corners + "</TD>";
  // Jump races get a blank cell here instead of a final-three-furlongs time, which keeps the later
  // cells under their titles.
  out += sd.IsJump() ? SJ(u8"<TD>　</TD>")
                     : HtmlCell(Last3FText(r.Last3F), 3, "maroon", 0, 0, Top3HtmlColor(r.Last3FRank, {}));
  // The background follows the popularity rank and is used for the odds cell too, so both are
  // tinted alike.
  const std::string_view popular = Top3HtmlColor(r.Ninki, {});
  out += HtmlCell(FinishPosText(r.Ninki, r.IjoCode), 3, {}, 0, 0, popular);
  // Odds are stored in tenths: 35 is written as 3.5.
  out += HtmlCell(StrFormat("%3.1f", r.TanOdds / 10.0), 3, {}, 0, 0, popular);
  out += t.HtmlTdRight + Int3Text(r.BodyWeight) + "</TD>";
  // 999 stands for no known weight change and gives a blank cell, while a real change of 0 is
  // still written.
  out += r.WeightDiff == 999 ? SJ(u8"<TD>　</TD>")
                             : t.HtmlTdRight + StrFormat("%3s</TD>", IntToSignedStr(r.WeightDiff).c_str());
  out += t.HtmlTdNowrap +
         HtmlInColor(HtmlAffiliationColor(r.Chok.KCArea),
                     std::string(ShozokuMark(r.Chok.KCArea)) + HtmlEscape(StripSpacesIfOpt(r.Chok.KCName.view(), 8))) +
         t.HtmlNextTdRight + (r.EarnedPrize == 0 ? SJ(u8"　") : std::to_string(r.EarnedPrize)) + "</TD></TR>";
  return out;
}

// These are the same modes for which TopListRowCount starts from 3 rows. The two sets have to stay
// equal, because the race column picks its layout here and relies on that number of rows.
bool IsTop3List(int m) { return m == 21 || m == 31 || m == 36 || m == 41; }

// Item 0: the race column, by row.
std::string RaceColumnCell(const S_SD& sd, int m, int row) {
  // The texts shared by both layouts are prepared first; the layout then decides how they are
  // spread over the rows.
  const HtmlCellTags& t = HtmlTags();
  const std::string open = "<TD" + t.HtmlNowrapAttr + t.HtmlCenterAttr;
  const std::string date = StripSpaces(Date6ToDotText(sd.Date6()), 50);
  const std::string weather(TrimView(WeatherName(sd.TenkoCode)));
  const std::string raceNo = std::to_string(StrToIntZ(sd.RaceNo));
  const std::string shortName = HtmlEscape(RaceShortName(sd.RaceName, sd.RaceSymbol, sd.TrackFlags, false,
                                                         sd.RaceKind, sd.SymbolWeight, sd.ClassCode));
  const std::string course = HtmlEscape(StripSpaces(BuildRaceHeader(sd).course, 60));
  const std::string going(BabaLetter(sd.BabaCode));
  const std::string weight(WeightTypeText(sd.WeightType));
  const std::string runners = std::to_string(sd.EntryCount);
  // The race's lines down the column: one row each in the top-three lists,
  // else the date and the course over two rows each.
  enum Top3Row : int { kTop3DateRow = 1, kTop3NameRow = 2, kTop3CourseRow = 3 };
  // The spans add up to five rows: two for the date, one for the name and two for the course. That
  // suits the lists of five or more rows but not the three-row ones, hence the separate layout.
  enum ListRow : int { kDateRow = 1, kDateRow2 = 2, kNameRow = 3, kCourseRow = 4, kCourseRow2 = 5 };
  if (IsTop3List(m)) {
    const std::string head = open + " BGCOLOR=\"#FFFFAA\">";
    switch (row) {
      case kTop3DateRow:
        return head + "<FONT SIZE=\"-1\">" + date + " (" + weather + ") " + HtmlMeetingText(sd) + " [" + raceNo +
               "R]</FONT></TD>";
      case kTop3NameRow: return head + "<B>" + shortName + "</B></TD>";
      case kTop3CourseRow:
        return head + "<FONT SIZE=\"-1\">" + course + " " + going + " " + weight + SJ(u8"　") + runners +
               SJ(u8"頭</FONT></TD>");
      default: return head + SJ(u8"　") + "</TD>";
    }
  }
  switch (row) {
    case kDateRow:
      return open + " ROWSPAN=2 BGCOLOR=\"#FFFFAA\">" + date + " (" + weather + ")<BR>" + HtmlMeetingText(sd) +
             " [" + raceNo + "R]</TD>";
    // These rows are already covered by the ROWSPAN=2 cell above them. The empty result means no
    // cell at all; even a blank one would push the rest of the row one column to the right.
    case kDateRow2: case kCourseRow2: return {};
    case kNameRow: return open + " BGCOLOR=\"#FFFFAA\"><B>" + shortName + "</B></TD>";
    case kCourseRow:
      return open + " ROWSPAN=2 BGCOLOR=\"#FFFFAA\">" + course + " " + going + "<BR>" + weight + SJ(u8"　") +
             runners + SJ(u8"頭</TD>");
    default: return SJ(u8"<TD BGCOLOR=\"#FFFFAA\">　</TD>");
  }
}

// The rank is clamped before it is narrowed to 8 bits. Without that, 257 would wrap to 1 and be
// coloured like a first place.
std::string_view RankBackground(int rank) { return Top3HtmlColor(static_cast<uint8_t>(std::clamp(rank, 0, 255)), {}); }

// The top list's items, by their places in the title table below.
// clang-format off
enum HtmlListItem : int {
  // These values cannot be renumbered freely: TopListItems lists them as bare numbers, ListCell
  // compares some of them directly, and WriteTopListHtml decides by the ranges 16-19 and 23-29
  // which data to load.
  kHtmlListRace = 0, kHtmlListChaku = 1, kHtmlListWakuUma = 2, kHtmlListHorseName = 3,
  kHtmlListSexAge = 4, kHtmlListJockey = 5, kHtmlListKinryo = 6, kHtmlListTime = 7,
  kHtmlListMargin = 8, kHtmlListNinki = 9, kHtmlListOdds = 10, kHtmlListBodyWeight = 11,
  kHtmlListWeightChange = 12, kHtmlListPassing = 13, kHtmlListLast3f = 14, kHtmlListTrainer = 15,
  kHtmlListSire = 16, kHtmlListSireType = 17, kHtmlListDamSire = 18, kHtmlListDamSireType = 19,
  kHtmlListHorseNameSmall = 20, kHtmlListTrainerName = 21, kHtmlListMark = 22,
  kHtmlListPrevRace = 23, kHtmlListPrevChaku = 24, kHtmlListPrevNinki = 25,
  kHtmlListPrevDistance = 26, kHtmlListPrevDate = 27, kHtmlListPrevPlace = 28,
  kHtmlListInterval = 29,
};
// clang-format on

// One list cell of a runner; empty when the item has no content.
std::string ListCell(const S_SD& sd, const SU_SD& r, int item) {
  const HtmlCellTags& t = HtmlTags();
  // An empty id means that no previous run was found or loaded. The previous-run cells then stay
  // empty, and the caller fills in a blank one.
  const bool prev = !r.Prev.PrevId.empty();
  switch (item) {
    case kHtmlListChaku: {
      const bool red = r.IjoCode == 7 || r.RefundFlag != 0;
      return "<TD" + t.HtmlCenterAttr + " BGCOLOR=\"" + (red ? "red" : "blue") + "\"><FONT COLOR=\"white\"><B>" +
             (r.RefundFlag != 0 ? SJ(u8"返") : ChakuMark(r.Chakujun, r.IjoCode)) + "</B></FONT></TD>";
    }
    // Bracket 3 and horse 5 give "[3] 5"; the horse number is padded to two places.
    case kHtmlListWakuUma: return "<TD" + t.HtmlNowrapAttr + StrFormat(">[%1d]%2d</TD>", r.Wakuban, r.Umaban);
    case kHtmlListHorseName: case kHtmlListHorseNameSmall: {
      std::string name = HtmlName18(r);
      if (r.Chakujun == 1) name = "<B>" + name + "</B>";
      // Item 20 is the same name cell in a smaller font, used by the lists that carry pedigree
      // columns.
      if (item == 20) name = "<FONT SIZE=\"-1\">" + name + "</FONT>";
      return t.HtmlTdNowrap + name + "</TD>";
    }
    case kHtmlListSexAge:
      return HtmlCell(std::string(SexName(r.SexCode)) + std::to_string(HtmlAge(sd, r)), 11, {}, 0,
                      static_cast<int>(SexFontColor(r.SexCode)));
    case kHtmlListJockey:
      return HtmlCell(StripSpacesIfOpt(r.Kisi.KCName.view(), 8), 11, {}, 0, static_cast<int>(ShozokuColor(r.Kisi.KCArea)));
    case kHtmlListKinryo: return t.HtmlTdNowrapCenter + KinryoText(r.Kinryo, r.MinaraiCode) + "</TD>";
    // This one item fills two columns, time and margin, which is why WriteTopListHtml skips item
    // 8. Items 7 and 8 must therefore stay next to each other in the item lists.
    case kHtmlListTime: {
      const std::string time = r.RaceTime == 0 ? SJ(u8"　") : TimeToText(r.RaceTime);
      if (r.Chakujun == 1) {
        return "<TD" + t.HtmlNowrapAttr + t.HtmlCenterAttr + " COLSPAN=2 ><FONT SIZE=\"+1\" COLOR=\"red\"><B>" + time +
               "</B></TD>";
      }
      std::string margin = r.IjoCode == 7 ? SJ(u8"<FONT COLOR=\"red\">降着</FONT>") : ChakusaText(r.Chakusa);
      // A margin of nothing but blanks is replaced by a full-width blank, so the second of the two
      // cells has content.
      if (TrimView(margin).empty()) margin = SJ(u8"　");
      return "<TD>" + time + "</TD>" + t.HtmlTdNowrapRight + margin + "</TD>";
    }
    case kHtmlListNinki:
      return r.Ninki > 0 ? HtmlCell(StrFormat("%1d", r.Ninki), 3, {}, static_cast<int>(Top3Color(r.Ninki, 0, 0))) : "";
    // The tint comes from the popularity rank, as in the popularity cell, and not from the size of
    // the odds.
    case kHtmlListOdds:
      return r.TanOdds > 0
                 ? HtmlCell(StrFormat("%3.1f", r.TanOdds / 10.0), 3, {}, static_cast<int>(Top3Color(r.Ninki, 0, 0)))
                 : "";
    case kHtmlListBodyWeight: return t.HtmlTdRight + Int3Text(r.BodyWeight) + "</TD>";
    case kHtmlListWeightChange: return r.WeightDiff != 999 ? t.HtmlTdNowrapRight + IntToSignedStr(r.WeightDiff) + "</TD>" : "";
    case kHtmlListPassing: {
      std::string corners;
      for (size_t k = 0; k < 4; ++k) {
        if (r.Corner[k] == 0) continue;
        corners += StrFormat("%2.2d", r.Corner[k]) + (k < 3 ? "-" : "");
      }
      return t.HtmlTdNowrapCenter + (corners.empty() ? SJ(u8"　") : corners) + "</TD>";
    }
    case kHtmlListLast3f:
      // Jump races and the values 0 and 999 count as having no time. A stored 345 with rank 2 is
      // written as "34.5( 2)".
      if (sd.IsJump() || r.Last3F == 0 || r.Last3F == 999) return {};
      return HtmlCell(StrFormat("%3.1f(%2d)", r.Last3F / 10.0, r.Last3FRank), 13, {}, 0, 0,
                      RankBackground(r.Last3FRank));
    case kHtmlListTrainer: case kHtmlListTrainerName:
      // The affiliation mark goes in front of the name for item 15 alone; item 21 shows the bare
      // name. The colour follows the affiliation in both.
      return HtmlCell((item == 15 ? std::string(ShozokuMark(r.Chok.KCArea)) : std::string()) +
                          StripSpacesIfOpt(r.Chok.KCName.view(), 8),
                      11, {}, 0, static_cast<int>(ShozokuColor(r.Chok.KCArea)));
    case kHtmlListSire: case kHtmlListSireType: case kHtmlListDamSire: case kHtmlListDamSireType: {
      // Items 16 and 17 concern the sire, 18 and 19 the dam's sire. The even item of each pair
      // shows the name and the odd one its type, and the cell colour is looked up from the name in
      // both cases. The names come from the master data, so that has to be loaded before this
      // call.
      const std::string& name = item <= 17 ? r.Master.FName : r.Master.MFName;
      std::string markup;
      if (item == 16 || item == 18) {
        markup = name.empty() ? SJ(u8"　") : "<FONT SIZE=\"-1\">" + HtmlEscape(name) + "</FONT>";
      } else {
        const int type = CheckKettoType(name);
        // A type above 98 is treated as no type and shown as a blank.
        markup = type > 98 ? SJ(u8"　")
                           : "<FONT SIZE=\"-1\">" + HtmlEscape(CheckTypeName(type, "Type ")) + "</FONT>";
      }
      return HtmlCellMarkup(markup, 11, {}, static_cast<int>(CheckKettoColor(name)));
    }
    case kHtmlListMark: return HtmlCellMarkup(HtmlMarkMarkup(r), 2, {}, 0, static_cast<int>(TextColorOfKind(1)));
    case kHtmlListPrevRace: return prev ? t.HtmlTdNowrap + HtmlEscape(r.Prev.Run.RaceName) + "</TD>" : "";
    case kHtmlListPrevChaku:
      return prev ? HtmlCell(ChakuMark(r.Prev.Run.Chakujun, r.Prev.Run.IjoCode), 2, {}, 0, 0,
                             RankBackground(r.Prev.Run.Chakujun))
                  : "";
    case kHtmlListPrevNinki:
      return prev && r.Prev.Run.Ninki > 0
                 ? HtmlCell(StrFormat("%1d", r.Prev.Run.Ninki), 2, {}, 0, 0, RankBackground(r.Prev.Run.Ninki))
                 : "";
    case kHtmlListPrevDistance: {
      if (!prev) return {};
      const uint8_t flags = r.Prev.Run.CourseFlags;
      // The jump bit is tested first, so a jump run is green even when its two low bits are 0.
      // Flat runs with both low bits 0 are blue, and the rest keep the default colour.
      const std::string_view font = (flags & kCourseJump) != 0 ? "green" : (flags & 3) == 0 ? "blue" : "";
      return HtmlCell(std::string(SurfaceLetter(flags)) + StrFormat("%4.4d", r.Prev.Run.Distance), 12, font);
    }
    case kHtmlListPrevDate:
      // The id must be at least 8 characters long to hold a date, and 10 for the place below. A
      // shorter or empty one leaves the cell empty.
      return r.Prev.PrevId.size() >= 8
                 ? t.HtmlTdNowrap + Date6ToDotText(PartText(r.Prev.PrevId, race_id::Date6)) +
                       "</TD>"
                 : "";
    case kHtmlListPrevPlace:
      return r.Prev.PrevId.size() >= 10
                 ? t.HtmlTdNowrap + PlaceCodeName(PartText(r.Prev.PrevId, race_id::Place)) + "</TD>"
                 : "";
    case kHtmlListInterval: {
      const int w = r.Prev.Interval;
      // The interval is in weeks, with special values below 2: negative is written as unknown, 0
      // as a first run and 1 as runs in consecutive weeks. From 2 on, the number itself is shown.
      const std::string text = w < 0 ? SJ(u8"不明") : w == 0 ? SJ(u8"初走") : w == 1 ? SJ(u8"連闘") : StrFormat("%3d", w);
      return t.HtmlTdNowrapRight + text + "</TD>";
    }
    default: return {};
  }
}

// The position in the table is the item number, so its order must match HtmlListItem. The titles
// are UTF-8 and the caller converts them to Shift-JIS; a number outside 0 to 29 gives an empty
// title.
const char8_t* ListItemTitle(int item) {
  static const char8_t* const kTitles[30] = {
      u8"レース", u8"着", u8"枠馬", u8"馬名", u8"性齢", u8"騎手", u8"斤", u8"タイム", u8"着差", u8"人",
      u8"オッズ", u8"体重", u8"増減", u8"通過順", u8"上3F(順)", u8"調教師", u8"種牡馬", u8"種牡馬タイプ",
      u8"母の父", u8"母父タイプ", u8"馬名", u8"調教師", u8"印", u8"前レース", u8"前着", u8"前人",
      u8"前距離", u8"前日付", u8"前場", u8"間隔"};
  return item >= 0 && item < 30 ? kTitles[item] : u8"";
}

}  // namespace

// Writes three lines: date, meeting, weather and going; race number and name; then class,
// conditions, course, distance and number of runners.
std::string WriteRaceHeaderHtml(const S_SD& sd) {
  const int place = StrToIntZ(sd.PlaceCode);
  std::string out = Date6ToJpText(sd.Date6()) + "(" + YoubiName(sd.WeekdayCode) + SJ(u8")　") +
                    std::to_string(CodeCharToInt(sd.KaisaiChar)) + SJ(u8"回") + PlaceName(place) +
                    std::to_string(CodeCharToInt(sd.NichiChar)) + SJ(u8"日") + SJ(u8"　天候 : ") +
                    std::string(WeatherName(sd.TenkoCode)) + SJ(u8"　馬場状態 : ") + std::string(BabaName(sd.BabaCode)) +
                    "<BR>" + kHtmlCrLf;
  out += SJ(u8"<B><FONT COLOR=\"maroon\" SIZE=+1>【") + ZenkakuNum2(StrToIntZ(sd.RaceNo)) + SJ(u8"Ｒ】　</FONT>") +
         "<FONT COLOR=\"blue\" SIZE=+2>" + HtmlRaceName(sd) + "</FONT></B><BR>" + kHtmlCrLf;
  std::string surface(SurfaceName(sd.TrackFlags));
  // The inner or outer course is named only for places 4, 8 and 9, and only when the two low track
  // bits are 0. The outer bit is decisive at all three. Without it, places 8 and 9 are inner,
  // while place 4 may also be a straight course, which CourseDirection reports as 2.
  if ((sd.TrackFlags & 3) == 0 && (place == 4 || place == 8 || place == 9)) {
    if ((sd.TrackFlags & kCourseOuter) != 0) {
      surface += SJ(u8"・外");
    } else if (place == 4) {
      // CourseDirection needs the full year, which is taken from the first four characters of the
      // race id built from the race key and the date.
      const int year = StrToIntZ(RaceKeyToRaceId(sd.RaceKey(), sd.MonthText + sd.DayText).substr(0, 4));
      surface += CourseDirection(year, 4, sd.Distance, sd.TrackFlags) == 2 ? SJ(u8"・直線") : SJ(u8"・内");
    } else {
      surface += SJ(u8"・内");
    }
  }
  out += RaceKindText(sd.RaceKind) + SJ(u8"・") + ClassText(sd.ClassCode, sd.TrackFlags) + "(" +
         std::string(WeightTypeText(sd.WeightType)) + SJ(u8")　") + RaceSymbolText(sd.RaceSymbol) + SJ(u8"　") +
         surface + StrFormat(SJ(u8" %4dm　").c_str(), sd.Distance) + std::to_string(sd.EntryCount) +
         SJ(u8"頭立<BR>") + kHtmlCrLf;
  return out;
}

std::string WriteResultsHtml(const S_SD& sd) {
  const bool markOn = HtmlOptionOn(results_out_flag::kHtmlHorseMark);
  // Each title ends by opening the next TH, and the prize title after the loop closes the last
  // one. A title added at the end has to keep that chain intact.
  std::string out = HtmlTableTag() + "<TR BGCOLOR=\"silver\"><TH>" + SJ(u8"着") + "</TH><TH>" + SJ(u8"枠") +
                    "</TH><TH>" + SJ(u8"馬") + "</TH><TH>";
  if (markOn) out += SJ(u8"印") + "</TH><TH>";
  for (const char8_t* title : {u8"馬名", u8"性齢", u8"騎手", u8"斤量", u8"タイム", u8"着差", u8"通過順", u8"上3F",
                               u8"人", u8"単勝", u8"体重", u8"増減", u8"調教師"}) {
    out += detail::SjisFromU8(title) + "</TH><TH>";
  }
  out += SJ(u8"賞金</TH></TR>") + kHtmlCrLf;
  for (int row = 1; row <= std::min<int>(sd.EntryCount, kResultSlots); ++row) {
    const SU_SD* r = HtmlRunnerOfRow(sd, row);
    // A row without a valid runner is left out altogether, so the table can have fewer rows than
    // the race has entries.
    if (r != nullptr) out += HtmlResultRow(sd, *r, markOn) + kHtmlCrLf;
  }
  return out + "</TABLE><BR>" + kHtmlCrLf;
}

// Returns an empty string when both settings are off. The win payout is written whenever payouts
// are on; the other seven only when marked visible.
std::string WriteLapsPayoutsHtml(const ResultGuideTexts& guide) {
  std::string out;
  if (HtmlOptionOn(results_out_flag::kHtmlLap)) {
    out += SJ(u8"<B>LAP</B>　") + HtmlEscape(guide.lap) + "<BR>" + kHtmlCrLf;
    out += SJ(u8"<B>通過</B>　") + HtmlEscape(guide.split) + SJ(u8"<B>　　上り　</B>") + HtmlEscape(guide.last) +
           SJ(u8"<B>　　平均　</B>") + HtmlEscape(guide.average) + "<BR>" + kHtmlCrLf;
  }
  if (HtmlOptionOn(results_out_flag::kHtmlPayouts)) {
    out += SJ(u8"<B>単勝　</B>") + HtmlEscape(guide.payouts[0].text) + "<BR>" + kHtmlCrLf;
    // The names belong to payouts 1 to 7, hence the index i - 1. The order has to match the
    // guide's payouts, which WriteTopListHtml also addresses by number.
    static const char8_t* const kNames[] = {u8"<B>複勝　</B>", u8"<B>枠連　</B>", u8"<B>馬連　</B>",
                                            u8"<B>ワイド </B>", u8"<B>馬単　</B>", u8"<B>３連複</B>",
                                            u8"<B>３連単</B>"};
    for (size_t i = 1; i < 8; ++i) {
      if (!guide.payouts[i].visible) continue;
      out += detail::SjisFromU8(kNames[i - 1]) + HtmlEscape(guide.payouts[i].text) + "<BR>" + kHtmlCrLf;
    }
  }
  return out;
}

// The order here is the column order. Every list starts with the race column and contains item 22
// exactly once, and WriteTopListHtml's column arithmetic counts on that. A mode outside the three
// ranges gets the plain list.
std::vector<int> TopListItems(int m) {
  if (m >= 30 && m <= 34) return {0, 1, 2, 22, 20, 4, 7, 8, 9, 13, 14, 16, 17, 18, 19};
  if (m >= 35 && m <= 39) return {0, 1, 2, 22, 20, 4, 7, 8, 9, 10, 13, 14, 16, 18};
  if (m >= 40 && m <= 44) return {0, 1, 2, 22, 20, 4, 7, 8, 9, 16, 18, 23, 28, 26, 24, 25};
  return {0, 1, 2, 22, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
}

// The order is kept. Titles and cells both run over the filtered list, so dropping the mark
// removes its title and its cells together.
std::vector<int> FilterHtmlItems(const std::vector<int>& items, bool markOn) {
  std::vector<int> out;
  for (const int item : items) {
    if (item != 22 || markOn) out.push_back(item);
  }
  return out;
}

// For m = 21 and places 1, 2, 3, 3, 5 the count starts at 3, and the fourth runner, also third,
// raises it to 4; the fifth ends the search.
int TopListRowCount(const S_SD& sd, int m) {
  const int runners = std::min<int>(sd.EntryCount, kResultSlots);
  int rows = 0, least = 0;
  if (m == 20 || m == 30 || m == 35 || m == 40) rows = least = 5;
  else if (m == 21 || m == 31 || m == 36 || m == 41) rows = least = 3;
  else if (m == 22 || m == 32 || m == 37 || m == 42) rows = runners;
  // The limit to the runners comes first and the minimum second, so the minimum wins: a top-5 list
  // of a race with 4 runners goes from 5 to 4 and back to 5. In the lists of all runners the
  // minimum is 0.
  rows = std::max(std::min(rows, runners), least);
  // Every runner tied with the last place shown gets a row of its own.
  const int place = rows;
  while (rows < runners) {
    const SU_SD* next = HtmlRunnerOfRow(sd, rows + 1);
    if (next == nullptr || next->Chakujun != place) break;
    ++rows;
  }
  return rows;
}

std::string WriteTopListHtml(ResultsScreen& screen, int mode, const ResultGuideTexts& guide) {
  const int m = mode % 100;
  const bool markOn = HtmlOptionOn(results_out_flag::kHtmlHorseMark);
  const std::vector<int> items = FilterHtmlItems(TopListItems(m), markOn);
  const int count = static_cast<int>(items.size());
  // The footer rows hold two labels and two values, so left + right + 2 must equal the number of
  // columns. The plain list with the mark has 17 columns, giving 7 and 8; without the mark it has
  // 16, giving 6 and 8. Modes 35-39 with the mark have 14, giving 9 and 3. A change to
  // TopListItems has to be checked against these widths.
  const int left = (m >= 35 && m <= 44 ? 9 : 7) - (markOn ? 0 : 1);
  const int right = count - left - 2;
  const S_SD& sd = screen.sd();

  std::string out = HtmlTableTag() + kHtmlCrLf + "<TR BGCOLOR=\"silver\">" + kHtmlCrLf;
  for (const int item : items) out += "<TH>" + detail::SjisFromU8(ListItemTitle(item)) + "</TH>";
  out += std::string(kHtmlCrLf) + "</TR>" + kHtmlCrLf;

  const int rows = TopListRowCount(sd, m);
  for (int row = 1; row <= rows; ++row) {
    out += std::string("<TR>") + kHtmlCrLf;
    const SU_SD* r = HtmlRunnerOfRow(sd, row);
    if (r != nullptr) {
      // PrepareItem is given the horse number, not the table row, since the rows are in finishing
      // order.
      const int h = r->Umaban;
      for (const int item : items) {
        // Loading has to come before ListCell, which only reads: without it the pedigree cells
        // would find empty names and the previous-run cells an empty id.
        if (item >= 16 && item <= 19) screen.PrepareItem(h, kHtmlMasterItem);
        if (item >= 23 && item <= 29) screen.PrepareItem(h, kHtmlPrevRunItem);
        if (item == 8) continue;  // the time cell covers the margin
        // The race cell is added as it comes, even when empty, because a spanned row must get no
        // cell. An empty result of ListCell, by contrast, becomes a blank cell below, so that the
        // columns stay aligned.
        if (item == 0) {
          out += RaceColumnCell(sd, m, row);
          continue;
        }
        const std::string cell = ListCell(sd, *r, item);
        out += cell.empty() ? SJ(u8"<TD>　</TD>") : cell;
      }
    }
    out += std::string(kHtmlCrLf) + "</TR>" + kHtmlCrLf;
  }

  // Opens a label cell, and span closes it and opens the value cell beside it. The two are always
  // used together with the label text between them.
  const std::string head = "<TD" + HtmlTags().HtmlNowrapAttr + HtmlTags().HtmlCenterAttr + " BGCOLOR=\"silver\"><B>";
  const auto span = [](int n) { return StrFormat("</B></TD><TD COLSPAN=%1d>", n); };
  if (HtmlOptionOn(results_out_flag::kHtmlLap)) {
    out += "<TR>" + head + SJ(u8"ラップ") + span(count - 1) + HtmlEscape(guide.lap) + "</TD></TR>" + kHtmlCrLf;
    out += "<TR>" + head + SJ(u8"通過") + span(left) + HtmlEscape(guide.split) + "</TD>" + head + SJ(u8"上り") +
           span(right) + HtmlEscape(guide.last) + "</TD></TR>" + kHtmlCrLf;
  }
  if (HtmlOptionOn(results_out_flag::kHtmlPayouts)) {
    // Writes one footer row with two payouts, a label and a value for each. The numbers are
    // positions in guide.payouts and do not follow the order on the page: 馬連 is 3 and comes before
    // 枠連, which is 2.
    const auto pair = [&](const char8_t* a, size_t i, const char8_t* b, size_t j) {
      return "<TR>" + head + detail::SjisFromU8(a) + span(left) + HtmlEscape(guide.payouts[i].text) + "</TD>" + head +
             detail::SjisFromU8(b) + span(right) + HtmlEscape(guide.payouts[j].text) + "</TD></TR>" + kHtmlCrLf;
    };
    const auto blank = [&](size_t i) { return TrimView(guide.payouts[i].text).empty(); };
    out += pair(u8"単勝", 0, u8"複勝", 1);
    out += pair(u8"馬連", 3, u8"枠連", 2);
    // The first two rows are always written. These two appear when at least one of their payouts
    // has text, so the other half of the row can be empty.
    if (!blank(5) || !blank(4)) out += pair(u8"馬単", 5, u8"ワイド", 4);
    if (!blank(6) || !blank(7)) out += pair(u8"３連複", 6, u8"３連単", 7);
  }
  return out + "</TABLE><BR>" + kHtmlCrLf;
}

}  // namespace zelq
