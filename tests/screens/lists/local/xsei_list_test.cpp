// The local results lists over stored LR and LU files: the chooser's
// racecourses, the months of a year, the items of one file with their marks,
// filters and winners, and the race id behind an item.
#include "screens/lists/local/xsei_list.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/cp932.h"
#include "foundation/data_paths.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "xsei_local_race_fixture.h"
#include "support/test_vlm.h"

namespace zelq {
namespace xsei_list_test {
namespace {

using test::LocalRaceSpec;
using test::LocalRunnerSpec;

// A stored horse name: its 18 bytes padded with full-width blanks.
std::string Padded(std::string name) {
  while (name.size() < 18) name += SJ(u8"　");
  return name;
}

class XseiListTest : public test::VlmTest {
 protected:
  TVLM& vlm() { return env_.vlm(); }
  // The items of one results file read with a filter.
  LocalRaceList Read(const std::string& raceId, int filter) {
    LocalRaceList list;
    EXPECT_TRUE(ReadNarResultFile(LocalRaceFilePath(raceId, 'R'), filter, list));
    return list;
  }
};

TEST_F(XseiListTest, ChooserLinesSumTheMonthsOfARacecourse) {
  // 大井 (44) in May and June, 川崎 (45) in May.
  for (int r = 1; r <= 10; ++r) {
    test::StoreLocalRace(vlm(), {.id = "20230503440302" + StrFormat("%2.2d", r)});
  }
  for (int r = 1; r <= 14; ++r) {
    test::StoreLocalRace(vlm(), {.id = "20230612440401" + StrFormat("%2.2d", r)});
  }
  test::StoreLocalRace(vlm(), {.id = "2023050545020101"});
  const std::vector<LocalPlaceCount> places = ListLocalPlaces(2023);
  ASSERT_EQ(places, (std::vector<LocalPlaceCount>{{44, 24}, {45, 1}}));
  EXPECT_EQ(LocalPlaceLine(places[0]), SJ(u8"大井    ( 24 レース)"));
  // A year without files: no line.
  EXPECT_TRUE(ListLocalPlaces(2022).empty());
  // The chooser's answer: nothing chosen, or outside the years, is refused.
  EXPECT_EQ(LocalPlaceYearTemplate(2023, 44), "2023010144010101");
  EXPECT_EQ(LocalPlaceYearTemplate(2023, 0), "");
  EXPECT_EQ(LocalPlaceYearTemplate(1980, 44), "");
  EXPECT_EQ(LocalPlaceYearTemplate(2025, 44), "");  // today is in 2024
}

TEST_F(XseiListTest, MonthsWithFilesAndNamesInEitherCase) {
  test::StoreLocalRace(vlm(), {.id = "2023030344030211"});
  test::StoreLocalRace(vlm(), {.id = "2023030344030212"});
  test::StoreLocalRace(vlm(), {.id = "2023051045010101"});
  // A file written by another program in lower case counts too.
  const std::filesystem::path upper = SjisToPath(LocalRaceFilePath("2023051045010101", 'R'));
  std::filesystem::rename(upper, upper.parent_path() / "lr20230545.dat");
  const std::vector<LocalMonthCount> months = ListLocalMonths(2023);
  ASSERT_EQ(months.size(), 2u);
  EXPECT_EQ(months[0].month, 3);
  EXPECT_EQ(months[0].races, 2);
  EXPECT_EQ(months[1].month, 5);
  EXPECT_EQ(LocalMonthText(months[0]), SJ(u8" 3月(  2 ﾚｰｽ)"));
  EXPECT_TRUE(FindLocalResultFiles(2023, 4).empty());
}

TEST_F(XseiListTest, MarksAndFiltersOfTheRaces) {
  struct Case {
    const char8_t* name;
    const char* grade;
    const char8_t* grademark;
    const char8_t* central;
    bool pass[5];
  };
  const Case cases[] = {
      {u8"東京大賞典", "A", u8"【G1】", u8"", {true, true, true, false, false}},
      {u8"報知オールスターカップ（ＳⅡ）", " ", u8"", u8"", {true, false, false, false, false}},
      {u8"ダイオライト記念（ＪｐｎＩＩ）ＧⅡ",
       " ",
       u8"【G2】",
       u8"",
       {true, true, true, false, false}},
      {u8"羽田盃", "D", u8"(重賞)", u8"", {true, true, false, false, false}},
      {u8"中央交流中央認定特別", " ", u8"", u8"【中央交流】", {true, false, false, true, false}},
      {u8"中央認定ルーキー", " ", u8"", u8"（中央認定）", {true, false, false, false, true}},
  };
  for (const Case& c : cases) {
    const std::string name = detail::SjisFromU8(c.name);
    EXPECT_EQ(LocalGradeMark(c.grade[0], name), detail::SjisFromU8(c.grademark)) << name;
    EXPECT_EQ(LocalCentralMark(name), detail::SjisFromU8(c.central)) << name;
    for (int f = 0; f < 5; ++f) {
      EXPECT_EQ(LocalFilterPasses(f, LocalGradeMark(c.grade[0], name), LocalCentralMark(name)),
                c.pass[f])
          << name << " filter " << f;
    }
  }
}

TEST_F(XseiListTest, ItemsOfAFileWithWinnersAndTheirRaceIds) {
  const std::string id = "2023050344030211";
  test::StoreLocalRace(vlm(), {.id = id,
                               .name = SJ(u8"東京湾カップ"),
                               .ryaku = SJ(u8"東京湾カップ"),
                               .grade = "D",
                               .distance = 1700});
  // A short name that ends in an opening bracket within its 20 bytes.
  test::StoreLocalRace(vlm(), {.id = "2023050344030210",
                               .name = SJ(u8"中央交流特別"),
                               .ryaku = SJ(u8"あああああああああ（")});
  // A dead heat: two winners of race 11.
  test::StoreLocalRunner(
      vlm(), {.id = id, .umaban = 3, .name = SJ(u8"イチバン"), .kakutei = 1, .prize = 1200});
  test::StoreLocalRunner(vlm(), {.id = id,
                                 .umaban = 5,
                                 .ketto = "2019100002",
                                 .name = SJ(u8"ニバン"),
                                 .kakutei = 1,
                                 .prize = 1100});
  test::StoreLocalRunner(vlm(), {.id = id, .umaban = 6, .ketto = "2019100003", .kakutei = 3});

  const LocalRaceList all = Read(id, 0);
  ASSERT_EQ(all.Count(), 2);
  // Sorted by text: race 10's name sorts before race 11's here by byte.
  const LocalRaceItem* r11 = all.at(0).number == 44030211 ? &all.at(0) : &all.at(1);
  const LocalRaceItem* r10 = r11 == &all.at(0) ? &all.at(1) : &all.at(0);
  const std::string head = SJ(u8"2023年 5月 3日  大井  ");
  const std::string r11Text = head +
                              StrFormat("%-20s %-6s %4dm%-12s", SJ(u8"東京湾カップ").c_str(),
                                        SJ(u8"(重賞)").c_str(), 1700, "") +
                              Padded(SJ(u8"イチバン")) + "  1200" + SJ(u8"万") +
                              Padded(SJ(u8"ニバン")) + "  1100" + SJ(u8"万");
  EXPECT_EQ(r11->text, r11Text);
  EXPECT_EQ(LocalRaceItemRaceId(*r11), id);
  // "（" in bytes 19-20 is cut; no winner line.
  EXPECT_EQ(r10->text,
            head + StrFormat("%-20s %-6s %4dm", SJ(u8"あああああああああ").c_str(), "", 1600) +
                SJ(u8"【中央交流】"));
  EXPECT_EQ(LocalRaceItemRaceId(*r10), "2023050344030210");

  // Filters 1 (graded) and 3 (交流) each keep one.
  ASSERT_EQ(Read(id, 1).Count(), 1);
  EXPECT_EQ(Read(id, 1).at(0).number, 44030211);
  ASSERT_EQ(Read(id, 3).Count(), 1);
  EXPECT_EQ(Read(id, 3).at(0).number, 44030210);
  EXPECT_EQ(Read(id, 4).Count(), 0);
}

TEST_F(XseiListTest, MissingRunnersFileListsTheRacesWithoutWinners) {
  const std::string id = "2023050344030211";
  test::StoreLocalRace(vlm(), {.id = id, .ryaku = SJ(u8"テスト")});
  const LocalRaceList list = Read(id, 0);
  ASSERT_EQ(list.Count(), 1);
  EXPECT_EQ(list.at(0).text.find(SJ(u8"万")), std::string::npos);
  // A missing results file reads nothing.
  LocalRaceList none;
  EXPECT_FALSE(ReadNarResultFile(LocalRaceFilePath("2023060344030211", 'R'), 0, none));
  EXPECT_EQ(none.Count(), 0);
}

}  // namespace
}  // namespace xsei_list_test
}  // namespace zelq
