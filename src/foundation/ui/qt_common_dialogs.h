#pragma once
// The program's common dialogs behind the core's CommonDialogs
// (common_dialogs.h), each a small modal Qt dialog of this folder. The
// program installs them at start-up (CommonDialogsInstall), together with
// the item dialogs, the clipboard and the launcher.

#include <memory>
#include <string>

#include "foundation/common_dialogs.h"

class QWidget;

namespace zelq {

class QtCommonDialogs final : public CommonDialogs {
 public:
  // `owner` is the default parent of the dialogs (the main window).
  explicit QtCommonDialogs(QWidget* owner) : owner_(owner) {}

  std::string ChooseFile(const FileChooserRequest& request) override;
  bool ChooseFolder(std::string_view caption, std::string* folder) override;
  std::string OpenFileName(std::string_view title, std::string_view folder) override;
  bool ChooseDenFile(std::string* key, std::string* result) override;
  void ShowMessageText(std::string_view text, int fontSize) override;
  int ShowDataDump(std::string_view text, std::string_view title, bool atEnd) override;
  void ShowExternalFiles(const ExternalFilesRequest& request) override;
  bool ChooseAgeRange(int* minAge, int* maxAge) override;
  bool InputRange(RangeInputRequest& request) override;
  bool InputValue(ValueInputRequest& request) override;
  int InputNames(int kind, std::string* name1, std::string* name2) override;
  int ChooseItem(std::string_view caption, std::string_view prompt,
                 const std::vector<std::string>& items, int defaultIndex) override;
  bool InputFindText(FindTextRequest& request) override;
  bool InputText(std::string_view title, std::string_view prompt, std::string* text) override;
  int ChooseRaceMark(bool placeBeside, bool placeBelow, void* anchor) override;
  int ChooseProcessing(ProcessingChoiceRequest& request) override;
  bool ChoosePciRange(PciRange& range, bool enlarged) override;
  bool ChooseColor(Color* color) override;

 private:
  QWidget* Parent() const;
  QWidget* owner_;
  std::string lastOpenFile_;  // the shared open-file dialog keeps its last name
};

// Installs the Qt dialogs, item dialogs, clipboard and launcher for the
// lifetime of the object (the previous ones come back when it ends).
class CommonDialogsInstall {
 public:
  explicit CommonDialogsInstall(QWidget* owner);
  ~CommonDialogsInstall();
  CommonDialogsInstall(const CommonDialogsInstall&) = delete;
  CommonDialogsInstall& operator=(const CommonDialogsInstall&) = delete;

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace zelq
