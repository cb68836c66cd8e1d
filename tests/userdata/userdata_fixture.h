#pragma once
// A headless application state for the user's-data tests, with scripted
// dialogs and a refresh receiver that records every code with the change
// notices recorded before it.

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "foundation/refresh.h"
#include "support/test_vlm.h"
#include "userdata/userdata_dialogs.h"

namespace zelq::test {

class ScriptedDialogs final : public UserDataDialogs {
 public:
  // Answers in order; an empty script cancels.
  std::deque<std::string> texts;     // InputText: the answer, "\x1b" for cancel
  std::deque<std::string> raceMarks; // SelectRaceMark
  std::deque<int> types;             // SelectCheckType
  std::deque<std::string> files;     // ChooseFile
  std::deque<bool> numbers;          // ConfirmByNumber
  std::deque<int> courseGroups;      // SelectCourseGroup
  std::vector<std::string> asked;    // titles and prompts seen, in order

  bool InputText(std::string_view title, std::string_view prompt, std::string& text) override;
  std::string SelectRaceMark(bool placeX, bool placeY) override;
  int SelectCheckType(int family, int mode, std::string_view name, int current) override;
  std::string ChooseFile(std::string_view title, bool output) override;
  bool ConfirmByNumber(std::string_view title) override;
  int SelectCourseGroup(std::string_view raceId, int distance, int trackCode) override;
};

// One received code: the code, its parameter and the notices recorded.
struct Notice {
  int code = 0;
  intptr_t param = 0;
  std::string markKey;
  int markKind = 0;
  std::string commentKey;
  std::string timeKey;
  bool operator==(const Notice&) const = default;
};

class NoticeLog final : public RefreshReceiver {
 public:
  void OnRefresh(int code, intptr_t param) override;
  std::vector<Notice> notices;
};

class UserDataTest : public ::testing::Test {
 protected:
  UserDataTest();
  ~UserDataTest() override;

  TVLM& vlm() { return env_.vlm(); }
  RecordingMessenger& messenger() { return env_.messenger(); }
  // A path inside the test's folder / the data folder (code page 932).
  std::filesystem::path DataPath(const std::string& rel) const;
  std::string DataName(const std::string& rel) const;

  TestVlm env_;
  ScriptedDialogs dialogs_;
  NoticeLog log_;
};

}  // namespace zelq::test
