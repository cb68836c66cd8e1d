// The horse search window opened by relation in a started program: the
// card's "兄弟馬検索" lists the runner's stored siblings by its dam, and a
// person's horses with a bad code close their window after the message.
#include <gtest/gtest.h>

#include <QAction>
#include <QTabBar>
#include <QTabWidget>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <string>
#include <vector>

#include "../../../../app/ui/session_fixture.h"
#include "../../../racecard/card/ui/card_window_fixture.h"
#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "app/ui/app_session.h"
#include "foundation/record_fields.h"
#include "foundation/shell_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/ui/qt_text.h"
#include "register_screens.h"
#include "screens/horse/search/ui/suma_summary_view.h"
#include "screens/horse/search/ui/suma_window.h"
#include "store/uma_files.h"
#include "userdata/comment_stores.h"

namespace zelq {
namespace {

// Adds to the session fixture a way to find the open horse search windows, which the tests use
// both to count them before and after a request and to reach the newest one.
class SumaRelationWindowTest : public test::SessionFixture {
 protected:
  // subWindowList gives the windows in order of creation by default, so back() on the result is
  // the one opened last. The vector is a snapshot and has to be fetched again after each request.
  static std::vector<TfmSuma*> Suma(AppSession& s) {
    std::vector<TfmSuma*> out;
    for (QMdiSubWindow* sub : s.window().mdiArea()->subWindowList()) {
      if (auto* w = qobject_cast<TfmSuma*>(sub)) out.push_back(w);
    }
    return out;
  }
};

// The expected dam is read from the stored record of the card's first runner. Every listed horse
// must then carry that dam's number, and the runner itself must be among them.
TEST_F(SumaRelationWindowTest, CardSiblingsListTheRunnersDamsFoalsNewestFirst) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  TDden* day = nullptr;
  TMden* card = test::OpenGeneratedCard(s, &day);
  ASSERT_NE(card, nullptr);
  const std::string key(card->card().runners[0].OUIndex.UXCode.view());
  std::string um;
  ASSERT_TRUE(Vlm().GetUmaRecordByCode(key, 0, um));
  const int dam = FieldToInt(um, uma::kUmDam, 8);
  // A dam number of zero would give the sibling search nothing to look for, so the test stops here
  // if the record has none.
  ASSERT_GT(dam, 0);

  auto* find = card->findChild<QAction*>("mmBrothers");
  ASSERT_NE(find, nullptr);
  const size_t before = Suma(s).size();
  find->trigger();
  test::Settle(s.window());
  // On failure the last message shown by the program is printed, which usually tells why no window
  // opened.
  ASSERT_EQ(Suma(s).size(), before + 1) << (messenger_.texts().empty() ? "" : messenger_.texts().back());
  TfmSuma* w = Suma(s).back();
  EXPECT_EQ(w->windowTitle(), Q(u8"馬データ検索 [登録馬+未登録馬 対象]"));
  EXPECT_NE(w->titleLine().find(SJ(u8"の兄弟馬")), std::string::npos);
  const std::vector<TXuma>& horses = w->list().Horses;
  // An empty list would pass the loop below without checking a single horse.
  ASSERT_FALSE(horses.empty());
  bool runnerListed = false;
  for (size_t i = 0; i < horses.size(); ++i) {
    runnerListed = runnerListed || horses[i].UXCode.view() == key;
    EXPECT_EQ(horses[i].UXKtM1Code, dam) << horses[i].UXCode.view();
    // The first two characters of a key are the year part, as in 21 for 21100001. Each must be
    // greater than the one after it, for example 22 before 21, so equal years fail as well.
    if (i > 0) EXPECT_GT(horses[i - 1].UXCode.view().substr(0, 2), horses[i].UXCode.view().substr(0, 2));
  }
  EXPECT_TRUE(runnerListed);
  EXPECT_TRUE(w->close());
}

// The same dam is asked for twice, first as a single breeding number and then within a string of
// several numbers. The runner must appear in both lists.
TEST_F(SumaRelationWindowTest, TheOffspringOfABroodmareListTheRunner) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  TDden* day = nullptr;
  TMden* card = test::OpenGeneratedCard(s, &day);
  ASSERT_NE(card, nullptr);
  const std::string key(card->card().runners[0].OUIndex.UXCode.view());
  std::string um;
  ASSERT_TRUE(Vlm().GetUmaRecordByCode(key, 0, um));
  const int dam = FieldToInt(um, uma::kUmDam, 8);
  // Compares by key, since the runner's place among the dam's foals is not fixed.
  const auto listed = [&](TfmSuma* w) {
    for (const TXuma& h : w->list().Horses) {
      if (h.UXCode.view() == key) return true;
    }
    return false;
  };
  DispOffspringOfBreedingReq one;
  one.breedingNo = dam;
  one.kind = 2;
  one.ageMin = 0;
  one.ageMax = 30;
  Vlm().Screens().Call(one, OpenContext{Vlm().GeneralRoot, &s.window()});
  test::Settle(s.window());
  ASSERT_FALSE(Suma(s).empty());
  EXPECT_TRUE(listed(Suma(s).back()));
  // The title shows the number without padding, hence to_string here and not the eight-digit form
  // used in the next request.
  EXPECT_NE(Suma(s).back()->titleLine().find(SJ(u8"繁殖コード:") + std::to_string(dam)), std::string::npos);
  DispSiresOffspringReq several;
  // Several numbers are joined as eight zero-padded digits each: with dam 12000002 this gives
  // "0000000012000002". The zero in first place must not keep the dam in second place from being
  // listed.
  several.numbers = StrFormat("%8.8d%8.8d", 0, dam);
  several.mares = true;
  // The first request's window is still open, so the second is recognised by the count growing by
  // one.
  const size_t before = Suma(s).size();
  Vlm().Screens().Call(several, OpenContext{Vlm().GeneralRoot, &s.window()});
  test::Settle(s.window());
  ASSERT_EQ(Suma(s).size(), before + 1);
  EXPECT_TRUE(listed(Suma(s).back()));
}

