/*
 * Turns the data held about a runner's previous, next and latest runs into the text and colours of
 * one grid cell. ResultRunItemCell answers the interval items first, then picks the run with
 * RunOfItem, checks in ExtraFlags that the part it needs is loaded, and formats the item in one
 * switch. Nothing is loaded here: LoadPrevRaceData, LoadNextRaceData and LoadLatestRaceData must
 * have filled the runner before, or the cell stays empty. A run item gives true even with an empty
 * cell; false means the item belongs elsewhere.
 */
#include "screens/results/race/results_run_cells.h"

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/class_code.h"
#include "foundation/code_chars.h"
#include "foundation/code_colors.h"
#include "foundation/course_flags.h"
#include "foundation/date_texts.h"
#include "foundation/day_numbers.h"
#include "foundation/finish_codes.h"
#include "foundation/mark_colors.h"
#include "foundation/number_parse.h"
#include "foundation/number_texts.h"
#include "foundation/race_keys.h"
#include "foundation/racecourse.h"
#include "foundation/run_texts.h"
#include "foundation/sjis_literal.h"
#include "foundation/small_texts.h"
#include "foundation/str_format.h"
#include "screens/racecard/card/card_runner_history.h"
#include "screens/results/race/results_cells.h"
#include "screens/results/race/results_horse_data.h"
#include "screens/results/race/results_items.h"
#include "store/ck_colors.h"
#include "userdata/course_groups.h"

