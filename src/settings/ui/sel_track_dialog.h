#pragma once
// "コース選択" (TfmSelTrack): courses of one racecourse picked from the
// built-in course table (several with Ctrl and Shift), or one course typed
// directly as racecourse, distance and track code. The result is one or more
// 8-digit course keys joined, empty after "キャンセル". Esc and the
// numeric-pad "/" cancel, F1 is "ヘルプ", Enter in the course list
// "選択決定".

#include <QDialog>

#include <string>
#include <string_view>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QMenu;
class QSpinBox;

namespace zelq {

class TfmSelTrack : public QDialog {
  Q_OBJECT

 public:
  // `initial` begins with a course key or is empty.
  TfmSelTrack(std::string_view initial, bool large, QWidget* parent);

  const std::string& result() const { return result_; }
  QListWidget* courses() const { return lbxCourse_; }
  QListWidget* places() const { return lbxSelPlace_; }
  QMenu* trackMenu() const { return pmTrackCode_; }

  // Fills the course list for the racecourse, surface and former-course box.
  void FillCourses();
  void btnDecideClick();
  void btnDirectClick();
  void SelectAll(bool on);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  std::string result_;
  int surface_ = 0;
  QComboBox* cbxSelPlace_ = nullptr;
  QSpinBox* udKyori_ = nullptr;
  QLineEdit* edJvTC_ = nullptr;
  QMenu* pmTrackCode_ = nullptr;
  QListWidget* lbxSelPlace_ = nullptr;
  QListWidget* lbxCourse_ = nullptr;
  QCheckBox* ckbFormer_ = nullptr;
};

// Runs the dialog: the chosen keys, empty when cancelled.
std::string RunSelTrack(QWidget* parent, std::string_view initial, bool large);

}  // namespace zelq
