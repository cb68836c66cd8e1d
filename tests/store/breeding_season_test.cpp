/*
 * Sends the owner, breeder, breeding-horse and foal records of a generated season through
 * DispatchRecord and looks each one up right after it is stored. The file's kind picks the lookup,
 * and the key for it is cut from the raw record at fixed offsets counted from 0. Two counters
 * prove at the end that the loop had enough to check.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/tvlm.h"
#include "breeding_fixtures.h"
#include "devtools/season_generator.h"
#include "foundation/record_fields.h"
#include "foundation/width_convert.h"

namespace zelq {
namespace {

using BreedingSeasonTest = test::StoreFixture;

// A small generated season's owners, breeders, breeding horses and foals,
// stored and found again through every lookup.
TEST_F(BreedingSeasonTest, GeneratedSeasonIsStoredAndFoundAgain) {
  const devtools::GeneratedSeason season = devtools::GenerateSeason(2024, {1, true});
  ASSERT_EQ(season.problem, "");
  int checked = 0;
  int searched = 0;
  for (const devtools::JvDataFile& f : season.files) {
    if (f.kind != "BN" && f.kind != "BR" && f.kind != "HN" && f.kind != "SK") continue;
    devtools::ForEachRecord(f, [&](std::string_view r) {
      SCOPED_TRACE(std::string(r.substr(0, 21)));
      // A failed ASSERT leaves only this call of the lambda, not the whole test.
      ASSERT_TRUE(vlm().DispatchRecord(r) == 1);
      ++checked;
      if (f.kind == "BN") {
        EXPECT_EQ(vlm().GetOwnerRecord(FieldToInt(r, 11, 6)), r);
      } else if (f.kind == "BR") {
        EXPECT_EQ(vlm().GetBreederRecord(FieldToInt(r, 11, 6)), r);
      } else if (f.kind == "HN") {
        const int kind = FieldToInt(r, 198, 1);
        EXPECT_EQ(vlm().GetHanshokuRecord(FieldToInt(r, 11, 8), kind), r.substr(0, 243));
        const std::string name = ZenkakuFieldText(FieldView(r, 38, 36), 36);
        // Names of three bytes or fewer are not searched.
        if (kind == 2 && name.size() > 3) {
          ++searched;
          // Only the name is compared, since another mare could share both the name and the four
          // digits passed with it.
          const std::string found = vlm().FindHanshokuByName(name, 2, FieldToInt(r, 194, 4));
          EXPECT_EQ(ZenkakuFieldText(FieldView(found, 38, 36), 36), name);
        }
      } else {
        // Offset 13 skips the century of the ten-digit number at 11, leaving the eight-digit key.
        const std::string key(FieldView(r, 13, 8));
        EXPECT_EQ(vlm().FindSankuRecord(key), r.substr(0, 176));
        const int sex = r[29] == '2' ? 2 : 1;
        // The 16 bytes at 64 hold two eight-digit parent numbers; the sire's list below takes just
        // the first.
        EXPECT_GE(vlm().FindSankuByParents(key, FieldView(r, 64, 16), sex), 0);
        EXPECT_NE(vlm().ListSankuBySire(key, FieldView(r, 64, 8), sex).find(key),
                  std::string::npos);
      }
    });
  }
  // Without these bounds, a season with no matching files would pass.
  EXPECT_GT(checked, 100);
  EXPECT_GT(searched, 10);
  EXPECT_EQ(vlm().RegErrorText, "");
}

}  // namespace
}  // namespace zelq
