// The period dialog "期間指定" and the search range dialog "検索範囲の設定"
// on the offscreen platform in the started program over a small generated
// season: their keys, item 7, the period hand-over and the enlargement, and
// the race search's F9 with an end date, with a race-id list file and with
// meetings chosen in "開催成績選択", checked against the store.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include <algorithm>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "../../../app/ui/session_fixture.h"
#include "dlog_window_steps.h"
#include "../../../app/ui/started_program.h"
#include "../../../support/fake_common_dialogs.h"
#include "app/tvlm.h"
#include "devtools/season_generator.h"
#include "foundation/cp932.h"
#include "foundation/date_steps.h"
#include "foundation/jv_layouts_race.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "screens/analysis/meeting_pick/ui/sel_sei_window.h"
#include "screens/racelist/dlog_race_dialog_settings.h"
#include "screens/racelist/ui/dlog_date_edit8.h"
#include "screens/racelist/ui/dlog_s1_dialog.h"
#include "screens/racelist/ui/dlog_ent_date_r_dialog.h"
#include "screens/racelist/ui/dlog_sr_dialog.h"
#include "screens/racelist/ui/dlog_window.h"
#include "store/os_ud.h"
#include "store/race_row_fields.h"
#include "support/batched_records.h"

namespace zelq {
namespace {

// The suite starts the program and stores the season once, and every test works on that same
// store. What each list should hold comes from finals_, gathered from the generated records
// themselves rather than read back from the store, so a fault in storing or reading shows up as a
// difference. TearDown closes each test's windows, but the program and its store carry on into the
// next test.
class RangeDialogsWindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    p_ = new test::StartedProgram;
    p_->window().show();
    const devtools::GeneratedSeason season = devtools::GenerateSeason(2024, {1, true});
    ASSERT_EQ(season.problem, "");
    TVLM& v = p_->vlm();
    test::BatchedRecords batched(v);
    for (const devtools::JvDataFile& f : season.files) {
      devtools::ForEachRecord(f, [&](std::string_view r) {
        batched.Dispatch(r);
        // The view is laid over every record, but the kind check stands first in the condition, so
        // its fields are read only from RA records.
        const jv::RaView ra(r);
        if (f.kind == "RA" && ra.Char(jv::Ra::DataKubun) == '7') {
          finals_->push_back(std::string(ra.Span(jv::Ra::Year, jv::Ra::RaceNum)));
        }
      });
    }
    // The order matters: the batch is finished and the store files closed before the calendar is
    // loaded, so that it is loaded with the whole season in place.
    batched.Finish();
    v.CloseStoreFiles();
    v.LoadCalendar();
    // A race id begins with year, month and day, so text order is date order. The tests rely on it
    // when they take back() as the newest race and the first element as the oldest.
    std::sort(finals_->begin(), finals_->end());
  }
  static void TearDownTestSuite() {
    delete p_;
    p_ = nullptr;
  }
  void TearDown() override {
    test::CloseWindowsUnasked(p_->session());
  }
  // Sends the press straight to the widget, whether or not it has the focus. sendEvent returns
  // only once the event is handled, so the next line can already check the effect.
  static void Key(QWidget* w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QKeyEvent down(QEvent::KeyPress, key, mods);
    QApplication::sendEvent(w, &down);
  }
  // Rows are runners, so several of them share one race; the set folds them into one id each, in
  // the form finals_ uses. Each row is also checked to have OSKakutei 1 on the way.
  static std::set<std::string> RowRaces(const TfmDlog* w) {
    std::set<std::string> races;
    for (const OS_UD& r : const_cast<TfmDlog*>(w)->search().Rows) {
      EXPECT_EQ(r.OSKakutei, 1);
      races.insert(RaceKeyToRaceId(RunRaceKey(r), r.OSMonth.str() + r.OSDay.str()));
    }
    return races;
  }

  static test::StartedProgram* p_;
  static std::vector<std::string>* finals_;
};

