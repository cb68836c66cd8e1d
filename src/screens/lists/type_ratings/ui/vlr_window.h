#pragma once
// The horse-type rating tally "ＶＬＲ": TfmVLR shows what its VlrTally
// holds (the age range, the stable choice and the scan's buttons above, the
// grid below) and hands the user's actions back to it.

#include "app/ui/screen_window.h"
#include "screens/lists/type_ratings/vlr_tally.h"

class QButtonGroup;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableView;

namespace zelq {

class GridModel;
class ScreenRegistry;

class TfmVLR : public ScreenWindow {
  Q_OBJECT

 public:
  explicit TfmVLR(QWidget* parent = nullptr);

  VlrTally& tally() { return tally_; }
  void InitToday() { tally_.InitToday(); }
  // "開始": the scan under the wait window.
  void Start();
  // "出力": the rating file.
  void TextOut();
  // A double click: the horse data of the current row.
  void OpenCurrent();

  QSpinBox* lowAge() const { return udLow_; }
  QSpinBox* highAge() const { return udHigh_; }
  QTableView* grid() const { return dgVLR_; }
  QLabel* status() const { return stbVLR_; }

 private:
  VlrTally tally_;
  VlrGrid cells_{tally_};
  GridModel* model_ = nullptr;
  QSpinBox* udLow_ = nullptr;
  QSpinBox* udHigh_ = nullptr;
  QButtonGroup* rgTozai_ = nullptr;
  QLabel* lbBamei_ = nullptr;
  QLabel* stbVLR_ = nullptr;
  QTableView* dgVLR_ = nullptr;
};

// The main menu's "VLR".
void RegisterVlrScreens(ScreenRegistry& registry);

}  // namespace zelq
