// The head-to-head table of a race card in a started program: F7 opens it
// under the card, it counts the meetings the store holds, F4 steps the mode,
// "簡易星取表" shows the star table and a runner cell opens its race's results.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QToolButton>

#include "../../../app/ui/session_fixture.h"
#include "../../racecard/card/ui/card_window_fixture.h"
#include "app/race_day_openers.h"
#include "app/tvlm.h"
#include "devtools/season_generator.h"
#include "foundation/class_code.h"
#include "foundation/number_parse.h"
#include "foundation/refresh_codes.h"
#include "foundation/run_texts.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/ui/data_dump_dialog.h"
#include "foundation/ui/menu_columns.h"
#include "foundation/ui/qt_text.h"
#include "register_screens.h"
#include "screens/horse/data/ui/uma_window.h"
#include "screens/matchups/taisen_meetings.h"
#include "screens/matchups/taisen_source.h"
#include "screens/matchups/ui/taisen_filter_bar.h"
#include "screens/matchups/ui/taisen_window.h"
#include "screens/racecard/card/card_dden_race_day.h"
#include "screens/racecard/card/ui/card_grid_view.h"
#include "screens/racecard/card/ui/card_window.h"
#include "screens/raceday/dden_race_day_menu.h"
#include "screens/raceday/ui/dden_window.h"
#include "screens/results/race/ui/results_window.h"
#include "support/batched_records.h"
#include "userdata/comment_stores.h"
#include "userdata/marks_horse.h"
#include "userdata/marks_palette.h"
#include "userdata/ui/comment_edit_dialog.h"

namespace zelq {
namespace {

class TfmDtaiWindowTest : public test::SessionFixture {};

std::vector<TfmDtai*> Tables(AppSession& s) {
  std::vector<TfmDtai*> out;
  for (QMdiSubWindow* sub : s.window().mdiArea()->subWindowList()) {
    if (auto* t = qobject_cast<TfmDtai*>(sub)) out.push_back(t);
  }
  return out;
}

// The program started and shown, a generated season stored; the card,
// opened from its race-day menu, of the race of its last day whose runners
// met most often before.
TMden* OpenMetMostCard(AppSession& s) {
  if (!s.Start({})) return nullptr;
  s.window().show();
  const devtools::GeneratedSeason season = devtools::GenerateSeason(2023);
  std::vector<std::string> days;
  test::BatchedRecords batched(s.vlm());
  for (const devtools::JvDataFile& f : season.files) {
    devtools::ForEachRecord(f, [&](std::string_view r) { batched.Dispatch(r); });
    if (f.kind == "RA" && (days.empty() || days.back() != f.name.substr(4, 6)))
      days.push_back(f.name.substr(4, 6));
  }
  batched.Finish();
  s.vlm().CloseStoreFiles();
  HeadlessDdenView view;
  size_t best = 0;
  std::string bestDay;
  int index = -1;
  if (days.empty()) return nullptr;
  for (const std::string& d : {days.back()}) {
    TDden menu(view);
    if (!menu.LoadRaceDay(d)) continue;
    DdenRaceDay day(menu);
    for (int i = 0; i < menu.Day.RaceCount; ++i) {
      RaceCard c;
      c.day = &day;
      c.raceIndex = i;
      c.raceRecord = menu.GetRaceLine(i);
      c.ShowRace();
      CardMeetingSource source(c);
      const size_t met = BuildMeetings(c.runners, MeetingFilters{}, source).size();
      if (met > best) {
        best = met;
        bestDay = d;
        index = i;
      }
    }
  }
  if (index < 0 || !OpenDdenForDay(bestDay)) return nullptr;
  QApplication::processEvents();
  const std::vector<DdenWindow*> menus = test::ChildWindows<DdenWindow>(s);
  if (menus.size() != 1 || !menus[0]->core().OpenRaceCard(index, 0)) return nullptr;
  QApplication::processEvents();
  const std::vector<TMden*> cards = test::ChildWindows<TMden>(s);
  return cards.size() == 1 ? cards[0] : nullptr;
}

// F7 on the card: its table, the only one, or null.
TfmDtai* PressF7(AppSession& s, TMden* w) {
  w->grid()->setFocus();
  QKeyEvent down(QEvent::KeyPress, Qt::Key_F7, Qt::NoModifier);
  QApplication::sendEvent(w->grid(), &down);
  QKeyEvent up(QEvent::KeyRelease, Qt::Key_F7, Qt::NoModifier);
  QApplication::sendEvent(w->grid(), &up);
  test::Settle(s.window());
  const std::vector<TfmDtai*> tables = Tables(s);
  return tables.size() == 1 ? tables[0] : nullptr;
}

TEST_F(TfmDtaiWindowTest, OpensFromTheCardAndShowsTheMeetings) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  TMden* w = OpenMetMostCard(s);
  ASSERT_NE(w, nullptr);
  RaceCard& card = w->card();
  const size_t said = messenger_.texts().size();
  // A client area higher than the rows need.
  s.window().resize(1600, 1400);
  test::Settle(s.window());
  TfmDtai* t = PressF7(s, w);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(messenger_.texts().size(), said);
  EXPECT_EQ(t->windowTitle(), Q(u8"対戦成績表"));
  EXPECT_TRUE(s.vlm().History.HasHistoryChild(card.ownNode, "fmDtai"));

