// Win odds and body weights typed in by hand on a card: the refusals, the
// stored texts, what the rows show and what a new load of the race reads
// back.
#include "screens/racecard/card/card_manual_entry.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <string>
#include <vector>

#include "app/tvlm.h"
#include "card_fixture.h"
#include "foundation/cp932.h"
#include "foundation/race_work_cells.h"
#include "foundation/sjis_literal.h"
#include "screens/racecard/card/card_odds.h"
#include "screens/racecard/card/card_settings.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

constexpr int kManualEntryFlag2 = 8;  // "単勝オッズの手入力を認める(未取得段階のみ)"

// A typed value goes from ConfirmManualEntry to the runner's row and to the race's stored cells.
// Tests read the cells through Stored, or open the race on a second card and let LoadCardOdds
// bring the value back.
class CardManualEntryTest : public test::VlmTest {
 protected:
  CardManualEntryTest() {
    // Typed values are kept in files, so the folder has to exist before the first entry. An
    // existing folder is no error here.
    std::filesystem::create_directories(SjisToPath(Shared().VelmorDir));  // the data folder
    CardSettings().WindowFlag2.SetOn(kManualEntryFlag2, true);
  }
  // The card of a three-runner race of the day `raceId` names (today is
  // 2024-06-01).
  void OpenRace(RaceCard& card, const std::string& raceId = kRaceId) {
    std::vector<std::string> lines;
    for (int n = 1; n <= 3; ++n) lines.push_back(test::RunnerLineOf(test::CardSe(raceId, '2', n).record()));
    // Drops the race of an earlier call, so the day holds only the race being opened.
    day_.races.clear();
    test::OpenCard(card, day_, day_.Add(test::CardRa(raceId, '2', 3).record(), lines));
  }
  // Gives runner n a last run with body weight `weight`.
  static void LastRunWeight(RaceCard& card, int n, int weight) {
    OS_UD run;
    run.OSStatus = kRunLoaded;
    run.OSBataiju = static_cast<uint16_t>(weight);
    O_UD& r = card.runners[static_cast<size_t>(n - 1)];
    // The list of runs is closed by an end entry after the single run.
    r.OURuns = {run, MakeEndEntry()};
  }
  // The stored cells (odds, weight) of horse h of the race.
  static std::string Stored(const RaceCard& card, int h) {
    const std::string cells = ReadRaceWorkCells(card.raceKey, card.header.month + card.header.dayOfMonth);
    // The cells hold 18 horses of 8 characters, 144 in all, each with four for the odds and four
    // for the weight. Horse 2 starts at offset 8. A shorter text gives an empty result.
    return cells.size() < 144 ? std::string() : cells.substr(static_cast<size_t>(h - 1) * 8, 8);
  }
  const std::vector<std::string>& texts() { return env_.messenger().texts(); }

  static constexpr const char* kRaceId = "2024060205030211";
  test::FakeRaceDay day_;
};

TEST_F(CardManualEntryTest, TypedWinOddsAreStoredAsTenthsInFourColumns) {
  const struct {
    const char* typed;
    const char* stored;
  } cases[] = {
      {"12.3", " 123"}, {"999.95", "9999"}, {"1.0", "  10"}, {"0.95", "   9"},
      {"100000", "9999"}, {"-3", "   0"}, {"abc", "   0"}, {"    ", "    "},
  };
  // The value times ten is cut, not rounded, and held between 0 and 9999: 0.95 gives 9.5 and is
  // kept as 9, while 999.95 ends at 9999. Text that is no number counts as 0, but blanks stay
  // blank, so "not entered" remains distinct from zero.
  for (const auto& c : cases) EXPECT_EQ(WinOddsEntryText(c.typed), c.stored) << c.typed;
}

