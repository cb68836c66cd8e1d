#pragma once
// The results window's menu "この画面の設定(&C)": its display options, each
// a tick item over a character of [SEISEKI] "WindowFlag", stored at once
// and acted on by the window (TfmDsei::DisplayOptionChanged).

class QMenu;

namespace zelq {

class TfmDsei;

void AddResultsDisplayOptions(TfmDsei& w, QMenu& options);

}  // namespace zelq
