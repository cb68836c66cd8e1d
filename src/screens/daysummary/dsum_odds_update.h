#pragma once
// "オッズ更新": the latest win, place and bracket odds of every displayed race
// through the real-time fetch, each race's odds then loaded again as the day
// loader loads them. The window shows the wait window and gives its session.

#include <functional>
#include <string>
#include <vector>

namespace zelq {

class DaySummary;
class WaitSession;
struct TDsumData;
struct TOddsData;

// Fetches the real-time odds of a race id (kind 11); the fetch's result:
// 0 or more fetched, -3 the data service failed, -9 cancelled.
using DsumOddsFetch = std::function<int(const std::string& raceId)>;

struct DsumOddsUpdate {
  int tried = 0;    // races whose odds were asked for
  int fetched = 0;  // races whose fetch succeeded
  int last = 0;     // the last fetch's result
};

// Renews the odds of every displayed race in screen order: races with more
// than 18 runners or with final odds are passed over; a fetch below -2 ends
// the loop, and so does the stop button of `wait`. The odds of the races
// fetched before a stop stay renewed. Drives the progress bar.
DsumOddsUpdate UpdateDsumOdds(DaySummary& d, WaitSession& wait, const DsumOddsFetch& fetch);

// The entry's odds from a loaded odds record: win odds, place lower odds,
// place and win popularity of horses 1 to the runner count (at most 18), the
// win-popularity order, the sales, the odds timing and the win-share
// deviation.
void RenewDsumOdds(TDsumData& e, const TOddsData& odds);

// The messages after an update, in the order they are shown.
std::vector<std::string> DsumOddsUpdateMessages(const DsumOddsUpdate& u);

}  // namespace zelq
