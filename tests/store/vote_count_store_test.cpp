#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <vector>

#include "app/tvlm.h"
#include "devtools/jv_record_builder.h"
#include "foundation/cp932.h"
#include "foundation/data_paths.h"
#include "foundation/sjis_literal.h"
#include "store/vote_count_files.h"
#include "support/faulty_file_system.h"
#include "support/temp_dir.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

constexpr const char* kRaceId = "2024010606010111";  // Nakayama, meeting 1, day 1, race 11
constexpr const char* kRaceKey = "06241111";

// An H1 record with votes for horses 1-3 and every combination among them;
// `flags` are the sale flags of win, place, bracket, quinella, wide, exacta
// and trio.
std::string H1(char dataKind, const char* raceId = kRaceId, const char* flags = "7777777") {
  devtools::JvRecordBuilder b("H1");
  b.Header(dataKind, "20240108").SetRaceId(raceId).Set("TorokuTosu", 3).Set("SyussoTosu", 3);
  for (int i = 0; i < 7; ++i) b.SetAt("HatubaiFlag", i, flags[i] - '0');
  for (int h = 1; h <= 3; ++h) {
    b.SetAt("HyoTansyoKumi", h - 1, h).SetAt("HyoTansyoHyo", h - 1, h * 100).SetAt(
        "HyoTansyoNinki", h - 1, h);
    b.SetAt("HyoFukusyoKumi", h - 1, h).SetAt("HyoFukusyoHyo", h - 1, h * 10).SetAt(
        "HyoFukusyoNinki", h - 1, h);
  }
  // Horse 3 was withdrawn before the sale.
  b.SetAt("HyoTansyoHyo", 2, 0).SetAt("HyoTansyoNinki", 2, "--");
  b.SetAt("HyoUmarenKumi", 0, 102).SetAt("HyoUmarenHyo", 0, 55).SetAt("HyoUmarenNinki", 0, 1);
  b.SetAt("HyoWideKumi", 0, 102).SetAt("HyoWideHyo", 0, 66).SetAt("HyoWideNinki", 0, 1);
  b.SetAt("HyoSanrenpukuKumi", 0, 10203).SetAt("HyoSanrenpukuHyo", 0, 77).SetAt(
      "HyoSanrenpukuNinki", 0, 1);
  // Exacta combinations in the record's slots 0-3, placed by combination;
  // slots 4 and 5 hold combinations that name no pair and are skipped.
  const int exacta[][2] = {{102, 12}, {201, 21}, {1817, 1817}, {1803, 1803}, {1919, 9}, {303, 9}};
  for (int i = 0; i < 6; ++i) {
    b.SetAt("HyoUmatanKumi", i, exacta[i][0]).SetAt("HyoUmatanHyo", i, exacta[i][1]).SetAt(
        "HyoUmatanNinki", i, i + 1);
  }
  for (int i = 0; i < 7; ++i) b.SetAt("HyoTotal", i, 1000 + i).SetAt("HenkanHyoTotal", i, i);
  EXPECT_TRUE(b.ok()) << b.error();
  return b.Take();
}

std::string H6(char dataKind, int saleFlag) {
  devtools::JvRecordBuilder b("H6");
  b.Header(dataKind, "20240108").SetRaceId(kRaceId).Set("HatubaiFlag", saleFlag);
  b.SetAt("HyoSanrentanKumi", 0, 10203).SetAt("HyoSanrentanHyo", 0, 4321).SetAt(
      "HyoSanrentanNinki", 0, 1);
  b.SetAt("HyoSanrentanKumi", 4895, 181716).SetAt("HyoSanrentanHyo", 4895, 9).SetAt(
      "HyoSanrentanNinki", 4895, "****");
  b.Set("HyoTotal", 4330).Set("HenkanHyoTotal", 0);
  EXPECT_TRUE(b.ok()) << b.error();
  return b.Take();
}

int32_t Entry(const std::vector<char>& g, size_t at) {
  uint32_t v = 0;
  for (size_t i = 0; i < 4; ++i) v |= static_cast<uint32_t>(static_cast<uint8_t>(g[at + i])) << (8 * i);
  return static_cast<int32_t>(v);
}

