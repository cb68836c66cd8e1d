#pragma once
// The bet entry dialog used as a ticket-mark picker (the batch bet list's
// ticket-mark commands): its mark list by source, the mark a typed line
// gives, and its settings. The window is bets/ui/tfm_ent_focus.h.

#include <string>
#include <string_view>
#include <vector>

namespace zelq {

// The no-mark token the picker returns for "(無し)".
inline constexpr std::string_view kNoTicketMark = "!|";

// The sources of the mark list (cbxMarkType): "初期値", "馬印１".."馬印３".
std::vector<std::string> TicketMarkSources();
// The list's entries: "(無し)", then one entry per 2-byte mark of the
// source (0: the fixed marks, 1-3: the marks of horse-mark set 1-3).
std::vector<std::string> TicketMarkChoices(int source);
// What an accepted entry gives: entry 0 the no-mark token, another its
// mark; -1 (none chosen): the typed line cut to its first 2 bytes, trimmed.
std::string PickedTicketMark(int entry, int source, std::string_view typed);

// [PMEM] WindowFlag: the list's source (character 28, 0-3) and its view
// (character 10: 0 the list, 1 the input line only).
int TicketMarkSource();
void SetTicketMarkSource(int source);
int TicketMarkView();
void SetTicketMarkView(int view);

}  // namespace zelq
