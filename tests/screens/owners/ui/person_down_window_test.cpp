// The owner and breeder windows on the offscreen platform, in the program as
// main() starts it, over a registered generated season: the owner of a
// runner opened from the race card, its labels against the stored record,
// the check-owner colouring through the refresh broadcast, the clipboard
// and code entry; a breeder that is not stored.
#include "screens/owners/ui/person_down_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QToolButton>

#include <algorithm>
#include <memory>
#include <string>

#include "../../../app/ui/session_fixture.h"
#include "../../../app/ui/started_program.h"
#include "app/open_screens.h"
#include "app/tvlm.h"
#include "devtools/jv_record_builder.h"
#include "devtools/season_span.h"
#include "foundation/blank_text.h"
#include "foundation/clipboard.h"
#include "foundation/jv_layouts_master.h"
#include "foundation/number_parse.h"
#include "foundation/screen_scale.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "screens/racecard/card/card_links.h"
#include "screens/racecard/card/card_dden_race_day.h"
#include "screens/racecard/card/ui/card_window.h"
#include "screens/raceday/dden_race_day_menu.h"
#include "support/batched_records.h"
#include "support/fake_common_dialogs.h"
#include "userdata/check_lists_names.h"

namespace zelq {
namespace {

// The result line of block `i` of a stored owner record, from its fields.
std::string ExpectedLine(const jv::BnView& bn, int i) {
  // The line is worked out again from the record's fields and not with PersonResultLine, so an
  // error in that function cannot hide in both sides of the comparison.
  int c[6], runs = 0;
  // The assignment runs first and its value is then added: c[j] holds the count of one place and
  // runs ends as the sum of all six.
  for (int j = 0; j < 6; ++j) runs += c[j] = bn.Int(jv::Bn::ChakuKaisu, i, j);
  const double d = runs > 0 ? runs : 1;
  // The field holds ten digits in units of 100 yen, so its first eight digits are the amount in
  // units of 10,000 yen.
  const int prize = StrToIntZ(bn.Text(jv::Bn::HonSyokinTotal, i).substr(0, 8));
  // d is a double, so the rates keep their fraction, while prize / runs is an integer division
  // that drops it. std::max keeps the divisor at 1 for an owner without runs.
  return StrFormat("%5d-%5d-%5d-%5d-%5d-%5d/%5d(%5.1f%%/%5.1f%%/%5.1f%%)%9d", c[0], c[1], c[2], c[3], c[4], c[5],
                   runs, runs > 0 ? c[0] * 100 / d : 0.0, runs > 0 ? (c[0] + c[1]) * 100 / d : 0.0,
                   runs > 0 ? (c[0] + c[1] + c[2]) * 100 / d : 0.0, prize) +
         SJ(u8"万円 (") + StrFormat("%4d", prize / std::max(runs, 1)) + SJ(u8"万円)");
}

// The program and its registered season are shared by all tests of the suite. Owners stored by one
// test are still there in the next, while the windows and the menu are cleared after each test.
class TfmDownWindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    p_ = new test::StartedProgram;
    p_->window().resize(1280, 860);
    p_->window().show();
    devtools::SeasonSpan span(2024, 2024, devtools::SeasonOptions{.small = true});
    devtools::GeneratedSeason season;
    test::BatchedRecords batched(p_->vlm());
    // Each round of Next fills the same season object again, so the files are dispatched before
    // the next call.
    while (span.Next(&season)) {
      ASSERT_TRUE(season.problem.empty()) << season.problem;
      for (const devtools::JvDataFile& f : season.files) {
        devtools::ForEachRecord(f, [&](std::string_view r) { batched.Dispatch(r); });
        if (f.kind == "RA") day_ = f.name.substr(4, 6);  // the last day
      }
    }
    // The batch is finished before the store files are closed, so no record is still waiting when
    // they close.
    batched.Finish();
    p_->vlm().CloseStoreFiles();
  }
  static void TearDownTestSuite() {
    delete p_;
    p_ = nullptr;
  }
  void TearDown() override {
    // The windows go first and Settle lets their closing run to its end. Only then is menu_
    // released, because the open card's race day was built from it.
    p_->window().mdiArea()->closeAllSubWindows();
    test::Settle(p_->window());
    menu_.reset();
  }
  template <class W>
  std::vector<W*> Windows() {
    return test::ChildWindows<W>(p_->session());
  }
  // Opens the first race of day_. The menu is kept in the fixture and not in a local variable, so
  // that it outlives this call along with the card. Returns null when the day cannot be loaded.
  TMden* OpenCard() {
    menu_ = std::make_unique<TDden>(view_);
    if (!menu_->LoadRaceDay(day_)) return nullptr;
    return OpenRaceCard(std::make_unique<DdenRaceDay>(*menu_), 0, p_->vlm().RaceCardRoot, false, &p_->window());
  }
  // An owner of its own, stored.
  static int StoreOwner(int code, std::string_view name) {
    // No year and no result block is set, so such an owner shows the year 0000 and zero runs.
    devtools::JvRecordBuilder b("BN");
    b.Header('1', "20240301").Set("BanusiCode", code).Set("BanusiNameCo", name).Set("BanusiName", name);
    EXPECT_TRUE(b.ok()) << b.error();
    EXPECT_TRUE(p_->vlm().EntJvBN(b.record()));
    return code;
  }

