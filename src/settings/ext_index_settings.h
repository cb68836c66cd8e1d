#pragma once
// Page 17 "外部指数の設定" of "環境設定" and its definition dialog
// "外部指数ファイルの定義": the list of external-index definitions
// ("ExtIndex.LST", userdata/external_index_defs.h) and the four definitions
// each of the results window, the race card and the horse data screen show.
//
// The dialog edits one line as comma text: seven fields in the stored
// order (name, path, file type, content, race-id type, digits, rank order),
// a field quoted when it holds a blank, comma or double quote. A line with
// fewer fields opens with the first item of each missing choice and is
// stored whole.

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zelq {

class SetEnvModel;
class SetEnvPageCore;

struct ExternalIndexDefinition {
  std::string name, path;  // trimmed
  int fileType = 0;        // rgFileType, 0..3
  int content = 0;         // rgContType, 0 index, 1 index and rank
  int idType = 0;          // rgRIdType, 0..2
  int digits = 0;          // rgKetaType, 0..3
  int order = 0;           // rgOrderType, 0..2 (used with content 0)
  bool operator==(const ExternalIndexDefinition&) const = default;
};

// The number of items of each choice, in the stored order of fields 3 to 7.
inline constexpr std::array<int, 5> kExtIndexChoiceItems = {4, 2, 3, 4, 3};

// The fields the line has; a choice outside its items keeps the first.
ExternalIndexDefinition ParseExternalIndexDefinition(std::string_view line);
std::string ExternalIndexDefinitionLine(const ExternalIndexDefinition& d);

// The page's edits of the dialog's copy of the list. Each gives the row to
// put the cursor on.
int AppendExtIndex(std::vector<std::string>& list,
                   const std::string& line);                           // -1 for an empty line
int MoveExtIndex(std::vector<std::string>& list, int row, int delta);  // nothing at either end
int DeleteExtIndex(std::vector<std::string>& list, int row);
// The question before a deletion: "　【" + name + "】　の指定を削除しますか？" (code page 932).
std::string DeleteExtIndexQuestion(std::string_view line);

// The screens' four definition numbers, in page order: the results window
// (udSeiIndexNo1..4), the race card (udDenIndexNo1..4), the horse data
// screen (udUdIndexNoA..D).
inline constexpr int kExtIndexScreens = 3;
std::array<int, 4>& ExtIndexNumbers(SetEnvModel& m, int screen);  // the dialog's copy
// The screen's switch in the dialog's copy of its flag string.
bool ExtIndexSwitchOn(SetEnvModel& m, int screen);
void SetExtIndexSwitch(SetEnvModel& m, int screen, bool on);

// Page 17's load (numbers outside the list reset to 0, in the running
// settings too) and apply (switches and numbers at step 13; the list at
// step 21, after which the readers' slots choose their definitions again).
std::unique_ptr<SetEnvPageCore> MakeExtIndexPageCore();

}  // namespace zelq
