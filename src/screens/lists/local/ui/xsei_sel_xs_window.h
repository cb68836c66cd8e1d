#pragma once
// TfmSelXS, the year-and-racecourse chooser of the local results
// "地方成績・年・場所選択": the racecourses with local results in the year
// (XseiList's ListLocalPlaces), the year with its up-down and the
// "前年" / "翌年" buttons, and "拡大".

#include <QDialog>
#include <string>

class QCheckBox;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace zelq {

class ScreenRegistry;

class TfmSelXS : public QDialog {
  Q_OBJECT

 public:
  // Opens on `year` when it lies between 1980 and the current year.
  explicit TfmSelXS(int year, QWidget* parent = nullptr);
  ~TfmSelXS() override;

  // The racecourses of the year in the up-down.
  void LoadPlaceList();
  // "OK" or a double click: the selected racecourse, when there is one.
  void TakeSelection();
  // "前年" (-1) and "翌年" (+1) within the up-down's range.
  void StepYear(int delta);
  // The chosen year and racecourse code (0: none chosen).
  int year() const { return year_; }
  int code() const { return code_; }

  QListWidget* list() const { return lbxSelXS_; }
  QSpinBox* yearEdit() const { return edYear_; }
  QPushButton* button(const char* name) const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void ApplyScale();

  QListWidget* lbxSelXS_ = nullptr;
  QSpinBox* edYear_ = nullptr;
  QCheckBox* ckbLarge_ = nullptr;
  int year_ = 0;
  int code_ = 0;
  int scale_ = 100;
};

// The chooser run modally: the race id template of the choice, or empty.
std::string RunSelXS(int year, QWidget* owner);

// The chooser as ChooseLocalPlaceYearReq.
void RegisterSelXS(ScreenRegistry& registry);

}  // namespace zelq
