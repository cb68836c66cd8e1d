#pragma once
// The card analysis's extraction by list: jockey, trainer, sire and
// dam-sire lists flag the shown rows they name and the flagged runners
// become the extraction whatever the mode; a horse-name list file marks the
// runners it names and extracts the marked ones (condition 99).

#include <string>
#include <string_view>
#include <vector>

#include "screens/analysis/card_analysis/aden_extract.h"

namespace zelq {

// What one line of a jockey or trainer list names: a code above 0, or a
// short name without blanks; neither when the line has no usable field
// among its first four.
struct AdenKCListEntry {
  int code = 0;
  std::string name;
};
AdenKCListEntry ReadKCListLine(std::string_view line, bool trainer);
// The name one line of a sire or dam-sire list names, without blanks;
// empty when none.
std::string ReadKettoListLine(std::string_view line);

// The list kinds of "騎手名リスト", "調教師名リスト", "種牡馬名リスト" and
// "母父馬名リスト".
enum class AdenSelList { kJockey, kTrainer, kSire, kDamSire };

// Flags (`kAdenListHit`) every shown row a line names; a row named by two
// lines counts twice. The number of matches.
int FlagListRows(CardAnalysis& a, const std::vector<std::string>& lines, AdenSelList kind);

// The whole command over the lines of `source` ("ファイル：" + the file
// name, or "クリップボード"): the matched rows become the extraction (none
// matched: nothing changes). The message that reports the count.
std::string SelectByList(CardAnalysis& a, AdenSelMode mode, const std::vector<std::string>& lines,
                         std::string_view source, AdenSelList kind, const AdenEngineEnv& env);

// The source text of a list file: "ファイル：" + its name without the folder.
std::string ListFileSourceText(std::string_view fileName);

// LoadNameListFile: the runners the file's lines name are marked (every
// other mark cleared) and extracted by condition 99, also when none was
// named. The work file the file chooser makes of the clipboard titles as
// "クリップボード". The number of lines that named a runner; -1 when the
// file cannot be read (nothing changed).
// With `workOrder` (" [設定]　読み込み順をワークデータ１ に取り込む") each
// runner named gets its line count in work data 1.
int LoadNameListFile(CardAnalysis& a, AdenSelMode mode, std::string_view fileName, bool workOrder,
                     const AdenEngineEnv& env);
// mnClipInClick over the clipboard's lines: marked, then extracted only
// when a runner carries the mark. Whether the extraction ran.
bool ReadClipboardNameList(CardAnalysis& a, AdenSelMode mode, const std::vector<std::string>& lines,
                           bool workOrder, const AdenEngineEnv& env);

}  // namespace zelq
