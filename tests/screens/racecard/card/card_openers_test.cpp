// The openers of the special-registration list and the virtual race card
// maker, and the card's results command.
#include <gtest/gtest.h>

#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "card_fixture.h"
#include "devtools/jv_record_builder.h"
#include "foundation/sjis_literal.h"
#include "screens/racecard/card/card_race_card.h"
#include "screens/racecard/card/card_race_card_openers.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

using devtools::JvRecordBuilder;

// A TK record of four registered horses, keys 2020100001 to 2020100004.
std::string Tk4() {
  JvRecordBuilder b("TK");
  b.Header('1', "20240527").SetRaceId("2024060105030111").Set("Hondai", SJ(u8"ゼルク記念"))
      .Set("GradeCD", "B").Set("SyubetuCD", 13).Set("JyuryoCD", 3).SetAt("JyokenCD", 4, 999)
      .Set("Kyori", 2400).Set("TrackCD", 11).Set("CourseKubunCD", "C ").Set("TorokuTosu", 4);
  // Slot i holds registration number i + 1, so a ticked index of 1 means the second horse. The
  // record keeps ten-digit keys and the card shows them without the leading "20": 2020100002
  // appears as 20100002 in the tests below.
  for (int i = 0; i < 4; ++i) {
    b.SetAt("TokuUmaNum", i, i + 1).SetAt("TokuUmaKettoNum", i, 2020100001 + i)
        .SetAt("TokuUmaBamei", i, SJ(u8"トクベツ") + std::to_string(i + 1))
        .SetAt("TokuUmaSexCD", i, 1).SetAt("TokuUmaFutan", i, 560)
        .SetAt("TokuUmaChokyosiCode", i, 900 + i).SetAt("TokuUmaTozaiCD", i, 1);
  }
  // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and cannot stand
  // in a function that returns a string.
  EXPECT_TRUE(b.ok()) << b.error();
  return b.Take();
}

// The maker's header of a race at Tokyo on 2024-06-01, race 11.
bool MakerHeader(Denma& h) {
  // The key repeats the race's parts: place 05, year 24, meeting 3, day 1, race 11. It has to
  // agree with the place, year and race number set below it.
  h.raceKey = "05243111";
  h.place = 5;
  h.year = "24";
  h.month = "06";
  h.dayOfMonth = "01";
  h.raceNo = "11";
  h.distance = 2000;
  h.runnerCount = 99;  // the card counts the horses it was given instead
  return true;
}

// Key, weight and jockey code rise with the index, so a checked row shows which horse landed in
// it: index 2 gives key 20100003, weight 542 and jockey 1002. The jockey's name is the same for
// every horse and tells nothing.
std::vector<CardMakerHorse> MakerHorses(int n) {
  std::vector<CardMakerHorse> horses(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    CardMakerHorse& h = horses[static_cast<size_t>(i)];
    h.umaKey = std::to_string(20100001 + i);
    h.name = SJ(u8"カソウ") + std::to_string(i + 1);
    h.futan = static_cast<uint16_t>(540 + i);
    h.kisi.KCCode = 1000 + i;
    h.kisi.KCName = SJ(u8"騎手");
  }
  return horses;
}

class CardOpenersTest : public test::VlmTest {
 protected:
  // The openers outlive a single test. One registered below captures a local counter by reference,
  // so leaving it set would let a later test call into a dead stack frame.
  void TearDown() override {
    SetTokuCardOpener(nullptr);
    SetVirtualCardOpener(nullptr);
  }
};

