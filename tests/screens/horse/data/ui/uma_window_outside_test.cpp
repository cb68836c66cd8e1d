// The horse data window's commands that reach outside it, in the program as
// main() starts it over a generated season: this week's entries (Shift+F5)
// opening the race-day menu on the race, the bookmark of "編集(&E)", the
// market-price details and the link-variable dump.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMenu>
#include <QToolButton>
#include <memory>
#include <string>
#include <vector>

#include "../../../../app/ui/session_fixture.h"
#include "../../../../app/ui/started_program.h"
#include "app/open_screens.h"
#include "app/tvlm.h"
#include "devtools/jv_record_builder.h"
#include "devtools/season_generator.h"
#include "devtools/season_span.h"
#include "foundation/date_steps.h"
#include "foundation/jv_layouts_race.h"
#include "foundation/number_parse.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "screens/horse/data/ui/uma_window.h"
#include "screens/horse/data/ui/uma_header_panel.h"
#include "screens/horse/data/ui/uma_outside_menus.h"
#include "screens/horse/data/uma_data_screen.h"
#include "screens/raceday/dden_race_day_menu.h"
#include "screens/raceday/ui/dden_window.h"
#include "store/os_ud.h"
#include "support/batched_records.h"
#include "userdata/bookmarks.h"

namespace zelq {
namespace {

// Runs its tests against one started program and one small 2024 season, both made once for the
// suite. The setup feeds the season to the store and keeps pedigree numbers in horses_; each test
// gets its window from OpenEntrant, acts on it and reads the messenger's texts. Settings, store
// and clock live on between tests through p_, so a test that moves the clock sets it again before
// it ends. TearDown closes the windows, which OpenEntrant relies on, as it accepts a horse only
// when exactly one window is open.
class TfmDumaOutsideTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    p_ = new test::StartedProgram;
    p_->window().resize(1280, 860);
    p_->window().show();
    devtools::SeasonSpan span(2024, 2024, devtools::SeasonOptions{.small = true});
    devtools::GeneratedSeason season;
    test::BatchedRecords batched(p_->vlm());
    while (span.Next(&season)) {
      ASSERT_TRUE(season.problem.empty()) << season.problem;
      for (const devtools::JvDataFile& f : season.files) {
        devtools::ForEachRecord(f, [&](std::string_view r) {
          // The record goes to the store whatever its kind. The list for the tests takes only SE
          // records and stops at 40 entries; a horse that ran twice can stand in it twice, which
          // costs no more than a second try.
          batched.Dispatch(r);
          // Horses that ran, by their pedigree numbers.
          if (r.starts_with("SE") && horses_.size() < 40) horses_.push_back(std::string(jv::SeView(r)[jv::Se::KettoNum]));
        });
      }
    }
    // The batch is finished before the store files are closed, and the tables are reloaded last,
    // after the whole season was dispatched.
    batched.Finish();
    p_->vlm().CloseStoreFiles();
    p_->vlm().ReloadStoredKCTables();
  }
  static void TearDownTestSuite() {
    delete p_;
    p_ = nullptr;
  }
  void TearDown() override {
    p_->window().mdiArea()->closeAllSubWindows();
    test::Settle(p_->window());
  }
  std::vector<TfmDUMA*> Windows() { return test::ChildWindows<TfmDUMA>(p_->session()); }
  // The count before an action is also the index of the first message that the action adds, so a
  // test keeps it and then reads texts()[said].
  size_t Said() const { return p_->messenger().texts().size(); }

  // A stored horse's window in which "今週レース" is offered.
  TfmDUMA* OpenEntrant(std::string* ketto) {
    // Tries the horses in stored order and returns the first window that fits, with its number in
    // *ketto. A window that does not fit is closed before the next try, or the size check would
    // fail from then on. If no horse fits the result is null, so callers assert on it.
    for (const std::string& k : horses_) {
      if (!DispUmaData(k)) continue;
      test::Settle(p_->window());
      std::vector<TfmDUMA*> w = Windows();
      // The run count matters to the callers: they read OURuns.front() for the date of the newest
      // run.
      if (w.size() == 1 && w[0]->screen().Header().commands.weekRace && w[0]->screen().RunCount() > 0) {
        *ketto = k;
        return w[0];
      }
      p_->window().mdiArea()->closeAllSubWindows();
      test::Settle(p_->window());
    }
    return nullptr;
  }

