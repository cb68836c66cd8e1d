// The voting browser "IPAT投票ログイン" in the started program over a fake
// betting service on a local test server: a race vote logs in, posts the
// tickets, fills the confirmation page, and once the test presses the
// page's vote button reads the result; the reference menu stops at the menu.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <algorithm>
#include <functional>

#include "../../../app/ui/session_fixture.h"
#include "../../../app/ui/started_program.h"
#include "app/bet_log.h"
#include "bets/bets_state.h"
#include "bets/secret_store.h"
#include "bets/ui/tfm_ent_pas.h"
#include "bets/voting/ipat_voting.h"
#include "bets/voting/ui/tfm_ipbl2.h"
#include "bets/voting/vote_flow.h"
#include "fake_ipat_service.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "support/fake_launcher.h"
#include "support/fake_secret_store.h"

namespace zelq {
namespace {

class TfmIpbl2WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetSecretStore(&store_);
    StoreIpatAccess(0, IpatAccess::kInetId, "INET&g=9");
    StoreIpatAccess(0, IpatAccess::kKanyuNo, "12345678");
    StoreIpatAccess(0, IpatAccess::kParsNo, "9876");
    StoreIpatPin(0, "4321");
    Bets().UseIpat = 1;
    Bets().IpatServiceUrl = "https://ipat.example.test/ipat/";
  }
  void TearDown() override { SetSecretStore(nullptr); }
  // Every request went to the fake service's folders.
  void ExpectOnlyTheService() {
    for (const QByteArray& path : service_.server().requests()) {
      EXPECT_TRUE(path.startsWith("/ipat/") || path == "/favicon.ico") << path.toStdString();
    }
  }

  test::StartedProgram program_;
  test::FakeLauncher launcher_;
  test::FakeSecretStore store_;
  test::FakeIpatService service_;
};

TEST_F(TfmIpbl2WindowTest, RaceVoteFillsTheConfirmationPageAndReadsTheReceipt) {
  const std::vector<IpatVoteLine> lines = {{"Nb[1] = \"10015b7"
                                            "01800000000000000001\";",
                                            1},
                                           {"Nb[2] = \"10025b7"
                                            "0380000000000000000a\";",
                                            3}};
  QString filledMessage, endCaption, account;
  bool inputOffAtEnd = true;
  test::AnswerModal<TfmIPBL2>([&](TfmIPBL2* w) {
    account = w->label("lbIpatAccName")->text();
    ASSERT_TRUE(test::WaitForVoteFilled(*w)) << w->label("lbMes")->text().toStdString();
    filledMessage = w->label("lbMes")->text();
    // The user checks the page and presses the service's own vote button.
    w->RunScript(QStringLiteral("document.getElementById('vote').click()"));
    ASSERT_TRUE(test::WaitForVoteFinished(*w));
    endCaption = w->button("btnCancel")->text();
    inputOffAtEnd = !w->pageView()->isEnabled();
    w->button("btnCancel")->click();
  });
  std::string result;
  EXPECT_TRUE(SendIpatVote({lines, 12, "240601", -1, 0}, &result));
  EXPECT_EQ(result, "1101100000");
  EXPECT_EQ(account, Q(u8"IPAT【口座Ａ】"));
  EXPECT_EQ(filledMessage,
            Q(u8"投票内容と合計金額をしっかりと確認した上で、\r\n投票ボタンを押してください"));
  EXPECT_EQ(endCaption, Q(u8"閉じる"));
  EXPECT_FALSE(inputOffAtEnd);

  EXPECT_EQ(service_.PostBody("/ipat/pw_080_i.cgi"), "uh=Qx7Zk2&inetid=INET%26g%3D9&g=010");
  EXPECT_EQ(service_.PostBody("/ipat/pw_020_i.cgi"),
            "r=9876&uh=Pq4Rs5&inetid=INET%26g%3D9&g=080&u=1234567843219876&i=12345678&p=4321");
  QByteArray votes = "01=10015b701800000000000000001&02=10025b70380000000000000000a&";
  for (int n = 3; n <= 50; ++n) votes += QString::asprintf("%02d=0&", n).toLatin1();
  EXPECT_EQ(service_.PostBody("/ipat/pw_060_i.cgi"),
            votes + "uh=Mn8Op9&inetid=INET%26g%3D9&g=050&u=U1234567890A");
  // The confirmation page's form as the fill left it.
  EXPECT_EQ(service_.PostBody("/ipat/pw_070_i.cgi"), "i=12345678&r=9876&s=1200&p=4321");
  ExpectOnlyTheService();
  // The history has the race's accepted line.
  EXPECT_EQ(GetRaceVoteState("2024060105030111"), 2);
}

