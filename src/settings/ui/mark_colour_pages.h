#pragma once
// Pages 11 "チェック馬マークの設定" and 12 "レース印の設定" of "環境設定":
// the check-type marks and the race marks with their colours, and the
// colour list "色の指定(&C)" (lbxSetColor) both pages share: showing a page
// moves the list onto it, and a click on the list colours the selected
// mark of the page shown. "選択色の設定" opens TfmSetCP; a double click on
// the label "色の指定(&C)" gives every mark the first mark's colour. The
// edits work on the dialog's copies (settings/mark_colour_lists.h).

#include "settings/mark_colour_lists.h"
#include "settings/ui/setenv_page.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QVBoxLayout;

namespace zelq {

class MarkListBox;

// The two pages' shared state: the lists and the colour list.
class MarkColourPageBase : public SetEnvPage {
 public:
  MarkColourPageBase(SetEnvModel& model, QWidget* parent);

  MarkColourLists& lists() { return lists_; }

  // The dialog's colour list, made by the first page that asks.
  MarkListBox* colourList();
  // "選択色の設定": the dialog modally, then the page and the list repainted.
  void OpenSelectionColours();

 protected:
  // Moves the colour list into `slot` and makes its clicks colour `list`.
  void TakeColourList(QVBoxLayout* slot, QLabel* label, MarkList& list);
  // The colour list selects the code of the mark (none without one).
  void ShowMarkColour(const MarkList& list);
  void Rescale(int from, int to) override;
  virtual void Repaint() = 0;

  MarkColourLists lists_;
  int percent_ = 100;
};

class CheckMarkPage : public MarkColourPageBase {
 public:
  CheckMarkPage(SetEnvModel& model, QWidget* parent);
  void LoadControls() override;
  void Prepare() override;
  void StoreControls() override;
  void Rescale(int from, int to) override;

  MarkListBox* markList() const { return lbxCMark_; }
  void lbxCMarkClick();
  void lbCMarkColorDblClick();

 private:
  void Repaint() override;
  MarkListBox* lbxCMark_ = nullptr;
  QLineEdit* edCMark_ = nullptr;
  QCheckBox* ckbCUColor_ = nullptr;
  QLabel* lbCMarkColor_ = nullptr;
  QVBoxLayout* colourSlot_ = nullptr;
};

class RaceMarkPage : public MarkColourPageBase {
 public:
  RaceMarkPage(SetEnvModel& model, QWidget* parent);
  void LoadControls() override;
  void Prepare() override;
  void StoreControls() override;
  void Rescale(int from, int to) override;

  MarkListBox* markList() const { return lbxRMark_; }
  void lbxRMarkClick();
  void lbRMarkColorDblClick();

 private:
  void Repaint() override;
  MarkListBox* lbxRMark_ = nullptr;
  QLineEdit* edRMark_ = nullptr;
  QLabel* lbRMarkCount_ = nullptr;
  QCheckBox* ckbSortRMarkOrd_ = nullptr;
  QLabel* lbRMarkColor_ = nullptr;
  QVBoxLayout* colourSlot_ = nullptr;
};

}  // namespace zelq
