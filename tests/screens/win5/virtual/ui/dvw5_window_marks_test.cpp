// The virtual WIN5 screen's selection areas in the program as main starts
// it, on the registered generated season's last WIN5 Sunday: the grids show
// the legs' runners from the day's runner list, Shift + right click on
// "人気" and the "一括選択▼" pop-ups pick horses, the all-races list sorts on
// a header click and picks on a click in its number column, the formation
// is copied, and a double click on a leg opens its race card.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QToolButton>

#include "../../../../app/ui/session_fixture.h"
#include "../../../../app/ui/started_program.h"
#include "app/race_day_openers.h"
#include "app/tvlm.h"
#include "app/ui/help_key.h"
#include "app/ui/window_help_view.h"
#include "devtools/season_generator.h"
#include "devtools/season_span.h"
#include "foundation/clipboard.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/menu_columns.h"
#include "foundation/ui/qt_text.h"
#include "screens/racecard/card/ui/card_window.h"
#include "screens/raceday/dden_race_day_menu.h"
#include "screens/raceday/ui/dden_window.h"
#include "screens/win5/virtual/dvw5_grid_cells.h"
#include "screens/win5/virtual/ui/dvw5_window.h"
#include "userdata/marks_palette.h"

namespace zelq {
namespace {

class TfmDvw5MarksWindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    p_ = new test::StartedProgram;
    p_->window().resize(1400, 900);
    p_->window().show();
    day_ = p_->RegisterSmallSeason();
    devtools::SeasonSpan span(2024, 2024, devtools::SeasonOptions{.small = true});
    devtools::GeneratedSeason season;
    while (span.Next(&season)) {
      for (const devtools::JvDataFile& f : season.files) {
        if (f.kind == "WF")
          devtools::ForEachRecord(f, [](std::string_view r) { p_->vlm().EntJvWF(r); });
      }
    }
  }
  static void TearDownTestSuite() {
    delete p_;
    p_ = nullptr;
  }
  void TearDown() override {
    p_->window().mdiArea()->closeAllSubWindows();
    test::Settle(p_->window());
  }
  template <class W>
  static std::vector<W*> Shown() {
    std::vector<W*> out;
    for (QMdiSubWindow* sub : p_->window().mdiArea()->subWindowList()) {
      if (auto* w = qobject_cast<W*>(sub)) out.push_back(w);
      if (auto* w = qobject_cast<W*>(sub->widget())) out.push_back(w);
    }
    return out;
  }
  // The virtual WIN5 screen of the season's last day, opened by "仮WIN5".
  static TfmDVW5* Open() {
    if (!OpenDdenForDay(day_)) return nullptr;
    test::Settle(p_->window());
    const std::vector<DdenWindow*> menus = Shown<DdenWindow>();
    if (menus.empty()) return nullptr;
    menus.back()->findChild<QToolButton*>(QStringLiteral("spbVWin5"))->click();
    test::Settle(p_->window());
    const std::vector<TfmDVW5*> shown = Shown<TfmDVW5>();
    return shown.empty() ? nullptr : shown.back();
  }
  static int ColumnOf(const std::vector<int>& columns, int item) {
    for (int c = 0; c < Dvw5ColumnCount(columns); ++c) {
      if (Dvw5ColumnItem(columns, c) == item) return c;
    }
    return -1;
  }
  static std::string Last() {
    const auto& t = p_->messenger().texts();
    return t.empty() ? std::string() : t.back();
  }
  static test::StartedProgram* p_;
  static std::string day_;
};
test::StartedProgram* TfmDvw5MarksWindowTest::p_ = nullptr;
std::string TfmDvw5MarksWindowTest::day_;

