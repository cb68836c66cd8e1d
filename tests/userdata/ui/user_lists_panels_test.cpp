// The side grids of check horses, check sires and bookmarks in the main window of a
// started program, on the offscreen platform.
// The record builder comes before Qt, whose "slots" macro it would meet.
#include "userdata/ui/user_lists_panels.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <algorithm>
#include <filesystem>

#include "../../app/ui/session_fixture.h"
#include "app/ui/main_window.h"
#include "../../screens/racecard/card/ui/card_window_fixture.h"
#include "app/tvlm.h"
#include "devtools/jv_record_builder.h"
#include "foundation/blank_text.h"
#include "foundation/refresh.h"
#include "foundation/refresh_codes.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "register_screens.h"
#include "screens/horse/search/ui/suma_window.h"
#include "screens/racecard/card/card_columns.h"
#include "screens/racecard/card/card_race_card.h"
#include "screens/racecard/card/ui/card_grid_view.h"
#include "support/temp_dir.h"
#include "userdata/bookmarks.h"
#include "userdata/check_lists_names.h"
#include "userdata/check_lists_state.h"
#include "userdata/check_names.h"
#include "userdata/check_type_choice.h"
#include "userdata/ui/bookmark_panel.h"
#include "userdata/ui/check_horse_panel.h"
#include "userdata/ui/check_name_panel.h"
#include "userdata/ui/check_type_picker.h"

namespace zelq {
namespace {

class CodeLog final : public RefreshReceiver {
 public:
  void OnRefresh(int code, intptr_t param) override { seen.emplace_back(code, param); }
  std::vector<std::pair<int, intptr_t>> seen;
};

// The background of the cell of `sire` in a sire column of the card's tab
// shown now, 0 when none shows it.
Color SireCellBackOnTab(const RaceCard& card, TMden* tm, const std::string& sire) {
  const int split = card.columns.splitCount;
  for (int k = 0; k < card.columns.count; ++k) {
    const int code = card.columns.codes[static_cast<size_t>(k)];
    if (code != 17 && code != 34 && code != 55 && code != 59) continue;
    const bool left = split == 0 || k < split;
    const CardGridView* g = left ? tm->grid() : tm->rightGrid();
    for (int row = 1; row <= card.runnerCount; ++row) {
      const CellPaint p = g->CellAt(left ? k : k - split, row, false, false);
      if (TrimBlanks(p.text) == sire) return p.style.back;
    }
  }
  return 0;
}

class UserListsPanelsTest : public test::SessionFixture {
 protected:
  static void StoreHorse(const std::string& ketto, const std::string& name) {
    devtools::JvRecordBuilder b("UM");
    b.Header('1', "20240101").Set("KettoNum", ketto).Set("Bamei", name).Set("SexCD", 1);
    ASSERT_TRUE(b.ok()) << b.error();
    ASSERT_TRUE(Vlm().StoreUmaRecord(b.Take()));
  }
  // The program started and shown: its check-horse panel in the user lists'
  // dock `*dock`, or nullptr.
  static CheckHorsePanel* StartWithPanel(AppSession& s, QDockWidget** dock) {
    if (!s.Start({})) return nullptr;
    s.window().show();
    *dock = s.window().findChild<QDockWidget*>(QStringLiteral("dkUserLists"));
    return *dock != nullptr ? (*dock)->findChild<CheckHorsePanel*>() : nullptr;
  }
  static void Drop(QWidget* target, const QString& text) {
    QMimeData mime;
    mime.setText(text);
    const QPoint at(10, 10);
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
  }
};

TEST_F(UserListsPanelsTest, AHorseDroppedOnTheCheckHorseGrid) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  QDockWidget* dock = nullptr;
  CheckHorsePanel* panel = StartWithPanel(s, &dock);
  ASSERT_NE(panel, nullptr);
  StoreHorse("2021100001", SJ(u8"テストホース"));
  CodeLog log;
  s.vlm().receivers().Add(&log);

  // An empty list shows its caption; a drop on it adds the horse.
  auto* empty = dock->findChild<QLabel*>(QStringLiteral("plCheckUma"));
  ASSERT_NE(empty, nullptr);
  EXPECT_TRUE(empty->isVisibleTo(panel));
  Drop(empty, ToQString(SJ(u8"テストホース")));
  ASSERT_EQ(CheckHorses().count(), 1);
  EXPECT_EQ(panel->grid()->rowCount(), 1);
  EXPECT_TRUE(panel->grid()->isVisibleTo(panel));
  EXPECT_EQ(panel->grid()->currentRow(), 0);
  EXPECT_TRUE(panel->summaryLabel()->text().startsWith(QStringLiteral("テストホース 【")));
  ASSERT_FALSE(log.seen.empty());
  EXPECT_EQ(log.seen.back(),
            std::make_pair(static_cast<int>(kRefreshCheckUma), intptr_t{21100001}));