// Ticked entries are zero-based positions in the record's horse list: {1, 3} picks the second and
// fourth horse. An empty list stands for no choice made and gives all four.
TEST_F(CardOpenersTest, ASpecialRegistrationCardShowsTheTickedHorsesOrAllOfThem) {
  struct Case {
    std::vector<int> ticked;
    std::vector<std::string> keys;
  };
  const Case cases[] = {
      {{1, 3}, {"20100002", "20100004"}},
      {{}, {"20100001", "20100002", "20100003", "20100004"}},
      {{2, 2, -1, 400}, {"20100003"}},  // repeats and entries outside count once or not at all
  };
  for (const Case& c : cases) {
    RaceCard card;
    TokuCardOpening o;
    o.tkLine = Tk4();
    o.ticked = c.ticked;
    o.raceName = SJ(u8"ゼルク記念");
    o.parent = 7;
    PrepareTokuCard(card, o);
    EXPECT_EQ(card.kind, kCardTokubetsu);
    EXPECT_EQ(card.parentNode, 7u);
    // The count is already known after the preparation, before ShowRace builds the runner rows;
    // runnerCount is checked only after that call.
    EXPECT_EQ(card.virtualCount, static_cast<int>(c.keys.size()));
    card.ShowRace();
    // ASSERT, because the loop indexes the rows by the expected size and would read past the end
    // of a shorter list.
    ASSERT_EQ(card.runnerCount, static_cast<int>(c.keys.size()));
    for (size_t i = 0; i < c.keys.size(); ++i) {
      EXPECT_EQ(card.runners[i].OUIndex.UXCode, c.keys[i]);
      // Horse numbers are given afresh in the order shown. In the third case the horse registered
      // as number 3 is the only one left and becomes number 1.
      EXPECT_EQ(card.runners[i].OUUmaban, i + 1);
    }
    EXPECT_EQ(card.caption, SJ(u8"仮想出馬表・東京11R ゼルク記念"));
    EXPECT_EQ(card.day, nullptr);
  }
}

TEST_F(CardOpenersTest, AVirtualCardTakesTheMakersHeaderAndHorses) {
  RaceCard card;
  VirtualCardOpening o;
  o.buildHeader = MakerHeader;
  o.horses = MakerHorses(3);
  o.raceName = SJ(u8"仮想レース");
  o.parent = 9;
  // The preparation runs the maker's header function and takes over its horses; the rows exist
  // only once ShowRace has run.
  ASSERT_TRUE(PrepareVirtualCard(card, o));
  card.ShowRace();
  EXPECT_EQ(card.kind, kCardVirtual);
  ASSERT_EQ(card.runnerCount, 3);
  // The header function wrote 99 here; the three horses handed over replace it.
  EXPECT_EQ(card.header.runnerCount, 3);
  EXPECT_EQ(card.header.distance, 2000);
  EXPECT_TRUE(card.header.startTime.empty());
  const O_UD& r = card.runners[2];
  EXPECT_EQ(r.OUIndex.UXCode, "20100003");
  EXPECT_EQ(r.OUIndex.UXName, SJ(u8"カソウ3"));
  EXPECT_EQ(r.OUFutan, 542);
  EXPECT_EQ(r.OUKisi.KCCode, 1002);
  EXPECT_EQ(r.OUUmaban, 3);
  // The horses are numbered, but a made-up race has no frames, so the frame stays 0.
  EXPECT_EQ(r.OUWakuban, 0);
  EXPECT_EQ(card.caption, SJ(u8"仮想出馬表・東京11R 仮想レース"));
  EXPECT_EQ(card.panels.time, SJ(u8"仮想出馬表"));

  // At most 300 horses of the maker's list are shown.
  RaceCard big;
  // Of 305 horses the last five are dropped. The last one kept has index 299 and so key 20100300,
  // which shows that the cut is made at the end of the list.
  o.horses = MakerHorses(305);
  ASSERT_TRUE(PrepareVirtualCard(big, o));
  EXPECT_EQ(big.virtualCount, 300);
  big.ShowRace();
  EXPECT_EQ(big.runnerCount, 300);
  EXPECT_EQ(big.runners[299].OUIndex.UXCode, std::to_string(20100001 + 299));
}

