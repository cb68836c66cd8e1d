// Page "外部指数の設定" in the program as main starts it: from a race card's
// "外部指数の設定(環境設定)" a new definition over an index file and race-card
// number 1, applied by OK, fill the card's index column from the file. The
// definition dialog by itself, and the page's list edits.

#include "settings/ui/setenv_ext_index_page.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <string>

#include "../../app/ui/session_fixture.h"
#include "../../app/ui/started_program.h"
#include "../../screens/racecard/card/ui/card_window_fixture.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_files.h"
#include "foundation/text_trim.h"
#include "foundation/ui/qt_text.h"
#include "screens/odds/ui/odds_window.h"
#include "screens/racecard/card/card_ext_indexes.h"
#include "screens/racecard/card/ui/card_grid_view.h"
#include "screens/racecard/card/ui/card_window.h"
#include "settings/ui/ext_index_dialog.h"
#include "settings/ui/tfm_senv.h"
#include "userdata/marks_state.h"

namespace zelq {
namespace {

// Answers the next modal dialog named `name` once it is in front.
void AnswerExtDialog(const QString& name, std::function<void(QDialog*)> answer, int tries = 5000) {
  QTimer::singleShot(tries == 5000 ? 0 : 1, qApp, [=] {
    auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (d == nullptr || d->objectName() != name) {
      if (tries > 0) AnswerExtDialog(name, answer, tries - 1);
      return;
    }
    answer(d);
  });
}

constexpr int kFirstIndexItem = 22;

class ExtIndexPageWindowTest : public ::testing::Test {
 protected:
  ExtIndexPageWindowTest() { env_.window().show(); }
  test::StartedProgram env_;
};

TEST_F(ExtIndexPageWindowTest, ANewDefinitionFillsTheCardsIndexColumn) {
  TMden* w = test::OpenGeneratedCard(env_.session());
  ASSERT_NE(w, nullptr);
  RaceCard& card = w->card();
  ASSERT_GE(card.runnerCount, 2);
  // The index file: the race's key, then one value per horse number.
  std::filesystem::create_directories(env_.vlm().VelmorDir + "EXT");
  const std::string file = env_.vlm().VelmorDir + "EXT/speed.csv";
  std::string line = card.raceKey;
  for (int n = 1; n <= card.runnerCount; ++n) line += "," + std::to_string(100 + n);
  ASSERT_TRUE(SaveStringsToFile({line}, file));
  // The card shows its first index, whose definition does not exist yet.
  env_.vlm().DenmaMain.WindowFlag.SetOn(kCardIndexSwitch, true);
  env_.vlm().DenmaMain.IndexNo[0] = 1;
  // The column of the card's first index (item 22), on the first tab that
  // has it, shown before the settings change.
  int column = -1;
  CardGridView* grid = nullptr;
  for (int t = 0; t < w->tabs()->count() && column < 0; ++t) {
    w->SelectTab(t);
    test::Settle(env_.window());
    for (CardGridView* g : {w->grid(), w->rightGrid()}) {
      for (int c = 0; c < g->model()->columnCount() && column < 0; ++c) {
        if (g->CodeAt(c) == kFirstIndexItem) {
          column = c;
          grid = g;
        }
      }
    }
  }
  ASSERT_GE(column, 0);
  const auto shownValues = [&] {
    QStringList shown;
    for (int row = 0; row < grid->model()->rowCount(); ++row) {
      shown << QString::fromStdString(
          std::string(TrimView(grid->CellAt(column, row, false, false).text)));
    }
    return shown;
  };
  EXPECT_FALSE(shownValues().contains(QStringLiteral("101")));
  // The card's odds window (F10), whose extra column is the card's first index.
  QKeyEvent f10(QEvent::KeyPress, Qt::Key_F10, Qt::NoModifier);
  QApplication::sendEvent(grid, &f10);
  test::Settle(env_.window());
  const std::vector<TfmDods*> odds = test::ChildWindows<TfmDods>(env_.session());
  ASSERT_EQ(odds.size(), 1u);
  EXPECT_NE(odds[0]->screen().ExtTitle, "Speed");

  bool seen = false;
  test::AnswerModal<TfmSEnv>([&](TfmSEnv* d) {
    EXPECT_EQ(d->model().activePage(), 17);
    EXPECT_FALSE(d->menuPanel()->isVisible());
    auto* page = dynamic_cast<ExtIndexPage*>(d->page(17));
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->grid()->isVisible());  // no definition yet
    AnswerExtDialog(QStringLiteral("fmSetIDF"), [&](QDialog* dialog) {
      auto* idf = qobject_cast<TfmSetIDF*>(dialog);
      idf->nameEdit()->setText(QStringLiteral("Speed"));
      idf->pathEdit()->setText(ToQString(file));
      idf->choice(2)->button(1)->click();  // race id of 8 characters
      idf->btnOKClick();
    });
    page->findChild<QPushButton*>(QStringLiteral("spbNewExtIndex"))->click();
    ASSERT_TRUE(page->grid()->isVisible());
    ASSERT_EQ(page->grid()->rowCount(), 1);
    EXPECT_EQ(page->grid()->item(0, 0)->text(), QStringLiteral("   1"));
    EXPECT_EQ(page->grid()->item(0, 1)->text(), QStringLiteral("Speed"));
    EXPECT_TRUE(page->screenSwitch(1)->isChecked());
    EXPECT_EQ(page->number(1, 0)->value(), 0);  // it named no definition
    page->number(1, 0)->setValue(1);
    seen = true;
    d->okButton()->click();
  });
  w->findChild<QAction*>(QStringLiteral("mmSetEnvExtIdx"))->trigger();
  test::Settle(env_.window());
  ASSERT_TRUE(seen);
  EXPECT_EQ(Marks().ExtIndexList, (std::vector<std::string>{"Speed," + file + ",0,0,1,0,0"}));
  EXPECT_EQ(env_.vlm().DenmaMain.IndexNo[0], 1);

