#pragma once
// The batch bet list written to a file in the order shown: formatted text
// of tickets and amounts (tag 0, with totals), with odds (4), with odds and
// payouts (5), or one bet CSV line per line (3). Code page 932, CR LF.

#include <string>

#include "bets/fo_read.h"

namespace zelq {

// The output of a tag as text; empty for an unknown tag.
std::string FoReadOutputText(const FoReadList& list, int tag);

// "買い目出力": asks the file (CSV: "FF" + yymmdd + ".TXT" in the text output
// folder by default) and writes the output of the tag; false when nothing
// was written.
bool WriteFoReadOutput(const FoReadList& list, int tag);

}  // namespace zelq
