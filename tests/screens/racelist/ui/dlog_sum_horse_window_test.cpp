// The horse-data and mark kinds of the race list's tally on the offscreen
// platform in a started program over a generated season with its horse
// records: every runner of the last racing day listed from the race-day
// menu, "馬データ▼" > "生産者" before and after F11 "馬データ読込", and
// "各馬条件▼" > "馬印1" after a mark is set on a run.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTableWidget>
#include <QToolButton>

#include <map>
#include <string>

#include "../../../app/ui/session_fixture.h"
#include "app/tvlm.h"
#include "devtools/season_generator.h"
#include "foundation/jv_layouts_master.h"
#include "foundation/jv_layouts_race.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "foundation/width_convert.h"
#include "register_screens.h"
#include "screens/raceday/ui/dden_window.h"
#include "screens/racelist/ui/dlog_sum_view.h"
#include "screens/racelist/ui/tfm_dlog.h"
#include "userdata/marks_horse.h"
#include "userdata/marks_palette.h"

namespace zelq {
namespace {

class DlogSumHorseWindowTest : public test::SessionFixture {
 protected:
  // The generated season of 2024 with its horse records; per horse key its
  // breeder as the horse data reads it.
  void StoreSeason(TVLM& v) {
    const devtools::GeneratedSeason season = devtools::GenerateSeason(2024, {1, true});
    ASSERT_EQ(season.problem, "");
    for (const devtools::JvDataFile& f : season.files) {
      if (f.kind != "RA" && f.kind != "SE" && f.kind != "HR" && f.kind != "UM") continue;
      devtools::ForEachRecord(f, [&](std::string_view r) {
        EXPECT_GE(v.DispatchRecord(r), 1);
        if (f.kind != "UM") return;
        const jv::UmView um(r);
        breeders_[std::string(um[jv::Um::KettoNum]).substr(2)] =
            ZenkakuNameText(um[jv::Um::BreederName], static_cast<size_t>(jv::Um::BreederName.len));
      });
    }
    v.LoadCalendar();
  }
  static QAction* Item(DlogSumView* view, const char8_t* button, const char8_t* caption) {
    for (QToolButton* b : view->findChildren<QToolButton*>()) {
      if (b->text() != Q(button) || b->menu() == nullptr) continue;
      for (QAction* a : b->menu()->actions()) {
        if (a->text() == Q(caption)) return a;
      }
    }
    return nullptr;
  }
  std::map<std::string, std::string> breeders_;
};

TEST_F(DlogSumHorseWindowTest, BreedersAfterTheHorseDataAndTheFirstMarkSet) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  TVLM& v = s.vlm();
  StoreSeason(v);
  ASSERT_FALSE(breeders_.empty());

  test::ChooseNextItem();
  s.window().findAction(QStringLiteral("mmDenma"))->trigger();
  test::Settle(s.window());
  const std::vector<DdenWindow*> days = test::ChildWindows<DdenWindow>(s);
  ASSERT_EQ(days.size(), 1u);
  days[0]->findChild<QAction*>(QStringLiteral("mmDlog"))->trigger();
  test::Settle(s.window());
  TfmDlog* w = nullptr;
  for (QMdiSubWindow* sub : s.window().mdiArea()->subWindowList()) {
    if (auto* d = qobject_cast<TfmDlog*>(sub)) w = d;
  }
  ASSERT_NE(w, nullptr);
  const std::vector<OS_UD>& rows = w->search().Rows;
  ASSERT_FALSE(rows.empty());

  // Before F11 the horse-data kinds ask for it.
  DlogSumView* view = w->sumView();
  const SumEngine& e = view->engine();
  QAction* breeder = Item(view, u8"馬データ▼", u8"生産者");
  ASSERT_NE(breeder, nullptr);
  breeder->trigger();
  test::Settle(s.window());
  EXPECT_EQ(e.kind, 23);
  EXPECT_TRUE(e.groups.empty());
  auto* message = view->findChild<QLabel*>(QStringLiteral("plSubGrid"));
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(message->text(), Q(u8"馬データを読み込んで下さい (F11)"));

  // F11 reads the horse data; the breeders' groups hold each breeder's runs.
  w->FunctionKey(11);
  test::Settle(s.window());
  ASSERT_TRUE(w->search().GroupLoaded);
  EXPECT_EQ(e.kind, 23);
  std::map<std::string, int64_t> want;
  for (const OS_UD& r : rows) {
    if (RunDidNotStart(r)) continue;
    const auto at = breeders_.find(r.OSUma.UXCode.str());
    ++want[at == breeders_.end() ? SJ(u8"不明") : at->second];
  }
  ASSERT_GT(want.size(), 2u);
  std::map<std::string, int64_t> got;
  for (const TDLDosu& g : e.groups) got[g.key] = g.Runs();
  EXPECT_EQ(got, want);
  EXPECT_EQ(view->grid()->rowCount(), static_cast<int>(e.groups.size()));
  EXPECT_TRUE(message->isHidden());

  // "各馬条件▼" > "馬印1": every run in "(他)" until a mark is set on one.
  Item(view, u8"各馬条件▼", u8"馬印1")->trigger();
  test::Settle(s.window());
  EXPECT_EQ(e.kind, 28);
  const int n = UmaMarkCount(1);
  ASSERT_GT(n, 0);
  ASSERT_EQ(e.groups.size(), static_cast<size_t>(n + 1));
  EXPECT_EQ(e.groups[0].Runs(), 0);
  size_t first = 0;
  while (first < rows.size() && RunDidNotStart(rows[first])) ++first;
  ASSERT_LT(first, rows.size());
  const std::string mark = GetUmaMarkChars(1).substr(0, 2);
  ASSERT_TRUE(SetUmaMark(RunRunnerKey(rows[first]), mark, false, 1));
  test::Settle(s.window());
  EXPECT_EQ(e.groups[0].key, " " + mark);
  EXPECT_EQ(e.groups[0].Runs(), 1);

  w->search().Rows.clear();  // closes without its question
  w->CloseWindow();
}

}  // namespace
}  // namespace zelq
