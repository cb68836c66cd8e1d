/*
 * Runs realtime fetches against a JV-Link served from local files and checks what each one leaves
 * in the data store. A test puts records in a text file named by day or race under the folder of
 * its data type, runs a fetch of the matching kind, then compares the result and the files
 * written. A positive result is a record count, and the kRealtime codes tell the other outcomes
 * apart. The last tests cover the text shown for a result and the download call, which needs a
 * recognised JV-Link.
 */
#include "intake/realtime_fetch.h"

#include <gtest/gtest.h>

#include "app/tvlm.h"
#include "foundation/cp932.h"
#include "foundation/data_paths.h"
#include "foundation/jv_error_text.h"
#include "foundation/sjis_literal.h"
#include "intake_fixture.h"

namespace zelq {
namespace {

using test::IntakeTest;

class RealtimeFetchTest : public IntakeTest {
 protected:
  // Each call makes a new RealtimeFetch, so counts_ describes the last fetch alone.
  int Fetch(int kind, const std::string& key) {
    RealtimeFetch fetch(vlm(), *link_);
    const int r = fetch.Run(kind, key);
    counts_ = fetch.counts();
    return r;
  }
  // The records of the season's files of a day for the given kinds.
  std::string DayRecords(const std::string& date8, std::initializer_list<const char*> kinds) {
    std::string all;
    for (const char* kind : kinds) {
      for (const devtools::JvDataFile& f : season_.files) {
        if (f.kind == kind && f.name == kind + date8) all += f.records;
      }
    }
    return all;
  }
  static std::string FileText(const std::string& sjisPath) {
    // A missing file reads as empty text, so a match with a record also proves that the file
    // exists.
    const std::filesystem::path p = SjisToPath(sjisPath);
    return std::filesystem::exists(p) ? test::ReadAll(p) : std::string();
  }
  // A record of `kind` for a race, `length` bytes with CR LF.
  static std::string RaceRecord(const std::string& head, const std::string& raceId,
                                size_t length, char fill = ' ') {
    // The 3 bytes of head and 8 of date put the race id at offset 11. For length 847 the body is
    // cut or filled to 845 bytes and CR LF makes up the rest.
    std::string r = head + "20240106" + raceId;
    r.resize(length - 2, fill);
    return r + "\r\n";
  }

