// The virtual WIN5 screen in the program as main starts it, on a registered
// generated season: "仮WIN5" of the race-day menu opens it in WIN5 mode on the
// season's last Sunday with the WF record's legs and votes, F5 updates the odds,
// the button again brings the same window, a day without WF opens the
// simulation mode after its message, and F7 opens the WIN5 data list.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

#include "../../../../app/ui/session_fixture.h"
#include "../../../../app/ui/started_program.h"
#include "app/race_day_openers.h"
#include "app/tvlm.h"
#include "devtools/season_generator.h"
#include "devtools/season_span.h"
#include "foundation/clipboard.h"
#include "foundation/date_steps.h"
#include "foundation/date_texts.h"
#include "foundation/jv_layouts_other.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "foundation/win5_texts.h"
#include "screens/raceday/dden_race_day_menu.h"
#include "screens/raceday/ui/dden_window.h"
#include "screens/win5/list/ui/win5_window.h"
#include "screens/win5/virtual/ui/dvw5_window.h"
#include "support/mouse_click.h"

namespace zelq {
namespace {

class TfmDvw5WindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    p_ = new test::StartedProgram;
    p_->window().resize(1400, 900);
    p_->window().show();
    day_ = p_->RegisterSmallSeason();
    // The WIN5 records as the data intake stores them (registration leaves
    // them to it).
    devtools::SeasonSpan span(2024, 2024, devtools::SeasonOptions{.small = true});
    devtools::GeneratedSeason season;
    while (span.Next(&season)) {
      for (const devtools::JvDataFile& f : season.files) {
        if (f.kind == "WF")
          devtools::ForEachRecord(f, [](std::string_view r) { p_->vlm().EntJvWF(r); });
      }
    }
  }
  static void TearDownTestSuite() {
    delete p_;
    p_ = nullptr;
  }
  void TearDown() override {
    p_->window().mdiArea()->closeAllSubWindows();
    test::Settle(p_->window());
  }
  template <class W>
  static std::vector<W*> Shown() {
    std::vector<W*> out;
    for (QMdiSubWindow* sub : p_->window().mdiArea()->subWindowList()) {
      if (auto* w = qobject_cast<W*>(sub)) out.push_back(w);
      if (auto* w = qobject_cast<W*>(sub->widget())) out.push_back(w);
    }
    return out;
  }
  static DdenWindow* OpenMenu(const std::string& date6) {
    if (!OpenDdenForDay(date6)) return nullptr;
    test::Settle(p_->window());
    const std::vector<DdenWindow*> menus = Shown<DdenWindow>();
    return menus.empty() ? nullptr : menus.back();
  }
  static void Press(QWidget* target, int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QKeyEvent down(QEvent::KeyPress, key, mods);
    QApplication::sendEvent(target, &down);
    QKeyEvent up(QEvent::KeyRelease, key, mods);
    QApplication::sendEvent(target, &up);
    test::Settle(p_->window());
  }
  static std::string Last() {
    const auto& t = p_->messenger().texts();
    return t.empty() ? std::string() : t.back();
  }
  static test::StartedProgram* p_;
  // The season's last day, a WIN5 Sunday ("yymmdd").
  static std::string day_;
};
test::StartedProgram* TfmDvw5WindowTest::p_ = nullptr;
std::string TfmDvw5WindowTest::day_;

