#pragma once
// The corrected-time bar (plHTBar) of the race card: the surface buttons,
// the running-style buttons, the distance, place, class and finish filters
// and the three item boxes with their pop-up pmSetDispItem. It writes every
// change into the card's bar state (card/card_ht_bar.h) and asks for a repaint.

#include <QWidget>

#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QMenu;
class QPushButton;
class QSpinBox;

namespace zelq {

class RaceCard;

class CardHtBarView : public QWidget {
  Q_OBJECT

 public:
  CardHtBarView(RaceCard& card, QWidget* parent);

  // The controls from the card's state (after a load or a tab's choice was
  // restored).
  void ShowState();
  // Both grids are to be painted again.
  std::function<void()> repaint;

  QComboBox* leftItem() const { return cbxLeftItem_; }
  QComboBox* middleItem() const { return cbxMidItem_; }
  QComboBox* rightItem() const { return cbxRightItem_; }
  QPushButton* surfaceButton(int tag) const { return surface_[static_cast<size_t>(tag)]; }
  QMenu* dispItemMenu() const { return pmSetDispItem_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Changed();
  void ItemsChanged();
  void PopupDispItems();

  RaceCard& card_;
  bool showing_ = false;
  std::array<QPushButton*, 4> surface_{};  // by Tag
  std::array<QPushButton*, 4> style_{};    // 全, 逃, 逃先, 中後
  QPushButton* spbHTRange_;
  QSpinBox* edHTKyori_;
  QComboBox* cbxHTRange_;
  QPushButton* spbHT3F_;
  QCheckBox* ckbHTNoHin_;
  QComboBox* cbxSelChaku_;
  QComboBox* cbxHTPlace_;
  QComboBox* cbxHTClass_;
  QPushButton* spbNotAvail_;
  QComboBox* cbxLeftItem_;
  QComboBox* cbxMidItem_;
  QComboBox* cbxRightItem_;
  QPushButton* spbSetDispItem_;
  QMenu* pmSetDispItem_;
};

}  // namespace zelq
