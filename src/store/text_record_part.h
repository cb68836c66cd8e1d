#pragma once
// Records kept as text (yearly schedule, sales, name meanings, course and
// sire-line explanations): the store state's part (store_state.h) that
// stores and reads them.

#include <string>
#include <string_view>
#include <vector>

#include "foundation/shared_state.h"

namespace zelq {

class StoreState;

class TextRecordPart : public virtual SharedState {
 public:
  // Schedule, sales, name meanings, course texts and sire lines
  // (store/text_record_files.h). The writers give true when stored or when
  // the stored copy is as new or newer.
  // A batch of YS lines; false when a line had no usable year (the others
  // are stored) or a file could not be saved.
  bool EntJvYS(const std::vector<std::string>& records);
  bool EntJvHS(std::string_view record);
  bool EntJvHY(std::string_view record);
  bool EntJvCS(std::string_view record);
  bool EntJvBT(std::string_view record);
  // True when the HS record's sale was new to the sale list and was added.
  bool AddSaleList(std::string_view record);
  // The stored sale line of a horse, market and first sale day; empty when none.
  std::string GetSaleRecord(std::string_view umaKey, int marketCode, std::string_view saleDate8);
  // A text about the horse's sales: selection 0 newest, 1 oldest, 2 all by
  // lines, 3 their number, 4 all joined by " / ", 5 newest, 6 oldest; style
  // 0 price, 1 date and price, 2 with the market, 3 with the age, 4 market
  // only, 5 the whole entry.
  std::string GetSaleText(std::string_view umaKey, int selection, int style);
  // Price of the oldest (or with `last` the newest) sale in 10000 yen; 0 when none.
  int GetSalePrice(std::string_view umaKey, bool last);
  // The meaning of the horse's name: mode 0 and 3 the meaning, 2 "[name] meaning",
  // 4 the name, 5 the meaning with the make date in front, others the whole
  // line. A non-empty `nameFilter` must match the stored name.
  std::string GetUmaNameMeaning(std::string_view umaKey, int mode, std::string_view nameFilter);

 protected:
  // The whole store state, for the routines of the other families.
  virtual StoreState& store() = 0;
};

}  // namespace zelq
