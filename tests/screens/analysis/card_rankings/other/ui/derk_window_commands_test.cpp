// The race-card rankings' commands in a started program: a click on the
// title "現ｵｯｽﾞ" and the marks by rank reach the race card and its mark
// store; a double click on "前着/頭" opens the previous race's results;
// "次のレース" shows the next race in the same window; a race mark chosen
// here reaches the card; Delete on "印" blanks the mark.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <filesystem>

#include "../../../../../app/ui/session_fixture.h"
#include "../../../../../app/ui/started_program.h"
#include "../../../../racecard/card/ui/card_window_fixture.h"
#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "devtools/season_generator.h"
#include "foundation/cp932.h"
#include "foundation/number_parse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/ui/file_chooser_dialog.h"
#include "foundation/ui/qt_text.h"
#include "register_screens.h"
#include "screens/analysis/card_rankings/other/derk_csv.h"
#include "screens/analysis/card_rankings/other/derk_panels.h"
#include "screens/analysis/card_rankings/other/derk_text.h"
#include "screens/analysis/card_rankings/other/ui/derk_grid.h"
#include "screens/analysis/card_rankings/other/ui/derk_window.h"
#include "screens/racecard/card/ui/card_grid_view.h"
#include "screens/racecard/card/ui/card_window.h"
#include "screens/results/race/ui/results_window.h"
#include "userdata/marks_horse.h"
#include "userdata/marks_race.h"
#include "userdata/userdata_dialogs.h"

namespace zelq {
namespace {

class TfmDerkCommandsTest : public test::SessionFixture {
 protected:
  // The program started and shown, with a generated card open.
  static TMden* StartWithCard(AppSession& s, int line = -1) {
    if (!s.Start({})) return nullptr;
    s.window().show();
    return test::OpenGeneratedCard(s, nullptr, line);
  }
  static TfmDERK* OpenRankings(AppSession& s, TMden* card) {
    card->grid()->setFocus();
    Press(card->grid(), Qt::Key_F5);
    test::Settle(s.window());
    for (QMdiSubWindow* sub : s.window().mdiArea()->subWindowList()) {
      if (auto* t = qobject_cast<TfmDERK*>(sub)) return t;
    }
    return nullptr;
  }
};

int RightColumnOf(const DerkRanking& m, int item) {
  const std::vector<int>& right = m.layout().right;
  const auto at = std::find(right.begin(), right.end(), item);
  return at == right.end() ? -1 : static_cast<int>(at - right.begin());
}

void ClickTitle(DerkGridView* g, int column) {
  g->scrollTo(g->model()->index(0, column));
  const QRect title(g->columnViewportPosition(column), 0, g->columnWidth(column), g->rowHeight(0));
  QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, title.center());
}

TEST_F(TfmDerkCommandsTest, MarksByRankReachTheCardAndItsStore) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  TMden* card = StartWithCard(s, 0);
  ASSERT_NE(card, nullptr);
  RaceCard& c = card->card();
  TfmDERK* w = OpenRankings(s, card);
  ASSERT_NE(w, nullptr);
  DerkRanking& m = w->ranking();
  // Odds that make the last runner the favourite.
  const int n = static_cast<int>(c.runners.size());
  for (O_UD& r : c.runners) {
    r.OUTorikeshi = 0;
    c.odds.TanOdds[r.OUUmaban] = 15 + 10 * (n - r.OUUmaban);
    c.odds.TanNinki[r.OUUmaban] = n + 1 - r.OUUmaban;
  }
  w->BuildLayout();
  w->ApplyLayout(true);
  const int column = RightColumnOf(m, 12);
  ASSERT_GE(column, 0);
  ClickTitle(w->rightGrid(), column);
  EXPECT_TRUE(w->sortState()->text().startsWith(Q(u8"ソート状態:")));
  EXPECT_TRUE(w->sortState()->text().endsWith(Q(u8"順(昇順)")));
  EXPECT_EQ(m.sortItem, 12);
  const O_UD* favourite = m.RowAt(1)->runner;
  EXPECT_EQ(favourite->OUUmaban, c.runners.back().OUUmaban);