TEST_F(TfmDvw5WindowTest, OpensInWin5ModeWithTheWfRecordsLegs) {
  const std::string date8 = "20" + day_;
  const std::string wf = LoadWin5Record(date8);
  ASSERT_FALSE(wf.empty()) << date8;
  DdenWindow* menu = OpenMenu(day_);
  ASSERT_NE(menu, nullptr) << Last();
  auto* button = menu->findChild<QToolButton*>(QStringLiteral("spbVWin5"));
  ASSERT_NE(button, nullptr);
  button->click();
  test::Settle(p_->window());
  std::vector<TfmDVW5*> shown = Shown<TfmDVW5>();
  ASSERT_EQ(shown.size(), 1u) << Last();
  TfmDVW5* w = shown[0];
  EXPECT_EQ(w->windowTitle(),
            Q(u8"仮想５重勝オッズ(WIN5モード) [") + ToQString(Date8ToJpText(date8)) + "]");
  EXPECT_EQ(w->objectName(), QStringLiteral("fmDVW5"));
  Dvw5Screen& s = w->screen();
  ASSERT_FALSE(s.SimulationMode);
  // The legs are the WF record's races, in its order.
  const jv::WfView view(wf);
  for (int leg = 0; leg < 5; ++leg) {
    const RaceTable* row = s.LegRow(leg);
    ASSERT_NE(row, nullptr) << leg;
    EXPECT_EQ(row->RaceKey,
              RaceIdToRaceKey(date8 + std::string(view.Text(jv::Wf::WFJyoCD.Part(0, 8), leg))));
  }
  // The votes of the record in the summary label.
  const long long sold = view.Int(jv::Wf::HatubaiHyo);
  ASSERT_GT(sold, 0);
  EXPECT_NE(w->allCountLabel()->text().indexOf(Q(u8" 総票数：")), -1);
  EXPECT_EQ(s.Win5.VotesSold, sold);
  EXPECT_EQ(w->raceGrid()->model()->rowCount(), 5);
  EXPECT_GT(w->raceGrid()->model()->columnCount(), 3);
  EXPECT_EQ(w->bameiGrid()->model()->rowCount(), s.LegRow(0)->EntryCount);
  EXPECT_EQ(w->markRGrid()->model()->columnCount(), 11);
  EXPECT_EQ(w->focusGrid()->model()->columnCount(), 7);
  // Every leg has its final odds (the generated runners' own) and a winner.
  for (int leg = 0; leg < 5; ++leg) {
    EXPECT_GT(s.TanOdds[static_cast<size_t>(leg)][1], 0) << leg;
    EXPECT_NE(s.Win5.Winners[static_cast<size_t>(leg)][0], 0) << leg;
  }
  // A click on the third leg makes it current.
  w->dgRaceClick(3);
  EXPECT_EQ(s.CurrentLeg, 2);
  EXPECT_FALSE(w->raceTitleLabel()->text().isEmpty());

  // Clicks on the horse numbers of the selection grid pick a horse in every
  // leg: one combination, its virtual payout from the stored odds and rates.
  QTableView* marks = w->markRGrid();
  std::array<int, 5> picked{};
  for (int leg = 0; leg < 5; ++leg) {
    int horse = 1;
    while (s.Win5.Scratched[static_cast<size_t>(leg)][static_cast<size_t>(horse - 1)] != 0) ++horse;
    picked[static_cast<size_t>(leg)] = horse;
    const QRect cell = marks->visualRect(marks->model()->index(horse - 1, 2 * leg + 1));
    ASSERT_TRUE(cell.isValid()) << leg;
    test::LeftClick(marks->viewport(), QPointF(cell.center()));
    test::Settle(p_->window());
  }
  EXPECT_EQ(w->selCountLabel()->text(), Q(u8" 自動 [ 1 x 1 x 1 x 1 x 1 ]＝ 1 点"));
  ASSERT_EQ(w->oddsGrid()->model()->rowCount(), 1);
  double product = 1;
  for (int leg = 0; leg < 5; ++leg) {
    const size_t i = static_cast<size_t>(leg);
    product *= (s.TanRate[i] / 100.0) / (s.TanOdds[i][static_cast<size_t>(picked[i])] + 0.5);
  }
  const double v = (s.Win5.ReturnRate / 1000.0) / product;
  int payoutColumn = -1;
  for (int c = 0; c < w->oddsGrid()->model()->columnCount(); ++c) {
    if (Dvw5ColumnItem(s.OddsColumns, c) == 2) payoutColumn = c;
  }
  ASSERT_GE(payoutColumn, 0);
  EXPECT_EQ(w->oddsGrid()->model()->index(0, payoutColumn).data().toString(),
            ToQString(v > 0.5 ? Dvw5AmountText(100 * v).text : std::string()));
  // A second click releases the pick of leg 5.
  const QRect last = marks->visualRect(marks->model()->index(picked[4] - 1, 9));
  test::LeftClick(marks->viewport(), QPointF(last.center()));
  test::Settle(p_->window());
  EXPECT_EQ(s.SelCount(4), 0);

  // F5 fetches from the local JV-Link folder and loads the legs again.
  const size_t before = p_->messenger().texts().size();
  Press(w->raceGrid(), Qt::Key_F5);
  EXPECT_FALSE(s.SimulationMode) << Last();
  EXPECT_EQ(s.LegCount(), 5);
  (void)before;

  // The button again brings the same window.
  button->click();
  test::Settle(p_->window());
  EXPECT_EQ(Shown<TfmDVW5>().size(), 1u);

  // F7 opens the WIN5 data list.
  Press(w->raceGrid(), Qt::Key_F7);
  EXPECT_EQ(Shown<TfmDLW5>().size(), 1u) << Last();
}

