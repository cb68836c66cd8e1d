/*
 * Turns the plain race structs of the header into TK records and stores them in the running state.
 * A TkRace goes through TkRecordOf for its whole record; StoreTokuWeek hands that to EntJvTK,
 * while TkLineOf cuts the same record down to the length of a week file line. The helpers report
 * failures through gtest expectations, so they belong inside a running test, with Vlm() already
 * set up before anything is stored.
 */
#include "toku_fixture.h"

#include <gtest/gtest.h>

#include "app/tvlm.h"
#include "devtools/jv_record_builder.h"
#include "foundation/data_paths.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"

namespace zelq::test {

std::string TkRecordOf(const TkRace& race) {
  devtools::JvRecordBuilder b("TK");
  b.Header('2', "20240603")
      .SetRaceId(race.raceId)
      .Set("Hondai", race.name)
      .Set("GradeCD", std::string(1, race.grade))
      .Set("SyubetuCD", race.kind)
      .Set("KigoCD", race.symbol)
      .Set("JyuryoCD", race.weightType)
      .SetAt("JyokenCD", 4, race.condition)
      .Set("Kyori", race.distance)
      .Set("TrackCD", race.track)
      .Set("CourseKubunCD", race.course)
      .Set("TorokuTosu", race.count >= 0 ? race.count : static_cast<int>(race.nominees.size()));
  if (race.edition > 0) b.Set("Nkai", race.edition);
  if (!race.handiDate.empty()) b.Set("HandiDate", race.handiDate);
  for (size_t i = 0; i < race.nominees.size(); ++i) {
    const TkNominee& n = race.nominees[i];
    const int k = static_cast<int>(i);
    // The array index counts from 0 but the stored number from 1: the first nominee has k = 0 and
    // number 1.
    b.SetAt("TokuUmaNum", k, k + 1)
        .SetAt("TokuUmaKettoNum", k, n.pedigree)
        .SetAt("TokuUmaBamei", k, n.name)
        .SetAt("TokuUmaSexCD", k, std::string(1, n.sex))
        .SetAt("TokuUmaTozaiCD", k, 1)
        .SetAt("TokuUmaChokyosiCode", k, 1001)
        .SetAt("TokuUmaFutan", k, n.weight)
        .SetAt("TokuUmaKoryu", k, std::string(1, n.exchange));
  }
  EXPECT_TRUE(b.ok()) << b.error();
  return b.Take();
}

std::string TkLineOf(const TkRace& race) {
  const size_t count = race.count >= 0 ? static_cast<size_t>(race.count) : race.nominees.size();
  // The fixed part takes 655 bytes and a nominee 70, so three nominees end at 655 + 210 = 865. A
  // count given in the race decides the cut even when it differs from the nominees listed.
  return TkRecordOf(race).substr(0, 655 + 70 * count);
}

TkRace NamedRace(std::string raceId, std::string name) {
  TkRace r;
  r.raceId = std::move(raceId);
  r.name = std::move(name);
  return r;
}

TkNominee NumberedNominee(int n) {
  return {StrFormat("%10lld", 2021100000LL + n), SJ(u8"ゼルクホース") + std::to_string(n), '1', 550, '0'};
}

std::vector<TkRace> FixtureWeek() {
  const TkNominee arrow{"2020104001", SJ(u8"ゼルクアロー"), '1', 570, '0'};
  TkRace sat = NamedRace("2024060805030111", SJ(u8"青嵐特別"));
  sat.nominees = {arrow, {"2019104002", SJ(u8"アオバスター"), '2', 550, '0'},
                  {"2020104003", SJ(u8"ミドリノカゼ"), '3', 570, '1'}};
  TkRace kyoto = NamedRace("2024060808030111", SJ(u8"ゼルクステークス"));
  kyoto.grade = 'C';
  kyoto.weightType = 1;
  kyoto.condition = 999;
  kyoto.distance = 1800;
  kyoto.track = 24;
  kyoto.course = "  ";
  kyoto.handiDate = "20240603";
  kyoto.edition = 5;
  kyoto.nominees = {{"2020104001", SJ(u8"ゼルクアロー"), '1', 575, '0'},
                    {"0000000000", SJ(u8"ハヤテボーイ"), ' ', 540, '2'},
                    {"2021104005", SJ(u8"サクラノユメ"), ' ', 520, '0'}};
  TkRace sun = NamedRace("2024060905030211", SJ(u8"若葉特別"));
  sun.kind = 12;
  sun.weightType = 3;
  sun.condition = 10;
  sun.course = "C ";
  sun.nominees = {{"2020104001", SJ(u8"ゼルクアロー"), '1', 560, '0'},
                  {"2021104006", SJ(u8"ヒカリノミチ"), '2', 540, '0'}};
  // Storing order, the reverse of the window's: rows 0, 1 and 2 in the tests are sat, kyoto and
  // sun.
  return {sun, kyoto, sat};
}

std::string StoreTokuWeek(const std::vector<TkRace>& races) {
  devtools::JvRecordBuilder sk("SK");
  sk.Header('1', "20240101").Set("KettoNum", "2021104005").Set("BirthDate", "20210401").Set("SexCD", 1);
  EXPECT_TRUE(sk.ok()) << sk.error();
  EXPECT_TRUE(Vlm().EntJvSK(sk.Take()));
  for (const TkRace& r : races) EXPECT_TRUE(Vlm().EntJvTK(TkRecordOf(r))) << r.raceId;
  // Characters 2 to 7 of the race id are the day as yymmdd, 240609 for the fixture week. Only the
  // first race is looked up, so races of several weeks still give one name.
  return races.empty() ? std::string() : FindTokuFile(races.front().raceId.substr(2, 6));
}

}  // namespace zelq::test
