// The odds items of the race-day menu's bet and odds output pop-up on the
// offscreen platform, in a program started as main starts it: each output
// item offers its races under its own title; the PART captions, the choice
// of the PART combination, the condition settings item, and the time-series
// outputs that apply them.
#include <gtest/gtest.h>

#include <filesystem>

#include <QAction>
#include <QApplication>
#include <QMenu>

#include "../dden_race_day_fixture.h"
#include "app/tvlm.h"
#include "app/ui/app_session.h"
#include "app/ui/main_window.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "register_screens.h"
#include "screens/raceday/ui/dden_window.h"
#include "screens/raceday/ui/dden_sel_race_dialog.h"
#include "settings/ui/tfm_senv.h"
#include "support/temp_dir.h"
#include "../../../app/ui/session_fixture.h"
#include "dden_race_day_session.h"

namespace zelq {
namespace {

class DdenSeriesMenuTest : public test::SessionFixture {
 protected:
  // The program started with `ini` as its settings file, showing today's
  // races in its race-day menu, and the bet and odds output pop-up open.
  DdenWindow* OpenPopup(AppSession& s, const std::string& ini) {
    std::filesystem::create_directories(dir_ / "config");
    test::WriteAll(dir_ / "config/ZELQ.INI", ini);
    DdenWindow* w = test::OpenTodaysRaceDay(s);
    if (w == nullptr) return nullptr;
    w->findChild<QAction*>(QStringLiteral("mmTextOutP"))->trigger();
    EXPECT_EQ(QApplication::activePopupWidget(), w->betOddsOutputMenu());
    return w;
  }
  static QMenu* Conditions(DdenWindow* w) {
    return w->betOddsOutputMenu()->findChild<QMenu*>(QStringLiteral("pmSelJikeiCondCont"));
  }
  static QAction* Item(DdenWindow* w, const QString& name) {
    return w->betOddsOutputMenu()->findChild<QAction*>(name);
  }
  // The names of the checked combination items.
  static QStringList Checked(DdenWindow* w) {
    QStringList names;
    for (QAction* a : Conditions(w)->actions()) {
      if (a->isChecked()) names << a->objectName();
    }
    return names;
  }
  // Closes the pop-up that came back after a choice; false when none did.
  bool PopupCameBack(AppSession& s, DdenWindow* w) {
    test::Settle(s.window());
    QWidget* popup = QApplication::activePopupWidget();
    if (popup != nullptr) popup->close();
    return popup == w->betOddsOutputMenu();
  }
};

TEST_F(DdenSeriesMenuTest, ThePartCombinationIsChosenShownAndApplied) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  DdenWindow* w = OpenPopup(s, "[ODDS_FILE]\r\nOutCondCont=23\r\n");
  ASSERT_NE(w, nullptr);
  QMenu* sub = Conditions(w);
  ASSERT_NE(sub, nullptr);
  // The stored combination names the sub-menu and is the one checked; the
  // four PART items describe the stored (default) conditions.
  EXPECT_EQ(sub->title(), Q(u8"　[設定] 指定時系列オッズの出力内容 (PART 2+3)"));
  EXPECT_EQ(Checked(w), QStringList{QStringLiteral("pmSelJikeiP23")});
  EXPECT_EQ(Item(w, QStringLiteral("pmSelJikeiP1"))->text(), Q(u8"PART 1 ( 発走 10 分前 )"));
  EXPECT_EQ(Item(w, QStringLiteral("pmSelJikeiP2"))->text(), Q(u8"PART 2 ( 9 時 0 分 )"));
  EXPECT_EQ(Item(w, QStringLiteral("pmSelJikeiP3"))->text(), Q(u8"PART 3 ( 売上げ 50 % 時 )"));
  EXPECT_EQ(Item(w, QStringLiteral("pmSelJikeiP4"))->text(), Q(u8"PART 4 ( 最終・確定オッズ )"));
  QStringList captions;
  for (QAction* a : sub->actions()) {
    if (a->text().contains(QLatin1Char('+'))) captions << a->text();
  }
  EXPECT_EQ(captions, (QStringList{"PART 1+PART 2", "PART 1+PART 3", "PART 1+PART 4", "PART 2+PART 3",
                                   "PART 2+PART 4", "PART 3+PART 4", "PART 1+PART 2+PART 3", "PART 1+PART 2+PART 4",
                                   "PART 1+PART 3+PART 4", "PART 1+PART 2+PART 3+PART 4"}));

  // The real-time generation names the first PART of the stored combination.
  w->betOddsOutputMenu()->close();
  test::AnswerModal<TfmSelRace>([](TfmSelRace* d) { d->accept(); });
  Item(w, QStringLiteral("pmJikeiOutCsv70"))->trigger();
  test::Settle(s.window());
  EXPECT_EQ(messenger_.texts().back(), SJ(u8"指定された条件[ PART 2 : 9 時 0 分 ]の時系列オッズデータから、") +
                                           "\r\n" + SJ(u8"単複枠連 の速報オッズファイルを生成しますか？"));

  // Another combination: stored, and the pop-up comes back showing it.
  w->findChild<QAction*>(QStringLiteral("mmTextOutP"))->trigger();
  Item(w, QStringLiteral("pmSelJikeiP134"))->trigger();
  ASSERT_TRUE(PopupCameBack(s, w));
  EXPECT_EQ(s.vlm().OddsFile.OutCondCont, 134);
  EXPECT_EQ(sub->title(), Q(u8"　[設定] 指定時系列オッズの出力内容 (PART 1+3+4)"));
  EXPECT_EQ(Checked(w), QStringList{QStringLiteral("pmSelJikeiP134")});
  test::AnswerModal<TfmSelRace>([](TfmSelRace* d) { d->accept(); });
  Item(w, QStringLiteral("pmJikeiOutCsv75"))->trigger();
  test::Settle(s.window());
  EXPECT_EQ(messenger_.texts().back(), SJ(u8"指定された条件[ PART 1 : 発走 10 分前 ]の時系列オッズデータから、") +
                                           "\r\n" + SJ(u8"馬連 の速報オッズファイルを生成しますか？"));

