#pragma once
// The race card window's controls around its figures: the finish counts'
// rate buttons and local-runs option (plDosuMode, shown with the finish-count
// tabs), the course map ("コース図" and a double click on the distance panel)
// and the external-index settings item.

#include <functional>

#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QMenuBar;

namespace zelq {

class RaceCard;

class CardDosuModePanel : public QWidget {
 public:
  // `reselectTab` is the window's: the tab is drawn again with the counts
  // recomputed.
  CardDosuModePanel(RaceCard& card, std::function<void()> reselectTab, QWidget* parent);

 private:
  void OptionsChanged();

  RaceCard& card_;
  std::function<void()> reselectTab_;
  QButtonGroup* rates_;
  QCheckBox* ckbDosuNotLocal_;
};

// Adds "コース図" to "検索(&S)" and "外部指数の設定(環境設定)" to "表示(&V)" of
// the card's menu bar, and opens the course map on a double click on
// `distancePanel`.
void AddCardIndexMenus(QWidget* window, RaceCard& card, QMenuBar* bar, QLabel* distancePanel);

}  // namespace zelq
