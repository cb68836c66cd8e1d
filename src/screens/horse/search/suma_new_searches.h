#pragma once
// The listed horses turned into new searches: their siblings, offspring,
// sires and dams in the other screens, their dams as a new horse list,
// their races by pattern, by age and season or since the check date in the
// race list, the hill training of the last week and a virtual race card.
// Each command collects keys, codes or race ids from the list and hands
// them on through an open request; what finds nothing is said in one
// message. Rows go in display order (grid row 1 on) or in list order (load
// order) as each says; marked means Mark bit 0.

#include <string>
#include <string_view>
#include <vector>

#include "app/open_request_base.h"
#include "screens/horse/search/suma_check_lists.h"
#include "screens/horse/search/suma_list.h"

namespace zelq {

// The most horses a virtual race card maker takes.
inline constexpr int kSumaVdenMax = 300;

// ---- what the commands collect ----

// The keys of the horses in display order: all or the marked ones, only
// mares (sex code 2) with `maresOnly`.
std::vector<std::string> SumaKeysInDisplayOrder(const SumaList& list, bool markedOnly, bool maresOnly = false);
// "%8.8d" of the sires' (or dams') breeding numbers above 0, in display
// order, joined.
std::string SumaParentCodes(const SumaList& list, bool dams, bool markedOnly);
// The dam's line for the horse search by name: dam name, ",", horse name;
// empty unless the dam's name is under 19 bytes and a katakana horse name.
std::string SumaDamLine(const TXuma& horse);

// The number typed in a count box: 0 for no whole number or one below 1;
// at most `limit` when it is above 0.
int TypedCount(std::string_view typed, int limit);

// ---- the commands (the context's parent is the search window's node) ----

// mmDispAllBrosClick (children false) and mmDispChildClick (true, the
// mares): the sibling search of the keys.
void DispAllBrosOfList(const SumaList& list, bool markedOnly, bool children, const OpenContext& ctx);
// mmDhinFClick: tag 0/1 sires/dams of all horses, 10/11 of the marked ones.
void DispParentsInKettoSearch(SumaList& list, int tag, const OpenContext& ctx);
// mmDispBrothersClick: every horse's main siblings in list order (with its
// own key first when `withSelf`), behind the progress bar and the stop
// button. Empty when stopped or none was found.
std::string CollectMainSiblings(SumaList& list, bool withSelf, const SumaBusy& busy);
// mmScanMotherClick: the dams' lines to a new horse search by name.
void ScanMothersOfList(const SumaList& list, const OpenContext& ctx);

// The race list of the race ids or keys, in order; nothing for none.
void OpenRaceList(const std::vector<std::string>& races, const OpenContext& ctx);
// mmScanRaceClick: the tag of "特定時期のレース一覧".
void OpenAgeSeasonRaces(const SumaList& list, int tag, const OpenContext& ctx, const SumaBusy& busy);
// mmDispRacesClick: tags 0-9 (odd: marked horses), 10 and 12; tags 0-3
// ask for the number of races first.
void OpenPatternRaces(SumaList& list, int tag, const OpenContext& ctx, const SumaBusy& busy);
// mmDlogCheckUmaClick: tags 0, 1, 10, 11, 20, 21.
void OpenCheckHorseRaces(const SumaList& list, int tag, const OpenContext& ctx);

// mmMakeVDenClick: tag 0 all horses, 1 the marked ones.
void MakeVirtualCardOfList(const SumaList& list, int tag, const OpenContext& ctx);
// mmDispHanroClick: tag 0 all horses, 1 the marked ones, over the 7 days
// up to today.
void OpenHanroOfList(SumaList& list, int tag, const OpenContext& ctx, const SumaBusy& busy);
// pmAllBrothersClick: the offspring list of the horse's dam.
void DispDamOffspringOf(const TXuma& horse, const OpenContext& ctx);

}  // namespace zelq
