#pragma once
// The small modal input dialogs of the common set: age range, range, value,
// two names, one choice of several, a one-line input box and the
// pace-change index range. Each runs modally and hands its values back only
// when confirmed. Object names let tests and help find the parts.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/common_dialogs.h"

class QWidget;

namespace zelq {

// "検索対象世代の選択": two ages 2..20.
bool RunAgeRangeDialog(QWidget* parent, int* minAge, int* maxAge);
// "範囲入力" over RangeInputModel: the refusal of OK is shown below the values.
bool RunRangeInputDialog(QWidget* parent, RangeInputRequest& request);
// "値の入力" (with the request's title) at its last position.
bool RunValueInputDialog(QWidget* parent, ValueInputRequest& request);
// "名前の指定": the result index, 0 when confirmed and -1 when cancelled.
// For a sire name (kind 1) "種牡馬リストから選択" puts the name the sire
// picker gives into the name box, once the picker is registered.
int RunNamesDialog(QWidget* parent, int kind, std::string* name1, std::string* name2);
// The sire picker registers how it is shown: the picked sire's name, empty
// when none was picked.
void SetNamesDialogSirePicker(std::function<std::string(QWidget* parent)> pick);
// "項目選択", its lines as radio buttons: the chosen index, -1 when cancelled
// or when none was chosen. Enlarged when the stored switch of
// `enlargeScreen` (dialog_enlarge.h) is on.
int RunItemChoiceDialog(QWidget* parent, std::string_view caption, std::string_view prompt,
                        const std::vector<std::string>& items, int defaultIndex,
                        int enlargeScreen = 0);
// A one-line input box.
bool RunInputBox(QWidget* parent, std::string_view title, std::string_view prompt,
                 std::string* text);
// "PCI別集計レンジの指定": a value 0..255; the value unchanged when cancelled.
bool RunPciRangeDialog(QWidget* parent, PciRange& range, bool enlarged);

}  // namespace zelq