TEST_F(TfmDvw5WindowTest, KeptMarksComeBackAtTheNextOpening) {
  DdenWindow* menu = OpenMenu(day_);
  ASSERT_NE(menu, nullptr) << Last();
  auto* button = menu->findChild<QToolButton*>(QStringLiteral("spbVWin5"));
  button->click();
  test::Settle(p_->window());
  ASSERT_EQ(Shown<TfmDVW5>().size(), 1u) << Last();
  TfmDVW5* w = Shown<TfmDVW5>()[0];
  ASSERT_FALSE(w->screen().SimulationMode);
  w->dgMarkRClick(3, 2);  // leg 2, horse 2
  ASSERT_EQ(w->screen().SelCount(1), 1);
  QAction* keep = w->findChild<QAction*>(QStringLiteral("mmKeepMarks"));
  ASSERT_NE(keep, nullptr);
  keep->setChecked(true);
  w->close();
  test::Settle(p_->window());
  ASSERT_TRUE(Shown<TfmDVW5>().empty());

  button->click();
  test::Settle(p_->window());
  ASSERT_EQ(Shown<TfmDVW5>().size(), 1u) << Last();
  TfmDVW5* again = Shown<TfmDVW5>()[0];
  EXPECT_EQ(again->screen().SelMarks[1][2], 1);
  EXPECT_EQ(again->screen().SelCount(1), 1);
  EXPECT_EQ(
      again->selCountLabel()->text(),
      Q(u8" 自動 [ 0 x 1 x 0 x 0 x 0 ]＝ 0 点\r\n  ( 指定済 1 レースまでの組み合わせ数 ＝ 1 点 )"));
  // Closed without keeping: the file goes and the next opening starts empty.
  again->findChild<QAction*>(QStringLiteral("mmKeepMarks"))->setChecked(false);
  again->close();
  test::Settle(p_->window());
  button->click();
  test::Settle(p_->window());
  ASSERT_EQ(Shown<TfmDVW5>().size(), 1u);
  EXPECT_EQ(Shown<TfmDVW5>()[0]->screen().SelCount(1), 0);
}

// A formation pasted from the clipboard picks the first running horse of
// every leg; "全クリア" asks and clears.
TEST_F(TfmDvw5WindowTest, AFormationFromTheClipboardAndClearingAll) {
  DdenWindow* menu = OpenMenu(day_);
  ASSERT_NE(menu, nullptr) << Last();
  menu->findChild<QToolButton*>(QStringLiteral("spbVWin5"))->click();
  test::Settle(p_->window());
  ASSERT_EQ(Shown<TfmDVW5>().size(), 1u) << Last();
  TfmDVW5* w = Shown<TfmDVW5>()[0];
  Dvw5Screen& s = w->screen();
  std::string text;
  std::array<int, 5> first{};
  for (int leg = 0; leg < 5; ++leg) {
    int h = 1;
    while (h < 18 && s.Win5.Scratched[static_cast<size_t>(leg)][static_cast<size_t>(h - 1)] != 0)
      ++h;
    first[static_cast<size_t>(leg)] = h;
    text += std::to_string(h) + "\r\n";
  }
  CopyToClipboard(text);
  w->findChild<QAction*>(QStringLiteral("mmReadFormationClip"))->trigger();
  test::Settle(p_->window());
  EXPECT_EQ(Last(), SJ(u8"日付、場所やレース番号の判定等が正確でない場合がありますので、\r\n\r\n"
                       u8"読み込んだ内容が正しいかどうか、必ずご確認下さい．"));
  for (int leg = 0; leg < 5; ++leg) {
    EXPECT_EQ(s.SelCount(leg), 1) << leg;
    EXPECT_EQ(
        s.SelMarks[static_cast<size_t>(leg)][static_cast<size_t>(first[static_cast<size_t>(leg)])],
        1)
        << leg;
  }
  EXPECT_TRUE(w->selCountLabel()->text().startsWith(Q(u8" 自動 [ 1 x 1 x 1 x 1 x 1 ]＝ 1 点")))
      << w->selCountLabel()->text().toStdString();
  p_->messenger().Script(Answer::kYes);
  w->findChild<QPushButton*>(QStringLiteral("spbClearAllMark"))->click();
  test::Settle(p_->window());
  EXPECT_EQ(Last(), SJ(u8"全ての選択状態をクリアしますか？"));
  for (int leg = 0; leg < 5; ++leg) EXPECT_EQ(s.SelCount(leg), 0) << leg;
  CopyToClipboard("");
}

TEST_F(TfmDvw5WindowTest, ADayWithoutWin5OpensTheSimulationMode) {
  // The Saturday before has no WF record.
  const std::string saturday = PrevDayYymmdd(day_);
  const std::string day = "20" + saturday;
  ASSERT_TRUE(LoadWin5Record(day).empty());
  ASSERT_NE(OpenMenu(saturday), nullptr) << Last();
  DdenWindow* menu = Shown<DdenWindow>().back();
  Press(menu, Qt::Key_F11, Qt::ShiftModifier);
  std::vector<TfmDVW5*> shown = Shown<TfmDVW5>();
  ASSERT_EQ(shown.size(), 1u) << Last();
  TfmDVW5* w = shown[0];
  EXPECT_TRUE(w->screen().SimulationMode);
  EXPECT_EQ(w->windowTitle(), Q(u8"仮想５重勝オッズ(シミュレーションモード) [") +
                                  ToQString(Date8ToJpText(day)) + "]");
  EXPECT_NE(Last().find(SJ(u8"シミュレーションモードで実行します.")), std::string::npos);
  EXPECT_EQ(w->screen().LegCount(), 5);
  EXPECT_FALSE(w->focusPanel()->isVisibleTo(w));
}

}  // namespace
}  // namespace zelq
