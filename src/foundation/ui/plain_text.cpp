/*
 * Keeps Qt from reading data as markup, both in labels and in tool tips. The helpers do it for one
 * text; PlainTextGuard sees the events of the whole application and does it for the widgets no
 * helper touched.
 */
#include "foundation/ui/plain_text.h"

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QTextDocument>
#include <QToolTip>

namespace zelq {

void SetPlainText(QLabel* label, const QString& text) {
  label->setTextFormat(Qt::PlainText);
  label->setText(text);
}

QLabel* NewPlainLabel(const QString& text, QWidget* parent) {
  auto* label = new QLabel(parent);
  SetPlainText(label, text);
  return label;
}

QString EscapedToolTip(const QString& text) {
  if (!Qt::mightBeRichText(text)) return text;
  return Qt::convertFromPlainText(text, Qt::WhiteSpacePre);
}

bool PlainTextGuard::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Polish) {
    if (auto* label = qobject_cast<QLabel*>(watched); label && label->textFormat() == Qt::AutoText) {
      label->setTextFormat(Qt::PlainText);
    }
    // False lets the label go on with its own polish.
    return false;
  }
  if (event->type() != QEvent::ToolTip || !watched->isWidgetType()) return false;
  auto* widget = static_cast<QWidget*>(watched);
  const QString tip = widget->toolTip();
  if (tip.isEmpty() || !Qt::mightBeRichText(tip)) return false;
  const auto* help = static_cast<QHelpEvent*>(event);
  QToolTip::showText(help->globalPos(), EscapedToolTip(tip), widget, {},
                     widget->toolTipDuration());
  // True ends the event here; otherwise the widget would show its tip again, unescaped.
  return true;
}

void InstallPlainTextGuard() {
  if (qApp == nullptr || qApp->findChild<PlainTextGuard*>(QString(), Qt::FindDirectChildrenOnly)) {
    return;
  }
  // As a child of qApp the guard is found by the check above and deleted with the application.
  qApp->installEventFilter(new PlainTextGuard(qApp));
}

}  // namespace zelq
