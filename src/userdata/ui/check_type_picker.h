#pragma once
// "背景色の選択" (TfmSelColor): the 99 types of a check list of names, each
// row on its colour with the name being placed and the type's title.
// Choosing modes 0 and 1: "OK" (or a double click, Enter, or a letter A-Z
// for types 01-26) chooses the selected type, "ｷｬﾝｾﾙ(&C)" cancels and, in
// mode 0, "Type指定無し" takes the name's type away. Settings mode 2: a
// double click (or "タイトル変更") edits the selected type's title,
// "色の変更" its colour (a right press: by hexadecimal code), and the pop-up
// menu also copies a colour from another type or resets it; "閉じる" closes.

#include <QDialog>
#include <string>
#include <string_view>

class QCheckBox;
class QListWidget;
class QMenu;
class QPushButton;

namespace zelq {

class CheckNameList;

class TfmSelColor : public QDialog {
  Q_OBJECT

 public:
  // `family` 0 sires, 1 owners, 2 breeders; `mode` 0, 1 or 2; `initial` the
  // name's type (999 when unlisted: the first row is selected).
  TfmSelColor(int family, int mode, std::string_view name, int initial, QWidget* parent);
  // The "拡大" switch goes back into its setting.
  ~TfmSelColor() override;

  // -1 cancelled, -2 no type, 0-98 the chosen type.
  int ResultCode() const { return result_; }
  QListWidget* list() const { return lbxSelColor_; }
  QPushButton* deleteButton() const { return btnDelete_; }
  QCheckBox* largeBox() const { return ckbLarge_; }
  QCheckBox* colourCodeBox() const { return cbDispColorCode_; }
  QMenu* popupMenu() const { return pmSelColor_; }
  int scalePercent() const { return scalePercent_; }

  void FillTypeList();
  void btnOKClick();
  void btnDeleteClick();
  void lbxSelColorDblClick();
  void spbChangeColorClick();
  void pmEntHexColorClick();
  void pmCopyColorClick();
  void pmResetColorClick();
  void ckbLargeClick();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* BuildChoosingPanel();
  QWidget* BuildSettingsPanel();
  void BuildMenu();
  // The selected row when the dialog is in its settings mode, else -1.
  int SettingsRow() const;

  CheckNameList& names_;
  int family_;
  int mode_;
  std::string sample_;
  QListWidget* lbxSelColor_;
  QPushButton* btnDelete_ = nullptr;
  QPushButton* spbChangeColor_ = nullptr;
  QCheckBox* ckbLarge_ = nullptr;
  QCheckBox* cbDispColorCode_ = nullptr;
  QMenu* pmSelColor_ = nullptr;
  int scalePercent_ = 0;
  int result_ = -1;
};

// The dialog shown modally: its result code.
int RunCheckTypePicker(QWidget* parent, int family, int mode, std::string_view name, int current);

}  // namespace zelq