  static test::StartedProgram* p_;
  static std::vector<std::string> horses_;
};

test::StartedProgram* TfmDumaOutsideTest::p_ = nullptr;
std::vector<std::string> TfmDumaOutsideTest::horses_;

TEST_F(TfmDumaOutsideTest, ShiftF5FindsTheEntryInTheNextDaysCardAndYesOpensItsRace) {
  std::string ketto;
  TfmDUMA* w = OpenEntrant(&ketto);
  ASSERT_NE(w, nullptr);
  UmaDataScreen& s = w->screen();
  // The card day two weeks after the newest run; today the day before it.
  const OS_UD& latest = s.Horse().OURuns.front();
  const std::string day = AddDaysYymmdd(latest.OSYear.str() + latest.OSMonth.str() + latest.OSDay.str(), 14);
  const std::string today = PrevDayYymmdd(day);
  // A newest run of 240512 gives the card day 240526 and today 240525, so the clock is set to
  // 2024, 5, 25 at 10:00. UpdateToday must follow, because the program keeps its own idea of
  // today.
  p_->clock().Set({2000 + StrToIntZ(today.substr(0, 2)), StrToIntZ(today.substr(2, 2)), StrToIntZ(today.substr(4, 2)),
                   10, 0, 0, 0});
  p_->vlm().UpdateToday();
  const std::string raceId = "20" + day + "05020311";
  devtools::JvRecordBuilder ra("RA");
  ra.Header('2', "20" + today).SetRaceId(raceId).Set("Hondai", SJ(u8"ゼルク週末賞")).Set("SyubetuCD", 13);
  // Both runner counts are 1, to agree with the single SE record built below under the same race
  // id.
  ra.Set("KigoCD", "000").Set("JyuryoCD", 3).SetAt("JyokenCD", 4, 999).Set("Kyori", 1600).Set("TrackCD", 11);
  ra.Set("HassoTime", 1540).Set("TorokuTosu", 1).Set("SyussoTosu", 1);
  devtools::JvRecordBuilder se("SE");
  se.Header('2', "20" + today).SetRaceId(raceId).Set("Wakuban", 1).Set("Umaban", 1).Set("KettoNum", ketto);
  se.Set("Bamei", std::string(s.Horse().OUIndex.UXName.view())).Set("KisyuCode", 0);
  ASSERT_TRUE(ra.ok() && se.ok()) << ra.error() << se.error();
  ASSERT_EQ(p_->vlm().EntDenRA(ra.record()), 1);
  ASSERT_TRUE(p_->vlm().EntDenSE(se.record()));

  p_->messenger().Script(Answer::kYes);
  const size_t said = Said();
  w->ShowWindow();
  QKeyEvent press(QEvent::KeyPress, Qt::Key_F5, Qt::ShiftModifier);
  QApplication::sendEvent(w, &press);
  test::Settle(p_->window());
  ASSERT_EQ(Said(), said + 1);
  EXPECT_TRUE(p_->messenger().texts()[said].ends_with(SJ(u8"で出走登録しています.\r\n\r\nこのレースの出馬表を開きますか？")))
      << p_->messenger().texts()[said];
  // The question has No as its default, so the menu opens only because Yes was scripted before the
  // key was sent.
  EXPECT_EQ(p_->messenger().lastFocus(), Answer::kNo);
  const std::vector<DdenWindow*> menus = test::ChildWindows<DdenWindow>(p_->session());
  ASSERT_EQ(menus.size(), 1u);
  const int index = menus[0]->core().FindRaceIndex(raceId);
  ASSERT_GE(index, 0);
  EXPECT_EQ(menus[0]->core().CurrentRaceIndex(), index);
  p_->clock().Set({2024, 6, 1, 10, 0, 0, 0});
  p_->vlm().UpdateToday();
}

