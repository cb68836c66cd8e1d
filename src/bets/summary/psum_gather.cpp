// Gathering and summing of the profit-and-loss summary: a month file's races
// and the month's WIN5 days become rows, sorted by date and race, summed
// into day and month totals; a year sums its months and racecourses.
#include <algorithm>

#include "app/tvlm.h"
#include "bets/bet_files.h"
#include "bets/judgement.h"
#include "bets/multi_tickets.h"
#include "bets/pmem_csv.h"
#include "bets/pmem_store.h"
#include "bets/pw_store.h"
#include "bets/summary/psum_screen.h"
#include "foundation/number_parse.h"
#include "foundation/race_key_text.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_case.h"
#include "foundation/weekdays.h"
#include "foundation/year_window.h"
#include "userdata/marks_race.h"

namespace zelq {
namespace {

// The day totals and the month total add a row once; the year adds a month
// record's own race count.
void AddSums(TPsumData& t, const TPsumData& r) {
  // Nine entries: bet types 0 to 7 and WIN5 at 8. RaceCount, Refund and Balance are left
  // untouched, so callers set the race count and the balance themselves.
  for (size_t i = 0; i < 9; ++i) {
    t.StakeByType[i] += r.StakeByType[i];
    t.PointsByType[i] += r.PointsByType[i];
    t.HitsByType[i] += r.HitsByType[i];
    t.BoughtByType[i] = t.BoughtByType[i] + r.BoughtByType[i];
    t.WonByType[i] = t.WonByType[i] + r.WonByType[i];
  }
  // Returns have eight entries, as the WIN5 return has a field of its own; the ninth maximum is
  // handled apart because it compares unsigned.
  for (size_t i = 0; i < 8; ++i) {
    t.ReturnByType[i] += r.ReturnByType[i];
    t.MaxPayoutByType[i] = std::max(t.MaxPayoutByType[i], r.MaxPayoutByType[i]);
  }
  // Compared signed, a stored 3,000,000,000 would count as -1,294,967,296 and lose to any smaller
  // payout.
  if (static_cast<uint32_t>(r.MaxPayoutByType[8]) > static_cast<uint32_t>(t.MaxPayoutByType[8])) {
    t.MaxPayoutByType[8] = r.MaxPayoutByType[8];
  }
  t.Stake += r.Stake;
  t.Win5Return += r.Win5Return;
  t.Return += r.Return;
  t.Points += r.Points;
  t.Hits += r.Hits;
  t.Bought = t.Bought + r.Bought;
  t.Won = t.Won + r.Won;
  t.AnyHit = t.AnyHit + r.AnyHit;
}

// The year comes from characters 2 and 3 of the key, so the key needs at least four characters,
// which AddRaceRow checks. A zero year, month or day gives an empty text.
std::string PsumWeekday(std::string_view raceKey, std::string_view mm, std::string_view dd) {
  const int y = FullYear(raceKey.substr(2, 2));
  if (y == 0 || StrToIntZ(mm) == 0 || StrToIntZ(dd) == 0) return {};
  return WeekdayOfMmdd(y, std::string(mm) + std::string(dd));
}

}  // namespace

// The result is in 10-yen units. Starting from 0 makes a record without a hit give 0, which the
// cells leave blank.
int64_t TPsumData::LargestPayout() const {
  int64_t best = 0;
  for (size_t i = 0; i < 8; ++i) best = std::max<int64_t>(best, MaxPayoutByType[i]);
  return std::max<int64_t>(best, static_cast<uint32_t>(MaxPayoutByType[8]));
}

void AddPsumInto(TPsumData& total, const TPsumData& row) {
  total.RaceCount += 1;
  AddSums(total, row);
}

// A key starting with "05" gives 5. A short key or one without two leading digits gives 0, which
// AddPlaceRow drops.
int PsumPlaceCode(std::string_view raceKey) {
  auto digit = [](char c) { return c >= '0' && c <= '9'; };
  if (raceKey.size() < 2 || !digit(raceKey[0]) || !digit(raceKey[1])) return 0;
  return StrToIntZ(raceKey.substr(0, 2));
}

void PsumScreen::ClearRows() {
  Rows.clear();
  DayRows.clear();
}

// Reads the month's races, then its WIN5 days, and finally sorts and sums the rows. Each race
// passes through memo_ and tickets_, which the next line overwrites. LoadYear passes `progress` as
// false because it shows its own progress by month.
void PsumScreen::LoadMonth(int y, int m, bool progress) {
  ClearRows();
  MonthTotal = TPsumData{};
  const std::string yyyymm = StrFormat("%4.4d%2.2d", y, m);
  TVLM& v = Vlm();
  // With WIN5 as the single chosen type no race can give a row, so the race file is not read.
  if (filters.betTypes != kPsumWin5Bit) {
    std::vector<std::string> lines;
    ++monthFilesRead;
    LoadBetFileLines(PdCsvFileName(yyyymm), &lines);
    const int divisor =
        progress && !lines.empty() ? v.BeginProgress(static_cast<int>(lines.size())) : 1;
    for (size_t n = 0; n < lines.size(); ++n) {
      if (progress && !lines.empty()) v.SetProgressPosition(static_cast<int>(n + 1) / divisor);
      const std::string& line = lines[n];
      // A line starts with the date, followed by the race key, whose first two characters at
      // offset 8 are the racecourse. Lines of another month or of 100 bytes or fewer are skipped
      // before parsing.
      if (line.size() <= 100 || line.compare(0, 6, yyyymm) != 0) continue;
      if (filters.place != 0 && StrToIntZ(std::string_view(line).substr(8, 2)) != filters.place)
        continue;
      if (ParsePmemCsv(line, memo_, tickets_) != kPmemParsed) continue;
      // AddRaceRow reads memo_ and tickets_ as these calls leave them and counts one point for
      // each ticket in the list, so the order of parsing, expanding, tallying and adding must
      // stay.
      ExpandMultiFo(tickets_);
      TallyFoList(memo_, tickets_);
      AddRaceRow();
    }
    if (progress && !lines.empty()) v.EndProgress();
  }
  // Comparing as text works because the six digits have a fixed width; April 2011 is the first
  // month that passes. A WIN5 day belongs to no single racecourse, so a racecourse filter leaves
  // it out.
  if (yyyymm > "201103" && filters.place == 0 && !filters.noWin5) {
    std::vector<std::string> days;
    if (LoadBetFileLines(PwCsvFileName(yyyymm + "01"), &days) == BetFileState::kRead) {
      TWin5Data day;
      TW5FoList list;
      // Days are looked up by their full date; one without a line, such as the 31st of a short
      // month, is simply passed over.
      for (int d = 1; d <= 31; ++d) {
        const int at = FindBetLine(days, yyyymm + StrFormat("%2.2d", d));
        if (at < 0) continue;
        // A day that does not read is left out (its code says why).
        if (ParsePwCsvLine(days[static_cast<size_t>(at)], day, list) > 0) continue;
        TallyW5FoList(day, list, false);
        AddWin5Row(day, list);
      }
    }
  }
  // SumMonth starts a new day total when the day changes between neighbours and carries a running
  // balance, so the rows must be in date order first.
  SortRows();
  SumMonth();
}

bool PsumScreen::KeepRow(const TPsumData& row) const {
  if (filters.hideZeroStake && row.Stake == 0) return false;
  // For WIN5 this hides each class but settled. A race has just the states 0 to 2, and both of its
  // other states are hidden.
  if (filters.hideUnsettled &&
      (row.IsWin5() ? row.StateClass() != 0 : (row.State == 1 || row.State == 2))) {
    return false;
  }
  return !(filters.hitsOnly && row.Return == 0);
}

// Turns the race in memo_ and tickets_ into one row: filters each ticket, sums stake, return and
// points, then derives the per-race flags. A race without tickets, or one KeepRow refuses, adds
// nothing.
void PsumScreen::AddRaceRow() {
  if (filters.betTypes == kPsumWin5Bit) return;
  const TPmemData& m = memo_;
  TPsumData row;
  row.RaceKey = m.RaceKey;
  row.Month = m.Month;
  row.Day = m.Day;
  if (row.RaceKey.size() >= 4) row.Weekday = PsumWeekday(row.RaceKey, row.Month, row.Day);
  row.Runners = m.RunnerCount;
  row.RaceCond = m.RaceCond;
  row.AgeLimit = m.AgeLimit;
  row.Memo = m.Memo;
  // A cancelled race is void whatever its result; otherwise a zero in the first entry of Order
  // means there is no result yet.
  row.State = m.Cancelled == 1 ? kPsumVoid : (m.Order[0] == 0 ? kPsumUnsettled : kPsumSettled);
  if (tickets_.empty()) return;
  for (const auto& p : tickets_) {
    const TFoData& fo = *p;
    // The filter holds one bit per type, so type 2 is let through by the value 4; 0 means no
    // filter.
    if (filters.betTypes != 0 && fo.BetType <= 7 && (filters.betTypes & (1 << fo.BetType)) == 0)
      continue;
    // The filter counts areas from 1 to keep 0 for no filter, while the tickets count from 0.
    if (filters.area != 0 && fo.Area != filters.area - 1) continue;
    if (fo.Horse1 == 0) continue;
    if (fo.Amount <= 0 && filters.dropZeroAmount) continue;
    // In a cancelled race each ticket ends here, so the row keeps a zero stake and return.
    if (row.State == kPsumVoid || IsStruckOut(fo)) continue;
    // A void ticket goes into the refund alone, in 100-yen units; it adds no stake and no point,
    // so it cannot lower the rate of return.
    if (IsTicketVoid(m, fo)) {
      row.Refund += fo.Amount;
      continue;
    }
    const size_t t = fo.BetType;
    int64_t p10 = 0;
    if (HitTest(m, fo.BetType, fo.Horse1, fo.Horse2, fo.Horse3, fo.MultiSpec, &p10)) {
      // The payout is in 10-yen units per 100 yen and Amount in 100-yen units: a payout of 1,230
      // yen is 123, and with 500 yen staked 123 x 5 x 10 gives 6150 yen.
      const int64_t ret = p10 * fo.Amount * 10;
      if (t <= 7) {
        row.ReturnByType[t] += ret;
        row.HitsByType[t] += 1;
        row.MaxPayoutByType[t] =
            std::max<int32_t>(row.MaxPayoutByType[t], static_cast<int32_t>(p10));
      }
      row.Return += ret;
      row.Hits += 1;
    }
    // Widened before the multiplication, so that a large amount cannot overflow 32 bits.
    const int64_t stake = int64_t{fo.Amount} * 100;
    if (t <= 7) {
      row.StakeByType[t] += stake;
      row.PointsByType[t] += 1;
    }
    row.Stake += stake;
    row.Points += 1;
  }
  for (size_t t = 0; t < 8; ++t) {
    // Without a stake the border test would read 0 >= 0 and count a win. The flags are 1 per race
    // however many tickets it had, so their sums count races.
    if (row.StakeByType[t] <= 0) continue;
    row.BoughtByType[t] = 1;
    if (ReachesBorder(row.ReturnByType[t], row.StakeByType[t], BorderPercent)) row.WonByType[t] = 1;
  }
  if (row.Stake > 0) {
    row.Bought = 1;
    if (row.Return > 0) row.AnyHit = 1;
    if (ReachesBorder(row.Return, row.Stake, BorderPercent)) row.Won = 1;
  }
  // The marks are looked up after this test, which spares the lookups for rows that are dropped.
  if (!KeepRow(row)) return;
  row.RaceMark1 = GetRaceMark(row.RaceKey, 1);
  row.RaceMark2 = GetRaceMark(row.RaceKey, 2);
  row.RaceMark3 = GetRaceMark(row.RaceKey, 3);
  // The two lists grow together, so one index names the same race in both. SortRows orders Rows
  // alone and leaves them in the order of adding.
  RaceKeys.push_back(row.RaceKey);
  RaceDates.push_back(StrFormat("%4.4d", FullYear(std::string_view(row.RaceKey).substr(2, 2))) +
                      row.Month + row.Day + row.RaceKey);
  Rows.push_back(row);
  // Racecourse records are filled while LoadYear gathers; loading a single month must not add to
  // them.
  if (GatheringYear) AddPlaceRow(Rows.back());
}

void PsumScreen::AddWin5Legs(TPsumData& row, const TWin5Data& day, const TW5FoList& list) {
  for (const auto& p : list) {
    const TW5FoData& fo = *p;
    // The ticket's combinations within the legs' runners; a leg without a
    // pick makes it no ticket. Its refunded combinations (those holding a
    // scratched horse, as the judgement counted them) are not staked.
    int64_t combinations = 1;
    // The picks of the legs multiply: 2, 1, 3, 1 and 2 horses make 12 combinations.
    for (int leg = 0; leg < kW5Legs; ++leg) {
      int picks = 0;
      // Each leg owns 18 places of one flat array, so horse 5 of leg index 2 is at 18 x 2 + 4 =
      // 40. The bound of 18 keeps a larger runner count from reading into the next leg.
      for (int h = 1; h <= day.RunnerCounts[static_cast<size_t>(leg)] && h <= 18; ++h) {
        if (fo.Picks[static_cast<size_t>(18 * leg + h - 1)] != 0) ++picks;
      }
      combinations *= picks;
    }
    if (combinations == 0) continue;
    combinations = std::max<int64_t>(0, combinations - fo.Refunded);
    const int64_t amount = fo.Amount;
    if (!filters.dropZeroAmount || amount != 0) {
      row.Points += combinations;
      row.PointsByType[kPsumWin5] += combinations;
      // Amount is in 100-yen units per combination. Of 12 combinations with 3 refunded and an
      // amount of 2, 9 x 2 x 100 = 1800 yen are staked, and the refund below grows by 6 units.
      row.Stake += combinations * amount * 100;
      row.StakeByType[kPsumWin5] += combinations * amount * 100;
    }
    if (amount != 0) {
      row.Refund += amount * fo.Refunded;
      row.Return += fo.Payout * amount;
      // The row holds nothing but WIN5 tickets, so its whole return is the WIN5 return. Payout is
      // in yen per 100 yen and is divided by 10 to match the unit of the other maxima.
      row.Win5Return = row.Return;
      const auto best = static_cast<uint32_t>(fo.Payout / 10);
      if (best > static_cast<uint32_t>(row.MaxPayoutByType[kPsumWin5])) {
        row.MaxPayoutByType[kPsumWin5] = static_cast<int32_t>(best);
      }
    }
    if (fo.Payout != 0) {
      row.Hits += 1;
      row.HitsByType[kPsumWin5] += 1;
    }
  }
}

// Builds a WIN5 day's row from the day record and its tickets; it passes the same KeepRow as a
// race but gets no race marks.
void PsumScreen::AddWin5Row(const TWin5Data& day, const TW5FoList& list) {
  if (filters.noWin5 || filters.area > 1) return;
  if (filters.betTypes != 0 && (filters.betTypes & kPsumWin5Bit) == 0) return;
  // The pieces cut below need the eight digits of the date: 20240506 gives the key "24", month
  // "05" and day "06".
  if (day.Date.size() < 8) return;
  TPsumData row;
  row.RaceKey = day.Date.substr(2, 2);
  row.Month = day.Date.substr(4, 2);
  row.Day = day.Date.substr(6, 2);
  row.Weekday = WeekdayOfMmdd(StrToIntZ(day.Date.substr(0, 4)), day.Date.substr(4, 4));
  row.Runners = 1;
  row.Memo = SJ(u8"WIN5対象レース[");
  std::string legs;
  for (size_t leg = 0; leg < kW5Legs; ++leg) {
    // Runners becomes the number of possible combinations. Five legs of 18 runners give 1,889,568,
    // well within 32 bits.
    row.Runners *= day.RunnerCounts[leg];
    legs += RaceKeyText(day.RaceKeys[leg], 15) + " ";
  }
  while (!legs.empty() && legs.back() == ' ') legs.pop_back();
  row.Memo += legs + "]";
  const char status = day.PayoutText.empty() ? '\0' : day.PayoutText[0];
  // Undetermined is the starting value, so an empty text or an unlisted character ends as class 4.
  uint8_t cls = 4;
  if (status >= '3' && status <= '7')
    cls = 0;
  else if (status == '1' || status == '2')
    cls = 1;
  else if (status == '9')
    cls = 2;
  else if (status == '0')
    cls = 3;
  // The base of 10 marks the row as WIN5 while StateClass still gives the class back: status '9'
  // becomes 12, cancelled.
  row.State = static_cast<uint8_t>(kPsumWin5Base + cls);
  AddWin5Legs(row, day, list);
  if (row.Stake > 0) {
    row.Bought = row.BoughtByType[kPsumWin5] = 1;
    if (row.Return > 0) row.AnyHit = 1;
    if (ReachesBorder(row.Return, row.Stake, BorderPercent)) row.Won = row.WonByType[kPsumWin5] = 1;
  }
  if (!KeepRow(row)) return;
  Rows.push_back(row);
  // A WIN5 day that is cancelled, invalid or undetermined stays out of the racecourse records, as
  // it does out of the month's totals.
  if (GatheringYear && row.Counted()) AddPlaceRow(Rows.back());
}

void PsumScreen::SortRows() {
  std::stable_sort(Rows.begin(), Rows.end(), [](const TPsumData& a, const TPsumData& b) {
    // The two-digit month and day sort as text; rows of the same day follow by key, and equal keys
    // keep the order in which they were added.
    return CompareTextCI(a.Month + a.Day + a.RaceKey, b.Month + b.Day + b.RaceKey) < 0;
  });
}

void PsumScreen::SumMonth() {
  MonthTotal = TPsumData{};
  DayRows.clear();
  int64_t balance = 0;
  const TPsumData* previous = nullptr;
  for (TPsumData& row : Rows) {
    // A row that is not counted still receives the balance reached so far: results of +500, a
    // cancelled race and -200 show 500, 500 and 300.
    if (row.Counted()) balance += row.Return - row.Stake;
    row.Balance = balance;
    if (!row.Counted()) continue;
    // `previous` is the last counted row, so a day whose rows are all uncounted gets no day total.
    // Pointing into Rows is fine because the loop adds no rows.
    if (previous == nullptr || previous->Day != row.Day) {
      TPsumData day;
      day.RaceKey = row.RaceKey;
      day.Month = row.Month;
      day.Day = row.Day;
      day.Weekday = row.Weekday;
      DayRows.push_back(day);
    }
    previous = &row;
    AddPsumInto(DayRows.back(), row);
    // Overwritten with each row, so the day ends up with the balance after its last counted race.
    DayRows.back().Balance = row.Balance;
    AddPsumInto(MonthTotal, row);
  }
}

// Gathers twelve months into the month, racecourse and year records, or does nothing when this
// year is the one held; GatheredYear must be set to 0 to force a new reading. Each LoadMonth
// replaces Rows, DayRows and MonthTotal, so afterwards these hold December.
void PsumScreen::LoadYear(int y) {
  if (y == GatheredYear) return;
  MonthRecords.fill(TPsumData{});
  PlaceRecords.fill(TPsumData{});
  YearTotal = TPsumData{};
  // Must be set before the first LoadMonth, since it is what makes the added rows reach
  // AddPlaceRow, and cleared once the year is done.
  GatheringYear = true;
  TVLM& v = Vlm();
  v.BeginProgress(12);
  int64_t balance = 0;
  for (int m = 1; m <= 12; ++m) {
    v.SetProgressPosition(m);
    LoadMonth(y, m, false);
    // A month without rows keeps its blank record and leaves the running balance as it was.
    if (Rows.empty()) continue;
    TPsumData& rec = MonthRecords[static_cast<size_t>(m - 1)];
    rec = MonthTotal;
    balance += MonthTotal.Return - MonthTotal.Stake;
    rec.Balance = balance;
    // The month's own race count is added, where AddPsumInto would count the whole month as one
    // race.
    YearTotal.RaceCount += rec.RaceCount;
    AddSums(YearTotal, rec);
  }
  // The racecourses' balances once, from the whole year's records.
  SumPlaceBalance();
  v.EndProgress();
  GatheredYear = y;
  GatheringYear = false;
}

void PsumScreen::AddPlaceRow(const TPsumData& row) {
  size_t at = kPsumPlaces;  // WIN5
  if (!row.IsWin5()) {
    // Local and foreign racecourses have no record of their own.
    const int code = PsumPlaceCode(row.RaceKey);
    // Codes 1 to kPsumPlaces map to the indexes from 0; the index after them belongs to WIN5.
    if (code < 1 || code > kPsumPlaces) return;
    at = static_cast<size_t>(code - 1);
  }
  TPsumData& r = PlaceRecords[at];
  r.RaceCount += 1;
  // Types 0 to 7 only. For the WIN5 record the money, points and hits arrive through the plain
  // sums at the end, and its maximum through the unsigned test.
  for (size_t i = 0; i < 8; ++i) {
    r.StakeByType[i] += row.StakeByType[i];
    r.ReturnByType[i] += row.ReturnByType[i];
    r.PointsByType[i] += row.PointsByType[i];
    r.HitsByType[i] += row.HitsByType[i];
    r.BoughtByType[i] = r.BoughtByType[i] + row.BoughtByType[i];
    r.WonByType[i] = r.WonByType[i] + row.WonByType[i];
    r.MaxPayoutByType[i] = std::max(r.MaxPayoutByType[i], row.MaxPayoutByType[i]);
  }
  if (static_cast<uint32_t>(row.MaxPayoutByType[8]) > static_cast<uint32_t>(r.MaxPayoutByType[8])) {
    r.MaxPayoutByType[8] = row.MaxPayoutByType[8];
  }
  r.Stake += row.Stake;
  r.Return += row.Return;
  r.Points += row.Points;
  r.Hits += row.Hits;
  r.Bought = r.Bought + row.Bought;
  r.Won = r.Won + row.Won;
  r.AnyHit = r.AnyHit + row.AnyHit;
}

// The balance runs down the list of racecourses: results of +1000 and -300 give 1000 and 700.
// While WIN5 is excluded its record is left out of the run.
void PsumScreen::SumPlaceBalance() {
  int64_t balance = 0;
  const size_t last = filters.noWin5 ? kPsumPlaces : kPsumPlaces + 1;
  for (size_t i = 0; i < last; ++i) {
    balance += PlaceRecords[i].Return - PlaceRecords[i].Stake;
    PlaceRecords[i].Balance = balance;
  }
}

}  // namespace zelq