test::StartedProgram* RangeDialogsWindowTest::p_ = nullptr;
// Allocated at static initialisation, so it is there when SetUpTestSuite fills it through the
// pointer.
std::vector<std::string>* RangeDialogsWindowTest::finals_ = new std::vector<std::string>;

TEST_F(RangeDialogsWindowTest, ThePeriodDialogShowsTodayRefusesAReversedPeriodAndMovesOnWithEnter) {
  // Opened without a start: today on both sides; cancel hands back nothing.
  std::string start, end;
  // The answer is set up before AskPeriod is called, because that call blocks until its dialog
  // closes and the lambda has to run meanwhile.
  test::AnswerModal<TfmEntDateR>([](TfmEntDateR* d) {
    EXPECT_EQ(d->edit(EntDateRModel::kStart)->date(), "20240601");
    EXPECT_EQ(d->edit(EntDateRModel::kEnd)->date(), "20240601");
    EXPECT_EQ(d->periodLabel()->text(), Q(u8"2024年 6月 1日(土) ～2024年 6月 1日(土) / 1日間"));
    d->button("spbCancel")->click();
  });
  EXPECT_FALSE(AskPeriod(&p_->window(), &start, &end));
  EXPECT_EQ(start, "");

  const size_t said = p_->messenger().texts().size();
  start = "20240407";
  end = "20240401";
  // A refused OK gives one message and leaves the dialog open, so the same answer goes on to
  // correct the period and confirm it. The count is captured by value, taken before the dialog
  // opens.
  test::AnswerModal<TfmEntDateR>([said](TfmEntDateR* d) {
    EXPECT_EQ(d->periodLabel()->text(), Q(u8"(期間の指定が不正です)"));
    d->button("spbOK")->click();
    EXPECT_EQ(p_->messenger().texts().size(), said + 1);
    EXPECT_EQ(p_->messenger().texts().back(), SJ(u8"期間の指定が不正です．"));
    EXPECT_TRUE(d->isVisible());
    // "右同月頭" then "左同月末": the whole of April.
    d->button("spbStartMonthHead")->click();
    d->button("spbEndMonthEnd")->click();
    // Both ends count: 1 to 30 April gives 30 days, just as the single day above gives 1.
    EXPECT_EQ(d->periodLabel()->text(), Q(u8"2024年 4月 1日(月) ～2024年 4月30日(火) / 30日間"));
    EXPECT_EQ(d->periodLabel()->toolTip(), d->periodLabel()->text());
    Key(d->edit(EntDateRModel::kStart), Qt::Key_Return);
    // focusWidget() is asked of the dialog, not of the application, so the check holds even if the
    // dialog's window is not the active one.
    EXPECT_EQ(d->focusWidget(), d->edit(EntDateRModel::kEnd));
    Key(d->edit(EntDateRModel::kEnd), Qt::Key_Return);
    EXPECT_EQ(d->focusWidget(), d->button("spbOK"));
    d->button("spbOK")->click();
  });
  EXPECT_TRUE(AskPeriod(&p_->window(), &start, &end));
  EXPECT_EQ(start, "20240401");
  EXPECT_EQ(end, "20240430");
}

