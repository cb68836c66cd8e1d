// The race card's result-and-payout window on the offscreen platform: a
// card of a started program with its result loaded opens it through the
// program's screen registry.
#include "screens/results/quick/ui/tsei_window.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QMdiArea>
#include <QTableWidget>

#include "../../../../app/ui/session_fixture.h"
#include "../../../raceday/dden_race_day_fixture.h"
#include "../../race/results_store_fixture.h"
#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "intake/odds/odds_result.h"
#include "register_screens.h"
#include "screens/racecard/card/ui/card_window.h"
#include "screens/raceday/dden_race_day_menu.h"
#include "screens/raceday/ui/dden_window.h"
#include "store/store_state.h"
#include "userdata/check_horses.h"
#include "userdata/check_lists_state.h"
#include "userdata/marks_horse.h"
#include "app/ui/font_mapping.h"
#include "devtools/jv_record_builder.h"
#include "foundation/ui/qt_color.h"
#include "foundation/form_broadcast.h"
#include "foundation/refresh_codes.h"

namespace zelq {
namespace {

class TfmTseiWindowTest : public test::SessionFixture {
 protected:
  // The card of today's first race with its result stored, opened through
  // "出馬表" and the race-day menu; nullptr when it did not open.
  TMden* OpenResultCard(AppSession& s) {
    test::StoreCardDay("20240601");
    test::StoreResultRace("2024060105030101", '7', 3);
    test::ChooseNextItem();  // today
    s.window().findAction(QStringLiteral("mmDenma"))->trigger();
    test::Settle(s.window());
    const std::vector<DdenWindow*> menus = Windows<DdenWindow>(s);
    if (menus.size() != 1 || !menus[0]->core().OpenRaceCard(0, 0)) return nullptr;
    test::Settle(s.window());
    const std::vector<TMden*> cards = Windows<TMden>(s);
    return cards.size() == 1 ? cards[0] : nullptr;
  }
};

TEST_F(TfmTseiWindowTest, TheCardsResultWithPayoutsAndSources) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  TMden* tm = OpenResultCard(s);
  ASSERT_NE(tm, nullptr);
  RaceCard& card = tm->card();
  // The card took the stored result when it loaded the race; without a
  // winner it has nothing to show.
  EXPECT_EQ(card.odds.Chakujun[1], 1);
  card.odds = TOddsData{};
  const OpenContext ctx{card.ownNode, static_cast<QWidget*>(tm)};
  EXPECT_FALSE(s.vlm().Screens().Call(DispFlashResultsReq{&card}, ctx));
  // The result as the card's odds record takes it from the store.
  ASSERT_TRUE(LoadOddsResult(MakeOddsRaceRef(card.raceKey, "0601", card.runnerCount), card.odds));
  ASSERT_TRUE(s.vlm().Screens().Call(DispFlashResultsReq{&card}, ctx));
  test::Settle(s.window());
  TfmTsei* w = nullptr;
  for (QMdiSubWindow* sub : s.window().mdiArea()->subWindowList()) {
    if (auto* t = qobject_cast<TfmTsei*>(sub)) w = t;
  }
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), Q(u8"レース結果・払い戻し"));
  ASSERT_NE(s.vlm().History.Find(w->node()), nullptr);
  EXPECT_EQ(s.vlm().History.Find(w->node())->parent, card.ownNode);
  QTableWidget* g = w->grid();
  ASSERT_EQ(g->rowCount(), 3);
  EXPECT_EQ(g->item(0, 0)->text(), Q(u8"１"));
  EXPECT_EQ(g->item(0, 2)->text(), QStringLiteral(" 1"));
  // The runner's data is the card's own row of the horse.
  EXPECT_TRUE(g->item(0, 4)->text().contains(Q(u8"ゼルクアロー")));
  EXPECT_EQ(g->item(0, 6)->text(), QStringLiteral("1.34.6"));
  EXPECT_EQ(g->item(2, 0)->text(), Q(u8"３"));
  EXPECT_EQ(g->item(0, 15)->text(), QString());  // the card has no body weight yet
  EXPECT_EQ(w->payout(0)->text(), Q(u8" 1     350円"));
  EXPECT_EQ(w->payout(1)->text(), Q(u8" 1     150円\n 2     210円"));
  EXPECT_TRUE(w->sourceText()->text().startsWith(Q(u8"情報源")));
  EXPECT_EQ(w->scratchedText()->text(), QString());
  EXPECT_FALSE(w->findChild<QWidget*>("plDeveloper")->isVisibleTo(w));
  // A horse mark given elsewhere shows after the mark notice.
  ASSERT_TRUE(SetUmaMark("0524310101", SJ(u8"◎"), false, 1));
  BroadcastFormMessage(kRefreshMarks);
  EXPECT_EQ(g->item(0, 3)->data(Qt::UserRole).toStringList().value(0), Q(u8"◎"));
  // Escape closes it and its node goes.
  const auto node = w->node();
  Press(w->grid(), Qt::Key_Escape);
  test::Settle(s.window());
  EXPECT_FALSE(s.vlm().History.IsHistoryNode(node));

  // In developer mode: the standard time, asked for and stored, turns the
  // odds into the difference of the standard time and the horse's time.
  s.vlm().DeveloperMode = true;
  ASSERT_TRUE(s.vlm().Screens().Call(DispFlashResultsReq{&card}, ctx));
  test::Settle(s.window());
  w = nullptr;
  for (QMdiSubWindow* sub : s.window().mdiArea()->subWindowList()) {
    if (auto* t = qobject_cast<TfmTsei*>(sub)) w = t;
  }
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(w->findChild<QWidget*>("plDeveloper")->isVisibleTo(w));
  for (const char* typed : {"1.3", "1336"}) {  // an incomplete time is not taken
    test::AnswerModal<QDialog>([typed](QDialog* d) {
      d->findChild<QLineEdit*>()->setText(QString::fromLatin1(typed));
      d->accept();
    });
    w->findChild<QPushButton*>("btnStdTime")->click();
    test::Settle(s.window());
  }
  EXPECT_EQ(Store().GetRaceStx("05243101"), 936);
  EXPECT_EQ(w->standardTime(), 936);
  EXPECT_EQ(w->grid()->item(0, 13)->text(), QStringLiteral(" 90"));  // 93.6 - 94.6 + 100
  // The race's stored records in the dump viewer.
  QString title;
  test::AnswerModal<QDialog>([&title](QDialog* d) {
    title = d->windowTitle();
    d->reject();
  });
  w->findChild<QPushButton*>("btnJVData")->click();
  test::Settle(s.window());
  EXPECT_EQ(title, Q(u8"成績データ [05243101]"));
  s.vlm().DeveloperMode = false;
  Press(w->grid(), Qt::Key_Escape);
  test::Settle(s.window());

  // The winner's horse record with a long name, its sire and owner; the
  // winner as a check horse (with the colouring on), its sire and owner in
  // the check lists: the name shows in full, and the name, sire and owner
  // cells take their check colours, the sire and owner in the UI font.
  std::string winnerKey;
  int ownerCode = 0;
  for (const O_UD& u : card.runners) {
    if (u.OUUmaban != 1) continue;
    winnerKey = std::string(u.OUIndex.UXCode.view());
    ownerCode = u.OUOwnrCode;
  }
  ASSERT_EQ(winnerKey.size(), 8u);
  devtools::JvRecordBuilder um("UM");
  um.Header('1', "20240101").Set("KettoNum", "20" + winnerKey).Set("SexCD", 1).Set("BirthDate", "20200405");
  um.Set("Bamei", SJ(u8"ゼルクアローロングネーム")).SetAt("Ketto3Bamei", 0, SJ(u8"チチウマ"));
  um.SetAt("Ketto3HansyokuNum", 0, 10000000).Set("BanusiCode", ownerCode).Set("BanusiName", SJ(u8"ゼルク商事"));
  ASSERT_TRUE(um.ok()) << um.error();
  ASSERT_TRUE(Vlm().StoreUmaRecord(um.Take()));
  s.vlm().MainWindow.WindowFlag.SetOn(25, true);
  ASSERT_TRUE(CheckHorses().AddCheckHorse(winnerKey, 1));
  ASSERT_TRUE(CheckSires().Add(SJ(u8"チチウマ"), 4));
  ASSERT_TRUE(CheckOwners().Add(SJ(u8"ゼルク商事"), 2));
  card.ShowRace();
  ASSERT_TRUE(LoadOddsResult(MakeOddsRaceRef(card.raceKey, "0601", card.runnerCount), card.odds));
  ASSERT_TRUE(s.vlm().Screens().Call(DispFlashResultsReq{&card}, ctx));
  test::Settle(s.window());
  w = nullptr;
  for (QMdiSubWindow* sub : s.window().mdiArea()->subWindowList()) {
    if (auto* t = qobject_cast<TfmTsei*>(sub)) w = t;
  }
  ASSERT_NE(w, nullptr);
  g = w->grid();
  const QColor paleAqua(0x80, 0xFF, 0xFF);
  // The entry's name, then the horse record's name past its 18th byte.
  EXPECT_EQ(g->item(0, 4)->text(), Q(u8" ゼルクアローネーム"));
  EXPECT_EQ(g->item(0, 4)->background().color(), paleAqua);
  EXPECT_EQ(g->item(0, 4)->font().family(), MapFont("MS UI Gothic", 9).family());
  EXPECT_EQ(g->item(0, 16)->background().color(), ToQColor(CheckSires().ColorOf(SJ(u8"チチウマ"))));
  EXPECT_EQ(g->item(0, 17)->background().color(), ToQColor(CheckOwners().ColorOf(SJ(u8"ゼルク商事"))));
  EXPECT_EQ(g->item(0, 16)->font().family(), MapFont("MS UI Gothic", 9).family());
  EXPECT_EQ(g->item(1, 4)->background().style(), Qt::NoBrush);
  EXPECT_EQ(g->item(1, 16)->background().style(), Qt::NoBrush);
  // Without the colouring option the check horse's name stays plain.
  s.vlm().MainWindow.WindowFlag.SetOn(25, false);
  BroadcastFormMessage(kRefreshCheckUma);
  EXPECT_EQ(g->item(0, 4)->background().style(), Qt::NoBrush);
}

