#pragma once
// The output pages of "環境設定": 15 "オッズ出力" (the odds CSV's bet types and
// four output folders), 19 "HTML形式出力設定" (head, foot and table texts and
// their switches, id prefixes, cell tags left out), 20 "CSV形式・その他出力設定"
// (id prefixes, quoting, spreadsheet-safe texts, default extensions) and 23
// "新聞形式PDF出力設定" (the newspaper-style PDF card), and the switches of
// page 22 "騎手・調教師の設定" (its colours: setenv_kc_page.h).
//
// Every control edits one character of [MAIN_WINDOW] WindowFlag or [TEXT_OUT]
// EnvFlag (a choice is its digit); the table names each with its default and
// the apply step that stores it: page 15 at step 4, page 23 at 15, pages 19
// and 20 at 19, page 22's colouring switches at 13 and its master options at
// 12 (with the rebuild). Cancel stores nothing.

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "settings/setenv_options.h"

namespace zelq {

class Messenger;
class SetEnvPageCore;
struct SettingsWork;

struct OutputOption {
  const char* control;
  int page;
  OptionFlags flags;  // kMainWindow or kEnv
  int position;       // from 1, one character
  int step;
  char initial;  // the default character
};

std::span<const OutputOption> OutputOptions();
// The option of a control; REQUIRES: one of OutputOptions().
const OutputOption& OutputOptionOf(std::string_view control);

// A box's state and a choice's item in the working copy.
bool OutputOn(SettingsWork& w, std::string_view control);
void SetOutputOn(SettingsWork& w, std::string_view control, bool on);
int OutputChoice(SettingsWork& w, std::string_view control);
void SetOutputChoice(SettingsWork& w, std::string_view control, int item);

// ---- page 23: the horse-mark area shows at most three items

inline constexpr int kMarkAreaLimit = 3;
inline constexpr std::array<const char*, 8> kMarkAreaControls = {
    "ckbRfZI",      "ckbRfMining",  "ckbRfUMark",   "ckbRfExtIdx1",
    "ckbRfExtIdx2", "ckbRfExtIdx3", "ckbRfExtIdx4", "ckbRfMiningT"};
// The eight boxes after a click on box `clicked`: with more than three on,
// the clicked box goes off again and the message says the limit. False
// when the click was undone.
bool AcceptMarkAreaClick(std::array<bool, 8>& on, int clicked, Messenger& messenger);

// ---- page 19: the three HTML texts

// The marker a line break is kept as in the settings file.
inline constexpr const char* kHtmlLineMarker = "%$cR$%";
// The table's presets: 1 near the screen, 2 the default.
std::string HtmlTablePreset(int preset);

enum class HtmlReset { kHeader, kFooter, kPreset1, kPreset2 };
// The question of "初期値に戻す" (head, foot), "プリセット1" or "プリセット2";
// the text the memo takes on Yes, nothing on No.
std::optional<std::string> AskHtmlReset(HtmlReset which, Messenger& messenger);

// A memo's text as it is kept (trimmed, CR LF line breaks); the settings
// file writes the breaks as the marker and reads them back.
std::string StoredHtmlText(std::string_view memo);

// The part of the five pages in the apply (page 22's colours and master
// rebuild included).
std::unique_ptr<SetEnvPageCore> MakeOutputPagesCore();

}  // namespace zelq
