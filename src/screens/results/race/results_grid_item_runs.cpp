// The grid writer's items about the horse's other runs: the previous run
// (and the one before it), the next run (also an entry known only from a
// race card, on pink with "未確" where a result is needed) and the latest
// run, and this race's running style.
#include "foundation/blank_text.h"
#include "foundation/class_code.h"
#include "foundation/code_chars.h"
#include "foundation/code_colors.h"
#include "foundation/course_flags.h"
#include "foundation/date_texts.h"
#include "foundation/day_numbers.h"
#include "foundation/finish_codes.h"
#include "foundation/html_pieces.h"
#include "foundation/mark_colors.h"
#include "foundation/number_parse.h"
#include "foundation/number_texts.h"
#include "foundation/output_ids.h"
#include "foundation/race_keys.h"
#include "foundation/racecourse.h"
#include "foundation/run_texts.h"
#include "foundation/sjis_literal.h"
#include "foundation/small_texts.h"
#include "foundation/str_format.h"
#include "screens/racecard/card/card_runner_history.h"
#include "screens/results/race/results_grid_item_parts.h"
#include "screens/results/race/results_horse_data.h"
#include "screens/results/race/results_items.h"
#include "screens/results/race/results_run_cells.h"
#include "store/ck_colors.h"
#include "userdata/course_groups.h"

