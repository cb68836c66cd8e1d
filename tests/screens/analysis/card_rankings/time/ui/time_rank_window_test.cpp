// The time ranking of a race card in a started program: F6 on the card
// opens it under the card's node with each runner's runs that pass the
// opening conditions, F6 in it steps to the final-time ranking, F6 on the
// card again brings it to the front, Escape closes it, and "中断" in the
// first load's wait window closes it too.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QFont>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <cstdlib>
#include <filesystem>

#include "../../../../../app/ui/session_fixture.h"
#include "../../../../../app/ui/started_program.h"
#include "../../../../../app/ui/window_fit.h"
#include "app/race_day_openers.h"
#include "app/tvlm.h"
#include "app/ui/wait_window.h"
#include "devtools/season_span.h"
#include "devtools/season_standard_times.h"
#include "foundation/course_flags.h"
#include "foundation/cp932.h"
#include "foundation/day_numbers.h"
#include "foundation/race_keys.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/ui/file_chooser_dialog.h"
#include "foundation/ui/menu_columns.h"
#include "foundation/ui/qt_text.h"
#include "screens/analysis/card_rankings/time/time_rank_outputs.h"
#include "screens/analysis/card_rankings/time/ui/time_rank_window.h"
#include "screens/racecard/card/card_dden_race_day.h"
#include "screens/racecard/card/ui/card_grid_view.h"
#include "screens/racecard/card/ui/card_window.h"
#include "screens/raceday/dden_race_day_menu.h"
#include "screens/raceday/ui/dden_window.h"
#include "screens/results/race/ui/results_window.h"
#include "support/batched_records.h"
#include "support/fake_item_dialogs.h"
#include "userdata/course_groups.h"
#include "userdata/marks_horse.h"
#include "userdata/marks_palette.h"

