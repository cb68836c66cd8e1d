/*
 * Writes one number as a CSV cell; only the comma form goes through QuoteCsvField, because its
 * commas would otherwise split the field.
 */
#include "screens/win5/list/win5_csv.h"

#include "foundation/csv_fields.h"
#include "foundation/number_texts.h"

namespace zelq {

std::string Win5CsvNumberText(int64_t number, std::string_view unit,
                              const Win5CsvOptions& options) {
  const std::string_view u = options.units ? unit : std::string_view();
  if (options.noCommas) return std::to_string(number) + std::string(u);
  return QuoteCsvField(Int64ToCommaStr(number) + std::string(u));
}

}  // namespace zelq
