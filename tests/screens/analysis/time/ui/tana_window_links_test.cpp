// The time analysis's commands in the started program over the stored
// meeting of tests/support/tana_meeting_fixture.h: the pop-up menu of a
// selection, a race mark chosen by double click, a race's results by Enter,
// an external index of the settings, a screen-image CSV through the file
// chooser, and the race list's Shift+F7 handing its races over.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QMdiArea>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "app/ui/session_fixture.h"
#include "app/ui/started_program.h"
#include "foundation/clipboard.h"
#include "foundation/cp932.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/ui/qt_text.h"
#include "screens/analysis/time/tana_settings.h"
#include "screens/analysis/time/ui/tana_window.h"
#include "screens/racelist/ui/dlog_window.h"
#include "screens/results/race/ui/results_window.h"
#include "store/race_fixtures.h"
#include "support/fake_common_dialogs.h"
#include "support/tana_meeting_fixture.h"
#include "support/temp_dir.h"
#include "userdata/marks_race.h"
#include "userdata/marks_state.h"
#include "userdata/ui/race_mark_dialog.h"

namespace zelq {
namespace {

TfmTANA* LatestTana(test::StartedProgram& p) {
  TfmTANA* found = nullptr;
  for (QMdiSubWindow* sub : p.window().mdiArea()->subWindowList()) {
    if (auto* w = qobject_cast<TfmTANA*>(sub)) found = w;
  }
  return found;
}

using test::PressKey;

int ColumnOfItem(TfmTANA* w, int item) {
  const std::vector<int>& items = w->list().Columns.items;
  for (size_t c = 0; c < items.size(); ++c) {
    if (items[c] == item) return static_cast<int>(c);
  }
  return -1;
}

// The time analysis of the meeting as the card of day 1 race 3 (turf 1700 m) asks it,
// on ★1 with 順位, 日付, 頭, 1着ﾀｲﾑ, 後3F, R印1.
TfmTANA* OpenOnUserTab(test::StartedProgram& p) {
  test::StoreTanaMeeting();
  TanaSettings().DispFieldFlag = {};
  TanaSettings().DispFieldFlag[0] = "141100105106121132";
  TanaSettings().SetTab(kTanaFixedTabs);
  TVLM& v = p.vlm();
  EXPECT_TRUE(v.Screens().Call(DispMeetingTimeAnalysisReq{test::TanaRaceKey(1, 3), 1700, false},
                               OpenContext{v.RaceCardRoot, &p.window()}));
  test::Settle(p.window());
  TfmTANA* w = LatestTana(p);
  if (w == nullptr) return nullptr;
  EXPECT_EQ(w->rows().ShownRows.size(), 1u);
  EXPECT_EQ(w->list().Columns.items, (std::vector<int>{41, 0, 5, 6, 21, 32}));
  return w;
}

TEST(TfmTanaLinksWindowTest, PopupMarksResultsAndAnExternalIndex) {
  test::StartedProgram p;
  TfmTANA* w = OpenOnUserTab(p);
  ASSERT_NE(w, nullptr);
  QTableView* grid = w->listGrid();

  // A right click on a selection of several cells: only the range commands.
  grid->selectionModel()->select(
      QItemSelection(grid->model()->index(0, 1), grid->model()->index(0, 3)),
      QItemSelectionModel::ClearAndSelect);
  const QPoint at = grid->visualRect(grid->model()->index(0, 2)).center();
  emit grid->customContextMenuRequested(at);
  QApplication::processEvents();
  int shown = 0;
  for (QAction* a : w->listPopup()->actions()) {
    if (a->isSeparator() || !a->isVisible()) continue;
    ++shown;
    EXPECT_TRUE(a->objectName().startsWith(QStringLiteral("pmRange")))
        << a->objectName().toStdString();
  }
  EXPECT_EQ(shown, 10);
  w->listPopup()->close();
  grid->clearSelection();

  // A double click on "R印1": the chooser's second mark is stored for the race.
  const int markCol = ColumnOfItem(w, 32);
  ASSERT_GE(markCol, 0);
  test::AnswerModal<RaceMarkDialog>([](RaceMarkDialog* d) {
    d->markList()->setCurrentRow(1);
    d->findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
  });
  const QModelIndex mark = grid->model()->index(0, markCol);
  grid->setCurrentIndex(mark);
  emit grid->doubleClicked(mark);
  test::Settle(p.window());
  const std::string stored = GetRaceMark(test::TanaRaceKey(1, 3), 1);
  EXPECT_EQ(stored.substr(2), p.vlm().Mark.RaceMarks.substr(4, 4));
  EXPECT_EQ(grid->model()->index(0, markCol).data().toString(), ToQString(stored.substr(2, 4)));

  // Enter on "1着ﾀｲﾑ": the race's results.
  const int timeCol = ColumnOfItem(w, 6);
  grid->setCurrentIndex(grid->model()->index(0, timeCol));
  PressKey(grid, Qt::Key_Return);
  test::Settle(p.window());
  bool results = false;
  for (TfmDsei* r : p.window().findChildren<TfmDsei*>())
    results = results || r->screen().shownKey().substr(0, 8) == test::TanaRaceKey(1, 3);
  EXPECT_TRUE(results);

  // An external index defined in the settings: its item in the menu, then loaded.
  Marks().ExtIndexList = {"Speed,%FD/EXT/tana.txt,0,0,1,0,0"};
  std::filesystem::create_directories(SjisToPath(p.vlm().VelmorDir + "EXT"));
  std::ofstream(SjisToPath(p.vlm().VelmorDir + "EXT/tana.txt"), std::ios::binary)
      << test::TanaRaceKey(1, 3) << ",31,32,33,34,35,36,37,38\r\n";
  emit w->extIndexMenu()->aboutToShow();
  QAction* load = w->extIndexMenu()->findChild<QAction*>(QStringLiteral("mmLoadIndex_0"));
  ASSERT_NE(load, nullptr);
  EXPECT_EQ(load->text(), Q(u8"【Speed】 を読み込む"));
  load->trigger();
  EXPECT_TRUE(w->ext().Loaded());
  EXPECT_EQ(w->ext().ExtTitle, "Speed");
  EXPECT_EQ(w->rows().ShownRows[0]->ExtValue, 31);
  EXPECT_EQ(w->rows().ShownRows[0]->ExtRank, 8);

  w->rows().ClearAllRows();
  w->close();
  test::Settle(p.window());
}

TEST(TfmTanaLinksWindowTest, TheScreenImageCsvThroughTheFileChooser) {
  test::StartedProgram p;
  TfmTANA* w = OpenOnUserTab(p);
  ASSERT_NE(w, nullptr);
  const std::string file = p.vlm().VelmorDir + "TANA.CSV";
  test::FakeCommonDialogs dialogs;
  dialogs.onFile = [file](const FileChooserRequest&) { return file; };
  PressKey(w->listGrid(), Qt::Key_F8);
  QAction* item = w->outputMenu()->findChild<QAction*>(QStringLiteral("N3CSV1"));
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->text(), Q(u8"&5 : 当距離のみ  ★画面イメージ(CSV形式)"));
  w->outputMenu()->close();
  item->trigger();
  test::Settle(p.window());
  // Written from the layout by hand: day 1 race 3, 8 runners, 1023 tenths,
  // the last three laps 11.8 11.7 11.5.
  const std::string expected =
      SJ(u8"順位,日付,頭数,1着ﾀｲﾑ,後3F,R印1") + "\r\n" + "1,\"2024. 8. 3\",8,1.42.3,35.0,\r\n";
  EXPECT_EQ(test::ReadAll(SjisToPath(file)), expected);

