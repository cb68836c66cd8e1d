// Page "コースグループの設定" in the program as main starts it: a group made
// with its mark ("マーク作成", "文字入力") and the course of a generated race
// ("コース選択", "直接決定"), applied by OK; the race card's header shows the
// label; the card's "このコースをコースグループに登録する" opens
// "コースグループ選択" with "★" on that group, whose pop-up takes the course
// out, and the label goes. The picker without a course, and with a line of
// two fields. "コース選択" and "マーク作成" by themselves; the developer's
// "オリジナル".

#include <gtest/gtest.h>

#include <QMenu>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <functional>
#include <string>

#include "../../app/ui/session_fixture.h"
#include "../../app/ui/started_program.h"
#include "../../screens/racecard/card/ui/card_window_fixture.h"
#include "foundation/course_flags.h"
#include "foundation/number_parse.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/data_dump_dialog.h"
#include "foundation/ui/menu_columns.h"
#include "foundation/ui/qt_text.h"
#include "screens/racecard/card/card_side_panels.h"
#include "screens/racecard/card/ui/card_side_panels_view.h"
#include "screens/racecard/card/ui/card_window.h"
#include "settings/ui/course_group_page.h"
#include "settings/ui/course_mark_dialog.h"
#include "settings/ui/sel_track_dialog.h"
#include "settings/ui/tfm_senv.h"
#include "userdata/course_groups.h"
#include "userdata/ui/course_group_picker.h"

