/*
 * Writes the ranked runs out as text, either an HTML page or CSV lines with or without a name
 * line. TimeRankScreenImage walks the ranked rows, packs each one into a TriRow and asks one of
 * two parallel switches for every entry of the column map: TriHtmlCell for a coloured table cell,
 * TriCsvFields for the bare field or fields. The headings walk the same column map, so an item
 * that fills several CSV fields needs a heading with as many commas. Mining figures are loaded
 * into the run on demand while its cells are built. TriPageTop opens the table that
 * TimeRankScreenImage closes after the last row.
 */
#include "screens/analysis/card_rankings/time/time_rank_image.h"

#include <algorithm>

#include "foundation/blank_text.h"
#include "foundation/class_code.h"
#include "foundation/code_chars.h"
#include "foundation/code_colors.h"
#include "foundation/course_flags.h"
#include "foundation/csv_fields.h"
#include "foundation/date_texts.h"
#include "foundation/day_numbers.h"
#include "foundation/finish_codes.h"
#include "foundation/horse_ages.h"
#include "foundation/horse_codes.h"
#include "foundation/html_pieces.h"
#include "foundation/mark_colors.h"
#include "foundation/number_parse.h"
#include "foundation/output_ids.h"
#include "foundation/pace_index.h"
#include "foundation/race_keys.h"
#include "foundation/racecourse.h"
#include "foundation/run_texts.h"
#include "foundation/run_times.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/time_colors.h"
#include "foundation/uma_keys.h"
#include "foundation/year_window.h"
#include "screens/analysis/card_rankings/time/time_rank_items.h"
#include "store/ck_colors.h"
#include "userdata/check_horses.h"
#include "userdata/course_groups.h"
#include "userdata/external_index_format.h"

