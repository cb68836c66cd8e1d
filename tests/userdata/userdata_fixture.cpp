/*
 * Answers dialogs from queues and logs what the tested code announces. Each dialog method takes
 * one answer per call from its own queue and reports a cancel once that queue is empty. The
 * fixture's constructor hooks the dialogs and the log into the application state, so tests fill
 * the queues first and then compare the logs.
 */
#include "userdata_fixture.h"

#include "app/tvlm.h"
#include "foundation/cp932.h"

namespace zelq::test {

bool ScriptedDialogs::InputText(std::string_view title, std::string_view prompt,
                                std::string& text) {
  asked.emplace_back(title);
  asked.emplace_back(prompt);
  // An empty queue and a queued "\x1b" both cancel and leave text untouched, but the latter is
  // used up: {"\x1b", "a"} gives false, then true with "a".
  if (texts.empty() || texts.front() == "\x1b") {
    if (!texts.empty()) texts.pop_front();
    return false;
  }
  text = texts.front();
  texts.pop_front();
  return true;
}

std::string ScriptedDialogs::SelectRaceMark(bool, bool) {
  if (raceMarks.empty()) return {};
  std::string mark = raceMarks.front();
  raceMarks.pop_front();
  return mark;
}

int ScriptedDialogs::SelectCheckType(int family, int mode, std::string_view name, int current) {
  // Logged before the queue is checked, so cancelled calls show too; 1, 0, "A", 2 becomes
  // "1/0/A/2".
  asked.push_back(std::to_string(family) + "/" + std::to_string(mode) + "/" + std::string(name) +
                  "/" + std::to_string(current));
  if (types.empty()) return -1;
  const int t = types.front();
  types.pop_front();
  return t;
}

std::string ScriptedDialogs::ChooseFile(std::string_view title, bool output) {
  asked.push_back(std::string(title) + (output ? " (out)" : " (in)"));
  if (files.empty()) return {};
  std::string f = files.front();
  files.pop_front();
  return f;
}

bool ScriptedDialogs::ConfirmByNumber(std::string_view title) {
  asked.emplace_back(title);
  if (numbers.empty()) return false;
  const bool yes = numbers.front();
  numbers.pop_front();
  return yes;
}

int ScriptedDialogs::SelectCourseGroup(std::string_view raceId, int distance, int trackCode) {
  asked.push_back(std::string(raceId) + "/" + std::to_string(distance) + "/" +
                  std::to_string(trackCode));
  if (courseGroups.empty()) return -1;
  const int g = courseGroups.front();
  courseGroups.pop_front();
  return g;
}

void NoticeLog::OnRefresh(int code, intptr_t param) {
  const TVLM& v = Vlm();
  // Copies the change fields at the moment of the refresh, so later changes leave earlier notices
  // intact.
  notices.push_back({code, param, v.ChangedMarkKey, v.ChangedMarkKind, v.ChangedCommentKey,
                     v.ChangedTimeRaceKey});
}

UserDataTest::UserDataTest() {
  SetUserDataDialogs(&dialogs_);
  vlm().receivers().Add(&log_);
}

UserDataTest::~UserDataTest() {
  // log_ is destroyed before env_, so its pointer must leave the receiver list here.
  vlm().receivers().Remove(&log_);
}

std::filesystem::path UserDataTest::DataPath(const std::string& rel) const {
  return env_.dir() / "DATA" / std::filesystem::path(rel);
}

std::string UserDataTest::DataName(const std::string& rel) const {
  return PathToSjis(DataPath(rel));
}

}  // namespace zelq::test
