// WIN5, exclusion and entry-vote texts and graded-race keys, read from day
// files that the store's writers wrote from built records.
#include <gtest/gtest.h>

#include "devtools/jv_record_builder.h"
#include "foundation/entry_votes.h"
#include "foundation/grade_race_keys.h"
#include "foundation/number_parse.h"
#include "foundation/sjis_literal.h"
#include "foundation/win5_texts.h"
#include "support/fake_common_dialogs.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

using devtools::JvRecordBuilder;

// One race of the bet, in the order in which a race id spells it after the date: place 8, kai 2,
// day 4, race 10 is the end of 2024060208020410.
struct Leg {
  int place, kai, day, race;
};

// A WF record of 2024-06-02 (kind, votes, votes alive after each leg,
// carry-overs, payouts as horse numbers, yen and votes).
struct Wf {
  // '3' is a final result, '2' one still in progress, '9' a cancelled sale and '0' an invalid
  // record.
  char kind = '3';
  std::string day = "20240602";
  int64_t votes = 0;
  // May hold fewer than five entries; Build writes 0 for the legs left out.
  std::vector<int64_t> alive;
  int64_t carried = 0, carryNext = 0;
  struct Pay {
    std::string horses;  // ten digits
    int64_t yen, winners;
  };
  std::vector<Pay> payouts;
  // Three characters written as they are from position 134 on; "101" brings out both the refund
  // line and the line saying that nobody won.
  std::string flags = "000";  // 134, 135, 136
};

// The legs alternate between two places, so they are not in ascending order of race id; the tests
// of legs and ids depend on that.
const Leg kLegs[5] = {{5, 3, 2, 9}, {8, 2, 4, 10}, {5, 3, 2, 10}, {8, 2, 4, 11}, {5, 3, 2, 11}};

// The date goes in twice, into the header and split into Year and MonthDay. A bad field is
// reported with EXPECT, because ASSERT cannot be used in a function that returns a value.
std::string Build(const Wf& w) {
  JvRecordBuilder b("WF");
  b.Header(w.kind, w.day).Set("Year", StrToIntZ(w.day.substr(0, 4))).Set("MonthDay", StrToIntZ(w.day.substr(4)));
  for (int i = 0; i < 5; ++i) {
    b.SetAt("WFJyoCD", i, kLegs[i].place).SetAt("WFKaiji", i, kLegs[i].kai);
    b.SetAt("WFNichiji", i, kLegs[i].day).SetAt("WFRaceNum", i, kLegs[i].race);
    b.SetAt("YukoHyo", i, i < static_cast<int>(w.alive.size()) ? w.alive[i] : 0);
  }
  b.Set("HatubaiHyo", w.votes).Set("COShoki", w.carried).Set("COZanDaka", w.carryNext);
  b.SetRaw(134, w.flags);
  for (size_t i = 0; i < w.payouts.size(); ++i) {
    b.SetAt("PayKumiban", static_cast<int>(i), w.payouts[i].horses);
    b.SetAt("PayJyushosikiPay", static_cast<int>(i), w.payouts[i].yen);
    b.SetAt("PayTekichuHyo", static_cast<int>(i), w.payouts[i].winners);
  }
  EXPECT_TRUE(b.ok()) << b.error();
  return b.Take();
}

class Win5Test : public test::VlmTest {
 protected:
  // Sends the record through the store and reads it back by its day, so the text is made from what
  // a reader really gets. Tests that need no file cut the built record to 631 bytes instead.
  std::string Stored(const Wf& w) {
    EXPECT_TRUE(env_.vlm().EntJvWF(Build(w)));
    return LoadWin5Record(w.day);
  }
};

// Each share is of all votes sold and not of the leg before: 200,000 of 5,000,000 is 4%, although
// a fifth of the first leg's votes survived.
const char8_t kLegLines[] =
    u8"◆対象レース　　　　　　残り票数 　 (残存率)\r\n"
    u8" １レース目　東京 9R   1,000,000票 (20.00000%)\r\n"
    u8" ２レース目　京都10R     200,000票 ( 4.00000%)\r\n"
    u8" ３レース目　東京10R      50,000票 ( 1.00000%)\r\n"
    u8" ４レース目　京都11R       1,000票 ( 0.02000%)\r\n"
    u8" ５レース目　東京11R          10票 ( 0.00020%)\r\n"
    u8"\r\n";