  // Dropped again on the grid: its type stays, its row is selected again.
  CheckHorses().SetCheckHorseType(0, 5);
  Drop(panel->grid()->viewport(), ToQString(SJ(u8"テストホース")));
  EXPECT_EQ(CheckHorses().count(), 1);
  EXPECT_EQ(CheckHorses().CheckHorseType("21100001"), 5);
  EXPECT_EQ(log.seen.back().second, 21100001);

  // A text that is no horse name is not taken.
  QMimeData mime;
  mime.setText(QStringLiteral("馬名"));
  QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(panel->grid()->viewport(), &enter);
  EXPECT_FALSE(enter.isAccepted());

  // "全削除" from the tool menu, confirmed: the caption is back.
  messenger_.Script(Answer::kYes);
  panel->toolMenu()->findChild<QAction*>(QStringLiteral("spbCULDelAll"))->trigger();
  EXPECT_EQ(CheckHorses().count(), 0);
  EXPECT_EQ(panel->grid()->rowCount(), 0);
  EXPECT_EQ(log.seen.back(), std::make_pair(static_cast<int>(kRefreshCheckUma), intptr_t{0}));
  s.vlm().receivers().Remove(&log);
}

// A check-horse file deep in folders keeps the side panel as wide as a short
// one would: the path is shortened in its middle to the label's width and
// shown whole in its tool tip.
TEST_F(UserListsPanelsTest, ALongListFilePathDoesNotWidenTheSidePanel) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  QDockWidget* dock = nullptr;
  CheckHorsePanel* panel = StartWithPanel(s, &dock);
  ASSERT_NE(panel, nullptr);
  auto* file = dock->findChild<QLabel*>(QStringLiteral("lbCheckUmaFile"));
  ASSERT_NE(file, nullptr);

  s.vlm().CheckUmaFile = "/a/CHECKUMA.LST";
  panel->LayOut();
  test::Settle(s.window(), 50);
  const int narrow = panel->minimumSizeHint().width();
  const int wide = dock->width();
  EXPECT_EQ(file->text(), QStringLiteral("/a/CHECKUMA.LST"));

  const std::string deep = "/" + std::string(400, 'f') + "/CHECKUMA.LST";
  s.vlm().CheckUmaFile = deep;
  panel->LayOut();
  test::Settle(s.window(), 50);
  EXPECT_EQ(panel->minimumSizeHint().width(), narrow);
  EXPECT_EQ(dock->width(), wide);
  EXPECT_EQ(file->toolTip(), QString::fromStdString(deep));
  EXPECT_TRUE(file->text().startsWith(QStringLiteral("/fff"))) << file->text().toStdString();
  EXPECT_TRUE(file->text().endsWith(QStringLiteral("/CHECKUMA.LST"))) << file->text().toStdString();
  EXPECT_TRUE(file->text().contains(QChar(0x2026)));
  EXPECT_LE(file->fontMetrics().horizontalAdvance(file->text()), file->contentsRect().width());

  // Widened, the panel shows more of the path.
  const int before = file->text().size();
  s.window().resizeDocks({dock}, {dock->width() + 200}, Qt::Horizontal);
  test::Settle(s.window(), 50);
  EXPECT_GT(file->text().size(), before);
}

