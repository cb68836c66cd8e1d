#pragma once
// The text under the cursor of a list or grid, cleaned to a name
// (NameFromCellText): what screens copy, search for and drag, and the
// most-recently-used list of a combo box.

#include <string>
#include <string_view>

class QComboBox;
class QWidget;

namespace zelq {

// The current cell of a table, the current item of a list (only the first
// 18 bytes for the list named "clbxTTDS"), the text of a label or of a frame
// that shows one (its first "&&" made "&"); empty for other widgets.
std::string GetFocusedControlText(const QWidget* control);

// Sets the text and puts it first in the combo box's list: the first item
// equal to it without ASCII case moves to the top unchanged, otherwise the
// text is inserted there. An empty text changes nothing.
void ComboMruPush(QComboBox* combo, std::string_view text);

}  // namespace zelq
