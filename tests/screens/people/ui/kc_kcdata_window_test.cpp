// The jockey and trainer data screen on the offscreen platform, in a started
// program: a race card's "この騎手の騎手データ(&K)" shows the stored career,
// "別人" (F10) picks another jockey through the chooser, the results window's
// F4 opens a trainer with the trainer's keys; check-type and comment
// refreshes of the other kind are ignored; the rate mode and enlargement are
// kept in the settings when the screen closes.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

#include "../../../app/ui/started_program.h"
#include "../../racecard/card/ui/card_window_fixture.h"
#include "../../results/race/ui/results_window_fixture.h"
#include "app/function_keys.h"
#include "app/tvlm.h"
#include "devtools/jv_record_builder.h"
#include "foundation/form_broadcast.h"
#include "foundation/refresh_codes.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "screens/people/kc_people_settings.h"
#include "screens/people/ui/kc_kcdata_window.h"
#include "screens/people/ui/kc_kcsel_window.h"
#include "screens/racecard/card/ui/card_window.h"
#include "screens/results/race/ui/results_grid_view.h"
#include "screens/results/race/ui/results_window.h"
#include "userdata/comment_stores.h"

namespace zelq {
namespace {

// A jockey (KS) or trainer (CH) master record with the career flat placings
// 3-2-1-0-0-4 and this year's 1-0-0-0-0-1.
std::string KCMaster(bool jockey, int code, const std::string& name) {
  devtools::JvRecordBuilder b(jockey ? "KS" : "CH");
  b.Header('1', "20240525")
      .Set(jockey ? "KisyuCode" : "ChokyosiCode", code)
      .Set("DelKubun", 0)
      .Set("IssueDate", "20100301")
      .Set("BirthDate", "19900101")
      .Set(jockey ? "KisyuName" : "ChokyosiName", name)
      .Set(jockey ? "KisyuRyakusyo" : "ChokyosiRyakusyo", name)
      .Set("SexCD", 1)
      .Set("TozaiCD", 1);
  if (jockey) b.Set("SikakuCD", 1);
  b.SetAt("SetYear", 0, 2024).SetAt("SetYear", 1, 2023);
  const int career[6] = {3, 2, 1, 0, 0, 4}, thisYear[6] = {1, 0, 0, 0, 0, 1};
  for (int j = 0; j < 6; ++j) {
    b.SetAt("ChakuHeichi", 2, j, career[j]);
    b.SetAt("ChakuHeichi", 0, j, thisYear[j]);
  }
  EXPECT_TRUE(b.ok()) << b.error();
  return b.record();
}

std::vector<TfmKCData*> KCDataWindows(AppSession& s) {
  std::vector<TfmKCData*> out;
  for (QMdiSubWindow* sub : s.window().mdiArea()->subWindowList()) {
    if (auto* w = qobject_cast<TfmKCData*>(sub)) out.push_back(w);
  }
  return out;
}

void KCDataPress(QWidget* w, int key) {
  QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(w, &down);
  QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier);
  QApplication::sendEvent(w, &up);
  QApplication::processEvents();
}

QString KCText(TfmKCData* w, const char* label) { return w->label(label)->text(); }

TEST(TfmKCDataWindow, FromACardToAnotherJockeyAndFromResultsToATrainer) {
  test::StartedProgram env;
  AppSession& s = env.session();
  s.window().show();
  TVLM& v = env.vlm();
  // The jockeys of the card day (codes 1000 to 1049) and the trainers of the
  // stored result (501 to 503), registered before the card is read.
  for (int code = 1000; code < 1050; ++code) {
    ASSERT_TRUE(v.EntJvKS(KCMaster(true, code, SJ(u8"騎手") + std::to_string(code % 100))));
  }
  for (int code = 501; code <= 503; ++code) ASSERT_TRUE(v.EntJvCH(KCMaster(false, code, SJ(u8"調教師"))));
  v.LoadKisiTable();
  v.LoadChokTable();
  const auto last = [&env] { return env.messenger().texts().empty() ? "" : env.messenger().texts().back(); };

  TMden* card = test::OpenTodaysCard(s, 0);
  ASSERT_NE(card, nullptr) << last();
  QAction* jockeyData = card->findChild<QAction*>(QStringLiteral("mmKisiData"));
  ASSERT_NE(jockeyData, nullptr);
  jockeyData->trigger();
  test::Settle(s.window());
  ASSERT_EQ(KCDataWindows(s).size(), 1u) << last();
  TfmKCData* w = KCDataWindows(s)[0];
  const int first = w->data().person.KCCode;
  EXPECT_GE(first, 1000);
  EXPECT_LT(first, 1050);
  EXPECT_EQ(w->data().kind, 0);
  ASSERT_NE(v.History.Find(w->node()), nullptr);
  EXPECT_EQ(v.History.Find(w->node())->parent, card->card().ownNode);
  EXPECT_TRUE(w->windowTitle().startsWith(Q(u8"騎手:騎手")));
  // The career of the stored record, in the default rate mode (top two).
  EXPECT_EQ(KCText(w, "lbHAll"), QStringLiteral("   3-   2-   1-    4(   10)  50.0%"));
  EXPECT_EQ(KCText(w, "lbHAllThis"), QStringLiteral("  1-  0-  0-   1(   2)  50.0%"));
  EXPECT_EQ(KCText(w, "lbThisYear"), Q(u8"2024年成績(5月25日現在)"));
  EXPECT_EQ(KCText(w, "lbHatsumen"), Q(u8"2010年(15年目)"));
  // A jockey has no trainer keys.
  for (int code : {6, 7}) EXPECT_EQ(v.FunctionKeys.Label(FunctionKeyGuide::Row::kNone, code), "") << code;
  EXPECT_EQ(v.FunctionKeys.Label(FunctionKeyGuide::Row::kShift, 6), "");
  EXPECT_FALSE(w->findChild<QPushButton*>(QStringLiteral("btHorses"))->isVisibleTo(w));
  // "複勝率" redisplays the placings with the top-three rate.
  w->findChild<QPushButton*>(QStringLiteral("btRate2"))->click();
  EXPECT_EQ(KCText(w, "lbHAll"), QStringLiteral("   3-   2-   1-    4(   10)  60.0%"));

  // F10 "別人": the chooser lists the jockeys; the one picked is shown.
  const int other = first == 1000 ? 1001 : 1000;
  QTimer::singleShot(0, [&] {
    auto* chooser = qobject_cast<TfmKCSelModal*>(QApplication::activeModalWidget());
    ASSERT_NE(chooser, nullptr);
    // Its corner within the screen (this screen is narrower than its controls).
    EXPECT_TRUE(chooser->screen()->availableGeometry().contains(chooser->frameGeometry().topLeft()))
        << chooser->frameGeometry().x() << "," << chooser->frameGeometry().y() << " "
        << chooser->frameGeometry().width() << "x" << chooser->frameGeometry().height();
    KCList& list = chooser->panel()->list();
    for (int row = 1; row <= list.RowCount(); ++row) {
      if (list.RowEntry(row)->KCCode == other) {
        chooser->panel()->grid()->setCurrentIndex(chooser->panel()->grid()->model()->index(row - 1, 1));
      }
    }
    chooser->panel()->Accept();
  });
  w->widget()->setFocus();
  KCDataPress(w->widget(), Qt::Key_F10);
  test::Settle(s.window());
  ASSERT_EQ(KCDataWindows(s).size(), 1u);
  EXPECT_EQ(w->data().person.KCCode, other);
  EXPECT_EQ(w->label("lbSei")->toolTip(), QString::asprintf("%05d", other));
  EXPECT_EQ(FromQString(w->windowTitle()), SJ(u8"騎手:騎手") + std::to_string(other % 100));
  EXPECT_EQ(v.History.Find(w->node())->caption, FromQString(w->windowTitle()));

  // Closing keeps the rate mode and the enlargement in [KC_DATA] WindowFlag.
  w->findChild<QAction*>(QStringLiteral("mmLarge"))->trigger();
  KCDataPress(w->widget(), Qt::Key_Escape);
  test::Settle(s.window());
  EXPECT_TRUE(KCDataWindows(s).empty());
  EXPECT_EQ(PeopleSettings().WindowFlag.str(), "1101020");

  // The results window's F4: the trainer of the cursor's runner (東京 1R of
  // the day, with a stored result, opened from the race-day menu).
  test::StoreResultRace("2024060105030101", '7', 3);
  const std::vector<DdenWindow*> menus = test::ChildWindows<DdenWindow>(s);
  ASSERT_EQ(menus.size(), 1u);
  ASSERT_EQ(menus[0]->core().OpenResultsAt(0), 0) << last();
  test::Settle(s.window());
  ASSERT_EQ(test::ChildWindows<TfmDsei>(s).size(), 1u) << last();
  TfmDsei* results = test::ChildWindows<TfmDsei>(s)[0];
  results->grid()->setFocus();
  KCDataPress(results->grid(), Qt::Key_F4);
  test::Settle(s.window());
  ASSERT_EQ(KCDataWindows(s).size(), 1u) << last();
  TfmKCData* t = KCDataWindows(s)[0];
  EXPECT_EQ(t->data().kind, 1);
  EXPECT_GE(t->data().person.KCCode, 501);
  EXPECT_LE(t->data().person.KCCode, 503);
  EXPECT_TRUE(t->windowTitle().startsWith(Q(u8"調教師:調教師")));
  EXPECT_EQ(KCText(t, "lbC1This"), QString());
  EXPECT_EQ(v.FunctionKeys.Label(FunctionKeyGuide::Row::kNone, 6), SJ(u8"管理馬"));
  EXPECT_EQ(v.FunctionKeys.Label(FunctionKeyGuide::Row::kNone, 7), SJ(u8"坂路調教"));
  EXPECT_EQ(v.FunctionKeys.Label(FunctionKeyGuide::Row::kShift, 6), SJ(u8"全管理馬"));
  EXPECT_TRUE(t->findChild<QPushButton*>(QStringLiteral("btHorses"))->isVisibleTo(t));

  // Check types and comments: a refresh of the jockeys leaves the trainer's
  // screen as it was, one of the trainers reads them again.
  const int code = t->data().person.KCCode;
  for (KCRecord& r : v.ChokTable) {
    if (r.KCCode == code) r.KCCheck = 7;
  }
  ASSERT_TRUE(SetKisiChokComment(1, code, SJ(u8"坂路で好時計")));
  BroadcastFormMessage(kRefreshKCCheck, 0);
  BroadcastFormMessage(kRefreshKCComment, 0);
  EXPECT_EQ(t->data().checkType, 0);
  EXPECT_EQ(KCText(t, "lbComment"), QString());
  BroadcastFormMessage(kRefreshKCCheck, 1);
  BroadcastFormMessage(kRefreshKCComment, 1);
  EXPECT_EQ(t->data().checkType, 7);
  EXPECT_EQ(KCText(t, "lbComment"), Q(u8"坂路で好時計"));
  // "所属騎手": none of the jockeys names this trainer.
  t->findChild<QPushButton*>(QStringLiteral("btStable"))->click();
  EXPECT_EQ(last(), SJ(u8"現在、現役の所属騎手はいません"));
}

}  // namespace
}  // namespace zelq
