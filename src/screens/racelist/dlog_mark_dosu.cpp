/*
 * Builds a frequency table of marked runs per aggregation group and shows it in the data dump
 * window. MarkDosuText counts the groups by their marked value, then writes the rows and the total
 * line.
 */
#include "screens/racelist/dlog_mark_dosu.h"

#include <map>

#include "foundation/input_dialogs.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"

namespace zelq {

std::string MarkDosuText(const SumGroups& groups) {
  // Keys of one width: their text order is the numeric order.
  std::map<std::string, int> counts;
  for (const TDLDosu& g : groups) ++counts[StrFormat("%10lld", static_cast<long long>(g.marked))];
  std::string text;
  int line = 0;
  long long sum = 0;
  // A double keeps the share from being an integer division: 3 of 12 groups give 25.0%. With no
  // groups the loop below does not run, so nothing is divided by zero.
  const double total = static_cast<double>(groups.size());
  for (auto it = counts.rbegin(); it != counts.rend(); ++it) {
    text += StrFormat("%4d : [", ++line) + it->first + "]" + StrFormat("%5d", it->second) + SJ(u8"回") +
            StrFormat(" %5.1f%%", it->second / total * 100) + "\r\n";
    sum += it->second;
  }
  return text + "\r\n" + SJ(u8"　　　　計 ") + StrFormat("%1zu", groups.size()) + SJ(u8" 件/ ") +
         StrFormat("%1lld", sum) + SJ(u8" 件") + "\r\n";
}

void mmMakeMarkDosuClick(bool summaryShown, const SumGroups& groups) {
  if (!summaryShown) return;
  ShowDataDump(MarkDosuText(groups), "");
}

}  // namespace zelq
