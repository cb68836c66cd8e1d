// The scans of a simulation run: the racing days of a period backwards in
// time, a list of meetings, race keys or race ids, and a list of bet lines
// whose tickets are given; and the reading and first tests of each race.
#include <algorithm>

#include "app/tvlm.h"
#include "bets/fo_data.h"
#include "foundation/blank_text.h"
#include "foundation/code_chars.h"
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
#include "screens/racelist/dlog_sr.h"
#include "screens/simulation/simx_run.h"
#include "screens/simulation/simx_work.h"
#include "store/race_slots.h"
#include "store/race_text_lines.h"

namespace zelq {
namespace {

namespace ra = jv::Ra;
// The runner count is added to the entries selector, so a race with 16 runners is read with 316.
constexpr int kSelectorRace = 0, kSelectorPays = 99, kSelectorEntries = 300;
constexpr int kBlankDays = 91;
// A runner index entry begins with the "mmdd" of its race (store/race_slots.h).
constexpr int kEntryMonthDay = 0, kEntryMonthDayLength = 4;

std::string ScanText(std::string_view head, int rows) {
  return std::string(head) + SJ(u8"検索中") + StrFormat("%6d", rows) + SJ(u8"件登録");
}

// The race id of a bet line's first field, trimmed and without its prefix.
std::string BetLineRaceId(std::string_view line) {
  // Without a comma the position is npos and the whole line counts as the first field.
  const size_t comma = line.find(',');
  return std::string(TrimView(StripIdPrefix(TrimView(line.substr(0, comma)))));
}

// Splits at each comma and keeps empty fields, so positions stay fixed: "x,,5" gives three fields
// with an empty second one. The views point into `line`, which must outlive them.
std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> out;
  size_t at = 0;
  while (true) {
    const size_t comma = line.find(',', at);
    out.push_back(TrimView(
        line.substr(at, comma == std::string_view::npos ? std::string_view::npos : comma - at)));
    if (comma == std::string_view::npos) return out;
    at = comma + 1;
  }
}

// The entries and the payout record of a race, when both are there and the
// entries are of the race's date.
bool ReadRunnersAndPays(std::string_view raceKey, std::string_view raceId, int runners,
                        std::string& entries, std::string& hr) {
  TVLM& v = Vlm();
  entries = v.GetJraRaceData(raceKey, kSelectorEntries + runners);
  // The size is tested first so that the date field lies inside the text. The month and day must
  // match because entries of another date could otherwise be taken for this race's.
  if (entries.size() < race_slots::kIdxUnit ||
      FieldView(entries, kEntryMonthDay, kEntryMonthDayLength) !=
          PartOf(raceId, race_id::MonthDay)) {
    return false;
  }
  hr = v.GetJraRaceData(raceKey, kSelectorPays);
  return hr.starts_with("HR");
}

// The day character of a meeting-day key against the race id's day of the
// meeting. The calendar writes days 10 to 15 as lower-case hexadecimal
// digits, the race-id lists as upper-case ones: both are read alike.
bool DayCharMatches(char day, std::string_view raceId) {
  // Both sides become numbers before they are compared: 'b' and 'B' give 11, which matches a race
  // id with day "11".
  return Base36Digit(day) == StrToIntZ(PartOf(raceId, race_id::Nichiji));
}

}  // namespace

std::string SimxRun::ScanStartDate() const {
  TVLM& v = Vlm();
  // The period scan runs backwards in time, so the last row is its oldest day and a repeated
  // search goes on with the day before. After a last row of 1 March 2024 it resumes at "240229".
  if (!Rows.empty()) {
    const TSimxData& last = Rows.back();
    return PrevDayYymmdd(last.Year + last.Month + last.Day);
  }
  // A from-date of the wrong length or later than today is replaced by today. Comparing as text
  // works because both are in the form yyyymmdd.
  const std::string from = FromDate.size() == 8 && FromDate <= v.Today ? FromDate : v.Today;
  return from.substr(2, 6);
}

// The host is polled first, so the progress text is passed on even when the table has just become
// full.
bool SimxRun::ScanStopped(SearchHost& host, std::string_view text) {
  return host.PollWait(text) || Rows.size() >= static_cast<size_t>(MaxSimxRows);
}

