// Pages "IPAT連動機能設定", "オッズ・買い目", "JRA-VANデータ登録" and "坂路調教"
// in the started program, reached from "表示" > "環境設定": the racing viewer
// switched on there enables the race-day menu's viewer items, and playing a
// race asks the local JV-Link; the accounts with a vote sender installed,
// a PIN typed through "暗証番号入力" reaching the secret store; the notices
// of "-nopat"; the viewer's options greyed with it.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QKeyEvent>
#include <QTimer>
#include <QTreeWidget>
#include <filesystem>
#include <fstream>
#include <string>

#include "../../app/ui/session_fixture.h"
#include "../../app/ui/started_program.h"
#include "../../screens/raceday/dden_race_day_fixture.h"
#include "bets/bets_state.h"
#include "bets/ipat_gate.h"
#include "bets/secret_store.h"
#include "bets/ui/tfm_ent_pas.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "screens/extras/video_guide/ui/rvgd_window.h"
#include "screens/lists/training/dhan_hanro_settings.h"
#include "screens/raceday/ui/dden_window.h"
#include "screens/raceday/ui/dden_race_day_command_menus.h"
#include "settings/ui/setenv_hanro_page.h"
#include "settings/ui/setenv_ipat_page.h"
#include "settings/ui/setenv_jvlink_page.h"
#include "settings/ui/setenv_odds_kaime_page.h"
#include "settings/ui/tfm_senv.h"
#include "support/fake_secret_store.h"

namespace zelq {
namespace {

// Works the pages of the settings dialog in a running program and checks what OK leaves in the
// program's state, in the secret store and in windows that are already open. InSettings does the
// shared part: it queues an answer for the dialog, triggers the menu action that opens it, selects
// a page and hands the dialog to the test's own steps. Those steps run while the dialog is open,
// so the answer to a nested dialog or pop-up has to be queued before the click that opens it. The
// sender and the secret store are locals of one test, which installs them and takes them out
// again.
struct FakeSender : IpatVoteSender {
  bool SendIpatVote(const IpatVote&, std::string*) override { return false; }
};

// The search goes through all descendants and needs both type and name to match, otherwise it
// gives nullptr. Most callers use the result unchecked, so a renamed widget crashes the test
// instead of failing it.
template <class T>
T* BetPageFind(QWidget* in, const char* name) {
  return in->findChild<T*>(QString::fromLatin1(name));
}

// Triggers the item named `name` of the next pop-up menu once it is open;
// the pop-up's text list in `seen`.
void PickFromNextPopup(const QString& name, QStringList* seen, int tries = 5000) {
  // The first look comes as soon as the event loop runs, later ones 1 ms apart. Each retry is a
  // new timer with one try less, so the calls do not nest and a pop-up that never opens ends the
  // chain after 5000 retries.
  QTimer::singleShot(tries == 5000 ? 0 : 1, qApp, [name, seen, tries] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) {
      if (tries > 0) PickFromNextPopup(name, seen, tries - 1);
      return;
    }
    QAction* chosen = nullptr;
    for (QAction* a : menu->actions()) {
      *seen << a->objectName();
      // There is no break, so `seen` gets the whole list; of several items with the same name the
      // last one is taken. An empty name equals that of an item without an object name.
      if (a->objectName() == name) chosen = a;
    }
    // The pop-up is closed whether or not an item matched, and before the trigger, so that the
    // chosen action does not run under an open menu.
    menu->close();
    if (chosen != nullptr) chosen->trigger();
  });
}