  // With two cells selected the pop-up keeps only the range items and the
  // separators; with one, the horse's items carry its name.
  QAbstractItemModel* model = w->rightGrid()->model();
  w->rightGrid()->selectionModel()->select(QItemSelection(model->index(1, 0), model->index(1, 1)),
                                           QItemSelectionModel::ClearAndSelect);
  QMenu* popup = w->PreparePopup(w->rightGrid());
  int shown = 0;
  for (QAction* a : popup->actions()) {
    if (!a->isVisible() || a->isSeparator()) continue;
    ++shown;
    EXPECT_TRUE(a->objectName().startsWith("pmRange")) << a->objectName().toStdString();
  }
  EXPECT_EQ(shown, 5);
  w->rightGrid()->selectionModel()->select(model->index(1, 0), QItemSelectionModel::ClearAndSelect);
  w->PreparePopup(w->rightGrid());
  QAction* uma = popup->findChild<QAction*>("pmDispUma");
  ASSERT_NE(uma, nullptr);
  EXPECT_TRUE(uma->isVisible());
  EXPECT_TRUE(uma->text().endsWith(Q(u8" の馬データの表示")));
  EXPECT_FALSE(popup->findChild<QAction*>("pmRangeCsvOut")->isVisible());

  // A drag of a resizable column's edge on the title row keeps its width,
  // on the first tab that has such a column.
  const std::vector<int>& right = m.layout().right;
  auto wide = right.end();
  for (int tab = 1; tab < w->tabs()->count() && wide == right.end(); ++tab) {
    w->SelectTab(tab);
    wide = std::find_if(right.begin(), right.end(), derk::IsResizableItem);
  }
  ASSERT_NE(wide, right.end());
  {
    DerkGridView* g = w->rightGrid();
    const int c = static_cast<int>(wide - right.begin());
    g->scrollTo(g->model()->index(0, c));
    const int edge = g->columnViewportPosition(c) + g->columnWidth(c);
    const int before = g->columnWidth(c);
    const QPoint at(edge, g->rowHeight(0) / 2);
    auto send = [g](QEvent::Type type, QPoint p, Qt::MouseButtons held) {
      QMouseEvent e(type, p, g->viewport()->mapToGlobal(p), Qt::LeftButton, held, {});
      QApplication::sendEvent(g->viewport(), &e);
    };
    send(QEvent::MouseButtonPress, at, Qt::LeftButton);
    send(QEvent::MouseMove, at + QPoint(30, 0), Qt::LeftButton);
    send(QEvent::MouseButtonRelease, at + QPoint(30, 0), Qt::NoButton);
    EXPECT_EQ(g->columnWidth(c), before + 30);
    EXPECT_EQ(derk::StoredDerkWidth(m.tab, *wide, 10000), before + 30);
    EXPECT_EQ(m.sortItem, 12);  // the edge drag did not sort
  }
  w->SelectTab(0);

