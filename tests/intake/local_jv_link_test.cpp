/*
 * Runs a LocalJvLink over a temporary folder laid out like the service's data: files put under
 * stored/ or realtime/ are what Open and RtOpen find, and Gets then hands out record by record.
 * The fixture gives one initialised link to each test; a test writes files with Put, opens, reads
 * by single Gets calls or through ReadAllSteps, and closes before it opens again, since an Open on
 * an open link is refused. Refusals, skips, cancelling, deletion and injected failures are checked
 * by the code each call returns. The last test sends a generated season down the same path and
 * compares the record counts by kind.
 */
#include "intake/local_jv_link.h"

#include <gtest/gtest.h>

#include <map>

#include "devtools/jv_folder_writer.h"
#include "devtools/season_generator.h"
#include "foundation/file_system.h"
#include "support/temp_dir.h"

namespace zelq {
namespace {

using test::TempDir;
using test::WriteAll;

class LocalJvLinkTest : public ::testing::Test {
 protected:
  // Init has to succeed before Open, which otherwise answers kNotInitialised. A fatal failure in
  // SetUp makes GoogleTest skip the test body, so no test goes on with a link that was not
  // initialised.
  void SetUp() override { ASSERT_EQ(link_.Init("ZELQ"), jv::kOk); }

  // Parent folders are made on demand, so a test can name a path at any depth. Nothing exists
  // under the root until a test puts it there, which the test of Recognised relies on.
  void Put(const std::string& relative, const std::string& bytes) {
    const std::filesystem::path p = dir_.path() / relative;
    std::filesystem::create_directories(p.parent_path());
    WriteAll(p, bytes);
  }

  // Every Gets result until the end of the data: records, "-1" and "0".
  std::vector<std::string> ReadAllSteps() {
    std::vector<std::string> steps;
    // The bound turns a link that never reports the end of its data into a failed comparison
    // instead of a test that hangs.
    for (int guard = 0; guard < 1000; ++guard) {
      std::string record, file;
      const int r = link_.Gets(record, file);
      if (r > 0) {
        // A positive result is the byte length of the record, line end included. EXPECT_EQ is used
        // because the ASSERT macros return void and do not compile in a function that returns a
        // vector.
        EXPECT_EQ(static_cast<size_t>(r), record.size());
        steps.push_back(file + ":" + record);
      } else {
        steps.push_back(std::to_string(r));
        // The end of one file is a step between files, so reading goes on; 0 and the error codes
        // end the loop, with the code kept as the last step.
        if (r != jv::kEndOfFile) break;
      }
    }
    return steps;
  }

