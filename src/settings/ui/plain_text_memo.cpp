/*
 * Brings the text view up to date with the memo's lines, appending new ones and keeping in
 * `shown_` how many it holds.
 */
#include "settings/ui/plain_text_memo.h"

#include <QPlainTextEdit>
#include <QTextCursor>

#include "foundation/ui/qt_text.h"

namespace zelq {

void PlainTextMemo::LinesChanged(size_t from) {
  if (from == 0) {
    view_->clear();
    shown_ = 0;
  } else if (from < shown_) {
    // The last line grew: it is shown again whole.
    QTextCursor c(view_->document());
    c.movePosition(QTextCursor::End);
    c.movePosition(QTextCursor::StartOfBlock, QTextCursor::KeepAnchor);
    c.removeSelectedText();
    // Removes the line break too; only one block goes, so `from` must be `shown_` - 1.
    c.deletePreviousChar();
    shown_ = from;
  }
  for (size_t i = shown_; i < lines().size(); ++i) view_->appendPlainText(ToQString(lines()[i]));
  shown_ = lines().size();
}

}  // namespace zelq
