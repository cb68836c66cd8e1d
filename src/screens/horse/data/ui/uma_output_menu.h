#pragma once
// The horse data window's output pop-up menu "pmOutUD" (F8).

class QMenu;
class QWidget;

namespace zelq {

class UmaDataScreen;

// The menu, owned by `parent`; its items act on `screen`.
QMenu* BuildUmaOutputMenu(QWidget* parent, UmaDataScreen& screen);

}  // namespace zelq
