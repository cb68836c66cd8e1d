#pragma once
// The external-file window "外部ファイル表示": the files of a kind's folder
// whose names begin with one of the names. One file found opens at once;
// mode 1 opens (or offers to create) name1 + ".TXT"; mode 3 starts a new
// text when nothing matches. Files open with OpenTextFile; a new text opens
// in the string editor, which creates the file when it is saved.

#include <QDialog>

#include "foundation/common_dialogs.h"

class QListWidget;

namespace zelq {

class ExternalFilesWindow : public QDialog {
  Q_OBJECT

 public:
  ExternalFilesWindow(const ExternalFilesRequest& request, QWidget* parent = nullptr);
  QListWidget* fileList() const { return list_; }
  void OpenCurrent();
  void NewText();

 private:
  ExternalFilesRequest request_;
  QListWidget* list_;
};

// Does what the request asks: opens a file at once, or shows the window
// (not modal; it deletes itself when closed). Returns the window, or nullptr
// when none was needed.
ExternalFilesWindow* ShowExternalFilesWindow(const ExternalFilesRequest& request, QWidget* parent);

}  // namespace zelq
