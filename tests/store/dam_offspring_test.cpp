/*
 * Checks ListDamOffspring, which lists a dam's other foals by earnings, and the look window of the
 * file cache. The fixture stores a small family through StoreUmaRecord before each of its tests,
 * and the tests vary the result format, the limit, the year range and the extended search. The
 * cache test stands apart with its own environment and changes a file directly on disk.
 */
#include "store/dam_offspring.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/tvlm.h"
#include "foundation/cp932.h"
#include "store/uma_file_cache.h"
#include "support/temp_dir.h"
#include "devtools/jv_record_builder.h"
#include "foundation/sjis_literal.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

// Fills the store with one dam's foals, plus a foal of another mare that must stay out of the
// lists.
class DamOffspringTest : public test::VlmTest {
 protected:
  // A horse of the dam with its earned and main prize money (10,000 yen) and
  // its 1st, 2nd and 3rd places.
  void Horse(std::string ketto, std::string name, char sex, int dam, int secondDam, int earned,
             int main, int first, int second, int third) {
    // Entry 1 of the breeding numbers is the dam and entry 5 her own dam. Money is stored times
    // 100, so 1234 goes in as 123400.
    devtools::JvRecordBuilder b("UM");
    b.Header('1', "20240101").Set("KettoNum", ketto).Set("Bamei", name);
    b.Set("SexCD", sex - '0');
    b.SetAt("Ketto3HansyokuNum", 1, dam).SetAt("Ketto3HansyokuNum", 5, secondDam);
    b.Set("RuikeiSyutokuHeichi", static_cast<int64_t>(earned) * 100);
    b.Set("RuikeiHonsyoHeiti", static_cast<int64_t>(main) * 100);
    b.SetAt("ChakuSogo", 0, first).SetAt("ChakuSogo", 1, second).SetAt("ChakuSogo", 2, third);
    // A failed ASSERT here returns from Horse only; the calling test still runs on.
    ASSERT_TRUE(b.ok()) << b.error();
    ASSERT_TRUE(env_.vlm().StoreUmaRecord(b.Take()));
  }
  void SetUp() override {
    Horse("2019100001", SJ(u8"アルファ"), '1', 1000001, 2000002, 1234, 1547, 3, 1, 0);
    Horse("2020100002", SJ(u8"ベータ"), '1', 1000001, 2000002, 5678, 6089, 12, 2, 1);
    Horse("2021100003", SJ(u8"ガンマ"), '2', 1000001, 2000002, 100, 100, 0, 0, 0);
    // This is the horse the searches are made for. It earns the most, so it would head each list
    // if it were not left out.
    Horse("2022100004", SJ(u8"デルタ"), '1', 1000001, 2000002, 9999, 9999, 9, 0, 0);
    // Same second dam but another dam: sharing only the second dam is not enough.
    Horse("2020100005", SJ(u8"ヨソ"), '1', 1000009, 2000002, 8888, 8888, 1, 0, 0);
  }
};

TEST_F(DamOffspringTest, BestEarnersFirstWithoutTheHorseItself) {
  EXPECT_EQ(ListDamOffspring(1000001, 0, "22100004", 0, 10, 2024, 2015),
            "20100002" "19100001" "21100003");
  // The limit cuts after sorting: with 2, the earners of 5678 and 1234 stay and the one of 100
  // drops out. Next, the range 2020 to 2020 leaves one foal, and dam 0 gives an empty list.
  EXPECT_EQ(ListDamOffspring(1000001, 0, "22100004", 0, 2, 2024, 2015), "20100002" "19100001");
  EXPECT_EQ(ListDamOffspring(1000001, 0, "22100004", 0, 10, 2020, 2020), "20100002");
  EXPECT_EQ(ListDamOffspring(0, 0, "22100004", 0, 10, 2024, 2015), "");
}

// Format 1 puts the number of first places in brackets, 0 included, and ends each name with a
// comma.
TEST_F(DamOffspringTest, NamesShowTheirWinsNotPrizeDigits) {
  EXPECT_EQ(ListDamOffspring(1000001, 0, "22100004", 1, 10, 2024, 2015),
            SJ(u8"ベータ(12),アルファ(3),ガンマ(0),"));
}

// Format 2 starts with eight digits of earned money and two of wins, so 5678 and 12 become
// "00005678" and "12". The limit of 1 keeps only the best earner.
TEST_F(DamOffspringTest, WholeLines) {
  const std::string lines = ListDamOffspring(1000001, 0, "22100004", 2, 1, 2024, 2015);
  EXPECT_EQ(lines, "00005678" "12" "00006089" "02" "01" "000" "1" "20100002" +
                       SJ(u8"ベータ　　　　　　") + "\r\n");  // the name field as stored
}

