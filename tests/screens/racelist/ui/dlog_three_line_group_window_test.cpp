// The three-line display of a results window's runners in the started
// program over a generated season: "全馬の全中央成績を一覧" with its condition
// dialog accepted, then F5: the first row's jockey, time and owner in the
// three-line cells as the store holds them.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableView>

#include <string>
#include <vector>

#include "../../../app/ui/session_fixture.h"
#include "../../../app/ui/started_program.h"
#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "app/ui/main_window.h"
#include "devtools/season_generator.h"
#include "foundation/blank_text.h"
#include "foundation/jv_layouts_race.h"
#include "foundation/race_keys.h"
#include "foundation/run_texts.h"
#include "foundation/run_times.h"
#include "foundation/ui/data_dump_dialog.h"
#include "foundation/ui/qt_text.h"
#include "screens/racelist/dlog_multi_line_cells.h"
#include "screens/racelist/ui/dlog_list_view.h"
#include "screens/racelist/ui/dlog_s1_dialog.h"
#include "screens/racelist/ui/dlog_sr_dialog.h"
#include "screens/racelist/ui/dlog_window.h"
#include "screens/results/race/ui/results_window.h"
#include "store/kc_record.h"
#include "store/os_ud.h"
#include "support/batched_records.h"

namespace zelq {
namespace {

// The race list windows of the workspace.
std::vector<TfmDlog*> Lists(test::StartedProgram& p) {
  // The cast is on the subwindow itself, not on its widget(), because a race list window is an MDI
  // subwindow of its own.
  std::vector<TfmDlog*> out;
  for (QMdiSubWindow* sub : p.window().mdiArea()->subWindowList()) {
    if (auto* w = qobject_cast<TfmDlog*>(sub)) out.push_back(w);
  }
  return out;
}

// The text of the cell's part at line and x, empty when there is none.
std::string PartText(const ThreeLineCell& c, int line, int units) {
  // Both the line and the unit offset must match, and the first such part wins. A missing part and
  // a part with blank text both give "", so a comparison proves something only when the expected
  // text is not empty.
  for (const ThreeLinePart& p : c.parts) {
    if (p.line == line && p.units == units) return p.text;
  }
  return {};
}

// The expected jockey and time come from a second read of the store and the owner from the list's
// loaded horse group, so the cells are not compared with the row they are drawn from.
TEST(DlogThreeLineGroupWindowTest, RunnersOfARaceShowTheirStoredJockeyTimeAndOwner) {
  test::StartedProgram p;
  p.window().show();
  const devtools::GeneratedSeason season = devtools::GenerateSeason(2024, {1, true});
  ASSERT_EQ(season.problem, "");
  TVLM& v = p.vlm();
  std::string final;
  test::BatchedRecords batched(v);
  for (const devtools::JvDataFile& f : season.files) {
    devtools::ForEachRecord(f, [&](std::string_view r) {
      batched.Dispatch(r);
      const jv::RaView ra(r);
      // Every record is dispatched, but only the first RA record with data kind '7' gives the race
      // id; the empty() test keeps later races from replacing it.
      if (f.kind == "RA" && ra.Char(jv::Ra::DataKubun) == '7' && final.empty()) {
        final = std::string(ra.Span(jv::Ra::Year, jv::Ra::RaceNum));
      }
    });
  }
  batched.Finish();
  v.CloseStoreFiles();
  v.LoadCalendar();
  ASSERT_FALSE(final.empty());
  // The id begins with a four-digit year and then month and day, so substr(4, 4) of "20240106..."
  // gives "0106".
  ASSERT_TRUE(v.Screens().Call(DispRaceResultReq{RaceIdToRaceKey(final) + "00", final.substr(4, 4), "", {}},
                               OpenContext{v.RaceCardRoot, &p.window()}));
  test::Settle(p.window());
  const std::vector<TfmDsei*> results = test::ChildWindows<TfmDsei>(p.session());
  ASSERT_FALSE(results.empty());
  QAction* all = results.back()->findChild<QAction*>(QStringLiteral("mmDlogGroupAll"));
  ASSERT_NE(all, nullptr);
  // Each answer is set up before the step that opens its dialog, since a modal dialog would
  // otherwise hold the test. The inner one must be in place before the click on spbNextRange.
  test::AnswerModal<TfmSrDlog>([](TfmSrDlog* d) {
    test::AnswerModal<TfmDlogS1>([](TfmDlogS1* r) { r->reject(); });
    d->button("spbNextRange")->click();
  });
  all->trigger();
  test::Settle(p.window());
  const std::vector<TfmDlog*> lists = Lists(p);
  ASSERT_EQ(lists.size(), 1u);
  TfmDlog* w = lists.back();
  w->executeButton()->click();
  test::Settle(p.window());
  const std::vector<OS_UD>& rows = w->search().Rows;
  ASSERT_FALSE(rows.empty());
  // The owner and dump checks below read UmaGroup, which needs the group to be loaded.
  ASSERT_TRUE(w->search().GroupLoaded);

  w->spbMultiDispModeClick();
  test::Settle(p.window());
  auto* four = w->findChild<QTableView*>(QStringLiteral("dgDlog4"));
  ASSERT_NE(four, nullptr);
  EXPECT_TRUE(four->isVisible());
  EXPECT_EQ(four->model()->rowCount(), static_cast<int>(rows.size()));

  // Row 1 as the store holds it: the jockey and time of its runner record,
  // the owner of its horse record.
  const OS_UD& r = rows[0];
  // Jockey, time and status are wiped in a copy, so whatever stands there after LoadRaceRow was
  // read from the store and not carried over from the list.
  OS_UD stored = r;
  stored.OSKisi = KCRecord{};
  stored.OSTime = 0;
  stored.OSStatus = kRunNotLoaded;
  ASSERT_EQ(v.LoadRaceRow(stored, TrimBlanks(r.OSUma.UXCode.view())), 1);
  ASSERT_EQ(stored.OSStatus, kRunLoaded);
  const DlogGridShared& shared = w->listView()->shared();
  // Row 1 of the grid is rows[0]. The argument before it picks the cell: 2 for the one with jockey
  // and time, 1 for the horse's.
  const ThreeLineCell result =
      ThreeLineDataCell(shared.data, shared.state, *shared.source, GridBgColor(false), 2, 1);
  EXPECT_EQ(PartText(result, 1, 9), stored.OSKisi.KCName.str());
  EXPECT_EQ(PartText(result, 3, 0), TimeToText(stored.OSTime));
  const ThreeLineCell horse =
      ThreeLineDataCell(shared.data, shared.state, *shared.source, GridBgColor(false), 1, 1);
  const int entry = w->search().FindLastOfKey(r.OSUma.UXCode.view());
  // A negative index would turn into a huge one in the size_t cast below.
  ASSERT_GE(entry, 0);
  const std::string owner = w->search().UmaGroup[static_cast<size_t>(entry)].OwnerName;
  // With an empty owner the prefix comparison below would pass for any cell.
  EXPECT_FALSE(TrimBlanks(owner).empty());
  // Only the start of the part is compared, so text after the owner's name is allowed.
  EXPECT_EQ(PartText(horse, 1, 21).substr(0, owner.size()), owner);

  // Shift and the right button on "馬データ読込": each group horse's name,
  // two blanks and owner in the data dump.
  QString dump;
  // The dump is copied out while the dialog is open, because the test goes on only after it has
  // been rejected.
  test::AnswerModal<DataDumpDialog>([&dump](DataDumpDialog* d) {
    dump = d->view()->toPlainText();
    d->reject();
  });
  auto* readUma = w->findChild<QPushButton*>(QStringLiteral("spbReadUma"));
  ASSERT_NE(readUma, nullptr);
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(readUma->mapToGlobal(QPoint(5, 5))),
                    Qt::RightButton, Qt::RightButton, Qt::ShiftModifier);
  QApplication::sendEvent(readUma, &press);
  test::Settle(p.window());
  const TUList& first = w->search().UmaGroup.front();
  EXPECT_TRUE(dump.startsWith(ToQString(std::string(TrimBlanks(first.Entry.UXName.view())) + "  " + first.OwnerName)))
      << dump.toStdString();
  // One line break per horse: a group of three gives three, the last line included.
  EXPECT_EQ(dump.count(QLatin1Char('\n')), static_cast<int>(w->search().UmaGroup.size()));
  // Emptied rows let the windows close without their question.
  for (TfmDlog* l : Lists(p)) l->search().Rows.clear();
}

}  // namespace
}  // namespace zelq