  CardMeetingSource source(card);
  MeetingFilters f;
  const std::vector<std::string> expected = BuildMeetings(card.runners, f, source);
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(t->meetings(), expected);
  EXPECT_EQ(
      t->countLabel()->text(),
      ToQString(SJ(u8"対象レース数 :") + StrFormat("%3d", static_cast<int>(expected.size()))));
  EXPECT_EQ(t->meetingGrid()->columnCount(), static_cast<int>(expected.size()));
  // The race comment row below the runners ("01010011": shown).
  EXPECT_EQ(t->runnerGrid()->rowCount(), 5 + static_cast<int>(card.runners.size()));
  // The window is no higher than its rows need, and the last row shows whole.
  QTableWidget* runners = t->runnerGrid();
  test::Settle(s.window());
  EXPECT_LT(t->height(), s.window().mdiArea()->viewport()->height() - 100);
  const QRect last = runners->visualRect(runners->model()->index(runners->rowCount() - 1, 0));
  EXPECT_LE(last.bottom(), runners->viewport()->height());

  if (const QByteArray dir = qgetenv("ZELQ_SCREENSHOT_DIR"); !dir.isEmpty()) {
    t->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/head-to-head.png"));
  }
  Press(t->runnerGrid(), Qt::Key_F4);
  EXPECT_EQ(t->mode(), 1);
  Press(t->runnerGrid(), Qt::Key_F3);
  Press(t->runnerGrid(), Qt::Key_F3);
  EXPECT_EQ(t->mode(), 15);

  QString title, text;
  test::AnswerModal<DataDumpDialog>([&](DataDumpDialog* d) {
    title = d->windowTitle();
    text = d->view()->toPlainText();
    d->reject();
  });
  Press(t->runnerGrid(), Qt::Key_F6);
  EXPECT_EQ(title, Q(u8"対戦勝敗星取表"));
  EXPECT_TRUE(text.contains(Q(u8"対戦勝敗数・簡易星取表】"))) << text.toStdString();

  // F11: the races of one runner too.
  f.includeSingles = true;
  Press(t->runnerGrid(), Qt::Key_F11);
  EXPECT_TRUE(t->singlesBox()->isChecked());
  EXPECT_EQ(t->meetings(), BuildMeetings(card.runners, f, source));
  EXPECT_GT(t->meetings().size(), expected.size());

  // The racecourse and class filters rebuild the list as the core builds it.
  t->filterBar()->placeBox()->setCurrentIndex(13);  // "地方海外"
  f.place = 13;
  EXPECT_EQ(t->meetings(), BuildMeetings(card.runners, f, source));
  EXPECT_LT(t->meetings().size(),
            BuildMeetings(card.runners, MeetingFilters{.includeSingles = true}, source).size());
  t->filterBar()->placeBox()->setCurrentIndex(0);
  f.place = 0;
  t->filterBar()->classBox()->setChecked(true);
  f.classOn = true;
  f.distance = card.header.distance;
  f.classChoice = ClassRank9(card.header.classCode) - 1;
  EXPECT_EQ(t->meetings(), BuildMeetings(card.runners, f, source));
  t->filterBar()->classBox()->setChecked(false);
  f.classOn = false;
  EXPECT_EQ(t->filterBar()->raceMarkButton()->text(), Q(u8"印無し"));