  // "[設定]  項目名を付加する(CSV形式)" of the screen image: stored, the menu again.
  QAction* names = w->outputMenu()->findChild<QAction*>(QStringLiteral("pmCsvOutAddName"));
  ASSERT_TRUE(names->isChecked());
  names->trigger();
  test::Settle(p.window());
  EXPECT_FALSE(TanaSettings().ImageCsvNames());
  EXPECT_TRUE(TanaSettings().CsvNames());
  EXPECT_TRUE(w->outputMenu()->isVisible());
  w->outputMenu()->close();
  TanaSettings().SetImageCsvNames(true);

  // "選択範囲をクリップボードにコピー(CSV/エクセル用)": tabs, CR LF kept.
  QTableView* grid = w->listGrid();
  grid->selectionModel()->select(
      QItemSelection(grid->model()->index(0, 1), grid->model()->index(0, 3)),
      QItemSelectionModel::ClearAndSelect);
  w->listPopup()->findChild<QAction*>(QStringLiteral("pmRangeCopyExcel"))->trigger();
  std::string copied;
  ClipboardText(&copied);
  EXPECT_EQ(copied, SJ(u8"日付\t頭数\t1着ﾀｲﾑ") + "\r\n\"2024. 8. 3\"\t8\t1.42.3\r\n");
  w->rows().ClearAllRows();
  w->close();
  test::Settle(p.window());
}

TEST(TfmTanaLinksWindowTest, ShiftF7OfARaceListHandsItsRacesOver) {
  test::StartedProgram p(true, {2024, 9, 1, 10, 0, 0, 0});  // after the meeting
  test::StoreTanaMeeting();
  TVLM& v = p.vlm();
  // The race list lists races with their payouts.
  for (const int race : {1, 3})
    ASSERT_TRUE(v.EntJvHR(test::HrRecord(test::TanaRaceId(1, race), '7', "20240810"), true));
  v.CloseStoreFiles();
  const std::string keys = test::TanaRaceKey(1, 1) + "\r\n" + test::TanaRaceKey(1, 3) + "\r\n";
  ASSERT_TRUE(v.Screens().Call(DispRaceListDlogReq{keys, {}, {}},
                               OpenContext{v.RaceCardRoot, &p.window()}));
  test::Settle(p.window());
  TfmDlog* list = nullptr;
  for (QMdiSubWindow* sub : p.window().mdiArea()->subWindowList()) {
    if (auto* d = qobject_cast<TfmDlog*>(sub)) list = d;
  }
  ASSERT_NE(list, nullptr);
  QTableView* grid = list->findChild<QTableView*>(QStringLiteral("dgDlog2"));
  ASSERT_NE(grid, nullptr);
  ASSERT_FALSE(list->search().Rows.empty());
  PressKey(grid, Qt::Key_F7, Qt::ShiftModifier);
  test::Settle(p.window());
  TfmTANA* w = LatestTana(p);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), Q(u8"タイム分析(レース)"));
  std::vector<std::string> races;
  for (const auto& r : w->rows().AllRows) races.push_back(r->RaceKey);
  std::sort(races.begin(), races.end());
  EXPECT_EQ(races, (std::vector<std::string>{test::TanaRaceKey(1, 1), test::TanaRaceKey(1, 3)}));
  w->rows().ClearAllRows();
  w->close();
  list->close();
  test::Settle(p.window());
}

}  // namespace
}  // namespace zelq
