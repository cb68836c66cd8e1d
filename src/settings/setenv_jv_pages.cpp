/*
 * Moves the JV-Link switches and the hill-training values between the settings and the dialog's
 * working copy, and handles JV-Link's version text and its own settings window. JvPagesCore loads
 * the training values into the copy and stores both groups when the apply reaches their steps. The
 * option functions work on the copy alone, through one table that ties a control name to its
 * WindowFlag character. The JV-Link folder does not wait for the apply: it goes into the shared
 * intake state once chosen.
 */
#include "settings/setenv_jv_pages.h"

#include <array>

#include "app/tvlm.h"
#include "foundation/cp932.h"
#include "foundation/number_parse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "intake/local_jv_link.h"
#include "settings/setenv_model.h"
#include "settings/setenv_work.h"

namespace zelq {
namespace {

namespace step = setenv_step;

// The option functions and the apply both run over this table, so a switch added here is edited
// and stored without further code. The control name is the lookup key and must be unique, since
// the first match wins.
constexpr auto kEntdFields = std::to_array<EntdOptionField>({
    {"ckbNoChgBamei", 3, false},
    {"ckbEntRtHyosu", 4, false},
    {"ckbEntJvNoHanro", 5, false},
    {"ckbEntJvNoSanku", 6, false},
    {"ckbEntJvKOdds", 7, false},
    {"ckbEntRtMining", 8, false},
    {"ckbJvUseRV", kRacingViewerFlag, false},
    {"ckbJvRvHigh", 10, false},
    {"ckbJvRvGuide", 11, false},
    {"ckbEntJvNoSale", 12, false},
    {"ckbEntJvNoYurai", 13, false},
    {"ckbEntJvNoKettoT", 16, false},
    {"ckbAutoDlCSID", 17, true},
    {"ckbJvRvGuideP", 18, false},
});

// Times and laps of Miho, then of Ritto, per preset.
struct Preset {
  HanroLimits miho, ritto;
};
// Indexed by HanroPreset, so the rows must keep the order of that enum. Values are tenths of a
// second: 529 is 52.9.
constexpr Preset kPresets[] = {
    {kMihoLimitsDefault, kRittoLimitsDefault},
    {{529, 389, 264, 134, 134, 132, 134}, {539, 399, 269, 139, 139, 139, 139}},
    {{499, 359, 239, 128, 129, 127, 128}, {529, 389, 259, 134, 134, 134, 134}},
};

const EntdOptionField* FindEntdField(std::string_view control) {
  for (const EntdOptionField& f : kEntdFields) {
    if (control == f.control) return &f;
  }
  return nullptr;
}

class JvPagesCore final : public SetEnvPageCore {
 public:
  void Load(SetEnvModel& m) override {
    const HanroSettings& h = m.vlm().Part<HanroSettings>();
    m.work().Hanro = {h.Miho, h.Ritto, h.LimitLap, h.InitDays};
  }

