#pragma once
// The race card window's side panels: the course-group labels of the header
// (plCourseGroup) and the bottom page "抽選情報" (tsJogai), each filled from
// its core builder (card/card_side_panels.h) after every load; and the menu items
// of the card's search links and small commands (card/card_small_commands.h,
// card/card_access_check.h).

#include <QWidget>

#include <array>
#include <functional>

class QLabel;
class QListWidget;
class QMenuBar;
class QPlainTextEdit;

namespace zelq {

class RaceCard;

class CardCourseGroupView : public QWidget {
 public:
  CardCourseGroupView(RaceCard& card, QWidget* parent);
  // ShowCourseGroups at the window's scale percent.
  void ShowCourseGroups(int scalePercent);
  QLabel* label(int i) const { return labels_[static_cast<size_t>(i)]; }
  QLabel* moreLabel() const { return more_; }

 private:
  RaceCard& card_;
  std::array<QLabel*, 8> labels_{};
  QLabel* more_;
};

class CardJogaiPage : public QWidget {
 public:
  CardJogaiPage(RaceCard& card, QWidget* parent);
  // ShowJogaiInfo: both views of the race's exclusion lines.
  void ShowJogaiInfo();
  void CopyText();
  QListWidget* list() const { return lbxJogai_; }
  QPlainTextEdit* memo() const { return memJogai_; }

 private:
  RaceCard& card_;
  QListWidget* lbxJogai_;
  QPlainTextEdit* memJogai_;
};

// Adds the search links, the course-group, exclusion and access-check items
// to "検索(&S)" and the display switches to "表示(&V)" of the card's menu bar.
// `repaint`, `rebuild` (columns and grids again) and `reselectTab` are the
// window's; `layoutToolBar` lays the tool bar out again.
struct CardSmallCommandHooks {
  std::function<void()> repaint, rebuild, reselectTab, layoutToolBar, copyJogai;
};
void AddCardSmallCommandMenus(QWidget* window, RaceCard& card, QMenuBar* bar,
                              const CardSmallCommandHooks& hooks);

}  // namespace zelq
