#pragma once
// The developer's URL test screen "fmTest" (TfmTest), modal: pasted links or
// page values on the left, what "SUM実行", "PICK UP", "セットSUM" and "SUM計算"
// make of them on the right (settings/jra_link_check.h).

#include <QDialog>
#include <string>
#include <vector>

class QPlainTextEdit;
class QPushButton;

namespace zelq {

class TfmTest : public QDialog {
  Q_OBJECT

 public:
  explicit TfmTest(QWidget* parent = nullptr);

  void SumClick();
  void ClearClick();
  void BackClick();
  void PickUpClick();
  void SortClick();
  // TfmTest.MakeLink over the input lines.
  void MakeLinkClick();
  // TfmTest.DescribeLink over the input lines.
  void DescribeLinkClick();

  QPlainTextEdit* inputBox() const { return me1_; }
  QPlainTextEdit* outputBox() const { return me2_; }
  QPushButton* button(const char* name) const;

 private:
  std::vector<std::string> InputLines() const;
  void SetOutput(const std::vector<std::string>& lines);

  QPlainTextEdit* me1_ = nullptr;
  QPlainTextEdit* me2_ = nullptr;
};

}  // namespace zelq
