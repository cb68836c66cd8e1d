// Date and race kinds of the aggregation: history by year and month, by
// meeting, week and day, their running totals, the race, the race name and
// the generation.
#include "screens/racelist/dlog_sum_date_kinds.h"

#include <algorithm>
#include <initializer_list>
#include <unordered_map>
#include <utility>
#include <vector>

#include "foundation/code_chars.h"
#include "foundation/number_parse.h"
#include "foundation/number_texts.h"
#include "foundation/race_keys.h"
#include "foundation/racecourse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/weekdays.h"
#include "foundation/year_window.h"
#include "screens/racelist/dlog_sum_key_index.h"
#include "screens/racelist/dlog_sum_kinds.h"

namespace zelq {

namespace {

// Groups the rows of a range by period, meeting, race, race name or generation, and tells the
// drill-down which rows belong to a group. BuildDateSumKind picks the routine, and each routine
// walks the range through DkEachRangeRow, which applies the filters. Plain kinds add a row to the
// group of its own key; running kinds add it once to the first group not below its key and let
// DkRunningTotals carry the sums forward. The build and DateRowInGroup make their keys with the
// same helpers, so a key format must change for both together. Running kinds also need keys whose
// text order is the date order.
int DkMonth(const OS_UD& row) { return StrToIntZ(row.OSMonth.view()); }

std::string DkYearText(int year) { return std::to_string(year) + SJ(u8"年"); }
std::string DkMonthText(int year, int month) { return DkYearText(year) + ZenkakuNum2(month) + SJ(u8"月"); }
std::string DkRunningYear(int year) { return StrFormat(SJ(u8"%4.4d年").c_str(), year); }
// The month is padded with a space, which sorts before the digits, so " 2月" comes before "12月" and
// a plain text comparison follows the calendar. The running totals and the drill-down depend on
// this.
std::string DkRunningMonth(int year, int month) { return DkRunningYear(year) + StrFormat(SJ(u8"%2d月").c_str(), month); }

// The range clamped to the rows; false when it holds none.
bool DkRange(const SumBuildInput& in, int& first, int& last) {
  if (in.rows == nullptr) return false;
  first = std::max(in.first, 0);
  // With ten rows, a range of -3 to 20 becomes 0 to 9. An empty row list makes `last` -1, so the
  // function returns false.
  last = std::min(in.last, static_cast<int>(in.rows->size()) - 1);
  return first <= last;
}

// Calls `each(i, row)` for every row of the range that passes the filters.
template <class Each>
void DkEachRangeRow(int kind, const SumBuildInput& in, Each each) {
  int first = 0, last = -1;
  if (!DkRange(in, first, last)) return;
  // The filter context is copied because the input is const and the filters must see the kind
  // being built.
  SumFilterContext ctx = in.ctx;
  ctx.kind = kind;
  for (int i = first; i <= last; ++i) {
    const OS_UD& row = (*in.rows)[static_cast<size_t>(i)];
    if (RowPassesSumFilter(in.filters, ctx, row)) each(i, row);
  }
}

// Years from the first row's down to the last row's, then the months from
// the first row's back to the last row's (at least one), newest first.
void DkYearMonthGroups(const SumBuildInput& in, bool running, SumGroups& groups, size_t& firstMonth) {
  // Set before the early return, so a caller always gets a valid split: with no rows, both the
  // year part and the month part are empty.
  firstMonth = 0;
  int first = 0, last = -1;
  if (!DkRange(in, first, last)) return;
  // The two ends of the range alone decide the groups, before any filter. Rows are expected newest
  // first, and a period whose rows are all filtered out still has its empty group.
  const OS_UD& a = (*in.rows)[static_cast<size_t>(first)];
  const OS_UD& b = (*in.rows)[static_cast<size_t>(last)];
  const int y1 = FullYear(a.OSYear.view()), m1 = DkMonth(a);
  const int y2 = FullYear(b.OSYear.view()), m2 = DkMonth(b);
  for (int y = y1; y >= y2; --y) groups.emplace_back().key = DkYearText(y);
  // Years stand before this position and months from it on; rows from 2024 down to 2022 give three
  // years and a value of 3.
  firstMonth = groups.size();
  int y = y1, m = m1;
  do {
    groups.emplace_back().key = running ? DkRunningMonth(y, m) : DkMonthText(y, m);
    if (--m < 1) {
      m = 12;
      --y;
    }
  } while ((y > y2 || m >= m2) && y >= y2);
}

// Running totals: each row is counted in every group of `members` whose key
// is not less than the row's key. The rows go once into the first such
// group in key order, and the groups then sum those before them.
class DkRunningTotals {
 public:
  DkRunningTotals(const SumGroups& groups, size_t from, size_t to) {
    // Takes the half-open span from..to and remembers each group's index, since the groups
    // themselves stay in display order while the totals need key order.
    for (size_t g = from; g < to; ++g) order_.emplace_back(groups[g].key, g);
    std::sort(order_.begin(), order_.end());
    own_.resize(order_.size());
  }
  // The position in key order of the first group whose key is not less
  // than `key`; npos when there is none.
  size_t At(const std::string& key) const {
    // For keys "20240107" and "20240114", a row key of "20240110" gives position 1; a key above
    // the last gives npos.
    const auto at = std::lower_bound(order_.begin(), order_.end(), key,
                                     [](const auto& entry, const std::string& k) { return entry.first < k; });
    return at != order_.end() ? static_cast<size_t>(at - order_.begin()) : std::string::npos;
  }
  void AddAt(size_t position, const OS_UD& row, const SumTallyOptions& tally) {
    // npos is the largest size_t, so a row without a position fails this test and is not counted.
    if (position < own_.size()) AddRowToSum(own_[position], row, tally);
  }
  void Into(SumGroups& groups) const {
    TDLDosu sum;
    for (size_t p = 0; p < order_.size(); ++p) {
      // The sum carries over from one position to the next: own tallies of 2, 3 and 1 become 2, 5
      // and 6. The result is added to what a group already holds, so this may run only once per
      // build.
      AddSumTallies(sum, own_[p]);
      AddSumTallies(groups[order_[p].second], sum);
    }
  }

