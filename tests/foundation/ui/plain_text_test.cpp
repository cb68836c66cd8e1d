// Texts from the data never become markup: a label left guessing, a tool
// tip and a message box show a name holding tags as the characters it has.
#include "foundation/ui/plain_text.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QToolTip>
#include <QVBoxLayout>

namespace zelq {
namespace {

// Shown as markup, this asks for a 400-pixel picture.
const QString kHostile = QStringLiteral("<img width=400 height=400 src=x>Name");

TEST(PlainTextTest, GuessingLabelsShowTheirTextAsItIs) {
  InstallPlainTextGuard();
  InstallPlainTextGuard();  // once only
  EXPECT_EQ(qApp->findChildren<PlainTextGuard*>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
  QWidget w;
  auto* layout = new QVBoxLayout(&w);
  auto* guessing = new QLabel(kHostile, &w);
  auto* own = new QLabel(&w);
  own->setTextFormat(Qt::RichText);
  own->setText(QStringLiteral("<b>bold</b>"));
  QLabel* helper = NewPlainLabel(kHostile, &w);
  for (QLabel* l : {guessing, own, helper}) layout->addWidget(l);
  w.show();
  QApplication::processEvents();
  for (QLabel* l : {guessing, helper}) {
    EXPECT_EQ(l->textFormat(), Qt::PlainText);
    EXPECT_LT(l->sizeHint().height(), 100);
    EXPECT_EQ(l->text(), kHostile);
  }
  // A screen's own markup stays markup.
  EXPECT_EQ(own->textFormat(), Qt::RichText);
}

TEST(PlainTextTest, ToolTipsThatLookLikeMarkupAreEscaped) {
  EXPECT_EQ(EscapedToolTip(QStringLiteral("a < b")), QStringLiteral("a < b"));
  const QString escaped = EscapedToolTip(kHostile);
  EXPECT_TRUE(escaped.contains(QStringLiteral("&lt;img"))) << escaped.toStdString();
  EXPECT_FALSE(escaped.contains(QStringLiteral("<img")));

  InstallPlainTextGuard();
  QWidget w;
  w.resize(200, 100);
  w.setToolTip(kHostile);
  w.show();
  QApplication::processEvents();
  QHelpEvent help(QEvent::ToolTip, QPoint(10, 10), w.mapToGlobal(QPoint(10, 10)));
  QApplication::sendEvent(&w, &help);
  EXPECT_EQ(QToolTip::text(), escaped);
  QToolTip::hideText();
}

}  // namespace
}  // namespace zelq