  // "現在のソート順位を馬印として設定する(&R)" > "[馬印1 …]", answered Yes.
  QMenu* order = w->menuNamed("mmSetUMarkOrder");
  ASSERT_NE(order, nullptr);
  emit order->aboutToShow();
  ASSERT_FALSE(order->actions().isEmpty());
  EXPECT_EQ(order->actions()[0]->text().left(4), Q(u8"[馬印&"));
  messenger_.Script(Answer::kYes);
  order->actions()[0]->trigger();
  test::Settle(s.window());
  const int horse = favourite->OUUmaban;
  EXPECT_EQ(GetUmaMark(c.raceKey + StrFormat("%2.2d", horse), 1), "01");
  EXPECT_EQ(c.runners[static_cast<size_t>(horse - 1)].OUUmaMark[0], "01");
  // Delete on "印" in the left grid blanks the mark in the store, and the
  // card's row follows.
  const std::vector<int>& left = m.layout().left;
  const auto markColumn = std::find(left.begin(), left.end(), 3);
  ASSERT_NE(markColumn, left.end());
  w->leftGrid()->setFocus();
  w->leftGrid()->setCurrentIndex(
      w->leftGrid()->model()->index(1, static_cast<int>(markColumn - left.begin())));
  Press(w->leftGrid(), Qt::Key_Delete);
  EXPECT_EQ(GetUmaMark(c.raceKey + StrFormat("%2.2d", horse), 1), "  ");
  EXPECT_EQ(c.runners[static_cast<size_t>(horse - 1)].OUUmaMark[0], "  ");
  // F11 on the current column ranks by "印"; Space and Shift+Space go round.
  Press(w->leftGrid(), Qt::Key_F11);
  EXPECT_EQ(m.sortItem, 3);
  Press(w->leftGrid(), Qt::Key_Space, Qt::ShiftModifier);
  EXPECT_EQ(w->tabs()->currentIndex(), 19);
  Press(w->rightGrid(), Qt::Key_Space);
  EXPECT_EQ(w->tabs()->currentIndex(), 0);
  // F8 offers the outputs; the fixed-item CSV goes to the chosen file in
  // the screen's order.
  Press(w->rightGrid(), Qt::Key_F8);
  EXPECT_EQ(QApplication::activePopupWidget(), w->textOutMenu());
  w->textOutMenu()->close();
  const std::filesystem::path file = dir_ / "derk-fixed.csv";
  test::AnswerModal<FileChooserDialog>([file](FileChooserDialog* d) {
    d->nameEdit()->setText(QString::fromStdString(file.string()));
    d->accept();
  });
  QAction* fixed = w->textOutMenu()->findChild<QAction*>("pmCsvOut0");
  ASSERT_NE(fixed, nullptr);
  fixed->trigger();
  test::Settle(s.window());
  EXPECT_EQ(test::ReadAll(file), DerkFixedCsvText(m));
  EXPECT_TRUE(
      test::ReadAll(file).starts_with(DerkFixedCsvTitle() + "\r\n" + DerkFixedCsvLine(m, 1)));
  // The screen image of "基本" goes to a file as the writer gives it.
  const std::filesystem::path image = dir_ / "derk-image.csv";
  test::AnswerModal<FileChooserDialog>([image](FileChooserDialog* d) {
    d->nameEdit()->setText(QString::fromStdString(image.string()));
    d->accept();
  });
  w->textOutMenu()->findChild<QAction*>("pmCsvOut1")->trigger();
  test::Settle(s.window());
  const std::string imageText = test::ReadAll(image);
  EXPECT_EQ(imageText, DerkRankingText(m, kDerkTextImage));
  EXPECT_EQ(std::count(imageText.begin(), imageText.end(), '\n'),
            static_cast<long>(m.rows().size()) + 1);
  // Two cells of the right grid to the clipboard with tabs: one title line
  // and one line, the fields between tabs, and no file left behind.
  const int before = static_cast<int>(std::distance(
      std::filesystem::directory_iterator(dir_.path()), std::filesystem::directory_iterator()));
  DerkGridView* rightGrid = w->rightGrid();
  rightGrid->setFocus();
  rightGrid->selectionModel()->select(
      QItemSelection(rightGrid->model()->index(1, 0), rightGrid->model()->index(1, 1)),
      QItemSelectionModel::ClearAndSelect);
  QApplication::clipboard()->setText("kept");
  w->popupMenu()->findChild<QAction*>("pmRangeCsvExcel")->trigger();
  const QString clip = QApplication::clipboard()->text();
  EXPECT_GE(clip.count('\t'), clip.count('\n'));
  EXPECT_EQ(clip.count('\n'), 2);
  EXPECT_FALSE(clip.contains(','));
  EXPECT_EQ(clip.toStdString(),
            SjisToUtf8(RankingRangeText(m,
                                        {static_cast<int>(m.layout().left.size()),
                                         static_cast<int>(m.layout().left.size()) + 1, 1, 1},
                                        true)));
  EXPECT_EQ(static_cast<int>(std::distance(std::filesystem::directory_iterator(dir_.path()),
                                           std::filesystem::directory_iterator())),
            before);
  w->close();
}

