// The race search run: the day read, the key-list reads and the rows.
#include "screens/racelist/dlog_race_search.h"

#include "screens/racelist/dlog_list_options.h"

#include <algorithm>
#include <memory>
#include <thread>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/code_chars.h"
#include "foundation/date_checks.h"
#include "foundation/date_steps.h"
#include "foundation/date_texts.h"
#include "foundation/day_numbers.h"
#include "foundation/jv_layouts_race.h"
#include "foundation/number_parse.h"
#include "foundation/output_ids.h"
#include "foundation/race_key_text.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "foundation/year_window.h"
#include "screens/racelist/dlog_day_prefetch.h"
#include "screens/racelist/dlog_horse_data_read.h"
#include "screens/racelist/dlog_store_lookups.h"
#include "store/race_row_fields.h"
#include "store/race_slots.h"
#include "store/race_text_lines.h"
#include "store/run_of_runner_id.h"
#include "userdata/marks_state.h"

namespace zelq {
namespace {

namespace ra = jv::Ra;
using race_slots::kIdxUnit;
using race_slots::kRaUnit;
using race_slots::kHrUnit;

// Runs the race search: picks races day by day backwards from a start date, or from lists of keys
// or runner ids, tests them against the conditions and appends rows for the matching runners.
// Continue chooses the way by RangeKind; the date walk goes through ScanMeetingDay and the key
// lists through ScanRaceKey, and both end in TakeRunners and AddRunRow. LoadRunnerIdList builds
// its rows without the condition tests. Rows are appended from newest to oldest, which
// SearchStartDate relies on when it goes on from the last row. After the reading Continue sorts
// the rows within their races.
constexpr int kSlotRaces = race_slots::kRacesPerDay;
// The race number in a runner index entry (store/race_slots.h: bytes 5-6).
constexpr int kIdxRaceNo = 5;
constexpr int kIdxRaceNoLength = 2;
// The horse key of a runner index entry.
constexpr int kGroupKeyBytes = 8;


// The payout record of a race id among a day's payout records.
std::string_view DayPayoutOf(std::string_view day, std::string_view raceId) {
  // A cut-off record at the end fails this test and is ignored. A race without a record gives an
  // empty view, which the callers' test for "HR" then turns down.
  for (size_t pos = 0; pos + kHrUnit <= day.size(); pos += kHrUnit) {
    const std::string_view unit = day.substr(pos, kHrUnit);
    if (jv::HrView(unit).Span(jv::Hr::Year, jv::Hr::RaceNum) == raceId) return unit;
  }
  return {};
}

// The index block (18 entries) of race number r among a day's blocks; an
// entry holds the race number at its bytes 5-6.
std::string_view DayIndexOf(std::string_view day, int race) {
  const size_t size = kIdxUnit * race_slots::kSlotHorses;
  for (size_t pos = 0; pos + kIdxUnit <= day.size(); pos += size) {
    // The last block may be shorter than 18 entries; its race number is read from the first entry,
    // which the loop condition guarantees to be whole.
    const std::string_view block = day.substr(pos, std::min(size, day.size() - pos));
    if (FieldToInt(block, kIdxRaceNo, kIdxRaceNoLength) == race) return block;
  }
  return {};
}

// The day of the meeting of a race id's two digits, as "%2.2d" writes it:
// -1 for anything else.
int DigitsDay(std::string_view two) {
  // Race ids write the day in two decimal digits and race keys in one character, so the eleventh
  // day is "11" here and B there; TakeRunners compares the two as numbers.
  if (two.size() != 2 || two[0] < '0' || two[0] > '9' || two[1] < '0' || two[1] > '9') return -1;
  return (two[0] - '0') * 10 + (two[1] - '0');
}

// The days from `older` to `newer` ("yyyymmdd") and one, counting every
// month as 31 days and every year as 372: a measure of a part of a period
// against the whole.
int64_t DaySpan(std::string_view newer, std::string_view older) {
  auto key = [](std::string_view d) {
    return static_cast<int64_t>(StrToIntZ(d.substr(0, 4))) * 372 + StrToIntZ(d.substr(4, 2)) * 31 +
           StrToIntZ(d.substr(6, 2));
  };
  // From 20240228 to 20240301 this gives 94 - 90 + 1 = 5 (the year terms cancel) where the
  // calendar has 3 days. The value still grows with every later date, which is enough for a share
  // of a period.
  return key(newer) - key(older) + 1;
}

bool IsKeyListChar(char ch) {
  return (ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'C') || (ch >= 'a' && ch <= 'c');
}

std::string UpperHex(int v) { return StrFormat("%1X", v); }

}  // namespace

std::string ListModeCaption(int mode, int horses, bool multiOwner) {
  switch (mode) {
    case kListJockeyRecord: return SJ(u8"騎手戦歴");
    case kListTrainerRecord: return SJ(u8"調教師戦歴");
    case kListJockeyTrainerRecord: return SJ(u8"騎手x調教師戦歴");
    case kListHorseGroup:
      return SJ(u8"馬グループ戦歴(") + StrFormat("%d", horses) + SJ(u8"頭)") + (multiOwner ? SJ(u8"(複数馬主有効)") : "");
    case kListRaceList: return SJ(u8"レース一覧");
    case kListIntervals: return SJ(u8"走間分析");
    case kListSireRecord: return SJ(u8"種牡馬戦歴");
    default: return SJ(u8"レース検索");
  }
}

RaceSearch::RaceSearch(std::shared_ptr<SearchLookups> lookups)
    : lookups_(lookups ? std::move(lookups) : std::make_shared<StoreSearchLookups>()) {}

void RaceSearch::Create() {
  TVLM& v = Vlm();
  ResetSrDlog(ListMode, Cond, kResetAll, v.CurYear);
  ReadFrom = v.Today;
  ReadTo = StrFormat("%4.4d0101", v.CurYear);
  RangeMonths = 12;
  RangeRows = 1000;
}

void RaceSearch::InitListMode() {
  CaptionText = CaptionOverride.empty() ? ListModeCaption(ListMode, 0, false) : CaptionOverride;
  ResetSrDlog(ListMode, Cond, kResetAll, Vlm().CurYear);
}

void RaceSearch::ClearRows() {
  Rows.clear();
  // The group of a group opener stays with its list.
  if (ListMode != kListHorseGroup) ClearUmaGroup();
  ExtIndexKind = 0;
  ExtIndexName.clear();
  ExtIndexOrder = ExtIndexScale = 0;
  OwnersLoaded = false;
  // -1 stands for no summing range; RangeInfo leaves out its two texts while SumFirst is negative.
  SumFirst = SumLast = -1;
}

std::string RaceSearch::SearchStartDate() const {
  TVLM& v = Vlm();
  // With rows present the search goes on with the day before the last row's, since rows are
  // appended from newest to oldest. That skips whatever is left of the last row's day, so
  // SearchByDate finishes a day before it heeds a stop.
  std::string d = Rows.empty() ? (IsDate8(ReadFrom) ? ClampMonthDay(ReadFrom) : std::string())
                               : PrevDayYyyymmdd(Date6To8(RunDate6(Rows.back())));
  v.UpdateToday();
  if (d.empty() || d > v.Today) d = v.Today;
  // Days after the newest registered one hold nothing to find: the read
  // starts there at once rather than walking (and asking) through them.
  std::string oldest, newest;
  if (v.GetCalendarSpan(&oldest, &newest) && d > newest) d = newest;
  return d;
}

std::string RaceSearch::LowerBound() const {
  if (RangeKind == 2 && IsDate8(ReadTo)) return ReadTo;
  if (RangeKind == 3 && IsDate8(ReadFrom)) {
    // Beyond ten thousand years every registered day is inside the period.
    const int months = std::min(RangeMonths, 120000);
    // A month counts as 365/12 days: 12 months go back 365 days and 6 months 182. The cap above
    // keeps months * 365 at 43,800,000 or less, inside an int.
    const std::string bound = AddDaysYyyymmdd(ReadFrom, -(months * 365 / 12));
    return bound.empty() ? std::string("00000000") : bound;
  }
  return "19800101";
}

bool RaceSearch::PrepareExtIndex(std::string* message) {
  if (Cond.UseIndex) {
    if (Cond.ExtIndex < 2) lookups_->SelectExtIndex(-1, nullptr);
    if (Cond.ExtIndex == 0) {
      ExtIndexName = SJ(u8"マイニング");
      ExtIndexKind = 9999;
      ExtIndexOrder = 1;
      ExtIndexScale = 2;
    } else if (Cond.ExtIndex == 1) {
      ExtIndexName = SJ(u8"対戦型マイニング");
      ExtIndexKind = 9996;
      ExtIndexOrder = 0;
      ExtIndexScale = 3;
    } else {
      std::string title;
      // Files are numbered from 2 in the condition and from 0 in the look-up. On failure the name,
      // kind, order and scale stay as they were and Continue reads nothing, though ReadPeriod has
      // already emptied the rows.
      if (!lookups_->SelectExtIndex(Cond.ExtIndex - 2, &title)) {
        *message = SJ(u8"指定された外部指数ファイルが読み込めません");
        return false;
      }
      ExtIndexName = title;
      ExtIndexKind = 1;
      ExtIndexOrder = Marks().ExtIndexSlots[0].order;
      ExtIndexScale = Marks().ExtIndexSlots[0].valueType;
    }
  }
  return true;
}

bool RaceSearch::Continue(SearchHost& host, std::string* message) {
  if (Rows.size() > MaxRows) {
    *message = SJ(u8"これ以上データを登録できません");
    return false;
  }
  if (!PrepareExtIndex(message)) return false;
  // The masters may have changed since the last reading.
  people_ = PeopleMemo{};
  // Kind 9 reads by date down to the day after the newest listed race, then the list itself. With
  // a newest race on 20240310 ReadTo becomes 20240311.
  if (RangeKind == 9) {
    std::vector<std::string> lines;
    ExpandKeyList(RaceIdList, lines);
    if (!lines.empty() && IsDate8(std::string_view(lines.back()).substr(0, 8))) {
      ReadTo = NextDayYyyymmdd(lines.back().substr(0, 8));
      // Kind 2 makes LowerBound return ReadTo during the date read. It has to be 9 again before
      // SearchByKeyList, or the same bound would shut out the whole list.
      RangeKind = 2;
      SearchByDate(host);
      RangeKind = 9;
    }
    SearchByKeyList(RaceIdList, host);
  } else if ((RangeKind >= 5 && RangeKind <= 8) || RangeFixed) {
    // These ranges are closed sets and are read anew each time, while a date range keeps its rows
    // and is continued below.
    ClearRows();
    if (RangeKind == 5) {
      SearchByKeyList(MeetingList, host);
    } else if (RangeKind == 7) {
      SearchByRunnerIdList(RaceIdList, host);
    } else if (RangeKind == 8) {
      LoadRunnerIdList(RaceIdList, host);
    } else {
      SearchByKeyList(RaceIdList, host);
    }
  } else {
    SearchByDate(host);
  }
  SortRowsWithinRaces();
  return true;
}

void RaceSearch::SortRowsWithinRaces(std::vector<OS_UD>* zen) {
  SortWithinRaces(Rows, zen, UmaSortOrder, DateAscending);
}

bool RaceSearch::ReadPeriod(SearchHost& host, std::string* message) {
  // Kind 0 asks the user whether to go on after about three months without a match. With a
  // racecourse or month condition the range becomes kind 1, for which SearchByDate does not ask;
  // the change stays in RangeKind.
  if (RangeKind == 0 && (Cond.Place != 0 || Cond.Month != 0)) RangeKind = 1;
  ClearRows();
  return Continue(host, message);
}

bool RaceSearch::MeetingTaken(std::string_view key6) const {
  if (key6.empty() || key6[0] == ' ' || key6.size() < 6) return false;
  const int place = StrToIntZ(PartOf(key6, race_key::Place));
  if (Cond.Place != 0 && (place > 15 || !InSet(Cond.Place, place))) return false;
  const int nichi = Base36Digit(key6[5]);
  return Cond.Nichi == 0 || (nichi <= 15 && InSet(Cond.Nichi, nichi));
}

// The ids must come in the order in which SearchByDate meets them, with the same month and meeting
// tests, because ScanMeetingDay takes the prefetched blocks one after another by id.
std::vector<std::string> RaceSearch::DayReadIds(const std::string& start, const std::string& lower) const {
  TVLM& v = Vlm();
  std::vector<std::string> ids;
  for (std::string d = start; IsDate8(d) && d >= lower; d = PrevDayYyyymmdd(d)) {
    if (Cond.Month != 0 && !InSet(Cond.Month, StrToIntZ(d.substr(4, 2)))) continue;
    const std::string keys = v.GetDayKaisaiKeys(d.substr(2));
    for (size_t i = 0; i + 6 <= keys.size(); i += 6) {
      const std::string_view key6 = std::string_view(keys).substr(i, 6);
      if (MeetingTaken(key6)) ids.push_back(RaceKeyToRaceId(std::string(key6) + "01", d.substr(4, 4)));
    }
  }
  return ids;
}

void RaceSearch::SearchByDate(SearchHost& host) {
  TVLM& v = Vlm();
  // Whole dates throughout: a two-digit year repeats every century, so a
  // long period read by them would never reach its bound. The read ends at
  // the oldest registered day when that comes before the period's bound.
  std::string oldest, newest;
  if (!v.GetCalendarSpan(&oldest, &newest)) return;
  const std::string lower = std::max(LowerBound(), oldest);
  std::string lastMatch;
  const std::string start = SearchStartDate();
  // Days are read ahead on the other cores; the search's own thread tests
  // and makes the rows in reading order, so the rows are the same.
  // Reading is a part of the work per day: one reader keeps ahead, and its
  // meeting files stay open from day to day.
  const int threads = ReadThreads > 0 ? ReadThreads : static_cast<int>(std::thread::hardware_concurrency());
  std::unique_ptr<DayPrefetch> prefetch;
  if (threads > 1) prefetch = std::make_unique<DayPrefetch>(DayReadIds(start, lower), 1, 256);
  prefetch_ = prefetch.get();
  // prefetch_ points at a local object. `clear` is declared after `prefetch` and so destroyed
  // first, which empties the member on every way out before the object it points to is gone.
  struct Clear {
    DayPrefetch*& p;
    ~Clear() { p = nullptr; }
  } clear{prefetch_};
  // The rows would otherwise be moved with every doubling of the list: once
  // a tenth of the period is read, room is made for what its density gives
  // for the whole period. Range kinds 0 and 4 end on their own.
  const bool extrapolate = RangeKind != 0 && RangeKind != 4 && IsDate8(start) && IsDate8(lower) && start >= lower;
  const int64_t period = extrapolate ? DaySpan(start, lower) : 0;
  const size_t rowsBefore = Rows.size();
  bool roomMade = !extrapolate;
  for (std::string d = start; IsDate8(d) && d >= lower; d = PrevDayYyyymmdd(d)) {
    // A tenth of the period is enough to judge its density: with a period of 1000 and 500 rows
    // found after 100, the formula gives 500 * 1000 / 100 * 1.05 + 64 = 5314 rows.
    if (!roomMade && DaySpan(start, d) * 10 >= period) {
      roomMade = true;
      const size_t found = Rows.size() - rowsBefore;
      const double whole = static_cast<double>(found) * static_cast<double>(period) /
                               static_cast<double>(DaySpan(start, d)) * 1.05 + 64;
      const size_t room = std::min(MaxRows, rowsBefore + static_cast<size_t>(whole));
      if (found > 0 && room > Rows.capacity()) Rows.reserve(room);
    }
    const std::string day = StrFormat(" %14s ", Date8ToJpText(d).c_str()) + SJ(u8"検索中");
    const auto progress = [&] {
      return day + StrFormat("%6d", static_cast<int>(Rows.size())) + SJ(u8"件登録");
    };
    bool stop = false, polled = false;
    if (Cond.Month == 0 || InSet(Cond.Month, StrToIntZ(d.substr(4, 2)))) {
      const std::string keys = v.GetDayKaisaiKeys(d.substr(2));
      for (size_t i = 0; i + 6 <= keys.size(); i += 6) {
        // ScanMeetingDay must stand first in the condition: it adds the rows, and a leading test
        // of RangeKind would skip it for the other kinds.
        if (ScanMeetingDay(std::string_view(keys).substr(i, 6), d.substr(4, 4)) && RangeKind == 0)
          lastMatch = d;
        polled = true;
        // A stop is only noted here, so the remaining meetings of the day are still read. The next
        // Continue starts at the day before the last row and would miss them otherwise.
        if (host.PollWait(progress())) stop = true;
      }
    }
    // A day without meetings is a chance to stop as well.
    if (!polled && host.PollWait(progress())) stop = true;
    if (stop) break;
    // Asked once a match has been found and 92 days have gone by since. Going on sets lastMatch to
    // this day, so the question returns after another 92 days without a match.
    if (RangeKind == 0 && !lastMatch.empty() && DateNumAt3(lastMatch) - DateNumAt3(d) > 91) {
      if (!host.AskGoOn(SJ(u8"３ヶ月データがありませんでした") + "\r\n" + SJ(u8"検索を続けますか？"))) break;
      lastMatch = d;
    }
    if (RangeKind == 4 && Rows.size() >= static_cast<size_t>(RangeRows)) break;
    if (Rows.size() >= MaxRows) break;
  }
}

bool RaceSearch::ScanMeetingDay(std::string_view key6, std::string_view mmdd) {
  if (!MeetingTaken(key6)) return false;
  TVLM& v = Vlm();
  const std::string dayId = RaceKeyToRaceId(std::string(key6) + "01", mmdd);
  MeetingDayBlocks ahead;
  const bool readAhead = prefetch_ != nullptr && prefetch_->TakeNext(dayId, &ahead);
  const std::string races = readAhead ? std::move(ahead.races) : v.GetDayRaceRecords(dayId);
  if (races.size() < kRaUnit || !races.starts_with("RA")) return false;
  // Adding 3 lets a last record count that is up to three bytes short; `substr` then gives a
  // shorter view of it.
  const int count = std::min<int>(static_cast<int>((races.size() + 3) / kRaUnit), kSlotRaces);
  const bool payTest = NeedsPayoutTest(Cond);
  // `hr` and, for fields of up to 18, `entries` are views into these strings. Each string is
  // filled at most once, before a view of it is taken, so the views stay valid through the loop.
  std::string dayPays, dayIndex;
  bool paysRead = false, indexRead = false;
  if (readAhead) {
    dayPays = std::move(ahead.pays);
    dayIndex = std::move(ahead.index);
    paysRead = indexRead = true;
  }
  const size_t before = Rows.size();
  for (int i = count - 1; i >= 0; --i) {
    const std::string_view r = std::string_view(races).substr(static_cast<size_t>(i) * kRaUnit, kRaUnit);
    const jv::RaView rv(r);
    if (!r.starts_with("RA") || rv.Char(ra::DataKubun) != '7') continue;
    const std::string raceId(race_text::RaceIdOf(r));
    if (Cond.Kaime && !lookups_->HasBetTickets(raceId)) continue;
    if (Cond.Win5Race && lookups_->Win5Leg(raceId) == 0) continue;
    const int raceNo = rv.Int(ra::RaceNum);
    if (Cond.RaceNo != 0 && (raceNo > 15 || !InSet(Cond.RaceNo, raceNo))) continue;
    const int entered = rv.Int(ra::TorokuTosu);
    const int counted = Cond.TousuKind == 1 ? rv.Int(ra::SyussoTosu) : entered;
    if (counted < Cond.TousuLow || counted > Cond.TousuHigh) continue;
    if (!RaceMatches(Cond, r, *lookups_)) continue;
    const std::string raceKey = RaceIdToRaceKey(raceId);
    if (!RaceMarksMatch(Cond, raceKey, *lookups_)) continue;
    if (Cond.RaceComm || !Cond.RCommWord.empty()) {
      const std::string comment = lookups_->RaceComment(PartText(raceKey, race_key::Race));
      if (TrimBlanks(comment).empty()) continue;
      if (!Cond.RCommWord.empty() &&
          !lookups_->MatchText(Cond.RCommWord, comment, !Cond.RCommCase, Cond.RCommRegex)) {
        continue;
      }
    }
    std::string_view hr;
    // The day's payouts are read when the first race gets this far, then kept for the other races
    // of the day.
    if (payTest) {
      if (!paysRead) {
        dayPays = v.GetDayHaiRecords(dayId);
        paysRead = true;
      }
      hr = DayPayoutOf(dayPays, raceId);
      if (!hr.starts_with("HR") || !PayoutMatches(Cond, hr)) continue;
    }
    if (!indexRead) {
      dayIndex = v.GetDayRaceUmaIdx(dayId);
      indexRead = true;
    }
    std::string more;
    std::string_view entries;
    // A day block has room for 18 entries per race. A larger field is fetched by itself under the
    // number 300 + entered, 320 for 20 runners.
    if (entered > race_slots::kSlotHorses) {
      more = v.GetJraRaceData(raceKey, 300 + entered);
      entries = more;
    } else {
      entries = DayIndexOf(dayIndex, raceNo);
    }
    if (entries.size() < 4 || entries.compare(0, 4, mmdd) != 0) continue;
    if (!ResultMatches(Cond, raceId, entries, RaceExt, *lookups_)) continue;
    if (!payTest) {
      // The payouts of the rows come from the day's block too, read once.
      if (!paysRead) {
        dayPays = v.GetDayHaiRecords(dayId);
        paysRead = true;
      }
      hr = DayPayoutOf(dayPays, raceId);
    }
    // hrRead is true because `hr` was looked up above; if it came back empty, TakeRunners adds no
    // rows for the race.
    TakeRunners(raceId, r, {}, entered, key6, entries, hr, true, 0);
  }
  return Rows.size() > before;
}

bool RaceSearch::TakeRunners(std::string_view raceId, std::string_view ra, std::string_view extraId, int n,
                             std::string_view key6Day, std::string_view entries, std::string_view hr,
                             bool hrRead, int onlyHorse) {
  if (n < 1) return false;
  const std::string raceKey = RaceIdToRaceKey(raceId);
  // A mark record is fetched when a condition on that mark is set. UMark2Kind and UMark3Kind count
  // from 0 and the records from 1, so kind 0 is the record used for the first mark.
  const std::string marks1 =
      Cond.UMark1.any() || Cond.AllUMark1 ? lookups_->UmaMarkRecord(raceKey, 1) : std::string();
  const std::string marks2 = Cond.UMark2.any() || Cond.AllUMark2
                                 ? lookups_->UmaMarkRecord(raceKey, Cond.UMark2Kind + 1)
                                 : std::string();
  const std::string marks3 = Cond.UMark3.any() || Cond.AllUMark3
                                 ? lookups_->UmaMarkRecord(raceKey, Cond.UMark3Kind + 1)
                                 : std::string();
  // A runner is taken only on the race's own day of the meeting.
  if (key6Day.size() >= 6 && Base36Digit(key6Day[5]) != DigitsDay(PartOf(raceId, race_id::Nichiji))) return false;
  // False when ScanRaceKey had no payout condition; the record is then read at the first matching
  // runner, and a race without matches costs no reading.
  bool payoutChecked = hrRead;
  std::string hrRecord;
  bool added = false;
  // The race part and the field's values of the rows, read once for the
  // race into the run's holder (its buffers kept from race to race).
  RaceRowsShared* race = nullptr;
  for (int p = onlyHorse > 0 ? onlyHorse : 1; p <= (onlyHorse > 0 ? onlyHorse : n); ++p) {
    // Entries are stored by horse number: number 3 starts two units in. A number past the block
    // ends the loop.
    const size_t at = static_cast<size_t>(p - 1) * kIdxUnit;
    if (at >= entries.size()) break;
    const std::string_view entry = entries.substr(at, std::min(kIdxUnit, entries.size() - at));
    int copies = 0;
    if (ListMode == kListHorseGroup && onlyHorse == 0) {
      copies = GroupRunnerCopies(entry, p, marks3, marks2, marks1, raceId, n);
      if (copies < 0) continue;
    } else if (!RunnerMatches(Cond, entry, p, marks3, marks2, marks1, raceId, n, RaceExt, *lookups_)) {
      continue;
    }
    if (!payoutChecked) {
      hrRecord = Vlm().GetJraRaceData(raceKey, 99);
      hr = hrRecord;
      payoutChecked = true;
    }
    // No rows are made without a payout record. The test first falls at the first matching runner,
    // so nothing has been added when it fails.
    if (!hr.starts_with("HR")) return added;
    // Decoded once, at the first runner that passes. The holder is reused between races, so
    // payoutOwn is reset and the people memo set before DecodeRaceOfRows.
    if (race == nullptr) {
      race = &raceRows_;
      race->race = MakeRunOfRunnerId(raceId);
      race->people = &people_;
      race->payoutOwn = -1;
      Vlm().DecodeRaceOfRows(ra, *race);
    }
    // `copies` counts the rows beyond the first: 0 gives one row and 2 gives three, numbered by
    // `copy`.
    for (int copy = 0; copy <= copies && Rows.size() < MaxRows; ++copy) {
      AddRunRow(raceId, ra, extraId, copy, p, entries, hr, race);
    }
    added = true;
    if (Rows.size() >= MaxRows) break;
  }
  return added;
}

// Gives -1 both for a horse outside the group and for one that fails the conditions, so
// TakeRunners needs a single test.
int RaceSearch::GroupRunnerCopies(std::string_view entry, int p, std::string_view marks3, std::string_view marks2,
                                  std::string_view marks1, std::string_view raceId, int n) {
  // The cheap group look-up first: most runners of a race are not in it.
  const int copies = GroupCopiesOf(race_row::Field(entry, race_row::kIdxRunner.umaKey, kGroupKeyBytes));
  if (copies < 0) return -1;
  if (!RunnerMatches(Cond, entry, p, marks3, marks2, marks1, raceId, n, RaceExt, *lookups_)) return -1;
  return copies;
}

bool RaceSearch::ScanRaceKey(std::string_view key) {
  if (key.empty() || key[0] == ' ') return false;
  std::string_view extraId;
  // 28 characters are a 10-character runner key followed by the 18-character id of another run, as
  // SearchByRunnerIdList joins them from a 36-character pair. AddRunRow keeps that id in the
  // interval list's rows.
  if (key.size() == 28) {
    extraId = key.substr(10, 18);
    key = PartOf(key, race_key::Runner);
  }
  TVLM& v = Vlm();
  const std::string raceKey8(key.substr(0, std::min<size_t>(8, key.size())));
  if (Cond.Kaime || Cond.Win5Race) {
    const std::string date = v.GetKaisaiDate(raceKey8);
    if (date.empty()) return false;
    const std::string id = RaceKeyToRaceId(raceKey8, date.substr(2, 4));
    if (Cond.Kaime && !lookups_->HasBetTickets(id)) return false;
    if (Cond.Win5Race && lookups_->Win5Leg(id) == 0) return false;
  }
  if (Cond.RaceComm || !Cond.RCommWord.empty()) {
    const std::string comment = lookups_->RaceComment(raceKey8);
    if (TrimBlanks(comment).empty()) return false;
    if (!Cond.RCommWord.empty() && !lookups_->MatchText(Cond.RCommWord, comment, !Cond.RCommCase, Cond.RCommRegex)) {
      return false;
    }
  }
  const std::string r = v.GetJraRaceData(raceKey8, 0);
  if (!r.starts_with("RA")) return false;
  const std::string raceId(race_text::RaceIdOf(r));
  if (!RaceMatches(Cond, r, *lookups_)) return false;
  const int n = jv::RaView(r).Int(ra::TorokuTosu);
  if (!RaceMarksMatch(Cond, raceKey8, *lookups_)) return false;
  std::string hr;
  const bool payTest = NeedsPayoutTest(Cond);
  if (payTest) {
    hr = v.GetJraRaceData(raceKey8, 99);
    if (!hr.starts_with("HR") || !PayoutMatches(Cond, hr)) return false;
  }
  const std::string entries = n >= 1 ? v.GetJraRaceData(raceKey8, 300 + std::min(n, 28)) : std::string();
  if (entries.size() < 4 || entries.compare(0, 4, PartOf(raceId, race_id::MonthDay)) != 0)
    return false;
  if (!ResultMatches(Cond, raceId, entries, RaceExt, *lookups_)) return false;
  // A key without a horse number, or with 00, takes the whole race; payTest tells TakeRunners
  // whether `hr` has been read.
  const int horse = key.size() >= 10 ? StrToIntZ(PartOf(key, race_key::Umaban)) : 0;
  return TakeRunners(raceId, r, extraId, n, key, entries, hr, payTest, horse >= 1 ? horse : 0);
}

std::string KeyListLineKey(std::string_view raw, bool meeting) {
  std::string line(TrimView(StripIdPrefix(raw).substr(0, 18)));
  if (meeting) {
    // A meeting line starts with year and racecourse, a key with racecourse and year: "24053"
    // becomes "05243".
    if (line.size() >= 5) line = line.substr(2, 2) + line.substr(0, 2) + line.substr(4, 1);
  } else {
    size_t run = 0;
    while (run < line.size() && IsKeyListChar(line[run])) ++run;
    if (run < 3) return {};
    line.resize(run);
    // Leading digits 19 to 25 cannot be a racecourse, which runs from 1 to 10 in ExpandKeyList, so
    // they mark an id with a four-digit year: "2024..." gives 20 and is converted.
    const int head = StrToIntZ(line.substr(0, 2));
    if (head >= 19 && head <= 25) line = RaceIdToRaceKey(line);
  }
  return line.size() < 4 ? std::string() : line;
}

// What the key leaves out becomes a full range: "0524" covers meetings 1 to 9, days 1 to 12 and
// races 1 to 12, while "05243B" covers meeting 3, day 11 and races 1 to 12.
bool KeyListRangesOf(std::string_view key, KeyListRanges& r) {
  r.kaiLow = key.size() >= 5 ? Base36Digit(key[4]) : 1;
  r.kaiHigh = key.size() >= 5 ? r.kaiLow : 9;
  r.dayLow = key.size() >= 6 ? Base36Digit(key[5]) : 1;
  r.dayHigh = key.size() >= 6 ? r.dayLow : 12;
  r.raceLow = key.size() > 7 ? StrToIntZ(key.substr(6, 2)) : 1;
  r.raceHigh = key.size() > 7 ? r.raceLow : 12;
  r.carried = key.size() > 8 ? std::string(key.substr(8, 2)) : std::string();
  return r.kaiLow != 0 && r.dayLow != 0 && r.raceLow != 0;
}

void RaceSearch::ExpandKeyList(const std::vector<std::string>& source, std::vector<std::string>& dest) const {
  dest.clear();
  if (source.empty()) return;
  TVLM& v = Vlm();
  // In kind 9 this runs again after the date read, when the upper bound may be the day before the
  // oldest row found. That read went no further back than the day after the newest listed race, so
  // the list still fits.
  const std::string lower = LowerBound(), upper = SearchStartDate();
  for (const std::string& raw : source) {
    const std::string line = KeyListLineKey(raw, RangeKind == 5);
    if (line.empty()) continue;
    const int place = StrToIntZ(line.substr(0, 2));
    if (place < 1 || place > 10 || (Cond.Place != 0 && !InSet(Cond.Place, place))) continue;
    KeyListRanges ranges;
    if (!KeyListRangesOf(line, ranges)) continue;
    const int kaiLow = ranges.kaiLow, kaiHigh = ranges.kaiHigh, dayLow = ranges.dayLow, dayHigh = ranges.dayHigh;
    const int raceLow = ranges.raceLow, raceHigh = ranges.raceHigh;
    const std::string& horse = ranges.carried;
    for (int k = kaiLow; k <= kaiHigh; ++k) {
      for (int j = dayLow; j <= dayHigh; ++j) {
        if (Cond.Nichi != 0 && !InSet(Cond.Nichi, j)) continue;
        const std::string dayKey = line.substr(0, 4) + UpperHex(k) + UpperHex(j);
        const std::string date = v.GetKaisaiDate(dayKey);
        // Meeting days that were not held have no date, which is how the broad ranges are cut down
        // to real days.
        if (date.size() < 6) continue;
        const std::string date8 = Date6To8(date);
        if (date8 < lower || date8 > upper) continue;
        if (Cond.Month != 0 && !InSet(Cond.Month, StrToIntZ(date.substr(2, 2)))) continue;
        for (int r = raceLow; r <= raceHigh; ++r) {
          if (Cond.RaceNo != 0 && !InSet(Cond.RaceNo, r)) continue;
          const std::string rr = StrFormat("%2.2d", r);
          // The first 14 characters set the sort order and the next 10 are the key that
          // SearchByKeyList cuts out. For 20240310, "05243B" and race 1 the line is
          // "20240310052401" followed by "05243B01" and the horse number, if given.
          dest.push_back(date8 + line.substr(0, 4) + rr + dayKey + rr + horse);
        }
      }
    }
  }
  std::sort(dest.begin(), dest.end());
  // Overlapping lines in the source give the same race once. A whole race and a single horse of it
  // differ in text, and both stay.
  dest.erase(std::unique(dest.begin(), dest.end()), dest.end());
}

void RaceSearch::SearchByKeyList(const std::vector<std::string>& list, SearchHost& host) {
  if (list.empty()) return;
  std::vector<std::string> lines;
  ExpandKeyList(list, lines);
  const int total = static_cast<int>(lines.size());
  // The lines are sorted from oldest to newest and read from the end, so rows arrive newest first.
  for (int i = total - 1; i >= 0; --i) {
    const std::string key = lines[static_cast<size_t>(i)].substr(14, 10);
    ScanRaceKey(key);
    const std::string text = StrFormat(" %14s ", RaceKeyText(key, 5).c_str()) + SJ(u8"検索中") +
                             StrFormat(" %1d", static_cast<int>(Rows.size())) + SJ(u8"件登録(処理 ") +
                             StrFormat("%1d/%1d)", total - i, total);
    if (host.PollWait(text)) break;
    if (RangeKind == 4 && Rows.size() >= static_cast<size_t>(RangeRows)) break;
    if (Rows.size() >= MaxRows) break;
  }
}

void RaceSearch::SearchByRunnerIdList(const std::vector<std::string>& list, SearchHost& host) {
  std::vector<std::string> lines;
  for (const std::string& raw : list) {
    const std::string line = raw.substr(0, std::min<size_t>(36, raw.size()));
    size_t run = 0;
    while (run < line.size() && IsKeyListChar(line[run])) ++run;
    if (run < 18) continue;
    // The offsets follow the id: month at 4, racecourse at 8, meeting day at 12 and race number at
    // 14. A set of 0 lets everything pass.
    auto inSet = [&line](uint16_t set, size_t at) { return set == 0 || InSet(set, StrToIntZ(line.substr(at, 2))); };
    if (!inSet(Cond.Place, 8) || !inSet(Cond.Nichi, 12) || !inSet(Cond.Month, 4) || !inSet(Cond.RaceNo, 14)) continue;
    lines.push_back(line);
  }
  std::sort(lines.begin(), lines.end());
  lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
  for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
    // The id shrinks to 10 characters here, so a full pair becomes the 28 characters that
    // ScanRaceKey splits again.
    const std::string key = RaceIdToRaceKey(it->substr(0, 18)) + (it->size() > 18 ? it->substr(18) : std::string());
    ScanRaceKey(key);
    const std::string text =
        StrFormat(" %21s ", RaceKeyText(PartOf(key, race_key::Runner), 8).c_str()) +
        SJ(u8"検索中") + StrFormat("%6d", static_cast<int>(Rows.size())) + SJ(u8"件登録");
    if (host.PollWait(text) || Rows.size() >= MaxRows) break;
  }
}

