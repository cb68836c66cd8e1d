// The condition dialog "戦歴・レース検索条件設定" on the offscreen platform in
// the started program over a small generated season: the main menu's race
// search at Nakayama over 1600 m checked against the store, cancel after
// clears and presets, several jockeys, the panels, keys and settings.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <map>
#include <set>
#include <string>

#include "../../../app/ui/session_fixture.h"
#include "dlog_window_steps.h"
#include "../../../app/ui/started_program.h"
#include "app/tvlm.h"
#include "devtools/season_generator.h"
#include "foundation/jv_layouts_race.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "screens/racelist/dlog_race_dialog_settings.h"
#include "screens/racelist/ui/dlog_s1_dialog.h"
#include "screens/racelist/ui/dlog_sr_dialog.h"
#include "screens/racelist/ui/dlog_window.h"
#include "store/os_ud.h"
#include "store/race_row_fields.h"
#include "support/batched_records.h"
#include "userdata/course_groups.h"
#include "userdata/marks_state.h"
#include "screens/racelist/dlog_sr_form.h"
#include "foundation/settings_sections.h"
#include <QApplication>
#include <vector>

namespace zelq {
namespace {

// The tests share one running program, one stored season and one map of expected courses, because
// building them is done once per suite. Mark settings, index definitions and dialog settings
// therefore outlive a test. A test that depends on one of them sets it before it builds a dialog,
// since the lists and the open panel are taken from them at that point.
class SrDlogWindowTest : public ::testing::Test {
 protected:
  // Feeds each generated record to the store and, in the same pass, notes the course of the races
  // in courses_. The search results are later compared with that map, so the expectation comes
  // from the raw records and not from the store's own reading. The batch is finished before the
  // store files are closed, and the calendar is loaded last.
  static void SetUpTestSuite() {
    p_ = new test::StartedProgram;
    p_->window().show();
    // The year must agree with the 2024 given to ResetSrDlog and IsCondSet further down.
    const devtools::GeneratedSeason season = devtools::GenerateSeason(2024, {1, true});
    ASSERT_EQ(season.problem, "");
    TVLM& v = p_->vlm();
    test::BatchedRecords batched(v);
    for (const devtools::JvDataFile& f : season.files) {
      devtools::ForEachRecord(f, [&](std::string_view r) {
        batched.Dispatch(r);
        const jv::RaView ra(r);
        // The kind is tested first, so race fields are read from RA records only. A later record
        // with the same race id replaces the earlier entry. The value joins the course code as
        // text and the distance as a number, for example "06" and 1600 to "06:1600".
        if (f.kind == "RA" && ra.Char(jv::Ra::DataKubun) == '7') {
          (*courses_)[std::string(ra.Span(jv::Ra::Year, jv::Ra::RaceNum))] =
              std::string(ra.Span(jv::Ra::JyoCD, jv::Ra::JyoCD)) + ":" + std::to_string(ra.Int(jv::Ra::Kyori));
        }
      });
    }
    batched.Finish();
    v.CloseStoreFiles();
    v.LoadCalendar();
  }
  static void TearDownTestSuite() {
    delete p_;
    p_ = nullptr;
  }
  void TearDown() override {
    test::CloseWindowsUnasked(p_->session());
  }
  // Sends the key press straight to the widget and returns once it is handled, so the caller can
  // check the effect on its next line and the widget needs no focus.
  static void Key(QWidget* w, int key) {
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(w, &down);
  }
  template <class T>
  static T* Child(QWidget* d, const char* name) {
    return d->findChild<T*>(QString::fromLatin1(name));
  }
  // Gives a record with the conditions at their neutral values. The mode should match the one
  // passed to the dialog's constructor, which is 4 in these tests.
  static TSrDlog Reset(int mode = 4) {
    TSrDlog r;
    ResetSrDlog(mode, r, kResetAll, 2024);
    return r;
  }

