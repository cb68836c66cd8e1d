#pragma once
// The course every marking command of the race list ("ﾏｰｸ(&M)") runs: an
// empty list ends it at once and silently; its check names what is missing
// (the message is shown, nothing changes); its input may end it; then one
// pass sets the mark of each row that passes, with drawing suspended (and,
// for the long passes, the hourglass and the progress bar), and the list and
// the aggregation view are redrawn once, also when the pass stopped on an
// error. Marks are only added: a marked row that fails stays marked.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "store/os_ud.h"

namespace zelq {

// The window's part of the course.
class MarkRowsHost {
 public:
  virtual ~MarkRowsHost() = default;
  // While on, the list grids draw nothing.
  virtual void SuspendDrawing(bool on) = 0;
  // The hourglass cursor of the long passes.
  virtual void ShowBusy(bool on) = 0;
  // The list grids and the aggregation view on show, once after the pass.
  virtual void RedrawMarks() = 0;
};

enum class MarkTest { kFail, kPass, kStop };

// The pass of a command that selects its rows itself (per-horse counts,
// groups of rows): it marks through Mark and steps the bar through Step.
class MarkPass {
 public:
  MarkPass(std::vector<OS_UD>& rows, int divisor) : rows_(rows), divisor_(divisor) {}
  std::vector<OS_UD>& rows() { return rows_; }
  void Mark(size_t i);
  // After row i (0-based) of the walk.
  void Step(size_t i);
  int marked() const { return marked_; }

 private:
  std::vector<OS_UD>& rows_;
  int divisor_;  // 0 without a progress bar
  int marked_ = 0;
};

struct MarkCourse {
  // The message of what is missing; empty when everything is there.
  std::function<std::string()> check;
  // Asks the command's input; false ends the command without changes.
  std::function<bool()> input;
  // Hourglass and progress bar for passes that read other stores, search
  // texts or compare many rows.
  bool progress = false;
  // The test of row i; kStop leaves the pass at once.
  std::function<MarkTest(size_t)> test;
  // Used instead of `test` by commands that select rows themselves; false
  // when it stopped on an error.
  std::function<bool(MarkPass&)> pass;
};

struct MarkOutcome {
  bool ran = false;      // the pass ran (rows, checks and input passed)
  bool stopped = false;  // the pass was left by kStop
  int marked = 0;        // rows newly marked
};

MarkOutcome RunMarkCourse(std::vector<OS_UD>& rows, MarkRowsHost& host, const MarkCourse& course);

}  // namespace zelq
