#pragma once
// The output dispatcher of the results window: one race written to an open
// text file by an output mode code (`ResultsOutputMode`), the code of the
// output menu's items or of a batch caller that loads race after race into
// a hidden results window.
//
//   0, 1, 2, 100, 200   formatted text (results, margins, index ranking,
//                       comments, win/place votes) between 78-dash lines
//   300                 HTML page: race header, results table, laps/payouts
//   301-319             HTML page head and foot only
//   320-359             HTML page with a list table (20-44: see the HTML writer)
//   360-399             HTML page with the grid image
//   400                 as 300 without the page, ending in "<HR>"
//   420-459             the list table alone
//   460-499             as 360 without the page, ending in "<HR>"
//   700, 760-799        grid image CSV
//   800, 860-899        grid image with "無効項目の表示を抑制する" switched off
//   801-859             the option switched off and on again, nothing written
// Any other mode writes nothing.

#include <string>
#include <vector>

namespace zelq {

class GridImageSource;
class OutputTextFile;
class ResultsScreen;

// The modes of one output; the ranges above count from these.
enum ResultsOutputMode : int {
  kResultsOutTable = 0, kResultsOutMargins = 1, kResultsOutIndexRanking = 2, kResultsOutComments = 100,
  kResultsOutVotes = 200, kResultsOutHtmlPage = 300, kResultsOutHtmlBody = 400, kResultsOutImageCsv = 700,
  kResultsOutImagePlain = 800,
};

// What the dispatcher needs of the window besides its race.
class ResultsOutputHost {
 public:
  virtual ~ResultsOutputHost() = default;
  virtual ResultsScreen& screen() = 0;
  // The 上り tab's order refreshed: horse numbers.
  virtual std::vector<int> ResortAgari() = 0;
  // Shows the vote view with its counts loaded; gives the vote view's tab.
  virtual int ShowVoteCounts() = 0;
  // The grid the image outputs read; nullptr writes no image.
  virtual GridImageSource* GridImage() = 0;
  // The results window's options changed during the output.
  virtual void OptionsChanged() {}
};

// The bytes one race gives in `mode`.
std::string ResultsOutputText(ResultsOutputHost& host, int mode);
// Writes them to the file; false when a write failed (the caller stops).
bool OutputText(ResultsOutputHost& host, OutputTextFile& file, int mode);

// The batch contract of the outputs of many races into one file: the races
// of the 8-character keys are loaded into the host's window one after the
// other (OpenRace until one loads, then OpenRaceAlt) and each one that loads
// is written in `mode`; one that does not is skipped. Gives the number of
// races written; a failed write ends the run (the file reports it).
int OutputRaces(ResultsOutputHost& host, OutputTextFile& file, const std::vector<std::string>& keys, int mode);

}  // namespace zelq