  static test::StartedProgram* p_;
  static std::string day_;
  HeadlessDdenView view_;
  std::unique_ptr<TDden> menu_;
};

test::StartedProgram* TfmDownWindowTest::p_ = nullptr;
std::string TfmDownWindowTest::day_;

TEST_F(TfmDownWindowTest, TheOwnerOfARunnerFromTheCardAndItsCheckColour) {
  TMden* cardWindow = OpenCard();
  ASSERT_NE(cardWindow, nullptr);
  RaceCard& card = cardWindow->card();
  // Rows of the card count from 1 and runners from 0: row 1 is runners[0], whose owner code is
  // read next.
  card.currentRow = 1;
  const int code = card.runners[0].OUOwnrCode;
  ASSERT_GT(code, 0);
  ASSERT_TRUE(OpenCardLink(card, CardLink::kOwnerData)) << p_->messenger().texts().back();
  test::Settle(p_->window());
  ASSERT_EQ(Windows<TfmDown>().size(), 1u);
  TfmDown* w = Windows<TfmDown>()[0];
  const std::string record = p_->vlm().GetOwnerRecord(code);
  const jv::BnView bn(record);
  EXPECT_EQ(w->nameLabel()->text(), ToQString(TrimBlanks(ExpandZenkakuSpaces(bn[jv::Bn::BanusiNameCo]))));
  // Block 1 of the record is the total, block 0 this year.
  EXPECT_EQ(w->totalLine()->text(), ToQString(SJ(u8"全成績 ") + ExpectedLine(bn, 1)));
  EXPECT_EQ(w->yearLine()->text(),
            ToQString(StrFormat("%4.4d", bn.Int(jv::Bn::SetYear, 0)) + SJ(u8"年 ") + ExpectedLine(bn, 0)));
  // The owner window's history node hangs under the card it was opened from.
  EXPECT_EQ(p_->vlm().History.Find(w->person().OwnNode())->parent, card.ownNode);
  EXPECT_EQ(w->checkButton()->text(), Q(u8"チェック馬主設定･変更"));

  // Registered as a check owner elsewhere: the broadcast recolours the name.
  CheckOwners().set_colour_option(true);
  // The check list goes by the owner's list name, not by the code.
  const std::string name = w->person().texts().listName;
  // There is no Settle between registering and reading the colours: the refresh reaches the open
  // window within the call itself.
  ASSERT_TRUE(RegisterCheckOwner(name, 2));
  const QColor type = ToQColor(CheckTypeColor2(2, -1));
  EXPECT_EQ(w->nameLabel()->palette().color(QPalette::Window), type);
  EXPECT_EQ(w->nameLabel()->parentWidget()->palette().color(QPalette::Window), type);
  EXPECT_EQ(w->checkPanel()->palette().color(QPalette::Window), type);
  EXPECT_TRUE(w->checkButton()->text().startsWith(QStringLiteral("[ ")));
  // Taking the name off must undo both signs, the type in the button's text and the colour behind
  // the name.
  DeleteCheckOwner(name);
  EXPECT_EQ(w->checkButton()->text(), Q(u8"チェック馬主設定･変更"));
  EXPECT_NE(w->nameLabel()->palette().color(QPalette::Window), type);

  // "拡大" scales the window by the enlargement percent, and back.
  const int width = w->parentWidget()->width();
  w->largeBox()->setChecked(true);
  EXPECT_EQ(w->percent(), GetLargeScalePercent());
  // The width is compared only when the percent is above 100, since at 100 the window has no
  // reason to grow.
  if (w->percent() > 100) EXPECT_GT(w->parentWidget()->width(), width);
  w->largeBox()->setChecked(false);
  EXPECT_EQ(w->percent(), 100);
}