// Walks day by day from ScanStartDate down to `lower`, that day included, and collects the
// meetings of each day. The modes differ only in the lower limit and in the tests at the end of a
// day.
void SimxRun::ScanPeriod(SearchHost& host) {
  TVLM& v = Vlm();
  int lower = DateNumYymmdd("800101");
  if (SimxPeriodMode == kSimxToEndDate && EndDate.size() >= 8)
    lower = DateNumYymmdd(EndDate.substr(2, 6));
  if (SimxPeriodMode == kSimxMonths && FromDate.size() >= 8) {
    // Months are turned into days by multiplying before dividing: 12 months give 365 days, 5 give
    // 152. The cap on MonthCount keeps the product within an int. The limit counts from FromDate,
    // even when the scan resumes further back.
    lower = DateNumYymmdd(FromDate.substr(2, 6)) - std::min(MonthCount, 120000) * 365 / 12;
  }
  // Zero means no race has been found yet. Until the first one is, the blank-period question below
  // is not asked.
  int lastWithRace = 0;
  for (std::string day = ScanStartDate(); day.size() == 6 && DateNumYymmdd(day) >= lower;
       day = PrevDayYymmdd(day)) {
    const int dayNum = DateNumYymmdd(day);
    if (dayNum <= 0) break;
    bool stop = false;
    // Days in months that are not selected skip the reading but still count towards the blank
    // period tested below.
    if (Race.MonthSet == 0 || InSet(Race.MonthSet, StrToIntZ(day.substr(2, 2)))) {
      const std::string keys = v.GetDayKaisaiKeys(day);
      const std::string head = StrFormat(" %14s ", Date6ToJpText(day).c_str());
      // The day's keys stand in one text, six characters each. The limit of 24 takes at most four
      // meetings, and an incomplete key at the end is ignored.
      for (size_t i = 0; i + 6 <= keys.size() && i < 24; i += 6) {
        // The call stands on the left of && so that it runs in every mode; the mode only decides
        // whether the day is remembered.
        if (CollectDayRaces(std::string_view(keys).substr(i, 6), day.substr(2, 4)) &&
            SimxPeriodMode == kSimxToBlank) {
          lastWithRace = dayNum;
        }
        // A stop is only noted here and takes effect after the day's last meeting. Leaving at once
        // would lose the remaining meetings, as the next search starts at the day before the last
        // row.
        if (host.PollWait(ScanText(head, static_cast<int>(Rows.size())))) stop = true;
      }
    }
    if (stop) break;
    // The gap must exceed 91 days: with the last race on day 1000 the question comes at day 908, a
    // gap of 92, not at day 909.
    if (SimxPeriodMode == kSimxToBlank && lastWithRace != 0 && lastWithRace - dayNum > kBlankDays) {
      if (!host.AskGoOn(SJ(u8"３ヶ月データがありませんでした") + "\r\n" +
                        SJ(u8"検索を続けますか？")))
        break;
      // After a yes the count starts again from this day, so the next question needs another full
      // gap.
      lastWithRace = dayNum;
    }
    // The count is tested after a whole day, so the table can end up with more rows than MaxCount.
    // Rows from earlier searches count as well.
    if (SimxPeriodMode == kSimxMaxCount &&
        Rows.size() >= static_cast<size_t>(std::max(MaxCount, 0)))
      break;
    if (Rows.size() >= static_cast<size_t>(MaxSimxRows)) break;
  }
}

// Reads all races of one meeting day at once and tests them, the cheap tests on the race record
// before the reads of entries and payouts. True means that a race passed the tests, even if
// AddRaceRow then added no row for it.
bool SimxRun::CollectDayRaces(std::string_view key6, std::string_view mmdd) {
  if (key6.size() < 6) return false;
  const int place = StrToIntZ(PartOf(key6, race_key::Place));
  if (Race.PlaceSet != 0 && !InSet(Race.PlaceSet, place)) return false;
  // Race number "01" only completes the key for the conversion to a race id; the records of the
  // whole day are read with it.
  const std::string dayId = RaceKeyToRaceId(std::string(key6) + "01", mmdd);
  const std::string races = Vlm().GetDayRaceRecords(dayId);
  // The division drops an incomplete record at the end, and the cap bounds the loop by the day's
  // number of races.
  const int count =
      std::min<int>(static_cast<int>(races.size() / race_slots::kRaUnit), race_slots::kRacesPerDay);
  bool any = false;
  // From the last race to the first, in line with the scan's direction backwards in time.
  for (int i = count - 1; i >= 0; --i) {
    const std::string_view r = std::string_view(races).substr(
        static_cast<size_t>(i) * race_slots::kRaUnit, race_slots::kRaUnit);
    const jv::RaView rv(r);
    if (!r.starts_with("RA") || rv.Char(ra::DataKubun) != '7') continue;
    const std::string raceId(race_text::RaceIdOf(r));
    const int raceNo = rv.Int(ra::RaceNum);
    if (Race.RaceNoSet != 0 && !InSet(Race.RaceNoSet, raceNo)) continue;
    const int registered = rv.Int(ra::TorokuTosu);
    // The choice of count affects only the range test. The entries below are read by the
    // registered count whatever the condition uses.
    const int counted = Race.TousuKind == 1 ? rv.Int(ra::SyussoTosu) : registered;
    if (counted < Race.TousuLow || counted > Race.TousuHigh) continue;
    const std::string raceKey = RaceIdToRaceKey(raceId);
    if (!MatchRaceConditions(r) || !MatchRaceMarks(raceKey)) continue;
    // Horse numbers run from 1 to 18 here: the ticket tests and the 19-place arrays by horse
    // number hold no more.
    if (registered > 18) continue;
    std::string entries, hr;
    if (!ReadRunnersAndPays(raceKey, raceId, registered, entries, hr)) continue;
    if (!MatchFavouriteOdds(entries)) continue;
    if (!DayCharMatches(key6[5], raceId)) continue;
    AddRaceRow(raceId, r, entries, hr);
    any = true;
  }
  return any;
}

