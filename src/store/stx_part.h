#pragma once
// The standard-time tables, the store state's part (store_state.h) that holds
// them (store/stx_file.h describes "STX.DAT"): the year tables of this year
// and the three before it in slots 0 to 3, and one further "extra" year in
// slot 4, held in memory from start-up to exit. Reads of those five years
// touch no file.
//
// A year is valid from 1970 up to this year. The slot of a valid year y is
// this year - y when that is 0 to 3, else 4 (when y is the extra year).
//
// Times set with the write deferred stay pending until their year's table
// is written: whenever a year's table is read again (a reload of the tables,
// slot 4 changing years) the pending times are put back into it, so no
// reload loses them. Emptying a year drops its pending times; a load from
// another file (a new data folder) first writes them into their own file.
//
// A file whose marker is not 4649 is never written: no table is loaded and
// every standard time reads 0 until the file is replaced. The tables stay
// with the file they were loaded from until the next load.

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "foundation/shared_state.h"
#include "store/stx_file.h"

namespace zelq {

class OutputTextFile;
class StoreState;

class StxPart : public virtual SharedState {
 public:
  // Resets the tables, creates the file when missing and loads the five
  // years, adding a missing year to the file. A year that can be neither
  // loaded nor added is shown, the others still load.
  void LoadStxTables();
  // Whether LoadStxTables ran for the data folder of this session.
  bool StxTablesLoaded() const { return !stxPath_.empty(); }
  // This year from the application state, the extra year this year - 4,
  // the year list and the five tables emptied. Pending times stay pending.
  void ResetStxTables();
  // Reads the year's table into slot 0-4 (slot 4 then holds that year).
  bool LoadStxYear(int year, int slot);
  // Adds the year to the file's year list with an empty block.
  bool AddStxYear(int year);
  // Writes slot 0-4's table into its year's block.
  bool SaveStxYear(int slot);
  // SaveStxYear of the year's slot; false when the year has none.
  bool SaveStxYearOf(int year);
  // Year-list entry of the year; -1 absent, -2 not a valid year.
  int FindStxYear(int year) const;
  // Empties the year's table (keeping its year word) and writes it.
  bool ClearStxYear(int year);
  // Writes a new file whole: the marker, the five years from this year down
  // and five empty blocks. The year list in memory is not changed.
  bool CreateStxFile();
  // Day slot 0-311 of the race key's meeting day in its year's table; with
  // `add` a missing day takes the first free slot. -1 when not found.
  int GetStxDaySlot(std::string_view raceKey, bool add);
  // Stores a time (0 to 65535 tenths) for race 1-15 of the key; written at
  // once unless `defer` (the caller writes with SaveStxYearOf).
  bool SetRaceStx(int value, std::string_view raceKey, bool defer);
  // SetRaceStx written at once; a failure is shown.
  void SetRaceStxMsg(int value, std::string_view raceKey);
  // The race's standard time in tenths; 0 when none.
  int GetRaceStx(std::string_view raceKey);
  // One line per race 1-12 of the meeting day with a standard time:
  // race id for CSV, ",", the time, ", ", the race heading.
  void WriteStxDayLines(OutputTextFile& file, std::string_view dayKey);

  int StxThisYear() const { return stxThisYear_; }
  int StxExtraYear() const { return stxExtraYear_; }
  const StxTable& StxTableOf(int slot) const { return stxTables_[static_cast<size_t>(slot)]; }
  // Times set with the write deferred and not written yet.
  size_t StxPendingCount() const { return stxPending_.size(); }

 protected:
  virtual StoreState& store() = 0;

 private:
  bool IsStxYear(int year) const { return year >= kStxFirstYear && year <= stxThisYear_; }
  // Slot of a year held now (0-3, or 4 for the extra year); -1 otherwise.
  int StxHeldSlot(int year) const;
  // StxHeldSlot, loading the year into slot 4 when it is not held.
  int StxSlotLoading(int year);
  // The year held by slot 0-4.
  int StxSlotYear(int slot) const { return slot == 4 ? stxExtraYear_ : stxThisYear_ - slot; }
  // Puts the pending times of the slot's year back into its table.
  void ApplyStxPending(int slot);
  void DropStxPending(int year);
  // Writes every pending time into the tables' file; false when a year could
  // not be written (its times are dropped).
  bool WriteStxPending();

  int stxThisYear_ = 0;
  int stxExtraYear_ = 0;
  std::array<uint16_t, kStxYearEntries> stxYearList_{};
  std::array<StxTable, 5> stxTables_{};
  // The file the tables were loaded from: reads and writes stay with it
  // until the next load, whatever the data folder setting says meanwhile.
  std::string stxPath_;
  // The marker was read by the last load.
  bool stxFileOk_ = false;
  // (year, meeting-day key, race) -> time.
  std::map<std::tuple<int, uint16_t, int>, uint16_t> stxPending_;
};

// Day slot of a meeting-day key in a year table; with `add` a missing key
// takes the first free slot (its race times zero). -1 when not found.
int FindStxDaySlot(StxTable& table, uint16_t dayKey, bool add);

}  // namespace zelq
