// The inputs of the condition dialog on the offscreen platform in the
// started program over a generated season: the main menu's race search with
// a body-weight range and a jockey typed by name checked against the store,
// the "全" buttons, the arrows of the range input, the odds limit, the
// name check with its chooser, "番号で選択", the track-code menu, the
// comment words and race-id list files dropped on the dialog.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDropEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QToolButton>
#include <QUrl>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "../../../app/ui/session_fixture.h"
#include "../../../app/ui/started_program.h"
#include "dlog_window_steps.h"
#include "app/tvlm.h"
#include "devtools/season_generator.h"
#include "foundation/cp932.h"
#include "foundation/jv_layouts_race.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "foundation/ui/menu_columns.h"
#include "foundation/ui/qt_text.h"
#include "screens/people/ui/kc_kcsel_window.h"
#include "screens/racelist/ui/dlog_s1_dialog.h"
#include "screens/racelist/ui/dlog_sr_dialog.h"
#include "screens/racelist/ui/dlog_window.h"
#include "store/kc_record.h"
#include "store/os_ud.h"
#include "support/batched_records.h"
#include "userdata/marks_state.h"

namespace zelq {
namespace {

// One stored run: jockey code and body weight.
struct SeasonRun {
  // A weight of 0 fails both the 460 to 480 check and the "weight > 0" check below, so a run
  // without a weight is not picked by either test.
  int jockey = 0, weight = 0;
};

// The tests share one started program and one generated season, loaded once for the suite. Windows
// are closed after each test, but other state of the program, such as the jockey table, the marks
// and the messenger's fallback answer, carries over, so a test that changes it has to put it back
// where later tests depend on it.
class SrDlogInputsWindowTest : public ::testing::Test {
 protected:
  // Feeds the generated records to the store and, from the same records, builds runs_, the
  // expected side that the searches are compared with. Because both come from one pass, a test can
  // work out its result without asking the list code.
  static void SetUpTestSuite() {
    p_ = new test::StartedProgram;
    p_->window().show();
    const devtools::GeneratedSeason season = devtools::GenerateSeason(2024, {1, true});
    // A failed ASSERT returns from this function at once, before a record is dispatched, so runs_
    // stays empty.
    ASSERT_EQ(season.problem, "");
    TVLM& v = p_->vlm();
    test::BatchedRecords batched(v);
    for (const devtools::JvDataFile& f : season.files) {
      devtools::ForEachRecord(f, [&](std::string_view r) {
        batched.Dispatch(r);
        // The record has already gone to the store at this point. The return leaves the lambda for
        // this record alone and keeps other kinds out of runs_.
        if (f.kind != "SE") return;
        const jv::SeView se(r);
        if (se.Char(jv::Se::DataKubun) != '7') return;
        // The key is the race id followed by the horse number, with nothing between. The tests
        // rebuild the same form from list rows, so a change here has to be made there too.
        const std::string key = std::string(se.Span(jv::Se::Year, jv::Se::RaceNum)) + std::string(se.Span(jv::Se::Umaban, jv::Se::Umaban));
        (*runs_)[key] = {se.Int(jv::Se::KisyuCode), se.Int(jv::Se::BaTaijyu)};
      });
    }
    // The order matters: the batch is finished before the store files are closed, and the calendar
    // and the jockey table are loaded last, when the season's records have been handed over.
    batched.Finish();
    v.CloseStoreFiles();
    v.LoadCalendar();
    v.LoadKisiTable();
  }
  static void TearDownTestSuite() {
    delete p_;
    p_ = nullptr;
  }
  // The program outlives the test, so a list left open here could be what NewestDlog finds in the
  // next one.
  void TearDown() override { test::CloseWindowsUnasked(p_->session()); }

