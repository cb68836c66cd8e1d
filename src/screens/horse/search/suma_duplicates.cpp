/*
 * Finds horses to mark in two ways and sets their Mark to 1. For duplicates it builds one optional
 * key per entry, counts the equal keys and marks the entries whose key was counted at least twice.
 * For odd race records it walks the grid rows and compares finish counts with the race summary
 * that suma::EnsureRaceSummary fills. Both runs keep a DupProgress alive while they work and call
 * CountMarks at the end, so that MarkCount matches the changed marks.
 */
#include "screens/horse/search/suma_duplicates.h"

#include <unordered_map>
#include <vector>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/number_parse.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_trim.h"
#include "screens/horse/search/suma_derived.h"

namespace zelq {
namespace {

// No key means the horse takes no part. Otherwise all horses with code 0 would form one group and
// be marked as duplicates of each other.
std::optional<std::string> DupCodeKey(int32_t code) {
  if (code == 0) return std::nullopt;
  return std::to_string(code);
}

int DupTotal(const std::array<uint8_t, 4>& counts) { return counts[0] + counts[1] + counts[2] + counts[3]; }

// The progress bar and its end, however the run leaves.
struct DupProgress {
  // BeginProgress gives the divisor that scales an entry or row number to a bar position.
  explicit DupProgress(int total) : divisor(Vlm().BeginProgress(total, 0)) {}
  ~DupProgress() { Vlm().EndProgress(); }
  int divisor;
};

}  // namespace

std::optional<std::string> SumaDuplicateKey(const TXuma& h, int tag) {
  switch (tag) {
    case kSumaDupHorse: {
      const std::string_view key = h.UXCode.view();
      if (StrToIntZ(key) == 0) return std::nullopt;
      return std::string(key);
    }
    case kSumaDupOwner: return DupCodeKey(h.UXOwnrCode);
    case kSumaDupBreeder: return DupCodeKey(h.UXBrdrCode);
    case kSumaDupTrainer: return DupCodeKey(h.UXChokCode);
    case kSumaDupSire: return DupCodeKey(h.UXKtF1Code);
    case kSumaDupDamSire: return DupCodeKey(h.MFatherCode);
    case kSumaDupDam: return DupCodeKey(h.UXKtM1Code);
    case kSumaDupGrandDam: return DupCodeKey(h.UXKtM2Code);
    case kSumaDupWorkData: {
      const std::string_view work = TrimView(h.WorkData);
      if (work.empty()) return std::nullopt;
      return std::string(work);
    }
    case kSumaDupName:
      // Only the first part decides whether there is a name, but the key includes NameRest, so
      // long names that differ only in their tail stay apart.
      if (TrimView(StripSpaces(h.UXName.view(), 18)).empty()) return std::nullopt;
      return std::string(h.UXName.view()) + h.NameRest;
    default: return std::nullopt;
  }
}

int MarkSumaDuplicates(SumaList& list, int tag) {
  // A key found twice marks all its horses, which is what walking each
  // entry to its first later twin gives, in one pass instead of n².
  const int n = list.count();
  DupProgress progress(n);
  std::vector<std::optional<std::string>> keys;
  keys.reserve(static_cast<size_t>(n));
  // The views point into the strings held by `keys`, so that vector must be complete before the
  // counting starts and must stay unchanged until the last lookup.
  std::unordered_map<std::string_view, int> seen;
  seen.reserve(static_cast<size_t>(n));
  for (const TXuma& h : list.Horses) keys.push_back(SumaDuplicateKey(h, tag));
  for (const auto& key : keys) {
    if (key) ++seen[*key];
  }
  int shared = 0;
  for (int i = 0; i < n; ++i) {
    if (i % 1000 == 0) Vlm().SetProgressPosition(i / progress.divisor);
    const auto& key = keys[static_cast<size_t>(i)];
    // Three horses with one key are all marked and add 3 to `shared`, not 1 or 2.
    if (!key || seen[*key] < 2) continue;
    list.Horses[static_cast<size_t>(i)].Mark = 1;
    ++shared;
  }
  list.CountMarks();
  return shared;
}

bool MarkDuplicateData(SumaList& list, int tag) {
  if (Vlm().messenger().Ask(SJ(u8" 重複データをマークしますか？ "), Buttons::kYesNo) != Answer::kYes) return false;
  MarkSumaDuplicates(list, tag);
  return true;
}

// Not const, because the summary may be filled in here first.
bool IsBadSenreki(TXuma& h) {
  suma::EnsureRaceSummary(h);
  // -999 stands for a horse without races and has to count as 0.
  const int races = h.RaceCount < 0 ? 0 : h.RaceCount;
  const int all = DupTotal(h.Dosu[0]);
  // With 12 starts, 12 to 16 central races pass (0 to -4); 11 give 1 and 17 give -5, and both are
  // reported.
  const int central = DupTotal(h.Dosu[1]) + DupTotal(h.Dosu[4]) - h.RaceCounts[0];
  return (races == 0 && all > 0) || central > 0 || central < -4;
}

int MarkBadSenreki(SumaList& list) {
  int found = 0;
  {
    // The inner block ends the progress bar before the message below is shown.
    const int rows = list.count();
    DupProgress progress(rows);
    for (int row = 1; row <= rows; ++row) {
      Vlm().SetProgressPosition(row / progress.divisor);
      const int at = list.RowToIndex(row);
      if (at < 0) continue;
      TXuma& h = list.Horses[static_cast<size_t>(at)];
      if (!IsBadSenreki(h)) continue;
      h.Mark = 1;
      ++found;
    }
  }
  list.CountMarks();
  if (found > 0) Vlm().messenger().Show(std::to_string(found) + SJ(u8" 件 見つかりました"));
  return found;
}

}  // namespace zelq
