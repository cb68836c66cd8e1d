#pragma once
// "指定時系列オッズの条件設定" (TfmJICD): one time-series pick condition
// (settings/jikei_conditions.h). The kind (rgCndT, two columns, each kind
// with the numbers it uses), the data position for the kinds marked "＊"
// (rgCndS), and another odds source chosen from "pmOddsList"; every change
// shows the condition's long text in lbContents. OK gives the 34 digits;
// "ｷｬﾝｾﾙ" the text it was given.

#include <QDialog>
#include <array>
#include <string>
#include <string_view>

#include "settings/jikei_conditions.h"

class QButtonGroup;
class QLabel;
class QMenu;
class QSpinBox;

namespace zelq {

class TfmJICD : public QDialog {
  Q_OBJECT

 public:
  // `part` 1..4 names the title "PART %1d".
  TfmJICD(std::string_view condition, int part, bool large, QWidget* parent);

  const std::string& condition() const { return condition_; }
  QButtonGroup* kinds() const { return rgCndT_; }
  QButtonGroup* positions() const { return rgCndS_; }
  QSpinBox* spin(const char* name) const;
  QLabel* contents() const { return lbContents_; }
  QLabel* source() const { return sttSource_; }
  QMenu* sourceMenu() const { return pmOddsList_; }

  // The controls' condition.
  TimeSeriesOddsCondition Values() const;
  void ChooseSource(int tag);
  void PopupSources();
  void btnOKClick();

 private:
  void Show(const TimeSeriesOddsCondition& c);
  void Preview();

  std::string condition_;
  int source_ = 0;
  QButtonGroup* rgCndT_ = nullptr;
  QButtonGroup* rgCndS_ = nullptr;
  QLabel* lbContents_ = nullptr;
  QLabel* sttSource_ = nullptr;
  QMenu* pmOddsList_ = nullptr;
};

// Edits `condition` for PART `part`; the text unchanged unless OK.
std::string RunJikeiCondDialog(QWidget* parent, const std::string& condition, int part, bool large);

}  // namespace zelq