TEST_F(RangeDialogsWindowTest, TheRangeDialogWithoutItem7TheFixedKindsAndThePeriodHandOver) {
  {
    TfmDlogS1 d(&p_->window());
    d.RemoveItem7();
    // Kind 0 is among the items that RangeFixed disables (0, 5 and 6), so the dialog falls back to
    // item 1 instead of showing a choice that cannot be made.
    d.model().RangeKind = 0;
    d.model().RangeFixed = true;
    d.model().StartDate = "20240315";
    d.model().EndDate = "20240101";
    test::AnswerModal<TfmDlogS1>([](TfmDlogS1* s) {
      EXPECT_EQ(s->rangeGroup()->height(), 216);
      EXPECT_FALSE(s->item(7)->isVisible());
      for (int i : {0, 5, 6}) EXPECT_FALSE(s->item(i)->isEnabled()) << i;
      EXPECT_TRUE(s->item(1)->isChecked());
      s->button("spbCancel")->click();
    });
    d.exec();
    EXPECT_FALSE(d.model().Accepted);
  }
  TfmDlogS1 d(&p_->window());
  // Kind 9 has no button of its own here; the dialog shows it as item 7.
  d.model().RangeKind = 9;
  // The range runs backwards in time: StartDate is the later day, where reading begins, and
  // EndDate the earlier one, where it stops.
  d.model().StartDate = "20240315";
  d.model().EndDate = "20240101";
  d.model().MaxCount = 1000;
  test::AnswerModal<TfmDlogS1>([](TfmDlogS1* s) {
    EXPECT_TRUE(s->item(7)->isChecked());
    // "期間で指定(F4)": the period dialog starts at the end date and its
    // period comes back the other way round.
    test::AnswerModal<TfmEntDateR>([](TfmEntDateR* e) {
      // The period dialog runs forwards, so the two dates change places on the way in and again on
      // the way out: its end, moved from 15 to 31 March, comes back as the range's start, while 1
      // January stays the range's end.
      EXPECT_EQ(e->edit(EntDateRModel::kStart)->date(), "20240101");
      EXPECT_EQ(e->edit(EntDateRModel::kEnd)->date(), "20240315");
      e->edit(EntDateRModel::kEnd)->setDate("20240331");
      e->button("spbOK")->click();
    });
    // F4 returns only after the nested dialog is closed, so the lines below see the period it
    // handed back. Taking a period also chooses item 2.
    Key(s->startEdit(), Qt::Key_F4);
    EXPECT_EQ(s->endEdit()->date(), "20240101");
    EXPECT_EQ(s->startEdit()->date(), "20240331");
    EXPECT_TRUE(s->item(2)->isChecked());
    Key(s->item(2), Qt::Key_Return);
    EXPECT_EQ(s->focusWidget(), s->endEdit());
    Key(s->endEdit(), Qt::Key_Return);
    EXPECT_EQ(s->focusWidget(), s->button("spbExecute"));
    // "+12" chooses the months; an emptied count is refused only for item 4.
    s->button("spbPlus12")->click();
    EXPECT_TRUE(s->item(3)->isChecked());
    s->item(4)->click();
    s->countEdit()->clear();
    const size_t said = p_->messenger().texts().size();
    s->button("spbExecute")->click();
    EXPECT_EQ(p_->messenger().texts().size(), said + 1);
    EXPECT_TRUE(s->isVisible());
    s->countEdit()->setText(QStringLiteral("300"));
    // F12 is a cancel.
    Key(s, Qt::Key_F12);
  });
  d.exec();
  EXPECT_FALSE(d.model().Accepted);
  // Items 2, 3 and 4 were chosen in turn, yet the model still holds the 9 it was given: a
  // cancelled dialog does not pass its choice on.
  EXPECT_EQ(d.model().RangeKind, 9);
}

TEST_F(RangeDialogsWindowTest, TheEnlargementComesBackFromTheSettings) {
  RaceDialogSettings().DlogS1Large = 1;
  {
    // The constructor takes the setting up and reject() writes the box's state back, so the
    // enlargement is kept even when the dialog is cancelled, unlike the range or period entered.
    TfmDlogS1 d(&p_->window());
    EXPECT_TRUE(d.largeBox()->isChecked());
    d.largeBox()->setChecked(false);
    d.reject();
  }
  EXPECT_EQ(RaceDialogSettings().DlogS1Large, 0);
  RaceDialogSettings().EntDateRLarge = 0;
  TfmEntDateR e(&p_->window());
  EXPECT_FALSE(e.largeBox()->isChecked());
  e.largeBox()->setChecked(true);
  EXPECT_EQ(e.scalePercent(), 130);
  e.reject();
  EXPECT_EQ(RaceDialogSettings().EntDateRLarge, 1);
  EXPECT_EQ(e.model().StartDate, "");
}

