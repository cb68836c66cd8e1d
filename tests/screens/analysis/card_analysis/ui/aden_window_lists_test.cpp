// The card analysis's extraction by choosers and lists in the started
// program over a generated day: F4 / F5 through the jockey and trainer
// chooser, a jockey list from the clipboard, the check-type pop-up, "抽出"
// opening "抽出(&S)", a name list dropped on the window and Ctrl+V.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QUrl>
#include <algorithm>

#include "aden_window_fixture.h"
#include "app/tvlm.h"
#include "app/ui/session_fixture.h"
#include "app/ui/started_program.h"
#include "foundation/blank_text.h"
#include "foundation/clipboard.h"
#include "foundation/cp932.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/ui/qt_text.h"
#include "screens/analysis/card_analysis/ui/aden_window.h"
#include "screens/horse/search/ui/suma_window.h"
#include "screens/people/ui/kc_kcsel_window.h"
#include "screens/raceday/ui/dden_window.h"
#include "support/temp_dir.h"
#include "userdata/course_groups.h"
#include "userdata/ui/course_group_picker.h"
#include "userdata/ui/race_mark_dialog.h"

namespace zelq {
namespace {

class TfmAdenListsWindowTest : public ::testing::Test {
 protected:
  TfmAdenListsWindowTest() { p_.window().show(); }
  // The analysis of the first card's generated day.
  TfmAden* OpenAnalysis() { return test::OpenDayCardAnalysis(p_); }
  std::string LastSaid() {
    return p_.messenger().texts().empty() ? std::string() : p_.messenger().texts().back();
  }
  test::StartedProgram p_;
};

// F5 picks a trainer; a jockey list from the clipboard naming the first
// runner's jockey twice counts its rides twice and shows them once.
TEST_F(TfmAdenListsWindowTest, TheChoosersAndAJockeyListFromTheClipboard) {
  TfmAden* w = OpenAnalysis();
  ASSERT_NE(w, nullptr);
  const CardAnalysis& a = w->core();
  const TADen& first = a.Runners[static_cast<size_t>(a.RowToRunner(1))];
  const int trainer = first.Chok.KCCode;
  ASSERT_GT(trainer, 0);
  int trained = 0;
  for (const TADen& d : a.Runners) trained += d.Chok.KCCode == trainer ? 1 : 0;
  test::AnswerModal<TfmKCSelModal>([trainer](TfmKCSelModal* d) {
    KCList& list = d->panel()->list();
    for (int row = 1; row <= list.RowCount(); ++row) {
      if (list.RowEntry(row)->KCCode == trainer) {
        d->panel()->grid()->setCurrentIndex(d->panel()->grid()->model()->index(row - 1, 1));
      }
    }
    test::PressAdenKey(d->panel()->grid(), Qt::Key_Return);
  });
  w->RunFKey(5);
  test::Settle(p_.window());
  EXPECT_EQ(a.SelCode, 3);
  EXPECT_EQ(a.RowCount(), trained);
  w->RunFKey(3);
  const int jockey = first.Kisi.KCCode;
  int rides = 0;
  for (const TADen& d : a.Runners) rides += d.Kisi.KCCode == jockey ? 1 : 0;
  CopyToClipboard(StrFormat("KX%5.5d\r\n;x,%d\r\n", jockey, jockey));
  w->findChild<QAction*>(QStringLiteral("mmSelByKCList1"))->trigger();
  EXPECT_EQ(a.SelCode, 216);
  EXPECT_EQ(a.RowCount(), rides);
  for (const int r : a.Rows) EXPECT_EQ(a.Runners[static_cast<size_t>(r)].Kisi.KCCode, jockey);
  EXPECT_EQ(LastSaid(), SJ(u8"クリップボードのリスト内の騎手名/コードに該当するデータが ") +
                            std::to_string(2 * rides) + SJ(u8" 件見つかりました."));
  // The check types of jockeys and trainers show their colours.
  for (const char* type : {"mnSel400", "mnSel461"}) {
    EXPECT_FALSE(w->findChild<QAction*>(QString::fromLatin1(type))->icon().isNull()) << type;
  }
  // Type 3 of the check-type pop-up extracts condition 903.
  w->findChild<QAction*>(QStringLiteral("mmSelCheckType"))->trigger();
  auto* types = w->findChild<QMenu*>(QStringLiteral("pmCheckType"));
  ASSERT_NE(types, nullptr);
  ASSERT_EQ(types->actions().size(), 36);
  types->actions()[3]->trigger();
  types->close();
  EXPECT_EQ(a.SelCode, 903);
  // "抽出" opens the menu bar's "抽出(&S)".
  w->findChild<QToolButton*>(QStringLiteral("spbSelMenu"))->click();
  QMenu* select = w->findChild<QAction*>(QStringLiteral("mmSelect"))->menu();
  EXPECT_TRUE(select->isVisible());
  select->close();
  w->close();
  test::Settle(p_.window());
}

// Three files dropped: the first is read as a name list; Ctrl+V reads the
// clipboard's list.
TEST_F(TfmAdenListsWindowTest, ADroppedListFileAndTheClipboardsList) {
  TfmAden* w = OpenAnalysis();
  ASSERT_NE(w, nullptr);
  const CardAnalysis& a = w->core();
  ASSERT_GE(a.RunnerCount(), 3);
  const test::TempDir dir;
  const std::string key0 = a.Runners[0].Uma.UXCode.str(), key1 = a.Runners[1].Uma.UXCode.str();
  test::WriteAll(dir / "list.txt", key0 + "\r\n" + key1 + "\r\n");
  test::WriteAll(dir / "other.txt", a.Runners[2].Uma.UXCode.str() + "\r\n");
  QMimeData mime;
  mime.setUrls({QUrl::fromLocalFile(QString::fromStdString((dir / "list.txt").string())),
                QUrl::fromLocalFile(QString::fromStdString((dir / "other.txt").string())),
                QUrl::fromLocalFile(QString::fromStdString((dir / "none.txt").string()))});
  // As the window system delivers a drop: the drag enters first.
  QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w, &enter);
  QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w, &drop);
  test::Settle(p_.window());
  EXPECT_EQ(a.SelCode, 99) << SjisToUtf8(LastSaid());
  EXPECT_EQ(a.RowCount(), 2);
  EXPECT_EQ(SjisToUtf8(a.SelTitle), "リストマーク馬 [list.txt]");
  CopyToClipboard(a.Runners[2].Uma.UXCode.str() + "\r\n");
  w->fixedGrid()->setFocus();
  test::PressAdenKey(w->fixedGrid(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(a.Rows, std::vector<int>{2});
  EXPECT_EQ(SjisToUtf8(a.SelTitle), "マーク馬 [クリップボード]");
  w->close();
  test::Settle(p_.window());
}

// The grids' pop-up: a selection of several cells offers only the
// "選択行…" entries and keeps the selected rows; on one cell the row's
// entries take the rows above the cursor out.
TEST_F(TfmAdenListsWindowTest, ThePopupsRowEntries) {
  TfmAden* w = OpenAnalysis();
  ASSERT_NE(w, nullptr);
  const CardAnalysis& a = w->core();
  QTableView* grid = w->fixedGrid();
  auto* menu = grid->findChild<QMenu*>(QStringLiteral("pmAden0"));
  ASSERT_NE(menu, nullptr);
  auto open = [menu](const char* name) {
    menu->popup(QPoint(0, 0));
    QAction* a = menu->findChild<QAction*>(QString::fromLatin1(name));
    const bool shown = a != nullptr && a->isVisible();
    menu->hide();
    return shown ? a : nullptr;
  };
  const std::vector<int> kept = {a.RowToRunner(3), a.RowToRunner(4), a.RowToRunner(5)};
  grid->setFocus();
  grid->setCurrentIndex(grid->model()->index(2, 0));
  grid->selectionModel()->select(
      QItemSelection(grid->model()->index(2, 0), grid->model()->index(4, 1)),
      QItemSelectionModel::ClearAndSelect);
  EXPECT_EQ(open("pmSelIt"), nullptr);
  EXPECT_EQ(open("pmUnSelect"), nullptr);
  QAction* keep = open("pmRangeSel");
  ASSERT_NE(keep, nullptr);
  keep->trigger();
  EXPECT_EQ(a.Rows, kept);
  EXPECT_EQ(a.SelCode, 0);
  // One cell of the second row: the range entries hide, the rows above go.
  grid->setCurrentIndex(grid->model()->index(1, 0));
  grid->selectionModel()->select(grid->model()->index(1, 0), QItemSelectionModel::ClearAndSelect);
  EXPECT_EQ(open("pmRangeSel"), nullptr);
  QAction* above = open("pmUnSelect1");
  ASSERT_NE(above, nullptr);
  above->trigger();
  EXPECT_EQ(a.Rows, std::vector<int>{kept[2]});
  // Ctrl+A selects the whole grid.
  test::PressAdenKey(grid, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(grid->selectionModel()->selectedIndexes().size(), grid->model()->columnCount());
  w->close();
  test::Settle(p_.window());
}

// "文字列検索(馬名)": the runners whose name holds the text asked for.
TEST_F(TfmAdenListsWindowTest, TheHorseNameSearch) {
  TfmAden* w = OpenAnalysis();
  ASSERT_NE(w, nullptr);
  const CardAnalysis& a = w->core();
  const std::string name(TrimBlanks(a.Runners[0].Uma.UXName.view()));
  ASSERT_GE(name.size(), 4u);
  const QString part = ToQString(name.substr(0, 4));
  QString caption;
  test::AnswerModal<QDialog>([part, &caption](QDialog* d) {
    caption = d->findChild<QLabel*>()->text();
    d->findChild<QLineEdit*>(QStringLiteral("edFind"))->setText(part);
    d->accept();
  });
  w->findChild<QAction*>(QStringLiteral("mmScanWord125"))->trigger();
  EXPECT_EQ(caption, Q(u8"入力した文字が含まれるデータを検索します"));
  EXPECT_EQ(a.SelCode, 125);
  ASSERT_GE(a.RowCount(), 1);
  for (const int r : a.Rows) {
    EXPECT_NE(a.Runners[static_cast<size_t>(r)].Uma.UXName.str().find(name.substr(0, 4)),
              std::string::npos);
  }
  w->close();
  test::Settle(p_.window());
}

// The race-mark chooser's "削除" entry extracts the races without a mark
// of that set; the previous races' course groups wait for "前走読".
TEST_F(TfmAdenListsWindowTest, TheRaceMarkAndCourseGroupChoosers) {
  TfmAden* w = OpenAnalysis();
  ASSERT_NE(w, nullptr);
  const CardAnalysis& a = w->core();
  int unmarked = 0;
  for (const TADen& d : a.Runners) unmarked += TrimBlanks(d.RaceMarks[0]).empty() ? 1 : 0;
  test::AnswerModal<RaceMarkDialog>(
      [](RaceMarkDialog* d) { d->findChild<QPushButton*>(QStringLiteral("spbClear"))->click(); });
  w->findChild<QAction*>(QStringLiteral("mmSelRMark167"))->trigger();
  test::Settle(p_.window());
  EXPECT_EQ(a.SelCode, 167);
  EXPECT_EQ(a.RowCount(), unmarked);
  ASSERT_FALSE(a.ZenLoaded);
  w->findChild<QAction*>(QStringLiteral("mmSelZenCourseGroup"))->trigger();
  EXPECT_EQ(LastSaid(), SJ(u8"この項目で抽出する場合には、事前に前走読込ボタンを押して前走データを"
                           u8"読み込んでください"));
  EXPECT_EQ(a.SelCode, 167);
  w->close();
  test::Settle(p_.window());
}

// "選択行の馬を馬データ検索で一覧": the horses of the selected rows listed
// in the horse search, in their order; the rows stay.
TEST_F(TfmAdenListsWindowTest, TheSelectedRowsListedInTheHorseSearch) {
  TfmAden* w = OpenAnalysis();
  ASSERT_NE(w, nullptr);
  const CardAnalysis& a = w->core();
  ASSERT_GE(a.RowCount(), 4);
  QTableView* grid = w->fixedGrid();
  grid->setFocus();
  grid->setCurrentIndex(grid->model()->index(1, 0));
  grid->selectionModel()->select(
      QItemSelection(grid->model()->index(1, 0), grid->model()->index(2, 1)),
      QItemSelectionModel::ClearAndSelect);
  auto* menu = grid->findChild<QMenu*>(QStringLiteral("pmAden0"));
  ASSERT_NE(menu, nullptr);
  menu->popup(QPoint(0, 0));
  QAction* list = menu->findChild<QAction*>(QStringLiteral("pmRangeToSuma"));
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(list->isVisible());
  menu->hide();
  const std::vector<int> rows = a.Rows;
  const std::string keys = a.Runners[static_cast<size_t>(a.RowToRunner(2))].Uma.UXCode.str() +
                           a.Runners[static_cast<size_t>(a.RowToRunner(3))].Uma.UXCode.str();
  list->trigger();
  test::Settle(p_.window());
  TfmSuma* suma = nullptr;
  for (QMdiSubWindow* sub : p_.window().mdiArea()->subWindowList()) {
    if (auto* s = qobject_cast<TfmSuma*>(sub)) suma = s;
  }
  ASSERT_NE(suma, nullptr) << SjisToUtf8(LastSaid());
  std::string listed;
  for (const TXuma& h : suma->list().Horses) listed += h.UXCode.str();
  EXPECT_EQ(listed, keys);
  EXPECT_EQ(a.Rows, rows);
  suma->list().NoCloseConfirm = true;
  suma->close();
  w->close();
  test::Settle(p_.window());
}

// With a course group holding the first runner's course, "コースグループ"
// offers it and extracts the runners of that course.
TEST_F(TfmAdenListsWindowTest, TheCourseGroupChooserWithAGroup) {
  TfmAden* w = OpenAnalysis();
  ASSERT_NE(w, nullptr);
  const CardAnalysis& a = w->core();
  const TADen& first = a.Runners[0];
  CourseGroups().groups = {CourseGroupEntry("G001", SJ(u8"ゼルク"), "0K" + SJ(u8"東芝"))};
  CourseGroups().members = {"G001" + first.Place +
                            StrFormat("%4.4d%2.2d", first.Distance, first.TrackCode) +
                            std::string(16, '0')};
  std::vector<int> same;
  for (int i = 0; i < a.RunnerCount(); ++i) {
    const TADen& d = a.Runners[static_cast<size_t>(i)];
    if (d.Place == first.Place && d.Distance == first.Distance && d.TrackCode == first.TrackCode)
      same.push_back(i);
  }
  ASSERT_LT(static_cast<int>(same.size()), a.RunnerCount());
  int lines = 0;
  test::AnswerModal<TfmSelCG>([&lines](TfmSelCG* d) {
    lines = d->list()->count();
    d->list()->setCurrentRow(0);
    d->Choose();
  });
  w->findChild<QAction*>(QStringLiteral("mmSelCourseGroup"))->trigger();
  test::Settle(p_.window());
  EXPECT_EQ(lines, 1);
  EXPECT_EQ(a.SelCode, 207);
  std::vector<int> shown = a.Rows;
  std::sort(shown.begin(), shown.end());
  EXPECT_EQ(shown, same);
  // Cancelled, the chooser changes nothing.
  test::AnswerModal<TfmSelCG>([](TfmSelCG* d) { d->reject(); });
  w->findChild<QAction*>(QStringLiteral("mmSelCourseGroup"))->trigger();
  test::Settle(p_.window());
  EXPECT_EQ(a.RowCount(), static_cast<int>(same.size()));
  CourseGroups().groups.clear();
  CourseGroups().members.clear();
  w->close();
  test::Settle(p_.window());
}

}  // namespace
}  // namespace zelq