  // The name must belong to a child of type T. findChild returns null for a wrong name or type,
  // and the callers use the pointer directly.
  template <class T>
  static T* Child(QWidget* d, const char* name) {
    return d->findChild<T*>(QString::fromLatin1(name));
  }
  // Reads the colour through the widget's own background role, which is how the tests tell a
  // highlighted caption from a plain one.
  static QColor Colour(QWidget* w) { return w->palette().color(w->backgroundRole()); }
  // A fresh condition record for the season's year. The 4 is the same mode value that the tests
  // hand to the TfmSrDlog constructor, so record and dialog agree.
  static TSrDlog Reset() {
    TSrDlog r;
    ResetSrDlog(4, r, kResetAll, 2024);
    return r;
  }
  // Tells a widget that it lost the focus without moving the real focus. sendEvent returns after
  // the widget has handled the event, so the effects of the name check can be tested on the next
  // line.
  static void Leave(QWidget* w) {
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(w, &out);
  }
  // The next range input answered with two texts (or cancelled).
  static void AnswerRange(const QString& low, const QString& high) {
    // The texts are captured by value because the box opens after AnswerRange has returned, when
    // the caller's temporaries are gone. Call this before the click that opens the range input.
    test::AnswerModal<QDialog>([low, high](QDialog* r) {
      ASSERT_EQ(r->objectName(), QStringLiteral("fmEntOdds"));
      Child<QLineEdit>(r, "edLow")->setText(low);
      Child<QLineEdit>(r, "edHigh")->setText(high);
      r->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
  }
  // This is the messenger's growing list, not a copy. Tests note its size before an action and
  // look at what was added after it.
  static const std::vector<std::string>& Said() { return p_->messenger().texts(); }

  static test::StartedProgram* p_;
  static std::map<std::string, SeasonRun>* runs_;  // race id + horse number
};

test::StartedProgram* SrDlogInputsWindowTest::p_ = nullptr;
// Created during static initialisation, so the map exists before SetUpTestSuite inserts into it.
std::map<std::string, SeasonRun>* SrDlogInputsWindowTest::runs_ = new std::map<std::string, SeasonRun>;

// Picks a jockey from runs_, works out which runs the search must find, then drives the search
// from the main menu through both dialogs and compares the listed runs with that set.
TEST_F(SrDlogInputsWindowTest, BodyWeightAndATypedJockeyListOnlyThoseRuns) {
  TVLM& v = p_->vlm();
  // A jockey whose name is his alone and who rode at 460-480 kg.
  int jockey = 0;
  std::string name;
  // The map is ordered by key, so the same season gives the same jockey on each run of the test.
  for (const auto& [key, run] : *runs_) {
    if (run.weight < 460 || run.weight > 480) continue;
    const std::string n(TrimView(v.GetKisi(run.jockey).KCName.view()));
    // The typed name has to lead back to this very code with kKCFlagFoundByName clear. Otherwise
    // the next run in the weight range is tried.
    const KCRecord found = v.FindKisiByName(n, 0, 0);
    if (found.KCCode == run.jockey && (found.KCFlags & kKCFlagFoundByName) == 0) {
      jockey = run.jockey;
      name = n;
      break;
    }
  }
  // Still 0 if no run of the season met the conditions. The rest of the test would then have
  // nothing to search for.
  ASSERT_GT(jockey, 0);
  std::set<std::string> want;
  for (const auto& [key, run] : *runs_) {
    // Both ends belong to the range: a run at exactly 460 or 480 kg is expected in the list.
    if (run.jockey == jockey && run.weight >= 460 && run.weight <= 480) want.insert(key);
  }
  p_->messenger().set_fallback(Answer::kYes);
  // Set before the menu item is triggered, since the dialog has to be answered while it is open.
  // The handler sets further handlers of its own for the boxes it opens.
  test::AnswerModal<TfmSrDlog>([&name](TfmSrDlog* d) {
    d->button("spbNextHorse")->click();
    // Every runner, not only the winners.
    d->button("edChakuAll")->click();
    AnswerRange(QStringLiteral("460"), QStringLiteral("480"));
    d->button("lbTaijuInput")->click();
    EXPECT_EQ(Child<QLabel>(d, "lbTaijuValue")->text(), Q(u8"460kg～480kg"));
    auto* kishu = Child<QComboBox>(d, "cbxKishu");
    kishu->setEditText(ToQString(name));
    // Leaving the box makes it resolve the typed name to a jockey code, which is what the finished
    // list's condition is checked for.
    Leave(kishu);
    // The next click leads on to the TfmDlogS1 dialog, so its answer has to be in place first.
    test::AnswerModal<TfmDlogS1>([](TfmDlogS1* r) { r->button("spbExecute")->click(); });
    d->button("spbNextRange")->click();
  });
  p_->window().findAction(QStringLiteral("mmRaceSearch"))->trigger();
  test::Settle(p_->window());
  TfmDlog* w = test::NewestDlog(p_->session());
  ASSERT_NE(w, nullptr);
  // The condition holds the code as text, padded with zeros to five digits: 3001 would be "03001".
  EXPECT_EQ(w->search().Cond.Kishu, StrFormat("%5.5d", jockey));
  std::set<std::string> got;
  for (const OS_UD& r : w->search().Rows) {
    EXPECT_EQ(r.OSKisi.KCCode, jockey);
    EXPECT_GE(r.OSBataiju, 460);
    EXPECT_LE(r.OSBataiju, 480);
    // RaceKeyToRaceId takes month and day beside the race key. With the horse number appended, the
    // result has the form of the runs_ keys.
    got.insert(RaceKeyToRaceId(RunRaceKey(r), r.OSMonth.str() + r.OSDay.str()) + r.OSUmaban.str());
  }
  // The loop above catches runs that do not belong. Comparing the sets also catches runs that are
  // missing.
  EXPECT_EQ(got, want);
}

// The dialog is built directly here and not through the menu, so the clicks can be checked against
// its working record, session().Cond, at each step.
TEST_F(SrDlogInputsWindowTest, AllButtonsArrowsAndTheOddsLimit) {
  TfmSrDlog d(Reset(), 4, &p_->window());
  // "全" of the win payout: the neutral pair and a plain caption.
  d.session().Cond.TanLow = 500;
  // Writing to the record does not redraw the dialog, so the view is refreshed by hand. A low end
  // of 500, above the neutral 100, must then colour the caption.
  d.RefreshCondView();
  QLabel* tan = d.caption("lbTan");
  EXPECT_EQ(Colour(tan), QColor(0, 255, 255));
  d.button("lbTanAll")->click();
  EXPECT_EQ(d.session().Cond.TanLow, 100);
  EXPECT_EQ(d.session().Cond.TanHigh, 1000000);
  EXPECT_NE(Colour(tan), QColor(0, 255, 255));
  // The arrows: 2 kg a press for the weight change, 0.5 kg for the carried
  // weight; cancel keeps the pair.
  struct Case {
    const char* row;
    QString low;
  };
  // The expected texts are one press above the low end that the box opens with: -80 + 2 = -78 and
  // 45.0 + 0.5 = 45.5.
  for (const Case& c : {Case{"lbZougen", QStringLiteral("-78")}, Case{"lbKinryo", QStringLiteral("45.5")}}) {
    QString shown;
    test::AnswerModal<QDialog>([&shown](QDialog* r) {
      auto* low = Child<QLineEdit>(r, "edLow");
      QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
      QApplication::sendEvent(low, &up);
      // The text is read before the cancel, which shows that the arrow worked even though the
      // record must not change.
      shown = low->text();
      r->reject();
    });
    const TSrDlog before = d.session().Cond;
    // The temporary string lives until the end of this statement, so the pointer from c_str()
    // stays valid during the click.
    d.button((std::string(c.row) + "Input").c_str())->click();
    EXPECT_EQ(shown, c.low) << c.row;
    // Compares the whole record, so a change to some other condition would be noticed too.
    EXPECT_EQ(d.session().Cond, before) << c.row;
  }
  // A double click on a range label opens its input.
  AnswerRange(QStringLiteral("2"), QStringLiteral("3"));
  QMouseEvent twice(QEvent::MouseButtonDblClick, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(Child<QLabel>(&d, "lbWakuValue"), &twice);
  EXPECT_EQ(d.session().Cond.WakuLow, 2);
  EXPECT_EQ(d.session().Cond.WakuHigh, 3);
  // "このオッズ以上の最上位人気": "3.0" stores 30; cancel keeps it.
  test::AnswerModal<QDialog>([](QDialog* box) {
    auto* edit = Child<QLineEdit>(box, "edInput");
    // The record counts in tenths, so its starting limit of 0 is shown as "0.0".
    EXPECT_EQ(edit->text(), QStringLiteral("0.0"));
    edit->setText(QStringLiteral("3.0"));
    box->accept();
  });
  d.button("lbMNinOddsInput")->click();
  EXPECT_EQ(d.session().Cond.MNinOdds, 30);
  EXPECT_EQ(Child<QLabel>(&d, "lbMNinOddsValue")->text(), QStringLiteral("3.0"));
  test::AnswerModal<QDialog>([](QDialog* box) { box->reject(); });
  d.button("lbMNinOddsInput")->click();
  EXPECT_EQ(d.session().Cond.MNinOdds, 30);
}

// Adds two jockeys of one name to the shared table, types that name and leaves the box. The check
// must give one message, offer exactly those two in the chooser and leave no code behind.
TEST_F(SrDlogInputsWindowTest, ASharedJockeyNameEmptiesTheBoxAndOffersThoseTwo) {
  TVLM& v = p_->vlm();
  // The old size is kept so that the two extra records, which are appended at the end, can be cut
  // off again.
  const size_t before = v.KisiTable.size();
  for (int code : {3001, 3002}) {
    KCRecord r = InitKCRecord(code);
    r.KCName = SJ(u8"同名太郎");
    r.KCBirthDate = "19900101";
    r.KCRecNo = code;
    v.KisiTable.push_back(r);
  }
  TfmSrDlog d(Reset(), 4, &p_->window());
  auto* kishu = Child<QComboBox>(&d, "cbxKishu");
  kishu->setEditText(Q(u8"同名太郎"));
  std::set<int> offered;
  test::AnswerModal<TfmKCSelModal>([&offered](TfmKCSelModal* c) {
    // The rows of KCList count from 1, so the loop runs up to and including RowCount().
    KCList& list = c->panel()->list();
    for (int row = 1; row <= list.RowCount(); ++row) offered.insert(list.RowEntry(row)->KCCode);
    c->reject();
  });
  // Taken after the dialog is built, so that a message from its construction would not be counted
  // for the name check.
  const size_t said = Said().size();
  Leave(kishu);
  EXPECT_EQ(offered, (std::set<int>{3001, 3002}));
  ASSERT_EQ(Said().size(), said + 1);
  EXPECT_EQ(Said().back(), SJ(u8"「同名太郎」という名前の表記は、該当者が複数いて特定できません.") + "\r\n" +
                               SJ(u8"続いて表示されるリストから正しい騎手を選択してください"));
  EXPECT_EQ(kishu->currentText(), QString());
  // With the chooser cancelled the code stays an empty string, not "00000".
  EXPECT_EQ(d.session().Cond.Kishu, "");
  // Cuts the table back to its former length, so that later tests look names up in the season's
  // jockeys alone.
  v.KisiTable.resize(before);
}

// Takes the first jockey of the chooser by keyboard and follows his code from the box into the
// working record and on into the record the dialog hands back.
TEST_F(SrDlogInputsWindowTest, TheJockeyChooserFillsTheBoxAndKeepsTheCode) {
  TfmSrDlog d(Reset(), 4, &p_->window());
  int chosen = 0;
  test::AnswerModal<TfmKCSelModal>([&chosen](TfmKCSelModal* c) {
    KCList& list = c->panel()->list();
    ASSERT_GT(list.RowCount(), 0);
    chosen = list.RowEntry(1)->KCCode;
    // The grid's model counts rows from 0 and the list from 1, so model row 0 is the entry noted
    // in chosen.
    c->panel()->grid()->setCurrentIndex(c->panel()->grid()->model()->index(0, 1));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(c->panel()->grid(), &enter);
  });
  d.button("ckbKisiRef")->click();
  // Fails if the chooser did not open, because chosen is set inside its handler.
  ASSERT_GT(chosen, 0);
  EXPECT_EQ(Child<QComboBox>(&d, "cbxKishu")->currentText(),
            ToQString(std::string(TrimView(p_->vlm().GetKisi(chosen).KCName.view()))));
  EXPECT_EQ(d.session().Cond.Kishu, StrFormat("%5.5d", chosen));
  d.AcceptClick();
  // After AcceptClick the code must be in CondIO as well, not only in the session's working
  // record.
  EXPECT_EQ(d.CondIO().Kishu, StrFormat("%5.5d", chosen));
}

TEST_F(SrDlogInputsWindowTest, ANumberChoosesTheIndexItemOfBothBoxes) {
  // The definitions are set before the dialog is built, since its two index boxes are filled from
  // them.
  Marks().ExtIndexList = {"A,/x/a.csv,0,0,0,0,0", "B,/x/b.csv,0,0,0,1,0", "C,/x/c.csv,0,0,0,3,0"};
  TSrDlog in = Reset();
  in.UseIndex = true;
  // A name history fills the jockey box before the record is shown; the
  // index stays in use.
  p_->vlm().KisiNameHistory.items = {SJ(u8"田中")};
  TfmSrDlog d(in, 4, &p_->window());
  EXPECT_TRUE(d.session().Cond.UseIndex);
  auto* race = Child<QComboBox>(&d, "cbxExtIndex2");
  auto* horse = Child<QComboBox>(&d, "cbxExtIndex");
  // Three definitions make five entries, because two fixed ones stand in front. Definition n is
  // therefore at index n + 1: the number 3 typed below selects index 4, which is "C".
  ASSERT_EQ(race->count(), 5);
  EXPECT_EQ(race->itemText(0), Q(u8" M : マイニング"));
  EXPECT_EQ(horse->itemText(4), QStringLiteral("C"));
  test::AnswerModal<QDialog>([](QDialog* box) {
    EXPECT_EQ(box->windowTitle(), Q(u8"番号による外部指数の指定"));
    Child<QLineEdit>(box, "edInput")->setText(QStringLiteral("3"));
    box->accept();
  });
  d.button("spbExtIndexNo2")->click();
  EXPECT_EQ(race->currentIndex(), 4);
  EXPECT_EQ(horse->currentIndex(), 4);
  EXPECT_EQ(d.session().Cond.ExtIndex, 4);
  // The third definition holds tenths.
  d.session().Cond.IndexVLow = 123;
  d.RefreshCondView();
  EXPECT_EQ(Child<QLabel>(&d, "lbIndexVValue")->text(), Q(u8"  12.3～99999.9"));
  // Setting one box moves the other with it, in this direction as well as through the number
  // input.
  race->setCurrentIndex(1);
  EXPECT_EQ(horse->currentIndex(), 1);
  test::AnswerModal<QDialog>([](QDialog* box) {
    // Text that is not a number must leave the selection at index 1, even though the box is
    // accepted.
    Child<QLineEdit>(box, "edInput")->setText(QStringLiteral("x"));
    box->accept();
  });
  d.button("spbExtIndexNo")->click();
  EXPECT_EQ(horse->currentIndex(), 1);
  // The marks are shared by the whole program, so the definitions are removed for the tests that
  // follow.
  Marks().ExtIndexList.clear();
}

// Every input of both pages opens its own dialog (cancelled here) and
// leaves the record as it was; none answers with a message.
TEST_F(SrDlogInputsWindowTest, EveryInputButtonOpensItsInput) {
  TfmSrDlog d(Reset(), 4, &p_->window());
  d.show();
  d.session().Cond.UseIndex = true;
  // Brings UseIndex into the controls before the buttons are checked, as the index buttons are
  // among those that must be enabled. The copy for comparison is taken afterwards, so what this
  // call does to the record does not count as a change.
  d.CondToControls();
  const TSrDlog before = d.session().Cond;
  const size_t said = Said().size();
  std::vector<QPushButton*> inputs;
  // The buttons are found by their names. A new input button that fits none of these patterns is
  // not covered until its name is added here.
  for (QPushButton* b : d.findChildren<QPushButton*>()) {
    const QString name = b->objectName();
    if (name.endsWith(QStringLiteral("Input")) || name.endsWith(QStringLiteral("Ref")) ||
        name.startsWith(QStringLiteral("spbExtIndexNo")) || name == QStringLiteral("spbRCommWord")) {
      inputs.push_back(b);
    }
  }
  // A lower bound, so that renamed buttons cannot leave the loop below with little or nothing to
  // check.
  ASSERT_GE(inputs.size(), 40u);
  for (QPushButton* b : inputs) {
    // click() does nothing on a disabled button, and the handler set below would then be left
    // waiting, so the test stops here instead.
    ASSERT_TRUE(b->isEnabled()) << b->objectName().toStdString();
    bool opened = false;
    test::AnswerModal<QDialog>([&opened](QDialog* box) {
      opened = true;
      box->reject();
    });
    b->click();
    EXPECT_TRUE(opened) << b->objectName().toStdString();
  }
  EXPECT_EQ(Said().size(), said);
  EXPECT_EQ(d.session().Cond, before);
}

// "&G1プリセット": the classics and the young horses' races start the
// second column; an entry sets its race's conditions.
TEST_F(SrDlogInputsWindowTest, ThePresetMenuStandsInTwoColumns) {
  TfmSrDlog d(Reset(), 4, &p_->window());
  d.show();
  d.button("spbG1Preset")->click();
  auto* menu = d.findChild<QMenu*>(QStringLiteral("pmG1Preset"));
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(MenuColumnOf(menu, 0), 0);
  EXPECT_EQ(MenuColumnOf(menu, 12), 0);
  EXPECT_EQ(MenuColumnOf(menu, 13), 1);
  EXPECT_EQ(MenuColumnOf(menu, 23), 1);
  EXPECT_EQ(MenuColumnButton(menu, 13)->text(), Q(u8"皐月賞"));
  MenuColumnButton(menu, 14)->click();  // ダービー
  EXPECT_FALSE(menu->isVisible());
  EXPECT_EQ(d.session().Cond.KyoriLow, 2400);
  // A single distance is stored as a range whose two ends are equal.
  EXPECT_EQ(d.session().Cond.KyoriHigh, 2400);
}

TEST_F(SrDlogInputsWindowTest, TrackCodesAndCommentWords) {
  TfmSrDlog d(Reset(), 4, &p_->window());
  d.show();
  d.button("spbJvTC")->click();
  auto* menu = d.findChild<QMenu*>(QStringLiteral("pmJvTC"));
  ASSERT_NE(menu, nullptr);
  // The dirt codes start the second column; the jump codes follow a line.
  EXPECT_EQ(MenuColumnOf(menu, 0), 0);
  EXPECT_EQ(MenuColumnOf(menu, 22), 0);
  EXPECT_EQ(MenuColumnOf(menu, 23), 1);
  EXPECT_EQ(MenuColumnOf(menu, 59), 1);
  QToolButton* dirt = MenuColumnButton(menu, 23);
  ASSERT_NE(dirt, nullptr);
  EXPECT_EQ(dirt->text(), Q(u8"23 ： 平地　ダート　左回り"));
  dirt->click();
  EXPECT_FALSE(menu->isVisible());
  EXPECT_EQ(Child<QLineEdit>(&d, "edJvTC")->text(), QStringLiteral("23"));
  // One click sets both the text in the box and the number in the record, with no refresh in
  // between.
  EXPECT_EQ(d.session().Cond.JvTC, 23);
  // The comment words: options in and out, the trimmed answer shown.
  d.session().Cond.RCommCase = true;
  test::AnswerModal<QDialog>([](QDialog* f) {
    ASSERT_EQ(f->objectName(), QStringLiteral("fmFind"));
    EXPECT_TRUE(Child<QCheckBox>(f, "cbMatchCase")->isChecked());
    Child<QLineEdit>(f, "edFind")->setText(Q(u8" 差し切り "));
    Child<QCheckBox>(f, "cbMatchCase")->setChecked(false);
    f->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
  });
  d.button("spbRCommWord")->click();
  EXPECT_EQ(Child<QLineEdit>(&d, "edRCommWord")->text(), Q(u8"差し切り"));
  EXPECT_EQ(d.session().Cond.RCommWord, SJ(u8"差し切り"));
  EXPECT_FALSE(d.session().Cond.RCommCase);
}

// Drops one file that does not exist and one that is empty. Neither holds a race, so the dialog
// must report both, add a summary and stay open.
TEST_F(SrDlogInputsWindowTest, DroppedFilesWithoutRacesLeaveTheDialogOpen) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "zelq-srdlog-drop";
  std::filesystem::create_directories(dir);
  // Opening the stream creates the file and closing it at once leaves it empty. The missing.txt
  // named below is not created at all.
  std::ofstream(dir / "empty.txt").close();
  const QString missing = QString::fromStdString((dir / "missing.txt").string());
  const QString empty = QString::fromStdString((dir / "empty.txt").string());
  bool open = false;
  size_t said = 0;
  test::AnswerModal<TfmSrDlog>([&](TfmSrDlog* d) {
    // Counted inside the handler, once the dialog is open, so that messages given on the way there
    // are left out.
    said = Said().size();
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(missing), QUrl::fromLocalFile(empty)});
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(d, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(d, &drop);
    // Read between the drop and the cancel click, because the click closes the dialog whatever the
    // drop did.
    open = d->isVisible();
    d->button("spbCancelRace")->click();
  });
  p_->window().findAction(QStringLiteral("mmRaceSearch"))->trigger();
  test::Settle(p_->window());
  EXPECT_TRUE(open);
  // One message for each file, in the order dropped, then the summary that names the count of 2.
  ASSERT_EQ(Said().size(), said + 3);
  EXPECT_EQ(Said()[said], SJ(u8"ファイル[") + FromQString(missing) + SJ(u8"]が見つかりません."));
  EXPECT_EQ(Said()[said + 1], SJ(u8"ファイル[") + FromQString(empty) + SJ(u8"]内には有効なデータがありません."));
  EXPECT_EQ(Said()[said + 2], "\r\n\r\n" + SJ(u8"以上の計 2 件のファイル内には有効なレースIDリストはありませんでした."));
  std::filesystem::remove_all(dir);
}

TEST_F(SrDlogInputsWindowTest, ADroppedRaceIdListAddsItsRunsAndClosesTheDialog) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "zelq-srdlog-drop-ids";
  std::filesystem::create_directories(dir);
  // Two runs of the season named by race id and horse number.
  std::set<std::string> want;
  for (const auto& [key, run] : *runs_) {
    if (run.weight > 0 && want.size() < 2) want.insert(key);
  }
  ASSERT_EQ(want.size(), 2u);
  {
    // The inner block closes the stream, so the lines are written out before the drop reads the
    // file.
    std::ofstream list(dir / "ids.txt");
    for (const std::string& key : want) list << key << "\r\n";
  }
  const QString ids = QString::fromStdString((dir / "ids.txt").string());
  p_->messenger().set_fallback(Answer::kYes);
  bool closed = false;
  test::AnswerModal<TfmSrDlog>([&](TfmSrDlog* d) {
    // The race search's cancel path asks before it closes the list: kept.
    p_->messenger().set_fallback(Answer::kNo);
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(ids)});
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(d, &enter);
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(d, &drop);
    closed = !d->isVisible();
    // The dialog must close without counting as accepted: the runs come from the dropped file and
    // not from a search with its conditions.
    EXPECT_FALSE(d->Accepted());
    // If the drop did not close the dialog, it is closed here so that the test goes on and fails
    // at the check of closed instead of waiting.
    if (!closed) d->reject();
  });
  p_->window().findAction(QStringLiteral("mmRaceSearch"))->trigger();
  test::Settle(p_->window());
  EXPECT_TRUE(closed);
  TfmDlog* w = test::NewestDlog(p_->session());
  ASSERT_NE(w, nullptr);
  std::set<std::string> got;
  for (const OS_UD& r : w->search().Rows) {
    got.insert(RaceKeyToRaceId(RunRaceKey(r), r.OSMonth.str() + r.OSDay.str()) + r.OSUmaban.str());
  }
  EXPECT_EQ(got, want);
  // The handler left the shared messenger answering no, so the answer is set back to yes for later
  // tests.
  p_->messenger().set_fallback(Answer::kYes);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace zelq
