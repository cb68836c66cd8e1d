// The bet entry dialog "買い目入力" in the program as main starts it: a
// ticket typed and its amount given on the keypad from the memo's F2 on the
// add row, continuous ticket entry with F6, and a trio box of four horses
// marked in the odds window's box builder handed to the memo as a template
// and stored as one multi ticket whose combination list shows its four
// trios.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

#include "../../odds/ui/odds_window_fixture.h"
#include "bets/bets_state.h"
#include "bets/pmem_csv.h"
#include "bets/pmem_store.h"
#include "bets/ui/tfm_dfol.h"
#include "bets/ui/tfm_ent_focus.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/ui/menu_columns.h"
#include "register_screens.h"
#include "screens/betmemo/ui/bet_memo_window.h"
#include "screens/odds/odds_box_builder.h"
#include "screens/odds/ui/odds_box_panel.h"
#include "screens/odds/ui/odds_window.h"

namespace zelq {
namespace {

class TfmEntFocusWindowTest : public TfmDodsWindowTest {
 protected:
  static void Key(QWidget* target, int key) {
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &down);
  }
  // The race's stored tickets as "type:h1-h2-h3/amount" (multi: "type/points").
  static std::vector<std::string> Stored(const std::string& raceId) {
    TPmemData memo;
    TFoList tickets;
    std::vector<std::string> out;
    if (ParsePmemCsv(ReadPdCsvLine(raceId), memo, tickets) != kPmemParsed) return {"unread"};
    for (const auto& t : tickets) {
      out.push_back(t->BetType > 8 ? StrFormat("%d/%d", t->BetType, t->Points)
                                   : StrFormat("%d:%d-%d-%d/%d", t->BetType, t->Horse1, t->Horse2,
                                               t->Horse3, t->Amount));
    }
    ClearFoList(tickets);
    return out;
  }
  // The memo of the first main race's card (F11), its stored line deleted
  // first; null when the program or the memo did not open.
  TfmPmem* OpenEmptyMemo(AppSession& s, TMden** card, std::string* raceId) {
    TfmDods* odds = StartWithOddsOfFirstMainRace(s);
    if (odds == nullptr) return nullptr;
    odds->CloseWindow();
    test::Settle(s.window());
    *card = Windows<TMden>(s)[0];
    const RaceCard& c = (*card)->card();
    *raceId = RaceKeyToRaceId(c.raceKey, c.header.month + c.header.dayOfMonth);
    DeletePdCsvLine(*raceId);
    Press((*card)->grid(), Qt::Key_F11);
    return FindBetMemo(c.raceKey);
  }
};

TEST_F(TfmEntFocusWindowTest, TicketAndAmountFromF2AndF6KeepsEnteringTickets) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_FALSE(Bets().WindowFlag.IsOn(pmem_flag::kTypedInput));
  TMden* card = nullptr;
  std::string raceId;
  TfmPmem* memo = OpenEmptyMemo(s, &card, &raceId);
  ASSERT_NE(memo, nullptr) << LastMessage();
  ASSERT_GE(card->card().runnerCount, 5);
  ASSERT_EQ(memo->memo().TicketCount(), 0);

  // F2 on the add row: "3-5" as quinella (the default type), then the
  // amount on the keypad; Esc on the next ticket ends the input.
  memo->SelectTicketCell(1, 0);
  QString caption, amountCaption, shown;
  int modeAfterTicket = -1, modeAfterAmount = -1;
  test::AnswerModal<TfmEntFocus>([&](TfmEntFocus* d) {
    caption = d->windowTitle();
    d->ticketInput()->setText(QStringLiteral("3-5"));
    Key(d->ticketInput(), Qt::Key_Return);
    modeAfterTicket = d->Mode;
    amountCaption = d->windowTitle();
    d->findChild<QPushButton*>(QStringLiteral("spbNumEnt5"))->click();
    shown = d->amountDisplay()->text();
    Key(d->amountDisplay(), Qt::Key_Return);
    modeAfterAmount = d->Mode;
    Key(d->ticketInput(), Qt::Key_Escape);
  });
  Press(memo->grid(), Qt::Key_F2);
  EXPECT_EQ(caption, Q(u8"買い目入力"));
  EXPECT_EQ(modeAfterTicket, kEntryAmountMode);
  EXPECT_EQ(amountCaption, Q(u8"金額入力"));
  EXPECT_EQ(shown, QStringLiteral("         500") + Q(u8"円"));
  EXPECT_EQ(modeAfterAmount, kEntryTicketMode);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  ASSERT_EQ(memo->memo().TicketCount(), 1) << "the empty next ticket went with Esc";

