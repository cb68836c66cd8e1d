// The race-card rankings of a race card in a started program: F5 opens them
// under the card with one row per runner, F5 again brings them to the front,
// the card's next race reloads the same window, the cells show the stored
// odds and previous runs, and the card kinds limit the commands.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QItemSelectionModel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include "../../../../../app/ui/session_fixture.h"
#include "../../../../racecard/card/ui/card_window_fixture.h"
#include "app/function_keys.h"
#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "foundation/finish_codes.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/ui/qt_text.h"
#include "register_screens.h"
#include "screens/analysis/card_rankings/other/derk_cells.h"
#include "screens/analysis/card_rankings/other/derk_items.h"
#include "screens/analysis/card_rankings/other/ui/derk_grid.h"
#include "screens/analysis/card_rankings/other/ui/derk_window.h"
#include "screens/racecard/card/ui/card_grid_view.h"
#include "screens/racecard/card/ui/card_window.h"
#include "userdata/marks_race.h"

namespace zelq {
namespace {

class TfmDerkWindowTest : public test::SessionFixture {};

std::vector<TfmDERK*> Rankings(AppSession& s) {
  std::vector<TfmDERK*> out;
  for (QMdiSubWindow* sub : s.window().mdiArea()->subWindowList()) {
    if (auto* t = qobject_cast<TfmDERK*>(sub)) out.push_back(t);
  }
  return out;
}

// The text of an item's cell in grid row `row` as the window draws it.
std::string CellText(TfmDERK* w, int item, int row) {
  DerkCellArgs a;
  a.gridRow = row;
  a.item = item;
  return DerkCell(w->ranking(), ReadDerkDrawState(), a).text;
}

int ColumnOf(const DerkRanking& m, int item) {
  const std::vector<int>& right = m.layout().right;
  const auto at = std::find(right.begin(), right.end(), item);
  return at == right.end() ? -1 : static_cast<int>(at - right.begin());
}

QColor PixelAt(DerkGridView* g, int row, int column) {
  const QImage image = g->viewport()->grab().toImage();
  const QRect r(g->columnViewportPosition(column), g->rowViewportPosition(row),
                g->columnWidth(column), g->rowHeight(row));
  return image.pixelColor(r.left() + 1, r.top() + 1);
}

TEST_F(TfmDerkWindowTest, OpensFromTheCardAndShowsTheRunnersFigures) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  // The newest day: its runners have run before.
  TMden* card = test::OpenGeneratedCard(s, nullptr, 0);
  ASSERT_NE(card, nullptr);
  RaceCard& c = card->card();
  const size_t said = messenger_.texts().size();
  card->grid()->setFocus();
  Press(card->grid(), Qt::Key_F5);
  test::Settle(s.window());
  std::vector<TfmDERK*> found = Rankings(s);
  ASSERT_EQ(found.size(), 1u);
  TfmDERK* w = found[0];
  EXPECT_EQ(messenger_.texts().size(), said);
  EXPECT_EQ(w->windowTitle(), Q(u8"出馬表・その他ランキング"));
  EXPECT_TRUE(s.vlm().History.HasHistoryChild(c.ownNode, "fmDERK"));
  EXPECT_EQ(w->rightGrid()->model()->rowCount(), static_cast<int>(c.runners.size()) + 1);
  EXPECT_EQ(w->tabs()->currentIndex(), 0);
  EXPECT_EQ(w->tabs()->tabText(0), Q(u8"基本"));
  EXPECT_EQ(w->tabs()->tabText(8), Q(u8"★１"));
  DerkRanking& m = w->ranking();

