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

// Loads the index file into the sire-line list when the list is empty and the
// file exists, keeping only lines that begin with "BT". Does nothing when the
// list already holds lines.
void LoadKeitoIndex();

// The ancestors of the sire line `lineCode`, from the root down to its parent,
// each as "◆" + name without blanks + "系→", ready for the caller to append
// the line's own name. A two-character code gives "(三大始祖の一頭)"; an
// ancestor missing from the list gives "(不明:" + lineCode + ")→" and ends
// the walk; a one-character code gives an empty text.
std::string KeitoChainText(std::string_view lineCode);

}  // namespace zelq
