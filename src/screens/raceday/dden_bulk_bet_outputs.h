#pragma once
// "<<買い目・その他一括出力>>" of the race-day menu's bet and odds pop-up: the
// bet tickets the user keeps for the chosen races of the shown day, read
// from the month's bet memo file race by race and written into one file in
// one of the forms of bets/bet_outputs.h: the PAT bet text (0), the ticket
// list (1), the ticket CSV (2), the ticket HTML tables (3, dden_fo_list_html.h)
// and the WARS text with a heading per racecourse.

#include <string>
#include <string_view>

namespace zelq {

class TDden;
struct RaceDay;
struct RaceTable;

// The forms of "買い目 &PatBet形式" to "買い目 CSV形式(&F)" (the menu tags).
inline constexpr int kBetFormPatBet = 0;
inline constexpr int kBetFormList = 1;
inline constexpr int kBetFormCsv = 2;
inline constexpr int kBetFormHtml = 3;

// Offers the races of the day: a race with bet data chosen (a cancelled one
// only choosable), a race without none not choosable, with the note
// "買い目データが無いレースは出力されません". False (nothing prepared) when no
// race has bet data.
bool PrepareBetSelection(TDden& menu);

// The default file of a form: the PAT bet day file (the PAT bet folder, else
// the bet memo folder, + the PatBetDayFName template of the day, else
// yymmdd + ".BET"), "FL", "FF", "FH" + yymmdd in the text output folder.
std::string BulkBetFileName(int form, std::string_view date8);

// The racecourse heading of the WARS form (between two rule lines).
std::string WarsHeading(const RaceTable& row, std::string_view date8);

// The menu items of the forms 0 to 3, and "買い目 &WARS形式".
void OutputDayBets(TDden& menu, int form);
void OutputDayWarsBets(TDden& menu);

}  // namespace zelq
