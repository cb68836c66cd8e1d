// The race card window on the offscreen platform, opened from the race-day
// menu of a started program.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QPushButton>

#include "../../../../app/ui/session_fixture.h"
#include "../../../raceday/dden_race_day_fixture.h"
#include "../../../results/race/results_store_fixture.h"
#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "app/ui/app_session.h"
#include "app/ui/main_window.h"
#include "card_window_fixture.h"
#include "devtools/season_generator.h"
#include "foundation/blank_text.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "register_screens.h"
#include "screens/racecard/card/card_columns.h"
#include "screens/racecard/card/card_commands.h"
#include "screens/racecard/card/card_items.h"
#include "screens/racecard/card/card_layout_defaults.h"
#include "screens/racecard/card/card_layout_widths.h"
#include "screens/racecard/card/card_settings.h"
#include "screens/racecard/card/card_dden_race_day.h"
#include "screens/racecard/card/card_race_card_openers.h"
#include "screens/racecard/card/card_runner_item_text.h"
#include "screens/racecard/card/ui/card_grid_view.h"
#include "screens/racecard/card/ui/card_silks_panel_view.h"
#include "screens/racecard/card/ui/card_window.h"
#include "screens/raceday/dden_race_day_menu.h"
#include "screens/raceday/ui/dden_window.h"
#include "screens/results/race/ui/results_window.h"
#include "support/batched_records.h"
#include "userdata/marks_horse.h"
#include "userdata/marks_palette.h"

namespace zelq {
namespace {

class TMdenWindowTest : public test::SessionFixture {
 protected:
  // Today's race-day menu (the card day of the fixture on 2024-06-01).
  static TDden* OpenMenu(AppSession& s) {
    test::StoreCardDay("20240601");
    test::ChooseNextItem();  // today
    s.window().findAction(QStringLiteral("mmDenma"))->trigger();
    test::Settle(s.window());
    const std::vector<DdenWindow*> menus = Windows<DdenWindow>(s);
    return menus.size() == 1 ? &menus[0]->core() : nullptr;
  }
  // The card of race `index` opened from today's menu; nullptr when none.
  static TMden* OpenCardOfMenu(AppSession& s, int index) {
    TDden* menu = OpenMenu(s);
    if (menu == nullptr || !menu->OpenRaceCard(index, 0)) return nullptr;
    QApplication::processEvents();
    const std::vector<TMden*> cards = Windows<TMden>(s);
    return cards.size() == 1 ? cards[0] : nullptr;
  }
  static void Press(QAbstractItemView* w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    Press(static_cast<QWidget*>(w), key, mods);
  }
  static void Press(QWidget* w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QKeyEvent down(QEvent::KeyPress, key, mods);
    QApplication::sendEvent(w, &down);
  }
};

TEST_F(TMdenWindowTest, OpensFromTheMenuAndPagesDownThroughItsRaces) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  // Room for the card's place below: the main window at its designed size,
  // wider than the test's screen.
  s.window().resize(1024, 720);
  const size_t startMessages = messenger_.texts().size();  // the start's own
  TDden* menu = OpenMenu(s);
  ASSERT_NE(menu, nullptr) << (messenger_.texts().empty() ? "" : messenger_.texts().back());
  // 京都 10R (index 21), then 11R (entries before the draw) and 12R.
  ASSERT_TRUE(menu->OpenRaceCard(21, 0));
  QApplication::processEvents();
  const std::vector<TMden*> cards = Windows<TMden>(s);
  ASSERT_EQ(cards.size(), 1u);
  TMden* w = cards[0];
  RaceCard& card = w->card();
  EXPECT_EQ(card.raceKey, "08243110");
  EXPECT_EQ(card.runnerCount, 3);
  EXPECT_EQ(w->grid()->model()->rowCount(), 4);  // the captions and 3 runners
  EXPECT_TRUE(s.vlm().History.IsHistoryNode(card.ownNode));
  EXPECT_EQ(w->timePanel()->text(), Q(u8"14:30発走"));
  EXPECT_TRUE(w->windowTitle().startsWith(Q(u8"出馬表・京都10R ")));

