// The horse index rebuild, the start-up repair of horse year folders and the
// diagnostic text of a horse's index entries.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/tvlm.h"
#include "devtools/season_generator.h"
#include "foundation/cp932.h"
#include "foundation/sjis_literal.h"
#include "store/uma_index_entry.h"
#include "support/faulty_file_system.h"
#include "support/test_vlm.h"
#include "uma_fixtures.h"

namespace zelq {
namespace {

namespace fs = std::filesystem;
using test::PutAt;
using test::ReadAll;
using test::UmRecord;
using test::WriteAll;

// Every file below a folder with its bytes, by path relative to it.
std::map<std::string, std::string> FilesUnder(const fs::path& root) {
  // A root that does not exist gives an empty map. Relative paths as keys let two snapshots be
  // compared with ==, which covers names and contents at once.
  std::map<std::string, std::string> files;
  if (!fs::exists(root)) return files;
  for (const auto& e : fs::recursive_directory_iterator(root)) {
    if (e.is_regular_file()) files[fs::relative(e.path(), root).string()] = ReadAll(e.path());
  }
  return files;
}

// Blanks the name and the prize and placing bytes of every index entry,
// keeping what the key lookup reads (serial, flag, record number).
void Damage(const fs::path& umData) {
  for (const auto& e : fs::recursive_directory_iterator(umData)) {
    const std::string name = e.path().filename().string();
    if (!name.starts_with("UD")) continue;
    std::string bytes = ReadAll(e.path());
    // Entries are 64 bytes long, and the loop stops before a last piece shorter than that. In each
    // entry bytes 30 to 47 become 'X' and 54 to 63 become zero; bytes 0 to 29 and 48 to 53 stay.
    for (size_t at = 0; at + 64 <= bytes.size(); at += 64) {
      std::fill(bytes.begin() + static_cast<long>(at) + 30, bytes.begin() + static_cast<long>(at) + 48, 'X');
      std::fill(bytes.begin() + static_cast<long>(at) + 54, bytes.begin() + static_cast<long>(at) + 64, '\0');
    }
    WriteAll(e.path(), bytes);
  }
}

class IndexRebuildTest : public test::VlmTest {
 protected:
  TVLM& vlm() { return env_.vlm(); }
  fs::path UmData() const { return env_.dir() / "DATA" / "UM_DATA"; }
  bool Rebuild(int first, int last, bool skip) {
    // The rebuild asks before it starts, so the Yes has to be queued before the call.
    env_.messenger().Script(Answer::kYes);
    return vlm().RebuildUmaIndex(first, last, skip);
  }
};

// A small season registered from its records: the index entries, damaged and
// rebuilt, come back byte for byte as registration wrote them, and the race
// histories beside them are untouched. A rebuild that fails part way (the
// disk fills) leaves every index file whole, old or new, so every horse is
// still found; a second rebuild completes the work.
TEST_F(IndexRebuildTest, ARebuiltIndexEqualsTheRegisteredOneAlsoAfterAFailedRun) {
  // The clock is set late in 2024, the year of the generated season, and UpdateToday runs before
  // anything is registered.
  env_.clock().Set({2024, 12, 28, 10, 0, 0, 0});
  vlm().UpdateToday();
  const devtools::GeneratedSeason season = devtools::GenerateSeason(2024, {1, true});
  std::vector<std::string> lines, keys;
  for (const auto& file : season.files) {
    devtools::ForEachRecord(file, [&](std::string_view r) {
      // The last two bytes of a record, its line end, are cut off. For horses the eight bytes at
      // offset 13 are the key that the lookups below use.
      lines.emplace_back(r.substr(0, r.size() - 2));
      if (file.kind == "UM") keys.emplace_back(r.substr(13, 8));
    });
  }
  vlm().RegisterFromFile(lines);
  ASSERT_GT(keys.size(), 50u);
  const std::map<std::string, std::string> registered = FilesUnder(UmData());
  int histories = 0;
  // Counts the race history files, so the check that a rebuild leaves them alone cannot pass
  // merely because there are none.
  for (const auto& [name, bytes] : registered) histories += name.find("/UR") != std::string::npos;
  ASSERT_GT(histories, 0);

  Damage(UmData());
  // Shows that the damage really changed something; otherwise the final comparison could hold
  // without any rebuild.
  ASSERT_NE(FilesUnder(UmData()), registered);
  test::FaultyFileSystem faulty;
  // 64 * 60 is 3840 bytes, room for 60 entries, so the writing stops before all the files are
  // done.
  faulty.writeBudget = 64 * 60;  // about one small index file
  vlm().set_files(&faulty);
  EXPECT_FALSE(Rebuild(2000, 2024, false));
  // The faulty file system is a local object, so it must be detached before it goes out of scope,
  // and the second rebuild needs working writes.
  vlm().set_files(nullptr);
  const std::map<std::string, std::string> partly = FilesUnder(UmData());
  EXPECT_EQ(partly.size(), registered.size());  // no temporary file left
  // Some damage is still there, so the failed run did not finish the work unnoticed.
  EXPECT_NE(partly, registered);
  // The damage spares the bytes the lookup reads, so each key has to be found whether its file is
  // still the old one or already the new one. A negative result would mean not found.
  for (const std::string& key : keys) {
    UmaIndexEntry entry;
    EXPECT_GE(vlm().FindHorseByPedigreeNoStr(key, 0, entry), 0) << key;
  }

  EXPECT_TRUE(Rebuild(2000, 2024, false));
  EXPECT_EQ(FilesUnder(UmData()), registered);
  EXPECT_FALSE(env_.progress().shown());
}

TEST_F(IndexRebuildTest, TheSkipFlagLeavesDeregisteredHorsesAndDeletedOnesAsTheyAre) {
  std::string gone = UmRecord("21000002", SJ(u8"イナイ"), '1', "20240101", '1');
  PutAt(gone, 22, "1");  // deregistered
  const std::vector<std::string> records = {
      UmRecord("21000001", SJ(u8"イマス"), '1', "20240101", '1'), gone,
      UmRecord("21000003", SJ(u8"ケシタ"), '1', "20240101", '1'),
      UmRecord("21000003", SJ(u8"ケシタ"), '0', "20240201", '1')};
  for (const std::string& r : records) ASSERT_TRUE(vlm().StoreUmaRecord(r));
  const fs::path ud = UmData() / "2021" / "UD20211.IDX";
  const std::string registered = ReadAll(ud);
  // Four records give three entries, 192 bytes: the last record, kind '0', deletes 21000003 but
  // leaves its entry in place.
  ASSERT_EQ(registered.size(), 3u * 64);
  Damage(UmData());
  const std::string damaged = ReadAll(ud);

  // Answering No must leave the file byte for byte as it was, damage included.
  env_.messenger().Script(Answer::kNo);
  EXPECT_FALSE(vlm().RebuildUmaIndex(2021, 2021, true));
  EXPECT_EQ(ReadAll(ud), damaged);
  EXPECT_EQ(env_.messenger().texts().back(), SJ(u8"馬データのインデックスを更新しますか？"));

  // Entry 0 is rebuilt; 1 (deregistered, skipped) and 2 (deleted: no
  // lookup finds it) keep the damage.
  EXPECT_TRUE(Rebuild(2021, 2021, true));
  const std::string skipped = ReadAll(ud);
  EXPECT_EQ(skipped.substr(0, 64), registered.substr(0, 64));
  // Everything from byte 64 on, entries 1 and 2, still carries the damage.
  EXPECT_EQ(skipped.substr(64), damaged.substr(64));

  EXPECT_TRUE(Rebuild(2021, 2021, false));
  const std::string all = ReadAll(ud);
  // Without the skip flag the deregistered horse comes back too, so bytes 0 to 127 match again.
  // The deleted entry 2 stays damaged, since no lookup leads to it.
  EXPECT_EQ(all.substr(0, 128), registered.substr(0, 128));
  EXPECT_EQ(all.substr(128), damaged.substr(128));
}

TEST_F(IndexRebuildTest, TheOfferNeedsAHorseFileOfFourYearsBack) {
  vlm().CurYear = 2024;  // the file of 2020, part 1
  EXPECT_FALSE(vlm().OfferUmaIndexRebuild());
  EXPECT_TRUE(env_.messenger().texts().empty());
  ASSERT_TRUE(vlm().StoreUmaRecord(UmRecord("20000001", SJ(u8"ヨンサイ"))));
  env_.messenger().Script(Answer::kCancel);
  // Cancel refuses the offer, and no second question follows.
  EXPECT_FALSE(vlm().OfferUmaIndexRebuild());
  ASSERT_EQ(env_.messenger().texts().size(), 1u) << env_.messenger().texts()[0];
  EXPECT_TRUE(env_.messenger().texts()[0].starts_with(
      SJ(u8"在厩・不在厩情報へのアクセスを高速化するために馬データインデックスを再構築します.\r\n")));
  // Two answers are needed: Ok for the offer itself, then Yes for the question the rebuild asks.
  env_.messenger().Script(Answer::kOk);
  env_.messenger().Script(Answer::kYes);
  EXPECT_TRUE(vlm().OfferUmaIndexRebuild());
  // With CurYear 2024 the range runs from 13 years back to 2 years back. That is 12 years of 200
  // steps, 2400 in all, although only one horse file exists.
  EXPECT_EQ(env_.progress().total(), 12 * 200);  // birth years 2011 to 2022
}

class YearFolderTest : public IndexRebuildTest {
 protected:
  // Each file holds its own first path as its content, so after a repair the content still tells
  // where the file came from.
  void Put(const std::string& rel) {
    fs::create_directories((UmData() / rel).parent_path());
    WriteAll(UmData() / rel, rel);
  }
  std::string Log() { return ReadAll(env_.dir() / "config" / "StartUp.log"); }
};

TEST_F(YearFolderTest, WrongCenturyFoldersMoveOnlyWhereNothingIsInTheWay) {
  // StartUp.log is written in this folder, so the folder is made before the log is switched on.
  fs::create_directories(env_.dir() / "config");
  vlm().DecideStartupLog(true);
  vlm().CurYear = 2026;
  // 2040 and 2060 have no folder a century earlier and can move. 2045 is blocked by the existing
  // 1945, and 2035 is a later year that must stay.
  for (const char* rel : {"2040/UM20401.DAT", "2040/UM20402.DAT", "2040/UD20401.IDX",
                          "2040/UD20402.IDX", "2040/UR20400.DAT", "2040/UR2040.IDX",
                          "2040/NOTE.TXT", "2045/UM20451.DAT", "1945/UM19451.DAT",
                          "2035/UM20351.DAT", "2060/UD20602.IDX"}) {
    Put(rel);
  }
  vlm().RepairUmaYearFolders();
  const std::map<std::string, std::string> tree = FilesUnder(UmData());
  // Maps each path after the repair to the path it was written under. A move also rewrites the
  // year inside the file name, UM20401.DAT to UM19401.DAT, while NOTE.TXT keeps its name.
  const std::map<std::string, std::string> expected = {
      {"1940/UM19401.DAT", "2040/UM20401.DAT"}, {"1940/UM19402.DAT", "2040/UM20402.DAT"},
      {"1940/UD19401.IDX", "2040/UD20401.IDX"}, {"1940/UD19402.IDX", "2040/UD20402.IDX"},
      {"1940/UR19400.DAT", "2040/UR20400.DAT"}, {"1940/UR1940.IDX", "2040/UR2040.IDX"},
      {"1940/NOTE.TXT", "2040/NOTE.TXT"},       {"2045/UM20451.DAT", "2045/UM20451.DAT"},
      {"1945/UM19451.DAT", "1945/UM19451.DAT"}, {"2035/UM20351.DAT", "2035/UM20351.DAT"},
      {"1960/UD19602.IDX", "2060/UD20602.IDX"}};
  EXPECT_EQ(tree, expected);
  const std::string log = Log();
  EXPECT_NE(log.find("2040 moved to "), std::string::npos) << log;
  EXPECT_NE(log.find("2045 left as it is: "), std::string::npos) << log;
  // A blocked folder is logged as left, but 2035 is not mentioned at all.
  EXPECT_EQ(log.find("2035"), std::string::npos) << log;

  // A later start finds nothing more to do; without a "2040" nothing is looked at.
  vlm().RepairUmaYearFolders();
  EXPECT_EQ(FilesUnder(UmData()), expected);
}

TEST_F(YearFolderTest, NothingMovesAfter2030OrWithoutA2040Folder) {
  Put("2045/UM20451.DAT");
  vlm().CurYear = 2026;
  vlm().RepairUmaYearFolders();  // no "2040"
  // Now a 2040 folder exists, so only the current year 2031 can hold the repair back.
  Put("2040/UM20401.DAT");
  vlm().CurYear = 2031;
  vlm().RepairUmaYearFolders();
  EXPECT_EQ(FilesUnder(UmData()).size(), 2u);
  EXPECT_TRUE(fs::exists(UmData() / "2045" / "UM20451.DAT"));
  EXPECT_TRUE(fs::exists(UmData() / "2040" / "UM20401.DAT"));
}

TEST_F(IndexRebuildTest, DumpUIXListsEveryEntryOfTheKey) {
  std::string r = UmRecord("21000123", SJ(u8"ダンプ"), '1', "20240101", '2');
  PutAt(r, 43, "0415");            // birth month and day
  PutAt(r, 199, "26");             // symbol: flag 0x0020
  PutAt(r, 203, "03");             // coat colour
  PutAt(r, 822, "01234");          // trainer
  PutAt(r, 951, "000567");         // owner
  // Prizes are shown in units of 10,000 yen with the rest cut off: 12345 prints as 123 and the
  // 6789 below as 67.
  PutAt(r, 1021, "000012345");     // main prize, flat
  PutAt(r, 1057, "000006789");     // earned prize, flat
  // Six counts of three digits each. The dump shows the first three and the sum of the others: 1,
  // 2, 3 and 0+1+2 give 001-002-003-003.
  PutAt(r, 1075, "001002003000001002");
  PutAt(r, 1573, "009");
  ASSERT_TRUE(vlm().StoreUmaRecord(r));
  const fs::path ud = UmData() / "2021" / "UD20212.IDX";
  std::string bytes = ReadAll(ud);
  // Doubling the file puts the same key at positions 0 and 1, and the dump must list both.
  WriteAll(ud, bytes + bytes);  // the key twice

  UmaIndexEntry entry;
  vlm().InitUmaIndexEntry(entry, "21000123", 2);
  const std::string text = vlm().DumpUIX(entry);
  // The name is filled up with full-width blanks to 18 bytes: three characters and six blanks of
  // two bytes each.
  const std::string name = SJ(u8"ダンプ") + SJ(u8"　　　　　　");
  const std::string block =
      "========================================\r\n"
      "UXCode      :21000123\r\n"
      "UXFlag      :0020\r\n"
      "UXMark      :$\r\n"
      "UXSex       :2\r\n"
      "UXChokCode  :   01234  " + vlm().GetChok(1234).KCName.str() + "\r\n"
      "UXOwnrCode  :  000567  \r\n"
      "UXBrdrCode  :  000000  \r\n"
      "UXKtF1Code  :00000000  \r\n"
      "UXKtM1Code  :00000000  \r\n"
      "UXKtM2Code  :00000000  \r\n"
      "UXKtM3Code  :00000000  \r\n"
      "UXPtr       :0\r\n"
      "UXRaceCnt   :9" + SJ(u8" 戦") + "\r\n"
      "UXName      :" + name + "\r\n"
      "UXKeiro     :3  " + SJ(u8"鹿毛") + "\r\n"
      "UXBirth     :0415\r\n"
      "UXHonsho    :   123" + SJ(u8" 万円") + "\r\n"
      "UXShutoku   :    67" + SJ(u8" 万円") + "\r\n"
      "UXDosu      :001-002-003-003\r\n"
      "========================================\r\n";
  const std::string head = SJ(u8"コード:21000123\r\n性別  :2\r\nファイル名:") +
                           vlm().UmDataDir + "2021/UD20212.IDX\r\n";
  EXPECT_EQ(text, head + SJ(u8"発見位置:0\r\n") + block + SJ(u8"発見位置:1\r\n") + block);
  // The entry passed in ends up pointing at the first match, not the last.
  EXPECT_EQ(entry.UXPtr, 0);

  UmaIndexEntry missing;
  // The sex chooses the file, UD20211.IDX here, and no horse was stored under it. Only the heading
  // lines come out, with no position and no block.
  vlm().InitUmaIndexEntry(missing, "21000123", 1);
  EXPECT_EQ(vlm().DumpUIX(missing), SJ(u8"コード:21000123\r\n性別  :1\r\nファイル名:") +
                                        vlm().UmDataDir + "2021/UD20211.IDX\r\n");
  EXPECT_EQ(missing.UXPtr, kUXPtrSearching);
}

}  // namespace
}  // namespace zelq
