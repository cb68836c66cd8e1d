// The horse data window's frame on the offscreen platform, in the program
// as main() starts it, over a registered generated season: the tabs above
// or below the grid, the header's splitter bar, the tool bar at the
// enlargement and a fixed column's width dragged on its title.
#include <gtest/gtest.h>

#include <QAction>
#include <QDockWidget>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStringList>
#include <QTabBar>
#include <QTableView>
#include <QTableWidget>
#include <QToolButton>
#include <memory>
#include <string>
#include <vector>

#include "../../../../app/ui/session_fixture.h"
#include "../../../../app/ui/started_program.h"
#include "../../../../app/ui/window_fit.h"
#include "app/tvlm.h"
#include "devtools/season_generator.h"
#include "devtools/season_span.h"
#include "foundation/screen_scale.h"
#include "foundation/ui/divider_bar.h"
#include "foundation/ui/qt_text.h"
#include "screens/horse/data/ui/uma_window.h"
#include "screens/horse/data/ui/uma_header_panel.h"
#include "screens/horse/data/uma_data_flags.h"
#include "screens/horse/data/uma_window_frame.h"
#include "screens/racecard/card/card_dden_race_day.h"
#include "screens/racecard/card/card_race_card.h"
#include "screens/racecard/card/ui/card_window.h"
#include "screens/raceday/dden_race_day_menu.h"
#include "uma_stored_runs.h"
#include "support/batched_records.h"
#include "support/search_dialog_closer.h"

namespace zelq {
namespace {

class TfmDumaFrameTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    p_ = new test::StartedProgram;
    p_->window().resize(1280, 860);
    p_->window().show();
    devtools::SeasonSpan span(2024, 2024, devtools::SeasonOptions{.small = true});
    devtools::GeneratedSeason season;
    test::BatchedRecords batched(p_->vlm());
    while (span.Next(&season)) {
      ASSERT_TRUE(season.problem.empty()) << season.problem;
      for (const devtools::JvDataFile& f : season.files) {
        devtools::ForEachRecord(f, [&](std::string_view r) { batched.Dispatch(r); });
        if (f.kind == "RA") day_ = f.name.substr(4, 6);
      }
    }
    batched.Finish();
    p_->vlm().CloseStoreFiles();
    p_->vlm().ReloadStoredKCTables();
  }
  static void TearDownTestSuite() {
    delete p_;
    p_ = nullptr;
  }
  void TearDown() override {
    p_->window().mdiArea()->closeAllSubWindows();
    test::Settle(p_->window());
    menu_.reset();
  }
  // The horse data of the first card's first runner with runs shown.
  TfmDUMA* OpenHorse() {
    menu_ = std::make_unique<TDden>(view_);
    if (!menu_->LoadRaceDay(day_)) return nullptr;
    for (int race = 0; race < 24; ++race) {
      TMden* card = OpenRaceCard(std::make_unique<DdenRaceDay>(*menu_), race, p_->vlm().RaceCardRoot, false, &p_->window());
      if (card == nullptr) return nullptr;
      for (int i = 1; i <= card->card().runnerCount; ++i) {
        // Only a runner with runs before the race shows rows: the others
        // are not opened (a window each would take most of the test).
        const std::string key =
            card->card().runners[static_cast<size_t>(i - 1)].OUIndex.UXCode.str();
        if (test::StoredRunsBefore(key, "20" + day_) <= 0) continue;
        if (!card->card().OpenUmaData(i)) continue;
        test::Settle(p_->window());
        const std::vector<TfmDUMA*> open = test::ChildWindows<TfmDUMA>(p_->session());
        if (open.size() == 1 && open[0]->grid()->rowCount() > 0) return open[0];
        for (TfmDUMA* d : open) d->CloseWindow();
        test::Settle(p_->window());
      }
    }
    return nullptr;
  }
  static QAction* SettingsItem(TfmDUMA* w, const char8_t* caption) {
    for (QAction* a : w->settingsMenu()->actions()) {
      if (a->text() == Q(caption)) return a;
    }
    return nullptr;
  }

  static test::StartedProgram* p_;
  static std::string day_;
  HeadlessDdenView view_;
  std::unique_ptr<TDden> menu_;
};

test::StartedProgram* TfmDumaFrameTest::p_ = nullptr;
std::string TfmDumaFrameTest::day_;

