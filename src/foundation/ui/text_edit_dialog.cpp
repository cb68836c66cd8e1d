/*
 * A plain text editor dialog for a file or for a string in memory. With a file name set, OK saves
 * changed text before closing and Cancel asks about it first; without one, the caller takes the
 * text after OK. Whether the text changed is judged against the copy kept at the last load or
 * save.
 */
#include "foundation/ui/text_edit_dialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "foundation/edited_text.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_files.h"
#include "foundation/ui/qt_text.h"

namespace zelq {

TextEditDialog::TextEditDialog(QWidget* parent)
    : QDialog(parent), edit_(new QPlainTextEdit(this)), message_(new QLabel(this)) {
  edit_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  edit_->setLineWrapMode(QPlainTextEdit::NoWrap);
  message_->setWordWrap(true);
  message_->hide();
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(edit_, 1);
  layout->addWidget(message_);
  layout->addWidget(buttons);
  resize(640, 480);
}

void TextEditDialog::SetText(std::string_view sjis) {
  QString text = ToQString(sjis);
  // The edit returns its lines with \n alone, so a copy kept with \r\n would count as changed at
  // once.
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  edit_->setPlainText(text);
  original_ = text;
}

std::string TextEditDialog::Text() const { return FromQString(edit_->toPlainText()); }

void TextEditDialog::SetMessage(std::string_view sjis) {
  message_->setText(ToQString(sjis));
  message_->setVisible(!sjis.empty());
}

bool TextEditDialog::modified() const { return edit_->toPlainText() != original_; }

void TextEditDialog::accept() {
  if (!fileName_.empty() && modified()) {
    // A failed save leaves the dialog open with the text still in it.
    if (!SaveEditedTextFile(fileName_, Text())) return;
    // What was saved becomes the new state to compare with.
    original_ = edit_->toPlainText();
  }
  QDialog::accept();
}

void TextEditDialog::reject() {
  if (!fileName_.empty() && modified()) {
    switch (Shared().messenger().Ask(SJ(u8"ファイルの内容が変更されています.保存しますか？"),
                                     Buttons::kYesNoCancel)) {
      case Answer::kYes:
        // Goes through the same save as OK, so here too a failure keeps the dialog open.
        accept();
        return;
      case Answer::kNo:
        break;
      // Any other answer, Cancel included, returns to the editing.
      default:
        return;
    }
  }
  QDialog::reject();
}

int EditStringDlg(std::string_view fileName, std::string_view caption,
                  std::string_view message) {
  TextEditDialog dialog(QApplication::activeWindow());
  const std::string title = caption.empty() ? SJ(u8"簡易エディタ") : std::string(caption);
  dialog.setWindowTitle(ToQString(title + " [ " + std::string(fileName) + " ]"));
  std::string text;
  // A file that cannot be loaded opens as an empty text, and OK writes it only if something was
  // typed.
  if (LoadTextFile(fileName, &text)) dialog.SetText(text);
  dialog.SetMessage(message);
  dialog.SetFileName(fileName);
  return dialog.exec() == QDialog::Accepted ? 1 : 0;
}

bool EditDataText(std::string* text) {
  // The wait cursor covers the filling of the edit and is taken off before exec, or it would stay
  // during the editing. With no file name set, the dialog neither saves nor asks.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  TextEditDialog dialog(QApplication::activeWindow());
  dialog.SetText(*text);
  QApplication::restoreOverrideCursor();
  if (dialog.exec() != QDialog::Accepted) return false;
  *text = dialog.Text();
  return true;
}

}  // namespace zelq