TEST_F(RangeDialogsWindowTest, F9WithAnEndDateReadsOnlyThatMonth) {
  ASSERT_FALSE(finals_->empty());
  // The month of the season's newest final race.
  const std::string month = finals_->back().substr(0, 6);
  std::set<std::string> want;
  for (const std::string& id : *finals_) {
    if (id.starts_with(month)) want.insert(id);
  }
  TfmDlog* w = test::OpenEmptySearch(p_->session());
  ASSERT_NE(w, nullptr);
  // Day 31 does not exist in every month, and an impossible date would be refused by the dialog,
  // so the text is clamped to the month's last day: 20240431 becomes 20240430.
  const std::string first = month + "01", last = ClampMonthDay(month + "31");
  test::AnswerModal<TfmDlogS1>([&](TfmDlogS1* s) {
    s->item(2)->click();
    // The later date goes into the start field, since the search reads back from there to the end
    // date.
    s->startEdit()->setDate(last);
    s->endEdit()->setDate(first);
    s->button("spbExecute")->click();
  });
  w->FunctionKey(9);
  test::Settle(p_->window());
  EXPECT_EQ(w->search().RangeKind, 2);
  EXPECT_EQ(w->search().ReadTo, first);
  EXPECT_EQ(RowRaces(w), want);
  // Rows stand newest first, so the front row is compared with the newest race and the back row
  // with the oldest. Characters 4 to 7 of an id are month and day: "20240526..." gives "0526".
  const std::string newest = w->search().Rows.front().OSMonth.str() + w->search().Rows.front().OSDay.str();
  const std::string oldest = w->search().Rows.back().OSMonth.str() + w->search().Rows.back().OSDay.str();
  EXPECT_EQ(newest, finals_->back().substr(4, 4));
  EXPECT_EQ(oldest, want.begin()->substr(4, 4));
  EXPECT_TRUE(w->statusPanel(1)->text().startsWith(Q(u8"読み込み範囲 2024.")));

  // An impossible start date is refused and nothing is read again.
  const size_t rows = w->search().Rows.size(), said = p_->messenger().texts().size();
  test::AnswerModal<TfmDlogS1>([](TfmDlogS1* s) {
    s->startEdit()->setDate("20240231");
    s->button("spbExecute")->click();
  });
  w->readButton()->click();
  test::Settle(p_->window());
  ASSERT_EQ(p_->messenger().texts().size(), said + 1);
  EXPECT_EQ(p_->messenger().texts().back(), SJ(u8"日付の指定が不正です．"));
  EXPECT_EQ(w->search().Rows.size(), rows);
  // ReadFrom still holds the day of the earlier search, so the refused date did not reach the
  // search's state either.
  EXPECT_EQ(w->search().ReadFrom, last);
}

TEST_F(RangeDialogsWindowTest, ARaceIdListFileListsItsRaces) {
  // With three races or more, the first and the middle one differ and at least one race is left
  // over that must not be listed.
  ASSERT_GE(finals_->size(), 3u);
  const std::string a = (*finals_)[0], b = (*finals_)[finals_->size() / 2];
  const std::filesystem::path file = p_->dir() / "ids.txt";
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before the program opens it.
  std::ofstream(file) << a << "\r\n" << b << "\r\n";
  test::FakeCommonDialogs dialogs;
  dialogs.onFile = [&file](const FileChooserRequest&) { return PathToSjis(file); };
  TfmDlog* w = test::OpenEmptySearch(p_->session());
  ASSERT_NE(w, nullptr);
  test::AnswerModal<TfmDlogS1>([](TfmDlogS1* s) {
    s->item(6)->click();
    s->button("spbExecute")->click();
  });
  w->FunctionKey(9);
  test::Settle(p_->window());
  ASSERT_EQ(dialogs.files.size(), 1u);
  EXPECT_EQ(dialogs.files[0].title, SJ(u8"開催IDリストファイルの選択"));
  EXPECT_EQ(w->search().RangeKind, 6);
  EXPECT_EQ(RowRaces(w), (std::set<std::string>{a, b}));
}

