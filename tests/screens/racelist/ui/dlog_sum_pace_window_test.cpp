// The runner and pace kinds of the race list's tally on the offscreen
// platform in a started program over a generated season: every runner of
// the last racing day listed from the race-day menu, then "各馬条件▼" >
// "脚質・上り・PCI" with "PCI別集計のレンジを指定する", and "馬番".
#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>

#include <map>
#include <string>

#include "../../../app/ui/session_fixture.h"
#include "dlog_window_steps.h"
#include "app/tvlm.h"
#include "devtools/season_generator.h"
#include "foundation/jv_layouts_race.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "register_screens.h"
#include "screens/raceday/ui/dden_window.h"
#include "screens/racelist/ui/dlog_sum_view.h"
#include "screens/racelist/ui/dlog_window.h"

namespace zelq {
namespace {

class DlogSumPaceWindowTest : public test::SessionFixture {
 protected:
  // The generated season of 2024 stored through the store's writers; the
  // started runners per final race id (16 characters).
  void StoreSeason(TVLM& v) {
    test::StoreRaceSeason(v, [&](const devtools::JvDataFile& f, std::string_view r) {
      if (f.kind != "SE") return;
      const jv::SeView se(r);
      if (se.Char(jv::Se::DataKubun) != '7') return;
      const int abnormal = se.Int(jv::Se::IJyoCD);
      if (abnormal >= 1 && abnormal <= 3) return;
      ++started_[std::string(se.Span(jv::Se::Year, jv::Se::RaceNum))];
    });
  }
  std::map<std::string, int64_t> started_;
};

TEST_F(DlogSumPaceWindowTest, RunningStyleWithThePciRangeAndHorseNumbers) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  TVLM& v = s.vlm();
  StoreSeason(v);

  // The race-day menu of the last day: "今回の全レースの全馬をレース検索で一覧".
  const std::vector<DdenWindow*> days = test::OpenRaceDayMenus(s);
  ASSERT_EQ(days.size(), 1u);
  const std::string day = days[0]->core().Day.DayDate;
  TfmDlog* w = test::OpenDayList(s, days[0]);
  ASSERT_NE(w, nullptr);
  ASSERT_FALSE(w->search().Rows.empty());
  int64_t started = 0;
  for (const auto& [id, n] : started_) {
    if (id.starts_with(day)) started += n;
  }
  ASSERT_GT(started, 0);

  // "各馬条件▼" > "脚質・上り・PCI": 30 groups, the classes up to 36 first.
  DlogSumView* view = w->sumView();
  const SumEngine& e = view->engine();
  QAction* style = test::SumKindItem(view, u8"各馬条件▼", u8"脚質・上り・PCI");
  ASSERT_NE(style, nullptr);
  style->trigger();
  test::Settle(s.window());
  ASSERT_FALSE(view->isHidden());
  EXPECT_EQ(e.kind, 10);
  ASSERT_EQ(e.groups.size(), 30u);
  EXPECT_EQ(e.groups[11].key, SJ(u8"PCI ～ 36*"));
  EXPECT_EQ(view->grid()->rowCount(), 30);
  auto* range = view->findChild<QToolButton*>(QStringLiteral("spbEnterPriceRange"));
  EXPECT_FALSE(range->isHidden());
  EXPECT_EQ(range->text(), Q(u8"上3F順範囲指定"));

  // "上3F順範囲指定" 1 to 3: the range group holds the ranks 1, 2 and 3.
  test::AnswerModal<QDialog>([](QDialog* d) {
    d->findChild<QLineEdit*>(QStringLiteral("edLow"))->setText(QStringLiteral("1"));
    d->findChild<QLineEdit*>(QStringLiteral("edHigh"))->setText(QStringLiteral("3"));
    for (QPushButton* b : d->findChildren<QPushButton*>()) {
      if (b->text() == QStringLiteral("OK") || b->text() == QStringLiteral("&OK")) b->click();
    }
  });
  range->click();
  test::Settle(s.window());
  EXPECT_EQ(e.groups[10].key, SJ(u8"指 1～ 3位"));
  EXPECT_GT(e.groups[10].Runs(), 0);
  EXPECT_EQ(e.groups[10].Runs(), e.groups[5].Runs() + e.groups[6].Runs() + e.groups[7].Runs());

  // "PCI別集計のレンジを指定する": 40 and 5 rebuild the kind.
  test::AnswerModal<QDialog>([](QDialog* d) {
    d->findChild<QSpinBox*>(QStringLiteral("seLow"))->setValue(40);
    d->findChild<QSpinBox*>(QStringLiteral("seStep"))->setValue(5);
    d->accept();
  });
  w->findChild<QAction*>(QStringLiteral("mmSetPCIRange"))->trigger();
  test::Settle(s.window());
  EXPECT_EQ(Shared().MainWindow.PciRangeLow, 40);
  EXPECT_EQ(Shared().MainWindow.PciRangeStep, 5);
  ASSERT_EQ(e.groups.size(), 30u);
  EXPECT_EQ(e.groups[11].key, SJ(u8"PCI ～ 40*"));
  EXPECT_EQ(e.groups[18].key, SJ(u8"PCI ～ 40"));

  // "PCI 3" classes by the range too: a new range shows its new classes.
  QAction* pci3 = test::SumKindItem(view, u8"レース条件▼", u8"PCI 3");
  ASSERT_NE(pci3, nullptr);
  pci3->trigger();
  test::Settle(s.window());
  ASSERT_EQ(e.kind, 80);
  ASSERT_FALSE(e.groups.empty());
  EXPECT_EQ(e.groups[0].key, SJ(u8"PCI3～40"));
  test::AnswerModal<QDialog>([](QDialog* d) {
    d->findChild<QSpinBox*>(QStringLiteral("seLow"))->setValue(44);
    d->findChild<QSpinBox*>(QStringLiteral("seStep"))->setValue(6);
    d->accept();
  });
  w->findChild<QAction*>(QStringLiteral("mmSetPCIRange"))->trigger();
  test::Settle(s.window());
  EXPECT_EQ(e.kind, 80);
  ASSERT_FALSE(e.groups.empty());
  EXPECT_EQ(e.groups[0].key, SJ(u8"PCI3～44"));
  EXPECT_EQ(e.groups[1].key, SJ(u8"    ～50"));

  // "馬番": "１番" to "18番" and "他" hold every run that started.
  QAction* number = test::SumKindItem(view, u8"各馬条件▼", u8"馬番");
  ASSERT_NE(number, nullptr);
  number->trigger();
  test::Settle(s.window());
  EXPECT_EQ(e.kind, 16);
  ASSERT_EQ(e.groups.size(), 22u);
  int64_t numbered = 0;
  for (int g = 0; g <= 18; ++g) numbered += e.groups[static_cast<size_t>(g)].Runs();
  EXPECT_EQ(numbered, started);
  EXPECT_EQ(e.groups[18].key, SJ(u8"他"));

  w->search().Rows.clear();  // closes without its question
  w->CloseWindow();
}

}  // namespace
}  // namespace zelq
