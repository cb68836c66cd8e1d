#pragma once
// Importing race marks from a text file: lines of a race key (as for race
// comments) and a 6-byte mark "0" + colour character + 4-byte text, always
// overwriting, with one mark notice at the end. Texts are code page 932.

#include <functional>
#include <string>
#include <vector>

namespace zelq {

struct RaceMarkImportCounts {
  int registered = 0;
  int unknown = 0;  // unknown or blank values, and marks the store refused
  int total() const { return registered + unknown; }
};

struct RaceMarkImportResult {
  RaceMarkImportCounts counts;
  bool failed = false;  // a write failed (shown) and ended the run
};

// Stores the marks of kind 1-3 with the notice off; the progress bar ends
// and `busy` is taken back in every case.
RaceMarkImportResult ImportRaceMarkLines(int kind, const std::vector<std::string>& lines,
                                         const std::function<void(bool)>& busy = {});

// The summary of a run that processed lines, and the message of one that
// processed none.
std::string RaceMarkImportSummary(int kind, const RaceMarkImportCounts& counts);
std::string RaceMarkImportNothingText(int kind);

// The command "レース印１" to "レース印３": file, run, notice, summary.
void ImportRaceMarkFile(int kind, const std::function<void(bool)>& busy = {});

}  // namespace zelq
