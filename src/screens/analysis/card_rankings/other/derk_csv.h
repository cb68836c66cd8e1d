#pragma once
// The rankings' fixed-item CSV: 56 fields a runner, the same on every tab,
// one line per row of the list in the order the screen shows them.

#include <string>

namespace zelq {

class DerkRanking;
class OutputTextFile;

// The title line of the fixed-item CSV (without CR LF).
const std::string& DerkFixedCsvTitle();
// The line of grid row `gridRow` (without CR LF); empty outside the rows.
std::string DerkFixedCsvLine(DerkRanking& m, int gridRow);
// WriteFixedCsv: the title line when "項目名を付加する" is on, then one line a
// row of the list, each ended by CR LF.
std::string DerkFixedCsvText(DerkRanking& m);
void WriteFixedCsv(DerkRanking& m, OutputTextFile& file);
// "その他ランク・CSV形式出力(項目固定)": a CSV file chosen (an existing one
// appended or overwritten as the user answers), written and closed. False
// when cancelled or not written.
bool OutputFixedCsv(DerkRanking& m);

}  // namespace zelq
