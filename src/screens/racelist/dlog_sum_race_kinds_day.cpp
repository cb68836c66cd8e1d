// Race attribute kinds of the aggregation: going, race number, field size,
// day of the meeting and the previous run's field size.
#include <initializer_list>
#include <string>
#include <string_view>

#include "foundation/code_chars.h"
#include "foundation/course_flags.h"
#include "foundation/course_table.h"
#include "foundation/meeting_days.h"
#include "foundation/number_parse.h"
#include "foundation/number_texts.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_replace.h"
#include "foundation/weekdays.h"
#include "foundation/win5_texts.h"
#include "screens/racelist/dlog_sum_filters.h"
#include "screens/racelist/dlog_sum_fixed_frame.h"
#include "screens/racelist/dlog_sum_race_kinds_parts.h"

namespace zelq::race_kinds {

namespace {

void RdCaptions(std::initializer_list<const char8_t*> captions, SumGroups& groups) {
  for (const char8_t* c : captions) groups.emplace_back().key = detail::SjisFromU8(c);
}

// The size bands shared by kinds 20 and 42: 1-5, 6-8, 9-11, 12-14, 15-30
// as 0-4; -1 outside.
int RdFieldBand(int f) {
  if (f >= 1 && f <= 5) return 0;
  if (f >= 6 && f <= 8) return 1;
  if (f >= 9 && f <= 11) return 2;
  if (f >= 12 && f <= 14) return 3;
  if (f >= 15 && f <= 30) return 4;
  return -1;
}

void RdFieldSizeCaptions(SumGroups& groups) {
  for (int f = 5; f <= 18; ++f) groups.emplace_back().key = ZenkakuNum2(f) + SJ(u8"頭立");
}

void RdFieldBandCaptions(SumGroups& groups) {
  RdCaptions({u8"  ～ 5頭", u8" 6～ 8頭", u8" 9～11頭", u8"12～14頭", u8"15～"}, groups);
}

bool RdNameHas(const OS_UD& row, const char8_t* word) {
  return FindText(row.OSRaceName.view(), detail::SjisFromU8(word)) != std::string_view::npos;
}

// The last race of its day (group "最終"), by the race number and the
// days whose last race was an earlier one.
bool RdLastRaceOfDay(const OS_UD& row, int r) {
  const bool ungraded = row.OSGrade == ' ';
  const std::string k4 = row.OSJyoCD.str() + row.OSMonth.str();
  const std::string k5 = row.OSJyoCD.str() + row.OSNichi + row.OSMonth.str();
  if (r == 12) return true;
  if (r == 11 && ungraded) return true;
  if (r == 11 && k5 == "05811" && RdNameHas(row, u8"アプロー")) return true;
  if (r == 10 && ungraded && k5 == "06812") return true;
  if (r == 10 && k5 == "06812" && RdNameHas(row, u8"ハッピー")) return true;
  return r == 10 && ungraded && (k4 == "0505" || k4 == "0506");
}

}  // namespace

// ---- kind 11 "馬場状態" (fixed 12) ----

void GoingGroups(SumGroups& groups) {
  RdCaptions({u8"芝・ 良", u8"芝・稍重", u8"芝・ 重", u8"芝・不良", u8"ダ・ 良", u8"ダ・稍重", u8"ダ・ 重", u8"ダ・不良",
              u8"芝", u8"ダート", u8"障害", u8"全"},
             groups);
}

void GoingHits(const OS_UD& row, bool membership, Hits& hits) {
  const int flags = row.OSCourseFlags;
  const bool coded = (flags & kCourseNoCode) == 0;
  const bool jump = (flags & kCourseJump) != 0;
  const int g = row.OSBaba;
  // An unknown going counts in no group of the goings. Membership reads
  // the dirt and jump bits only for the goings and "障害".
  if ((coded || membership) && !jump && g >= 1 && g <= 4) hits.Add(4 * (flags & kCourseDirt) + g - 1);
  if (coded && !jump) hits.Add((flags & kCourseDirt) != 0 ? 9 : 8);
  if ((coded || membership) && jump) hits.Add(10);
  hits.Add(11);
}

// ---- kind 17 "競走番号" (fixed 13) ----

void RaceNumberGroups(SumGroups& groups) {
  for (int r = 1; r <= 12; ++r) groups.emplace_back().key = ZenkakuNum2(r) + SJ(u8"Ｒ");
  RdCaptions({u8"最終"}, groups);
}

void RaceNumberHits(const OS_UD& row, Hits& hits) {
  const int r = StrToIntZ(row.OSRaceNum.view());
  if (r >= 1 && r <= 12) hits.Add(r - 1);
  if (RdLastRaceOfDay(row, r)) hits.Add(12);
}

// ---- kind 20 "頭数" (fixed 23) ----

void FieldSizeGroups(SumGroups& groups) {
  RdFieldSizeCaptions(groups);
  RdFieldBandCaptions(groups);
  RdCaptions({u8"ﾌﾙｹﾞｰﾄ", u8"ﾌﾙG未満", u8"ﾌﾙG超", u8"ﾌﾙG不明"}, groups);
}

void FieldSizeHits(const OS_UD& row, const SumTallyOptions& tally, Hits& hits) {
  const int f = RowFieldSize(row, tally);
  if (f >= 5 && f <= 18) hits.Add(f - 5);
  const int band = RdFieldBand(f);
  if (band >= 0) hits.Add(14 + band);
  const int e = FullGateCount(RowRaceId(row), row.OSKyori, row.OSTrackCD, row.OSGrade, row.OSCourseKubun.view());
  if (e == 0) {
    hits.Add(22);
  } else {
    hits.Add(f == e ? 19 : (f < e ? 20 : 21));
  }
}

// ---- kind 21 "日次・曜日・他" (fixed 32; central only) ----

void MeetingDayGroups(SumGroups& groups) {
  for (int d = 1; d <= 12; ++d) groups.emplace_back().key = ZenkakuNum2(d) + SJ(u8"日目");
  RdCaptions({u8"奇数日", u8"偶数日", u8"1～4日", u8"5～8日", u8"その他", u8"初開催", u8"連開催", u8"WIN5全", u8"WIN5-1",
              u8"WIN5-2", u8"WIN5-3", u8"WIN5-4", u8"WIN5-5"},
             groups);
  for (const char8_t* w : {u8"月", u8"火", u8"水", u8"木", u8"金", u8"土", u8"日"}) {
    groups.emplace_back().key = detail::SjisFromU8(w) + SJ(u8"曜日");
  }
}

int MeetingDayMemo::Continuity(std::string_view raceId) {
  // The answer reads the date and the meeting day of the id; the race
  // number only decides whether the key is a race key at all.
  const std::string key = RaceIdToRaceKey(raceId);
  if (raceId.size() < 8 || !IsRaceKey(key)) return MeetingContinuity(raceId);
  key_.assign(PartOf(raceId, race_id::Date6)).append(PartOf(key, race_key::Meeting));
  if (const auto at = continuity_.find(key_); at != continuity_.end()) return at->second;
  const int c = MeetingContinuity(raceId);
  continuity_.emplace(key_, c);
  return c;
}

int MeetingDayMemo::Win5Leg(std::string_view raceId) {
  if (raceId.size() < 16) return 0;
  const std::string date(PartOf(raceId, race_id::Date));
  auto [at, added] = win5Dates_.try_emplace(date, false);
  if (added) at->second = HasWin5Data(date);
  return at->second ? Win5LegOfRace(raceId) : 0;
}

void MeetingDayHits(const OS_UD& row, Hits& hits, MeetingDayMemo* memo) {
  const int d = Base36Digit(row.OSNichi);
  // A day of 0 counts in no group of the days.
  if (d >= 1) {
    if (d <= 12) hits.Add(d - 1);
    hits.Add(d % 2 == 1 ? 12 : 13);
    hits.Add(d <= 4 ? 14 : (d <= 8 ? 15 : 16));
  }
  const std::string raceId = RowRaceId(row);
  const int continuity = memo != nullptr ? memo->Continuity(raceId) : MeetingContinuity(raceId);
  if (continuity == 1 || continuity == 2) hits.Add(16 + continuity);
  const int leg = memo != nullptr ? memo->Win5Leg(raceId) : Win5LegOfRace(raceId);
  if (leg != 0) hits.Add(19);
  if (leg >= 1 && leg <= 5) hits.Add(19 + leg);
  const int w = WeekdayNumOfDate6(RunDate6(row));
  if (w >= 1 && w <= 7) hits.Add(24 + w);
}

// ---- kind 42 "前走頭数" (fixed 22; previous run loaded) ----

void PrevFieldSizeGroups(SumGroups& groups) {
  RdCaptions({u8"同頭数", u8"頭数減", u8"頭数増"}, groups);
  RdFieldSizeCaptions(groups);
  RdFieldBandCaptions(groups);
}

void PrevFieldSizeHits(const SumBuildInput& in, int index, Hits& hits) {
  const OS_UD* prev = SumPrevEntry(in, index);
  if (prev == nullptr) return;
  const int b = RowFieldSize(*prev, in.ctx.tally);
  if (b >= 5 && b <= 18) hits.Add(b - 2);
  const int band = RdFieldBand(b);
  const int c = RowFieldSize((*in.rows)[static_cast<size_t>(index)], in.ctx.tally);
  // An unknown previous field size compares with nothing, except in the
  // membership test.
  if (band < 0) {
    if (in.membership) hits.Add(c == b ? 0 : (c < b ? 1 : 2));
    return;
  }
  hits.Add(17 + band);
  hits.Add(c == b ? 0 : (c < b ? 1 : 2));
}

}  // namespace zelq::race_kinds
