// The race selection dialog "対象レース選択" on the offscreen platform, in a
// program started as main starts it: the bulk deletion of bet data chooses
// its races in it.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

#include "../dden_race_day_fixture.h"
#include "app/tvlm.h"
#include "app/ui/app_session.h"
#include "app/ui/main_window.h"
#include "bets/pmem_store.h"
#include "bets/ui/fo_read_dialog.h"
#include "foundation/clipboard.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "register_screens.h"
#include "support/temp_dir.h"
#include "screens/raceday/ui/dden_window.h"
#include "screens/raceday/ui/dden_sel_race_dialog.h"
#include "../../../app/ui/session_fixture.h"
#include "dden_race_day_session.h"

namespace zelq {
namespace {

class SelRaceDialogTest : public test::SessionFixture {
 protected:
  // Today's races in the race-day menu, with tickets of 東京 3R and 11R.
  DdenWindow* OpenWithBets(AppSession& s) {
    DdenWindow* w = test::OpenTodaysRaceDay(s);
    if (w == nullptr) return nullptr;
    CopyToClipboard(SJ(u8"東京3R 単勝 1 100円\r\n東京11R 単勝 3 1000円\r\n"));
    test::AnswerModal<FoReadDialog>([](FoReadDialog* d) { d->okButton()->click(); });
    messenger_.Script(Answer::kYes);
    w->findChild<QAction*>(QStringLiteral("mmReadClipFocus"))->trigger();
    test::Settle(s.window());
    return w;
  }
  static QStringList Lines(QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i) {
      out << list->item(i)->text().left(6) + (list->item(i)->checkState() == Qt::Checked ? "+" : "-");
    }
    return out;
  }
};

TEST_F(SelRaceDialogTest, TheBulkDeletionChoosesItsRacesInTheDialog) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  DdenWindow* w = OpenWithBets(s);
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(HasBetTickets("2024060105030103"));
  ASSERT_TRUE(HasBetTickets("2024060105030111"));

  // Cancel: nothing deleted.
  test::AnswerModal<TfmSelRace>([](TfmSelRace* d) { d->reject(); });
  w->findChild<QAction*>(QStringLiteral("mmDelPmemData"))->trigger();
  test::Settle(s.window());
  EXPECT_TRUE(HasBetTickets("2024060105030103"));

  // The races with tickets come checked; the rest cannot be chosen. 3R is
  // unchecked, a grey race refuses its check, and OK deletes 11R's tickets.
  QString title, note;
  QStringList shown, greyShown;
  bool orderShown = true;
  bool refused = false;
  test::AnswerModal<TfmSelRace>([&](TfmSelRace* d) {
    title = d->windowTitle();
    note = d->messagePanel()->isVisibleTo(d) ? d->messagePanel()->text() : QString();
    orderShown = d->findChild<QGroupBox*>(QStringLiteral("rgOrd"))->isVisibleTo(d);
    QListWidget* list = d->raceList();
    shown = Lines(list);
    list->item(0)->setCheckState(Qt::Unchecked);
    d->findChild<QCheckBox*>(QStringLiteral("ckbDispAll"))->setChecked(true);
    greyShown = Lines(list);
    list->item(0)->setCheckState(Qt::Checked);  // 東京 1R: no tickets
    refused = list->item(0)->checkState() == Qt::Unchecked;
    EXPECT_EQ(d->countLabel()->text(), Q(u8"現在の選択レース数 :  1"));
    d->findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
  });
  messenger_.Script(Answer::kYes);
  w->findChild<QAction*>(QStringLiteral("mmDelPmemData"))->trigger();
  test::Settle(s.window());
  EXPECT_EQ(title, Q(u8"買い目を削除するレースの選択"));
  EXPECT_EQ(note, Q(u8"選択したレースの買い目データを一括して削除します"));
  EXPECT_FALSE(orderShown);
  EXPECT_EQ(shown, (QStringList{Q(u8"東京  3R+"), Q(u8"東京 11R+")}));
  EXPECT_EQ(greyShown.size(), 24);
  EXPECT_EQ(greyShown[2], Q(u8"東京  3R-"));
  EXPECT_TRUE(refused);
  EXPECT_EQ(messenger_.texts().back(), SJ(u8"選択した 1 のレースの買い目データを削除しますか？"));
  EXPECT_TRUE(HasBetTickets("2024060105030103"));
  EXPECT_FALSE(HasBetTickets("2024060105030111"));

  // The dialog of another operation on the window's own record: the place
  // buttons of the two meetings and "全選択".
  TDden& d = w->core();
  d.InitRaceSelection(d.Selection);
  QStringList places;
  test::AnswerModal<TfmSelRace>([&](TfmSelRace* dialog) {
    for (int i = 1; i <= 3; ++i) {
      auto* b = dialog->findChild<QToolButton*>(QStringLiteral("spbPlace%1").arg(i));
      if (b->isVisibleTo(dialog)) places << b->text();
    }
    dialog->findChild<QToolButton*>(QStringLiteral("spbPlace2"))->setChecked(true);  // 京都 only
    dialog->findChild<QToolButton*>(QStringLiteral("spbSelAll"))->click();
    dialog->accept();
  });
  EXPECT_TRUE(d.SelectRaces(d.Selection, 1000));
  EXPECT_EQ(places, (QStringList{Q(u8"東京"), Q(u8"京都")}));
  const std::vector<int> chosen = ChosenRaces(d.Selection, d.Day.RaceCount);
  ASSERT_EQ(chosen.size(), 12u);
  EXPECT_EQ(chosen.front(), 12);
  EXPECT_EQ(d.Selection.State[0], kRaceFiltered);

  // Defaults saved for the kind and the enlargement go to the settings file;
  // the next dialog of the kind starts from them, and "/" closes it.
  test::AnswerModal<TfmSelRace>([](TfmSelRace* dialog) {
    dialog->findChild<QCheckBox*>(QStringLiteral("ckbRaceMark1"))->setChecked(true);
    dialog->findChild<QToolButton*>(QStringLiteral("spbSaveMode"))->click();
    dialog->findChild<QCheckBox*>(QStringLiteral("ckbLarge"))->setChecked(true);
    dialog->reject();
  });
  EXPECT_FALSE(d.SelectRaces(d.Selection, 2600));
  EXPECT_TRUE(messenger_.texts().back().ends_with(SJ(u8"以上の設定をこの種別の初期値に設定しました.")));
  s.vlm().SaveIniFile();
  const std::string ini = test::ReadAll(dir_ / "config/ZELQ.INI");
  EXPECT_NE(ini.find("SelRaceSaveFlags=X26000001000"), std::string::npos);
  EXPECT_TRUE(s.vlm().MainWindow.WindowFlag.IsOn(119));
  bool markOnly = false, large = false, listed = true;
  test::AnswerModal<TfmSelRace>([&](TfmSelRace* dialog) {
    markOnly = dialog->findChild<QCheckBox*>(QStringLiteral("ckbRaceMark1"))->isChecked();
    large = dialog->findChild<QCheckBox*>(QStringLiteral("ckbLarge"))->isChecked();
    listed = dialog->raceList()->count() > 0;  // no race has a race mark
    QKeyEvent slash(QEvent::KeyPress, Qt::Key_Slash, Qt::NoModifier, QStringLiteral("/"));
    QApplication::sendEvent(dialog, &slash);
  });
  EXPECT_FALSE(d.SelectRaces(d.Selection, 2600));
  EXPECT_TRUE(markOnly);
  EXPECT_TRUE(large);
  EXPECT_FALSE(listed);
}

}  // namespace
}  // namespace zelq
