// The meeting results list "開催成績" on the offscreen platform, opened from
// the main menu of a started program: the meeting chosen through the meeting
// selection fills its cells from the stored race; a cancelled choice leaves
// "開催" and an empty table.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>

#include "../../../app/ui/session_fixture.h"
#include "../../../app/ui/started_program.h"
#include "../../results/results_fixture.h"
#include "app/command_registry.h"
#include "app/tvlm.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "screens/analysis/ui/tfm_sel_sei.h"
#include "screens/lists/ui/tfm_ksei.h"
#include "sel_sei_clicks.h"
#include "support/calendar_fixture.h"

namespace zelq {
namespace {

TEST(TfmKSeiWindowTest, ChosenMeetingShowsItsRaceAndCancelKeepsTheEmptyTable) {
  test::StartedProgram p;
  test::StoreCalendarDays({"2024060105010101"});
  test::StoreResultRace("2024060105010102", '7', 6);
  p.vlm().SelSeiYear = 2024;

  test::AnswerModal<TfmSelSei>([](TfmSelSei* s) { s->reject(); });
  ASSERT_TRUE(Commands().Run("mmKSei", 0, OpenContext{0, &p.window()}));
  test::Settle(p.window());
  TfmKSei* w = nullptr;
  for (QMdiSubWindow* sub : p.window().mdiArea()->subWindowList()) {
    if (auto* k = qobject_cast<TfmKSei*>(sub)) w = k;
  }
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->meetingLabel()->text(), Q(u8"開催"));
  EXPECT_TRUE(w->grid()->item(4, 1)->text().isEmpty());
  EXPECT_EQ(w->grid()->horizontalHeaderItem(1)->text(), Q(u8"１日目"));

  test::AnswerModal<TfmSelSei>([](TfmSelSei* s) {
    test::ChooseMeetingCell(s->yearGrid(0), 4, 1);  // 東京 1回
    s->button(QStringLiteral("btnDone"))->click();
  });
  w->findChild<QPushButton*>(QStringLiteral("spbOtherKaisai"))->click();
  test::Settle(p.window());
  EXPECT_EQ(w->meetingLabel()->text(), Q(u8"2024年 １回東京"));
  // Race 2 of day 1: rows 4 to 7 of the grid (row 0 is the header).
  const OS_UD* slot = w->list().Slot(1, 2);
  ASSERT_NE(slot, nullptr);
  EXPECT_EQ(slot->OSKyori, 1600);
  EXPECT_TRUE(w->grid()->item(4, 1)->text().endsWith(Q(u8" 6ﾄ")))
      << w->grid()->item(4, 1)->text().toStdString();
  EXPECT_EQ(w->grid()->item(5, 1)->text(), Q(u8"芝1600"));
  EXPECT_TRUE(w->grid()->item(6, 1)->text().contains(Q(u8"ゼルク１")));
  EXPECT_TRUE(w->grid()->item(0, 1)->text().isEmpty());  // race 1 is not stored
  w->close();
}

}  // namespace
}  // namespace zelq