  // "基本": each runner's win odds and popularity as the race's odds give
  // them. A race without stored odds leaves both columns out (invalid items
  // are suppressed by default) until odds come, as a fetch brings them.
  bool anyOdds = false;
  for (int h = 1; h < kHorseSlots; ++h) anyOdds |= c.odds.TanOdds[static_cast<size_t>(h)] > 0;
  if (!anyOdds) {
    EXPECT_EQ(ColumnOf(m, 12), -1);
    for (O_UD& r : c.runners) {
      c.odds.TanOdds[r.OUUmaban] = 15 + 7 * r.OUUmaban;
      c.odds.TanNinki[r.OUUmaban] = r.OUUmaban;
    }
    w->BuildLayout();
    w->ApplyLayout(true);
  }
  ASSERT_GE(ColumnOf(m, 12), 0);
  ASSERT_GE(ColumnOf(m, 13), 0);
  for (int row = 1; row <= static_cast<int>(c.runners.size()); ++row) {
    const O_UD& r = c.runners[static_cast<size_t>(row - 1)];
    if (r.OUTorikeshi != 0 || r.OUWakuban == 0) continue;
    double expected = c.odds.TanOdds[r.OUUmaban] / 10.0;
    if (expected < 0.9) expected = r.OUTanOdds;
    int pop = c.odds.TanNinki[r.OUUmaban];
    if (pop == 0) pop = r.OUNinki;
    EXPECT_EQ(CellText(w, 12, row), StrFormat("%6.1f", expected)) << row;
    EXPECT_EQ(CellText(w, 13, row), StrFormat("%2d", pop)) << row;
  }
  // The title of "馬" (the sort item) on lime in the left grid.
  EXPECT_EQ(PixelAt(w->leftGrid(), 0, 2), QColor(0, 255, 0));
  // A click on the title "馬" reverses the order by horse number.
  EXPECT_EQ(w->sortState()->text(), Q(u8"ソート状態:馬番順(昇順)"));
  const QRect title(w->leftGrid()->columnViewportPosition(2), 0, w->leftGrid()->columnWidth(2),
                    w->leftGrid()->rowHeight(0));
  QTest::mouseClick(w->leftGrid()->viewport(), Qt::LeftButton, {}, title.center());
  EXPECT_FALSE(m.ascending);
  EXPECT_EQ(w->sortState()->text(), Q(u8"ソート状態:馬番順(降順)"));
  EXPECT_EQ(m.rows()[static_cast<size_t>(m.RowIndex(1))].runner, &c.runners.back());
  QTest::mouseClick(w->leftGrid()->viewport(), Qt::LeftButton, {}, title.center());
  EXPECT_TRUE(m.ascending);
  // A selection of four cells is white on navy.
  QAbstractItemModel* model = w->rightGrid()->model();
  w->rightGrid()->selectionModel()->select(QItemSelection(model->index(1, 0), model->index(2, 1)),
                                           QItemSelectionModel::ClearAndSelect);
  EXPECT_EQ(PixelAt(w->rightGrid(), 2, 1), QColor(0, 0, 128));
  if (const QByteArray dir = qgetenv("ZELQ_SCREENSHOT_DIR"); !dir.isEmpty()) {
    w->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/race-card-rankings.png"));
  }

  // A race mark stored elsewhere reaches the tool bar through the notice.
  EXPECT_EQ(w->raceMarkPanel(1)->text(), Q(u8"Ｒ印１"));
  ASSERT_TRUE(SetRaceMark(c.raceKey, "13" + SJ(u8"注目"), 1, true));
  EXPECT_EQ(w->raceMarkPanel(1)->text(), Q(u8"注目"));

  // F5 again brings the open window to the front.
  card->ShowWindow();
  Press(card->grid(), Qt::Key_F5);
  test::Settle(s.window());
  EXPECT_EQ(Rankings(s).size(), 1u);

  // The card's next race reloads the same window.
  const std::string before = c.raceKey;
  ASSERT_TRUE(c.SwitchRace(1, false));
  test::Settle(s.window());
  ASSERT_NE(c.raceKey, before);
  found = Rankings(s);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0], w);
  EXPECT_EQ(w->ranking().rows().size(), c.runners.size());
  EXPECT_EQ(w->rightGrid()->model()->rowCount(), static_cast<int>(c.runners.size()) + 1);
  // "成績": the previous run's "着/頭" as the store holds it, on the first
  // race of the day whose runners ran before.
  w->SelectTab(1);
  EXPECT_FALSE(w->leftGrid()->isVisible());
  bool seen = false;
  for (int step = 0; step < 24 && !seen; ++step) {
    if (step > 0 && !c.SwitchRace(1, false)) break;
    test::Settle(s.window());
    for (int row = 1; row <= static_cast<int>(c.runners.size()); ++row) {
      const O_UD& r = c.runners[static_cast<size_t>(row - 1)];
      if (r.OURuns.empty() || r.OURuns[0].OSStatus < 1 || r.OURuns[0].OSStatus > 10) {
        EXPECT_EQ(CellText(w, 26, row), "") << row;
        continue;
      }
      const OS_UD& run = r.OURuns[0];
      EXPECT_EQ(CellText(w, 26, row),
                ChakuText(run.OSNyusen, run.OSIjyo) + StrFormat("/%2d", run.OSSyussoTosu))
          << row;
      seen = true;
    }
  }
  EXPECT_TRUE(seen);
  EXPECT_EQ(Rankings(s).size(), 1u);

  Press(w->rightGrid(), Qt::Key_F12);
  test::Settle(s.window());
  EXPECT_TRUE(Rankings(s).empty());
}

