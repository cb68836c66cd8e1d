#pragma once
// The two surveys of the race-history index check dialog (TfmAURX): the
// sizes of each generation's horse index and race-history files, and the
// local-racing result files of every month since 1980. Both clear the memo
// and write their lines into it; they read only file sizes.

#include "settings/aurx_memo.h"

namespace zelq {

// TfmAURX.spbScanFileSizeClick: the "FromDate : " line, then for each age
// low..high (none when high < low) the horse count of the birth year's
// index files and the sizes of its race-history files that exist.
void ScanAurxFileSizes(AurxMemo& memo, int low, int high);

// TfmAURX.pmScanLoSeiClick: with tag 0 a line per month and local
// racecourse that has a race file, with tag 1 only the year totals; the
// grand total at the end. The main progress bar runs over the months.
void ScanAurxLocalResults(AurxMemo& memo, int tag);

}  // namespace zelq
