// The meeting analysis window's outputs and commands in a started program
// over a stored race: the screen image through the file chooser, a name
// dragged, a jockey's data by double click, "全員を一覧" into the jockey list, the
// check type through F2, and the race list's "レース集計" with its
// "レースリスト" title.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDrag>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "../../../lists/schedule/sche_fixture.h"
#include "../../../results/race/ui/results_window_fixture.h"
#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "app/ui/help_key.h"
#include "foundation/refresh_codes.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/file_chooser_dialog.h"
#include "foundation/ui/qt_text.h"
#include "register_screens.h"
#include "screens/analysis/meeting/ui/meeting_analysis_window.h"
#include "screens/people/ui/kc_kcdata_window.h"
#include "screens/people/ui/kc_kcsel_window.h"
#include "screens/racelist/ui/dlog_window.h"
#include "support/fake_common_dialogs.h"
#include "support/paint_counter.h"
#include "support/temp_dir.h"

namespace zelq {
namespace {

class TfmDrnkCommandsWindowTest : public test::SessionFixture {
 protected:
  // The screens of type W: a screen window is the workspace's sub-window
  // itself.
  template <class W>
  static std::vector<W*> Screens(AppSession& s) {
    std::vector<W*> out;
    for (QMdiSubWindow* sub : s.window().mdiArea()->subWindowList()) {
      if (auto* w = qobject_cast<W*>(sub)) out.push_back(w);
    }
    return out;
  }
  // The analysis opened from the results of 東京 3回1日 1R (three runners,
  // jockeys 01001-01003 with master records), the newest window.
  TfmDRNK* OpenFromResults(AppSession& s) {
    for (int n = 1; n <= 3; ++n) {
      test::StoreJockey(1000 + n, SJ(u8"騎手") + detail::SjisFromU8(n == 1   ? u8"一"
                                                                    : n == 2 ? u8"二"
                                                                             : u8"三"));
    }
    TfmDsei* results = test::OpenTodaysResults(s);
    if (results == nullptr) return nullptr;
    results->findChild<QAction*>(QStringLiteral("mnDrnk"))->trigger();
    test::Settle(s.window());
    const std::vector<TfmDRNK*> all = Screens<TfmDRNK>(s);
    return all.empty() ? nullptr : all.back();
  }
  static int ColumnOf(TfmDRNK& w, int item) {
    const std::vector<int>& codes = w.analysis().itemCodes;
    for (size_t c = 0; c < codes.size(); ++c)
      if (codes[c] == item) return static_cast<int>(c);
    return -1;
  }
  static QAction* Item(QMenu* menu, const char* name) {
    return menu->findChild<QAction*>(QString::fromLatin1(name));
  }
};

TEST_F(TfmDrnkCommandsWindowTest, ScreenImageCsvThroughTheFileChooser) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  TfmDRNK* w = OpenFromResults(s);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(HelpContextOf(w), 26001);
  // ★１: 名前, 着別度数, 馬番, コード.
  w->analysis().userLayouts[0] = "101102130115";
  w->analysis().csvNames = false;
  w->findChild<QTabBar*>(QStringLiteral("tcSumKC"))->setCurrentIndex(kDrnkStarTab);
  ASSERT_EQ(w->analysis().itemCodes, (std::vector<int>{1, 2, 30, 15}));
  Press(w->personGrid(), Qt::Key_F8);
  QMenu* out = w->textOutMenu();
  ASSERT_TRUE(out->isVisible());
  EXPECT_TRUE(Item(out, "pmImageOutCsv")->isEnabled());
  // An option toggles and opens the menu again.
  const bool units = w->analysis().outputUnits;
  Item(out, "pmFukaTani")->trigger();
  out->hide();
  test::Settle(s.window());
  EXPECT_NE(w->analysis().outputUnits, units);
  EXPECT_TRUE(out->isVisible());
  Item(out, "pmFukaTani")->trigger();
  out->hide();
  test::Settle(s.window());
  out->hide();
  test::TempDir dir;
  test::AnswerModal<FileChooserDialog>([&](FileChooserDialog* d) {
    d->folderEdit()->setText(QString::fromStdString(dir.path().string()));
    d->nameEdit()->setText(QStringLiteral("image.csv"));
    d->accept();
  });
  Item(out, "pmImageOutCsv")->trigger();
  EXPECT_EQ(test::ReadAll(dir / "image.csv"),
            test::ReadAll(std::string(ZELQ_DRNK_UI_FIXTURES) + "/star1_window.csv"));
  // The images are of the person views only.
  w->ShowView(drnk_view::kClasses);
  emit out->aboutToShow();
  EXPECT_FALSE(Item(out, "pmImageOutCsv")->isEnabled());
  EXPECT_FALSE(Item(out, "pmImageOutHtml")->isEnabled());
  // "この画面の表以外の文字等をを拡大する" enlarges all but the grids.
  const qreal form = w->widget()->font().pointSizeF();
  const QFont grid = w->personGrid()->font();
  w->findChild<QAction*>(QStringLiteral("mmLarge"))->trigger();
  EXPECT_GT(w->widget()->font().pointSizeF(), form);
  EXPECT_GT(w->findChild<QToolButton*>(QStringLiteral("spbKisi"))->font().pointSizeF(), form);
  EXPECT_EQ(w->personGrid()->font(), grid);
}

TEST_F(TfmDrnkCommandsWindowTest, PersonLinksListAndCheckType) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  TfmDRNK* w = OpenFromResults(s);
  ASSERT_NE(w, nullptr);
  QTableView* grid = w->personGrid();
  const int name = ColumnOf(*w, person_item::kName);
  ASSERT_GE(name, 0);
  // A press on 騎手一's name and a move drag his name; any other column none.
  const auto drag = [&](int column) {
    const QRect cell = grid->visualRect(grid->model()->index(1, column));
    const QPoint from = cell.center();
    const QPoint to = from + QPoint(QApplication::startDragDistance() + 5, 0);
    QTimer::singleShot(50, [] { QDrag::cancel(); });
    QMouseEvent press(QEvent::MouseButtonPress, from, grid->viewport()->mapToGlobal(from),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid->viewport(), &press);
    QMouseEvent move(QEvent::MouseMove, to, grid->viewport()->mapToGlobal(to), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid->viewport(), &move);
    QMouseEvent release(QEvent::MouseButtonRelease, to, grid->viewport()->mapToGlobal(to),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(grid->viewport(), &release);
    QDrag* d = grid->findChild<QDrag*>();
    const QString text =
        d != nullptr && d->mimeData() != nullptr ? d->mimeData()->text() : QString();
    delete d;
    return text;
  };
  EXPECT_EQ(drag(name), Q(u8"騎手一"));
  EXPECT_EQ(drag(ColumnOf(*w, person_item::kDosu)), QString());
  // A double click on 騎手一's name opens his data.
  const QModelIndex first = grid->model()->index(1, name);
  grid->setCurrentIndex(first);
  emit grid->doubleClicked(first);
  test::Settle(s.window());
  const std::vector<TfmKCData*> data = Screens<TfmKCData>(s);
  ASSERT_EQ(data.size(), 1u) << (messenger_.texts().empty() ? "" : messenger_.texts().back());
  data[0]->CloseWindow();
  test::Settle(s.window());

  // "全員を一覧": the jockey list with the three marked.
  grid->setCurrentIndex(first);
  emit w->personMenu()->aboutToShow();
  QAction* all = Item(w->personMenu(), "pmAllList");
  ASSERT_TRUE(all->isVisible());
  EXPECT_EQ(all->text(), Q(u8"全ての騎手を一覧画面で表示"));
  EXPECT_EQ(Item(w->personMenu(), "pmDispKCData")->text(), Q(u8"騎手一 の騎手データを表示する"));
  all->trigger();
  test::Settle(s.window());
  const std::vector<TfmKCSel*> lists = Screens<TfmKCSel>(s);
  ASSERT_EQ(lists.size(), 1u);
  EXPECT_EQ(lists[0]->panel()->list().MarkedCount(), 3);
  lists[0]->CloseWindow();
  test::Settle(s.window());

  // "当該全データの一覧" of 騎手一: the race search over the meeting read, his
  // one run.
  grid->setCurrentIndex(first);
  emit w->personMenu()->aboutToShow();
  QAction* runs = Item(w->personMenu(), "pmDlogX");
  ASSERT_TRUE(runs->isVisible());
  runs->trigger();
  test::Settle(s.window());
  const std::vector<TfmDlog*> searches = Screens<TfmDlog>(s);
  ASSERT_EQ(searches.size(), 1u) << (messenger_.texts().empty() ? "" : messenger_.texts().back());
  EXPECT_EQ(searches[0]->search().Rows.size(), 1u);
  searches[0]->CloseWindow();
  test::Settle(s.window());

  // F2 on 騎手二: the check-type menu; its type 3 is stored.
  s.window().mdiArea()->setActiveSubWindow(w);
  grid->setCurrentIndex(grid->model()->index(2, name));
  Press(grid, Qt::Key_F2);
  QMenu* types = w->checkTypeMenu();
  ASSERT_NE(types, nullptr);
  QAction* type3 = nullptr;
  for (QAction* a : types->actions())
    if (a->data().toInt() == 3) type3 = a;
  ASSERT_NE(type3, nullptr);
  type3->trigger();
  types->hide();
  test::Settle(s.window());
  EXPECT_EQ(s.vlm().GetKisiCheckFlag(1002), 3);
  // The check types of trainers leave the jockey view alone.
  test::PaintCounter paints;
  grid->viewport()->installEventFilter(&paints);
  test::Settle(s.window());
  paints.paints = 0;
  w->OnRefresh(kRefreshKCCheck, 1);
  test::Settle(s.window());
  EXPECT_EQ(paints.paints, 0);
  w->OnRefresh(kRefreshKCCheck, 0);
  test::Settle(s.window());
  EXPECT_GT(paints.paints, 0);
  grid->viewport()->removeEventFilter(&paints);
  // The developer's racing-day list is hidden without the developer mode.
  EXPECT_FALSE(w->findChild<QAction*>(QStringLiteral("mmKaisaiListByDay"))->isVisible());
  // F2 in the race-class view opens nothing.
  w->ShowView(drnk_view::kClasses);
  Press(w->classGrid(), Qt::Key_F2);
  EXPECT_EQ(w->checkTypeMenu(), nullptr);
}

TEST_F(TfmDrnkCommandsWindowTest, RaceListTallyAndItsRaceListTitle) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({"-developer"}));
  s.window().show();
  for (const char* id : {"2024060105030101", "2024060105030102"}) test::StoreResultRace(id, '7', 3);
  TVLM& v = s.vlm();
  ASSERT_TRUE(v.Screens().Call(DispRaceListDlogReq{"05243101\r\n05243102\r\n", {}, {}},
                               OpenContext{v.RaceCardRoot, &s.window()}));
  test::Settle(s.window());
  const std::vector<TfmDlog*> lists = Screens<TfmDlog>(s);
  ASSERT_EQ(lists.size(), 1u);
  QAction* tally = lists[0]->findChild<QAction*>(QStringLiteral("mmDrnk"));
  ASSERT_NE(tally, nullptr);
  tally->trigger();
  test::Settle(s.window());
  const std::vector<TfmDRNK*> all = Screens<TfmDRNK>(s);
  ASSERT_EQ(all.size(), 1u) << (messenger_.texts().empty() ? "" : messenger_.texts().back());
  TfmDRNK* w = all[0];
  EXPECT_EQ(w->windowTitle(), Q(u8"レース集計(全着順で集計)"));
  EXPECT_EQ(HelpContextOf(w), 26005);
  EXPECT_EQ(w->analysis().tallies.races, 2);
  // "レースリスト": the races under the caption and their count.
  test::FakeCommonDialogs dialogs;
  w->findChild<QToolButton*>(QStringLiteral("spbList"))->click();
  ASSERT_EQ(dialogs.captions.size(), 1u);
  EXPECT_EQ(dialogs.captions[0], SJ(u8"レース集計(全着順で集計) / 対象 2 件"));
  // The developer's racing-day list shows in the developer mode.
  EXPECT_TRUE(w->findChild<QAction*>(QStringLiteral("mmKaisaiListByDay"))->isVisible());
}

}  // namespace
}  // namespace zelq
