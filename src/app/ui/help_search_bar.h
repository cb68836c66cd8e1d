#pragma once
// The main window's help search (app/help_search.h): a keyword box and a
// sentence box, each with its history as its drop-down list and a "検索"
// button (Enter in the box does the same), on a tool bar of their own.

class QMainWindow;

namespace zelq {

void AddHelpSearchBar(QMainWindow& window);

}  // namespace zelq
