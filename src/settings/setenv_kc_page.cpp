/*
 * Converts and labels the jockey and trainer colours and stores the page's values at two points of
 * the apply. Edits stay in the working copy until ApplyKCMasterOptions and ApplyKCColours compare
 * it with the stored settings, and each does its costly follow-up work, a master rebuild or a
 * broadcast, only on a real difference. KCMasterOptionChangeAllowed guards the two master options
 * earlier, at the click.
 */
#include "settings/setenv_kc_page.h"

#include <charconv>

#include "app/tvlm.h"
#include "foundation/form_broadcast.h"
#include "foundation/settings_sections.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "settings/setenv_model.h"

namespace zelq {

// The reference points into the working copy, so a caller can set the colour through it. kUnknown
// leaves the switch and ends at the last return.
int& AffiliationColor(SettingsWork& w, KCAffiliation a) {
  MainWindowSettings& m = w.MainWindow;
  switch (a) {
    case KCAffiliation::kMiho: return m.KCMihoFColor;
    case KCAffiliation::kRitto: return m.KCRittoFColor;
    case KCAffiliation::kOther: return m.KCOtherFColor;
    case KCAffiliation::kUnknown: break;
  }
  return m.KCUnknownFColor;
}

int KCTypeInitialColor(int type) {
  // Types count from 1, while the row and label functions take an index from 0. A type outside 1
  // to 12 gives 0.
  return type >= 1 && type <= kKCTypeCount ? kKCCheckColorDefaults[static_cast<size_t>(type)] : 0;
}

int ParseColorCode(std::string_view text) {
  const std::string_view t = TrimView(text);
  unsigned value = 0;
  const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value, 16);
  // The whole trimmed text must be consumed: "0000FF" gives 255, but "12G" stops at the G and
  // gives 0, as do empty text and a number too large for unsigned.
  if (t.empty() || ec != std::errc() || end != t.data() + t.size()) return 0;
  return static_cast<int>(value);
}

std::string ColorCodeText(int color) { return StrFormat("%6.6x", color); }
std::string ColorHintText(int color) { return StrFormat("$%6.6x", color); }

std::string KCTypeRowText(int index, bool selected) {
  return std::string(selected ? "→" : "　") + StrFormat(" Type [%2.2d] ", index + 1);
}

std::string KCTypeLabel(int index) {
  if (index < 0) return "Typeを指定して下さい";
  return StrFormat("Type [%2.2d]", index + 1) + "の背景色";
}

bool KCMasterOptionChangeAllowed(TVLM& v, int flag, bool on) {
  // Returning to the stored value is allowed even while screens are open, so a change can be taken
  // back.
  if (v.MainWindow.WindowFlag.IsOn(flag) == on) return true;
  if (v.shellWindow().OpenChildCount() == 0) return true;
  v.messenger().Show(SJ(u8"他の画面を全て閉じてから変更して下さい"), MessageKind::kWarning);
  return false;
}

void ApplyKCMasterOptions(SetEnvModel& m) {
  TVLM& v = m.vlm();
  FlagString& typed = m.work().MainWindow.WindowFlag;
  FlagString& stored = v.MainWindow.WindowFlag;
  const bool baseChanged = typed.At(kKCBaseDataFlag) != stored.At(kKCBaseDataFlag);
  const bool initialChanged = typed.At(kKisiInitialFlag) != stored.At(kKisiInitialFlag);
  if (!baseChanged && !initialChanged) return;
  // RunKCMasterWork is told only the kind of work, not the new options, so they are stored before
  // it runs.
  stored.Set(kKCBaseDataFlag, typed.At(kKCBaseDataFlag));
  stored.Set(kKisiInitialFlag, typed.At(kKisiInitialFlag));
  // Rebuilt masters carry the new initials too: one OK rebuilds each master once.
  using W = SetEnvModel::KCMasterWork;
  m.ShowBusy(SJ(u8"騎手インデックスファイル再構築中"));
  if (baseChanged) {
    m.RunKCMasterWork(W::kRebuildJockeys);
    m.ShowBusy(SJ(u8"調教師インデックスファイル再構築中"));
    m.RunKCMasterWork(W::kRebuildTrainers);
  } else {
    // A change of the initials alone reads the jockeys again and leaves the trainers as they are.
    m.RunKCMasterWork(W::kReloadJockeys);
  }
  m.ShowBusy({});
}

void ApplyKCColours(SetEnvModel& m) {
  MainWindowSettings& typed = m.work().MainWindow;
  MainWindowSettings& stored = m.vlm().MainWindow;
  bool changed = false;
  if (typed.KCMihoFColor != stored.KCMihoFColor || typed.KCRittoFColor != stored.KCRittoFColor ||
      typed.KCOtherFColor != stored.KCOtherFColor || typed.KCUnknownFColor != stored.KCUnknownFColor) {
    stored.KCMihoFColor = typed.KCMihoFColor;
    stored.KCRittoFColor = typed.KCRittoFColor;
    stored.KCOtherFColor = typed.KCOtherFColor;
    stored.KCUnknownFColor = typed.KCUnknownFColor;
    changed = true;
  }
  for (int n = 1; n <= kKCTypeCount; ++n) {
    if (typed.KCCheckColor[n] == stored.KCCheckColor[n]) continue;
    stored.KCCheckColor[n] = typed.KCCheckColor[n];
    changed = true;
  }
  // The flag gathers both colour groups, so several changed colours still send one message.
  if (changed) BroadcastFormMessage(kRefreshKCCheck, 0);
}

}  // namespace zelq
