/*
 * Checks how the list of young sires is counted, named, saved and loaded, using horses stored
 * through the normal record path. A line reads total, 2-year-olds, 3-year-olds, sire number, with
 * the sire's name behind the last comma once one is set. The tests either build the list from
 * stored horses or assign its lines directly, then look at the same YoungSireList that the name
 * calls and the save work on.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/tvlm.h"
#include "breeding_fixtures.h"
#include "foundation/sjis_literal.h"

namespace zelq {
namespace {

using test::UmWithSire;

class YoungSireListTest : public test::StoreFixture {
 protected:
  // Horses of the sire born in `year`, serials from `first`.
  void Foals(int sire, int year, int count, int first, int sex = 1) {
    // The key is the two-digit birth year and a six-digit serial, so year 2022 with first 1 gives
    // 22000001. Calls for the same year need serial ranges that don't overlap. A failed ASSERT
    // leaves only this helper; the calling test goes on.
    for (int i = 0; i < count; ++i) {
      char key[16];
      std::snprintf(key, sizeof key, "%02d%06d", year % 100, first + i);
      ASSERT_TRUE(vlm().StoreUmaRecord(UmWithSire(key, sex, sire))) << key;
    }
  }
  std::filesystem::path ListFile() const { return Data("KT_DATA/KTList2024.IDX"); }
};

TEST_F(YoungSireListTest, CountsSiresOfHorsesAgedTwoToSix) {
  // Today is in 2024: ages 2 to 6 are the births of 2022 down to 2018.
  Foals(10000001, 2022, 2, 1);
  Foals(10000001, 2021, 1, 10, 2);
  Foals(10000001, 2018, 2, 20);
  Foals(10000001, 2017, 3, 30);     // aged 7: not counted
  Foals(10000002, 2019, 4, 40);     // four 5-year-olds alone: no line
  Foals(10000003, 2021, 1, 50, 2);  // one 3-year-old is enough
  vlm().BuildYoungSireList();
  // Sire 10000001 has 2 + 1 + 2 = 5 horses within the ages, 2 of them aged two and 1 aged three.
  // The lines are not in order of sire number.
  EXPECT_EQ(vlm().YoungSireList,
            (std::vector<std::string>{"0001,000,001,10000003,", "0005,002,001,10000001,"}));
  EXPECT_TRUE(vlm().HasYoungSireEntry(10000001));
  EXPECT_FALSE(vlm().HasYoungSireEntry(10000002));
}

TEST_F(YoungSireListTest, NamesAreStoredBehindTheLineAndSurviveASave) {
  vlm().YoungSireList = {"0005,002,001,10000001,", "0009,003,003,10000002,"};
  bool noName = false;
  // An empty name has two causes, told apart by the flag: true when the line exists without a
  // name, false when the sire has no line.
  EXPECT_EQ(vlm().GetYoungSireName(10000001, &noName), "");
  EXPECT_TRUE(noName);
  // The full-width space at the end is gone when the name is read back.
  vlm().SetYoungSireName(10000001, SJ(u8"ゼルクオウ　"));
  vlm().SetYoungSireName(10000009, SJ(u8"ナシ"));  // no line: nothing happens
  EXPECT_EQ(vlm().GetYoungSireName(10000001, &noName), SJ(u8"ゼルクオウ"));
  EXPECT_FALSE(noName);
  EXPECT_EQ(vlm().GetYoungSireName(10000009, &noName), "");
  EXPECT_FALSE(noName);
  EXPECT_FALSE(vlm().HasYoungSireEntry(10000009));

  // Without this folder the save would still answer true but write nothing.
  std::filesystem::create_directories(Data("KT_DATA"));
  ASSERT_TRUE(vlm().SaveYoungSireList());
  // No horses are stored in this test, so the two lines can only come back from the file.
  vlm().YoungSireList.clear();
  vlm().LoadYoungSireList();
  ASSERT_EQ(vlm().YoungSireList.size(), 2u);
  EXPECT_EQ(vlm().GetYoungSireName(10000001, nullptr), SJ(u8"ゼルクオウ"));
  // The line takes 22 bytes; the 23rd is the first Shift-JIS byte of the name.
  EXPECT_EQ(ReadAll(ListFile()).substr(0, 23), "0005,002,001,10000001,\x83");
}

TEST_F(YoungSireListTest, LoadBuildsWhenTheYearHasNoListAndSaveNeedsTheFolder) {
  Foals(10000001, 2021, 1, 1);
  vlm().LoadYoungSireList();
  EXPECT_EQ(vlm().YoungSireList, std::vector<std::string>{"0001,000,001,10000001,"});
  std::filesystem::remove_all(Data("KT_DATA"));
  EXPECT_TRUE(vlm().SaveYoungSireList());
  EXPECT_FALSE(std::filesystem::exists(ListFile()));
}

TEST_F(YoungSireListTest, AStallionLookupNeverRewritesTheList) {
  test::HnHorse h;
  h.number = 10000001;
  h.name = SJ(u8"ゼルクオウ");
  ASSERT_TRUE(vlm().EntJvHN(test::HnRecord(h)));
  vlm().YoungSireList = {"0005,002,001,10000001,"};
  // The line has no name yet, and the lookup must not add the one it finds.
  EXPECT_EQ(vlm().GetHanshokuName(10000001, 1).size(), 36u);
  EXPECT_EQ(vlm().YoungSireList, std::vector<std::string>{"0005,002,001,10000001,"});
  // A stored name is what the lookup gives.
  vlm().SetYoungSireName(10000001, SJ(u8"ゼルク王"));
  EXPECT_EQ(vlm().GetHanshokuName(10000001, 1), SJ(u8"ゼルク王"));
}

}  // namespace
}  // namespace zelq