  // The function-key guide holds the card's 24 labels.
  const FunctionKeyGuide& keys = s.vlm().FunctionKeys;
  const std::vector<std::string> plain = {
      SJ(u8"予想ｺﾒﾝﾄ"), SJ(u8"検索"), SJ(u8"傾向検索"), SJ(u8"他ランク"), SJ(u8"ﾀｲﾑﾗﾝｸ"),
      SJ(u8"対戦成績"), SJ(u8"出力"), SJ(u8"ﾚｰｽ結果"), SJ(u8"オッズ"), SJ(u8"買い目"), SJ(u8"閉じる")};
  const std::vector<std::string> shifted = {
      SJ(u8"結果ｺﾒﾝﾄ"), SJ(u8"血統表"), SJ(u8"外部ﾌｧｲﾙ"), SJ(u8"過去ﾚｰｽ"), SJ(u8"坂路調教"),
      "ZOSA", SJ(u8"開催分析"), SJ(u8"ﾚｰｽｺﾒﾝﾄ"), SJ(u8"ｵｯｽﾞ取得"), SJ(u8"同コース"), SJ(u8"他レース")};
  for (int n = 2; n <= 12; ++n) {
    EXPECT_EQ(keys.Label(FunctionKeyGuide::Row::kNone, n), plain[static_cast<size_t>(n - 2)]) << n;
    EXPECT_EQ(keys.Label(FunctionKeyGuide::Row::kShift, n), shifted[static_cast<size_t>(n - 2)]) << n;
  }

  // The horse data screen follows its horse on the card: runners 1 to 3 only.
  w->SelectRunnerRow(2);
  EXPECT_EQ(card.currentRow, 2);
  w->SelectRunnerRow(4);
  EXPECT_EQ(card.currentRow, 2);

  // The window's place becomes the card's saved place, not while maximized.
  auto* frame = qobject_cast<QMdiSubWindow*>(w->parentWidget());
  ASSERT_NE(frame, nullptr);
  frame->setGeometry(12, 34, 700, 500);
  w->SaveWindowPlace();
  EXPECT_EQ(CardSettings().WindowLeft, 12);
  EXPECT_EQ(CardSettings().WindowTop, 34);
  EXPECT_EQ(CardSettings().WindowWidth, 700);
  EXPECT_EQ(CardSettings().WindowHeight, 500);
  frame->showMaximized();
  w->SaveWindowPlace();
  ASSERT_EQ(messenger_.texts().size(), startMessages + 1);
  EXPECT_EQ(messenger_.texts().back(), SJ(u8"最大化している場合には画面ごとに初期値には設定はできません."));
  EXPECT_EQ(CardSettings().WindowWidth, 700);
  frame->showNormal();

  // Page Down follows the menu's order and the menu's cursor follows the card.
  Press(w->grid(), Qt::Key_PageDown);
  EXPECT_EQ(card.raceIndex, 22);
  EXPECT_EQ(card.raceKey, "08243111");
  EXPECT_EQ(card.kind, kCardEntryList);
  EXPECT_EQ(menu->CurrentRaceIndex(), 22);
  Press(w->grid(), Qt::Key_PageDown);
  EXPECT_EQ(card.raceKey, "08243112");
  EXPECT_EQ(card.kind, kCardNormal);
  Press(w->grid(), Qt::Key_PageDown);  // the last race: nothing happens
  EXPECT_EQ(card.raceIndex, 23);
  EXPECT_EQ(card.raceKey, "08243112");
  EXPECT_TRUE(w->windowTitle().startsWith(Q(u8"出馬表・京都12R ")));
  Press(w->grid(), Qt::Key_PageUp);
  EXPECT_EQ(card.raceIndex, 22);
  EXPECT_EQ(Windows<TMden>(s).size(), 1u);  // the card switched, no second card

  // Shift+F12 offers the menu's races; choosing one shows it.
  Press(w->grid(), Qt::Key_F12, Qt::ShiftModifier);
  ASSERT_EQ(w->offeredRaces().size(), 24u);
  menu->pmSelRaceListClick(2);
  EXPECT_EQ(card.raceKey, "05243103");

