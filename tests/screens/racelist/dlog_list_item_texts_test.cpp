// The formatted texts of all 253 list items over three rows of the three-day
// fixture store, written by hand from the item rules.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/tvlm.h"
#include "devtools/jv_record_builder.h"
#include "foundation/cp932.h"
#include "foundation/running_style.h"
#include "foundation/sjis_literal.h"
#include "screens/racelist/dlog_group_openers.h"
#include "screens/racelist/dlog_horse_group.h"
#include "screens/racelist/dlog_list_columns.h"
#include "screens/racelist/dlog_list_items.h"
#include "screens/racelist/output/dlog_list_item_output.h"
#include "screens/racelist/dlog_prev_runs.h"
#include "store/os_ud.h"
#include "userdata/check_horses.h"
#include "userdata/check_lists_names.h"
#include "userdata/course_groups.h"
#include "../../store/kc_fixtures.h"
#include "dlog_sum_fixture.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

// Checks the formatted texts of the list items against rows read from a small store, and the
// tables of item names, captions and widths. The base fixture stores people, runs and two horse
// records, loads the horses into a group and reads the previous runs, in that order, since later
// steps read what earlier ones stored. One test compares every item for three rows with a table;
// the tests of the derived fixture then change single fields of the first of these rows and look
// at the items concerned. Rows and previous runs are two vectors that share one index.
void StoreHorse(const std::string& ketto, const char8_t* name, const std::string& birth, int coat, const char8_t* breeder,
                const char8_t* owner, const char8_t* place, const char8_t* sire, const char8_t* dam,
                const char8_t* damSire) {
  devtools::JvRecordBuilder b("UM");
  b.Header('1', "20240101")
      .Set("KettoNum", ketto)
      .Set("BirthDate", birth)
      .Set("Bamei", detail::SjisFromU8(name))
      .Set("SexCD", 1)
      .Set("KeiroCD", coat)
      .Set("BreederName", detail::SjisFromU8(breeder))
      .Set("BanusiName", detail::SjisFromU8(owner))
      .Set("SanchiName", detail::SjisFromU8(place))
      .SetAt("Ketto3Bamei", 0, detail::SjisFromU8(sire))
      .SetAt("Ketto3Bamei", 1, detail::SjisFromU8(dam))
      .SetAt("Ketto3Bamei", 4, detail::SjisFromU8(damSire));
  // ASSERT leaves only this function, so the fixture's constructor goes on after a failure here;
  // the missing horse then shows up again in its own lookup checks.
  ASSERT_TRUE(b.ok()) << b.error();
  ASSERT_TRUE(Vlm().StoreUmaRecord(b.Take()));
}

