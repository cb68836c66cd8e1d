#pragma once
// The long-message window: a text too long for a message box, with a copy
// button. It grows with its text up to three quarters of the screen.

#include <QDialog>
#include <string_view>

class QPlainTextEdit;

namespace zelq {

class MessageWindow : public QDialog {
  Q_OBJECT

 public:
  explicit MessageWindow(QWidget* parent = nullptr);
  // A font size below 4 keeps the window's own.
  void SetText(std::string_view sjis, int fontSize);
  QPlainTextEdit* view() const { return view_; }
  // Puts the whole text on the clipboard.
  void CopyText();

 private:
  QPlainTextEdit* view_;
};

void RunMessageWindow(std::string_view text, int fontSize, QWidget* parent);

}  // namespace zelq