  // F6: the dialog stays on tickets for the next one.
  memo->SelectTicketCell(1, memo->memo().TicketCount());
  int modeAfterSecond = -1;
  QString secondInput;
  test::AnswerModal<TfmEntFocus>([&](TfmEntFocus* d) {
    d->ticketInput()->setText(QStringLiteral("1-2"));
    Key(d->ticketInput(), Qt::Key_Return);
    modeAfterSecond = d->Mode;
    secondInput = d->ticketInput()->text();
    d->ticketInput()->setText(QStringLiteral("k1-4"));
    Key(d->ticketInput(), Qt::Key_Return);
    // F7 goes to the amount of a ticket without one.
    Key(d->ticketInput(), Qt::Key_F7);
    EXPECT_EQ(d->Mode, kEntryAmountMode);
    d->reject();
  });
  Press(memo->grid(), Qt::Key_F6);
  EXPECT_EQ(modeAfterSecond, kEntryTicketMode);
  EXPECT_TRUE(secondInput.isEmpty());
  EXPECT_EQ(memo->memo().TicketCount(), 3);

  Press(memo->grid(), Qt::Key_F12);
  EXPECT_EQ(FindBetMemo(card->card().raceKey), nullptr);
  EXPECT_EQ(Stored(raceId), (std::vector<std::string>{"3:3-5-0/5", "3:1-2-0/0", "4:1-4-0/0"}));
}

TEST_F(TfmEntFocusWindowTest, BoxBuilderTemplateBecomesOneTrioBox) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  TfmDods* w = StartWithOddsOfFirstMainRace(s);
  ASSERT_NE(w, nullptr) << LastMessage();
  OddsScreen& screen = w->screen();
  const std::string raceId = RaceKeyToRaceId(screen.RaceKey, screen.RaceMonthDay);
  DeletePdCsvLine(raceId);
  w->viewChooser()->setCurrentIndex(25);  // the trio builder
  test::Settle(s.window());
  for (auto& marks : screen.BoxMarks) marks.fill(0);
  std::vector<int> horses;
  for (int h = 1; h <= screen.runners() && horses.size() < 4; ++h) {
    if (screen.Odds->Excluded[static_cast<size_t>(h)] == 0) horses.push_back(h);
  }
  ASSERT_EQ(horses.size(), 4u);
  for (int h : horses) screen.BoxMarks[0][static_cast<size_t>(h)] = 1;

  std::vector<int> row1;
  QString count;
  bool setBuyShown = false;
  test::AnswerModal<TfmEntFocus>([&](TfmEntFocus* d) {
    for (int c = 1; c <= 18; ++c) {
      if (d->grid().Chosen(0, c)) row1.push_back(c);
    }
    setBuyShown = d->setBuy()->isVisible();
    d->setBuy()->setChecked(true);
    count = d->countLabel()->text();
    d->okButton()->click();
    // The amount's turn: ended with Esc.
    d->reject();
  });
  messenger_.Script(Answer::kYes);  // "ここで開きますか？"
  w->boxPanel()
      ->builderPanel()
      ->findChild<QPushButton*>(QStringLiteral("spbOpenPmemPlate"))
      ->click();
  test::Settle(s.window());
  EXPECT_EQ(row1, horses);
  EXPECT_TRUE(setBuyShown);
  EXPECT_TRUE(count.startsWith(Q(u8"作成目数 【３連複】 ４ 点"))) << count.toStdString();
  TfmPmem* memo = FindBetMemo(screen.RaceKey);
  ASSERT_NE(memo, nullptr) << LastMessage();
  ASSERT_EQ(memo->memo().TicketCount(), 1);
  EXPECT_EQ(memo->memo().Tickets[0]->BetType, kFoTrioBox);

  // The combination list of the multi ticket: its four trios.
  int rows = 0;
  QString points;
  test::AnswerModal<TfmDFOL>([&](TfmDFOL* d) {
    rows = d->table()->rowCount();
    points = d->countLabel()->text();
    d->accept();
  });
  memo->SelectTicketCell(1, 0);
  memo->pmDispFocusDataClick();
  EXPECT_EQ(rows, 4);
  EXPECT_EQ(points, Q(u8"点数 : 4 点"));
  memo->spbCloseClick();
  test::Settle(s.window());
  EXPECT_EQ(Stored(raceId), (std::vector<std::string>{"72/4"}));
}