class ListItemTextsTest : public ::testing::Test {
 protected:
  // Checks in here are EXPECT, because ASSERT returns from the function and cannot be used in a
  // constructor. A failed step is therefore reported and the setup still runs on to its end.
  ListItemTextsTest() {
    std::filesystem::create_directories(SjisToPath(Vlm().VelmorDir));
    // Jockey 1001 was born on 1 June (the day of the first row), 1002 and
    // the trainers on other days.
    const struct {
      int code;
      const char8_t* name;
      const char* birth;
      bool jockey;
    } kPeople[] = {{1001, u8"騎手一", "19900601", true}, {1002, u8"騎手二", "19950527", true},
                   {501, u8"調教師一", "19600105", false}, {502, u8"調教師二", "19700710", false}};
    for (const auto& p : kPeople) {
      test::KCPerson person;
      person.code = p.code;
      person.shortName = detail::SjisFromU8(p.name);
      person.birthDate = p.birth;
      // Jockeys and trainers are separate record kinds with separate store calls; the flag in the
      // table picks the pair.
      EXPECT_TRUE(p.jockey ? Vlm().EntJvKS(test::KSRecord(person)) : Vlm().EntJvCH(test::CHRecord(person)));
    }
    rows_ = test::StoreSumFixtureRows();
    StoreHorse("2020100001", u8"タリー１", "20200315", 1, u8"ゼルク牧場", u8"ゼルク商事", u8"日高町", u8"シアーズ", u8"ダムズ",
               u8"ダムシアー");
    StoreHorse("2020102002", u8"タリー２", "20200501", 2, u8"北野牧場", u8"北野一郎", u8"新冠町", u8"キタシアー", u8"キタダム",
               u8"キタボシ");
    // Horse keys are the ten-digit pedigree numbers without their first two digits, so 2020100001
    // is looked up as 20100001.
    for (const char* key : {"20100001", "20102002"}) {
      UmaIndexEntry found;
      InitUmaIndexEntry(found, key, 0);
      EXPECT_GE(Vlm().FindHorseByPedigreeNo(found), 0) << key;
      // The record is read back from the store and turned into a group entry, so the horse items
      // are tested on data that went through the real storing and parsing.
      std::string record;
      Vlm().ReadUmaRecord(found, record);
      TUList entry;
      EXPECT_TRUE(GroupEntryFromHorseRecord(record, found, entry)) << key;
      group_.UmaGroup.push_back(entry);
    }
    // Sorted once both entries are in, and only then marked as loaded.
    group_.SortUmaGroup();
    group_.GroupLoaded = true;
    StorePrevRunSource src;
    // The slots are filled from the rows first, then ReadPrevRuns puts the previous runs into zen_
    // under the same index as their rows.
    FillRunSlots(rows_, 0, src);
    ReadPrevRuns(rows_, 0, zen_, state_.zenLoaded, src, {});
    // The item state has its own loaded flag beside the one in the group; both are set here.
    state_.groupLoaded = true;
  }
  // An unknown key is reported as a test failure and gives index 0, so the caller can go on with a
  // row that exists as long as the list is not empty.
  size_t Find(const char* runnerKey) const {
    for (size_t i = 0; i < rows_.size(); ++i) {
      if (RunRunnerKey(rows_[i]) == runnerKey) return i;
    }
    ADD_FAILURE() << runnerKey;
    return 0;
  }
  std::string Text(int item, size_t i) {
    // The index counts from 0 and the last field from 1, so the first row is passed as 0 and 1.
    return ListItemFormattedText(ListItemOut{item, &rows_[i], &zen_[i], i, &state_, &source_, static_cast<int>(i) + 1});
  }
  test::TestVlm env_;
  std::vector<OS_UD> rows_, zen_;
  HorseGroup group_;
  // Members are built in the order they are declared, so group_ has to stay above source_, which
  // takes it in its initializer.
  GroupItemSource source_{group_};
  ListItemState state_;
};


// Row A: 2024-06-01 東京 R2, horse 1: the winner, with its previous run in
// 2024-03-01 中山 R2 (a jump race, also won) and a horse record. Row B:
// 2024-03-01 中山 R1, horse 2: passed the post first and was placed 3rd; its
// horse record is there, it has no previous run. Row C: the same race's
// horse 10, scratched, without previous run or horse record.
struct ItemTexts {
  int item;
  // Row A ran 2000 m in 94.6 s with a last 600 m of 34.1 s. Item 127 is 2000 / 94.6 = 21.14 m/s,
  // item 128 is 1400 / 60.5 = 23.14 for the part before, and item 129 is 600 / 34.1 = 17.60. Item
  // 249 is the mean time per 200 m, 94.6 / 10 = 9.46.
  const char8_t* a;
  // Row B ran 1200 m in 94.7 s, so 600 m took the first 60.5 s, which is item 73. Item 24 follows
  // as 60.5 / 34.2 x 100 - 50 = 126.9 and is held at 99.9; for row A the same sum gives 25.93 /
  // 34.1 x 100 - 50 = 26.0.
  const char8_t* b;
  // A scratched horse has no finish: item 20 shows dashes, item 190 shows 0.00.0, and items built
  // from the time are empty even though a last-3F time is stored.
  const char8_t* c;
};

