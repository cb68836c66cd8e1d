#include "intake/change_notice_fetch.h"

#include <gtest/gtest.h>

#include "foundation/cp932.h"
#include "foundation/data_paths.h"
#include "intake/realtime_fetch.h"
#include "intake_fixture.h"
#include "support/faulty_file_system.h"

namespace zelq {
namespace {

using test::IntakeTest;

constexpr const char* kNoticeRaceId = "2024060205030101";

class ChangeNoticeFetchTest : public IntakeTest {
 protected:
  ChangeNoticeFetchTest() {
    vlm().JvLinkRecognised = true;
    event_ = SjisToPath(EventFilePath("240602"));
    temp_ = SjisToPath(ChangeNoticeTempPath(EventFilePath("240602")));
  }
  void PutOldFile() {
    std::filesystem::create_directories(event_.parent_path());
    test::WriteAll(event_, kOld);
  }
  std::string EventText() const { return std::filesystem::exists(event_) ? test::ReadAll(event_) : "(none)"; }

  static constexpr const char* kOld = "WE old notice\r\n";
  std::filesystem::path event_, temp_;
};

TEST_F(ChangeNoticeFetchTest, TheTemporaryNameOnlyChangesTheExtension) {
  EXPECT_EQ(ChangeNoticeTempPath("DATA/DE_DATA/2024/EV20240602.DAT"), "DATA/DE_DATA/2024/EV20240602.TMP");
  EXPECT_EQ(ChangeNoticeTempPath("a.b/EV"), "a.b/EV.TMP");
}

// Through the local folder: new notices replace the file, none leave it.
TEST_F(ChangeNoticeFetchTest, NewNoticesReplaceTheFileAndNoneKeepIt) {
  PutOldFile();
  EXPECT_EQ(FetchChangeNotices(vlm(), kNoticeRaceId), kRealtimeNoData);  // nothing offered
  EXPECT_EQ(EventText(), kOld);
  EXPECT_FALSE(std::filesystem::exists(temp_));

  const std::string we = "WE120240602202406020503010602100000211";
  PutJvFile("realtime/0B14/20240602.txt", we + "\r\n");
  EXPECT_EQ(FetchChangeNotices(vlm(), kNoticeRaceId), 1);
  EXPECT_EQ(EventText(), we + "\r\n");  // written afresh: the old line is gone
  EXPECT_FALSE(std::filesystem::exists(temp_));
}

// A fetch that fails or is stopped after writing part of a file gives the
// old file back; one that succeeds keeps its own.
TEST_F(ChangeNoticeFetchTest, AFailedFetchRestoresTheOldFile) {
  struct Case {
    const char* what;
    int result;
    const char* written;  // what the fetch leaves in the file; nullptr: no file
    bool oldFile;
    std::string expected;
  };
  const Case cases[] = {
      {"failure after some records", kRealtimeFailed, "WE partial\r\n", true, kOld},
      {"stopped after some records", kRealtimeStopped, "WE partial\r\n", true, kOld},
      {"records came, none stored", kRealtimeNothingStored, "WE partial\r\n", true, kOld},
      {"no data", kRealtimeNoData, nullptr, true, kOld},
      {"an empty file", 0, "", true, kOld},
      {"new notices", 2, "WE a\r\nWE b\r\n", true, "WE a\r\nWE b\r\n"},
      {"a failure without an old file keeps what came", kRealtimeFailed, "WE partial\r\n", false,
       "WE partial\r\n"},
      {"an empty file without an old one", 0, "", false, "(none)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(event_);
    std::filesystem::create_directories(event_.parent_path());
    if (c.oldFile) PutOldFile();
    int calls = 0;
    vlm().RealtimeWindowRunner = [&](int kind, std::string_view key) {
      ++calls;
      EXPECT_EQ(kind, 0);
      EXPECT_EQ(key, kNoticeRaceId);
      EXPECT_FALSE(std::filesystem::exists(event_));  // moved aside while fetching
      if (c.written != nullptr) test::WriteAll(event_, c.written);
      return c.result;
    };
    EXPECT_EQ(FetchChangeNotices(vlm(), kNoticeRaceId), c.result);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(EventText(), c.expected);
    EXPECT_FALSE(std::filesystem::exists(temp_));
  }
  vlm().RealtimeWindowRunner = nullptr;
}

TEST_F(ChangeNoticeFetchTest, AnOldTemporaryFileIsNotTakenForTheNotices) {
  PutOldFile();
  test::WriteAll(temp_, "WE stale\r\n");
  vlm().RealtimeWindowRunner = [](int, std::string_view) { return kRealtimeFailed; };
  EXPECT_EQ(FetchChangeNotices(vlm(), kNoticeRaceId), kRealtimeFailed);
  EXPECT_EQ(EventText(), kOld);
  EXPECT_FALSE(std::filesystem::exists(temp_));
  vlm().RealtimeWindowRunner = nullptr;
}

// When the old notices cannot be moved back after a failed fetch, they stay
// in the temporary file, and the next fetch puts them back before it starts.
TEST_F(ChangeNoticeFetchTest, OldNoticesThatCannotBeMovedBackAreKeptForTheNextFetch) {
  PutOldFile();
  test::FaultyFileSystem faulty;
  vlm().set_files(&faulty);
  vlm().RealtimeWindowRunner = [&](int, std::string_view) {
    test::WriteAll(event_, "WE partial\r\n");
    faulty.refuseRename = true;
    return kRealtimeFailed;
  };
  EXPECT_EQ(FetchChangeNotices(vlm(), kNoticeRaceId), kRealtimeFailed);
  ASSERT_TRUE(std::filesystem::exists(temp_));
  EXPECT_EQ(test::ReadAll(temp_), kOld);

  faulty.refuseRename = false;
  vlm().RealtimeWindowRunner = [&](int, std::string_view) {
    EXPECT_EQ(test::ReadAll(temp_), kOld);  // moved aside again, not thrown away
    return kRealtimeNoData;
  };
  EXPECT_EQ(FetchChangeNotices(vlm(), kNoticeRaceId), kRealtimeNoData);
  EXPECT_EQ(EventText(), kOld);
  EXPECT_FALSE(std::filesystem::exists(temp_));
  vlm().set_files(nullptr);
  vlm().RealtimeWindowRunner = nullptr;
}

}  // namespace
}  // namespace zelq