class BetJvPagesWindowTest : public ::testing::Test {
 protected:
  BetJvPagesWindowTest() { env_.window().show(); }
  TVLM& v() { return env_.vlm(); }
  // "表示" > "環境設定" at the page's tree row; `act` runs in the dialog.
  void InSettings(int page, const std::function<void(TfmSEnv*)>& act) {
    // Set only inside the dialog and checked after it, so a dialog that never opened fails the
    // test as well.
    bool reached = false;
    test::AnswerModal<TfmSEnv>([&](TfmSEnv* d) {
      // The tree's rows carry node numbers, not page numbers, so the page is translated first.
      const int node = FindPageNode(d->model().tree(), page);
      for (QTreeWidgetItemIterator it(d->tree()); *it != nullptr; ++it) {
        if ((*it)->data(0, Qt::UserRole).toInt() == node) {
          d->tree()->setCurrentItem(*it);
          // setCurrentItem does not emit itemClicked, so the click is signalled by hand.
          emit d->tree()->itemClicked(*it, 0);
        }
      }
      reached = d->model().activePage() == page;
      act(d);
      // Closes the dialog when `act` did not press OK. That includes an ASSERT failing in `act`,
      // which leaves only the lambda and would otherwise keep the dialog open.
      if (d->isVisible()) d->reject();
    });
    env_.window().findAction(QStringLiteral("mnSetEnv"))->trigger();
    test::Settle(env_.window());
    EXPECT_TRUE(reached) << page;
  }

  // The start time is 23:00 on 2024-06-01, the day whose card the first test stores, so that its
  // first race has already started when the video is asked for.
  test::StartedProgram env_{true, {2024, 6, 1, 23, 0, 0, 0}};
};

TEST_F(BetJvPagesWindowTest, TheViewerSwitchedOnEnablesTheRaceDayMenusViewerItems) {
  // Stored off.
  v().Entd.WindowFlag.SetOn(kRacingViewerFlag, false);
  v().RaceVideoEnabled = false;
  test::StoreCardDay("20240601");
  v().CloseStoreFiles();
  test::ChooseNextItem();
  env_.window().findAction(QStringLiteral("mmDenma"))->trigger();
  test::Settle(env_.window());
  const std::vector<DdenWindow*> menus = test::ChildWindows<DdenWindow>(env_.session());
  ASSERT_EQ(menus.size(), 1u);
  DdenWindow* day = menus.front();
  QAction* scan = BetPageFind<QAction>(day, "mmScanRVContents");
  ASSERT_NE(scan, nullptr);
  auto* searchMenu = qobject_cast<QMenu*>(scan->parent());
  ASSERT_NE(searchMenu, nullptr);
  // The items' enabled state is brought up to date when the menu is about to show. Emitting the
  // signal does that without opening a pop-up, and it is repeated after the settings change.
  emit searchMenu->aboutToShow();
  EXPECT_FALSE(scan->isEnabled());

  // The race-day window stays open during this, so the change has to reach a menu that already
  // exists.
  InSettings(13, [](TfmSEnv* d) {
    auto* page = dynamic_cast<JvLinkPage*>(d->page(13));
    ASSERT_NE(page, nullptr);
    QCheckBox* use = BetPageFind<QCheckBox>(page, "ckbJvUseRV");
    EXPECT_EQ(use->text(), QStringLiteral("JV-Link レーシングビュアー機能を使う(&V)"));
    EXPECT_FALSE(BetPageFind<QCheckBox>(page, "ckbJvRvHigh")->isEnabled());
    use->click();
    EXPECT_TRUE(BetPageFind<QCheckBox>(page, "ckbJvRvHigh")->isEnabled());
    EXPECT_TRUE(BetPageFind<QCheckBox>(page, "ckbJvRvGuideP")->isEnabled());
    d->okButton()->click();
  });
  EXPECT_TRUE(v().RaceVideoEnabled);
  EXPECT_TRUE(v().Entd.WindowFlag.IsOn(kRacingViewerFlag));
  emit searchMenu->aboutToShow();
  EXPECT_TRUE(scan->isEnabled());

  // The first race has a race video in the local JV-Link's folder, which
  // has no player on this platform: its answer is said.
  ASSERT_FALSE(day->core().Day.RaceRows.empty());
  const std::filesystem::path videos = env_.jvFolder() / "video";
  std::filesystem::create_directories(videos);
  // The stream is a temporary, closed at the end of this statement, so the line is in the file
  // before the video is asked for.
  std::ofstream(videos / "available.txt") << "00 " << day->core().Day.RaceRows[0].RaceId() << "\r\n";
  // The race's pop-up offers the video once the race has started.
  day->core().SetCurrentRaceIndex(0);
  QMenu popup;
  AddRacePopupCommands(&popup, day->core());
  QAction* play = BetPageFind<QAction>(&popup, "pmOpenRacingViewer");
  ASSERT_NE(play, nullptr);
  // Remembers the count so that the first message after the trigger can be picked out, even if
  // others follow it.
  const size_t before = env_.messenger().texts().size();
  // The race-video guide follows the message (its option is on by default).
  bool guide = false;
  test::AnswerModal<TfmRvgd>([&guide](TfmRvgd* g) {
    guide = true;
    g->reject();
  });
  play->trigger();
  ASSERT_GT(env_.messenger().texts().size(), before);
  EXPECT_EQ(env_.messenger().texts()[before], SJ(u8"現在、このレースの映像の再生ができません."));
  EXPECT_TRUE(guide);
}

