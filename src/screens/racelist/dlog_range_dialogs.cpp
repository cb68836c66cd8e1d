/*
 * Holds the state and date arithmetic behind two dialogs: one picks a period between two dates,
 * the other picks how far a race search reads back. Both copy their fields into working edits in
 * Show, let the step and menu methods change those edits, and write the results back on Ok or
 * Execute, which return an empty string on success and a message otherwise. Dates travel as
 * "yyyymmdd" text and become day counts just for differences and weekdays. The two models run in
 * opposite directions: the period dialog's start is the older day, while the search dialog's
 * startEdit is the newer one, because reading goes backwards.
 */
#include "screens/racelist/dlog_range_dialogs.h"

#include <algorithm>
#include <chrono>

#include "foundation/date_checks.h"
#include "foundation/date_steps.h"
#include "foundation/date_texts.h"
#include "foundation/number_parse.h"
#include "foundation/screen_scale.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"

namespace zelq {
namespace {

namespace chr = std::chrono;

struct Ymd {
  int y = 0, m = 0, d = 0;
};

// The text must hold at least six characters, since substr throws when its position lies past the
// end; callers test the date first or pass the model's own today_.
Ymd Split(std::string_view date8) {
  return {StrToIntZ(date8.substr(0, 4)), StrToIntZ(date8.substr(4, 2)), StrToIntZ(date8.substr(6, 2))};
}

std::string Join(int y, int m, int d) { return StrFormat("%4.4d%2.2d%2.2d", y, m, d); }

// Needs a real calendar date, which callers check with IsRealDate8: chrono does not reject a day
// such as 31 February here but carries it over into March.
chr::sys_days DaysOf(std::string_view date8) {
  const Ymd t = Split(date8);
  return chr::sys_days(chr::year(t.y) / chr::month(static_cast<unsigned>(t.m)) / chr::day(static_cast<unsigned>(t.d)));
}

std::string DateOf(chr::sys_days days) {
  const chr::year_month_day t(days);
  return Join(static_cast<int>(t.year()), static_cast<int>(static_cast<unsigned>(t.month())),
              static_cast<int>(static_cast<unsigned>(t.day())));
}

// The year and month moved by `months` (negative back), the day held to
// the new month's length.
std::string MonthsMoved(std::string_view date8, int months) {
  const Ymd t = Split(date8);
  // Counting months from year 0 lets the year carry by itself: 20240115 moved by -1 gives 2024 *
  // 12 + 0 - 1 = 24287, which splits into year 2023 and month 11 + 1 = 12.
  const int index = t.y * 12 + (t.m - 1) + months;
  return ClampMonthDay(Join(index / 12, index % 12 + 1, t.d));
}

std::string Weekday(std::string_view date8) {
  static const char8_t* const kNames[] = {u8"日", u8"月", u8"火", u8"水", u8"木", u8"金", u8"土"};
  // c_encoding numbers the days from 0 for Sunday, so the name table has to begin with Sunday.
  return detail::SjisFromU8(kNames[chr::weekday(DaysOf(date8)).c_encoding()]);
}

bool Blank(std::string_view text) { return TrimView(text).empty(); }

}  // namespace

// The clamp leaves a date alone only when its day exists in that month, so 20230229 fails because
// it would come back as 20230228.
bool IsRealDate8(std::string_view date8) { return IsDate8(date8) && ClampMonthDay(date8) == date8; }

// Counts both end days, so equal dates give 1; an unreal date gives 0, and a last day before the
// first gives zero or a negative number.
int DaysInPeriod(std::string_view first, std::string_view last) {
  if (!IsRealDate8(first) || !IsRealDate8(last)) return 0;
  return static_cast<int>((DaysOf(last) - DaysOf(first)).count()) + 1;
}

// The clamp matters for 29 February: 20240229 with year 2023 becomes 20230228, and stepping
// forward again yields 20240228, not the 29th.
std::string WithYear(std::string_view date8, int year) {
  const Ymd t = Split(date8);
  return ClampMonthDay(Join(year, t.m, t.d));
}

// ---- 期間指定 ----

EntDateRModel::EntDateRModel(std::string today, int curYear) : today_(std::move(today)), curYear_(curYear) {}

void EntDateRModel::Show() {
  start_ = IsRealDate8(StartDate) ? StartDate : today_;
  end_ = IsRealDate8(EndDate) ? EndDate : today_;
  // Cleared once the edits are filled, so both stay empty until Ok accepts a period and a
  // cancelled dialog leaves no dates behind.
  StartDate.clear();
  EndDate.clear();
}

EntDateRModel::Label EntDateRModel::PeriodLabel() const {
  if (IsRealDate8(start_) && IsRealDate8(end_)) {
    // Tested before the period text is built, because DaysInPeriod would give zero or less for
    // reversed dates.
    if (DaysOf(end_) < DaysOf(start_)) return {SJ(u8"(期間の指定が不正です)"), LabelColour::kRed};
    return {Date8ToJpText(start_) + "(" + Weekday(start_) + SJ(u8") ～") + Date8ToJpText(end_) + "(" +
                Weekday(end_) + ") / " + std::to_string(DaysInPeriod(start_, end_)) + SJ(u8"日間"),
            LabelColour::kBlack};
  }
  // Two blank edits count as nothing entered yet and show an empty label; one blank beside a date
  // falls through to the blue message.
  if (Blank(start_) && Blank(end_)) return {};
  return {SJ(u8"(日付の指定が不正です)"), LabelColour::kBlue};
}

void EntDateRModel::StepYear(Side s, int delta) {
  std::string& d = edit(s);
  if (!IsDate8(d)) return;
  const int year = Split(d).y + delta;
  if (YearAllowed(year)) d = WithYear(d, year);
}

void EntDateRModel::StepMonth(Side s, int delta) {
  std::string& d = edit(s);
  if (!IsDate8(d)) return;
  // The whole delta is applied in one move and the year is tested on the result, since a month
  // step can cross into a year that is not allowed; the edit then keeps its old date.
  const std::string moved = MonthsMoved(d, delta);
  if (YearAllowed(Split(moved).y)) d = moved;
}

void EntDateRModel::StepWeek(Side s, int delta) {
  std::string& d = edit(s);
  if (!IsRealDate8(d)) return;
  std::string t = d;
  // Just the sign of delta counts. The seven single-day steps run on a copy and stop early if a
  // step returns an empty text, so a failed walk leaves the edit as it was.
  for (int i = 0; i < 7 && !t.empty(); ++i) t = delta < 0 ? PrevDayYyyymmdd(t) : NextDayYyyymmdd(t);
  if (IsRealDate8(t)) d = t;
}

void EntDateRModel::StepDay(Side s, int delta) {
  std::string& d = edit(s);
  if (!IsRealDate8(d)) return;
  const std::string t = delta < 0 ? PrevDayYyyymmdd(d) : NextDayYyyymmdd(d);
  if (IsRealDate8(t) && YearAllowed(Split(t).y)) d = t;
}

void EntDateRModel::SetToday(Side s) { edit(s) = today_; }

void EntDateRModel::StartYearHead() {
  if (IsDate8(start_)) start_ = start_.substr(0, 4) + "0101";
}

void EntDateRModel::EndYearEnd() {
  if (IsDate8(end_)) end_ = end_.substr(0, 4) + "1231";
}

void EntDateRModel::StartEndMonthHead() {
  if (IsDate8(end_)) start_ = end_.substr(0, 6) + "01";
}

void EntDateRModel::EndStartMonthEnd() {
  if (IsDate8(start_)) end_ = ClampMonthDay(start_.substr(0, 6) + "31");
}

// Both checks come before any write, so a refused period leaves StartDate and EndDate untouched.
// Equal dates pass as a one-day period.
std::string EntDateRModel::Ok() {
  if (!IsRealDate8(start_) || !IsRealDate8(end_)) return SJ(u8"日付の指定が不正です．");
  if (DaysOf(end_) < DaysOf(start_)) return SJ(u8"期間の指定が不正です．");
  StartDate = start_;
  EndDate = end_;
  return {};
}

// ---- 検索範囲の設定 ----

DlogS1Model::DlogS1Model(std::string today, int curYear) : today_(std::move(today)), curYear_(curYear) {}

void DlogS1Model::Show() {
  startEdit = StartDate;
  endEdit = EndDate;
  months = std::clamp(MaxMonths, 1, kMaxMonths);
  countEdit = std::to_string(MaxCount);
  Accepted = false;
  // Preset so that a RangeKind without an item of its own still leaves a valid choice. The kind
  // for reading an id file up to the latest race has a different number from its item, hence the
  // mapping here and its reverse in Execute.
  item = kItemUnlimited;
  const int k = RangeKind == kRangeKindIdFileToLatest ? kItemIdFileToLatest : RangeKind;
  if (k >= 0 && k < kItemCount) Choose(k);
}

// A fixed range locks the three-month-gap, meeting and both id-file items; the others stay
// selectable.
bool DlogS1Model::ItemEnabled(int i) const {
  return !(RangeFixed && (i == kItemBlank3Months || i == kItemMeeting || i == kItemIdFile ||
                          i == kItemIdFileToLatest));
}

int DlogS1Model::GroupHeight(int scalePercent) const {
  if (HasItem7) return 0;
  return ScaleByPercent(kGroupHeightWithoutItem7, scalePercent);
}

// Leaves *year untouched when it returns false, so callers set their own starting value or
// fallback.
bool DlogS1Model::YearOf(std::string_view date8, int* year) {
  if (!IsDate8(date8)) return false;
  *year = Split(date8).y;
  return true;
}

void DlogS1Model::StartYearEnd() {
  int y = 0;
  if (YearOf(startEdit, &y)) startEdit = Join(y, 12, 31);
}

void DlogS1Model::StepStartYear(int delta) {
  int y = 0;
  if (YearOf(startEdit, &y) && y + delta >= 1900 && y + delta <= curYear_) startEdit = WithYear(startEdit, y + delta);
}

void DlogS1Model::StepEndYear(int delta) {
  // Chosen before the date is tested, so the end-date item becomes selected even when the year
  // cannot be stepped.
  Choose(kItemEndDate);
  int y = 0;
  if (YearOf(endEdit, &y) && y + delta >= 1900 && y + delta <= curYear_) endEdit = WithYear(endEdit, y + delta);
}

void DlogS1Model::PlusTwelve() {
  Choose(kItemMonths);
  // From 1 the step goes to 12 and not 13, which keeps later presses on whole years: 1, 12, 24.
  // Other values just gain 12, up to kMaxMonths.
  months = months == 1 ? 12 : std::min(months + 12, kMaxMonths);
}

void DlogS1Model::MinusTwelve() {
  Choose(kItemMonths);
  // Mirrors PlusTwelve at the low end: 24 goes to 12, and 12 or less goes to 1, so months never
  // falls below 1.
  months = months > 12 ? months - 12 : 1;
}

void DlogS1Model::SetMonths(int n) {
  Choose(kItemMonths);
  months = std::clamp(n, 1, kMaxMonths);
}

// Moves the older end of the range. The first three entries need no start date and keep the year
// already in endEdit, or today's year if that is no date; the rest count back from startEdit and
// change nothing unless it is a real date.
void DlogS1Model::EndFromMenu(EndMenu which, const std::string* days) {
  Choose(kItemEndDate);
  const std::string& s = startEdit;
  int endYear = 0;
  if (!YearOf(endEdit, &endYear)) endYear = Split(today_).y;
  switch (which) {
    case kEndToday: endEdit = ClampMonthDay(Join(endYear, Split(today_).m, Split(today_).d)); return;
    case kJanuaryFirst: endEdit = Join(endYear, 1, 1); return;
    case kJuneFirst: endEdit = Join(endYear, 6, 1); return;
    default: break;
  }
  if (!IsRealDate8(s)) return;
  auto back = [&s](int n) { return DateOf(DaysOf(s) - chr::days(n)); };
  // The day after the same date n months earlier makes the span exactly n months with both ends
  // counted: from 20240315 one month back is 20240216. A month end is clamped first, so 20240331
  // gives 20240229 and then 20240301.
  auto monthsBack = [&s](int n) { return NextDayYyyymmdd(MonthsMoved(s, -n)); };
  switch (which) {
    case kDays: {
      if (days == nullptr) return;
      const std::string_view t = TrimView(*days);
      // The length limit keeps the conversion small before the 1 to 1000 test below.
      if (t.empty() || t.size() > 4 || !std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return;
      }
      const int n = StrToIntZ(t);
      // The start day counts as the first, hence n - 1: 7 days from 20240310 end at 20240304, and
      // 1 day gives the start date itself.
      if (n >= 1 && n <= 1000) endEdit = back(n - 1);
      return;
    }
    case kWeek: endEdit = back(6); return;
    case kTwoWeeks: endEdit = back(13); return;
    case kOneMonth: endEdit = monthsBack(1); return;
    case kThreeMonths: endEdit = monthsBack(3); return;
    case kSixMonths: endEdit = monthsBack(6); return;
    case kOneYear: endEdit = monthsBack(12); return;
    case kThreeYears: endEdit = monthsBack(36); return;
    case kTenYears: endEdit = monthsBack(120); return;
    default: return;
  }
}

std::string DlogS1Model::EndMenuCaption(EndMenu which) {
  // Indexed by the EndMenu value, so the captions must stay in the enum's order.
  static const char8_t* const kCaptions[kEndMenuCount] = {
      u8"開始日から指定日数", u8"開始日から７日間",   u8"開始日から14日間",     u8"開始日から１ヶ月間",
      u8"開始日から３ヶ月間", u8"開始日から６ヶ月間", u8"開始日から１年間",     u8"開始日から３年間",
      u8"開始日から10年間",   u8"日付を本日にする",   u8"日付を１月１日にする", u8"日付を６月１日にする"};
  return which >= 0 && which < kEndMenuCount ? detail::SjisFromU8(kCaptions[which]) : std::string();
}

// The names swap here: a period begins at its older day, which this dialog keeps in endEdit.
// PeriodEnd and TakePeriod make the same exchange.
std::string DlogS1Model::PeriodStart() const { return IsRealDate8(endEdit) ? endEdit : std::string(); }

std::string DlogS1Model::PeriodEnd() const { return IsRealDate8(startEdit) ? startEdit : std::string(); }

bool DlogS1Model::TakePeriod(std::string_view start, std::string_view end) {
  if (!IsRealDate8(start) || !IsRealDate8(end)) return false;
  endEdit = std::string(start);
  startEdit = std::string(end);
  Choose(kItemEndDate);
  return true;
}

DlogS1Model::EnterTarget DlogS1Model::EnterOnItem() const {
  switch (item) {
    case kItemBlank3Months:
    case kItemUnlimited:
      return EnterTarget::kExecute;
    case kItemEndDate:
      return EnterTarget::kEndDate;
    case kItemMonths:
      return EnterTarget::kMonths;
    case kItemMaxCount:
      return EnterTarget::kCount;
    default: return EnterTarget::kNone;
  }
}

std::string DlogS1Model::Execute() {
  const std::string_view t = TrimView(countEdit);
  // At most six digits are accepted, so the converted count cannot exceed 999999.
  const bool number = !t.empty() && t.size() <= 6 &&
                      std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
  // Only the row-count search needs the count; elsewhere a bad text keeps
  // the count it had.
  if (!number && item == kItemMaxCount) return SJ(u8"検索最大件数には数字を入力して下さい．");
  StartDate = startEdit;
  EndDate = endEdit;
  MaxMonths = months;
  if (number) MaxCount = StrToIntZ(t);
  RangeKind = item == kItemIdFileToLatest ? kRangeKindIdFileToLatest : item;
  Accepted = true;
  return {};
}

void DlogS1Model::Cancel() {
  if (RangeKind == kItemIdFileToLatest) RangeKind = kRangeKindIdFileToLatest;
  Accepted = false;
}

}  // namespace zelq
