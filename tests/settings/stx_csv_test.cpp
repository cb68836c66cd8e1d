// The standard-time CSV exchange file: the four exports of a store against
// files written from the format's description, and the import's rules.
#include "settings/stx_csv.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/str_format.h"
#include "stx_store_fixture.h"

namespace zelq {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

const fs::path kStxFixtures = fs::path(ZELQ_SETTINGS_FIXTURES) / "stx";

using StxCsvTest = test::StxStoreTest;

TEST_F(StxCsvTest, TheFourExportsOfAStoreAreTheFilesOfTheFormat) {
  FillStore();
  // The year list is built from the store, so it must be loaded after the store is filled;
  // otherwise the export would find no year to write.
  model_.LoadYearList();
  ASSERT_EQ(model_.years().size(), 1u);
  struct Case {
    int tag;
    bool rx;  // the CSV output setting for race ids
    const char* fixture;
  };
  for (const Case c : {Case{0, false, "STFILE_0.CSV"}, Case{1, false, "STFILE_1.CSV"},
                       Case{10, true, "STFILE_10.CSV"}, Case{11, true, "STFILE_11.CSV"}}) {
    // Character 7 of the output flags is the race id setting, switched here to suit each tag: off
    // for 0 and 1, on for 10 and 11.
    Vlm().TextOut.EnvFlag.SetOn(7, c.rx);
    const std::string name = FileName(c.fixture);
    ASSERT_TRUE(model_.ExportCsv(name, c.tag)) << c.tag;
    EXPECT_EQ(test::ReadAll(SjisToPath(name)), test::ReadAll(kStxFixtures / c.fixture)) << c.tag;
  }
  EXPECT_TRUE(Messages().empty());
}

TEST_F(StxCsvTest, AnExportOfNoCheckedYearWritesNothing) {
  FillStore();
  model_.LoadYearList();
  // The year stays in the list but is unchecked, so both ways in, the menu click and the direct
  // export, meet a filled store with nothing chosen.
  model_.CheckAll(false);
  test::FakeCommonDialogs dialogs;
  model_.pmOutCsvClick(0);
  EXPECT_TRUE(dialogs.files.empty());
  EXPECT_FALSE(model_.ExportCsv(FileName("none.csv"), 0));
  EXPECT_FALSE(fs::exists(Dir() / "none.csv"));
}

TEST_F(StxCsvTest, ADayTheCalendarDoesNotHoldKeepsItsRaceInTheId) {
  ASSERT_TRUE(Store().SetRaceStx(945, "05232301", false));  // 東京 2023, no calendar day
  // The key is place 05, year 23, meeting 2, day 3, race 01. The id spells these out as 2023, 0000
  // for the unknown month and day, then 05, 02, 03, 01. The value counts tenths of a second:
  // 1.34.5 is 94.5 seconds, so 945.
  EXPECT_EQ(StxCsvLine("05232301", 945, 0), "2023000005020301,1.34.5");
  EXPECT_EQ(ReadStxCsvLine("2023000005020301,1.34.5").raceKey, "05232301");
}

TEST_F(StxCsvTest, LinesOfAnImportFile) {
  struct Case {
    const char* line;
    bool data;
    const char* key;
    int value;
  };
  // A line with a comma counts as data unless it starts with a semicolon, even if its time is
  // unreadable (value 0) or its id is cut short (empty key). In a key the day is one character, so
  // day 10 of the id becomes A.
  const Case cases[] = {
      {"RX2023012806011012,1.34.5", true, "06231A12", 945},
      {" rx2023012806011012 , 1.34.5 ,extra", true, "06231A12", 945},
      {"06231A12,1.34.5", true, "06231A12", 945},
      {"UX06231A12,2.00.0", true, "06231A12", 1200},
      {"06231A12,1.34", true, "06231A12", 0},
      {"06231A12,abcdef", true, "06231A12", 0},
      {";06231A12,1.34.5", false, "", 0},
      {" ;x,1.34.5", false, "", 0},
      {"06231A12", false, "", 0},
      {"", false, "", 0},
      {"1,1.34.5", true, "1", 945},
      {"RX,1.34.5", true, "", 945},
      {"2023012,1.34.5", true, "", 945},
  };
  for (const Case& c : cases) {
    const StxCsvEntry e = ReadStxCsvLine(c.line);
    EXPECT_EQ(e.data, c.data) << c.line;
    EXPECT_EQ(e.raceKey, c.key) << c.line;
    EXPECT_EQ(e.value, c.value) << c.line;
  }
}

TEST_F(StxCsvTest, ImportCases) {
  struct Case {
    const char* what;
    std::string text;
    bool allYears;
    int read, stored;
    const char* key;  // a race whose value is looked at
    int value;
  };
  // `read` counts data lines and `stored` those accepted, so 0.00.0 is read but leaves the 600
  // before it in place. The last text needs the string literal suffix to keep its NUL, where
  // reading stops.
  const Case cases[] = {
      {"a race id with RX", "RX2023012806011012,1.34.5\r\n", true, 1, 1, "06231A12", 945},
      {"a comment line", ";RX2023012806011012,1.34.5\r\n", true, 0, 0, "06231A12", 0},
      {"no year checked", "RX2023012806011012,1.34.5\r\n06231B03,1.00.0\r\n", false, 2, 0, "06231A12", 0},
      {"three lines, two stored", "06231A12,1.34.5\r\n06231B03,1.00.0\r\n06231B03,0.00.0\r\n", true, 3, 2,
       "06231B03", 600},
      {"a year after this one", "06251101,1.10.0\r\n", true, 1, 0, "06251101", 0},
      {"race 16 and a short key", "06231116,1.10.0\r\n062311,1.10.0\r\nx,1.10.0\r\n", true, 3, 0, "06231116", 0},
      {"LF and a NUL", "06231101,1.12.3\n06231102,1.12.3\n\0x,1.00.0"s, true, 2, 2, "06231102", 723},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Cleared so that a time left by an earlier case cannot pass for this one's.
    Store().ClearStxYear(2023);
    model_.LoadYearList();
    model_.CheckAll(false);
    // With each year unchecked, this switch alone decides whether the lines are taken.
    model_.entryAllYear = c.allYears;
    const std::string name = FileName("in.csv");
    test::WriteAll(SjisToPath(name), c.text);
    model_.ImportCsv(name);
    EXPECT_EQ(
        LastMessage(),
        SJ(u8"基準タイムCSV形式ファイルの読み込み\r\n\n読み込み行数 ") + StrFormat("%5d ", c.read) +
            SJ(u8"件\r\n有効データ数　") + StrFormat("%5d ", c.stored) + SJ(u8"件\r\n\n") +
            (c.stored > 0 ? SJ(u8"登録しました。") : SJ(u8"登録できるデータはありませんでした。")));
    EXPECT_EQ(Store().GetRaceStx(c.key), c.value);
  }
  // Written out exactly as the summary says.
  EXPECT_EQ(Messages()[3], SJ(u8"基準タイムCSV形式ファイルの読み込み\r\n\n読み込み行数     3 件\r\n"
                              u8"有効データ数　    2 件\r\n\n登録しました。"));
}

TEST_F(StxCsvTest, AMissingOrEmptyFileSaysSo) {
  const std::string missing = FileName("missing.csv");
  model_.ImportCsv(missing);
  EXPECT_EQ(LastMessage(), missing + SJ(u8" がみつかりません"));
  const std::string empty = FileName("empty.csv");
  test::WriteAll(SjisToPath(empty), "");
  model_.ImportCsv(empty);
  EXPECT_EQ(LastMessage(), empty + SJ(u8" 内にデータがありません"));
  // One message for each failed import: nothing is added after the reason.
  EXPECT_EQ(Messages().size(), 2u);
}

TEST_F(StxCsvTest, ACutFileStoresOnlyWholeValues) {
  const std::string whole = "RX2023012806011012,1.34.5\r\n06231B03,2.00.8\r\n";
  const std::string name = FileName("cut.csv");
  // Cuts the file at each byte, from empty to whole. A time cut to "1.34" must be dropped, not
  // stored as a shorter one; the full 2.00.8 is 1200 + 8 = 1208.
  for (size_t n = 0; n <= whole.size(); ++n) {
    Store().ClearStxYear(2023);
    test::WriteAll(SjisToPath(name), whole.substr(0, n));
    model_.ImportCsv(name);
    const int a = Store().GetRaceStx("06231A12");
    const int b = Store().GetRaceStx("06231B03");
    EXPECT_TRUE(a == 0 || a == 945) << n;
    EXPECT_TRUE(b == 0 || b == 1208) << n;
  }
  // The last turn wrote the whole file, so both values must be there now.
  EXPECT_EQ(Store().GetRaceStx("06231A12"), 945);
  EXPECT_EQ(Store().GetRaceStx("06231B03"), 1208);
}

TEST_F(StxCsvTest, AnExportReadBackGivesEveryValue) {
  FillStore();
  model_.LoadYearList();
  Vlm().TextOut.EnvFlag.SetOn(7, true);
  for (const int tag : {0, 1, 10, 11}) {
    const std::string name = FileName("round.csv");
    std::filesystem::remove(SjisToPath(name));
    ASSERT_TRUE(model_.ExportCsv(name, tag));
    // Emptied before the import, so the values checked below can only come from the file.
    ASSERT_TRUE(Store().ClearStxYear(2023));
    model_.ImportCsv(name);
    for (const test::StxTime& t : test::kStxStoreTimes) {
      // Race 13 is the exception: its value does not come back through the import and reads 0.
      EXPECT_EQ(Store().GetRaceStx(t.key), std::string(t.key) == "06231113" ? 0 : t.value) << tag << t.key;
    }
    // Put back by hand, so that the next tag exports the same store as this one.
    ASSERT_TRUE(Store().SetRaceStx(999, "06231113", false));
  }
}

}  // namespace
}  // namespace zelq