TEST_F(SumaRelationWindowTest, AnOwnersHorsesOpenOnTheSummaryTabTheyAskFor) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  TMden* card = test::OpenGeneratedCard(s);
  ASSERT_NE(card, nullptr);
  std::string um;
  ASSERT_TRUE(Vlm().GetUmaRecordByCode(std::string(card->card().runners[0].OUIndex.UXCode.view()), 0, um));
  DispSumaOfPersonReq req;
  req.name = "O";
  req.relation = 3;
  req.code = FieldToInt(um, uma::kUmOwner, 6);
  req.ageMin = 0;
  req.ageMax = 30;
  req.view = 2004;  // the summary on its tab 4
  // A person code of zero only leads to a message and a closed window, as the next test shows, so
  // the owner's code is checked before it is sent.
  ASSERT_GT(req.code, 0);
  Vlm().Screens().Call(req, OpenContext{Vlm().GeneralRoot, &s.window()});
  test::Settle(s.window());
  ASSERT_FALSE(Suma(s).empty());
  TfmSuma* w = Suma(s).back();
  EXPECT_GT(w->list().count(), 0);
  EXPECT_TRUE(w->summaryShown());
  // The request's view 2004 has to arrive as two settings: the summary shown in place of the list,
  // and tab 4 current in it.
  EXPECT_EQ(w->summaryView()->tabs()->currentIndex(), 4);
}

// The message names the trainer because relation is 1. The window count must be the same as
// before, so no search window may remain for a request that cannot be answered.
TEST_F(SumaRelationWindowTest, APersonCodeOfZeroIsSaidAndClosesTheWindow) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  const size_t before = Suma(s).size();
  DispSumaOfPersonReq req;
  req.name = "X";
  req.relation = 1;
  req.code = 0;
  Vlm().Screens().Call(req, OpenContext{Vlm().GeneralRoot, &s.window()});
  test::Settle(s.window());
  ASSERT_FALSE(messenger_.texts().empty());
  EXPECT_EQ(messenger_.texts().back(), SJ(u8"調教師コードが異常です : 0"));
  EXPECT_EQ(Suma(s).size(), before);
}