// Applies the tests of CollectDayRaces to a single race read by its key. Only the race part of a
// longer key is used, so the characters that ScanRaceIdList carries behind it have no effect here.
bool SimxRun::CollectRace(std::string_view raceKey) {
  if (raceKey.size() < 8) return false;
  const int place = StrToIntZ(PartOf(raceKey, race_key::Place));
  if (Race.PlaceSet != 0 && !InSet(Race.PlaceSet, place)) return false;
  const std::string key8(PartOf(raceKey, race_key::Race));
  const std::string r = Vlm().GetJraRaceData(key8, kSelectorRace);
  const jv::RaView rv(r);
  if (!r.starts_with("RA") || rv.Char(ra::DataKubun) != '7') return false;
  const std::string raceId(race_text::RaceIdOf(r));
  if (Race.RaceNoSet != 0 && !InSet(Race.RaceNoSet, rv.Int(ra::RaceNum))) return false;
  const int registered = rv.Int(ra::TorokuTosu);
  const int counted = Race.TousuKind == 1 ? rv.Int(ra::SyussoTosu) : registered;
  if (counted < Race.TousuLow || counted > Race.TousuHigh) return false;
  if (!MatchRaceConditions(r) || !MatchRaceMarks(key8) || registered > 18) return false;
  if (!DayCharMatches(key8[5], raceId)) return false;
  std::string entries, hr;
  if (!ReadRunnersAndPays(key8, raceId, registered, entries, hr) || !MatchFavouriteOdds(entries))
    return false;
  AddRaceRow(raceId, r, entries, hr);
  return true;
}

// Works in two passes: each line is first expanded into one entry for each race it covers, then
// the sorted entries are read from the latest date to the earliest. Sorting in between lets lines
// come in any order and overlap.
void SimxRun::ScanRaceIdList(const std::vector<std::string>& lines, SearchHost& host) {
  TVLM& v = Vlm();
  std::vector<std::string> work;
  for (const std::string& raw : lines) {
    const std::string line = KeyListLineKey(raw, SimxPeriodMode == kSimxMeetings);
    if (line.empty()) continue;
    const int place = StrToIntZ(line.substr(0, 2));
    if (place < 1 || place > 10 || (Race.PlaceSet != 0 && !InSet(Race.PlaceSet, place))) continue;
    KeyListRanges ranges;
    if (!KeyListRangesOf(line, ranges)) continue;
    // A meeting or day above 15 has no place in the one hexadecimal digit of
    // a meeting-day key: the calendar holds no such day.
    if (ranges.kaiHigh > 15 || ranges.dayHigh > 15) continue;
    for (int k = ranges.kaiLow; k <= ranges.kaiHigh; ++k) {
      for (int n = ranges.dayLow; n <= ranges.dayHigh; ++n) {
        // Meeting and day take one hexadecimal digit each: meeting 3, day 11 gives "3B" behind the
        // line's first four characters.
        const std::string dayKey = line.substr(0, 4) + StrFormat("%1X%1X", k, n);
        const std::string date = v.GetKaisaiDate(dayKey);
        // Without a date there is no such meeting day, so its races are left out before any of
        // them is read.
        if (date.size() < 6) continue;
        if (Race.MonthSet != 0 && !InSet(Race.MonthSet, StrToIntZ(date.substr(2, 2)))) continue;
        for (int r = ranges.raceLow; r <= ranges.raceHigh; ++r) {
          if (Race.RaceNoSet != 0 && !InSet(Race.RaceNoSet, r)) continue;
          const std::string rr = StrFormat("%2.2d", r);
          // The date, four characters of the line and the race number form a 14-character front
          // that sorts by time. The key starts behind it: six characters of meeting day, two of
          // race, then what the line carried. The loop below cuts at these positions, so both must
          // change together.
          work.push_back(Date6To8(date) + line.substr(0, 4) + rr + dayKey + rr + ranges.carried);
        }
      }
    }
  }
  std::sort(work.begin(), work.end());
  // Overlapping lines, such as a whole day and one of its races, can give the same entry twice.
  // The sort above is what makes unique find it.
  work.erase(std::unique(work.begin(), work.end()), work.end());
  for (auto it = work.rbegin(); it != work.rend(); ++it) {
    const std::string key = it->substr(14, 10);
    // The result is not needed: a race that fails a test adds no row, and the progress goes on.
    CollectRace(key);
    if (ScanStopped(host, ScanText(StrFormat(" %21s ", RaceKeyText(key, 8).c_str()),
                                   static_cast<int>(Rows.size())))) {
      break;
    }
  }
}

