/*
 * Shows a read-only text in a modal window sized to fit it, with a button that copies the text.
 * RunMessageWindow creates the window, hands it the text and blocks until it closes. SetText
 * applies the font first, because the measuring after it depends on that font.
 */
#include "foundation/ui/message_window.h"

#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "foundation/clipboard.h"
#include "foundation/dialog_models.h"
#include "foundation/ui/qt_text.h"

namespace zelq {

MessageWindow::MessageWindow(QWidget* parent) : QDialog(parent), view_(new QPlainTextEdit(this)) {
  setObjectName(QStringLiteral("fmDispMes"));
  view_->setReadOnly(true);
  // Without wrapping, the widest line alone decides the width the text needs.
  view_->setLineWrapMode(QPlainTextEdit::NoWrap);
  auto* buttons = new QDialogButtonBox(this);
  // The action role keeps the window open after a copy; only the accept role leads to accept.
  QPushButton* copy = buttons->addButton(QStringLiteral("コピー(&C)"), QDialogButtonBox::ActionRole);
  copy->setObjectName(QStringLiteral("btnCopy"));
  QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
  ok->setDefault(true);
  connect(copy, &QPushButton::clicked, this, &MessageWindow::CopyText);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(view_, 1);
  layout->addWidget(buttons);
  resize(420, 240);
}

void MessageWindow::SetText(std::string_view sjis, int fontSize) {
  // Sizes below 4, zero and negatives included, leave the view's font as it is.
  if (fontSize >= 4) {
    QFont f = view_->font();
    f.setPointSize(fontSize);
    view_->setFont(f);
  }
  QString text = ToQString(sjis);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  view_->setPlainText(text);
  // The text's own extent, plus the frame around the view.
  const QFontMetrics fm(view_->font());
  int width = 0;
  const QStringList lines = text.split(QLatin1Char('\n'));
  // Empty lines count for the height too: "a\nb\n" splits into three lines, and an empty text into
  // one.
  for (const QString& line : lines) width = std::max(width, fm.horizontalAdvance(line));
  const int frameW = this->width() - view_->viewport()->width() + 40;
  const int frameH = this->height() - view_->viewport()->height() + 16;
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QSize avail = screen ? screen->availableGeometry().size() : QSize(1024, 768);
  const WindowSize size =
      MessageWindowSize({this->width(), this->height()},
                        {width + frameW, static_cast<int>(lines.size()) * fm.lineSpacing() + frameH},
                        {avail.width(), avail.height()});
  resize(size.width, size.height);
}

void MessageWindow::CopyText() {
  // The view holds bare \n after SetText, so the breaks are normalized before the text goes to the
  // clipboard.
  CopyToClipboard(NormalizeLineBreaks(FromQString(view_->toPlainText())));
}

void RunMessageWindow(std::string_view text, int fontSize, QWidget* parent) {
  MessageWindow window(parent);
  window.SetText(text, fontSize);
  window.exec();
}

}  // namespace zelq