// One entry per item number. Ages are taken on the race day: the jockey born on 1990-06-01 is
// already 34 on 2024-06-01 (item 236), and the horse born on 2020-03-15 is 1539 days old (item
// 165). Item 35 is whole weeks, 92 days giving 13. Item 199 is carried weight over body weight, 56
// / 480 = 11.7%. Leading blanks belong to the expected text, trailing ones are left out.
constexpr ItemTexts kItemTexts[] = {
    {0, u8"", u8"", u8""},
    {1, u8"240601", u8"240301", u8"240301"},
    {2, u8"3東1", u8"2中1", u8"2中1"},
    {3, u8" 2R", u8" 1R", u8" 1R"},
    {4, u8"ゼルク特・未", u8"ゼルク特・未", u8"ゼルク特・未"},
    {5, u8" タリー１", u8" タリー２", u8" タリー１０"},
    {6, u8"", u8"", u8""},
    {7, u8"牡4", u8"牡4", u8"牡4"},
    {8, u8"騎手一", u8"騎手二", u8"騎手二"},
    {9, u8" 56", u8" 56", u8" 56"},
    {10, u8"14", u8"10", u8"10"},
    {11, u8" 1", u8" 2", u8"10"},
    {12, u8"", u8"", u8""},
    {13, u8"", u8"", u8""},
    {14, u8" 1", u8" 2", u8""},
    {15, u8"１", u8"３", u8"消"},
    {16, u8"芝2000", u8"ダ1200", u8"ダ1200"},
    {17, u8"良", u8"良", u8"良"},
    {18, u8" 1500", u8"    0", u8"    0"},
    // Trainers 501 and 502 have other runners in each race.
    {19, u8"*(美)調教師一", u8"*(美)調教師二", u8"*(美)調教師一"},
    {20, u8"1346", u8"1347", u8"----"},
    {21, u8"-0.1", u8"-0.1", u8"----"},
    {22, u8"", u8"", u8""},
    {23, u8"34.1", u8"34.2", u8"35.0"},
    // A PCI of 99.9 never counts as a good run.
    {24, u8"26.0*", u8"99.9", u8""},
    {25, u8" 480", u8" 480", u8" 480"},
    {26, u8"   0", u8"", u8""},
    {27, u8"", u8"", u8""},
    {28, u8"   350", u8"(  2.0)", u8""},
    {29, u8"  150", u8"", u8""},
    {30, u8"", u8"", u8""},
    {31, u8"", u8"", u8""},
    {32, u8"", u8"", u8""},
    {33, u8"", u8"", u8""},
    {34, u8"", u8"", u8""},
    {35, u8" 13", u8"", u8""},
    {36, u8"240301", u8"", u8""},
    {37, u8"2中1", u8"", u8""},
    {38, u8" 2R", u8"", u8""},
    {39, u8"ゼルク特・未", u8"", u8""},
    {40, u8" 騎手一", u8"", u8""},
    {41, u8" 56", u8"", u8""},
    {42, u8" 8", u8"", u8""},
    {43, u8" 1", u8"", u8""},
    {44, u8" 1", u8"", u8""},
    {45, u8"１", u8"", u8""},
    {46, u8"芝3000", u8"", u8""},
    {47, u8"良", u8"", u8""},
    {48, u8"1346", u8"", u8""},
    {49, u8"-0.1", u8"", u8""},
    {50, u8"", u8"", u8""},
    {51, u8"34.1", u8"", u8""},
    {52, u8"", u8"", u8""},
    {53, u8" 480", u8"", u8""},
    {54, u8"", u8"", u8""},
    {55, u8"", u8"", u8""},
    {56, u8"", u8"", u8""},
    {57, u8"ゼルク商事", u8"北野一郎", u8""},
    {58, u8"ゼルク牧場", u8"北野牧場", u8""},
    {59, u8"シアーズ", u8"キタシアー", u8""},
    {60, u8"ダムシアー", u8"キタボシ", u8""},
    {61, u8"栗毛", u8"栃栗", u8""},
    {62, u8"2020. 3.15", u8"2020. 5. 1", u8""},
    {63, u8"", u8"", u8""},
    {64, u8"", u8"", u8""},
    {65, u8"", u8"", u8""},
    {66, u8"タリー１", u8"タリー２", u8"タリー１０"},
    {67, u8"騎手一", u8"騎手二", u8"騎手二"},
    {68, u8"調教師一", u8"調教師二", u8"調教師一"},
    {69, u8"騎手一", u8"", u8""},
    {70, u8" 晴", u8" 晴", u8" 晴"},
    {71, u8"芝2000", u8"ダ1200", u8"ダ1200"},
    {72, u8"   1.0", u8"   2.0", u8""},
    {73, u8" 25.93", u8" 60.50", u8""},
    {74, u8"", u8"", u8""},
    {75, u8"", u8"", u8""},
    {76, u8"", u8"", u8""},
    {77, u8"", u8"", u8""},
    {78, u8"", u8"", u8""},
    {79, u8"", u8"", u8""},
    {80, u8"", u8"", u8""},
    {81, u8"", u8"", u8""},
    {82, u8"", u8"", u8""},
    {83, u8"", u8"", u8""},
    {84, u8"", u8"", u8""},
    {85, u8"", u8"", u8""},
    {86, u8"", u8"", u8""},
    {87, u8"202406010503010201", u8"202403010602010102", u8"202403010602010110"},
    {88, u8"0524310201", u8"0624210102", u8"0624210110"},
    {89, u8"2020100001", u8"2020102002", u8"2020102010"},
    {90, u8" 01001", u8" 01002", u8" 01002"},
    {91, u8" 00501", u8" 00502", u8" 00501"},
    {92, u8"202403010602010201", u8"", u8""},
    {93, u8"0624210201", u8"", u8""},
    {94, u8" 01001", u8"", u8""},
    {95, u8" 1", u8" 2", u8"10"},
    {96, u8"", u8"", u8""},
    {97, u8"    1", u8"   45", u8"   52"},
    {98, u8" 1", u8" 3", u8" 0"},
    {99, u8" 1", u8" 1", u8" 0"},
    {100, u8" 0", u8" 0", u8" 1"},
    {101, u8" 1", u8" 1", u8" 5"},
    {102, u8" 0", u8" 1", u8" 1"},
    {103, u8"  7", u8"  7", u8"  7"},
    {104, u8"", u8"", u8""},
    {105, u8"13", u8"13", u8"13"},
    {106, u8" 3", u8" 3", u8" 3"},
    {107, u8" 00", u8" 00", u8" 00"},
    {108, u8" 2", u8"", u8""},
    {109, u8"  7", u8"", u8""},
    {110, u8"", u8"", u8""},
    {111, u8"13", u8"", u8""},
    {112, u8" 3", u8"", u8""},
    {113, u8" 1", u8"", u8""},
    {114, u8" 1", u8"", u8""},
    {115, u8" 0", u8"", u8""},
    {116, u8" 1", u8"", u8""},
    {117, u8"未勝利", u8"未勝利", u8"未勝利"},
    {118, u8"未勝利", u8"", u8""},
    {119, u8"", u8"", u8""},
    {120, u8"", u8"", u8""},
    {121, u8"３上", u8"３上", u8"３上"},
    {122, u8"", u8"", u8""},
    {123, u8"", u8"", u8""},
    {124, u8"", u8"", u8""},
    {125, u8"馬齢", u8"馬齢", u8"馬齢"},
    {126, u8"", u8"", u8""},
    {127, u8" 21.14", u8" 12.67", u8""},
    {128, u8" 23.14", u8"  9.92", u8""},
    {129, u8" 17.60", u8" 17.54", u8""},
    {130, u8"", u8"", u8""},
    {131, u8"", u8"", u8""},
    {132, u8"", u8"", u8""},
    {133, u8"", u8"", u8""},
    {134, u8"不明", u8"不明", u8""},
    {135, u8"不明", u8"", u8""},
    {136, u8"土", u8"金", u8"金"},
    {137, u8"", u8"", u8""},
    {138, u8"", u8"", u8""},
    {139, u8"2024. 6. 1", u8"2024. 3. 1", u8"2024. 3. 1"},
    {140, u8"2024060105030102", u8"2024030106020101", u8"2024030106020101"},
    {141, u8" 25.80", u8" 99.90", u8" 99.90"},
    {142, u8"", u8"", u8""},
    {143, u8"", u8"", u8""},
    {144, u8"", u8"", u8""},
    {145, u8"", u8"", u8""},
    {146, u8"", u8"", u8""},
    {147, u8"", u8"", u8""},
    {148, u8" 14", u8"  9", u8"  9"},
    {149, u8"  8", u8"", u8""},
    {150, u8"  0.0", u8"  0.0", u8""},
    {151, u8"", u8"", u8""},
    {152, u8"", u8"", u8""},
    {153, u8"", u8"", u8""},
    {154, u8"", u8"", u8""},
    {155, u8"", u8"", u8""},
    {156, u8"", u8"", u8""},
    {157, u8"", u8"", u8""},
    {158, u8"", u8"", u8""},
    {159, u8"", u8"", u8""},
    {160, u8"", u8"", u8""},
    {161, u8"", u8"", u8""},
    {162, u8"11", u8"23", u8"23"},
    // The course table knows no full gate of 中山's dirt 1200 m.
    {163, u8"18", u8"", u8""},
    {164, u8" 3", u8" 2", u8" 2"},
    {165, u8"1539日", u8"1400日", u8""},
    {166, u8"", u8"", u8""},
    {167, u8"51", u8"", u8""},
    {168, u8"馬齢", u8"", u8""},
    {169, u8"2024.6.1", u8"2024.3.1", u8"2024.3.1"},
    {170, u8"2024.3.1", u8"", u8""},
    {171, u8"15:40", u8"15:40", u8"15:40"},
    {172, u8"→", u8"→", u8"→"},
    {173, u8"←", u8"←", u8"←"},
    {174, u8"東京", u8"中山", u8"中山"},
    {175, u8"中山", u8"", u8""},
    {176, u8"", u8"", u8""},
    {177, u8"", u8"", u8""},
    {178, u8"", u8"", u8""},
    {179, u8"", u8"", u8""},
    {180, u8"", u8"", u8""},
    {181, u8"", u8"", u8""},
    {182, u8"", u8"", u8""},
    {183, u8"", u8"", u8""},
    {184, u8"", u8"", u8""},
    {185, u8"", u8"", u8""},
    {186, u8"", u8"", u8""},
    {187, u8"", u8"", u8""},
    {188, u8"", u8"", u8""},
    {189, u8"", u8"", u8""},
    {190, u8"1.34.6", u8"1.34.7", u8"0.00.0"},
    {191, u8"1.34.6", u8"", u8""},
    {192, u8"", u8"", u8""},
    {193, u8"", u8"", u8""},
    {194, u8"", u8"", u8""},
    {195, u8"", u8"", u8""},
    {196, u8"", u8"", u8""},
    {197, u8"", u8"", u8""},
    {198, u8"", u8"", u8""},
    {199, u8" 11.7%", u8" 11.7%", u8" 11.7%"},
    {200, u8"", u8"", u8""},
    {201, u8"", u8"", u8""},
    {202, u8"", u8"", u8""},
    {203, u8"", u8"", u8""},
    {204, u8"", u8"", u8""},
    {205, u8"", u8"", u8""},
    {206, u8" (未設定)", u8" (未設定)", u8" (未設定)"},
    {207, u8" (未設定)", u8" (未設定)", u8" (未設定)"},
    {208, u8" (未設定)", u8"", u8""},
    {209, u8"", u8"", u8""},
    {210, u8"", u8"", u8""},
    {211, u8"", u8"", u8""},
    {212, u8"", u8"", u8""},
    {213, u8"", u8"", u8""},
    {214, u8"", u8"", u8""},
    {215, u8"ダムズ", u8"キタダム", u8""},
    {216, u8"", u8"", u8""},
    {217, u8"", u8"", u8""},
    {218, u8"", u8"", u8""},
    {219, u8"", u8"", u8""},
    {220, u8"", u8"", u8" 取消"},
    {221, u8"", u8"", u8""},
    {222, u8"", u8"", u8""},
    {223, u8"", u8"", u8""},
    {224, u8"", u8"", u8""},
    {225, u8"", u8"", u8""},
    {226, u8"", u8"", u8""},
    {227, u8"", u8"", u8""},
    {228, u8"", u8"", u8""},
    {229, u8"", u8"", u8""},
    {230, u8"", u8"", u8""},
    {231, u8"", u8"", u8""},
    {232, u8"", u8"", u8""},
    {233, u8"", u8"", u8""},
    {234, u8"", u8"", u8""},
    {235, u8"", u8"", u8""},
    {236, u8"34歳", u8"28歳", u8"28歳"},
    {237, u8"64歳", u8"53歳", u8"64歳"},
    {238, u8"   1.0", u8"", u8""},
    {239, u8"", u8"", u8""},
    {240, u8"", u8"", u8""},
    {241, u8"", u8"", u8""},
    {242, u8"", u8"", u8""},
    {243, u8"", u8"", u8""},
    {244, u8"2024030106020102", u8"", u8""},
    {245, u8"", u8"", u8""},
    {246, u8"不明", u8"不明", u8""},
    {247, u8"不明", u8"", u8""},
    {248, u8"", u8"", u8""},
    {249, u8"  9.46", u8" 15.78", u8""},
    {250, u8"  6.31", u8"", u8""},
    {251, u8" -1.0", u8" -1.0", u8" -1.0"},
    {252, u8"日高町", u8"新冠町", u8""},
};