  static test::StartedProgram* p_;
  static std::map<std::string, std::string>* courses_;  // race id -> "JyoCD:Kyori"
};

test::StartedProgram* SrDlogWindowTest::p_ = nullptr;
// Allocated before any test code runs, because SetUpTestSuite writes through this pointer without
// creating the map.
std::map<std::string, std::string>* SrDlogWindowTest::courses_ = new std::map<std::string, std::string>;

// Drives the search from the main menu through both dialogs, then compares the set of races found
// with the races that courses_ puts at "06:1600".
TEST_F(SrDlogWindowTest, TheMainRaceSearchAtOneCourseOver1600ListsOnlyThoseWinners) {
  std::set<std::string> want;
  for (const auto& [id, course] : *courses_) {
    if (course == "06:1600") want.insert(id);
  }
  // The small season races at Nakayama and Kyoto only.
  ASSERT_FALSE(want.empty());
  p_->messenger().set_fallback(Answer::kYes);
  bool horsePage = false;
  // The handler has to be registered before the menu action is triggered, because a modal dialog
  // holds up the triggering call until it closes. The inner handler is registered before
  // "spbNextRange" is clicked for the same reason.
  test::AnswerModal<TfmSrDlog>([&horsePage](TfmSrDlog* d) {
    Child<QListWidget>(d, "lbxPlace")->item(5)->setSelected(true);  // 中山
    // Equal lower and upper bounds narrow the range to the single distance 1600.
    Child<QSpinBox>(d, "edKyoriLow")->setValue(1600);
    Child<QSpinBox>(d, "edKyoriHigh")->setValue(1600);
    EXPECT_EQ(d->caption("lbPlace")->palette().color(d->caption("lbPlace")->backgroundRole()), QColor(0, 255, 255));
    d->button("spbNextHorse")->click();
    horsePage = d->horsePageShown();
    test::AnswerModal<TfmDlogS1>([](TfmDlogS1* r) {
      // A place filter makes the gap rule the unconditional read.
      EXPECT_TRUE(r->item(1)->isChecked());
      r->button("spbExecute")->click();
    });
    d->button("spbNextRange")->click();
  });
  p_->window().findAction(QStringLiteral("mmRaceSearch"))->trigger();
  test::Settle(p_->window());
  EXPECT_TRUE(horsePage);
  TfmDlog* w = test::NewestDlog(p_->session());
  ASSERT_NE(w, nullptr);
  std::set<std::string> races;
  for (const OS_UD& r : w->search().Rows) {
    EXPECT_EQ(r.OSKakutei, 1);
    // Month and day are passed beside the race key so that the id has the same form as the keys of
    // courses_. Two winners of one race, as in a dead heat, count once in the set.
    races.insert(RaceKeyToRaceId(RunRaceKey(r), r.OSMonth.str() + r.OSDay.str()));
  }
  // Equality of the sets catches a race that is missing as well as one that should not have been
  // listed.
  EXPECT_EQ(races, want);
}

TEST_F(SrDlogWindowTest, CancelKeepsTheRecordAfterClearsRecallAndAPreset) {
  TSrDlog in = Reset();
  // Bit 6 stands for course code 06; the same course is row 5 of the place list, so the bit is the
  // row plus one.
  in.Place = 1 << 6;
  // Jockey codes are five digits each and joined without a separator: 01201 and 00555.
  in.Kishu = "0120100555";
  in.RaceName = "X";
  p_->messenger().set_fallback(Answer::kYes);
  TfmSrDlog d(in, 4, &p_->window());
  // Two jockeys: "(複数)" in a disabled box.
  auto* kishu = Child<QComboBox>(&d, "cbxKishu");
  EXPECT_EQ(kishu->currentText(), Q(u8"(複数)"));
  EXPECT_FALSE(kishu->isEnabled());
  d.button("spbClearRace")->click();
  EXPECT_EQ(d.session().Cond.RaceName, "");
  // Clearing the race page must leave the horse page's conditions alone, and the jockeys belong to
  // the latter.
  EXPECT_EQ(d.session().Cond.Kishu, "0120100555");
  d.button("spbClearHorse")->click();
  EXPECT_EQ(d.session().Cond.Kishu, "");
  d.PresetClick(14);
  EXPECT_EQ(d.session().Cond.KyoriLow, 2400);
  d.button("spbRecallRace")->click();
  // Recall brings back the opener's whole record, including the jockeys that the horse page's
  // clear had emptied.
  EXPECT_EQ(d.session().Cond, in);
  // The preset makes the working record differ from the opener's again. Without it the check after
  // F12 could not tell a cancel from an accept.
  d.PresetClick(14);
  Key(&d, Qt::Key_F12);
  EXPECT_FALSE(d.Accepted());
  EXPECT_EQ(d.CondIO(), in);

  // OK keeps both codes.
  TfmSrDlog ok(in, 4, &p_->window());
  // The jockey box shows only "(複数)", so accepting must not read its text back over the two codes.
  ok.AcceptClick();
  EXPECT_TRUE(ok.Accepted());
  EXPECT_EQ(ok.CondIO(), in);
}

TEST_F(SrDlogWindowTest, PanelsCollapseAndAControlOpensItsPanel) {
  // Panel 2 is the one open at the start, which is why its entry in the width table is 0 and the
  // loop passes over it.
  RaceDialogSettings().SrDlogPanel = 2;
  RaceDialogSettings().SrDlogLarge = 0;
  CourseGroups().groups.clear();
  TfmSrDlog d(Reset(), 4, &p_->window());
  d.show();
  // The strips keep their designed widths, widened only where this font
  // needs more for the title.
  const int strips[] = {72, 68, 0, 68, 94, 90};
  for (int i = 0; i < kCondPanels; ++i) {
    if (i == 2) continue;
    const int title = d.panelTitle(i)->fontMetrics().horizontalAdvance(d.panelTitle(i)->text());
    EXPECT_GE(d.panel(i)->width(), strips[i]) << i;
    EXPECT_GE(d.panelTitle(i)->width(), title) << i;
    // The exact width is required only where the title leaves more than 16 pixels free. For the
    // strip of 72, a title of 55 gives 71 and must keep 72, while a title of 56 gives 72 and only
    // the lower bounds apply.
    if (title + 16 < strips[i]) EXPECT_EQ(d.panel(i)->width(), strips[i]) << i;
  }
  EXPECT_EQ(d.panelTitle(1)->text(), Q(u8"←基本→"));
  EXPECT_EQ(d.panelTitle(2)->text(), Q(u8"　◆タイム"));
  // No course groups: the box is off and CourseG stays empty.
  EXPECT_FALSE(Child<QComboBox>(&d, "cbxCourseG")->isEnabled());
  d.panelTitle(4)->click();
  EXPECT_EQ(d.panelTitle(4)->text(), Q(u8"　◆人気・オッズ"));
  // One panel is open at a time: opening panel 4 turns the title of panel 2 into its collapsed
  // form with arrows.
  EXPECT_EQ(d.panelTitle(2)->text(), Q(u8"←タイム→"));
  // A click on a control of a collapsed panel opens it.
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(Child<QSpinBox>(&d, "edNKai"), &press);
  EXPECT_EQ(d.panelTitle(1)->text(), Q(u8"　◆基本"));
  // The winner's time: "0000"-"9599" is no condition, "0000"-"2000" one.
  d.panelTitle(2)->click();
  auto* high = Child<QLineEdit>(&d, "meTimeHigh");
  EXPECT_EQ(high->text(), QStringLiteral("9599"));
  auto* title = d.panelTitle(2);
  EXPECT_EQ(title->palette().color(title->backgroundRole()), QColor(0xA6, 0xCA, 0xF0));
  high->setText(QStringLiteral("2000"));
  // The digits are minutes, two of seconds and tenths, and the record counts tenths: "2000" is 2 ×
  // 600 + 0 × 10 + 0 = 1200.
  EXPECT_EQ(d.session().Cond.TimeHigh, 1200);
  EXPECT_EQ(title->palette().color(title->backgroundRole()), QColor(0, 255, 255));
  // R印 kinds leave the horse marks.
  auto* umarks = Child<QListWidget>(&d, "lbxUMark2");
  ASSERT_GT(umarks->count(), 3);
  umarks->item(3)->setSelected(true);
  EXPECT_TRUE(d.session().Cond.UMark2.test(3));
  // Changing the kind of race mark must not touch the horse marks, unlike a change of the
  // horse-mark set itself, which clears them.
  Child<QComboBox>(&d, "cbxRMark2")->setCurrentIndex(2);
  EXPECT_TRUE(umarks->item(3)->isSelected());
  EXPECT_TRUE(d.session().Cond.UMark2.test(3));
  EXPECT_EQ(d.session().Cond.RMark2Kind, 2);
  // Esc moves to "キャンセル" and the dialog stays; the open panel and
  // "拡大" go back to the settings.
  Key(Child<QSpinBox>(&d, "edNKai"), Qt::Key_Escape);
  EXPECT_EQ(d.focusWidget(), d.button("spbCancelRace"));
  EXPECT_TRUE(d.isVisible());
  d.largeBox()->setChecked(true);
  // Esc again, on "キャンセル", cancels as that button does.
  d.button("spbCancelRace")->setFocus();
  Key(d.button("spbCancelRace"), Qt::Key_Escape);
  EXPECT_FALSE(d.isVisible());
  EXPECT_EQ(d.result(), QDialog::Rejected);
  // The open panel and the size are stored even though the dialog was cancelled; only the
  // conditions are dropped.
  EXPECT_EQ(RaceDialogSettings().SrDlogPanel, 2);
  EXPECT_EQ(RaceDialogSettings().SrDlogLarge, 1);
  RaceDialogSettings().SrDlogLarge = 0;
}

// ---- Mark lists, index choices and the caption menu ----

TEST_F(SrDlogWindowTest, MarkListsTakeTheirPalettesAndKeepTheirSets) {
  TVLM& v = p_->vlm();
  const MarkSettings saved = v.Mark;
  // Each race mark takes two full-width characters, so this text yields the two entries "勝負" and
  // "注目".
  v.Mark.RaceMarks = SJ(u8"勝負注目");
  v.Mark.RaceMarkColors = "3";
  TfmSrDlog d(Reset(), 4, &p_->window());
  auto* race1 = Child<QListWidget>(&d, "lbxRMark1");
  auto* race2 = Child<QListWidget>(&d, "lbxRMark2");
  ASSERT_EQ(race1->count(), 2);
  EXPECT_EQ(race2->item(1)->text(), Q(u8"注目"));
  race1->item(1)->setSelected(true);
  EXPECT_TRUE(d.session().Cond.RMark1[0].test(1));
  EXPECT_EQ(d.caption("lbRMark1")->palette().color(d.caption("lbRMark1")->backgroundRole()), QColor(0, 255, 255));
  race2->item(0)->setSelected(true);
  EXPECT_TRUE(d.session().Cond.RMark2[0].test(0));
  // "全て" and the horse page's switches show their own check.
  auto* all1 = Child<QCheckBox>(&d, "cbAllRMark1");
  all1->setChecked(true);
  EXPECT_EQ(all1->palette().color(all1->backgroundRole()), QColor(0, 255, 255));
  auto* blinker = Child<QCheckBox>(&d, "ckbBlinker");
  EXPECT_EQ(blinker->palette().color(blinker->backgroundRole()), QColor(0x80, 0x80, 0x80));
  blinker->setChecked(true);
  EXPECT_EQ(blinker->palette().color(blinker->backgroundRole()), QColor(0, 0, 255));
  // Another horse-mark set: its palette, and no selection.
  auto* set2 = Child<QComboBox>(&d, "cbxUMark2");
  EXPECT_EQ(set2->itemText(0).left(3), Q(u8"馬印１"));
  EXPECT_EQ(set2->itemText(4), Q(u8"馬印５ :M5"));
  auto* umarks = Child<QListWidget>(&d, "lbxUMark2");
  ASSERT_GT(umarks->count(), 1);
  umarks->item(1)->setSelected(true);
  EXPECT_TRUE(d.session().Cond.UMark2.test(1));
  // A selection is kept by position in the palette, so it would mean other marks in another set
  // and is emptied in both the record and the list.
  set2->setCurrentIndex(4);
  EXPECT_EQ(d.session().Cond.UMark2Kind, 4);
  EXPECT_TRUE(d.session().Cond.UMark2.none());
  EXPECT_TRUE(umarks->selectedItems().isEmpty());
  // The marks come back from the record; cancel leaves the opener's.
  TSrDlog in = Reset();
  in.UMark1.set(2);
  in.RMark2[0].set(1);
  TfmSrDlog shown(in, 4, &p_->window());
  EXPECT_TRUE(Child<QListWidget>(&shown, "lbxUMark1")->item(2)->isSelected());
  EXPECT_TRUE(Child<QListWidget>(&shown, "lbxRMark2")->item(1)->isSelected());
  shown.reject();
  EXPECT_EQ(shown.CondIO(), in);
  // No race marks: both lists are off.
  v.Mark.RaceMarks.clear();
  // A new dialog is needed here, because the ones already open filled their lists from the earlier
  // marks.
  TfmSrDlog none(Reset(), 4, &p_->window());
  EXPECT_FALSE(Child<QListWidget>(&none, "lbxRMark1")->isEnabled());
  EXPECT_FALSE(Child<QListWidget>(&none, "lbxRMark2")->isEnabled());
  v.Mark = saved;
}

TEST_F(SrDlogWindowTest, TheIndexBoxesKeepInStepAndTheRowsReset) {
  std::vector<std::string>& defs = Marks().ExtIndexList;
  // The list belongs to the whole program, so a copy is kept and put back at the end.
  const std::vector<std::string> saved = defs;
  defs = {"A,%FD/a.txt,0,0,1,2,0", "B,%FD/b.txt,0,0,1,3,0", "C,%FD/c.txt,0,0,1,0,0"};
  // Starting on panel 1 lets the later checks on panels 0 and 5 show that the index switches
  // changed the open panel.
  RaceDialogSettings().SrDlogPanel = 1;
  TfmSrDlog d(Reset(), 4, &p_->window());
  auto* raceBox = Child<QComboBox>(&d, "cbxExtIndex2");
  auto* horseBox = Child<QComboBox>(&d, "cbxExtIndex");
  // Two built-in entries come before the three definitions, so A, B and C have the indexes 2, 3
  // and 4.
  ASSERT_EQ(raceBox->count(), 5);
  EXPECT_EQ(raceBox->itemText(0), Q(u8" M : マイニング"));
  EXPECT_EQ(horseBox->itemText(3), QStringLiteral("B"));
  // Off: the index rows and both boxes cannot be used.
  EXPECT_FALSE(horseBox->isEnabled());
  EXPECT_FALSE(d.button("lbIndexVR1All")->isEnabled());
  auto* useHorse = Child<QCheckBox>(&d, "ckbUseIndex");
  useHorse->click();
  EXPECT_TRUE(d.session().Cond.UseIndex);
  EXPECT_TRUE(Child<QCheckBox>(&d, "ckbUseIndex2")->isChecked());
  EXPECT_TRUE(d.button("lbIndexVR1All")->isEnabled());
  EXPECT_EQ(d.panelTitle(0)->text(), Q(u8"　◆使い方"));
  // Either box chooses for both.
  horseBox->setCurrentIndex(3);
  EXPECT_EQ(raceBox->currentIndex(), 3);
  EXPECT_EQ(d.session().Cond.ExtIndex, 3);
  raceBox->setCurrentIndex(2);
  EXPECT_EQ(horseBox->currentIndex(), 2);
  EXPECT_EQ(d.session().Cond.ExtIndex, 2);
  // Definition A holds hundredths; "全" gives a row its neutral pair.
  d.session().Cond.IndexVR1Low = 1250;
  d.session().Cond.IndexNR2High = 3;
  // The two values above were written straight into the record, so the controls have to be
  // refreshed before their labels are read.
  d.CondToControls();
  EXPECT_EQ(Child<QLabel>(&d, "lbIndexVR1Value")->text(), Q(u8" 12.50～9999.99"));
  EXPECT_EQ(Child<QLabel>(&d, "lbIndexNR2Value")->text(), Q(u8"1 ～ 3 人気"));
  d.button("lbIndexVR1All")->click();
  d.button("lbIndexNR2All")->click();
  EXPECT_EQ(d.session().Cond.IndexVR1Low, 0);
  EXPECT_EQ(d.session().Cond.IndexNR2High, 18);
  // A row at its neutral pair counts as no condition, even while the index itself is in use.
  EXPECT_FALSE(IsCondSet(d.session().Cond, SrItem::kIndexVR1, 2024));
  // The race page's box takes the index off for both pages and opens the
  // index panel.
  Child<QCheckBox>(&d, "ckbUseIndex2")->click();
  EXPECT_FALSE(d.session().Cond.UseIndex);
  EXPECT_FALSE(useHorse->isChecked());
  EXPECT_FALSE(horseBox->isEnabled());
  EXPECT_FALSE(d.button("lbIndexVR1Input")->isEnabled());
  EXPECT_FALSE(d.button("lbIndexVInput")->isEnabled());
  EXPECT_EQ(d.panelTitle(5)->text(), Q(u8"　◆外部指数"));
  d.reject();
  defs = saved;
}

TEST_F(SrDlogWindowTest, ACaptionOpensItsListsMenu) {
  TfmSrDlog d(Reset(), 4, &p_->window());
  d.show();
  QLabel* caption = d.caption("lbPlace");
  ASSERT_EQ(caption->contextMenuPolicy(), Qt::CustomContextMenu);
  // The signal is raised directly in place of a right click. The menu must open without blocking,
  // since the next line already looks for it as the active popup.
  emit caption->customContextMenuRequested(QPoint(2, 2));
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->objectName(), QStringLiteral("pmLBX"));
  menu->actions().at(0)->trigger();  // "全て選択する(&S)"
  menu->close();
  // Selecting all ten courses sets bits 1 to 10, which is 0x7FE; bit 0 stays clear because course
  // codes start at 1.
  EXPECT_EQ(d.session().Cond.Place, 0x7FE);
  EXPECT_EQ(caption->palette().color(caption->backgroundRole()), QColor(0, 255, 255));
  d.reject();
}

TEST_F(SrDlogWindowTest, AnIndexThatCannotBeLoadedReadsNothing) {
  TfmDlog* w = test::OpenEmptySearch(p_->session());
  ASSERT_NE(w, nullptr);
  w->search().Cond.UseIndex = true;
  // This is the first index past the end of the list. With three definitions the last valid one is
  // 4 and this gives 5.
  w->search().Cond.ExtIndex = 2 + static_cast<int>(Marks().ExtIndexList.size());
  // The messenger is shared by the suite and may hold texts from earlier tests, so the check
  // counts from here.
  const size_t said = p_->messenger().texts().size();
  w->executeButton()->click();
  test::Settle(p_->window());
  ASSERT_EQ(p_->messenger().texts().size(), said + 1);
  EXPECT_EQ(p_->messenger().texts().back(), SJ(u8"指定された外部指数ファイルが読み込めません"));
  // The failed load must stop the search before it reads, rather than list runs without the index
  // condition.
  EXPECT_TRUE(w->search().Rows.empty());
}

}  // namespace
}  // namespace zelq
