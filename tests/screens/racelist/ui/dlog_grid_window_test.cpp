// The race list's grids on the offscreen platform in a started program over
// a generated season: the race-day menu's winners link shows the stored
// results in the grids and their totals, the keys move, step the tabs and
// close, and a stored race mark reaches the rows.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabBar>
#include <QTableView>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "../../../app/ui/session_fixture.h"
#include "dlog_window_steps.h"
#include "app/function_keys.h"
#include "app/tvlm.h"
#include "devtools/season_generator.h"
#include "foundation/blank_text.h"
#include "foundation/column_widths.h"
#include "foundation/cp932.h"
#include "foundation/jv_layouts_race.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/ui/qt_text.h"
#include "register_screens.h"
#include "app/ini_file.h"
#include "foundation/file_system.h"
#include "screens/racelist/dlog_settings.h"
#include "screens/racelist/dlog_list_columns.h"
#include "screens/racelist/dlog_sum_columns.h"
#include "screens/racelist/ui/dlog_list_view.h"
#include "screens/racelist/ui/dlog_sum_view.h"
#include "screens/racelist/ui/dlog_totals.h"
#include "screens/racelist/ui/dlog_window.h"
#include "support/batched_records.h"
#include "userdata/marks_race.h"

namespace zelq {
namespace {

// What a winner's records hold: names, time and payouts.
struct Stored {
  std::string name, jockey, time;
  int win = 0, place = 0;
};

class DlogGridWindowTest : public test::SessionFixture {
 protected:
  // The season's final results stored through the store's writers; the
  // winners by runner id (16-character race id + horse number).
  static std::map<std::string, Stored> StoreSeason(TVLM& v) {
    const devtools::GeneratedSeason season = devtools::GenerateSeason(2024, {1, true});
    std::set<std::string> finals;
    std::map<std::string, Stored> winners;
    std::map<std::string, std::string> payouts;
    test::BatchedRecords batched(v);
    for (const devtools::JvDataFile& f : season.files) {
      if (f.kind != "RA" && f.kind != "SE" && f.kind != "HR" && f.kind != "KS") continue;
      devtools::ForEachRecord(f, [&](std::string_view r) {
        EXPECT_GE(batched.Dispatch(r), 1);
        if (f.kind == "RA" && jv::RaView(r).Char(jv::Ra::DataKubun) == '7') {
          finals.insert(std::string(jv::RaView(r).Span(jv::Ra::Year, jv::Ra::RaceNum)));
        } else if (f.kind == "HR") {
          payouts[std::string(jv::HrView(r).Span(jv::Hr::Year, jv::Hr::RaceNum))] = std::string(r);
        } else if (f.kind == "SE") {
          const jv::SeView se(r);
          if (se.Int(jv::Se::KakuteiJyuni) != 1) return;
          Stored w;
          w.name = std::string(TrimBlanks(se[jv::Se::Bamei]));
          w.jockey = std::string(TrimBlanks(se[jv::Se::KisyuRyakusyo]));
          w.time = std::string(se[jv::Se::Time]);
          winners[std::string(se.Span(jv::Se::Year, jv::Se::RaceNum)) + std::string(se[jv::Se::Umaban])] = w;
        }
      });
    }
    batched.Finish();
    v.LoadCalendar();
    std::map<std::string, Stored> out;
    for (auto& [id, w] : winners) {
      const std::string race = id.substr(0, 16);
      if (!finals.contains(race)) continue;
      const jv::HrView hr(payouts[race]);
      const int horse = std::stoi(id.substr(16));
      for (int i = 0; i < 3; ++i) {
        if (hr.Int(jv::Hr::PayTansyoKumi, i) == horse) w.win = hr.Int(jv::Hr::PayTansyoPay, i);
      }
      for (int i = 0; i < 5; ++i) {
        if (hr.Int(jv::Hr::PayFukusyoKumi, i) == horse) w.place = hr.Int(jv::Hr::PayFukusyoPay, i);
      }
      out[id] = w;
    }
    return out;
  }
  // The race-day menu of the season's last final day and its winners list.
  TfmDlog* OpenWinners(AppSession& s) {
    // The race-day menu once; its link again after that.
    if (s.window().findChild<QAction*>(QStringLiteral("mmDlog1")) == nullptr) {
      test::ChooseNextItem();
      s.window().findAction(QStringLiteral("mmDenma"))->trigger();
      test::Settle(s.window());
    }
    QAction* winners = s.window().findChild<QAction*>(QStringLiteral("mmDlog1"));
    if (winners == nullptr) return nullptr;
    winners->trigger();
    test::Settle(s.window());
    return test::NewestDlog(s);
  }
  static std::string Cell(TfmDlog* w, int tag, int column, int row) {
    DlogGridModel* m = w->listView()->model(tag);
    return FromQString(m->data(m->index(row, column), Qt::DisplayRole).toString());
  }
};

TEST_F(DlogGridWindowTest, TheWinnersListShowsStoredResultsAndTheirTotals) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  const std::map<std::string, Stored> winners = StoreSeason(s.vlm());
  TfmDlog* w = OpenWinners(s);
  ASSERT_NE(w, nullptr);
  const std::vector<OS_UD>& rows = w->search().Rows;
  ASSERT_FALSE(rows.empty());
  DlogListView* list = w->listView();
  EXPECT_EQ(list->tab(), 0);
  EXPECT_TRUE(list->grid(kListGridMain)->isVisibleTo(w));
  ASSERT_EQ(list->model(kListGridMain)->rowCount(), static_cast<int>(rows.size()));