// A breeding mare with her birth year.
std::string Mare(int number, int birthYear) {
  // The mares made here differ only in number and birth year.
  devtools::JvRecordBuilder b("HN");
  b.Header('1', "20240501").Set("HansyokuNum", number).Set("Bamei", SJ(u8"ハハ"));
  b.Set("BirthYear", birthYear).Set("SexCD", 2);
  EXPECT_TRUE(b.ok()) << b.error();
  return b.Take();
}

TEST_F(DamOffspringTest, TheSameMareUnderAnotherNumberWithTheExtendedSearch) {
  // Dam 1000001 born 2010; 1000007 is the same mare (same dam, same year),
  // 1000008 a sister born 2011; 1000009 a mare without a record.
  ASSERT_TRUE(env_.vlm().EntJvHN(Mare(1000001, 2010)));
  // The birth year decides: 1000007 matches 2010, while 1000008 does not.
  ASSERT_TRUE(env_.vlm().EntJvHN(Mare(1000007, 2010)));
  ASSERT_TRUE(env_.vlm().EntJvHN(Mare(1000008, 2011)));
  // Its 500 belongs between 1234 and 100. The next foal's 700 would place it ahead of this one if
  // its dam were wrongly matched.
  Horse("2018100006", SJ(u8"オナジハハ"), '1', 1000007, 2000002, 500, 500, 1, 0, 0);
  Horse("2017100007", SJ(u8"イモウトノコ"), '1', 1000008, 2000002, 700, 700, 1, 0, 0);
  const std::string plain = "20100002" "19100001" "21100003";
  // Flag 67 switches the extended search; the same call is made with it off and on.
  env_.vlm().DenmaMain.WindowFlag.SetOn(67, false);
  EXPECT_EQ(ListDamOffspring(1000001, 2000002, "22100004", 0, 10, 2024, 2015), plain);
  env_.vlm().DenmaMain.WindowFlag.SetOn(67, true);
  EXPECT_EQ(ListDamOffspring(1000001, 2000002, "22100004", 0, 10, 2024, 2015),
            "20100002" "19100001" "18100006" "21100003");
  EXPECT_EQ(ListDamOffspring(1000001, 0, "22100004", 0, 10, 2024, 2015), plain);  // no second dam given
}

TEST_F(DamOffspringTest, AHorseStoredBetweenTwoSearchesIsFound) {
  // The first search gives the store a chance to hold on to file contents, which must not hide the
  // horse stored next. Its 7000 then puts it ahead of 5678.
  EXPECT_EQ(ListDamOffspring(1000001, 0, "22100004", 0, 10, 2024, 2015), "20100002" "19100001" "21100003");
  Horse("2023100008", SJ(u8"イプシロン"), '2', 1000001, 2000002, 7000, 7000, 5, 0, 0);
  EXPECT_EQ(ListDamOffspring(1000001, 0, "22100004", 0, 10, 2024, 2015),
            "23100008" "20100002" "19100001" "21100003");
}

// Inside a look window a held copy is taken without another look at the
// disk; after it, a change behind the store's back shows again.
TEST(UmaFileLookWindow, AFileIsLookedAtOncePerWindow) {
  test::TestVlm env;
  StoreState& vlm = env.vlm();
  const std::filesystem::path file = env.dir() / "DATA" / "KEYS.IDX";
  std::filesystem::create_directories(file.parent_path());
  test::WriteAll(file, "AAAABBBB");
  const std::string name = PathToSjis(file);
  // Copies the bytes out, so no pointer into the cache outlives the call; "(none)" tells a null
  // result from an empty file.
  const auto held = [&] {
    IoStatus status;
    const UmaFileCache::File* f = vlm.UmaFiles().Get(UmaFileCache::Kind::kKeyedIndex, name, &status, 4);
    return f ? std::string(f->bytes()) : std::string("(none)");
  };
  {
    // The window ends with this block, so the call after the brace has to see the new bytes.
    const UmaFileCache::LookWindow window(vlm.UmaFiles());
    EXPECT_EQ(held(), "AAAABBBB");
    test::WriteAll(file, "CCCCDDDDEEEE");
    EXPECT_EQ(held(), "AAAABBBB");
  }
  EXPECT_EQ(held(), "CCCCDDDDEEEE");
}

}  // namespace
}  // namespace zelq
