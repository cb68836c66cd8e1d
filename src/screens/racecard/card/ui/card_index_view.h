#pragma once
// The race card window's controls around its figures: the finish counts'
// rate buttons and local-runs option (plDosuMode, shown with the finish-count
// tabs), the standard-time guide of the index tabs (plVLXGuide), the course map ("コース図" and a double click on the distance panel)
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

// The standard-time guide of the index tabs (plVLXGuide): its message
// (lbNeedStMes), "基準タイムファイルをダウンロードする" and "ﾍﾙﾌﾟ(&H)".
class CardVlxGuidePanel : public QWidget {
 public:
  CardVlxGuidePanel(RaceCard& card, QWidget* parent);
  // Shown with `wanted` (an index tab) once every runner's VLX row is
  // computed and some standard times are missing; the message follows the
  // card's guide state.
  void Update(bool wanted);

 private:
  RaceCard& card_;
  QLabel* lbNeedStMes_;
  QWidget* spbDownloadStHelp_;
};

// Adds "コース図" to "検索(&S)" and "外部指数の設定(環境設定)" to "表示(&V)" of
// the card's menu bar, and opens the course map on a double click on
// `distancePanel`.
void AddCardIndexMenus(QWidget* window, RaceCard& card, QMenuBar* bar, QLabel* distancePanel);

}  // namespace zelq
