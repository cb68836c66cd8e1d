#pragma once
// Pages 13 "JRA-VANデータ登録" and 16 "坂路調教" of "環境設定" without their
// widgets.
//
// Page 13 edits characters 3-18 of [ENTD] WindowFlag (the table below; the
// automatic course-explanation download is stored inverted), shows the
// JV-Link version and opens JV-Link's own settings ("&JV-Linkの設定"). Page
// 16 edits [HANRO_CHOKYO] (screens/lists/training/dhan_hanro_settings.h).
//
// Apply: step 4 the switches of page 13 but the racing viewer, which is
// stored at step 15 after the display comparison and switches the race
// videos (RaceVideoEnabled) at once; step 18 the hill-training values, the
// day count outside 3-60 becoming 24 with its message.

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "screens/lists/training/dhan_hanro_settings.h"

namespace zelq {

class SetEnvPageCore;
struct SettingsWork;

// ---- page 13

struct EntdOptionField {
  const char* control;
  int position;  // [ENTD] WindowFlag, from 1
  bool inverted;  // ticked while the character is "0"
};
std::span<const EntdOptionField> EntdOptionFields();
bool EntdOptionOn(const SettingsWork& w, std::string_view control);
void SetEntdOptionOn(SettingsWork& w, std::string_view control, bool on);

// The three racing-viewer options are enabled only while the viewer is on.
bool RacingViewerOptionsEnabled(const SettingsWork& w);

// `lbJvLink`: "JV-Link Ver 4.6.0 がインストールされています" from a version
// text "0460" (its first two characters, the third, the fourth) when JV-Link
// was recognised at start and its version text is longer than 3 characters;
// "JV-Link はインストールされていません" when it was not recognised; empty
// otherwise.
std::string JvLinkVersionText();

// "&JV-Linkの設定": JV-Link's own settings window, which changes its
// configuration at once. The local JV-Link asks `chooseFolder` for its
// folder (the chosen one becomes [ENTD] JvDataDir, in the dialog's copy
// too). A result other than 0 shows "JVLink セットアップエラー:" and the
// number; without a recognised JV-Link the not-installed message shows.
void SetJvLinkEnv(const std::function<bool(std::string& folder)>& chooseFolder, SettingsWork* w);

// ---- page 16

struct HanroWork {
  HanroLimits Miho = kMihoLimitsDefault;
  HanroLimits Ritto = kRittoLimitsDefault;
  int LimitLap = kHanroLimitLapDefault;
  int InitDays = kHanroInitDaysDefault;
};

// A value as its edit shows it: tenths of a second with the decimal point
// before the last digit, at least two digits, right-aligned in 4 (times) or
// 3 (laps, border) digits: 580 " 58.0", 5 "  0.5".
std::string HanroText(int value, bool time);
// The edit's text back: without the decimal point and blanks, read
// leniently (not a number: 0).
int HanroValue(std::string_view text);

// The preset buttons: "初期値へリセット", "ややきつめ", "かなりきつめ". They set
// the times and laps of both centres, never the border or the day count.
enum class HanroPreset { kReset, kSomewhatStrict, kVeryStrict };
void ApplyHanroPreset(HanroWork& w, HanroPreset preset);

// The part of pages 13 and 16 in the load and the apply.
std::unique_ptr<SetEnvPageCore> MakeJvPagesCore();

}  // namespace zelq
