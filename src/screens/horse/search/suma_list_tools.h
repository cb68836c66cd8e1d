#pragma once
// Small tools of the horse list that change nothing it shows: all names to
// the clipboard and the sale details of a horse.

#include <string>
#include <string_view>

#include "screens/horse/search/suma_list.h"

namespace zelq {

// The names in display order (only the marked horses with `markedOnly`):
// the first 18 bytes without blanks, the rest of the name, CR LF.
std::string SumaAllNamesText(const SumaList& list, bool markedOnly);
// mmCopyAllNameClick: the names to the clipboard, or, when they are all
// blank, "有効な馬名がありません". True when copied.
bool CopyAllSumaNames(const SumaList& list, bool markedOnly);

// spbGetPriceClick: the sale text (every ". " shown as "._"), or
// "取引価格データはありません" for an empty one.
std::string SumaSaleDetails(std::string_view saleText);

}  // namespace zelq
