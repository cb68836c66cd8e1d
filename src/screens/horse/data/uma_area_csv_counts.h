#pragma once
// The finish-count items of the horse-area CSV (102 to 114, 116 to 118 and
// 120): the rows of a count table as label and "1st,2nd,3rd,rest" fields,
// read from the counts the horse data window keeps.

#include <string>
#include <string_view>

#include "screens/horse/data/uma_dosu.h"

namespace zelq {

// The fields of a count item, joined by ","; an empty string for any other
// item. Items 116 to 118 are card items: outside card mode they give their
// five or ten empty fields. `surfaceLetter` is the letter of the statistics'
// surface suffix (item 113's row labels); `layoffWeeks` the first rest
// threshold (item 109's labels).
std::string UmaAreaCountFields(int item, const UmaDosu& d, const UmaDosuRef& ref, bool card,
                               std::string_view surfaceLetter, int layoffWeeks);

// Whether the item is one that needs the counts.
bool IsUmaAreaCountItem(int item);

}  // namespace zelq
