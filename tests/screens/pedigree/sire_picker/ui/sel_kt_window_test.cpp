// The sire picker "種牡馬選択" in the started program over a generated
// season: from "ファイル" > "種牡馬戦歴" (the race history of the chosen
// sire's offspring) and from the race search's sire condition.
#include "screens/pedigree/sire_picker/ui/sel_kt_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QStackedWidget>
#include <QApplication>
#include <QPointF>
#include <string>

#include "app/command_registry.h"
#include "app/tvlm.h"
#include "app/ui/session_fixture.h"
#include "app/ui/started_program.h"
#include "devtools/season_generator.h"
#include "foundation/blank_text.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/ui/qt_text.h"
#include "screens/pedigree/sire_picker/sel_kt.h"
#include "screens/racelist/ui/dlog_sr_dialog.h"
#include "support/batched_records.h"

namespace zelq {
namespace {

void RegisterSeason(TVLM& v) {
  const devtools::GeneratedSeason season = devtools::GenerateSeason(2023, devtools::SeasonOptions{.small = true});
  test::BatchedRecords batched(v);
  for (const devtools::JvDataFile& f : season.files) {
    devtools::ForEachRecord(f, [&](std::string_view r) { batched.Dispatch(r); });
  }
  batched.Finish();
  v.CloseStoreFiles();
}

std::string SireName(int number) { return std::string(TrimBlanks(Vlm().GetHanshokuName(number, 1))); }

TEST(SelKtWindowTest, TheSireHistoryOpensOnTheSirePicked) {
  test::StartedProgram p;
  RegisterSeason(p.vlm());
  int picked = -1;
  std::string shownCondition, shownName;
  test::AnswerModal<TfmSelKt>([&](TfmSelKt* d) {
    EXPECT_EQ(d->windowTitle(), Q(u8"種牡馬選択"));
    // The list was counted at the start, before the season came: empty,
    // and the panel behind it says that it is being made.
    EXPECT_FALSE(d->list()->isVisible());
    EXPECT_TRUE(d->building()->isVisible());
    EXPECT_EQ(d->building()->text(), Q(u8"現役種牡馬リスト作成中です"));
    EXPECT_EQ(d->size(), QSize(kSelKtWidth, kSelKtHeight));
    d->button("spbRestruct")->click();
    ASSERT_TRUE(d->list()->isVisible());
    ASSERT_GE(d->items().size(), 2u);
    EXPECT_EQ(d->list()->count(), static_cast<int>(d->items().size()));
    EXPECT_EQ(d->list()->visualItemRect(d->list()->item(0)).height(), kSelKtItemHeight);
    // The largest numbers of horses first, each sire named.
    for (size_t i = 0; i < d->items().size(); ++i) {
      const SelKtItem& s = d->items()[i];
      EXPECT_EQ(s.name, SireName(s.number)) << i;
      EXPECT_EQ(d->list()->item(static_cast<int>(i))->text(), ToQString(SelKtShownText(s)));
      // The prefix is 99999 minus the count: never falling.
      if (i > 0) EXPECT_GE(s.text.substr(0, 5), d->items()[i - 1].text.substr(0, 5)) << i;
    }
    picked = d->items()[1].number;
    // The history's condition dialog shows the sire, and is cancelled.
    test::AnswerModal<TfmSrDlog>([&](TfmSrDlog* c) {
      shownCondition = c->session().Cond.KettoF;
      shownName = FromQString(c->findChild<QLabel*>(QStringLiteral("sttKettoF"))->text());
      c->reject();
    });
    d->list()->setCurrentRow(1);
    d->button("btnOK")->click();
  });
  ASSERT_TRUE(Commands().Run("spbDlogKettoF", 0, OpenContext{0, &p.window()}));
  test::Settle(p.window());
  ASSERT_GT(picked, 0);
  EXPECT_EQ(shownCondition, StrFormat("%8.8d", picked));
  EXPECT_EQ(shownName, SireName(picked));
  // The names stay in the young-sire list.
  EXPECT_EQ(p.vlm().GetYoungSireName(picked, nullptr), SireName(picked));
}

TEST(SelKtWindowTest, OrdersOptionsKeysAndTheCloseBox) {
  test::StartedProgram p;
  RegisterSeason(p.vlm());
  p.vlm().BuildYoungSireList();
  SelKtOptions() = SelKtState{};
  {
    TfmSelKt d(&p.window());
    d.show();
    ASSERT_FALSE(d.items().empty());
    // "名前順": the names in order, no count prefix.
    d.sortGroup()->button(kSelKtByName)->click();
    for (const SelKtItem& s : d.items()) EXPECT_EQ(s.text.substr(0, 5), "     ");
    const int first = d.items()[0].number;
    // Selected, then closed with the close box: nothing chosen.
    d.list()->setCurrentRow(0);
    d.close();
    EXPECT_EQ(d.result(), -1);
    // "拡大" on and off: back at 440 x 550 and items of 16.
    d.largeBox()->setChecked(true);
    EXPECT_GT(d.percent(), 100);
    d.largeBox()->setChecked(false);
    EXPECT_EQ(d.percent(), 100);
    EXPECT_EQ(d.size(), QSize(kSelKtWidth, kSelKtHeight));
    d.checkBox()->setChecked(true);
    // A double click takes the item.
    d.show();
    QListWidgetItem* item = d.list()->item(0);
    emit d.list()->itemDoubleClicked(item);
    EXPECT_EQ(d.result(), first);
  }
  // The options were written back for the next picker.
  EXPECT_EQ(SelKtOptions().SelKtSortIndex, kSelKtByName);
  EXPECT_TRUE(SelKtOptions().SelKtColorByCheck);
  EXPECT_FALSE(SelKtOptions().SelKtLarge);
  TfmSelKt again(&p.window());
  EXPECT_TRUE(again.sortGroup()->button(kSelKtByName)->isChecked());
  EXPECT_TRUE(again.checkBox()->isChecked());
  // Esc and the keypad's "/" are "キャンセル".
  for (auto [key, mods] : {std::pair{Qt::Key_Escape, Qt::NoModifier}, std::pair{Qt::Key_Slash, Qt::KeypadModifier}}) {
    TfmSelKt d(&p.window());
    d.show();
    d.list()->setCurrentRow(0);
    QKeyEvent press(QEvent::KeyPress, key, mods);
    QApplication::sendEvent(d.list(), &press);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), -1);
  }
}

