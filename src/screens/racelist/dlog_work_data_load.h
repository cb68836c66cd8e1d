#pragma once
// Filling the race list's work data from a text file and from counts over the
// list (mmReadWorkDataClick, mmRaceDupCnt2WorkClick, mmSameDateOrderWorkClick,
// mmUmaDupCnt2WorkClick, mmRaceMarkCnt2WorkClick). Headless: the window asks,
// chooses the file, shows the progress and refreshes.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "screens/racelist/dlog_work_data.h"

namespace zelq {

// The aggregation range as the bulk commands walk it: the list indexes
// first..last in display order (newest last when `dateAscending`). Empty when
// `inRange` is false.
struct WorkRange {
  bool inRange = false;
  int first = -1, last = -1;
  bool dateAscending = false;
  std::vector<size_t> Rows(size_t rowCount) const;
};

// The key field of a work-data file line: the upper-cased key of fields 1-4
// without "RX", made a 10-character runner key (or with `raceKeys` an
// 8-character race key; dated keys completed from the racing calendar, race
// ids cut to their race key), and the field after it as *text. Empty when the
// line is a comment, holds no key field, or the key or text is empty or not
// valid.
std::string WorkFileLineKey(std::string_view line, bool raceKeys, std::string* text);

// What reading a file gave: lines of the file, keys read, entries in the
// destination list, and whether the stop ended it.
struct WorkFileCounts {
  int lines = 0;
  int read = 0;
  size_t entries = 0;
  bool stopped = false;
};

// Clears list `dest` (0-3) and gives every row (lists 2 and 3: every
// previous-run entry beside a row) whose key a line names an entry of its own
// key and the line's text; a race key names every runner of its race. Each
// line adds its own entries. `stop` (line number from 1, line count) is asked
// after each line; true ends the reading.
WorkFileCounts ReadWorkDataLines(const WorkDataRows& w, int dest, bool raceKeys, const std::vector<std::string>& lines,
                                 const std::function<bool(int, int)>& stop = {});

// The closing message of a reading into list `dest`.
std::string WorkFileMessage(const WorkFileCounts& c, int dest);
// The question before a reading into a list that holds data.
std::string WorkFileClearQuestion(int dest);
// The title of the file choice ("前走" in front for lists 2 and 3).
std::string WorkFileTitle(int dest);

// The counts over the whole list into work data 1 (list 0, cleared first).
// Each writes a zero-padded number for every row with a valid key.
enum WorkCount {
  kWorkCountRaceDup = 0,     // レース重複数
  kWorkCountSameDate = 1,    // 同日レースの出現順(ソート順)
  kWorkCountUmaDup = 2,      // 競走馬重複数
  kWorkCountUmaOldNew = 3,   // 同一競走馬出現順(古→新順)
  kWorkCountUmaNewOld = 4,   // 同一競走馬出現順(新→古順)
  kWorkCountRaceMarks = 5,   // レースごとの合計マーク数
};
// `dateAscending` gives the display order that "同日レースの出現順" follows.
void CountListToWork(const WorkDataRows& w, int count, bool dateAscending);

}  // namespace zelq
