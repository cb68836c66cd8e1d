/*
 * Handles the output pages of the settings dialog, where a control stands for a single character
 * in a flag string, listed in one table with its apply step. The accessors change the working
 * copy, and OutputPagesCore::Apply later copies the characters of the given step to the stored
 * settings. Folders, HTML texts and the jockey and trainer settings are no plain characters, so
 * Apply sends them through functions of their own at their steps. The remaining functions serve
 * the dialog while it is open: the limit on the mark area and the questions before a text is
 * reset.
 */
#include "settings/setenv_output_pages.h"

#include "app/tvlm.h"
#include "foundation/folder_path.h"
#include "foundation/messages.h"
#include "foundation/settings_sections.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_trim.h"
#include "settings/setenv_kc_page.h"
#include "settings/setenv_model.h"
#include "settings/setenv_work.h"

namespace zelq {
namespace {

using F = OptionFlags;
namespace step = setenv_step;

// The strings are shared with the fields in setenv_options.cpp: EnvFlag 1 to 17 are used here and
// 19 there. A new entry must take a character that neither table uses, counting fields longer than
// one character, or two controls would overwrite each other.
constexpr auto kOutputOptions = std::to_array<OutputOption>({
    // page 15 "オッズ出力": the bet types of the odds CSV
    {"rgCsvOddsType", 15, F::kMainWindow, 31, step::kPageFlags, '2'},
    // page 19 "HTML形式出力設定"
    {"cbHtmlHeader", 19, F::kEnv, 1, step::kHtmlCsv, '1'},
    {"cbHtmlFooter", 19, F::kEnv, 2, step::kHtmlCsv, '1'},
    {"cbHtmlTable", 19, F::kEnv, 15, step::kHtmlCsv, '1'},
    {"cbToHtmlRace", 19, F::kEnv, 3, step::kHtmlCsv, '0'},
    {"cbToHtmlUma", 19, F::kEnv, 4, step::kHtmlCsv, '0'},
    {"cbToHtmlKisi", 19, F::kEnv, 5, step::kHtmlCsv, '0'},
    {"cbToHtmlChok", 19, F::kEnv, 6, step::kHtmlCsv, '0'},
    {"cbNoNowrap", 19, F::kEnv, 12, step::kHtmlCsv, '0'},
    {"cbNoAlCenter", 19, F::kEnv, 13, step::kHtmlCsv, '0'},
    {"cbNoAlRight", 19, F::kEnv, 14, step::kHtmlCsv, '0'},
    // page 20 "CSV形式・その他出力設定"
    {"cbToCsvRace", 20, F::kEnv, 7, step::kHtmlCsv, '0'},
    {"cbToCsvUma", 20, F::kEnv, 8, step::kHtmlCsv, '0'},
    {"cbToCsvKisi", 20, F::kEnv, 9, step::kHtmlCsv, '0'},
    {"cbToCsvChok", 20, F::kEnv, 10, step::kHtmlCsv, '0'},
    {"cbSeiCsvOutNewID", 20, F::kEnv, 11, step::kHtmlCsv, '0'},
    {"ckbCsvSpaceDQ", 20, F::kEnv, 16, step::kHtmlCsv, '1'},
    {"ckbOutForExcel", 20, F::kEnv, 17, step::kHtmlCsv, '1'},
    {"ckbAddDefExt", 20, F::kMainWindow, 42, step::kOptions, '1'},
    // page 22 "騎手・調教師の設定": the colouring switches; the master
    // options go with their rebuild at step 12
    {"ckbNotCheckKisi", 22, F::kMainWindow, 8, step::kIndexAndMarks, '0'},
    {"ckbNotCheckChok", 22, F::kMainWindow, 9, step::kIndexAndMarks, '0'},
    {"rgKCBaseData", 22, F::kMainWindow, kKCBaseDataFlag, step::kKCMaster, '0'},
    {"ckbKisiInitial", 22, F::kMainWindow, kKisiInitialFlag, step::kKCMaster, '0'},
    // page 23 "新聞形式PDF出力設定"
    {"rgRfSei5Mode", 23, F::kMainWindow, 55, step::kOptions, '0'},
    {"rgRfSelItem", 23, F::kMainWindow, 59, step::kOptions, '0'},
    {"rgRfSei5Color", 23, F::kMainWindow, 62, step::kOptions, '1'},
    {"ckbRfCUMark", 23, F::kMainWindow, 56, step::kOptions, '1'},
    {"ckbRfCkKetto", 23, F::kMainWindow, 58, step::kOptions, '0'},
    {"ckbRfRMark", 23, F::kMainWindow, 61, step::kOptions, '1'},
    {"ckbRfCkKisi", 23, F::kMainWindow, 63, step::kOptions, '0'},
    {"ckbRfCkChok", 23, F::kMainWindow, 64, step::kOptions, '0'},
    {"ckbRfUseColor", 23, F::kMainWindow, 54, step::kOptions, '1'},
    {"ckbRfHTColor", 23, F::kMainWindow, 68, step::kOptions, '0'},
    {"ckbRfVUmaNum", 23, F::kMainWindow, 65, step::kOptions, '0'},
    {"ckbRfUMarkEx", 23, F::kMainWindow, 93, step::kOptions, '0'},
    {"ckbRfTrackIO", 23, F::kMainWindow, 101, step::kOptions, '0'},
    {"ckbRfCoOwner", 23, F::kMainWindow, 104, step::kOptions, '0'},
    {"ckbRfZI", 23, F::kMainWindow, 57, step::kOptions, '1'},
    {"ckbRfMining", 23, F::kMainWindow, 60, step::kOptions, '0'},
    {"ckbRfUMark", 23, F::kMainWindow, 66, step::kOptions, '1'},
    {"ckbRfExtIdx1", 23, F::kMainWindow, 67, step::kOptions, '0'},
    {"ckbRfExtIdx2", 23, F::kMainWindow, 99, step::kOptions, '0'},
    {"ckbRfExtIdx3", 23, F::kMainWindow, 100, step::kOptions, '0'},
    {"ckbRfExtIdx4", 23, F::kMainWindow, 121, step::kOptions, '0'},
    {"ckbRfMiningT", 23, F::kMainWindow, 120, step::kOptions, '0'},
});

// HtmlTablePreset hands this out unchanged, not through a format, so the doubled percent signs
// stay in the text.
constexpr const char* kHtmlTablePreset1 =
    "BORDER=\"1\" CELLSPACING=\"0\" CELLPADDING=\"2\" \r\n"
    "BORDERCOLOR=\"gray\" BGCOLOR=\"%%BGCOLOR1%%\"";

// The page-15 folders, trimmed with a final "/".
void StoreOutputFolders(const ShellFolders& w, ShellFolders& v) {
  // The pointers to members let one statement serve all four folders. Trimming comes first, since
  // a trailing blank would otherwise end up between the path and its final separator. TVLM is
  // itself a ShellFolders, so Apply can pass it as the target.
  for (std::string ShellFolders::*f : {&ShellFolders::MjhOutputDir, &ShellFolders::PatV50OutputDir,
                                       &ShellFolders::CsvOutputDir, &ShellFolders::CsvOutputDir2}) {
    v.*f = AddBackslash(TrimView(w.*f));
  }
}

class OutputPagesCore final : public SetEnvPageCore {
 public:
  void Apply(int at, SetEnvModel& m) override {
    TVLM& v = m.vlm();
    SettingsWork& w = m.work();
    // rgKCBaseData and ckbKisiInitial are in the table under this step, but ApplyKCMasterOptions
    // deals with them. Returning here keeps the loop below from copying them as well.
    if (at == step::kKCMaster) {
      ApplyKCMasterOptions(m);
      return;
    }
    for (const OutputOption& o : kOutputOptions) {
      // Copies the character as it is rather than an on/off state, so one line serves both boxes
      // and choices: a "2" in rgCsvOddsType arrives as "2".
      if (o.step == at) OptionFlagsOf(v, o.flags).Set(o.position, OptionFlagsOf(w, o.flags).At(o.position));
    }
    if (at == step::kOddsFiles) StoreOutputFolders(w.Folders, v);
    if (at == step::kKCColours) ApplyKCColours(m);
    if (at == step::kHtmlCsv) {
      // The texts are trimmed on their way to the stored settings; the working copy keeps them as
      // typed.
      v.TextOut.HtmlHeader = StoredHtmlText(w.TextOut.HtmlHeader);
      v.TextOut.HtmlFooter = StoredHtmlText(w.TextOut.HtmlFooter);
      v.TextOut.HtmlTable = StoredHtmlText(w.TextOut.HtmlTable);
    }
  }
};

}  // namespace

std::span<const OutputOption> OutputOptions() { return kOutputOptions; }

// A name that is not in the table gets the first entry, rgCsvOddsType, so callers must pass a name
// from the table.
const OutputOption& OutputOptionOf(std::string_view control) {
  for (const OutputOption& o : kOutputOptions) {
    if (control == o.control) return o;
  }
  return kOutputOptions.front();
}

// This table has no inverted boxes, so the state is used directly, unlike in OptionOn.
bool OutputOn(SettingsWork& w, std::string_view control) {
  const OutputOption& o = OutputOptionOf(control);
  return OptionFlagsOf(w, o.flags).IsOn(o.position);
}

void SetOutputOn(SettingsWork& w, std::string_view control, bool on) {
  const OutputOption& o = OutputOptionOf(control);
  OptionFlagsOf(w, o.flags).SetOn(o.position, on);
}

int OutputChoice(SettingsWork& w, std::string_view control) {
  const OutputOption& o = OutputOptionOf(control);
  return OptionFlagsOf(w, o.flags).Digit(o.position);
}

// One character holds one digit, so item 7 becomes "7", while -1 or 10 is ignored and the earlier
// choice stays.
void SetOutputChoice(SettingsWork& w, std::string_view control, int item) {
  const OutputOption& o = OutputOptionOf(control);
  if (item >= 0 && item <= 9) OptionFlagsOf(w, o.flags).Set(o.position, static_cast<char>('0' + item));
}

// The array must already include the click. With boxes 0, 2 and 3 on, a click on box 1 makes four,
// so box 1 is cleared and three remain. The index has to be 0 to 7, as it is used without a check.
bool AcceptMarkAreaClick(std::array<bool, 8>& on, int clicked, Messenger& messenger) {
  int count = 0;
  for (const bool b : on) count += b ? 1 : 0;
  if (count <= kMarkAreaLimit) return true;
  on[static_cast<size_t>(clicked)] = false;
  messenger.Show(SJ(u8"選択できる項目は最大で３つまでです"), MessageKind::kWarning);
  return false;
}

// Any number other than 1 gives the default text.
std::string HtmlTablePreset(int preset) { return preset == 1 ? kHtmlTablePreset1 : kHtmlTableDefault; }

std::optional<std::string> AskHtmlReset(HtmlReset which, Messenger& messenger) {
  struct Reset {
    const std::string& question;
    std::string text;
  };
  // The question and its text are chosen together so that they cannot drift apart. kPreset2 leaves
  // the switch for the last return, where a new HtmlReset value without a case would also end up.
  const Reset r = [which]() -> Reset {
    switch (which) {
      case HtmlReset::kHeader: return {SJ(u8"ヘッダの内容を初期化しますか？"), kHtmlHeaderDefault};
      case HtmlReset::kFooter: return {SJ(u8"フッタの内容を初期化しますか？"), kHtmlFooterDefault};
      case HtmlReset::kPreset1: return {SJ(u8"テーブル指定の内容をブリセット１にしますか？"), HtmlTablePreset(1)};
      case HtmlReset::kPreset2: break;
    }
    return {SJ(u8"テーブル指定の内容をブリセット２にしますか？"), HtmlTablePreset(2)};
  }();
  // Any answer but Yes gives no value, which the caller can tell from a reset to an empty text.
  if (messenger.Ask(r.question, Buttons::kYesNo) != Answer::kYes) return std::nullopt;
  return r.text;
}

// The trimmed view is copied into a string of its own, so the result does not depend on the
// caller's buffer.
std::string StoredHtmlText(std::string_view memo) { return std::string(TrimView(memo)); }

std::unique_ptr<SetEnvPageCore> MakeOutputPagesCore() { return std::make_unique<OutputPagesCore>(); }

}  // namespace zelq
