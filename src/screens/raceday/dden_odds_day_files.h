#pragma once
// The day runs of the race-day menu that write the day's odds for other
// programs ("<<オッズ一括出力>>" of the bet and odds output pop-up): the odds
// CSV and the extended MJH file of the whole day, and the pseudo PAT V50
// files of the chosen races. Each run shows the progress bar and the stop
// button; a stopped run writes nothing more (a day file not at all), and
// every file is put in place whole.
//
// These files are read back as odds sources; while a run writes into the
// folder a source reads, that source is switched off and its switch is put
// back at the end, also after a failure or a stop.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "intake/odds/odds_file_race.h"

namespace zelq {

class TDden;
struct RaceDay;

// What the odds files carry of a race of the day besides its odds: the row,
// the race name of the race line, and the runner lines.
OddsFileRace DayOddsFileRace(const RaceDay& day, int index);

// Switches an odds source off in memory for its lifetime and then puts its
// switch back as it was.
class OddsSourcePause {
 public:
  // `active` false leaves the switch alone.
  OddsSourcePause(int source, bool active);
  ~OddsSourcePause();
  OddsSourcePause(const OddsSourcePause&) = delete;
  OddsSourcePause& operator=(const OddsSourcePause&) = delete;

 private:
  int source_;
  bool active_;
  bool wasOn_ = true;
};

// How a day run over races ended.
enum class DayRunEnd { kDone, kStopped, kFailed };

// Goes over the races (day indexes) with the progress bar and the stop
// button; `each` answers false to end the run after a failure it has
// reported.
DayRunEnd RunOverDayRaces(const std::vector<int>& races, const std::function<bool(int)>& each);

// Offers the races of the day for a bulk output: every race that runs is
// chosen beforehand, a cancelled one can be chosen. True when races were
// chosen (menu.Selection holds them).
bool SelectOutputRaces(TDden& menu, const std::string& title, const std::string& note, int operation);

// "ZELQ仕様(CSV形式)(&O)": the odds CSV of the day, every race in day order.
void OutputDayOddsCsv(TDden& menu);
// "拡張MJH形式(CSV形式)": the extended MJH file of the day in the MJH output folder.
void OutputDayExtendedMjh(TDden& menu);
// "擬似PAT V50 形式": the pseudo PAT V50 files of the races chosen in the race
// selection.
void OutputPatV50Odds(TDden& menu);

}  // namespace zelq
