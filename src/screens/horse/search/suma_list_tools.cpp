/*
 * Gathers the horse names of the list in display order for the clipboard and prepares a horse's
 * sale text for showing.
 */
#include "screens/horse/search/suma_list_tools.h"

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/clipboard.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_replace.h"
#include "foundation/text_trim.h"

namespace zelq {

std::string SumaAllNamesText(const SumaList& list, bool markedOnly) {
  std::string text;
  for (int row = 1; row <= list.count(); ++row) {
    const int at = list.RowToIndex(row);
    if (at < 0) continue;
    const TXuma& h = list.Horses[static_cast<size_t>(at)];
    if (markedOnly && (h.Mark & 1) == 0) continue;
    text += StripSpaces(h.UXName.view(), 18) + h.NameRest + "\r\n";
  }
  return text;
}

bool CopyAllSumaNames(const SumaList& list, bool markedOnly) {
  const std::string text = SumaAllNamesText(list, markedOnly);
  // Every listed horse adds a CR LF even when its name is blank, so the text is trimmed for the
  // test. The untrimmed text is what gets copied.
  if (TrimView(text).empty()) {
    Vlm().messenger().Show(SJ(u8"有効な馬名がありません"));
    return false;
  }
  CopyToClipboard(text);
  return true;
}

std::string SumaSaleDetails(std::string_view saleText) {
  if (saleText.empty()) return SJ(u8"取引価格データはありません");
  // Works on a copy, as the view's text cannot be changed in place.
  std::string text(saleText);
  ReplaceAll(text, ". ", "._");
  return text;
}

}  // namespace zelq