  // Esc closes the card and takes its history node with it.
  const WindowHistory::NodeId node = card.ownNode;
  Press(w->grid(), Qt::Key_Escape);
  QApplication::processEvents();
  EXPECT_TRUE(Windows<TMden>(s).empty());
  EXPECT_FALSE(s.vlm().History.IsHistoryNode(node));
  EXPECT_EQ(messenger_.texts().size(), startMessages + 1);
}

// "クリップボード内の馬名の馬に同一馬印を打つ": each set's palette of marks is
// there when the menu opens.
// A race name holding tags is shown as its characters: the title never
// takes it for markup (the title drops blanks, so the tags are ten line
// breaks: as markup, a title eleven lines high).
TEST_F(TMdenWindowTest, ARaceNameHoldingTagsIsShownAsText) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  const std::string hostile = "<br><br><br><br><br><br><br><br><br><br>X";
  test::StoreCardDay("20240601");
  // Race 1 of Tokyo again, newer, under the hostile name.
  std::string ra = test::DayRaRecord("20240601", {"05", 1}, '2', "20240531");
  const size_t name = ra.find(SJ(u8"第1レース特別"));
  ASSERT_NE(name, std::string::npos);
  ra.replace(name, hostile.size(), hostile);  // within the name's 60 bytes
  ASSERT_EQ(s.vlm().EntDenRA(ra), 1);
  test::ChooseNextItem();  // today
  s.window().findAction(QStringLiteral("mmDenma"))->trigger();
  test::Settle(s.window());
  const std::vector<DdenWindow*> menus = Windows<DdenWindow>(s);
  ASSERT_EQ(menus.size(), 1u);
  ASSERT_TRUE(menus[0]->core().OpenRaceCard(0, 0));
  QApplication::processEvents();
  const std::vector<TMden*> cards = Windows<TMden>(s);
  ASSERT_EQ(cards.size(), 1u);
  auto* title = cards[0]->findChild<QLabel*>(QStringLiteral("lbTitle"));
  ASSERT_NE(title, nullptr);
  ASSERT_TRUE(title->text().contains(QString::fromStdString(hostile))) << title->text().toStdString();
  EXPECT_EQ(title->textFormat(), Qt::PlainText);
  EXPECT_LT(title->sizeHint().height(), 4 * title->fontMetrics().height());
}

TEST_F(TMdenWindowTest, TheClipboardMarkPalettesFillWhenTheirMenuOpens) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  TDden* menu = OpenMenu(s);
  ASSERT_NE(menu, nullptr);
  ASSERT_TRUE(menu->OpenRaceCard(21, 0));
  QApplication::processEvents();
  const std::vector<TMden*> cards = Windows<TMden>(s);
  ASSERT_EQ(cards.size(), 1u);
  auto* clip = cards[0]->findChild<QMenu*>(QStringLiteral("mmSetUMarkByClip"));
  ASSERT_NE(clip, nullptr);
  emit clip->aboutToShow();
  auto* palette = cards[0]->findChild<QMenu*>(QStringLiteral("mmSetUMarkByClip1"));
  ASSERT_NE(palette, nullptr);
  std::vector<QString> marks;
  for (QAction* a : palette->actions()) {
    if (!a->isSeparator()) marks.push_back(a->text());
  }
  ASSERT_EQ(static_cast<int>(marks.size()), std::min(UmaMarkCount(1), 100));
  for (size_t i = 0; i < marks.size(); ++i)
    EXPECT_EQ(marks[i], ToQString(UmaMarkText(1, static_cast<int>(i))));
}

TEST_F(TMdenWindowTest, AMarkChangeNoticeReloadsOnlyTheCardOfItsRace) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  TDden* menu = OpenMenu(s);
  ASSERT_NE(menu, nullptr);
  ASSERT_TRUE(menu->OpenRaceCard(0, 0));
  ASSERT_TRUE(menu->OpenRaceCard(1, 0));
  QApplication::processEvents();
  const std::vector<TMden*> cards = Windows<TMden>(s);
  ASSERT_EQ(cards.size(), 2u);
  TMden* first = cards[0]->card().raceIndex == 0 ? cards[0] : cards[1];
  TMden* second = first == cards[0] ? cards[1] : cards[0];
  // The horse mark 1 cell of runner 1 in the left grid.
  auto markCell = [](TMden* w) {
    const CardColumns& c = w->card().columns;
    for (int k = 0; k < c.count; ++k) {
      if (c.codes[static_cast<size_t>(k)] == 2) return w->grid()->CellAt(k, 1, false, false).text;
    }
    return std::string("no mark column");
  };
  // Race 2's horse 1 is marked quietly: its card does not know yet.
  ASSERT_TRUE(SetUmaMark(second->card().raceKey + "01", SJ(u8"◎"), true, 1));
  ASSERT_TRUE(SetUmaMark(first->card().raceKey + "01", SJ(u8"◎"), false, 1));
  EXPECT_EQ(markCell(first), SJ(u8"◎"));
  EXPECT_EQ(markCell(second), "  ");
}