TEST_F(CardManualEntryTest, TypedBodyWeightsAreChangesUpTo200AndWeightsAbove) {
  const struct {
    const char* typed;
    // The last weight turns one typed number into both values. With 480, typing 200 is a change
    // and gives 680, while 201 is a weight and gives the change -279. Without a last weight, the
    // change is 999 for a typed weight, and the weight stays 0 for a typed change.
    int lastWeight;  // 0: no last run
    int weight, change;
    const char* stored;
  } cases[] = {
      {"-4", 480, 476, -4, "-4  "},
      {"476", 480, 476, -4, "476 "},
      {"+12", 480, 492, 12, "+12 "},
      {"476", 0, 476, 999, "476 "},
      {"-4", 0, 0, -4, "-4  "},
      {"200", 480, 680, 200, "200 "},
      {"201", 480, 201, -279, "201 "},
      {"4760", 480, 4760, 4280, "4760"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    RaceCard card;
    OpenRace(card);
    LastRunWeight(card, 2, c.lastWeight);
    // Tags 10 and 11 enter one value, odds or weight, and then close. Tags 0 and 1 do the same as
    // a series that moves on row by row.
    ASSERT_TRUE(StartManualEntry(card, 11));
    EXPECT_EQ(ConfirmManualEntry(card, 2, c.typed, false), EntryNext::kClose);
    const O_UD& r = card.runners[1];
    EXPECT_EQ(r.OUBataiju, c.weight);
    EXPECT_EQ(r.OUZogen, c.change);
    // The weight cell keeps the typed text with its sign, not the computed weight. If nothing was
    // stored, substr throws on the empty text and the test fails.
    EXPECT_EQ(Stored(card, 2).substr(4), c.stored);
  }
  EXPECT_TRUE(texts().empty());
}

TEST_F(CardManualEntryTest, TheTypedValuesComeBackWithTheNextLoad) {
  RaceCard card;
  OpenRace(card);
  ASSERT_TRUE(StartManualEntry(card, 0));  // win odds, a series
  EXPECT_EQ(ConfirmManualEntry(card, 1, " 12.3 ", false), EntryNext::kNextRow);
  EXPECT_DOUBLE_EQ(card.runners[0].OUTanOdds, 12.3);
  // An empty entry does not end the series; it leaves the cells of horse 2 blank and moves on.
  EXPECT_EQ(ConfirmManualEntry(card, 2, "", false), EntryNext::kNextRow);  // nothing typed
  EXPECT_EQ(ConfirmManualEntry(card, 3, "5", false), EntryNext::kClose);  // the last runner
  ASSERT_TRUE(StartManualEntry(card, 1));
  EXPECT_EQ(ConfirmManualEntry(card, 1, "476", false), EntryNext::kNextRow);
  // Both entries share the cell: " 123" for the odds, then "476 " for the weight. Entering the
  // weight must leave the odds in place.
  EXPECT_EQ(Stored(card, 1), " 123476 ");
  EXPECT_EQ(Stored(card, 2), "        ");

  RaceCard again;
  OpenRace(again);
  // Must come before LoadCardOdds, which works out the change from it: 476 - 480 = -4.
  LastRunWeight(again, 1, 480);
  LoadCardOdds(again);
  EXPECT_TRUE(again.oddsLoaded);
  EXPECT_DOUBLE_EQ(again.runners[0].OUTanOdds, 12.3);
  EXPECT_DOUBLE_EQ(again.runners[1].OUTanOdds, 0);
  EXPECT_DOUBLE_EQ(again.runners[2].OUTanOdds, 5);
  EXPECT_EQ(again.runners[0].OUBataiju, 476);
  EXPECT_EQ(again.runners[0].OUZogen, -4);
  EXPECT_EQ(again.oddsHint, SJ(u8"|[単複オッズ] 無/手入力"));

  // "ｸﾘｱ" stores blanks and clears the value.
  ASSERT_TRUE(StartManualEntry(again, 10));
  // The last argument means clear, and the typed text is then ignored.
  EXPECT_EQ(ConfirmManualEntry(again, 1, "anything", true), EntryNext::kClose);
  EXPECT_DOUBLE_EQ(again.runners[0].OUTanOdds, 0);
  ASSERT_TRUE(StartManualEntry(again, 11));
  ConfirmManualEntry(again, 1, "", true);
  EXPECT_EQ(again.runners[0].OUBataiju, 0);
  EXPECT_EQ(again.runners[0].OUZogen, 999);
  EXPECT_EQ(Stored(again, 1), "        ");
}

// A typed value past what the file's four columns hold shows on the row as
// it is kept, so the card looks the same when the race is opened again.
TEST_F(CardManualEntryTest, TheRowShowsTheTypedValueAsItIsKept) {
  const struct {
    int tag;
    const char* typed;
    double odds;
    int weight;
  } cases[] = {
      {10, "-3", 0, 0}, {10, "1e300", 999.9, 0}, {10, "0.95", 0.9, 0}, {11, "12345", 0, 1234},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    RaceCard card;
    OpenRace(card);
    ASSERT_TRUE(StartManualEntry(card, c.tag));
    // The row has to go through the same limits as the file: 1e300 is held at 999.9, 0.95 is cut
    // to 0.9, and only the first four digits of 12345 remain.
    ConfirmManualEntry(card, 1, c.typed, false);
    RaceCard again;
    OpenRace(again);
    LoadCardOdds(again);
    // The card typed on and the freshly loaded one must show the same value.
    for (const RaceCard* shown : {&card, &again}) {
      if (EntryIsWeight(c.tag)) {
        EXPECT_EQ(shown->runners[0].OUBataiju, c.weight);
      } else {
        EXPECT_DOUBLE_EQ(shown->runners[0].OUTanOdds, c.odds);
      }
    }
    ConfirmManualEntry(card, 1, "", true);  // the next case starts from blanks
  }
}

TEST_F(CardManualEntryTest, EntriesAreRefusedWithTheirMessages) {
  const std::string past = SJ(u8"過去のレースの単勝オッズ及び馬体重の入力・変更はできません");
  const struct {
    const char* what;
    // With today at 1 June, 29 May is the oldest date still accepted and 28 May the first refused.
    // Ahead, 2 June is accepted and 6 June is not.
    const char* raceId;
    uint8_t kind;
    bool setting;
    std::string message;  // empty: accepted
  } cases[] = {
      {"tomorrow", kRaceId, kCardNormal, true, ""},
      {"three days before", "2024052905030211", kCardNormal, true, ""},
      {"five days ahead", "2024060605030211", kCardNormal, true, past},
      {"four days before", "2024052805030211", kCardNormal, true, past},
      {"a virtual card", kRaceId, kCardVirtual, true,
       SJ(u8"仮想出馬表での単勝オッズ及び馬体重の入力・変更はできません")},
      {"the setting off", kRaceId, kCardNormal, false,
       SJ(u8"メニューの設定で「単勝オッズの手入力を認める」にチェックを入れてください")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RaceCard card;
    OpenRace(card, c.raceId);
    card.kind = c.kind;
    CardSettings().WindowFlag2.SetOn(kManualEntryFlag2, c.setting);
    const size_t before = texts().size();
    EXPECT_EQ(StartManualEntry(card, 1), c.message.empty());
    if (c.message.empty()) {
      EXPECT_EQ(texts().size(), before);
      // An accepted start leaves its tag in entryMode; ConfirmManualEntry is not given the tag
      // again.
      EXPECT_EQ(card.entryMode, 1);
    } else {
      ASSERT_EQ(texts().size(), before + 1);
      EXPECT_EQ(texts().back(), c.message);
    }
  }
}

TEST_F(CardManualEntryTest, ValuesFromADataSourceCannotBeTypedOver) {
  RaceCard card;
  OpenRace(card);
  card.oddsLoaded = true;
  // Each value is locked by its own flag, so loaded win odds block tag 10 but leave the weights
  // open until kOddsBodyWeight is added.
  card.odds.OddsFlags = kOddsTanFukuWaku;
  EXPECT_FALSE(StartManualEntry(card, 10));
  ASSERT_FALSE(texts().empty());
  // The message begins with the name of the data source, so only the part after it is compared.
  EXPECT_NE(texts().back().find(SJ(u8"の単勝オッズデータを表示していますので、")), std::string::npos);
  EXPECT_TRUE(StartManualEntry(card, 11));  // the weights have no source yet
  card.odds.OddsFlags |= kOddsBodyWeight;
  EXPECT_FALSE(StartManualEntry(card, 11));
  EXPECT_NE(texts().back().find(SJ(u8"の馬体重データを表示していますので、")), std::string::npos);
}

}  // namespace
}  // namespace zelq
