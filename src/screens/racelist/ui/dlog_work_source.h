#pragma once
// The race list window's item source: its horse group and its work data.

#include <cstddef>
#include <functional>
#include <string>
#include <utility>

#include "screens/racelist/dlog_list_items.h"
#include "screens/racelist/dlog_work_data.h"

namespace zelq {

// The window's item source with its work data.
class WorkItemSource : public GroupItemSource {
 public:
  WorkItemSource(const HorseGroup& group, std::function<WorkDataRows()> rows)
      : GroupItemSource(group), rows_(std::move(rows)) {}
  std::string LookupWorkDataText(int list, size_t row) override { return rows_().Text(list, row); }

 private:
  std::function<WorkDataRows()> rows_;
};

}  // namespace zelq