// The texts as UTF-8 without the blanks that pad them on the right (the
// output pads every text to its column anyway).
std::string Shown(const std::string& sjis) {
  // Converted first because in UTF-8 the three bytes of a full-width blank can only match a whole
  // character, whereas in Shift_JIS its two bytes could also be the end of one character and the
  // start of the next.
  std::string t = SjisToUtf8(sjis);
  const std::string full = "\xE3\x80\x80";
  // The loop takes off one blank per round, so half-width and full-width blanks may be mixed in
  // any order. An empty text falls through to the break. Blanks on the left stay, which keeps the
  // right alignment under test.
  for (;;) {
    if (!t.empty() && t.back() == ' ') t.pop_back();
    else if (t.size() >= 3 && t.compare(t.size() - 3, 3, full) == 0) t.resize(t.size() - 3);
    else break;
  }
  return t;
}

TEST_F(ListItemTextsTest, EveryItemOverThreeRows) {
  // Ties the table to the item count: a new item needs an entry above before the comparison runs
  // at all.
  ASSERT_EQ(std::size(kItemTexts), static_cast<size_t>(kListItemCount));
  const size_t rows[] = {Find("0524310201"), Find("0624210102"), Find("0624210110")};
  // The table relies on row A having a loaded previous run and on B and C having none. Checked up
  // front, a broken store setup shows as such and not as dozens of wrong texts.
  ASSERT_EQ(zen_[rows[0]].OSStatus, kRunLoaded);
  ASSERT_NE(zen_[rows[1]].OSStatus, kRunLoaded);
  ASSERT_NE(zen_[rows[2]].OSStatus, kRunLoaded);
  for (const ItemTexts& t : kItemTexts) {
    const char8_t* expected[] = {t.a, t.b, t.c};
    for (int k = 0; k < 3; ++k) {
      // The expected texts are UTF-8 literals of type char8_t; the cast only changes the pointer
      // type so that they compare with the UTF-8 string from Shown.
      EXPECT_EQ(Shown(Text(t.item, rows[k])), reinterpret_cast<const char*>(expected[k]))
          << "item " << t.item << " row " << "ABC"[k];
    }
  }
}