TEST_F(UserListsPanelsTest, BookmarkGridsAndTheirList) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  auto* dock = s.window().findChild<QDockWidget*>(QStringLiteral("dkUserLists"));
  ASSERT_NE(dock, nullptr);
  BookmarkGrid* horses = nullptr;
  for (BookmarkGrid* g : dock->findChildren<BookmarkGrid*>()) {
    if (g->kind() == kBookmarkHorses) horses = g;
  }
  ASSERT_NE(horses, nullptr);
  EXPECT_EQ(horses->emptyCaption()->text(), QStringLiteral("馬名のしおりはありません"));
  EXPECT_TRUE(horses->emptyCaption()->isVisibleTo(horses));
  for (int i = 0; i < 45; ++i) {
    const std::string key = std::to_string(21101000 + i);
    const std::string name = std::string("H") + std::to_string(i);
    ASSERT_EQ(AddBookMark(kBookmarkHorses, key, name), 1);
  }
  EXPECT_EQ(horses->grid()->rowCount(), 45);
  EXPECT_TRUE(horses->grid()->isVisibleTo(horses));

  // "位置を下げる" on the first row moves it down and follows it.
  horses->grid()->setCurrentCell(0, 0);
  horses->findChild<QToolButton*>(QStringLiteral("spbDownItem2"))->click();
  EXPECT_EQ(horses->grid()->currentRow(), 1);
  EXPECT_EQ(BookmarkList(kBookmarkHorses)[1].substr(0, 8), "21101000");

  // The pop-up list: three columns of twenty lines, the second and third
  // from the 17th and the 37th horse.
  QMenu* list = BuildBookmarkList(&s.window(), kBookmarkHorses);
  ASSERT_NE(list, nullptr);
  const int sizes[] = {4 + 16, 20, 9};
  for (int c = 0; c < 3; ++c) {
    auto* column = list->findChild<QMenu*>(QStringLiteral("pmSelBookMarkColumn%1").arg(c));
    ASSERT_NE(column, nullptr) << c;
    EXPECT_EQ(column->actions().size(), sizes[c]) << c;
  }
  auto* second = list->findChild<QMenu*>(QStringLiteral("pmSelBookMarkColumn1"));
  EXPECT_EQ(second->actions().first()->data().toInt(), kBookmarkHorses + 10 * 16);
  delete list;
  EXPECT_EQ(BuildBookmarkList(&s.window(), kBookmarkRaces), nullptr);
  ASSERT_FALSE(messenger_.texts().empty());
  EXPECT_EQ(messenger_.texts().back(), SJ(u8"現在、レース のしおり はありません"));
  // The tool button of the main window offers both lists.
  auto* button = s.window().findChild<QToolButton*>(QStringLiteral("tbnBookMark"));
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->menu()->actions().size(), 2);
  // And so does the main menu.
  EXPECT_NE(s.window().findAction(QStringLiteral("mmBookMarkRaceList")), nullptr);
  EXPECT_NE(s.window().findAction(QStringLiteral("mmBookMarkUmaList")), nullptr);
}

// The check-sire grid's "タイプ名・色設定の指定・変更": type 03 gets a colour
// by its hexadecimal code and a title; the colour reaches the list file when
// the lists are saved, the sire's cell and the notice the screens repaint
// on, and the title the rows of the choosing mode.
TEST_F(UserListsPanelsTest, TheCheckSireTypesTakeAColourCodeAndATitle) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  QDockWidget* dock = nullptr;
  ASSERT_NE(StartWithPanel(s, &dock), nullptr);
  auto* panel = dock->findChild<CheckSirePanel*>();
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(CheckSires().Register(SJ(u8"チチウマ"), 2));
  EXPECT_EQ(panel->grid()->rowCount(), 1);
  // The sire of a generated card's first runner is of type 03 too, with the check-sire
  // colouring on.
  TMden* tm = test::OpenGeneratedCard(s);
  ASSERT_NE(tm, nullptr);
  RaceCard& card = tm->card();
  ASSERT_FALSE(card.runners.empty());
  const std::string sire(TrimBlanks(card.runners[0].OUFName.view()));
  ASSERT_FALSE(sire.empty());
  ASSERT_TRUE(CheckSires().Register(sire, 2));
  CheckSires().set_colour_option(true);
  // The background of the sire's cell in the card's grid, on the first tab
  // with a sire column.
  const auto sireCellBack = [&card, tm, sire]() -> Color {
    for (int t = 0; t < tm->tabs()->count(); ++t) {
      tm->SelectTab(t);
      const Color back = SireCellBackOnTab(card, tm, sire);
      if (back != 0) return back;
    }
    return 0;
  };
  EXPECT_EQ(sireCellBack(), 0xFF8080u);  // type 03's own colour
  CodeLog log;
  s.vlm().receivers().Add(&log);
  const auto answerInput = [](const QString& text) {
    test::AnswerModal<QDialog>([text](QDialog* box) {
      box->findChild<QLineEdit*>()->setText(text);
      box->accept();
    });
  };
  QString caption;
  QString row;
  test::AnswerModal<TfmSelColor>([&](TfmSelColor* d) {
    caption = d->windowTitle();
    d->list()->setCurrentRow(2);
    answerInput(QStringLiteral("0000FF"));
    d->pmEntHexColorClick();
    answerInput(Q(u8"短距離"));
    d->lbxSelColorDblClick();
    row = d->list()->item(2)->text();
    d->btnOKClick();
  });
  QAction* item = panel->toolMenu()->findChild<QAction*>(QStringLiteral("pmEntTitleCheckKetto"));
  ASSERT_NE(item, nullptr);
  item->trigger();
  test::Settle(s.window());
  s.vlm().receivers().Remove(&log);
  EXPECT_EQ(caption, Q(u8"チェック種牡馬・タイトル・背景色の指定・変更"));
  EXPECT_EQ(row, Q(u8" [ 03 ]  TEST テスト  短距離"));
  EXPECT_EQ(CheckSires().colours[2], 0x0000FF);
  EXPECT_EQ(CheckSires().ColorOf(SJ(u8"チチウマ")), 0x0000FFu);
  EXPECT_EQ(sireCellBack(), 0x0000FFu);
  EXPECT_EQ(std::count(log.seen.begin(), log.seen.end(),
                       std::make_pair(int{kRefreshCheckSire}, intptr_t{0})),
            1);
  ASSERT_TRUE(SaveCheckKettoList());
  const std::string file = test::ReadAll(std::filesystem::path(s.vlm().CheckKettoFile));
  EXPECT_NE(file.find("03,@C0000ff\r\n"), std::string::npos) << file;
  EXPECT_NE(file.find(SJ(u8"03,@T短距離\r\n")), std::string::npos);

  // The choosing mode ("&Type(色)指定の変更") shows the title in its row.
  panel->grid()->setCurrentCell(0, 1);
  QString chosen;
  test::AnswerModal<TfmSelColor>([&chosen](TfmSelColor* d) {
    chosen = d->list()->currentItem()->text();
    d->reject();
  });
  panel->popupMenu()->findChild<QAction*>(QStringLiteral("pmSetCKType"))->trigger();
  test::Settle(s.window());
  const std::string first = CheckSires().entry(CheckSires().RowToIndex(1)).name;
  EXPECT_EQ(chosen, ToQString(" [ 03 ]  " + first + SJ(u8"  短距離")));
}