TEST_F(Win5Test, AFinalResultWithOnePayout) {
  Wf w;
  w.votes = 5000000;
  w.alive = {1000000, 200000, 50000, 1000, 10};
  w.payouts = {{"0305011207", 12345670, 10}};
  const std::string record = Stored(w);
  // The length that the other tests cut built records to, so that they match a loaded one.
  EXPECT_EQ(record.size(), 631u);
  const std::string expected =
      SJ(u8"[WIN5 経過/結果]　2024年6月2日開催【成績確定】\r\n\r\n"
         u8"◆発売総票数　5,000,000 票　(約5億0000万円)\r\n\r\n") +
      detail::SjisFromU8(kLegLines) +
      SJ(u8"◆配当　[ 3- 5- 1-12- 7]  12,345,670円 (   10 票)\r\n\r\n"
         u8"(データ更新日：2024年6月2日)\r\n");
  EXPECT_EQ(Win5ResultText(record, 0), expected);
}

// A vote costs 100 yen, so 5,000,000 votes are 500 million yen, of which 73.8%, 369 million, is
// paid out by default. A carry-over of 100 million adds 100/369, or 27.10%, to that, and the
// expected value is 0.738 + 0.2, rounded to 0.94.
TEST_F(Win5Test, CarryOverRatioDeadHeatAndFlags) {
  Wf w;
  w.kind = '2';
  w.votes = 5000000;
  w.carried = 100000000;
  w.carryNext = 123456789;
  // Two payouts make the heading speak of a dead heat with 2 entries, and the one without yen or
  // votes is shown as not hit.
  w.payouts = {{"0102030405", 500000, 3}, {"0102030406", 0, 0}};
  w.flags = "101";
  const std::string text = Win5ResultText(Stored(w), 0);
  const std::string head =
      SJ(u8"[WIN5 経過/結果]　2024年6月2日開催【経過発表中】\r\n\r\n"
         u8"◆前回からのキャリーオーバー [ 100,000,000 円 ]\r\n\r\n"
         u8"　　配当上乗せ比率： +27.10% (期待値：0.94)\r\n\r\n"
         u8"◆発売総票数　5,000,000 票　(約5億0000万円)\r\n\r\n");
  EXPECT_EQ(text.substr(0, head.size()), head);
  const std::string tail =
      SJ(u8"◆配当(同着あり/配当計2件)\r\n"
         u8"　[ 1- 2- 3- 4- 5]     500,000円 (    3 票)\r\n"
         u8"　[ 1- 2- 3- 4- 6] 　(的中無し)\r\n"
         u8"\r\n"
         u8"◆次回へのキャリーオーバー [ 123,456,789 円 ]\r\n\r\n"
         u8"【返還あり】\r\n\r\n"
         u8"◆このWIN5には的中者はいません．\r\n\r\n"
         u8"(データ更新日：2024年6月2日)\r\n");
  // Must hold before the subtraction below, which would otherwise wrap round and make substr
  // throw.
  ASSERT_GE(text.size(), tail.size());
  EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
  // The rate of the day decides the ratio: 70% instead of the 73.8% default.
  EXPECT_NE(Win5ResultText(Stored(w), 700).find(SJ(u8"+28.57%")), std::string::npos);
}

// Votes times 100 yen in units of 10,000 yen is votes / 100, rounded to the nearest whole number
// with halves going to the even one: 99950 gives 999.5 and so 1000, 250 gives 2.5 and so 2. From
// 10,000 units on, the text splits at 億.
TEST_F(Win5Test, VotesInManYenAndCarryOverWithoutVotes) {
  const struct {
    int64_t votes;
    std::string man;
  } cases[] = {{4321, "43"}, {123456789, SJ(u8"123億4568")}, {99950, "1000"}, {150, "2"}, {250, "2"}};
  for (const auto& c : cases) {
    Wf w;
    w.votes = c.votes;
    const std::string text = Win5ResultText(Build(w).substr(0, 631), 0);
    EXPECT_NE(text.find(SJ(u8"(約") + c.man + SJ(u8"万円)")), std::string::npos) << c.votes;
  }
  // With no votes there is no sum to set the carry-over against, so it is shown without a ratio,
  // and the line of total votes is left out too.
  Wf w;
  w.carried = 1000;
  const std::string text = Win5ResultText(Build(w).substr(0, 631), 0);
  EXPECT_NE(text.find(SJ(u8"◆前回からのキャリーオーバー [ 1,000 円 ]")), std::string::npos);
  EXPECT_EQ(text.find(SJ(u8"配当上乗せ比率")), std::string::npos);
  EXPECT_EQ(text.find(SJ(u8"発売総票数")), std::string::npos);
}