  // The condition settings: the settings dialog at its time-series page
  // without its tree, then the pop-up again.
  w->findChild<QAction*>(QStringLiteral("mmTextOutP"))->trigger();
  int page = -1;
  bool tree = true;
  test::AnswerModal<TfmSEnv>([&](TfmSEnv* d) {
    page = d->model().activePage();
    tree = d->menuPanel()->isVisible();
    d->reject();
  });
  Item(w, QStringLiteral("pmSetJikeiCond"))->trigger();
  ASSERT_TRUE(PopupCameBack(s, w));
  EXPECT_EQ(page, 21);
  EXPECT_FALSE(tree);

  // Kept in the settings file.
  s.vlm().SaveIniFile();
  EXPECT_NE(test::ReadAll(dir_ / "config/ZELQ.INI").find("OutCondCont=134"), std::string::npos);
}

// Every odds output of the pop-up that works on chosen races offers them
// under its operation's title (cancelled here, so nothing is written).
TEST_F(DdenSeriesMenuTest, EveryOddsItemOffersItsRacesUnderItsTitle) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  DdenWindow* w = OpenPopup(s, "");
  ASSERT_NE(w, nullptr);
  w->betOddsOutputMenu()->close();
  const struct {
    const char* item;
    const char8_t* title;
  } cases[] = {
      {"pmOutPatOdds", u8"擬似PAT V50形式"},
      {"pmJikeiOutCsv0", u8"単勝時系列オッズ(CSV形式)"},
      {"pmJikeiOutCsv1", u8"複勝時系列オッズ(CSV形式)"},
      {"pmJikeiOutCsv6", u8"単複時系列オッズ(CSV形式)"},
      {"pmJikeiOutCsv2", u8"連勝時系列オッズ(CSV形式)"},
      {"pmJikeiOutCsv3", u8"枠連(8x8枠固定)時系列オッズ(CSV形式)"},
      {"pmJikeiOutCsv5", u8"馬連(18頭固定)時系列オッズ(CSV形式)"},
      {"pmJikeiOutCsv10", u8"指定単勝時系列オッズ(CSV形式)"},
      {"pmJikeiOutCsv11", u8"指定複勝時系列オッズ(CSV形式)"},
      {"pmJikeiOutCsv16", u8"指定単勝+複勝時系列オッズ(CSV形式)"},
      {"pmJikeiOutCsv12", u8"指定連勝時系列オッズ(CSV形式)"},
      {"pmJikeiOutCsv13", u8"指定枠連時系列オッズ(CSV形式)"},
      {"pmJikeiOutCsv15", u8"指定馬連時系列オッズ(CSV形式)"},
      {"pmJikeiOutCsv50", u8"JV-Data単複枠連"},
      {"pmJikeiOutCsv55", u8"JV-Data馬連"},
      {"pmJikeiOutCsv70", u8"JV-Data速報オッズデータ生成・単複枠連"},
      {"pmJikeiOutCsv75", u8"JV-Data速報オッズデータ生成・馬連"},
      {"pmJikeiOutCsv77", u8"JV-Data速報オッズデータ生成・単複枠連+馬連"},
      {"pmJikeiOutCsv116", u8"３連複人気順CSV形式"},
      {"pmJikeiOutCsv117", u8"３連単人気順CSV形式"},
      {"pmJikeiOutCsv100", u8"人気マトリクスCSV形式"},
      {"pmJikeiOutCsv101", u8"馬単マトリクスCSV形式"},
      {"pmJikeiOutCsv616", u8"３連複人気順CSV形式"},
      {"pmJikeiOutCsv617", u8"３連単人気順CSV形式"},
      {"pmJikeiOutCsv600", u8"人気マトリクスCSV形式"},
      {"pmJikeiOutCsv601", u8"馬単マトリクスCSV形式"},
  };
  for (const auto& c : cases) {
    QAction* a = Item(w, QString::fromLatin1(c.item));
    ASSERT_NE(a, nullptr) << c.item;
    QString title;
    test::AnswerModal<TfmSelRace>([&title](TfmSelRace* d) {
      title = d->windowTitle();
      d->reject();
    });
    const size_t said = messenger_.texts().size();
    a->trigger();
    test::Settle(s.window());
    EXPECT_EQ(title, Q(c.title) + Q(u8"・一括出力レースの選択")) << c.item;
    EXPECT_EQ(messenger_.texts().size(), said) << c.item;
  }
}

// A combination stored by hand that no item offers checks none; the
// sub-menu still names its digits.
TEST_F(DdenSeriesMenuTest, AStoredCombinationOfNoItemChecksNone) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  DdenWindow* w = OpenPopup(s, "[ODDS_FILE]\r\nOutCondCont=21\r\nJikeiCond1=0400000000000000123000\r\n");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(Conditions(w)->title(), Q(u8"　[設定] 指定時系列オッズの出力内容 (PART 2+1)"));
  EXPECT_TRUE(Checked(w).isEmpty());
  EXPECT_EQ(Item(w, QStringLiteral("pmSelJikeiP1"))->text(), Q(u8"PART 1 ( 12 時 30 分 )"));
  if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
}

}  // namespace
}  // namespace zelq