  // A double click on the first runner cell with a run opens its results.
  const std::vector<MeetingRef> refs = MeetingRefs(t->meetings()[0]);
  ASSERT_FALSE(refs.empty());
  t->MeetingDoubleClicked(3 + refs[0].runner, 0);
  test::Settle(s.window());
  EXPECT_EQ(test::ChildWindows<TfmDsei>(s).size(), 1u);

  // F7 again brings the open table to the front instead of a second one.
  w->ShowWindow();
  Press(w->grid(), Qt::Key_F7);
  test::Settle(s.window());
  EXPECT_EQ(Tables(s).size(), 1u);
}

TEST_F(TfmDtaiWindowTest, SwitchesCommentsMarksAndKeys) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  TMden* w = OpenMetMostCard(s);
  ASSERT_NE(w, nullptr);
  RaceCard& card = w->card();
  TfmDtai* t = PressF7(s, w);
  ASSERT_NE(t, nullptr);
  ASSERT_FALSE(t->meetings().empty());
  const int runners = static_cast<int>(card.runners.size());
  QTableWidget* left = t->runnerGrid();
  QTableWidget* right = t->meetingGrid();

  // The cells are painted as the core decides them.
  EXPECT_EQ(t->commentRow(), 4 + runners);
  EXPECT_EQ(FromQString(left->item(t->commentRow(), 3)->text()), SJ(u8"レースコメント"));
  EXPECT_EQ(t->RunnerPaint(4, 1).text, " 1");
  EXPECT_EQ(t->MeetingPaint(0, 0).style.back, 0xC0FFC0u);

  // The splitter keeps the runners' panel between 10 pixels and its
  // columns' width.
  QSplitter* split = t->splitter();
  EXPECT_EQ(split->widget(0)->maximumWidth(), t->naturalWidth());
  split->setSizes({1, 5000});
  EXPECT_EQ(split->sizes()[0], 10);

  // The menu switches: odds, the comment row, the stripes, kept in the flags.
  EXPECT_EQ(left->columnCount(), 9);
  t->flagAction(2)->trigger();
  EXPECT_FALSE(t->flags().odds);
  EXPECT_EQ(left->columnCount(), 8);
  t->flagAction(4)->trigger();
  EXPECT_EQ(t->commentRow(), -1);
  EXPECT_EQ(left->rowCount(), 4 + runners);
  EXPECT_EQ(right->rowCount(), 4 + runners);
  t->flagAction(4)->trigger();
  EXPECT_EQ(left->rowCount(), 5 + runners);
  t->flagAction(3)->trigger();
  EXPECT_EQ(t->RunnerPaint(4, 7).style.back, GridBgColor(true));
  t->flagAction(5)->trigger();
  EXPECT_TRUE(t->flags().large);
  EXPECT_EQ(TaisenFlagsText(t->flags()).substr(0, 5), "00111");

  // A double click on the comment row edits the race's comment; the row and
  // its hint show it.
  int column = -1;
  for (int c = 0; c < static_cast<int>(t->meetings().size()) && column < 0; ++c) {
    const std::vector<MeetingRef> refs = MeetingRefs(t->meetings()[static_cast<size_t>(c)]);
    const OS_UD* run = RefRun(card.runners, refs[0]);
    if (run != nullptr && StrToIntZ(run->OSJyoCD.view()) >= 1) column = c;
  }
  ASSERT_GE(column, 0);
  QString title;
  test::AnswerModal<CommentEditDialog>([&](CommentEditDialog* d) {
    title = d->windowTitle() + d->findChild<QLabel*>()->text();
    d->memo()->setPlainText(Q(u8"強い相手"));
    d->accept();
  });
  t->MeetingDoubleClicked(t->commentRow(), column);
  test::Settle(s.window());
  EXPECT_TRUE(title.contains(Q(u8" のレースコメント"))) << title.toStdString();
  const std::string raceKey = t->meetings()[static_cast<size_t>(column)].substr(5, 8);
  std::string stored;
  EXPECT_TRUE(GetRaceComment(raceKey, &stored));
  EXPECT_EQ(stored, SJ(u8"強い相手"));
  EXPECT_EQ(t->MeetingPaint(t->commentRow(), column).text, stored);
  EXPECT_EQ(t->MeetingHint(t->commentRow(), column), stored);

