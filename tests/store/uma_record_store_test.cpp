/*
 * Checks the path of a horse record through the store. StoreUmaRecord writes the text to a data
 * file chosen by birth year and sex, and a 64-byte index entry beside it holds the key, name,
 * flags and record number. The searches by key and by name go through the entries, and
 * ReadUmaRecord follows the record number back to the text. Data and index must agree, so the
 * tests compare file sizes and bytes with what the lookups return. Later tests cover changes by
 * another application state, write failures and damaged files.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/tvlm.h"
#include "foundation/cp932.h"
#include "foundation/sjis_literal.h"
#include "store/uma_index_entry.h"
#include "support/faulty_file_system.h"
#include "support/test_vlm.h"
#include "uma_fixtures.h"

namespace zelq {
namespace {

using test::PutAt;
using test::ReadAll;
using test::UmRecord;
namespace fs = std::filesystem;

// Ages in the name searches count from the application's year, 2024 in these tests, so a horse of
// 2021 is 3.
class UmaRecordStoreTest : public test::VlmTest {
 protected:
  TVLM& vlm() { return env_.vlm(); }
  fs::path Data(const std::string& rel) const { return env_.dir() / "DATA" / "UM_DATA" / rel; }
  const std::vector<std::string>& Messages() { return env_.messenger().texts(); }

  // Entry number by key; the entry is left in *out.
  int ByKey(std::string_view key, int part = 0, UmaIndexEntry* out = nullptr) {
    // A failed search can fill the entry too, so it is copied out whatever the result; the
    // deletion test relies on this.
    UmaIndexEntry entry;
    const int k = vlm().FindHorseByPedigreeNoStr(key, part, entry);
    if (out) *out = entry;
    return k;
  }
  // Key of the horse found by name, or "" when none.
  std::string ByName(std::string_view name, int lowest = 0, int highest = 10) {
    // The entry carries the name into the search and the found key out of it.
    UmaIndexEntry entry;
    entry.UXName = name;
    return vlm().FindHorseByName(entry, lowest, highest) ? entry.UXCode.str() : "";
  }
  std::string Stored(std::string_view key) {
    std::string text;
    vlm().GetUmaRecordByCode(key, 0, text);
    return text;
  }
};

TEST_F(UmaRecordStoreTest, StoredRecordReadsBackByKeyAndByName) {
  const std::string name = SJ(u8"サンプルホース");
  const std::string r = UmRecord("21012345", name, '1', "20240101", '2');
  ASSERT_TRUE(vlm().StoreUmaRecord(r));
  // Sex 2 goes to part 2, the last digit of the file names. The record is stored with its CR LF,
  // 1577 bytes, while reading gives the 1575 before it.
  EXPECT_EQ(ReadAll(Data("2021/UM20212.DAT")), r);
  EXPECT_EQ(fs::file_size(Data("2021/UD20212.IDX")), 64u);

  UmaIndexEntry entry;
  // The result is the entry's number within its own index file, counted from 0; -1 means not
  // found.
  EXPECT_EQ(ByKey("21012345", 0, &entry), 0);
  EXPECT_EQ(entry.UXSex, 2);
  std::string text;
  ASSERT_TRUE(vlm().ReadUmaRecord(entry, text));
  EXPECT_EQ(text, r.substr(0, 1575));

  EXPECT_EQ(ByName(name), "21012345");
  entry = {};
  entry.UXName = name;
  ASSERT_TRUE(vlm().FindHorseByName(entry, 3, 3));  // 2024 - 3 = 2021
  ASSERT_TRUE(vlm().ReadUmaRecord(entry, text));
  EXPECT_EQ(text, r.substr(0, 1575));
  EXPECT_TRUE(Messages().empty());
}

TEST_F(UmaRecordStoreTest, OnlyANewerMakeDateReplacesTheRecord) {
  const std::string first = UmRecord("21012345", SJ(u8"アルファ"), '1', "20240301");
  ASSERT_TRUE(vlm().StoreUmaRecord(first));
  // An equal or earlier date is no error: the call returns true and leaves the stored record
  // alone.
  struct Case {
    const char* makeDate;
    bool replaces;
  } cases[] = {{"20240301", false}, {"20240229", false}, {"20240302", true}};
  std::string current = first;
  for (const Case& c : cases) {
    std::string r = UmRecord("21012345", SJ(u8"ベータ"), '4', c.makeDate);
    // These three digits are the race count, which must reach the index entry as UXRaceCnt 5.
    PutAt(r, 1573, "005");
    EXPECT_TRUE(vlm().StoreUmaRecord(r)) << c.makeDate;
    if (c.replaces) current = r;
    EXPECT_EQ(ReadAll(Data("2021/UM20211.DAT")), current) << c.makeDate;
  }
  EXPECT_EQ(fs::file_size(Data("2021/UD20211.IDX")), 64u);  // rewritten, not appended
  UmaIndexEntry entry;
  EXPECT_EQ(ByKey("21012345", 1, &entry), 0);
  EXPECT_EQ(entry.UXRaceCnt, 5);
  EXPECT_EQ(ByName(SJ(u8"ベータ")), "21012345");
  EXPECT_EQ(ByName(SJ(u8"アルファ")), "");
  // The name did change, but the record came with data kind 4; the log test below uses kind 2,
  // which does set the flag.
  EXPECT_FALSE(vlm().NameChanged);
}

TEST_F(UmaRecordStoreTest, NameChangesAreLogged) {
  // A known horse renamed, then a new horse that arrives already renamed.
  ASSERT_TRUE(vlm().StoreUmaRecord(UmRecord("21012345", SJ(u8"アルファ"), '1', "20240101")));
  ASSERT_TRUE(vlm().StoreUmaRecord(UmRecord("21012345", SJ(u8"ベータ"), '2', "20240215")));
  // The log's heading takes its time from the clock, while the date in brackets is the record's
  // own make date. Moving the clock keeps the two apart.
  env_.clock().Set(DateTime{2024, 6, 2, 9, 5, 7, 0});
  ASSERT_TRUE(vlm().StoreUmaRecord(UmRecord("22000001", SJ(u8"ガンマ"), '2', "20240301")));
  // Names as stored: 18 bytes padded with full-width blanks.
  const auto stored = [](const std::string& n) {
    // A name of four full-width characters takes 8 bytes, so five blanks of 2 bytes bring it to
    // 18.
    std::string s = n;
    while (s.size() < 18) s += SJ(u8"　");
    return s;
  };
  const std::string expected = "[2024/06/01 10:00:00]\r\n  " + stored(SJ(u8"アルファ")) +
                               SJ(u8" → ") + stored(SJ(u8"ベータ")) + SJ(u8" (データ作成日 ") +
                               "2024/02/15)\r\n\r\n" + "[2024/06/02 09:05:07]\r\n  " +
                               SJ(u8"(旧登録名は不明)") + SJ(u8" → ") + stored(SJ(u8"ガンマ")) +
                               SJ(u8" (データ作成日 ") + "2024/03/01)\r\n\r\n";
  EXPECT_EQ(ReadAll(Data("BC2024.LOG")), expected);
  EXPECT_TRUE(vlm().NameChanged);
  EXPECT_EQ(ByName(SJ(u8"ベータ")), "21012345");
}

TEST_F(UmaRecordStoreTest, DeletedHorseIsHiddenUntilItReturns) {
  const std::string name = SJ(u8"デルタ");
  ASSERT_TRUE(vlm().StoreUmaRecord(UmRecord("21012345", name, '1', "20240101")));
  ASSERT_TRUE(vlm().StoreUmaRecord(UmRecord("21012345", name, '0', "20240201")));
  UmaIndexEntry entry;
  // Asking for part 1 alone gives -1 but still fills the entry from the deleted one. With part 0,
  // which searches both parts, the entry keeps its earlier values.
  EXPECT_EQ(ByKey("21012345", 1, &entry), -1);
  EXPECT_EQ(entry.UXFlag & 0x0004, 0x0004);  // filled from the deleted entry
  EXPECT_EQ(entry.UXPtr, 0);
  EXPECT_EQ(ByKey("21012345", 0, &entry), -1);
  EXPECT_EQ(entry.UXSex, 0);  // as it was before the search
  EXPECT_EQ(ByName(name), "");
  EXPECT_EQ(Stored("21012345"), "");

  // The same horse arrives again: it takes its old place and is found.
  const std::string back = UmRecord("21012345", name, '3', "20240301");
  ASSERT_TRUE(vlm().StoreUmaRecord(back));
  EXPECT_EQ(ByKey("21012345"), 0);
  EXPECT_EQ(ByName(name), "21012345");
  EXPECT_EQ(Stored("21012345"), back.substr(0, 1575));
  // Still one record of 1577 bytes: the returning horse was written over its deleted record, not
  // appended.
  EXPECT_EQ(fs::file_size(Data("2021/UM20211.DAT")), 1577u);
}

TEST_F(UmaRecordStoreTest, LookupsPassOverDeletedEntriesOfOlderFiles) {
  // Files where the returned horse was appended after its deleted entry, and
  // a deleted namesake stands before a living horse of the same name.
  const std::string name = SJ(u8"イプシロン");
  ASSERT_TRUE(vlm().StoreUmaRecord(UmRecord("21000001", name, '0', "20240101")));
  ASSERT_TRUE(vlm().StoreUmaRecord(UmRecord("21000002", SJ(u8"ゼータ"), '0', "20240101")));
  // The second argument is the record number: this new entry, number 2, points at record 1, which
  // the deleted entry number 1 also uses. The key lookup must pass over entry 1 and answer 2.
  ASSERT_TRUE(vlm().AppendUmaIndexEntry(UmRecord("21000002", SJ(u8"ゼータ"), '1', "20240201"), 1));
  ASSERT_TRUE(vlm().StoreUmaRecord(UmRecord("22000003", name, '1', "20240101")));
  ASSERT_TRUE(vlm().StoreUmaRecord(UmRecord("21000004", name, '1', "20240101")));
  EXPECT_EQ(ByKey("21000002"), 2);
  EXPECT_EQ(ByName(name), "22000003");        // youngest first
  EXPECT_EQ(ByName(name, 3, 3), "21000004");  // not the deleted 21000001
  EXPECT_EQ(ByName(SJ(u8"ゼータ")), "21000002");
}

TEST_F(UmaRecordStoreTest, KeyLookupEdgeCases) {
  ASSERT_TRUE(vlm().StoreUmaRecord(UmRecord("21012345", "MALE", '1', "20240101", '1')));
  ASSERT_TRUE(vlm().StoreUmaRecord(UmRecord("21054321", "FEMALE", '1', "20240101", '2')));
  ASSERT_TRUE(vlm().StoreUmaRecord(UmRecord("21077777", "GELDING", '1', "20240101", '3')));
  ASSERT_TRUE(vlm().StoreUmaRecord(UmRecord("03103430", "HIDDEN", '1', "20240101", '1')));
  // Sex 0 or an unknown value such as 9 searches both parts, 1 and 3 search part 1, and 2 searches
  // part 2. A gelding is therefore found when asked for as sex 1, and the entry then takes the
  // stored sex, 3. When nothing is found the sex stays as given.
  struct Case {
    const char* key;
    int sex;
    int found;
    int sexAfter;
  } cases[] = {
      {"21012345", 0, 0, 1},  {"21012345", 1, 0, 1},  {"21012345", 2, -1, 2},
      {"21054321", 0, 0, 2},  {"21054321", 3, -1, 3}, {"21054321", 9, 0, 2},
      {"21077777", 1, 1, 3},  {"21077777", 3, 1, 3},  {"21077777", 2, -1, 2},
      {"2101234", 0, -1, 0},  {"21000000", 0, -1, 0}, {"2101234a", 0, -1, 0},
      {"03103430", 0, -1, 0}, {"21099999", 7, -1, 7},
  };
  for (const Case& c : cases) {
    UmaIndexEntry entry;
    TVLM::InitUmaIndexEntry(entry, c.key, c.sex);
    EXPECT_EQ(vlm().FindHorseByPedigreeNo(entry), c.found) << c.key << " " << c.sex;
    EXPECT_EQ(entry.UXSex, c.sexAfter) << c.key << " " << c.sex;
  }
  // Not found, the key stands as the name unless one was given.
  UmaIndexEntry entry;
  EXPECT_EQ(vlm().FindHorseByPedigreeNoStr("21099999", 0, entry), -1);
  EXPECT_EQ(entry.UXName, "21099999");
  TVLM::InitUmaIndexEntry(entry, "21012345", 0);
  entry.UXName = "GIVEN";
  EXPECT_EQ(vlm().FindHorseByPedigreeNo(entry), 0);
  // A hit replaces the given name with the stored one, which is padded, so only its start is
  // compared.
  EXPECT_EQ(entry.UXName.view().substr(0, 4), "MALE");
}

// The horse key that the lookup never finds is still stored once: each
// further delivery replaces its record, as any horse's, and adds no entry.
TEST_F(UmaRecordStoreTest, TheNeverFoundKeyIsStoredOnce) {
  // This horse takes entry 0, so the test also shows that the repeated deliveries go to the second
  // place and leave its neighbour alone.
  ASSERT_TRUE(vlm().StoreUmaRecord(UmRecord("03103429", "BEFORE", '1', "20240101", '1')));
  ASSERT_TRUE(vlm().StoreUmaRecord(UmRecord("03103430", "HIDDEN", '1', "20240101", '1')));
  const std::string newer = UmRecord("03103430", "RENAMED", '1', "20240301", '1');
  ASSERT_TRUE(vlm().StoreUmaRecord(newer));
  // The make date rule holds for this key as well: February is older than the stored March record,
  // so nothing is written.
  ASSERT_TRUE(vlm().StoreUmaRecord(UmRecord("03103430", "OLDER", '1', "20240201", '1')));
  EXPECT_EQ(fs::file_size(Data("2003/UD20031.IDX")), 2 * 64u);
  const std::string data = ReadAll(Data("2003/UM20031.DAT"));
  ASSERT_EQ(data.size(), 2 * newer.size());
  EXPECT_EQ(data.substr(newer.size()), newer);
  EXPECT_EQ(ByKey("03103430"), -1);
  EXPECT_EQ(ByKey("03103429"), 0);
  EXPECT_TRUE(Messages().empty());
}

TEST_F(UmaRecordStoreTest, NameSearchRules) {
  const std::string name = SJ(u8"オメガ");
  ASSERT_TRUE(vlm().StoreUmaRecord(UmRecord("20000001", name, '1', "20240101", '2')));
  ASSERT_TRUE(vlm().StoreUmaRecord(UmRecord("20000002", name, '1', "20240101", '1')));
  ASSERT_TRUE(vlm().StoreUmaRecord(UmRecord("18000003", name, '1', "20240101", '1')));
  ASSERT_TRUE(vlm().StoreUmaRecord(UmRecord("20000004", SJ(u8"ア"), '1', "20240101", '1')));
  // The horses of 2020 are 4 years old and the one of 2018 is 6, so a range of 5 to 10 leaves only
  // the latter and 0 to 3 leaves none.
  struct Case {
    std::string name;
    int lowest, highest;
    std::string key;
  } cases[] = {
      {name, 0, 10, "20000002"},  // part 1 before part 2 within a year
      {name, 5, 10, "18000003"},
      {name, 4, 3, ""},  // lowest above highest
      {name, 0, 3, ""},
      {SJ(u8"ア"), 0, 10, ""},    // one full-width character is not searched
      {name + "   ", 0, 10, ""},  // blanks are no full-width padding
  };
  for (const Case& c : cases) EXPECT_EQ(ByName(c.name, c.lowest, c.highest), c.key) << c.lowest;
  // FindHorseByNameDefault takes its age range from these two fields instead of arguments.
  vlm().SearchAgeMin = 6;
  vlm().SearchAgeMax = 6;
  UmaIndexEntry entry;
  entry.UXName = name;
  ASSERT_TRUE(vlm().FindHorseByNameDefault(entry));
  EXPECT_EQ(entry.UXCode, "18000003");
  EXPECT_EQ(entry.UXSex, 1);
}

TEST_F(UmaRecordStoreTest, IndexSurvivesAReloadAndFollowsChangesOnDisk) {
  ASSERT_TRUE(vlm().StoreUmaRecord(UmRecord("21012345", SJ(u8"カッパ"), '1', "20240101")));
  ASSERT_TRUE(vlm().StoreUmaRecord(UmRecord("21000002", SJ(u8"ラムダ"), '1', "20240101")));
  {
    // A second application state over the same data folder reads the files.
    test::TestVlm other;
    // Both states now use the same folders, so the second has to load the index from the files the
    // first one wrote.
    other.vlm().InitPlaces(PathToSjis(env_.dir() / "config"), PathToSjis(env_.dir() / "DATA"));
    UmaIndexEntry entry;
    EXPECT_EQ(other.vlm().FindHorseByPedigreeNoStr("21000002", 0, entry), 1);
    entry = {};
    entry.UXName = SJ(u8"カッパ");
    EXPECT_TRUE(other.vlm().FindHorseByName(entry, 0, 10));
    ASSERT_TRUE(other.vlm().StoreUmaRecord(UmRecord("21000003", SJ(u8"ミュー"), '1', "20240101")));
  }
  SetVlm(&vlm());
  // The first state had already loaded two entries; it must notice the changed file to see the
  // third.
  EXPECT_EQ(ByKey("21000003"), 2);  // written by the other state
  fs::remove(Data("2021/UD20211.IDX"));
  // With the index file gone, entries loaded earlier must not be served any more.
  EXPECT_EQ(ByKey("21012345"), -1);
}

TEST_F(UmaRecordStoreTest, BadRecordsAreRefusedAndNothingIsWritten) {
  const std::string good = UmRecord("21012345", "X");
  // In turn: one byte short of 1575, a wrong record type, a key whose last six digits are all
  // zero, and a key with a blank in it.
  const std::string cases[] = {
      good.substr(0, 1574),
      "KS" + good.substr(2),
      UmRecord("21000000", "X"),
      UmRecord("21 12345", "X"),
  };
  for (const std::string& r : cases) EXPECT_FALSE(vlm().StoreUmaRecord(r)) << r.substr(0, 22);
  // The checks come before any folder is created.
  EXPECT_FALSE(fs::exists(Data("2021")));
  // A record without CR LF is stored with one.
  ASSERT_TRUE(vlm().StoreUmaRecord(good.substr(0, 1575)));
  EXPECT_EQ(ReadAll(Data("2021/UM20211.DAT")), good);
}

TEST_F(UmaRecordStoreTest, WriteFailuresGiveFalseAndLeaveTheStoreConsistent) {
  test::FaultyFileSystem faulty;
  vlm().set_files(&faulty);
  faulty.refuseCreateFolders = true;
  EXPECT_FALSE(vlm().StoreUmaRecord(UmRecord("21012345", "X")));
  EXPECT_EQ(Messages().size(), 1u);  // the folder message
  faulty.refuseCreateFolders = false;

  // The disk fills during the index entry: the record is stored, its entry
  // is not, and a later delivery stores both.
  faulty.writeBudget = 1577 + 10;
  EXPECT_FALSE(vlm().StoreUmaRecord(UmRecord("21012345", "X")));
  EXPECT_EQ(ByKey("21012345"), -1);
  // A budget of -1 lifts the limit.
  faulty.writeBudget = -1;
  ASSERT_TRUE(vlm().StoreUmaRecord(UmRecord("21012345", "X")));
  UmaIndexEntry entry;
  EXPECT_EQ(ByKey("21012345", 0, &entry), 0);
  EXPECT_EQ(entry.UXPtr, 1);  // after the record whose entry was lost
  // One whole entry: the 10 bytes of the failed attempt are not left in front of it.
  EXPECT_EQ(fs::file_size(Data("2021/UD20211.IDX")), 64u);
  EXPECT_EQ(Stored("21012345"), UmRecord("21012345", "X").substr(0, 1575));
}

TEST_F(UmaRecordStoreTest, DamagedFilesAreReportedNotOverwritten) {
  ASSERT_TRUE(vlm().StoreUmaRecord(UmRecord("21012345", "ONE")));
  ASSERT_TRUE(vlm().StoreUmaRecord(UmRecord("21000002", "TWO")));
  // The entry of the first horse points at the second horse's record.
  UmaIndexEntry entry;
  ASSERT_EQ(ByKey("21012345", 0, &entry), 0);
  // Only this copy of the entry is changed. The record read there carries another key, so the read
  // fails, clears the text and reports the pointer, 1.
  entry.UXPtr = 1;
  std::string text = "old";
  EXPECT_FALSE(vlm().ReadUmaRecord(entry, text));
  EXPECT_EQ(text, "");
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].rfind(SJ(u8"馬データのファイルポインタが不正です(1)\r\n"), 0), 0u);
  // Now the same wrong pointer goes to disk: entry 0 gets record number 1. Storing a newer record
  // through it would overwrite the second horse, so the next call must refuse.
  ASSERT_TRUE(vlm().RewriteUmaIndexEntry(UmRecord("21012345", "ONE"), 1, 0));
  EXPECT_FALSE(vlm().StoreUmaRecord(UmRecord("21012345", "ONE", '4', "20240501")));
  EXPECT_EQ(Stored("21000002"), UmRecord("21000002", "TWO").substr(0, 1575));
  // A stored record cut short at the end of its file is not written over.
  fs::resize_file(Data("2021/UM20211.DAT"), 1577 + 1000);
  EXPECT_FALSE(vlm().StoreUmaRecord(UmRecord("21000002", "TWO", '4', "20240601")));
  EXPECT_EQ(fs::file_size(Data("2021/UM20211.DAT")), 1577u + 1000);

  // Record 2 would start at 2 * 1577 = 3154, and the shortened file ends at 2577. This gives a
  // different message from the wrong key above, with the file's path and the horse's name.
  entry.UXPtr = 2;  // beyond the end of the file
  EXPECT_FALSE(vlm().ReadUmaRecord(entry, text));
  EXPECT_EQ(Messages().back(), SJ(u8"馬データファイルが不正です") + "\r\n" +
                                   PathToSjis(Data("2021/UM20211.DAT")) + "\r\n" +
                                   entry.UXName.str());
  fs::remove(Data("2021/UM20211.DAT"));
  EXPECT_FALSE(vlm().ReadUmaRecord(entry, text));
  // The start of the message is 10 bytes long: 4 for the ASCII part and its blank, 6 for three
  // full-width characters.
  EXPECT_EQ(Messages().back().substr(0, 10), SJ(u8"I/O エラー"));
}

TEST_F(UmaRecordStoreTest, RecordNumbersBeyondSixteenBitsAreRefused) {
  ASSERT_TRUE(vlm().StoreUmaRecord(UmRecord("21012345", "X")));
  // A new record gets the number of records already in the file. With 65536 of them that number no
  // longer fits the entry's 16 bits.
  fs::resize_file(Data("2021/UM20211.DAT"), 65536ull * 1577);  // sparse
  EXPECT_FALSE(vlm().StoreUmaRecord(UmRecord("21000002", "Y")));
  EXPECT_EQ(Messages().size(), 1u);
  // The refused horse got no entry, so the index still holds the first horse alone.
  EXPECT_EQ(fs::file_size(Data("2021/UD20211.IDX")), 64u);
  // The last number that fits is still given.
  fs::resize_file(Data("2021/UM20211.DAT"), 65535ull * 1577);
  ASSERT_TRUE(vlm().StoreUmaRecord(UmRecord("21000002", "Y")));
  UmaIndexEntry entry;
  // Entry and record numbers are separate counts: this is the second entry, yet it points at
  // record 65535.
  EXPECT_EQ(ByKey("21000002", 0, &entry), 1);
  EXPECT_EQ(entry.UXPtr, 65535);
}

}  // namespace
}  // namespace zelq
