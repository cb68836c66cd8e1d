#pragma once
// Page 7 "履歴": deletes entries of the input histories at the click
// (InputHistoryEditor, settings/input_history.h); OK and Cancel leave them.

#include "settings/input_history.h"
#include "settings/ui/setenv_page.h"

class QButtonGroup;
class QListWidget;

namespace zelq {

class HistoryPage : public SetEnvPage {
 public:
  HistoryPage(SetEnvModel& model, QWidget* parent);

  void LoadControls() override;

 private:
  void rgHistoryListClick(int item);
  void btnDelHistoryClick();
  void spbDelHistoryAllClick();
  void ShowLines();

  InputHistoryEditor editor_;
  QButtonGroup* rgHistoryList_;
  QListWidget* lbxHistory_;
};

}  // namespace zelq
