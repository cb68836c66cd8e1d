// The class lists' master data ("他データ"), results ("本年成績", "生涯成績"),
// the walk for equal silks or names and the bulk silks fetch, over masters
// registered through the store.
#include "screens/pedigree/class_lists/ketto_list_master.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "foundation/cp932.h"
#include "foundation/data_paths.h"
#include "foundation/folder_ops.h"
#include "foundation/sjis_literal.h"
#include "intake/jv_features.h"
#include "intake/jv_link.h"
#include "ketto_list_fixture.h"
#include "screens/pedigree/class_lists/ketto_list_cells.h"

namespace zelq {
namespace {

class KettoMasterTest : public test::KettoStoreTest {
 protected:
  void Sire(int number, int birthYear, const std::string& place) {
    devtools::JvRecordBuilder b("HN");
    b.Header('2', "20230405")
        .Set("HansyokuNum", number)
        .Set("Bamei", SJ(u8"ゼルクキング"))
        .Set("BameiEng", "Zelq King")
        .Set("BirthYear", birthYear)
        .Set("SexCD", 1)
        .Set("SanchiName", place);
    StoreMaster(b);
  }
  // A trainer born 1970-05-03, licensed 1998.
  void Trainer(int code, int area, bool retired) {
    devtools::JvRecordBuilder b("CH");
    b.Header('1', "20240101")
        .Set("ChokyosiCode", code)
        .Set("DelKubun", retired ? 1 : 0)
        .Set("IssueDate", "19980301")
        .Set("BirthDate", "19700503")
        .Set("ChokyosiRyakusyo", SJ(u8"美浦師"))
        .Set("ChokyosiNameEng", "Miho Trainer")
        .Set("TozaiCD", area);
    b.SetAt("SetYear", 0, 2024);
    // This year flat 3-1-0-0-0-5, jump 1-0-2-0-0-1; the career ten times that.
    const int flat[] = {3, 1, 0, 0, 0, 5}, jump[] = {1, 0, 2, 0, 0, 1};
    for (int j = 0; j < 6; ++j) {
      b.SetAt("ChakuHeichi", 0, j, flat[j]).SetAt("ChakuSyogai", 0, j, jump[j]);
      b.SetAt("ChakuHeichi", 2, j, flat[j] * 10).SetAt("ChakuSyogai", 2, j, jump[j] * 10);
    }
    b.SetAt("HonSyokinHeichi", 0, 12345).SetAt("HonSyokinSyogai", 0, 500);
    b.SetAt("HonSyokinHeichi", 2, 1234500).SetAt("HonSyokinSyogai", 2, 50000);
    StoreMaster(b);
  }
  void Owner(int code, const std::string& name, const std::string& silks, int thisYear) {
    devtools::JvRecordBuilder b("BN");
    b.Header('2', "20240220")
        .Set("BanusiCode", code)
        .Set("BanusiName", name)
        .Set("BanusiNameEng", "Zelq Co.")
        .Set("Fukusyoku", silks);
    b.SetAt("SetYear", 0, thisYear).SetAt("HonSyokinTotal", 0, 345600);
    b.SetAt("SetYear", 1, 0).SetAt("HonSyokinTotal", 1, 98765400);
    for (int j = 0; j < 6; ++j) {
      b.SetAt("ChakuKaisu", 0, j, j + 1).SetAt("ChakuKaisu", 1, j, 10 * (j + 1));
    }
    StoreMaster(b);
  }
  void Reload() {
    vlm().CloseStoreFiles();
    vlm().ReloadStoredKCTables();
  }
};

TEST_F(KettoMasterTest, InfoTextOfEveryKind) {
  Sire(101, 2005, SJ(u8"浦河町"));
  Sire(102, 0, SJ(u8"静内町"));
  Trainer(501, 1, false);
  Trainer(502, 2, true);
  Trainer(503, 3, false);
  Trainer(504, 4, false);
  Owner(11, SJ(u8"ゼルク商事"), SJ(u8"青，白 星散らし　袖黄"), 2024);
  devtools::JvRecordBuilder br("BR");
  br.Header('1', "20231111").Set("BreederCode", 21).Set("BreederName", SJ(u8"ゼルク牧場"));
  br.Set("Address", SJ(u8"日高 町"));
  StoreMaster(br);
  Reload();

  struct Case {
    int kind, key;
    std::string info;
  };
  const std::string date = SJ(u8"1970年 5月 3日 (54歳)");
  const std::vector<Case> cases = {
      {kListSires, 101, SJ(u8"2005年 (19歳)  浦河町")},
      {kListSires, 102, std::string(14, ' ') + SJ(u8"静内町")},
      {kListSires, 103, std::string(14, ' ')},  // no record
      {kListTrainers, 501, date + SJ(u8" / 1998年 (27年目)")},
      {kListTrainers, 502, date + SJ(u8" / 1998年")},
      {kListTrainers, 503, date},
      {kListTrainers, 504, date},
      {kListTrainers, 505, ""},
      {kListOwners, 11, SJ(u8"青，白星散らし袖黄")},
      {kListOwners, 12, ""},
      {kListBreeders, 21, SJ(u8"日高町")},
      {kListClassItems, 1, ""},
  };
  for (const Case& c : cases) {
    KettoList list = List(c.kind);
    TKettoListTable row = RowOf(c.key);
    EXPECT_EQ(ReadMasterInfo(list, row), c.info) << c.kind << " " << c.key;
    EXPECT_TRUE(row.RowFlags & kRowMasterRead) << c.key;
  }

  // The record's dates and names beside the info.
  KettoList sires = List(kListSires);
  TKettoListTable sire = RowOf(101);
  FillMasterData(sires, sire);
  EXPECT_EQ(sire.MadeDate, "20230405");
  EXPECT_EQ(sire.DataKind, "2");
  EXPECT_EQ(sire.EnglishName, "Zelq King");
  KettoList owners = List(kListOwners);
  TKettoListTable owner = RowOf(11);
  FillMasterData(owners, owner);
  EXPECT_EQ(owner.InfoText, SJ(u8"青，白星散らし袖黄"));
  EXPECT_EQ(owner.EnglishName, "Zelq Co.");
  // Without a kana name in the record the row's name stands there.
  EXPECT_EQ(owner.KanaName, SJ(u8"ゼルク商事"));
  KettoList trainers = List(kListTrainers);
  TKettoListTable trainer = RowOf(501);
  FillMasterData(trainers, trainer);
  EXPECT_EQ(trainer.EnglishName, "Miho Trainer");
  EXPECT_EQ(trainer.MadeDate, "20240101");
}

TEST_F(KettoMasterTest, ResultsOfThisYearAndTheCareer) {
  Owner(11, SJ(u8"今年の馬主"), "", 2024);
  Owner(12, SJ(u8"去年の馬主"), "", 2023);
  Trainer(501, 1, false);
  Reload();
  struct Case {
    int kind, key;
    std::array<int32_t, 6> year;
    int32_t yearPrize;
    std::array<int32_t, 6> career;
    int32_t careerPrize;
  };
  const std::vector<Case> cases = {
      // Prizes: the first 8 of the 10 digits in 100 yen.
      {kListOwners, 11, {1, 2, 3, 4, 5, 6}, 3456, {10, 20, 30, 40, 50, 60}, 987654},
      // A this-year block of last year leaves this year at 0.
      {kListOwners, 12, {}, 0, {10, 20, 30, 40, 50, 60}, 987654},
      // Flat and jump placings added place by place, their prizes too.
      {kListTrainers, 501, {4, 1, 2, 0, 0, 6}, 123 + 5, {40, 10, 20, 0, 0, 60}, 12345 + 500},
      {kListOwners, 13, {}, 0, {}, 0},  // no record
  };
  for (const Case& c : cases) {
    KettoList list = List(c.kind);
    TKettoListTable row = RowOf(c.key);
    FillResults(list, row);
    EXPECT_TRUE(row.RowFlags & kRowResultsRead);
    EXPECT_EQ(row.YearCounts, c.year) << c.key;
    EXPECT_EQ(row.YearPrize, c.yearPrize) << c.key;
    EXPECT_EQ(row.TotalCounts, c.career) << c.key;
    EXPECT_EQ(row.TotalPrize, c.careerPrize) << c.key;
  }
  // The block of the record: year, prize in 10,000 yen, the six counts.
  const std::string bn = vlm().GetOwnerRecord(11);
  const PersonResultBlock b = ParseResultBlock(kListOwners, bn, kThisYearBlock);
  EXPECT_EQ(b.year, 2024);
  EXPECT_EQ(b.prize, 3456);
  EXPECT_EQ(b.counts[5], 6);
}

class KettoOwnerRowsTest : public KettoMasterTest {
 protected:
  void SetUp() override {
    KettoMasterTest::SetUp();
    Owner(11, SJ(u8"アオ商事"), SJ(u8"青，白星散らし"), 2024);
    Owner(12, SJ(u8"シロ商事"), SJ(u8"赤"), 2024);
    Owner(13, SJ(u8"クロ商事"), SJ(u8"青，白 星散らし"), 2024);
    Owner(14, SJ(u8"シロ商事"), "", 2024);
    Reload();
    for (int i = 0; i < 4; ++i) StoreHorse({.ketto = Ketto(2, i + 1), .owner = 11 + i});
    StoreHorse({.ketto = Ketto(2, 9), .owner = 12});  // owner 12 first after the sort
    owners = List(kListOwners);
    owners.AgeLow = owners.AgeHigh = 2;
    owners.spbReadDataClick();
    ASSERT_EQ(owners.DisplayCount(), 4);
  }
  KettoList owners;
};

TEST_F(KettoOwnerRowsTest, EqualSilksAndEqualNamesFormGroups) {
  owners.CurrentTab = kKettoTabAges;
  const std::vector<int> before = {owners.Displayed(0)->RowKey, owners.Displayed(1)->RowKey};
  EXPECT_EQ(ScanDuplicateRows(owners, 0), "[" + SJ(u8"青，白星散らし") + "]\r\n" +
                                              SJ(u8"  000011 : アオ商事\r\n") +
                                              SJ(u8"  000013 : クロ商事\r\n") + "\r\n");
  EXPECT_EQ(ScanDuplicateRows(owners, 1),
            SJ(u8"  000012 : シロ商事\r\n") + SJ(u8"  000014 : シロ商事\r\n") + "\r\n");
  // The tab, the sort and its direction are as before.
  EXPECT_EQ(owners.CurrentTab, kKettoTabAges);
  EXPECT_EQ(owners.SortColumn, 2);
  EXPECT_TRUE(owners.SortForward);
  EXPECT_EQ(owners.Displayed(0)->RowKey, before[0]);
  EXPECT_EQ(owners.Displayed(1)->RowKey, before[1]);
  EXPECT_FALSE(env_.progress().shown());
}

TEST_F(KettoOwnerRowsTest, BulkFetchCountsFailuresStopsAndEndsTheProgress) {
  // Every owner with a description is asked; one without counts as missing,
  // as does one whose picture the service does not have.
  const std::filesystem::path folder = SjisToPath(FukuDataFolder());
  std::filesystem::create_directories(folder);
  std::vector<int> asked;
  OwnerFukuFetch run = DownloadAllOwnerFuku(
      owners,
      [&](int owner, std::string_view) {
        asked.push_back(owner);
        return owner == 13 ? jv::kNoData : 0;
      },
      [](std::string_view) { return false; });
  EXPECT_EQ(run.rows, 4);
  EXPECT_EQ(run.failures, 2);
  EXPECT_EQ(asked.size(), 3u);
  EXPECT_FALSE(run.stopped);

  // The stop button after the first owner.
  std::vector<std::string> texts;
  run = DownloadAllOwnerFuku(
      owners, [](int, std::string_view) { return 0; },
      [&](std::string_view text) {
        texts.emplace_back(text);
        return true;
      });
  EXPECT_TRUE(run.stopped);
  EXPECT_EQ(run.rows, 1);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0], SJ(u8" 1/4 件 ダウンロード中... (データ無し : 0 件)"));
  EXPECT_FALSE(env_.progress().shown());

  // A silks folder that cannot be made ends the run at the first owner; a
  // picture the service does not have (the same code) does not.
  std::filesystem::remove_all(folder);
  ASSERT_FALSE(FolderExists(FukuDataFolder()));
  asked.clear();
  run = DownloadAllOwnerFuku(
      owners,
      [&](int owner, std::string_view) {
        asked.push_back(owner);
        return kFukuFolderFailed;
      },
      [](std::string_view) { return false; });
  EXPECT_EQ(asked.size(), 1u);
  EXPECT_FALSE(run.stopped);
  // A JV-Link that cannot be asked ends it too.
  asked.clear();
  DownloadAllOwnerFuku(
      owners,
      [&](int owner, std::string_view) {
        asked.push_back(owner);
        return kFukuNoJvLink;
      },
      [](std::string_view) { return false; });
  EXPECT_EQ(asked.size(), 1u);
}

}  // namespace
}  // namespace zelq