// On every tab that shows them, the bracket (枠) and horse-number (馬)
// columns are as wide as their two digits, not stretched over the grid.
TEST_F(TfmDerkWindowTest, BracketAndHorseNumberColumnsFitTheirDigitsOnEveryTab) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().resize(1600, 1000);
  s.window().show();
  TMden* card = test::OpenGeneratedCard(s, nullptr, 0);
  ASSERT_NE(card, nullptr);
  card->grid()->setFocus();
  Press(card->grid(), Qt::Key_F5);
  test::Settle(s.window());
  ASSERT_EQ(Rankings(s).size(), 1u);
  TfmDERK* w = Rankings(s)[0];
  const QFontMetrics digits(w->rightGrid()->font());
  int shown = 0;
  for (int tab : {0, 1, 2, 3}) {  // 基本, 成績, 指数, 着度数
    w->SelectTab(tab);
    test::Settle(s.window());
    for (int item : {1, 2}) {  // 枠, 馬
      const int column = ColumnOf(w->ranking(), item);
      if (column < 0) continue;
      ++shown;
      const int width = w->rightGrid()->columnWidth(column);
      EXPECT_GE(width, digits.horizontalAdvance(QStringLiteral("18"))) << tab << " " << item;
      EXPECT_LE(width, digits.horizontalAdvance(QStringLiteral("1818")) + 12) << tab << " " << item;
    }
  }
  EXPECT_GT(shown, 0);
}

TEST_F(TfmDerkWindowTest, CardKindsLimitTheCommandsAndTheMarks) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  TMden* card = test::OpenGeneratedCard(s);
  ASSERT_NE(card, nullptr);
  RaceCard& c = card->card();
  const uint8_t kind = c.kind;
  // A special-registration card: no results, odds or bet memo, their keys blank.
  c.kind = kCardTokubetsu;
  ASSERT_TRUE(s.vlm().Screens().Call(DispOtherRankReq{&c}, {c.ownNode, card}));
  test::Settle(s.window());
  ASSERT_EQ(Rankings(s).size(), 1u);
  TfmDERK* w = Rankings(s)[0];
  for (QToolButton* b : {w->resultButton(), w->oddsButton(), w->betMemoButton()})
    EXPECT_FALSE(b->isEnabled());
  for (int code : {10, 29, 30, 31})
    EXPECT_EQ(w->keyLabels()[FunctionKeyGuide::LabelIndex(code)], "") << code;
  EXPECT_EQ(w->keyLabels()[FunctionKeyGuide::LabelIndex(12)], SJ(u8"閉じる"));
  const size_t said = messenger_.texts().size();
  Press(w->rightGrid(), Qt::Key_F9, Qt::ShiftModifier);
  EXPECT_EQ(messenger_.texts().size(), said);
  w->close();
  test::Settle(s.window());
  // A virtual card: no mark column on any tab.
  c.kind = kCardVirtual;
  ASSERT_TRUE(s.vlm().Screens().Call(DispOtherRankReq{&c}, {c.ownNode, card}));
  test::Settle(s.window());
  ASSERT_EQ(Rankings(s).size(), 1u);
  w = Rankings(s)[0];
  for (int tab = 0; tab < w->tabs()->count(); ++tab) {
    w->SelectTab(tab);
    for (int item : {3, 32, 33}) {
      EXPECT_EQ(ColumnOf(w->ranking(), item), -1) << tab;
      EXPECT_EQ(
          std::count(w->ranking().layout().left.begin(), w->ranking().layout().left.end(), item),
          0);
    }
  }
  w->close();
  c.kind = kind;
}

}  // namespace
}  // namespace zelq