// Single rules on copies of row A (the winner with its previous run and
// horse record).
class ListItemCasesTest : public ListItemTextsTest {
 protected:
  // The base fixture has filled rows_ by the time at_ is initialised, so Find can search it.
  // googletest builds a new fixture for each test, so changes made through row() and prev() do not
  // reach the next one.
  ListItemCasesTest() : at_(Find("0524310201")) {}
  std::string Of(int item) { return Text(item, at_); }
  OS_UD& row() { return rows_[at_]; }
  OS_UD& prev() { return zen_[at_]; }
  size_t at_;
};

// A corner of 0 was not recorded. Item 22 leaves it out and starts with the next corner, while
// item 209 puts three blanks in its place so that the later corners stay in their columns.
TEST_F(ListItemCasesTest, CornersOddsAndPopularity) {
  row().OSCorner1 = 0;
  row().OSCorner2 = 5;
  row().OSCorner3 = 4;
  row().OSCorner4 = 3;
  EXPECT_EQ(Of(22), " 5- 4- 3");
  EXPECT_EQ(Of(209), "    5- 4- 3");
  // Row A has a win payout of 350, which item 28 would show; with the payout at 0 it falls back to
  // the odds, in brackets.
  row().OSPayTan = 0;
  row().OSTanOdds = 3.4;
  EXPECT_EQ(Of(28), "(  3.4)");
  row().OSNinki = 0;
  EXPECT_EQ(Of(14), "");
}

