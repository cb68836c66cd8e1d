/*
 * Stores a small race day of five races, three at 東京 and two at 中山, and loads it into day_ for the
 * day summary's tests. SetUp writes the races with results and pays first, then odds, bets, a race
 * mark, a comment and the horse records with their sires, and loads the day last. The expected CSV
 * files and texts depend on these values, so a change here has to be carried over to them.
 */
#include "dsum_day_fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <tuple>

#include "devtools/jv_record_builder.h"
#include "dsum_fixture.h"
#include "foundation/number_texts.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "screens/raceday/dden_race_day_loader.h"
#include "userdata/comment_stores.h"
#include "userdata/marks_race.h"

namespace zelq::test {

// A fatal assertion inside StoreHorse leaves only that call and the loop goes on, but GoogleTest
// then skips the test body.
void DsumStoredDayTest::SetUp() {
  // 東京 1R: nine runners, 3-1-2, every bet type, the quinella and
  // reversed exacta odds held; a win bet of 1,000 yen on the winner.
  DsumRace r1{1, '7', 1600, 11, {120, 110, 115, 118, 120, 122, 121, 119}, {}, {}, {}};
  // Row n is horse n and starts with its finishing place, so horse 3 wins in 1345, or 1:34.5. The
  // eight laps above add up to the same 94.5 seconds.
  r1.runners = {{2, 0, 35, 2, 1346, 340, 2}, {3, 0, 120, 5, 1347, 345, 3}, {1, 0, 27, 1, 1345, 338, 1},
                {4, 0, 60, 3, 1348, 350, 4}, {5, 0, 85, 4, 1349, 351, 5}, {6, 0, 150, 6, 1350, 352, 6},
                {7, 0, 210, 7, 1351, 353, 7}, {8, 0, 330, 8, 1352, 354, 8}, {9, 0, 480, 9, 1353, 355, 9}};
  r1.win = {{3, 280}};
  r1.place = {{3, 130}, {1, 150}, {2, 290}};
  // A Kumi and its Pay share an index. Horses take two digits each: 103 is the pair 1-3, 301 is 3
  // before 1, 30102 is 3-1-2. Brackets take one digit, so 13 is 1-3.
  r1.pays = {{"PayWakurenKumi", 0, 13},        {"PayWakurenPay", 0, 560},    {"PayUmarenKumi", 0, 103},
             {"PayUmarenPay", 0, 540},         {"PayWideKumi", 0, 102},      {"PayWidePay", 0, 610},
             {"PayWideKumi", 1, 103},          {"PayWidePay", 1, 220},       {"PayWideKumi", 2, 203},
             {"PayWidePay", 2, 480},           {"PayUmatanKumi", 0, 301},    {"PayUmatanPay", 0, 830},
             {"PaySanrenpukuKumi", 0, 10203},  {"PaySanrenpukuPay", 0, 1850}, {"PaySanrentanKumi", 0, 30102},
             {"PaySanrentanPay", 0, 6420}};
  StoreDsumRace(r1);
  // The 103 of the second list is 1 before 3, the reverse of the winning exacta 301.
  StoreDsumRtOdds(r1, {{103, 52}, {203, 115}, {102, 148}}, {{103, 96}});
  // 東京 2R: five runners, a dead heat for first (2 and 4).
  DsumRace r2{2, '7', 1200, 23, {120, 110, 115, 118, 121, 124}, {}, {}, {}};
  // Horses 2 and 4 both have place 1 and the same time; the next place is 3, with no second.
  r2.runners = {{3, 0, 62, 3, 1123, 370, 3}, {1, 0, 31, 2, 1121, 365, 1}, {4, 0, 95, 4, 1125, 372, 4},
                {1, 0, 25, 1, 1121, 366, 2}, {5, 0, 140, 5, 1127, 380, 5}};
  r2.win = {{2, 310}, {4, 250}};
  r2.place = {{2, 120}, {4, 110}};
  // The dead heat pays both orders, 204 and 402 in the exacta, 20401 and 40201 in the trifecta;
  // the unordered 204 pays once.
  r2.pays = {{"PayUmarenKumi", 0, 204},       {"PayUmarenPay", 0, 420},      {"PayWideKumi", 0, 102},
             {"PayWidePay", 0, 300},          {"PayWideKumi", 1, 104},       {"PayWidePay", 1, 260},
             {"PayWideKumi", 2, 204},         {"PayWidePay", 2, 150},        {"PayUmatanKumi", 0, 204},
             {"PayUmatanPay", 0, 700},        {"PayUmatanKumi", 1, 402},     {"PayUmatanPay", 1, 650},
             {"PaySanrenpukuKumi", 0, 10204}, {"PaySanrenpukuPay", 0, 900},  {"PaySanrentanKumi", 0, 20401},
             {"PaySanrentanPay", 0, 3000},    {"PaySanrentanKumi", 1, 40201}, {"PaySanrentanPay", 1, 2800}};
  StoreDsumRace(r2);
  // 東京 3R: entries only; a bet of 200 yen on horse 1.
  DsumRace r3{3, '2', 1400, 11, {}, {{}, {}, {}}, {}, {}};
  StoreDsumRace(r3);
  // 中山 1R and 2R: three runners each; a win bet on each.
  DsumRace r4{1, '7', 1800, 11, {}, {}, {}, {}, 6};
  r4.runners = {{1, 0, 22, 1, 1490, 350, 1}, {3, 0, 70, 3, 1493, 355, 3}, {2, 0, 41, 2, 1491, 352, 2}};
  r4.win = {{1, 220}};
  r4.place = {{1, 110}, {3, 140}};
  r4.pays = {{"PayUmarenKumi", 0, 103}, {"PayUmarenPay", 0, 380}, {"PayUmatanKumi", 0, 103},
             {"PayUmatanPay", 0, 590}, {"PaySanrenpukuKumi", 0, 10203}, {"PaySanrenpukuPay", 0, 230}};
  StoreDsumRace(r4);
  DsumRace r5{2, '7', 2000, 11, {}, {}, {}, {}, 6};
  r5.runners = {{2, 0, 33, 2, 2001, 350, 2}, {1, 0, 18, 1, 2000, 349, 1}, {3, 0, 95, 3, 2004, 360, 3}};
  r5.win = {{2, 180}};
  r5.place = {{2, 110}, {1, 160}};
  StoreDsumRace(r5);
  // A bet is the horse and units of 100 yen. Here 1,000 yen at 280 returns 2,800; at 中山, 300 yen
  // at 220 returns 660 in 1R, while the 2R bet on horse 1 loses to horse 2.
  StoreDsumBets(1, 9, {{3, 10}});
  StoreDsumBets(3, 3, {{1, 2}});
  StoreDsumBets(1, 3, {{1, 3}}, 6);
  StoreDsumBets(2, 3, {{1, 5}}, 6);
  ASSERT_TRUE(SetRaceMark(RaceIdToRaceKey(DsumRaceId(1)), "03" + SJ(u8"勝負"), 1, false));
  // The trailing blanks are deliberate data: the comment export is expected to keep them.
  ASSERT_TRUE(SetRaceComment(RaceIdToRaceKey(DsumRaceId(1)), SJ(u8"直線で差し切る　 "), false));
  // Horse records of the first three of each race, with their sires and
  // dam sires (東京 1R's winner with a sire's name longer than 22 bytes).
  const char8_t* const sires[] = {u8"", u8"アルファ", u8"ベータ", u8"ガンマ", u8"デルタ"};
  // Both name tables are indexed by horse number, so slot 0 is a filler and a horse above 4 among
  // the first three would need longer tables.
  const char8_t* const damSires[] = {u8"", u8"イプシロン", u8"ゼータ", u8"エータ", u8"シータ"};
  for (const auto& [course, raceNo, top] : {std::tuple{5, 1, std::array{3, 1, 2}}, std::tuple{5, 2, std::array{2, 4, 1}},
                                            std::tuple{6, 1, std::array{1, 3, 2}}, std::tuple{6, 2, std::array{2, 1, 3}}}) {
    // The numbers repeat the finishing order given above, so a changed result needs a change here
    // too.
    for (const int h : top) {
      const bool longName = course == 5 && raceNo == 1 && h == 3;
      // 東京 1R's horse 3 becomes 2021100023, 中山 2R's horse 1 2021101041. Horse numbers below 20
      // keep the races apart; the names repeat between races.
      StoreHorse(2021100000LL + (course - 5) * 1000 + raceNo * 20 + h, SJ(u8"ゼルク") + ZenkakuDigits(h),
                 longName ? SJ(u8"ロングネームサイアーテスト") : detail::SjisFromU8(sires[h]),
                 detail::SjisFromU8(damSires[h]));
    }
  }
  // Loaded after everything is stored; the count of five includes 東京 3R, which has no result.
  ASSERT_TRUE(LoadRaceDayData(day_, kDsumDay6, {}));
  ASSERT_EQ(day_.RaceCount, 5);
}

void DsumStoredDayTest::StoreHorse(long long ketto, const std::string& name, const std::string& sire, const std::string& damSire) {
    devtools::JvRecordBuilder b("UM");
    b.Header('1', test::kDsumDay8).Set("KettoNum", ketto).Set("Bamei", name).Set("SexCD", 1);
    // Slot 0 of the pedigree is the sire, slot 4 the dam's sire.
    b.SetAt("Ketto3Bamei", 0, sire).SetAt("Ketto3Bamei", 4, damSire);
    ASSERT_TRUE(b.ok()) << b.error();
    ASSERT_TRUE(Vlm().StoreUmaRecord(b.Take()));
  }


}  // namespace zelq::test
