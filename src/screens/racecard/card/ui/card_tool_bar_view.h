#pragma once
// plToolBar: the race card's tool bar. It holds the 24 button positions
// (some of them controls the window made: the other-course buttons, the race
// marks, "勝負服等" and the close button), lays the shown ones out in rows
// (LayOutToolBar) and keeps the indicators of "買い目", "オッズ取得" and
// "結果". Its pop-up pmSetToolBtnItems chooses the shown positions and the
// button size.

#include <QWidget>

#include <array>
#include <functional>
#include <string>

class QMenu;
class QAction;
class QPushButton;

namespace zelq {

class RaceCard;
class CardLayoutMenus;

class CardToolBarView : public QWidget {
  Q_OBJECT

 public:
  // Controls of the window that sit on the bar.
  struct Adopted {
    QPushButton* other1 = nullptr;
    QPushButton* other2 = nullptr;
    std::array<QPushButton*, 3> raceMarks{};
    QPushButton* dispBottom = nullptr;
    QPushButton* close = nullptr;
  };

  CardToolBarView(QWidget* window, RaceCard& card, CardLayoutMenus* layoutMenus, Adopted adopted);

  // Shows, captions, sizes and places the buttons; the bar takes the height
  // of its rows (heightChanged runs when that changed).
  void LayoutToolBar();
  // The indicators, at every load of the race.
  void UpdateBetButton();
  void UpdateOddsFetchButton();
  void UpdateResultButton();
  // The indicators and the paddock button after a load of the race.
  void RaceLoaded();
  // The other-course races the window has (0 to 2).
  void SetOtherRaceCount(int n) { otherRaces_ = n; }
  // The window's scale percent for the button widths.
  void SetScalePercent(int percent) { scalePercent_ = percent; }
  // pmSetToolBtnItems, below "ボタン設定" when it is shown, else at the
  // bottom centre of the bar.
  void PopupSettings();

  QPushButton* button(int position) const { return buttons_[static_cast<size_t>(position)]; }
  // The settings pop-up with its items (made on first use).
  QMenu* settingsMenu();
  int rows() const { return rows_; }

  std::function<void()> heightChanged;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  QPushButton* MakeButton(int position, const char* name);
  void BuildButtons(const Adopted& adopted);
  // Makes the settings pop-up's items, once.
  void BuildSettingsMenu();
  void PrepareSettingsMenu();
  void SetFlags(const char* flags, int size);
  int Size() const;
  bool Flag(int position) const;
  void PopupBelow(QMenu* menu, QWidget* under, bool centre = false);

  QWidget* window_;
  RaceCard& card_;
  CardLayoutMenus* layoutMenus_;
  std::array<QPushButton*, 24> buttons_{};
  QPushButton* other2_ = nullptr;
  QPushButton* rMark2_ = nullptr;
  QPushButton* rMark3_ = nullptr;
  QPushButton* spbLoadJvMenu_ = nullptr;
  QPushButton* spbLayoutMenu_ = nullptr;
  QPushButton* spbSetKakoItem_ = nullptr;
  QPushButton* spbSetBtnLayout_ = nullptr;
  QPushButton* spbPlayRV_ = nullptr;
  QMenu* pmSetToolBtnItems_ = nullptr;
  QMenu* pmPDFMenus_ = nullptr;
  bool settingsBuilt_ = false;
  std::array<QAction*, 4> sizeItems_{};
  int otherRaces_ = 0;
  int scalePercent_ = 100;
  int rows_ = 1;
  bool laying_ = false;
};

}  // namespace zelq
