#pragma once
// The function-key guide at the foot of the main window: buttons F2 to F12
// showing the front row of the guide's labels; a click is the key itself.

#include <QToolBar>
#include <array>

class QToolButton;

namespace zelq {

class FunctionKeyBar : public QToolBar {
  Q_OBJECT

 public:
  explicit FunctionKeyBar(QWidget* parent = nullptr);
  // Takes the labels of the guide's front row (Vlm().FunctionKeys).
  void Refresh();
  QToolButton* button(int n) const { return buttons_[n - 2]; }

 private:
  std::array<QToolButton*, 11> buttons_{};
};

}  // namespace zelq
