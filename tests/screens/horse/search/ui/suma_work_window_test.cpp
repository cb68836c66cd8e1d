// The work data in the started program: a typed text given to every runner
// of a generated card sent to the horse search, then copied into the horse
// comments; the list and the open race card show the stored comments.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>

#include <string>

#include "../../../../app/ui/session_fixture.h"
#include "../../../../app/ui/started_program.h"
#include "../../../racecard/card/ui/card_window_fixture.h"
#include "foundation/messages.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "screens/horse/search/suma_cell_model.h"
#include "screens/horse/search/ui/suma_grid.h"
#include "screens/horse/search/ui/suma_window.h"
#include "screens/racecard/card/ui/card_grid_view.h"
#include "screens/racecard/card/ui/card_window.h"
#include "userdata/comment_stores.h"
#include "userdata/ui/comment_choice_dialog.h"

namespace zelq {
namespace {

// The horse comment's column code of the race card.
constexpr int kWorkCardHorseComment = 40;
constexpr int kWorkSumaHorseComment = 26;

void AnswerWorkChoice(int button) {
  test::AnswerModal<CommentChoiceWindow>([button](CommentChoiceWindow* d) { d->button(button)->click(); });
}

// The card's horse-comment cell of the runner in row `row`, from the first
// tab that shows the column; "(none)" when no tab does.
std::string CardHorseCommentCell(TMden* card, int row) {
  for (int t = 0; t < card->tabs()->count(); ++t) {
    card->SelectTab(t);
    for (CardGridView* g : {card->grid(), card->rightGrid()}) {
      for (int c = 0; c < g->model()->columnCount(); ++c) {
        if (g->CodeAt(c) == kWorkCardHorseComment) return g->CellAt(c, row, false, false).text;
      }
    }
  }
  return "(none)";
}

TEST(SumaWorkWindowTest, ATypedTextBecomesEveryRunnersHorseCommentAndTheCardShowsIt) {
  test::StartedProgram p;
  p.window().show();
  TMden* card = test::OpenGeneratedCard(p.session());
  ASSERT_NE(card, nullptr);
  card->findChild<QAction*>("mmSuma")->trigger();
  test::Settle(p.window());
  TfmSuma* w = nullptr;
  for (QMdiSubWindow* sub : p.window().mdiArea()->subWindowList()) {
    if (auto* s = qobject_cast<TfmSuma*>(sub)) w = s;
  }
  ASSERT_NE(w, nullptr);
  ASSERT_GT(w->list().count(), 0);
  const std::string text = SJ(u8"次走注目");

  // "同一文字列の一括設定": the input box, then "上書き".
  QString asked;
  test::AnswerModal<QDialog>([&asked](QDialog* d) {
    asked = d->windowTitle();
    d->findChild<QLineEdit*>("edInput")->setText(Q(u8"次走注目"));
    d->accept();
  });
  AnswerWorkChoice(1);
  w->findChild<QAction*>("mmCopyToWork5")->trigger();
  test::Settle(p.window());
  EXPECT_EQ(asked, Q(u8"ワークデータ一括設定"));
  for (const TXuma& h : w->list().Horses) EXPECT_EQ(h.WorkData, text);

  // "ワークデータ　→　馬コメント".
  p.messenger().Script(Answer::kYes);
  AnswerWorkChoice(1);
  w->findChild<QAction*>("mmCopyFromWorkUma")->trigger();
  test::Settle(p.window());
  EXPECT_EQ(p.messenger().texts().back(),
            SJ(u8"[ワークデータ] を [馬コメント] にコピーしますか？\r\n\r\n"
               u8"コピー先にデータがある場合の処理(上書・追加・スキップ等)は次に指定します."));
  for (const TXuma& h : w->list().Horses) {
    std::string stored;
    EXPECT_TRUE(GetUmaComment(h.UXCode.view(), &stored)) << h.UXCode.str();
    EXPECT_EQ(stored, text);
  }

  // The list's item 26 on the first tab that shows it.
  bool shown = false;
  for (int t = 0; t < w->tabs()->count() && !shown; ++t) {
    w->SelectTab(t);
    for (int c = 0; c < w->model()->columnCount(); ++c) {
      if (w->model()->ItemAt(c) != kWorkSumaHorseComment) continue;
      EXPECT_EQ(w->model()->CellAt(w->model()->index(0, c)).text, text);
      shown = true;
    }
  }
  EXPECT_TRUE(shown);

  // The card of those runners shows the comment of its first runner.
  EXPECT_EQ(CardHorseCommentCell(card, 1), text);
}

}  // namespace
}  // namespace zelq
