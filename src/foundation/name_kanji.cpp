/*
 * Rewrites old kanji in a code page 932 name by running one fixed list of replacements over a copy
 * of it.
 */
#include "foundation/name_kanji.h"

#include <array>
#include <utility>

#include "foundation/sjis_literal.h"
#include "foundation/text_replace.h"

namespace zelq {

std::string NormalizeNameKanji(std::string_view name) {
  std::string result(name);
  if (result.size() <= 3) return result;
  // Applied in this order; each replaces the first occurrence only.
  static const std::array<std::pair<std::string, std::string>, 18> kForms = {{
      {SJ(u8"濱"), SJ(u8"浜")}, {SJ(u8"廣"), SJ(u8"広")},
      {SJ(u8"實"), SJ(u8"実")}, {SJ(u8"滿"), SJ(u8"満")},
      {SJ(u8"國"), SJ(u8"国")}, {SJ(u8"壽"), SJ(u8"寿")},
      {SJ(u8"澤"), SJ(u8"沢")}, {SJ(u8"藏"), SJ(u8"蔵")},
      {SJ(u8"斎"), SJ(u8"斉")}, {SJ(u8"檜"), SJ(u8"桧")},
      {SJ(u8"齋"), SJ(u8"斉")}, {SJ(u8"曾"), SJ(u8"曽")},
      {SJ(u8"齊"), SJ(u8"斉")}, {SJ(u8"榮"), SJ(u8"栄")},
      {SJ(u8"邊"), SJ(u8"辺")}, {SJ(u8"渡邉"), SJ(u8"渡辺")},
      {SJ(u8"櫻"), SJ(u8"桜")}, {SJ(u8"渡邊"), SJ(u8"渡辺")},
  }};
  // Each step works on the result of the one before: 邊 has already become 辺 when the 渡邊 pair is
  // reached, so that pair finds only a 渡邊 whose 邊 was not the first.
  for (const auto& [old, stored] : kForms) ReplaceFirst(result, old, stored);
  return result;
}

}  // namespace zelq
