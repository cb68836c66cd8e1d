#pragma once
// The widgets and opener of the bet memo window's odds, link, output and
// side-piece commands (bet_memo_window_links.cpp, bet_memo_window_outputs.cpp). A child
// object of the window: it goes with it.

#include <QObject>
#include <QPointer>
#include <array>
#include <memory>

#include "screens/betmemo/bet_memo_import.h"
#include "screens/betmemo/ui/bet_memo_window.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QToolButton;
class QWidget;

namespace zelq {

class RaceCard;

// Drops `menu` down below `button` (at the cursor without one).
void PopupBelow(QMenu* menu, QWidget* button);
// Every panel label under `root` as wide as its text and its longest text
// in the font it has now.
void FitPanelLabels(QWidget* root);

struct TfmPmem::LinkParts : QObject {
  explicit LinkParts(QObject* parent) : QObject(parent) {}
  // The card while it lives (its life token expires with it).
  RaceCard* Card() const;

  RaceCard* card = nullptr;
  std::weak_ptr<const char> cardAlive;
  QPointer<QWidget> owner;
  QMenu* oddsSources = nullptr;
  QMenu* realtime = nullptr;
  QMenu* textOut = nullptr;
  std::array<QAction*, 3> markedOnly{};  // the "(マークのみ)" items that hide
  QAction* expandOne = nullptr;
  QAction* showOne = nullptr;  // "この一括購入目の内容を確認する(&V)"
  QToolButton* resultButton = nullptr;
  // The tool buttons the keys' menus drop below: "ｵｯｽﾞ読" (Shift+F4's
  // odds sources) and "出力" (F8).
  QToolButton* readOdds = nullptr;
  QToolButton* textOutButton = nullptr;
  std::array<QToolButton*, 3> raceMarks{};
  QWidget* commentPanel = nullptr;
  QLineEdit* comment = nullptr;
  QWidget* multiStrip = nullptr;
  QLabel* multiText = nullptr;
  // The tickets brought in from outside (bet_memo_window_imports.cpp).
  PmemImport import;
  QAction* pasteClip = nullptr;
};

}  // namespace zelq
