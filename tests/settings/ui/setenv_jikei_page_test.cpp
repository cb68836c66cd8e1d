// Page "時系列オッズ" in the program as main starts it: from the odds
// window's "指定時系列オッズ条件設定", PART 2 made "前から 3 番目" and applied
// by OK; the window's "指定時系列オッズ[ PART 2 ]" then loads that snapshot
// of the race's time series. The condition dialog by itself, and Cancel of
// the settings dialog after a confirmed condition.

#include "settings/jikei_conditions.h"
#include "settings/ui/setenv_jikei_page.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "../../screens/odds/ui/odds_window_fixture.h"
#include "foundation/data_paths.h"
#include "foundation/date_steps.h"
#include "foundation/shared_state.h"
#include "foundation/str_format.h"
#include "foundation/text_files.h"
#include "register_screens.h"
#include "screens/odds/odds_settings.h"
#include "settings/ui/jikei_cond_dialog.h"
#include "register_screens.h"
#include "settings/ui/tfm_senv.h"

namespace zelq {
namespace {

// Answers the next modal dialog named `name` once it is in front.
void AnswerJicd(std::function<void(TfmJICD*)> answer, int tries = 5000) {
  // Looks once at 0 ms and then every 1 ms, at most 5001 times, and gives up silently. The timers
  // also fire inside a modal loop. While the settings dialog is in front the cast gives null and
  // the search goes on, so the match is by class, not by an object name.
  QTimer::singleShot(tries == 5000 ? 0 : 1, qApp, [=] {
    auto* d = qobject_cast<TfmJICD*>(QApplication::activeModalWidget());
    if (d == nullptr) {
      if (tries > 0) AnswerJicd(answer, tries - 1);
      return;
    }
    answer(d);
  });
}

// Adds nothing to the odds-window fixture, whose clock_ and messenger_ each session here is given.
class JikeiPageWindowTest : public TfmDodsWindowTest {};

TEST_F(JikeiPageWindowTest, PartTwoChangedOnThePageLoadsItsSnapshot) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  TfmDods* w = StartWithOddsOfFirstMainRace(s);
  ASSERT_NE(w, nullptr) << LastMessage();
  OddsScreen& screen = w->screen();
  const std::string id = screen.RaceId();
  std::string final = test::GeneratedOddsRecord(id, "O1");
  ASSERT_FALSE(final.empty());
  // The record becomes one line of a text file below, so its own line end has to go.
  if (final.ends_with("\r\n")) final.resize(final.size() - 2);
  // The lambda below overwrites fixed offsets, which a shorter record might not have.
  ASSERT_GE(final.size(), 960u);
  // Snapshots of the race day at 09:00, 09:30 and 10:00, horse 1 at 12.3,
  // 12.2 and 12.1, then the final odds.
  const auto snapshot = [&](char kind, int hour, int minute, int odds1) {
    // Each line is the final record with fields of equal length replaced, so its size stays the
    // same. For 9:30 and 122 the eight characters at offset 27 become month, day and "0930", and
    // the four at 45 become "0122", the odds in tenths. An odds1 of 0 leaves the record's own
    // odds.
    std::string line = final;
    line[2] = kind;
    line.replace(27, 8, id.substr(4, 4) + StrFormat("%02d%02d", hour, minute));
    if (odds1 > 0) line.replace(45, 4, StrFormat("%04d", odds1));
    return line;
  };
  // Written in order of time, so the third line from the front is 10:00 with 121. The file must
  // exist before "pmPart2" loads from it.
  ASSERT_TRUE(SaveStringsToFile({snapshot('1', 9, 0, 123), snapshot('1', 9, 30, 122),
                                 snapshot('1', 10, 0, 121), snapshot(final[2], 15, 45, 0)},
                                JiOddsFilePath(id, 0)));

  bool seen = false, rateOn = false;
  test::AnswerModal<TfmSEnv>([&](TfmSEnv* d) {
    EXPECT_EQ(d->model().activePage(), 21);
    auto* page = dynamic_cast<JikeiPage*>(d->page(21));
    ASSERT_NE(page, nullptr);
    // Set up before the edit button is clicked, since that click returns only after the condition
    // dialog has closed.
    AnswerJicd([](TfmJICD* j) {
      EXPECT_EQ(j->findChild<QLabel*>(QStringLiteral("stName"))->text(), QStringLiteral("PART 2"));
      j->kinds()->button(1)->click();
      j->spin("udTopPos")->setValue(3);
      EXPECT_EQ(j->contents()->text(), QStringLiteral("前から 3 番目"));
      j->btnOKClick();
    });
    // The page counts its parts from 0, so 1 is PART 2. The stored conditions count from 1, hence
    // JikeiCond[2] below.
    page->editButton(1)->click();
    // The third abnormal-interval criterion switched over too.
    auto* rate = page->findChild<QCheckBox*>(QStringLiteral("cbJiAbRate"));
    // The opposite of the present state, so the test holds whichever way the box is set at the
    // start.
    rateOn = !rate->isChecked();
    rate->setChecked(rateOn);
    EXPECT_EQ(page->conditionLabel(1)->text(), QStringLiteral("前から 3 番目"));
    seen = true;
    d->okButton()->click();
  });
  w->findChild<QAction*>(QStringLiteral("pmJikeiCond"))->trigger();
  test::Settle(s.window());
  ASSERT_TRUE(seen);
  // Kind "01", then "00", then the position 3 as "0003".
  EXPECT_EQ(Shared().OddsFile.JikeiCond[2].substr(0, 8), "01000003");
  EXPECT_EQ(Shared().OddsFile.JikeiCond[2].size(), 34u);
  // The open window takes the switch, so its close keeps it.
  EXPECT_EQ(OddsWindowSettings().WindowMode.IsOn(odds_mode::kAbnormalRate), rateOn);
  EXPECT_EQ(screen.WindowMode.IsOn(odds_mode::kAbnormalRate), rateOn);

