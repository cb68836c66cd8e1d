/*
 * Checks how foal records are filed, found, replaced, moved and removed. EntJvSK puts a record
 * into the file of its birth year and sex, 178 bytes each in the .DAT file, and adds a 16-byte
 * entry with sire and dam to the .IDX file beside it. Position n in one file belongs to position n
 * in the other, so a removal has to close the gap in both. The tests read the files directly as
 * well as through the lookups, so a mismatch between the two would show.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/tvlm.h"
#include "breeding_fixtures.h"
#include "foundation/record_fields.h"
#include "support/faulty_file_system.h"

namespace zelq {
namespace {

using test::SkFoal;
using test::SkRecord;

class SankuStoreTest : public test::StoreFixture {
 protected:
  static SkFoal Foal(std::string key, int sex, int sire, int dam) {
    SkFoal f;
    f.key = std::move(key);
    f.sex = sex;
    f.sire = sire;
    f.dam = dam;
    return f;
  }
  std::filesystem::path Sk(int sex, const char* ext) const {
    return Data("UM_DATA/2022/SK2022" + std::to_string(sex) + ext);
  }
  // Builds one index entry: two numbers, each filled with zeros to eight digits, 16 bytes in all.
  static std::string Parents(int sire, int dam) {
    char text[32];
    std::snprintf(text, sizeof text, "%8.8d%8.8d", sire, dam);
    return text;
  }
};

TEST_F(SankuStoreTest, FoalsAreFiledBySexWithTheirParents) {
  ASSERT_TRUE(vlm().EntJvSK(SkRecord(Foal("22000001", 1, 10000001, 20000001))));
  ASSERT_TRUE(vlm().EntJvSK(SkRecord(Foal("22000002", 3, 10000001, 20000002))));  // gelding
  ASSERT_TRUE(vlm().EntJvSK(SkRecord(Foal("22000003", 2, 10000002, 20000003))));
  EXPECT_EQ(ReadAll(Sk(1, ".DAT")).size(), 2u * 178);
  // The gelding, sex 3, is filed with the males, so file 1 holds two entries in order of arrival.
  EXPECT_EQ(ReadAll(Sk(1, ".IDX")), Parents(10000001, 20000001) + Parents(10000001, 20000002));
  EXPECT_EQ(ReadAll(Sk(2, ".IDX")), Parents(10000002, 20000003));

  // Positions count from 0 within one sex file. A key looked up under the other sex, or one of
  // seven digits, gives -1.
  EXPECT_EQ(vlm().FindSankuIndexByKey("22000002", 1), 1);
  EXPECT_EQ(vlm().FindSankuIndexByKey("22000002", 2), -1);
  EXPECT_EQ(vlm().FindSankuIndexByKey("2200000", 1), -1);
  // The parents narrow the search and the key decides. -1 means that no foal with these parents
  // has the key; -2 means that the key or the parents have the wrong length.
  EXPECT_EQ(vlm().FindSankuByParents("22000002", Parents(10000001, 20000002), 1), 1);
  EXPECT_EQ(vlm().FindSankuByParents("22000001", Parents(10000001, 20000002), 1), -1);
  EXPECT_EQ(vlm().FindSankuByParents("2200000", Parents(10000001, 20000002), 1), -2);
  EXPECT_EQ(vlm().FindSankuByParents("22000002", "1000000120000002", 1), 1);
  EXPECT_EQ(vlm().FindSankuByParents("22000002", "10000001", 1), -2);

  const std::string found = vlm().FindSankuRecord("22000003");
  // The lookup returns two bytes fewer than the 178 stored, while ReadSankuRecord below fills the
  // buffer with the full 178.
  ASSERT_EQ(found.size(), 176u);
  EXPECT_EQ(FieldView(found, 13, 8), "22000003");
  EXPECT_EQ(vlm().FindSankuRecord("22000009"), "");
  EXPECT_EQ(vlm().GetSankuRecordAt("22000001", 1, 1), vlm().FindSankuRecord("22000002"));
  EXPECT_EQ(vlm().GetSankuRecordAt("22000001", 1, 2), "");
  std::string buffer;
  EXPECT_TRUE(vlm().ReadSankuRecord("22", 2, buffer, 0));
  EXPECT_EQ(buffer.size(), 178u);
  EXPECT_FALSE(vlm().ReadSankuRecord("22", 2, buffer, -1));

  // A full sibling of the same year after them is found past the first
  // entry with its parents, and delivered again it is not stored twice.
  ASSERT_TRUE(vlm().EntJvSK(SkRecord(Foal("22000004", 1, 10000001, 20000001))));
  EXPECT_EQ(vlm().FindSankuByParents("22000004", Parents(10000001, 20000001), 1), 2);
  EXPECT_EQ(vlm().FindSankuByParents("22000001", Parents(10000001, 20000001), 1), 0);
  ASSERT_TRUE(vlm().EntJvSK(SkRecord(Foal("22000004", 1, 10000001, 20000001))));
  EXPECT_EQ(ReadAll(Sk(1, ".DAT")).size(), 3u * 178);
}

TEST_F(SankuStoreTest, ALaterDeliveryReplacesTheRecordOnce) {
  SkFoal f = Foal("22000001", 1, 10000001, 20000001);
  ASSERT_TRUE(vlm().EntJvSK(SkRecord(f)));
  struct Case {
    const char* make;
    int sire;       // parents of the new delivery
    bool replaced;
  } cases[] = {
      {"20240401", 10000001, false},
      {"20240501", 10000001, false},
      {"20240601", 10000001, true},
      // Corrected parents: the stored record is found by its key and
      // overwritten; its index entry keeps the old parents.
      {"20240701", 10000009, true},
      {"20240801", 10000008, true},
  };
  // Carries the expected make date from case to case, because each delivery meets the file that
  // the earlier ones left behind.
  std::string stored = f.makeDate;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.make);
    if (c.replaced) stored = c.make;
    f.makeDate = c.make;
    f.sire = c.sire;
    EXPECT_TRUE(vlm().EntJvSK(SkRecord(f)));
    const std::string data = ReadAll(Sk(1, ".DAT"));
    ASSERT_EQ(data.size(), 178u);
    EXPECT_EQ(FieldView(data, 3, 8), stored);
    // The index entry does not follow corrected parents. By the last case the index names sire
    // 10000001 and the record 10000009, so neither matches the new delivery and the key alone has
    // to find the record.
    EXPECT_EQ(ReadAll(Sk(1, ".IDX")), Parents(10000001, 20000001));
  }
}

TEST_F(SankuStoreTest, ARecordOfKindTwoMovesToItsSexFile) {
  ASSERT_TRUE(vlm().EntJvSK(SkRecord(Foal("22000001", 1, 10000001, 20000001))));
  ASSERT_TRUE(vlm().EntJvSK(SkRecord(Foal("22000002", 1, 10000002, 20000002))));
  // Same key and parents, now sex 2 and kind '2': the record has to leave file 1 before it is
  // filed in file 2. The other foal then moves up from position 1 to 0, in the data and in the
  // index alike.
  SkFoal moved = Foal("22000001", 2, 10000001, 20000001);
  moved.dataKind = '2';
  moved.makeDate = "20240601";
  ASSERT_TRUE(vlm().EntJvSK(SkRecord(moved)));
  EXPECT_EQ(vlm().FindSankuIndexByKey("22000001", 1), -1);
  EXPECT_EQ(vlm().FindSankuIndexByKey("22000002", 1), 0);
  EXPECT_EQ(ReadAll(Sk(1, ".IDX")), Parents(10000002, 20000002));
  EXPECT_EQ(vlm().FindSankuIndexByKey("22000001", 2), 0);
  EXPECT_EQ(ReadAll(Sk(2, ".IDX")), Parents(10000001, 20000001));
  // Delivered again as kind 2, it is now found in its own file.
  moved.makeDate = "20240701";
  ASSERT_TRUE(vlm().EntJvSK(SkRecord(moved)));
  // Still one record of 178 bytes: the second delivery replaced it and did not add another.
  EXPECT_EQ(ReadAll(Sk(2, ".DAT")).size(), 178u);
}

TEST_F(SankuStoreTest, RefusesOtherKindsShortRecordsAndBadKeys) {
  const std::string good = SkRecord(Foal("22000001", 1, 10000001, 20000001));
  std::string badKey = good;
  // A letter within the eight key digits makes the key invalid, though the length is right.
  badKey.replace(13, 8, "22a00001");
  for (const std::string& r : {"XX" + good.substr(2), good.substr(0, 120), badKey}) {
    EXPECT_FALSE(vlm().EntJvSK(r));
  }
  // The refusal comes before any file work: not even the directory has been created.
  EXPECT_FALSE(std::filesystem::exists(Data("UM_DATA")));
}

TEST_F(SankuStoreTest, RemovingARecordClosesTheGapInBothFiles) {
  // The running number is part of the key and of both parents, so the contents show which record
  // moved where.
  for (int i = 1; i <= 3; ++i) {
    ASSERT_TRUE(vlm().EntJvSK(SkRecord(Foal("2200000" + std::to_string(i), 1, 10000000 + i,
                                            20000000 + i))));
  }
  vlm().DeleteSankuRecord("22000001", 1, 1);  // the key does not match record 1
  EXPECT_EQ(ReadAll(Sk(1, ".DAT")).size(), 3u * 178);
  vlm().DeleteSankuRecord("22000002", 1, 1);
  EXPECT_EQ(ReadAll(Sk(1, ".DAT")).size(), 2u * 178);
  // The third entry has moved into the gap, which is why its foal is found at position 1 from now
  // on. A position read before a removal may be stale afterwards.
  EXPECT_EQ(ReadAll(Sk(1, ".IDX")), Parents(10000001, 20000001) + Parents(10000003, 20000003));
  EXPECT_EQ(vlm().FindSankuIndexByKey("22000003", 1), 1);
  vlm().DeleteSankuRecord("22000003", 1, 1);  // the last one
  vlm().DeleteSankuRecord("22000001", 1, 0);  // and the only one left
  // Removing the last record leaves two empty files; they are not deleted.
  EXPECT_TRUE(std::filesystem::exists(Sk(1, ".DAT")));
  EXPECT_EQ(ReadAll(Sk(1, ".DAT")), "");
  EXPECT_EQ(ReadAll(Sk(1, ".IDX")), "");
  vlm().DeleteSankuRecord("22000001", 1, 0);  // nothing left: nothing happens
}

TEST_F(SankuStoreTest, AFailedRemovalLeavesEveryRecordInPlace) {
  ASSERT_TRUE(vlm().EntJvSK(SkRecord(Foal("22000001", 1, 10000001, 20000001))));
  ASSERT_TRUE(vlm().EntJvSK(SkRecord(Foal("22000002", 1, 10000002, 20000002))));
  const std::string data = ReadAll(Sk(1, ".DAT"));
  test::FaultyFileSystem fs;
  // With renames refused the removal cannot be completed. Data and index must then both keep their
  // two records, and the user is told.
  fs.refuseRename = true;
  vlm().set_files(&fs);
  vlm().DeleteSankuRecord("22000001", 1, 0);
  // The faulty file system is a local object, while the fixture outlives the test body, so the
  // pointer is taken back before the object goes away.
  vlm().set_files(nullptr);
  EXPECT_EQ(ReadAll(Sk(1, ".DAT")), data);
  EXPECT_EQ(ReadAll(Sk(1, ".IDX")).size(), 32u);
  EXPECT_FALSE(messenger().texts().empty());
}

}  // namespace
}  // namespace zelq
