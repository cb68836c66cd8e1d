#pragma once
// The filter row of the head-to-head table: racecourse, class, handicap,
// fillies, distance, race mark and going, each rebuilding the meeting list;
// the race-mark kind rebuilds too; the horse-mark set only repaints.

#include <QWidget>
#include <functional>
#include <string>

class QCheckBox;
class QComboBox;
class QPushButton;
class QSpinBox;

namespace zelq {

struct MeetingFilters;
struct TaisenFlags;

class DtaiFilterBar : public QWidget {
 public:
  DtaiFilterBar(MeetingFilters& filters, TaisenFlags& flags, QWidget* parent);
  // The controls take the filters' and switches' values (no rebuild).
  void ShowValues();
  // `rebuild` runs after a filter changed, `repaint` after the mark set did.
  std::function<void()> rebuild, repaint;

  QComboBox* placeBox() const { return cbxPlace_; }
  QCheckBox* classBox() const { return ckbClass_; }
  QPushButton* raceMarkButton() const { return plRMark_; }

 private:
  void Changed();
  void ChooseMark();
  void ShowRaceMarkPanel();

  MeetingFilters& f_;
  TaisenFlags& flags_;
  bool showing_ = false;
  QComboBox *cbxPlace_, *cbxClass_, *cbxClassX_, *cbxHande_, *cbxHinba_, *cbxBaba_;
  QComboBox *cbxSelRMark_, *cbxSelUMark_;
  QCheckBox *ckbClass_, *ckbKyori_, *ckbRMark_;
  QSpinBox *edKyori_, *edKyoriRange_;
  QPushButton* plRMark_;
};

}  // namespace zelq