// The votes stay at 100 for both kinds, yet no vote line may appear: these kinds end the text
// after their notice and the date.
TEST_F(Win5Test, CancelledInvalidEmptyAndBroken) {
  Wf w;
  w.kind = '9';
  w.votes = 100;
  EXPECT_EQ(Win5ResultText(Build(w).substr(0, 631), 0),
            SJ(u8"[WIN5 経過/結果]　2024年6月2日開催\r\n\r\n【発売は中止になりました】\r\n\r\n"
               u8"(データ更新日：2024年6月2日)\r\n"));
  w.kind = '0';
  EXPECT_EQ(Win5ResultText(Build(w).substr(0, 631), 0),
            SJ(u8"[WIN5 経過/結果]　2024年6月2日開催\r\n\r\n【このデータは無効です】\r\n\r\n"
               u8"(データ更新日：2024年6月2日)\r\n"));
  EXPECT_EQ(Win5ResultText("", 0), SJ(u8"現在この開催日のWIN5のデータがありません."));
  EXPECT_EQ(Win5ResultText("XX", 0), SJ(u8"この開催日のWIN5のデータは正常ではありません."));
  env_.vlm().DeveloperMode = true;
  // Developer mode puts the record's kind after the heading. The heading before 開催 takes 30 bytes
  // in Shift-JIS, where each Japanese character is two bytes, and 40 bytes of the record are
  // enough to make it.
  EXPECT_EQ(Win5ResultText(Build(w).substr(0, 40), 0).find(SJ(u8"開催[0] ")), 30u);
}

TEST_F(Win5Test, LegsDaysAndYears) {
  Wf w;
  Stored(w);
  Wf other;
  other.day = "20240609";
  Stored(other);
  // Legs count from 1, and 0 means that the race is not one of them. Race 01 is no leg of this
  // day, and an id without its race number matches nothing.
  EXPECT_EQ(Win5LegOfRace("2024060208020410"), 2);
  EXPECT_EQ(Win5LegOfRace("2024060205030211"), 5);
  EXPECT_EQ(Win5LegOfRace("2024060205030201"), 0);
  EXPECT_EQ(Win5LegOfRace("20240602050302"), 0);
  EXPECT_TRUE(HasWin5Data("240602"));
  EXPECT_FALSE(HasWin5Data("20240603"));
  std::vector<std::string> ids;
  EXPECT_TRUE(CollectWin5RaceIds(2024, ids));
  // Two stored days with five legs each. The last id is the fourth leg, not the fifth, because
  // place 08 sorts after place 05.
  ASSERT_EQ(ids.size(), 10u);
  EXPECT_EQ(ids.front(), "2024060205030209");
  EXPECT_EQ(ids.back(), "2024060908020411");
  EXPECT_FALSE(CollectWin5RaceIds(2023, ids));

  // A cancelled day is stored but counts as having no data, so even the race of its first leg
  // answers 0.
  Wf cancelled;
  cancelled.day = "20240616";
  cancelled.kind = '9';
  Stored(cancelled);
  EXPECT_FALSE(HasWin5Data("20240616"));
  EXPECT_EQ(Win5LegOfRace("2024061605030209"), 0);
}

TEST_F(Win5Test, NoWin5BeforeItBeganOrAfterThisYear) {
  EXPECT_EQ(LoadWin5Record("20110423"), "");
  EXPECT_FALSE(HasWin5Data("110423"));
  EXPECT_EQ(Win5LegOfRace("2011042305030209"), 0);
  Wf next;
  next.day = "20250105";
  // The result of storing is not checked: whatever the store does with a day of next year, loading
  // it must give nothing.
  env_.vlm().EntJvWF(Build(next));
  EXPECT_EQ(LoadWin5Record("20250105"), "");
  EXPECT_FALSE(HasWin5Data("20250105"));
}

// JG records of 2024-06-02 in 東京 11R.
class EntryVoteTest : public test::VlmTest {
 protected:
  // Kind and state go to positions 77 and 78 counted from 1, which are the indexes 76 and 77 that
  // LineTexts overwrites. An ASSERT that fails here leaves only this helper, and the calling test
  // goes on.
  void Jg(std::string raceId, std::string ketto, std::string name, int order, char kind,
          char state) {
    JvRecordBuilder b("JG");
    b.Header('1', "20240601").SetRaceId(raceId).Set("KettoNum", ketto).Set("Bamei", name);
    b.Set("ShutsubaTohyoJun", order).SetRaw(77, std::string(1, kind)).SetRaw(78, std::string(1, state));
    ASSERT_TRUE(b.ok()) << b.error();
    ASSERT_TRUE(env_.vlm().EntJvJG(b.Take()));
  }
  const std::string race = "2024060205030211";
};

