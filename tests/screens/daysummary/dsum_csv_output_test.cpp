// The day summary's CSV outputs over the stored test day: the day CSV of 174
// columns with and without its title line, its clipboard form, the race
// comment and race mark exports and the race-id lists, each compared byte
// for byte with a hand-written expected file or text.
#include "screens/daysummary/dsum_csv_output.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "dsum_day_fixture.h"
#include "dsum_fixture.h"
#include "foundation/clipboard.h"
#include "foundation/cp932.h"
#include "foundation/output_files.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "screens/daysummary/dsum_day_summary.h"
#include "screens/daysummary/dsum_output.h"
#include "screens/daysummary/dsum_settings.h"
#include "screens/daysummary/dsum_text_output.h"
#include "support/fake_common_dialogs.h"
#include "support/temp_dir.h"
#include "userdata/comment_stores.h"
#include "userdata/marks_horse.h"
#include "userdata/marks_race.h"

namespace zelq {
namespace {

using DsumCsvOutputTest = test::DsumStoredDayTest;

std::string DsumCsvFixture(const std::string& name) {
  return test::ReadAll(std::string(ZELQ_DAYSUMMARY_FIXTURES) + "/" + name);
}

std::string DsumCsvText(DaySummary& d, int kind, bool tab = false) {
  std::string out;
  EXPECT_TRUE(WriteTextOutput(d, out, kind, tab)) << kind;
  return out;
}

// The number of fields of every line of `text` split by `sep`.
std::vector<size_t> DsumCsvFieldCounts(const std::string& text, char sep) {
  std::vector<size_t> counts;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = text.find("\r\n", start);
    const std::string line = text.substr(start, end - start);
    counts.push_back(static_cast<size_t>(std::count(line.begin(), line.end(), sep)) + 1);
    start = end + 2;
  }
  return counts;
}

TEST_F(DsumCsvOutputTest, TheDayCsvEqualsItsFile) {
  DaySummary d;
  d.LoadDay(day_);
  d.SortEntries(0);
  d.WindowFlag.SetOn(dsum_flag::kCsvTitle, true);
  const std::string withTitle = DsumCsvText(d, 50);
  EXPECT_EQ(withTitle, DsumCsvFixture("dsum_csv_day.txt"));
  // The race without a result (東京 3R) is left out; every line has 174 fields.
  EXPECT_EQ(DsumCsvFieldCounts(withTitle, ','), std::vector<size_t>(5, 174));

  // Without the title switch no title line, also in the clipboard's tab form.
  d.WindowFlag.SetOn(dsum_flag::kCsvTitle, false);
  EXPECT_EQ(DsumCsvText(d, 50, true), DsumCsvFixture("dsum_csv_day_clip.txt"));
}

// A winner whose horse record is not stored has no sire to look up: its
// sire and dam sire stay "?" in the day CSV, never a code "(0)".
TEST_F(DsumCsvOutputTest, AWinnerWithoutAHorseRecordKeepsQuestionMarks) {
  DaySummary d;
  d.LoadDay(day_);
  d.SortEntries(0);
  d.WindowFlag.SetOn(dsum_flag::kCsvTitle, false);
  const std::string key = RaceIdToRaceKey(test::DsumRaceId(2));
  bool found = false;
  for (TDsumData& e : d.EntryList) {
    if (e.RaceKey != key) continue;
    e.TopHorses[0].UXCode = "21999999";  // no such horse stored
    e.TopHorses[0].UXPtr = -1;
    found = true;
  }
  ASSERT_TRUE(found);
  // 東京 2R's line of the file, with its winner's sire and dam sire unknown.
  const std::string file = DsumCsvFixture("dsum_csv_day.txt");
  const size_t from = file.find("\r\n" + test::DsumRaceId(2) + ",") + 2;
  std::string expected = file.substr(from, file.find("\r\n", from) + 2 - from);
  const std::string known = "," + SJ(u8"ベータ") + ",," + SJ(u8"ゼータ") + ",";
  ASSERT_NE(expected.find(known), std::string::npos);
  expected.replace(expected.find(known), known.size(), ",?,,?,");
  const std::string out = DsumCsvText(d, 50);
  const size_t at = out.find(test::DsumRaceId(2) + ",");
  ASSERT_NE(at, std::string::npos);
  EXPECT_EQ(out.substr(at, out.find("\r\n", at) + 2 - at), expected);
}

TEST_F(DsumCsvOutputTest, MarkSetFiveLeavesTheRaceMarkColumnEmpty) {
  // 東京 1R's winner (horse 3) carries "◎" in horse mark set 5.
  const std::string key = RaceIdToRaceKey(test::DsumRaceId(1));
  ASSERT_TRUE(SetUmaMark(key + "03", SJ(u8"◎"), true, 5));
  DaySummary d;
  d.LoadDay(day_);
  d.SortEntries(0);
  d.CsvMarkSet = 5;
  const std::string out = DsumCsvText(d, 50);
  const std::string first = out.substr(0, out.find("\r\n"));
  // Column 13 empty, column 84 (the winner's mark) "◎".
  std::vector<std::string> fields;
  size_t start = 0;
  for (size_t comma; (comma = first.find(',', start)) != std::string::npos; start = comma + 1) {
    fields.push_back(first.substr(start, comma - start));
  }
  fields.push_back(first.substr(start));
  ASSERT_EQ(fields.size(), 174u);
  EXPECT_EQ(fields[12], "");
  EXPECT_EQ(fields[83], SJ(u8"◎"));
  EXPECT_EQ(fields[106], "  ");  // the second's mark: none
}

TEST_F(DsumCsvOutputTest, ExportsAndIdLists) {
  ASSERT_TRUE(SetRaceComment(RaceIdToRaceKey(test::DsumRaceId(2)), SJ(u8"外,\"差\""), false));
  DaySummary d;
  d.LoadDay(day_);
  d.SortEntries(0);
  const std::string tokyo = SJ(u8"\"2024年3回東京1日目 ");
  const std::string nakayama = SJ(u8"\"2024年3回中山1日目 ");
  EXPECT_EQ(DsumCsvText(d, 60),
            tokyo + "1R\",2024060205030101," + SJ(u8"\"直線で差し切る　 \"\r\n") +
                tokyo + "2R\",2024060205030102," + SJ(u8"\"外,\"\"差\"\"\"\r\n") +
                tokyo + "3R\",2024060205030103,\r\n" +
                nakayama + "1R\",2024060206030101,\r\n" +
                nakayama + "2R\",2024060206030102,\r\n");
  EXPECT_EQ(DsumCsvText(d, 61), tokyo + "1R\",2024060205030101," + SJ(u8"03勝負\r\n"));
  EXPECT_EQ(DsumCsvText(d, 62), "");
  EXPECT_EQ(DsumCsvText(d, 68), "2024060205030101\r\n2024060205030102\r\n2024060205030103\r\n"
                                "2024060206030101\r\n2024060206030102\r\n");
  EXPECT_EQ(DsumCsvText(d, 69), "05243101\r\n05243102\r\n05243103\r\n06243101\r\n06243102\r\n");
}

TEST_F(DsumCsvOutputTest, TheOutputMenuWritesTheDayCsvToAFileAndTheClipboard) {
  DaySummary d;
  d.LoadDay(day_);
  d.SortEntries(0);
  test::FakeCommonDialogs dialogs;
  const std::string path = PathToSjis(env_.dir() / "day.csv");
  dialogs.onFile = [&](const FileChooserRequest&) { return path; };
  d.WindowFlag.SetOn(dsum_flag::kCsvTitle, true);
  DsumTextOutS(d, 50, {});
  ASSERT_EQ(dialogs.files.size(), 1u);
  EXPECT_EQ(dialogs.files[0].title, SJ(u8"本日集計CSV形式出力ファイル名の指定"));
  EXPECT_EQ(test::ReadAll(env_.dir() / "day.csv"), DsumCsvFixture("dsum_csv_day.txt"));

  d.WindowFlag.SetOn(dsum_flag::kCsvTitle, false);
  DsumTextOutS(d, 150, {});
  EXPECT_EQ(dialogs.files.size(), 1u);
  std::string clip;
  ClipboardText(&clip);
  EXPECT_EQ(clip, DsumCsvFixture("dsum_csv_day_clip.txt"));
  EXPECT_FALSE(std::filesystem::exists(SjisToPath(TempFileName1())));
}

// The summary with 東京's races shown (1R-3R), in place order.
void DsumCsvLoadTokyo(DaySummary& d, const RaceDay& day) {
  d.LoadDay(day);
  d.PlaceFilter = 1;
  d.ApplyFilters();
  d.SortEntries(0);
  ASSERT_EQ(d.RowCount(), 3);
}

TEST_F(DsumCsvOutputTest, ScreenImageListsEqualTheirFiles) {
  struct Case {
    int tag;
    const char* main;   // main display item
    const char* extra;  // additional display item
    bool title;         // the CSV title switch
  };
  for (const Case c : {Case{77, "00", "00", true}, Case{80, "00", "00", true}, Case{178, "22", "04", false}}) {
    DaySummary d;
    DsumCsvLoadTokyo(d, day_);
    d.WindowFlag.SetSlice(dsum_flag::kDispItem, c.main);
    d.WindowFlag.SetSlice(dsum_flag::kFukaItem, c.extra);
    d.WindowFlag.SetOn(dsum_flag::kCsvTitle, c.title);
    std::string out;
    ASSERT_TRUE(WriteCsvImageOutput(d, out, c.tag % 100, c.tag / 100 == 1));
    EXPECT_EQ(out, DsumCsvFixture("dsum_image_kind" + std::to_string(c.tag) + ".txt")) << c.tag;
  }
  DaySummary d;
  std::string out;
  EXPECT_FALSE(WriteCsvImageOutput(d, out, 76, false));
  EXPECT_TRUE(out.empty());
}

TEST_F(DsumCsvOutputTest, ScreenImageListsKeepTheirFieldCounts) {
  DaySummary d;
  DsumCsvLoadTokyo(d, day_);
  d.WindowFlag.SetOn(dsum_flag::kCsvTitle, false);
  std::string out;
  // Without the title switch a file has no title line.
  ASSERT_TRUE(WriteCsvImageOutput(d, out, 79, false));
  EXPECT_EQ(DsumCsvFieldCounts(out, ','), std::vector<size_t>(3, 12 + 9));
  // Every mark set in use gives a field of its own, also for the runner
  // cells a race does not fill (東京 3R has no popularity order).
  d.WindowFlag.SetSlice(dsum_flag::kDispItem, "04");
  d.WindowFlag.SetSlice(dsum_flag::kFukaItem, "01");
  int sets = 0;
  for (int s = 1; s <= 8; ++s) sets += DaySummary::MarkSetInUse(s) ? 1 : 0;
  out.clear();
  ASSERT_TRUE(WriteCsvImageOutput(d, out, 77, true));
  EXPECT_EQ(DsumCsvFieldCounts(out, '\t'), std::vector<size_t>(4, static_cast<size_t>(12 + 9 * (sets + 1))));
}

TEST_F(DsumCsvOutputTest, TheOutputMenuPutsAScreenImageOnTheClipboard) {
  DaySummary d;
  DsumCsvLoadTokyo(d, day_);
  d.WindowFlag.SetSlice(dsum_flag::kDispItem, "22");
  d.WindowFlag.SetSlice(dsum_flag::kFukaItem, "04");
  DsumTextOutS(d, 178, {});
  std::string clip;
  ClipboardText(&clip);
  EXPECT_EQ(clip, DsumCsvFixture("dsum_image_kind178.txt"));
}

}  // namespace
}  // namespace zelq
