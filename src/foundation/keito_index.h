#pragma once
// The sire-line index: the application state's sire-line list (KeitoList),
// filled from the index file "BT_INDEX.IDX" (KeitoFilePath("INDEX")), and the
// ancestry text of a sire line built from it.
//
// A list line is the first 85 bytes of a sire-line record: columns 20-49
// (30 characters, trimmed) hold the line's code, columns 50-85 (36 bytes) its
// name. A code grows by two characters per generation below the root.

#include <string>
#include <string_view>

namespace zelq {

// Offsets and sizes of a list line's fields: the founder's breeding number,
// the line code and the line name.
inline constexpr int kKeitoNumberAt = 11;
inline constexpr int kKeitoNumberSize = 8;
inline constexpr int kKeitoCodeAt = 19;
inline constexpr int kKeitoCodeSize = 30;
inline constexpr int kKeitoNameAt = 49;
inline constexpr int kKeitoNameSize = 36;

// Loads the index file into the sire-line list when the list is empty and the
// file exists, keeping only lines that begin with "BT". Does nothing when the
// list already holds lines.
void LoadKeitoIndex();

// The first line of the sire-line list whose trimmed code is `code`; null
// when there is none (an empty code names no line).
const std::string* FindKeitoLineByCode(std::string_view code);

// The ancestors of the sire line `lineCode`, from the root down to its parent,
// each as "◆" + name without blanks + "系→", ready for the caller to append
// the line's own name. A two-character code gives "(三大始祖の一頭)"; an
// ancestor missing from the list gives "(不明:" + lineCode + ")→" and ends
// the walk; a one-character code gives an empty text.
std::string KeitoChainText(std::string_view lineCode);

}  // namespace zelq
