#pragma once
// "選択色の設定" (TfmSetCP): the 16 user colour pairs "指01"-"指16" (codes
// 16-31) beside the fixed colours "色01"-"色16", "背景色の変更", "文字色の
// 変更", "元の色に戻す", a sample of the selected colour as the check-horse
// mark, the race mark and the course-group mark show it with its colour
// parts, "OK", "ｷｬﾝｾﾙ(&C)" and "拡大". The work is SelectionColours
// (settings/selection_colours.h); OK writes the colours at once.

#include <QDialog>

#include "settings/selection_colours.h"

class QCheckBox;
class QLabel;

namespace zelq {

class MarkListBox;

class TfmSetCP : public QDialog {
  Q_OBJECT

 public:
  explicit TfmSetCP(QWidget* parent);
  ~TfmSetCP() override;

  SelectionColours& colours() { return colours_; }
  MarkListBox* colourList() const { return lbxSetCP_; }
  QLabel* balance() const { return lbColorBalance_; }
  QWidget* sample(int i) const { return samples_[i]; }

  void spbChangeColorBClick(int tag);
  void spbResetColorClick();
  void spbOKClick();
  void ShowColorPreview();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void ckbLargeClick(bool ticked);
  void SizeColourList(int percent);

  SelectionColours colours_;
  MarkListBox* lbxSetCP_ = nullptr;
  QLabel* lbColorBalance_ = nullptr;
  QWidget* samples_[3] = {};
  QCheckBox* ckbLarge_ = nullptr;
  int percent_ = 100;
  qreal baseFontSize_ = 0;
};

// Opens the dialog modally.
void RunSetCPDialog(QWidget* parent);

}  // namespace zelq