TEST_F(TMdenWindowTest, OpenersOfTheResultsModeTheListAndTheMaker) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  TDden* menu = OpenMenu(s);
  ASSERT_NE(menu, nullptr);
  // Mode 101 presses the card's "結果" once it is loaded: the stored result
  // of 東京 2R opens beside it; the card of 3R opens alone.
  test::StoreResultRace("2024060105030102", '7', 3);
  ASSERT_TRUE(menu->OpenRaceCard(1, 101));
  ASSERT_TRUE(menu->OpenRaceCard(2, 0));
  QApplication::processEvents();
  const std::vector<TfmDsei*> results = Windows<TfmDsei>(s);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0]->screen().shownKey(), "05243102");
  results[0]->CloseWindow();
  for (TMden* w : Windows<TMden>(s)) w->CloseWindow();
  QApplication::processEvents();

  // A maker that refuses its inputs gets no card; one that accepts gets a
  // card of its horses in the workspace.
  VirtualCardOpening v;
  v.owner = &s.window();
  v.raceName = SJ(u8"仮想レース");
  v.buildHeader = [](Denma&) { return false; };
  v.horses.resize(2);
  EXPECT_FALSE(OpenVirtualCard(v));
  QApplication::processEvents();
  EXPECT_TRUE(Windows<TMden>(s).empty());
  v.buildHeader = [](Denma& h) {
    h.raceKey = "05243111";
    h.place = 5;
    h.raceNo = "11";
    return true;
  };
  v.horses[0].name = "A";
  v.horses[1].name = "B";
  ASSERT_TRUE(OpenVirtualCard(v));
  QApplication::processEvents();
  std::vector<TMden*> cards = Windows<TMden>(s);
  ASSERT_EQ(cards.size(), 1u);
  EXPECT_EQ(cards[0]->card().kind, kCardVirtual);
  EXPECT_EQ(cards[0]->grid()->model()->rowCount(), 3);  // the captions and 2 horses
  EXPECT_EQ(cards[0]->windowTitle(), Q(u8"仮想出馬表・東京11R 仮想レース"));
}

TEST_F(TMdenWindowTest, ArrangeGridsSizesTheWindowByItsRunnersAndEnlargesItsTexts) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  TMden* w = OpenCardOfMenu(s, 21);
  ASSERT_NE(w, nullptr);
  auto* frame = qobject_cast<QMdiSubWindow*>(w->parentWidget());
  ASSERT_NE(frame, nullptr);
  // No saved place: the default left and top with the whole width.
  EXPECT_EQ(frame->x(), 0);
  EXPECT_EQ(frame->y(), 0);
  EXPECT_EQ(frame->width(), s.vlm().ClientWidthLimit());

  // One row of 2h + 2 pixels per runner; the height follows the runner count.
  const int h = s.vlm().GridFontSize(0);
  EXPECT_EQ(w->grid()->verticalHeader()->defaultSectionSize(), 2 * h + 2);
  // With the switch off the grid area holds 17 rows instead of runners + 1,
  // within the height child windows have.
  ASSERT_EQ(w->card().runnerCount, 3);
  const int height = frame->height();
  QAction* tousu = w->findChild<QAction*>("mnTousuAdjust");
  ASSERT_NE(tousu, nullptr);
  ASSERT_TRUE(tousu->isChecked());
  tousu->trigger();
  EXPECT_EQ(frame->height(), std::min(height + 13 * (2 * h + 3), s.vlm().ClientHeightLimit()));
  tousu->trigger();
  EXPECT_EQ(frame->height(), height);
  // The first tab has no fixed part: one grid only.
  ASSERT_EQ(w->card().columns.splitCount, 0);
  EXPECT_FALSE(w->rightGrid()->isVisibleTo(w));

  // The large mode enlarges the texts but not the window.
  const QSize size = frame->size();
  const qreal point = w->titleLabel()->font().pointSizeF();
  w->largeModeAction()->trigger();
  EXPECT_EQ(w->scalePercent(), 130);
  EXPECT_EQ(frame->size(), size);
  EXPECT_NEAR(w->titleLabel()->font().pointSizeF(), point * 1.3, 0.01);
  EXPECT_TRUE(CardSettings().WindowFlag2.IsOn(11));
  w->largeModeAction()->trigger();
  EXPECT_EQ(w->scalePercent(), 100);
  EXPECT_NEAR(w->titleLabel()->font().pointSizeF(), point, 0.01);
}