void RaceSearch::LoadRunnerIdList(const std::vector<std::string>& list, SearchHost& host) {
  std::vector<std::string> lines;
  for (const std::string& line : list) {
    if (line.size() >= 18 && IsRaceId(std::string_view(line).substr(0, 18))) lines.push_back(line);
  }
  std::sort(lines.begin(), lines.end());
  lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
  TVLM& v = Vlm();
  const int total = static_cast<int>(lines.size());
  int done = 0;
  for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
    const std::string& id = *it;
    OS_UD row = MakeRunOfRunnerId(id);
    // An id may be followed by an 8-character horse key, which needs 26 characters in all; without
    // it the key stays empty.
    const std::string horseKey = id.size() >= 26 ? id.substr(18, 8) : std::string();
    row.OSUma.UXCode = horseKey;
    v.LoadRaceRow(row, horseKey);
    const int place = StrToIntZ(PartOf(id, race_id::Place));
    if (place >= 1 && place <= 10) {
      row.OSStatus = kRunReload;
      v.LoadRaceRowJra(row);
    }
    // An empty owner text makes RaceOwnerRead answer false, so a later ReadRaceOwners looks the
    // owner up.
    row.OSBanusiName.clear();
    Rows.push_back(std::move(row));
    ++done;
    const std::string key = RaceIdToRaceKey(PartText(id, race_id::Runner));
    const std::string text = StrFormat(" %14s ", RaceKeyText(key, 5).c_str()) + SJ(u8"検索中") +
                             StrFormat(" %1d", static_cast<int>(Rows.size())) + SJ(u8"件登録(処理 ") +
                             StrFormat("%1d/%1d)", done, total);
    if (host.PollWait(text) || Rows.size() >= MaxRows) break;
  }
}