// Item 251 is the carried weight minus the standard one. The field holds tenths of a kilogram, so
// 580 - 570 = 10 is written as +1.0, and equal weights give 0.0 without a sign.
TEST_F(ListItemCasesTest, AgeWeightDifference) {
  // The standard weight of a four-year-old colt over 2000 m in June is 57 kg.
  const struct {
    int futan;
    const char* text;
  } kCases[] = {{580, " +1.0"}, {570, "  0.0"}, {560, " -1.0"}};
  for (const auto& c : kCases) {
    row().OSFutan = static_cast<uint16_t>(c.futan);
    EXPECT_EQ(Of(251), c.text) << c.futan;
  }
}

// -991 is a marker for an unknown interval and must not be printed as weeks; an ordinary negative
// value such as -5 is kept.
TEST_F(ListItemCasesTest, IntervalWithoutAKnownValueIsZero) {
  row().OSKankaku = -991;
  EXPECT_EQ(Of(35), "  0");
  row().OSKankaku = -5;
  EXPECT_EQ(Of(35), " -5");
}

TEST_F(ListItemCasesTest, ExternalIndex) {
  row().OSIndexValue = 1234;
  row().OSIndexRank = 2;
  row().OSIndexGap = 1300;
  EXPECT_EQ(Of(63), "");  // no index loaded
  EXPECT_EQ(Of(64), "");
  EXPECT_EQ(Of(65), "");
  // Up to here the row's index fields were filled but ignored; the kind in the shared state is
  // what switches the three items on.
  state_.extIndexKind = 1;
  EXPECT_EQ(Of(63), "  1234");
  EXPECT_EQ(Of(64), SJ(u8" 2位"));
  // Gap field minus index value: 1300 - 1234 = 66, padded to five characters.
  EXPECT_EQ(Of(65), "   66");
  // -999996 in the value empties all three items, the rank included. In the gap field the same
  // number means that there is nothing to subtract from, so item 65 is empty.
  row().OSIndexValue = -999996;
  for (const int item : {63, 64, 65}) EXPECT_EQ(Of(item), "") << item;
  row().OSIndexValue = 1234;
  row().OSIndexGap = -999996;
  EXPECT_EQ(Of(65), "");
}

