#pragma once
// Time-series odds of the race list: the download of every listed race's
// series through the real-time fetch, and the loads that read the series
// (or the stored runners) into the rows and work data 1: the win odds and
// popularity at a chosen PART condition, the last win odds of the series
// (for horses scratched after betting began) and the spread of the win
// shares of each race. Headless: the wait window's stop comes through the
// WaitSession the caller shows, questions through the messenger.

#include <functional>
#include <string>
#include <vector>

#include "screens/racelist/dlog_work_data.h"
#include "store/os_ud.h"

namespace zelq {

class WaitSession;

// The rows a command walks: the aggregation range (SetSumRange's answer and
// list indexes) in the grid's display order.
struct JikeiListRows {
  std::vector<OS_UD>* rows = nullptr;
  bool inRange = false;
  int first = -1, last = -1;
  bool dateAscending = false;  // the grid shows the newest last

  // Grid rows holding data (the grid's rows - 1).
  int GridRows() const { return rows != nullptr ? static_cast<int>(rows->size()) : 0; }
  // Calls `visit(gridRow, index)` for grid rows 1.. in display order whose
  // list index lies in the range; a visit answering true stops the walk.
  void Walk(const std::function<bool(int gridRow, size_t index)>& visit) const;
};

// ---- the download (mmDownloadJikeiClick) ----

// Real-time kinds of the two series.
inline constexpr int kJikeiFetchTanFukuWaku = 20;  // "0B41"
inline constexpr int kJikeiFetchUmaren = 21;       // "0B42"
// More failed races in a row than this ask whether to stop.
inline constexpr int kJikeiFailureRun = 40;

// One fetch: IntakeState::DownloadRealtimeData's result for a kind and a
// 16-character race id.
using JikeiFetch = std::function<int(int kind, const std::string& raceId)>;

// The 16-character race ids of the rows of the range, sorted, each once.
std::vector<std::string> JikeiRaceIds(const JikeiListRows& list);

struct JikeiDownload {
  int races = 0;       // race ids walked over
  int downloaded = 0;  // races whose last fetch gave 0 or more
  int result = 0;      // the last fetch's result
};

// Walks `raceIds` from the last (newest) to the first: tag 0 fetches the
// win-place-bracket series, 1 the quinella series, 2 quinella then
// win-place-bracket. A result below -2 ends the walk, and so does the wait
// window's stop; more than kJikeiFailureRun races in a row without data
// ask whether to stop (No goes on). Drives the progress bar.
JikeiDownload DownloadJikeiOdds(const std::vector<std::string>& raceIds, int tag, WaitSession& wait,
                                const JikeiFetch& fetch);

// The closing messages of a download, in order: the failure's (-3, -9),
// then the count of races downloaded.
std::vector<std::string> JikeiDownloadMessages(const JikeiDownload& d);

// ---- the loads into rows and work data 1 ----

// The caption of item "PART n" (1-4) of the two PART menus: "PART n ( " +
// the long timing text of condition n + " )"; empty when the condition has
// no text (the item keeps its caption).
std::string JikeiPartCaption(int n);

// The question asked first by each load.
std::string JikeiPartQuestion(bool workOnly);
std::string LastJikeiOddsQuestion();
std::string TanShareSDQuestion();

struct JikeiLoadCounts {
  int read = 0;    // rows given odds
  int noData = 0;  // rows of races without a record at the point
};

// mmLoadJikeiP1Click: n = tag mod 10 (1-4); tags 1-4 set each row's win odds
// and popularity from the snapshot of condition n and put the announcement
// "hhmm" into work data 1; tags 11-14 only put the odds "%5.1f" into work
// data 1. Work data 1 is cleared first. The condition in use and the start
// time are put back afterwards. `poll(text)` is asked before each row and
// stops the load when it answers true.
JikeiLoadCounts LoadJikeiPartOdds(const JikeiListRows& list, const WorkDataRows& work, int tag,
                                  const std::function<bool(const std::string&)>& poll);
std::string JikeiPartMessage(const JikeiLoadCounts& c);

struct LastOddsCounts {
  int counted = 0;     // rows with a horse number 1-28
  int withOdds = 0;    // given odds
  int noSeries = 0;    // no series file, or a horse number above 18
};

// pmLoadLastOddsClick: the last win odds of each row's horse in its race's
// series ("%5.1f") into work data 1, cleared first.
LastOddsCounts LoadLastJikeiOdds(const JikeiListRows& list, const WorkDataRows& work,
                                 const std::function<bool(const std::string&)>& poll);
std::string LastJikeiOddsMessage(const LastOddsCounts& c);

// The spread of the win shares of the race of `row` (CalcTanShareSD over the
// stored runners' win odds, at the race's win return rate); 0 when none.
int RaceTanShareSD(const OS_UD& row);
// The work text of a spread: percent "%6.2f" (1234 gives " 12.34").
std::string TanShareSDText(int sd);

// mmLoadTanShareSDClick: each row's race spread into work data 1, cleared
// first; rows of a race that follow each other share one computation. The
// rows written.
int LoadTanShareSD(const JikeiListRows& list, const WorkDataRows& work,
                   const std::function<bool(const std::string&)>& poll);

}  // namespace zelq
