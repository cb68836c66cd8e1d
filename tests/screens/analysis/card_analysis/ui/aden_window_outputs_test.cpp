// The card analysis's screen image in the started program over a generated
// day: F8 offers the outputs, the whole list goes to the chosen HTML file,
// and the grid pop-up copies the selected cells to the clipboard.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTabBar>
#include <QTableView>
#include <QToolButton>
#include <filesystem>
#include <map>
#include <set>

#include "../../../../app/ui/session_fixture.h"
#include "../../../racecard/card/ui/card_window_fixture.h"
#include "aden_window_fixture.h"
#include "app/tvlm.h"
#include "app/ui/started_program.h"
#include "bets/bets_state.h"
#include "bets/fo_data.h"
#include "bets/fo_read.h"
#include "bets/ipat_gate.h"
#include "bets/ui/fo_read_dialog.h"
#include "foundation/blank_text.h"
#include "foundation/clipboard.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/file_chooser_dialog.h"
#include "foundation/ui/qt_text.h"
#include "screens/analysis/card_analysis/ui/aden_rows_model.h"
#include "screens/analysis/card_analysis/ui/aden_window.h"
#include "screens/raceday/ui/dden_window.h"
#include "support/temp_dir.h"
#include "userdata/check_lists_state.h"

namespace zelq {
namespace {

void PressOut(QWidget* w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QKeyEvent down(QEvent::KeyPress, key, mods);
  QApplication::sendEvent(w, &down);
  QKeyEvent up(QEvent::KeyRelease, key, mods);
  QApplication::sendEvent(w, &up);
  QApplication::processEvents();
}

class TfmAdenOutputsTest : public ::testing::Test {
 protected:
  TfmAdenOutputsTest() { p_.window().show(); }
  // The analysis of the first generated day, from the race-day menu's F6.
  TfmAden* Open() { return test::OpenDayCardAnalysis(p_); }
  test::StartedProgram p_;
};

TEST_F(TfmAdenOutputsTest, TheExcelCopyOfTwoColumnsByThreeRowsIsWhatTheGridShows) {
  TfmAden* w = Open();
  ASSERT_NE(w, nullptr);
  w->tabs()->setCurrentIndex(0);
  test::Settle(p_.window());
  QTableView* grid = w->grid();
  auto* model = static_cast<AdenRowsModel*>(grid->model());
  ASSERT_GE(model->rowCount(), 3);
  ASSERT_EQ(model->ItemOf(0), 121);  // sex and age: the same texts in the grid and the copy
  ASSERT_EQ(model->ItemOf(1), 122);
  grid->selectionModel()->select(QItemSelection(model->index(0, 0), model->index(2, 1)),
                                 QItemSelectionModel::ClearAndSelect);
  CopyToClipboard("");
  QMenu* popup = grid->findChild<QMenu*>(QStringLiteral("pmAden"));
  ASSERT_NE(popup, nullptr);
  popup->findChild<QAction*>(QStringLiteral("pmRangeCopyExcel"))->trigger();
  std::string expected;
  for (int r = 0; r < 3; ++r) {
    expected += std::string(TrimBlanks(model->DataCell(r, 0).text)) + "\t" +
                std::string(TrimBlanks(model->DataCell(r, 1).text)) + "\r\n";
  }
  std::string copied;
  ClipboardText(&copied);
  EXPECT_EQ(copied, expected);
}

TEST_F(TfmAdenOutputsTest, F8OffersTheOutputsAndTheWholeListGoesToTheChosenFile) {
  TfmAden* w = Open();
  ASSERT_NE(w, nullptr);
  PressOut(w->grid(), Qt::Key_F8);
  QMenu* outputs = w->findChild<QMenu*>(QStringLiteral("pmTextOuts"));
  ASSERT_NE(outputs, nullptr);
  EXPECT_EQ(QApplication::activePopupWidget(), outputs);
  // Three columns: text, HTML and CSV, each starting with its heading.
  struct Column {
    const char* first;
    QString heading;
  };
  const Column columns[] = {{"pmTextOut2", Q(u8"整形テキスト")}, {"pmTextOut102", QStringLiteral("HTML")},
                            {"mnCsvOut", QStringLiteral("CSV")}};
  for (int i = 0; i < 3; ++i) {
    auto* column = outputs->findChild<QMenu*>(QStringLiteral("pmTextOutsColumn%1").arg(i));
    ASSERT_NE(column, nullptr) << i;
    EXPECT_TRUE(column->isVisible()) << i;
    ASSERT_GE(column->actions().size(), 2) << i;
    EXPECT_EQ(column->actions()[0]->text(), columns[i].heading) << i;
    EXPECT_EQ(column->actions()[1]->objectName(), QString::fromLatin1(columns[i].first)) << i;
  }
  outputs->close();
  const std::filesystem::path file = p_.dir().path() / "aden-image.html";
  test::AnswerModal<FileChooserDialog>([file](FileChooserDialog* d) {
    d->nameEdit()->setText(QString::fromStdString(file.string()));
    d->accept();
  });
  outputs->findChild<QAction*>(QStringLiteral("pmImageOutHtml"))->trigger();
  test::Settle(p_.window());
  const std::string page = test::ReadAll(file);
  EXPECT_NE(page.find("<TABLE"), std::string::npos);
  // One row per shown runner, each opened by "<TR>" on a line of its own.
  size_t rows = 0;
  for (size_t at = page.find("<TR>\r\n"); at != std::string::npos;
       at = page.find("<TR>\r\n", at + 1)) {
    ++rows;
  }
  EXPECT_EQ(rows, static_cast<size_t>(w->core().RowCount()));
  w->close();
}

TEST_F(TfmAdenOutputsTest, EveryCheckTypeBlockHoldsItsHorsesUnderNarrowing) {
  TfmAden* w = Open();
  ASSERT_NE(w, nullptr);
  const CardAnalysis& a = w->core();
  ASSERT_GE(a.RunnerCount(), 2);
  // Two horses of two types; the mode buttons on "絞込".
  CheckHorses().AddCheckHorse(a.Runners[0].Uma.UXCode.view(), 1);
  CheckHorses().AddCheckHorse(a.Runners[1].Uma.UXCode.view(), 2);
  auto* narrow = w->findChild<QToolButton*>(QStringLiteral("spbSelMore"));
  narrow->click();
  const std::filesystem::path file = p_.dir().path() / "aden-types.txt";
  test::AnswerModal<FileChooserDialog>([file](FileChooserDialog* d) {
    d->nameEdit()->setText(QString::fromStdString(file.string()));
    d->accept();
  });
  w->findChild<QAction*>(QStringLiteral("pmTextOut4"))->trigger();
  test::Settle(p_.window());
  const std::string text = test::ReadAll(file);
  for (int i = 0; i < 2; ++i) {
    const std::string name(TrimBlanks(a.Runners[static_cast<size_t>(i)].Uma.UXName.view()));
    EXPECT_NE(text.find(name), std::string::npos) << i;
  }
  // Two blocks, each with its header; every runner shown again, the buttons as they were.
  const std::string heading = SJ(u8" 【出走馬一覧】 ");
  size_t blocks = 0;
  for (size_t at = text.find(heading); at != std::string::npos; at = text.find(heading, at + 1)) {
    ++blocks;
  }
  EXPECT_EQ(blocks, 2u);
  EXPECT_EQ(a.RowCount(), a.RunnerCount());
  EXPECT_TRUE(narrow->isChecked());
  w->close();
}

// A sender that votes nothing: the IPAT gate lets the commands through.
class NoVoteSender : public IpatVoteSender {
 public:
  bool SendIpatVote(const IpatVote&, std::string*) override { return false; }
};

TEST_F(TfmAdenOutputsTest, AQuinellaBoxOverTwoRunnersPerRaceHandsOneLinePerRace) {
  NoVoteSender sender;
  SetIpatVoteSender(&sender);
  // The user agreed to the online-voting conditions, which both bet
  // commands ask first.
  Bets().UseIpat = 1;
  TfmAden* w = Open();
  ASSERT_NE(w, nullptr);
  CardAnalysis& a = w->core();
  // The first two drawn runners of every race stay on show.
  std::map<std::string, int> taken;
  std::vector<int> rows;
  for (int i = 0; i < a.RunnerCount(); ++i) {
    const TADen& d = a.Runners[static_cast<size_t>(i)];
    if (d.Waku != 0 && taken[d.SameRaceKey()]++ < 2) rows.push_back(i);
  }
  a.Rows = rows;
  size_t races = 0;
  for (const auto& [key, count] : taken) races += count >= 2 ? 1 : 0;
  ASSERT_GT(races, 0u);
  std::vector<TFoRead> shown;
  test::AnswerModal<FoReadDialog>([&shown](FoReadDialog* d) {
    shown = d->list().Lines();
    d->reject();
  });
  w->findChild<QAction*>(QStringLiteral("mmBetIpat4"))->trigger();
  test::Settle(p_.window());
  ASSERT_EQ(shown.size(), races);
  std::set<std::string> keys;
  for (const TFoRead& line : shown) {
    EXPECT_EQ(line.Ticket.BetType, kFoQuinella);
    keys.insert(line.RaceKey);
  }
  EXPECT_EQ(keys.size(), races);
  SetIpatVoteSender(nullptr);
  w->close();
}

// The bet commands need drawn runners of a race day: a card still at the
// entries is refused, and undrawn runners give no line.
TEST_F(TfmAdenOutputsTest, TheBetCommandsRefuseCardsWithoutADrawAndUndrawnRunners) {
  NoVoteSender sender;
  SetIpatVoteSender(&sender);
  Bets().UseIpat = 1;
  TfmAden* w = Open();
  ASSERT_NE(w, nullptr);
  CardAnalysis& a = w->core();
  struct Case {
    int source;
    bool drawn;
    std::string said;
  };
  const Case cases[] = {
      {kAdenEntryList, true, SJ(u8"枠順が確定しているレースのみが対象です")},
      {kAdenDayList, false, SJ(u8"投票可能な馬が見つかりませんでした")},
  };
  for (const Case& c : cases) {
    a.CardSource = c.source;
    if (!c.drawn) {
      for (TADen& d : a.Runners) d.Waku = 0;
    }
    for (const char* item : {"mmBetIpat201", "mmBetIpat4"}) {
      const size_t before = p_.messenger().texts().size();
      w->findChild<QAction*>(QString::fromLatin1(item))->trigger();
      test::Settle(p_.window());
      ASSERT_EQ(p_.messenger().texts().size(), before + 1) << item;
      EXPECT_EQ(p_.messenger().texts().back(), c.said) << item;
    }
  }
  a.CardSource = kAdenDayList;
  SetIpatVoteSender(nullptr);
  w->close();
}

}  // namespace
}  // namespace zelq