  const QStringList shown = shownValues();
  for (int n = 1; n <= card.runnerCount; ++n) {
    EXPECT_TRUE(shown.contains(QString::number(100 + n)))
        << n << " " << shown.join('|').toStdString();
  }
  // The open odds window took the new definition when the dialog closed.
  EXPECT_EQ(odds[0]->screen().ExtTitle, "Speed");
  EXPECT_NE(odds[0]->screen().UmaList[0].ExtValue, 0);
}

TEST_F(ExtIndexPageWindowTest, TheDefinitionDialog) {
  // Four fields open with the first items; "指数+順位" greys out the rank
  // order, which is stored all the same.
  TfmSetIDF d("Old,/x/old.csv,2,0", false, &env_.window());
  EXPECT_EQ(d.nameEdit()->text(), QStringLiteral("Old"));
  EXPECT_EQ(d.choice(0)->checkedId(), 2);
  EXPECT_EQ(d.choice(2)->checkedId(), 0);
  EXPECT_TRUE(d.orderBox()->isEnabled());
  d.choice(4)->button(2)->click();
  d.choice(1)->button(1)->click();
  EXPECT_FALSE(d.orderBox()->isEnabled());
  d.btnOKClick();
  EXPECT_EQ(d.line(), "Old,/x/old.csv,2,1,0,0,2");

  // "ｷｬﾝｾﾙ" gives nothing.
  TfmSetIDF cancelled("A,b,0,0,0,0,0", false, &env_.window());
  cancelled.nameEdit()->setText(QStringLiteral("Changed"));
  cancelled.findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
  EXPECT_EQ(cancelled.line(), "");
}

TEST_F(ExtIndexPageWindowTest, ThePagesListEdits) {
  Marks().ExtIndexList = {"A,,0,0,0,0,0", "B,/b.csv,0,0,0,0,0"};
  env_.vlm().DenmaMain.IndexNo = {2, 1, 1, 1};
  test::AnswerModal<TfmSEnv>([&](TfmSEnv* d) {
    auto* page = dynamic_cast<ExtIndexPage*>(d->page(17));
    ASSERT_NE(page, nullptr);
    QTableWidget* grid = page->grid();
    EXPECT_EQ(grid->item(0, 2)->text(), QStringLiteral("(未定義)"));
    EXPECT_EQ(page->number(1, 0)->value(), 2);
    // "下へ" from the first row; the cursor goes along.
    grid->setCurrentCell(0, 1);
    page->findChild<QPushButton*>(QStringLiteral("spbDownExtIndex"))->click();
    EXPECT_EQ(grid->item(1, 1)->text(), QStringLiteral("A"));
    EXPECT_EQ(grid->currentRow(), 1);
    // "削除" asks; No keeps the line, Yes deletes it.
    env_.messenger().Script(Answer::kNo);
    page->findChild<QPushButton*>(QStringLiteral("spbDelExtIndex"))->click();
    EXPECT_EQ(env_.messenger().texts().back(), SJ(u8"　【A】　の指定を削除しますか？"));
    EXPECT_EQ(grid->rowCount(), 2);
    env_.messenger().Script(Answer::kYes);
    page->findChild<QPushButton*>(QStringLiteral("spbDelExtIndex"))->click();
    env_.messenger().Script(Answer::kYes);
    page->findChild<QPushButton*>(QStringLiteral("spbDelExtIndex"))->click();
    EXPECT_FALSE(grid->isVisible());
    // A cancelled new definition adds nothing; "ｷｬﾝｾﾙ" of the dialog drops all.
    AnswerExtDialog(QStringLiteral("fmSetIDF"), [](QDialog* idf) { idf->reject(); });
    page->findChild<QPushButton*>(QStringLiteral("spbNewExtIndex"))->click();
    EXPECT_FALSE(grid->isVisible());
    d->findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
  });
  env_.vlm().ShowSetEnvDialog(17, false);
  test::Settle(env_.window());
  EXPECT_EQ(Marks().ExtIndexList.size(), 2u);
  EXPECT_EQ(env_.vlm().DenmaMain.IndexNo[0], 2);
}

}  // namespace
}  // namespace zelq
