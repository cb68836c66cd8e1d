#pragma once
// TfmSList, the sale picker "取引市場選択": the sales of a year from the sale
// list, the year combo with "前年" and "翌年", and the rebuild of the list
// from the stored market-sale files.

#include <QDialog>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QStackedWidget;

namespace zelq {

class TfmSList : public QDialog {
  Q_OBJECT

 public:
  // `year` 0 keeps the current year; `enlarge` scales the dialog.
  TfmSList(int year, bool enlarge, QWidget* parent = nullptr);

  // The sales of the combo's year.
  void FillList();
  // "前年" (F9) and "翌年" (F10).
  void mmBackYearClick();
  void mmNextYearClick();
  // OK, a double click or Enter: the chosen line, or the message that none is.
  void spbOkClick();
  void spbCancelClick();
  // "取引市場リストを再生成する".
  void mmMakeListClick();
  // The whole sale-list line chosen; empty when cancelled.
  const std::string& result() const { return result_; }

  QComboBox* yearCombo() const { return cbxYear_; }
  QListWidget* list() const { return lbxSList_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  QComboBox* cbxYear_ = nullptr;
  QListWidget* lbxSList_ = nullptr;
  QStackedWidget* stack_ = nullptr;
  QLabel* none_ = nullptr;
  std::vector<std::string> lines_;
  std::string result_;
  int requested_ = 0;
  bool enlarge_ = false;
  int scale_ = 100;
};

// The picker shown modally over `owner`: the chosen sale-list line, or empty.
std::string RunSaleListPicker(int year, bool enlarge, QWidget* owner);

}  // namespace zelq
