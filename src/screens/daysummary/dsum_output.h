#pragma once
// The day summary's output menu as the core carries it out: every item's
// tag goes to its writer through one dispatcher, which asks the file (or
// takes the clipboard's work file), opens it and hands it to the writer of
// the kind. Kinds whose writer is not built yet say so in one message.
//
// Tags: kind = tag mod 100; tags 100-199 put the output on the clipboard.
// Kinds 0-9 and 40 formatted text, 10-39 HTML, 50 the day CSV, 60-63 race
// comment and mark exports, 68 and 69 race ids, 70-89 screen-image CSV.

#include <functional>
#include <string>

namespace zelq {

class DaySummary;

// Sets (true) and clears the hourglass around a writer.
using DsumBusyCursor = std::function<void(bool)>;

// The name the file dialogs offer for output kind `kind` of the day (-1 to
// -3: the comparison tables): the text output folder + "SK" (the lists) or
// "ST" (the tables) + "yymmdd" + ".TXT", ".HTM" or ".CSV" by kind.
std::string DsumOutputFileName(const DaySummary& d, int kind);

// True for the output kinds the menus hold; any other tag writes nothing.
bool DsumIsOutputKind(int kind);

// The output menu item of `tag`: "データがありません" when no race is shown,
// else the file asked by the kind's dialog and title (an empty name stops),
// opened with the append-or-overwrite question, and the kind written into
// it. With the clipboard the work file TempFileName1() takes the output,
// which then goes onto the clipboard, and the work file is deleted.
void DsumTextOutS(DaySummary& d, int tag, const DsumBusyCursor& busy);

// The comparison table of `tag`: 0 "配当データ", 1 "ワイドと馬連オッズの対比表",
// 2 "馬単・表裏と馬連の対比表", written to a text file asked with the title +
// "の出力ファイル名の指定". An empty display list writes the heads alone.
void DsumOutText(DaySummary& d, int tag, const DsumBusyCursor& busy);

}  // namespace zelq