namespace zelq {
namespace {


// Answers the next modal dialog named `name` once it is the one in front.
void AnswerNamed(const QString& name, std::function<void(QDialog*)> answer, int tries = 5000) {
  QTimer::singleShot(tries == 5000 ? 0 : 1, qApp, [=] {
    auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (d == nullptr || d->objectName() != name) {
      if (tries > 0) AnswerNamed(name, answer, tries - 1);
      return;
    }
    answer(d);
  });
}

// Types `text` into the next input box and confirms it.
void TypeNextInput(const QString& text) {
  AnswerNamed(QStringLiteral("fmInputBox"), [text](QDialog* d) {
    d->findChild<QLineEdit*>(QStringLiteral("edInput"))->setText(text);
    d->accept();
  });
}

void ClickTreeRowOfPage(TfmSEnv* d, int page) {
  const int node = FindPageNode(d->model().tree(), page);
  for (QTreeWidgetItemIterator it(d->tree()); *it != nullptr; ++it) {
    if ((*it)->data(0, Qt::UserRole).toInt() != node) continue;
    const QPoint at = d->tree()->visualItemRect(*it).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, d->tree()->viewport()->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(d->tree()->viewport(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, d->tree()->viewport()->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(d->tree()->viewport(), &release);
  }
}

class CourseGroupPageWindowTest : public ::testing::Test {
 protected:
  CourseGroupPageWindowTest() { env_.window().show(); }
  test::StartedProgram env_;
};

TEST_F(CourseGroupPageWindowTest, AGroupOfTheCardsCourseIsMadeShownPickedAndRemoved) {
  TMden* w = test::OpenGeneratedCard(env_.session());
  ASSERT_NE(w, nullptr);
  const std::string course = CardCourseKey(w->card());
  ASSERT_EQ(course.size(), 8u);
  CardCourseGroupView* labels = w->courseGroups();
  EXPECT_FALSE(labels->isVisible());

  // "表示" > "環境設定", its row "コースグループの設定".
  bool seen = false;
  test::AnswerModal<TfmSEnv>([&](TfmSEnv* d) {
    ClickTreeRowOfPage(d, 14);
    ASSERT_EQ(d->model().activePage(), 14);
    auto* page = dynamic_cast<CourseGroupPage*>(d->page(14));
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->findChild<QPushButton*>(QStringLiteral("btnCGEdit"))->isEnabled());
    EXPECT_FALSE(page->findChild<QPushButton*>(QStringLiteral("btnTrAdd"))->isEnabled());
    // "新規追加": the name, then the mark: colour item 20 and the text "東芝".
    TypeNextInput(Q(u8"ゼルク"));
    AnswerNamed(QStringLiteral("fmSCMD"), [](QDialog* dialog) {
      auto* m = qobject_cast<TfmSCMD*>(dialog);
      EXPECT_EQ(m->text(), "G001");
      m->colours()->setCurrentIndex(20);
      TypeNextInput(Q(u8"東芝"));
      m->btnTextClick();
      m->btnOKClick();
    });
    page->findChild<QPushButton*>(QStringLiteral("btnCGAdd"))->click();
    ASSERT_EQ(page->groupGrid()->rowCount(), 1);
    EXPECT_EQ(page->groupGrid()->item(0, 1)->text(), Q(u8"東芝"));
    EXPECT_EQ(page->groupGrid()->item(0, 3)->text(), Q(u8"ゼルク"));
    EXPECT_EQ(page->findChild<QLabel*>(QStringLiteral("lbCGName"))->text(), Q(u8"[ ゼルク ] のコース一覧"));
    // "コース追加": the card's course typed in "直接決定".
    AnswerNamed(QStringLiteral("fmSelTrack"), [course](QDialog* dialog) {
      auto* t = qobject_cast<TfmSelTrack*>(dialog);
      t->findChild<QComboBox*>(QStringLiteral("cbxSelPlace"))->setCurrentIndex(StrToIntZ(course.substr(0, 2)) - 1);
      t->findChild<QSpinBox*>(QStringLiteral("udKyori"))->setValue(StrToIntZ(course.substr(2, 4)));
      t->findChild<QLineEdit*>(QStringLiteral("edJvTC"))->setText(QString::fromLatin1(course.substr(6, 2).c_str()));
      t->btnDirectClick();
    });
    page->findChild<QPushButton*>(QStringLiteral("btnTrAdd"))->click();
    EXPECT_EQ(page->courseGrid()->rowCount(), 1);
    EXPECT_EQ(page->groupGrid()->item(0, 2)->text(), QStringLiteral(" 1"));
    seen = true;
    d->okButton()->click();
  });
  env_.window().findAction(QStringLiteral("mnSetEnv"))->trigger();
  test::Settle(env_.window());
  ASSERT_TRUE(seen);
  const CourseGroupState& groups = CourseGroups();
  ASSERT_EQ(groups.groups.size(), 1u);
  EXPECT_EQ(groups.groups[0], "G001," + SJ(u8"ゼルク") + ",0K" + SJ(u8"東芝"));
  EXPECT_EQ(groups.members, (std::vector<std::string>{"G001" + course + std::string(16, '0')}));

  // The card's header shows the label.
  ASSERT_TRUE(labels->isVisible());
  EXPECT_EQ(labels->label(0)->text(), Q(u8"東芝"));

  // The picker: the course as its title, "★" on the group; the pop-up takes
  // the course out, and Cancel afterwards keeps that.
  bool picked = false;
  test::AnswerModal<TfmSelCG>([&](TfmSelCG* d) {
    picked = true;
    const RaceCard& card = w->card();
    EXPECT_EQ(d->findChild<QLabel*>(QStringLiteral("lbTitle"))->text(),
              ToQString(CourseLongText(static_cast<std::uint8_t>(StrToIntZ(course.substr(0, 2))),
                                       static_cast<std::uint8_t>(card.header.trackCode),
                                       static_cast<std::uint16_t>(card.header.distance))));
    EXPECT_TRUE(d->IsMember(0));
    d->list()->setCurrentRow(0);
    d->PreparePopup();
    EXPECT_TRUE(d->removeItem()->isVisible());
    d->removeItem()->trigger();
    EXPECT_FALSE(d->IsMember(0));
    d->PreparePopup();
    EXPECT_FALSE(d->removeItem()->isVisible());
    d->findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
  });
  w->findChild<QAction*>(QStringLiteral("mmAddCG"))->trigger();
  test::Settle(env_.window());
  EXPECT_TRUE(picked);
  EXPECT_TRUE(groups.members.empty());
  EXPECT_EQ(groups.groups.size(), 1u);
  EXPECT_FALSE(labels->isVisible());
}

TEST_F(CourseGroupPageWindowTest, PickerWithoutACourseAndALineOfTwoFields) {
  CourseGroupState& s = CourseGroups();
  s.groups = {"G001,A,01AB", "G002,B"};
  s.members = {"G001051600110000000000000000"};
  std::string chosen;
  test::AnswerModal<TfmSelCG>([&](TfmSelCG* d) {
    EXPECT_EQ(d->findChild<QLabel*>(QStringLiteral("lbTitle"))->text(), Q(u8"コースグループを選択して下さい．"));
    EXPECT_FALSE(d->IsMember(0));
    d->list()->setCurrentRow(0);
    d->PreparePopup();
    EXPECT_FALSE(d->removeItem()->isVisible());
    // Both lines are drawn, the second as it stands, and it can be chosen.
    EXPECT_FALSE(d->grab().isNull());
    d->list()->setCurrentRow(1);
    d->Choose();
  });
  chosen = SelectCourseGroup("", 0, 0);
  EXPECT_EQ(chosen, "G002");
}

TEST_F(CourseGroupPageWindowTest, CourseAndMarkDialogs) {
  // "コース選択" from a course: its racecourse, distance and track code.
  {
    TfmSelTrack t("05160011", false, &env_.window());
    EXPECT_EQ(t.findChild<QComboBox*>(QStringLiteral("cbxSelPlace"))->currentIndex(), 4);
    EXPECT_EQ(t.findChild<QSpinBox*>(QStringLiteral("udKyori"))->value(), 1600);
    EXPECT_EQ(t.findChild<QLineEdit*>(QStringLiteral("edJvTC"))->text(), QStringLiteral("11"));
    EXPECT_EQ(t.places()->currentRow(), 4);
    const int all = t.courses()->count();
    ASSERT_GT(all, 1);
    EXPECT_TRUE(t.courses()->item(0)->text().startsWith(Q(u8"東京 [")));
    // "芝" keeps the turf courses, "全" all again.
    t.findChild<QPushButton*>(QStringLiteral("btnTurf"))->click();
    EXPECT_LT(t.courses()->count(), all);
    t.findChild<QPushButton*>(QStringLiteral("btnAll"))->click();
    EXPECT_EQ(t.courses()->count(), all);
    // Nothing chosen is said; "全選択" then "選択決定" by Enter gives every key.
    t.btnDecideClick();
    EXPECT_EQ(env_.messenger().texts().back(), SJ(u8"コースが選択されていません."));
    t.findChild<QPushButton*>(QStringLiteral("btnSelAll"))->click();
    EXPECT_EQ(t.courses()->selectedItems().size(), all);
    t.findChild<QPushButton*>(QStringLiteral("btnSelNone"))->click();
    EXPECT_TRUE(t.courses()->selectedItems().isEmpty());
    t.findChild<QPushButton*>(QStringLiteral("btnSelAll"))->click();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(t.courses(), &enter);
    EXPECT_EQ(t.result().size(), static_cast<size_t>(all) * 8);
    EXPECT_EQ(t.result().substr(0, 2), "05");
  }
  {
    // The track-code menu's first item and "直接決定" at 東京 1600 m.
    TfmSelTrack t("", false, &env_.window());
    EXPECT_EQ(t.places()->currentRow(), 0);
    t.findChild<QComboBox*>(QStringLiteral("cbxSelPlace"))->setCurrentIndex(4);
    t.findChild<QSpinBox*>(QStringLiteral("udKyori"))->setValue(1600);
    t.findChild<QLineEdit*>(QStringLiteral("edJvTC"))->setText(QStringLiteral("17"));
    QToolButton* none = MenuColumnButton(t.trackMenu(), 0);
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->text(), Q(u8"  0 ： (指定無し/JRA-VANトラックコード)"));
    // The dirt codes start the second column.
    EXPECT_EQ(MenuColumnOf(t.trackMenu(), 22), 0);
    EXPECT_EQ(MenuColumnOf(t.trackMenu(), 23), 1);
    EXPECT_EQ(MenuColumnOf(t.trackMenu(), 59), 1);
    none->click();
    EXPECT_EQ(t.findChild<QLineEdit*>(QStringLiteral("edJvTC"))->text(), QStringLiteral("00"));
    t.btnDirectClick();
    EXPECT_EQ(t.result(), "05160000");
  }
  // "マーク作成": colour 20 of "0K芝長" chosen; a text of 5 bytes is ignored.
  TfmSCMD m("0K" + SJ(u8"芝長"), false, &env_.window());
  EXPECT_EQ(m.colours()->currentIndex(), 20);
  EXPECT_EQ(m.colours()->count(), 32);
  TypeNextInput(QStringLiteral("abcde"));
  m.btnTextClick();
  EXPECT_EQ(m.text(), SJ(u8"芝長"));
  EXPECT_FALSE(m.grab().isNull());
  m.colours()->setCurrentIndex(3);
  m.btnOKClick();
  EXPECT_EQ(m.result(), "03" + SJ(u8"芝長"));
}

TEST_F(CourseGroupPageWindowTest, DeveloperModeShowsTheOriginalLists) {
  env_.vlm().DeveloperMode = true;
  CourseGroups().groups = {"G001,A,01G001"};
  QString dumped;
  test::AnswerModal<TfmSEnv>([&](TfmSEnv* d) {
    ClickTreeRowOfPage(d, 14);
    auto* original = d->page(14)->findChild<QPushButton*>(QStringLiteral("btnCGOriginal"));
    ASSERT_TRUE(original->isVisible());
    test::AnswerModal<DataDumpDialog>([&](DataDumpDialog* dump) {
      dumped = dump->view()->toPlainText();
      dump->reject();
    });
    original->click();
    d->findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
  });
  env_.window().findAction(QStringLiteral("mnSetEnv"))->trigger();
  test::Settle(env_.window());
  // The stored list and the page's copy, each with its count.
  EXPECT_EQ(dumped.count(QStringLiteral("G001,A,01G001")), 2) << dumped.toStdString();
  EXPECT_TRUE(dumped.contains(QStringLiteral(" (1)")));
}

}  // namespace
}  // namespace zelq
