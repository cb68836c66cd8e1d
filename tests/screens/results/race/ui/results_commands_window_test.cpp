// Commands of the results window on the offscreen platform: the display
// options of "この画面の設定", the past-race menu and the real-time update of
// a race at a real-time stage from the other-race menu.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <filesystem>

#include "../../../../app/ui/session_fixture.h"
#include "../results_store_fixture.h"
#include "app/tvlm.h"
#include "app/ui/app_session.h"
#include "foundation/file_system.h"
#include "foundation/sjis_literal.h"
#include "intake/local_jv_link.h"
#include "register_screens.h"
#include "results_window_fixture.h"
#include "screens/results/race/results_settings.h"
#include "screens/results/race/ui/results_guide_view.h"
#include "screens/results/race/ui/results_window.h"
#include "screens/results/race/ui/results_vote_panel.h"

namespace zelq {
namespace {

class ResultsCommandsTest : public test::SessionFixture {
 protected:
  // The option item of "この画面の設定" as the menu shows it when it opens.
  static QAction* Option(TfmDsei* w, const char* name) {
    for (QMenu* m : w->findChild<QMenuBar*>()->findChildren<QMenu*>()) {
      if (QAction* a = m->findChild<QAction*>(name)) {
        emit m->aboutToShow();
        return a;
      }
    }
    return nullptr;
  }
};

TEST_F(ResultsCommandsTest, DisplayOptionsStoreAndShowAtOnce) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  TfmDsei* w = test::OpenTodaysResults(s);
  ASSERT_NE(w, nullptr);
  ResultsState& st = ResultsSettings();

  // Bracket colours: stored and used by the grid at once.
  QAction* waku = Option(w, "mmWakuColor");
  ASSERT_NE(waku, nullptr);
  EXPECT_FALSE(waku->isChecked());
  waku->trigger();
  EXPECT_TRUE(st.IsOn(results_flag::kWakuColours));
  EXPECT_TRUE(w->gridState().wakuColours);

  // "無効項目の表示を抑制する" is stored inverted: ticked by default ("0").
  QAction* suppress = Option(w, "pmOptItem");
  ASSERT_NE(suppress, nullptr);
  EXPECT_TRUE(suppress->isChecked());
  suppress->trigger();
  EXPECT_TRUE(st.IsOn(results_flag::kShowInvalidItems));

  // Enlarged texts outside the grid, and back.
  const double before = w->titleLabel()->font().pointSizeF();
  Option(w, "mmDseiLarge")->trigger();
  EXPECT_GT(w->titleLabel()->font().pointSizeF(), before);
  Option(w, "mmDseiLarge")->trigger();
  EXPECT_EQ(w->titleLabel()->font().pointSizeF(), before);
  // The vote view is made when first shown; made while enlarged, its texts
  // are enlarged with the rest.
  EXPECT_EQ(w->findChild<VotePanel*>(), nullptr);
  Option(w, "mmDseiLarge")->trigger();
  w->findChild<QPushButton*>("spbDispHyo")->click();
  ASSERT_NE(w->findChild<VotePanel*>(), nullptr);
  for (QLabel* label : w->votePanel()->findChildren<QLabel*>()) {
    EXPECT_EQ(label->font().pointSizeF(), w->titleLabel()->font().pointSizeF())
        << label->objectName().toStdString();
  }
  // So is the silks page of the guide tabs, with its buttons.
  EXPECT_TRUE(w->guide()->widget(1)->findChildren<QWidget*>().isEmpty());
  w->guide()->setCurrentIndex(1);
  ASSERT_FALSE(w->guide()->widget(1)->findChildren<QPushButton*>().isEmpty());
  for (QPushButton* button : w->guide()->silks()->findChildren<QPushButton*>()) {
    EXPECT_EQ(button->font().pointSizeF(), w->titleLabel()->font().pointSizeF())
        << button->objectName().toStdString();
  }
  Option(w, "mmDseiLarge")->trigger();
  for (QLabel* label : w->votePanel()->findChildren<QLabel*>()) {
    EXPECT_EQ(label->font().pointSizeF(), before) << label->objectName().toStdString();
  }

  // Every option of the menu is there.
  for (const char* name : {"mmAdjustLap", "mmNoDispUMark", "mmSTUpDown", "mmUseStripe", "mmUseLineCursor",
                           "mmDiv3Keta", "mmDispFuka", "mmNotKihonIndex", "mmDispRtMining", "pmNextScanDen",
                           "mmGetRealSTD", "mmAlwaysOpen0", "mmAutoWidth", "mmUseTateKei", "mmUseYokoKei",
                           "mmUseDragRangeSel"}) {
    EXPECT_NE(Option(w, name), nullptr) << name;
  }
}

TEST_F(ResultsCommandsTest, PastRaceMenuAndRealtimeUpdate) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  TfmDsei* w = test::OpenTodaysResults(s);
  ASSERT_NE(w, nullptr);

  // "過去レース▼": no special race number, so no graded-race items.
  w->findChild<QPushButton*>("spbGradeNoScan")->click();
  auto* past = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(past, nullptr);
  EXPECT_NE(past->findChild<QAction*>("pmSrSameTime"), nullptr);
  EXPECT_FALSE(past->findChild<QAction*>("pmGradeNoDlog")->isVisible());
  past->close();

  // A race still at a real-time stage: the other-race menu offers the
  // update, which says why nothing came and shows the menu again.
  test::StoreResultRace("2024060105030109", '6', 3);
  ASSERT_TRUE(w->screen().SwitchInPlace("052431", 9));
  ASSERT_EQ(w->screen().sd().RaDataKind, 6);
  const std::filesystem::path jv = std::filesystem::path(::testing::TempDir()) / "dsei_rt_jv";
  std::filesystem::create_directories(jv / "stored");
  s.vlm().SetJvLink(std::make_shared<LocalJvLink>(RealFileSystem(), jv));
  s.vlm().JvLinkRecognised = true;
  w->findChild<QPushButton*>("spbOtherRace")->click();
  auto* others = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(others, nullptr);
  QAction* update = others->findChild<QAction*>("pmUpdateRealtime");
  ASSERT_NE(update, nullptr);
  const size_t said = messenger_.texts().size();
  update->trigger();
  others->close();
  test::Settle(s.window());
  ASSERT_GT(messenger_.texts().size(), said);
  EXPECT_EQ(messenger_.texts()[said], SJ(u8"このレースのデータはまだ提供されていないため、取得できませんでした"));
  auto* again = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(again, nullptr);
  again->close();
}

}  // namespace
}  // namespace zelq
