#pragma once
// "外部指数ファイルへのアクセスチェック" of the race card: the shared access
// report (userdata/external_index_access.h) for a card slot, with the card's
// own switch, runners and hints.

#include <string>

#include "userdata/external_index_access.h"

namespace zelq {

class RaceCard;

// The report of card slot `slot` (0 to 3), every line ending with CR LF. It
// loads the slot's definition into the index reader's work slot.
std::string ExtIndexAccessReport(RaceCard& card, int slot, const SystemNameSource& system);
// Builds the report and shows it in the data dump window.
void CheckExtIndexFile(RaceCard& card, int slot, const SystemNameSource& system = HostSystemName());

}  // namespace zelq