 private:
  std::vector<std::pair<std::string, size_t>> order_;
  std::vector<TDLDosu> own_;
};

std::string DkPeriodKey(int kind, const OS_UD& row) {
  const std::string date6 = RunDate6(row);
  // Weeks take the date from RaceWeekSunday, days their own. The running kinds compare these
  // texts, and a two-digit year would put 00 before 99.
  return Date6To8(kind == 92 || kind == 99 ? RaceWeekSunday(date6) : date6);
}

}  // namespace

bool IsDateSumKind(int kind) {
  switch (kind) {
    case kSumKindYear: case kSumKindRaceName: case kSumKindGeneration: case kSumKindMeeting:
    case kSumKindWeekHistory: case kSumKindDayHistory: case kSumKindMonthCumulative:
    case kSumKindWeekCumulative: case kSumKindDayCumulative: case kSumKindEachRace: return true;
    default: return false;
  }
}

std::string YearGroupKey(const OS_UD& row) { return DkYearText(FullYear(row.OSYear.view())); }
std::string MonthGroupKey(const OS_UD& row) { return DkMonthText(FullYear(row.OSYear.view()), DkMonth(row)); }
std::string MonthRunningKey(const OS_UD& row) { return DkRunningMonth(FullYear(row.OSYear.view()), DkMonth(row)); }

std::optional<std::string> DateRowKey(int kind, const SumBuildInput& in, const OS_UD& row) {
  switch (kind) {
    case kSumKindMeeting:
      // The meeting number is a single base-36 character, so it can exceed 9; the place name is
      // padded to four bytes.
      return StrFormat(SJ(u8"%4.4d年%2d%-4s").c_str(), FullYear(row.OSYear.view()), Base36Digit(row.OSKai),
                       PlaceCodeName(row.OSJyoCD.view()).c_str());
    case kSumKindWeekHistory: case kSumKindDayHistory: case kSumKindWeekCumulative:
    case kSumKindDayCumulative: return DkPeriodKey(kind, row);
    case kSumKindEachRace:
      return "[" + row.OSYear.str() + row.OSMonth.str() + row.OSDay.str() + PlaceCodeName(row.OSJyoCD.view()) +
             StrFormat("%2dR] ", StrToIntZ(row.OSRaceNum.view())) + row.OSRaceName.str();
    case kSumKindRaceName:
      // The name is padded to 12 bytes so that the number after it starts at a fixed place; the
      // drill-down label cuts the name out again by that width.
      return StrFormat("%-12s%4.4d", row.OSRaceName.str().c_str(), static_cast<int>(row.OSTokuNum));
    case kSumKindGeneration: {
      // The birth year comes from the first two characters of the horse code. With 2024 as the
      // current year and 2021 as the birth year, the key says age 3. The current year is part of
      // the text, so build and drill-down must use the same one.
      const int born = FullYear(row.OSUma.UXCode.view().substr(0, 2));
      return StrFormat(SJ(u8"現%2d歳(%4.4d年産)").c_str(), in.ctx.currentYear - born, born);
    }
    default: return std::nullopt;
  }
}

bool DateRowInGroup(int kind, const SumBuildInput& in, int index, const SumGroupRef& group) {
  // Neither the row list nor the index is checked here; the caller must pass a row that exists.
  const OS_UD& row = (*in.rows)[static_cast<size_t>(index)];
  const std::string& key = group.key;
  if (kind == 18 || kind == 98) {
    const int year = FullYear(row.OSYear.view());
    std::string own;
    // The key's byte length tells the two levels apart: four digits and a double-byte character
    // make 6 for a year, and a month adds two bytes for its number and two for its character,
    // which makes 10.
    if (key.size() == 6) {
      own = kind == 18 ? DkYearText(year) : DkRunningYear(year);
    } else if (key.size() == 10) {
      own = kind == 18 ? DkMonthText(year, DkMonth(row)) : DkRunningMonth(year, DkMonth(row));
    } else {
      return false;
    }
    // Equality fits the history kind; the running kind takes every row whose period is not later
    // than the group's.
    return kind == 18 ? own == key : own <= key;
  }
  const std::optional<std::string> own = DateRowKey(kind, in, row);
  if (!own) return false;
  return kind == 99 || kind == 100 ? *own <= key : *own == key;
}

void SumYearMonth(const SumBuildInput& in, SumGroups& groups) {
  size_t firstMonth = 0;
  // The groups exist before any row is counted, so the walk below just looks them up and never
  // adds one.
  DkYearMonthGroups(in, false, groups, firstMonth);
  std::unordered_map<std::string, size_t> index;
  for (size_t g = 0; g < groups.size(); ++g) index.emplace(groups[g].key, g);
  const auto find = [&index](const std::string& key) {
    const auto at = index.find(key);
    return at != index.end() ? at->second : std::string::npos;
  };
  // The rows of one month stand together: their groups are looked up once.
  std::string month;
  size_t monthGroup = std::string::npos, yearGroup = std::string::npos;
  DkEachRangeRow(18, in, [&](int, const OS_UD& row) {
    // Compares the raw year and month digits, which avoids building two key texts per row. When
    // the rows are not grouped by month the result is the same, with more lookups.
    if (std::string yymm = row.OSYear.str() + row.OSMonth.str(); yymm != month) {
      month = std::move(yymm);
      monthGroup = find(MonthGroupKey(row));
      yearGroup = find(YearGroupKey(row));
    }
    // One row counts twice, once in its month and once in its year. A month outside the span of
    // the first and last row has no group and is passed over.
    if (monthGroup != std::string::npos) AddRowToSum(groups[monthGroup], row, in.ctx.tally);
    if (yearGroup != std::string::npos) AddRowToSum(groups[yearGroup], row, in.ctx.tally);
  });
}

void SumYearMonthRunning(const SumBuildInput& in, SumGroups& groups) {
  size_t firstMonth = 0;
  DkYearMonthGroups(in, true, groups, firstMonth);
  // Years and months are totalled apart. In one sorted list "2024年" would stand just before "2024年
  // 1月", and the year rows would flow into the month sums.
  DkRunningTotals years(groups, 0, firstMonth);
  DkRunningTotals months(groups, firstMonth, groups.size());
  std::string month;
  size_t yearAt = std::string::npos, monthAt = std::string::npos;
  DkEachRangeRow(98, in, [&](int, const OS_UD& row) {
    if (std::string yymm = row.OSYear.str() + row.OSMonth.str(); yymm != month) {
      month = std::move(yymm);
      const int year = FullYear(row.OSYear.view());
      yearAt = years.At(DkRunningYear(year));
      monthAt = months.At(DkRunningMonth(year, DkMonth(row)));
    }
    years.AddAt(yearAt, row, in.ctx.tally);
    months.AddAt(monthAt, row, in.ctx.tally);
  });
  // Carried into the groups after the walk, when the tallies of all positions are complete.
  years.Into(groups);
  months.Into(groups);
}

// Kind 144's key is made of these fields alone.
bool SameRaceText(const OS_UD& a, const OS_UD& b) {
  return a.OSYear == b.OSYear.view() && a.OSMonth == b.OSMonth.view() && a.OSDay == b.OSDay.view() &&
         a.OSJyoCD == b.OSJyoCD.view() && a.OSRaceNum == b.OSRaceNum.view() && a.OSRaceName == b.OSRaceName.view();
}

void SumByDateKey(int kind, const SumBuildInput& in, SumGroups& groups) {
  // The same answer as FindSumGroup, without a walk of the groups per row.
  SumKeyIndex<std::string> index;
  // The runners of a race stand together: kind 144 makes their key once.
  const OS_UD* lastRow = nullptr;
  size_t lastGroup = 0;
  DkEachRangeRow(kind, in, [&](int i, const OS_UD& row) {
    // The pointer to the last row stays good because the walk does not change the row list.
    if (kind == 144 && lastRow != nullptr && SameRaceText(*lastRow, row)) {
      AddRowToSum(groups[lastGroup], row, in.ctx.tally);
      return;
    }
    std::optional<std::string> key = DateRowKey(kind, in, row);
    if (!key) return;
    // The index of the next new group, replaced below when the key is already known.
    size_t g = groups.size();
    if (const uint32_t* at = index.Find(*key)) {
      g = *at;
    } else {
      // Inserted before the key text is moved into the group, since the move leaves it unusable.
      index.Insert(*key, static_cast<uint32_t>(g));
      TDLDosu& made = groups.emplace_back();
      made.key = std::move(*key);
      if (kind == 144) {
        made.keyNum = i;
        made.key2 = RaceKeyToRaceId(RunRaceKey(row), row.OSMonth.str() + row.OSDay.str());
      }
    }
    lastRow = &row;
    lastGroup = g;
    AddRowToSum(groups[g], row, in.ctx.tally);
  });
}

void SumPeriodRunning(int kind, const SumBuildInput& in, SumGroups& groups) {
  std::unordered_map<std::string, size_t> index;
  std::string day;
  // A first pass that just makes the periods, from filtered rows; the totals need all keys sorted
  // before a row can be placed. Different days of one week give the same key, and try_emplace then
  // adds no second group.
  DkEachRangeRow(kind, in, [&](int, const OS_UD& row) {
    if (std::string date6 = RunDate6(row); date6 != day) {
      day = std::move(date6);
      std::string key = DkPeriodKey(kind, row);
      if (index.try_emplace(key, groups.size()).second) groups.emplace_back().key = std::move(key);
    }
  });
  DkRunningTotals running(groups, 0, groups.size());
  // Without this reset, rows that all share one date would match the day left by the first pass,
  // `at` would stay npos and none would be counted.
  day.clear();
  size_t at = std::string::npos;
  DkEachRangeRow(kind, in, [&](int, const OS_UD& row) {
    if (std::string date6 = RunDate6(row); date6 != day) {
      day = std::move(date6);
      at = running.At(DkPeriodKey(kind, row));
    }
    running.AddAt(at, row, in.ctx.tally);
  });
  running.Into(groups);
}

bool BuildDateSumKind(int kind, const SumBuildInput& in, SumGroups& groups) {
  switch (kind) {
    case kSumKindYear: SumYearMonth(in, groups); return true;
    case kSumKindMonthCumulative: SumYearMonthRunning(in, groups); return true;
    case kSumKindWeekCumulative: case kSumKindDayCumulative:
      SumPeriodRunning(kind, in, groups); return true;
    case kSumKindRaceName: case kSumKindGeneration: case kSumKindMeeting: case kSumKindWeekHistory:
    case kSumKindDayHistory: case kSumKindEachRace: SumByDateKey(kind, in, groups); return true;
    default: return false;
  }
}

}  // namespace zelq