TEST_F(BetJvPagesWindowTest, TheAccountsWithASenderAndAPinTypedThere) {
  test::FakeSecretStore store;
  SetSecretStore(&store);
  FakeSender sender;
  SetIpatVoteSender(&sender);
  // Index 2 is account C: its widgets end in 3 and its secrets in "-c", while the instant-PAT box
  // of account A has no digit.
  Bets().IpatAccounts[2].Name = "sub";
  InSettings(5, [&](TfmSEnv* d) {
    auto* page = dynamic_cast<IpatPage*>(d->page(5));
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->accountPanel()->isHidden());
    EXPECT_TRUE(page->notice()->isHidden());
    EXPECT_EQ(BetPageFind<QGroupBox>(page, "gbIpatAccountC")->title(), QStringLiteral("【口座&C[sub]の設定】"));
    EXPECT_EQ(BetPageFind<QRadioButton>(page, "rgIpatNo0")->text(), QStringLiteral("口座Ａ "));
    // Account C's subscriber number ticks its own instant-PAT box only.
    QLineEdit* kanyu = BetPageFind<QLineEdit>(page, "edIpatKNo3");
    // The digits go in as key events, one by one, because setText would send neither key events
    // nor textEdited.
    for (const QChar c : QStringLiteral("60000000")) {
      QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
      QApplication::sendEvent(kanyu, &key);
    }
    EXPECT_TRUE(BetPageFind<QCheckBox>(page, "ckbIsSokuPat3")->isChecked());
    EXPECT_FALSE(BetPageFind<QCheckBox>(page, "ckbIsSokuPat")->isChecked());
    // The PIN: Cancel keeps the old text, OK takes the new one.
    test::AnswerModal<TfmEntPas>([](TfmEntPas* e) {
      e->Password()->setText(QStringLiteral("0000"));
      e->reject();
    });
    // Each click opens the PIN dialog anew and uses up one queued answer, hence one AnswerModal
    // before each click.
    BetPageFind<QPushButton>(page, "spbInputPassword3")->click();
    EXPECT_EQ(BetPageFind<QLineEdit>(page, "edIpatPassword3")->text(), QString());
    test::AnswerModal<TfmEntPas>([](TfmEntPas* e) {
      EXPECT_EQ(e->windowTitle(), QStringLiteral("暗証番号入力"));
      EXPECT_EQ(e->Password()->echoMode(), QLineEdit::Password);
      // The blanks around the PIN are deliberate: the store is expected to receive "2468" without
      // them.
      e->Password()->setText(QStringLiteral(" 2468 "));
      e->accept();
    });
    BetPageFind<QPushButton>(page, "spbInputPassword3")->click();
    d->okButton()->click();
  });
  EXPECT_EQ(store.values["ipat-pin-c"], "2468");
  EXPECT_EQ(store.values["ipat-kanyu-no-c"], "60000000");
  EXPECT_EQ(Bets().IpatAccounts[2].IsSokuPat, 1);
  EXPECT_EQ(Bets().IpatAccounts[0].IsSokuPat, 0);
  // Both pointers refer to locals of this test and must be taken out before those go out of scope,
  // or later tests would reach dead objects.
  SetIpatVoteSender(nullptr);
  SetSecretStore(nullptr);
}

