/*
 * Splits a request's texts into run key and remainder, in input order with duplicates kept, both
 * request types sharing one line parser.
 */
#include "screens/racelist/dlog_search_work_data.h"

#include <string_view>

#include "foundation/race_keys.h"
#include "screens/racelist/dlog_search_openers.h"

namespace zelq {
namespace {

constexpr size_t kRunKeyBytes = 10;

void AddKeyed(KeyedTexts& out, std::string_view line) {
  // Guards the substr below; a line of exactly 10 characters passes and yields an empty text.
  if (line.size() < kRunKeyBytes) return;
  const std::string key(line.substr(0, kRunKeyBytes));
  if (!IsRaceKey(key)) return;
  out.emplace_back(key, std::string(line.substr(kRunKeyBytes)));
}

// Descriptions fill index 0 and pairs index 1, the reverse of the parameter order.
std::array<KeyedTexts, 2> FromLists(std::string_view pairs, std::string_view descriptions) {
  std::array<KeyedTexts, 2> work;
  for (const std::string& line : SplitKeyLines(descriptions)) AddKeyed(work[0], line);
  for (const std::string& line : SplitKeyLines(pairs)) AddKeyed(work[1], line);
  return work;
}

}  // namespace

std::array<KeyedTexts, 2> RequestWorkData(const DispRaceListDlogReq& r) {
  // Explicit entries win: once one exists, even if malformed, both lists are ignored and index 1
  // stays empty.
  if (r.workData.empty()) return FromLists(r.pairs, r.descriptions);
  std::array<KeyedTexts, 2> work;
  for (const std::string& entry : r.workData) AddKeyed(work[0], entry);
  return work;
}

std::array<KeyedTexts, 2> RequestWorkData(const DispRaceSearchReq& r) {
  return FromLists(r.cond.raceKeyPairs, r.cond.raceKeyTexts);
}

}  // namespace zelq
