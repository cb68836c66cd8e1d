#pragma once
// The race list window's same-item scans ("↓方向同項目検索" F2,
// "↑方向同項目検索" Shift+F2 and their buttons), the finish-count and
// position options of "表示(&V)" ([DLOG] "WindowFlag" characters 4 and 5)
// and "馬データ検索で一覧", which hands the horses of a horse tally to the
// horse search.

class QLayout;
class QMenuBar;

namespace zelq {

class TfmDlog;

// The menu items, the option pairs and the buttons (scans in the tool row,
// "馬データ検索で一覧" beside the minimum race count).
void BuildDlogScanOptions(TfmDlog& w, QMenuBar* bar, QLayout* tools);

// spbScanNextClick / spbScanBackClick on the focused list grid (the left,
// else the previous-run, else the main grid).
void DlogScanSameItem(TfmDlog& w, bool down);

// mm4DosuClick (4 or 6 counts) and mmDispKakuteiClick.
void DlogSetDosuCols(TfmDlog& w, int cols);
void DlogSetDispKakutei(TfmDlog& w, bool kakutei);

// spbToSumaClick.
void DlogToSuma(TfmDlog& w);

}  // namespace zelq