void RaceSearch::AddRunRow(std::string_view raceId, std::string_view ra, std::string_view extraId, int copy, int p,
                           std::string_view entries, std::string_view hr, RaceRowsShared* race) {
  // The reference points into Rows, so nothing may be added to the list until the row is complete.
  OS_UD& row = Rows.emplace_back(race != nullptr ? race->race : MakeRunOfRunnerId(raceId));
  const char number[2] = {static_cast<char>('0' + p / 10 % 10), static_cast<char>('0' + p % 10)};
  row.OSUmaban = std::string_view(number, 2);
  // Set before decoding, and again below when the decoded value is under 1.0, so -5.0 is the one
  // mark for no usable odds.
  row.OSTanOdds = -5.0;
  TVLM& v = Vlm();
  if (race != nullptr) {
    v.DecodeRaceUmaIdxOverRace(ra, entries, *race, row);
    v.DecodeRaceUmaEntryIdxOverRace(ra, hr, row, entries, *race);
  } else {
    v.DecodeRaceUmaIdx(ra, entries, row);
    v.DecodeRaceUmaEntryIdx(ra, hr, row, entries);
  }
  // RaceExt is read by horse number 1 to 18; a runner numbered above 18 keeps the row's own
  // values.
  if (Cond.UseIndex && p >= 1 && p <= 18) {
    row.OSIndexValue = RaceExt.value[static_cast<size_t>(p)];
    row.OSIndexRank = RaceExt.rank[static_cast<size_t>(p)];
    row.OSIndexGap = RaceExt.gap[static_cast<size_t>(p)];
  }
  if (row.OSTanOdds < 1.0) row.OSTanOdds = -5.0;
  row.OSRepeat = static_cast<uint8_t>(copy);
  if (ListMode == kListIntervals && !extraId.empty()) row.OSPrevRaceId = extraId;
  // A sire list, and a search by sires, group by their horses' data at once.
  if (ListMode == kListSireRecord || !Cond.KettoF.empty()) EnsureRowHorseData(*this, row);
}

