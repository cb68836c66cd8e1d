#pragma once
// "前走読込": each row's other run read into the race list's previous-run
// list (entry i belongs to row i): the previous run (tag 0), the next run
// (tag 1) or, in interval lists, the run the scan started from. The reading
// replaces the row's weight change and interval by the values relative to
// that run. Headless: the stores come through PrevRunSource, the wait
// window's stop through a poll.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "store/os_ud.h"

namespace zelq {

class PrevRunSource {
 public:
  virtual ~PrevRunSource() = default;
  // TVLM.LoadRaceRow: fills the run from its stored race, OSStatus 1 when found.
  virtual int LoadRaceRow(OS_UD& run, std::string_view horseKey) = 0;
  // TVLM.GetRaceStx of an 8-character race key; 0 for none.
  virtual int GetRaceStx(std::string_view raceKey) = 0;
  // The horse's 18-character runner ids joined: before the date newest
  // first, on and after the date oldest first.
  virtual std::string RaceKeysBefore(std::string_view date6, std::string_view horseKey) = 0;
  virtual std::string RaceKeysAfter(std::string_view date6, std::string_view horseKey) = 0;
};

// The store's own answers (TVLM).
class StorePrevRunSource : public PrevRunSource {
 public:
  int LoadRaceRow(OS_UD& run, std::string_view horseKey) override;
  int GetRaceStx(std::string_view raceKey) override;
  std::string RaceKeysBefore(std::string_view date6, std::string_view horseKey) override;
  std::string RaceKeysAfter(std::string_view date6, std::string_view horseKey) override;
};

// The wait window's label: "起走" in interval lists (list mode 6), else
// "次走" for tag 1 and "前走" for tag 0 (Shift-JIS).
std::string PrevRunLabel(int tag, int listMode);

// A zero-filled entry keyed by an 18-character runner id; a blank or short
// id gives an entry with blank fields.
OS_UD PrevRunEntryFromId(std::string_view runnerId);

// The interval in weeks from the row's day number l to the other run's h:
// positive for an earlier run, negative for a later one (truncating).
int PrevRunInterval(int rowDay, int otherDay);

// Fills a row's blank previous-run (tag 0) or next-run (tag 1) slot from the
// horse's race history: the latest run before the row's date, or the first
// run after the row's own race. Rows without an 8-character horse key that
// begins with a digit keep their slot.
void FillRunSlots(std::vector<OS_UD>& rows, int tag, PrevRunSource& source);
void FillRunSlot(OS_UD& row, int tag, PrevRunSource& source);

// The reading itself: `list` is rebuilt parallel to `rows` and `mode`
// becomes tag + 1. `stop` (row number from 1, row count) is asked before
// each row and ends the loop when it answers true; the remaining entries
// keep status 0. Returns the number of rows read.
int ReadPrevRuns(std::vector<OS_UD>& rows, int tag, std::vector<OS_UD>& list, int& mode,
                 PrevRunSource& source, const std::function<bool(int, int)>& stop);

}  // namespace zelq