// Filters and sorts the bet lines, then takes them from the end, one race at a time.
// CollectBetListRace steps over all lines of a race, so each turn of the loop starts at the last
// line of the next one.
void SimxRun::ScanBetList(const std::vector<std::string>& lines, SearchHost& host) {
  std::vector<std::string> work;
  for (const std::string& line : lines) {
    if (Fields(line).size() <= 3) continue;
    const std::string id = BetLineRaceId(line);
    // An id that is not 16 characters long gets place 0 and drops out with the places outside 1 to
    // 10.
    const int place = id.size() == 16 ? StrToIntZ(PartOf(id, race_id::Place)) : 0;
    // The lines go in without the id's prefix, so that the lines of one race
    // stand together once sorted whatever prefix each carried.
    if (place >= 1 && place <= 10)
      work.push_back(id + line.substr(std::min(line.size(), line.find(','))));
  }
  std::sort(work.begin(), work.end());
  work.erase(std::unique(work.begin(), work.end()), work.end());
  int pos = static_cast<int>(work.size()) - 1;
  while (pos >= 0) {
    // Taken before the call, which moves `pos` past this race.
    const std::string id = BetLineRaceId(work[static_cast<size_t>(pos)]);
    CollectBetListRace(work, pos);
    const std::string key = RaceIdToRaceKey(id);
    if (ScanStopped(host, ScanText(StrFormat(" %21s ", RaceKeyText(key, 7).c_str()),
                                   static_cast<int>(Rows.size())))) {
      break;
    }
  }
}

void SimxRun::CollectBetListRace(const std::vector<std::string>& work, int& pos) {
  const std::string id = BetLineRaceId(work[static_cast<size_t>(pos)]);
  const int at = pos;
  while (pos >= 0 && BetLineRaceId(work[static_cast<size_t>(pos)]) == id) --pos;
  if (!IsRaceId(id)) return;
  const std::string key = RaceIdToRaceKey(id);
  const std::string r = Vlm().GetJraRaceData(key, kSelectorRace);
  if (!r.starts_with("RA") || jv::RaView(r).Char(ra::DataKubun) != '7') return;
  const int registered = jv::RaView(r).Int(ra::TorokuTosu);
  if (registered > 18) return;
  std::string entries, hr;
  if (!ReadRunnersAndPays(key, id, registered, entries, hr)) return;
  AddBetListRow(id, r, entries, hr, work, at);
}

// The row is built apart and moved into the table only when complete, so a failed build leaves no
// partial row.
bool SimxRun::AddRaceRow(std::string_view raceId, std::string_view ra, std::string_view entries,
                         std::string_view hr) {
  if (Rows.size() >= static_cast<size_t>(MaxSimxRows)) return false;
  TSimxData row;
  if (!BuildRaceRow(row, raceId, ra, entries, hr, true)) return false;
  Rows.push_back(std::move(row));
  return true;
}

bool SimxRun::AddBetListRow(std::string_view raceId, std::string_view ra, std::string_view entries,
                            std::string_view hr, const std::vector<std::string>& work, int pos) {
  if (Rows.size() >= static_cast<size_t>(MaxSimxRows)) return false;
  TSimxData row;
  // The order matters: the row is built without generating tickets, and the ticket loading then
  // reads the payouts in row.Pay.
  if (!BuildRaceRow(row, raceId, ra, entries, hr, false) || !LoadBetListTickets(row, hr, work, pos))
    return false;
  Rows.push_back(std::move(row));
  return true;
}