// "指定開催内": two meetings chosen in "開催成績選択" give exactly their races;
// a cancelled selection leaves the list as it was.
TEST_F(RangeDialogsWindowTest, ChosenMeetingsListTheirRaces) {
  TfmDlog* w = test::OpenEmptySearch(p_->session());
  ASSERT_NE(w, nullptr);
  p_->vlm().SelSeiYear = 2024;
  // Two meetings of the season held before today (the period's start).
  const auto keyOf = [](const std::string& id) {
    // Builds a meeting's key from the two-digit year, characters 8-9 and character 11 of the race
    // id: "202401060501..." gives "24" + "05" + "1" = "24051".
    return id.substr(2, 2) + id.substr(8, 2) + id.substr(11, 1);
  };
  std::vector<std::string> keys;
  for (const std::string& id : *finals_) {
    // Keeps the first two different meetings in date order. The key takes only the second digit of
    // characters 10-11, so the first must be '0' for the key to be unambiguous.
    if (keys.size() < 2 && id < "20240501" && id[10] == '0' &&
        std::find(keys.begin(), keys.end(), keyOf(id)) == keys.end()) {
      keys.push_back(keyOf(id));
    }
  }
  // Their races up to today, where the period starts.
  std::set<std::string> races;
  for (const std::string& id : *finals_) {
    if (id.substr(0, 8) <= "20240601" &&
        std::find(keys.begin(), keys.end(), keyOf(id)) != keys.end())
      races.insert(id);
  }
  ASSERT_EQ(keys.size(), 2u);
  // Both answers are set up before F9, because the range dialog and then the meeting selection
  // open within that one call.
  test::AnswerModal<TfmDlogS1>([](TfmDlogS1* s) {
    s->item(5)->click();
    s->button("spbExecute")->click();
  });
  test::AnswerModal<TfmSelSei>([&keys](TfmSelSei* d) {
    EXPECT_EQ(d->form().SelMode, kSelSeiEdit);
    for (const std::string& key : keys) {
      // The key leads back to the grid cell: "24051" is row 5 - 1 = 4, column 1.
      const int row = std::stoi(key.substr(2, 2)) - 1, col = key[4] - '0';
      QTableWidget* g = d->yearGrid(0);
      const QPointF at = g->visualRect(g->model()->index(row, col)).center();
      // A double click is played as a press followed by the double-click event, sent to the
      // viewport because item views take their mouse input there; visualRect gives the position in
      // the viewport's coordinates.
      for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonDblClick}) {
        QMouseEvent e(t, at, g->viewport()->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
        QApplication::sendEvent(g->viewport(), &e);
      }
    }
    d->button(QStringLiteral("btnDone"))->click();
  });
  w->FunctionKey(9);
  test::Settle(p_->window());
  EXPECT_EQ(w->search().RangeKind, 5);
  // The search keeps its meetings sorted by key, while keys is in the order the meetings were
  // found, so a sorted copy is compared.
  std::vector<std::string> sorted = keys;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(w->search().MeetingList, sorted);
  EXPECT_EQ(RowRaces(w), races);
  // Cancelled: nothing is read again.
  test::AnswerModal<TfmDlogS1>([](TfmDlogS1* s) {
    s->item(5)->click();
    s->button("spbExecute")->click();
  });
  // The range dialog was executed and only the selection after it is cancelled; that alone must be
  // enough to keep the rows already listed.
  test::AnswerModal<TfmSelSei>(
      [](TfmSelSei* d) { d->button(QStringLiteral("btnCancel"))->click(); });
  w->FunctionKey(9);
  test::Settle(p_->window());
  EXPECT_EQ(RowRaces(w), races);
}

}  // namespace
}  // namespace zelq
