#include "foundation/ui/batch_tab_bar.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QStringList>
#include <QTabBar>
#include <QWidget>

namespace zelq {
namespace {

QStringList Texts(int n, const QString& stem) {
  QStringList texts;
  for (int t = 0; t < n; ++t) texts << QStringLiteral("%1%2").arg(stem).arg(t + 1);
  return texts;
}

// The tabs' places as a bar filled one tab at a time lays them out.
void ExpectLaidOutAsPlainBar(QTabBar& bar, const QStringList& texts, QWidget& host) {
  QTabBar plain(&host);
  plain.setGeometry(bar.geometry());
  plain.setVisible(bar.isVisible());
  for (const QString& t : texts) plain.addTab(t);
  plain.setCurrentIndex(bar.currentIndex());
  ASSERT_EQ(bar.count(), texts.size());
  EXPECT_EQ(bar.sizeHint(), plain.sizeHint());
  for (int t = 0; t < texts.size(); ++t) {
    EXPECT_EQ(bar.tabText(t), texts[t]);
    EXPECT_EQ(bar.tabRect(t), plain.tabRect(t)) << t;
  }
}

// Filled hidden (a window being made) and shown, grown and shrunk: the tabs
// get their texts and real sizes, and kept tabs their data.
TEST(BatchTabBarTest, TabsSetInOneBatchAreLaidOutAsTabsAddedOneByOne) {
  for (const bool shown : {false, true}) {
    SCOPED_TRACE(shown ? "shown" : "hidden");
    QWidget host;
    host.resize(2000, 100);
    BatchTabBar bar(&host);
    bar.setGeometry(0, 0, 2000, 40);
    if (shown) host.show();
    bar.SetTabTexts(Texts(30, QStringLiteral("単勝")));
    ExpectLaidOutAsPlainBar(bar, Texts(30, QStringLiteral("単勝")), host);
    bar.setTabData(2, 7);
    bar.SetTabTexts(Texts(12, QStringLiteral("三連単の長い見出し")));
    ExpectLaidOutAsPlainBar(bar, Texts(12, QStringLiteral("三連単の長い見出し")), host);
    EXPECT_EQ(bar.tabData(2).toInt(), 7);
    bar.SetTabTexts({});
    EXPECT_EQ(bar.count(), 0);
  }
}

// A shown bar narrower than its tabs keeps the current tab in view.
TEST(BatchTabBarTest, TheCurrentTabStaysInViewOfANarrowBar) {
  QWidget host;
  host.resize(300, 100);
  BatchTabBar bar(&host);
  bar.setGeometry(0, 0, 300, 40);
  host.show();
  bar.SetTabTexts(Texts(30, QStringLiteral("tab")));
  bar.setCurrentIndex(29);
  bar.SetTabTexts(Texts(30, QStringLiteral("a longer tab ")));
  EXPECT_TRUE(bar.rect().intersects(bar.tabRect(29)));
}

}  // namespace
}  // namespace zelq