// The check-owner and check-breeder grids: their own tabs, captions and
// menus (no pedigree items, no reload), their rows, and the titles and
// colours dialog of their family, whose change repaints them with the
// owners' and breeders' notice.
TEST_F(UserListsPanelsTest, TheCheckOwnerAndBreederGridsShowTheirListsAndTypes) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  QDockWidget* dock = nullptr;
  ASSERT_NE(StartWithPanel(s, &dock), nullptr);
  auto* owners = dock->findChild<CheckOwnerPanel*>();
  auto* breeders = dock->findChild<CheckBreederPanel*>();
  ASSERT_NE(owners, nullptr);
  ASSERT_NE(breeders, nullptr);
  auto* tabs = dock->findChild<QTabWidget*>(QStringLiteral("pcUserLists"));
  ASSERT_NE(tabs, nullptr);
  EXPECT_EQ(tabs->tabText(tabs->indexOf(owners)), Q(u8"チェック馬主"));
  EXPECT_EQ(tabs->tabText(tabs->indexOf(breeders)), Q(u8"チェック生産者"));
  struct Case {
    CheckNamePanel* panel;
    CheckNameList* list;
    const char* word;
    const char8_t* empty;
    const char8_t* remove;
    int family;
  };
  const Case cases[] = {
      {owners, &CheckOwners(), "Owner", u8"チェック馬主指定無し", u8"チェック馬主から外す(&D)", 1},
      {breeders, &CheckBreeders(), "Breeder", u8"チェック生産者指定無し", u8"チェック生産者から外す(&D)", 2},
  };
  for (const Case& c : cases) {
    const QString word = QString::fromLatin1(c.word);
    EXPECT_EQ(c.panel->objectName(), QStringLiteral("tsCheck") + word);
    auto* empty = c.panel->findChild<QLabel*>(QStringLiteral("plCheck") + word);
    ASSERT_NE(empty, nullptr) << c.word;
    EXPECT_EQ(empty->text(), Q(c.empty));
    EXPECT_EQ(c.panel->grid()->objectName(), QStringLiteral("dgCheck") + word);
    QAction* remove = c.panel->popupMenu()->findChild<QAction*>(QStringLiteral("pmDelCheck") + word);
    ASSERT_NE(remove, nullptr) << c.word;
    EXPECT_EQ(remove->text(), Q(c.remove));
    EXPECT_EQ(c.panel->toolMenu()->findChild<QAction*>(QStringLiteral("pmKettoHyoCK1")), nullptr);
    EXPECT_EQ(c.panel->toolMenu()->findChild<QAction*>(QStringLiteral("pmReloadCKFile")), nullptr);
    EXPECT_EQ(c.panel->grid()->rowCount(), 0);
    ASSERT_TRUE(c.list->Register(SJ(u8"ゼルクファーム"), 4));
    EXPECT_EQ(c.panel->grid()->rowCount(), 1);

    CodeLog log;
    s.vlm().receivers().Add(&log);
    QString caption;
    test::AnswerModal<TfmSelColor>([&](TfmSelColor* d) {
      caption = d->windowTitle();
      d->list()->setCurrentRow(4);
      d->pmResetColorClick();
      d->btnOKClick();
    });
    QAction* types = c.panel->toolMenu()->findChild<QAction*>(QStringLiteral("pmEntTitleCheck") + word);
    ASSERT_NE(types, nullptr) << c.word;
    types->trigger();
    test::Settle(s.window());
    s.vlm().receivers().Remove(&log);
    EXPECT_EQ(caption, ToQString(CheckTypeSettingsCaption(c.family))) << c.word;
    EXPECT_GE(std::count(log.seen.begin(), log.seen.end(),
                         std::make_pair(int{kRefreshCheckOwnerBreeder}, intptr_t{0})),
              1)
        << c.word;
    // Removed from the grid's pop-up: the panel is empty again.
    c.panel->grid()->setCurrentCell(0, 1);
    remove->trigger();
    EXPECT_EQ(c.list->count(), 0);
    EXPECT_EQ(c.panel->grid()->rowCount(), 0);
  }
}


