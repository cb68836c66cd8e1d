// The odds window's vote mode and box builder on the offscreen platform in
// the program as main starts it: a trifecta box of three horses marked in
// the box grid, every combination marked in vote mode and handed over to
// the race's bet memo window through its import choice, which stores the
// tickets when it closes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>

#include "bets/fo_data.h"
#include "bets/pmem_csv.h"
#include "bets/pmem_store.h"
#include "odds_window_fixture.h"
#include "foundation/code_colors.h"
#include "foundation/race_keys.h"
#include "foundation/shared_state.h"
#include "foundation/ui/qt_color.h"
#include "foundation/sjis_literal.h"
#include "register_screens.h"
#include "screens/odds/odds_box_builder.h"
#include "screens/odds/odds_views.h"
#include "screens/odds/odds_virtual_result.h"
#include "screens/odds/odds_vote.h"
#include "screens/betmemo/ui/bet_memo_window.h"
#include "screens/betmemo/ui/bet_memo_pmfd_window.h"
#include "screens/horse/data/ui/uma_window.h"
#include "screens/odds/ui/odds_box_panel.h"
#include "screens/odds/ui/odds_vote_panel.h"
#include "screens/racecard/card/card_ext_indexes.h"

namespace zelq {
namespace {

TEST_F(TfmDodsWindowTest, AVoteModeBoxOfThreeHorsesReachesTheBetMemoStore) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  TfmDods* w = StartWithOddsOfFirstMainRace(s);
  ASSERT_NE(w, nullptr) << LastMessage();
  OddsScreen& screen = w->screen();

  // The bet list is made when the vote mode first shows it, beside the grid.
  EXPECT_EQ(w->findChild<QWidget*>(QStringLiteral("plVoteList")), nullptr);
  w->dispModeButton(kDispVote)->click();
  test::Settle(s.window());
  ASSERT_NE(w->findChild<QWidget*>(QStringLiteral("plVoteList")), nullptr);
  ASSERT_TRUE(w->votePanel()->isVisibleTo(w));
  EXPECT_GT(w->votePanel()->height(), 100);
  EXPECT_GE(w->votePanel()->x(), w->grid()->geometry().right());
  EXPECT_EQ(w->votePanel()->findChild<QLabel*>(QStringLiteral("lbKaimeList"))->isVisibleTo(w), true);

  // The trifecta builder: horses 1-3 marked A in the box grid make a box.
  w->viewChooser()->setCurrentIndex(26);
  test::Settle(s.window());
  QTableWidget* box = w->boxPanel()->boxGrid();
  ASSERT_TRUE(box->isVisibleTo(w));
  int columnA = -1;
  for (int c = 0; c < box->columnCount() && columnA < 0; ++c) {
    if (screen.BoxItemAt(c) == 8) columnA = c;
  }
  ASSERT_GE(columnA, 0);
  for (int row = 1; row <= 3; ++row) emit box->cellClicked(row, columnA);
  test::Settle(s.window());
  EXPECT_EQ(box->item(1, columnA)->text(), Q(u8"Ａ"));
  ASSERT_EQ(screen.MadeBets.size(), 6u);
  EXPECT_EQ(w->grid()->rowCount(), 7);

  // "範囲指定" opens the range dialog; cancelled, the filter stays.
  const int low = screen.FilterLow, high = screen.FilterHigh;
  bool asked = false;
  test::AnswerModal<QDialog>([&asked](QDialog* d) {
    asked = true;
    d->reject();
  });
  w->boxPanel()->builderPanel()->findChild<QPushButton*>(QStringLiteral("spbOddsFilter"))->click();
  test::Settle(s.window());
  EXPECT_TRUE(asked);
  EXPECT_EQ(screen.FilterLow, low);
  EXPECT_EQ(screen.FilterHigh, high);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

  // "全マーク" marks every made combination; "買い目転送" hands them over.
  w->votePanel()->findChild<QPushButton*>(QStringLiteral("spbAllMark"))->click();
  test::Settle(s.window());
  EXPECT_EQ(w->votePanel()->list()->rowCount(), 7);
  EXPECT_TRUE(w->votePanel()->countLabel()->text().startsWith(Q(u8"総買い目数 :     6 点")));
  // No memo of the race is open: after the question it opens and takes the
  // tickets; it stores them when it closes.
  // The memo offers them in its choice "買い目取り込み選択"; "取り込む" adds them.
  messenger_.Script(Answer::kYes);
  int offered = 0;
  test::AnswerModal<TfmPmfd>([&offered](TfmPmfd* d) {
    offered = d->grid()->rowCount() - 1;
    d->okButton()->click();
  });
  w->votePanel()->findChild<QPushButton*>(QStringLiteral("spbTransVote"))->click();
  test::Settle(s.window());
  EXPECT_EQ(offered, 6);
  EXPECT_EQ(messenger_.texts().back(), SJ(u8"このレースの買い目画面が開かれていません\r\nここで開きますか？ "));
  TfmPmem* pmem = FindBetMemo(screen.RaceKey);
  ASSERT_NE(pmem, nullptr) << LastMessage();
  EXPECT_EQ(pmem->memo().Tickets.size(), 6u);
  pmem->spbCloseClick();
  test::Settle(s.window());
  EXPECT_EQ(FindBetMemo(screen.RaceKey), nullptr);
  w->ShowWindow();