TEST_F(TfmDumaFrameTest, TheTabsGoAboveTheGridOnlyWhenAsked) {
  test::SearchDialogCloser closer;
  TfmDUMA* w = OpenHorse();
  ASSERT_NE(w, nullptr);
  QAction* upper = SettingsItem(w, u8"タブを上部に表示する");
  ASSERT_NE(upper, nullptr);
  for (bool on : {!upper->isChecked(), upper->isChecked()}) {
    upper->setChecked(on);
    test::Settle(p_->window());
    EXPECT_EQ(w->screen().Flag(uma_flag::kTabsTop), on);
    ASSERT_TRUE(w->tabs()->isVisible());
    const int tabsY = w->tabs()->mapTo(w, QPoint(0, 0)).y();
    const int gridY = w->grid()->mapTo(w, QPoint(0, 0)).y();
    EXPECT_EQ(tabsY < gridY, on) << tabsY << " " << gridY;
    EXPECT_EQ(w->tabs()->shape(), on ? QTabBar::RoundedNorth : QTabBar::RoundedSouth);
  }
}

TEST_F(TfmDumaFrameTest, TheHeaderSplitterKeepsTheNameRowsAndTheWholeHeader) {
  test::SearchDialogCloser closer;
  TfmDUMA* w = OpenHorse();
  ASSERT_NE(w, nullptr);
  DividerBar* bar = w->headerSplitter();
  ASSERT_NE(bar, nullptr);
  ASSERT_TRUE(bar->isVisible());
  UmaHeaderPanel* header = w->header();
  const int whole = header->layout()->sizeHint().height();
  const int lowest = header->label("plKettoF")->geometry().top() - 2;
  bar->onDrag(-100000);
  test::Settle(p_->window());
  EXPECT_EQ(header->height(), lowest);
  bar->onDrag(10);
  test::Settle(p_->window());
  EXPECT_EQ(header->height(), lowest + 10);
  bar->onDrag(100000);
  test::Settle(p_->window());
  EXPECT_EQ(header->height(), whole);
}

// The card runner's status line and notes under the tabs show whole at
// any window width: a line that wraps gets the height of its lines.
TEST_F(TfmDumaFrameTest, TheCardRunnersNotesLinesShowWhole) {
  test::SearchDialogCloser closer;
  TfmDUMA* w = OpenHorse();
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(w->screen().CardMode());
  UmaHeaderPanel* header = w->header();
  QMdiSubWindow* frame = qobject_cast<QMdiSubWindow*>(w);
  QWidget* outer = frame != nullptr ? static_cast<QWidget*>(frame) : w->window();
  const QSize was = outer->size();
  for (int width : {1500, 900, 560}) {
    outer->resize(width, 760);
    test::Settle(p_->window());
    for (const char* name : {"lbUDData", "lbUDComment"}) {
      QLabel* l = header->label(name);
      ASSERT_NE(l, nullptr) << name;
      if (!l->isVisibleTo(w) || l->text().isEmpty()) continue;
      EXPECT_GE(l->height(), l->heightForWidth(l->width())) << name << " at " << width;
    }
  }
  outer->resize(was);
  test::Settle(p_->window());
}

TEST_F(TfmDumaFrameTest, TheToolBarFollowsTheEnlargement) {
  test::SearchDialogCloser closer;
  TfmDUMA* w = OpenHorse();
  ASSERT_NE(w, nullptr);
  QToolButton* next = w->nextButton();
  QAction* large = SettingsItem(w, u8"この画面の表以外の文字等をを拡大する");
  ASSERT_NE(large, nullptr);
  if (large->isChecked()) {
    large->setChecked(false);
    test::Settle(p_->window());
  }
  const int width = next->width();
  EXPECT_EQ(next->height(), 25);
  EXPECT_EQ(next->font().pointSize(), UnscaleDpi(9));
  large->setChecked(true);
  test::Settle(p_->window());
  const int percent = w->scalePercent();
  ASSERT_EQ(percent, GetLargeScalePercent());
  const UmaToolBarScale s = ScaleToolBar(percent, UnscaleDpi(9), UnscaleDpi(10));
  EXPECT_EQ(next->height(), s.buttonHeight);
  EXPECT_EQ(next->font().pointSize(), s.toolFontSize);
  EXPECT_EQ(next->width(), ScaledToolButtonWidth(width, percent));
  EXPECT_EQ(w->header()->label("plRace")->font().pointSize(), s.raceFontSize);
  large->setChecked(false);
  test::Settle(p_->window());
  EXPECT_EQ(next->width(), width);
}

