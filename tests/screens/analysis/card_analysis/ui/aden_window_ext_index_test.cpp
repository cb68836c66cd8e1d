// The card analysis's external indexes in the started program over a
// generated day: "外部指数２をファイルから読み込む" lists the definitions when it
// opens, an entry reads the index file into slot 2 (its title over the
// slot's title cell, the ranks of the drawn runners) and the clear item
// empties the slot; "マイニングの読み込み(&M)" without mining data says so.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTableView>
#include <filesystem>
#include <fstream>
#include <map>

#include "../../../racecard/card/ui/card_window_fixture.h"
#include "app/tvlm.h"
#include "app/ui/started_program.h"
#include "foundation/cp932.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/ui/qt_text.h"
#include "screens/analysis/card_analysis/aden_cells.h"
#include "screens/analysis/card_analysis/aden_item_text.h"
#include "screens/analysis/card_analysis/ui/aden_window.h"
#include "screens/raceday/ui/dden_window.h"
#include "userdata/marks_state.h"

namespace zelq {
namespace {

class TfmAdenExtIndexWindowTest : public ::testing::Test {
 protected:
  TfmAdenExtIndexWindowTest() { p_.window().show(); }
  TfmAden* OpenAnalysis() {
    TDden* day = nullptr;
    if (test::OpenGeneratedCard(p_.session(), &day) == nullptr) return nullptr;
    DdenWindow* menu = test::ChildWindows<DdenWindow>(p_.session())[0];
    p_.window().mdiArea()->setActiveSubWindow(menu->subWindow());
    test::Settle(p_.window());
    QKeyEvent down(QEvent::KeyPress, Qt::Key_F6, Qt::NoModifier);
    QApplication::sendEvent(menu->grid(0), &down);
    test::Settle(p_.window());
    for (QMdiSubWindow* sub : p_.window().mdiArea()->subWindowList()) {
      if (auto* a = qobject_cast<TfmAden*>(sub)) return a;
    }
    return nullptr;
  }
  test::StartedProgram p_;
};

TEST_F(TfmAdenExtIndexWindowTest, AnIndexFileReadIntoSlotTwoShowsItsTitleAndRanks) {
  TfmAden* w = OpenAnalysis();
  ASSERT_NE(w, nullptr);
  const CardAnalysis& a = w->core();
  // Every race of the day: horse h's value 100 + h (the last horse leads).
  std::map<std::string, int> races;
  for (const TADen& d : a.Runners) races[AdenRaceKey(a, d)] = d.Entries;
  std::string text;
  for (const auto& [key, entries] : races) {
    text += key;
    for (int h = 1; h <= entries; ++h) text += StrFormat(",%d", 100 + h);
    text += "\r\n";
  }
  std::filesystem::create_directories(SjisToPath(Vlm().VelmorDir + "EXT"));
  std::ofstream(SjisToPath(Vlm().VelmorDir + "EXT/aden.txt"), std::ios::binary) << text;
  Marks().ExtIndexList = {"SPD,%FD/EXT/aden.txt,0,0,1,0,0"};

  auto* menu = w->findChild<QMenu*>(QStringLiteral("pmLoadExtIndex2"));
  ASSERT_NE(menu, nullptr);
  QMetaObject::invokeMethod(menu, "aboutToShow");
  auto* entry = menu->findChild<QAction*>(QStringLiteral("mmLoadIndex_1"));  // slot 2, line 0
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->text(), ToQString(SJ(u8"【SPD】 を読み込む")));
  entry->trigger();
  test::Settle(p_.window());
  EXPECT_EQ(a.ExtIndexTitle[1], "SPD");
  EXPECT_EQ(a.ExtIndexCount[1], 1);
  EXPECT_EQ(AdenTitleCell(a, 161, false).text, "SPD");
  int ranked = 0;
  for (const TADen& d : a.Runners) {
    if (d.Waku == 0) continue;
    EXPECT_EQ(d.ExtIndex[1], 100 + d.Umaban);
    EXPECT_EQ(d.ExtIndexRank[1], d.Entries - d.Umaban + 1);
    ++ranked;
  }
  EXPECT_GT(ranked, 0);
  // "抽出(&S)" opens the ranks of the index read, not those of slot 1.
  QMenu* select = w->findChild<QAction*>(QStringLiteral("mmSelect"))->menu();
  auto ranksOpen = [w, select](const char* name) {
    QMetaObject::invokeMethod(select, "aboutToShow");
    return w->findChild<QAction*>(QString::fromLatin1(name))->isEnabled();
  };
  EXPECT_FALSE(ranksOpen("mmSelIndexRank"));
  EXPECT_TRUE(ranksOpen("mmSelIndexRank2"));
  menu->findChild<QAction*>(QStringLiteral("mmClearExtIndex2"))->trigger();
  EXPECT_EQ(a.ExtIndexCount[1], 0);
  EXPECT_TRUE(a.ExtIndexTitle[1].empty());
  EXPECT_FALSE(ranksOpen("mmSelIndexRank2"));

  const size_t said = p_.messenger().texts().size();
  w->findChild<QAction*>(QStringLiteral("mmLoadMining"))->trigger();
  test::Settle(p_.window());
  ASSERT_GT(p_.messenger().texts().size(), said);
  EXPECT_FALSE(a.MiningLoaded);
  Marks().ExtIndexList.clear();
  w->close();
  test::Settle(p_.window());
}

// Sixty definitions: plain titles in three columns, the 30th and the 60th
// entry starting the second and the third; a second opening rebuilds them.
TEST_F(TfmAdenExtIndexWindowTest, SixtyDefinitionsStandInThreeColumns) {
  TfmAden* w = OpenAnalysis();
  ASSERT_NE(w, nullptr);
  Marks().ExtIndexList.clear();
  for (int i = 1; i <= 60; ++i) Marks().ExtIndexList.push_back(StrFormat("IX%d,%%FD/EXT/ix%d.txt,0,0,1,0,0", i, i));
  auto* menu = w->findChild<QMenu*>(QStringLiteral("pmLoadExtIndex1"));
  ASSERT_NE(menu, nullptr);
  for (int opening = 0; opening < 2; ++opening) {
    QMetaObject::invokeMethod(menu, "aboutToShow");
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Slot 1: tag = line × 10.
    struct Entry {
      int line, column;
    };
    for (const Entry& e : {Entry{0, 0}, Entry{28, 0}, Entry{29, 1}, Entry{58, 1}, Entry{59, 2}}) {
      const QList<QAction*> found = menu->findChildren<QAction*>(QStringLiteral("mmLoadIndex_%1").arg(e.line * 10));
      ASSERT_EQ(found.size(), 1) << e.line;
      EXPECT_EQ(found[0]->text(), QStringLiteral("IX%1").arg(e.line + 1)) << e.line;
      auto* column = qobject_cast<QMenu*>(found[0]->parent());
      ASSERT_NE(column, nullptr) << e.line;
      EXPECT_EQ(column->objectName(), QStringLiteral("mmLoadIndexColumn%1").arg(e.column)) << e.line;
    }
  }
  Marks().ExtIndexList.clear();
}

}  // namespace
}  // namespace zelq