RangeInfoTexts RaceSearch::RangeInfo() {
  RangeInfoTexts t;
  RangeDays = 0;
  t.count = SJ(u8"合計 ") + StrFormat("%d", static_cast<int>(Rows.size())) + SJ(u8" 件");
  // Both ends count, so a range within one day gives 1. The oldest row comes first in the
  // arguments, and it is the one further back in the list.
  auto span = [](const std::string& oldest, const std::string& newest, int* days) {
    *days = DateNumYymmdd(newest) - DateNumYymmdd(oldest) + 1;
    return Date6ToShortDotText(oldest) + SJ(u8"～") + Date6ToShortDotText(newest) + " (" + StrFormat("%d", *days) +
           SJ(u8"日間)");
  };
  if (!Rows.empty()) t.range = SJ(u8"読み込み範囲 ") + span(RunDate6(Rows.back()), RunDate6(Rows.front()), &RangeDays);
  // Positions past the end of the list are ignored. A valid summing range overwrites RangeDays,
  // which then holds its days and not those of the reading.
  if (SumFirst >= 0 && SumLast >= SumFirst && static_cast<size_t>(SumLast) < Rows.size()) {
    t.sumCount = SJ(u8"集計期間件数計 ") + StrFormat("%d", SumLast - SumFirst + 1) + SJ(u8" 件");
    t.sumRange = SJ(u8"集計範囲 ") + span(RunDate6(Rows[static_cast<size_t>(SumLast)]),
                                           RunDate6(Rows[static_cast<size_t>(SumFirst)]), &RangeDays);
  }
  return t;
}