TEST_F(TfmIpbl2WindowTest, ReferenceMenuStopsAtTheMenuWithClose) {
  QAction* button = program_.window().findAction(QStringLiteral("tbnIpat"));
  ASSERT_NE(button, nullptr);
  QMenu* menu = button->menu();
  emit menu->aboutToShow();
  QString caption, message;
  bool back = false;
  test::AnswerModal<TfmIPBL2>([&](TfmIPBL2* w) {
    ASSERT_TRUE(test::WaitForVoteBrowser([&] { return w->flow().step() == 2; }))
        << w->label("lbMes")->text().toStdString();
    caption = w->button("btnCancel")->text();
    message = w->label("lbMes")->text();
    back = w->button("btnGoBack")->isVisibleTo(w);
    w->button("btnCancel")->click();
  });
  menu->findChild<QAction*>(QStringLiteral("pmIpatRefMenuA"))->trigger();
  EXPECT_EQ(caption, Q(u8"閉じる"));
  EXPECT_EQ(message, Q(u8"照会メニューを選択して下さい．他のメニューは選択できません."));
  EXPECT_TRUE(back);
  EXPECT_TRUE(service_.server().requests().contains("/ipat/pw_200_i.cgi"));
  ExpectOnlyTheService();
}

// "拡大" zooms the page (the enlargement 130 percent: the largest of the
// three levels) and is kept for the next window.
// Each item of an account's menu group opens the browser in its own mode
// for that account.
TEST_F(TfmIpbl2WindowTest, EachAccountItemOpensTheBrowserInItsMode) {
  QAction* button = program_.window().findAction(QStringLiteral("tbnIpat"));
  ASSERT_NE(button, nullptr);
  QMenu* menu = button->menu();
  struct Case {
    const char* item;
    int mode;
  };
  const Case cases[] = {
      {"pmIpatRefMenuA", kVoteModeReference},
      {"pmIpatRefWMenuAToday", kVoteModeWin5Today},
      {"pmIpatRefWMenuABefore", kVoteModeWin5Yesterday},
      {"pmIpatIOMenuA", kVoteModeDeposit},
      {"pmIpatPayzMenuA", kVoteModePayEasy},
      {"pmIpatDoujoLoginA", kVoteModePractice},
      {"pmIpatRefMenuNA", kVoteModeLocalReference},
      {"pmIpatIOMenuNA", kVoteModeLocalDeposit},
  };
  for (const Case& c : cases) {
    emit menu->aboutToShow();
    int mode = -1, account = -1;
    test::AnswerModal<TfmIPBL2>([&](TfmIPBL2* w) {
      mode = w->flow().mode();
      account = w->flow().job().account;
      w->button("btnCancel")->click();
    });
    QAction* item = menu->findChild<QAction*>(QString::fromLatin1(c.item));
    ASSERT_NE(item, nullptr) << c.item;
    item->trigger();
    EXPECT_EQ(mode, c.mode) << c.item;
    EXPECT_EQ(account, 0) << c.item;
  }
}

