#pragma once
// The data-folder dialog "ZELQ データフォルダの指定": the user
// accepts or chooses the data folder; OK creates the layout below it
// (SetupDataFolder) and closes, a failure keeps the dialog open. In silent
// mode it only tells that the data folder is being created.

#include <QDialog>

#include "app/startup_steps.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace zelq {

class SetupDialog : public QDialog {
  Q_OBJECT

 public:
  explicit SetupDialog(QWidget* parent = nullptr);

  // Set before the dialog is shown.
  QString InitialFolder;
  bool SilentCreate = false;

  QLineEdit* folderEdit() const { return edFolder_; }
  QLabel* guide() const { return lbGuide_; }
  // Runs the OK step: true (and the dialog accepted) when the layout was made.
  bool Ok();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void ChooseFolder();

  QLabel* lbGuide_;
  QWidget* plEntryFolder_;
  QWidget* plBottom_;
  QLineEdit* edFolder_;
};

// The start's data-folder dialog made of SetupDialog.
class SetupDialogChooser final : public DataFolderDialog {
 public:
  explicit SetupDialogChooser(QWidget* parent = nullptr) : parent_(parent) {}
  bool ChooseDataFolder(const std::string& initialFolder) override;
  void ShowCreating(bool on) override;

 private:
  QWidget* parent_;
  SetupDialog* silent_ = nullptr;
};

}  // namespace zelq
