// The old comment list's columns, cell texts and sort keys.
#include <array>

#include "app/tvlm.h"
#include "foundation/code_colors.h"
#include "foundation/course_flags.h"
#include "foundation/date_texts.h"
#include "foundation/finish_codes.h"
#include "foundation/horse_ages.h"
#include "foundation/horse_codes.h"
#include "foundation/number_parse.h"
#include "foundation/racecourse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/year_window.h"
#include "userdata/check_lists_state.h"
#include "userdata/marks_palette.h"
#include "userdata/old_comment_list.h"

namespace zelq {
namespace {

struct DcomColumn {
  const char8_t* header;
  int units;
  const char8_t* statusName;  // the sort state's name; the header when null
};

// The position in a table is the column number that CellText and SortKey switch on, so a column
// added or moved here needs the same change in both.
constexpr std::array<DcomColumn, 5> kUmaColumns = {{{u8" 馬名", 15, nullptr},
                                                    {u8"Ｃ", 2, nullptr},
                                                    {u8"年齢", 4, nullptr},
                                                    {u8"    調教師", 12, nullptr},
                                                    {u8"馬コメント", 60, nullptr}}};
// Serves the forecast, result and both KOL brief tabs; the race tabs have tables without the horse
// number.
constexpr std::array<DcomColumn, 3> kBriefColumns = {
    {{u8"日付", 10, nullptr}, {u8"開催 Ｒ  番", 11, nullptr}, {u8"コメント", 60, nullptr}}};
constexpr std::array<DcomColumn, 3> kRaceBriefColumns = {
    {{u8"日付", 10, nullptr}, {u8"開催 Ｒ", 8, nullptr}, {u8"コメント", 60, nullptr}}};
constexpr std::array<DcomColumn, 5> kRaceDetailColumns = {{{u8"日付", 10, nullptr},
                                                           {u8"開催 Ｒ", 8, nullptr},
                                                           {u8"レース名", 12, nullptr},
                                                           {u8"コース", 6, nullptr},
                                                           {u8"コメント", 60, nullptr}}};
// Must keep the order of dcom_col. The race name's sort is called by class because its sort key
// starts with the class.
constexpr std::array<DcomColumn, 13> kDetailColumns = {{{u8"日付", 10, u8"日付"},
                                                        {u8"開催", 4, u8"開催"},
                                                        {u8"レース名", 12, u8"クラス"},
                                                        {u8"印", 2, u8"馬印"},
                                                        {u8"馬名", 15, u8"馬名"},
                                                        {u8"Ｃ", 2, u8"チェック馬タイプ"},
                                                        {u8"性齢", 4, u8"性齢"},
                                                        {u8"騎手", 8, u8"騎手"},
                                                        {u8"人", 2, u8"人気"},
                                                        {u8"着", 2, u8"着順"},
                                                        {u8"コース", 6, u8"コース"},
                                                        {u8"    調教師", 12, u8"調教師"},
                                                        {u8"コメント", 60, u8"コメント"}}};

// Null past the last column is what ends the count in ColumnCount. Before the first load the tab
// is -1 and falls through to the brief columns.
const DcomColumn* ColumnOf(int tab, int column) {
  auto pick = [column](const auto& table) -> const DcomColumn* {
    return column < 0 || column >= static_cast<int>(table.size()) ? nullptr : &table[column];
  };
  if (tab == dcom_tab::kUma) return pick(kUmaColumns);
  if (tab == dcom_tab::kRaceBrief) return pick(kRaceBriefColumns);
  if (tab == dcom_tab::kRaceDetail) return pick(kRaceDetailColumns);
  if (OldCommentList::IsDetailTab(tab)) return pick(kDetailColumns);
  return pick(kBriefColumns);
}

std::string DateText(const OS_UD& run) {
  return Date6ToDotText(run.OSYear.str() + run.OSMonth.str() + run.OSDay.str());
}
// An unset month reads as 0, which is how a row whose date was not found is recognised.
bool HasDate(const OS_UD& run) { return StrToIntZ(run.OSMonth.view()) > 0; }

std::string TrainerText(const KCRecord& k) {
  return std::string(ShozokuMark(k.KCArea)) + k.KCName.str();
}
std::string CourseText(const OS_UD& run) {
  // The distance is padded to four places, so 900 becomes " 900" and lines up with 1200; SortKey
  // uses the same form to make text order follow distance.
  return std::string(SurfaceLetter(run.OSCourseFlags)) + StrFormat("%4d", run.OSKyori);
}
std::string HorseText(const UmaIndexEntry& e) {
  // A blank replaces a zero mark so that names stay aligned and no zero byte gets into the text.
  return std::string(1, e.UXMark == '\0' ? ' ' : e.UXMark) + e.UXName.str();
}
std::string CheckTitle(std::string_view key) {
  const int type = CheckHorses().CheckHorseType(key);
  return type < 0 ? std::string() : CheckHorseList::CheckHorseTypeName(type);
}

}  // namespace

int OldCommentList::ColumnCount() const {
  // Counts by asking ColumnOf until it gives null, so the tables alone decide the number.
  int n = 0;
  while (ColumnOf(loadedKind_, n) != nullptr) ++n;
  return n;
}

std::string OldCommentList::HeaderText(int column) const {
  const DcomColumn* c = ColumnOf(loadedKind_, column);
  return c == nullptr ? std::string() : detail::SjisFromU8(c->header);
}

int OldCommentList::ColumnUnits(int column) const {
  const DcomColumn* c = ColumnOf(loadedKind_, column);
  return c == nullptr ? 0 : c->units;
}

std::string OldCommentList::StatusName(int column) const {
  const DcomColumn* c = ColumnOf(loadedKind_, column);
  if (c == nullptr) return {};
  return detail::SjisFromU8(c->statusName != nullptr ? c->statusName : c->header);
}

std::string OldCommentList::MeetingText(const OS_UD& run) const {
  const int place = StrToIntZ(run.OSJyoCD.view());
  // Courses 1 to 10 show meeting, course letter and day, as "3", the letter, "8"; any other course
  // shows its name without these numbers.
  if (place >= 1 && place <= 10) {
    return std::string(1, run.OSKai) + PlaceLetter(place) + std::string(1, run.OSNichi);
  }
  return PlaceCodeName(run.OSJyoCD.view());
}

int OldCommentList::CheckType(int row) {
  OldCommentRow* r = RowAt(row);
  if (r == nullptr) return -1;
  // The code comes from the comment line itself, so no lookup is needed; the other tabs know their
  // horse only once the run is loaded.
  if (loadedKind_ == dcom_tab::kUma) return CheckHorses().CheckHorseType(r->horse.UXCode.view());
  CompleteRun(*r);
  return r->run.OSStatus == kRunLoaded ? CheckHorses().CheckHorseType(r->run.OSUma.UXCode.view())
                                       : -1;
}

// Chooses the text by tab family: horse comments, brief tabs, the detailed race tab, then the
// detailed runner tabs. Missing data is fetched here on first use, so showing a cell can read the
// database and change the row.
std::string OldCommentList::CellText(int column, int row, bool output) {
  OldCommentRow* r = RowAt(row);
  if (r == nullptr) return {};
  const int tab = loadedKind_;
  if (tab == dcom_tab::kUma) {
    CompleteHorse(*r);
    const UmaIndexEntry& e = r->horse;
    switch (column) {
      case 0:
        return HorseText(e);
      case 1:
        return CheckTitle(e.UXCode.view());
      case 2:
        return StrFormat(SJ(u8"%2d歳").c_str(), UmaAgeNow(e.UXCode.view()));
      case 3:
        // The trainer code is used only when the horse was found; otherwise the cell stays empty.
        return e.UXPtr >= 0 ? TrainerText(Vlm().GetChok(e.UXChokCode)) : std::string();
      case 4:
        return Comment(*r);
      default:
        return {};
    }
  }
  OS_UD& run = r->run;
  // Race 5 gives "  5R" and race 11 " 11R", so the numbers line up below each other.
  const std::string numbers = StrFormat(" %2dR", StrToIntZ(run.OSRaceNum.view()));
  const std::string horse = StrFormat("%2d", StrToIntZ(run.OSUmaban.view()));
  if (IsBriefTab(tab)) {
    switch (column) {
      case 0:
        // The brief tabs need just the date, so they look that up and do not load the run.
        LookDate(*r);
        if (HasDate(run)) return DateText(run);
        // Without a date the grid falls back to the year, "2004年" for "04", while outputs leave
        // the field empty.
        return output ? std::string() : FullYearStr(run.OSYear.view()) + SJ(u8"年");
      case 1:
        return MeetingText(run) + numbers + (tab == dcom_tab::kRaceBrief ? "" : " " + horse);
      case 2:
        return Comment(*r);
      default:
        return {};
    }
  }
  // From here the cells need the run. If it cannot be loaded, the meeting and the comment still
  // show, as both come from the line itself.
  CompleteRun(*r);
  const bool loaded = run.OSStatus == kRunLoaded;
  if (tab == dcom_tab::kRaceDetail) {
    switch (column) {
      case 0:
        return loaded ? DateText(run) : std::string();
      case 1:
        return MeetingText(run) + numbers;
      case 2:
        return loaded ? run.OSRaceName.str() : std::string();
      case 3:
        return loaded ? CourseText(run) : std::string();
      case 4:
        return Comment(*r);
      default:
        return {};
    }
  }
  // Answered before the test of `loaded` below, together with the comment, so that a row without a
  // run can still be identified.
  if (column == dcom_col::kMeeting)
    return output ? MeetingText(run) : MeetingText(run) + numbers + horse;
  if (column == dcom_col::kComment) return Comment(*r);
  if (!loaded) return {};
  switch (column) {
    case dcom_col::kDate:
      return DateText(run);
    case dcom_col::kRaceName:
      return run.OSRaceName.str();
    case dcom_col::kMark:
      return run.OSUmaMark[0].str();
    case dcom_col::kHorse:
      return HorseText(run.OSUma);
    case dcom_col::kCheck:
      return CheckTitle(run.OSUma.UXCode.view());
    case dcom_col::kSexAge:
      // The age is that in the year of the race, not today's age as on the horse tab.
      return std::string(SexName(run.OSSexCD)) +
             StrFormat("%d", UmaAgeAtYear(run.OSUma.UXCode.view(), run.OSYear.view()));
    case dcom_col::kJockey:
      return run.OSKisi.KCName.str();
    case dcom_col::kNinki:
      // For codes 1 to 3 dashes replace the popularity; SortKey gives the same rows "99".
      return run.OSIjyo >= 1 && run.OSIjyo <= 3 ? "--" : StrFormat("%2d", run.OSNinki);
    case dcom_col::kChaku:
      return ChakuMark(run.OSKakutei, run.OSIjyo);
    case dcom_col::kCourse:
      return CourseText(run);
    case dcom_col::kTrainer:
      return TrainerText(run.OSChok);
    default:
      return {};
  }
}

// Gives a text that SortByColumn compares without regard to case. Numbers are therefore padded to
// a fixed width, and most keys end in a second key that orders equal values.
std::string OldCommentList::SortKey(OldCommentRow& r, int column) {
  const int tab = loadedKind_;
  if (tab == dcom_tab::kUma) {
    CompleteHorse(r);
    const UmaIndexEntry& e = r.horse;
    const std::string name = e.UXName.str();
    switch (column) {
      case 1:
        // Three places fit the 999 of horses without a type, which puts them last; within a type
        // the name decides.
        return StrFormat("%3d", CheckHorses().CheckHorseTypeOr999(e.UXCode.view())) + name;
      case 2:
        // The key uses the year in the horse code rather than the age shown in the cell.
        return FullYearStr(e.UXCode.view()) + name;
      case 3:
        return (e.UXPtr >= 0 ? Vlm().GetChok(e.UXChokCode).KCName.str() : std::string()) + name;
      case 4:
        return Comment(r);
      default:
        return name;
    }
  }
  OS_UD& run = r.run;
  // Holds no year, which is enough because these tabs load the files of one year at a time.
  const std::string place = run.OSJyoCD.str() + std::string(1, run.OSKai) +
                            std::string(1, run.OSNichi) + run.OSRaceNum.str();
  if (IsBriefTab(tab)) {
    const std::string base = place + run.OSUmaban.str();
    if (column == 0) {
      LookDate(r);
      // Date order: year, month and day come first, then course, race and horse for rows of the
      // same day.
      return FullYearStr(run.OSYear.view()) + run.OSMonth.str() + run.OSDay.str() +
             run.OSJyoCD.str() + run.OSRaceNum.str() + run.OSUmaban.str();
    }
    return column == 2 ? Comment(r) + base : base;
  }
  // Sorting a detailed tab by any column passes here for each row, so the first sort loads the
  // runs not yet shown.
  CompleteRun(r);
  const bool loaded = run.OSStatus == kRunLoaded;
  // Padded to two places: " 3" comes before "12", where an unpadded "3" would come after it.
  const std::string position = StrFormat("%2d", run.OSKakutei);
  // The common second key: date, course, race and finish. A run that could not be loaded has none
  // of these, so the first 11 characters of its line take their place; that key starts with the
  // course code, not the year.
  const std::string base = loaded ? FullYearStr(run.OSYear.view()) + run.OSMonth.str() +
                                        run.OSDay.str() + run.OSJyoCD.str() + run.OSRaceNum.str() +
                                        position
                                  : r.line.substr(0, 11);
  const std::string meeting = place + position;
  // The class, in hexadecimal and two places wide, comes before the name, so races are grouped by
  // class and then by name.
  const std::string raceName = StrFormat("%2x", run.OSClass) + run.OSRaceName.str() + base;
  const std::string course =
      std::string(SurfaceLetter(run.OSCourseFlags)) + StrFormat("%4d", run.OSKyori) + base;
  if (tab == dcom_tab::kRaceDetail) {
    switch (column) {
      case 1:
        return meeting;
      case 2:
        return raceName;
      case 3:
        return course;
      case 4:
        return Comment(r) + base;
      default:
        return base;
    }
  }
  switch (column) {
    case dcom_col::kMeeting:
      return meeting;
    case dcom_col::kRaceName:
      return raceName;
    case dcom_col::kMark: {
      const std::string mark = run.OSUmaMark[0].str();
      // The mark's index, filled with zeros to three digits, sets the order, not the character
      // code of the mark.
      return StrFormat("%3.3d", UmaMarkIndex(mark, 1)) + mark + base;
    }
    case dcom_col::kHorse:
      return run.OSUma.UXName.str() + base;
    case dcom_col::kCheck:
      return StrFormat("%2d", CheckHorses().CheckHorseType(run.OSUma.UXCode.view())) + base;
    case dcom_col::kSexAge:
      // Age before sex, the reverse of the cell, so that the rows are ordered by age first.
      return StrFormat("%d", UmaAgeAtYear(run.OSUma.UXCode.view(), run.OSYear.view())) +
             std::string(SexName(run.OSSexCD)) + base;
    case dcom_col::kJockey:
      return run.OSKisi.KCName.str() + base;
    case dcom_col::kNinki:
      // "99" places the rows shown as "--" behind the ordinary popularity numbers.
      return (run.OSIjyo >= 1 && run.OSIjyo <= 3 ? std::string("99")
                                                 : StrFormat("%2d", run.OSNinki)) +
             base;
    case dcom_col::kChaku:
      // Has no second key: rows with the same finish keep their reading order through the stable
      // sort.
      return position;
    case dcom_col::kCourse:
      return course;
    case dcom_col::kTrainer:
      return run.OSChok.KCName.str() + base;
    case dcom_col::kComment:
      return Comment(r) + base;
    default:
      return base;
  }
}

}  // namespace zelq
