#include "app/ui/main_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QMdiArea>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <filesystem>

#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "started_program.h"

namespace zelq {
namespace {

TEST(MainWindow, OpensTitledWithMdiAreaAndClosesCleanly) {
  test::StartedProgram env;
  MainWindow& window = env.window();
  window.show();
  EXPECT_EQ(window.windowTitle(), QStringLiteral("ZELQ"));
  // The program's own icon, not the toolkit's, at the small and large sizes
  // a title bar and a desktop ask for.
  const QIcon icon = window.windowIcon();
  EXPECT_EQ(icon.cacheKey(), QApplication::windowIcon().cacheKey());
  for (const int size : {16, 32, 256}) {
    EXPECT_EQ(icon.pixmap(size).size(), QSize(size, size)) << size;
    EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size))) << size;
  }
  EXPECT_NE(window.mdiArea(), nullptr);
  EXPECT_NE(window.statusBar(), nullptr);
  env.messenger().Script(Answer::kYes);  // "ZELQ を終了しますか？"
  QTimer::singleShot(0, &window, &QWidget::close);
  QTimer::singleShot(10, qApp, &QCoreApplication::quit);
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_FALSE(window.isVisible());
  // The settings were written on the way out.
  EXPECT_TRUE(std::filesystem::exists(env.dir() / "config/ZELQ.INI"));
}

TEST(QtText, ConvertsBothWays) {
  const std::string sjis = SJ(u8"札幌①");
  EXPECT_EQ(ToQString(sjis), QString::fromUtf8("札幌①"));
  EXPECT_EQ(FromQString(QString::fromUtf8("札幌①")), sjis);
}

}  // namespace
}  // namespace zelq

namespace zelq {
namespace {

// The help search goes on a row of its own where it does not fit beside the
// main tool bar, and back beside it where it does: none of its boxes and
// buttons is hidden in the bar's overflow.
TEST(MainWindow, TheHelpSearchBarKeepsItsBoxesWholeAtEveryWidth) {
  test::StartedProgram env;
  MainWindow& window = env.window();
  auto* bar = window.findChild<QToolBar*>(QStringLiteral("tbHelpSearch"));
  ASSERT_NE(bar, nullptr);
  window.show();
  for (const int width : {700, 1024, 2400}) {
    window.resize(width, 720);
    QApplication::processEvents();
    auto* overflow = bar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
    EXPECT_TRUE(overflow == nullptr || !overflow->isVisible()) << width;
    for (const char* box : {"cbHelpWord", "cbHelpSentence"}) {
      QWidget* w = bar->findChild<QWidget*>(QLatin1String(box));
      ASSERT_NE(w, nullptr);
      EXPECT_TRUE(w->isVisible()) << width << box;
    }
  }
  // Wide, it shares the row.
  EXPECT_FALSE(window.toolBarBreak(bar));
  env.messenger().Script(Answer::kYes);
  window.close();
}

}  // namespace
}  // namespace zelq
