/*
 * Keeps the plain options of the settings dialog as slices of a few flag strings, driven by one
 * table that ties a control's name to a string, a position, a length and an apply step. The
 * accessors look a control up by name and read or change its slice in the working copy.
 * OptionPagesCore::Apply is called with a step number and copies the slices of that step from the
 * working copy to the stored settings. Values that are no flag characters, such as the cell size
 * and the help kind, are handled in Apply itself.
 */
#include "settings/setenv_options.h"

#include <algorithm>
#include <array>

#include "app/tvlm.h"
#include "foundation/code_chars.h"
#include "foundation/date_texts.h"
#include "foundation/help_links.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/racecard/card/card_settings.h"
#include "settings/setenv_model.h"
#include "settings/setenv_work.h"

namespace zelq {
namespace {

using F = OptionFlags;
namespace step = setenv_step;

// Display changes (step 10 compares them) are stored after it, at 14 and 15.
constexpr auto kFields = std::to_array<OptionField>({
    // page 3 "基準タイム"
    {"rgSTMode", 3, F::kMainWindow, 10, 1, step::kPageFlags},
    {"rgHTColor", 3, F::kMainWindow, 7, 1, step::kFontAndColours},
    {"ckbAvlFukaTime", 3, F::kMainWindow, 11, 1, step::kPageFlags},
    {"ckbMdenKeepSTV", 3, F::kCard2, 9, 1, step::kPageFlags},
    {"cbxServerNo", 3, F::kMainWindow, 52, 1, step::kPageFlags},
    // page 4 "基本環境"
    {"ckbNotReold", 4, F::kMainWindow, 12, 1, step::kPageFlags},
    {"ckbDoubleOwner", 4, F::kMainWindow, 18, 1, step::kPageFlags},
    {"udAgeLow", 4, F::kMainWindow, 19, 2, step::kPageFlags},
    {"udAgeHigh", 4, F::kMainWindow, 21, 2, step::kPageFlags},
    {"ckbStartUpLog", 4, F::kMainWindow, 34, 1, step::kPageFlags},
    {"ckbUseMyEditor", 4, F::kMainWindow, 35, 1, step::kPageFlags},
    {"cbUseKtCrct", 4, F::kDenmaMain, 15, 1, step::kPageFlags},
    {"ckbUseCheckHin", 4, F::kMainWindow, 41, 1, step::kOptions},
    {"ckbDrnkHighSpeed", 4, F::kDrnk, 9, 1, step::kPageFlags},
    {"ckb9thKHyo", 4, F::kKettoHyo, 9, 1, step::kPageFlags},
    {"ckbProtectData", 4, F::kMainWindow, 95, 1, step::kPageFlags},
    {"ckbOutZenSpace", 4, F::kEnv, 19, 1, step::kPageFlags, true},
    {"ckbNoUseFukaTime", 4, F::kMainWindow, 109, 1, step::kPageFlags},
    {"cbUseExBrScan", 4, F::kDenmaMain, 67, 1, step::kPageFlags},
    {"udYasumiS", 4, F::kMainWindow, 111, 2, step::kOptions},
    {"udYasumiL", 4, F::kMainWindow, 113, 2, step::kOptions},
    // page 9 "画面"
    {"rgFont", 9, F::kMainWindow, 6, 1, step::kFontAndColours},
    {"ckbDispEndMes", 9, F::kMainWindow, 15, 1, step::kPageFlags},
    {"ckbTlbFlat", 9, F::kMainWindow, 13, 1, step::kPageFlags},
    {"ckbTlbShow", 9, F::kMainWindow, 16, 1, step::kPageFlags},
    {"ckbTlbList", 9, F::kMainWindow, 17, 1, step::kPageFlags},
    {"rgShushi", 9, F::kMainWindow, 36, 1, step::kFontAndColours},
    {"rgComHintFSize", 9, F::kMainWindow, 110, 1, step::kPageFlags},
    {"edlargeRate", 9, F::kMainWindow, kLargeRateFlag, 3, step::kOptions},
    {"ckbVLMLarge", 9, F::kMainWindow, 118, 1, step::kOptions},
    // page 18 "項目"
    {"cbxDateFormat", 18, F::kMainWindow, 75, 2, step::kOptions},
    {"cbxTimeFormat", 18, F::kMainWindow, 97, 2, step::kOptions},
    {"ckbOverZi", 18, F::kDenmaMain, 11, 1, step::kPageFlags},
    {"ckbAdjustPCI", 18, F::kDenmaMain, 14, 1, step::kPageFlags},
    {"ckbLimitOwBr", 18, F::kDenmaMain, 17, 1, step::kPageFlags},
    {"ckbQCourseMemo", 18, F::kMainWindow2, 7, 1, step::kPageFlags},
    {"ckbUseSexColor", 18, F::kMainWindow, 40, 1, step::kOptions},
    {"ckbDispYuraiAny", 18, F::kMainWindow, 51, 1, step::kPageFlags},
    {"ckbNotCnvRaceName", 18, F::kMainWindow, 74, 1, step::kPageFlags},
    {"ckbOnlyRtMining", 18, F::kMainWindow, 77, 1, step::kPageFlags},
    {"ckbNoCheckKoukyu", 18, F::kMainWindow, 96, 1, step::kOptions},
    // page 24 "コメント"
    {"ckbUseUiGothic", 24, F::kMainWindow, 39, 1, step::kOptions},
    {"ckbUseLocalComm", 24, F::kMainWindow, 70, 1, step::kTemplates},
    {"rgEntKOL3", 24, F::kMainWindow, 94, 1, step::kTemplates},
});

// kKettoHyo leaves the switch for the final return, so every path returns a reference. The cases
// must pair with those of StoredFlags, because StoreField uses one position for both strings.
FlagString& WorkFlags(SettingsWork& w, OptionFlags f) {
  switch (f) {
    case F::kMainWindow: return w.MainWindow.WindowFlag;
    case F::kMainWindow2: return w.MainWindow.WindowFlag2;
    case F::kEnv: return w.TextOut.EnvFlag;
    case F::kDenmaMain: return w.DenmaMain.WindowFlag;
    case F::kCard2: return w.CardWindowFlag2;
    case F::kDrnk: return w.Drnk.WindowFlag;
    case F::kKettoHyo: break;
  }
  return w.KettoHyo.Flags;
}

// The stored side of the same mapping. The second card string sits in the RaceCardState part here,
// while the working copy holds it as a direct member.
FlagString& StoredFlags(TVLM& v, OptionFlags f) {
  switch (f) {
    case F::kMainWindow: return v.MainWindow.WindowFlag;
    case F::kMainWindow2: return v.MainWindow.WindowFlag2;
    case F::kEnv: return v.TextOut.EnvFlag;
    case F::kDenmaMain: return v.DenmaMain.WindowFlag;
    case F::kCard2: return v.Part<RaceCardState>().WindowFlag2;
    case F::kDrnk: return v.Drnk.WindowFlag;
    case F::kKettoHyo: break;
  }
  return v.KettoHyo.Flags;
}

// The two-character code holds the age plus 1, so the code for 6 gives age 5 and the code for 0
// gives -1.
int AgeOf(const FlagString& f, int n) { return Code2ToInt(f.Slice(n, 2)) - 1; }

// Moves just the field's own characters, because neighbours in the same string may belong to
// another step. For udAgeLow that is characters 19 and 20; the rest of the stored string keeps its
// value.
void StoreField(const OptionField& field, SettingsWork& w, TVLM& v) {
  FlagString& from = OptionFlagsOf(w, field.flags);
  OptionFlagsOf(v, field.flags).SetSlice(field.position, from.Slice(field.position, field.length));
}

// Holds no state of its own: what a call does depends on the step and the model alone, and a step
// that nothing here names changes nothing.
class OptionPagesCore final : public SetEnvPageCore {
 public:
  void Apply(int at, SetEnvModel& m) override {
    TVLM& v = m.vlm();
    SettingsWork& w = m.work();
    for (const OptionField& f : kFields) {
      if (f.step == at) StoreField(f, w, v);
    }
    if (at == step::kPageFlags) {
      // Must come after the loop: udAgeLow and udAgeHigh belong to this step, so the stored string
      // has the new ages only once their slices are copied.
      const AgeRange ages = ReadAgeRange(v.MainWindow.WindowFlag);
      v.SearchAgeMin = ages.low;
      v.SearchAgeMax = ages.high;
    }
    if (at == step::kFontAndColours) {
      // The size and colours are stored before ApplyBackground, which takes no arguments and so
      // can find the new values only in state that is already set.
      v.MainWindow.CellSize = w.MainWindow.CellSize;
      v.MainWindow.BackColor = w.MainWindow.BackColor;
      v.MainWindow.BackColor2 = w.MainWindow.BackColor2;
      v.MainWindow.BackColor3 = w.MainWindow.BackColor3;
      v.shellWindow().ApplyBackground();
    }
    // F1 follows the new kind at once.
    if (at == step::kHelpKind && w.HelpMode != v.HelpMode) InitHelp(w.HelpMode);
  }
};

}  // namespace

std::span<const OptionField> OptionFields() { return kFields; }

// A linear search by name. A name that is not in the table gets the first entry, rgSTMode, so a
// mistyped name would read or write that field.
const OptionField& OptionFieldOf(std::string_view control) {
  for (const OptionField& f : kFields) {
    if (control == f.control) return f;
  }
  return kFields.front();
}

FlagString& OptionFlagsOf(SettingsWork& w, OptionFlags f) { return WorkFlags(w, f); }
FlagString& OptionFlagsOf(TVLM& v, OptionFlags f) { return StoredFlags(v, f); }

// The test is for one exact character, so anything other than "0" or "1" reads as not ticked for
// plain and inverted boxes alike.
bool OptionOn(SettingsWork& w, std::string_view control) {
  const OptionField& f = OptionFieldOf(control);
  const char c = OptionFlagsOf(w, f.flags).At(f.position);
  return f.inverted ? c == '0' : c == '1';
}

// Mirrors OptionOn: ticking the inverted ckbOutZenSpace passes false to SetOn, so its character
// goes the opposite way to the box.
void SetOptionOn(SettingsWork& w, std::string_view control, bool on) {
  const OptionField& f = OptionFieldOf(control);
  OptionFlagsOf(w, f.flags).SetOn(f.position, f.inverted ? !on : on);
}

int OptionNumber(SettingsWork& w, std::string_view control) {
  const OptionField& f = OptionFieldOf(control);
  return OptionFlagsOf(w, f.flags).Number(f.position, f.length);
}

// The format pads to the field's length but does not cut a longer number, so the clamp is what
// keeps the text from running into the next field. With length 2, 7 is written as "07", 150 as
// "99" and -3 as "00".
void SetOptionNumber(SettingsWork& w, std::string_view control, int value) {
  const OptionField& f = OptionFieldOf(control);
  const int top = f.length == 1 ? 9 : f.length == 2 ? 99 : 999;
  OptionFlagsOf(w, f.flags).SetSlice(f.position, StrFormat("%0*d", f.length, std::clamp(value, 0, top)));
}

// Corrects only the value returned; the working copy keeps its character. A stored 3 stays 3, and
// 4 to 9 give 0.
int ServerChoice(SettingsWork& w) {
  const int choice = OptionNumber(w, "cbxServerNo");
  return choice > 3 ? 0 : choice;
}

// The limits are tested after the 1 is taken off, so codes 0 to 2 count as not set and the code
// for 3, age 2, is the lowest one kept.
AgeRange ReadAgeRange(const FlagString& windowFlag) {
  AgeRange r{AgeOf(windowFlag, 19), AgeOf(windowFlag, 21)};
  if (r.low < 2) r.low = 2;
  if (r.high < 2) r.high = 12;
  return r;
}

// The reverse of AgeOf: ages 2 and 11 are written as the codes for 3 and 12. No limits are applied
// here; ReadAgeRange does that on the way back.
void WriteAgeRange(FlagString& windowFlag, AgeRange ages) {
  windowFlag.SetSlice(19, IntToCode2(ages.low + 1));
  windowFlag.SetSlice(21, IntToCode2(ages.high + 1));
}

// The converted date is tested, not the input, so a text that converts to nothing does not leave
// the label standing alone.
std::string StxDateText(std::string_view stxDate6) {
  const std::string date = Date6ToJpText(stxDate6);
  if (date.empty()) return {};
  return SJ(u8"基準タイムファイルの最終取得日：") + date;
}

std::unique_ptr<SetEnvPageCore> MakeOptionPagesCore() { return std::make_unique<OptionPagesCore>(); }

}  // namespace zelq
