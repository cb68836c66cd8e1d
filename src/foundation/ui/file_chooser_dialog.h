#pragma once
// The file chooser "ファイル選択" over FileChooserModel: a folder, the files
// of the folder that match the chosen filter, the name and, when asked for,
// the clipboard button. OK keeps the dialog open with the model's message
// while the name is not acceptable. A click on a file takes its name; Enter
// in the folder box lists that folder; the folder a file was last chosen in
// is where the next chooser that starts in the same folder opens.

#include <QDialog>
#include <string>

#include "foundation/file_chooser.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace zelq {

class FileChooserDialog : public QDialog {
  Q_OBJECT

 public:
  FileChooserDialog(const FileChooserRequest& request, QWidget* parent = nullptr);

  // The chosen file, empty until the dialog was accepted.
  const std::string& result() const { return result_; }
  QLineEdit* nameEdit() const { return name_; }
  QLineEdit* folderEdit() const { return folder_; }
  QListWidget* fileList() const { return files_; }
  QPushButton* clipboardButton() const { return clipboard_; }

  void accept() override;
  void TakeClipboard();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FillFiles();

  std::string startFolder_;  // the folder the request named

  FileChooserModel model_;
  QLineEdit* folder_;
  QListWidget* files_;
  QLineEdit* name_;
  QComboBox* filter_;
  QPushButton* clipboard_ = nullptr;
  std::string result_;
};

}  // namespace zelq
