/*
 * Answers run-item queries from the comment stores alone. Each comment getter hands its key to a
 * store and turns a failed lookup into an empty string, so the caller cannot tell a missing
 * comment from an empty one. The two check-list queries are fixed to find nothing.
 */
#include "userdata/run_item_comments.h"

#include "userdata/comment_stores.h"

namespace zelq {

std::string CommentRunItemServices::RaceComment(std::string_view raceKey) {
  std::string text;
  return GetRaceComment(raceKey, &text) ? text : std::string();
}

std::string CommentRunItemServices::YosKekComment(std::string_view runnerKey, int kind) {
  std::string text;
  return GetYosKekComment(runnerKey, kind, &text) ? text : std::string();
}

std::string CommentRunItemServices::KolComment(std::string_view runnerKey, std::string_view mmdd,
                                               int kind) {
  std::string text;
  return GetKolComment(runnerKey, mmdd, kind, false, &text) ? text : std::string();
}

std::string CommentRunItemServices::UmaComment(std::string_view horseKey) {
  std::string text;
  return GetUmaComment(horseKey, &text) ? text : std::string();
}

// The output strings stay untouched, so the caller has to test the result before reading them.
bool CommentRunItemServices::CheckHorse(std::string_view, std::string*, std::string*, std::string*) {
  return false;
}

std::string CommentRunItemServices::CheckKettoTypeName(std::string_view) { return {}; }

}  // namespace zelq
