#pragma once
// The display-limit panel of the horse data window ("表示集計限定", plGentei)
// under the grid, and its tool button "表示限定" (spbGentei). The panel shows
// the screen's conditions and hands every change back (spbTDClick); it is
// visible only while the limit is on.

#include <QFrame>

#include "screens/horse/data/uma_gentei.h"

class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QSpinBox;
class QToolButton;

namespace zelq {

class UmaDataScreen;

class UmaGenteiPanel : public QFrame {
  Q_OBJECT

 public:
  // `window` holds the tool button.
  UmaGenteiPanel(UmaDataScreen& screen, QWidget* window);

  QToolButton* button() const { return spbGentei_; }
  // The switch and the conditions as the screen holds them: the button down
  // and the panel shown while the limit is on.
  void ShowGentei();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildFirstRow();
  void BuildSecondRow();
  void BuildThirdRow();
  // spbTDClick: the controls into the screen's conditions.
  void spbTDClick();
  UmaGentei Read() const;
  void ShowCourseGroup();

  UmaDataScreen& screen_;
  bool filling_ = false;
  QToolButton* spbGentei_ = nullptr;
  QToolButton* surface_[4] = {};  // spbTD, spbT, spbD, spbS by kGenteiSurface*
  QToolButton* going_[4] = {};    // spbRyou, spbYaya, spbOmo, spbFuryou
  QCheckBox *ckbKyori_ = nullptr, *ckbTousu_ = nullptr, *ckbKinryo_ = nullptr, *ckbClass_ = nullptr;
  QSpinBox *edKyori_ = nullptr, *edKyoriRange_ = nullptr;
  QSpinBox *edTousuLow_ = nullptr, *edTousuHigh_ = nullptr;
  QSpinBox *edKinryoLow_ = nullptr, *edKinryoHigh_ = nullptr;
  QComboBox *cbxClass_ = nullptr, *cbxClassX_ = nullptr;
  QCheckBox *ckbHande_ = nullptr, *ckbNotHande_ = nullptr, *ckbHinba_ = nullptr, *ckbNotHinba_ = nullptr;
  QComboBox *cbxKimete_ = nullptr, *cbxChaku_ = nullptr, *cbxPlace_ = nullptr, *cbxJiki_ = nullptr;
  QCheckBox *ckbPlace_ = nullptr, *ckbCourseGroup_ = nullptr;
  QLabel* sttCondCG_ = nullptr;
  QToolButton* spbSelCourseGroup_ = nullptr;
  QHBoxLayout* rows_[3] = {};
};

}  // namespace zelq
