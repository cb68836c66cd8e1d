#pragma once
// The race list's hand-off to the bet simulation: bet lines built from the
// listed runners (every runner on its own, or boxes of the runners of one
// race that stand together), or the listed races for one bet kind. Command
// codes are the menu items' tags: the remainder by 100 is the bet kind, the
// hundreds digit 1 takes marked rows only.

#include <string>
#include <vector>

#include "app/open_request_base.h"
#include "store/os_ud.h"

namespace zelq {

// The bet lines of rows first..last for command `tag`, sorted, each once:
// race id + ",0," + bet kind + "," + horse numbers joined by ",".
std::vector<std::string> SimxBetLines(const std::vector<OS_UD>& rows, int first, int last, int tag);
// The race ids of rows first..last for command `tag`, sorted, each once.
std::vector<std::string> SimxRaceIds(const std::vector<OS_UD>& rows, int first, int last, int tag);

// The commands over the aggregation range (`inRange` false: nothing
// happens): they hand the lines or the races to the bet simulation.
void mmSimxClick(const std::vector<OS_UD>& rows, bool inRange, int first, int last, int tag, const OpenContext& ctx);
void mmSimxAllClick(const std::vector<OS_UD>& rows, bool inRange, int first, int last, int tag,
                    const OpenContext& ctx);

}  // namespace zelq
