#pragma once
// The horse-name lists of the card analysis: lines naming horses by a
// katakana name or by a key (the line rules of the horse search's lists),
// optionally with a text for the owner column ("PO="); the runners they
// name get the user mark (`Mark` 1, 3 with an owner text), which the
// extraction of marked runners (condition 99) and the mark moves use.

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "screens/analysis/card_analysis/aden_analysis.h"

namespace zelq {

// Every runner's mark cleared.
void ClearMarks(CardAnalysis& a);

// Marks every runner whose 18-byte name equals `name` (padded with
// full-width blanks); with an owner text the runner shows it as its owner.
// The index of the last match, -1 when none.
int MarkByName(CardAnalysis& a, std::string_view name, std::string_view owner);

// The loaded runners by their 18-byte name, for marking many names at once.
class AdenNameIndex {
 public:
  explicit AdenNameIndex(const CardAnalysis& a);
  // The runners of a name, in load order.
  const std::vector<int>& Find(std::string_view name) const;

 private:
  std::unordered_map<std::string, std::vector<int>> runners_;
};
// MarkByName through an index of the same runners.
int MarkByName(CardAnalysis& a, const AdenNameIndex& index, std::string_view name,
               std::string_view owner);
// The same for the first match at or after `start` only.
int MarkNextByName(CardAnalysis& a, std::string_view name, std::string_view owner, int start);
// As MarkByName by the horse key (a 10-character key by its characters 3-10).
int MarkByHorseKey(CardAnalysis& a, std::string_view key, std::string_view owner);

// Clears the marks and marks the runners of every 8-character key; the
// number of runners marked.
int MarkByKeyList(CardAnalysis& a, const std::vector<std::string>& keys);
// The 8-character keys of a text of keys written one after another (a
// shorter piece at the end dropped).
std::vector<std::string> KeysOfKeyText(std::string_view text);

// Clears the marks and marks the runners the lines name; the number of
// lines that named a loaded runner. With `workOrder` the runner a counted
// line named gets the count so far as "%4.4d" in its work data 1.
int ReadNameList(CardAnalysis& a, const std::vector<std::string>& lines, bool workOrder);

// The grid row of the next (previous) shown marked runner after (before)
// grid row `row`; `row` itself when there is none.
int GoNextMark(const CardAnalysis& a, int row);
int GoPrevMark(const CardAnalysis& a, int row);

}  // namespace zelq
