#pragma once
// The order and the columns of a simulation's race list: the two display
// orders of the rows, the hidden items and the table of the item each
// column shows, and the race marks of the rows kept up to date when marks
// change.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "screens/racelist/dlog_search_tests.h"
#include "screens/simulation/simx_data.h"

namespace zelq {

inline constexpr int kSimxItems = 28;

// The race list items by the codes that stored column orders use (0..27),
// named after their menu captions.
// clang-format off
enum SimxItemCode : int {
  kSimxItemDate = 0, kSimxItemMeeting = 1, kSimxItemRaceNo = 2, kSimxItemRaceName = 3,
  kSimxItemRunners = 4, kSimxItemRaceMark1 = 5, kSimxItemDistance = 6, kSimxItemGoing = 7,
  kSimxItemTanShareDeviation = 8, kSimxItemRaceReturnRate = 9, kSimxItemHorseA = 10,
  kSimxItemHorseB = 11, kSimxItemWinPay = 12, kSimxItemPlacePay = 13, kSimxItemQuinellaPay = 14,
  kSimxItemWidePay = 15, kSimxItemTickets = 16, kSimxItemTicketList = 17, kSimxItemRaceMark2 = 18,
  kSimxItemRaceMark3 = 19, kSimxItemStartTime = 20, kSimxItemWeather = 21,
  kSimxItemHitPayoutSum = 22, kSimxItemTop3Umaban = 23, kSimxItemClassName = 24,
  kSimxItemTop3Waku = 25, kSimxItemCombinedOdds = 26, kSimxItemTop3IndexRank = 27,
};
// clang-format on
inline constexpr uint8_t kSimxNoItem = 255;
using SimxHidden = std::array<bool, kSimxItems>;
using SimxColumns = std::array<uint8_t, kSimxItems>;

// Mode 0 "日毎場別順": newest day first, the east main meeting before the west
// main and the local ones, higher race numbers first; mode 1 "発走日時順":
// the latest start first. SortOrder gives the rows' indexes in that order
// (the window shows the rows through it: moving 200,000 rows costs more
// than sorting them); SortRows moves the rows into it.
std::vector<uint32_t> SortOrder(const std::vector<TSimxData>& rows, int mode);
void SortRows(std::vector<TSimxData>& rows, int mode);

// The stored "HideFlag" ('1' hidden, in item order) padded with the tail of
// "0000000000000000001111111111", and back.
SimxHidden HideFlagsOf(std::string_view stored);
std::string HideFlagText(const SimxHidden& hidden);

// The items of the columns in their fixed order, hidden ones left out;
// columns without an item hold kSimxNoItem.
SimxColumns BuildColumnItems(const SimxHidden& hidden);
// The item of a column; -1 for a negative column.
int ItemAtColumn(const SimxColumns& columns, int column);

// After a race-mark change of kind 1..3: the rows of the race key (8
// characters; the first such row only, in `order` when it covers the rows),
// or every row when the key is empty, take the race's mark of that kind.
void UpdateRowRaceMarks(std::vector<TSimxData>& rows, std::string_view raceKey, int kind,
                        SearchLookups& lookups, const std::vector<uint32_t>& order = {});

}  // namespace zelq
