#pragma once
// The small modal text editors that the shared routines open: the string
// editor of a text file ("文字列編集") and the data editor of a text. Texts
// are code page 932.

#include <QDialog>
#include <QString>
#include <string>
#include <string_view>

class QLabel;
class QPlainTextEdit;

namespace zelq {

class TextEditDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TextEditDialog(QWidget* parent = nullptr);

  // The text the editor starts with; modified() compares with it.
  void SetText(std::string_view sjis);
  std::string Text() const;
  // A message shown in a panel below the text; the panel is hidden when empty.
  void SetMessage(std::string_view sjis);
  bool modified() const;
  QPlainTextEdit* editor() const { return edit_; }

  // With a file, OK stores a changed text there (SaveEditedTextFile) and the
  // dialog stays open when that fails, so no typed text is lost.
  void SetFileName(std::string_view sjis) { fileName_ = sjis; }

  void accept() override;
  // Closing with unsaved changes of a file asks whether to save them.
  void reject() override;

 private:
  QPlainTextEdit* edit_;
  QLabel* message_;
  std::string fileName_;
  QString original_;
};

// Opens the string editor on a text file: the title is caption (or
// "簡易エディタ") + " [ " + fileName + " ]", the file's text is loaded when it
// exists, and the message is shown below the text. 1 after OK (a changed
// text is stored and announced), 0 after cancel.
int EditStringDlg(std::string_view fileName, std::string_view caption,
                  std::string_view message);

// Shows the text in the modal data editor (with the hourglass cursor while
// it opens); true and the text replaced when the user confirms.
bool EditDataText(std::string* text);

}  // namespace zelq
