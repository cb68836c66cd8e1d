// The old comment list "コメント一覧" in the started program: opened from
// "旧コメント一覧" over old files, its tabs switched with Space and
// Shift+Space, a double click on a result comment opening the race's
// results, and Shift+F8 writing the tab's CSV.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSpinBox>
#include <QTabBar>
#include <QTableView>
#include <cctype>

#include "../../app/ui/session_fixture.h"
#include "../../app/ui/started_program.h"
#include "../comment_test_env.h"
#include "app/function_keys.h"
#include "app/ui/help_key.h"
#include "foundation/common_dialogs.h"
#include "foundation/cp932.h"
#include "foundation/sjis_literal.h"
#include "foundation/vga_colors.h"
#include "screens/results/race/ui/results_window.h"
#include "support/fake_common_dialogs.h"
#include "support/temp_dir.h"
#include "userdata/old_comment_files.h"
#include "userdata/ui/tfm_dcom.h"

namespace zelq {
namespace {

void DcomKey(QWidget* w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QKeyEvent down(QEvent::KeyPress, key, mods);
  QApplication::sendEvent(w, &down);
}

TEST(OldCommentListWindowTest, TabsRowsAndTheCsv) {
  test::StartedProgram program;
  program.window().resize(1280, 860);
  program.window().show();
  const std::string day = program.RegisterSmallSeason();
  ASSERT_FALSE(day.empty());
  TVLM& v = program.vlm();
  // A stored race of that day: its meeting key, race 1, horse 1.
  std::string meeting = v.GetDayKaisaiKeys(day).substr(0, 6);
  ASSERT_EQ(meeting.size(), 6u);
  for (char& c : meeting) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  const std::string key = meeting + "0101";
  test::WriteAll(SjisToPath(OldCommentFileName(key + "1")), test::OldRecord(key + "1good turn"));
  test::WriteAll(SjisToPath(OldUmaCommentFileName("23")), test::OldRecord("23000001   horse"));

  program.window().findAction(QStringLiteral("mmDispComment"))->trigger();
  test::Settle(program.window());
  std::vector<TfmDcom*> open;
  for (QMdiSubWindow* sub : program.window().mdiArea()->subWindowList()) {
    if (auto* d = qobject_cast<TfmDcom*>(sub)) open.push_back(d);
  }
  ASSERT_EQ(open.size(), 1u);
  TfmDcom* w = open.front();
  EXPECT_EQ(w->windowTitle(), QStringLiteral("コメント一覧"));
  EXPECT_EQ(w->tabs()->count(), 11);
  EXPECT_EQ(w->list().Count(), 1);  // tab 0: the MU file of last year
  EXPECT_TRUE(w->yearBox()->parentWidget()->isHidden());

  // Shift+Space from the first tab goes to the last, Space back to the first.
  DcomKey(w->grid(), Qt::Key_Space, Qt::ShiftModifier);
  EXPECT_EQ(w->tabs()->currentIndex(), 10);
  DcomKey(w->emptyText(), Qt::Key_Space);
  EXPECT_EQ(w->tabs()->currentIndex(), 0);

  w->tabs()->setCurrentIndex(3);
  w->yearBox()->setValue(2024);
  ASSERT_EQ(w->list().Count(), 1);
  EXPECT_EQ(w->countStatus()->text(), QStringLiteral("ｺﾒﾝﾄ数    1 件"));
  EXPECT_EQ(w->sortStatus()->text(), QStringLiteral("ソート状態:無し(読み込み順)"));
  const size_t before = program.window().mdiArea()->findChildren<TfmDsei*>().size();
  w->grid()->setCurrentIndex(w->grid()->model()->index(0, 2));
  emit w->grid()->doubleClicked(w->grid()->currentIndex());
  test::Settle(program.window());
  EXPECT_EQ(program.window().mdiArea()->findChildren<TfmDsei*>().size(), before + 1);

  // The detailed tab over the stored race: the race's cells in their colours,
  // the grid's help topic that of the detailed kinds.
  w->tabs()->setCurrentIndex(4);
  ASSERT_EQ(w->list().Count(), 1);
  EXPECT_EQ(HelpContextOf(w->grid()), 37004);
  EXPECT_EQ(w->list().CellStyle(dcom_col::kMeeting, 1).text, vga::kMaroon);
  EXPECT_EQ(w->list().CellStyle(dcom_col::kRaceName, 1).text, vga::kBlue);
  EXPECT_TRUE(w->list().CellStyle(dcom_col::kHorse, 1).gothic);
  w->tabs()->setCurrentIndex(3);
  EXPECT_EQ(HelpContextOf(w->grid()), 37003);

  // Shift+F8 writes the CSV of the tab into the chosen file.
  program.window().mdiArea()->setActiveSubWindow(w);
  w->Activated();
  test::FakeCommonDialogs dialogs;
  const std::string out = v.PersonalDataFolder + "dcom.csv";
  dialogs.onFile = [&out](const FileChooserRequest&) { return out; };
  CommonDialogs* kept = SetCommonDialogs(&dialogs);
  EXPECT_TRUE(v.FunctionKeys.Press(8, true));
  SetCommonDialogs(kept);
  const std::string csv = test::ReadAll(SjisToPath(out));
  EXPECT_NE(csv.find("good turn"), std::string::npos) << csv;
  EXPECT_NE(csv.find("," + key + "\r\n"), std::string::npos) << csv;
  w->close();
}

}  // namespace
}  // namespace zelq