TEST_F(TfmDownWindowTest, ClipboardCodeEntryAndAmpersand) {
  const int code = StoreOwner(990001, SJ(u8"Ａ&Ｂ"));
  StoreOwner(990002, SJ(u8"ゼルク"));
  ASSERT_TRUE(DispOwnerData(code, OpenContext{0, &p_->window()}));
  test::Settle(p_->window());
  ASSERT_EQ(Windows<TfmDown>().size(), 1u);
  TfmDown* w = Windows<TfmDown>()[0];
  // The '&' of the name must be neither dropped nor doubled, here or in the copied text below.
  EXPECT_EQ(w->nameLabel()->text(), Q(u8"Ａ&Ｂ"));
  w->menu()->findChild<QAction*>(QStringLiteral("N3"))->trigger();
  std::string copied;
  ClipboardText(&copied);
  const std::string zeros = SJ(u8"    0-    0-    0-    0-    0-    0/    0(  0.0%/  0.0%/  0.0%)        0万円 (   0万円)");
  EXPECT_EQ(copied, SJ(u8"馬主 : Ａ&Ｂ\r\n　　　  １着- ２着- ３着- ４着- ５着- 着外/ 合計(  勝率/連対率/複勝率)     賞金    (1走あたり)\r\n") +
                        SJ(u8"全成績 ") + zeros + "\r\n" + SJ(u8"0000年 ") + zeros + "\r\n");

  // A missing code keeps the owner; a stored one is shown.
  test::FakeCommonDialogs dialogs;
  std::string typed = "990003";
  // The dialog must start with the code on display. The handler writes the typed code over it and
  // returns true, which stands for OK.
  dialogs.onText = [&](std::string* text) {
    EXPECT_EQ(*text, "990001");
    *text = typed;
    return true;
  };
  w->menu()->findChild<QAction*>(QStringLiteral("pmEntCode"))->trigger();
  // The missing code gives a message, and the window stays open with the old owner.
  EXPECT_EQ(p_->messenger().texts().back(), SJ(u8"コード [990003] の馬主データがありません"));
  EXPECT_EQ(w->nameLabel()->text(), Q(u8"Ａ&Ｂ"));
  typed = "990002";
  dialogs.onText = [&](std::string* text) {
    *text = typed;
    return true;
  };
  w->menu()->findChild<QAction*>(QStringLiteral("pmEntCode"))->trigger();
  EXPECT_EQ(w->nameLabel()->text(), Q(u8"ゼルク"));
  // The caption must follow the new owner together with the label.
  EXPECT_EQ(w->windowTitle(), Q(u8"馬主データ 【ゼルク】"));
}

// Unlike a missing code typed into an open window, a missing code at opening makes the call return
// false. Settle lets the closing finish before the windows are counted.
TEST_F(TfmDownWindowTest, AMissingBreederClosesAtOnce) {
  EXPECT_FALSE(DispBreederData(999998, OpenContext{0, &p_->window()}));
  test::Settle(p_->window());
  EXPECT_EQ(p_->messenger().texts().back(), SJ(u8"コード [999998] の生産者データがありません"));
  EXPECT_TRUE(Windows<TfmDBRD>().empty());
}

}  // namespace
}  // namespace zelq
