#pragma once
// The list view's side panel "plNewSide": the shown day, a label per meeting,
// the filter panel and, unless "[→]" moved them under the list, the
// window's pages. The window keeps it in a splitter beside the list.

#include <QWidget>
#include <array>

class QLabel;
class QToolButton;
class QVBoxLayout;

namespace zelq {

class RaceFilterPanel;
class TDden;

class RaceSidePanel : public QWidget {
  Q_OBJECT

 public:
  RaceSidePanel(TDden& core, QWidget* parent = nullptr);

  // The day's date and meetings, the filter buttons.
  void ShowDay();
  RaceFilterPanel* filters() const { return filters_; }
  // Where the window puts its pages while they sit in the panel.
  QVBoxLayout* pageSlot() const { return pageSlot_; }
  // "[→]" ("[←]" while the pages sit under the list).
  QToolButton* extendButton() const { return extend_; }
  void ShowExtended(bool extended);

 private:
  TDden& core_;
  QLabel* date_;
  std::array<QLabel*, 3> meetings_{};
  RaceFilterPanel* filters_;
  QToolButton* extend_;
  QVBoxLayout* pageSlot_;
};

}  // namespace zelq
