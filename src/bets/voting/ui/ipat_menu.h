#pragma once
// The IPAT menu "pmIpatMenu" that the main tool bar's " IPAT" (`tbnIpat`)
// drops down, the main menu's "IPAT機能メニューの表示", the developer's
// login item, and the vote sender's installation.

class QMenu;
class QWidget;

namespace zelq {

class ScreenRegistry;

// The menu with its items, its pop-up rules applied on every showing.
QMenu* MakeIpatMenu(QWidget* parent);

// Installs the voting browser as the vote sender, the tool button and the
// menu commands.
void RegisterIpatVoting(ScreenRegistry& registry);

}  // namespace zelq
