#pragma once
// The outputs of the race profit-and-loss search as texts: the race CSV and
// the ticket CSV, the CSV of the user's items, the highest payouts per bet
// type, the totals text and the bought horses handed to the race list. They
// follow the display order and the bet-type choice.

#include <string>
#include <vector>

#include "bets/plsearch/plog_screen.h"

namespace zelq {

inline constexpr int kPlogCsvItems = 26;  // items 00-25 of the user's CSV
// Items 00-17 chosen: the item dialog's start when the setting is empty.
inline constexpr const char* kPlogCsvItemsDefault =
    "100101102103104105106107108109110111112113114115116117";

// "レースID,レース名,...,最高配当額".
std::string PlogRaceCsvTitle();
// One race line: 20 fields, each followed by a comma.
std::string PlogRaceCsvLine(const PlogScreen& s, const TPlogData& row);
// The race CSV of the rows in display order, each with its line end; only
// the rows that pass the race-limit filter when `passingOnly`. *written
// counts the races.
std::string PlogRaceCsvText(const PlogScreen& s, bool passingOnly, bool title, int* written);
// The ticket CSV ("TITLE" header of the bet store) likewise.
std::string PlogTicketCsvText(const PlogScreen& s, bool passingOnly, bool title, int* written);

// The item numbers chosen in a [PSUM] CsvOutFieldFlag text, in order: at
// most 255 entries, numbers above 25 skipped.
std::vector<int> PlogCsvItems(const std::string& setting);
std::string PlogCsvItemName(int item);
std::string PlogCsvItemValue(const PlogScreen& s, const TPlogData& row, int item);
// The user's CSV, lines joined by `sep`, the names first when `title`.
std::string PlogUserCsvText(const PlogScreen& s, const std::vector<int>& items, char sep,
                            bool title, bool passingOnly);

// "yymmdd kai-place-day %2dR %-12s surface%4d winner".
std::string HighScoreRaceText(const TPlogData& row);
// "◆的中最高配当一覧\r\n\r\n" and a line per bet type with a hit, or "データ無し".
std::string HighScoreText(const PlogScreen& s);
// The totals labels under their captions, for the clipboard.
std::string SummaryText(const PlogScreen& s);

// The horses of the passing rows with win (`place` false) or place tickets:
// the work data "<race key><horse %2.2d><stake %8d>".
std::vector<std::string> PlogBoughtHorses(const PlogScreen& s, bool place);

// mmPmemOutCSVClick: the race CSV (or the ticket CSV) to a file asked for,
// with its title line while [PSUM] character 8 is on; "(選択レース)" only
// the passing rows. "出力するレースがありませんでした" when no race was written.
bool mmPmemOutCSVClick(const PlogScreen& s, bool tickets, bool passingOnly);
// "　[設定] ユーザー設定CSV形式出力の項目の設定": the item dialog over the 26
// items from [PSUM] CsvOutFieldFlag (or items 00-17); a confirmed choice is
// stored there.
bool ChoosePlogCsvItems();
// pmPlogOutCCsvClick: the user CSV of the chosen items to a file asked for.
bool pmPlogOutCCsvClick(const PlogScreen& s, bool passingOnly);

}  // namespace zelq