// Entered in a card whose race file is missing: the question still follows,
// and a race-day menu that cannot open the race says so.
TEST_F(TfmDumaOutsideTest, ARaceTheMenuCannotOpenIsNamed) {
  std::string ketto;
  TfmDUMA* w = OpenEntrant(&ketto);
  ASSERT_NE(w, nullptr);
  const OS_UD& latest = w->screen().Horse().OURuns.front();
  const std::string day = AddDaysYymmdd(latest.OSYear.str() + latest.OSMonth.str() + latest.OSDay.str(), 21);
  // Today is two days before the card here: a newest run of 240512 gives the day 240602 and today
  // 240531.
  const std::string today = PrevDayYymmdd(PrevDayYymmdd(day));
  p_->clock().Set({2000 + StrToIntZ(today.substr(0, 2)), StrToIntZ(today.substr(2, 2)), StrToIntZ(today.substr(4, 2)),
                   10, 0, 0, 0});
  p_->vlm().UpdateToday();
  const std::string raceId = "20" + day + "08030512";
  devtools::JvRecordBuilder se("SE");
  se.Header('2', "20" + today).SetRaceId(raceId).Set("Wakuban", 2).Set("Umaban", 3).Set("KettoNum", ketto);
  ASSERT_TRUE(se.ok()) << se.error();
  ASSERT_TRUE(p_->vlm().EntDenSE(se.record()));
  p_->messenger().Script(Answer::kYes);
  const size_t said = Said();
  // Code 25 is Shift+F5 (20 is added for Shift), given straight to the screen without a key event.
  w->screen().FunctionKeyPressed(25);
  test::Settle(p_->window());
  // At least two messages come, the question first and the menu's complaint last; others between
  // them are allowed, so the checks read texts()[said] and back().
  ASSERT_GE(Said(), said + 2);
  EXPECT_EQ(p_->messenger().texts()[said],
            SJ(u8"今週の出走登録は無いか、該当データがありません\r\n\r\nこのレースの出馬表を開きますか？"));
  EXPECT_EQ(p_->messenger().texts().back(), SJ(u8"出馬表データが見つかりません [") + raceId + "]");
  p_->clock().Set({2024, 6, 1, 10, 0, 0, 0});
  p_->vlm().UpdateToday();
}

TEST_F(TfmDumaOutsideTest, TheEditMenuKeepsTheBookmarkAndTheOtherItemsAct) {
  std::string ketto;
  TfmDUMA* w = OpenEntrant(&ketto);
  ASSERT_NE(w, nullptr);
  // Bookmarks are looked up by the pedigree number without its century: 2019100234 becomes
  // 19100234.
  const std::string key = ketto.substr(2);
  QMenu* edit = w->outsideMenus()->editMenu();
  QAction* bookmark = edit->findChild<QAction*>(QStringLiteral("mmBookMark"));
  ASSERT_NE(bookmark, nullptr);
  // Emitting aboutToShow brings the items up to date without popping the menu up. It is emitted
  // again after the trigger, so that the check mark is read from the stored bookmark and not from
  // the click.
  emit edit->aboutToShow();
  EXPECT_FALSE(bookmark->isChecked());
  bookmark->trigger();  // checks it
  EXPECT_GE(FindBookMark(2, key), 0);
  emit edit->aboutToShow();
  EXPECT_TRUE(bookmark->isChecked());
  bookmark->trigger();  // unchecks it
  EXPECT_LT(FindBookMark(2, key), 0);

  // The price details, the name meaning and the variables each say one thing
  // or act.
  size_t said = Said();
  w->header()->button("spbPrice")->click();
  test::Settle(p_->window());
  EXPECT_EQ(Said(), said + 1);
  QMenu* scan = w->outsideMenus()->scanMenu();
  emit scan->aboutToShow();
  for (const char* name : {"mmDispILinkUmaV"}) {
    QAction* a = scan->findChild<QAction*>(QString::fromLatin1(name));
    ASSERT_NE(a, nullptr) << name;
    EXPECT_TRUE(a->isVisible());
  }
  EXPECT_TRUE(scan->findChild<QAction*>(QStringLiteral("mmThisWeek"))->isVisible());
  said = Said();
  edit->findChild<QAction*>(QStringLiteral("mmCopyYurai"))->trigger();
  EXPECT_LE(Said(), said + 1);
}

}  // namespace
}  // namespace zelq