class VoteCountTest : public test::VlmTest {
 protected:
  TVLM& vlm() { return env_.vlm(); }
  // The group's record of the race, or an empty vector when it reads as none.
  std::vector<char> Read(int group, const char* raceKey = kRaceKey) {
    std::vector<char> g(VoteGroupBytes(group));
    if (!vlm().ReadJvHyosu(raceKey, group, g)) return {};
    return g;
  }
  bool FileExists(int group) {
    return std::filesystem::exists(SjisToPath(HyosuFilePath(kRaceKey, group)));
  }
};

TEST_F(VoteCountTest, H1IsCutIntoGroupsWithCountsAndTotals) {
  ASSERT_TRUE(vlm().EntJvH1H6(H1('5')));
  const std::vector<char> g1 = Read(1);
  ASSERT_EQ(g1.size(), 517u);
  EXPECT_EQ(std::string(g1.data(), 83), H1('5').substr(0, 83));
  EXPECT_EQ(std::string(g1.data() + 83, 11), "00000001000");   // win total
  EXPECT_EQ(std::string(g1.data() + 116, 11), "00000000000");  // win refund total
  struct Case {
    int group;
    size_t at;
    int32_t value;
  } cases[] = {
      {1, 149, 100}, {1, 153, 200}, {1, 157, -1},  // "--" popularity
      {1, 161, -1},                                 // blank slot of horse 4
      {1, 261, 10},  {1, 269, 30},
      {2, 105, 55},  {2, 109, -1},
      {3, 105, 66},
      {4, 105 + 0 * 4, 12}, {4, 105 + 17 * 4, 21}, {4, 105 + 305 * 4, 1817},
      {4, 105 + 291 * 4, 1803}, {4, 105 + 1 * 4, 0},  // no slot names 1-3
      {5, 105, 77},  {5, 109, -1},
  };
  for (const Case& c : cases) {
    const std::vector<char> g = Read(c.group);
    ASSERT_FALSE(g.empty()) << c.group;
    EXPECT_EQ(Entry(g, c.at), c.value) << "group " << c.group << " at " << c.at;
  }
  EXPECT_EQ(std::string(Read(4).data() + 83, 11), "00000001005");
}

// Only the combination groups on sale ("3" or "7") are written.
TEST_F(VoteCountTest, UnsoldGroupsAreNotWritten) {
  ASSERT_TRUE(vlm().EntJvH1H6(H1('5', kRaceId, "7771370")));
  EXPECT_TRUE(FileExists(1));
  EXPECT_FALSE(FileExists(2));
  EXPECT_TRUE(FileExists(3));
  EXPECT_TRUE(FileExists(4));
  EXPECT_FALSE(FileExists(5));
}

TEST_F(VoteCountTest, SlotsOfLaterRacesExtendTheFileWithZeroRecords) {
  ASSERT_TRUE(vlm().EntJvH1H6(H1('5', "2024010606010101")));
  ASSERT_TRUE(vlm().EntJvH1H6(H1('5', "2024010706010201")));  // day 2, race 1
  const std::string bytes = test::ReadAll(SjisToPath(HyosuFilePath("06241101", 1)));
  ASSERT_EQ(bytes.size(), 13u * 517);
  EXPECT_EQ(bytes.substr(517, 11 * 517), std::string(11 * 517, '\0'));
  EXPECT_EQ(bytes.substr(12 * 517, 2), "H1");
  EXPECT_FALSE(Read(1, "06241101").empty());
  EXPECT_FALSE(Read(1, "06241201").empty());
  EXPECT_TRUE(Read(1, "06241102").empty());  // a zero record is no record
}