TEST_F(TMdenWindowTest, SpaceStepsThroughTheTabsAndEachContentShowsItsPanels) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  TMden* w = OpenCardOfMenu(s, 0);
  ASSERT_NE(w, nullptr);
  const CardTabs& tabs = w->card().layout.tabs;
  ASSERT_EQ(w->tabs()->count(), tabs.TabCount());
  ASSERT_GT(w->tabs()->count(), 2);
  EXPECT_EQ(w->tabs()->tabText(0), ToQString(tabs.TabCaption(0)));
  EXPECT_TRUE(w->prizeLabel()->isVisibleTo(w));  // the first tab: the prize label
  Press(w->grid(), Qt::Key_Space);
  EXPECT_EQ(w->tabs()->currentIndex(), 1);
  EXPECT_EQ(tabs.content, tabs.TabContent(1));
  EXPECT_EQ(w->prizeLabel()->isVisibleTo(w), ContentPanels(tabs.content, false, false).prize);
  Press(w->grid(), Qt::Key_Space, Qt::ShiftModifier);
  Press(w->grid(), Qt::Key_Space, Qt::ShiftModifier);  // before the first: the last
  EXPECT_EQ(w->tabs()->currentIndex(), w->tabs()->count() - 1);
  EXPECT_EQ(tabs.selected, w->tabs()->count() - 1);
  w->SelectTab(43);  // no such tab: nothing changes
  EXPECT_EQ(tabs.selected, w->tabs()->count() - 1);
  // A race switch keeps the selected tab.
  w->StepRace(1);
  EXPECT_EQ(w->card().raceIndex, 1);
  EXPECT_EQ(w->tabs()->currentIndex(), w->tabs()->count() - 1);
}

TEST_F(TMdenWindowTest, TheBottomAreaShowsTheSilksOfTheRunnersAndGrowsTheWindow) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  TMden* w = OpenCardOfMenu(s, 21);
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->card().runnerCount, 3);
  // Hidden by default, and not made until it is first shown.
  EXPECT_EQ(w->findChild<QWidget*>("plBottom"), nullptr);
  auto* frame = qobject_cast<QMdiSubWindow*>(w->parentWidget());
  ASSERT_NE(frame, nullptr);
  const int height = frame->height();
  auto* button = w->findChild<QPushButton*>("spbDispBottom");
  ASSERT_NE(button, nullptr);
  button->click();
  QApplication::processEvents();
  ASSERT_NE(w->findChild<QWidget*>("plBottom"), nullptr);
  EXPECT_TRUE(w->bottomArea()->isVisibleTo(w));
  // Made after the race was loaded, it shows that race: a column per runner.
  EXPECT_EQ(w->silksPanel()->grid()->model()->columnCount(), 3);
  EXPECT_TRUE(button->isChecked());
  EXPECT_TRUE(Shared().DenmaMain.WindowFlag.IsOn(card_flag::kBottomArea));
  EXPECT_GT(frame->height(), height);
  // The panel's "×" hides it again and gives the height back.
  w->ToggleBottomArea();
  QApplication::processEvents();
  EXPECT_FALSE(w->bottomArea()->isVisibleTo(w));
  EXPECT_FALSE(button->isChecked());
  EXPECT_FALSE(Shared().DenmaMain.WindowFlag.IsOn(card_flag::kBottomArea));
  EXPECT_EQ(frame->height(), height);
  // The next race's runners are the panel's columns.
  w->StepRace(1);
  EXPECT_EQ(w->silksPanel()->grid()->model()->columnCount(), w->card().runnerCount);
}

