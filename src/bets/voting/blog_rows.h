#pragma once
// The vote history dialog "投票履歴" without its widgets: which lines of the
// history it lists and the texts of its cells and details label. Lines are
// those of app/bet_log.h; a line may be short or hold an unknown letter
// (another edition wrote it, or it was cut), and every text copes with that.

#include <string>
#include <string_view>
#include <vector>

namespace zelq {

// The indexes of the listed lines, oldest first: every line, or with
// `lastDayOnly` those whose first 8 characters equal those of the last line.
std::vector<int> BlogRows(const std::vector<std::string>& lines, bool lastDayOnly);

// The account (0-2) of a line's kind letter, -1 for none (Y, "?", short).
int BlogLineAccount(std::string_view line);

// Column 0: "%2d/%2d %2d:%2.2d" of the time stamp, " -日時不明-" for a line
// shorter than 12.
std::string BlogDateText(std::string_view line);
// Column 1: the account's name (form 0), empty for other letters.
std::string BlogAccountText(std::string_view line);
// Column 2: "◆投票", "◆前日", "◆前々", "◆無効", "◆不明" or "-不明-".
std::string BlogKindText(std::string_view line);
// Column 3: count, stake in yen, race (or "【WIN5】 ") and the receipt of an
// accepted line; a Y or unknown line's text from position 14; "不明" for a
// line shorter than 13.
std::string BlogContentText(std::string_view line);
// The grid's column widths at a panel width: 13, 6, 7 and 30 units (the
// grid font size) + 4 each, the last then widened to the panel less the
// other three, the scroll bar, the column count and 3, unless that leaves
// it below 20.
std::vector<int> BlogColumnWidths(int panelWidth, int unit, int scrollBarWidth);
// The details label of a line: kind, account, date, CR LF and content.
std::string BlogDetailText(std::string_view line);

}  // namespace zelq
