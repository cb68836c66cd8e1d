// The race card's tab bar, layout menus and output pop-up on the offscreen
// platform, in a card window of the started program.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QLineEdit>
#include <QMenuBar>
#include <QTabBar>
#include <QToolButton>
#include <QWidget>

#include "app/tvlm.h"
#include "card_window_fixture.h"
#include "register_screens.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/file_chooser_dialog.h"
#include "foundation/ui/menu_columns.h"
#include "foundation/ui/qt_text.h"
#include "screens/racecard/card/card_columns.h"
#include "screens/racecard/card/card_layout_settings.h"
#include "screens/racecard/card/card_race_card.h"
#include "screens/racecard/card/ui/card_layout_menus.h"
#include "screens/racecard/card/ui/card_output_menu.h"

namespace zelq {
namespace {


class CardLayoutMenusTest : public test::SessionFixture {
 protected:
  void SetUp() override {
    session_ = std::make_unique<AppSession>(clock_, RegisterScreens, &messenger_);
    ASSERT_TRUE(session_->Start({}));
    session_->window().show();
    window_ = test::OpenTodaysCard(*session_, 21);  // 京都 10R, 3 runners
    ASSERT_NE(window_, nullptr);
    tabs_ = window_->tabs();
  }
  RaceCard& card() { return window_->card(); }
  CardLayoutMenus* LayoutMenus() { return window_->findChild<CardLayoutMenus*>(); }
  CardOutputMenu* OutputMenu() { return window_->findChild<CardOutputMenu*>(); }

