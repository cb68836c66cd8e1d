#pragma once
// The length of the boxes a name is typed into. The longest name the store
// keeps (a breeder's, 36 full-width characters) fits with room to spare; a
// long text pasted into such a box keeps its first characters, so the box
// never has to lay out (and its search never has to read) a text of
// megabytes.

#include <QComboBox>
#include <QLineEdit>

namespace zelq {

inline constexpr int kNameInputChars = 64;

// REQUIRES: `box` is editable.
inline void LimitNameInput(QComboBox* box) { box->lineEdit()->setMaxLength(kNameInputChars); }

}  // namespace zelq
