#pragma once
// A tab bar whose tabs are set in one batch.

#include <QStringList>
#include <QTabBar>

namespace zelq {

// Qt lays a tab bar's tabs out again at each tab added (to find the tab
// under the mouse), and at each text set while the bar is shown: filling a
// bar of thirty tabs cost some hundreds of tab measurements. SetTabTexts
// measures each tab once.
class BatchTabBar : public QTabBar {
 public:
  explicit BatchTabBar(QWidget* parent = nullptr) : QTabBar(parent) {}

  // One tab per text, in order: the tabs there are keep their data and get
  // the new texts, the ones beyond are added or removed. The current tab
  // and the signals are Qt's, as for the tabs added and removed one by one.
  void SetTabTexts(const QStringList& texts);

 protected:
  QSize tabSizeHint(int index) const override;
  QSize minimumTabSizeHint(int index) const override;

 private:
  bool batch_ = false;  // tabs are being set: their sizes wait
};

}  // namespace zelq