// A last-3F time or body weight of 999 is the store's "none".
TEST_F(ListItemCasesTest, NoneValuesLeaveTheirItemsEmpty) {
  for (const int none : {0, 999}) {
    OS_UD& r = row();
    r.OSAgari = static_cast<uint16_t>(none);
    r.OSBataiju = static_cast<uint16_t>(none);
    // Items 23 and 25 show the two fields themselves. Items 73, 128 and 129 are worked out from
    // the last-3F time and item 199 from the body weight, so they must be empty too and not be
    // computed with 0 or 999.
    for (const int item : {23, 25, 73, 128, 129, 199}) EXPECT_EQ(Of(item), "") << item << " " << none;
    // The previous run on the flat.
    prev().OSCourseFlags = 0;
    prev().OSAgari = 341;
    // 605 is the previous time of 94.6 s less the last 34.1 s, in tenths, and 2400 the 3000 m less
    // the last 600. The sum scales the earlier part of the race to 600 m.
    EXPECT_EQ(Of(119), " 15.12");  // 605 x 60 / 2400 = 15.125
    // Set after the good value was checked, so the empty text can only come from the missing time;
    // the next round puts 341 back.
    prev().OSAgari = static_cast<uint16_t>(none);
    EXPECT_EQ(Of(119), "") << none;
  }
}

TEST_F(ListItemCasesTest, PreviousRunItemsNeedALoadedEntry) {
  // This count sits in the row itself, not in the previous run, yet item 243 is in the
  // previous-run set and has to vanish with the others below. Item 35 is the same kind of case.
  row().OSRunsSinceRest = 3;
  EXPECT_EQ(Of(243), SJ(u8" 3戦"));
  EXPECT_EQ(Of(35), " 13");
  // Switched on so that the emptiness below is shown to hold in developer mode as well.
  state_.developerMode = true;
  // Five states without a loaded run. The other fields of the entry still hold the real previous
  // run, so an item that skipped the status check would print them.
  for (const uint8_t status : {kRunNotLoaded, kRunReload, kRunReloadFailed, kRunNoRunFirst, kRunRaceMissing}) {
    prev().OSStatus = status;
    for (const int item : PrevRunItems()) EXPECT_EQ(Of(item), "") << item << " status " << int{status};
    // CSV keeps the field count, HTML writes a blank cell.
    ListItemOut out{40, &row(), &prev(), at_, &state_, &source_, 1};
    // Item 40 takes up two CSV columns, so its empty form is a lone separator; without it the
    // later columns of the line would shift.
    EXPECT_EQ(ListItemCsvText(out, ","), ",") << int{status};
    out.item = 36;
    ListHtmlRow html;
    AppendListItemHtml(out, html);
    EXPECT_EQ(html.line.bytes(), SJ(u8"<TD>　</TD>")) << int{status};
  }
}

TEST_F(ListItemCasesTest, AlwaysEmptyAndWithoutFullGate) {
  // Item 235 is the border line between columns and has no text of its own.
  EXPECT_EQ(Of(235), "");
  // Item 163 is looked up by course; for a distance the course table does not have, it is empty.
  row().OSKyori = 1234;  // no course of that length
  EXPECT_EQ(Of(163), "");
}

