/*
 * Decides the background colours for a runner's name, sire and owner, and picks out jockeys and
 * names that need special drawing. Each colour function takes the normal background and hands it
 * back when no check colour applies, so callers can use the result directly.
 */
#include "screens/racecard/card/card_runner_check_colors.h"

#include <string>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "store/kc_record.h"
#include "store/o_ud.h"
#include "userdata/check_horses.h"
#include "userdata/check_lists_names.h"
#include "userdata/check_lists_state.h"

namespace zelq {
namespace {

// Blue is the high byte and red the low one: blue 255, green 255, red 128.
constexpr Color kCheckNamePaleAqua = 0xFFFF80;
// MAIN_WINDOW WindowFlag character: check horses' names on pale aqua.
constexpr int kCheckHorseNameBackFlag = 25;

}  // namespace

Color CheckHorseNameBack(const O_UD& runner, Color back) {
  return CheckHorseKeyBack(runner.OUIndex.UXCode.view(), back);
}

bool IsMarkedFlaggedJockey(const KCRecord& jockey) {
  return Shared().DeveloperMode && (jockey.KCFlags & kKCFlagFemale) != 0;
}

Color CheckHorseKeyBack(std::string_view horseKey, Color back) {
  if (!Shared().MainWindow.WindowFlag.IsOn(kCheckHorseNameBackFlag)) return back;
  // FindCheckHorse gives a negative number for a horse that is not listed; 0 is a hit.
  return CheckHorses().FindCheckHorse(horseKey) >= 0 ? kCheckNamePaleAqua : back;
}

std::string_view AdditionalNameText(const O_UD& runner) { return TrimBlanks(runner.OUBamei2.view()); }

bool HasAdditionalName(const O_UD& runner) { return !AdditionalNameText(runner).empty(); }

Color CheckSireBack(std::string_view sire, Color back) {
  const std::string name(TrimBlanks(sire));
  // A blank sire keeps its background without a lookup.
  return name.empty() ? back : CheckKettoColorOr(name, static_cast<int>(back));
}

Color CheckOwnerBack(std::string_view owner, Color back) {
  return CheckOwnerColorOr(std::string(TrimBlanks(owner)), static_cast<int>(back));
}

}  // namespace zelq