std::string RaceSearch::ConditionCaption() {
  TVLM& v = Vlm();
  auto name = [&v](const std::string& codes, bool jockey) {
    if (codes.empty()) return std::string();
    if (codes.size() > 5) return SJ(u8"(複数)");
    const KCRecord& r = jockey ? v.FindKisi(StrToIntZ(codes)) : v.FindChok(StrToIntZ(codes));
    std::string n;
    for (const char ch : r.KCName.view()) {
      if (ch != ' ') n += ch;
    }
    return n.substr(0, std::min<size_t>(8, n.size()));
  };
  // TitleEdited keeps the title as it is. A title already set also stays for kListHorseGroup and
  // the modes after it, except the sire record; this leans on the order of the mode values.
  if (!TitleEdited && (GroupTitle.empty() || ListMode < kListHorseGroup || ListMode == kListSireRecord)) {
    switch (ListMode) {
      case kListJockeyRecord:
        GroupTitle = Cond.Kishu.empty() ? std::string() : SJ(u8"騎手：") + name(Cond.Kishu, true); break;
      case kListTrainerRecord:
        GroupTitle = Cond.Chokyo.empty() ? std::string() : SJ(u8"調教師：") + name(Cond.Chokyo, false); break;
      case kListJockeyTrainerRecord: {
        auto orNone = [](const std::string& s) { return s.empty() ? SJ(u8"(無し)") : s; };
        GroupTitle = SJ(u8"騎手：") + orNone(name(Cond.Kishu, true)) + SJ(u8" × 調教師：") +
                     orNone(name(Cond.Chokyo, false));
        break;
      }
      case kListSireRecord:
        GroupTitle = Cond.KettoF.size() > 8 ? SJ(u8"種牡馬：(複数)")
                     : Cond.KettoF.empty()  ? std::string()
                                            : SJ(u8"種牡馬：") + std::string(TrimBlanks(v.GetHanshokuName(
                                                                     StrToIntZ(Cond.KettoF), 1)));
        break;
      default: break;
    }
  }
  return GroupTitle.empty() ? CaptionText : CaptionText + SJ(u8"・") + GroupTitle;
}

}  // namespace zelq