// A header function that returns false and one that is not set end alike: the preparation returns
// false. Afterwards the opening calls are tried first without and then with a registered opener.
TEST_F(CardOpenersTest, ARefusedVirtualCardIsNotLoadedAndMissingOpenersSaySo) {
  RaceCard card;
  VirtualCardOpening o;
  o.buildHeader = [](Denma&) { return false; };
  o.horses = MakerHorses(2);
  EXPECT_FALSE(PrepareVirtualCard(card, o));
  o.buildHeader = nullptr;
  EXPECT_FALSE(PrepareVirtualCard(card, o));

  // Without the window family's openers both calls say that the card is not built.
  o.buildHeader = MakerHeader;
  EXPECT_FALSE(OpenVirtualCard(o));
  EXPECT_FALSE(OpenTokuCard(TokuCardOpening{}));
  const auto& texts = env_.messenger().texts();
  // One text for each of the two calls. The ASSERT keeps the index below within the list.
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0], SJ(u8"「出馬表」の画面はまだ作られていません"));

  int called = 0;
  // A registered opener receives the opening unchanged, and its answer becomes the result of
  // OpenVirtualCard. Comparing the race name makes that answer depend on the data passed.
  SetVirtualCardOpener([&](const VirtualCardOpening& v) {
    ++called;
    return v.raceName == "X";
  });
  o.raceName = "X";
  EXPECT_TRUE(OpenVirtualCard(o));
  EXPECT_EQ(called, 1);
}

// The results command of a card opened from a race-day menu.
class CardResultsTest : public test::VlmTest {
 protected:
  // The order of the two races matters, since the tests open them by index: index 0 is race 01 of
  // kind '2', the normal card, and index 1 is race 02 of kind '1', the entry list.
  void SetUp() override {
    for (char kind : {'2', '1'}) {
      const std::string id = kind == '2' ? "2024060105030101" : "2024060105030102";
      std::vector<std::string> lines;
      for (int i = 1; i <= 2; ++i) lines.push_back(test::RunnerLineOf(test::CardSe(id, kind, i).record()));
      day_.Add(test::CardRa(id, kind, 2).record(), lines);
    }
  }
  test::FakeRaceDay day_;
};

TEST_F(CardResultsTest, ResultsOpenOnANormalCardOnlyAndReportWhatTheScreenAnswers) {
  auto& texts = env_.messenger().texts();
  RaceCard card;
  test::OpenCard(card, day_, 0);
  EXPECT_EQ(card.resultsOpenedKey, "");
  card.PressResults();  // no results screen yet
  // The key is noted even though no screen could be opened, so it records the press and not a
  // success.
  EXPECT_EQ(card.resultsOpenedKey, "05243101");  // "結果" is bold no more
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts.back(), SJ(u8"「成績」の画面はまだ作られていません"));

  std::vector<DispSeisekiOfCardReq> asked;
  int answer = 0;
  // The handler reads the answer by reference, so the test can change the next reply without
  // registering again: 0 means that the results were shown, 1 that there are none.
  ASSERT_TRUE(Vlm().Screens().Set<DispSeisekiOfCardReq>(
      [&](const DispSeisekiOfCardReq& r, const OpenContext&) {
        asked.push_back(r);
        return answer;
      }));
  card.FunctionKeyPressed(9);  // F9 "ﾚｰｽ結果" is the same command
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].raceKey, "05243101");
  EXPECT_EQ(asked[0].mmdd, "0601");
  EXPECT_EQ(asked[0].postTime, "0000");
  EXPECT_EQ(asked[0].dataKind, 2);
  EXPECT_EQ(texts.size(), 1u);  // shown: nothing more to say

  answer = 1;
  card.PressResults();
  EXPECT_EQ(texts.back(), SJ(u8"成績データがありません"));

  // An entry-list card offers no results.
  RaceCard entries;
  test::OpenCard(entries, day_, 1);
  ASSERT_EQ(entries.kind, kCardEntryList);
  entries.PressResults();
  // Still the two requests from the normal card, so the entry list never reached the handler. Its
  // opened key also stays empty, unlike the earlier press without a results screen.
  EXPECT_EQ(asked.size(), 2u);
  EXPECT_EQ(entries.resultsOpenedKey, "");
}

}  // namespace
}  // namespace zelq