TEST_F(TMdenWindowTest, ACardOfAGeneratedSeasonShowsItsTabsColumnsInBothGrids) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  const devtools::GeneratedSeason season =
      devtools::GenerateSeason(2023, devtools::SeasonOptions{.small = true});
  ASSERT_TRUE(season.problem.empty()) << season.problem;
  std::string day;
  test::BatchedRecords batched(s.vlm());
  for (const devtools::JvDataFile& f : season.files) {
    devtools::ForEachRecord(f, [&](std::string_view r) { batched.Dispatch(r); });
    if (f.kind == "RA" && day.empty()) day = f.name.substr(4, 6);
  }
  batched.Finish();
  s.vlm().CloseStoreFiles();
  HeadlessDdenView view;
  TDden menu(view);
  ASSERT_TRUE(menu.LoadRaceDay(day));
  TMden* w = OpenRaceCard(std::make_unique<DdenRaceDay>(menu), 0, 0, false, &s.window());
  ASSERT_NE(w, nullptr);
  QApplication::processEvents();
  RaceCard& card = w->card();
  ASSERT_GT(card.runnerCount, 0);
  // The first tab: frame, number, the marks, then the horse's name.
  const CardColumns& cols = card.columns;
  ASSERT_GT(cols.count, 3);
  EXPECT_EQ(cols.codes[0], 0);
  EXPECT_EQ(cols.codes[1], 1);
  EXPECT_EQ(w->grid()->model()->columnCount(), cols.count);
  EXPECT_EQ(w->grid()->model()->rowCount(), card.runnerCount + 1);
  EXPECT_EQ(w->grid()->CellAt(0, 0, false, false).text, SJ(u8"枠"));
  EXPECT_EQ(w->grid()->CellAt(1, 0, false, false).text, SJ(u8"番"));
  int name = -1;
  for (int k = 0; k < cols.count; ++k) {
    if (cols.codes[static_cast<size_t>(k)] == 3) name = k;
  }
  ASSERT_GE(name, 0);
  EXPECT_EQ(w->grid()->CellAt(name, 0, false, false).text, SJ(u8"  馬名"));
  const std::string nameCell = w->grid()->CellAt(name, 1, false, false).text;
  EXPECT_EQ(nameCell, RunnerItemText(card, 3, 1, 0));
  EXPECT_NE(nameCell.find(std::string(TrimBlanks(card.runners[0].OUIndex.UXName.str()))), std::string::npos);
  // Each column as wide as its item's characters.
  EXPECT_EQ(w->grid()->columnWidth(name), w->grid()->ColumnPixels(w->grid()->ColumnChars(3)));

  // The first tab is not split: owner and breeder share the free width up
  // to 240 pixels each, and take their default widths when it is below 40.
  int owner = -1, breeder = -1;
  for (int k = 0; k < cols.count; ++k) {
    if (cols.codes[static_cast<size_t>(k)] == 13) owner = k;
    if (cols.codes[static_cast<size_t>(k)] == 14) breeder = k;
  }
  ASSERT_GE(owner, 0);
  ASSERT_GE(breeder, 0);
  auto* frame = qobject_cast<QMdiSubWindow*>(w->parentWidget());
  ASSERT_NE(frame, nullptr);
  frame->resize(4000, frame->height());
  QApplication::processEvents();
  EXPECT_EQ(w->grid()->columnWidth(owner), 240);
  EXPECT_EQ(w->grid()->columnWidth(breeder), 240);
  frame->resize(300, frame->height());
  QApplication::processEvents();
  const int ownerDefault = w->grid()->ColumnPixels(w->grid()->ColumnChars(13));
  EXPECT_EQ(w->grid()->columnWidth(owner), ownerDefault);
  EXPECT_EQ(w->grid()->columnWidth(breeder), w->grid()->ColumnPixels(w->grid()->ColumnChars(14)));

  // A tab with a fixed part: its columns split between the two grids, the
  // captions of the catalogue in both.
  int splitTab = -1;
  for (int t = 0; t < w->tabs()->count() && splitTab < 0; ++t) {
    w->SelectTab(t);
    bool hasKept = false;
    for (int k = 0; k < cols.count; ++k) {
      hasKept = hasKept || IsKeptWidthItem(WidthItemId(cols.codes[static_cast<size_t>(k)]));
    }
    if (cols.splitCount > 0 && cols.count > cols.splitCount && hasKept) splitTab = t;
  }
  ASSERT_GE(splitTab, 0);
  EXPECT_EQ(w->grid()->model()->columnCount(), cols.splitCount);
  EXPECT_EQ(w->rightGrid()->model()->columnCount(), cols.count - cols.splitCount);
  EXPECT_TRUE(w->rightGrid()->isVisibleTo(w));
  for (int k = 0; k < cols.count; ++k) {
    const int code = cols.codes[static_cast<size_t>(k)];
    // The marks take the names of the marks in use instead.
    if (code < 0 || code >= 1000 || IsMarkItem(code)) continue;
    const bool left = k < cols.splitCount;
    const std::string caption =
        (left ? w->grid() : w->rightGrid())->CellAt(left ? k : k - cols.splitCount, 0, false, false).text;
    const std::string catalogue = RunnerItemCatalogCaption(code);
    EXPECT_FALSE(catalogue.empty()) << code;
    EXPECT_EQ(caption, catalogue) << code;
  }

  // Dragging the border of a kept item's caption 20 pixels to the right
  // stores its width for the tab, and the next arrangement gives it again.
  // (A split tab: its text columns are not widened automatically.)
  int kept = -1;
  for (int k = 0; k < cols.count && kept < 0; ++k) {
    if (IsKeptWidthItem(WidthItemId(cols.codes[static_cast<size_t>(k)]))) kept = k;
  }
  ASSERT_GE(kept, 0);
  const bool keptRight = kept >= cols.splitCount;
  CardGridView* g = keptRight ? w->rightGrid() : w->grid();
  const int keptCode = cols.codes[static_cast<size_t>(kept)];
  if (keptRight) kept -= cols.splitCount;
  const QRect r = g->visualRect(g->model()->index(0, kept));
  const int before = g->columnWidth(kept);
  auto mouse = [&](QEvent::Type type, int x) {
    const QPointF at(x, r.center().y());
    QMouseEvent e(type, at, g->viewport()->mapToGlobal(at), Qt::LeftButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(g->viewport(), &e);
  };
  mouse(QEvent::MouseButtonPress, r.right() + 1);
  mouse(QEvent::MouseMove, r.right() + 21);
  mouse(QEvent::MouseButtonRelease, r.right() + 21);
  EXPECT_EQ(g->columnWidth(kept), before + 20);
  EXPECT_EQ(StoredCardColumnWidth(card.layout.tabs.content, keptCode, 100000), before + 20);
  w->ArrangeGrids(false);
  EXPECT_EQ(g->columnWidth(kept), before + 20);
  // A press away from a border selects as before: nothing is stored.
  mouse(QEvent::MouseButtonPress, r.left() + 5);
  mouse(QEvent::MouseButtonRelease, r.left() + 5);
  EXPECT_EQ(g->columnWidth(kept), before + 20);


  // The next race keeps the tab and rebuilds its columns for its runners.
  const int tab = w->tabs()->currentIndex();
  w->StepRace(1);
  EXPECT_EQ(w->tabs()->currentIndex(), tab);
  EXPECT_EQ(w->grid()->model()->rowCount(), card.runnerCount + 1);
  EXPECT_EQ(w->grid()->model()->columnCount() + w->rightGrid()->model()->columnCount(), cols.count);
}