TEST_F(TfmDvw5MarksWindowTest, TheGridsShowTheLegsRunners) {
  TfmDVW5* w = Open();
  ASSERT_NE(w, nullptr) << Last();
  Dvw5Screen& s = w->screen();
  ASSERT_FALSE(s.SimulationMode);
  w->dgRaceClick(1);
  // The runner grid's names are the day's runner lines'.
  const std::string name = Dvw5HorseName(s, 0, 1);
  ASSERT_FALSE(name.empty());
  const int nameColumn = ColumnOf(s.BameiColumns, 1);
  ASSERT_GE(nameColumn, 0);
  EXPECT_EQ(w->bameiGrid()->model()->index(0, nameColumn).data().toString(), ToQString(name));
  // The selection grid: 18 horses, the sum and the spare rows.
  QAbstractItemModel* marks = w->markRGrid()->model();
  EXPECT_EQ(marks->rowCount(), 20);
  EXPECT_EQ(marks->index(18, 0).data().toString(), Q(u8"計"));
  EXPECT_EQ(marks->index(19, 0).data().toString(), Q(u8"±"));
  EXPECT_EQ(marks->headerData(1, Qt::Horizontal).toString(), ToQString(Dvw5MarkRHeader(s, 1).text));
  // A click on the order column picks the horse as well.
  int horse = 1;
  while (s.Win5.Scratched[0][static_cast<size_t>(horse - 1)] != 0) ++horse;
  w->dgMarkRClick(2, horse);
  EXPECT_EQ(s.SelCount(0), 1);
  EXPECT_TRUE(marks->index(horse - 1, 1).data().toString().startsWith(QLatin1Char('*')));
  // cbxAddCont puts the horse marks of its set beside the numbers.
  auto* addMarks = w->findChild<QComboBox*>(QStringLiteral("cbxAddCont"));
  ASSERT_NE(addMarks, nullptr);
  addMarks->setCurrentIndex(1);
  EXPECT_NE(s.FormationText.find('['), std::string::npos) << s.FormationText;
  addMarks->setCurrentIndex(0);
  EXPECT_EQ(s.FormationText.find('['), std::string::npos) << s.FormationText;
  // The copy of the formation text.
  CopyToClipboard("");
  w->findChild<QPushButton*>(QStringLiteral("spbW5CopyFormation"))->click();
  std::string copied;
  ClipboardText(&copied);
  EXPECT_EQ(copied, NormalizeLineBreaks(s.FormationText + "\r\n"));
  CopyToClipboard("");
}

