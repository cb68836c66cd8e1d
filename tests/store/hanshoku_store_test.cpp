/*
 * Registers breeding horses through EntJvHN and looks them up again by number, by name and through
 * their pedigree. Records are spread over files by kind (1 stallion, 2 mare) and the last digit of
 * the number, with a number index whose positions match the records. Mares also get an entry in a
 * name index, through which their name search runs, while stallions are found without one. The
 * pedigree lookups follow sire and dam numbers from record to record, so the relatives must be
 * registered before the lookup.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/tvlm.h"
#include "breeding_fixtures.h"
#include "foundation/cp932.h"
#include "foundation/data_paths.h"
#include "foundation/record_fields.h"
#include "foundation/sjis_literal.h"

namespace zelq {
namespace {

using test::HnHorse;
using test::HnRecord;

class HanshokuStoreTest : public test::StoreFixture {
 protected:
  // The make date matters when a number is stored twice: a later call replaces the record only
  // with a newer date.
  bool Store(int number, int sex, const std::string& name, int year = 2010, int sire = 0,
             int dam = 0, std::string make = "20240501") {
    return vlm().EntJvHN(HnRecord(HnHorse{number, sex, name, year, sire, dam, std::move(make)}));
  }
  std::filesystem::path Kt(const std::string& name) const { return Data("KT_DATA/" + name); }
  // The index file is chosen by the beginning of the name: ヒカリ gives the same file as ヒカリノウミ.
  std::filesystem::path MareIndex() const {
    return SjisToPath(HansyokuNameIndexPath(SJ(u8"ヒカリ"), 2));
  }
};

TEST_F(HanshokuStoreTest, StallionsAndMaresGoToTheirFilesWithNumberIndexes) {
  ASSERT_TRUE(Store(11000003, 1, SJ(u8"ゼルクキング")));
  ASSERT_TRUE(Store(12000013, 1, SJ(u8"ゼルクエース")));
  ASSERT_TRUE(Store(22000003, 2, SJ(u8"ヒカリノウミ")));
  // Both stallions' numbers end in 3, hence KT13. The index holds eight digits per record, in the
  // order of the 245-byte data records (243 bytes and CR LF).
  EXPECT_EQ(ReadAll(Kt("KT13.IDX")), "1100000312000013");
  EXPECT_EQ(ReadAll(Kt("KT13.DAT")).size(), 2u * 245);
  EXPECT_EQ(ReadAll(Kt("KT23.IDX")), "22000003");
  // Positions count from 0. A valid number that is not there gives -1; a number of seven digits or
  // all zeros gives -2.
  EXPECT_EQ(vlm().FindHanshokuIndex("12000013", 1), 1);
  EXPECT_EQ(vlm().FindHanshokuIndex("12000013", 2), -1);
  EXPECT_EQ(vlm().FindHanshokuIndex("1200001", 1), -2);
  EXPECT_EQ(vlm().FindHanshokuIndex("00000000", 1), -2);
  const std::string record = vlm().GetHanshokuRecord(22000003, 2);
  ASSERT_EQ(record.size(), 243u);
  EXPECT_EQ(vlm().GetHanshokuName(22000003, 2).size(), 36u);  // as stored, padded
  // Only the mare has a name entry: number, name, record number from 1, CR LF.
  const std::string entries = ReadAll(MareIndex());
  // 8 digits, 36 bytes of name, 6 digits and 2 line-end bytes make 52.
  ASSERT_EQ(entries.size(), 52u);
  EXPECT_EQ(entries.substr(0, 8), "22000003");
  EXPECT_EQ(entries.substr(8, 36), FieldView(record, 38, 36));
  EXPECT_EQ(entries.substr(44), "000001\r\n");
}

TEST_F(HanshokuStoreTest, UpdatesKeepTheirIndexesAndTheFirstName) {
  ASSERT_TRUE(Store(22000003, 2, SJ(u8"ヒカリノウミ")));
  struct Case {
    const char* make;
    bool replaced;
  } cases[] = {{"20240501", false}, {"20240401", false}, {"20240601", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.make);
    EXPECT_TRUE(Store(22000003, 2, SJ(u8"ヒカリノソラ"), 2010, 0, 0, c.make));
    // One record of 245 bytes whatever the date: a newer record overwrites the old one in its
    // place, so the index positions stay valid.
    EXPECT_EQ(ReadAll(Kt("KT23.DAT")).size(), 245u);
    EXPECT_EQ(ReadAll(Kt("KT23.IDX")), "22000003");
    EXPECT_EQ(ReadAll(MareIndex()).size(), 52u);
    const std::string name = vlm().GetHanshokuName(22000003, 2);
    EXPECT_EQ(name.substr(0, 12) == SJ(u8"ヒカリノソラ"), c.replaced);
  }
  // The name entry keeps the first registration's name.
  EXPECT_NE(vlm().FindHanshokuByName(SJ(u8"ヒカリノウミ"), 2, 0), "");
}

TEST_F(HanshokuStoreTest, RefusesBadRecordsAndReportsAMareWithoutName) {
  std::string bad = HnRecord(HnHorse{11000003, 4, SJ(u8"ゼルク")});
  EXPECT_FALSE(vlm().EntJvHN(bad));  // kind 4 has no file
  EXPECT_FALSE(vlm().EntJvHN(HnRecord(HnHorse{0, 1, SJ(u8"ゼルク")})));
  EXPECT_FALSE(vlm().EntJvHN("HN" + bad.substr(2, 100)));
  EXPECT_FALSE(vlm().EntJvHN("UM" + bad.substr(2)));
  // Refused records leave not even the data folder behind.
  EXPECT_FALSE(std::filesystem::exists(Kt("")));
  // A mare with a blank name is stored, but her name entry cannot be made.
  EXPECT_FALSE(Store(22000004, 2, ""));
  // Position 0 shows that the record was written in spite of the false result.
  EXPECT_EQ(vlm().FindHanshokuIndex("22000004", 2), 0);
}

TEST_F(HanshokuStoreTest, StallionsAreFoundByNameAndYear) {
  // 10000002 and 10000012 share the file of last digit 2, with 10000002 first: asked for 2008, the
  // search must pass over the 2005 horse of the same name and go on.
  ASSERT_TRUE(Store(10000005, 1, SJ(u8"ゼルクキング"), 2012));
  ASSERT_TRUE(Store(10000002, 1, SJ(u8"ゼルクキング"), 2005));
  ASSERT_TRUE(Store(10000012, 1, SJ(u8"ゼルクキング"), 2008));
  ASSERT_TRUE(Store(10000007, 1, SJ(u8"ゼルクエース"), 0));
  struct Case {
    const char8_t* name;
    int year;
    const char* number;  // empty: nothing found
  } cases[] = {
      {u8"ゼルクキング", 2012, "10000005"}, {u8"ゼルクキング", 2008, "10000012"},
      // Year 0: the lowest last digit, then the lowest record number.
      {u8"ゼルクキング", 0, "10000002"},    {u8"ゼルクキング", 2000, ""},
      // A horse without a year stands for any asked year.
      {u8"ゼルクエース", 2001, "10000007"}, {u8"ゼルク", 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    const std::string name = Utf8ToSjis(reinterpret_cast<const char*>(c.name));
    const std::string found = vlm().FindHanshokuByName(name, 1, c.year);
    EXPECT_EQ(found.empty() ? "" : found.substr(11, 8), c.number);
    if (!found.empty()) {
      EXPECT_EQ(found.size(), 243u);
    }
  }
  EXPECT_EQ(vlm().FindHanshokuByName("ABC", 1, 0), "");  // three bytes or fewer
  EXPECT_FALSE(env_.progress().shown());
}

TEST_F(HanshokuStoreTest, MaresAreFoundThroughTheNameIndexOnly) {
  ASSERT_TRUE(Store(20000001, 2, SJ(u8"ヒカリノウミ"), 2001));
  ASSERT_TRUE(Store(20000011, 2, SJ(u8"ヒカリノウミ"), 2011));
  EXPECT_EQ(vlm().FindHanshokuByName(SJ(u8"ヒカリノウミ"), 2, 2011).substr(11, 8), "20000011");
  EXPECT_EQ(vlm().FindHanshokuByName(SJ(u8"ヒカリノウミ"), 2, 0).substr(11, 8), "20000001");
  // A mare comes back with her CR LF, 245 bytes, where a stallion's record has 243.
  EXPECT_EQ(vlm().FindHanshokuByName(SJ(u8"ヒカリノウミ"), 2, 0).size(), 245u);
  // An entry pointing at a record that is no HN record is passed over.
  std::string data = ReadAll(Kt("KT21.DAT"));
  // Both mares' numbers end in 1, so the first record in KT21.DAT is 20000001; spoiling its kind
  // leaves 20000011.
  data.replace(0, 2, "XX");
  WriteAll(Kt("KT21.DAT"), data);
  EXPECT_EQ(vlm().FindHanshokuByName(SJ(u8"ヒカリノウミ"), 2, 0).substr(11, 8), "20000011");
  // Without the name index nothing is found, although the records are there.
  std::filesystem::remove(MareIndex());
  EXPECT_EQ(vlm().FindHanshokuByName(SJ(u8"ヒカリノウミ"), 2, 0), "");
}

TEST_F(HanshokuStoreTest, SireAndDamSireNames) {
  ASSERT_TRUE(Store(10000001, 1, SJ(u8"ゼルクオウ")));
  ASSERT_TRUE(Store(10000002, 1, SJ(u8"ゼルクキング"), 2010, 10000001, 20000001));
  ASSERT_TRUE(Store(10000003, 1, SJ(u8"ゼルクハハチチ")));
  ASSERT_TRUE(Store(20000001, 2, SJ(u8"ヒカリノウミ"), 2005, 10000003));
  EXPECT_EQ(vlm().GetSireNameOfHanshoku(10000002), SJ(u8"ゼルクオウ"));
  // The way to the dam's sire leads through the mare's own record: 10000002 has dam 20000001,
  // whose sire is 10000003.
  EXPECT_EQ(vlm().GetDamSireNameOfHanshoku(10000002), SJ(u8"ゼルクハハチチ"));
  EXPECT_EQ(vlm().GetSireNameOfHanshokuKind(20000001, 2), SJ(u8"ゼルクハハチチ"));
  EXPECT_EQ(vlm().GetSireNameOfHanshoku(10000001), "");  // no known sire
  EXPECT_EQ(vlm().GetDamSireNameOfHanshoku(99999999), "");
}

TEST_F(HanshokuStoreTest, SireLineEntryOfTheNearestMaleLineAncestor) {
  ASSERT_TRUE(Store(10000001, 1, SJ(u8"ゼルクオウ")));
  ASSERT_TRUE(Store(10000002, 1, SJ(u8"ゼルクキング"), 2010, 10000001));
  ASSERT_TRUE(Store(10000003, 1, SJ(u8"ゼルクジ"), 2015, 10000002));
  ASSERT_TRUE(Store(10000004, 1, SJ(u8"ゼルクヒトリ")));
  // A loop of sires ends after a hundred numbers.
  ASSERT_TRUE(Store(10000005, 1, SJ(u8"ゼルクループ"), 2015, 10000006));
  ASSERT_TRUE(Store(10000006, 1, SJ(u8"ゼルクループ"), 2015, 10000005));
  // The ancestor's number stands at offset 11 of the entry. 10000003 reaches it in two steps
  // (10000002, 10000001); 10000001 itself matches at once.
  const std::string line = "BT000000000" + std::string("10000001") + std::string(20, ' ');
  vlm().KeitoList = {"BT000000000099999999", line};
  EXPECT_EQ(vlm().FindSireLineEntry(10000003), line);
  EXPECT_EQ(vlm().FindSireLineEntry(10000001), line);
  EXPECT_EQ(vlm().FindSireLineEntry(10000004), "");
  EXPECT_EQ(vlm().FindSireLineEntry(10000005), "");
  EXPECT_EQ(vlm().FindSireLineEntry(0), "");
}

}  // namespace
}  // namespace zelq
