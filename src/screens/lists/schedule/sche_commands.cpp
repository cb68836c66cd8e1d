// The graded-race schedule's drill-downs, race searches and outputs.
#include "screens/lists/schedule/sche_commands.h"

#include "app/open_screens.h"
#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/cp932.h"
#include "foundation/csv_fields.h"
#include "foundation/date_texts.h"
#include "foundation/day_numbers.h"
#include "foundation/grade_race_keys.h"
#include "foundation/number_parse.h"
#include "foundation/number_texts.h"
#include "foundation/output_ids.h"
#include "foundation/race_key_text.h"
#include "foundation/race_keys.h"
#include "foundation/race_names.h"
#include "foundation/racecourse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"

namespace zelq {
namespace {

// The class-set element of a grade for the same-condition search; 0 leaves it open.
int GradeClass(char grade) {
  // A jump grade shares the class of the flat grade of the same rank, so 'G' gives 9 just as 'B'
  // does.
  switch (grade) {
    case 'A':
    case 'F':
      return 10;
    case 'B':
    case 'G':
      return 9;
    case 'C':
    case 'H':
      return 8;
    case 'D':
    case 'E':
      return 7;
    default:
      return 0;
  }
}

// The field order must match the title line that ScheOutputLines writes for kScheOutCsvTitled.
std::string CsvLine(const ScheRaceRec& r) {
  return RaceIdForCsv(r.raceId) + "," + ScheWeekday(r) + "," +
         QuoteCsvField(StripSpaces(r.name, 60)) +
         StrFormat(",%1s,%1d,%1d,%1d", std::string(1, r.grade).c_str(), r.raceType, r.trackCode,
                   r.distance);
}

std::string NameLine(const ScheRaceRec& r, bool abbreviated) {
  std::string text = StripSpaces(r.name, 60);
  // The name is shortened before the place and grade are added, so the abbreviation never touches
  // those parts.
  if (abbreviated) text = AbbrevRaceName(text, 1);
  text = "[" + PlaceCodeName(StrFormat("%2.2d", r.Place())) + "]" + text;
  if (r.grade >= 'A' && r.grade <= 'C') text += StrFormat("(G%d)", r.grade - 'A' + 1);
  if (r.grade >= 'F' && r.grade <= 'H') text += StrFormat("(JG%d)", r.grade - 'F' + 1);
  return r.Date8() + "," + QuoteCsvField(text);
}

std::string TextLine(const ScheRaceRec& r) {
  // Each grade text fills four bytes: two double-byte characters, or "JG1" and a blank. The
  // columns after it therefore line up, also for an ungraded race.
  std::string grade = "    ";
  if (r.grade >= 'A' && r.grade <= 'C') grade = SJ(u8"Ｇ") + ZenkakuDigits(r.grade - 'A' + 1);
  if (r.grade == 'D') grade = SJ(u8"重賞");
  if (r.grade == 'E') grade = SJ(u8"特別");
  if (r.grade >= 'F' && r.grade <= 'H') grade = StrFormat("JG%d ", r.grade - 'F' + 1);
  // %-40s pads a short name but does not shorten a long one, so the cut is what holds the column
  // width.
  const std::string name = SjisCut(TrimBlanks(r.name), 40);
  return Date8ToJpText(r.Date8()) + "(" + ScheWeekday(r) + ") " + RaceKeyText(r.MeetingKey(), 3) +
         StrFormat(" %-40s ", name.c_str()) + grade + " [" + ScheAgeText(r.raceType) + "] " +
         std::string(SurfaceLetterJ(r.courseFlags)) + StrFormat("%4dm", r.distance);
}

}  // namespace

ScheDayOpen ScheDayOpenOf(const ScheRaceRec& r) {
  TVLM& v = Vlm();
  ScheDayOpen open;
  open.date6 = r.Date6();
  const std::string key = r.MeetingKey();
  // The results menu opens only if the day is not in the future and the meeting has a stored date.
  // Otherwise the special registrations for the date are tried, and meetingKey stays unset.
  if (r.Date8() <= v.Today && !TrimBlanks(v.GetKaisaiDate(key)).empty()) {
    open.kind = ScheDayOpen::kMeetingResults;
    open.meetingKey = key;
    return open;
  }
  open.kind = OpenTokuDenSelect(open.date6, 3) ? ScheDayOpen::kAskSpecialRegistrations
                                               : ScheDayOpen::kNoResults;
  return open;
}

std::optional<OpenRequest> ScheWinnerOpen(ScheRaceRec& r, int col) {
  // The winner has to be loaded before WinnerKnown is asked. Columns outside the winner's range
  // skip the load and return nullopt on the next line.
  if (col >= kScheColWinnerName && col <= kScheColSire) ScheSchedule::LoadWinner(r);
  if (!r.WinnerKnown() || col < kScheColWinnerName || col > kScheColSire) return std::nullopt;
  const std::string horse = r.winner.UXCode.str();
  switch (col) {
    case kScheColJockey:
      if (r.jockey.KCCode > 0) return DispKisiDataReq{r.jockey};
      return std::nullopt;
    case kScheColTrainer:
      if (r.trainer.KCCode > 0) return DispChokDataReq{r.trainer};
      return std::nullopt;
    case kScheColSire:
      return DispKettoHyoReq{horse};
    // The remaining winner columns, such as the name and the popularity, open the horse itself.
    default: {
      // The winner's race is marked among the horse's runs.
      const std::string race =
          r.raceNo > 0 ? RaceIdToRaceKey(r.raceId + StrFormat("%2.2d", r.raceNo)) : r.MeetingKey();
      return DispUmaDataForRaceReq{horse, race};
    }
  }
}

// The tens digit of tag picks the years (0 for all since kScheFirstYear, otherwise about the last
// ten) and the units digit picks the kind of search. Tag 11 thus means recent editions at this
// row's course and distance. *none turns true only when a numbered race has no editions; a race
// without a number returns nullopt with it false.
std::optional<DispRaceSearchReq> ScheSameGradedRaceSearch(const ScheRaceRec& r, int tag,
                                                          bool* none) {
  *none = false;
  if (r.specialNo == 0) return std::nullopt;
  TVLM& v = Vlm();
  const int now = v.CurYear;
  std::string days;
  if (tag / 10 == 0) {
    days = CollectGradeRaceKeys(r.specialNo, kScheFirstYear, now);
  } else {
    // This spans eleven calendar years, so that ten past editions remain while this year's is
    // still to come: in 2024, 2014 to 2023. Once this year's is more than a day old, the range
    // shrinks to 2015 to 2024. The test reads the year at the front of the list, so it relies on
    // the newest key coming first.
    days = CollectGradeRaceKeys(r.specialNo, now - 10, now);
    // This year's edition already run: it and the nine before.
    if (days.size() >= 14 && StrToIntZ(days.substr(0, 4)) == now &&
        v.TodayNum - DateNumAt3(days) > 1)
      days = CollectGradeRaceKeys(r.specialNo, now - 9, now);
  }
  if (days.empty()) {
    *none = true;
    return std::nullopt;
  }
  DispRaceSearchReq req = RaceListSearch(tag % 10 == 3 ? 28 : 1);
  RaceSearchCond& c = req.cond;
  c.specialRaceNo = r.specialNo;
  c.classes = {7, 8, 9, 10, 11, 12};
  // Narrows the editions to those run at this row's place, distance and track, leaving out years
  // when the race was held elsewhere.
  if (tag % 10 == 1) {
    c.distanceFrom = c.distanceTo = r.distance;
    c.places = {r.Place()};
    c.trackCode = r.trackCode;
  }
  c.raceKeys = days;
  return req;
}

DispRaceSearchReq ScheSameConditionSearch(const ScheRaceRec& r) {
  DispRaceSearchReq req;
  RaceSearchCond& c = req.cond;
  c.raceMode = 4;
  c.rangeKind = 1;
  const int m = r.Month();
  // The neighbouring months wrap round the year end: January gives 12, 1, 2 and December gives 11,
  // 12, 1.
  c.months = {m == 1 ? 12 : m - 1, m, m == 12 ? 1 : m + 1};
  if (const int cls = GradeClass(r.grade); cls > 0) c.classes = {cls};
  // Types 11 to 14 map to age entries 1 to 4, so 12 gives 2. Other types leave the age open.
  if (r.raceType >= 11 && r.raceType <= 14) c.ages = {r.raceType - 10};
  // Only these three characters narrow the search; any other leaves the sex condition open.
  const char sex = r.SymbolChar(1);
  if (sex == '0') c.symbols = {2};
  if (sex == '2') c.symbols = {1};
  if (sex == '4') c.symbols = {3};
  if (r.weightType == 1) c.handicap = 2;
  c.distanceFrom = c.distanceTo = r.distance;
  c.places = {r.Place()};
  c.surfaces = {r.Jump() ? 2 : r.FlatTurf() ? 0 : 1};
  // First place alone is asked for, so the search returns winners and not whole fields.
  c.finishFrom = c.finishTo = 1;
  return req;
}

std::optional<DispRaceSearchReq> ScheListedRacesSearch(ScheSchedule& s, int tag) {
  if (s.Count() == 0) return std::nullopt;
  TVLM& v = Vlm();
  // Tag 1 searches by date range and class, and the listed rows matter only in that there must be
  // some. Other tags collect the keys of the listed races one by one.
  if (tag == 1) {
    DispRaceSearchReq req;
    RaceSearchCond& c = req.cond;
    c.raceMode = 4;
    c.rangeKind = 2;
    // The search reads from its start (the newest day) back to its end.
    c.start = StrFormat("%4.4d1231", s.AllYears ? v.CurYear : s.Year);
    c.end = StrFormat("%4.4d0101", s.AllYears ? kScheFirstYear : s.Year);
    c.classes = {11};
    c.finishFrom = c.finishTo = 1;
    req.runAtOnce = true;
    return req;
  }
  DispRaceSearchReq req = RaceListSearch(1);
  req.cond.classes = {11};
  v.BeginProgress(s.Count(), 0);
  for (int row = 1; row <= s.Count(); ++row) {
    v.SetProgressPosition(row);
    ScheRaceRec& r = *s.AtRow(row);
    // The race number is read after this load, so the order matters. Rows still without a number
    // are skipped because no race key can be built for them.
    ScheSchedule::LoadWinner(r);
    if (r.raceNo == 0) continue;
    const std::string key = RaceIdToRaceKey(r.raceId + StrFormat("%2.2d", r.raceNo));
    if (IsRaceKey(key)) req.cond.raceKeys += key + "\r\n";
  }
  v.EndProgress();
  return req;
}

// Fixed-width key: the meeting key padded to six, "00", month and day, two digits of track and
// four of distance. A race on 5 May with track code 17 over 2000 m ends in "000505172000".
std::string ScheLinkKey(const ScheRaceRec& r) {
  return StrFormat("%-6s", r.MeetingKey().c_str()) + "00" + r.Mmdd() +
         StrFormat("%2.2d%4.4d", r.trackCode, r.distance);
}

const std::vector<ScheOutputItem>& ScheOutputItems() {
  static const std::vector<ScheOutputItem> items = {
      {u8"CSV形式出力", kScheOutCsv},
      {u8"CSV形式出力(項目名付き)", kScheOutCsvTitled},
      {u8"日付+場+レース(CSV形式)", kScheOutNames},
      {u8"日付+場+レースS(CSV形式)", kScheOutNamesShort},
      {u8"日付・開催+レース(整形テキスト)", kScheOutText},
  };
  return items;
}

std::vector<std::string> ScheOutputLines(const ScheSchedule& s, int tag) {
  std::vector<std::string> lines;
  // The titled form is the plain CSV with this line in front; an empty schedule still gives the
  // titles.
  if (tag == kScheOutCsvTitled)
    lines.push_back(SJ(u8"レースID,曜日,レース名,グレード,競走種別コード,トラックコード,距離"));
  for (int row = 1; row <= s.Count(); ++row) {
    const ScheRaceRec& r = *s.AtRow(row);
    std::string line;
    switch (tag) {
      case kScheOutCsv:
      case kScheOutCsvTitled:
        line = CsvLine(r);
        break;
      case kScheOutNames:
      case kScheOutNamesShort:
        line = NameLine(r, tag == kScheOutNamesShort);
        break;
      case kScheOutText:
        line = TextLine(r);
        break;
      default:
        break;
    }
    // An unknown tag leaves each line empty, so it adds nothing and the caller gets an empty list.
    if (!line.empty()) lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace zelq
