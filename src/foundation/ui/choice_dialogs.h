#pragma once
// Modal choosers of the common set: the search-text dialog, the processing
// choice when data exists already, and the race-mark chooser.

#include "foundation/common_dialogs.h"

class QWidget;

namespace zelq {

// "検索文字列の入力" with the main window's case and regular-expression
// options; "正規表現を使う" is disabled (and the setting cleared) when regular
// expressions are not available.
bool RunFindDialog(QWidget* parent, FindTextRequest& request);

// "処理の選択": the pressed button's number, 0 when closed otherwise.
int RunProcessingChoiceDialog(QWidget* parent, ProcessingChoiceRequest& request);

// "レース印の選択": the marks of the settings, "クリア" (kRaceMarkClear) and
// the default mark (kRaceMarkDefault); placed beside and/or below the anchor
// widget when asked. Below 0 when cancelled.
int RunRaceMarkDialog(QWidget* parent, bool placeBeside, bool placeBelow, QWidget* anchor);
// The user's-data subsystem installs its race-mark chooser here (same
// arguments and answers); RunRaceMarkDialog then opens it. nullptr: the
// plain list above again.
using RaceMarkDialogRunner = int (*)(QWidget* parent, bool placeBeside, bool placeBelow,
                                     QWidget* anchor);
void SetRaceMarkDialogRunner(RaceMarkDialogRunner runner);

}  // namespace zelq
