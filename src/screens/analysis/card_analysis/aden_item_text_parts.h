#pragma once
// Pieces the card analysis's item texts share between the runner's own
// items (aden_item_text.cpp) and its previous run's (aden_prev_item_text.cpp).

#include <string>
#include <string_view>

#include "foundation/csv_fields.h"
#include "foundation/str_format.h"
#include "screens/analysis/card_analysis/aden_items.h"
#include "userdata/course_groups.h"

namespace zelq::aden_text {

// Only the separators of a multi-field item.
inline std::string Separators(int item, std::string_view sep) {
  std::string s;
  for (int i = 1; i < AdenItemFieldCount(item); ++i) s += sep;
  return s;
}

// The mark text of a race mark record: characters 3-6, when it holds one.
inline std::string RaceMarkText(std::string_view record) {
  if (record.size() < 2 || record[0] == ' ') return {};
  return std::string(record.substr(2, 4));
}

// The number of course groups, sep, the first group's name, quoted.
inline std::string CourseGroupNames(std::string_view codes, std::string_view sep) {
  if (codes.size() < 4) return std::string(sep);
  return StrFormat("%d", static_cast<int>(codes.size() / 4)) + std::string(sep) +
         QuoteCsvField(CourseGroupInfo(codes.substr(0, 4), 0));
}

}  // namespace zelq::aden_text