// While the files are held, the races of a meeting come from one read of
// its file, also when the file is gone since; a write drops that copy, and
// so does the end of the hold.
TEST_F(VoteCountTest, HeldFilesAnswerTheRacesOfAMeetingFromOneRead) {
  ASSERT_TRUE(vlm().EntJvH1H6(H1('5', "2024010606010101")));
  ASSERT_TRUE(vlm().EntJvH1H6(H1('5', "2024010706010201")));
  const std::vector<char> first = Read(1, "06241101"), second = Read(1, "06241201");
  ASSERT_FALSE(first.empty());
  ASSERT_FALSE(second.empty());
  const std::filesystem::path file = SjisToPath(HyosuFilePath("06241101", 1));
  const std::filesystem::path kept = file.string() + ".kept";
  vlm().HoldVoteFiles(true);
  vlm().HoldVoteFiles(true);
  EXPECT_EQ(Read(1, "06241101"), first);
  std::filesystem::rename(file, kept);
  EXPECT_EQ(Read(1, "06241201"), second);
  EXPECT_TRUE(Read(1, "06241102").empty());  // a zero record is still no record
  EXPECT_TRUE(Read(1, "06241301").empty());  // beyond the file's end
  vlm().HoldVoteFiles(false);
  EXPECT_EQ(Read(1, "06241201"), second);  // one holder is left
  // A write goes to the file and the next read sees it.
  std::filesystem::rename(kept, file);
  ASSERT_TRUE(vlm().EntJvH1H6(H1('5', "2024010606010102")));
  EXPECT_FALSE(Read(1, "06241102").empty());
  vlm().HoldVoteFiles(false);
  std::filesystem::rename(file, kept);
  EXPECT_TRUE(Read(1, "06241101").empty());
  std::filesystem::rename(kept, file);
}

TEST_F(VoteCountTest, H6StoresTrifectaOnlyWhenSold) {
  ASSERT_TRUE(vlm().EntJvH1H6(H6('5', 0)));
  EXPECT_FALSE(FileExists(6));
  ASSERT_TRUE(vlm().EntJvH1H6(H6('5', 7)));
  const std::vector<char> g = Read(6);
  ASSERT_EQ(g.size(), 19656u);
  EXPECT_EQ(std::string(g.data() + 50, 22), "0000000433000000000000");
  EXPECT_EQ(Entry(g, 72), 4321);
  EXPECT_EQ(Entry(g, 76), -1);
  EXPECT_EQ(Entry(g, 72 + 4895 * 4), 9);  // "****": refunded, still counted
}

// Counts are read as numbers of the program's integer grammar: digits with
// blanks before them, a sign or "$" hex; anything else, or a value past the
// 32-bit range, is 0. A blank or "-" popularity marks no count (-1).
TEST_F(VoteCountTest, CountTextsReadAsNumbers) {
  const struct {
    const char* votes;
    const char* popularity;
    int32_t entry;
  } cases[] = {
      {"00000004321", "0001", 4321},       {"02147483647", "0002", 2147483647},
      {"02147483648", "0003", 0},          {"99999999999", "0004", 0},
      {"        123", "0005", 123},        {"123        ", "0006", 0},
      {"           ", "0007", 0},          {"-0000000012", "0008", -12},
      {"$00000000FF", "0009", 255},        {"0000000012/", "0010", 0},
      {"0000000012:", "0011", 0},          {"/0000000012", "0012", 0},
      {"00000000012", " 001", -1},         {"00000000012", "-001", -1},
      {"00000" "\xFA" "00012", "0013", 0},  {"0" "\xFF" "000000012", "0014", 0},
  };
  devtools::JvRecordBuilder b("H6");
  b.Header('5', "20240108").SetRaceId(kRaceId).Set("HatubaiFlag", 7);
  int i = 0;
  for (const auto& c : cases) {
    b.SetAt("HyoSanrentanHyo", i, c.votes).SetAt("HyoSanrentanNinki", i, c.popularity);
    ++i;
  }
  ASSERT_TRUE(b.ok()) << b.error();
  ASSERT_TRUE(vlm().EntJvH1H6(b.Take()));
  const std::vector<char> g = Read(6);
  ASSERT_FALSE(g.empty());
  for (size_t k = 0; k < std::size(cases); ++k) {
    EXPECT_EQ(Entry(g, 72 + k * 4), cases[k].entry) << "\"" << cases[k].votes << "\" " << cases[k].popularity;
  }
}