  std::unique_ptr<AppSession> session_;
  TMden* window_ = nullptr;
  QTabBar* tabs_ = nullptr;
};

TEST_F(CardLayoutMenusTest, TheTabBarFollowsTheLayout) {
  CardLayoutMenus* menus = LayoutMenus();
  ASSERT_EQ(tabs_->count(), 20);
  EXPECT_EQ(tabs_->tabText(0), Q(u8"基本"));
  EXPECT_EQ(tabs_->tabText(4), Q(u8"前5走A"));
  // Choosing a tab selects its content.
  tabs_->setCurrentIndex(3);
  EXPECT_EQ(card().layout.tabs.content, 3);

  // The content chooser lists every kind and shows a hidden one as the
  // temporary tab.
  QMenu* contents = menus->contentsMenu();
  emit contents->aboutToShow();
  // The kinds run in columns of ten in layout order (kind 17 fifth, so
  // kind 9 starts the second column); the two commands follow a line.
  ASSERT_EQ(contents->actions().size(), 1 + 3);
  EXPECT_EQ(MenuColumnOf(contents, 0), 0);
  EXPECT_EQ(MenuColumnOf(contents, 8), 0);
  EXPECT_EQ(MenuColumnOf(contents, 9), 1);
  EXPECT_EQ(MenuColumnOf(contents, 20), 2);
  EXPECT_EQ(MenuColumnOf(contents, 40), 4);
  QToolButton* kol = MenuColumnButton(contents, 12);
  ASSERT_NE(kol, nullptr);
  EXPECT_TRUE(kol->text().endsWith(Q(u8"(前走KOLコメント)")));
  EXPECT_TRUE(MenuColumnChecked(contents, 3));
  EXPECT_FALSE(MenuColumnChecked(contents, 12));
  kol->click();
  ASSERT_EQ(tabs_->count(), 21);
  EXPECT_EQ(tabs_->tabText(20), Q(u8"(前Kｺﾒ)"));
  EXPECT_EQ(tabs_->currentIndex(), 20);
  EXPECT_EQ(card().layout.tabs.content, 12);
}

TEST_F(CardLayoutMenusTest, TheLayoutMenuShowsTheRunCountsAndUserTabItems) {
  CardLayoutSettings().DispNSouCount[1] = 25;
  CardLayoutMenus* menus = LayoutMenus();
  QMenu* m = menus->editLayoutMenu();
  emit m->aboutToShow();
  QAction* rename = nullptr;
  QMenu* counts = nullptr;
  for (QAction* a : m->actions()) {
    if (a->text() == Q(u8"現在表示中の★タブ名の変更(&N)")) rename = a;
    if (a->menu() != nullptr && a->text() == Q(u8"[設定]　「1～n走」項目の走数の指定")) counts = a->menu();
  }
  ASSERT_NE(rename, nullptr);
  ASSERT_NE(counts, nullptr);
  EXPECT_FALSE(rename->isVisible());  // a fixed screen is shown
  EXPECT_EQ(counts->actions()[1]->text(), Q(u8"過去走 (B) の「1～n走」の指定　[ 現在 25 走 ]"));
  tabs_->setCurrentIndex(14);  // ★１
  emit m->aboutToShow();
  EXPECT_TRUE(rename->isVisible());

  // The set pop-up from "★項目設定" on ★５ (it uses set B) shows that set only.
  tabs_->setCurrentIndex(18);
  ASSERT_EQ(card().layout.tabs.content, 27);
  menus->PopupPastRunSets(QPoint(0, 0), true);
  const QList<QAction*> sets = menus->pastRunSetsMenu()->actions();
  ASSERT_EQ(sets.size(), 3 + 10);
  EXPECT_FALSE(sets[3]->isVisible());
  EXPECT_TRUE(sets[4]->isVisible());
  EXPECT_EQ(sets[4]->text(), Q(u8"過去走 (&B) の項目設定　(★５,(★20) で使用)"));
  menus->pastRunSetsMenu()->hide();
}

TEST_F(CardLayoutMenusTest, TheOutputMenuEnablesTheBuiltKindsAndStoresItsSwitches) {
  // Its items are made when it first opens.
  auto* popup = window_->findChild<QMenu*>(QStringLiteral("pmTextOut"));
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->actions().isEmpty());
  CardOutputMenu* out = OutputMenu();
  emit out->menu()->aboutToShow();
  for (int kind : {0, 1, 5, 12, 16, 2, 6, 7, 8, 9, 40, 10, 11, 13, 3, 17, 18, 14, 15, 100, 70}) {
    EXPECT_TRUE(out->KindAction(kind)->isEnabled()) << kind;
  }
  EXPECT_FALSE(out->KindAction(99)->isVisible());
  // Three columns, each headed by its title.
  ASSERT_EQ(out->columns().size(), 3u);
  EXPECT_EQ(out->columns()[0]->actions()[0]->text(), Q(u8"<< テキスト形式出力選択メニュー >>"));
  EXPECT_EQ(out->columns()[1]->actions()[0]->text(), Q(u8"<< 出馬表・画面イメージ出力選択メニュー >>"));
  EXPECT_EQ(out->columns()[2]->actions()[0]->text(), Q(u8"<< 馬データ画面・一括出力選択メニュー >>"));
  EXPECT_FALSE(out->columns()[2]->actions()[0]->isEnabled());
  QAction* onlyMark1 = nullptr;
  for (QAction* a : out->columns()[0]->actions()) {
    if (a->text() == Q(u8"　[設定]　馬印1のみ出力する")) onlyMark1 = a;
  }
  ASSERT_NE(onlyMark1, nullptr);
  EXPECT_TRUE(onlyMark1->isChecked());  // on by default
  onlyMark1->trigger();
  EXPECT_FALSE(Shared().DenmaMain.WindowFlag.IsOn(37));
  EXPECT_EQ(out->virtualCardAction()->text(), Q(u8"仮想出馬表形式出力(&V)"));
}

// The horse-data outputs' switches show and store the UMA_DATA flags that
// the horse data screen reads.
TEST_F(CardLayoutMenusTest, TheHorseDataSwitchesStoreTheirFlags) {
  CardOutputMenu* out = OutputMenu();
  emit out->menu()->aboutToShow();
  auto find = [&](const char8_t* caption, int nth) {
    int seen = 0;
    for (QMenu* column : out->columns()) {
      for (QAction* a : column->actions()) {
        if (a->text() == Q(caption) && seen++ == nth) return a;
      }
    }
    return static_cast<QAction*>(nullptr);
  };
  QAction* titles = find(u8"　[設定] 項目名を付加する", 1);  // the second: the horse data's
  QAction* firstLine = find(u8"　[設定] 馬データエリアを先頭行に付加する", 0);
  QAction* csvLimit = find(u8"　[設定] 出力レース数を制限する", 1);
  ASSERT_NE(titles, nullptr);
  ASSERT_NE(firstLine, nullptr);
  ASSERT_NE(csvLimit, nullptr);
  EXPECT_TRUE(titles->isChecked());  // on by default
  EXPECT_FALSE(firstLine->isChecked());
  const bool screenTitles = Shared().DenmaMain.WindowFlag.IsOn(16);
  titles->trigger();
  firstLine->trigger();
  csvLimit->trigger();
  const FlagString& uma = Shared().UmaData.WindowFlag;
  EXPECT_FALSE(uma.IsOn(16));
  EXPECT_TRUE(uma.IsOn(17));
  EXPECT_TRUE(uma.IsOn(27));
  EXPECT_FALSE(uma.IsOn(26));
  EXPECT_EQ(Shared().DenmaMain.WindowFlag.IsOn(16), screenTitles);  // the card's own flags untouched
  ASSERT_NE(out->menu()->findChild<QAction*>("pmSetUmaCsvItem"), nullptr);
}

TEST_F(CardLayoutMenusTest, TheOutputMenuWritesTheCardAsCsvAndHtml) {
  CardOutputMenu* out = OutputMenu();
  emit out->menu()->aboutToShow();
  const QString folder = QString::fromStdString(dir_.path().string());
  auto answer = [folder](const char* name) {
    test::AnswerModal<FileChooserDialog>([folder, name](FileChooserDialog* d) {
      d->folderEdit()->setText(folder);
      d->nameEdit()->setText(QString::fromLatin1(name));
      d->accept();
    });
  };
  answer("card.csv");
  out->KindAction(2)->trigger();
  // One line per runner, each beginning with the runner's short key.
  const std::string csv = test::ReadAll(dir_.path() / "card.csv");
  const std::string key = card().header.raceKey;
  ASSERT_EQ(card().runners.size(), 3u);
  EXPECT_EQ(csv.substr(0, 11), key + "01,");
  EXPECT_NE(csv.find("\r\n" + key + "02,"), std::string::npos);
  EXPECT_NE(csv.find("\r\n" + key + "03,"), std::string::npos);
  EXPECT_EQ(csv.substr(csv.size() - 2), "\r\n");

  // The pedigree page: head, race tables, one pair of rows per runner, foot.
  answer("card.html");
  out->KindAction(14)->trigger();
  const std::string html = test::ReadAll(dir_.path() / "card.html");
  EXPECT_EQ(html.substr(0, 12), "<HTML><HEAD>");
  EXPECT_NE(html.find(SJ(u8"<TR bgcolor=\"#66CCCC\"><TH>枠</TH>")), std::string::npos);
  size_t rows = 0;
  for (size_t at = html.find("\r\n<TR>"); at != std::string::npos; at = html.find("\r\n<TR>", at + 1)) ++rows;
  EXPECT_EQ(rows, 3u);
  EXPECT_EQ(html.substr(html.size() - 27), "<HR></TT>\r\n</BODY></HTML>\r\n");
}

TEST_F(CardLayoutMenusTest, TheGridPopupHidesTheClickedColumnsItem) {
  CardLayoutMenus* menus = LayoutMenus();
  QMenu popup;
  menus->AddGridItems(&popup);
  tabs_->setCurrentIndex(14);  // ★１: content kind 23, items 7 8 10 9 6 65 11 66 after the head
  ASSERT_EQ(card().layout.tabs.content, 23);
  BuildColumns(card());
  int col = -1;
  for (int i = 0; i < card().columns.count; ++i) {
    if (card().columns.codes[static_cast<size_t>(i)] == 65) col = i;
  }
  ASSERT_GE(col, 0);
  card().clickedCol = col;
  emit popup.aboutToShow();
  QAction* hide = popup.actions()[0];
  ASSERT_EQ(hide->text(), Q(u8"この項目を非表示にする"));
  ASSERT_TRUE(hide->isEnabled());
  hide->trigger();
  // Entry 13 of the list (item 65) is hidden and the columns are built again.
  EXPECT_EQ(card().layout.ItemList(23).substr(13 * 3, 3), "065");
  EXPECT_TRUE(card().layout.itemListChanged[5]);
  for (int i = 0; i < card().columns.count; ++i) EXPECT_NE(card().columns.codes[static_cast<size_t>(i)], 65);
}

TEST_F(CardLayoutMenusTest, TheMenuBarCarriesTheOutputAndLayoutCommands) {
  CardLayoutMenus* layout = LayoutMenus();
  CardOutputMenu* out = OutputMenu();
  // The window's bar: "表示(&V)", then these two, the edit menu, then
  // "検索(&S)" and the marks and comments.
  auto* bar = window_->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  const QList<QAction*> all = bar->actions();
  ASSERT_EQ(all.size(), 6);
  EXPECT_EQ(all[0]->text(), Q(u8"表示(&V)"));
  EXPECT_EQ(all[3]->text(), Q(u8"編集(&E)"));
  EXPECT_EQ(all[4]->text(), Q(u8"検索(&S)"));
  EXPECT_EQ(all[5]->text(), Q(u8"印・コメント(&M)"));
  const QList<QAction*> menus = all.mid(1, 2);
  ASSERT_EQ(menus.size(), 2);
  EXPECT_EQ(menus[0]->text(), Q(u8"ﾌｧｲﾙ(&F)"));
  const QList<QAction*> file = menus[0]->menu()->actions();
  ASSERT_EQ(file.size(), 7);
  EXPECT_EQ(file[0]->text(), Q(u8"テキストファイル出力(&O)"));
  EXPECT_EQ(file[1], out->virtualCardAction());
  EXPECT_EQ(file[2]->text(), Q(u8"競馬新聞形式出力(PD&F)→表示"));
  EXPECT_EQ(file[3]->text(), Q(u8"競馬新聞形式出力(PDF)"));
  EXPECT_EQ(file[4]->text(), Q(u8"　[設定]　競馬新聞形式の設定(&E)"));
  EXPECT_EQ(file[5]->text(), Q(u8"全馬名をクリップボードにコピー(&C)"));
  EXPECT_EQ(file[6]->text(), Q(u8"競馬新聞サンプル作成"));
  EXPECT_FALSE(file[6]->isVisible());
  const QList<QAction*> settings = menus[1]->menu()->actions();
  ASSERT_EQ(settings.size(), 3);
  EXPECT_EQ(settings[0]->menu(), layout->editLayoutMenu());
  EXPECT_EQ(settings[1], layout->defaultTabAction());
  EXPECT_EQ(settings[2]->text(), Q(u8"単勝オッズの手入力を認める(未取得段階のみ)"));
}

}  // namespace
}  // namespace zelq