TEST_F(TfmDumaFrameTest, AFixedColumnsWidthIsDraggedOnItsTitle) {
  test::SearchDialogCloser closer;
  TfmDUMA* w = OpenHorse();
  ASSERT_NE(w, nullptr);
  w->screen().tcUDChange(0);
  QAction* fix = SettingsItem(w, u8"日付・開催欄を固定する");
  ASSERT_NE(fix, nullptr);
  if (!fix->isChecked()) fix->setChecked(true);
  test::Settle(p_->window());
  ASSERT_EQ(w->fixedColumns(), 3);  // 日付, 間隔, 開催
  auto* fixed = w->grid()->findChild<QTableView*>(QStringLiteral("frozenColumns"));
  ASSERT_NE(fixed, nullptr);
  ASSERT_TRUE(fixed->isVisible());
  ASSERT_TRUE(fixed->horizontalHeader()->isVisible());
  const int wide = w->grid()->columnWidth(2) + 23;
  fixed->horizontalHeader()->resizeSection(2, wide);
  EXPECT_EQ(w->grid()->columnWidth(2), wide);
  EXPECT_EQ(fixed->width(), w->grid()->columnWidth(0) + w->grid()->columnWidth(1) + wide);
  fix->setChecked(false);
  test::Settle(p_->window());
}

TEST_F(TfmDumaFrameTest, AutoWidthTakesTheClientAreasWidth) {
  test::SearchDialogCloser closer;
  TfmDUMA* w = OpenHorse();
  ASSERT_NE(w, nullptr);
  auto* autoWidth = w->settingsMenu()->findChild<QAction*>(QStringLiteral("mmAutoWidth"));
  ASSERT_NE(autoWidth, nullptr);
  const bool was = autoWidth->isChecked();
  if (was) autoWidth->setChecked(false);
  QWidget* frame = w->parentWidget();
  frame->resize(420, frame->height());
  test::Settle(p_->window());
  autoWidth->setChecked(true);
  test::Settle(p_->window());
  EXPECT_EQ(frame->width(), p_->vlm().ClientWidthLimit());
  autoWidth->setChecked(was);
}

// The header scrolled sideways in a window narrower than it: every row in
// view above the scroll bar, the card runner's too.
void ExpectHeaderWhole(TfmDUMA* w, const char* how) {
  auto* area = w->findChild<QScrollArea*>(QStringLiteral("scUD"));
  ASSERT_NE(area, nullptr) << how;
  UmaHeaderPanel* header = w->header();
  const bool narrow = header->minimumSizeHint().width() > area->width();
  EXPECT_EQ(area->horizontalScrollBar()->isVisible(), narrow) << how;
  EXPECT_EQ(area->viewport()->height(), header->sizeHint().height()) << how;
  for (const char* name : {"lbBamei", "lbSeinen", "plUmanushi", "plDOAll", "lbUNo", "plRace"}) {
    QLabel* l = header->label(name);
    if (l == nullptr || !l->isVisibleTo(w)) continue;
    const QRect at(l->mapTo(area->viewport(), QPoint(0, 0)), l->size());
    EXPECT_GE(at.top(), 0) << name << " " << how;
    EXPECT_LE(at.bottom(), area->viewport()->rect().bottom()) << name << " cut, " << how;
  }
}

// The header's labels whose text does not show whole where the label lies:
// a one-line text wider or higher than the label's inside, a wrapped one
// higher than the label, or the label cut by the panel it lies on (the
// scrolled header's view, the window).
QStringList CutHeaderLabels(TfmDUMA* w) {
  QStringList cut;
  UmaHeaderPanel* header = w->header();
  auto* area = w->findChild<QScrollArea*>(QStringLiteral("scUD"));
  for (QWidget* panel : {static_cast<QWidget*>(header), static_cast<QWidget*>(header->cardPanel()),
                         static_cast<QWidget*>(header->noticePanel())}) {
    for (QLabel* l : panel->findChildren<QLabel*>()) {
      if (!l->isVisibleTo(w) || l->text().isEmpty()) continue;
      const QString name = l->objectName().isEmpty() ? l->text() : l->objectName();
      const QRect inside = l->contentsRect();
      const QFontMetrics m(l->font());
      if (l->wordWrap()) {
        if (l->height() < l->heightForWidth(l->width()))
          cut << QStringLiteral("%1 \"%2\" %3 px high, its lines need %4")
                     .arg(name, l->text()).arg(l->height()).arg(l->heightForWidth(l->width()));
      } else if (m.horizontalAdvance(l->text()) > inside.width() || m.height() > inside.height()) {
        cut << QStringLiteral("%1 \"%2\" %3x%4 inside, its text needs %5x%6")
                   .arg(name, l->text())
                   .arg(inside.width()).arg(inside.height())
                   .arg(m.horizontalAdvance(l->text())).arg(m.height());
      }
      // Cut by what it lies on: the header within its scrolled view (whose
      // content scrolls sideways), the others within the window.
      const bool scrolled = panel == header && area != nullptr;
      QWidget* on = scrolled ? area->viewport() : static_cast<QWidget*>(w);
      const QRect at(l->mapTo(on, QPoint(0, 0)), l->size());
      if (at.top() < 0 || at.bottom() > on->rect().bottom() ||
          (!scrolled && (at.left() < 0 || at.right() > on->rect().right())))
        cut << QStringLiteral("%1 \"%2\" cut by the edge of %3").arg(name, l->text(), on->objectName());
    }
  }
  return cut;
}

