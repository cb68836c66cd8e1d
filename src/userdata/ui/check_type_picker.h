#pragma once
// "背景色の選択" (TfmSelColor) in its choosing modes: the 99 types of a check
// list of names, each on its colour with the name being placed and the
// type's title; "OK" (or a double click, Enter, or a letter A-Z for types
// 01-26) chooses the selected type, "ｷｬﾝｾﾙ(&C)" cancels and, in mode 0,
// "Type指定無し" takes the name's type away.

#include <QDialog>

#include <string>
#include <string_view>

class QListWidget;
class QPushButton;

namespace zelq {

class CheckNameList;

class TfmSelColor : public QDialog {
  Q_OBJECT

 public:
  // `family` 0 sires, 1 owners, 2 breeders; `mode` 0 or 1; `initial` the
  // name's type (999 when unlisted: the first row is selected).
  TfmSelColor(int family, int mode, std::string_view name, int initial, QWidget* parent);

  // -1 cancelled, -2 no type, 0-98 the chosen type.
  int ResultCode() const { return result_; }
  QListWidget* list() const { return lbxSelColor_; }
  QPushButton* deleteButton() const { return btnDelete_; }

  void btnOKClick();
  void btnDeleteClick();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QListWidget* lbxSelColor_;
  QPushButton* btnDelete_;
  int result_ = -1;
};

// The picker shown modally: its result code.
int RunCheckTypePicker(QWidget* parent, int family, int mode, std::string_view name, int current);

}  // namespace zelq
