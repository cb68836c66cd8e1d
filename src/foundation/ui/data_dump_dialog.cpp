#include "foundation/ui/data_dump_dialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "foundation/ui/qt_text.h"

namespace zelq {

DataDumpDialog::DataDumpDialog(QWidget* parent) : QDialog(parent), view_(new QPlainTextEdit(this)) {
  setObjectName(QStringLiteral("fmDump"));
  setWindowTitle(QStringLiteral("データダンプ"));
  view_->setReadOnly(true);
  view_->setLineWrapMode(QPlainTextEdit::NoWrap);
  view_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  auto* buttons = new QDialogButtonBox(this);
  QPushButton* close = buttons->addButton(QStringLiteral("閉じる"), QDialogButtonBox::AcceptRole);
  close->setDefault(true);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(view_, 1);
  layout->addWidget(buttons);
  resize(720, 520);
}

void DataDumpDialog::ShowText(std::string_view sjis) {
  QString text = ToQString(sjis);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  view_->setPlainText(text);
}

void DataDumpDialog::SetTitle(std::string_view sjis) { setWindowTitle(ToQString(sjis)); }

void DataDumpDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  view_->moveCursor(atEnd_ ? QTextCursor::End : QTextCursor::Start);
  if (!atEnd_) return;
  // The view learns its scroll range while it is laid out at its shown size,
  // so it follows the end until the user scrolls.
  QScrollBar* bar = view_->verticalScrollBar();
  bar->setValue(bar->maximum());
  connect(bar, &QScrollBar::rangeChanged, this, [this, bar](int, int max) {
    if (atEnd_) bar->setValue(max);
  });
  connect(bar, &QScrollBar::actionTriggered, this, [this] { atEnd_ = false; });
}

int RunDataDump(std::string_view text, std::string_view title, bool atEnd, QWidget* parent) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  DataDumpDialog dialog(parent);
  dialog.ShowText(text);
  dialog.SetTitle(title);
  dialog.SetScrollToEnd(atEnd);
  QApplication::restoreOverrideCursor();
  return dialog.exec();
}

}  // namespace zelq
