/*
 * Collects one meeting day's final races and turns them into rows, day statistics and label texts.
 * BuildResultMenu must run first: it walks the race numbers, and ReadRace fills one row per
 * accepted race while adding to shared payout sums and popularity tallies, which MakeLabels then
 * formats. FirstDate is set only there, so the other-racecourse lookups and the batch file name
 * depend on a day with at least one decoded race. The vote totals stay out of the build and are
 * loaded row by row on request, while the day-to-day moves probe the calendar from KaisaiKey.
 */
#include "screens/lists/results_menu/meeting_results.h"

#include <algorithm>
#include <cmath>

#include "app/tvlm.h"
#include "foundation/code_chars.h"
#include "foundation/date_checks.h"
#include "foundation/date_texts.h"
#include "foundation/hosei_time.h"
#include "foundation/jv_layout.h"
#include "foundation/number_parse.h"
#include "foundation/number_texts.h"
#include "foundation/race_keys.h"
#include "foundation/racecourse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_case.h"
#include "foundation/text_trim.h"
#include "foundation/weekdays.h"
#include "foundation/year_window.h"
#include "store/race_row_fields.h"
#include "store/race_row_parts.h"
#include "store/run_hosei_time.h"

namespace zelq {

namespace {

using race_row::IntAt;
using race_row::kSeRunner;
using race_row::RunnerAt;

// Payout record places (offsets from 0).
constexpr int kMseiHrFlags[3] = {31, 40, 49};  // 不成立, 特払, 返還: nine flags each
constexpr int kMseiHrTanUma = 102;
// Amounts are nine digits wide, so the popularity follows 9 places on: 104 + 9 = 113. The step
// covers number, amount and popularity together, here 2 + 9 + 2 = 13, which puts the second win
// payout at 117.
constexpr int kMseiHrTanPay = 104;             // + 13 i
constexpr int kMseiHrTanNinki = 113;
constexpr int kMseiHrFukuPay = 143;            // + 13 i
constexpr int kMseiHrFukuNinki = 152;
constexpr int kMseiHrWakuPay = 208;            // + 13 i
constexpr int kMseiHrWakuNinki = 217;
constexpr int kMseiHrUmarenPay = 249;          // + 16 i
constexpr int kMseiHrUmarenNinki = 258;
constexpr int kMseiHrWidePay = 297;            // + 16 i
constexpr int kMseiHrWideNinki = 306;
constexpr int kMseiHrUmatanPay = 457;          // + 16 i
constexpr int kMseiHrUmatanNinki = 466;
constexpr int kMseiHrSanfukuPay = 555;         // + 18 i
constexpr int kMseiHrSanfukuNinki = 564;
constexpr int kMseiHrSantanPay = 609;          // + 19 i
constexpr int kMseiHrSantanNinki = 618;
// Unlike the offsets above, this one belongs to the race record and must not be applied to the
// payout record.
constexpr int kMseiRaSyusso = 883;

// Payout kinds of the day's sums.
enum { kMseiWin, kMseiWaku, kMseiUmaren, kMseiWide, kMseiUmatan, kMseiSanfuku, kMseiSantan };

// A group of eight flags (the ninth is not counted) read as one number.
bool MseiFlagGroupSet(std::string_view hr, int offset) {
  // The flag at offset + 5 is the one left out. For the group at 31 the reads cover 31 to 35 and
  // 37 to 39, and one nonzero digit is enough to make a number positive.
  return StrToIntZ(FieldView(hr, offset, 5)) > 0 || StrToIntZ(FieldView(hr, offset + 6, 3)) > 0;
}

std::string MseiUpper(std::string_view key) { return UpperCaseSjis(key); }

}  // namespace

// Rows count from 1 here but from 0 in the vector. The pointer holds only until the next
// BuildResultMenu, which empties the vector.
const MseiRow* MeetingResults::Row(int row) const {
  return row >= 1 && row <= RaceCount ? &rows[static_cast<size_t>(row - 1)] : nullptr;
}

bool MeetingResults::BuildResultMenu() {
  TVLM& v = Vlm();
  // An eight-character race key is cut to its meeting part. A key that is too short is refused
  // further down, after the previous day's rows and sums have been dropped.
  KaisaiKey = MseiUpper(KaisaiKey.substr(0, std::min<size_t>(6, KaisaiKey.size())));
  RaceCount = 0;
  rows.clear();
  paySums_ = {};
  payCounts_ = {};
  chakuNinki_ = {};
  ninkiChaku_ = {};
  averages = {};
  chakuLines = {};
  ninkiLines = {};
  FirstDate.clear();
  LastDate.clear();
  lbDate.clear();
  lbKaisai.clear();
  lbCourse.clear();
  if (KaisaiKey.size() != 6) return false;
  const int place = StrToIntZ(PartText(KaisaiKey, race_key::Place));
  // January 1st only completes a date for the formatter, of which the leading year part is kept.
  // MakeLabels replaces this text once a race has been decoded.
  lbDate = Date6ToJpText(PartText(KaisaiKey, race_key::Year2) + "0101").substr(0, 6);
  // The meeting number is a plain digit, but the day goes past 9 as a letter, so 'C' reads as day
  // 12.
  lbKaisai = ZenkakuNum2(KaisaiKey[4] - '0') + SJ(u8"回") + PlaceName(place) +
             ZenkakuNum2(Base36Digit(KaisaiKey[5])) + SJ(u8"日目");
  bool result = false;
  std::string course;
  v.BeginProgress(kMseiMaxRaces, 0);
  for (int no = 1; no <= kMseiMaxRaces; ++no) {
    v.SetProgressPosition(no);
    const std::string key = KaisaiKey + StrFormat("%2.2d", no);
    // The second argument selects the record: 0 the race, 99 the payouts, and in ReadRace 100 plus
    // the registered count the runners.
    const std::string ra = v.GetJraRaceData(key, 0);
    const std::string hr = v.GetJraRaceData(key, 99);
    if (jv::RecordSpecOf(ra) != "RA" || (jv::DataKubunOf(ra) != '6' && jv::DataKubunOf(ra) != '7')) continue;
    if (jv::RecordSpecOf(hr) != "HR") continue;
    // The row is added before decoding, so a race that ReadRace gives up on still shows with its
    // key and read = false. Rows follow accepted races, not race numbers: if race 3 has no payout
    // record, race 4 becomes row 3.
    ++RaceCount;
    rows.emplace_back();
    MseiRow& row = rows.back();
    row.raceKey = key;
    ReadRace(row, ra, hr);
    result = result || row.read;
    const OS_UD& run = row.run;
    // Takes the course section of the first race whose low two course flags are exactly 01. A
    // blank section leaves the text empty, so a later race can still supply it.
    if (course.empty() && run.OSKyori > 0 && (run.OSCourseFlags & 0x03) == 0x01) {
      course = std::string(TrimView(run.OSCourseKubun.view()));
    }
  }
  lbCourse = course.empty() ? std::string() : SJ(u8"芝 : ") + course + SJ(u8" コース");
  if (result && RaceCount > 0) MakeLabels();
  v.EndProgress();
  return result;
}

// The early returns leave row.read false and add nothing to the day's sums. If only the entry
// decoding fails, the rest still runs, so such a race counts in the averages although its row is
// not marked as read.
void MeetingResults::ReadRace(MseiRow& row, std::string_view ra, std::string_view hr) {
  TVLM& v = Vlm();
  const int registered = IntAt(ra, race_row::kRaTorokuTosu, 2);
  const int winner = IntAt(hr, kMseiHrTanUma, 2);
  if (winner <= 0 || winner > registered) return;
  OS_UD& run = row.run;
  run.OSJyoCD = PartText(row.raceKey, race_key::Place);
  run.OSYear = PartText(row.raceKey, race_key::Year2);
  run.OSKai = row.raceKey[4];
  run.OSNichi = row.raceKey[5];
  run.OSRaceNum = PartText(row.raceKey, race_key::RaceNum);
  const std::string all = v.GetJraRaceData(row.raceKey, registered + 100);
  int slot = 0;
  // The search stops at the first runner placed 1st, so in a dead heat the lowest horse number
  // becomes the row's winner.
  for (int s = 1; s <= registered && slot == 0; ++s) {
    const std::string_view se = RunnerAt(all, kSeRunner.unit, s);
    if (!se.empty() && IntAt(se, kSeRunner.kakutei, 2) == 1) slot = s;
  }
  if (slot == 0) return;
  run.OSUmaban = StrFormat("%2.2d", slot);
  if (!v.DecodeRaceUma(ra, all, run)) return;
  row.read = v.DecodeRaceUmaEntry(ra, hr, run, all) != 0;
  run.OSPayUmatan = IntAt(hr, kMseiHrUmatanPay, 9);
  run.OSPaySanfuku = IntAt(hr, kMseiHrSanfukuPay, 9);
  run.OSPaySantan = IntAt(hr, kMseiHrSantanPay, 9);
  // The reference corrected time (class 36), then the run's own.
  if (HoseiModeSetting() == 3) {
    // This setting works out the reference time at a fixed 2400 with neutral course and kind
    // values instead of the race's own.
    run.OSHoseiTime2 = CalcHoseiTimeFor(run, 36, 0, 0, 2400);
  } else {
    run.OSHoseiTime2 = CalcHoseiTimeFor(run, 36, run.OSCourseFlags, run.OSSyubetu, run.OSKyori);
  }
  CalcHoseiTimeFor(run, run.OSClass, run.OSCourseFlags, run.OSSyubetu, run.OSKyori);

  row.tanPay = IntAt(hr, kMseiHrTanPay, 9);
  // The fourth place payout has no popularity beside it; the payout cells use it only to see that
  // more than three were paid.
  for (int i = 0; i < 4; ++i) row.fukuPay[static_cast<size_t>(i)] = IntAt(hr, kMseiHrFukuPay + 13 * i, 9);
  for (int i = 0; i < 3; ++i) row.fukuNinki[static_cast<size_t>(i)] = IntAt(hr, kMseiHrFukuNinki + 13 * i, 2);
  row.wakuNinki = IntAt(hr, kMseiHrWakuNinki, 2);
  row.umarenNinki = IntAt(hr, kMseiHrUmarenNinki, 3);
  for (int i = 0; i < 4; ++i) row.widePay[static_cast<size_t>(i)] = IntAt(hr, kMseiHrWidePay + 16 * i, 9);
  for (int i = 0; i < 3; ++i) row.wideNinki[static_cast<size_t>(i)] = IntAt(hr, kMseiHrWideNinki + 16 * i, 3);
  row.umatanNinki = IntAt(hr, kMseiHrUmatanNinki, 3);
  row.sanfukuNinki = IntAt(hr, kMseiHrSanfukuNinki, 3);
  row.santanNinki = IntAt(hr, kMseiHrSantanNinki, 4);
  row.runners = IntAt(ra, kMseiRaSyusso, 2);
  // The three states are separate bits and can occur together; the bet-state cell picks which one
  // to show.
  if (MseiFlagGroupSet(hr, kMseiHrFlags[2])) row.betState |= kMseiRefund;
  if (MseiFlagGroupSet(hr, kMseiHrFlags[1])) row.betState |= kMseiSpecialPay;
  if (MseiFlagGroupSet(hr, kMseiHrFlags[0])) row.betState |= kMseiNotEstablished;
  const int record = IntAt(ra, race_row::kRaRecordUp, 1);
  row.recordFlag = record == 1 || record == 2 ? record : 0;

  // The day's payout sums: every payout above 0 counts once.
  const auto add = [this, hr](int kind, int offset, int step, int count) {
    // With offset 104 and step 13 the win payouts are read at 104, 117 and 130. A dead heat adds
    // two amounts and two counts, so the averages are per payout, not per race.
    for (int i = 0; i < count; ++i) {
      const int pay = IntAt(hr, offset + step * i, 9);
      if (pay <= 0) continue;
      paySums_[static_cast<size_t>(kind)] += pay;
      ++payCounts_[static_cast<size_t>(kind)];
    }
  };
  // Place payouts are left out of the day's sums. The entry counts must stay inside each kind's
  // block: the sixth exacta amount is at 457 + 80 = 537, before the first trio amount at 555.
  add(kMseiWin, kMseiHrTanPay, 13, 3);
  add(kMseiWaku, kMseiHrWakuPay, 13, 3);
  add(kMseiUmaren, kMseiHrUmarenPay, 16, 3);
  add(kMseiWide, kMseiHrWidePay, 16, 7);
  add(kMseiUmatan, kMseiHrUmatanPay, 16, 6);
  add(kMseiSanfuku, kMseiHrSanfukuPay, 18, 3);
  add(kMseiSantan, kMseiHrSantanPay, 19, 6);

  // Finishing positions: a shared position takes the next free slot and
  // marks the tie.
  for (int s = 1; s <= registered; ++s) {
    const std::string_view se = RunnerAt(all, kSeRunner.unit, s);
    if (se.empty()) continue;
    const int p = IntAt(se, kSeRunner.kakutei, 2);
    const int k = IntAt(se, kSeRunner.ninki, 2);
    // The limit of 28 keeps the writes to p + 1 inside the 31 elements.
    if (p > 0 && p <= 28) {
      const auto at = [&row](int i) -> uint8_t& { return row.horse[static_cast<size_t>(i)]; };
      // Horses come in ascending number. If 2, 5 and 9 share first place, they land in slots 1, 2
      // and 3, and tie[1] and tie[2] are set so the list joins them with "=".
      if (at(p) == 0) {
        at(p) = static_cast<uint8_t>(s);
      } else if (at(p + 1) == 0) {
        at(p + 1) = static_cast<uint8_t>(s);
        if (p < 6) row.tie[static_cast<size_t>(p)] = true;
      } else if (p <= 3) {
        at(p + 2) = static_cast<uint8_t>(s);
        row.tie[static_cast<size_t>(p + 1)] = true;
      }
      uint8_t& n = row.ninki[static_cast<size_t>(p)];
      if (n == 0) {
        n = static_cast<uint8_t>(k);
      } else {
        row.ninki[static_cast<size_t>(p + 1)] = static_cast<uint8_t>(k);
      }
    }
    // The two tallies are crosswise views of the same runners: a first favourite finishing second
    // adds popularity 1 to chakuNinki_[1] and position 2 to ninkiChaku_[0].
    if (p >= 1 && p <= 3) AddDosuByte(chakuNinki_[static_cast<size_t>(p - 1)], k, false);
    if (k >= 1 && k <= 3) AddDosuByte(ninkiChaku_[static_cast<size_t>(k - 1)], p, false);
  }
}

void MeetingResults::MakeLabels() {
  FirstDate = LastDate = rows[0].run.OSYear.str() + rows[0].run.OSMonth.str() + rows[0].run.OSDay.str();
  for (int r = 2; r <= RaceCount; ++r) {
    const OS_UD& run = rows[static_cast<size_t>(r - 1)].run;
    const std::string d = run.OSYear.str() + run.OSMonth.str() + run.OSDay.str();
    if (!IsDate6(d)) continue;
    // Dates are "yymmdd" text, so comparing strings gives calendar order within a century.
    if (d < FirstDate) FirstDate = d;
    if (d > LastDate) LastDate = d;
  }
  lbDate = Date6ToJpText(FirstDate) + "(" + WeekdayOfDate6(FirstDate) + ")";
  if (LastDate != FirstDate && IsDate6(FirstDate) && IsDate6(LastDate)) {
    // The second date drops its first six bytes, the year part, since the first date already shows
    // it.
    lbDate += SJ(u8"～") + Date6ToJpText(LastDate).substr(6) + "(" + WeekdayOfDate6(LastDate) + ")";
  }
  caption = SJ(u8"成績メニュー ") + lbDate + " " + lbKaisai;
  static const char8_t* const kTitles[7] = {u8"単勝平均 ", u8"枠連平均 ",   u8"馬連平均 ", u8"ワイド平均 ",
                                            u8"馬単平均　 ", u8"３連複平均 ", u8"３連単平均 "};
  for (size_t k = 0; k < 7; ++k) {
    // Skipping a kind without payouts avoids a division by zero and leaves its line empty. The
    // division drops the fraction: 1000 over 3 payouts gives 333.
    if (payCounts_[k] == 0) continue;
    const int64_t average = paySums_[k] / payCounts_[k];
    averages[k] = detail::SjisFromU8(kTitles[k]) + StrFormat(k >= 5 ? "%7d" : "%6d", static_cast<int>(average)) +
                  SJ(u8"円");
  }
  for (size_t i = 0; i < 3; ++i) {
    const DosuBytes& c = chakuNinki_[i];
    chakuLines[i] = StrFormat("%d", static_cast<int>(i + 1)) + SJ(u8"着馬    ") + JoinBytesDash(c, 6, 2) +
                    StrFormat("    (%2d)", static_cast<int>(SumBytes(c, 6)));
    const DosuBytes& n = ninkiChaku_[i];
    ninkiLines[i] = StrFormat("%d", static_cast<int>(i + 1)) + SJ(u8"人気 ") + JoinBytesDash(n, 6, 2) +
                    StrFormat(" (%2d) ", static_cast<int>(SumBytes(n, 6))) +
                    StrFormat(" %5.1f%% %5.1f%% %5.1f%%", DosuRateOfBytes(n, 1, 6), DosuRateOfBytes(n, 2, 6),
                              DosuRateOfBytes(n, 3, 6));
  }
}

int MeetingResults::StartRow() const {
  if (RaceCount <= 0) return 0;
  // Fallback when no start time is early enough: the race before the last, or row 1 when there is
  // only one.
  int row = RaceCount > 1 ? RaceCount - 1 : 1;
  if (RaceCount > 2) {
    for (int r = RaceCount; r >= 1; --r) {
      // Times are "hhmm" text, so string order is time order. With races at 1545 and 1625 at the
      // end, the 1545 one is chosen. An empty time also sorts before "1555".
      if (rows[static_cast<size_t>(r - 1)].run.OSHassoTime.str() < "1555") {
        row = r;
        break;
      }
    }
  }
  return row;
}

void MeetingResults::LoadVoteTotals(int row) {
  if (row < 1 || row > RaceCount) return;
  HyosuSumRec& h = rows[static_cast<size_t>(row - 1)].votes;
  if (h.DataKind != 0) return;
  const bool read = ReadTanFukuHyosuSum(rows[static_cast<size_t>(row - 1)].raceKey, 0, h);
  // A failed read is stored as kind 1, so it is not tried again and VoteTotalsText does not wait
  // for this row.
  if (!read || h.DataKind == 0) {
    h = HyosuSumRec{};
    h.DataKind = 1;
  }
}

std::string MeetingResults::VoteTotalsText() const {
  int64_t valid = 0;
  for (const MseiRow& r : rows) {
    if (r.votes.DataKind == 0) return {};
    if (r.votes.DataKind < 2) continue;
    for (size_t k = 0; k < 8; ++k) valid += r.votes.Totals[k] - r.votes.Refunded[k];
  }
  if (valid == 0) return {};
  // A vote is 100 yen, so a million votes make one 億円: 23,456,789 votes print as 23.
  return StrFormat("%s%12lld%s\r\n%s%10lld%s", SJ(u8"有効票数計").c_str(), static_cast<long long>(valid),
                   SJ(u8"票").c_str(), SJ(u8"概算売上げ").c_str(),
                   static_cast<long long>(std::nearbyint(static_cast<double>(valid) / 1000000.0)),
                   SJ(u8"億円").c_str());
}

std::string MeetingResults::BatchFileName(int tag) const {
  const char* head = nullptr;
  const char* ext = ".TXT";
  if (tag == 0 || tag == 400) head = "SE";
  else if (tag == 1) head = "SA";
  else if (tag == 100) head = "KC";
  else if (tag == 200) head = "HT";
  else if (tag >= 420 && tag <= 429) head = "SH";
  else if (tag >= 430 && tag <= 449) head = "SK";
  else if (tag >= 461 && tag <= 499) head = "SI";
  if (head == nullptr) return {};
  // Tags 0 and 400 share the head "SE" and differ only in the extension.
  if (tag >= 400) ext = ".htm";
  return Vlm().TextOutDir + head + FirstDate + ext;
}

std::vector<std::string> MeetingResults::MeetingDaysOf(int place, int year) {
  std::vector<std::string> keys;
  TVLM& v = Vlm();
  if (year <= 1985 || year > v.CurYear || place < 1 || place > 10) return keys;
  for (int kai = 1; kai <= 9; ++kai) {
    for (int day = 1; day <= 12; ++day) {
      // Hexadecimal keeps the day to one character: racecourse 5, 2024, meeting 2, day 11 gives
      // "05242B".
      const std::string key = StrFormat("%2.2d%2.2d%1X%1X", place, year % 100, kai, day);
      if (!v.GetKaisaiDate(key).empty()) keys.push_back(key);
    }
  }
  return keys;
}

std::string MeetingResults::PrevDayKey() const {
  if (KaisaiKey.size() != 6) return {};
  const int place = StrToIntZ(PartText(KaisaiKey, race_key::Place));
  const int year = FullYear(PartText(KaisaiKey, race_key::Year2));
  for (int y = year; y > year - 5 && y > 1985; --y) {
    const std::vector<std::string> keys = MeetingDaysOf(place, y);
    for (auto it = keys.rbegin(); it != keys.rend(); ++it) {
      // Within the shown year only an earlier key counts; in an older year the last meeting day is
      // taken at once. The search covers the shown year and the four before it.
      if (y < year || CompareTextCI(*it, KaisaiKey) < 0) return *it;
    }
  }
  return {};
}

std::string MeetingResults::NextDayKey() const {
  if (KaisaiKey.size() != 6) return {};
  const int place = StrToIntZ(PartText(KaisaiKey, race_key::Place));
  const int year = FullYear(PartText(KaisaiKey, race_key::Year2));
  for (int y = year; y < year + 5 && y <= Vlm().CurYear; ++y) {
    for (const std::string& k : MeetingDaysOf(place, y)) {
      // Mirrors PrevDayKey: the first later key of this year, else the first day held for one of
      // the next four years.
      if (y > year || CompareTextCI(k, KaisaiKey) > 0) return k;
    }
  }
  return {};
}

std::vector<std::string> MeetingResults::OtherPlaceKeys() const {
  std::vector<std::string> out;
  if (KaisaiKey.size() != 6 || FirstDate.empty()) return out;
  const std::string day = Vlm().GetDayKaisaiKeys(FirstDate);
  // The text is a run of six-character keys, so six or fewer means no second meeting on that date.
  if (day.size() <= 6) return out;
  const int own = StrToIntZ(PartText(KaisaiKey, race_key::Place));
  for (int code = 1; code <= 10 && out.size() < 2; ++code) {
    if (code == own) continue;
    for (size_t i = 0; i + 6 <= day.size() && out.size() < 2; i += 6) {
      if (StrToIntZ(day.substr(i, 2)) == code) out.push_back(MseiUpper(day.substr(i, 6)));
    }
  }
  return out;
}

std::string MeetingResults::OtherPlaceKey() const {
  if (KaisaiKey.size() != 6 || FirstDate.empty()) return {};
  const std::string day = Vlm().GetDayKaisaiKeys(FirstDate);
  if (day.size() <= 6) return {};
  const int own = StrToIntZ(PartText(KaisaiKey, race_key::Place));
  for (int step = 1; step < 10; ++step) {
    // Steps 1 to 9 visit the nine other codes once each and wrap after 10: from racecourse 9 the
    // order is 10, 1, 2 and so on.
    const int code = (own - 1 + step) % 10 + 1;
    for (size_t i = 0; i + 6 <= day.size(); i += 6) {
      if (StrToIntZ(day.substr(i, 2)) == code) return MseiUpper(day.substr(i, 6));
    }
  }
  return {};
}

std::string MeetingResults::SameDayOfYear(int step) const {
  if (KaisaiKey.size() != 6) return {};
  // Adding 100 keeps the remainder from going negative: year 00 with step -1 gives 99.
  const int yy = (StrToIntZ(PartText(KaisaiKey, race_key::Year2)) + 100 + step) % 100;
  const std::string key =
      PartText(KaisaiKey, race_key::Place) + StrFormat("%2.2d", yy) + KaisaiKey.substr(4, 2);
  return Vlm().GetKaisaiDate(key).empty() ? std::string() : key;
}

}  // namespace zelq