TEST_F(EntryVoteTest, CountsAndValuesOfARace) {
  // -1 means that there are no lines for the race at all, while 0 below means that there are lines
  // but none that count.
  EXPECT_EQ(CountJogaiHorses(race), -1);
  Jg(race, "2021100001", SJ(u8"アルファ"), 1, '1', '0');
  Jg(race, "2021100002", SJ(u8"ベータ"), 1, '1', '0');
  EXPECT_EQ(CountJogaiHorses(race), 0);
  Jg(race, "2021100003", SJ(u8"ガンマ"), 1, '2', '2');
  Jg(race, "2021100001", SJ(u8"アルファ"), 2, '4', '1');
  EXPECT_EQ(CountJogaiHorses(race), 2);
  // Horses are looked up by eight digits, the stored number without its century. アルファ has two
  // lines, and the values come from the later one: its order 2, kind 4 and state 1.
  EXPECT_EQ(JogaiHorseValue(race, "21100001", 0), 2);
  EXPECT_EQ(JogaiHorseValue(race, "21100001", 1), 4);
  EXPECT_EQ(JogaiHorseValue(race, "21100001", 2), 1);
  EXPECT_EQ(JogaiHorseValue(race, "21100009", 0), -1);
  std::vector<std::string> lines;
  EXPECT_TRUE(LoadJogaiLinesOfHorse(race, "21100001", lines));
  // Both lines of the horse are kept, since they differ in their order number.
  EXPECT_EQ(lines.size(), 2u);
}

TEST_F(EntryVoteTest, LineTexts) {
  Jg(race, "2021100001", SJ(u8"アルファ"), 3, '2', '2');
  std::vector<std::string> lines;
  ASSERT_TRUE(LoadJogaiLines(race, lines));
  const std::string& l = lines[0];
  EXPECT_EQ(EntryVoteLineText(l, 1, true), SJ(u8"3回 東京11R [投票・除外] 非当選馬 "));
  EXPECT_EQ(EntryVoteLineText(l, 4, false), SJ(u8" 6月 2日 東京11R [投票・除外] 非当選馬 "));
  EXPECT_EQ(EntryVoteLineText(l, 3, false), SJ(u8"2024年 6月 2日 東京11R [投票・除外] 非当選馬 "));
  EXPECT_EQ(EntryVoteLineText(l, 10, false), "21100001" + SJ(u8"[投票・除外] 非当選馬 "));
  // A line whose third character is '0' gives no text.
  EXPECT_EQ(EntryVoteLineText("JG0" + l.substr(3), 1, true), "");
  std::string odd = l;
  // Codes without a name of their own are shown as the raw character, so they stay visible to the
  // user.
  odd[76] = '7';
  odd[77] = '8';
  // The name is filled up to 18 bytes: アルファ takes 8 in Shift-JIS and 10 blanks follow, then a
  // blank and the mark passed in.
  EXPECT_EQ(EntryVoteLineText(odd, 0, false), SJ(u8"[不明:7]           不明区分:8 "));
  EXPECT_EQ(JogaiLineText(l, "<", 0, true, false),
            SJ(u8"[投票・除外] 非当選馬 アルファ") + std::string(10, ' ') + " <");
}