  TempDir dir_;
  // Declared after dir_ because members are initialised in order of declaration and this one takes
  // the path of dir_.
  LocalJvLink link_{RealFileSystem(), dir_.path()};
};

TEST_F(LocalJvLinkTest, LfAndCrLineEndsGiveOneRecordALineWithCrLf) {
  Put("stored/DIFF/UM2024_20240108100000.txt", "UM1\nUM2\nUM3\n");
  // Mixes a bare CR, a CR LF and a last line without a line end; all three must come out as
  // records ending in CR LF. The later stamp, 11:00 against 10:00, puts this file second.
  Put("stored/DIFF/KS2024_20240108110000.txt", "KS1\rKS2\r\nKS3");
  JvOpenCounts counts;
  ASSERT_EQ(link_.Open("DIFF", "20240101000000", jv::kOptionNormal, counts), jv::kOk);
  const std::vector<std::string> expected = {
      "UM2024_20240108100000.txt:UM1\r\n", "UM2024_20240108100000.txt:UM2\r\n",
      "UM2024_20240108100000.txt:UM3\r\n", "-1",
      "KS2024_20240108110000.txt:KS1\r\n", "KS2024_20240108110000.txt:KS2\r\n",
      "KS2024_20240108110000.txt:KS3\r\n", "-1", "0"};
  EXPECT_EQ(ReadAllSteps(), expected);
}

TEST_F(LocalJvLinkTest, OpenServesFilesNewerThanTheFromTimeInStampOrder) {
  // Written before the RA file but stamped an hour later, so neither the order of creation nor the
  // order of names can explain the order expected below.
  Put("stored/RACE/SE20240106_20240108100000.txt", "SE1\r\nSE2\r\n");
  Put("stored/RACE/RA20240106_20240108090000.txt", "RA1\r\n");
  // Stamped 2023-12-25, before the from time of 2024-01-01, so it is left out. The next two are
  // left out as well: one name carries no stamp, and the other file lies in the setup folder,
  // which a normal open does not take.
  Put("stored/RACE/RA20231224_20231225090000.txt", "old\r\n");
  Put("stored/RACE/notes.txt", "not JV-Data\r\n");
  Put("stored/RACE/setup/RA19990101_19990102000000.txt", "setup only\r\n");

  JvOpenCounts counts;
  ASSERT_EQ(link_.Open("RACE", "20240101000000", jv::kOptionNormal, counts), jv::kOk);
  EXPECT_EQ(counts.readCount, 2);
  EXPECT_EQ(counts.downloadCount, 0);
  EXPECT_EQ(counts.lastFileTimestamp, "20240108100000");
  // After the open the status equals the number of files to read, here the RA and the SE file.
  EXPECT_EQ(link_.Status(), 2);
  EXPECT_EQ(ReadAllSteps(),
            (std::vector<std::string>{"RA20240106_20240108090000.txt:RA1\r\n", "-1",
                                      "SE20240106_20240108100000.txt:SE1\r\n",
                                      "SE20240106_20240108100000.txt:SE2\r\n", "-1", "0"}));
  EXPECT_EQ(link_.Close(), jv::kOk);
}

TEST_F(LocalJvLinkTest, SetupOptionsAlsoTakeTheSetupFolder) {
  Put("stored/DIFF/UM2023_20231230200000.txt", "UM new\r\n");
  Put("stored/DIFF/setup/UM1990_19991230200000.txt", "UM setup\r\n");
  struct Case {
    int option;
    // The from time of 1986 lies before both stamps, so the option alone decides the count. With
    // the setup folder included, the file stamped 1999 comes before the one stamped 2023, which is
    // why the first record tells the cases apart.
    int files;
  } cases[] = {{jv::kOptionNormal, 1}, {jv::kOptionSetup, 2}, {jv::kOptionSetupQuiet, 2}};
  for (const Case& c : cases) {
    JvOpenCounts counts;
    ASSERT_EQ(link_.Open("DIFF", "19860101000000", c.option, counts), jv::kOk) << c.option;
    EXPECT_EQ(counts.readCount, c.files) << c.option;
    std::string record, file;
    ASSERT_GT(link_.Gets(record, file), 0);
    EXPECT_EQ(record, c.files == 2 ? "UM setup\r\n" : "UM new\r\n") << c.option;
    link_.Close();
  }
}

TEST_F(LocalJvLinkTest, OpenRefusesWhatTheServiceRefuses) {
  Put("stored/RACE/RA20240106_20240108090000.txt", "RA1\r\n");
  Put("stored/DIFF/UM2024_20241230200000.txt", "UM1\r\n");
  // Each row breaks one thing: a from time of 13 digits, a letter as its 14th character, or a
  // range that ends before it starts. DIFF with option 2 and TCOV with option 1 are refused for
  // the combination. DIFF with a range gives kNoData although the stamp of the UM file lies inside
  // that range.
  struct Case {
    const char* spec;
    const char* from;
    int option;
    int code;
  } cases[] = {
      {"RACX", "20240101000000", 1, jv::kBadDataSpec},
      {"RAC", "20240101000000", 1, jv::kBadDataSpec},
      {"RACE", "2024010100000", 1, jv::kBadFromTime},
      {"RACE", "2024010100000x", 1, jv::kBadFromTime},
      {"RACE", "20240101000000-20230101000000", 1, jv::kBadFromTime},
      {"RACE", "20240101000000", 5, jv::kBadOption},
      {"DIFF", "20240101000000", 2, jv::kBadCombination},
      {"TCOV", "20240101000000", 1, jv::kBadCombination},
      {"DIFF", "20240101000000-20250101000000", 1, jv::kNoData},
      {"RACE", "20240109000000", 1, jv::kNoData},
      {"BLOD", "19860101000000", 1, jv::kNoData},
  };
  for (const Case& c : cases) {
    JvOpenCounts counts;
    EXPECT_EQ(link_.Open(c.spec, c.from, c.option, counts), c.code) << c.spec << " " << c.from;
    // Closes after a refused open too, so that no case can leave the link open for the next one.
    link_.Close();
  }
  JvOpenCounts counts;
  // Data specs are joined without a separator, four characters each: RACE and DIFF give one file
  // apiece.
  ASSERT_EQ(link_.Open("RACEDIFF", "20240101000000", 1, counts), jv::kOk);
  EXPECT_EQ(counts.readCount, 2);
  EXPECT_EQ(link_.Open("RACE", "20240101000000", 1, counts), jv::kNotClosed);
  link_.Close();

  // A second link on the same folder that never had Init called; the state belongs to the object
  // and not to the folder.
  LocalJvLink fresh(RealFileSystem(), dir_.path());
  EXPECT_EQ(fresh.Open("RACE", "20240101000000", 1, counts), jv::kNotInitialised);
  std::string record, file;
  EXPECT_EQ(link_.Gets(record, file), jv::kNotOpened);
}

TEST_F(LocalJvLinkTest, SkipGoesOnWithTheNextFile) {
  Put("stored/RACE/RA20240106_20240108090000.txt", "RA1\r\nRA2\r\n");
  Put("stored/RACE/SE20240106_20240108100000.txt", "SE1\r\n");
  Put("stored/RACE/HR20240106_20240108110000.txt", "HR1\r\n");
  JvOpenCounts counts;
  ASSERT_EQ(link_.Open("RACE", "20240101000000", 1, counts), jv::kOk);
  std::string record, file;
  ASSERT_GT(link_.Gets(record, file), 0);
  EXPECT_EQ(link_.CurrentFileTimestamp(), "20240108090000");
  // RA2 is never delivered, and the next Gets returns a record of the SE file at once, with no
  // end-of-file step for the skipped one.
  link_.Skip();  // the rest of the RA file
  ASSERT_GT(link_.Gets(record, file), 0);
  EXPECT_EQ(record, "SE1\r\n");
  EXPECT_EQ(link_.CurrentFileTimestamp(), "20240108100000");
  link_.Close();

  ASSERT_EQ(link_.Open("RACE", "20240101000000", 1, counts), jv::kOk);
  link_.Skip();  // right after the open: the first file
  ASSERT_GT(link_.Gets(record, file), 0);
  EXPECT_EQ(record, "SE1\r\n");
  link_.Cancel();
  // The HR file has not been read yet, so kCancelled comes from Cancel and not from running out of
  // data.
  EXPECT_EQ(link_.Gets(record, file), jv::kCancelled);
  link_.Close();
}

TEST_F(LocalJvLinkTest, RealtimeDataIsServedByDataSpecAndKey) {
  Put("realtime/0B12/20240106.txt", "RA1\r\nSE1\r\n");
  // A known spec and a well-formed key without a file mean no data, whereas a path or a key of
  // four digits is refused as a key. None of the refused calls needs a Close before the next
  // RtOpen.
  EXPECT_EQ(link_.RtOpen("0B12", "20240107"), jv::kNoData);
  EXPECT_EQ(link_.RtOpen("0B99", "20240106"), jv::kBadDataSpec);
  EXPECT_EQ(link_.RtOpen("0B12", "../../x"), jv::kBadKey);
  EXPECT_EQ(link_.RtOpen("0B12", "2024"), jv::kBadKey);
  ASSERT_EQ(link_.RtOpen("0B12", "20240106"), jv::kOk);
  EXPECT_EQ(ReadAllSteps(), (std::vector<std::string>{"20240106.txt:RA1\r\n", "20240106.txt:SE1\r\n",
                                                      "-1", "0"}));
  link_.Close();
}

TEST_F(LocalJvLinkTest, InitChecksTheIdentificationAndReadsInjectedFailures) {
  struct Case {
    std::string sid;
    // Blanks, slashes, dots and underscores are accepted inside the identification, but a leading
    // blank or a semicolon is not.
    int code;
  } cases[] = {{"", jv::kSidNotSet},
               {std::string(65, 'A'), jv::kSidTooLong},
               {" ZELQ", jv::kSidInvalid},
               {"ZELQ;rm", jv::kSidInvalid},
               {"ZELQ/1.0 test_x", jv::kOk}};
  for (const Case& c : cases) EXPECT_EQ(link_.Init(c.sid), c.code) << c.sid;

  Put("stored/RACE/RA20240106_20240108090000.txt", "RA1\r\n");
  // Each line names a call and the code it shall return. Init runs again once the file is in
  // place, and the open then fails although the RA file exists.
  Put("errors.txt", "open -502\nfiledelete -201\n");
  ASSERT_EQ(link_.Init("ZELQ"), jv::kOk);
  JvOpenCounts counts;
  EXPECT_EQ(link_.Open("RACE", "20240101000000", 1, counts), jv::kDownloadFailed);
  EXPECT_EQ(link_.FileDelete("RA20240106_20240108090000.txt"), jv::kNotInitialised);
}

TEST_F(LocalJvLinkTest, FileDeleteRemovesAnOpenFile) {
  const std::string name = "RA20240106_20240108090000.txt";
  Put("stored/RACE/" + name, "RA1\r\n");
  JvOpenCounts counts;
  ASSERT_EQ(link_.Open("RACE", "20240101000000", 1, counts), jv::kOk);
  // Files are named without their folder, and a name that is not among the opened ones is refused.
  EXPECT_EQ(link_.FileDelete("other.txt"), jv::kNoSuchFile);
  EXPECT_EQ(link_.FileDelete(name), jv::kOk);
  EXPECT_FALSE(std::filesystem::exists(dir_.path() / "stored/RACE" / name));
  std::string record, file;
  // The deleted file still belongs to the open, so the next read reports it as missing instead of
  // passing to the end of the data.
  EXPECT_EQ(link_.Gets(record, file), jv::kNoSuchFile);
  link_.Close();
}

TEST_F(LocalJvLinkTest, RecognisedOnlyWithStoredOrRealtimeData) {
  EXPECT_FALSE(link_.Recognised());
  // An empty folder is enough, and the second call sees it without a new Init.
  std::filesystem::create_directories(dir_.path() / "realtime");
  EXPECT_TRUE(link_.Recognised());
}

TEST_F(LocalJvLinkTest, ServesEveryRecordOfAGeneratedFolder) {
  const devtools::GeneratedSeason season = devtools::GenerateSeason(2024, {1, true});
  ASSERT_TRUE(season.problem.empty()) << season.problem;
  std::string error;
  ASSERT_TRUE(devtools::WriteSeasonFolder(RealFileSystem(), season, dir_.path(), &error)) << error;

  // Both maps are keyed by the two-letter record kind, so a loss in one kind cannot be hidden by a
  // surplus in another.
  std::map<std::string, size_t> expected, served;
  for (const devtools::JvDataFile& f : season.files) expected[f.kind] += f.count;
  JvOpenCounts counts;
  // Five specs in one string, with a setup open from 1986, are meant to reach all generated files;
  // the read count is checked against their number.
  ASSERT_EQ(link_.Open("TOKURACEDIFFBLODYSCH", "19860101000000", jv::kOptionSetup, counts),
            jv::kOk);
  EXPECT_EQ(counts.readCount, static_cast<int>(season.files.size()));
  int ends = 0;
  for (;;) {
    std::string record, file;
    const int r = link_.Gets(record, file);
    if (r == jv::kEndOfFile) {
      ++ends;
      continue;
    }
    // End of file is handled above, so a negative value here is an error; without this stop the
    // loop would treat it as a record.
    ASSERT_GE(r, 0);
    if (r == jv::kEndOfData) break;
    ASSERT_EQ(record.substr(record.size() - 2), "\r\n");
    ++served[record.substr(0, 2)];
  }
  EXPECT_EQ(ends, counts.readCount);
  EXPECT_EQ(served, expected);
}

}  // namespace
}  // namespace zelq
