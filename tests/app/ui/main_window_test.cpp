#include "app/ui/main_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QStatusBar>
#include <QTimer>

#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"

namespace zelq {
namespace {

TEST(MainWindow, OpensTitledWithMdiAreaAndClosesCleanly) {
  auto* window = new MainWindow;
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->show();
  EXPECT_EQ(window->windowTitle(), QStringLiteral("ZELQ"));
  EXPECT_NE(window->mdiArea(), nullptr);
  EXPECT_NE(window->statusBar(), nullptr);
  QTimer::singleShot(0, window, &QWidget::close);
  QTimer::singleShot(10, qApp, &QCoreApplication::quit);
  EXPECT_EQ(QApplication::exec(), 0);
}

TEST(QtText, ConvertsBothWays) {
  const std::string sjis = SJ(u8"札幌①");
  EXPECT_EQ(ToQString(sjis), QString::fromUtf8("札幌①"));
  EXPECT_EQ(FromQString(QString::fromUtf8("札幌①")), sjis);
}

}  // namespace
}  // namespace zelq
