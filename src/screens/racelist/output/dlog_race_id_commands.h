#pragma once
// The race list's race-id commands as the output and file menus start them:
// each asks what it needs (file, number), writes through the writers of
// dlog_race_id_output.h and dlog_run_race_ids.h, and reports a missing precondition in
// one message. A cancelled dialog or a file that does not open ends the
// command; a file once opened is always closed.

#include <array>
#include <functional>
#include <string>

#include "screens/racelist/output/dlog_race_id_output.h"
#include "screens/racelist/output/dlog_run_race_ids.h"

namespace zelq {

// Hourglass on (true) and off (false) around the writing.
using RaceIdBusyCursor = std::function<void(bool)>;

// Race-id output of code 0-7 into a text file the user names.
void pmRaceIDOutXClick(const RaceIdListView& view, const RaceIdOptions& options, int code,
                       const RaceIdBusyCursor& busy = {});
// n-run race ids: code 0 previous runs, 1 next runs; n asked first.
void pmOutSumRaceIDClick(const RaceIdListView& view, const RaceIdOptions& options, int code, RunIdSource& source,
                         const RaceIdBusyCursor& busy = {});
// The comment and race-mark exports (codes 31-39, 81-83) into a CSV file.
void OutputCommentExport(const RaceIdListView& view, const RaceIdOptions& options, int code,
                         const RaceIdBusyCursor& busy = {});
// Race ids of the list to the clipboard (codes 0, 1, 10, 11).
void mmCopyRaceIDClick(const RaceIdListView& view, const RaceIdOptions& options, int code);
// The totals panel to the clipboard.
void mmCopyAllDosuClick(const std::array<std::string, 7>& panelLines);

// Codes of the exports started through the output menu.
bool IsCommentExportCode(int code);

}  // namespace zelq
