#pragma once
// The wait window of the race-day menu's bulk outputs: a run polls it
// between races with its progress text and stops when "中断" was pressed.
// The program's window installs the runner that shows the window over the
// main window (which is disabled meanwhile); without one (tools, tests) the
// run gets a quiet session that is never stopped.

#include <functional>
#include <string>
#include <string_view>

namespace zelq {

class WaitSession;

using BulkWaitJob = std::function<void(WaitSession&)>;
using BulkWaitRunner = std::function<void(const BulkWaitJob&)>;

// Installs (or, empty, removes) the runner.
void SetBulkWaitRunner(BulkWaitRunner runner);
// Runs the job under the installed runner's wait window.
void RunBulkWait(const BulkWaitJob& job);

// "%2dＲ/%2dＲ" filled with a position and a count: the race part of the
// wait texts.
std::string BulkRaceOfCount(int position, int count);

}  // namespace zelq
