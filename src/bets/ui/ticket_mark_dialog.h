#pragma once
// The bet entry dialog "買い目入力" in its ticket-mark mode, used as a mark
// picker: the user types a mark or picks one from the list of the chosen
// source; the dialog only returns it (bets/ticket_mark_picker.h).

#include <QDialog>
#include <string>

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;

namespace zelq {

class TicketMarkDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TicketMarkDialog(QWidget* parent = nullptr);
  ~TicketMarkDialog() override;

  // The mark accepted (at most 2 bytes, or "!|" for no mark).
  const std::string& ResultMark() const { return result_; }
  QLineEdit* input() const { return input_; }
  QListWidget* marks() const { return marks_; }
  QComboBox* source() const { return source_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void FillMarks();
  // Accepts the chosen entry, else the typed line.
  void Accept();
  void ApplyView();

  QComboBox* source_;
  QLineEdit* input_;
  QListWidget* marks_;
  QPushButton* view_;
  std::string result_;
};

// Opens the picker modally; false when cancelled.
bool PickTicketMark(QWidget* parent, std::string* mark);

}  // namespace zelq
