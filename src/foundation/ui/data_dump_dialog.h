#pragma once
// The data dump window "データダンプ": one long text (a record, a WIN5 result,
// an entry-vote history) in a read-only memo, shown modally and centred on
// the screen. The user can write the text to a file, copy it all, change the
// font, switch read-only off and enlarge the controls.

#include <QDialog>
#include <QRect>
#include <string>
#include <string_view>

class QCheckBox;
class QLabel;
class QMenu;
class QPlainTextEdit;

namespace zelq {

class DataDumpDialog : public QDialog {
  Q_OBJECT

 public:
  explicit DataDumpDialog(QWidget* parent = nullptr);
  // Keeps the "拡大" switch in the settings.
  ~DataDumpDialog() override;

  void ShowText(std::string_view sjis);
  void SetTitle(std::string_view sjis);
  // Scroll to the end of the text when the window is shown.
  void SetScrollToEnd(bool atEnd) { atEnd_ = atEnd; }
  QPlainTextEdit* view() const { return view_; }
  QMenu* panelMenu() const { return panelMenu_; }

  // The window on a screen of that size: 1024 x 700, narrower or lower on a
  // small screen but never under 800 x 600, centred.
  static QRect WindowRect(QSize screen);
  // The caret label's text for a caret offset, line and column counted from 0.
  static std::string CaretText(int offset, int line, int column);
  // The text as the caller gave it (CR LF, code page 932), or the memo's own
  // text once the user has typed into it.
  std::string Text() const;

  // "ファイル出力" and "全てコピー".
  void WriteToFile();
  void CopyAll();

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowCaret();
  void ChangeFont();
  void Enlarge(bool on);

  QPlainTextEdit* view_;
  QLabel* lbPos_;
  QCheckBox* ckbLarge_;
  QMenu* panelMenu_;
  std::string text_;
  bool atEnd_ = false;
  int percent_ = 100;
};

// Opens the window modally with the hourglass while it fills; its result
// (QDialog::Accepted after "閉じる", Rejected after Esc, "/" or closing).
int RunDataDump(std::string_view text, std::string_view title, bool atEnd, QWidget* parent);

}  // namespace zelq
