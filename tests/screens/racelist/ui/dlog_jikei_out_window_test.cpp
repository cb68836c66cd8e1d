// The race list's time-series odds outputs and race commands in a program
// started as main() starts it, over a generated season whose next racing
// day has a stored win-odds series for every race: Shift+F8 >
// "指定時系列オッズ(CSV形式)" > "単勝" writes one line per race of the day's
// list, and "このコースをコースグループに登録する" on a row opens the
// course-group choice with the row's course.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QString>
#include <QTableView>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "../../../app/ui/session_fixture.h"
#include "../../../app/ui/started_program.h"
#include "app/tvlm.h"
#include "devtools/jv_record_builder.h"
#include "foundation/course_flags.h"
#include "foundation/cp932.h"
#include "foundation/data_paths.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_files.h"
#include "foundation/ui/qt_text.h"
#include "screens/raceday/ui/dden_window.h"
#include "screens/racelist/dlog_list_columns.h"
#include "screens/racelist/ui/dlog_output_menu.h"
#include "screens/racelist/ui/dlog_window.h"
#include "store/os_ud.h"
#include "support/fake_common_dialogs.h"
#include "userdata/course_groups.h"
#include "userdata/ui/course_group_picker.h"
#include "dlog_window_steps.h"

namespace zelq {
namespace {

// The final win odds of a race: horse 1 at 2.5.
std::string FinalWinOdds(const std::string& raceId) {
  devtools::JvRecordBuilder b("O1");
  b.Header('4', raceId.substr(0, 8)).SetRaceId(raceId).Set("HappyoTime", raceId.substr(4, 4) + "1540");
  b.SetAt("OddsTansyoUmaban", 0, 1).SetAt("OddsTansyoOdds", 0, 25).Set("TotalHyoTansyo", 1000);
  EXPECT_TRUE(b.ok()) << b.error();
  std::string r = b.record();
  return r.substr(0, r.size() - 2);
}

TEST(DlogJikeiOutWindowTest, SnapshotsOfTheDayAndTheCourseOfARow) {
  test::StartedProgram p;
  p.window().show();
  TVLM& v = p.vlm();
  test::StoreRaceSeason(v);
  const std::vector<DdenWindow*> days = test::OpenRaceDayMenus(p.session());
  ASSERT_EQ(days.size(), 1u);
  TfmDlog* w = test::OpenDayList(p.session(), days[0]);
  ASSERT_NE(w, nullptr);
  const std::vector<OS_UD>& rows = w->search().Rows;
  ASSERT_FALSE(rows.empty());
  std::set<std::string> races;
  for (const OS_UD& r : rows) {
    const std::string id = RaceKeyToRaceId(RunRaceKey(r), r.OSMonth.str() + r.OSDay.str());
    if (races.insert(id).second) {
      ASSERT_TRUE(SaveStringsToFile({FinalWinOdds(id)}, JiOddsFilePath(id, 0)));
    }
  }
  v.OddsFile.JikeiCond[2] = "0200000000010000";  // the last snapshot
  v.OddsFile.OutCondCont = 2;

  // Shift+F8: the extended menu with the time-series submenus.
  w->FunctionKey(28);
  QWidget* popup = QApplication::activePopupWidget();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->objectName(), QStringLiteral("pmTextOut2"));
  popup->close();
  QMenu* sub = w->outputMenu()->extendedMenu()->findChild<QMenu*>(QStringLiteral("pmJikeiOutCond"));
  ASSERT_NE(sub, nullptr);
  EXPECT_EQ(sub->title(), Q(u8"指定時系列オッズ(CSV形式)"));
  QAction* win = test::MenuItem(sub, u8"単勝");
  ASSERT_NE(win, nullptr);
  const std::filesystem::path file = p.dir() / "series.csv";
  {
    test::FakeCommonDialogs dialogs;
    dialogs.onFile = [&](const FileChooserRequest&) { return PathToSjis(file); };
    win->trigger();
    test::Settle(p.window());
  }
  std::string text;
  ASSERT_TRUE(LoadTextFile(PathToSjis(file), &text));
  const std::vector<std::string> lines = SplitTextLines(text);
  // The heading line first (the settings' default), then one line per race.
  ASSERT_EQ(lines.size(), races.size() + 1);
  EXPECT_TRUE(lines[0].starts_with(SJ(u8"レースID,区分,月日時分,頭数,単勝票数,"))) << lines[0];
  for (size_t i = 1; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    EXPECT_EQ(races.count(line.substr(0, 16)), 1u) << line;
    EXPECT_EQ(line.substr(16, 12), ",4," + line.substr(4, 4) + "1540,") << line;
  }
  const std::string count = std::to_string(races.size());
  EXPECT_EQ(p.messenger().texts().back(), PathToSjis(file) + "\r\n\r\n" + SJ(u8"に、検索済み ") + count +
                                              SJ(u8" レース中 ") + count + SJ(u8" レース出力しました"));
  EXPECT_TRUE(w->isEnabled());

  // A group to choose from; the list's pop-up on the first row offers the
  // row's course.
  CourseGroups().groups = {"G001," + SJ(u8"ゼルク") + ",0K" + SJ(u8"東芝")};
  QTableView* grid = w->ListGrid(kListGridMain);
  {
    // A right press on the first row makes it the current row, as the pop-up opens.
    const QRect cell = grid->visualRect(grid->model()->index(0, 2));
    QMouseEvent press(QEvent::MouseButtonPress, cell.center(), grid->viewport()->mapToGlobal(cell.center()),
                      Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(grid->viewport(), &press);
  }
  const OS_UD& first = rows.front();
  QAction* add = w->listPopup()->findChild<QAction*>(QStringLiteral("pmAddCourseGruop"));
  ASSERT_NE(add, nullptr);
  EXPECT_EQ(add->text(), Q(u8"このコースをコースグループに登録する"));
  bool asked = false;
  test::AnswerModal<TfmSelCG>([&](TfmSelCG* d) {
    asked = true;
    EXPECT_EQ(d->findChild<QLabel*>(QStringLiteral("lbTitle"))->text(),
              ToQString(CourseLongText(static_cast<std::uint8_t>(std::stoi(first.OSJyoCD.str())), first.OSTrackCD,
                                       first.OSKyori)));
    d->list()->setCurrentRow(0);
    d->Choose();
  });
  add->trigger();
  test::Settle(p.window());
  EXPECT_TRUE(asked);
  ASSERT_EQ(CourseGroups().members.size(), 1u);
  EXPECT_TRUE(CourseGroups().members[0].starts_with("G001" + first.OSJyoCD.str())) << CourseGroups().members[0];

  // The video items answer through the local JV-Link: no video to play.
  const size_t before = p.messenger().texts().size();
  w->listPopup()->findChild<QAction*>(QStringLiteral("pmLinkRacingViewer"))->trigger();
  test::Settle(p.window());
  EXPECT_EQ(p.messenger().texts().size(), before + 1);
  test::CloseWindowsUnasked(p.session());
}

}  // namespace
}  // namespace zelq
