// The older standard-time file "ST*.DAT": files built byte by byte from the
// offsets of its description, imported; the developer's output of a store
// against bytes laid out the same way.
#include "settings/stx_old_file.h"

#include <gtest/gtest.h>

#include <string>

#include "stx_store_fixture.h"

namespace zelq {
namespace {

namespace fs = std::filesystem;

void PutStxFileWord(std::string& bytes, size_t offset, int value) {
  bytes[offset] = static_cast<char>(value & 0xFF);
  bytes[offset + 1] = static_cast<char>((value >> 8) & 0xFF);
}

// A file of the format: 65,280 bytes, the first year at offset 0.
std::string StxOldFileBytes(int firstYear) {
  std::string b(65280, '\0');
  PutStxFileWord(b, 0, firstYear);
  return b;
}
// The directory byte of (year index, place, meeting k) names `block`; a
// block 6-254 is marked in use in the block-use map.
void StxDirectoryEntry(std::string& b, int yearIndex, int place, int k, int block) {
  b[384 + static_cast<size_t>(yearIndex) * 160 + static_cast<size_t>(place - 1) * 16 + k] =
      static_cast<char>(block);
  if (block >= 6 && block <= 254) b[128 + static_cast<size_t>(block)] = static_cast<char>(255);
}
// The word of day d, race r in block `block`.
void StxBlockValue(std::string& b, int block, int day, int race, int value) {
  PutStxFileWord(b, 1536 + static_cast<size_t>(block - 6) * 256 + static_cast<size_t>((day - 1) * 16 + race - 1) * 2,
              value);
}

// First year 2019: 2019 札幌 (01) meeting 1 in block 254; 2022
// 小倉 (10) meeting 8 in block 200; 2023 東京 (05) meeting 2 in block 6 with
// races 11, 12, 13 and 16; meetings with blocks 5 and 255 (none) and a
// block named in an unused byte of a row.
std::string SampleStxOldFile() {
  std::string b = StxOldFileBytes(2019);
  StxDirectoryEntry(b, 0, 1, 1, 254);
  StxBlockValue(b, 254, 1, 1, 800);
  StxDirectoryEntry(b, 3, 10, 8, 200);
  StxBlockValue(b, 200, 1, 1, 700);
  StxDirectoryEntry(b, 4, 5, 2, 6);
  StxBlockValue(b, 6, 3, 11, 1458);
  StxBlockValue(b, 6, 8, 12, 2000);
  StxBlockValue(b, 6, 8, 13, 999);
  StxBlockValue(b, 6, 1, 16, 998);
  StxDirectoryEntry(b, 5, 2, 1, 5);
  StxDirectoryEntry(b, 5, 3, 1, 255);
  StxDirectoryEntry(b, 4, 4, 9, 7);  // byte 9 of the row: no meeting
  StxBlockValue(b, 7, 1, 1, 997);
  return b;
}

class StxOldFileTest : public test::StxStoreTest {
 protected:
  std::string Write(const std::string& bytes, const char* name = "ST2019.DAT") {
    const std::string file = FileName(name);
    test::WriteAll(SjisToPath(file), bytes);
    return file;
  }
};

TEST_F(StxOldFileTest, AFileBuiltFromTheOffsetsImportsTheValuesItHolds) {
  const std::string file = Write(SampleStxOldFile());
  OldStxImage image;
  ASSERT_TRUE(ReadOldStxFile(file, &image));
  EXPECT_EQ(image.firstYear(), 2019);
  EXPECT_EQ(image.Get(2019, 1, 1, 1, 1), 800);
  EXPECT_EQ(image.Get(2023, 5, 2, 8, 13), 999);
  EXPECT_EQ(image.Get(2023, 5, 2, 1, 16), 998);
  EXPECT_EQ(image.Get(2023, 5, 2, 1, 17), 0);
  EXPECT_EQ(image.Get(2023, 4, 9, 1, 1), 0);
  EXPECT_EQ(image.Get(2025, 5, 2, 3, 11), 0);

  model_.LoadYearList();
  env_.messenger().Script(Answer::kYes);
  model_.ImportOldFile(file);
  ASSERT_EQ(Messages().size(), 2u);
  EXPECT_EQ(Messages()[0], file + SJ(u8"には以下のデータがあります.\r\n\r\n"
                                     u8"★2019年　   1 レース\r\n"
                                     u8"★2022年　   1 レース\r\n"
                                     u8"★2023年　   2 レース\r\n"
                                     u8"\r\n\r\n★付きの年のデータ、計 4 レース分を登録しますか？"));
  EXPECT_EQ(Messages()[1], SJ(u8"4 レース中 4 レース登録しました"));
  EXPECT_EQ(Store().GetRaceStx("01191101"), 800);
  EXPECT_EQ(Store().GetRaceStx("10228101"), 700);
  EXPECT_EQ(Store().GetRaceStx("05232311"), 1458);
  EXPECT_EQ(Store().GetRaceStx("05232812"), 2000);
  EXPECT_EQ(Store().GetRaceStx("05232813"), 0);
  // Written into the file: a new load finds them.
  Store().LoadStxTables();
  EXPECT_EQ(Store().GetRaceStx("01191101"), 800);
  EXPECT_EQ(Store().GetRaceStx("05232812"), 2000);
  std::vector<int> years;
  for (const StxYearItem& y : model_.years()) years.push_back(y.year);
  EXPECT_EQ(years, (std::vector<int>{2019, 2022, 2023}));
}

TEST_F(StxOldFileTest, QuestionsAndRefusals) {
  struct Case {
    const char* what;
    std::string bytes;
    bool allYears;
    Answer answer;
    std::string said;  // after the file name for texts that begin with it
    bool named;
    int stored2023;
  };
  std::string thisYear = StxOldFileBytes(2024);
  StxDirectoryEntry(thisYear, 0, 6, 2, 6);
  StxBlockValue(thisYear, 6, 4, 10, 1500);
  StxDirectoryEntry(thisYear, 1, 6, 2, 7);
  StxBlockValue(thisYear, 7, 4, 10, 1600);
  const Case cases[] = {
      {"first year 1969", StxOldFileBytes(1969), true, Answer::kYes, SJ(u8"ファイルが不正です"), false, 0},
      {"first year next year", StxOldFileBytes(2025), true, Answer::kYes, SJ(u8"ファイルが不正です"), false, 0},
      {"no value", StxOldFileBytes(2020), true, Answer::kYes, SJ(u8"有効なデータがありません　2020～"), false, 0},
      {"no year taken", SampleStxOldFile(), false, Answer::kYes,
       SJ(u8"には以下のデータがありますが、登録対象年のデータがありません\r\n\r\n"
          u8"　 2019年　   1 レース\r\n　 2022年　   1 レース\r\n　 2023年　   2 レース\r\n"),
       true, 0},
      {"answered No", SampleStxOldFile(), true, Answer::kNo, "", false, 0},
      {"this year only", thisYear, true, Answer::kYes, SJ(u8"1 レース中 1 レース登録しました"), false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    model_.LoadYearList();
    model_.CheckAll(false);
    model_.entryAllYear = c.allYears;
    const std::string file = Write(c.bytes);
    // Every other question is answered Yes.
    if (c.answer == Answer::kNo) env_.messenger().Script(Answer::kNo);
    const size_t before = Messages().size();
    model_.ImportOldFile(file);
    if (!c.said.empty()) {
      EXPECT_EQ(LastMessage(), (c.named ? file : std::string()) + c.said);
    }
    if (c.answer == Answer::kNo) {
      EXPECT_EQ(Messages().size(), before + 1);
    }
    EXPECT_EQ(Store().GetRaceStx("05232311"), c.stored2023);
  }
  EXPECT_EQ(Store().GetRaceStx("06242410"), 1500);
}

TEST_F(StxOldFileTest, ACutOrMissingFileIsRefusedAndTheStoreKept) {
  FillStore();
  const std::string stx = StxFileBytes();
  const std::string whole = SampleStxOldFile();
  for (const size_t n : {size_t{0}, size_t{1}, size_t{2}, size_t{384}, size_t{1536}, whole.size() - 1}) {
    model_.ImportOldFile(Write(whole.substr(0, n)));
    EXPECT_EQ(LastMessage(), SJ(u8"ファイルが不正です")) << n;
  }
  model_.ImportOldFile(FileName("missing.DAT"));
  EXPECT_EQ(LastMessage(), SJ(u8"ファイルが不正です"));
  EXPECT_EQ(StxFileBytes(), stx);
  EXPECT_EQ(Store().GetRaceStx("05232311"), 0);
}

TEST_F(StxOldFileTest, TheDevelopersOutputOfAStoreIsTheFileOfTheFormat) {
  FillStore();
  const std::string file = FileName("STIME.DAT");
  model_.MakeOldFile(file);
  // First year 2020 (this year - 4); 2023 is year index 3. Days 10-12 have
  // no place in the format. 中山 meeting 1 takes block 6, 阪神 meeting 1
  // block 7.
  std::string want = StxOldFileBytes(2020);
  want[384 + 3 * 160 + 5 * 16 + 1] = 6;
  want[384 + 3 * 160 + 8 * 16 + 1] = 7;
  want[128 + 6] = static_cast<char>(255);
  want[128 + 7] = static_cast<char>(255);
  PutStxFileWord(want, 1536, 723);                       // day 1 race 1
  PutStxFileWord(want, 1536 + 10 * 2, 1095);             // day 1 race 11
  PutStxFileWord(want, 1536 + (16 + 4) * 2, 1102);       // day 2 race 5
  PutStxFileWord(want, 1536 + 256 + 1 * 2, 832);         // day 1 race 2
  PutStxFileWord(want, 1536 + 256 + (16 + 11) * 2, 1208);  // day 2 race 12
  EXPECT_EQ(test::ReadAll(SjisToPath(file)), want);
  EXPECT_EQ(LastMessage(), SJ(u8"[2020年～2024年]\r\n\r\n　有効データ数  5/5\r\n\nを ") + file +
                               SJ(u8" に書き込みました。"));
}

TEST_F(StxOldFileTest, MeetingNineIsCountedButNotStored) {
  ASSERT_TRUE(Store().SetRaceStx(900, "05239101", false));
  ASSERT_TRUE(Store().SetRaceStx(800, "05231101", false));
  ASSERT_TRUE(Store().SetRaceStx(700, "0523A101", false));  // meeting 10: not counted
  const std::string file = FileName("STIME.DAT");
  model_.MakeOldFile(file);
  EXPECT_EQ(LastMessage(), SJ(u8"[2020年～2024年]\r\n\r\n　有効データ数  1/2\r\n\nを ") + file +
                               SJ(u8" に書き込みました。"));
  OldStxImage image;
  ASSERT_TRUE(ReadOldStxFile(file, &image));
  EXPECT_EQ(image.Get(2023, 5, 1, 1, 1), 800);
}

TEST_F(StxOldFileTest, AnUnwritableOutputSaysSo) {
  FillStore();
  const std::string file = FileName("no-folder/STIME.DAT");
  model_.MakeOldFile(file);
  EXPECT_EQ(LastMessage(), file + SJ(u8" に書き込むことができませんでした"));
}

TEST(OldStxImageTest, MeetingsTakeTheLowestFreeBlockUntilNoneIsLeft) {
  OldStxImage image;
  image.set_firstYear(2019);
  int stored = 0;
  for (int y = 0; y < 6; ++y) {
    for (int place = 1; place <= 10; ++place) {
      for (int k = 1; k <= 8; ++k) stored += image.Put(2019 + y, place, k, 8, 16, 100 + stored) ? 1 : 0;
    }
  }
  EXPECT_EQ(stored, 248);  // blocks 6 to 253
  const std::string bytes = image.Bytes();
  ASSERT_EQ(bytes.size(), 65280u);
  EXPECT_EQ(static_cast<uint8_t>(bytes[384 + 1]), 6);      // 2019, place 1, meeting 1
  EXPECT_EQ(static_cast<uint8_t>(bytes[128 + 253]), 255);
  EXPECT_EQ(static_cast<uint8_t>(bytes[128 + 254]), 0);
  EXPECT_FALSE(image.Put(2019, 1, 9, 1, 1, 1));
  EXPECT_FALSE(image.Put(2019, 1, 1, 9, 1, 1));
  EXPECT_FALSE(image.Put(2025, 1, 1, 1, 1, 1));
  EXPECT_EQ(image.Get(2019, 1, 1, 8, 16), 100);
  OldStxImage again;
  ASSERT_TRUE(again.Read(bytes));
  EXPECT_EQ(again.Get(2019, 1, 1, 8, 16), 100);
  EXPECT_FALSE(again.Read(bytes.substr(1)));
  EXPECT_EQ(again.firstYear(), 0);
}

}  // namespace
}  // namespace zelq