TEST(SelKtWindowTest, TheSearchConditionTakesTheSireOfReferenceAndDoubleClick) {
  test::StartedProgram p;
  RegisterSeason(p.vlm());
  p.vlm().BuildYoungSireList();
  SelKtOptions() = SelKtState{};
  TSrDlog cond;
  TfmSrDlog dialog(cond, 4, &p.window());
  dialog.ShowHorsePage();
  QLabel* sire = dialog.findChild<QLabel*>(QStringLiteral("sttKettoF"));
  ASSERT_NE(sire, nullptr);
  // "参照", OK with nothing selected: the first sire.
  int first = -1;
  test::AnswerModal<TfmSelKt>([&](TfmSelKt* d) {
    ASSERT_FALSE(d->items().empty());
    first = d->items()[0].number;
    d->button("btnOK")->click();
  });
  dialog.button("spbKettoFRef")->click();
  ASSERT_GT(first, 0);
  EXPECT_EQ(dialog.session().Cond.KettoF, StrFormat("%8.8d", first));
  EXPECT_EQ(FromQString(sire->text()), SireName(first));
  // A double click on the name, then "キャンセル": nothing changes.
  test::AnswerModal<TfmSelKt>([](TfmSelKt* d) { d->button("btnCancel")->click(); });
  const QPointF at(2, 2);
  QMouseEvent click(QEvent::MouseButtonDblClick, at, sire->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(sire, &click);
  EXPECT_EQ(dialog.session().Cond.KettoF, StrFormat("%8.8d", first));
  // "クリア" empties it.
  dialog.button("spbKettoFClear")->click();
  EXPECT_TRUE(dialog.session().Cond.KettoF.empty());
}

}  // namespace
}  // namespace zelq