TEST_F(TfmDerkCommandsTest, DrillDownsRaceNavigationAndRaceMarks) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  TMden* card = StartWithCard(s, 0);
  ASSERT_NE(card, nullptr);
  RaceCard& c = card->card();
  TfmDERK* w = OpenRankings(s, card);
  ASSERT_NE(w, nullptr);
  DerkRanking& m = w->ranking();
  // "次のレース" shows the next race in the same window.
  const std::string first = c.raceKey;
  QTest::mouseClick(w->nextRaceButton(), Qt::LeftButton);
  test::Settle(s.window());
  EXPECT_NE(c.raceKey, first);
  EXPECT_EQ(m.rows().size(), c.runners.size());
  QTest::mouseClick(w->backRaceButton(), Qt::LeftButton);
  test::Settle(s.window());
  EXPECT_EQ(c.raceKey, first);

  // "成績": a double click on "前着/頭" of a runner that ran before opens
  // that race's results.
  w->SelectTab(1);
  // The first race of the day whose runners ran before.
  int row = 0;
  for (int step = 0; step < 24 && row == 0; ++step) {
    if (step > 0 && !c.SwitchRace(1, false)) break;
    test::Settle(s.window());
    for (int r = 1; r <= static_cast<int>(m.rows().size()) && row == 0; ++r) {
      const O_UD& u = *m.RowAt(r)->runner;
      if (!u.OURuns.empty() && u.OURuns[0].OSStatus >= 1 && u.OURuns[0].OSStatus <= 10) row = r;
    }
  }
  ASSERT_GT(row, 0);
  const int column = RightColumnOf(m, 26);
  ASSERT_GE(column, 0);
  const size_t before = Windows<TfmDsei>(s).size();
  const size_t said = messenger_.texts().size();
  w->DoubleClickCell(w->rightGrid(), w->rightGrid()->model()->index(row, column));
  test::Settle(s.window());

  ASSERT_EQ(Windows<TfmDsei>(s).size(), before + 1);
  EXPECT_EQ(Windows<TfmDsei>(s).back()->screen().shownKey(),
            RunRunnerKey(m.RowAt(row)->runner->OURuns[0]).substr(0, 8));
  EXPECT_EQ(messenger_.texts().size(), said);

  // "レース印&1 を設定する": the mark chosen is stored and the card's panel
  // and this window's show it.
  class RaceMarkDialogs : public UserDataDialogs {
   public:
    bool InputText(std::string_view, std::string_view, std::string&) override { return false; }
    std::string SelectRaceMark(bool, bool) override { return "13" + SJ(u8"注目"); }
    int SelectCheckType(int, int, std::string_view, int) override { return -1; }
    std::string ChooseFile(std::string_view, bool) override { return {}; }
    bool ConfirmByNumber(std::string_view) override { return false; }
  } dialogs;
  SetUserDataDialogs(&dialogs);
  QMenu* marks = w->menuNamed("mmMarks");
  ASSERT_NE(marks, nullptr);
  QAction* mark1 = marks->findChild<QAction*>("mmRMark1");
  ASSERT_NE(mark1, nullptr);
  mark1->trigger();
  SetUserDataDialogs(nullptr);
  EXPECT_EQ(GetRaceMark(c.raceKey, 1).substr(2), SJ(u8"注目"));
  EXPECT_EQ(w->raceMarkPanel(1)->text(), Q(u8"注目"));
  w->close();
}