TEST_F(EntryVoteTest, AHorseVotedThreeTimesStopsTheWeeksSearch) {
  // Votes on Wednesday to Friday (order 1 to 3, the last a re-vote); a
  // fourth line two days later would be found only if the search went on.
  Jg("2024052905030211", "2021100001", SJ(u8"アルファ"), 1, '1', '1');
  Jg("2024053005030211", "2021100001", SJ(u8"アルファ"), 2, '5', '2');
  Jg("2024053105030211", "2021100001", SJ(u8"アルファ"), 3, '4', '0');
  Jg("2024060205030211", "2021100001", SJ(u8"アルファ"), 9, '9', '0');
  // Another horse's vote on the same day, which must not be counted among the three.
  Jg("2024053105030211", "2021100002", SJ(u8"ベータ"), 1, '1', '0');
  std::vector<std::string> lines;
  // Asked for Friday, the search still finds Wednesday and Thursday, because it covers the days of
  // the week before the given one.
  EXPECT_TRUE(LoadEntryVoteHistory("240531", "21100001", lines));
  EXPECT_EQ(lines.size(), 3u);
  int count = 0;
  const std::string history = EntryVoteHistoryText("20240531", "21100001", ">", &count);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(history, SJ(u8">1回  5月29日 東京11R [◆投票]   非抽選馬 \r\n"
                        u8">2回  5月30日 東京11R [再投票除外] 非当選馬 \r\n"
                        u8">3回  5月31日 東京11R [◆再投票]\r\n"));
  EXPECT_FALSE(LoadEntryVoteHistory("240601", "21100001", lines));  // no file that day
  EXPECT_EQ(EntryVoteHistoryText("20240601", "21100001", "", &count), "");
  // -1 tells a failed search from one that found a number of votes.
  EXPECT_EQ(count, -1);
}

TEST_F(EntryVoteTest, HistoryShownInTheDumpWindowOrAMessage) {
  test::FakeCommonDialogs dialogs;
  Jg("2024053105030211", "2021100001", SJ(u8"アルファ"), 1, '1', '0');
  ShowEntryVoteHistory("240531", "21100001", SJ(u8"ア ルファ"));
  ASSERT_EQ(dialogs.captions.size(), 1u);
  EXPECT_EQ(dialogs.captions[0], SJ(u8"2024年 5月31日の週の アルファ の出馬投票履歴"));
  // rfind with a start of 0 can match only at the beginning, so this tests that the text opens
  // with the caption. The blank inside the name has been taken out of it.
  EXPECT_EQ(dialogs.texts[0].rfind(dialogs.captions[0] + "\r\n\r\n", 0), 0u);
  ShowEntryVoteHistory("240531", "21100003", SJ(u8"ガンマ"));
  EXPECT_EQ(env_.messenger().texts().back(),
            SJ(u8"2024年 5月31日の週の ガンマ の除外情報データが見つかりません"));
}

class GradeRaceKeysTest : public test::VlmTest {
 protected:
  // A schedule line of a meeting day with up to three graded races.
  std::string Ys(std::string dayId, std::vector<std::pair<int, char>> slots) {
    // Each pair is a race number and its grade letter, put into the slot of its position.
    JvRecordBuilder b("YS");
    b.Header('3', "20240101").SetRaceId(dayId);
    for (size_t i = 0; i < slots.size(); ++i) {
      b.SetAt("JyusyoTokuNum", static_cast<int>(i), slots[i].first);
      b.SetAt("JyusyoGradeCD", static_cast<int>(i), std::string(1, slots[i].second));
    }
    EXPECT_TRUE(b.ok()) << b.error();
    return b.Take();
  }
};

TEST_F(GradeRaceKeysTest, WhichChoosesTheRaces) {
  ASSERT_TRUE(env_.vlm().EntJvYS({Ys("20240526050212", {{10, 'A'}, {20, 'C'}}),
                                  Ys("20240602050302", {{30, 'F'}}),
                                  Ys("20240609050304", {{0, 'A'}, {40, 'E'}})}));
  ASSERT_TRUE(env_.vlm().EntJvYS({Ys("20230528050212", {{10, 'A'}})}));
  // 0 takes the graded races of the years, one line for each, so a day with two is listed twice.
  // The slot with number 0 is skipped despite its grade A, and so is grade E.
  EXPECT_EQ(CollectGradeRaceKeys(0, 2024, 2024),
            "20240526050212\r\n20240526050212\r\n20240602050302\r\n");
  // -1 leaves out grade C but keeps A and F. The years run from the first to the second, here
  // downwards, so 2024 comes before 2023.
  EXPECT_EQ(CollectGradeRaceKeys(-1, 2024, 2023),
            "20240526050212\r\n20240602050302\r\n20230528050212\r\n");
  // A positive value picks races by their number, whatever the grade: 40 finds a race of grade E.
  // Years without a file add nothing.
  EXPECT_EQ(CollectGradeRaceKeys(20, 1990, 2030), "20240526050212\r\n");
  EXPECT_EQ(CollectGradeRaceKeys(40, 2024, 2024), "20240609050304\r\n");
  EXPECT_EQ(CollectGradeRaceKeys(0, 2025, 2026), "");
}

}  // namespace
}  // namespace zelq
