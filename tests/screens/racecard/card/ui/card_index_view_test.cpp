// The race card's controls around its figures in a started program, on the
// first card of a small generated season: the finish-count tab shows the
// rate buttons and the local-runs option, which make the counts stale; the
// course map dialog of the card's course and the external-index settings.
#include "screens/racecard/card/ui/card_index_view.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTabBar>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../../../../app/ui/session_fixture.h"
#include "app/screen_registry.h"
#include "app/ui/app_session.h"
#include "card_window_fixture.h"
#include "foundation/file_system.h"
#include "foundation/sjis_literal.h"
#include "intake/local_jv_link.h"
#include "register_screens.h"
#include "screens/courses/map/ui/course_data_window.h"
#include "screens/racecard/card/card_index_commands.h"
#include "screens/racecard/card/card_indexes.h"
#include "screens/racecard/card/ui/card_window.h"
#include "settings/ui/tfm_senv.h"
#include "support/temp_dir.h"

namespace zelq {
namespace {

class CardIndexViewTest : public test::SessionFixture {};

TEST_F(CardIndexViewTest, FinishCountOptionsCourseMapAndIndexSettings) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  TMden* w = test::OpenGeneratedCard(s);
  ASSERT_NE(w, nullptr);
  RaceCard& card = w->card();
  auto* panel = w->findChild<QWidget*>("plDosuMode");
  ASSERT_NE(panel, nullptr);

  // The panel is shown with the finish-count tab only.
  w->SelectTab(0);
  EXPECT_FALSE(panel->isVisibleTo(w));
  int dosuTab = -1;
  for (int t = 0; t < w->tabs()->count() && dosuTab < 0; ++t) {
    w->SelectTab(t);
    if (card.layout.tabs.content == 4) dosuTab = t;
  }
  ASSERT_GE(dosuTab, 0);
  EXPECT_TRUE(panel->isVisibleTo(w));

  // The local-runs option and a rate button: every row is computed again.
  CalcDosuRow(card, 1);
  ASSERT_TRUE(card.indexes.rows[0].dosuDone);
  auto* notLocal = panel->findChild<QCheckBox*>("ckbDosuNotLocal");
  ASSERT_NE(notLocal, nullptr);
  notLocal->click();
  EXPECT_TRUE(card.indexes.notLocal);
  EXPECT_EQ(card.layout.tabs.content, 4);
  CalcDosuRow(card, 1);
  auto* winRate = panel->findChild<QRadioButton*>("rbDosuRate0");
  ASSERT_NE(winRate, nullptr);
  winRate->click();
  EXPECT_EQ(card.itemState.dosuRateMode, 0);
  EXPECT_FALSE(card.indexes.rows[0].dosuDone);
  notLocal->click();
  EXPECT_FALSE(card.indexes.notLocal);

  // The course map, from the menu and the distance panel: the dialog of the
  // card's course.
  const test::TempDir jv;
  std::filesystem::create_directories(jv.path() / "stored");
  s.vlm().SetJvLink(std::make_shared<LocalJvLink>(RealFileSystem(), jv.path()));
  s.vlm().JvLinkRecognised = true;
  std::vector<std::string> keys;
  const auto answer = [&keys](TfmTRAK* d) {
    keys.push_back(d->data().key());
    d->reject();
  };
  test::AnswerModal<TfmTRAK>(answer);
  w->findChild<QAction*>("mmDispCourseData")->trigger();
  auto* distance = w->findChild<QLabel*>("plKyori");
  ASSERT_NE(distance, nullptr);
  QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(2, 2), distance->mapToGlobal(QPointF(2, 2)),
                  Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  test::AnswerModal<TfmTRAK>(answer);
  QApplication::sendEvent(distance, &dbl);
  ASSERT_EQ(keys.size(), 2u);
  EXPECT_EQ(keys[0], CardCourseMapKey(card));
  EXPECT_EQ(keys[1], keys[0]);
  // The index settings: the settings dialog at the external-index page, without its tree.
  const size_t said = messenger_.texts().size();
  int page = -1;
  bool tree = true;
  test::AnswerModal<TfmSEnv>([&](TfmSEnv* d) {
    page = d->model().activePage();
    tree = d->menuPanel()->isVisible();
    d->reject();
  });
  w->findChild<QAction*>("mmSetEnvExtIdx")->trigger();
  EXPECT_EQ(page, 17);
  EXPECT_FALSE(tree);
  EXPECT_EQ(messenger_.texts().size(), said);
}

}  // namespace
}  // namespace zelq