TEST_F(VoteCountTest, AdvanceSaleRecordsFollowTheOptionAndNeverReplaceFinalCounts) {
  vlm().Entd.WindowFlag.Set(4, '0');
  EXPECT_TRUE(vlm().EntJvH1H6(H1('2')));
  EXPECT_FALSE(FileExists(1));
  vlm().Entd.WindowFlag.Set(4, '1');
  EXPECT_TRUE(vlm().EntJvH1H6(H1('2')));
  EXPECT_TRUE(FileExists(1));
  EXPECT_TRUE(Read(1).empty());  // advance-sale counts read as none
  EXPECT_TRUE(vlm().EntJvH1H6(H1('5')));
  EXPECT_FALSE(Read(1).empty());
  // A late advance-sale record leaves the final counts of every group.
  EXPECT_TRUE(vlm().EntJvH1H6(H1('2')));
  EXPECT_EQ(Read(1).at(2), '5');
  EXPECT_EQ(Read(4).at(2), '5');
  ASSERT_TRUE(vlm().EntJvH1H6(H6('5', 7)));
  EXPECT_TRUE(vlm().EntJvH1H6(H6('2', 7)));
  EXPECT_EQ(Read(6).at(2), '5');
  // Final records still replace each other: the last one wins.
  EXPECT_TRUE(vlm().EntJvH1H6(H1('4')));
  EXPECT_EQ(Read(1).at(2), '4');
}

TEST_F(VoteCountTest, RefusedRecords) {
  const std::string h1 = H1('5');
  const std::string cases[] = {
      std::string(h1).replace(0, 2, "H2"),
      std::string(h1).replace(19, 2, "30"),  // a local racecourse
      h1.substr(0, 20000),                   // cut short
      "H1",
      "",
  };
  for (const std::string& r : cases) EXPECT_FALSE(vlm().EntJvH1H6(r)) << r.substr(0, 30);
  EXPECT_FALSE(FileExists(1));
}

TEST_F(VoteCountTest, ReadStaysInsideItsBuffer) {
  ASSERT_TRUE(vlm().EntJvH1H6(H1('5')));
  std::vector<char> bytes(600, 'x');
  std::span<char> head(bytes.data(), 100);
  EXPECT_TRUE(vlm().ReadJvHyosu(kRaceKey, 1, head, 83));
  EXPECT_EQ(std::string(bytes.data(), 2), "H1");
  EXPECT_EQ(bytes[100], 'x');
  // Asking more than the buffer holds reads nothing and clears only the buffer.
  EXPECT_FALSE(vlm().ReadJvHyosu(kRaceKey, 1, head, 0));
  EXPECT_EQ(std::string(bytes.data(), 100), std::string(100, '\0'));
  EXPECT_EQ(bytes[100], 'x');
  for (int group : {0, 7}) EXPECT_FALSE(vlm().ReadJvHyosu(kRaceKey, group, head, 0)) << group;
  EXPECT_TRUE(Read(1, "06241112").empty());  // another race's empty slot
}

TEST_F(VoteCountTest, FailedWritesAreReported) {
  test::FaultyFileSystem faulty;
  faulty.refuseCreateFolders = true;
  vlm().set_files(&faulty);
  EXPECT_FALSE(vlm().EntJvH1H6(H1('5')));
  ASSERT_FALSE(env_.messenger().texts().empty());
  EXPECT_EQ(env_.messenger().texts().back(),
            SJ(u8"ファルダ ") + vlm().HyDataDir + "2024/" + SJ(u8" が作成できません[JvHyosu] ") +
                kRaceKey);
  faulty.refuseCreateFolders = false;
  faulty.writeBudget = 100;
  EXPECT_FALSE(vlm().EntJvH1H6(H1('5')));
  EXPECT_EQ(env_.messenger().texts().back(),
            SJ(u8"ファイル ") + HyosuFilePath(kRaceKey, 1) + SJ(u8" の保存ができません"));
}

}  // namespace
}  // namespace zelq