TEST_F(TMdenWindowTest, ACardClosesWithItsRaceDayMenu) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  TMden* w = test::OpenTodaysCard(s, 21);  // 京都 10R
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->card().raceKey, "08243110");
  const size_t messages = messenger_.texts().size();
  const std::vector<DdenWindow*> menus = Windows<DdenWindow>(s);
  ASSERT_EQ(menus.size(), 1u);
  auto* close = menus[0]->findChild<QAbstractButton*>(QStringLiteral("spbClose"));
  ASSERT_NE(close, nullptr);
  // Closed in front, it asks first, since the card goes with it: No keeps both.
  s.window().mdiArea()->setActiveSubWindow(menus[0]->subWindow());
  messenger_.Script(Answer::kNo);
  close->click();
  ASSERT_EQ(messenger_.texts().size(), messages + 1);
  EXPECT_NE(messenger_.texts().back().find(SJ(u8"この画面を閉じますか？")), std::string::npos);
  ASSERT_EQ(Windows<DdenWindow>(s).size(), 1u);
  messenger_.Script(Answer::kYes);
  close->click();
  // Until the menu goes, the card still steps through its races.
  ASSERT_EQ(Windows<TMden>(s).size(), 1u);
  for (QPushButton* b : w->findChildren<QPushButton*>()) {
    if (b->text() == Q(u8"↓次のレース")) b->click();
  }
  EXPECT_EQ(w->card().raceKey, "08243111");
  // The menu goes and takes its card with it; nothing more is said.
  QPointer<TMden> card(w);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QApplication::processEvents();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(Windows<DdenWindow>(s).empty());
  EXPECT_TRUE(Windows<TMden>(s).empty());
  EXPECT_TRUE(card.isNull());
  EXPECT_EQ(messenger_.texts().size(), messages + 2);
}

}  // namespace
}  // namespace zelq