TEST_F(TfmDvw5MarksWindowTest, ThePopupsAndTheAllRacesList) {
  TfmDVW5* w = Open();
  ASSERT_NE(w, nullptr) << Last();
  Dvw5Screen& s = w->screen();
  // Shift + right click on "人気": each leg's favourite.
  auto* ninki = w->findChild<QPushButton*>(QStringLiteral("spbNinki"));
  ASSERT_NE(ninki, nullptr);
  const QPointF at(ninki->rect().center());
  QMouseEvent press(QEvent::MouseButtonPress, at, ninki->mapToGlobal(at), Qt::RightButton,
                    Qt::RightButton, Qt::ShiftModifier);
  QApplication::sendEvent(ninki, &press);
  test::Settle(p_->window());
  // Every running horse of popularity 1 (two in a leg of equal odds).
  std::string counts;
  for (int leg = 0; leg < 5; ++leg) {
    const size_t i = static_cast<size_t>(leg);
    int favourites = 0;
    for (int h = 1; h <= s.Win5.RunnerCounts[i]; ++h) {
      const bool favourite = s.TanNinki[i][static_cast<size_t>(h)] == 1 &&
                             s.Win5.Scratched[i][static_cast<size_t>(h - 1)] == 0;
      favourites += favourite ? 1 : 0;
      EXPECT_EQ(s.SelMarks[i][static_cast<size_t>(h)], favourite ? 1 : 0) << leg << " " << h;
    }
    EXPECT_GE(favourites, 1) << leg;
    counts += (leg > 0 ? " x " : "") + std::to_string(favourites);
  }
  EXPECT_TRUE(w->selCountLabel()->text().startsWith(Q(u8" 自動 [ ") + ToQString(counts)))
      << w->selCountLabel()->text().toStdString();

  // pmMarkR: the leg commands only from a leg's column, the palette of the
  // shown horse-mark set.
  QMenu* menu = w->markRMenu();
  auto* thisRace = menu->findChild<QAction*>(QStringLiteral("pmAllMarkThisRace"));
  w->PopupMarkR(QPoint(10, 10), -1);
  test::Settle(p_->window());
  EXPECT_FALSE(thisRace->isVisible());
  auto* palette = w->findChild<QMenu*>(QStringLiteral("pmMarkThisUMark"));
  ASSERT_NE(palette, nullptr);
  // The palette as buttons in menu columns, a column of at most 15 first.
  const int marks = std::min(UmaMarkCount(1), 100);
  ASSERT_GT(marks, 0);
  for (int i = 0; i < marks; ++i) {
    QToolButton* b = MenuColumnButton(palette, 1 + 100 * i);
    ASSERT_NE(b, nullptr) << i;
    EXPECT_EQ(b->text(), ToQString(UmaMarkText(1, i))) << i;
    EXPECT_EQ(b->x() == MenuColumnButton(palette, 1)->x(), i < 15) << i;
  }
  EXPECT_EQ(MenuColumnButton(palette, 1 + 100 * marks), nullptr);
  EXPECT_TRUE(palette->title().startsWith(Q(u8"[馬印１] に指定した馬印")));
  menu->close();
  w->PopupMarkR(QPoint(10, 10), 2);
  test::Settle(p_->window());
  EXPECT_TRUE(thisRace->isVisible());
  p_->messenger().Script(Answer::kYes);
  thisRace->trigger();
  menu->close();
  test::Settle(p_->window());
  EXPECT_EQ(Last(), SJ(u8"第３レースの全馬を選択しますか？"));
  int running = 0;
  for (int h = 1; h <= s.Win5.RunnerCounts[2]; ++h)
    running += s.Win5.Scratched[2][static_cast<size_t>(h - 1)] == 0 ? 1 : 0;
  EXPECT_EQ(s.SelCount(2), running);

  // The all-races list: every runner of the legs, sorted on a header click.
  w->findChild<QPushButton*>(QStringLiteral("spbGoGlobal"))->click();
  test::Settle(p_->window());
  int all = 0;
  for (int leg = 0; leg < 5; ++leg) all += s.Win5.RunnerCounts[static_cast<size_t>(leg)];
  ASSERT_EQ(static_cast<int>(s.MarkGList.size()), all);
  QTableView* list = w->markGGrid();
  EXPECT_EQ(list->model()->rowCount(), all);
  const int popularity = ColumnOf(s.MarkGColumns, 18);  // the win share
  ASSERT_GE(popularity, 0);
  w->dgMarkGHeaderClick(popularity);
  EXPECT_EQ(s.MarkGSortItem, 18);
  EXPECT_EQ(list->model()
                ->headerData(popularity, Qt::Horizontal, Qt::BackgroundRole)
                .value<QBrush>()
                .color(),
            QColor(0, 255, 255));
  // The first row is a favourite; a click on its row number releases it.
  const int first = s.MarkGList.front();
  EXPECT_EQ(s.TanNinki[static_cast<size_t>(first / 100)][static_cast<size_t>(first % 100)], 1);
  w->dgMarkGClick(ColumnOf(s.MarkGColumns, 0), 0);
  EXPECT_EQ(s.SelMarks[static_cast<size_t>(first / 100)][static_cast<size_t>(first % 100)], 0);

  // "全ての選択状態をクリアする" of pmMarkG asks first.
  p_->messenger().Script(Answer::kYes);
  w->markGMenu()->findChild<QAction*>(QStringLiteral("N99"))->trigger();
  test::Settle(p_->window());
  EXPECT_EQ(Last(), SJ(u8"全ての選択状態をクリアしますか？"));
  for (int leg = 0; leg < 5; ++leg) EXPECT_EQ(s.SelCount(leg), 0) << leg;
}

