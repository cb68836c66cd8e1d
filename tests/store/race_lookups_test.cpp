// Lookups on stored races and on a horse's race history.
#include <gtest/gtest.h>

#include <string>

#include "app/tvlm.h"
#include "devtools/jv_record_builder.h"
#include "foundation/class_code.h"
#include "foundation/sjis_literal.h"
#include "race_row_fixtures.h"
#include "store/race_lookups_part.h"
#include "store/race_rows_part.h"
#include "store/run_of_runner_id.h"
#include "support/test_vlm.h"
#include "uma_fixtures.h"

namespace zelq {
namespace {

using devtools::JvRecordBuilder;

// The tests write records through vlm() and read them back through Store(), so the lookups work on
// what the store's own writers made of each record.
class RaceLookupsTest : public test::VlmTest {
 protected:
  TVLM& vlm() { return env_.vlm(); }

  // Stores a race record of the id; `edit` sets further fields.
  template <typename Edit>
  void StoreRa(const std::string& raceId, Edit edit) {
    JvRecordBuilder b("RA");
    // SyubetuCD gets its default 13 before `edit` runs, so an edit can replace it, as the jumps
    // race does with 18. The date at the front of the race id also serves as the make date.
    b.Header('7', raceId.substr(0, 8)).SetRaceId(raceId).Set("SyubetuCD", 13);
    edit(b);
    ASSERT_TRUE(b.ok()) << b.error();
    ASSERT_EQ(vlm().EntJvRA(b.record()), 1);
  }
  void StoreLaps(const std::string& raceId, int distance, std::vector<int> laps) {
    StoreRa(raceId, [&](JvRecordBuilder& b) {
      b.Set("Kyori", distance).Set("TrackCD", 17);
      for (size_t i = 0; i < laps.size(); ++i) b.SetAt("LapTime", static_cast<int>(i), laps[i]);
    });
  }
};

TEST_F(RaceLookupsTest, PaceTextsOfA1200MetreRace) {
  // The lookup key is drawn from the race id: racecourse 09, the year's 24, then 3 and 5 from 03
  // and 05, and race 01 give 09243501.
  StoreLaps("2024061509030501", 1200, {122, 105, 110, 118, 120, 124});
  const RacePaceTexts t = Store().GetRacePaceText("09243501", false);
  EXPECT_EQ(t.laps, "12.2-10.5-11.0-11.8-12.0-12.4");
  // Sums at 600, 800, 1000 and 1200 m: 12.2 + 10.5 + 11.0 = 33.7, then 11.8, 12.0 and 12.4 more.
  // The times to the finish take laps off the front instead, as in 69.9 - 12.2 = 57.7.
  EXPECT_EQ(t.fromStart, "33.7-45.5-57.5-69.9");
  // The last 1200, 1000, 800 and 600 m, left to right.
  EXPECT_EQ(t.toFinish, "69.9-57.7-47.2-36.2");
  // A distance of whole furlongs has nothing to interpolate.
  EXPECT_EQ(Store().GetRacePaceText("09243501", true).fromStart, "33.7-45.5-57.5-69.9");
}

TEST_F(RaceLookupsTest, PaceTextsOfA2500MetreRaceWithAndWithoutInterpolation) {
  StoreLaps("2024122206050811", 2500,
            {70, 115, 120, 125, 124, 123, 122, 121, 120, 119, 118, 117, 116});
  const RacePaceTexts plain = Store().GetRacePaceText("06245811", false);
  EXPECT_EQ(plain.laps, " 7.0-11.5-12.0-12.5-12.4-12.3-12.2-12.1-12.0-11.9-11.8-11.7-11.6");
  // Without interpolation the times stand at the lap ends 500, 700, 900 and 1100 m: 7.0 + 11.5 +
  // 12.0 = 30.5 is reached after 100 + 200 + 200 m.
  EXPECT_EQ(plain.fromStart, "30.5-43.0-55.4-67.7");
  EXPECT_EQ(plain.toFinish, "71.1-59.0-47.0-35.1");
  // The first lap covers 100 m: times at 600, 800, 1000 and 1200 m.
  EXPECT_EQ(Store().GetRacePaceText("06245811", true).fromStart, "*36.7-49.2-61.6-73.8");
}

TEST_F(RaceLookupsTest, PaceTextsOfAJumpsRaceAndOfNoRace) {
  StoreRa("2024041306030404", [](JvRecordBuilder& b) {
    b.Set("SyubetuCD", 18).Set("Kyori", 3000).Set("TrackCD", 51).Set("SyogaiMileTime", 1482);
    b.Set("HaronTimeL4", 520).Set("HaronTimeL3", 390).SetAt("LapTime", 0, 130);
  });
  const RacePaceTexts t = Store().GetRacePaceText("06243404", true);
  EXPECT_EQ(t.laps, SJ(u8"(データ無し)"));
  // 1482 reads as 1 minute 48.2 seconds, so 60 + 48.2 = 108.2. The one stored lap is not shown for
  // this race, and the times to the finish come from HaronTimeL4 and HaronTimeL3.
  EXPECT_EQ(t.fromStart, SJ(u8"マイル:108.2"));
  EXPECT_EQ(t.toFinish, "52.0-39.0");
  StoreLaps("2024041306030405", 1600, {});
  const RacePaceTexts none = Store().GetRacePaceText("06243405", false);
  EXPECT_EQ(none.laps, SJ(u8"(データ無し)"));
  EXPECT_EQ(none.fromStart, SJ(u8"(データ無し)"));
  EXPECT_EQ(none.toFinish, SJ(u8"(データ無し)"));
  // A stored race without times gives the no-data text, but a key that finds no race gives empty
  // texts: here an unknown race, a key one character short and a string that is no key.
  for (const char* key : {"06243406", "0624340", "zz"}) {
    const RacePaceTexts missing = Store().GetRacePaceText(key, false);
    EXPECT_EQ(missing.laps + missing.fromStart + missing.toFinish, "") << key;
  }
}

TEST_F(RaceLookupsTest, NameFormsAndCornerOrders) {
  StoreRa("2024052505020111", [](JvRecordBuilder& b) {
    b.Set("Hondai", SJ(u8"テストステークス")).Set("Fukudai", SJ(u8"サブタイトル"));
    b.Set("Kakko", SJ(u8"国際")).Set("HondaiEng", "Test Stakes").Set("Nkai", 5);
    // The slots hold corners 3, 2 and 4 in that order, so kinds 12 to 14 must go by the corner
    // number and not by the slot. Corner 1 has no slot, which leaves kind 11 empty. In the
    // expected texts horse numbers from 10 become letters, 10 as A and 18 as I, and the text ends
    // at the run of blanks.
    b.SetAt("Corner", 0, 3).SetAt("Syukaisu", 0, 1).SetAt("Jyuni", 0, "1,2,3   7,9");
    b.SetAt("Corner", 1, 2).SetAt("Syukaisu", 1, 1).SetAt("Jyuni", 1, "(*3,10)-11,2=5");
    b.SetAt("Corner", 2, 4).SetAt("Syukaisu", 2, 1).SetAt("Jyuni", 2, "12,18-1");
  });
  struct Case {
    int kind;
    std::string expected;
  } cases[] = {
      {0, SJ(u8"テストＳ")},
      {1, "Test Stakes"},
      {2, SJ(u8"テストステークス")},
      {3, SJ(u8"第5回テストステークス")},
      {4, SJ(u8"サブタイトル")},
      {5, SJ(u8"国際")},
      {6, SJ(u8"第5回テストステークス サブタイトル (国際)")},
      {7, ""},
      {11, ""},
      {12, SJ(u8"２角 : (*3,A)-B,2=5")},
      {13, SJ(u8"３角 : 1,2,3")},
      {14, SJ(u8"４角 : C,I-1")},
  };
  for (const Case& c : cases) EXPECT_EQ(Store().GetRaceNameText("0524211199", c.kind), c.expected) << c.kind;
  EXPECT_EQ(Store().GetRaceNameText("05242112", 2), "");
  EXPECT_EQ(Store().GetRaceNameText("bad", 2), "");
}

TEST_F(RaceLookupsTest, ItemsOfARunnersRecord) {
  const test::RaceSpec race = [] {
    test::RaceSpec r;
    r.raceId = "2024052505020111";
    // RunnerSpec is filled by position: horse and frame number, arrival, order, time, last three
    // furlongs, corners, trainer, jockey, odds, ninki, prize. A field added in the middle of the
    // struct would shift these values.
    r.runners = {{1, 1, 1, 1, "1334", 345, {}, 1001, 5001, 52, 1, 0},
                 {2, 2, 2, 2, "1336", 350, {}, 1002, 5002, 88, 2, 0}};
    return r;
  }();
  ASSERT_TRUE(test::StoreRace(race));
  // Both names fill eight bytes: JOCKEY with one two-byte blank here, TRAINER with one single-byte
  // blank below, behind the five-digit trainer code.
  EXPECT_EQ(Store().GetRaceUmaItem("202405250502011102", "", 2), "JOCKEY" + SJ(u8"　"));
  EXPECT_EQ(Store().GetRaceUmaItem("202405250502011102", "", 3), "01002TRAINER" + std::string(1, ' '));
  EXPECT_EQ(Store().GetRaceUmaItem("202405250502011102", "", 1).substr(0, 9), "000102OWN");
  EXPECT_EQ(Store().GetRaceUmaItem("202405250502011102", "", 5), "");
  EXPECT_EQ(Store().GetRaceUmaItem("202405250502011102", "", 6), "");
  EXPECT_EQ(Store().GetRaceUmaItem("202405250502011103", "", 2), "");  // no such runner
  EXPECT_EQ(Store().GetRaceUmaItem("2024052505020111", "", 2), "");    // no horse number
  EXPECT_EQ(Store().GetRaceUmaItem("202405253002011103", "20300102", 2), "");  // local, not stored
}

// The rank agrees with the decoded rows: a flat last three furlongs stored
// below 25.0 s counts as one minute more.
TEST_F(RaceLookupsTest, LastThreeFurlongsRankAgreesWithTheRaceRows) {
  test::RaceSpec r;
  r.raceId = "2024052505020111";
  // With the added minute the times are 345, 350, 340, 612, 338, 849 and none, which ranks the
  // horses 3, 4, 2, 5, 1, 6 and 0. Taken raw, the 12 of horse 4 would be the fastest.
  r.runners = {
      {1, 1, 3, 3, "1334", 345, {}, 1, 1, 52, 2, 0},
      {2, 2, 4, 4, "1336", 350, {}, 2, 2, 88, 4, 0},
      {3, 3, 1, 1, "1331", 340, {}, 3, 3, 25, 1, 0},
      {4, 4, 6, 6, "2053", 12, {}, 4, 4, 300, 6, 0},
      {5, 5, 1, 1, "1331", 338, {}, 5, 5, 31, 3, 0},
      {6, 6, 5, 5, "1350", 249, {}, 6, 6, 150, 5, 0},
      {7, 7, 0, 0, "0000", 0, {}, 7, 7, 0, 0, 0, 1},
  };
  ASSERT_TRUE(test::StoreRace(r));
  Store().LoadStxTables();
  const int expected[] = {3, 4, 2, 5, 1, 6, 0};
  for (int h = 1; h <= 7; ++h) {
    const std::string id = "20240525050201110" + std::to_string(h);
    EXPECT_EQ(Store().GetAgariRank(id), expected[h - 1]) << h;
    OS_UD run = MakeRunOfRunnerId(id);
    ASSERT_EQ(Store().LoadRaceRow(run, ""), 1);
    EXPECT_EQ(run.OSAgariRank, expected[h - 1]) << h;
  }
  EXPECT_EQ(Store().GetAgariRank("202405250502011108"), 0);  // no such runner
  EXPECT_EQ(Store().GetAgariRank("202405250502011100"), 0);
  EXPECT_EQ(Store().GetAgariRank("202405253002011101"), 0);  // not a central racecourse
  EXPECT_EQ(Store().GetAgariRank("2024052505020111"), 0);
}

TEST_F(RaceLookupsTest, RestWeeksRunsSinceTheLayoffAndCareerNumbers) {
  const std::string key = "20101234";
  // Debut, 14 days later, a layoff of 15 weeks, then twice 14 days.
  const char* ids[] = {"202312010603040101", "202312150603050101", "202403300603040105",
                       "202404130603060105", "202404270603080105"};
  for (const char* id : ids) ASSERT_TRUE(vlm().UpdateJvURIX(test::SeRecord(id, key)));
  // The layoff is the 106 days from 15 December to 30 March, 15 full weeks. Runs since it count
  // from 1 at the first run back; before it the debut gives 0 and the next run -1.
  struct Case {
    int rest, sinceRest, fromDebut, fromLatest;
  } cases[] = {{0, 0, 1, 5}, {2, -1, 2, 4}, {15, 1, 3, 3}, {2, 2, 4, 2}, {2, 3, 5, 1}};
  for (size_t i = 0; i < std::size(ids); ++i) {
    SCOPED_TRACE(ids[i]);
    EXPECT_EQ(Store().GetRestWeeks(key, ids[i]), cases[i].rest);
    EXPECT_EQ(Store().GetRunsSinceRest(key, ids[i]), cases[i].sinceRest);
    EXPECT_EQ(Store().GetCareerRunNo(key, ids[i], 0), cases[i].fromDebut);
    EXPECT_EQ(Store().GetCareerRunNo(key, ids[i], 1), cases[i].fromLatest);
    EXPECT_EQ(Store().GetCareerRunNo(key, ids[i], 2), -1);
  }
  // With a layoff of 20 weeks every run after the debut follows within it.
  vlm().MainWindow.WindowFlag.SetSlice(111, "20");
  for (size_t i = 1; i < std::size(ids); ++i) EXPECT_EQ(Store().GetRunsSinceRest(key, ids[i]), -1) << i;
  // An out-of-range setting counts as 10 weeks.
  vlm().MainWindow.WindowFlag.SetSlice(111, "03");
  EXPECT_EQ(Store().GetRunsSinceRest(key, ids[2]), 1);
  // A run that is not in the history gives -1 rather than 0, because 0 is the proper rest of a
  // debut.
  for (const char* bad : {"202405110603080105", "2024042706030801", "junk", ""}) {
    EXPECT_EQ(Store().GetRestWeeks(key, bad), -1) << bad;
    EXPECT_EQ(Store().GetRunsSinceRest(key, bad), -1) << bad;
    EXPECT_EQ(Store().GetCareerRunNo(key, bad, 0), -1) << bad;
  }
  EXPECT_EQ(Store().GetRestWeeks("20109999", ids[1]), -1);  // no history
}

TEST_F(RaceLookupsTest, MainRaceOfTheDayWithAndWithoutTheOpenRacePreference) {
  // The amounts are multiplied by 100 for the record. The totals noted behind the calls add first,
  // second and added money, as 2000 + 800 + 200 = 3000 for race 11.
  auto race = [&](const char* num, int jyoken, int first, int second, int added,
                  const std::string& name, int track = 17) {
    StoreRa(std::string("20240525050201") + num, [&](JvRecordBuilder& b) {
      if (!name.empty()) b.Set("Hondai", name);
      b.SetAt("JyokenCD", 4, jyoken).Set("TrackCD", track).Set("TorokuTosu", 2);
      b.SetAt("Honsyokin", 0, first * 100).SetAt("Honsyokin", 1, second * 100);
      b.SetAt("Fukasyokin", 0, added * 100);
    });
  };
  race("11", 10, 2000, 800, 200, SJ(u8"特別戦"));           // 1000万下, 3000
  race("10", 999, 1500, 400, 100, SJ(u8"オープン特別"));    // open, 2000
  race("09", 5, 900, 300, 0, "");                           // 500万下, 1200
  race("12", 999, 1800, 700, 0, SJ(u8"障害オープン"), 51);  // jumps open, 2500
  const ClassCode c11 = EncodeClassCode(10, ' ');
  const ClassCode c10 = EncodeClassCode(999, ' ');
  ASSERT_EQ(c11, 0x2B);
  std::string winner;
  // Race 11 leads by its total of 3000. With the preference the open flat race 10 wins with 2000,
  // ahead of race 11 and also of the jumps open race with 2500.
  EXPECT_EQ(Store().GetMainRaceText("052421", winner, false), " " + SJ(u8"特別戦") + ClassSuffixText(c11));
  EXPECT_EQ(Store().GetMainRaceText("052421", winner, true),
            " " + SJ(u8"オープン特別") + ClassSuffixText(c10));

  // The winner's name, when asked.
  JvRecordBuilder se("SE");
  se.Header('7', "20240525").SetRaceId("2024052505020111").Set("Umaban", 2).Set("Wakuban", 2);
  se.Set("KettoNum", "2020100002").Set("Bamei", SJ(u8"カチウマ")).Set("KakuteiJyuni", 1);
  ASSERT_TRUE(vlm().EntJvSE(se.record()));
  // `winner` works both ways: S asks for the name, which then replaces it, padded to nine
  // full-width characters.
  winner = "S";
  Store().GetMainRaceText("052421", winner, false);
  EXPECT_EQ(winner, SJ(u8"カチウマ") + SJ(u8"　　　　　"));
  // No winner found, or no race: the request stays as it was.
  winner = "S";
  Store().GetMainRaceText("052421", winner, true);  // race 10 has no runners stored
  EXPECT_EQ(winner, "S");
  EXPECT_EQ(Store().GetMainRaceText("052422", winner, false), "");  // no race that day
  EXPECT_EQ(winner, "S");
}

TEST_F(RaceLookupsTest, MainRaceSearchStopsAtALargePrizeAndUnnamedRacesLoseTheirPoint) {
  auto race = [&](const char* num, int jyoken, int first, const char* grade) {
    StoreRa(std::string("20240526050202") + num, [&](JvRecordBuilder& b) {
      b.SetAt("JyokenCD", 4, jyoken).Set("TrackCD", 17).Set("GradeCD", grade);
      b.SetAt("Honsyokin", 0, first * 100);
    });
  };
  race("11", 999, 8000, "A");  // above 7999: the search ends here
  // Race 10 carries more money than race 11, so the expected text holds only if race 11 is looked
  // at first and ends the search.
  race("10", 999, 9000, " ");
  std::string winner;
  const std::string text = Store().GetMainRaceText("052422", winner, false);
  const std::string suffix = ClassSuffixText(EncodeClassCode(999, 'A'));
  // The point is one two-byte character in front of the class text. This check makes sure that the
  // substr(2) below removes exactly that.
  ASSERT_EQ(suffix.substr(0, 2), SJ(u8"・"));
  EXPECT_EQ(text, "A" + suffix.substr(2));
}

}  // namespace
}  // namespace zelq
