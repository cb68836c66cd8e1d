#pragma once
// The four output item sets that several screens share: the race-data
// output items of the race card and of the results screens, the horse CSV
// items and the meeting-results CSV items. Each has a name table (item
// number -> name), a master order (how the item-selection dialog offers
// every item), a default item string and its settings keys:
//
//   race card      [DENMA_MAIN] RaceFieldFlag, "other rank" outputs
//                  [DERK] RaceFieldFlag (empty: the DENMA_MAIN one)
//   results        [SEISEKI] RaceFieldFlag (set 1), RaceFieldFlag2 (set 2)
//   horse CSV      [UMA_DATA] UmaFieldFlag
//   meeting CSV    [SEISEKI] SeiOutSeFieldFlag
// An empty setting stands for the set's default.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zelq {

std::span<const std::string> DenItemNames();       // 40 items
std::span<const int> DenItemMasterOrder();
std::span<const std::string> SeiItemNames();       // 101 items
std::span<const int> SeiItemMasterOrder();
std::span<const std::string> UmaCsvItemNames();    // 121 items
std::span<const int> UmaCsvItemMasterOrder();
std::span<const std::string> KaisaiSeiCsvItemNames();  // 98 items
std::span<const int> KaisaiSeiCsvItemMasterOrder();

inline constexpr std::string_view kDenOutItemsDefault = "116117118119120102123122110115121";
inline constexpr std::string_view kSeiOutItemsDefault = "131132133134135102136110116118115";
inline constexpr std::string_view kUmaCsvItemsDefault = "100101";
inline constexpr std::string_view kKaisaiSeiCsvItemsDefault =
    "100101102104105106107108111113114117119139140141142143121137144145146147148150151152153"
    "154155156157161163164165166167168136181182183184185186187149169125159";

// Each Setup routine opens the item-selection dialog over its set and, when
// the user confirms, stores the result in its setting; true when confirmed.
// Each Get routine clears `items`, fills it with the numbers of the items
// that are on, in order, and returns their count.

// Race card; `otherRank` the other-rank outputs.
bool SetupDenOutItems(bool otherRank);
int GetDenOutItems(bool otherRank, std::vector<int>& items);
// Results screens, set 1 or 2.
bool SetupSeiOutItems(int set);
int GetSeiOutItems(int set, std::vector<int>& items);
// Horse CSV.
bool SetupUmaCsvItems();
int GetUmaCsvItems(std::vector<int>& items);
// Meeting-results CSV.
bool SetupKaisaiSeiCsvItems();

// The horse-mark number (1 to 8) that a horse CSV item shows; 0 for an item
// that is no mark.
int UmaCsvItemMarkNo(int item);

}  // namespace zelq
