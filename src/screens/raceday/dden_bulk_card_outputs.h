#pragma once
// "出馬表一括出力" (F8) of the race-day menu: the race cards of the races
// chosen in the race selection written into one file, each race by a hidden
// race card in the chosen output kind (the card's own writer). The kind is
// the menu item's number; this file holds what the menu adds around the
// card: the kind's default file and dialog, which races are offered, the
// page head and foot of the HTML kinds, the title line of the analysis CSV,
// the race loop with the wait window and its "中断", and the closing message.

#include <string>
#include <string_view>
#include <vector>

#include "screens/racecard/card/card_output.h"

namespace zelq {

class OutputTextFile;
class TDden;
class WaitSession;

// The default file's prefix and extension of a kind ("DN", ".TXT" for kind
// 0); false for a kind without a default file.
bool BulkCardFileParts(int kind, std::string* prefix, std::string* extension);
// The text output folder + prefix + yymmdd of the day + extension; empty for
// a kind without a default file.
std::string BulkCardFileName(int kind, std::string_view date8);
// The save dialog of a kind (text, CSV, HTML or PDF) and its title.
CardOutputDialog BulkCardDialog(int kind);
std::string BulkCardDialogTitle(int kind);
// The kinds written with a page head and foot.
bool IsBulkHtmlKind(int kind);

// Resets the menu's race selection for a kind: every race chosen except the
// jump races for kinds 1, 2, 51, 52 and 100 and, for kind 51, the newcomer
// races.
void PrepareBulkCardSelection(TDden& menu, int kind);

// The analysis CSV's title line (kinds 10 and 11, with the external index's
// columns when `extIndex`); empty for other kinds.
std::string BulkCardTitleLine(int kind, bool extIndex);

struct BulkCardResult {
  int count = 0;         // races written
  bool stopped = false;  // "中断" was pressed
};
// Writes the races (day indexes, in this order) of kind `kind` into the open
// file (or, for kind 70, the open PDF document), with the head, title line
// and foot the kind has. "中断" is looked at before each race is loaded, so
// the file holds exactly the races counted.
BulkCardResult WriteBulkCards(TDden& menu, int kind, const std::vector<int>& races, OutputTextFile& out,
                              WaitSession& wait);

// The closing message of a run.
std::string BulkCardDoneText(std::string_view file, const BulkCardResult& result);

// The menu item: race selection, file, run, message.
void OutputBulkCards(TDden& menu, int kind);

// "VLX+VLA" (developer mode): the text output folder's "KK" + yymmdd + ".CSV"
// of kind 51 and "KA" + yymmdd + ".CSV" of kind 52, each made anew, of every
// race of the day but the jump and newcomer races.
void OutputVlxVlaFiles(TDden& menu);

// The developer's formatted outputs of every race of the day (kinds 99 VLX,
// 98 VLI, 100 VLX HTML), one file per racecourse in the data folder's
// "ODATA" folder (nothing without that folder): ODATA/ + yymmdd + "%2.2d." of
// the place + extension. Kind 98 skips jump races and races of class code 15
// and below. Gives the number of races written, -1 when nothing was done
// or a file could not be written (the failure has been shown).
int WriteFormattedCardFiles(TDden& menu, int kind, WaitSession& wait);
// The menu items: the files and the message.
void OutputFormattedCards(TDden& menu, int kind);

// The caption of a ★ item: the user's tab name, else "★" + the full-width
// number (numbers above 0), else the design caption; "★" in front of a
// caption that lacks it.
std::string BulkStarCaption(std::string_view userName, int number, std::string_view designCaption);

}  // namespace zelq