// Around the dialog: "編集" edits the current ticket in it with its type on
// the grid, a title click on column 5 drops down the right-hand items (with
// "項目名クリックでソートする" off), and the area menus run eight areas a
// column.
TEST_F(TfmEntFocusWindowTest, EditTitleChoiceAndAreaColumns) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  TMden* card = nullptr;
  std::string raceId;
  TfmPmem* memo = OpenEmptyMemo(s, &card, &raceId);
  ASSERT_NE(memo, nullptr) << LastMessage();
  TFoData& fo = AddFo(memo->memo().Tickets);
  fo.BetType = kFoExacta;
  fo.Horse1 = 2;
  fo.Horse2 = 1;
  fo.Amount = 1;
  memo->RefreshTickets();
  memo->SelectTicketCell(1, 0);

  int type = -1, mode = -1;
  test::AnswerModal<TfmEntFocus>([&](TfmEntFocus* d) {
    type = d->grid().BetType();
    mode = d->Mode;
    d->reject();
  });
  memo->spbEditFocusDataClick();
  EXPECT_EQ(type, kFoExacta);
  EXPECT_EQ(mode, kEntryTicketMode);
  EXPECT_EQ(memo->memo().TicketCount(), 1);

  ASSERT_FALSE(Bets().WindowFlag.IsOn(pmem_flag::kTitleSort));
  memo->memo().RightColumn = 0;
  memo->RefreshTickets();
  QWidget* viewport = memo->grid()->viewport();
  const QPoint at = memo->grid()->visualRect(memo->grid()->model()->index(0, 5)).center();
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), viewport->mapToGlobal(QPointF(at)),
                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(viewport, &press);
  test::Settle(s.window());
  auto* items = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(items, nullptr);
  EXPECT_EQ(items->objectName(), QStringLiteral("pmRightItems"));
  ASSERT_EQ(items->actions().size(), 8);
  EXPECT_EQ(items->actions()[1]->text(), Q(u8"仮想利益"));
  items->actions()[1]->trigger();
  items->close();
  EXPECT_EQ(memo->memo().RightColumn, 1);

  // 24 areas: "I" and "Q" begin the second and third columns.
  const FlagString flags = Bets().WindowFlag;
  Bets().WindowFlag.SetSlice(pmem_flag::kAreaCount, "24");
  QMenu* areas = nullptr;
  for (QAction* a : memo->popup()->actions()) {
    if (a->text() == Q(u8"選択行のエリアを一括指定する")) areas = a->menu();
  }
  ASSERT_NE(areas, nullptr);
  emit areas->aboutToShow();
  QToolButton* a = MenuColumnButton(areas, 0);
  QToolButton* h = MenuColumnButton(areas, 7);
  QToolButton* i = MenuColumnButton(areas, 8);
  QToolButton* q = MenuColumnButton(areas, 16);
  ASSERT_TRUE(a && h && i && q && MenuColumnButton(areas, 23));
  EXPECT_EQ(i->text(), QStringLiteral("I"));
  areas->adjustSize();
  EXPECT_EQ(a->x(), h->x());
  EXPECT_GT(i->x(), h->x());
  EXPECT_EQ(i->y(), a->y());
  EXPECT_GT(q->x(), i->x());
  Bets().WindowFlag = flags;
  memo->mmNoSaveCloseClick();
  test::Settle(s.window());
}

}  // namespace
}  // namespace zelq
