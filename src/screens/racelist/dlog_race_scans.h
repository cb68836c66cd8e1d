#pragma once
// "各馬の前後の特定期間のレースの一覧": for each row of the race list, the
// horse's other runs by a rule (a season of the year before, the same year
// or the year after; before or after the race; the n-th run; debut; latest
// ...), each as the pair "found run's id" + "row's runner id" that an
// interval list opens. Only central runs are listed, though every run of the
// history counts for positions. Headless: the histories come through a
// loader.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "store/os_ud.h"

namespace zelq {

// A horse's 18-character runner ids (LoadUmaRaceIndex), in any order.
using HorseHistory = std::function<std::vector<std::string>(std::string_view horseKey)>;
std::vector<std::string> StoreHorseHistory(std::string_view horseKey);

// The tags of mmScanBeforeRaceClick's items, as the menu and the stored
// choice number them.
enum ScanBeforeTag : int {
  kScanAllBefore = 0,
  kScanAllAfter = 1,
  kScanSameYearBefore = 2,
  kScanRunsBefore = 3,
  kScanRunsAfter = 4,
  kScanNthBefore = 5,
  kScanNthAfter = 6,
  kScanNthFromDebut = 7,
  kScanAll = 8,
  kScanAllButThis = 9,
  kScanDebut = 10,
  kScanLatest = 11,
  kScanRunsFromDebut = 12,
  kScanSameOrLastYearBefore = 13,
  kScanDaysBefore = 14,
  kScanDaysAfter = 15,
  kScanSameYearAfter = 16,
  kScanSameOrNextYearAfter = 17,
};

// One item of mmScanBeforeRaceClick's menu.
struct ScanItem {
  int tag;
  const char8_t* caption;
  const char8_t* inputCaption;  // nullptr: no number asked
  const char8_t* inputWord;     // the prompt is "検索する" + word + "は？"
};
// Every item in menu order, "本レースより前の全レース" .. "本レース以外の全レース".
const std::vector<ScanItem>& ScanBeforeItems();
const ScanItem* FindScanBeforeItem(int tag);
// The caption with its first "n" replaced by the number entered.
std::string ScanCaption(const ScanItem& item, int n);

// The season items of mmScanRaceClick in menu order (tag, caption).
struct SeasonScanItem {
  int tag;
  const char8_t* caption;
};
const std::vector<SeasonScanItem>& ScanSeasonItems();

// A run of the history taken by mmScanRaceClick's tag: year offset tag div
// 10 (0 the year before, 1 the same, 2 the year after) and period tag mod 10
// (1 spring, 2 summer, 3 autumn: MeetingSeason; 5 the row's month).
using SeasonOf = std::function<int(std::string_view runnerId)>;
bool SeasonScanTakes(std::string_view runnerId, const OS_UD& row, int tag, const SeasonOf& season);

// The pairs of one row. `n` is the number entered for the items that ask
// one (ignored by the others). A row without an 8-character horse key that
// begins with a digit gives none.
std::vector<std::string> ScanRowRuns(const OS_UD& row, std::vector<std::string> history, int tag, int n,
                                     bool seasonScan, const SeasonOf& season);

// Rows first..last of the list; `progress` sees each row's index.
std::vector<std::string> ScanListRuns(const std::vector<OS_UD>& rows, int first, int last, int tag, int n,
                                      bool seasonScan, const HorseHistory& history, const SeasonOf& season,
                                      const std::function<void(int)>& progress = {});

// MeetingSeason of the run's race key and "mmdd".
int StoreRunSeason(std::string_view runnerId);

}  // namespace zelq