TEST_F(BetJvPagesWindowTest, WithoutOnlineLinksBothPagesShowTheirNotices) {
  v().NoOnlineBetting = true;
  // The texts are copied out while the dialog is open. A hidden notice counts as an empty text, so
  // the comparison fails for a missing notice as well as for a wrong one.
  QString ipatNotice, rvNotice;
  InSettings(5, [&](TfmSEnv* d) {
    auto* ipat = dynamic_cast<IpatPage*>(d->page(5));
    ASSERT_NE(ipat, nullptr);
    EXPECT_TRUE(ipat->accountPanel()->isHidden());
    ipatNotice = ipat->notice()->isHidden() ? QString() : ipat->notice()->text();
    auto* jv = dynamic_cast<JvLinkPage*>(d->page(13));
    // Page 13 is not the one selected here. isHidden reports the widget's own state, whereas
    // isVisible would also be false because of a parent that is not shown.
    EXPECT_TRUE(jv->viewerBox()->isHidden());
    rvNotice = jv->notice()->isHidden() ? QString() : jv->notice()->text();
  });
  EXPECT_EQ(ipatNotice, QStringLiteral("このZELQでは、IPATの投票機能は利用できません"));
  EXPECT_EQ(rvNotice, QStringLiteral("このZELQでは、レーシングビュアーの連携機能は利用できません"));
}

TEST_F(BetJvPagesWindowTest, OddsHillTrainingAndJvLinkButtons) {
  InSettings(8, [](TfmSEnv* d) {
    auto* page = dynamic_cast<OddsKaimePage*>(d->page(8));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(BetPageFind<QLabel>(page, "lbDefKaime")->text(), QStringLiteral("馬連(ボックス)"));
    QStringList seen;
    // Queued before the click, only to get the opened pop-up closed again; the kind is chosen
    // afterwards from the page's own menu object, whose actions can be triggered without showing
    // it.
    PickFromNextPopup(QString(), &seen);
    BetPageFind<QPushButton>(page, "spbDefKaime")->click();
    test::Settle(*d);
    // Two columns, the second from "馬単(ボックス)".
    auto* second = page->defKaimeMenu()->findChild<QMenu*>(QStringLiteral("pmDefKaimeColumn1"));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->actions().first()->text(), QStringLiteral("馬単(ボックス)"));
    for (QAction* a : second->actions()) {
      if (a->text() == QStringLiteral("３連単(フォーメーション)")) a->trigger();
    }
    EXPECT_EQ(BetPageFind<QLabel>(page, "lbDefKaime")->text(), QStringLiteral("３連単(フォーメーション)"));
    d->okButton()->click();
  });
  EXPECT_EQ(Bets().WindowFlag.Slice(22, 3), "705");

  InSettings(16, [](TfmSEnv* d) {
    auto* page = dynamic_cast<HanroPage*>(d->page(16));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(BetPageFind<QLineEdit>(page, "edMiho4F")->text(), QStringLiteral(" 58.0"));
    BetPageFind<QPushButton>(page, "spbHanroVeryStrict")->click();
    EXPECT_EQ(BetPageFind<QLineEdit>(page, "edMiho1F")->text(), QStringLiteral(" 12.8"));
    BetPageFind<QSpinBox>(page, "udInitDays")->setValue(2);
    d->okButton()->click();
  });
  // The times are held in tenths: " 12.8" on the page becomes 128.
  EXPECT_EQ(Hanro().Miho[3], 128);
  EXPECT_EQ(Hanro().Miho[4], 129);
  // The 2 entered above is out of range, so OK stores 24 instead and says so in the message
  // checked next.
  EXPECT_EQ(Hanro().InitDays, 24);
  EXPECT_EQ(env_.messenger().texts().back(),
            SJ(u8"出馬表モード時の坂路調教の初期読み込み日数が範囲外ですので24日に設定します."));

  // The program's own JV-Link folder is recognised.
  InSettings(13, [](TfmSEnv* d) {
    EXPECT_EQ(BetPageFind<QLabel>(d->page(13), "lbJvLink")->text(), QStringLiteral("JV-Link Ver 4.6.0 がインストールされています"));
  });
}

}  // namespace
}  // namespace zelq
