#pragma once
// The built-in simple editor "簡易エディタ" in its two modes.
// File mode: a screen under the race-card root of the window history that
// OpenTextFile opens a text file in when WindowFlag character 35 is on; its
// file menu saves (SaveEditedTextFile: CR LF lines, the folder made, the
// refresh code for text files), saves and closes, closes without saving or
// deletes the file and closes; closing a changed text asks whether to save.
// String mode: a modal dialog that edits a caller's text and hands it back on
// OK (EditTextModal). Both keep their place in [EDITOR] when "次回も現在の位置
// とサイズで開く" ([MAIN_WINDOW] WindowFlag2 character 58) is on, and enlarge
// with "文字等拡大" (character 55).

#include <QDialog>
#include <QWidget>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/ui/screen_window.h"

class QCheckBox;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;

namespace zelq {

class MainWindow;
struct WindowBounds;

// The title bar and memo that both modes show.
class SimpleEditorBody : public QWidget {
  Q_OBJECT

 public:
  explicit SimpleEditorBody(bool stringMode, QWidget* parent = nullptr);

  QPlainTextEdit* memo() const { return memo_; }
  QLabel* fileLabel() const { return fileLabel_; }
  QCheckBox* large() const { return large_; }
  QCheckBox* keepPlace() const { return keepPlace_; }
  QPushButton* menuButton() const { return menuButton_; }
  QPushButton* closeButton() const { return closeButton_; }
  void SelectAll();
  // "文字等拡大": the window scaled to the enlargement percent or back.
  void ApplyLarge(QWidget* window);
  // The window's place at creation, and back into the settings at the end.
  static void PlaceAtStart(QWidget* window, bool keep);
  void StoreSettings(const QWidget* window) const;

 private:
  QPlainTextEdit* memo_;
  QLabel* fileLabel_;
  QPushButton* menuButton_;
  QPushButton* closeButton_;
  QCheckBox* large_;
  QCheckBox* keepPlace_;
  int percent_ = 100;
};

class SimpleEditorWindow : public ScreenWindow {
  Q_OBJECT

 public:
  explicit SimpleEditorWindow(QWidget* parent = nullptr);
  ~SimpleEditorWindow() override;

  // Registers the screen ("簡易エディタ[" + file + "]") under `parent` and loads
  // the file; a file that does not exist yet starts empty.
  void OpenFile(std::string_view fileName, WindowHistory::NodeId parent);
  // "ファイルを上書き": false when it could not be written (the text stays).
  bool SaveFile();
  void SaveAndClose();
  void CloseWithoutSaving();
  void DeleteAndClose();

  QPlainTextEdit* editor() const;
  SimpleEditorBody* body() const { return body_; }
  QMenu* editMenu() const { return editMenu_; }
  const std::string& fileName() const { return fileName_; }

 protected:
  bool CanCloseScreen() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  SimpleEditorBody* body_;
  QMenu* editMenu_;
  std::string fileName_;
  bool skipQuestion_ = false;
};

// String mode: the caller's text in a modal editor.
class SimpleEditorDialog : public QDialog {
  Q_OBJECT

 public:
  explicit SimpleEditorDialog(QWidget* parent = nullptr);
  ~SimpleEditorDialog() override;

  void SetText(std::string_view sjis);
  std::string Text() const;
  SimpleEditorBody* body() const { return body_; }
  QPushButton* okButton() const { return ok_; }

 private:
  SimpleEditorBody* body_;
  QPushButton* ok_;
};

// The largest file the editor opens: the memo takes about 20 s and 870 MB
// over a file of 100 MB, blocking the program while it does.
inline constexpr int64_t kMaxEditedFileBytes = int64_t{16} << 20;
// False, and said, for a file past that bound (a missing file opens empty).
bool EditableFileSize(std::string_view fileName);

// Shows `text` in the string-mode editor; true and the text replaced on OK
// (also when unchanged), false and the text kept on cancel.
bool EditTextInSimpleEditor(std::string* text);

// Makes OpenTextFile open files in the simple editor inside `window`
// (hiding the menu panel first) while the built-in-editor option is on;
// RemoveSimpleEditor undoes it.
void InstallSimpleEditor(MainWindow& window);
void RemoveSimpleEditor();

}  // namespace zelq
