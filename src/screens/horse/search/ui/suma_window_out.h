#pragma once
// "馬データ検索・出力指定": the format and the horses (all or marked) the horse
// list is written in. The result is the chosen format's writer kind, or -1
// when the dialog is cancelled or closed.

#include <QDialog>

class QButtonGroup;
class QKeyEvent;
class QLabel;

namespace zelq {

class TfmSumaOut : public QDialog {
  Q_OBJECT

 public:
  explicit TfmSumaOut(bool enlarged, QWidget* parent = nullptr);

  // The entries of rgCont and rgData (-1: none); out-of-range entries are
  // ignored.
  void SetFormatIndex(int index);
  void SetScopeIndex(int index);
  int FormatIndex() const;
  int ScopeIndex() const;
  int Result() const { return result_; }
  QLabel* explanation() const { return lbMes_; }

  void OkClick();

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void ShowExplanation();

  bool enlarged_;
  int result_ = -1;
  QButtonGroup* formats_ = nullptr;  // rgCont
  QButtonGroup* scopes_ = nullptr;   // rgData
  QLabel* lbMes_ = nullptr;
};

}  // namespace zelq
