#pragma once
// The list view's filter panel "plSelPanel" ("　　－　表示レース限定　－"):
// place buttons of the day's meetings, the time, finish and surface groups,
// the six condition buttons with their AND/OR choice and "リセット". Each
// change goes to the core's filter and refilters the rows; a right click on
// a place button leaves that place alone. Also the sort menu of the sort
// label with the place orders, and the menu items that delete every race
// mark of a kind or every race comment of the day.

#include <QWidget>
#include <array>
#include <vector>

class QAbstractButton;
class QButtonGroup;
class QComboBox;
class QMenu;
class QToolButton;

namespace zelq {

class TDden;

class RaceFilterPanel : public QWidget {
  Q_OBJECT

 public:
  RaceFilterPanel(TDden& core, QWidget* parent = nullptr);

  // The buttons as the core's filter holds them (after a load: the places
  // of the day's meetings, hidden slots for missing meetings).
  void Sync();

  QToolButton* placeButton(int slot) const { return places_[static_cast<size_t>(slot)]; }
  // Buttons by object name ("spbSelGozen", "spbSelKaime", ...).
  QAbstractButton* button(const char* name) const;
  QComboBox* combination() const { return combination_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Reads every button into the core's filter and refilters.
  void Apply();

  TDden& core_;
  std::array<QToolButton*, 3> places_{};
  QButtonGroup* time_ = nullptr;
  QButtonGroup* finish_ = nullptr;
  QButtonGroup* surface_ = nullptr;
  std::vector<QToolButton*> conditions_;  // 買い目, R印1-3, チェック馬, レースコメ
  QComboBox* combination_ = nullptr;
  bool syncing_ = false;
};

// The sort menu "pmSortRace": its keys, and the place orders, whose item of
// the current order is checked when the menu opens.
QMenu* MakeRaceSortMenu(QWidget* parent, TDden& core);
// The five place-order items ("場所コード順(北から/初期値)" ..) into a menu.
void AddPlaceOrderItems(QMenu* menu, TDden& core);
// "全レース印の削除" with its three kinds and "全レースコメントの削除".
void AddDayMarkDeletionItems(QMenu* menu, TDden& core);

}  // namespace zelq