// A virtual card's rankings fetch nothing and take no race marks; a card
// before the draw takes race marks but fetches nothing.
TEST_F(TfmDerkCommandsTest, VirtualAndEntryListCardsLimitTheFetchAndTheRaceMarks) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  TMden* card = StartWithCard(s);
  ASSERT_NE(card, nullptr);
  RaceCard& c = card->card();
  const uint8_t kind = c.kind;
  int asked = 0;
  class CountingDialogs : public UserDataDialogs {
   public:
    explicit CountingDialogs(int& n) : n_(n) {}
    bool InputText(std::string_view, std::string_view, std::string&) override { return false; }
    std::string SelectRaceMark(bool, bool) override {
      ++n_;
      return {};
    }
    int SelectCheckType(int, int, std::string_view, int) override { return -1; }
    std::string ChooseFile(std::string_view, bool) override { return {}; }
    bool ConfirmByNumber(std::string_view) override { return false; }

   private:
    int& n_;
  } dialogs(asked);
  SetUserDataDialogs(&dialogs);
  for (const uint8_t k : {kCardVirtual, kCardEntryList}) {
    c.kind = k;
    ASSERT_TRUE(s.vlm().Screens().Call(DispOtherRankReq{&c}, {c.ownNode, card}));
    test::Settle(s.window());
    TfmDERK* w = nullptr;
    for (QMdiSubWindow* sub : s.window().mdiArea()->subWindowList()) {
      if (auto* t = qobject_cast<TfmDERK*>(sub)) w = t;
    }
    ASSERT_NE(w, nullptr);
    const size_t said = messenger_.texts().size();
    Press(w->rightGrid(), Qt::Key_F10);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << int(k);
    w->LoadJvData(10);
    EXPECT_EQ(messenger_.texts().size(), said) << int(k);
    EXPECT_EQ(w->backRaceButton()->isVisibleTo(w), k == kCardEntryList);
    const int before = asked;
    w->SetRaceMark(1);
    EXPECT_EQ(asked, before + (k == kCardEntryList ? 1 : 0)) << int(k);
    w->close();
    test::Settle(s.window());
  }
  SetUserDataDialogs(nullptr);
  c.kind = kind;
}

// "JVデータ取得" > "全オッズ" from the program's local JV-Link folder: the
// race's odds come, the window shows them and sorts again in the item's
// own direction.
TEST(TfmDerkJvFetchTest, AllOddsFromTheJvLinkFolderAreShownAndSortedAgain) {
  test::StartedProgram env;
  env.window().show();
  TMden* card = test::OpenGeneratedCard(env.session(), nullptr, 0);
  ASSERT_NE(card, nullptr);
  RaceCard& c = card->card();
  ASSERT_TRUE(env.vlm().Screens().Call(DispOtherRankReq{&c}, {c.ownNode, card}));
  test::Settle(env.window());
  TfmDERK* w = nullptr;
  for (QMdiSubWindow* sub : env.window().mdiArea()->subWindowList()) {
    if (auto* t = qobject_cast<TfmDERK*>(sub)) w = t;
  }
  ASSERT_NE(w, nullptr);
  // The same season with the odds records of the card's race number.
  const std::string raceId = c.header.RaceId().substr(0, 16);
  const devtools::GeneratedSeason season = devtools::GenerateSeason(
      2023, devtools::SeasonOptions{
                .small = true, .odds = true, .votesRace = StrToIntZ(c.header.raceNo)});
  std::string odds;
  for (const devtools::JvDataFile& f : season.files) {
    if (f.kind != "O1") continue;
    devtools::ForEachRecord(f, [&](std::string_view r) {
      if (r.size() > 27 && r.substr(11, 16) == raceId) odds += std::string(r);
    });
  }
  ASSERT_FALSE(odds.empty());
  std::filesystem::create_directories(env.jvFolder() / "realtime/0B30");
  test::WriteAll(env.jvFolder() / ("realtime/0B30/" + raceId + ".txt"), odds);
  for (O_UD& r : c.runners) c.odds.TanOdds[r.OUUmaban] = 0;
  DerkRanking& m = w->ranking();
  m.sortItem = 12;
  m.ascending = false;  // a reversed sort, then the fetch
  w->LoadJvData(10);
  test::Settle(env.window());
  EXPECT_EQ(m.sortItem, 12);
  EXPECT_TRUE(m.ascending);
  ASSERT_GE(RightColumnOf(m, 12), 0);
  double last = 0;
  int priced = 0;
  for (int row = 1; row <= static_cast<int>(m.rows().size()); ++row) {
    const O_UD& r = *m.RowAt(row)->runner;
    const int tan = c.odds.TanOdds[r.OUUmaban];
    if (r.OUTorikeshi != 0 || tan <= 0) continue;
    ++priced;
    EXPECT_GE(tan / 10.0, last) << row;  // the favourite first
    last = tan / 10.0;
  }
  EXPECT_GT(priced, 1);
  w->close();
}

}  // namespace
}  // namespace zelq
