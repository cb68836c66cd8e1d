#pragma once
// The entries of a phrase menu (定型文) put into a menu: in columns when a
// "--" line of the phrase list breaks them, else as plain items.

#include <functional>

#include "userdata/comment_editor_model.h"

class QMenu;

namespace zelq {

// Separators are made here; `add` makes the item of a phrase (or of the
// "none" line) in the menu or column it is given.
void AddTemplateMenuEntries(QMenu* menu, const TemplateMenu& built,
                            const std::function<void(QMenu* into, const TemplateMenuEntry& entry)>& add);

}  // namespace zelq
