#pragma once
// The day summary written as formatted text: the eleven lists of the output
// menu (kinds 0-9 and 40) and the three payout comparison tables. Each
// writer appends code page 932 lines ending in CR LF to `out`; the output
// menu (dsum_output.h) puts them into the chosen file or onto the clipboard.
// Every writer works on the displayed races in screen order.

#include <string>

namespace zelq {

class DaySummary;

// The list kinds of the output menu.
namespace dsum_text_kind {
inline constexpr int kPayouts = 0;        // "配当一覧"
inline constexpr int kWinners = 1;        // "１着馬一覧"
inline constexpr int kJockeys = 2;        // "１～３着・騎手一覧"
inline constexpr int kTrainers = 3;       // "１～３着・調教師一覧"
inline constexpr int kSires = 4;          // "１～３着・種牡馬一覧"
inline constexpr int kBalance = 5;        // "本日収支一覧"
inline constexpr int kComments = 6;       // "レースコメント一覧"
inline constexpr int kByPopularity = 7;   // "単勝人気順データ"
inline constexpr int kByFinish = 8;       // "着順データ"
inline constexpr int kByNumber = 9;       // "馬番順データ"
inline constexpr int kBalanceHits = 40;   // "本日収支一覧2"
}  // namespace dsum_text_kind

// Appends list `kind` (0-9 or 40): title block, the races the kind lists,
// closing block. Kind 4 looks up and keeps the sire names still unknown.
// Kinds 50, 60-63, 68 and 69 are the CSV files of dsum_csv_output.h, their
// fields separated by tabs with `tab`. False (nothing written) for any
// other kind.
bool WriteTextOutput(DaySummary& d, std::string& out, int kind, bool tab = false);

// The comparison tables: "配当データ" (every race), "ワイドと馬連オッズの対比表"
// (the races that sold wide) and "馬単・表裏と馬連の対比表" (the races with an
// exacta payout).
void WritePayoutDataTable(const DaySummary& d, std::string& out);
void WriteWideUmarenTable(const DaySummary& d, std::string& out);
void WriteUmatanUmarenTable(const DaySummary& d, std::string& out);

}  // namespace zelq
