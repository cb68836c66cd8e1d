#pragma once
// The race list's work data: four free text columns per row ("ワーク１",
// "ワーク２" of the row's own run; "前走ワーク１", "前走ワーク２" of the run
// the previous-run list holds for it). Each list keeps entries of a
// 10-character runner key followed directly by the text, sorted by entry,
// so lookups and changes are logarithmic. The data lives only with its
// window.

#include <array>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "store/os_ud.h"

namespace zelq {

inline constexpr int kWorkListCount = 4;

class WorkDataLists {
 public:
  // The text stored for `key` in list n (0-3); empty when none.
  std::string Lookup(int n, std::string_view key) const;
  // Replaces every entry of `key`: an empty text removes existing entries,
  // and adds the bare key when there was none.
  void Store(int n, std::string_view key, std::string_view text);
  // Adds key + text as its own entry (a file's lines may repeat a key).
  void Add(int n, std::string_view key, std::string_view text);
  // List n made of (key, text) pairs: a key given more than once keeps its
  // last text; keys that are not 10 characters are left out.
  void Assign(int n, std::vector<std::pair<std::string, std::string>> keyed);
  void Clear(int n);
  bool Empty(int n) const;
  size_t Count(int n) const;
  using List = std::multiset<std::string, std::less<>>;
  const List& Entries(int n) const { return lists_.at(static_cast<size_t>(n)); }

 private:
  // The first entry whose key is `key`, or end.
  List::const_iterator Find(int n, std::string_view key) const;
  std::array<List, kWorkListCount> lists_;
};

// The rows and previous runs whose keys the lists use: lists 0 and 1 take
// the row's runner key, lists 2 and 3 that of the previous-run entry with
// the same index.
struct WorkDataRows {
  WorkDataLists* lists = nullptr;
  std::vector<OS_UD>* rows = nullptr;
  const std::vector<OS_UD>* prev = nullptr;  // nullptr or empty: none loaded

  // The key of row `index` in list n; empty when the index lies outside the
  // list, or when the key is no valid race key.
  std::string RowKey(int n, size_t index) const;
  // LookupWorkDataText and SetWorkDataText of the window.
  std::string Text(int n, size_t index) const;
  void SetText(int n, size_t index, std::string_view text) const;
  bool PrevLoaded() const { return prev != nullptr && !prev->empty(); }
};

// "ワークデータ" + m, "前走" in front for lists 2 and 3.
std::string WorkListName(int n);

}  // namespace zelq