// Every line of the header shows whole on the screens a user has: the card
// runner's (its status and notes under the tabs) and the stored horse's, in
// the window as it opens beside the side panels and maximised.
TEST_F(TfmDumaFrameTest, EveryLineOfTheHeaderShowsWholeOnBothScreenSizes) {
  test::SearchDialogCloser closer;
  MainWindow& main = p_->window();
  const QSize was = main.size();
  for (const QSize screen : {QSize(1600, 1000), QSize(1024, 768)}) {
    main.resize(screen);
    test::Settle(main);
    TfmDUMA* w = OpenHorse();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->screen().CardMode());
    std::vector<TfmDUMA*> horses{w};
    // The stored record of the runner (its own header, the notice panel).
    if (QToolButton* latest = w->header()->button("spbLatest"); latest->isVisibleTo(w)) {
      latest->click();
      test::Settle(main);
      for (TfmDUMA* d : test::ChildWindows<TfmDUMA>(p_->session())) {
        if (d != w) horses.push_back(d);
      }
    }
    for (TfmDUMA* h : horses) {
      auto* frame = qobject_cast<QMdiSubWindow*>(h->parentWidget());
      ASSERT_NE(frame, nullptr);
      for (const bool maximised : {false, true}) {
        if (maximised) frame->showMaximized();
        test::Settle(main);
        EXPECT_EQ(CutHeaderLabels(h).join(QLatin1Char('\n')).toStdString(), "")
            << screen.width() << "x" << screen.height() << (h->screen().CardMode() ? " card" : " stored")
            << (maximised ? " maximised" : "");
      }
      frame->showNormal();
    }
    main.mdiArea()->closeAllSubWindows();
    test::Settle(main);
  }
  main.resize(was);
  test::Settle(main);
}

// On the smallest screen a user has (CTest runs it at 1024x768), the window
// of a card runner gets a client area narrower than its header beside the
// menu and the history panels: the header scrolls sideways, whole, the tool
// bar goes on in a further row, nothing squeezed over another; maximised too.
TEST_F(TfmDumaFrameTest, OnASmallScreenBesideTheSidePanelsNothingIsCutOrSqueezed) {
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  if (screen.width() < 1024 || screen.height() < 768)
    GTEST_SKIP() << "needs a screen of 1024x768 or more";
  MainWindow& main = p_->window();
  auto* history = main.findChild<QDockWidget*>(QStringLiteral("dkHistory"));
  ASSERT_NE(history, nullptr);
  main.showMaximized();
  history->show();
  test::Settle(main);
  test::SearchDialogCloser closer;
  TfmDUMA* w = OpenHorse();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->screen().CardMode());
  test::Settle(main);
  auto* frame = qobject_cast<QMdiSubWindow*>(w->parentWidget());
  ASSERT_NE(frame, nullptr);
  for (const bool maximised : {false, true}) {
    const char* how = maximised ? "maximised" : "at its opening size";
    if (maximised) frame->showMaximized();
    test::Settle(main);
    EXPECT_EQ(test::WindowFitFaults(frame).join(QLatin1Char('\n')).toStdString(), "") << how;
    ExpectHeaderWhole(w, how);
    // The client area of a 1024 px screen is narrower than the header.
    if (!maximised && screen.width() < 1100)
      EXPECT_TRUE(
          w->findChild<QScrollArea*>(QStringLiteral("scUD"))->horizontalScrollBar()->isVisible());
  }
  frame->showNormal();
  history->hide();
  main.showNormal();
  main.resize(1280, 860);
  test::Settle(main);
}

}  // namespace
}  // namespace zelq