namespace zelq {
namespace {

// Background of today's marks and horse number, and of today's popularity and finish while these
// are still blank.
constexpr int kTriTodayBack = 0xFFE0E0;

// A full-width space in Shift-JIS, converted once and kept. It fills cells that have no text, so
// that the table cell is not left empty.
const std::string& TriBlank() {
  static const std::string blank = SJ(u8"　");
  return blank;
}
std::string TriBlankCell() { return "<TD>" + TriBlank() + "</TD>"; }
std::string TriOrBlank(std::string_view text) {
  return text.empty() ? TriBlank() : std::string(text);
}
std::string TriPlain(std::string_view text) { return "<TD>" + HtmlEscape(text) + "</TD>"; }
std::string TriRight(std::string_view text) {
  return HtmlTags().HtmlTdRight + HtmlEscape(text) + "</TD>";
}
std::string TriNowrap(std::string_view text) {
  return HtmlTags().HtmlTdNowrap + HtmlEscape(text) + "</TD>";
}
// The rank is clamped before the cast because a plain cast to uint8_t wraps: 257 would become 1
// and be coloured like a first place.
std::string_view TriTop3(int rank) {
  return Top3HtmlColor(static_cast<uint8_t>(std::clamp(rank, 0, 255)), "");
}
std::string TriNum(int value) { return StrFormat("%1d", value); }

// Everything one row's cells read.
struct TriRow {
  TimeRank& rank;
  TimeRankSource& source;
  const TimeRankToday& today;
  const TimeRankDrawState& s;
  O_UD& h;
  OS_UD& r;
  int index;     // display order from 0
  int position;  // the runner's card position
};

// True when the run was in first place at one or more of the four corners; the HTML form then puts
// a "*" after the corrected time.
bool TriLead(const OS_UD& r) {
  return r.OSCorner1 == 1 || r.OSCorner2 == 1 || r.OSCorner3 == 1 || r.OSCorner4 == 1;
}
std::string TriHorseName(const O_UD& h) {
  return StripSpacesIfOpt(h.OUIndex.UXName.view(), 18) + std::string(TrimBlanks(h.OUBamei2.view()));
}
// Whole weeks from the run to today's race. Adding 5 before the division absorbs the shift between
// weekend days: 6, 7 and 8 days all give 1 (11/7, 12/7, 13/7), 9 days give 2, and a run on the day
// before gives 0.
int TriWeeks(const TriRow& x) { return (x.rank.raceDay() - DateNumYymmdd(RunDate6(x.r)) + 5) / 7; }
// Neither jump nor dirt is blue. Of the rest, black needs the low two bits to equal the dirt flag
// exactly; any other combination is green.
std::string_view TriSurfaceFont(uint8_t flags) {
  if ((flags & kCourseJump) == 0 && (flags & kCourseDirt) == 0) return "blue";
  if ((flags & 3) == kCourseDirt) return "black";
  return "green";
}
// The guard for TriAve3F, to be called first: a distance of exactly 600 would divide by zero
// there, and a missing time or last 3F would give a meaningless average.
bool TriAve3FKnown(const OS_UD& r) {
  return r.OSTime != 0 && r.OSAgari != 0 && r.OSKyori != 0 && r.OSKyori != 600;
}
// Average seconds per 600 m over the part before the last 600 m. Times are in tenths of a second,
// so the factor is 600 / 10 = 60. With a time of 940, a last 3F of 350 and 1600 m this is 590 * 60
// / 1000 = 35.4.
double TriAve3F(const OS_UD& r) { return (r.OSTime - r.OSAgari) * 60.0 / (r.OSKyori - 600); }
// The "*" tells that TimeRankJockeyChanged found a change between the run and today. The same test
// serves both jockey columns, so the star shows in both or in neither.
std::string TriJockeyText(const TriRow& x, const KCRecord& k) {
  return (TimeRankJockeyChanged(x.h, x.r) ? "*" : "") + StripSpacesIfOpt(k.KCName.view(), 8);
}
std::string_view TriAffiliationFont(uint8_t area) {
  if (area == 1) return "black";
  if (area == 2) return "blue";
  return "red";
}
// The first two bytes are not text: a space in the first means no mark, and the second is the
// colour code the HTML cell reads. Up to four bytes after them are shown, so "1Aabcdef" gives
// "abcd".
std::string TriRaceMarkText(const std::string& mark) {
  if (mark.size() < 2 || mark[0] == ' ') return {};
  return mark.size() > 2 ? mark.substr(2, 4) : std::string();
}
// A negative figure means it has not been looked up yet. Each mining item calls this before it
// reads the run, so the lookup does not depend on which mining columns are shown or in what order.
void TriLoadMining(TriRow& x) {
  if (x.r.OSMiningTime < 0 || x.r.OSMiningRank < 0 || x.r.OSTmScore < 0)
    x.source.LoadMining(x.h, x.r);
}
// Folds a negative type and the special value 999 into -1, so callers need a single test for a
// horse that gets no check mark.
int TriCheckType(const TriRow& x) {
  const int type = x.source.CheckType(x.h.OUIndex.UXCode.view());
  return type >= 0 && type != 999 ? type : -1;
}
// Shows corners 2 to 4, three characters each, with blanks for a corner that is 0 so the rest stay
// in place. Corners 3, 5 and 10 build " 03-05-10-", and the cut to nine characters drops the last
// dash.
std::string TriCorners(const OS_UD& r) {
  std::string t = " ";
  for (const int c : {r.OSCorner2, r.OSCorner3, r.OSCorner4})
    t += c != 0 ? StrFormat("%2.2d-", c) : std::string("   ");
  return t.substr(0, 9);
}
// Bands over tenths of a second: 0 to 2, 3 to 6 and 7 to 10 each have their colour, and larger
// values return 0, which is what cells without a background pass. The caller has already dropped
// negative values.
int TriZenhanBack(int value) {
  if (value < 3) return 0x80FFFF;
  if (value <= 6) return 0xFFFF80;
  if (value <= 10) return 0x80FF80;
  return 0;
}
std::string TriCourseGroups(const TriRow& x) { return x.source.CourseGroups(x.r); }

// The external index's value and rank.
struct TriIndex {
  int32_t value = -999999;
  int rank = 0;
};
TriIndex TriExtIndex(const TriRow& x, int slot) {
  TriIndex i;
  x.source.ExtIndex(x.h, x.r, slot, &i.value, &i.rank);
  return i;
}

// Builds one table cell. Marks and comments are recognised by their item groups before the switch,
// which handles the single items; an unknown item still gives a blank cell so that the row keeps
// its column count.
std::string TriHtmlCell(TriRow& x, int item) {
  // Const views of the row's own objects: what TriLoadMining stores through x is seen through r
  // afterwards.
  const O_UD& h = x.h;
  const OS_UD& r = x.r;
  if (const int set = MarkSetOfItem(item); set != 0) {
    const bool today = IsTodayMarkItem(item);
    const std::string mark(
        TrimBlanks(today ? x.source.TodayMark(h, set) : x.source.RunMark(r, set)));
    return HtmlCell(TriOrBlank(mark), 2, {}, today ? kTriTodayBack : 0,
                    static_cast<int>(TextColorOfKind(set)));
  }
  if (IsTimeRankCommentItem(item))
    return TriPlain(TriOrBlank(TrimBlanks(x.source.CommentText(item, h, r))));
  switch (item) {
    case kTrRank:
      // The rank is the place in the display order, counted from 1, and not a stored figure.
      return HtmlCell(TriNum(x.index + 1), 2, "white", 0, 0, "blue");
    case kTrTime:
      return TriPlain(TimeToText(r.OSTime));
    case kTrMargin:
      return HtmlCell(TimeDiffText(r.OSNyusen == 1 ? 1 : 0, r.OSTimeSa), 13, {}, 0, 0,
                      r.OSNyusen == 1 ? "yellow" : "");
    case kTrHoseiTime:
      return HtmlCell(TriNum(r.OSHoseiTime) + (TriLead(r) ? "*" : ""), 2, {},
                      static_cast<int>(HoseiTimeColor(r.OSHoseiTime, 0)));
    case kTrTodayUmaban:
      // OUUmaban only tells whether a number has been drawn; the number shown is the card
      // position.
      return HtmlCell(h.OUUmaban == 0 ? SJ(u8"未") : TriNum(x.position), 2, {}, kTriTodayBack);
    case kTrHorseNameS:
      // Horses with a valid check type get the aqua cell, the others a plain one.
      if (TriCheckType(x) < 0) return TriNowrap(TriHorseName(h));
      return HtmlCell(TriHorseName(h), 10, {}, 0, 0, "aqua");
    case kTrCheckHorseMark: {
      const int type = TriCheckType(x);
      if (type < 0) return TriBlankCell();
      return HtmlCell(CheckHorseList::CheckHorseTypeName(type), 102, {},
                      static_cast<int>(CheckHorseList::CheckHorseTypeColor(type)),
                      static_cast<int>(CheckHorseList::CheckHorseTypeFontColor(type)));
    }
    case kTrTodayOdds:
      if (h.OUTanOdds <= 0) return HtmlCell(TriBlank(), 3);
      return HtmlCell(StrFormat("%3.1f", h.OUTanOdds), 3, {}, 0, 0, TriTop3(h.OUNinki));
    case kTrTodayNinki:
      if (h.OUNinki == 0) return HtmlCell(TriBlank(), 3, {}, kTriTodayBack);
      return HtmlCell(TriNum(h.OUNinki), 3, {}, 0, 0, TriTop3(h.OUNinki));
    case kTrTodayChakujun:
      if (h.OUChakujun == 0) return HtmlCell(TriBlank(), 3, {}, kTriTodayBack);
      return HtmlCell(OrderOrMarkText(h.OUChakujun), 3, {}, 0, 0, TriTop3(h.OUChakujun));
    case kTrDistance:
      return HtmlCell(std::string(SurfaceName2J(r.OSCourseFlags)) + StrFormat("%4d", r.OSKyori), 10,
                      TriSurfaceFont(r.OSCourseFlags));
    case kTrTodaySexAge:
      return HtmlCell(std::string(SexName(h.OUSex)) +
                          TriNum(UmaAgeAtYear(h.OUIndex.UXCode.view(), x.today.year)),
                      10, {}, 0, static_cast<int>(SexFontColor(h.OUSex)));
    case kTrDate:
      return TriPlain(FullYearStr(r.OSYear.view()) + r.OSMonth.str() + r.OSDay.str());
    case kTrIntervalToToday:
      return TriRight(TriNum(TriWeeks(x)));
    case kTrMeeting: {
      const int code = StrToIntZ(r.OSJyoCD.view());
      // Racecourse codes 1 to 10 have a one-letter form and are written as meeting number, letter
      // and day. Other codes, and text that is no number, show the place name alone.
      if (code < 1 || code > 10) return TriNowrap(PlaceCodeName(r.OSJyoCD.view()));
      return TriNowrap(TriNum(Base36Digit(r.OSKai)) + PlaceLetter(code) +
                       TriNum(Base36Digit(r.OSNichi)));
    }
    case kTrRaceName:
      return TriNowrap(TrimBlanks(r.OSRaceName.view()));
    case kTrRaceMark1:
    case kTrRaceMark2:
    case kTrRaceMark3: {
      // Item 17 reads race mark 1; for the others the mark number is the item number less 67.
      // TriCsvFields repeats this rule and must change with it.
      const std::string mark = x.source.RaceMark(r, item == 17 ? 1 : item - 67);
      if (mark.size() < 2 || mark[0] == ' ') return TriBlankCell();
      const int code = CodeCharToInt(static_cast<CodeChar>(mark[1]));
      return HtmlCell(TriRaceMarkText(mark), 112, {}, static_cast<int>(CellColorOfCode(code)),
                      static_cast<int>(CellTextColorOfCode(code)));
    }
    case kTrRunners:
      return TriRight(TriNum(r.OSSyussoTosu));
    case kTrNinki:
      return HtmlCell(r.OSNinki == 0 ? TriBlank() : TriNum(r.OSNinki), 2, {}, 0, 0,
                      TriTop3(r.OSNinki));
    case kTrChakujun:
      return HtmlCell(r.OSNyusen == 0 ? TriBlank() : ChakuText2d(r.OSNyusen, r.OSIjyo), 13, {}, 0,
                      0, TriTop3(r.OSNyusen));
    case kTrJockeyS:
      if (r.OSKisi.KCCode < 1) return TriBlankCell();
      return HtmlCell(TriJockeyText(x, r.OSKisi), 10, TriAffiliationFont(r.OSKisi.KCArea),
                      static_cast<int>(GetCKColorDef(r.OSKisi.KCCode, 0)));
    case kTrKinryo:
      return HtmlCell(KinryoText(r.OSFutan, r.OSMinarai), 12, (r.OSJoken >> 4) == 1 ? "blue" : "");
    case kTrGoing:
      return HtmlCell(BabaLetter(r.OSBaba), 0, r.OSBaba == 3 || r.OSBaba == 4 ? "blue" : "");
    case kTrPassing: {
      // The running style decides only the font colour: 0 red, 1 and 4 blue, 5 silver, the rest
      // maroon. The corner text does not depend on it.
      const int st = r.OSKyakusitu;
      const std::string_view font = st == 0              ? "red"
                                    : st == 1 || st == 4 ? "blue"
                                    : st == 5            ? "silver"
                                                         : "maroon";
      return HtmlCell(TriCorners(r), 13, font);
    }
    case kTrAve3f:
      return TriAve3FKnown(r) ? TriRight(StrFormat("%4.2f", TriAve3F(r))) : TriBlankCell();
    case kTrLast3f:
      // Jump races show no last 3F even when one is stored.
      if ((r.OSCourseFlags & kCourseJump) != 0 || r.OSAgari == 0) return TriBlankCell();
      return HtmlCell(StrFormat("%3.1f", r.OSAgari / 10.0), 3, {}, 0, 0, TriTop3(r.OSAgariRank));
    case kTrSpeed:
      if (r.OSTime == 0) return TriBlankCell();
      // Times are in tenths of a second, so distance * 10 / time is metres per second: 1600 m in
      // 940 gives 17.02, or 61.28 with the km/h switch on.
      return TriRight(StrFormat("%4.2f", SpeedInUnit(r.OSKyori * 10.0 / r.OSTime, x.s.kmh)));
    case kTrPci: {
      if (r.OSPci == 0) return TriBlankCell();
      // A run that passes IsGoodLast3F gets a "*" and a red font; the others are silver.
      const bool good =
          IsGoodLast3F(r.OSSyussoTosu, r.OSNyusen, r.OSAgariRank, r.OSTimeSa, r.OSPci);
      return HtmlCell(StrFormat("%3.1f", r.OSPci / 10.0) + (good ? "*" : ""), 3,
                      good ? "red" : "silver");
    }
    case kTrLast3fRank:
      if (r.OSAgari == 0 || r.OSAgariRank == 0) return TriBlankCell();
      return HtmlCell(TriNum(r.OSAgariRank), 3, {}, 0, 0, TriTop3(r.OSAgariRank));
    case kTrClass:
      return TriNowrap(ClassShortText(static_cast<ClassCode>(r.OSClass), r.OSCourseFlags));
    case kTrKinryoToday: {
      const std::string text = KinryoText(r.OSFutan, r.OSMinarai) + "/" +
                               (h.OUFutan == 0 ? SJ(u8"未定") : KinryoText(h.OUFutan, h.OUMinarai));
      // Positive when the horse carried more in the past run than today. From 20 units on the cell
      // is aqua and from 30 yellow; when today's weight is the greater one, the font turns blue
      // and red at the same steps. A past 570 against 550 today is 20 and so aqua.
      const int heavier = static_cast<int>(r.OSFutan) - static_cast<int>(h.OUFutan);
      if (heavier > 29) return HtmlCell(text, 12, {}, 0, 0, "yellow");
      if (heavier > 19) return HtmlCell(text, 12, {}, 0, 0, "aqua");
      if (-heavier > 29) return HtmlCell(text, 12, "red");
      if (-heavier > 19) return HtmlCell(text, 12, "blue");
      return HtmlCell(text, 12);
    }
    case kTrTodayJockeyS:
      if (h.OUKisi.KCCode < 1) return TriBlankCell();
      return HtmlCell(TriJockeyText(x, h.OUKisi), 10, {},
                      static_cast<int>(GetCKColorDef(h.OUKisi.KCCode, 0)),
                      static_cast<int>(ShozokuColor(h.OUKisi.KCArea)));
    case kTrRaceIdOld:
      return TriNowrap(RaceIdForText(RunRunnerKey(r)));
    case kTrRaceIdNew:
      // The new form of the race ID needs the month and day of the run besides its key, which the
      // old form above does without.
      return TriNowrap(
          RaceIdForText(RaceKeyToRaceId(RunRunnerKey(r), r.OSMonth.str() + r.OSDay.str())));
    case kTrKettoNum:
      return TriNowrap(UmaIdForText(UmaKeyToKettoNum(h.OUIndex.UXCode.view())));
    case kTrTodayTrainerS:
      if (h.OUChok.KCCode < 1) return TriBlankCell();
      return HtmlCell(StripSpacesIfOpt(h.OUChok.KCName.view(), 8), 10, {},
                      static_cast<int>(GetCKColorDef(h.OUChok.KCCode, 1)),
                      static_cast<int>(ShozokuColor(h.OUChok.KCArea)));
    case kTrDateS:
      return TriNowrap(DateToStyleText(RunDate6(r)));
    case kTrAverageFurlong:
      if (r.OSKyori == 0) return TriBlankCell();
      // Average seconds per 200 m; the factor is 200 / 10 as times are in tenths. 940 over 1600 m
      // gives 11.75. The test above keeps a zero distance out of the division.
      return TriRight(StrFormat("%4.2f", r.OSTime * 20.0 / r.OSKyori));
    case kTrExtIndexA:
    case kTrExtIndexB:
    case kTrExtIndexC:
    case kTrExtIndexD: {
      // Items 72 to 75 are slots 0 to 3, so item 74 reads slot 2.
      const TriIndex i = TriExtIndex(x, item - 72);
      // Values from -999996 down are reserved codes, not figures; ordinary negative indexes such
      // as -50 are still shown. The rank follows in brackets when there is one.
      if (i.value > -999996) {
        std::string text = FormatExtIndexValue(i.value, x.source.ExtIndexType(item - 72), 6);
        if (i.rank > 0) text += StrFormat("(%2d)", i.rank);
        return HtmlCell(text, 13, {}, 0, 0, TriTop3(i.rank));
      }
      // Of the reserved codes only -999998 without a rank is spelled out, as "欠落"; the others
      // leave the cell blank.
      if (i.rank == 0 && i.value == -999998) return HtmlCell(SJ(u8"欠落"), 13, "red");
      return TriBlankCell();
    }
    case kTrPci3:
      if (r.OSPci3 < 1) return TriBlankCell();
      return HtmlCell(StrFormat("%6.2f", r.OSPci3 / 100.0), 3, {},
                      static_cast<int>(PciColor(0, static_cast<float>(r.OSPci3 / 100.0))));
    case kTrRpci:
      if (r.OSRpci == 0) return TriBlankCell();
      return HtmlCell(StrFormat("%5.1f", r.OSRpci / 10.0), 3, {},
                      static_cast<int>(PciColor(0, static_cast<float>(r.OSRpci / 10.0))));
    case kTrCourseMark: {
      const std::string codes = TriCourseGroups(x);
      if (codes.empty()) return TriBlankCell();
      return HtmlTags().HtmlTdNowrap + CourseGroupLabelsHtml(codes) + "</TD>";
    }
    case kTrCourseGroup: {
      const std::string codes = TriCourseGroups(x);
      if (codes.empty()) return TriBlankCell();
      return HtmlTags().HtmlTdNowrap + CourseGroupNamesHtml(codes) + "</TD>";
    }
    case kTrRunningStyle: {
      const std::string name = TimeRankStyleName(r);
      if (name.empty()) return TriBlankCell();
      // The same style codes as in the passing column, but here style 0 gets an aqua cell instead
      // of a red font.
      const int st = r.OSKyakusitu;
      return HtmlCell(name, 12,
                      st == 1 || st == 4 ? "blue"
                      : st == 5          ? "silver"
                                         : "",
                      0, 0, st == 0 ? "aqua" : "");
    }
    case kTrMining:
      // Must come before the test below, since a figure not yet looked up is negative and would
      // pass for a missing one.
      TriLoadMining(x);
      if (r.OSMiningTime < 1) return TriBlankCell();
      return HtmlCell(StrFormat("%4.2f", r.OSMiningTime / 100.0), 13, {}, 0, 0,
                      TriTop3(r.OSMiningRank));
    case kTrMiningRank:
      TriLoadMining(x);
      if (r.OSMiningRank <= 0) return TriBlankCell();
      return HtmlCell(TriNum(r.OSMiningRank), 12, {}, 0, 0, TriTop3(r.OSMiningRank));
    case kTrTaisenMining:
      TriLoadMining(x);
      if (r.OSTmScore < 1) return TriBlankCell();
      return HtmlCell(StrFormat("%3.1f", r.OSTmScore / 10.0), 13, {}, 0, 0, TriTop3(r.OSTmRank));
    case kTrTaisenMiningRank:
      TriLoadMining(x);
      if (r.OSTmRank <= 0) return TriBlankCell();
      return HtmlCell(TriNum(r.OSTmRank), 12, {}, 0, 0, TriTop3(r.OSTmRank));
    case kTrLast3fPointDiff:
      // Zero is a real difference and is shown; a negative value means there is none.
      if (r.OSZenhanSa < 0) return TriBlankCell();
      return HtmlCell(StrFormat("%3.1f", r.OSZenhanSa / 10.0), 13, {}, TriZenhanBack(r.OSZenhanSa));
    default:
      return TriBlankCell();
  }
}

// The column's CSV field or fields, joined by ",".
std::string TriCsvFields(TriRow& x, int item) {
  const O_UD& h = x.h;
  const OS_UD& r = x.r;
  if (const int set = MarkSetOfItem(item); set != 0) {
    return std::string(
        TrimBlanks(IsTodayMarkItem(item) ? x.source.TodayMark(h, set) : x.source.RunMark(r, set)));
  }
  // Comments are free text that may hold commas or quotes, so they go through QuoteCsvField to
  // stay one field.
  if (IsTimeRankCommentItem(item)) return QuoteCsvField(x.source.CommentText(item, h, r));
  switch (item) {
    case kTrRank:
      return TriNum(x.index + 1);
    case kTrTime:
      return TimeToText(r.OSTime);
    case kTrMargin:
      return TimeDiffText(r.OSNyusen == 1 ? 1 : 0, r.OSTimeSa);
    case kTrHoseiTime:
      return TriNum(r.OSHoseiTime);
    case kTrTodayUmaban:
      return h.OUUmaban != 0 ? TriNum(x.position) : std::string();
    case kTrHorseNameS:
      return TriHorseName(h);
    case kTrCheckHorseMark: {
      const int type = TriCheckType(x);
      return type < 0 ? std::string() : CheckHorseList::CheckHorseTypeName(type);
    }
    case kTrTodayOdds:
      return h.OUTanOdds > 0 ? StrFormat("%3.1f", h.OUTanOdds) : std::string();
    case kTrTodayNinki:
      return h.OUNinki != 0 ? TriNum(h.OUNinki) : std::string();
    case kTrTodayChakujun:
      // The plain number, where the HTML form uses OrderOrMarkText.
      return h.OUChakujun != 0 ? TriNum(h.OUChakujun) : std::string();
    case kTrDistance:
      return std::string(SurfaceName2J(r.OSCourseFlags)) + "," + TriNum(r.OSKyori);
    case kTrTodaySexAge:
      return std::string(SexName(h.OUSex)) + "," +
             TriNum(UmaAgeAtYear(h.OUIndex.UXCode.view(), x.today.year));
    case kTrDate:
      return FullYearStr(r.OSYear.view()) + r.OSMonth.str() + r.OSDay.str();
    case kTrIntervalToToday:
      return TriNum(TriWeeks(x));
    case kTrMeeting:
      // Three fields, meeting number, place and day, under the heading "回次,場所,日次". The place name
      // is used for every course, unlike the HTML cell with its one-letter form.
      return TriNum(Base36Digit(r.OSKai)) + "," + PlaceCodeName(r.OSJyoCD.view()) + "," +
             TriNum(Base36Digit(r.OSNichi));
    case kTrRaceName:
      return std::string(TrimBlanks(r.OSRaceName.view()));
    case kTrRaceMark1:
    case kTrRaceMark2:
    case kTrRaceMark3:
      return TriRaceMarkText(x.source.RaceMark(r, item == 17 ? 1 : item - 67));
    case kTrRunners:
      return TriNum(r.OSSyussoTosu);
    case kTrNinki:
      return TriNum(r.OSNinki);
    case kTrChakujun:
      return TriNum(r.OSNyusen);
    case kTrJockeyS:
      return TriJockeyText(x, r.OSKisi);
    case kTrKinryo:
      return KinryoText(r.OSFutan, r.OSMinarai);
    case kTrGoing:
      return std::string(BabaLetter(r.OSBaba));
    case kTrPassing: {
      // All four corners are written here, while the HTML cell starts at corner 2. A corner that
      // is 0 leaves its field empty but keeps its comma, so corners 0, 5, 5 and 3 give ",5,5,3".
      const auto corner = [](int c) { return c != 0 ? TriNum(c) : std::string(); };
      return corner(r.OSCorner1) + "," + corner(r.OSCorner2) + "," + corner(r.OSCorner3) + "," +
             corner(r.OSCorner4);
    }
    case kTrAve3f:
      return TriAve3FKnown(r) ? StrFormat("%4.2f", TriAve3F(r)) : std::string();
    case kTrLast3f:
      return (r.OSCourseFlags & kCourseJump) == 0 && r.OSAgari != 0
                 ? StrFormat("%3.1f", r.OSAgari / 10.0)
                 : std::string();
    case kTrSpeed:
      return r.OSTime != 0 ? StrFormat("%4.2f", SpeedInUnit(r.OSKyori * 10.0 / r.OSTime, x.s.kmh))
                           : std::string();
    case kTrPci:
      return r.OSPci != 0 ? StrFormat("%3.1f", r.OSPci / 10.0) : std::string();
    case kTrLast3fRank:
      return r.OSAgari != 0 && r.OSAgariRank != 0 ? TriNum(r.OSAgariRank) : std::string();
    case kTrClass:
      return ClassShortText(static_cast<ClassCode>(r.OSClass), r.OSCourseFlags);
    case kTrKinryoToday:
      return KinryoText(r.OSFutan, r.OSMinarai) + "/" + KinryoText(h.OUFutan, h.OUMinarai);
    case kTrTodayJockeyS:
      return TriJockeyText(x, h.OUKisi);
    case kTrRaceIdOld:
      return RaceIdForCsv(RunRunnerKey(r));
    case kTrRaceIdNew:
      return RaceIdForCsv(RaceKeyToRaceId(RunRunnerKey(r), r.OSMonth.str() + r.OSDay.str()));
    case kTrKettoNum:
      return UmaIdForCsv(UmaKeyToKettoNum(h.OUIndex.UXCode.view()));
    case kTrTodayTrainerS:
      return h.OUChok.KCCode > 0 ? StripSpacesIfOpt(h.OUChok.KCName.view(), 8) : std::string();
    case kTrDateS:
      return QuoteCsvField(DateToStyleText(RunDate6(r)));
    case kTrAverageFurlong:
      return r.OSKyori != 0 ? StrFormat("%4.2f", r.OSTime * 20.0 / r.OSKyori) : std::string();
    case kTrExtIndexA:
    case kTrExtIndexB:
    case kTrExtIndexC:
    case kTrExtIndexD: {
      const TriIndex i = TriExtIndex(x, item - 72);
      // The lone comma stands for an empty value and an empty rank, which keeps the later columns
      // of the line in place.
      if (i.value <= -999996) return ",";
      return FormatExtIndexValue(i.value, x.source.ExtIndexType(item - 72), 0) + "," +
             (i.rank > 0 ? TriNum(i.rank) : std::string());
    }
    case kTrPci3:
      return r.OSPci3 >= 1 ? StrFormat("%4.2f", r.OSPci3 / 100.0) : std::string();
    case kTrRpci:
      return r.OSRpci != 0 ? StrFormat("%3.1f", r.OSRpci / 10.0) : std::string();
    case kTrCourseMark: {
      const std::string codes = TriCourseGroups(x);
      return codes.empty() ? std::string() : QuoteCsvField(CourseGroupLabelsText(codes));
    }
    case kTrCourseGroup: {
      const std::string codes = TriCourseGroups(x);
      // Each group code takes four characters, so twelve characters mean three groups. The two
      // fields are that count and the name of the first group; with less than one whole code both
      // stay empty.
      if (codes.size() < 4) return ",";
      return TriNum(static_cast<int>(codes.size() / 4)) + "," +
             QuoteCsvField(CourseGroupInfo(codes.substr(0, 4), 0));
    }
    case kTrRunningStyle:
      return x.r.OSKyakusitu <= 5 ? TimeRankStyleName(r) : std::string();
    case kTrMining:
      TriLoadMining(x);
      return r.OSMiningTime >= 1 ? StrFormat("%4.2f", r.OSMiningTime / 100.0) : std::string();
    case kTrMiningRank:
      TriLoadMining(x);
      return r.OSMiningRank > 0 ? TriNum(r.OSMiningRank) : std::string();
    case kTrTaisenMining:
      TriLoadMining(x);
      return r.OSTmScore >= 1 ? StrFormat("%4.1f", r.OSTmScore / 10.0) : std::string();
    case kTrTaisenMiningRank:
      TriLoadMining(x);
      return r.OSTmRank > 0 ? TriNum(r.OSTmRank) : std::string();
    case kTrLast3fPointDiff:
      return r.OSZenhanSa >= 0 ? StrFormat("%3.1f", r.OSZenhanSa / 10.0) : std::string();
    default:
      return {};
  }
}

// The CSV form's item headings where the item's name is not the heading.
std::string TriCsvHeading(int item) {
  switch (item) {
    case kTrTodayOdds:
      return SJ(u8"オッズ");
    case kTrTodayNinki:
      return SJ(u8"人");
    case kTrTodayChakujun:
      return SJ(u8"着");
    case kTrDistance:
      return SJ(u8"芝ダ,距離");
    case kTrTodaySexAge:
      return SJ(u8"性別,年齢");
    case kTrMeeting:
      return SJ(u8"回次,場所,日次");
    case kTrNinki:
      return SJ(u8"当人気");
    case kTrChakujun:
      return SJ(u8"当着順");
    case kTrKinryo:
      return SJ(u8"当斤量");
    case kTrPassing:
      return SJ(u8"通過1,通過2,通過3,通過4");
    case kTrHorseMark1:
      return SJ(u8"当馬印");
    case kTrForecastCommentS:
      return SJ(u8"予想コメント");
    case kTrResultCommentS:
      return SJ(u8"結果コメント");
    case kTrKolCommentS:
      return SJ(u8"KOL関係者コメント");
    case kTrKolNextMemoS:
      return SJ(u8"KOL次走メモ");
    case kTrHorseCommentS:
      return SJ(u8"馬コメント");
    case kTrCheckHorseCommentS:
      return SJ(u8"チェック馬コメント");
    case kTrRaceCommentS:
      return SJ(u8"レースコメント");
    case kTrCourseGroup:
      return SJ(u8"コースグループ数,コースグループ名1");
    default:
      return {};
  }
}

// A listed heading wins (item 29 is "当馬印"), then the mark symbol.
std::string TriNameOfColumn(TimeRankSource& source, int item) {
  const TimeRankItem& def = TimeRankItemAt(item);
  // External indexes are settled first. The rank heading is added even when the user's title is
  // missing, because the item writes a value and a rank field in either case.
  if (item >= 72 && item <= 75) {
    const std::string title = source.ExtIndexTitle(item - 72);
    return (title.empty() ? def.header : title) + SJ(u8",順位");
  }
  if (std::string heading = TriCsvHeading(item); !heading.empty()) return heading;
  if (const int set = MarkSetOfItem(item); set != 0) return MarkSymbolText(set);
  return def.name.empty() ? def.header : def.name;
}

// Unlike the CSV names, a mark symbol is taken first and the special CSV headings are not used,
// since each item is a single table column here. The "(順)" is added only to a title that comes
// from the source, not to the default header.
std::string TriHtmlTitle(TimeRankSource& source, int item) {
  if (const int set = MarkSetOfItem(item); set != 0) return MarkSymbolText(set);
  const TimeRankItem& def = TimeRankItemAt(item);
  if (item >= 72 && item <= 75) {
    const std::string title = source.ExtIndexTitle(item - 72);
    return title.empty() ? def.header : title + SJ(u8"(順)");
  }
  return def.name.empty() ? def.header : def.name;
}

// Leaves the TT and TABLE elements open; TimeRankScreenImage closes them after the rows. The title
// cells follow the column map in the same order as the data cells.
std::string TriPageTop(TimeRank& rank, TimeRankSource& source, const TimeRankImagePage& page) {
  const TimeRankHeader& hd = page.header;
  // Trimmed after joining, so an empty class text leaves no trailing space.
  std::string race(TrimBlanks(hd.title + " " + hd.classText));
  std::string out = HtmlHeader(page.caption) + "\r\n";
  out += "<TT><H4>[" + HtmlEscape(hd.date) + "]" + TriBlank() + HtmlEscape(hd.meeting) + "<BR>" +
         HtmlEscape(hd.raceNo) + TriBlank() + HtmlEscape(race) + " " + HtmlEscape(hd.distance) +
         "</H4>\r\n";
  out += "<H3>" + HtmlEscape(rank.RankingTitle()) + TriBlank() + HtmlEscape(rank.ConditionText()) +
         "</H3>\r\n";
  out += HtmlTableTag() + "\r\n";
  std::string titles = "<TR BGCOLOR=\"silver\">";
  for (const int item : rank.columns)
    titles += "<TH>" + HtmlEscape(TriHtmlTitle(source, item)) + "</TH>";
  return out + titles + "</TR>\r\n";
}

}  // namespace

// Commas stand between the names only, while the data lines also carry one after their last field.
std::string TimeRankImageNameLine(TimeRank& rank, TimeRankSource& source) {
  std::string line;
  for (size_t c = 0; c < rank.columns.size(); ++c) {
    if (c > 0) line += ",";
    line += TriNameOfColumn(source, rank.columns[c]);
  }
  return line;
}

// Any tag other than the HTML and the named CSV one gives plain CSV lines. The heading part is
// written first, then one line for each ranked run that resolves.
std::string TimeRankScreenImage(TimeRank& rank, TimeRankSource& source, const TimeRankToday& today,
                                const TimeRankDrawState& s, const TimeRankImagePage& page,
                                int tag) {
  const bool html = tag == kTimeRankImageHtml;
  std::string out;
  if (tag == kTimeRankImageCsvNamed) out += TimeRankImageNameLine(rank, source) + "\r\n";
  if (html) out += TriPageTop(rank, source, page);
  SharedState& state = Shared();
  const int total = static_cast<int>(rank.rows().size());
  // The progress display supplies the step by which positions are scaled; it is held at 1 or more
  // because the loop divides by it, also when the list is empty.
  const int divisor = std::max(1, state.BeginProgress(total, 1));
  for (int i = 0; i < total; ++i) {
    const int row = rank.rows()[static_cast<size_t>(i)];
    O_UD* h = rank.RowRunner(row);
    OS_UD* r = rank.RowRun(row);
    // A row without a runner or a run is left out. The rank comes from i, so the rows after it
    // keep their numbers and a gap shows: if the second is skipped, the output reads 1, 3, 4.
    if (h == nullptr || r == nullptr) continue;
    // The aggregate is filled in the order of the members of TriRow, so the two must change
    // together.
    TriRow x{rank, source, today, s, *h, *r, i, TimeRank::RowPosition(row)};
    std::string line = html ? "<TR>" : "";
    for (const int item : rank.columns)
      line += html ? TriHtmlCell(x, item) : TriCsvFields(x, item) + ",";
    if (html) line += "</TR>";
    out += line + "\r\n";
    state.SetProgressPosition((i + 1) / divisor);
  }
  // Closes what BeginProgress opened; the loop has no early exit, so this is reached after an
  // empty list too.
  state.EndProgress();
  if (html) out += "</TABLE>\r\n</TT>" + HtmlFooter() + "\r\n";
  return out;
}

}  // namespace zelq
