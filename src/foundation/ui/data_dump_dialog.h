#pragma once
// The data dump window "データダンプ": one long text (a record, a WIN5 result,
// an entry-vote history) in a read-only fixed-pitch view, shown modally.

#include <QDialog>
#include <string_view>

class QPlainTextEdit;

namespace zelq {

class DataDumpDialog : public QDialog {
  Q_OBJECT

 public:
  explicit DataDumpDialog(QWidget* parent = nullptr);

  void ShowText(std::string_view sjis);
  void SetTitle(std::string_view sjis);
  // Scroll to the end of the text when the window is shown.
  void SetScrollToEnd(bool atEnd) { atEnd_ = atEnd; }
  QPlainTextEdit* view() const { return view_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QPlainTextEdit* view_;
  bool atEnd_ = false;
};

// Opens the window modally with the hourglass while it fills; its result
// (QDialog::Accepted after "閉じる", Rejected after Esc or closing).
int RunDataDump(std::string_view text, std::string_view title, bool atEnd, QWidget* parent);

}  // namespace zelq