TEST_F(TfmDvw5MarksWindowTest, ADoubleClickOnALegOpensItsRaceCard) {
  TfmDVW5* w = Open();
  ASSERT_NE(w, nullptr) << Last();
  Dvw5Screen& s = w->screen();
  const size_t before = Shown<TMden>().size();
  const int raceNo = ColumnOf(s.RaceColumns, 3);
  ASSERT_GE(raceNo, 0);
  w->dgRaceDblClick(raceNo, 1);
  test::Settle(p_->window());
  const std::vector<TMden*> cards = Shown<TMden>();
  ASSERT_EQ(cards.size(), before + 1) << Last();
  EXPECT_NE(cards.back()->windowTitle().indexOf(QString::number(s.LegRow(1)->RaceNo)), -1)
      << cards.back()->windowTitle().toStdString();
}

// The layout: the comment column takes the race grid's free width, the
// item chooser opens again after a click, Enter acts as a double click and
// the count strip shows only where the selection grid fits above it.
TEST_F(TfmDvw5MarksWindowTest, TheLayoutRules) {
  TfmDVW5* w = Open();
  ASSERT_NE(w, nullptr) << Last();
  Dvw5Screen& s = w->screen();
  w->resize(1600, 1000);
  test::Settle(p_->window());
  // Every race item but the race number and the comment switched off from
  // the reopened chooser.
  QMenu* items = w->itemMenu(Dvw5Grid::kRace);
  items->popup(QPoint(20, 20));
  test::Settle(p_->window());
  const QPoint at = items->pos();
  for (QAction* a : items->actions()) {
    const int item = a->data().toInt();
    if (!a->isEnabled() || item == 3 || item == 16) continue;
    if (Dvw5ColumnItem(s.RaceColumns, ColumnOf(s.RaceColumns, item)) != item) continue;
    a->trigger();
    test::Settle(p_->window());
    ASSERT_TRUE(items->isVisible()) << item;
    EXPECT_EQ(items->pos(), at) << item;
  }
  items->close();
  QTableView* race = w->raceGrid();
  const int comment = ColumnOf(s.RaceColumns, 16);
  ASSERT_GE(comment, 0);
  int others = 0;
  const int n = race->model()->columnCount();
  for (int c = 0; c < n; ++c) others += c == comment ? 0 : race->columnWidth(c);
  const int free =
      race->width() - others - race->style()->pixelMetric(QStyle::PM_ScrollBarExtent) - n - 7;
  ASSERT_GE(free, 80);
  EXPECT_EQ(race->columnWidth(comment), free);

  // Enter on the race number of leg 2 opens its race card.
  const size_t cards = Shown<TMden>().size();
  race->setFocus();
  race->setCurrentIndex(race->model()->index(1, ColumnOf(s.RaceColumns, 3)));
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(race, &enter);
  test::Settle(p_->window());
  EXPECT_EQ(Shown<TMden>().size(), cards + 1) << Last();

  // With the results the legs run over the whole width, else over the
  // left side only.
  auto* left = w->findChild<QWidget*>(QStringLiteral("plLeft"));
  auto* result = w->findChild<QPushButton*>(QStringLiteral("spbResultMode"));
  ASSERT_TRUE(result->isChecked());
  EXPECT_FALSE(left->isAncestorOf(race));
  result->click();
  test::Settle(p_->window());
  EXPECT_TRUE(left->isAncestorOf(race));
  result->click();
  test::Settle(p_->window());
  EXPECT_FALSE(left->isAncestorOf(race));

  // "ヘルプ" opens the screen's help.
  EXPECT_EQ(HelpContextOf(w), 20950);
  w->findChild<QPushButton*>(QStringLiteral("spbDispWin5Help"))->click();
  test::Settle(p_->window());
  ASSERT_NE(ShownWindowHelp(), nullptr);
  ShownWindowHelp()->close();

  // The count strip under the selection grid.
  auto* strip = w->findChild<QWidget*>(QStringLiteral("plMarkRCount"));
  ASSERT_NE(strip, nullptr);
  w->showNormal();
  w->resize(1600, 1400);
  test::Settle(p_->window());
  EXPECT_TRUE(strip->isVisibleTo(w));
  w->resize(1600, 500);
  test::Settle(p_->window());
  EXPECT_FALSE(strip->isVisibleTo(w));
}

}  // namespace
}  // namespace zelq
