#pragma once
// Page 1 of "環境設定", "入出力フォルダ": the initial folders of text input
// and output, the outside-data folder and the PatBet output folder with its
// two file-name templates.

#include "settings/ui/setenv_page.h"

class QLineEdit;

namespace zelq {

class IOFolderPage : public SetEnvPage {
 public:
  IOFolderPage(SetEnvModel& model, QWidget* parent);

  void LoadControls() override;
  void StoreControls() override;

 private:
  QLineEdit* edTextInFolder_;
  QLineEdit* edTextOutFolder_;
  QLineEdit* edMediaDataFolder_;
  QLineEdit* edPatBetOut_;
  QLineEdit* edPatBetRaceFName_;
  QLineEdit* edPatBetDayFName_;
};

}  // namespace zelq