  TPmemData memo;
  TFoList tickets;
  const std::string stored = ReadPdCsvLine(RaceKeyToRaceId(screen.RaceKey, screen.RaceMonthDay));
  ASSERT_EQ(ParsePmemCsv(stored, memo, tickets), kPmemParsed) << LastMessage();
  ASSERT_EQ(tickets.size(), 6u);
  std::vector<std::string> combos;
  for (const auto& t : tickets) {
    EXPECT_EQ(t->BetType, kFoTrifecta);
    combos.push_back(std::to_string(t->Horse1) + std::to_string(t->Horse2) + std::to_string(t->Horse3));
  }
  EXPECT_EQ(combos, (std::vector<std::string>{"123", "132", "213", "231", "312", "321"}));

  // The grid's pop-up resets the marks of the rows up to the last click.
  emit w->grid()->cellClicked(3, 2);
  emit w->grid()->cellClicked(3, 2);  // marked again after the click's toggle
  QMenu menu;
  w->votePanel()->AddRangeItems(&menu);
  ASSERT_GE(menu.actions().size(), 4);
  EXPECT_EQ(menu.actions()[2]->text(), Q(u8"カーソル以上のマークをリセットする"));
  menu.actions()[2]->trigger();
  EXPECT_EQ(BuildVoteList(screen).combinationCount(), 3);

  // Leaving vote mode hides the panel; the marks stay for its return.
  w->dispModeButton(kDispVote)->click();
  test::Settle(s.window());
  EXPECT_FALSE(w->votePanel()->isVisibleTo(w));
  w->dispModeButton(kDispVote)->click();
  test::Settle(s.window());
  EXPECT_EQ(w->votePanel()->list()->rowCount(), 4);
}


TEST_F(TfmDodsWindowTest, TheBoxGridsItemMenuMarkMenuDrillDownAndStoredOrder) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  TfmDods* w = StartWithOddsOfFirstMainRace(s);
  ASSERT_NE(w, nullptr) << LastMessage();
  OddsScreen& screen = w->screen();
  w->viewChooser()->setCurrentIndex(26);
  test::Settle(s.window());
  OddsBoxPanel* panel = w->boxPanel();
  QTableWidget* box = panel->boxGrid();
  ASSERT_TRUE(box->isVisibleTo(w));
  EXPECT_FALSE(panel->valueRateCheck()->isVisibleTo(w));  // developer mode only
  const auto columnOf = [&](int item) {
    for (int c = 0; c < box->columnCount(); ++c) {
      if (screen.BoxItemAt(c) == item) return c;
    }
    return -1;
  };

  // The panel as wide as its columns, their lines, a scroll bar and a
  // margin; "指数和" only while the card's external index column is on.
  const auto panelWidth = [box] {
    int width = box->columnCount() + box->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 12;
    for (int c = 0; c < box->columnCount(); ++c) width += box->columnWidth(c);
    return width;
  };
  EXPECT_EQ(panel->boxPanel()->width(), panelWidth());
  const int columns = box->columnCount();
  QPushButton* indexSum = panel->builderPanel()->findChild<QPushButton*>(QStringLiteral("spbBoxSortIndexSum"));
  EXPECT_FALSE(indexSum->isVisibleTo(w));
  Shared().DenmaMain.WindowFlag.SetOn(kCardIndexSwitch, true);
  w->viewChooser()->setCurrentIndex(25);
  test::Settle(s.window());
  EXPECT_TRUE(indexSum->isVisibleTo(w));
  Shared().DenmaMain.WindowFlag.SetOn(kCardIndexSwitch, false);
  w->viewChooser()->setCurrentIndex(26);
  test::Settle(s.window());
  EXPECT_FALSE(indexSum->isVisibleTo(w));

