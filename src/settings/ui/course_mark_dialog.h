#pragma once
// "マーク作成" (TfmSCMD): the colour and text of a course group's mark. The
// colour list shows the mark's text in each of its 32 colours (0-15 fixed,
// 16-31 the user's "設定01".."設定16"); "文字入力" changes the text. The
// result is the 6-character mark, empty after "ｷｬﾝｾﾙ".

#include <QDialog>

#include <string>
#include <string_view>

class QComboBox;

namespace zelq {

class TfmSCMD : public QDialog {
  Q_OBJECT

 public:
  TfmSCMD(std::string_view mark, bool large, QWidget* parent);

  const std::string& result() const { return result_; }
  const std::string& text() const { return text_; }
  QComboBox* colours() const { return cbxTempColor_; }

  void btnTextClick();
  void btnOKClick();

 private:
  std::string text_;
  std::string result_;
  QComboBox* cbxTempColor_ = nullptr;
};

std::string RunCourseMarkDialog(QWidget* parent, std::string_view mark, bool large);

}  // namespace zelq