  void Apply(int at, SetEnvModel& m) override {
    TVLM& v = m.vlm();
    SettingsWork& w = m.work();
    if (at == step::kPageFlags || at == step::kOptions) {
      for (const EntdOptionField& f : kEntdFields) {
        // The viewer is a display change, stored after the comparison.
        const bool viewer = f.position == kRacingViewerFlag;
        // At step 4 this holds for the switches other than the viewer, at step 15 for the viewer
        // alone, so each is stored once per apply.
        if (viewer == (at == step::kOptions)) v.Entd.WindowFlag.Set(f.position, w.Entd.WindowFlag.At(f.position));
      }
      // Reads the stored flag, so it has to follow the loop that has just copied it.
      if (at == step::kOptions) v.RaceVideoEnabled = v.Entd.WindowFlag.IsOn(kRacingViewerFlag) && !v.NoOnlineBetting;
    }
    if (at == step::kHanro) {
      HanroSettings& h = v.Part<HanroSettings>();
      h.Miho = w.Hanro.Miho;
      h.Ritto = w.Hanro.Ritto;
      h.LimitLap = w.Hanro.LimitLap;
      h.InitDays = w.Hanro.InitDays;
      // The correction touches the stored count; the working copy keeps the typed one.
      if (h.InitDays < kHanroInitDaysMin || h.InitDays > kHanroInitDaysMax) {
        h.InitDays = kHanroInitDaysDefault;
        v.messenger().Show(SJ(u8"出馬表モード時の坂路調教の初期読み込み日数が範囲外ですので24日に設定します."));
      }
    }
  }
};

}  // namespace

std::span<const EntdOptionField> EntdOptionFields() { return kEntdFields; }

bool EntdOptionOn(const SettingsWork& w, std::string_view control) {
  const EntdOptionField* f = FindEntdField(control);
  if (f == nullptr) return false;
  const char c = w.Entd.WindowFlag.At(f->position);
  // An inverted option is on at "0": ckbAutoDlCSID is ticked while character 17 is "0". A
  // character other than "0" and "1" reads as off for both kinds.
  return f->inverted ? c == '0' : c == '1';
}

void SetEntdOptionOn(SettingsWork& w, std::string_view control, bool on) {
  if (const EntdOptionField* f = FindEntdField(control)) w.Entd.WindowFlag.SetOn(f->position, f->inverted ? !on : on);
}

bool RacingViewerOptionsEnabled(const SettingsWork& w) { return EntdOptionOn(w, "ckbJvUseRV"); }

std::string JvLinkVersionText() {
  IntakeState& in = Intake();
  if (!in.JvLinkRecognised) return SJ(u8"JV-Link はインストールされていません");
  const std::string version = in.jvLink().Version();
  // The substr calls below need four characters; later ones are ignored.
  if (version.size() <= 3) return {};
  return StrFormat(SJ(u8"JV-Link Ver %1d.%1d.%1d がインストールされています").c_str(), StrToIntZ(version.substr(0, 2)),
                   StrToIntZ(version.substr(2, 1)), StrToIntZ(version.substr(3, 1)));
}

void SetJvLinkEnv(const std::function<bool(std::string& folder)>& chooseFolder, SettingsWork* w) {
  IntakeState& in = Intake();
  if (!in.JvLinkRecognised) {
    in.ShowJvLinkMissing();
    return;
  }
  JvLink& link = in.jvLink();
  auto* local = dynamic_cast<LocalJvLink*>(&link);
  if (local != nullptr) {
    // The callback holds references to this call's parameters and locals, so it is set just for
    // SetUIProperties and removed right after it.
    local->ChooseRoot = [&](std::filesystem::path& root) {
      std::string folder = PathToSjis(root);
      // Refusing an empty folder also keeps back() on the next line defined.
      if (!chooseFolder || !chooseFolder(folder) || folder.empty()) return false;
      if (folder.back() != '/') folder += '/';
      root = SjisToPath(folder);
      // The folder the program names to JV-Link at every start.
      in.JvDataDir = folder;
      if (w != nullptr) w->Folders.JvDataDir = folder;
      return true;
    };
  }
  const int result = link.SetUIProperties();
  if (local != nullptr) local->ChooseRoot = nullptr;
  if (result != 0) in.messenger().Show(SJ(u8"JVLink セットアップエラー:") + std::to_string(result), MessageKind::kError);
}

std::string HanroText(int value, bool time) {
  // The two-digit minimum leaves a digit before the point: the lap 5 is formatted as " 05" and
  // becomes " 0.5".
  const std::string digits = StrFormat(time ? "%4.2d" : "%3.2d", value);
  return digits.substr(0, digits.size() - 1) + '.' + digits.back();
}

// The inverse of HanroText: " 58.0" becomes "580" and then 580. Text without a point counts as
// tenths too, so "58" gives 58, which is 5.8 seconds.
int HanroValue(std::string_view text) {
  std::string digits;
  for (const char c : text) {
    if (c != '.' && c != ' ') digits += c;
  }
  return StrToIntZ(digits);
}

void ApplyHanroPreset(HanroWork& w, HanroPreset preset) {
  const Preset& p = kPresets[static_cast<int>(preset)];
  w.Miho = p.miho;
  w.Ritto = p.ritto;
}

std::unique_ptr<SetEnvPageCore> MakeJvPagesCore() { return std::make_unique<JvPagesCore>(); }

}  // namespace zelq
