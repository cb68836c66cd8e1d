#pragma once
// The built-in simple editor "簡易エディタ" that OpenTextFile opens a text
// file in when WindowFlag character 35 is on: a screen under the race-card
// root of the window history, the file's text in a plain editor, "保存"
// storing it (SaveEditedTextFile: CR LF lines, the folder made, the refresh
// code for text files), and the question about unsaved changes on closing.

#include <string>
#include <string_view>

#include "app/ui/screen_window.h"

class QPlainTextEdit;
class QPushButton;

namespace zelq {

class MainWindow;

class SimpleEditorWindow : public ScreenWindow {
  Q_OBJECT

 public:
  explicit SimpleEditorWindow(QWidget* parent = nullptr);

  // Registers the screen ("簡易エディタ[" + file + "]") and loads the file;
  // a file that does not exist yet starts empty.
  void OpenFile(std::string_view fileName);
  // Stores the text; false when it could not be written (the editor keeps it).
  bool Save();

  QPlainTextEdit* editor() const { return edit_; }
  QPushButton* saveButton() const { return save_; }
  const std::string& fileName() const { return fileName_; }

 protected:
  bool CanCloseScreen() override;

 private:
  QPlainTextEdit* edit_;
  QPushButton* save_;
  std::string fileName_;
};

// Makes OpenTextFile open files in the simple editor inside `window`
// (hiding the menu panel first) while the built-in-editor option is on;
// RemoveSimpleEditor undoes it.
void InstallSimpleEditor(MainWindow& window);
void RemoveSimpleEditor();

}  // namespace zelq
