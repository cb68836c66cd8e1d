#pragma once
// How the bet memo reads its race's odds and results: F5 "ｵｯｽﾞ読" (the
// real-time odds of the data service first when the option asks for them),
// a chosen odds source (Shift+F4), the real-time data menu, and the rules
// that decide whether a download runs. The window runs these and shows the
// memo again.

#include <functional>
#include <string>
#include <vector>

#include "intake/odds/odds_record.h"

namespace zelq {

class BetMemo;

// Real-time data kinds the memo fetches.
inline constexpr int kPmemRtAllOdds = 10;
inline constexpr int kPmemRtResults = 3;

// The data kind of the race's stored race record ('\0' when none).
char StoredRaceDataKind(const std::string& raceKey);

// The real-time odds come first when the option is on, the memo belongs to
// the race card and the race's data kind is not 7 (its results are final).
bool PmemDownloadsOdds(bool autoOn, int openerKind, char dataKind);
// After them the real-time results too when the odds read are the
// confirmed ones and the data kind is below 6.
bool PmemDownloadsResults(bool autoOn, int openerKind, char dataKind, const TOddsData& odds);
// The loaded win odds are the confirmed odds (their state begins with "4").
bool IsConfirmedOdds(const TOddsData& odds);

// What the window gives the reading: the download (kind, race id; the
// fetch's result) and the race card's own odds reload.
struct PmemOddsHooks {
  std::function<int(int kind, const std::string& raceId)> download;
  std::function<void()> reloadCard;
};

// What follows every load of the memo's odds (memo.Odds()): the race's
// runner data, scratches, order and payouts into the memo, multi tickets
// expanded after the result when [PMEM] WindowFlag character 16 asks so,
// every single ticket's odds overwritten (opening fills only the odds that
// are 0), and the tickets judged.
void TakePmemOdds(BetMemo& memo);
// ReloadOdds: the race's odds again, their runner data, scratches, order
// and payouts into the memo, multi tickets expanded after the result when
// [PMEM] WindowFlag character 16 asks so, every single ticket's odds
// overwritten, and the tickets judged.
void ReloadPmemOdds(BetMemo& memo);
// The same from odds source `source` (the tags of PmemOddsSourceItems).
void ReloadPmemOddsFromSource(BetMemo& memo, int source);
// F5: the download rules above, then ReloadPmemOdds. A refused download
// says so (-3, -9) and the stored odds are read all the same.
void ReadPmemOdds(BetMemo& memo, const PmemOddsHooks& hooks);
// "JV速報データのダウンロード": kind `kind` for the race, then ReloadPmemOdds
// and the card's reload (the memo of the race card only).
void DownloadPmemRealtime(BetMemo& memo, int kind, const PmemOddsHooks& hooks);
// Says the message of a refused download (-3, -9).
void ShowRealtimeRefusal(int result);

// The odds-source menu and the real-time data menu: tag and caption (code
// page 932); a tag of -1 is a separator.
struct PmemMenuItem {
  int tag = 0;
  std::string caption;
};
std::vector<PmemMenuItem> PmemOddsSourceItems();
std::vector<PmemMenuItem> PmemRealtimeItems();

}  // namespace zelq