  // "表示項目": "順位" is hidden at first; checked, its column leads and
  // the menu opens again.
  EXPECT_EQ(columnOf(18), -1);
  panel->boxPanel()->findChild<QPushButton*>(QStringLiteral("spbSelItems"))->click();
  test::Settle(s.window());
  QMenu* items = panel->selItemsMenu();
  ASSERT_TRUE(items->isVisible());
  QAction* rank = nullptr;
  for (QAction* a : items->actions()) {
    if (a->data().toInt() == 18) rank = a;
    if (a->data().toInt() == 0 || a->data().toInt() == 8) EXPECT_FALSE(a->isEnabled()) << a->data().toInt();
  }
  ASSERT_NE(rank, nullptr);
  EXPECT_EQ(rank->text(), Q(u8"順位"));
  EXPECT_FALSE(rank->isChecked());
  rank->trigger();
  test::Settle(s.window());
  EXPECT_EQ(columnOf(18), 0);
  EXPECT_EQ(box->columnCount(), columns + 1);
  EXPECT_EQ(panel->boxPanel()->width(), panelWidth()) << "the panel widens with a column";
  EXPECT_EQ(box->item(0, 0)->text(), Q(u8"順"));
  EXPECT_EQ(box->item(2, 0)->text(), QStringLiteral(" 2"));
  EXPECT_TRUE(items->isVisible());
  items->hide();

  // The mark menu: A for the rows up to the cursor, then copied to B.
  const int columnA = columnOf(8), columnB = columnOf(9);
  ASSERT_GE(columnA, 0);
  ASSERT_GE(columnB, 0);
  box->setCurrentCell(2, columnA);
  panel->PopupMarkCopy(box->mapToGlobal(QPoint(0, 0)));
  QMenu* copy = panel->markCopyMenu();
  ASSERT_NE(copy->findChild<QMenu*>(QStringLiteral("pmBoxMarkUpper")), nullptr);
  copy->findChild<QMenu*>(QStringLiteral("pmBoxMarkUpper"))->actions()[0]->trigger();
  test::Settle(s.window());
  copy->findChild<QMenu*>(QStringLiteral("pmBoxCopyMarks"))->actions()[0]->trigger();  // "Ａ　→　Ｂ"
  test::Settle(s.window());
  copy->hide();
  for (int row = 1; row <= 3; ++row) {
    EXPECT_EQ(box->item(row, columnA)->text() == Q(u8"Ａ"), row <= 2) << row;
    EXPECT_EQ(box->item(row, columnB)->text() == Q(u8"Ｂ"), row <= 2) << row;
  }
  EXPECT_EQ(copy->findChild<QMenu*>(QStringLiteral("pmBoxExchangeMarks"))->actions().size(), 3);
  // A marked horse's name on light green; the number in its bracket's colours.
  const int name = columnOf(4), number = columnOf(0);
  ASSERT_GE(name, 0);
  ASSERT_GE(number, 0);
  EXPECT_EQ(box->item(1, name)->background().color(), QColor(0x80, 0xFF, 0x80));
  EXPECT_EQ(box->item(3, name)->background().color(), QColor(0xD0, 0xFF, 0xFF));
  const TOddsUma& third = screen.UmaList[static_cast<size_t>(BoxRowHorse(screen, 3) - 1)];
  EXPECT_EQ(box->item(3, number)->background().color(), ToQColor(WakuColor(third.Wakuban)));
  EXPECT_EQ(box->item(3, number)->foreground().color(), ToQColor(WakuFontColor(third.Wakuban)));

  // Double click / Enter: the name opens the horse data, A does nothing, a
  // horse-mark column pops up the mark menu.
  size_t said = messenger_.texts().size();
  box->setCurrentCell(1, columnOf(4));
  Press(box, Qt::Key_Return);
  test::Settle(s.window());
  EXPECT_EQ(messenger_.texts().size(), said) << LastMessage();
  ASSERT_EQ(Windows<TfmDUMA>(s).size(), 1u);
  Windows<TfmDUMA>(s)[0]->CloseWindow();
  test::Settle(s.window());
  said = messenger_.texts().size();
  panel->BoxDoubleClicked(1, columnA);
  test::Settle(s.window());
  EXPECT_EQ(messenger_.texts().size(), said);
  if (const int mark = columnOf(1); mark >= 0) {
    panel->BoxDoubleClicked(1, mark);
    QMenu* umark = w->findChild<QMenu*>(QStringLiteral("pmUMark"));
    ASSERT_NE(umark, nullptr);
    EXPECT_TRUE(umark->isVisible());
    umark->hide();
  }

