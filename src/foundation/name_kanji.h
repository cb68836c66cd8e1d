#pragma once
// Old kanji forms in persons' names. Jockey and trainer names from different
// sources write some characters in their old forms; comparisons go through
// NormalizeNameKanji so that both sides hold the forms the program stores.

#include <string>
#include <string_view>

namespace zelq {

// The name with old kanji forms replaced by the stored forms (濱→浜, 澤→沢,
// 齋→斉, 渡邊→渡辺, ...), each form replacing its first occurrence only. A
// name of three bytes or fewer is returned unchanged.
std::string NormalizeNameKanji(std::string_view name);

}  // namespace zelq
