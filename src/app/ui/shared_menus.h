#pragma once
// The shared pop-up menus and menu helpers that many screens use: the
// clear/enter items of a choice menu, the horse, race and horse-variable
// link items, the external-index item range, the selection menu of
// multi-select lists and the two check-type menus. Item rules live in
// app/menu_models.h and foundation/link_menus.h.

#include <QMenu>
#include <functional>
#include <string_view>

#include "foundation/color.h"

class QListWidget;

namespace zelq {

struct UmaTemplateData;

// The tag of a menu item (its QAction's data).
int ActionTag(const QAction* action);

// When the menu has items: a separator, "クリア(&C)" (tag -2) and "入力(&E)"
// (tag -1), which call `onClick` with their tag as the menu's other items do.
void AppendClearEnterItems(QMenu* menu, const std::function<void(int tag)>& onClick);

// Rebuilds the horse link items between the items named "ILinkUmaDummyS" and
// "ILinkUmaDummyE" (or "ILinkUmaDummyS1"/"ILinkUmaDummyE1") for the name;
// an empty name only removes them.
void BuildUmaLinkMenu(QMenu* menu, std::string_view name);
// Inserts the race link items for the key at the position (replacing those
// inserted before) and gives their number.
int BuildRaceLinkMenu(QMenu* menu, int position, std::string_view key18);
// Replaces the items from the position to the end with the horse-variable
// links of the horse.
void BuildUmaVarLinkMenu(QMenu* menu, int position, const UmaTemplateData& horse);

// Removes the items between "ExtIndexDummyS" and "ExtIndexDummyE"; the
// position after "ExtIndexDummyS" when there are definitions, else -1 (also
// when a marker is missing).
int ClearExtIndexMenu(QMenu* menu, bool hasDefinitions);

// "全て選択する(&S)", "全ての選択を解除する(&C)", "全ての選択状態を反転させる(&R)"
// for a multi-select list; `changed` (the list's click handler) follows each.
QMenu* MakeListSelectMenu(QListWidget* list, std::function<void()> changed);

// The jockey (kind 0) or trainer (kind 1) check-type menu for a name and
// code: a choice sets the check mark of that code.
QMenu* MakeKCCheckTypeMenu(QWidget* parent, int kind, std::string_view name, int code);

// The colour swatch of a menu item drawn in a type's colour.
QIcon ColorSwatchIcon(Color c);

// The 36 check-horse types; `chosen` gets the type.
QMenu* MakeCheckHorseTypeMenu(QWidget* parent, std::function<void(int type)> chosen);

}  // namespace zelq
