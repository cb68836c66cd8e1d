#pragma once
// The texts of a ticket (code page 932): a short text for narrow grid
// cells, a fixed-width text for aligned lists and logs, a full-width text
// for HTML tables, the bare combination, and the long text of a multi
// ticket with its horses and cost. The single-ticket builders give an empty
// text for a first horse of 0 and for a code they do not know; multi codes
// give a fixed name whatever the horses.

#include <cstdint>
#include <string>
#include <string_view>

namespace zelq {

std::string ShortTicketText(int betType, int h1, int h2, int h3);
std::string FixedTicketText(int betType, int h1, int h2, int h3);
std::string WideTicketText(int betType, int h1, int h2, int h3);
std::string TicketCombinationText(int betType, int h1, int h2, int h3);

// Mode 0: name, cost + CR LF, horses; 1 name, cost, horses; 2 name; 3 cost;
// 4 horses; 5 name and horses. Cost: " [全<points>点x<amount x 100>円=計<total>円] ".
// A formation spec shorter than 60 characters, or a box or axis spec shorter
// than 24, shows "エラー" for its horses.
std::string MultiTicketText(int mode, int betType, std::string_view multiSpec, int points,
                            int64_t amount);

// A set of bet types (bit n for bet type n, 0 win to 7 trifecta), from win
// to trifecta: style 0 the shortest names ("単 馬 ３複"), 1 the longer ones
// ("単 馬連 ３複"), 2 and 3 those names in brackets ("[単][馬連][３複]");
// trimmed, and empty for another style.
std::string BetTypeSetText(unsigned set, int style);

}  // namespace zelq
