#pragma once
// DaySummary: the core of the day summary window "出馬表・本日集計"
// (TfmDsum). It holds every race of the racing day of a race-day menu as a
// TDsumData entry, the list of the races shown, the day totals and the
// window's switches, and answers the grids' questions (left items, external
// index values, the running balance). The Qt window shows what it holds.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/flag_string.h"
#include "screens/daysummary/dsum_data.h"
#include "screens/daysummary/dsum_sort.h"

namespace zelq {

struct RaceDay;

inline constexpr int kDsumLeftItems = 14;
// The common left items by the numbers the settings keep, named after their
// titles.
// clang-format off
enum DsumLeftItem : int {
  kDsumLeftPlace = 0, kDsumLeftRaceNo = 1, kDsumLeftRaceName = 2, kDsumLeftStartTime = 3,
  kDsumLeftDistance = 4, kDsumLeftGoing = 5, kDsumLeftRunners = 6, kDsumLeftRaceMark1 = 7,
  kDsumLeftRaceMark2 = 8, kDsumLeftRaceMark3 = 9, kDsumLeftWinShareSD = 10,
  kDsumLeftCourseMark = 11, kDsumLeftCourseMarkS = 12, kDsumLeftResultKind = 13,
};
// clang-format on
inline constexpr int kDsumTabs = 15;
// The tabs by the numbers the settings keep, named after their captions.
// clang-format off
enum DsumTab : int {
  kDsumTabPayouts1 = 0, kDsumTabPayouts2 = 1, kDsumTabTop3 = 2, kDsumTabPeople = 3,
  kDsumTabSires = 4, kDsumTabPassing = 5, kDsumTabWinner = 6, kDsumTabNumbers = 7,
  kDsumTabBalance = 8, kDsumTabComments = 9, kDsumTabByNinki = 10, kDsumTabByChakujun = 11,
  kDsumTabByUmaban = 12, kDsumTabSalesRatio = 13, kDsumTabTop3Marks = 14,
};
// clang-format on
inline constexpr int kDsumBalanceTab = 8;
inline constexpr std::uint8_t kDsumNoItem = 255;

// Day totals of the displayed races: stakes in 100 yen, returns and the
// largest payout in 10 yen.
struct DsumTotals {
  std::int64_t StakeAll = 0, StakeSettled = 0, ReturnTotal = 0;
  std::int32_t MaxPayout = 0;
  std::int64_t TicketsAll = 0, TicketsSettled = 0;
  std::array<int, 9> WakuCount{};   // brackets 1-8
  std::array<int, 19> UmaCount{};   // horses 1-18
};

class DaySummary {
 public:
  // Copies the [DSUM] settings (the hidden flags completed from their
  // default, which goes back into the settings at once).
  DaySummary();
  // Writes the switches, sort, odds range and hidden flags back.
  ~DaySummary();
  DaySummary(const DaySummary&) = delete;
  DaySummary& operator=(const DaySummary&) = delete;

  // Reloads every race of the day: entries in the day's race order, place
  // groups (a new group starts at a race number lower than the one before),
  // the jockey changes, the display list and the totals. Drives the
  // progress bar.
  void LoadDay(const RaceDay& day);
  // The entry of race `index` of the day in place group `group`, appended.
  void LoadRaceEntry(const RaceDay& day, int index, int group);
  void FreeEntries();
  // Totals and number tallies of the displayed races.
  void ComputeDayTotals();
  // The day's jockey-change notices ("JC" lines of the change-notice file)
  // applied to the jockeys of the first three finishers.
  void ApplyJockeyChanges();

  // Sorts the display list by kind 0-8 (a negative kind is 0; above 8, or
  // with nothing displayed, nothing happens) and makes it the sort kind.
  // Equal keys keep their order.
  void SortEntries(int kind);
  // The current sort again, when anything is displayed.
  void Resort();
  // The display list rebuilt from every entry, in race order, that passes
  // the place filter and `Filters`; then the day totals. Unsorted.
  void ApplyFilters();
  bool HasBigPayout(int entryIndex) const;

  // The temporary balance (dsum_balance_import.h): every entry's stake,
  // return, largest payout, tickets and hits cleared; then the totals.
  void ClearTempBalance();
  // Bet data lines (one stored bet line per race) judged against the race's
  // result and put in place of the balance of the first entry of the same
  // race; lines that do not parse and races not loaded are passed over.
  // Nothing is written. The number of races changed.
  int ApplyPmemLines(std::string_view text);

  // The entry shown on grid row r (1-based); nullptr outside the list.
  const TDsumData* RowEntry(int row) const;
  int RowCount() const { return static_cast<int>(DisplayList.size()); }
  // The running balance in yen over grid rows 1 to `row`: return minus
  // stake of every race with a stake and a result.
  std::int64_t CumulativeBalance(int row) const;

  // Left columns: the shown item codes in their fixed order (code 0 always),
  // 255 in the unused slots; LeftItemAt gives the code of a left column
  // (-1 for a negative position, 255 beyond the shown ones).
  void BuildLeftItems();
  int LeftItemAt(int position) const;

  // External index slot 0-3 of horse `horse` of entry `entryIndex`: the
  // value (kExtIndexNone when none) and its rank. Off unless the race card
  // shows its external indexes; a slot whose index number is 0 or less gives
  // the data-mining rank alone.
  std::int32_t GetExtIndexValue(int entryIndex, int horse, int* rank, int slot);
  int ExtIndexValueType = 0;
  // The race card's external-index numbers of slots 1-4 (0 or less: data
  // mining). The race card does not keep them yet, so every slot is data
  // mining.
  std::array<int, 4> IndexNumbers{};

  // What a refresh broadcast asks of the window: 0 nothing, 1 a repaint, 2
  // the grid built again. Changed marks are read again first (the changed
  // race's entries, or every shown entry when no race is named).
  int HandleRefresh(int code);

  // Horse mark set s (1-8) is shown.
  static bool MarkSetInUse(int set);

  // State (names of the original window).
  std::string DayDate;                       // "yyyymmdd"
  std::vector<TDsumData> EntryList;          // in the day's race order
  std::vector<int> DisplayList;              // entry indexes in display order
  std::array<std::uint8_t, 3> PlaceGroupCodes{};
  int PlaceGroupCount = 0;
  int PlaceFilter = 0;                       // 0 every place, 1-3 a place group
  DsumFilters Filters;
  int SortKind = 0;
  int StartTab = 0;
  int CsvMarkSet = 1;
  int OddsLow = 50, OddsHigh = 100;
  FlagString WindowFlag;
  int LeftCount = 0;
  std::array<std::uint8_t, kDsumLeftItems> LeftItems{};
  std::array<bool, kDsumLeftItems> LeftHidden{};
  std::string TempBalanceFile;
  std::string MeetingKeys;
  std::vector<bool> Win5Legs;                // per entry
  DsumTotals Totals;
  KCRecord UndecidedJockey;                  // " (未定)": a change to no jockey

  bool IsOn(int flag) const { return WindowFlag.IsOn(flag); }
};

}  // namespace zelq
