#pragma once
// The maker's side of the virtual-card text (card/card_text_virtual.h gives the
// format): the writer of its inputs and horses, and the tolerant reader that
// turns lines of a file, of the clipboard or of a dropped file back into
// them.
//
// The maker writes its input fields as their texts ("日付" as typed, the
// choices as their list texts, "限定" as "(混)"-style text followed by "(牝)"
// for fillies' races) and each horse as "馬      = ", the name padded and cut
// to 18 bytes, "     %4.1f" of the weight and, when the jockey's short name
// does not begin with a digit, three blanks and the name. A field that is
// not set (no meeting, day or race chosen, no distance) or a date the reader
// would refuse is written as an empty value, which the reader passes over,
// so the horses after it always load back.
//
// The reader skips empty lines and lines beginning with ";", takes a key up
// to "=" and a trimmed value, refuses a value outside its range, and reads
// the "馬" lines to the end of the text as name, optional weight in
// kilograms and optional jockey.

#include <string>
#include <string_view>
#include <vector>

#include "screens/racecard/virtual/vden_maker.h"

namespace zelq {

// The text of the maker's inputs and horses, lines ended by CR LF.
std::string VdenFileText(const VdenMaker& maker);

// Reads the lines into the maker (inputs reset first, all horses removed):
// 0, or the 1-based number of the first line it cannot read; what was read
// before that line stays.
int ParseVirtualCard(VdenMaker& maker, const std::vector<std::string>& lines);

// "仮想出馬表ファイル : n行目が認識できません" with the line.
std::string VdenParseFailureText(int lineNo, std::string_view line);

// Parses the lines and says a failure; true when every line was read.
bool ReadVirtualCardLines(VdenMaker& maker, const std::vector<std::string>& lines);
// Reads the file; a file read through becomes the last loaded file. A file
// that cannot be read is said and changes nothing.
bool LoadVirtualCardFile(VdenMaker& maker, std::string_view fileName);
// The clipboard's lines, when it holds at least one.
bool LoadVirtualCardClipboard(VdenMaker& maker);
// "仮想出馬表をファイルへ保存": the file is chosen (preset with the last loaded
// file) and written, appended to or overwritten after the same-name
// question; false when cancelled or not written.
bool SaveVirtualCardFile(const VdenMaker& maker);

}  // namespace zelq