  w->findChild<QAction*>(QStringLiteral("pmPart2"))->trigger();
  test::Settle(s.window());
  // Horse 1 at 12.1 is the 10:00 snapshot; the other two would give 123 or 122.
  EXPECT_EQ(screen.Odds->TanOdds[1], 121);
}

TEST_F(JikeiPageWindowTest, TheConditionDialog) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  // JikeiCond1's default: kind 3, 10 minutes, the nearest snapshot.
  {
    TfmJICD d("0300000100010010090001000012300", 1, false, &s.window());
    EXPECT_EQ(d.kinds()->checkedId(), 3);
    EXPECT_EQ(d.positions()->checkedId(), 0);
    EXPECT_EQ(d.spin("udRestTime")->value(), 10);
    EXPECT_EQ(d.spin("udTimeH2")->value(), 9);
    EXPECT_EQ(d.source()->text(), QStringLiteral("(未指定)"));
    d.positions()->button(2)->click();
    EXPECT_EQ(d.contents()->text(), QStringLiteral("発走 10 分前 (または直後)"));
    d.btnOKClick();
    // The input has 31 characters, the result the full 34. The second pair goes from 00 to 02 for
    // the chosen position, the next 24 characters stay, and the short tail "300" becomes "090000".
    EXPECT_EQ(d.condition(), "0302000100010010090001000012090000");
  }
  // "05" in positions 33-34; the menu chooses another; Cancel gives the input.
  {
    // 2 + 30 + 2 characters give the full length of 34, which puts "05" at the very end.
    const std::string other = "08" + std::string(30, '0') + "05";
    TfmJICD d(other, 4, false, &s.window());
    EXPECT_EQ(d.source()->text(), QStringLiteral("PAT for WIN"));
    EXPECT_EQ(d.contents()->text(), QStringLiteral("他情報源：PAT for WIN"));
    // Two columns, the second from the sixth source.
    auto* first = d.sourceMenu()->findChild<QMenu*>(QStringLiteral("pmOddsListColumn0"));
    auto* second = d.sourceMenu()->findChild<QMenu*>(QStringLiteral("pmOddsListColumn1"));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->actions().size(), 5);
    // Five sources fill the first column, so the second begins with index 5 of the list.
    EXPECT_EQ(second->actions().first()->text(), QString::fromUtf8(OddsListItems()[5].caption));
    QAction* ipat = first->actions().front();
    EXPECT_EQ(ipat->text(), QStringLiteral("IPAT"));
    ipat->trigger();
    EXPECT_EQ(d.source()->text(), QStringLiteral("IPAT"));
    EXPECT_TRUE(ipat->isChecked());
    d.findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
    // The source already showed IPAT, so the choice lives only in the dialog until OK. TfmSetIDF
    // differs here: its line() is empty after Cancel.
    EXPECT_EQ(d.condition(), other);
  }
}

TEST_F(JikeiPageWindowTest, CancelOfTheSettingsDialogDropsAConfirmedCondition) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  // A copy of PART 1's condition, which the page shows as its label 0.
  const std::string before = Shared().OddsFile.JikeiCond[1];
  test::AnswerModal<TfmSEnv>([&](TfmSEnv* d) {
    auto* page = dynamic_cast<JikeiPage*>(d->page(21));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->conditionLabel(0)->text(), QStringLiteral("発走 10 分前 (または直近)"));
    AnswerJicd([](TfmJICD* j) {
      j->kinds()->button(0)->click();
      j->btnOKClick();
    });
    // The label is a second way into the condition dialog besides the edit button: a left release
    // inside it opens the dialog. The event names no held buttons, since on release the button is
    // already up.
    page->conditionLabel(0)->setFocus();
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(page->conditionLabel(0), &release);
    // sendEvent returns only after the condition dialog was confirmed, so the label can be read at
    // once.
    EXPECT_EQ(page->conditionLabel(0)->text(), QStringLiteral("最終・確定オッズ"));
    // The confirmed condition is marked as changed in the dialog's model, so the Cancel below has
    // something to drop.
    EXPECT_TRUE(d->model().changes().ChangedJikeiCond);
    d->findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
  });
  s.vlm().ShowSetEnvDialog(21, false);
  test::Settle(s.window());
  // Kind 0 was confirmed and shown on the page, but only OK of the settings dialog may carry it
  // into the shared state.
  EXPECT_EQ(Shared().OddsFile.JikeiCond[1], before);
}

}  // namespace
}  // namespace zelq