  // Row 1: the left grid's name (item 5) and jockey (item 8), the main
  // grid's time (item 20), as the winner's records hold them.
  const OS_UD& first = rows[0];
  const std::string id = RaceKeyToRaceId(RunRaceKey(first), first.OSMonth.str() + first.OSDay.str()) +
                         first.OSUmaban.str();
  ASSERT_TRUE(winners.contains(id)) << id;
  const Stored& stored = winners.at(id);
  ASSERT_EQ(list->model(kListGridLeft)->ItemAt(5), 5);
  ASSERT_EQ(list->model(kListGridLeft)->ItemAt(8), 8);
  ASSERT_EQ(list->model(kListGridMain)->ItemAt(6), 20);
  const std::string name(TrimBlanks(Cell(w, kListGridLeft, 5, 0)));
  EXPECT_FALSE(name.empty());
  EXPECT_TRUE(stored.name.starts_with(name)) << SjisToUtf8(stored.name) << " / " << SjisToUtf8(name);
  EXPECT_EQ(TrimBlanks(Cell(w, kListGridLeft, 8, 0)), stored.jockey);
  EXPECT_EQ(Cell(w, kListGridMain, 6, 0), stored.time);

  // The "全" line: every row a winner, the payouts of the stored results.
  int64_t win = 0, place = 0;
  for (const OS_UD& r : rows) {
    const std::string rid = RaceKeyToRaceId(RunRaceKey(r), r.OSMonth.str() + r.OSDay.str()) + r.OSUmaban.str();
    ASSERT_TRUE(winners.contains(rid));
    win += winners.at(rid).win;
    place += winners.at(rid).place;
  }
  const int64_t n = static_cast<int64_t>(rows.size());
  const std::string expected = StrFormat("%5lld-    0-    0-    0-    0-    0/%5lld", static_cast<long long>(n),
                                         static_cast<long long>(n)) +
                               "(100.0%/100.0%/100.0%)" + StrFormat("%6lld", static_cast<long long>(win / n)) +
                               SJ(u8"円") + " /" + StrFormat("%5lld", static_cast<long long>(place / n)) + SJ(u8"円");
  EXPECT_EQ(FromQString(w->totals()->line(0)->text()), expected);
  EXPECT_EQ(w->TotalRuns, n);
  EXPECT_EQ(w->TotalWins, n);
  EXPECT_EQ(w->totals()->in3->text(), Q(u8"100.0%"));

  // A race mark stored for the first row's race reaches its rows.
  const std::string mark = std::string("03") + SJ(u8"勝負");
  ASSERT_TRUE(SetRaceMark(RunRaceKey(first), mark, 2, true));
  EXPECT_EQ(w->search().Rows[0].OSRaceMark[1], mark);
}

TEST_F(DlogGridWindowTest, KeysMoveStepTheTabsAndClose) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  StoreSeason(s.vlm());
  TfmDlog* w = OpenWinners(s);
  ASSERT_NE(w, nullptr);
  TVLM& v = s.vlm();
  DlogListView* list = w->listView();

  // The keys without labels do nothing.
  for (const auto& [row, key] : {std::pair{FunctionKeyGuide::Row::kNone, 10}, {FunctionKeyGuide::Row::kShift, 9},
                                 {FunctionKeyGuide::Row::kShift, 10}, {FunctionKeyGuide::Row::kShift, 12}}) {
    EXPECT_EQ(v.FunctionKeys.Label(row, key), "");
  }
  const size_t said = messenger_.texts().size();
  for (int code : {10, 29, 30, 32}) w->FunctionKey(code);
  EXPECT_EQ(messenger_.texts().size(), said);

  // Right from the left grid's last column goes to the main grid's first.
  QTableView* left = list->grid(kListGridLeft);
  QTableView* main = list->grid(kListGridMain);
  const int last = left->model()->columnCount() - 1;
  left->setFocus();
  left->setCurrentIndex(left->model()->index(1, last));
  Press(left, Qt::Key_Right);
  EXPECT_EQ(main->currentIndex().row(), 1);
  EXPECT_EQ(main->currentIndex().column(), 0);
  Press(main, Qt::Key_Left);
  EXPECT_EQ(left->currentIndex().column(), last);

