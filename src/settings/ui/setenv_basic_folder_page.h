#pragma once
// Page 0 of "環境設定", "基本ファイル・フォルダ": the program folder (shown
// only), the data folder, whose typing the text, outside-data and bet boxes
// follow while they hold its defaults, the entry and bet folders, the four
// check-list files with their histories and the guard against files of
// other purposes, and the option to keep folders relative.

#include <array>

#include "settings/setenv_check_files.h"
#include "settings/ui/setenv_page.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace zelq {

class BasicFolderPage : public SetEnvPage {
 public:
  BasicFolderPage(SetEnvModel& model, QWidget* parent);

  void LoadControls() override;
  void StoreControls() override;

  QLineEdit* dataFolder() const { return edDataFolder_; }
  QComboBox* checkFileBox(CheckFileKind kind) const { return files_[static_cast<size_t>(kind)]; }

  void edDataFolderChange();

 private:
  void BrowseFolder(QLineEdit* edit, const char* title);
  void BrowseCheckFile(CheckFileKind kind);
  void CheckFileChange(CheckFileKind kind);

  QLineEdit* edProgramDir_;
  QLineEdit* edDataFolder_;
  QLineEdit* edEntdFolder_;
  QLineEdit* edPmemFolder_;
  std::array<QComboBox*, kCheckFileKinds> files_{};
  QCheckBox* ckbCnv2RelPath_;
  bool guarding_ = false;
};

}  // namespace zelq
