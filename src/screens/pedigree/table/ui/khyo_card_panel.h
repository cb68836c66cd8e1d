#pragma once
// The race-card mode panel "出馬表モード" of both pedigree tables: the
// runner steps "前の馬", "次の馬" and "他馬", the runner lines and the eight
// horse-mark buttons. What it holds of the card is
// screens/pedigree/table/khyo_runners.h: the card is read only while its life
// token lasts, and the panel hides once it has gone.

#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "screens/pedigree/table/khyo_runners.h"

class QLabel;
class QMenu;
class QToolButton;

namespace zelq {

class KettoCardPanel : public QWidget {
  Q_OBJECT

 public:
  struct Host {
    std::function<bool()> busy;
    // A step made: the back history emptied and the runner's table opened.
    std::function<void(const std::string& key)> openRunner;
    // Card mode left because the card has gone.
    std::function<void()> left;
  };
  KettoCardPanel(QWidget* parent, Host host);

  void Start(std::string keys, int n, RaceCard* card, std::weak_ptr<const char> alive);
  // False, the panel hidden and the host told, once the card has gone.
  bool Lives();
  // The first load's set-up: the panel shown in card mode, the runner
  // buttons and the runner menu.
  void FirstLoad();
  void Back();
  void Next();
  void Choose(int tag);
  QMenu* BuildRunnerMenu();
  QMenu* BuildMarkMenu(int set);
  void ChooseMark(int set, int tag);
  void ShowRunnerInfo();
  void UpdateMarkButtons();

  KettoRunners& runners() { return runners_; }
  QLabel* runnerLine() const { return lbDenBamei_; }
  QLabel* oddsLine() const { return lbDenOdds_; }
  QToolButton* markButton(int set) const { return marks_[set - 1]; }

 private:
  void UpdateRunnerButtons();
  void Step(const std::string& key);

  Host host_;
  KettoRunners runners_;
  QLabel* lbDenBamei_ = nullptr;
  QLabel* lbDenOdds_ = nullptr;
  QToolButton* spbBackUma_ = nullptr;
  QToolButton* spbNextUma_ = nullptr;
  QToolButton* marks_[8] = {};
};

}  // namespace zelq