  // Space steps the tabs; Shift+Space from the first wraps to the last.
  Press(main, Qt::Key_Space);
  EXPECT_EQ(list->tab(), 1);
  EXPECT_FALSE(list->leftPanel()->isVisibleTo(w));
  EXPECT_EQ(list->model(kListGridMain)->ItemAt(0), 97);
  Press(main, Qt::Key_Space, Qt::ShiftModifier);
  Press(main, Qt::Key_Space, Qt::ShiftModifier);
  EXPECT_EQ(list->tab(), kListTabCount - 1);
  Press(main, Qt::Key_Space);
  EXPECT_EQ(list->tab(), 0);

  // Esc first collapses a selection of several cells, then closes.
  main->selectionModel()->select(QItemSelection(main->model()->index(0, 0), main->model()->index(1, 2)),
                                 QItemSelectionModel::ClearAndSelect);
  Press(main, Qt::Key_Escape);
  EXPECT_EQ(main->selectionModel()->selectedIndexes().size(), 1);
  EXPECT_EQ(test::NewestDlog(s), w);
  Press(main, Qt::Key_Escape);
  test::Settle(s.window());
  EXPECT_EQ(test::NewestDlog(s), nullptr);
}

TEST_F(DlogGridWindowTest, AUserTabKeepsAHiddenColumnAndItsTitle) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  StoreSeason(s.vlm());
  TfmDlog* w = OpenWinners(s);
  ASSERT_NE(w, nullptr);
  DlogListView* list = w->listView();
  constexpr int kStar3 = kListFirstUserTab + 2;
  list->tabs()->setCurrentIndex(kStar3);
  QTableView* main = list->grid(kListGridMain);
  // ★３ by default: Ｍ, 日付, 開催, レース名, 馬名S, ...
  ASSERT_EQ(list->model(kListGridMain)->ItemAt(4), 66);
  const QRect cell = main->visualRect(main->model()->index(0, 4));
  QMouseEvent press(QEvent::MouseButtonPress, cell.center(), main->viewport()->mapToGlobal(cell.center()),
                    Qt::RightButton, Qt::RightButton, Qt::NoModifier);
  QApplication::sendEvent(main->viewport(), &press);
  QMenu* popup = w->listPopup();
  emit popup->aboutToShow();
  popup->findChild<QAction*>(QStringLiteral("pmLogUnvisibleThis"))->trigger();
  EXPECT_NE(list->model(kListGridMain)->ItemAt(4), 66);
  // The tab's new title.
  test::AnswerModal<QDialog>([](QDialog* d) {
    d->findChild<QLineEdit*>(QStringLiteral("edInput"))->setText(QStringLiteral("abc"));
    d->accept();
  });
  popup->findChild<QAction*>(QStringLiteral("pmChangeLogTabTitle"))->trigger();
  test::Settle(s.window());
  EXPECT_EQ(list->tabs()->tabText(kStar3), Q(u8"★abc"));
  EXPECT_TRUE(w->close());
  test::Settle(s.window());

  // Open again: the tab, the layout and the title are kept.
  TfmDlog* again = OpenWinners(s);
  ASSERT_NE(again, nullptr);
  ASSERT_NE(again, w);
  DlogListView* list2 = again->listView();
  EXPECT_EQ(list2->tab(), kStar3);
  EXPECT_EQ(list2->tabs()->tabText(kStar3), Q(u8"★abc"));
  const std::vector<int>& items = list2->columns().main;
  EXPECT_EQ(std::find(items.begin(), items.end(), 66), items.end());
  ASSERT_EQ(list2->model(kListGridMain)->ItemAt(1), 1);
  const OS_UD& first = again->search().Rows[0];
  EXPECT_EQ(Cell(again, kListGridMain, 1, 0), RunDate6(first));
  TVLM& v = s.vlm();
  const std::string race = RaceKeyToRaceId(RunRaceKey(first), first.OSMonth.str() + first.OSDay.str());
  EXPECT_EQ(RunDate6(first), race.substr(2, 6));
  EXPECT_EQ(std::string(jv::RaView(v.GetJraRaceData(RunRaceKey(first), 0)).Span(jv::Ra::Year, jv::Ra::MonthDay))
                .substr(2),
            RunDate6(first));
  // The settings file holds the layout and the title.
  ASSERT_TRUE(v.SaveIniFile());
  IniFile ini;
  ASSERT_TRUE(ini.Load(v.files(), SjisToPath(v.IniFilePath())));
  const std::string layout = ini.ReadString("DLOG", "DispLogFlags3", "");
  EXPECT_NE(layout.find("066"), std::string::npos) << layout;
  EXPECT_EQ(ini.ReadString("DLOG", "LogTabTitle3", ""), "abc");
}