// The items the grid draws as a badge or with its own hints.
TEST_F(ListItemCasesTest, CheckTypesAndFlagsAsText) {
  Vlm().Mark.CheckTypes = SJ(u8"◎○▲");
  // Type numbers start at 0, so type 1 picks the second character of the marks set above.
  ASSERT_TRUE(CheckHorses().AddCheckHorse("20100001", 1));
  EXPECT_EQ(Of(6), SJ(u8"○"));
  // A listed sire without a type title: "Type " and the type number.
  ASSERT_TRUE(CheckSires().Add(SJ(u8"シアーズ"), 4));
  // The type is stored from 0 and shown from 1, so 4 becomes 05. The CSV form has no blank before
  // the bracket.
  EXPECT_EQ(Of(84), "Type [05]");
  EXPECT_EQ(ListItemCsvText(ListItemOut{84, &row(), &prev(), at_, &state_, &source_, 1}, ","), "Type[05]");
  EXPECT_EQ(Of(85), "");
  const struct {
    int flag;
    const char8_t* text;
  } kFlags[] = {{0, u8" (未設定)"}, {5, u8"[騎Type05]"}, {13, u8"  (異常)"}};
  // Jockey 1001 rode both the row's race and the previous one, so a single flag drives items 206
  // and 208. 0 means unset, and 13 is outside the valid types and gives the word for abnormal.
  for (const auto& f : kFlags) {
    Vlm().SetKisiCheckFlag(1001, f.flag);
    EXPECT_EQ(Of(206), detail::SjisFromU8(f.text)) << f.flag;
    EXPECT_EQ(Of(208), detail::SjisFromU8(f.text)) << f.flag;
  }
}

TEST_F(ListItemCasesTest, CornerCountAndCorrectedTimes) {
  row().OSCourseFlags = 2;  // a jump race counts no corners
  EXPECT_EQ(Of(164), "");
  // Base time 96.0 s against 94.6 s: 96.0 - 94.6 + 10.0 s, in tenths.
  prev().OSStx = 960;
  EXPECT_EQ(Of(229), "114");
}

// The grid draws the course groups' labels; the written list names the
// first group's mark and its name.
TEST_F(ListItemCasesTest, CourseGroupsOfTheCourse) {
  // An ofstream does not create folders, so the config folder has to be there before the file is
  // opened.
  std::filesystem::create_directories(env_.dir() / "config");
  // The stream is a temporary, closed at the end of the statement, so the file is complete when
  // LoadCourseGroups reads it. Binary mode keeps the written line ends as they are.
  std::ofstream(env_.dir() / "config" / "CourseGroup.Lst", std::ios::binary)
      << "@G,G003,mile,0AMILE\r\n@G,G001,middle,05MID \r\n"
         "@T,G001052000110000000000000000\r\n@T,G003052000110000000000000000\r\n";
  LoadCourseGroups();
  EXPECT_EQ(Of(211), "MILE");
  // The number in brackets counts the groups of the course, the name is that of the first one and
  // the rest says that there is 1 more. The group mile comes first although its @T line is the
  // second.
  EXPECT_EQ(Of(212), SJ(u8"[2]mile,他1件"));
  EXPECT_EQ(Of(213), "");  // 中山's jump course is in no group
}

TEST(ListItemTables, NamesCaptionsWidthsAndSets) {
  test::TestVlm env;
  // 253 is one past the last real item and has a name but no caption; from 254 on a name is empty
  // as well.
  EXPECT_EQ(ListItemName(253), SJ(u8"レース項目"));
  EXPECT_EQ(ListItemName(252), SJ(u8"産地"));
  EXPECT_EQ(ListItemName(254), "");
  EXPECT_EQ(ListItemCaption(5), SJ(u8" 馬名"));
  EXPECT_EQ(ListItemCaption(235), SJ(u8"|(境界線)"));
  EXPECT_EQ(ListItemCaption(253), "");
  EXPECT_EQ(ListItemWidth(235), 1);
  EXPECT_EQ(ListItemWidth(141), 6);
  const auto& prevItems = PrevRunItems();
  EXPECT_EQ(prevItems.size(), 83u);
  // The numbers are the edges of the ranges: 35 to 56 and 243 to 250 have their outer neighbours
  // 34, 57, 242 and 251 in the list of items that must not belong.
  for (const int item : {35, 56, 69, 243, 250}) EXPECT_TRUE(IsPrevRunItem(item)) << item;
  for (const int item : {0, 34, 57, 242, 251, 252}) EXPECT_FALSE(IsPrevRunItem(item)) << item;
  // Both name lists use the same style index with different wording, so index 2 has one name in
  // the first and another in the second.
  EXPECT_EQ(RunStyleNames()[2], SJ(u8"差し"));
  EXPECT_EQ(RunStyleNames2()[2], SJ(u8"中団"));
  EXPECT_EQ(RunStyleNames2()[4], SJ(u8"ﾏｸﾘ"));
}

}  // namespace
}  // namespace zelq
