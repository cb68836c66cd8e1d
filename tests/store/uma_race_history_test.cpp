/*
 * Checks the store of horses' race histories, from runner record to file and back. Records go in
 * through UpdateJvURIX and come out through GetUmaRaceKeys, while the tests also read the raw
 * bytes, rewrite histories with RewriteUmaRaceIndex and look at the error log. A five-byte index
 * entry leads to a horse's first 256-byte block; runs that do not fit there go on in a second file
 * of continuation blocks. Runs are stored oldest first but read back newest first. Some tests use
 * a second application state or change the files from outside, to show that answers follow the
 * disk.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/tvlm.h"
#include "foundation/cp932.h"
#include "foundation/sjis_literal.h"
#include "support/test_vlm.h"
#include "uma_fixtures.h"

namespace zelq {
namespace {

using test::ReadAll;
using test::RunnerIdOf;
using test::SeRecord;
namespace fs = std::filesystem;

// The first two digits choose the year's folder and files, here 2021; index entries and blocks
// carry the other six in three bytes.
constexpr const char* kKey = "21012345";

class UmaRaceHistoryTest : public test::VlmTest {
 protected:
  TVLM& vlm() { return env_.vlm(); }
  fs::path Data(const std::string& rel) const { return env_.dir() / "DATA" / "UM_DATA" / rel; }

  // Runs 0 to n-1 of RunnerIdOf, delivered newest first.
  void Deliver(int n, std::string_view key = kKey) {
    // Counting down makes each run older than those already stored, so it must go in front of them
    // and cannot just be appended. A failed ASSERT leaves only this helper; the calling test goes
    // on.
    for (int i = n - 1; i >= 0; --i) ASSERT_TRUE(vlm().UpdateJvURIX(SeRecord(RunnerIdOf(i), key)));
  }
  // The ids of runs from..to-1 of RunnerIdOf joined, newest first.
  static std::string NewestFirst(int to, int from = 0) {
    // The upper bound comes first and is excluded: NewestFirst(50, 44) gives runs 49 down to 44.
    std::string s;
    for (int i = to - 1; i >= from; --i) s += RunnerIdOf(i);
    return s;
  }
  // The ids come back as one string without separators, 18 characters to a run.
  std::string Keys(std::string_view key = kKey) {
    std::string ids;
    vlm().GetUmaRaceKeys(key, ids);
    return ids;
  }
};

TEST_F(UmaRaceHistoryTest, HistoriesOfOneAndTwoBlocksReadBackNewestFirst) {
  // A block has 4 header bytes and 6 bytes per run, so (256 - 4) / 6 = 42 runs fit. 42 is thus the
  // last count without a continuation block, 43 needs one, and 85 = 42 + 42 + 1 needs two.
  struct Case {
    const char* key;
    int runs;
    uintmax_t moreBlocks;  // continuation blocks written
  } cases[] = {{"21000001", 1, 0}, {"21000002", 42, 0}, {"21000003", 43, 1}, {"21000004", 85, 2}};
  for (const Case& c : cases) {
    Deliver(c.runs, c.key);
    EXPECT_EQ(Keys(c.key), NewestFirst(c.runs)) << c.runs;
    std::vector<std::string> ids;
    // The return value is the number of the horse's first block. The horses are stored in table
    // order, so it equals the position of the case.
    EXPECT_EQ(vlm().LoadUmaRaceIndex(c.key, ids), static_cast<int>(&c - cases)) << c.runs;
    EXPECT_EQ(ids.size(), static_cast<size_t>(c.runs));
  }
  EXPECT_EQ(fs::file_size(Data("2021/UR20210.DAT")), 4u * 256);
  EXPECT_EQ(fs::file_size(Data("2021/UR2021.IDX")), 4u * 5);
  EXPECT_EQ(fs::file_size(Data("2021/UR20211.DAT")), 3u * 256);

  // The 43-run horse: count 43 in its first block, its continuation block 1
  // holds the 43rd run in the first slot.
  const std::string first = ReadAll(Data("2021/UR20210.DAT")).substr(2 * 256, 256);
  // Three key bytes, then the count of the whole history, 0x2B = 43, not just of the 42 runs in
  // this block.
  EXPECT_EQ(first.substr(0, 4), std::string("\x00\x00\x03\x2B", 4));
  const std::string more = ReadAll(Data("2021/UR20211.DAT")).substr(0, 256);
  EXPECT_EQ(more.substr(0, 4), std::string("\x00\x00\x03\x01", 4));
  EXPECT_NE(more.substr(4, 6), std::string(6, '\0'));
  // Unused slots are zero: 256 less 4 header bytes and one 6-byte run leaves 246.
  EXPECT_EQ(more.substr(10), std::string(246, '\0'));
  const std::string idx = ReadAll(Data("2021/UR2021.IDX"));
  // Entry 2 starts at 2 * 5 = 10: three key bytes, then block number 2 in two bytes, low byte
  // first.
  EXPECT_EQ(idx.substr(10, 5), std::string("\x00\x00\x03\x02\x00", 5));
}

TEST_F(UmaRaceHistoryTest, RunnerRecordsAddAndDeleteRuns) {
  Deliver(44);
  // The cases share one history, so each starts from what the one before left. Run 43 is the 44th
  // run stored and so lies past the 42 slots of the first block.
  struct Case {
    const char* what;
    int run;
    char dataKind;
    bool result;
    int runsAfter;
  } cases[] = {
      {"a run already there", 3, '7', true, 44},
      {"its deletion", 3, '0', true, 43},
      {"a deletion of an absent run", 3, '0', true, 43},
      {"the run back", 3, '7', true, 44},
      {"a deletion from the continuation block", 43, '0', true, 43},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(vlm().UpdateJvURIX(SeRecord(RunnerIdOf(c.run), kKey, c.dataKind)), c.result)
        << c.what;
    std::vector<std::string> ids;
    vlm().LoadUmaRaceIndex(kKey, ids);
    EXPECT_EQ(ids.size(), static_cast<size_t>(c.runsAfter)) << c.what;
  }
  EXPECT_EQ(Keys(), NewestFirst(43));
  // A deletion for a horse without a history writes nothing.
  EXPECT_TRUE(vlm().UpdateJvURIX(SeRecord(RunnerIdOf(0), "21099999", '0')));
  // One entry of five bytes, that of kKey; the unknown horse got none.
  EXPECT_EQ(fs::file_size(Data("2021/UR2021.IDX")), 5u);
  EXPECT_TRUE(env_.messenger().texts().empty());
}

// Runs arriving in any order, and deletions, leave the files a whole
// rewrite of the loaded history leaves: histories of one to three blocks.
TEST_F(UmaRaceHistoryTest, ChangedHistoriesAreWhatAWholeRewriteWrites) {
  const auto files = [&] {
    return ReadAll(Data("2021/UR20210.DAT")) + "|" + ReadAll(Data("2021/UR20211.DAT"));
  };
  const auto rewritten = [&] {
    std::vector<std::string> ids;
    const int block = vlm().LoadUmaRaceIndex(kKey, ids);
    EXPECT_TRUE(vlm().RewriteUmaRaceIndex(kKey, block, ids));
    return files();
  };
  struct Change {
    int run;
    char dataKind;
  };
  std::vector<Change> changes;
  // 37 and 90 share no factor, so i * 37 % 90 takes each value from 0 to 89 once: 0, 37, 74, 21
  // and so on.
  for (int i = 0; i < 90; ++i) changes.push_back({i * 37 % 90, '7'});  // every run, shuffled
  // With 89 and 0 gone the first block holds runs 1 to 42, so 42 and then 43 are each its last
  // run, and a run of the next block has to move up. 85 runs remain, still three blocks.
  for (int run : {89, 0, 42, 43, 50}) changes.push_back({run, '0'});
  for (const Change& c : changes) {
    ASSERT_TRUE(vlm().UpdateJvURIX(SeRecord(RunnerIdOf(c.run), kKey, c.dataKind)));
    // Taken before rewritten() is called, because that writes over the files being compared.
    const std::string after = files();
    ASSERT_EQ(rewritten(), after) << c.run << c.dataKind;
  }
  EXPECT_EQ(Keys(), NewestFirst(89, 51) + NewestFirst(50, 44) + NewestFirst(42, 1));
}

// A stored history that is not in the form a rewrite gives (its runs out of
// order) is put in that form when a run is added.
TEST_F(UmaRaceHistoryTest, AHistoryOutOfOrderIsRewrittenWhole) {
  Deliver(3);
  std::string first = ReadAll(Data("2021/UR20210.DAT"));
  ASSERT_EQ(first.size(), 256u);
  // After the 4 header bytes, the first two runs, at 4 to 9 and 10 to 15, change places.
  std::swap_ranges(first.begin() + 4, first.begin() + 10, first.begin() + 10);
  // The store holds its files open between updates, so they are closed before the bytes are
  // changed from outside.
  ASSERT_TRUE(vlm().CloseStoreFiles());
  test::WriteAll(Data("2021/UR20210.DAT"), first);
  ASSERT_TRUE(vlm().UpdateJvURIX(SeRecord(RunnerIdOf(3), kKey)));
  EXPECT_EQ(Keys(), NewestFirst(4));
  const std::string after = ReadAll(Data("2021/UR20210.DAT"));
  std::vector<std::string> ids;
  vlm().LoadUmaRaceIndex(kKey, ids);
  ASSERT_TRUE(vlm().RewriteUmaRaceIndex(kKey, 0, ids));
  EXPECT_EQ(ReadAll(Data("2021/UR20210.DAT")), after);
}

TEST_F(UmaRaceHistoryTest, RunsBeforeAndAfterADate) {
  Deliver(30);  // ten runs a day on 2023-01-01, 02 and 03
  struct Case {
    const char* date;
    // The day itself belongs to the "after" side, which lists oldest first; "before" lists newest
    // first. For 230102 that is runs 9 to 0 before, and runs 10, 11 and on after.
    std::string before, after;
  } cases[] = {
      {"230102", NewestFirst(10), RunnerIdOf(10) + RunnerIdOf(11)},
      {"230101", "", RunnerIdOf(0) + RunnerIdOf(1)},
      {"230104", NewestFirst(30), ""},
  };
  for (const Case& c : cases) {
    std::string ids;
    vlm().GetUmaRaceKeysBefore(c.date, kKey, ids);
    EXPECT_EQ(ids, c.before) << c.date;
    vlm().GetUmaRaceKeysAfter(c.date, kKey, ids);
    // 36 characters are the first two ids.
    EXPECT_EQ(ids.substr(0, 36), c.after) << c.date;
  }
  // Old contents must be cleared even when the horse is unknown.
  std::string ids = "old";
  vlm().GetUmaRaceKeys("21099999", ids);
  EXPECT_EQ(ids, "");
}

TEST_F(UmaRaceHistoryTest, TwoRunsOfOneDayAndRacecourseLoadAsOne) {
  const std::string a =
      "2023010505010101"
      "03";
  const std::string b =
      "2023010505010111"
      "07";
  ASSERT_TRUE(vlm().UpdateJvURIX(SeRecord(b, kKey)));
  ASSERT_TRUE(vlm().UpdateJvURIX(SeRecord(a, kKey)));
  // The lower id is kept although it arrives last. The overseas test below has the lower id arrive
  // first, and it is kept there too.
  EXPECT_EQ(Keys(), a);
}

TEST_F(UmaRaceHistoryTest, AFinalOverseasRunReplacesTheEarlierRunOfItsDay) {
  const std::string a =
      "20231001A0000001"
      "03";
  const std::string b =
      "20231001A0000002"
      "05";
  ASSERT_TRUE(vlm().UpdateJvURIX(SeRecord(a, kKey, '1')));
  ASSERT_TRUE(vlm().UpdateJvURIX(SeRecord(b, kKey, '1')));
  EXPECT_EQ(Keys(), a);
  struct Case {
    char storedKind;
    bool replaces;
  } cases[] = {{'2', false}, {'7', true}, {'A', true}, {'B', true}};
  for (const Case& c : cases) {
    // The history is not delivered again: only the data kind of the line stored here differs, and
    // it decides at reading time which of the two runs is given.
    ASSERT_EQ(vlm().EntKaigaiSE(SeRecord(b, kKey, c.storedKind)), 1);
    EXPECT_EQ(Keys(), c.replaces ? b : a) << c.storedKind;
    vlm().EntKaigaiSE(SeRecord(b, kKey, '0'));  // the stored line removed again
  }
}

TEST_F(UmaRaceHistoryTest, IdsThatCannotBePackedAreLeftOutAndLogged) {
  Deliver(3);
  // Horse number 64 is a valid runner id but does not fit its six bits.
  const std::string wide =
      "2023020105010101"
      "64";
  std::vector<std::string> ids = {RunnerIdOf(2), wide, "junk", RunnerIdOf(0), RunnerIdOf(1)};
  ASSERT_TRUE(vlm().RewriteUmaRaceIndex(kKey, 0, ids));
  // The caller's vector is changed too: sorted oldest first, without the ids that could not be
  // packed.
  EXPECT_EQ(ids, (std::vector<std::string>{RunnerIdOf(0), RunnerIdOf(1), RunnerIdOf(2)}));
  EXPECT_NE(vlm().RegErrorText.find(wide), std::string::npos);
  EXPECT_TRUE(vlm().UpdateJvURIX(SeRecord(wide, kKey)));  // the history stays whole
  EXPECT_EQ(Keys(), NewestFirst(3));
  // A first run that cannot be packed gives no history.
  EXPECT_FALSE(vlm().UpdateJvURIX(SeRecord(wide, "21000002")));
  EXPECT_EQ(Keys("21000002"), "");

  // Rewriting needs a history to rewrite.
  ids = {RunnerIdOf(5)};
  EXPECT_FALSE(vlm().RewriteUmaRaceIndex(kKey, -1, ids));
  EXPECT_FALSE(vlm().RewriteUmaRaceIndex("2101234", 0, ids));
  EXPECT_FALSE(vlm().RewriteUmaRaceIndex("22000001", 0, ids));  // no 2022 file
}

TEST_F(UmaRaceHistoryTest, AHistoryOverTheCountByteIsRefused) {
  // Runs 0 to 254 bring the count to 255, the most one byte holds; run 255 would be the 256th.
  Deliver(255);
  const std::string regBefore = vlm().RegErrorText;
  EXPECT_FALSE(vlm().UpdateJvURIX(SeRecord(RunnerIdOf(255), kKey)));
  EXPECT_GT(vlm().RegErrorText.size(), regBefore.size());
  EXPECT_EQ(Keys(), NewestFirst(255));
}

TEST_F(UmaRaceHistoryTest, BadRunnerIdsAreRefused) {
  const std::string bad =
      "2023013205010101"
      "01";  // no 32nd of January
  EXPECT_FALSE(vlm().UpdateJvURIX(SeRecord(bad, kKey)));
  EXPECT_FALSE(vlm().UpdateJvURIX("SE7"));
  EXPECT_FALSE(vlm().UpdateJvURIX("RA" + SeRecord(RunnerIdOf(0), kKey).substr(2)));
  // Refusals for a bad id, a short record or a wrong record type are silent until DeveloperMode is
  // on.
  EXPECT_EQ(vlm().RegErrorText, "");
  vlm().DeveloperMode = true;
  const std::string se = SeRecord(bad, kKey);
  EXPECT_FALSE(vlm().UpdateJvURIX(se));
  EXPECT_EQ(vlm().RegErrorText,
            SJ(u8"[UpdateJvURIX]不正なJcID : ") + bad + "\r\n[" + se.substr(0, 98) + "]\r\n");
  // Even the year folder is absent, so a refused record leaves no trace on disk.
  EXPECT_FALSE(fs::exists(Data("2021")));
}

TEST_F(UmaRaceHistoryTest, BlockNumbersBeyondSixteenBitsAreRefused) {
  Deliver(1, "21000001");
  // With 65536 blocks in the file the next would be number 65536, too large for the index's two
  // bytes. One block fewer, further down, gives the last usable number.
  fs::resize_file(Data("2021/UR20210.DAT"), 65536ull * 256);
  EXPECT_FALSE(vlm().UpdateJvURIX(SeRecord(RunnerIdOf(0), kKey)));
  EXPECT_NE(vlm().RegErrorText.find(kKey), std::string::npos);
  EXPECT_EQ(fs::file_size(Data("2021/UR2021.IDX")), 5u);
  fs::resize_file(Data("2021/UR20210.DAT"), 65535ull * 256);
  ASSERT_TRUE(vlm().UpdateJvURIX(SeRecord(RunnerIdOf(0), kKey)));
  EXPECT_EQ(vlm().FindUmaRaceBlock(kKey), 65535);
}

TEST_F(UmaRaceHistoryTest, HistoriesSurviveAReload) {
  Deliver(50);
  test::TestVlm other;
  other.vlm().InitPlaces(PathToSjis(env_.dir() / "config"), PathToSjis(env_.dir() / "DATA"));
  std::string ids;
  other.vlm().GetUmaRaceKeys(kKey, ids);
  EXPECT_EQ(ids, NewestFirst(50));
  other.vlm().DeveloperMode = true;
  ASSERT_TRUE(other.vlm().UpdateJvURIX(SeRecord(RunnerIdOf(49), kKey, '0')));
  EXPECT_EQ(other.messenger().texts().size(), 1u);  // the deletion is shown
  // Makes the fixture's state the current one again after the second one was set up.
  SetVlm(&vlm());
  EXPECT_EQ(Keys(), NewestFirst(49));
}

// The history files stay open between updates; a writer that replaces them
// behind our back (the index's stamp changes) is read afresh, not from the
// files held open.
TEST_F(UmaRaceHistoryTest, FilesReplacedByAnotherWriterAreNotServedStale) {
  Deliver(2);
  const std::string first = ReadAll(Data("2021/UR20210.DAT"));
  const std::string index = ReadAll(Data("2021/UR2021.IDX"));
  ASSERT_TRUE(vlm().UpdateJvURIX(SeRecord(RunnerIdOf(2), kKey)));
  ASSERT_EQ(Keys(), NewestFirst(3));
  for (const auto& [name, bytes] : {std::pair{"2021/UR20210.DAT", first},
                                    std::pair{"2021/UR2021.IDX", index}}) {
    const fs::path tmp = Data(std::string(name) + ".new");
    test::WriteAll(tmp, bytes);
    // Moving the time back an hour makes the stamp differ even if the whole test runs within one
    // tick of the file clock. An older stamp must count as a change as well as a newer one.
    fs::last_write_time(tmp, fs::last_write_time(Data(name)) - std::chrono::hours(1));
    fs::rename(tmp, Data(name));
  }
  EXPECT_EQ(Keys(), NewestFirst(2));
  ASSERT_TRUE(vlm().UpdateJvURIX(SeRecord(RunnerIdOf(3), kKey)));
  // Run 2 was only in the replaced files, so it must not come back with the new run.
  EXPECT_EQ(Keys(), RunnerIdOf(3) + NewestFirst(2));
  EXPECT_TRUE(vlm().CloseStoreFiles());
}

// Files removed while held open: the next update writes into new files on
// disk, not into the removed ones; after CloseStoreFiles as well.
TEST_F(UmaRaceHistoryTest, RemovedFilesAreCreatedAgainOnDisk) {
  for (bool closeFirst : {false, true}) {
    SCOPED_TRACE(closeFirst);
    Deliver(2);
    if (closeFirst) {
      ASSERT_TRUE(vlm().CloseStoreFiles());
    }
    fs::remove_all(Data("2021"));
    Deliver(1);
    {
      // A fresh state holds no files open, so its answer can only come from the new files on disk.
      test::TestVlm other;
      other.vlm().InitPlaces(PathToSjis(env_.dir() / "config"), PathToSjis(env_.dir() / "DATA"));
      std::string ids;
      other.vlm().GetUmaRaceKeys(kKey, ids);
      EXPECT_EQ(ids, NewestFirst(1));
    }
    SetVlm(&vlm());
  }
}

}  // namespace
}  // namespace zelq
