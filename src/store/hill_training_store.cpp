// Hill training: the HC batch writer (day_record_files.h describes the files).
#include <algorithm>
#include <map>
#include <unordered_map>
#include <vector>

#include "foundation/data_paths.h"
#include "foundation/jv_layout.h"
#include "foundation/record_fields.h"
#include "foundation/text_files.h"
#include "store/day_record_files.h"
#include "store/store_state.h"
#include "store/text_record_files.h"

namespace zelq {
namespace {

// The lines of one training centre and day in a batch.
struct TrainingDay {
  std::vector<std::string> lines;       // stored part of each record
  std::vector<std::string> identities;  // of every record, deletions included
};

// Merges a day's records into its file: each record removes the stored line
// of its identity (the last one when there are several), then the new lines
// are added and the file is saved sorted.
bool StoreTrainingDay(const std::string& path, TrainingDay& day) {
  std::vector<std::string> stored;
  if (!ReadStoredLines(path, &stored)) return false;
  std::unordered_map<std::string_view, std::vector<size_t>> byIdentity;
  for (size_t i = 0; i < stored.size(); ++i) {
    byIdentity[FieldView(stored[i], kHcStoredIdentity, kHcIdentityBytes)].push_back(i);
  }
  std::vector<bool> removed(stored.size(), false);
  for (const std::string& id : day.identities) {
    const auto it = byIdentity.find(id);
    if (it == byIdentity.end() || it->second.empty()) continue;
    removed[it->second.back()] = true;
    it->second.pop_back();
  }
  std::vector<std::string> lines;
  lines.reserve(stored.size() + day.lines.size());
  for (size_t i = 0; i < stored.size(); ++i) {
    if (!removed[i]) lines.push_back(std::move(stored[i]));
  }
  for (std::string& line : day.lines) lines.push_back(std::move(line));
  std::sort(lines.begin(), lines.end());
  return SaveStringsToFile(lines, path);
}

}  // namespace

bool VoteDayPart::EntJvHC(std::vector<std::string>& records) {
  std::vector<std::string> batch;
  batch.swap(records);
  if (batch.empty() || !batch.front().starts_with("HC")) return false;
  bool allStored = true;
  std::map<std::string, TrainingDay> days;  // by centre and date
  for (auto it = batch.rbegin(); it != batch.rend(); ++it) {
    const std::string_view body = RecordBody(*it);
    if (!body.starts_with("HC") || body.size() < kHcBodyBytes) {
      allStored = false;
      continue;
    }
    TrainingDay& day = days[std::string(body.substr(kHcGroupKey, 9))];
    day.identities.emplace_back(body.substr(kHcLine, kHcIdentityBytes));
    if (jv::DataKubunOf(body) != '0') day.lines.emplace_back(body.substr(kHcLine, kHcLineBytes));
  }
  for (auto& [key, day] : days) {
    const std::string path = HanroFilePath(std::string_view(key).substr(1, 8), key[0]);
    if (path.empty() || !StoreTrainingDay(path, day)) allStored = false;
  }
  return allStored;
}

}  // namespace zelq