// Reads the race's lines from `pos` downwards until the id changes, turns each valid one into a
// ticket code, and rebuilds the row's tickets and totals from the codes. Invalid lines are skipped
// singly; false comes only when no ticket is left.
bool SimxRun::LoadBetListTickets(TSimxData& row, std::string_view hr,
                                 const std::vector<std::string>& work, int pos) {
  const std::string id = BetLineRaceId(work[static_cast<size_t>(pos)]);
  std::vector<uint32_t> codes;
  for (int i = pos; i >= 0; --i) {
    const std::string& line = work[static_cast<size_t>(i)];
    if (BetLineRaceId(line) != id) break;
    const std::vector<std::string_view> f = Fields(line);
    if (f.size() < 4) continue;
    // Field 2 is the bet type and fields 3 to 5 are the horses or brackets. Field 1 is not read.
    const int type = StrToIntZ(f[2]);
    int a = StrToIntZ(f[3]);
    int b = f.size() >= 5 ? StrToIntZ(f[4]) : 0;
    int c = f.size() >= 6 ? StrToIntZ(f[5]) : 0;
    if (a < 1 || a > 18) continue;
    auto in18 = [](int h) { return h >= 1 && h <= 18; };
    bool ok = false;
    // Each case tests the numbers its bet type needs and sets the unused ones to 0, so that
    // leftover fields cannot make two codes of one bet. Apart from win, place and wide, a type
    // needs a payout above 0 in the row; wide is dropped only at the value 1.
    switch (type) {
      case kFoWin:
      case kFoPlace:
        ok = true, b = 0, c = 0;
        break;
      case kFoBracket:
        // Bracket numbers end at 8, so the general limit of 18 is narrowed here for both.
        ok = row.Pay[simx_pay::Bracket] > 0 && f.size() >= 5 && a <= 8 && b >= 1 && b <= 8, c = 0;
        break;
      case kFoQuinella:
        ok = row.Pay[simx_pay::Quinella] > 0 && f.size() >= 5 && in18(b), c = 0;
        break;
      case kFoWide:
        ok = row.Pay[simx_pay::Wide] != 1 && f.size() >= 5 && in18(b), c = 0;
        break;
      case kFoExacta:
        ok = row.Pay[simx_pay::Exacta] > 0 && f.size() >= 5 && in18(b), c = 0;
        break;
      case kFoTrio:
        ok = row.Pay[simx_pay::Trio] > 0 && f.size() >= 6 && in18(b) && in18(c);
        break;
      case kFoTrifecta:
        ok = row.Pay[simx_pay::Trifecta] > 0 && f.size() >= 6 && in18(b) && in18(c);
        break;
      default:
        break;
    }
    if (!ok) continue;
    // Types 2 to 4 ignore the order of the pair: 9-3 becomes 3-9, so both ways of writing it give
    // one code.
    if (type >= 2 && type <= 4 && a > b) std::swap(a, b);
    // Type 2 is left out on purpose of this test: two horses can share a bracket, so 3-3 is a
    // valid pair there.
    if ((type == 3 || type == 4 || type == 5) && a == b) continue;
    if (type == 7 && (a == b || b == c || a == c)) continue;
    if (type == 6) {
      // Sorting makes one ticket of all orders, 7-2-5 becoming 2-5-7, and puts equal numbers side
      // by side for the next test.
      int v[3] = {a, b, c};
      std::sort(v, v + 3);
      if (v[0] == v[1] || v[1] == v[2]) continue;
      a = v[0], b = v[1], c = v[2];
    }
    codes.push_back(SimxTicketCode(type, a, b, c));
  }
  // The same bet on several lines counts once. The tickets then stand in the order of their codes,
  // not of the lines.
  std::sort(codes.begin(), codes.end());
  codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
  row.Tickets.clear();
  row.HitPay = 0;
  row.HitCount = 0;
  for (uint32_t code : codes) {
    // Beyond the limit the highest codes are dropped, since the list is sorted.
    if (row.Tickets.size() >= static_cast<size_t>(MaxSimxTickets)) break;
    TSimxTicket t = SimxTicketOfCode(code);
    if (t.Uma1 == 0) continue;
    t.Pay = TicketPayout(t, hr);
    // Adds up the payouts per 100 yen: two hits of 450 and 1200 give HitPay 1650 and HitCount 2.
    row.HitPay += t.Pay;
    if (t.Pay > 0) ++row.HitCount;
    row.Tickets.push_back(t);
  }
  row.TicketCount = static_cast<uint16_t>(row.Tickets.size());
  return !row.Tickets.empty();
}

}  // namespace zelq