namespace zelq {
namespace {

constexpr Color kRunPink = 0xC0C0FF;
constexpr Color kRunSalmon = 0x6060FF;

enum class RunOf { kNone, kPrev, kNext, kLatest };

// Which run an item shows.
RunOf RunOfItem(int item) {
  switch (item) {
    case kResultPrevDate: case kResultPrevPlace: case kResultPrevRaceName: case kResultPrevDistance:
    case kResultPrevChakujun: case kResultPrevNinki: case kResultPrevDecisiveMove:
    case kResultPrevClass: case kResultPrevJockey: case kResultPrevRaceIdNew:
    case kResultPrevRaceMark1:
    case kResultPrevWinOdds: case kResultPrevOpponent: case kResultPrevRaceMark2:
    case kResultPrevRaceMark3: case kResultFirstAfterTransfer: case kResultFirstAfterGelding:
    case kResultPrevLast3fRank: case kResultPrevCourseMark: case kResultPrevCourseGroup:
    case kResultPrevWaku:
    case kResultPrevUmaban: case kResultPrevRunners: case kResultPrevPassing:
    case kResultPrevHosei9: case kResultPrevJockeyCheckType: case kResultPrevHoseiTime:
      return RunOf::kPrev;
    case kResultNextDate: case kResultNextPlace: case kResultNextRaceName: case kResultNextDistance:
    case kResultNextChakujun: case kResultNextNinki: case kResultNextDecisiveMove:
    case kResultNextClass: case kResultNextJockey: case kResultNextRaceIdNew:
    case kResultNextRaceMark1:
    case kResultNextWinOdds: case kResultNextOpponent: case kResultNextRaceMark2:
    case kResultNextRaceMark3: case kResultNextCourseMark: case kResultNextCourseGroup:
    case kResultNextWaku: case kResultNextUmaban: case kResultNextRunners: case kResultNextPassing:
    case kResultNextHosei9: case kResultNextJockeyCheckType: case kResultNextHoseiTime:
      return RunOf::kNext;
    case kResultLatestInterval: case kResultLatestDate: case kResultLatestPlace:
    case kResultLatestRaceName: case kResultLatestDistance: case kResultLatestChakujun:
    case kResultLatestNinki: case kResultLatestClass: case kResultLatestJockey:
    case kResultLatestRaceIdNew:
      return RunOf::kLatest;
    default:
      // These eight items are the horse marks of the previous run. The intervals 61, 84 and 158
      // are handled before this function is asked, so a new run item must be listed here or the
      // cell function gives false for it.
      return item >= 194 && item <= 201 ? RunOf::kPrev : RunOf::kNone;
  }
}

// Items that read only the run's id and summary.
bool SummaryItem(int item) {
  // LoadPrevRaceData can stop after the id, interval and race marks when no detail is asked for.
  // Items listed here show at that stage; a run item left out waits for the detail bit.
  switch (item) {
    case kResultPrevDate: case kResultPrevPlace: case kResultPrevRaceIdNew:
    case kResultPrevRaceMark1: case kResultPrevRaceMark2: case kResultPrevRaceMark3:
    case kResultNextDate: case kResultNextPlace: case kResultNextRaceIdNew:
    case kResultNextRaceMark1: case kResultNextRaceMark2: case kResultNextRaceMark3:
    case kResultLatestInterval: case kResultLatestDate: case kResultLatestPlace:
    case kResultLatestRaceIdNew:
      return true;
    default:
      return false;
  }
}

std::string RunCellTrimmed(std::string_view s) {
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return std::string(s);
}

// The interval items: weeks as "%2d" ("%3d"), words for a back-to-back run,
// a first run and an unknown gap, colours by the two rest thresholds.
void IntervalCell(int weeks, int item, CellPaint& p) {
  p.style.draw = CellDraw::kCentre;
  p.text = StrFormat(item == 158 ? "%3d" : "%2d", weeks);
  // Later branches replace the plain number set above; a negative gap has no usable number.
  if (weeks < 0) {
    p.text = SJ(u8"不明");
  } else if (weeks < ShortRestWeeks()) {
    // The words for 1 and 0 weeks are reached only while the short-rest threshold is above them.
    if (weeks == 1) {
      p.text = SJ(u8"連闘");
      p.style.back = vga::kYellow;
    } else if (weeks == 0 && item != 84) {
      // The loaders store 0 when the horse has no such run. For the previous run that means a
      // first start, for item 84 that no next run is known, hence the different word below.
      p.text = SJ(u8"初走");
      p.style.back = vga::kAqua;
    } else if (weeks == 0) {
      p.text = SJ(u8"未");
      p.style.text = vga::kSilver;
    }
  } else if (weeks < LongRestWeeks()) {
    // With thresholds of 4 and 10, for example, 2 and 3 weeks stay plain, 4 to 9 turn lime and 10
    // or more salmon.
    p.style.back = vga::kLime;
  } else {
    p.style.back = kRunSalmon;
  }
}

// Each corner takes three characters and the cut at 11 drops the last dash: corners 0, 0, 3, 12
// give "  -  - 3-12". A 0 keeps its place as blanks, so the columns line up.
std::string PassingText(const std::array<uint8_t, 4>& corner) {
  std::string t;
  for (const uint8_t c : corner) t += c > 0 ? StrFormat("%2d-", c) : std::string("  -");
  return t.substr(0, 11);
}

std::string JockeyCheckText(int code, CellStyle& s) {
  const int flag = Vlm().GetKisiCheckFlag(code);
  // Set before the flag is looked at, so the jockey's colour shows for unset and abnormal flags
  // too.
  s.back = GetCKColor(code, 0, static_cast<int>(s.back));
  if (flag >= 1 && flag <= 12) return StrFormat(SJ(u8"[騎Type%2.2d]").c_str(), flag);
  if (flag == 0) {
    s.text = vga::kSilver;
    return SJ(u8" (未設定)");
  }
  return SJ(u8"   (異常)");
}

}  // namespace

std::string RunningStyleName(int style, int arrival) {
  static const char8_t* const kTop[] = {u8"逃げ", u8"先行", u8"差し", u8"追込", u8"ﾏｸﾘ", u8"不明"};
  static const char8_t* const kOther[] = {u8"逃げ", u8"先行", u8"中団", u8"後方", u8"ﾏｸﾘ", u8"不明"};
  // Both tables hold six names, so this check also guards the index. They differ only for styles 2
  // and 3: style 2 reads "差し" up to fourth place and "中団" from fifth.
  if (arrival == 0 || style < 0 || style > 5) return {};
  return detail::SjisFromU8(arrival <= 4 ? kTop[style] : kOther[style]);
}

std::string ResultCourseGroupCodes(const SU_SD& r, int item) {
  const bool prev = item == 163 || item == 164;
  if (!prev && item != 165 && item != 166) return {};
  const std::string& id = prev ? r.Prev.PrevId : r.Next.NextId;
  const SuRunDetail& d = prev ? r.Prev.Run : r.Next.Run;
  const uint16_t bit = prev ? kExtraPrevDetail : kExtraNextDetail;
  // Distance and track code come with the detail part, so its bit is needed. The bit alone is not
  // enough: the loaders set it even when no run was found, and then the id is empty.
  if (id.size() < 10 || (r.ExtraFlags & bit) == 0) return {};
  return CourseGroupsOfCourse(PartOf(id, race_id::DatePlace), d.Distance, d.TrackCode);
}

bool ResultRunItemCell(const S_SD& sd, const SU_SD& r, int item, CellPaint& p) {
  CellStyle& s = p.style;
  std::string& t = p.text;
  // The interval items read only the summaries.
  if (item == 61 || item == 158) {
    if ((r.ExtraFlags & kExtraPrevSummary) == 0) return true;
    // Item 61 is the rest before the shown race. Item 158 is the rest before the previous run,
    // worked out from the two stored ids; with fewer than two earlier runs it is 0 and reads as a
    // first start.
    int weeks = r.Prev.Interval;
    if (item == 158) {
      weeks = r.Prev.PrevId2.size() >= 8 && r.Prev.PrevId.size() >= 8
                  ? WeeksBetween(PartOf(r.Prev.PrevId2, race_id::Date6),
                                 PartOf(r.Prev.PrevId, race_id::Date6))
                  : 0;
    }
    IntervalCell(weeks, item, p);
    return true;
  }
  if (item == 84) {
    if ((r.ExtraFlags & kExtraNextSummary) != 0) IntervalCell(r.Next.Interval, item, p);
    return true;
  }
  const RunOf of = RunOfItem(item);
  if (of == RunOf::kNone) return false;
  // The id, detail and flag bits must all come from the same run, so a further RunOf value needs a
  // branch in each of these choices.
  const std::string& id = of == RunOf::kPrev ? r.Prev.PrevId : of == RunOf::kNext ? r.Next.NextId : r.Latest.LatestId;
  const SuRunDetail& d = of == RunOf::kPrev ? r.Prev.Run : of == RunOf::kNext ? r.Next.Run : r.Latest.Run;
  const uint16_t summaryBit = of == RunOf::kPrev ? kExtraPrevSummary
                              : of == RunOf::kNext ? kExtraNextSummary
                                                   : kExtraLatestSummary;
  const uint16_t detailBit = of == RunOf::kPrev ? kExtraPrevDetail
                             : of == RunOf::kNext ? kExtraNextDetail
                                                  : kExtraLatestDetail;
  // A set bit means the run was looked up, not that it exists; the id length check further down
  // catches a horse without one.
  if ((r.ExtraFlags & (SummaryItem(item) ? summaryBit : detailBit)) == 0) return true;
  // Has to come before the id check: a horse with no later run has an empty id, and its "以降未出走"
  // would otherwise never show.
  if (item == 116) {
    const int weeks = r.Latest.Interval;
    if (weeks < 0) {
      t = SJ(u8"不明");
    } else if (weeks == 0) {
      t = SJ(u8"以降未出走");
      s.text = vga::kGray;
    } else {
      // RunsAfter counts the latest run too, so one is taken off to leave the runs in between:
      // with RunsAfter 3 and 8 weeks the cell reads "  8週/ 2戦".
      t = StrFormat(SJ(u8"%3d週/%2d戦").c_str(), weeks, r.Latest.RunsAfter - 1);
    }
    return true;
  }
  // 16 characters are a race id without horse number, which is what FindNextRunInCards stores; ids
  // from the store have 18. Items that need the horse number check for 18 themselves.
  if (id.size() < 16) return true;
  const bool card = of == RunOf::kNext && IsCardEntry(r.Next);
  // Stands in for items that need a result, such as finish, odds or running style, which a card
  // entry cannot have yet. Callers join it with a comma to return true in one statement.
  const auto unconfirmed = [&] {
    t = SJ(u8"未確");
    s.text = vga::kGray;
    s.back = kRunPink;
  };
  const std::string place = PartText(id, race_id::Place);
  // Both characters must be digits before the number counts, so a place code with letters is not
  // central. "05" passes; "44" is a number but above 10.
  const bool central = place[0] >= '0' && place[0] <= '9' && place[1] >= '0' && place[1] <= '9' &&
                       StrToIntZ(place) >= 1 && StrToIntZ(place) <= 10;
  switch (item) {
    case kResultPrevDate: case kResultNextDate: case kResultLatestDate:
      t = Date6ToDotText(PartOf(id, race_id::Date6));
      if (card) s.back = kRunPink;
      return true;
    case kResultPrevPlace: case kResultNextPlace: case kResultLatestPlace:
      // A card entry shows the course letter and the race number in place of the course name.
      if (card) {
        t = PlaceCodeLetter(place) + StrFormat("%2d", StrToIntZ(PartOf(id, race_id::RaceNum)));
        s.back = kRunPink;
        return true;
      }
      t = PlaceCodeName(place);
      if (place == sd.PlaceCode) s.back = vga::kYellow;
      if (!central) s.text = vga::kRed;
      return true;
    case kResultPrevRaceName: case kResultNextRaceName: case kResultLatestRaceName:
      t = d.RaceName;
      s.text = ClassChangeColor(sd.ClassCode, d.ClassCode, 1);
      if (card) s.back = kRunPink;
      return true;
    case kResultPrevDistance: case kResultNextDistance: case kResultLatestDistance:
      if (d.Distance == 0) return true;
      t = std::string(SurfaceLetter(d.CourseFlags)) + StrFormat("%4.4d", d.Distance);
      // The low two bits of CourseFlags pick the colour: 0 gives blue, 1 leaves it alone, 2 and 3
      // give green.
      if ((d.CourseFlags & 3) == 0) s.text = vga::kBlue;
      if ((d.CourseFlags & 2) != 0) s.text = vga::kGreen;
      if (card) s.back = kRunPink;
      return true;
    case kResultPrevChakujun: case kResultNextChakujun: case kResultLatestChakujun:
      if (card) return unconfirmed(), true;
      t = " " + ChakuMark(d.Chakujun, d.IjoCode);
      ResultRankColours(s, d.Chakujun);
      return true;
    case kResultPrevNinki: case kResultNextNinki: case kResultLatestNinki:
      if (card) return unconfirmed(), true;
      if (d.Ninki != 0) t = StrFormat(" %2d", d.Ninki);
      ResultRankColours(s, d.Ninki);
      return true;
    case kResultPrevDecisiveMove: case kResultNextDecisiveMove:
      if (card) return unconfirmed(), true;
      // The finishing position selects the wording, and a run without one gives no name and so an
      // empty cell.
      t = RunningStyleName(d.Kyakusitu, d.Chakujun);
      if (t.empty()) return true;
      if (d.Kyakusitu == 0) s.back = vga::kAqua;
      if (d.Kyakusitu == 1 || d.Kyakusitu == 4) s.text = vga::kBlue;
      if (d.Kyakusitu == 5) s.text = vga::kSilver;
      return true;
    case kResultPrevClass: case kResultNextClass: case kResultLatestClass:
      if (d.ClassCode == 0) return true;
      t = ClassShortText(d.ClassCode, d.CourseFlags);
      s.text = ClassChangeColor(sd.ClassCode, d.ClassCode, 1);
      return true;
    case kResultPrevJockey: case kResultNextJockey: case kResultLatestJockey: {
      const std::string name = RunCellTrimmed(d.Kisi.KCName.view());
      if (item == 124) {
        t = name;
      } else {
        // A code of 0 never counts as a match, so the names decide then. "*" marks a different
        // jockey and a blank fills the same column otherwise; item 124 shows the bare name.
        const bool same = (d.Kisi.KCCode > 0 && d.Kisi.KCCode == r.Kisi.KCCode) ||
                          StripSpaces(d.Kisi.KCName.view(), 8) == StripSpaces(r.Kisi.KCName.view(), 8);
        t = (same || name.empty() ? std::string(" ") : std::string("*")) + name;
      }
      s.text = ShozokuColor(d.Kisi.KCArea);
      s.back = GetCKColor(d.Kisi.KCCode, 0, static_cast<int>(s.back));
      return true;
    }
    case kResultPrevRaceIdNew: case kResultNextRaceIdNew: case kResultLatestRaceIdNew:
      t = id;
      if (card) {
        t += SJ(u8"未");
        s.back = kRunPink;
      }
      return true;
    case kResultPrevRaceMark1: case kResultPrevRaceMark2: case kResultPrevRaceMark3:
    case kResultNextRaceMark1: case kResultNextRaceMark2: case kResultNextRaceMark3: {
      const auto& marks = of == RunOf::kPrev ? r.Prev.RaceMarks : r.Next.RaceMarks;
      const int k = RaceMarkOfItem(item);
      const std::string& mark = marks[static_cast<size_t>(k - 1)];
      // A mark holds its colour code in the second character and its text in the next four bytes;
      // a blank first character means no mark. "13ABCD" shows "ABCD" in the colours of code '3'.
      if (mark.size() < 6 || mark[0] == ' ') return true;
      t = mark.substr(2, 4);
      const int code = CodeCharToInt(mark[1]);
      s.back = CellColorOfCode(code);
      s.text = CellTextColorOfCode(code);
      return true;
    }
    case kResultPrevWinOdds: case kResultNextWinOdds:
      if (card) return unconfirmed(), true;
      // Odds are kept in tenths, so 123 shows as " 12.3". The colour follows the popularity rank,
      // not the odds.
      if (d.Odds > 0) t = StrFormat("%5.1f", d.Odds / 10.0);
      ResultRankColours(s, d.Ninki);
      return true;
    case kResultPrevOpponent: case kResultNextOpponent: {
      if (card) return unconfirmed(), true;
      const std::string& placed = item == 144 ? r.PrevPlaced : r.NextPlaced;
      if (placed.empty() || placed == "-") return true;
      // A run the horse won puts the text in brackets and gray; after any other finish it is plain
      // and maroon.
      if (d.Chakujun == 1) {
        t = "(" + placed + ")";
        s.text = vga::kGray;
      } else {
        t = placed;
        s.text = vga::kMaroon;
      }
      return true;
    }
    case kResultFirstAfterTransfer:
      // LoadPrevRaceData sets bit 1 when both trainer code and name differ from the previous run,
      // and bit 2 when the sex code went from 1 to 3. Both need the detail part.
      if ((r.Prev.ChangeFlags & 1) != 0) t = SJ(u8"転初");
      return true;
    case kResultFirstAfterGelding:
      if ((r.Prev.ChangeFlags & 2) != 0) t = SJ(u8"去初");
      return true;
    case kResultPrevLast3fRank:
      if (d.Last3FRank != 0 && (d.CourseFlags & 2) == 0) t = StrFormat("%3d", d.Last3FRank);
      ResultRankColours(s, d.Last3FRank);
      return true;
    case kResultPrevCourseMark: case kResultNextCourseMark:
      s.draw = CellDraw::kNone;  // the grid draws the labels
      return true;
    case kResultPrevCourseGroup: case kResultNextCourseGroup: {
      const std::string codes = ResultCourseGroupCodes(r, item);
      // Twelve characters are three groups: the cell then reads "[3]", the first group's text and
      // ",他2件". A single group shows its text alone.
      const size_t count = codes.size() / 4;
      if (count == 0) return true;
      if (count > 1) t = "[" + std::to_string(count) + "]";
      t += CourseGroupInfo(std::string_view(codes).substr(0, 4), 0);
      if (count > 1) t += SJ(u8",他") + std::to_string(count - 1) + SJ(u8"件");
      return true;
    }
    case kResultPrevWaku: case kResultNextWaku: {
      // The bracket is derived from horse number and field size, so an id without horse number or
      // an unknown field size leaves the cell empty.
      if (!central || id.size() < 18 || d.Runners == 0) return true;
      const int waku = UmabanToWaku(StrToIntZ(PartOf(id, race_id::Umaban)), d.Runners);
      if (waku == 0) return true;
      t = " " + ZenkakuNum2(waku);
      s.back = WakuColor(static_cast<uint8_t>(waku));
      s.text = WakuFontColor(static_cast<uint8_t>(waku));
      return true;
    }
    case kResultPrevUmaban: case kResultNextUmaban: {
      // A card horse that does not run has "00" added to its id, which gives 0 here and an empty
      // cell.
      const int horse = id.size() >= 18 ? StrToIntZ(PartOf(id, race_id::Umaban)) : 0;
      if (horse > 0) t = StrFormat("%2d", horse);
      s.draw = CellDraw::kCentre;
      return true;
    }
    case kResultPrevRunners: case kResultNextRunners:
      if (d.Runners != 0) t = StrFormat(SJ(u8"%2d頭").c_str(), d.Runners);
      return true;
    case kResultPrevPassing: case kResultNextPassing:
      t = PassingText(d.Corner);
      if (d.Kyakusitu == 0) s.text = vga::kRed;
      if (d.Kyakusitu == 1 || d.Kyakusitu == 4) s.text = vga::kBlue;
      return true;
    case kResultPrevHosei9: case kResultNextHosei9:
      if (d.Ho9 >= 1 && d.Ho9 <= 999) t = " " + Int3TextSp(d.Ho9);
      return true;
    case kResultPrevHoseiTime: case kResultNextHoseiTime:
      // FillRunDetail leaves 0 for a run that is not central, and outside modes 2 and 3 also for
      // one without a time or standard time; such runs show nothing.
      if (d.Hosei >= 1 && d.Hosei <= 999) t = " " + Int3TextSp(d.Hosei);
      return true;
    case kResultPrevJockeyCheckType: case kResultNextJockeyCheckType:
      if (d.Kisi.KCCode != 0) t = JockeyCheckText(d.Kisi.KCCode, s);
      return true;
    default:
      // Item 194 reads mark set 1 at index 0 with colour kind 1, item 201 set 8 at index 7 with
      // kind 8. The marks are filled only for a central previous run. An item known to RunOfItem
      // but without a case above also ends here, as an empty cell.
      if (item >= 194 && item <= 201) {
        t = r.Prev.UmaMarks[static_cast<size_t>(item - 194)];
        s.text = TextColorOfKind(item - 193);
      }
      return true;
  }
}

}  // namespace zelq
