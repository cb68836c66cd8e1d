#pragma once
// TfmSelKt, the sire picker "種牡馬選択": the young sires in an owner-drawn
// list, ordered by a count or by name, optionally coloured by the check
// sires; OK or a double click returns the sire's breeding number, anything
// else -1. The list and its rules are screens/pedigree/sire_picker/sel_kt.h.

#include <QDialog>

#include <vector>

#include "screens/pedigree/sire_picker/sel_kt.h"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QStackedWidget;

namespace zelq {

class ScreenRegistry;

class TfmSelKt : public QDialog {
  Q_OBJECT

 public:
  explicit TfmSelKt(QWidget* parent = nullptr);
  ~TfmSelKt() override;

  // The breeding number chosen, -1 until OK or a double click.
  int result() const { return result_; }
  const std::vector<SelKtItem>& items() const { return items_; }
  int percent() const { return percent_; }

  void BuildList();

  // The widgets a test looks at.
  QListWidget* list() const { return lbxSelKt_; }
  QLabel* building() const { return building_; }
  QCheckBox* checkBox() const { return cbCheckKetto_; }
  QCheckBox* largeBox() const { return ckbLarge_; }
  QButtonGroup* sortGroup() const { return rgSort_; }
  QPushButton* button(const char* name) const;

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void ShowItems();
  void spbRestructClick();
  void btnOKClick();
  void btnCancelClick();
  void ckbLargeClick(bool on);
  bool FormKeyDown(QKeyEvent* event);
  void FormDestroy();

  std::vector<SelKtItem> items_;
  int result_ = -1;
  int percent_ = 100;
  double baseFont_ = 0;
  bool shown_ = false;
  QListWidget* lbxSelKt_ = nullptr;
  QLabel* building_ = nullptr;
  QStackedWidget* plList_ = nullptr;
  QButtonGroup* rgSort_ = nullptr;
  QCheckBox* cbCheckKetto_ = nullptr;
  QCheckBox* ckbLarge_ = nullptr;
};

// The picker, modal, owned by ctx.owner: the breeding number or -1.
int RunSelKt(const OpenContext& ctx);

// The picker behind SelectSireReq and the main menu's "種牡馬戦歴".
void RegisterPedigreeScreens(ScreenRegistry& registry);

}  // namespace zelq
