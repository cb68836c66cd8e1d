// The class lists' four outputs, against texts written from the formats by
// hand: a sire list whose loaded ages have a gap (2 to 4 and 7, with a horse
// of the unloaded age 5), and the cases of trainers, rows without key and
// lists without a loaded age.
#include "screens/pedigree/class_lists/ketto_list_outputs.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/sjis_literal.h"
#include "ketto_list_fixture.h"

namespace zelq {
namespace {

class KettoOutputsTest : public test::KettoStoreTest {
 protected:
  std::string Output(KettoList& list, int format) {
    std::string text;
    WriteKettoListOutput(list, format, [&](std::string_view line) {
      text += line;
      text += "\r\n";
    });
    return text;
  }
  void ReadAges(KettoList& list, int low, int high) {
    list.AgeLow = low;
    list.AgeHigh = high;
    list.spbReadDataClick();
  }
};

class KettoGapAgesTest : public KettoOutputsTest {
 protected:
  void SetUp() override {
    KettoOutputsTest::SetUp();
    devtools::JvRecordBuilder hn("HN");
    hn.Header('1', "20230405")
        .Set("HansyokuNum", 101)
        .Set("Bamei", SJ(u8"ゼルクキング"))
        .Set("BameiEng", "Zelq King")
        .Set("BirthYear", 2005)
        .Set("SexCD", 1);
    StoreMaster(hn);
    vlm().CloseStoreFiles();
    StoreHorse({.ketto = Ketto(2, 1), .sire = 101, .stabled = true});
    StoreHorse({.ketto = Ketto(2, 2), .sire = 101, .others = 1});
    StoreHorse({.ketto = Ketto(3, 3), .sire = 101, .retired = true});
    StoreHorse({.ketto = Ketto(7, 4), .sire = 101, .earned = 600, .main = 300, .wins = 1});
    StoreHorse({.ketto = Ketto(5, 5), .sire = 101});
    StoreHorse({.ketto = Ketto(4, 6), .sire = 102});
    sires = List(kListSires);
    ReadAges(sires, 2, 4);
    ReadAges(sires, 7, 7);
    ASSERT_EQ(sires.DisplayCount(), 2);
  }
  KettoList sires;
};

TEST_F(KettoGapAgesTest, TextTableByBirthYear) {
  int first = 0, last = 0;
  ASSERT_TRUE(KettoLoadedSpan(sires, &first, &last));
  EXPECT_EQ(first, 0);
  EXPECT_EQ(last, 5);
  // "%-30s 頭数計", " %4.4d産" per loaded age; the name "%-30s", " %4d頭",
  // "  %3d頭" or seven blanks; an empty line at the end.
  const std::string header = SJ(u8"種牡馬名") + std::string(22, ' ') + " " + SJ(u8"頭数計") +
                             SJ(u8" 2022産 2021産 2020産 2017産");
  ASSERT_EQ(header.size(), 65u);
  const std::string blank7(7, ' ');
  const std::string expected = header + "\r\n" + std::string(65, '-') + "\r\n" +
                               SJ(u8"ゼルクキング") + std::string(18, ' ') +
                               SJ(u8"    4頭    2頭    1頭") + blank7 + SJ(u8"    1頭") + "\r\n" +
                               "(00000102)" + std::string(20, ' ') + SJ(u8"    1頭") + blank7 +
                               blank7 + SJ(u8"    1頭") + blank7 + "\r\n" + "\r\n";
  EXPECT_EQ(Output(sires, kKettoOutText), expected);
}

TEST_F(KettoGapAgesTest, CsvFormats) {
  EXPECT_EQ(Output(sires, kKettoOutAgesCsv),
            SJ(u8"種牡馬名,現役頭数計,抹消頭数計,2022産現役,2022産抹消,2021産現役,2021産抹消,"
               u8"2020産現役,2020産抹消,2017産現役,2017産抹消\r\n"
               u8"ゼルクキング,3,1,2,0,0,1,0,0,1,0\r\n"
               u8"(00000102),1,0,0,0,0,0,1,0,0,0\r\n"));
  // In stable and out of stable always written; an empty class field for 0;
  // the rates only with horses (that started).
  EXPECT_EQ(Output(sires, kKettoOutClassesCsv),
            SJ(u8"種牡馬名,現役頭数計,在厩,不在厩,オープン,1600万下,1000万下,500万下,未勝利,未出走,"
               u8"勝馬率(%),本賞金計(万円),1頭当本賞金(万円),既出走1頭当(万円)\r\n"
               u8"ゼルクキング,3,1,2,,,1,,1,1,50.0,300,100.0,150.0\r\n"
               u8"(00000102),1,0,1,,,,,,1,,,0.0,\r\n"));
  // Names go through the CSV quoting, which by default wraps a text with a blank.
  EXPECT_EQ(Output(sires, kKettoOutBasicCsv),
            SJ(u8"00000101,ゼルクキング,\"Zelq King\"\r\n00000102,(00000102),\r\n"));
  // The rows as the grid shows them: the smallest totals first once reversed.
  sires.SortRows(2);
  EXPECT_EQ(Output(sires, kKettoOutBasicCsv),
            SJ(u8"00000102,(00000102),\r\n00000101,ゼルクキング,\"Zelq King\"\r\n"));
}

TEST_F(KettoOutputsTest, TrainersRowsWithoutKeyAndNoLoadedAge) {
  devtools::JvRecordBuilder ch("CH");
  ch.Header('1', "20240101")
      .Set("ChokyosiCode", 501)
      .Set("ChokyosiRyakusyo", SJ(u8"美浦師"))
      .Set("ChokyosiNameKana", SJ(u8"ﾐﾎ            ｼ"))
      .Set("ChokyosiNameEng", "Miho Trainer")
      .Set("TozaiCD", 1);
  StoreMaster(ch);
  vlm().CloseStoreFiles();
  vlm().ReloadStoredKCTables();
  StoreHorse({.ketto = Ketto(2, 1), .trainer = 501});
  KettoList trainers = List(kListTrainers);
  ReadAges(trainers, 2, 2);
  ASSERT_EQ(trainers.DisplayCount(), 1);
  // The text table: affiliation mark and short name in 14 bytes; the CSV
  // name the short name alone.
  EXPECT_EQ(Output(trainers, kKettoOutText),
            "    " + SJ(u8"調教師名") + "   " + SJ(u8"頭数計 2022産") + "\r\n" +
                std::string(28, '-') + "\r\n" + SJ(u8"(美)美浦師") + std::string(4, ' ') +
                SJ(u8"    1頭    1頭") + "\r\n\r\n");
  EXPECT_EQ(Output(trainers, kKettoOutAgesCsv),
            SJ(u8"調教師名,現役頭数計,抹消頭数計,2022産現役,2022産抹消\r\n美浦師,1,0,1,0\r\n"));
  EXPECT_EQ(Output(trainers, kKettoOutBasicCsv), SJ(u8"00501,美浦師,\"Miho Trainer\"\r\n"));

  // A horse without owner: the row of key 0 starts with a comma.
  StoreHorse({.ketto = Ketto(2, 2), .owner = 0});
  KettoList owners = List(kListOwners);
  ReadAges(owners, 2, 2);
  EXPECT_EQ(Output(owners, kKettoOutBasicCsv), SJ(u8",(不明・無),\r\n"));

  // Rows but no loaded age: the message, nothing asked.
  owners.LoadedAges.fill(false);
  EXPECT_FALSE(pmTextOutTousuClick(owners, kKettoOutAgesCsv));
  ASSERT_FALSE(messenger().texts().empty());
  EXPECT_EQ(messenger().texts().back(), SJ(u8"出力するデータがありません"));
  // No rows: nothing at all.
  const size_t shown = messenger().texts().size();
  owners.ClearAllData();
  EXPECT_FALSE(pmTextOutTousuClick(owners, kKettoOutText));
  EXPECT_EQ(messenger().texts().size(), shown);
}

}  // namespace
}  // namespace zelq
