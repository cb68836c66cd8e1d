#pragma once
// Page 22 "騎手・調教師の設定" of "環境設定" without its widgets: the text
// colours of the affiliations, the background colours of the twelve check
// types, and the two options whose change rebuilds the jockey and trainer
// masters (the colouring switches are output options, setenv_output_pages.h).
//
// The colours are edited in the working copy ([MAIN_WINDOW] KCMihoFColor ..
// KCUnknownFColor, KCCheckColor01-12, $00BBGGRR). The apply: step 12 the
// base-data choice and the initial option with their rebuild or reload (each
// master at most once per OK), step 16 the colours with one 0x202 (0) when
// any differs.

#include <array>
#include <string>
#include <string_view>

namespace zelq {

class SetEnvModel;
class TVLM;
struct SettingsWork;

// WindowFlag characters of the page.
inline constexpr int kKCBaseDataFlag = 69;    // 0 flat races only, 1 with jumps
inline constexpr int kKisiInitialFlag = 108;  // initials of foreign jockeys

// The affiliations: Miho, Ritto, local or overseas, unknown.
enum class KCAffiliation { kMiho, kRitto, kOther, kUnknown };
inline constexpr std::array<int, 4> kKCAffiliationDefaults = {0x000000, 0xFF0000, 0x3300FF, 0x008000};
int& AffiliationColor(SettingsWork& w, KCAffiliation a);

inline constexpr int kKCTypeCount = 12;
// Type n's (1..12) initial background colour.
int KCTypeInitialColor(int type);

// "コード": six hexadecimal digits in BGR order; text that is no number gives 0.
int ParseColorCode(std::string_view text);
// "%6.6x" and "$%6.6x" of a colour (the samples' and previews' hints).
std::string ColorCodeText(int color);
std::string ColorHintText(int color);

// The row of type index i (0..11) up to its affiliation texts: "→" when
// selected, else a full-width blank, then " Type [%2.2d] " (UTF-8).
std::string KCTypeRowText(int index, bool selected);
// "Type [%2.2d]の背景色", or "Typeを指定して下さい" with no type (-1) (UTF-8).
std::string KCTypeLabel(int index);

// A click that changes the base data or the initial option away from the
// stored value while a screen is open is refused with
// "他の画面を全て閉じてから変更して下さい"; false then (the control goes back).
bool KCMasterOptionChangeAllowed(TVLM& v, int flag, bool on);

// Step 12 and step 16 of the apply.
void ApplyKCMasterOptions(SetEnvModel& m);
void ApplyKCColours(SetEnvModel& m);

}  // namespace zelq