namespace zelq {
namespace {

constexpr int kGiuPink = 0xC0C0FF;  // $BBGGRR of FFC0C0, a race-card entry

// Another run of the horse.
enum GiuRunKind : int { kGiuPrevRun = 0, kGiuNextRun = 1, kGiuLatestRun = 2 };
// Gathers one other run of the horse in a single shape, so GridRunItem can write the previous,
// next and latest run with the same code. The id is a copy, but run points into the SU_SD given to
// GiuRunOf, so a GiuRun must not outlive that record.
struct GiuRun {
  // Summary and detail are separate flags: an interval or a date needs the summary alone, while
  // distance, finish or odds need the race itself.
  bool summary = false;  // its id and summary are loaded
  bool detail = false;   // its race is loaded
  std::string id;        // empty unless loaded
  const SuRunDetail* run = nullptr;
  bool card = false;     // a next run known from a race card only
  // The detail flag alone is not enough, because the id can still be empty with it set.
  bool loaded() const { return detail && !id.empty(); }
};

// Copies the flags and id of the chosen run out of r and points run at its detail. A value other
// than previous or next falls to the latest run, so the -1 of GiuRunOfItem has to be turned away
// before the call.
GiuRun GiuRunOf(const SU_SD& r, int which) {
  GiuRun g;
  switch (which) {
    case kGiuPrevRun:
      g.summary = (r.ExtraFlags & kExtraPrevSummary) != 0;
      g.detail = (r.ExtraFlags & kExtraPrevDetail) != 0;
      g.id = r.Prev.PrevId;
      g.run = &r.Prev.Run;
      break;
    case kGiuNextRun:
      g.summary = (r.ExtraFlags & kExtraNextSummary) != 0;
      g.detail = (r.ExtraFlags & kExtraNextDetail) != 0;
      g.id = r.Next.NextId;
      g.run = &r.Next.Run;
      g.card = IsCardEntry(r.Next);
      break;
    default:
      g.summary = (r.ExtraFlags & kExtraLatestSummary) != 0;
      g.detail = (r.ExtraFlags & kExtraLatestDetail) != 0;
      g.id = r.Latest.LatestId;
      g.run = &r.Latest.Run;
      break;
  }
  // Drops an id that neither flag vouches for. Several items test nothing but id.empty(), and
  // would otherwise print from a run that was not loaded.
  if (!g.summary && !g.detail) g.id.clear();
  return g;
}

// Reads a two-digit field of a race id, giving 0 when the id ends before it. With a 16-character
// id the race number at 14 can be read, but the horse number at 16 comes back as 0.
int GiuIdNumber(const std::string& id, size_t at) {
  return id.size() >= at + 2 ? StrToIntZ(std::string_view(id).substr(at, 2)) : 0;
}

// Which run an item is about, and the item of the previous-run family it
// is written as (the next run's 84-94 and the latest run's 116-125 map to
// their previous-run twins).
int GiuRunOfItem(int item, int* base) {
  *base = item;
  // The subtractions below rely on the item numbers of the runs standing in the same order at a
  // fixed distance: 165 - 2 = 163 and 166 - 2 = 164. Renumbering or inserting an item in one group
  // breaks its offset, while the cases that name their twin are unaffected.
  switch (item) {
    case kResultInterval: case kResultPrevDate: case kResultPrevPlace: case kResultPrevRaceName:
    case kResultPrevDistance: case kResultPrevChakujun: case kResultPrevNinki:
    case kResultPrevDecisiveMove: case kResultPrevClass: case kResultPrevJockey:
    case kResultPrevRaceIdNew:
    case kResultPrevRaceMark1: case kResultPrevRaceMark2: case kResultPrevRaceMark3:
    case kResultPrevWinOdds: case kResultPrevOpponent: case kResultPrevLast3fRank:
    case kResultPrevInterval: case kResultPrevCourseMark: case kResultPrevCourseGroup:
    case kResultPrevWaku:
    case kResultPrevUmaban: case kResultPrevRunners: case kResultPrevPassing:
    case kResultPrevHosei9: case kResultPrevHoseiTime:
      return kGiuPrevRun;
    case kResultNextInterval: *base = kResultInterval; return kGiuNextRun;
    case kResultNextDate: case kResultNextPlace: case kResultNextRaceName: case kResultNextDistance:
    case kResultNextChakujun: case kResultNextNinki: case kResultNextDecisiveMove:
      *base = item - 23; return kGiuNextRun;
    case kResultNextClass: *base = kResultPrevClass; return kGiuNextRun;
    case kResultNextJockey: *base = kResultPrevJockey; return kGiuNextRun;
    case kResultNextRaceIdNew: *base = kResultPrevRaceIdNew; return kGiuNextRun;
    case kResultNextRaceMark1: *base = kResultPrevRaceMark1; return kGiuNextRun;
    case kResultNextRaceMark2: *base = kResultPrevRaceMark2; return kGiuNextRun;
    case kResultNextRaceMark3: *base = kResultPrevRaceMark3; return kGiuNextRun;
    case kResultNextWinOdds: *base = kResultPrevWinOdds; return kGiuNextRun;
    case kResultNextOpponent: *base = kResultPrevOpponent; return kGiuNextRun;
    case kResultNextCourseMark: case kResultNextCourseGroup: *base = item - 2; return kGiuNextRun;
    case kResultNextWaku: case kResultNextUmaban: case kResultNextRunners: case kResultNextPassing:
    case kResultNextHosei9: *base = item - 5; return kGiuNextRun;
    case kResultNextHoseiTime: *base = kResultPrevHoseiTime; return kGiuNextRun;
    case kResultLatestDate: case kResultLatestPlace: case kResultLatestRaceName:
    case kResultLatestDistance: case kResultLatestChakujun: case kResultLatestNinki:
      *base = item - 55; return kGiuLatestRun;
    case kResultLatestClass: *base = kResultPrevClass; return kGiuLatestRun;
    case kResultLatestJockey: *base = kResultPrevJockey; return kGiuLatestRun;
    case kResultLatestRaceIdNew: *base = kResultPrevRaceIdNew; return kGiuLatestRun;
    // Tells GridRunItem that the item is not about another run, and it then returns false.
    default: return -1;
  }
}

// The interval rule of items 61 and 84.
void GiuIntervalCell(GridItemOut& out, int weeks, bool next) {
  // The tests run from special to general: a negative count first, then the long limit before the
  // short one, since a long rest would pass the short test too. One week and zero weeks show words
  // in the cell, but the CSV below still gets the number for them.
  const std::string number = GridNum(weeks);
  if (weeks < 0) out.Cell(SJ(u8"不明"), 12);
  else if (weeks >= LongRestWeeks()) out.Cell(number, 12, {}, 0, 0, "red");
  else if (weeks >= ShortRestWeeks()) out.Cell(number, 12, {}, 0, 0, "lime");
  else if (weeks == 1) out.Cell(SJ(u8"連闘"), 12, {}, 0, 0, "yellow");
  else if (weeks == 0 && !next) out.Cell(SJ(u8"初走"), 12, {}, 0, 0, "aqua");
  else if (weeks == 0) out.Cell(SJ(u8"未"), 12);
  else out.Cell(number, 12);
  out.Csv(weeks < 0 ? SJ(u8"不明") : number);
}

// Item 158: the weeks between the previous run and the one before it.
void GiuPrevGapCell(GridItemOut& out, const SU_SD& r) {
  // The gap is worked out from the dates inside the two ids, yymmdd at offset 2. If the older id
  // is too short to hold a date, w stays 0 and the cell reads as a first run.
  const std::string& a = r.Prev.PrevId;
  const std::string& b = r.Prev.PrevId2;
  int w = 0;
  if (b.size() >= 8) {
    const int da = DateNumYymmdd(std::string_view(a).substr(2, 6));
    const int db = DateNumYymmdd(std::string_view(b).substr(2, 6));
    // Adding 2 before dividing rounds to whole weeks around the usual weekend shifts: 6 or 8 days
    // give 1, 12 to 18 days give 2, 19 days give 3. A date number below 1 makes the gap unknown,
    // -1.
    w = da < 1 || db < 1 ? -1 : (da - db + 2) / 7;
  }
  const std::string number = GridNum(w);
  // Same order of tests as in GiuIntervalCell, but with fixed limits: 180 days make 26 weeks and
  // turn red, 70 days make 10 and turn lime.
  if (w < 0) out.Cell(SJ(u8"不明"), 12);
  else if (w >= 26) out.Cell(number, 12, {}, 0, 0, "red");
  else if (w >= 10) out.Cell(number, 12, {}, 0, 0, "lime");
  else if (w == 1) out.Cell(SJ(u8"連闘"), 12, {}, 0, 0, "yellow");
  else if (w == 0) out.Cell(SJ(u8"初走"), 12, {}, 0, 0, "aqua");
  else out.Cell(number, 12);
  out.Csv(w < 0 ? SJ(u8"不明") : number);
}

// Writes the cell only. The callers decide for themselves whether a CSV value follows.
void GiuUnconfirmed(GridItemOut& out) { out.Cell(SJ(u8"未確"), 12, "gray", kGiuPink); }

// The course groups of a run's course: marks (163, 165) or names (164, 166).
void GiuCourseGroups(GridItemOut& out, const SU_SD& r, int item, bool names) {
  // Takes the original item and not its base, because the base is the same for the previous and
  // the next run. The result is a string of four-character codes, so eight characters mean two
  // groups.
  const std::string codes = ResultCourseGroupCodes(r, item);
  const size_t count = codes.size() / 4;
  if (count == 0) return;
  out.html = HtmlTags().HtmlTdNowrap + (names ? CourseGroupNamesHtml(codes) : CourseGroupLabelsHtml(codes)) +
             "</TD>";
  // The names form puts the number of groups in the CSV and then the info of the first group
  // alone; the marks form puts one text for the whole list.
  if (names) {
    out.Csv(GridNum(static_cast<long long>(count)));
    out.Quoted(CourseGroupInfo(std::string_view(codes).substr(0, 4), 0));
  } else {
    out.Quoted(CourseGroupLabelsText(codes));
  }
}

}  // namespace

// Returns false if the item belongs to another writer. True means the item is dealt with, even
// where the data is absent and out is left as it came.
bool GridRunItem(GridItemContext& ctx, int item, const SU_SD& r, GridItemOut& out) {
  const S_SD& sd = *ctx.sd;
  const HtmlCellTags& tags = HtmlTags();
  // This race's style is judged with Nyusen, while the other runs below pass Chakujun. Without a
  // style there is neither a cell nor a CSV value.
  if (item == 69) {
    const std::string style = RunningStyleName(r.Kyakusitu, r.Nyusen);
    if (style.empty()) return true;
    out.Cell(style, 12, GridStyleColorName(r.Kyakusitu));
    out.Csv(style);
    return true;
  }
  if (item >= 194 && item <= 201) {
    // The horse's marks in its previous race.
    const std::string& m = r.Prev.UmaMarks[static_cast<size_t>(item - 194)];
    if ((r.ExtraFlags & kExtraPrevDetail) == 0 || TrimBlanks(m).empty()) return true;
    out.Cell(m, 2, {}, 0, static_cast<int>(TextColorOfKind(item - 193)));
    out.Quoted(m);
    return true;
  }
  if (item == 116) {
    if ((r.ExtraFlags & kExtraLatestDetail) == 0) return true;
    // Each branch adds two CSV values, weeks and runs, so the columns stay aligned when a word
    // stands in for the numbers. With 5 weeks and RunsAfter 3 the cell reads 5週/2戦.
    const int weeks = r.Latest.Interval;
    if (weeks < 0) {
      out.Cell(SJ(u8"不明"), 12);
      out.Csv(SJ(u8"不明"));
      out.Csv(SJ(u8"不明"));
    } else if (weeks == 0) {
      out.Cell(SJ(u8"以降未出走"), 12, "gray");
      out.Csv(SJ(u8"以降未出走"));
      out.Csv(SJ(u8"以降未出走"));
    } else {
      out.Cell(StrFormat("%1d", weeks) + SJ(u8"週/") + StrFormat("%1d", r.Latest.RunsAfter - 1) + SJ(u8"戦"), 12);
      out.Csv(GridNum(weeks));
      out.Csv(GridNum(r.Latest.RunsAfter - 1));
    }
    return true;
  }
  int base = 0;
  const int which = GiuRunOfItem(item, &base);
  // Has to come before GiuRunOf, which would take -1 for the latest run.
  if (which < kGiuPrevRun) return false;
  const GiuRun g = GiuRunOf(r, which);
  // GiuRunOf sets run in each of its branches, so it can be dereferenced here. That says nothing
  // of whether the detail is loaded; the cases test that themselves.
  const SuRunDetail& d = *g.run;
  const bool card = g.card;
  // An id of 18 characters ends with the two-digit horse number at 16.
  const bool withResult = which != kGiuNextRun || g.id.size() == 18;  // CSV of 89-91 only for a run with a result
  switch (base) {
    case kResultInterval:
      // The id is not asked for, since zero weeks has a text of its own for a horse with no
      // earlier or no later run.
      if (g.summary) {
        GiuIntervalCell(out, which == kGiuPrevRun ? r.Prev.Interval : r.Next.Interval, which == kGiuNextRun);
      }
      return true;
    case kResultPrevInterval:
      // GiuPrevGapCell cuts the date out of the previous id, so an empty one must be kept away
      // from it.
      if (g.summary && !g.id.empty()) GiuPrevGapCell(out, r);
      return true;
    case kResultPrevDate: {
      // Eight characters are the least that hold the date.
      if (!g.summary || g.id.size() < 8) return true;
      const std::string date = Date6ToDotText(PartOf(g.id, race_id::Date6));
      if (card) out.Cell(date, 12, {}, kGiuPink);
      else if (which == kGiuLatestRun) out.Cell(date, 12);
      else out.Plain(tags.HtmlTdNowrapCenter, date);
      out.Quoted(date);
      return true;
    }
    case kResultPrevPlace: {
      // Sixteen characters are needed because the race number is read at 14. A card entry shows
      // the place letter with that number, padded to two places, as in 11R or a blank and 5R.
      if (!g.summary || g.id.size() < 16) return true;
      const std::string place = PartText(g.id, race_id::Place);
      if (card) {
        out.Cell(PlaceCodeLetter(place) + StrFormat("%2dR", GiuIdNumber(g.id, 14)), 12, {}, kGiuPink);
      } else {
        // Place codes outside 1 to 10 are written in red, and a run at the same place as this race
        // is marked yellow. Both can apply to one cell.
        const int code = StrToIntZ(place);
        out.Cell(PlaceCodeName(place), 12, code < 1 || code > 10 ? "red" : "", 0, 0,
                 place == sd.PlaceCode ? "yellow" : "");
      }
      out.Csv(PlaceCodeName(place));
      return true;
    }
    case kResultPrevRaceName:
      if (!g.loaded()) return true;
      if (card) out.Cell(d.RaceName, 12, {}, kGiuPink);
      else out.Cell(d.RaceName, which == kGiuLatestRun ? 10 : 12, {}, 0,
                    static_cast<int>(ClassChangeColor(sd.ClassCode, d.ClassCode, 1)));
      out.Quoted(d.RaceName);
      return true;
    case kResultPrevDistance: {
      if (!g.loaded()) return true;
      // The distance is padded with zeros to four digits, so 800 becomes 0800 in the cell and in
      // the CSV.
      const std::string text = std::string(SurfaceLetter(d.CourseFlags)) + StrFormat("%4.4d", d.Distance);
      std::string_view font;
      // With neither of the two low flag bits set the text is blue, with bit 2 green, and with bit
      // 1 alone it keeps the default colour.
      if ((d.CourseFlags & 3) == 0) font = "blue";
      else if (d.CourseFlags & 2) font = "green";
      out.Cell(text, 10, font, card ? kGiuPink : 0);
      out.Csv(std::string(SurfaceNameLongJ(d.CourseFlags)));
      out.Csv(StrFormat("%4.4d", d.Distance));
      return true;
    }
    case kResultPrevChakujun:
      if (!g.loaded()) return true;
      if (card) {
        GiuUnconfirmed(out);
      } else {
        out.Cell(ChakuMark(d.Chakujun, d.IjoCode), 2, {}, 0, 0, GridRankName(d.Chakujun));
      }
      // The cell merges finish and IjoCode into one mark, while the CSV keeps them as two values.
      if (withResult) {
        out.Csv(GridNum(d.Chakujun));
        out.Csv(GridNum(d.IjoCode));
      }
      return true;
    case kResultPrevNinki:
      if (!g.loaded()) return true;
      if (card) GiuUnconfirmed(out);
      else if (d.Ninki != 0) out.Cell(GridNum(d.Ninki), 2, {}, 0, 0, GridRankName(d.Ninki));
      // A popularity of 0 counts as not known and leaves both the cell and the CSV empty.
      if (d.Ninki != 0 && withResult) out.Csv(GridNum(d.Ninki));
      return true;
    case kResultPrevDecisiveMove: {
      if (!g.loaded()) return true;
      const std::string style = RunningStyleName(d.Kyakusitu, d.Chakujun);
      if (card) GiuUnconfirmed(out);
      else if (!style.empty()) out.Cell(style, 12, GridStyleColorName(d.Kyakusitu));
      // Unlike item 69, an empty style still goes to the CSV here.
      if (withResult) out.Csv(style);
      return true;
    }
    case kResultPrevClass: {
      // The previous and next run need just an id, as class code 0 already stands for no class.
      // The latest run must also have its race loaded.
      if (g.id.empty() || (which == kGiuLatestRun && !g.loaded()) || d.ClassCode == 0) return true;
      const std::string text = ClassShortText(d.ClassCode, d.CourseFlags);
      out.Cell(text, 12, {}, 0, static_cast<int>(ClassChangeColor(sd.ClassCode, d.ClassCode, 1)));
      out.Csv(text);
      return true;
    }
    case kResultPrevJockey: {
      // The next run passes with an id alone, the previous and latest run need the race detail.
      if (which == kGiuNextRun ? g.id.empty() : !g.loaded()) return true;
      const std::string name = StripSpacesIfOpt(d.Kisi.KCName.view(), 8);
      std::string text = name;
      if (which != kGiuLatestRun) {
        // Codes count as equal only above 0, so two riders without a code are compared by name. A
        // different rider gets a leading star, the same rider or a blank name a space, which keeps
        // the names in line. The CSV gets the bare name.
        const bool same = (d.Kisi.KCCode > 0 && d.Kisi.KCCode == r.Kisi.KCCode) ||
                          name == StripSpacesIfOpt(r.Kisi.KCName.view(), 8);
        text = (same || TrimBlanks(name).empty() ? " " : "*") + name;
      }
      out.Cell(text, 10, {}, GridColorValue(GetCKColorDef(d.Kisi.KCCode, 0)),
               static_cast<int>(ShozokuColor(d.Kisi.KCArea)));
      out.Csv(name);
      return true;
    }
    case kResultPrevRaceIdNew:
      // The previous and next run need their summary as well, so an id known through the detail
      // flag alone is not printed for them.
      if (g.id.empty() || (which != kGiuLatestRun && !g.summary)) return true;
      if (which == kGiuLatestRun) out.Plain("<TD>", g.id);
      else out.Plain(tags.HtmlTdNowrap, RaceIdForText(g.id));
      out.Csv(RaceIdForCsv(g.id));
      return true;
    case kResultPrevRaceMark1: case kResultPrevRaceMark2: case kResultPrevRaceMark3: {
      if (!g.summary || g.id.empty()) return true;
      const auto& marks = which == kGiuPrevRun ? r.Prev.RaceMarks : r.Next.RaceMarks;
      // Reads the mark number from the original item and shifts it from 1-based to the array's
      // index.
      const std::string& mark = marks[static_cast<size_t>(RaceMarkOfItem(item) - 1)];
      // A mark is at least six bytes: a first byte that is blank when unset, a colour code, and
      // four bytes of text. The size test also covers the reads of bytes 0 to 5.
      if (mark.size() < 6 || mark[0] == ' ') return true;
      const int c = CodeCharToInt(mark[1]);
      const std::string text = mark.substr(2, 4);
      out.Cell(text, 112, {}, static_cast<int>(CellColorOfCode(c)), static_cast<int>(CellTextColorOfCode(c)));
      out.Quoted(text);
      return true;
    }
    case kResultPrevWinOdds: {
      if (!g.loaded()) return true;
      // A card entry shows 未確 in place of its odds, but odds that are known still go to the CSV.
      if (card) GiuUnconfirmed(out);
      if (d.Odds == 0) return true;
      // Odds are stored in tenths, so 35 prints as 3.5.
      const std::string odds = StrFormat("%3.1f", d.Odds / 10.0);
      if (!card) out.Cell(odds, 3, {}, 0, 0, GridRankName(d.Ninki));
      out.Csv(odds);
      return true;
    }
    case kResultPrevOpponent: {
      const std::string& placed = which == kGiuPrevRun ? r.PrevPlaced : r.NextPlaced;
      // Comes before the test for an empty name, or a card entry would get no cell at all.
      if (card && g.loaded()) {
        GiuUnconfirmed(out);
        return true;
      }
      if (placed.empty() || placed == "-") return true;
      // If the horse finished first in that run, the name stands in brackets and gray, otherwise
      // plain in maroon.
      if (d.Chakujun == 1) out.Cell("(" + placed + ")", 10, "gray");
      else out.Cell(placed, 10, "maroon");
      out.Quoted(d.Chakujun == 1 ? "(" + placed + ")" : placed);
      return true;
    }
    case kResultPrevLast3fRank:
      // Runs with flag bit 2, the green ones of the distance item, get no rank.
      if (!g.loaded() || (d.CourseFlags & 2) != 0 || d.Last3FRank == 0) return true;
      out.Cell(GridNum(d.Last3FRank), 3, {}, 0, 0, GridRankName(d.Last3FRank));
      out.Csv(GridNum(d.Last3FRank));
      return true;
    case kResultPrevCourseMark: case kResultPrevCourseGroup:
      // Base 164 stands for both 164 and 166, so it settles names or marks, while item tells the
      // runs apart.
      if (g.loaded()) GiuCourseGroups(out, r, item, base == 164);
      return true;
    case kResultPrevWaku: {
      if (!g.loaded() || GiuIdNumber(g.id, 8) < 1) return true;
      // The bracket is not stored but derived from the horse number and the field size. An id
      // without a horse number gives 0 there.
      const int b = UmabanToWaku(GiuIdNumber(g.id, 16), d.Runners);
      if (b == 0) return true;
      out.Cell(ZenkakuNum2(b), 102, {}, static_cast<int>(WakuColor(static_cast<uint8_t>(b))),
               static_cast<int>(WakuFontColor(static_cast<uint8_t>(b))));
      // Item 172 is the next run's twin of 167 (172 - 5) and gets a leading space in the CSV. The
      // test uses item because base is 167 for both.
      out.Csv((item == 172 ? " " : "") + GridNum(b));
      return true;
    }
    case kResultPrevUmaban: {
      // Zero covers both a run that is not loaded and an id that ends before the horse number.
      const int n = g.loaded() ? GiuIdNumber(g.id, 16) : 0;
      if (n < 1) return true;
      out.Plain(tags.HtmlTdCenter, GridNum(n));
      out.Csv(GridNum(n));
      return true;
    }
    case kResultPrevRunners:
      if (!g.loaded() || d.Runners == 0) return true;
      out.Plain(tags.HtmlTdNowrapRight, StrFormat("%1d", d.Runners) + SJ(u8"頭"));
      out.Csv(GridNum(d.Runners));
      return true;
    case kResultPrevPassing:
      if (!g.loaded()) return true;
      GridPassingCell(out, d.Corner, d.Kyakusitu);
      // Writes one CSV value per corner, empty for a 0, so the number of columns does not depend
      // on how many corners are filled.
      for (const uint8_t c : d.Corner) out.Csv(c != 0 ? GridNum(c) : std::string());
      return true;
    case kResultPrevHosei9: case kResultPrevHoseiTime: {
      // Base 171 covers the Hosei9 items of both runs. Values outside 1 to 999 do not fit the
      // three-digit text and are left out.
      const int v = base == 171 ? d.Ho9 : d.Hosei;
      if (!g.detail || v < 1 || v > 999) return true;
      out.Plain(tags.HtmlTdRight, Int3TextSp(v));
      out.Csv(Int3TextSp(v));
      return true;
    }
    default:
      return true;
  }
}

}  // namespace zelq
