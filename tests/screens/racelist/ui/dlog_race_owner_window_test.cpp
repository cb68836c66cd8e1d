// "検索(&S)" > "レース当時の馬主の読込み" of the race list on the offscreen
// platform in a started program over a generated season: every runner of
// the last racing day listed from the race-day menu; "馬データ▼" >
// "馬主(レース当時)" asks for the reading first, and after it groups each
// run by the owner its runner record names; the race-time owner name list
// of "ﾏｰｸ(&M)" likewise asks first, and after it marks that owner's runs.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QToolButton>

#include <map>
#include <string>
#include <vector>

#include "../../../app/ui/session_fixture.h"
#include "app/tvlm.h"
#include "devtools/season_generator.h"
#include "foundation/clipboard.h"
#include "foundation/jv_layouts_race.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "foundation/width_convert.h"
#include "register_screens.h"
#include "screens/raceday/ui/dden_window.h"
#include "screens/racelist/ui/dlog_sum_view.h"
#include "screens/racelist/ui/dlog_window.h"
#include "store/race_row_parts.h"
#include "support/batched_records.h"

namespace zelq {
namespace {

class DlogRaceOwnerWindowTest : public test::SessionFixture {
 protected:
  // The generated season of 2024; per runner id (18 characters) the owner
  // text of its runner record as the reading normalises it.
  void StoreSeason(TVLM& v) {
    const devtools::GeneratedSeason season = devtools::GenerateSeason(2024, {1, true});
    ASSERT_EQ(season.problem, "");
    test::BatchedRecords batched(v);
    for (const devtools::JvDataFile& f : season.files) {
      if (f.kind != "RA" && f.kind != "SE" && f.kind != "HR") continue;
      devtools::ForEachRecord(f, [&](std::string_view r) {
        EXPECT_GE(batched.Dispatch(r), 1);
        if (f.kind != "SE") return;
        const jv::SeView se(r);
        const std::string id =
            std::string(se.Span(jv::Se::Year, jv::Se::RaceNum)) + std::string(se.Span(jv::Se::Umaban, jv::Se::Umaban));
        owners_[id] = ZenkakuNameText(se.Span(jv::Se::BanusiCode, jv::Se::BanusiName), 76);
      });
    }
    batched.Finish();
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
  std::map<std::string, std::string> owners_;
};

TEST_F(DlogRaceOwnerWindowTest, TheRaceTimeOwnerTallyAfterTheReading) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  StoreSeason(s.vlm());
  ASSERT_FALSE(owners_.empty());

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

  // Before the reading the kind asks for it.
  DlogSumView* view = w->sumView();
  const SumEngine& e = view->engine();
  QAction* owner = Item(view, u8"馬データ▼", u8"馬主(レース当時)");
  ASSERT_NE(owner, nullptr);
  owner->trigger();
  test::Settle(s.window());
  EXPECT_EQ(e.kind, 89);
  EXPECT_TRUE(e.groups.empty());
  auto* message = view->findChild<QLabel*>(QStringLiteral("plSubGrid"));
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(message->text(), Q(u8"「レース当時の馬主」を読み込んで下さい(検索メニュー内)"));

  // The name list of race-time owners from the clipboard asks for them too.
  const std::string first = owners_.at(race_row::RunRunnerId(rows.front()));
  ASSERT_FALSE(first.empty());
  CopyToClipboard(first + "\r\n");
  QAction* byOwner = w->findChild<QAction*>(QStringLiteral("mmMarkByKishuList_21"));
  ASSERT_NE(byOwner, nullptr);
  byOwner->trigger();
  test::Settle(s.window());
  ASSERT_FALSE(messenger_.texts().empty());
  EXPECT_EQ(messenger_.texts().back(), SJ(u8"事前に「レース当時の馬主」を読み込んで下さい(検索メニュー内)"));

  // The reading from the search menu: each owner's group holds its runs.
  QAction* read = w->findChild<QAction*>(QStringLiteral("mmLoadOldUmanushi"));
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->text(), Q(u8"レース当時の馬主の読込み"));
  read->trigger();
  test::Settle(s.window());
  ASSERT_TRUE(w->search().OwnersLoaded);
  EXPECT_EQ(e.kind, 89);
  std::map<std::string, int64_t> want;
  for (const OS_UD& r : rows) {
    const auto at = owners_.find(race_row::RunRunnerId(r));
    ASSERT_NE(at, owners_.end());
    EXPECT_EQ(r.OSBanusiName, at->second.empty() ? std::string("000000") : at->second);
    if (RunDidNotStart(r)) continue;
    const std::string name = at->second.size() > 6 ? at->second.substr(6) : std::string();
    ++want[name.empty() || at->second.starts_with("000000") ? SJ(u8"(不明・未読)") : name];
  }
  ASSERT_GT(want.size(), 2u);
  std::map<std::string, int64_t> shown;
  for (const TDLDosu& g : e.groups) shown[g.key] = g.Runs();
  EXPECT_EQ(shown, want);
  EXPECT_TRUE(message->isHidden());

  // After the reading the list marks the runs of the owner it names.
  int64_t ofFirst = 0;
  for (const OS_UD& r : rows) ofFirst += r.OSBanusiName == first ? 1 : 0;
  byOwner->trigger();
  test::Settle(s.window());
  int64_t marked = 0;
  for (const OS_UD& r : rows) {
    const bool on = (r.OSRowFlag & kRowFlagMarked) != 0;
    marked += on ? 1 : 0;
    if (on) EXPECT_EQ(r.OSBanusiName, first);
  }
  EXPECT_GT(marked, 0);
  EXPECT_EQ(marked, ofFirst);

  w->search().Rows.clear();  // closes without its question
  w->CloseWindow();
}

}  // namespace
}  // namespace zelq