namespace zelq {
namespace {

// Runs of a runner that pass the conditions the test opens with (the card's
// surface, every distance from 1000 m, every period) under the corrected-time
// ranking (`hosei`) or the speed ranking.
int Passing(const RaceCard& card, const O_UD& r, bool hosei) {
  if (r.OUTorikeshi != 0) return 0;
  const int cardDay = DateNumYymmdd(card.header.Date6());
  const int bits = card.header.courseFlags & 3;
  const int wanted = bits == kCourseDirt ? kCourseDirt : bits & kCourseJump ? -1 : 0;
  int n = 0;
  for (const OS_UD& run : r.OURuns) {
    if (IsEndEntry(run)) break;
    const int surface = run.OSCourseFlags & 3;
    const bool surfaceOk = wanted < 0 ? (surface & kCourseJump) != 0 : surface == wanted;
    if (HoldsRun(run) && run.OSTime != 0 && (!hosei || run.OSHoseiTime != 0) && surfaceOk &&
        run.OSKyori >= 1000 && run.OSKyori <= 5000 && DateNumYymmdd(RunDate6(run)) < cardDay) {
      ++n;
    }
  }
  return n;
}

class TfmDtrkWindowTest : public ::testing::Test {
 protected:
  // Two small seasons stored; the card of the last day's race with the most
  // past runs of its runners, opened from its race-day menu.
  // With `standardTimes` every race also has its course's standard time.
  TMden* OpenCard(bool standardTimes = false) {
    std::string last;
    devtools::SeasonSpan span(2023, 2024, devtools::SeasonOptions{.small = true});
    devtools::GeneratedSeason season;
    devtools::StandardTimeTally tally;
    test::BatchedRecords batched(program_.vlm());
    while (span.Next(&season)) {
      tally.Add(season);
      for (const devtools::JvDataFile& f : season.files) {
        devtools::ForEachRecord(f, [&](std::string_view r) { batched.Dispatch(r); });
        if (f.kind == "RA") last = f.name.substr(4, 6);
      }
    }
    batched.Finish();
    if (standardTimes) {
      if (!program_.vlm().StxTablesLoaded()) program_.vlm().LoadStxTables();
      for (const auto& [key, time] : tally.Times()) {
        if (!program_.vlm().SetRaceStx(time, key, true)) {
          ADD_FAILURE() << "no standard time for " << key;
          return nullptr;
        }
      }
      for (int year : {2023, 2024}) {
        if (!program_.vlm().SaveStxYearOf(year)) {
          ADD_FAILURE() << "standard times of " << year << " not saved";
          return nullptr;
        }
      }
    }
    program_.vlm().CloseStoreFiles();
    program_.vlm().ReloadStoredKCTables();
    if (last.empty() || !OpenDdenForDay(last)) return nullptr;
    QApplication::processEvents();
    const std::vector<DdenWindow*> menus = test::ChildWindows<DdenWindow>(program_.session());
    if (menus.size() != 1) return nullptr;
    int best = -1;
    size_t most = 0;
    for (int i = 0; i < menus[0]->core().Day.RaceCount; ++i) {
      DdenRaceDay day(menus[0]->core());
      RaceCard c;
      c.day = &day;
      c.raceIndex = i;
      c.raceRecord = menus[0]->core().GetRaceLine(i);
      c.ShowRace();
      size_t runs = 0;
      for (const O_UD& r : c.runners) runs += static_cast<size_t>(Passing(c, r, false));
      if (runs > most) most = runs, best = i;
    }
    if (best < 0 || !menus[0]->core().OpenRaceCard(best, 0)) return nullptr;
    QApplication::processEvents();
    const std::vector<TMden*> cards = test::ChildWindows<TMden>(program_.session());
    return cards.size() == 1 ? cards[0] : nullptr;
  }
  std::vector<TfmDtrk*> Rankings() {
    std::vector<TfmDtrk*> out;
    for (QMdiSubWindow* sub : program_.window().mdiArea()->subWindowList()) {
      if (auto* t = qobject_cast<TfmDtrk*>(sub)) out.push_back(t);
    }
    return out;
  }
  // The card, with the ranking set to open over every distance.
  TMden* OpenCardOnEveryDistance(bool standardTimes = false) {
    TimeRankSettings().WindowFlag.Set(time_rank_flag::kRangeChoice, '2');
    program_.window().resize(1280, 900);
    program_.window().show();
    return OpenCard(standardTimes);
  }
  static void Press(QWidget* w, int key) {
    QTest::keyClick(w, static_cast<Qt::Key>(key));
    QApplication::processEvents();
  }
  test::StartedProgram program_;
};

TEST_F(TfmDtrkWindowTest, F6OpensTheRankingOfTheCardsRuns) {
  // The corrected-time ranking over every distance.
  TMden* w = OpenCardOnEveryDistance();
  ASSERT_NE(w, nullptr);
  RaceCard& card = w->card();
  const size_t said = program_.messenger().texts().size();
  w->grid()->setFocus();
  Press(w->grid(), Qt::Key_F6);
  test::Settle(program_.window());
  std::vector<TfmDtrk*> open = Rankings();
  ASSERT_EQ(open.size(), 1u);
  TfmDtrk* t = open[0];
  EXPECT_EQ(program_.messenger().texts().size(), said);
  EXPECT_EQ(t->windowTitle(), ToQString(SJ(u8"タイムランク ") + card.caption));
  EXPECT_TRUE(program_.vlm().History.HasHistoryChild(card.ownNode, "fmDtrk"));
  EXPECT_EQ(t->menuTitle()->text(), Q(u8"補正タイムランキング (複数)"));
  // The stored seasons have no standard times: the status line says why
  // no run has a corrected time.
  EXPECT_TRUE(t->standardTimeNote()->isVisibleTo(t));
  EXPECT_EQ(t->standardTimeNote()->text(),
            Q(u8" 基準タイムが登録されていないため、補正タイムを算出できません"));
  // Whole controls in a window of the smallest client area a user has.
  t->showNormal();
  t->setGeometry(0, 0, 640, 480);
  test::Settle(program_.window());
  EXPECT_EQ(test::WindowFitFaults(t).join(QStringLiteral("\n")).toStdString(), "");

  const auto expectCounts = [&](bool hosei) {
    int total = 0;
    for (int p = 1; p <= t->rank()->runnerCount(); ++p) {
      const int expected = Passing(card, card.runners[static_cast<size_t>(p - 1)], hosei);
      EXPECT_EQ(t->rank()->count(p), expected) << "runner " << p;
      total += expected;
    }
    return total;
  };
  expectCounts(true);
  // The speed ranking needs no corrected time.
  t->rankMenu()->actions()[4]->trigger();
  EXPECT_EQ(t->menuTitle()->text(), Q(u8"速度ランキング (複数)"));
  const int total = expectCounts(false);
  ASSERT_GT(total, 0);
  EXPECT_EQ(t->grid()->dataRows(), total);
  EXPECT_EQ(t->statusCount()->text(), ToQString(" " + std::to_string(total) + SJ(u8" 件")));
  EXPECT_EQ(t->countGrid()->rowCount(), (t->rank()->runnerCount() - 1) / 5 + 1);
  if (const QByteArray dir = qgetenv("ZELQ_SCREENSHOT_DIR"); !dir.isEmpty()) {
    t->setGeometry(0, 0, 1180, 700);
    test::Settle(program_.window());
    t->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/time-ranking.png"));
  }

  // F6 in the window from the corrected-time ranking: the final-time
  // ranking over the base distance alone.
  t->rankMenu()->actions()[0]->trigger();
  Press(t->grid()->isVisible() ? static_cast<QWidget*>(t->grid()) : t->emptyText(), Qt::Key_F6);
  EXPECT_EQ(t->menuTitle()->text(), Q(u8"走破タイムランキング (複数)"));
  for (int row : t->rank()->rows()) {
    EXPECT_EQ(t->rank()->RowRun(row)->OSKyori, card.header.distance);
  }

  // F6 on the card again: the same window to the front.
  program_.window().mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(w->parentWidget()));
  w->grid()->setFocus();
  Press(w->grid(), Qt::Key_F6);
  test::Settle(program_.window());
  ASSERT_EQ(Rankings().size(), 1u);
  EXPECT_EQ(program_.window().mdiArea()->activeSubWindow(), t);

