#pragma once
// Adding runs named by a race-id list to the race list (the file menu's
// "…レースIDリスト…からデータの追加読み込み" and files dropped on the
// window): each line's runner key is found, the runners the list does not
// hold yet are read from the racing database and appended, and the rows are
// re-sorted newest race first. The previous-run list, parallel to the rows,
// moves with them; added rows get empty entries.

#include <string>
#include <string_view>
#include <vector>

#include "screens/racelist/dlog_race_search.h"
#include "store/os_ud.h"

namespace zelq {

// The 10-character runner key a line names (its first key field among the
// first four, else its leading letters and digits), or empty.
std::string RunnerKeyOfIdLine(std::string_view line);

// What an addition did: N valid keys of the list, E of them already in the
// rows, A added.
struct RaceAddCounts {
  int listed = 0, existing = 0, added = 0;
};

// The list's window: the wait window's text and stop, and the redraw after
// the rows changed (totals, grids, aggregation).
class RaceAddHost : public SearchHost {
 public:
  // Before (true) and after (false) the reading: cursor, wait window, window
  // disabled.
  virtual void Reading(bool on) = 0;
  // After the re-sort: status panels, totals, grids and aggregation.
  virtual void RowsChanged() = 0;
};

class RaceIdAdder {
 public:
  // `zen` is the previous-run list parallel to the rows; may be empty.
  RaceIdAdder(RaceSearch& search, std::vector<OS_UD>& zen, RaceAddHost& host)
      : search_(search), zen_(zen), host_(host) {}

  // The keys of the lines added; the number of rows added.
  int AddRacesFromIdList(const std::vector<std::string>& lines);
  // Appends the runners of `keys` the rows do not hold yet.
  int AddRaceRows(std::vector<std::string> keys);
  // The rows newest race first (by race id, descending).
  void SortRowsByRaceId();

  const RaceAddCounts& counts() const { return counts_; }

 private:
  bool AddRunner(std::string_view key);

  RaceSearch& search_;
  std::vector<OS_UD>& zen_;
  RaceAddHost& host_;
  RaceAddCounts counts_;
};

// The file menu's command (Tag 0 file, 1 clipboard); the rows added.
int mmAddDataByRaceIDFileClick(RaceIdAdder& adder, int tag, bool hasRows);
// Files dropped on the window or its condition dialog: their lines as one
// list; the rows added.
// Reads the race-id list files a drop hands over, in order, into `lines`,
// and the names of the files read ("name\r\n" each) into `names`. A missing
// or empty file is named in a message and skipped; a name over 255 bytes is
// never read, since the cut name a drop hands over could open another file.
void ReadDroppedRaceIdLists(const std::vector<std::string>& files, std::vector<std::string>* lines,
                            std::string* names);
int AddRacesFromDroppedFiles(RaceIdAdder& adder, const std::vector<std::string>& files);

}  // namespace zelq