TEST_F(TfmIpbl2WindowTest, EnlargementZoomsThePageAndIsKept) {
  double before = 0, after = 0;
  test::AnswerModal<TfmIPBL2>([&](TfmIPBL2* w) {
    ASSERT_TRUE(test::WaitForVoteBrowser([&] { return w->flow().step() == 2; }));
    before = w->zoom();
    w->findChild<QCheckBox*>(QStringLiteral("ckbLarge"))->setChecked(true);
    after = w->zoom();
    w->button("btnCancel")->click();
  });
  EXPECT_TRUE(OpenIpatServiceMenu(kVoteModeReference, 0));
  EXPECT_EQ(before, 1.0);
  EXPECT_EQ(after, 1.5);
  EXPECT_EQ(Bets().IpatLarge, 1);
  bool ticked = false;
  test::AnswerModal<TfmIPBL2>([&](TfmIPBL2* w) {
    ticked = w->findChild<QCheckBox*>(QStringLiteral("ckbLarge"))->isChecked();
    w->button("btnCancel")->click();
  });
  OpenIpatServiceMenu(kVoteModeReference, 0);
  EXPECT_TRUE(ticked);
}

// Without a stored PIN the subscriber page asks for it; Cancel ends the job
// before the login is posted, whatever was typed.
TEST_F(TfmIpbl2WindowTest, PinDialogCancelStopsBeforeTheLoginPost) {
  StoreIpatPin(0, "");
  bool asked = false;
  test::AnswerModal<TfmIPBL2>([&](TfmIPBL2*) {
    test::AnswerModal<TfmEntPas>([&](TfmEntPas* d) {
      asked = d->Password()->echoMode() == QLineEdit::Password;
      d->Password()->setText(QStringLiteral("9999"));
      d->reject();
    });
  });
  std::string result;
  SendIpatVote({{{"Nb[1] = \"10005b7"
                  "0120000000000000000a\";",
                  1}},
                10,
                "240601",
                -1,
                0},
               &result);
  EXPECT_TRUE(asked);
  EXPECT_TRUE(service_.PostBody("/ipat/pw_020_i.cgi").isEmpty());
  EXPECT_FALSE(service_.PostBody("/ipat/pw_080_i.cgi").isEmpty());
  const auto& said = program_.messenger().texts();
  EXPECT_NE(std::find(said.begin(), said.end(),
                      SJ(u8"環境設定の「IPAT自動投票設定」で「暗証番号」を事前に入力して下さい")),
            said.end());
  EXPECT_EQ(service_.server().request().indexOf("9999"), -1);
}

// The service's page sends the browser on to a second origin whose page
// looks like the confirmation page: the window goes nowhere, types nothing,
// stops the job and says why.
TEST_F(TfmIpbl2WindowTest, APageOfAnotherOriginIsNeverLoadedOrFilled) {
  test::LocalHttpServer other(test::FakeIpatService::Page("confirm"));
  other.contentType = "text/html; charset=utf-8";
  const QByteArray away = QByteArray::fromStdString(other.Base("x/confirm.html"));
  service_.server().bodies["pw_060_i.cgi"] =
      "<html><head><meta charset=\"utf-8\"></head><body><p>...</p><script>"
      "setTimeout(function(){location.href='" + away + "';},50);</script></body></html>";
  QString message, caption;
  test::AnswerModal<TfmIPBL2>([&](TfmIPBL2* w) {
    ASSERT_TRUE(test::WaitForVoteBrowser([&] { return w->flow().done(); }))
        << w->label("lbMes")->text().toStdString();
    // Time for anything still on its way.
    test::WaitForVoteBrowser([] { return false; }, 500);
    message = w->label("lbMes")->text();
    caption = w->button("btnCancel")->text();
    program_.messenger().Script(Answer::kYes);
    w->button("btnCancel")->click();
  });
  std::string result;
  SendIpatVote({{{"Nb[1] = \"10015b7"
                  "01800000000000000001\";",
                  1}},
                12,
                "240601",
                -1,
                0},
               &result);
  EXPECT_EQ(message, Q(u8"IPAT以外のページに移動しようとしたため、処理を中断しました．\r\n"
                       u8"下の[閉じる]ボタンで画面を閉じて下さい．"));
  EXPECT_EQ(caption, Q(u8"閉じる"));
  EXPECT_TRUE(other.requests().isEmpty()) << other.request().toStdString();
  EXPECT_FALSE(service_.PostBody("/ipat/pw_060_i.cgi").isEmpty());
  EXPECT_TRUE(service_.PostBody("/ipat/pw_070_i.cgi").isEmpty());
  ExpectOnlyTheService();
}

}  // namespace
}  // namespace zelq
