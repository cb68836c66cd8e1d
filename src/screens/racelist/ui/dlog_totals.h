#pragma once
// The totals panel plSum under the race list: the header Label1, the seven
// totals lines (lbAll "全", lbT "芝", lbD "ダ", lbS "特別", lb1 "１人気",
// lbH "牝馬", lbG "マル外") and, in Panel5, the prize sums and rates.

#include <QWidget>

#include <array>
#include <functional>

#include "screens/racelist/dlog_list_totals.h"

class QLabel;
class QScrollArea;

namespace zelq {

class DlogTotalsPanel : public QWidget {
 public:
  explicit DlogTotalsPanel(QWidget* parent);
  // Puts what ShowListTotals gave into the labels; a rate it left out
  // keeps its label's text.
  void Show(const ListTotalsPanel& p);
  void SetGridFont(const QFont& font);
  QLabel* line(int i) const { return lines_[static_cast<size_t>(i)]; }
  QLabel *prizeSum, *prizePerRow, *prizePerDay, *in3, *in3Ninki, *trust;
  // The height of plMain, which Panel1 leaves at least 20 pixels.
  std::function<int()> mainHeight;
  // The height the user dragged Panel1 to; 0 until then (the panel as
  // high as its lines).
  int userHeight() const { return userHeight_; }
  // Its whole lines, which it takes wherever the window has the room.
  QSize sizeHint() const override { return {QWidget::sizeHint().width(), wantHeight_}; }

 private:
  // As high as the lines, and the scroll bar while it shows.
  void FitHeight();
  // The downward scroll bar only while the panel is lower than its lines.
  void FollowHeight();
  void resizeEvent(QResizeEvent* event) override;
  // Panel1 and Panel6 dragged (dlog_totals_dividers.cpp).
  void Panel1Drag(int y);
  void Panel6Drag(int x);

  QScrollArea* scroll_;
  QLabel* header_;
  std::array<QLabel*, 7> lines_{};
  std::array<QLabel*, 7> captions_{};
  QWidget* panel1_ = nullptr;
  QWidget* panel5_ = nullptr;
  int userHeight_ = 0;
  int linesHeight_ = 0;  // the lines' own height, as last fitted
  int wantHeight_ = 0;
};

}  // namespace zelq
