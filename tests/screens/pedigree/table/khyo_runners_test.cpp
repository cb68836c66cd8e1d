// The pedigree table's card mode: stepping through the runners, the runner
// menu's columns, the runner lines, the marks by card kind and the card
// closing under the table.
#include "screens/pedigree/table/khyo_runners.h"

#include <gtest/gtest.h>

#include <memory>

#include "../../../store/breeding_fixtures.h"
#include "app/tvlm.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/racecard/card/card_race_card.h"
#include "store/o_ud.h"

namespace zelq {
namespace {

// Drives KettoRunners, which steps through the runners of a race card by means of a string of
// joined eight-character keys, and checks the functions that build the runner menu and the runner
// lines. The fixture makes cards on which runner n has the key 21100000 + n, so a returned key
// tells which runner was reached. Start has to come first, with the keys, a runner number counted
// from 1, the card and its lifeToken; stepping, choosing and marking then work on that state.
class KettoRunnersTest : public test::StoreFixture {
 protected:
  std::unique_ptr<RaceCard> Card(int runners, uint8_t kind = kCardNormal) {
    auto card = std::make_unique<RaceCard>();
    card->kind = kind;
    card->runnerCount = runners;
    card->runners.resize(static_cast<size_t>(runners));
    for (int i = 0; i < runners; ++i) {
      O_UD& r = card->runners[static_cast<size_t>(i)];
      r.OUIndex.UXCode = StrFormatKey(i + 1);
      r.OUIndex.UXName = SJ(u8"ウマ");
      r.OUUmaban = static_cast<uint8_t>(i + 1);
      // Two runners share a frame: runners 1 and 2 get frame 1, and runner 3 gets 2 / 2 + 1 = 2,
      // the frame its menu caption shows below.
      r.OUWakuban = static_cast<uint8_t>(i / 2 + 1);
      for (auto& m : r.OUUmaMark) m = "  ";
    }
    return card;
  }
  static std::string StrFormatKey(int i) {
    std::string key = std::to_string(21100000 + i);
    return key;
  }
  static std::string Keys(const RaceCard& card) {
    std::string keys;
    for (const O_UD& r : card.runners) keys += r.OUIndex.UXCode.str();
    return keys;
  }
};

TEST_F(KettoRunnersTest, StepsStopAtTheFirstAndTheLastRunner) {
  auto card = Card(18);
  KettoRunners k;
  k.Start(Keys(*card), 18, card.get(), card->lifeToken);
  EXPECT_TRUE(k.Active());
  EXPECT_FALSE(k.CanGoNext());  // 8 x 18 = 144 is not less than 144
  EXPECT_TRUE(k.Next().empty());
  EXPECT_EQ(k.n(), 18);
  // Back moves before it answers, so the key is that of runner 17, not of the 18 it left.
  EXPECT_EQ(k.Back(), "21100017");
  EXPECT_EQ(k.n(), 17);
  k.Start(Keys(*card), 1, card.get(), card->lifeToken);
  EXPECT_FALSE(k.CanGoBack());
  EXPECT_TRUE(k.Back().empty());
  EXPECT_EQ(k.Next(), "21100002");
  EXPECT_EQ(k.Choose(5), "21100005");
  EXPECT_EQ(k.n(), 5);
  EXPECT_EQ(RunnerCaption(2, SJ(u8"ウマ")), SJ(u8"血統表  [ 2番 ] ウマ"));
  EXPECT_EQ(RunnerCaption(2, SJ(u8"ウマ"), SJ(u8"９代血統表 ")), SJ(u8"９代血統表  [ 2番 ] ウマ"));
  // No card, or a runner number beyond the keys, is no card mode.
  k.Start(Keys(*card), 19, card.get(), card->lifeToken);
  EXPECT_FALSE(k.Active());
  // Runner numbers start at 1, so 0 is turned down as well.
  k.Start(Keys(*card), 0, card.get(), card->lifeToken);
  EXPECT_FALSE(k.Active());
}

TEST_F(KettoRunnersTest, TheRunnerMenuStartsAColumnEvery30Runners) {
  for (const auto& [runners, columns] : {std::pair{18, 1}, std::pair{31, 2}, std::pair{61, 3}}) {
    auto card = Card(runners);
    const auto items = RunnerMenuItems(*card);
    ASSERT_EQ(static_cast<int>(items.size()), runners);
    // The first column has no break of its own, hence the start at 1: 31 runners break once, at
    // index 30, and make 1 + 1 = 2 columns.
    int breaks = 1;
    for (const KettoRunnerItem& i : items) breaks += i.breakBefore ? 1 : 0;
    EXPECT_EQ(breaks, columns) << runners;
    if (runners == 31) EXPECT_TRUE(items[30].breakBefore);
  }
  auto card = Card(3);
  card->runners[2].OUNinki = 2;
  card->runners[2].OUUmaMark[0] = SJ(u8"◎");
  const auto items = RunnerMenuItems(*card);
  EXPECT_EQ(items[2].caption, SJ(u8"２枠 3番 ◎ ウマ　　　　　　　　\b２人気"));
  EXPECT_EQ(items[0].caption, SJ(u8"１枠 1番    ウマ　　　　　　　　"));
  // Frame 0 puts 仮想 in place of the frame number and also drops the space kept for the mark.
  card->runners[0].OUWakuban = 0;
  EXPECT_EQ(RunnerMenuItems(*card)[0].caption, SJ(u8"仮想 1番 ウマ　　　　　　　　"));
}

TEST_F(KettoRunnersTest, TheRunnerLines) {
  O_UD r;
  r.OUWakuban = 3;
  r.OUUmaban = 5;
  r.OUIndex.UXName = SJ(u8"サクラ");
  EXPECT_EQ(RunnerNameLine(r), SJ(u8"[3枠 5番] サクラ            "));
  r.OUWakuban = 0;
  EXPECT_TRUE(RunnerNameLine(r).starts_with(SJ(u8"[仮想 5番] ")));
  r.OUTanOdds = 3.5;
  r.OUNinki = 2;
  r.OUFukuOddsLow = 1.2;
  r.OUFukuOddsHigh = 1.8;
  r.OUFukuNinki = 1;
  r.OUBataiju = 480;
  r.OUZogen = 4;
  EXPECT_EQ(RunnerOddsLine(r),
            SJ(u8"[単]   3.5 (2人気)  [複] 1.2～1.8 (1人気)\r\n[馬体重] 480kg ( +4 )"));
  r.OUZogen = 999;
  EXPECT_TRUE(RunnerOddsLine(r).ends_with(SJ(u8"\r\n[馬体重] 480kg")));
  // The cancellation replaces the whole line, although odds and weight are still set in the
  // record.
  r.OUTorikeshi = 1;
  EXPECT_EQ(RunnerOddsLine(r), SJ(u8"【 取消し 】"));
}

TEST_F(KettoRunnersTest, MarksByCardKindAndAFailedStoreKeepsTheMark) {
  auto maker = Card(3, kCardVirtual);  // kind 2: no mark buttons
  KettoRunners k;
  k.Start(Keys(*maker), 1, maker.get(), maker->lifeToken);
  EXPECT_FALSE(k.TakesMarks());
  for (uint8_t kind : {kCardNormal, kCardTokubetsu, kCardEntryList}) {
    auto card = Card(3, kind);
    k.Start(Keys(*card), 2, card.get(), card->lifeToken);
    EXPECT_TRUE(k.TakesMarks()) << int(kind);
  }
  // A normal card without a valid race key: the store refuses, the mark stays.
  auto card = Card(3);
  card->raceKey = "bad";
  // Runner 2 is current, so a mark written despite the refusal would show in runners[1], whose
  // marks Card filled with two blanks.
  k.Start(Keys(*card), 2, card.get(), card->lifeToken);
  EXPECT_FALSE(k.StoreMark(1, SJ(u8"◎")));
  EXPECT_EQ(card->runners[1].OUUmaMark[0], "  ");
}

TEST_F(KettoRunnersTest, ACardClosedUnderTheTableEndsCardMode) {
  auto card = Card(18);
  KettoRunners k;
  k.Start(Keys(*card), 3, card.get(), card->lifeToken);
  ASSERT_NE(k.Runner(), nullptr);
  // k was given a plain pointer, which does not change when the card dies; the lifeToken passed to
  // Start is what lets it answer null from here on.
  card.reset();
  EXPECT_EQ(k.Card(), nullptr);
  EXPECT_FALSE(k.Active());
  EXPECT_EQ(k.Runner(), nullptr);
  EXPECT_TRUE(k.Next().empty());
  EXPECT_FALSE(k.StoreMark(1, SJ(u8"◎")));
  EXPECT_EQ(k.n(), 0);
}

}  // namespace
}  // namespace zelq