// One runner of the card gets a comment and the main menu's search must list that horse alone,
// although the other runners are stored too.
TEST_F(SumaRelationWindowTest, TheMainMenuListsTheCommentedHorsesOnTheCommentTab) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  TMden* card = test::OpenGeneratedCard(s);
  ASSERT_NE(card, nullptr);
  const std::string key(card->card().runners[0].OUIndex.UXCode.view());
  // The comment has to be stored before the menu item is triggered, since the search lists horses
  // by their stored comments.
  ASSERT_TRUE(SetUmaComment(key, SJ(u8"次走注目"), false));
  QAction* item = s.window().findAction(QStringLiteral("mmUmaCommSearch"));
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->text(), Q(u8"馬コメント検索"));
  const size_t before = Suma(s).size();
  item->trigger();
  test::Settle(s.window());
  ASSERT_EQ(Suma(s).size(), before + 1);
  TfmSuma* w = Suma(s).back();
  EXPECT_EQ(w->windowTitle(), Q(u8"馬データ検索・馬コメント検索 [登録馬+未登録馬 対象]"));
  ASSERT_EQ(w->list().count(), 1);
  EXPECT_EQ(w->list().Horses[0].UXCode.view(), key);
  EXPECT_EQ(w->tabs()->currentIndex(), 6);
  // Besides the result, the window must keep the conditions it was loaded with, and its list must
  // be marked as needing no question on closing.
  EXPECT_EQ(w->list().LoadCond.CommentOnly, 1);
  EXPECT_EQ(w->searchData().CommScope, 2);
  EXPECT_TRUE(w->list().NoCloseConfirm);
}

TEST_F(SumaRelationWindowTest, ClearingTheListEmptiesItsTitle) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  TMden* card = test::OpenGeneratedCard(s);
  ASSERT_NE(card, nullptr);
  card->findChild<QAction*>("mmBrothers")->trigger();
  test::Settle(s.window());
  ASSERT_FALSE(Suma(s).empty());
  TfmSuma* w = Suma(s).back();
  // Title and list are checked to be filled first, otherwise the empty values at the end would
  // prove nothing.
  ASSERT_FALSE(w->titleLine().empty());
  ASSERT_GT(w->list().count(), 0);
  // The yes is scripted before the clear so that a confirmation finds its answer waiting.
  messenger_.Script(Answer::kYes);
  w->sbClearClick();
  EXPECT_EQ(w->list().count(), 0);
  EXPECT_EQ(w->titleLine(), "");
}

// Several mares or sires: a bad number is said in developer mode only, and
// the list of one mare under two numbers leaves the grid painting again.
TEST_F(SumaRelationWindowTest, BadNumbersOfSeveralBreedingHorsesAreSaidToDevelopers) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  for (const bool developer : {false, true}) {
    // DeveloperMode is shared by the whole process, not held by the session, so it outlives this
    // test unless it is set back at the end.
    Shared().DeveloperMode = developer;
    for (const bool mares : {true, false}) {
      // The messenger keeps its texts from pass to pass, so each pass measures only what it added
      // itself.
      const size_t said = messenger_.texts().size();
      DispSiresOffspringReq req;
      req.numbers = "00000000";
      req.mares = mares;
      req.ageMin = 0;
      req.ageMax = 3;
      Vlm().Screens().Call(req, OpenContext{Vlm().GeneralRoot, &s.window()});
      test::Settle(s.window());
      if (!developer) {
        EXPECT_EQ(messenger_.texts().size(), said) << mares;
        continue;
      }
      ASSERT_EQ(messenger_.texts().size(), said + 1) << mares;
      EXPECT_EQ(messenger_.texts().back(), mares ? SJ(u8"繁殖牝馬のコードが異常です : 0") : SJ(u8"種牡馬のコードが異常です : 0"));
    }
  }
  const size_t said = messenger_.texts().size();
  TfmSuma* w = Suma(s).back();
  // Developer mode is still on from the last pass. The string holds 0 and 12000002; only the zero
  // is reported, so exactly one message is added, and it carries the given name "M".
  w->OpenDamOffspringList("M", "0000000012000002", 3, 0);
  ASSERT_EQ(messenger_.texts().size(), said + 1);
  EXPECT_EQ(messenger_.texts().back(), SJ(u8"Mの繁殖牝馬のコードが異常です : 0"));
  // The bad number must not leave the window in its busy state.
  EXPECT_FALSE(w->busy());
  Shared().DeveloperMode = false;
}

}  // namespace
}  // namespace zelq
