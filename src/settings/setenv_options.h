#pragma once
// The option pages of "環境設定": page 9 "画面表示" (table font, cell size,
// background colours, tool bar, profit colours, hints, enlargement), page 4
// "基本環境・全般", page 3 "基準タイム" (besides its file box) and page 18
// "基本環境・各項目/ヘルプ" (item formats, help kind, item options).
//
// Almost every control edits one to three characters of a flag string; the
// table below names them with their control. The apply stores each at its
// step: the values that count as a display change after step 10 compares
// them (14 and 15), the others at step 4. Cell size and the background
// colours go at step 14, background colour 3 to the main window at once;
// the help kind at step 20.

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "foundation/flag_string.h"

namespace zelq {

class SetEnvPageCore;
class TVLM;
struct SettingsWork;

// The flag string a control edits.
enum class OptionFlags {
  kMainWindow,   // [MAIN_WINDOW] WindowFlag
  kMainWindow2,  // [MAIN_WINDOW] WindowFlag2
  kEnv,          // [TEXT_OUT] EnvFlag
  kDenmaMain,    // [DENMA_MAIN] WindowFlag
  kCard2,        // [DENMA_MAIN] WindowFlag2
  kDrnk,         // [DRNK] WindowFlag
  kKettoHyo,     // [KETTO_HYO] Flags
};

struct OptionField {
  const char* control;  // the control's name
  int page;
  OptionFlags flags;
  int position;  // from 1
  int length;    // characters
  int step;      // the apply step that stores it
  bool inverted = false;  // a box that is ticked when its character is "0"
};

// Every flag control of the four pages, in page order.
std::span<const OptionField> OptionFields();
// The field of a control; REQUIRES: one of OptionFields().
const OptionField& OptionFieldOf(std::string_view control);

FlagString& OptionFlagsOf(SettingsWork& w, OptionFlags f);
FlagString& OptionFlagsOf(TVLM& v, OptionFlags f);

// A box's state in the working copy (inverted fields read "0" as ticked).
bool OptionOn(SettingsWork& w, std::string_view control);
void SetOptionOn(SettingsWork& w, std::string_view control, bool on);
// A number kept in the field's characters ("%2.2d", "%3.3d"); a choice is
// its item index. 0 for a text that is no number.
int OptionNumber(SettingsWork& w, std::string_view control);
void SetOptionNumber(SettingsWork& w, std::string_view control, int value);

// ---- values with rules of their own

// The default background colours 1 to 3 ("初期値").
inline constexpr int kBackColorDefault = 0xDDFFFF;
inline constexpr int kBackColor2Default = 0xEFEFEF;
inline constexpr int kBackColor3Default = 0x603030;

// The download server as the page shows it: a stored choice above 3 is 0
// ("自動").
int ServerChoice(SettingsWork& w);

// The ages of the search range and of horses in training, WindowFlag
// characters 19-20 and 21-22, each the age + 1 as IntToCode2 writes it. A
// stored low age below 2 reads 2, a high one 12.
struct AgeRange {
  int low = 2, high = 11;
};
AgeRange ReadAgeRange(const FlagString& windowFlag);
void WriteAgeRange(FlagString& windowFlag, AgeRange ages);

// The rest periods ("初期値に戻す" sets them back): weeks of a rest and of a
// long rest.
inline constexpr int kRestWeeksDefault = 10;
inline constexpr int kLongRestWeeksDefault = 26;

// "基準タイムファイルの最終取得日：" and the date of the last standard-time
// file, or empty when none came yet.
std::string StxDateText(std::string_view stxDate6);

// The part of the four pages in the apply.
std::unique_ptr<SetEnvPageCore> MakeOptionPagesCore();

}  // namespace zelq