// The main menu's "チェック馬コメント一覧": the check horses with a comment in
// the horse search; "チェック馬コメント(馬データ検索で一覧)": those whose
// comment holds the text asked for.
TEST_F(UserListsPanelsTest, TheMainMenuListsTheCheckHorsesWithComments) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  QDockWidget* dock = nullptr;
  ASSERT_NE(StartWithPanel(s, &dock), nullptr);
  StoreHorse("2021100001", SJ(u8"テストホース"));
  StoreHorse("2021100002", SJ(u8"ゼルクホース"));
  StoreHorse("2021100003", SJ(u8"サンプルホース"));
  for (const char* key : {"21100001", "21100002", "21100003"}) ASSERT_TRUE(CheckHorses().AddCheckHorse(key, 0));
  CheckHorses().SetCheckHorseComment(CheckHorses().FindCheckHorse("21100002"), SJ(u8"逃げ馬"));
  CheckHorses().SetCheckHorseComment(CheckHorses().FindCheckHorse("21100003"), SJ(u8"差し馬"));
  const auto item = [&](const QString& submenu, const QString& caption) -> QAction* {
    for (QAction* top : s.window().menuBar()->actions()) {
      if (top->menu() == nullptr || top->text() != QStringLiteral("コメント(&C)")) continue;
      for (QAction* sub : top->menu()->actions()) {
        if (sub->menu() == nullptr || sub->text() != submenu) continue;
        for (QAction* a : sub->menu()->actions()) {
          if (a->text() == caption) return a;
        }
      }
    }
    return nullptr;
  };
  const auto listed = [&]() -> int {
    TfmSuma* suma = nullptr;
    for (QMdiSubWindow* sub : s.window().mdiArea()->subWindowList()) {
      if (auto* w = qobject_cast<TfmSuma*>(sub)) suma = w;
    }
    return suma == nullptr ? -1 : suma->list().count();
  };
  QAction* all = item(QStringLiteral("コメント一覧"), QStringLiteral("チェック馬コメント一覧"));
  ASSERT_NE(all, nullptr);
  all->trigger();
  test::Settle(s.window());
  EXPECT_EQ(listed(), 2);
  for (QMdiSubWindow* sub : s.window().mdiArea()->subWindowList()) sub->close();
  test::Settle(s.window());

  QAction* search = item(QStringLiteral("コメント内を検索して一覧"), QStringLiteral("チェック馬コメント(馬データ検索で一覧)"));
  ASSERT_NE(search, nullptr);
  test::AnswerModal<QDialog>([](QDialog* d) {
    if (auto* edit = d->findChild<QLineEdit*>()) edit->setText(QStringLiteral("逃げ"));
    d->accept();
  });
  search->trigger();
  test::Settle(s.window());
  EXPECT_EQ(listed(), 1);
}

}  // namespace
}  // namespace zelq