  // The odds filter: a click on the range text opens the range dialog in
  // odds (its widest range accepted as it stands); the text, and
  // "無投票を含める" while both count, turn aqua.
  QWidget* builder = panel->builderPanel();
  EXPECT_EQ(builder->findChild<QGroupBox*>(QStringLiteral("rgMakeType"))->title(), Q(u8"目作成タイプ (軸はA)"));
  auto* rangeText = builder->findChild<QLabel*>(QStringLiteral("sttOddsFilter"));
  auto* filterOn = builder->findChild<QCheckBox*>(QStringLiteral("ckbOddsFilter"));
  auto* noSale = builder->findChild<QCheckBox*>(QStringLiteral("ckbNoSale"));
  EXPECT_EQ(rangeText->text(), Q(u8"0.0 ～ 999999.9"));
  QString shownHigh;
  test::AnswerModal<QDialog>([&shownHigh](QDialog* d) {
    shownHigh = d->findChild<QLineEdit*>(QStringLiteral("edHigh"))->text();
    d->findChild<QLineEdit*>(QStringLiteral("edLow"))->setText(QStringLiteral("10.0"));
    d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
  });
  QMouseEvent click(QEvent::MouseButtonPress, QPointF(2, 2), rangeText->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(rangeText, &click);
  test::Settle(s.window());
  EXPECT_EQ(shownHigh, QStringLiteral("999999.9"));
  EXPECT_EQ(screen.FilterLow, 100);
  EXPECT_EQ(screen.FilterHigh, 9999999);
  EXPECT_EQ(rangeText->text(), Q(u8"10.0 ～ 999999.9"));
  EXPECT_NE(rangeText->palette().color(QPalette::Window), QColor(Qt::cyan));
  filterOn->click();
  EXPECT_EQ(rangeText->palette().color(QPalette::Window), QColor(Qt::cyan));
  EXPECT_NE(noSale->palette().color(QPalette::Window), QColor(Qt::cyan));
  noSale->click();
  EXPECT_EQ(noSale->palette().color(QPalette::Window), QColor(Qt::cyan));
  filterOn->click();
  EXPECT_NE(noSale->palette().color(QPalette::Window), QColor(Qt::cyan));
  EXPECT_EQ(builder->findChild<QPushButton*>(QStringLiteral("spbAllMarkB"))->toolTip(),
            Q(u8"消印以外の全馬をBにマークします"));

  // "オッズ" is kept: the window opened again starts with it and the items.
  panel->builderPanel()->findChild<QPushButton*>(QStringLiteral("spbBoxSortOdds"))->click();
  test::Settle(s.window());
  EXPECT_EQ(screen.BoxSortMode, 1);
  w->CloseWindow();
  test::Settle(s.window());
  ASSERT_EQ(Windows<TMden>(s).size(), 1u);
  ASSERT_TRUE(Windows<TfmDods>(s).empty());
  Press(Windows<TMden>(s)[0]->grid(), Qt::Key_F10);
  test::Settle(s.window());
  ASSERT_EQ(Windows<TfmDods>(s).size(), 1u);
  w = Windows<TfmDods>(s)[0];
  EXPECT_EQ(w->screen().BoxSortMode, 1);
  w->viewChooser()->setCurrentIndex(26);
  test::Settle(s.window());
  EXPECT_TRUE(w->boxPanel()->builderPanel()->findChild<QPushButton*>(QStringLiteral("spbBoxSortOdds"))->isChecked());
  EXPECT_EQ(w->screen().BoxItemAt(0), 18);
  w->CloseWindow();
  test::Settle(s.window());
}

TEST_F(TfmDodsWindowTest, TheStarLeavesOutTrifectasPricedLowAgainstTheirTrio) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({"-DEVELOPER"}));
  s.window().resize(1280, 860);
  s.window().show();
  TfmDods* w = OpenOddsOfFirstMainRace(s);
  ASSERT_NE(w, nullptr) << LastMessage();
  OddsScreen& screen = w->screen();
  w->viewChooser()->setCurrentIndex(26);
  test::Settle(s.window());
  QCheckBox* star = w->boxPanel()->valueRateCheck();
  ASSERT_TRUE(star->isVisibleTo(w));
  EXPECT_EQ(star->text(), Q(u8"★"));
  w->boxPanel()->builderPanel()->findChild<QPushButton*>(QStringLiteral("spbAllMarkA"))->click();
  test::Settle(s.window());
  const std::vector<std::string> all = screen.MadeBets;
  ASSERT_FALSE(all.empty());
  std::vector<std::string> low;
  for (const std::string& b : all) {
    const int x = std::stoi(b.substr(0, 2)), y = std::stoi(b.substr(2, 2)), z = std::stoi(b.substr(4, 2));
    if (TrifectaValueRatio(*screen.Odds, x, y, z) < 0.7) low.push_back(b);
  }
  EXPECT_LT(low.size(), all.size());  // the race has trifectas to leave out
  star->click();
  test::Settle(s.window());
  EXPECT_EQ(screen.MadeBets, low);
  star->click();
  test::Settle(s.window());
  EXPECT_EQ(screen.MadeBets, all);
  w->CloseWindow();
  test::Settle(s.window());
}
}  // namespace
}  // namespace zelq
