/*
 * Keeps the work texts in sorted multisets, one per list, and ties them to the rows on screen.
 * WorkDataRows turns a list number and a row index into a runner key, and WorkDataLists finds or
 * changes the text under that key. Key and text form one string, so both lookups and changes rest
 * on every key being exactly 10 characters long. Rows with the same key therefore share one text.
 */
#include "screens/racelist/dlog_work_data.h"

#include <algorithm>

#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"

namespace zelq {
namespace {

constexpr size_t kKeyLength = 10;

std::string_view EntryKey(const std::string& entry) {
  return std::string_view(entry).substr(0, std::min(entry.size(), kKeyLength));
}

}  // namespace

WorkDataLists::List::const_iterator WorkDataLists::Find(int n, std::string_view key) const {
  const List& list = lists_.at(static_cast<size_t>(n));
  // Every entry of the key sorts at or after the bare key.
  auto it = list.lower_bound(key);
  if (it != list.end() && EntryKey(*it) == key) return it;
  return list.end();
}

std::string WorkDataLists::Lookup(int n, std::string_view key) const {
  // Find uses at(), which throws on a bad list number, so the range is tested first.
  if (n < 0 || n >= kWorkListCount || key.size() != kKeyLength) return {};
  auto it = Find(n, key);
  if (it == lists_[static_cast<size_t>(n)].end()) return {};
  return it->substr(kKeyLength);
}

void WorkDataLists::Add(int n, std::string_view key, std::string_view text) {
  if (n < 0 || n >= kWorkListCount || key.size() != kKeyLength) return;
  auto& list = lists_[static_cast<size_t>(n)];
  std::string entry(key);
  entry.append(text);
  list.insert(std::move(entry));
}

void WorkDataLists::Store(int n, std::string_view key, std::string_view text) {
  if (n < 0 || n >= kWorkListCount || key.size() != kKeyLength) return;
  auto& list = lists_[static_cast<size_t>(n)];
  // A file may have given the key several entries; all go, so the new text
  // is the one every lookup finds.
  auto it = Find(n, key);
  // Must be read before the loop, which moves the iterator past the erased entries.
  const bool found = it != list.end();
  while (it != list.end() && EntryKey(*it) == key) it = list.erase(it);
  // Without an earlier entry an empty text falls through to Add, which stores the bare key. Lookup
  // returns an empty string either way, but Count then includes it.
  if (found && text.empty()) return;
  Add(n, key, text);
}

void WorkDataLists::Assign(int n, std::vector<std::pair<std::string, std::string>> keyed) {
  if (n < 0 || n >= kWorkListCount) return;
  // Later texts of a key replace earlier ones, as single stores would.
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  auto& list = lists_[static_cast<size_t>(n)];
  list.clear();
  for (size_t i = 0; i < keyed.size(); ++i) {
    if (keyed[i].first.size() != kKeyLength) continue;
    // Equal keys stand together in their given order after the stable sort, so only the last is
    // kept: ("k","a"), ("k","b") leaves "b".
    if (i + 1 < keyed.size() && keyed[i + 1].first == keyed[i].first) continue;
    // The keys kept are distinct, equally long and ascending, so each new entry belongs at the end
    // and the hint avoids a search.
    list.emplace_hint(list.end(), keyed[i].first + keyed[i].second);
  }
}

void WorkDataLists::Clear(int n) {
  if (n >= 0 && n < kWorkListCount) lists_[static_cast<size_t>(n)].clear();
}

bool WorkDataLists::Empty(int n) const { return Count(n) == 0; }

size_t WorkDataLists::Count(int n) const {
  return n >= 0 && n < kWorkListCount ? lists_[static_cast<size_t>(n)].size() : 0;
}

std::string WorkDataRows::RowKey(int n, size_t index) const {
  if (n < 0 || n >= kWorkListCount) return {};
  const std::vector<OS_UD>* from = n < 2 ? rows : prev;
  if (from == nullptr || index >= from->size()) return {};
  // The previous runs lie beside the rows by index, so an index past the last row has no key even
  // if a previous run exists there.
  if (n >= 2 && (rows == nullptr || index >= rows->size())) return {};
  std::string key = RunRunnerKey((*from)[index]);
  if (!IsRaceKey(key)) return {};
  return key;
}

std::string WorkDataRows::Text(int n, size_t index) const {
  if (lists == nullptr) return {};
  const std::string key = RowKey(n, index);
  return key.empty() ? std::string() : lists->Lookup(n, key);
}

void WorkDataRows::SetText(int n, size_t index, std::string_view text) const {
  if (lists == nullptr) return;
  const std::string key = RowKey(n, index);
  if (!key.empty()) lists->Store(n, key, text);
}

std::string WorkListName(int n) {
  std::string name = n >= 2 ? SJ(u8"前走ワークデータ") : SJ(u8"ワークデータ");
  // Numbers restart for the previous runs: list 1 is named 2, and list 2 is named 1 with the
  // longer name.
  return name + std::to_string(n % 2 + 1);
}

}  // namespace zelq