// A column width dragged on "馬データ" is kept only when the button comes up
// near the grid's top; a far release leaves the stored widths as they were.
TEST_F(DlogGridWindowTest, AWidthIsKeptOnlyWhenReleasedNearTheTitleRow) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  StoreSeason(s.vlm());
  TfmDlog* w = OpenWinners(s);
  ASSERT_NE(w, nullptr);
  DlogListView* list = w->listView();
  constexpr int kUmaData = 5;
  list->tabs()->setCurrentIndex(kUmaData);
  const std::vector<int>& items = list->columns().main;
  const auto owner = std::find(items.begin(), items.end(), 57);
  ASSERT_NE(owner, items.end());
  const int column = static_cast<int>(owner - items.begin());
  QTableView* main = list->grid(kListGridMain);
  QHeaderView* header = main->horizontalHeader();
  const int wide = list->StandardWidth(57) + 37;
  // Room for the wider column when the widths are laid out again.
  w->resize(1400, 800);
  test::Settle(s.window());
  ASSERT_GT(main->viewport()->width() - 2, wide);
  main->setColumnWidth(column, wide);
  const std::string key = ListWidthKey(kUmaData, 57);
  auto release = [&](int y) {
    const QPoint at(header->sectionViewportPosition(column) + 2, y);
    QMouseEvent up(QEvent::MouseButtonRelease, at, header->viewport()->mapToGlobal(at), Qt::LeftButton,
                   Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(header->viewport(), &up);
  };
  release(header->height() * 8);
  EXPECT_EQ(GetColWidth(key, 1000), 0);
  release(header->height() / 2);
  EXPECT_EQ(GetColWidth(key, 1000), wide);
  // The tab's widths come back on the next layout.
  list->tabs()->setCurrentIndex(0);
  list->tabs()->setCurrentIndex(kUmaData);
  EXPECT_EQ(main->columnWidth(column), wide);
}

// "この★タブの名前を変更する" of the summary grid renames the user summary
// tab and the copy menu's item; cancel and the fixed tabs change nothing.
TEST_F(DlogGridWindowTest, ASummaryUserTabTakesANewTitle) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  StoreSeason(s.vlm());
  TfmDlog* w = OpenWinners(s);
  ASSERT_NE(w, nullptr);
  DlogSumView* view = w->sumView();
  QTabBar* tabs = view->tabs();
  auto* rename = view->findChild<QAction*>(QStringLiteral("pmChangeSumTabTitle"));
  ASSERT_NE(rename, nullptr);
  EXPECT_EQ(rename->text(), Q(u8"この★タブの名前を変更する"));
  auto* copy2 = view->findChild<QAction*>(QStringLiteral("pmCopyItemOrder2"));
  ASSERT_NE(copy2, nullptr);

  // A fixed tab asks nothing.
  tabs->setCurrentIndex(0);
  rename->trigger();
  EXPECT_EQ(DlogSettings().SumTabTitle[1], "");

  constexpr int kStar2 = kSumFirstUserTab + 1;
  tabs->setCurrentIndex(kStar2);
  EXPECT_EQ(tabs->tabText(kStar2), Q(u8"★２"));
  std::string shown;
  test::AnswerModal<QDialog>([&shown](QDialog* d) {
    auto* edit = d->findChild<QLineEdit*>(QStringLiteral("edInput"));
    shown = FromQString(edit->text());
    edit->setText(QStringLiteral("  xyz  "));
    d->accept();
  });
  rename->trigger();
  test::Settle(s.window());
  EXPECT_EQ(shown, SJ(u8"２"));
  EXPECT_EQ(DlogSettings().SumTabTitle[1], "xyz");
  EXPECT_EQ(tabs->tabText(kStar2), Q(u8"★xyz"));
  EXPECT_EQ(copy2->text(), Q(u8"★xyz"));
  // The list's tab of the same number keeps its own title.
  EXPECT_EQ(w->listView()->tabs()->tabText(kListFirstUserTab + 1), Q(u8"★２"));

  // Cancel keeps the title.
  test::AnswerModal<QDialog>([](QDialog* d) {
    d->findChild<QLineEdit*>(QStringLiteral("edInput"))->setText(QStringLiteral("other"));
    d->reject();
  });
  rename->trigger();
  test::Settle(s.window());
  EXPECT_EQ(tabs->tabText(kStar2), Q(u8"★xyz"));

  // The settings file holds it.
  TVLM& v = s.vlm();
  ASSERT_TRUE(v.SaveIniFile());
  IniFile ini;
  ASSERT_TRUE(ini.Load(v.files(), SjisToPath(v.IniFilePath())));
  EXPECT_EQ(ini.ReadString("DLOG", "SumTabTitle2", ""), "xyz");
}

}  // namespace
}  // namespace zelq