  // The refresh codes: comments repaint the meetings; marks the runners,
  // unless another race's marks changed.
  ASSERT_TRUE(SetRaceComment(raceKey, SJ(u8"別の話"), false));
  s.vlm().receivers().Deliver(kRefreshComments);
  EXPECT_EQ(t->MeetingPaint(t->commentRow(), column).text, SJ(u8"別の話"));
  const size_t slot = static_cast<size_t>(t->flags().markSet - 1);
  const std::string before = t->RunnerPaint(5, 2).text;
  card.runners[1].OUUmaMark[slot] = SJ(u8"▲");
  s.vlm().ChangedMarkKey = "99999999";
  s.vlm().receivers().Deliver(kRefreshMarks);
  EXPECT_EQ(t->RunnerPaint(5, 2).text, before);
  s.vlm().receivers().Deliver(kRefreshLayout);
  EXPECT_EQ(t->RunnerPaint(5, 2).text, SJ(u8"▲"));
  card.runners[1].OUUmaMark[slot] = before;
  // The card reads its marks again first; the table shows what it read.
  ASSERT_TRUE(SetUmaMark(card.raceKey + "02", SJ(u8"△"), true, t->flags().markSet));
  s.vlm().ChangedMarkKey = card.raceKey;
  s.vlm().receivers().Deliver(kRefreshMarks);
  EXPECT_EQ(t->RunnerPaint(5, 2).text, SJ(u8"△"));

  // Right in the runner grid's last column goes to the meetings, Left in
  // their first column back.
  left->setFocus();
  left->setCurrentCell(5, left->columnCount() - 1);
  Press(left, Qt::Key_Right);
  EXPECT_TRUE(right->hasFocus());
  EXPECT_EQ(right->currentRow(), 5);
  EXPECT_EQ(right->currentColumn(), 0);
  Press(right, Qt::Key_Left);
  EXPECT_TRUE(left->hasFocus());
  EXPECT_EQ(left->currentColumn(), left->columnCount() - 1);

  // "印": the mark menu of the selected set; a chosen mark shows at once.
  t->RunnerDoubleClicked(4, 2);
  auto* menu = t->findChild<QMenu*>(QStringLiteral("pmUMark"));
  ASSERT_NE(menu, nullptr);
  const std::string first = GetUmaMarkChars(t->flags().markSet).substr(0, 2);
  ASSERT_NE(MenuColumnButton(menu, 0), nullptr);
  MenuColumnButton(menu, 0)->click();
  menu->close();
  EXPECT_EQ(card.runners[0].OUUmaMark[static_cast<size_t>(t->flags().markSet - 1)].str(), first);
  EXPECT_EQ(t->RunnerPaint(4, 2).text, first);
  // The maker's virtual card takes no marks.
  const uint8_t kind = card.kind;
  card.kind = kCardVirtual;
  t->RunnerDoubleClicked(4, 2);
  card.kind = kind;
  ASSERT_FALSE(messenger_.texts().empty());
  EXPECT_EQ(messenger_.texts().back(), SJ(u8"この仮想出馬表では馬印を打つことができません"));

  // Elsewhere on a runner: the horse's data.
  t->RunnerDoubleClicked(4, 3);
  test::Settle(s.window());
  EXPECT_EQ(test::ChildWindows<TfmDUMA>(s).size(), 1u);

  // Enter on a meeting cell with a run acts as its double click.
  const MeetingRef ref = MeetingRefs(t->meetings()[0])[0];
  t->ShowWindow();
  right->setFocus();
  right->setCurrentCell(3 + ref.runner, 0);
  Press(right, Qt::Key_Return);
  test::Settle(s.window());
  EXPECT_EQ(test::ChildWindows<TfmDsei>(s).size(), 1u);
}

}  // namespace
}  // namespace zelq
