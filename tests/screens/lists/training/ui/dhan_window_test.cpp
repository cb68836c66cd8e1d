// The hill-training list on the offscreen platform in a started program:
// opened from a race card's Shift+F6 with its runner guide, stepped through
// the runners, then from the race-day menu's "全馬の坂路調教一覧(過去１週間)"
// and written as CSV through "出力".
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QToolButton>
#include <filesystem>

#include "../../../racecard/card/ui/card_window_fixture.h"
#include "../dhan_hanro_fixture.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/ui/file_chooser_dialog.h"
#include "foundation/ui/menu_columns.h"
#include "foundation/ui/qt_text.h"
#include "register_screens.h"
#include "screens/lists/training/dhan_hanro_settings.h"
#include "screens/lists/training/ui/dhan_window.h"
#include "screens/racecard/card/ui/card_grid_view.h"
#include "support/temp_dir.h"
#include "userdata/marks_horse.h"
#include "userdata/marks_palette.h"

namespace zelq {
namespace {

class TfmDhanWindowTest : public test::SessionFixture {
 protected:
  // The open hill-training lists (each is its own sub-window).
  static std::vector<TfmDhan*> Lists(AppSession& s) {
    std::vector<TfmDhan*> out;
    for (QMdiSubWindow* sub : s.window().mdiArea()->subWindowList()) {
      if (auto* w = qobject_cast<TfmDhan*>(sub)) out.push_back(w);
    }
    return out;
  }
};

TEST_F(TfmDhanWindowTest, FromTheCardsShiftF6ThroughTheRunnersAndFromTheRaceDayMenuToCsv) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  // The first race's runners are the horses 21100001-21100003; the race is
  // on 1 June, so the card's list starts on 31 May.
  test::HanroRun a;
  a.key = "21100001";
  a.date = "20240531";
  a.t3 = 380;
  a.l3 = 125;
  test::HanroRun b = a;
  b.key = "21100002";
  b.date = "20240530";
  test::HanroRun today = a;
  today.date = "20240601";
  test::StoreHanroRuns({a, b, today});
  TMden* card = test::OpenTodaysCard(s, 0);
  ASSERT_NE(card, nullptr);

  Press(card->grid(), Qt::Key_F6, Qt::ShiftModifier);
  test::Settle(s.window());
  std::vector<TfmDhan*> lists = Lists(s);
  ASSERT_EQ(lists.size(), 1u) << (messenger_.texts().empty() ? "" : messenger_.texts().back());
  TfmDhan* w = lists[0];
  EXPECT_TRUE(w->windowTitle().startsWith(Q(u8"坂路調教【")));
  EXPECT_TRUE(w->list().RaceCardMode());
  EXPECT_EQ(w->list().StartDate, "20240531");
  EXPECT_EQ(w->runnerSelector()->count(), 3);
  const int first = w->list().SelectedRunner;
  ASSERT_GE(first, 0);
  // The runner of the card's row: only its runs before the race day.
  EXPECT_EQ(w->grid()->model()->rowCount(), first == 0 ? 1 : (first == 1 ? 1 : 0));
  EXPECT_TRUE(w->markButton(1)->isVisibleTo(w));
  // The next runner: the rows and the runner line follow.
  w->StepRunner(1);
  EXPECT_EQ(w->list().SelectedRunner, first + 1);
  EXPECT_EQ(w->runnerSelector()->currentIndex(), first + 1);
  EXPECT_TRUE(w->runnerLine()->text().contains(Q(u8"[前走との間隔]")));
  // "全馬" down: every runner's runs; choosing a runner changes no rows.
  w->findChild<QToolButton*>("spbAllUma")->setChecked(true);
  EXPECT_EQ(w->grid()->model()->rowCount(), 2);
  w->StepRunner(-1);
  EXPECT_EQ(w->grid()->model()->rowCount(), 2);
  EXPECT_EQ(w->list().SelectedRunner, first);
  // A mark of the first button's palette is stored as the card stores it.
  w->markButton(1)->click();
  auto* marks = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(marks, nullptr);
  EXPECT_EQ(marks->objectName(), QStringLiteral("pmUMark"));
  QToolButton* mark = MenuColumnButton(marks, 0);
  ASSERT_NE(mark, nullptr);
  const std::string chosen = UmaMarkText(1, 0);
  mark->click();
  EXPECT_EQ(GetUmaMark(card->card().raceKey + StrFormat("%2.2d", first + 1), 1), chosen);
  EXPECT_EQ(w->markButton(1)->text(), ToQString(chosen));
  // The runners are not registered: no name to copy.
  w->CopyNames(0);
  ASSERT_FALSE(messenger_.texts().empty());
  EXPECT_EQ(messenger_.texts().back(), SJ(u8"有効な馬名がありません"));
  w->close();
  test::Settle(s.window());

  // The race-day menu's list of every horse of the day over a week.
  const std::vector<DdenWindow*> menus = test::ChildWindows<DdenWindow>(s);
  ASSERT_EQ(menus.size(), 1u);
  QAction* item = menus[0]->findChild<QAction*>("mmDispHanro");
  ASSERT_NE(item, nullptr);
  item->trigger();
  test::Settle(s.window());
  lists = Lists(s);
  ASSERT_EQ(lists.size(), 1u) << (messenger_.texts().empty() ? "" : messenger_.texts().back());
  w = lists[0];
  EXPECT_EQ(w->list().HanroListMode, kHanroListed);
  ASSERT_EQ(w->grid()->model()->rowCount(), 3);

  // "出力" > CSV with the items 場所, 年月日, 馬名 and the name line.
  Hanro().CsvOutFieldFlag = "100101104";
  const std::filesystem::path out = dir_ / "hanro.csv";
  Press(w->grid(), Qt::Key_F8);
  auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->objectName(), QStringLiteral("pmTextOut"));
  QAction* csv = popup->findChild<QAction*>("pmOutCsv");
  ASSERT_NE(csv, nullptr);
  test::AnswerModal<FileChooserDialog>([&out](FileChooserDialog* d) {
    d->nameEdit()->setText(QString::fromStdString(out.string()));
    d->accept();
  });
  popup->close();
  csv->trigger();
  test::Settle(s.window());
  ASSERT_TRUE(std::filesystem::exists(out));
  // Several listed horses: sorted by the name column, and the day's runners
  // are unregistered horses without names, so their runs go by date.
  EXPECT_EQ(test::ReadAll(out), SJ(u8"場所,年月日,馬名\r\n"
                                   u8"美浦,20240530,未登録(21100002)\r\n"
                                   u8"美浦,20240531,未登録(21100001)\r\n"
                                   u8"美浦,20240601,未登録(21100001)\r\n"));
  EXPECT_TRUE(w->isEnabled());
}

}  // namespace
}  // namespace zelq
