#pragma once
// The day summary's twelve HTML pages (tags 10-21 of the output menu): one
// table of the displayed races, each page a list of two-digit column codes
// with their header and cell rules. Texts from the data and the user (race
// names, horse names, comments) are escaped where they are inserted.

#include <string>

namespace zelq {

class DaySummary;

// The HTML page kinds of the output menu.
namespace dsum_html_kind {
inline constexpr int kPayouts = 10;       // "配当一覧"
inline constexpr int kWinners = 11;       // "１着馬一覧"
inline constexpr int kJockeys = 12;       // "１～３着 騎手一覧"
inline constexpr int kTrainers = 13;      // "１～３着 調教師一覧"
inline constexpr int kSires = 14;         // "１～３着 種牡馬・母父馬一覧"
inline constexpr int kSireTypes = 15;     // "１～３着 種牡馬・母父馬タイプ一覧"
inline constexpr int kComments = 16;      // "レースコメント一覧"
inline constexpr int kByPopularity = 17;  // "単勝人気順"
inline constexpr int kByFinish = 18;      // "着順"
inline constexpr int kByNumber = 19;      // "馬番順"
inline constexpr int kSales = 20;         // "単複売上比一覧"
inline constexpr int kTop3 = 21;          // "１～３着馬一覧"
}  // namespace dsum_html_kind

// Appends the page of `tag` (10-21) to `out`, CR LF lines; false (nothing
// written) for any other tag. Looks up and keeps the sire names still
// unknown of the pages that show them.
bool WriteHtmlOutput(DaySummary& d, std::string& out, int tag);

}  // namespace zelq
