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
#include "screens/racelist/race_dialog_settings.h"
#include "screens/racelist/ui/dlog_s1_dialog.h"
#include "screens/racelist/ui/sr_dlog_dialog.h"
#include "screens/racelist/ui/tfm_dlog.h"
#include "store/os_ud.h"
#include "store/race_row_fields.h"
#include "userdata/course_groups.h"

namespace zelq {
namespace {

class SrDlogWindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    p_ = new test::StartedProgram;
    p_->window().show();
    const devtools::GeneratedSeason season = devtools::GenerateSeason(2024, {1, true});
    ASSERT_EQ(season.problem, "");
    TVLM& v = p_->vlm();
    for (const devtools::JvDataFile& f : season.files) {
      devtools::ForEachRecord(f, [&](std::string_view r) {
        v.DispatchRecord(r);
        const jv::RaView ra(r);
        if (f.kind == "RA" && ra.Char(jv::Ra::DataKubun) == '7') {
          (*courses_)[std::string(ra.Span(jv::Ra::Year, jv::Ra::RaceNum))] =
              std::string(ra.Span(jv::Ra::JyoCD, jv::Ra::JyoCD)) + ":" + std::to_string(ra.Int(jv::Ra::Kyori));
        }
      });
    }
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
  static void Key(QWidget* w, int key) {
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(w, &down);
  }
  template <class T>
  static T* Child(QWidget* d, const char* name) {
    return d->findChild<T*>(QString::fromLatin1(name));
  }
  static TSrDlog Reset(int mode = 4) {
    TSrDlog r;
    ResetSrDlog(mode, r, kResetAll, 2024);
    return r;
  }

  static test::StartedProgram* p_;
  static std::map<std::string, std::string>* courses_;  // race id -> "JyoCD:Kyori"
};

test::StartedProgram* SrDlogWindowTest::p_ = nullptr;
std::map<std::string, std::string>* SrDlogWindowTest::courses_ = new std::map<std::string, std::string>;

TEST_F(SrDlogWindowTest, TheMainRaceSearchAtOneCourseOver1600ListsOnlyThoseWinners) {
  std::set<std::string> want;
  for (const auto& [id, course] : *courses_) {
    if (course == "06:1600") want.insert(id);
  }
  // The small season races at Nakayama and Kyoto only.
  ASSERT_FALSE(want.empty());
  p_->messenger().set_fallback(Answer::kYes);
  bool horsePage = false;
  test::AnswerModal<TfmSrDlog>([&horsePage](TfmSrDlog* d) {
    Child<QListWidget>(d, "lbxPlace")->item(5)->setSelected(true);  // 中山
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
    races.insert(RaceKeyToRaceId(RunRaceKey(r), r.OSMonth.str() + r.OSDay.str()));
  }
  EXPECT_EQ(races, want);
}

TEST_F(SrDlogWindowTest, CancelKeepsTheRecordAfterClearsRecallAndAPreset) {
  TSrDlog in = Reset();
  in.Place = 1 << 6;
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
  EXPECT_EQ(d.session().Cond.Kishu, "0120100555");
  d.button("spbClearHorse")->click();
  EXPECT_EQ(d.session().Cond.Kishu, "");
  d.PresetClick(14);
  EXPECT_EQ(d.session().Cond.KyoriLow, 2400);
  d.button("spbRecallRace")->click();
  EXPECT_EQ(d.session().Cond, in);
  d.PresetClick(14);
  Key(&d, Qt::Key_F12);
  EXPECT_FALSE(d.Accepted());
  EXPECT_EQ(d.CondIO(), in);

  // OK keeps both codes.
  TfmSrDlog ok(in, 4, &p_->window());
  ok.AcceptClick();
  EXPECT_TRUE(ok.Accepted());
  EXPECT_EQ(ok.CondIO(), in);
}

TEST_F(SrDlogWindowTest, PanelsCollapseAndAControlOpensItsPanel) {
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
    if (title + 16 < strips[i]) EXPECT_EQ(d.panel(i)->width(), strips[i]) << i;
  }
  EXPECT_EQ(d.panelTitle(1)->text(), Q(u8"←基本→"));
  EXPECT_EQ(d.panelTitle(2)->text(), Q(u8"　◆タイム"));
  // No course groups: the box is off and CourseG stays empty.
  EXPECT_FALSE(Child<QComboBox>(&d, "cbxCourseG")->isEnabled());
  d.panelTitle(4)->click();
  EXPECT_EQ(d.panelTitle(4)->text(), Q(u8"　◆人気・オッズ"));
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
  EXPECT_EQ(d.session().Cond.TimeHigh, 1200);
  EXPECT_EQ(title->palette().color(title->backgroundRole()), QColor(0, 255, 255));
  // R印 kinds leave the horse marks.
  d.session().Cond.UMark2.set(3);
  Child<QComboBox>(&d, "cbxRMark2")->setCurrentIndex(2);
  EXPECT_TRUE(d.session().Cond.UMark2.test(3));
  EXPECT_EQ(d.session().Cond.RMark2Kind, 2);
  // Esc moves to "キャンセル" and the dialog stays; the open panel and
  // "拡大" go back to the settings.
  Key(Child<QSpinBox>(&d, "edNKai"), Qt::Key_Escape);
  EXPECT_EQ(d.focusWidget(), d.button("spbCancelRace"));
  EXPECT_TRUE(d.isVisible());
  d.largeBox()->setChecked(true);
  d.reject();
  EXPECT_EQ(RaceDialogSettings().SrDlogPanel, 2);
  EXPECT_EQ(RaceDialogSettings().SrDlogLarge, 1);
  RaceDialogSettings().SrDlogLarge = 0;
}

}  // namespace
}  // namespace zelq