  // F8 pops the outputs up; the time-ranking CSV with its header writes one
  // line a row with a final time after the header.
  QWidget* focus = t->grid()->isVisible() ? static_cast<QWidget*>(t->grid()) : t->emptyText();
  Press(focus, Qt::Key_F8);
  EXPECT_EQ(QApplication::activePopupWidget(), t->outputMenu());
  t->outputMenu()->close();
  const std::filesystem::path file = program_.dir() / "time-rank.csv";
  test::AnswerModal<FileChooserDialog>([file](FileChooserDialog* d) {
    d->nameEdit()->setText(QString::fromStdString(file.string()));
    d->accept();
  });
  t->outputMenu()->findChild<QAction*>(QStringLiteral("pmTextOut101"))->trigger();
  test::Settle(program_.window());
  const std::string csv = test::ReadAll(file);
  int timed = 0;
  for (int row : t->rank()->rows()) timed += t->rank()->RowRun(row)->OSTime != 0 ? 1 : 0;
  ASSERT_GT(timed, 0);
  EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), timed + 1);
  EXPECT_EQ(csv, TimeRankCsvText(*t->rank(), card, true));
  EXPECT_TRUE(SjisToUtf8(csv).starts_with("本レースID,成績レースID,"));
  // "★画面イメージHTML形式出力" writes the page: a title row and a row a run.
  const std::filesystem::path page = program_.dir() / "time-rank.html";
  test::AnswerModal<FileChooserDialog>([page](FileChooserDialog* d) {
    d->nameEdit()->setText(QString::fromStdString(page.string()));
    d->accept();
  });
  t->outputMenu()->findChild<QAction*>(QStringLiteral("pmTextOut2"))->trigger();
  test::Settle(program_.window());
  const std::string html = test::ReadAll(page);
  size_t rowsWritten = 0;
  for (size_t at = html.find("<TR"); at != std::string::npos; at = html.find("<TR", at + 1))
    ++rowsWritten;
  EXPECT_EQ(rowsWritten, t->rank()->rows().size() + 1);
  EXPECT_NE(html.find(t->rank()->RankingTitle()), std::string::npos);
  EXPECT_NE(html.find("</TABLE>"), std::string::npos);

  // "ユーザー★１" shows ★１ and its item-layout dialog: an item taken out
  // of the chosen list drops its column.
  test::FakeItemDialogs items;
  int removed = -1;
  items.onSelect = [&removed](ItemSelectionDialogRequest& r) {
    if (r.chosen.size() < 2) return false;
    removed = r.chosen[1].item;
    r.chosen.erase(r.chosen.begin() + 1);
    return true;
  };
  t->findChild<QAction*>(QStringLiteral("mmSetUserItem1"))->trigger();
  test::Settle(program_.window());
  EXPECT_EQ(t->tabs()->currentIndex(), 8);
  ASSERT_GE(removed, 0);
  const std::vector<int>& shown = t->rank()->columns;
  EXPECT_EQ(std::find(shown.begin(), shown.end(), removed), shown.end());
  EXPECT_EQ(items.calls, 1);
  // The race-mark panel reads "印無し" while no mark is chosen; "クリア"
  // leaves no course group.
  EXPECT_EQ(t->findChild<QLabel*>(QStringLiteral("plRMark"))->text(), Q(u8"印無し"));
  t->findChild<QToolButton*>(QStringLiteral("spbClarCourseGroup"))->click();
  EXPECT_TRUE(t->rank()->cond.courseGroup.empty());
  // A click on the course-group label opens the chooser as "変更" does:
  // without course groups it says so in one message.
  if (CourseGroups().groups.empty()) {
    const size_t said = program_.messenger().texts().size();
    QLabel* label = t->findChild<QLabel*>(QStringLiteral("sttCondCG"));
    QTest::mouseClick(label, Qt::LeftButton);
    test::Settle(program_.window());
    EXPECT_EQ(program_.messenger().texts().size(), said + 1);
  }
  // A drag on the splitter under the condition panel sets its height, at
  // least 4 pixels and at most its controls' height.
  QWidget* cond = t->findChild<QWidget*>(QStringLiteral("plCond"));
  QWidget* splitter = t->findChild<QWidget*>(QStringLiteral("Panel2"));
  ASSERT_NE(splitter, nullptr);
  const auto drag = [splitter](int y) {
    QMouseEvent move(QEvent::MouseMove, QPointF(5, y), splitter->mapToGlobal(QPointF(5, y)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(splitter, &move);
  };
  const int tall = cond->height();
  drag(-20);
  EXPECT_EQ(cond->height(), tall - 20);
  drag(-5000);
  EXPECT_EQ(cond->height(), 4);
  drag(5000);
  EXPECT_EQ(cond->height(), cond->sizeHint().height());

  Press(focus, Qt::Key_Escape);
  test::Settle(program_.window());
  EXPECT_TRUE(Rankings().empty());
  EXPECT_FALSE(program_.vlm().History.HasHistoryChild(card.ownNode, "fmDtrk"));
}

// The count grid holds runner positions, counts of two digits and the
// scratched runner's "消" whole: each cell is as wide as its widest text with
// 2 pixels on either side, and a cell shows its text drawn whole 2 pixels in
// from its left and top. In a font of even digits ("IPAGothic", which the
// program puts in place of "ＭＳ ゴシック"), "10" is as wide as "00".
// With the standard times of the seasons' courses stored, the runs have
// corrected times, the corrected-time ranking lists them and no note shows.
TEST_F(TfmDtrkWindowTest, StandardTimesGiveCorrectedTimesAndNoNote) {
  TMden* w = OpenCardOnEveryDistance(true);
  ASSERT_NE(w, nullptr);
  RaceCard& card = w->card();
  w->grid()->setFocus();
  Press(w->grid(), Qt::Key_F6);
  test::Settle(program_.window());
  const std::vector<TfmDtrk*> open = Rankings();
  ASSERT_EQ(open.size(), 1u);
  TfmDtrk* t = open[0];
  EXPECT_EQ(t->menuTitle()->text(), Q(u8"補正タイムランキング (複数)"));
  int total = 0;
  for (int p = 1; p <= t->rank()->runnerCount(); ++p) {
    const int expected = Passing(card, card.runners[static_cast<size_t>(p - 1)], true);
    EXPECT_EQ(t->rank()->count(p), expected) << "runner " << p;
    total += expected;
  }
  EXPECT_GT(total, 0);
  EXPECT_EQ(t->grid()->dataRows(), total);
  EXPECT_FALSE(t->standardTimeNote()->isVisibleTo(t));
  EXPECT_EQ(t->standardTimeNote()->text(), QString());
}

TEST_F(TfmDtrkWindowTest, TheCountGridShowsTwoDigitsWhole) {
  struct FontGuard {
    QFont before = QApplication::font();
    ~FontGuard() { QApplication::setFont(before); }
  } guard;
  QApplication::setFont(QFont(QStringLiteral("IPAGothic")));
  TMden* w = OpenCardOnEveryDistance();
  ASSERT_NE(w, nullptr);
  w->card().runners.back().OUTorikeshi = 1;
  w->grid()->setFocus();
  Press(w->grid(), Qt::Key_F6);
  test::Settle(program_.window());
  ASSERT_EQ(Rankings().size(), 1u);
  TfmDtrk* t = Rankings()[0];
  t->rankMenu()->actions()[4]->trigger();  // speed: the most runs
  test::Settle(program_.window());
  QTableWidget* g = t->countGrid();
  const QFontMetrics fm(g->font());
  int twoDigits = 0;
  for (int r = 0; r < g->rowCount(); ++r) {
    for (int c = 0; c < g->columnCount(); ++c) {
      const QTableWidgetItem* item = g->item(r, c);
      ASSERT_NE(item, nullptr);
      const QString text = item->text();
      if (text.isEmpty()) continue;
      const QRect cell = g->visualRect(g->model()->index(r, c));
      EXPECT_GE(cell.width(), fm.horizontalAdvance(text) + 4) << text.toStdString();
      EXPECT_LT(cell.right(), g->viewport()->width()) << "column " << c << " out of view";
      if (text.trimmed().size() >= 2 || item->background().color() == QColor(255, 0, 0))
        ++twoDigits;
      // What the cell shows is its text drawn whole from 2 pixels in.
      QImage whole(cell.size(), QImage::Format_RGB32);
      whole.fill(item->background().color());
      {
        QPainter p(&whole);
        p.setFont(g->font());
        p.setPen(item->foreground().color());
        p.drawText(whole.rect().adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, text);
      }
      const QImage shown = g->viewport()->grab(cell).toImage().convertToFormat(QImage::Format_RGB32);
      EXPECT_TRUE(shown == whole) << text.toStdString() << " at " << r << "," << c;
    }
  }
  // Runners 10 on, a runner with 10 runs or more, the scratched runner.
  EXPECT_GT(twoDigits, 0) << t->rank()->runnerCount() << " runners";
}

// The grid on "全て": a title click ranks by that figure, a double click on
// a run's finishing position opens its results, and the ranks in the
// display order go into horse mark set 2.
TEST_F(TfmDtrkWindowTest, TheGridsTitlesDrillDownsAndMarksByRank) {
  TMden* w = OpenCardOnEveryDistance();
  ASSERT_NE(w, nullptr);
  RaceCard& card = w->card();
  w->grid()->setFocus();
  Press(w->grid(), Qt::Key_F6);
  test::Settle(program_.window());
  ASSERT_EQ(Rankings().size(), 1u);
  TfmDtrk* t = Rankings()[0];
  t->rankMenu()->actions()[4]->trigger();  // the speed ranking
  ASSERT_GT(t->grid()->dataRows(), 0);
  t->tabs()->setCurrentIndex(7);
  test::Settle(program_.window());
  DtrkGridView* g = t->grid();
  // Every item but the marks of sets not in use and today's missing figures.
  ASSERT_GE(g->model()->columnCount(), 70);
  const auto columnOf = [t](int item) {
    for (size_t c = 0; c < t->rank()->columns.size(); ++c)
      if (t->rank()->columns[c] == item) return static_cast<int>(c);
    return -1;
  };
  const auto cellCentre = [g](int row, int column) {
    const QModelIndex index = g->model()->index(row, column);
    g->scrollTo(index);
    QApplication::processEvents();
    return g->visualRect(index).center();
  };

  // Widths from the catalogue, kept through the rows' reloads.
  EXPECT_LT(g->columnWidth(columnOf(4)), g->columnWidth(columnOf(16)));

  // The title 補正: the corrected-time ranking.
  const int hosei = columnOf(3);
  ASSERT_GE(hosei, 0);
  QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, cellCentre(0, hosei));
  EXPECT_EQ(t->menuTitle()->text(), Q(u8"補正タイムランキング (複数)"));
  // A right click on a title leaves the ranking as it is.
  t->rankMenu()->actions()[1]->trigger();
  QTest::mouseClick(g->viewport(), Qt::RightButton, {}, cellCentre(0, hosei));
  EXPECT_EQ(t->rank()->cond.rankKind, 1);

  // A double click on 着順 of the first row: that run's results.
  ASSERT_GT(g->dataRows(), 0);
  const int first = t->rank()->rows()[0];
  const OS_UD* run = t->rank()->RowRun(first);
  ASSERT_NE(run, nullptr);
  const QPoint at = cellCentre(1, columnOf(20));
  QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, at);
  test::Settle(program_.window());
  std::vector<TfmDsei*> results = test::ChildWindows<TfmDsei>(program_.session());
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0]->screen().shownKey().substr(0, 8), RunRaceKey(*run));
  results[0]->close();
  test::Settle(program_.window());

  // A double click on today's mark 1 of the first row: the palette; its
  // first mark goes on that runner.
  const QPoint mark = cellCentre(1, columnOf(5));
  QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, mark);
  QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, mark);
  QApplication::processEvents();
  ASSERT_TRUE(t->markPopup()->isVisible());
  ASSERT_NE(MenuColumnButton(t->markPopup(), 0), nullptr);
  MenuColumnButton(t->markPopup(), 0)->click();
  const int p1 = TimeRank::RowPosition(t->rank()->rows()[0]);
  EXPECT_EQ(GetUmaMark(card.raceKey + StrFormat("%2.2d", p1), 1), UmaMarkText(1, 0));

  // Ranks as horse mark 2, after the question.
  const int position = TimeRank::RowPosition(t->rank()->rows()[0]);
  program_.messenger().Script(Answer::kYes);
  QAction* order = t->findChild<QAction*>(QStringLiteral("mmSetUMarkOrder2"));
  ASSERT_NE(order, nullptr);
  order->trigger();
  EXPECT_EQ(GetUmaMark(card.raceKey + StrFormat("%2.2d", position), 2), "01");
  EXPECT_EQ(card.runners[static_cast<size_t>(position - 1)].OUUmaMark[1], "01");

  // On ★１ the current column's item hidden: its column goes.
  t->tabs()->setCurrentIndex(8);
  test::Settle(program_.window());
  const int before = static_cast<int>(t->rank()->columns.size());
  ASSERT_GE(before, 3);
  const int hidden = t->rank()->columns[2];
  QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, cellCentre(1, 2));
  t->findChild<QAction*>(QStringLiteral("pmUnvisibleThis"))->trigger();
  EXPECT_EQ(static_cast<int>(t->rank()->columns.size()), before - 1);
  EXPECT_EQ(columnOf(hidden), -1);

  // The previous horse from the first entry: the last runner alone.
  t->findChild<QToolButton*>(QStringLiteral("spbBackUma"))->click();
  EXPECT_TRUE(t->rank()->cond.oneHorseOn);
  EXPECT_EQ(t->rank()->cond.oneHorse, t->rank()->runnerCount() - 1);
  for (int row : t->rank()->rows()) EXPECT_EQ(TimeRank::RowPosition(row), t->rank()->runnerCount());

  // A set switched off is disabled in the bulk menus.
  Shared().MainWindow.WindowFlag.SetOn(44, false);
  QMenu* bulk = t->findChild<QMenu*>(QStringLiteral("mmSetUMarks"));
  ASSERT_NE(bulk, nullptr);
  Q_EMIT bulk->aboutToShow();
  EXPECT_FALSE(bulk->actions()[2]->isEnabled());
  EXPECT_TRUE(bulk->actions()[0]->isEnabled());
  t->close();
  test::Settle(program_.window());
}

TEST_F(TfmDtrkWindowTest, StopInTheFirstLoadClosesTheRanking) {
  program_.window().show();
  TMden* w = OpenCard();
  ASSERT_NE(w, nullptr);
  bool stopped = false;
  QTimer::singleShot(0, [&stopped] {
    for (QWidget* top : QApplication::topLevelWidgets()) {
      auto* wait = qobject_cast<WaitWindow*>(top);
      if (wait != nullptr && wait->isVisible()) {
        wait->stopButton()->click();
        stopped = true;
      }
    }
  });
  w->grid()->setFocus();
  Press(w->grid(), Qt::Key_F6);
  test::Settle(program_.window());
  EXPECT_TRUE(stopped);
  EXPECT_TRUE(Rankings().empty());
  EXPECT_FALSE(program_.vlm().History.HasHistoryChild(w->card().ownNode, "fmDtrk"));
}

}  // namespace
}  // namespace zelq