// In developer mode a jockey whose master record says female is white on
// dark red; other jockeys, and the same jockey outside developer mode, keep
// their affiliation colour.
TEST_F(TfmTseiWindowTest, DeveloperModeMarksAFemaleJockey) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  TMden* tm = OpenResultCard(s);
  ASSERT_NE(tm, nullptr);
  RaceCard& card = tm->card();
  int jockey = 0;
  for (const O_UD& u : card.runners) {
    if (u.OUUmaban == 1) jockey = u.OUKisi.KCCode;
  }
  ASSERT_GT(jockey, 0);
  devtools::JvRecordBuilder ks("KS");
  ks.Header('1', "20240101").Set("KisyuCode", jockey).Set("KisyuRyakusyo", SJ(u8"女騎手"));
  ks.Set("BirthDate", "20000101").Set("TozaiCD", 1).Set("SexCD", 2);
  ASSERT_TRUE(ks.ok()) << ks.error();
  ASSERT_TRUE(s.vlm().EntJvKS(ks.Take()));
  s.vlm().LoadKisiTable();
  card.ShowRace();
  const OpenContext ctx{card.ownNode, static_cast<QWidget*>(tm)};
  const auto open = [&]() -> TfmTsei* {
    for (QMdiSubWindow* sub : s.window().mdiArea()->subWindowList()) {
      if (auto* t = qobject_cast<TfmTsei*>(sub)) t->close();
    }
    test::Settle(s.window());
    if (!LoadOddsResult(MakeOddsRaceRef(card.raceKey, "0601", card.runnerCount), card.odds)) return nullptr;
    if (!s.vlm().Screens().Call(DispFlashResultsReq{&card}, ctx)) return nullptr;
    test::Settle(s.window());
    for (QMdiSubWindow* sub : s.window().mdiArea()->subWindowList()) {
      if (auto* t = qobject_cast<TfmTsei*>(sub)) return t;
    }
    return nullptr;
  };
  const QColor white(0xFF, 0xFF, 0xFF), darkRed(0xC0, 0x00, 0x00);
  struct Case {
    bool developer;
    int row;
    bool marked;
  };
  for (const Case c : {Case{true, 0, true}, Case{true, 1, false}, Case{false, 0, false}}) {
    s.vlm().DeveloperMode = c.developer;
    TfmTsei* w = open();
    ASSERT_NE(w, nullptr);
    const QTableWidgetItem* cell = w->grid()->item(c.row, 9);
    EXPECT_EQ(cell->foreground().color() == white && cell->background().color() == darkRed, c.marked)
        << c.developer << " row " << c.row;
  }
  s.vlm().DeveloperMode = false;
}

}  // namespace
}  // namespace zelq