  RealtimeCounts counts_;
};

TEST_F(RealtimeFetchTest, ResultsOfADayReachTheStore) {
  WriteSmallSeason();
  const std::string day = DayRecords("20240106", {"RA", "SE", "HR"});
  ASSERT_FALSE(day.empty());
  PutJvFile("realtime/0B12/20240106.txt", day);
  // The RA records come first in the day's text, so this is the race id of an RA record.
  const std::string raceId = day.substr(11, 16);
  // Nothing is stored yet, so the records found after the fetch must have come from it.
  EXPECT_TRUE(vlm().GetDayRaceRecords(raceId).empty());

  // An RA record takes 1272 bytes and an HR record 719, line end included, so total size over
  // record length gives the expected counts.
  const int races = static_cast<int>(DayRecords("20240106", {"RA"}).size() / 1272);
  const int payouts = static_cast<int>(DayRecords("20240106", {"HR"}).size() / 719);
  size_t records = 0;
  for (char c : day) records += c == '\n';
  EXPECT_EQ(Fetch(1, "20240106XXXX"), static_cast<int>(records));
  EXPECT_EQ(counts_.payouts, payouts);
  EXPECT_EQ(counts_.raceResults, races);
  EXPECT_FALSE(vlm().GetDayRaceRecords(raceId).empty());
  EXPECT_FALSE(vlm().GetDayHaiRecords(raceId).empty());
}

TEST_F(RealtimeFetchTest, WeightsAndMiningGoToTheirRaceFiles) {
  const std::string race1 = "2024010606010101", race2 = "2024010606010102";
  const std::string wh1 = RaceRecord("WH1", race1, 847), wh2 = RaceRecord("WH1", race2, 847);
  PutJvFile("realtime/0B11/20240106.txt", wh1 + wh2);
  EXPECT_EQ(Fetch(2, "20240106"), 2);
  EXPECT_EQ(FileText(BataijuTempPath(race1)), wh1);
  EXPECT_EQ(FileText(BataijuTempPath(race2)), wh2);

  const std::string dm = RaceRecord("DM1", race2, 303);
  PutJvFile("realtime/0B13/20240106.txt", dm);
  EXPECT_EQ(Fetch(8, "20240106"), 1);
  EXPECT_EQ(FileText(DmTempPath(race2)), dm);
}

TEST_F(RealtimeFetchTest, ChangeNoticesAreKeptOnceEach) {
  const std::string av = RaceRecord("AV1", "2024010606010103", 78);
  const std::string we = RaceRecord("WE1", "20240106060101  ", 42);
  PutJvFile("realtime/0B14/20240106.txt", av + we + av);
  // Three records arrive, but the repeated notice counts once.
  EXPECT_EQ(Fetch(0, "20240106"), 2);
  const std::string path = EventFilePath("240106");
  // The notice file keeps its lines without trailing blanks, so the padding added by RaceRecord
  // has to go before comparing.
  const auto trimmed = [](const std::string& r) {
    std::string t = r.substr(0, r.size() - 2);
    while (!t.empty() && t.back() == ' ') t.pop_back();
    return t;
  };
  EXPECT_EQ(FileText(path), trimmed(av) + "\r\n" + trimmed(we) + "\r\n");
  EXPECT_EQ(Fetch(0, "20240106"), kRealtimeNothingStored);
  EXPECT_EQ(FileText(path), trimmed(av) + "\r\n" + trimmed(we) + "\r\n");
}

TEST_F(RealtimeFetchTest, OddsGoToRealtimeFilesAndSeriesAreMerged) {
  const std::string raceId = "2024010606010111";
  const std::string o1 = RaceRecord("O11", raceId, 962), o2 = RaceRecord("O21", raceId, 2042);
  PutJvFile("realtime/0B30/" + raceId + ".txt", o1 + o2);
  EXPECT_EQ(Fetch(10, raceId), 2);
  // The digit of the record type picks the file here, 1 for O1, while the series file of O1
  // further down has index 0.
  EXPECT_EQ(FileText(RtOddsFilePath(raceId, 1)), o1);
  EXPECT_EQ(FileText(RtOddsFilePath(raceId, 2)), o2);

  const std::string a = RaceRecord("O11", raceId, 962, 'a'), b = RaceRecord("O11", raceId, 962, 'b');
  const std::string c = RaceRecord("O11", raceId, 962, 'c');
  PutJvFile("realtime/0B41/" + raceId + ".txt", a + b);
  EXPECT_EQ(Fetch(20, raceId), 2);
  PutJvFile("realtime/0B41/" + raceId + ".txt", b + c);
  // Still 2 although b is already stored: the result counts both records, while the file gains
  // only c.
  EXPECT_EQ(Fetch(20, raceId), 2);
  EXPECT_EQ(FileText(JiOddsFilePath(raceId, 0)), a + b + c);
}

TEST_F(RealtimeFetchTest, FailuresGiveTheirResultCodes) {
  PutJvFile("realtime/0B12/20240106.txt", "ZZ unknown\r\n");
  EXPECT_EQ(Fetch(99, "20240106"), kRealtimeFailed);
  EXPECT_EQ(env_.messenger().texts().back(), SJ(u8"不正なデータの要求 : ") + "99");
  // There is no file for the 7th, hence no data; the file of the 6th is found but its one record
  // is of an unknown type, so nothing is stored.
  EXPECT_EQ(Fetch(1, "20240107"), kRealtimeNoData);
  EXPECT_EQ(Fetch(1, "20240106"), kRealtimeNothingStored);

  // This line makes the realtime open fail with -502, and the fetch shows the text of that code.
  PutJvFile("errors.txt", "rtopen -502\n");
  EXPECT_EQ(Fetch(1, "20240106"), kRealtimeFailed);
  EXPECT_EQ(env_.messenger().texts().back(), JvErrorText(-502));
  PutJvFile("errors.txt", "");
  vlm().JvLinkSid = "";
  EXPECT_EQ(Fetch(1, "20240106"), kRealtimeFailed);
  EXPECT_EQ(env_.messenger().texts().back(), JvErrorText(-101));
}

TEST(RealtimeResultText, SaysWhatAFetchByHandBrought) {
  const std::string nothing = SJ(u8"新しい速報データはありません");
  const struct {
    int result;
    std::string text;
  } cases[] = {
      {3, SJ(u8"速報データを登録しました ( 3 件 )")},
      {0, nothing},
      {kRealtimeNoData, nothing},
      {kRealtimeNothingStored, nothing},
      {kRealtimeFailed, ""},   // its own message was shown
      {kRealtimeStopped, ""},  // the user stopped it
  };
  for (const auto& c : cases) EXPECT_EQ(RealtimeResultText(c.result), c.text) << c.result;
}

TEST_F(RealtimeFetchTest, DownloadNeedsARecognisedJvLink) {
  PutJvFile("realtime/0B11/20240106.txt", RaceRecord("WH1", "2024010606010101", 847));
  vlm().JvLinkRecognised = false;
  // The record is already in place, so this failure comes from the flag alone; after CheckJvLink
  // the same request brings one record.
  EXPECT_EQ(vlm().DownloadRealtimeData(2, "20240106"), kRealtimeFailed);
  EXPECT_EQ(env_.messenger().texts().size(), 1u);
  EXPECT_TRUE(vlm().CheckJvLink());
  EXPECT_EQ(vlm().DownloadRealtimeData(2, "20240106"), 1);
}

}  // namespace
}  // namespace zelq
