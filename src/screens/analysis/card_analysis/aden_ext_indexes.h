#pragma once
// The card analysis's external indexes and data-mining values without the
// widgets: the definition entries of the four "外部指数ｎをファイルから読み込む"
// menus, a definition read into one of the four slots (ExtIndex, its rank
// and comparison value of every drawn runner), a slot cleared, and the
// time-type and match-type mining read into the runners or into a slot.
// Only drawn runners (Waku not 0) are read; the others keep their values.
// The screen reads every slot through the index reader's slot 0.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "screens/analysis/card_analysis/aden_analysis.h"
#include "userdata/external_index_menu.h"

namespace zelq {

inline constexpr int kAdenExtSlots = 4;

// Shows the wait panel's text of a load (the window's panel; nothing
// headless).
using AdenWaitText = std::function<void(const std::string& text)>;

// mmLoadExtIndexClick: the guide ("<<<　外部指数ｎの選択　>>>", or
// "(外部指数は定義されていません)") and the entries of slot `slot` (0..3),
// tagged slot + definition line × 10.
ExtIndexMenu AdenExtIndexMenu(int slot, const std::vector<std::string>& lines);
// The by-number box: the definition (n − 1) of an answer n of 1 or more,
// else -1.
int AdenExtIndexOfNumber(std::string_view answer);

// LoadExtIndex: definition `definition` into slot `slot` (the questions on a
// loaded slot and on a short race line asked through the messenger). True
// when the slot changed, so the window lays its grids out again.
bool LoadAdenExtIndex(CardAnalysis& a, int slot, int definition, const AdenWaitText& wait = {});
// ReadExtIndexSlot: true when every drawn runner's race line held its value.
bool ReadAdenExtIndexSlot(CardAnalysis& a, int slot, const AdenWaitText& wait = {});
// ClearExtIndexSlot: no values, ranks or title.
void ClearAdenExtIndexSlot(CardAnalysis& a, int slot);

// LoadMining and LoadTaisenMining (`today6` "yymmdd"): set MiningLoaded /
// TaisenLoaded when some runner got a rank; not `quiet`, "nothing found"
// says so. A card more than two days old takes the times from the stored
// runner records ([MAIN_WINDOW] WindowFlag character 77 switches that off).
bool LoadAdenMining(CardAnalysis& a, bool quiet, std::string_view today6,
                    const AdenWaitText& wait = {});
bool LoadAdenTaisenMining(CardAnalysis& a, bool quiet, const AdenWaitText& wait = {});
// LoadMiningIntoSlot: the time-type mining as slot `slot`'s values (the
// comparison value the best other time); true when some runner got a rank.
// The slot's title and forms are the caller's.
bool LoadAdenMiningIntoSlot(CardAnalysis& a, int slot, std::string_view today6,
                            const AdenWaitText& wait = {});

// The automatic loads of a race-day card: the mining with
// "最初にマイニングを自動的に読み込む", and slot k with "出馬表用外部指数ｋ"
// (definition IndexNo k of the race-card settings, or the mining titled
// "マイニング" for number 0). True when a slot or the mining was loaded.
bool RunAdenAutoLoads(CardAnalysis& a, std::string_view today6, const AdenWaitText& wait = {});

}  // namespace zelq
