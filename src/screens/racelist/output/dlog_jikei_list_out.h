#pragma once
// The race list's time-series odds batch outputs (pmJikeiOutCsvClick, the
// menu tags of intake/odds/series_batch.h): every race of the aggregation
// range, walked in the grid's order, goes once per run of consecutive rows
// through the per-race work the race-day menu shares. Headless: the wait
// window's stop comes through `poll`, questions and messages through the
// messenger.

#include <functional>
#include <memory>
#include <string>

#include "foundation/output_files.h"
#include "screens/racelist/dlog_jikei_list_odds.h"

namespace zelq {

struct JikeiOutCounts {
  int examined = 0;  // races handled, also those without output
  int output = 0;    // races that count as output
};

class JikeiListOut {
 public:
  explicit JikeiListOut(int kind);

  // The steps before the walk: the time-series folder (tags 0-6), the output
  // file (10-16, 50, 55) or the question (70-77). False ends the command.
  bool Prepare();
  // The walk over the range. `poll(text)` is asked before each row with the
  // progress text and stops the walk when it answers true. A real-time file
  // that cannot be saved shows its message and ends the command at once.
  void Walk(const JikeiListRows& list, const std::function<bool(const std::string&)>& poll);
  // Closes the output file and shows the closing message (none after a
  // failure).
  void Finish();

  const JikeiOutCounts& counts() const { return counts_; }

 private:
  int kind_;
  JikeiOutCounts counts_;
  OutputTextFile out_;
  std::string file_;
  bool failed_ = false;
};

// The progress text of the wait window.
std::string JikeiOutWaitText(int gridRow, int rows, const JikeiOutCounts& c);
// The closing message; `file` empty for the tags that write no single file.
std::string JikeiOutMessage(const std::string& file, const JikeiOutCounts& c);

}  // namespace zelq
