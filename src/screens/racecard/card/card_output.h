#pragma once
// The race card's single output entry and the dispatcher of its output menu.
// An output kind (CardOutputKind) selects one output; it is the tag of the
// menu item and the number the race-day menu's bulk outputs pass:
//   0 formatted text, 1 VLX text, 5 horse marks, 12 KOL comments,
//   16 finish counts, 98 standard-time rating, 99 plain VLX (this folder's
//   formatted texts); 2, 6-11, 13, 40 CSV; 3, 14, 15, 17, 18, 100 HTML;
//   70 the newspaper-style PDF; 4 and 300-320 rankings; 150-249 bulk horse
//   data; 400-499, 550, 551, 600-699 screen images; 51, 52 developer CSV.
// Kinds whose writer is not in this build write nothing.

#include <string>

namespace zelq {

class OutputTextFile;
class RaceCard;

enum class CardOutputDialog { kNone, kText, kCsv, kHtml, kPdf };

// The file dialog and the title text of a kind of the output menu; kNone and
// an empty title for the kinds reached only by the bulk outputs.
// The output kinds of the menu (the tags) by their numbers, named after their
// titles; the bulk ranges (150 and above) carry their value in the kind.
// clang-format off
enum CardOutputKind : int {
  kCardOutText = 0, kCardOutVlxText = 1, kCardOutCsv = 2, kCardOutHoseiHtml = 3,
  kCardOutRankingText = 4, kCardOutMarksText = 5, kCardOutAllRunsCsv0 = 6, kCardOutAllRunsCsv1 = 7,
  kCardOutAllRunsCsv2 = 8, kCardOutAllRunsCsv3 = 9, kCardOutAnalysisCsv = 10,
  kCardOutAnalysisVlxCsv = 11, kCardOutKolText = 12, kCardOutDosuCsv = 13,
  kCardOutPedigreeHtml = 14, kCardOutPedigreeTypeHtml = 15, kCardOutDosuText = 16,
  kCardOutHoseiMarksHtml = 17, kCardOutClassChakuMarksHtml = 18, kCardOutAllRunsCsvUser = 40,
  kCardOutVlxDevCsv = 51, kCardOutVlaDevCsv = 52, kCardOutPdf = 70, kCardOutStdTimeText = 98,
  kCardOutVlxPlainText = 99, kCardOutVlxHtml = 100,
};
// clang-format on

struct CardOutputKindInfo {
  CardOutputDialog dialog = CardOutputDialog::kNone;
  std::string title;
};
CardOutputKindInfo CardOutputKindOf(int kind);

// True when this build writes the kind (the menu enables only these).
bool CardOutputWritten(int kind);

// Writes one kind to an open file. `firstOfSeries` (titles once per file) and
// `bulk` (HTML without page head and foot) come from the bulk outputs.
void WriteCardOutput(RaceCard& card, OutputTextFile& file, int kind, bool firstOfSeries, bool bulk);

// The output menu's item: refuses the PDF for 100 runners or more, asks the
// file (with the same-name question), writes, closes. True when written.
bool CardOutputClick(RaceCard& card, int kind);

// "仮想出馬表形式出力(&V)": the virtual-card text into a file of the user's
// choice. True when written.
bool WriteVirtualCardFile(RaceCard& card);

}  // namespace zelq
