#pragma once
// Lists loaded from files and handed to a list screen: work data of races
// (runner key + data) for the race history screen, work data of horses
// (horse key or name, ",", data) for the horse search, and race-id lists
// for the race history screen in race-list mode. Nothing is stored. Texts
// are code page 932.

#include <string>
#include <vector>

#include "app/open_request_base.h"

namespace zelq {

// The entries of the lines: a 10-character runner key followed directly by
// the field after the id (14-character ids completed by the calendar,
// 18-character ids made race keys).
std::vector<std::string> RaceWorkDataEntries(const std::vector<std::string>& lines);

// The entries of the lines: a katakana horse name or an 8-character horse
// key, ",", the field after it; the first field of fields 0-3 that gives an
// entry with data ends the line.
std::vector<std::string> UmaWorkDataEntries(const std::vector<std::string>& lines);

// The race keys (8 characters: every runner of the race; 10: one runner)
// of a race-id list, one per line that holds an id. The first race id
// without horse number shows that all runners of such races are searched.
std::vector<std::string> RaceIdListKeys(const std::vector<std::string>& lines);

// The menu commands: each asks for the file and opens its list screen.
void mmLoadWorkDataRClick(const OpenContext& ctx);
void mmLoadWorkDataUClick(const OpenContext& ctx);
void mmDlogScanByRaceIDListClick(const OpenContext& ctx);

}  // namespace zelq
