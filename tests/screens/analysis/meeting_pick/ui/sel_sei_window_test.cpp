// The meeting selection "開催成績選択" in the started program over the races
// of a generated season, asked as every caller asks it (SelectMeetings): cells
// double-clicked, "春" and "リセット", a list file read, "選択完了" and the
// year kept; cancelling, the keys, the view mode and the stored switches.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableWidget>
#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "app/open_screens.h"
#include "app/tvlm.h"
#include "app/ui/session_fixture.h"
#include "app/ui/started_program.h"
#include "devtools/season_generator.h"
#include "foundation/cp932.h"
#include "foundation/meeting_season.h"
#include "foundation/screen_scale.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "screens/analysis/meeting_pick/sel_sei_list_file.h"
#include "screens/analysis/meeting_pick/ui/sel_sei_window.h"
#include "support/batched_records.h"
#include "support/fake_common_dialogs.h"

namespace zelq {
namespace {

// The races of a whole season: its calendar and results race files are all
// the dialog reads.
void RegisterSelSeiSeason(TVLM& v) {
  const devtools::GeneratedSeason season =
      devtools::GenerateSeason(2024, devtools::SeasonOptions{});
  // A season that was generated with a problem would make every later check meaningless, so its
  // message must be empty.
  ASSERT_EQ(season.problem, "");
  test::BatchedRecords batched(v);
  for (const devtools::JvDataFile& f : season.files) {
    if (f.kind == "RA")
      devtools::ForEachRecord(f, [&](std::string_view r) { batched.Dispatch(r); });
  }
  // The order counts: the batch is finished and the store files are closed before the calendar is
  // loaded from them.
  batched.Finish();
  v.CloseStoreFiles();
  v.LoadCalendar();
}

// One meeting cell of a year grid, with the key the form uses for it. The row counts from 0 and
// the column is the meeting number.
struct SelSeiCell {
  int row = -1, col = -1;
  std::string key;
};

// The meetings the 2024 grid holds, in grid order.
std::vector<SelSeiCell> SelSeiMeetings2024() {
  // A form of its own finds the meetings, so the tests need not know which ones the generator
  // made. ClearSelection fills its grids for the year set.
  SelSeiForm f;
  f.SelYear = 2024;
  f.ClearSelection();
  std::vector<SelSeiCell> cells;
  for (int r = 0; r < kSelSeiCourses; ++r) {
    for (int c = 1; c <= kSelSeiMeetings; ++c) {
      // The key takes the racecourse number, which is one more than the row.
      if (!f.Grids[0].State(r, c).empty()) cells.push_back({r, c, KaisaiSelKey(2024, r + 1, c)});
    }
  }
  return cells;
}

void SelSeiMouse(QTableWidget* t, int row, int col, QEvent::Type type) {
  // An item view gets its mouse events through its viewport, and visualRect is in viewport
  // coordinates, so position and receiver both have to be the viewport's.
  const QPointF at = t->visualRect(t->model()->index(row, col)).center();
  // Qt reports the buttons still held after the event, so a release carries none while a press
  // carries the left one.
  const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent e(type, at, t->viewport()->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
  QApplication::sendEvent(t->viewport(), &e);
}

void SelSeiDoubleClick(QTableWidget* t, int row, int col) {
  // Qt delivers a double click as press, release, double click, release. The first press matters
  // because the form toggles only a cell that was pressed.
  SelSeiMouse(t, row, col, QEvent::MouseButtonPress);
  SelSeiMouse(t, row, col, QEvent::MouseButtonRelease);
  SelSeiMouse(t, row, col, QEvent::MouseButtonDblClick);
  SelSeiMouse(t, row, col, QEvent::MouseButtonRelease);
}

void SelSeiKey(QWidget* w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QKeyEvent down(QEvent::KeyPress, key, mods);
  QApplication::sendEvent(w, &down);
}

TEST(SelSeiWindowTest, AddModeChoosesByCellSeasonAndListFileAndKeepsTheYear) {
  test::StartedProgram p;
  RegisterSelSeiSeason(p.vlm());
  const std::vector<SelSeiCell> all = SelSeiMeetings2024();
  ASSERT_GE(all.size(), 4u);
  const SelSeiCell held = all[0], b = all[1], c = all[2];
  std::vector<std::string> spring;
  // The expected season list leaves out the held meeting, which the button must not take.
  for (const SelSeiCell& m : all) {
    if (m.key != held.key && MeetingSeason(SelSeiFirstDayKey(m.key), "") == 1)
      spring.push_back(m.key);
  }
  ASSERT_FALSE(spring.empty());
  const std::filesystem::path list = p.dir() / "meetings.txt";
  // A comment, the held meeting and an indented free one: reading this file may add only the last.
  std::ofstream(list, std::ios::binary) << "; list\r\n"
                                        << MeetingListLine(held.key) << "\r\n"
                                        << "  " << MeetingListLine(c.key) << "\r\n";
  test::FakeCommonDialogs dialogs;
  dialogs.onFile = [&list](const FileChooserRequest&) { return PathToSjis(list); };
  // The dialog opens on the year kept here, so the spin box must start at 2024 with 2023 beside
  // it.
  p.vlm().SelSeiYear = 2024;

  std::vector<std::string> afterSpring;
  // The answer is set up before SelectMeetings, which blocks until the dialog closes; the lambda
  // runs while it is open.
  test::AnswerModal<TfmSelSei>([&](TfmSelSei* d) {
    EXPECT_EQ(d->windowTitle(), Q(u8"開催成績選択"));
    EXPECT_EQ(d->yearBox()->value(), 2024);
    EXPECT_EQ(d->secondYearLabel()->text(), Q(u8"2023年"));
    EXPECT_EQ(d->countLabel()->text(), Q(u8"既選択数 1/追加 0"));
    QTableWidget* g = d->yearGrid(0);
    // The held meeting stays as it is.
    SelSeiDoubleClick(g, held.row, held.col);
    EXPECT_EQ(d->form().Grids[0].State(held.row, held.col), "2");
    SelSeiDoubleClick(g, b.row, b.col);
    // A double click adds a free meeting, and the second one below takes it away again.
    EXPECT_EQ(d->form().SelList, std::vector<std::string>{b.key});
    EXPECT_EQ(d->countLabel()->text(), Q(u8"既選択数 1/追加 1"));
    EXPECT_FALSE(d->infoLabel()->text().isEmpty());
    SelSeiDoubleClick(g, b.row, b.col);
    EXPECT_TRUE(d->form().SelList.empty());
    EXPECT_EQ(d->listPanel()->currentIndex(), 1);  // the held meeting is listed
    d->button(QStringLiteral("btnSpring1"))->click();
    // Saved because the reset that follows empties the list; it is compared, sorted, after the
    // dialog has closed.
    afterSpring = d->form().SelList;
    d->button(QStringLiteral("btnReset1"))->click();
    EXPECT_TRUE(d->form().SelList.empty());
    d->button(QStringLiteral("btnListIn"))->click();
    // The held meeting's line is refused, so only the third line of the file arrives.
    EXPECT_EQ(d->form().SelList, std::vector<std::string>{c.key});
    EXPECT_EQ(d->form().Grids[0].State(c.row, c.col), "1");
    // Enter on a cell after a press on it acts as a double click.
    SelSeiMouse(g, b.row, b.col, QEvent::MouseButtonPress);
    SelSeiMouse(g, b.row, b.col, QEvent::MouseButtonRelease);
    // This chooses the second cell again, so two meetings are selected when the dialog is
    // finished.
    SelSeiKey(g, Qt::Key_Return);
    // Changing the year must keep the choices made in 2024: both keys are expected in the result.
    d->yearBox()->setValue(2023);
    EXPECT_EQ(d->secondYearLabel()->text(), Q(u8"2022年"));
    d->button(QStringLiteral("btnDone"))->click();
  });
  const MeetingSelection got =
      SelectMeetings(kSelectMeetingsAdd, {held.key}, OpenContext{0, &p.window()});
  test::Settle(p.window());
  std::sort(afterSpring.begin(), afterSpring.end());
  std::sort(spring.begin(), spring.end());
  EXPECT_EQ(afterSpring, spring);
  EXPECT_TRUE(got.done);
  // The result holds only the added meetings, in sorted order; the held one is not returned.
  std::vector<std::string> expected = {b.key, c.key};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(got.keys, expected);
  // The year left in the box is kept in the program, not the year the dialog was opened with.
  EXPECT_EQ(p.vlm().SelSeiYear, 2023);
  ASSERT_EQ(dialogs.files.size(), 1u);
  EXPECT_EQ(dialogs.files[0].title, SJ(u8"開催リストファイル選択"));
}

TEST(SelSeiWindowTest, CancelEscAndTheCloseBoxReturnNothingEvenInEditMode) {
  test::StartedProgram p;
  RegisterSelSeiSeason(p.vlm());
  const std::vector<SelSeiCell> all = SelSeiMeetings2024();
  ASSERT_GE(all.size(), 2u);
  p.vlm().SelSeiYear = 2024;
  const std::vector<std::string> preset = {all[0].key};
  // The ways are the cancel button, Esc and the window's close box; each opens a new dialog with
  // the same preset.
  for (int way = 0; way < 3; ++way) {
    test::AnswerModal<TfmSelSei>([&](TfmSelSei* d) {
      EXPECT_EQ(d->form().Grids[0].State(all[0].row, all[0].col), "1");
      SelSeiDoubleClick(d->yearGrid(0), all[1].row, all[1].col);
      // A change is made before leaving, so the empty result shows that both the preset and the
      // addition are dropped.
      EXPECT_EQ(d->form().SelList.size(), 2u);
      if (way == 0) {
        d->button(QStringLiteral("btnCancel"))->click();
      } else if (way == 1) {
        // The first Esc only goes to "ｷｬﾝｾﾙ".
        SelSeiKey(d, Qt::Key_Escape);
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(d->focusWidget(), d->button(QStringLiteral("btnCancel")));
        // The focus now sits on the cancel button, so this second Esc closes the dialog.
        SelSeiKey(d, Qt::Key_Escape);
      } else {
        d->close();
      }
    });
    const MeetingSelection got =
        SelectMeetings(kSelectMeetingsEdit, preset, OpenContext{0, &p.window()});
    test::Settle(p.window());
    // A default selection is what the caller gets, so it must not read the result as an edit that
    // removed all meetings.
    EXPECT_EQ(got, MeetingSelection{}) << way;
  }
  // View mode: only the list and its "OK"; nothing comes back.
  test::AnswerModal<TfmSelSei>([&](TfmSelSei* d) {
    EXPECT_FALSE(d->yearGrid(0)->isVisible());
    EXPECT_TRUE(d->button(QStringLiteral("btnOK"))->isVisible());
    EXPECT_EQ(d->countLabel()->text(), Q(u8"選択開催数 2"));
    d->button(QStringLiteral("btnOK"))->click();
  });
  // View mode ends with "OK", yet the keys shown are not handed back as a selection.
  EXPECT_EQ(
      SelectMeetings(kSelectMeetingsView, {all[0].key, all[1].key}, OpenContext{0, &p.window()}),
      MeetingSelection{});
  test::Settle(p.window());
}

TEST(SelSeiWindowTest, ADroppedListFileIsReadTheFirstOnly) {
  test::StartedProgram p;
  RegisterSelSeiSeason(p.vlm());
  const std::vector<SelSeiCell> all = SelSeiMeetings2024();
  ASSERT_GE(all.size(), 2u);
  const std::filesystem::path first = p.dir() / "a.txt", second = p.dir() / "b.txt";
  std::ofstream(first, std::ios::binary) << MeetingListLine(all[0].key) << "\r\n";
  std::ofstream(second, std::ios::binary) << MeetingListLine(all[1].key) << "\r\n";
  TfmSelSei d(&p.window());
  d.form().SelYear = 2024;
  // The year was changed directly in the form, so the grids are rebuilt before the drop.
  d.ClearSelection();
  // Both files name a valid meeting, so the second one missing from the list can only mean that
  // its file was not read.
  d.DropFiles({PathToSjis(first), PathToSjis(second)});
  EXPECT_EQ(d.form().SelList, std::vector<std::string>{all[0].key});
  EXPECT_EQ(d.form().Grids[0].State(all[0].row, all[0].col), "1");
  EXPECT_EQ(d.countLabel()->text(), Q(u8"既選択数 0/追加 1"));
}

TEST(SelSeiWindowTest, TheEnlargementAndTheSeasonColoursComeBackFromTheSettingsFile) {
  test::StartedProgram p;
  {
    // The inner scope destroys the dialog before the program restarts.
    TfmSelSei d(&p.window());
    EXPECT_EQ(d.yearGrid(0)->size(), QSize(kSelSeiGridWidth, kSelSeiGridHeight));
    // The sizes 239 x 251 below hold only for an enlargement of 130 percent, so this is checked
    // first.
    ASSERT_EQ(GetLargeScalePercent(), 130);
    d.largeBox()->setChecked(true);
    EXPECT_EQ(d.percent(), 130);
    // The box acts at once and on both grids, not only when the dialog is next opened.
    EXPECT_EQ(d.yearGrid(0)->size(), QSize(239, 251));
    EXPECT_EQ(d.yearGrid(1)->size(), QSize(239, 251));
    d.seasonBox()->setChecked(true);
  }
  p.Restart();
  {
    TfmSelSei d(&p.window());
    EXPECT_TRUE(d.largeBox()->isChecked());
    EXPECT_TRUE(d.seasonBox()->isChecked());
    EXPECT_EQ(d.yearGrid(0)->size(), QSize(239, 251));
    // Both switches go back off here, and the second restart then shows that the off state is
    // stored too; testing only the on state would miss a switch that is never cleared.
    d.largeBox()->setChecked(false);
    EXPECT_EQ(d.yearGrid(0)->size(), QSize(kSelSeiGridWidth, kSelSeiGridHeight));
    d.seasonBox()->setChecked(false);
  }
  p.Restart();
  TfmSelSei d(&p.window());
  EXPECT_FALSE(d.largeBox()->isChecked());
  EXPECT_FALSE(d.seasonBox()->isChecked());
}

}  // namespace
}  // namespace zelq
