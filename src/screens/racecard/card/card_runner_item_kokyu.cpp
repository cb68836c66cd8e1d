/*
 * Decides whether a runner counts as demoted by first ruling out races and horses that cannot
 * qualify, then walking its past runs. The cheap tests on settings, class, earned money, date and
 * age come first, because the walk may have to load runs. The walk depends on the newest run
 * coming first: the first run from before the cut-off settles the answer as true, and a
 * disqualifying result met earlier settles it as false. Loaded runs stay in the card's rows.
 */
#include "screens/racecard/card/card_runner_item_kokyu.h"

#include "app/tvlm.h"
#include "foundation/horse_ages.h"
#include "foundation/meeting_season.h"
#include "foundation/year_window.h"
#include "screens/racecard/card/card_past_run_items.h"
#include "screens/racecard/card/card_race_card.h"
#include "store/os_ud.h"

namespace zelq {
namespace {

constexpr int kNoDemotionCheck = 96;  // [MAIN_WINDOW] WindowFlag

// Earned money (thousands of yen) that fits the race's class k.
bool MoneyFitsClass(int k, int m) {
  // Lower bounds are exclusive and upper bounds inclusive, so 5000 fits class 20 and 5001 fits
  // class 40. Other classes accept the whole range above 2500 up to 16000.
  if (m <= 2500 || m > 16000) return false;
  if (k == 20) return m <= 5000;
  if (k == 40) return m > 5000 && m <= 10000;
  if (k == 64) return m > 10000 && m <= 16000;
  return true;
}

}  // namespace

bool IsKokyuUma(RaceCard& card, int n) {
  if (n < 1 || n > static_cast<int>(card.runners.size())) return false;
  if (Shared().MainWindow.WindowFlag.IsOn(kNoDemotionCheck)) return false;
  const Denma& h = card.header;
  // The mask drops the two low bits, so codes 20 to 23 all count as 20.
  const int k = h.classCode & 0xFC;
  if (k < 20 || k >= 128) return false;
  O_UD& r = card.runners[static_cast<size_t>(n - 1)];
  const int m = r.OUShutoku;
  if (!MoneyFitsClass(k, m)) return false;
  const std::string date8 = FullYearStr(h.year) + h.month + h.dayOfMonth;
  if (date8.substr(0, 6) < "200606") return false;
  const std::string_view key = r.OUIndex.UXCode.view();
  const int age = UmaAgeAtYear(key, h.year);
  if (age == 4) {
    if (MeetingSeason(card.raceKey, h.month + h.dayOfMonth) < 2) return false;
  } else if (age == 5) {
    if (h.month > "03") return false;
  } else {
    return false;
  }
  if (m == 4500 && k < 40) return true;
  // A horse without a past run has not run since its earnings were halved
  // either, but nothing shows a demotion: it does not count.
  bool walked = false;
  for (OS_UD& run : r.OURuns) {
    if (IsEndEntry(run)) break;
    // Entries without a real run are passed over and do not set walked, so a horse that has only
    // such entries ends with false.
    if (run.OSStatus >= kRunNoRunFirst) continue;
    walked = true;
    // Loading has to come before the year, month and result are read below.
    if (run.OSStatus == kRunNotLoaded || run.OSStatus == kRunReload) EnsureRunLoaded(card, r, run);
    const int b = UmaAgeAtYear(key, run.OSYear.view());
    const std::string month = run.OSMonth.str();
    if (b == 2 || b == 3) return true;
    if (b == 4) {
      if (month < "06") return true;
      // June is split by meeting: a run in season 1 is still before the cut-off, while later ones
      // go on to the result test.
      if (month == "06" && MeetingSeason(RunRaceKey(run), month + run.OSDay.str()) < 2) return true;
    } else if (b == 5) {
      if (month > "03") return false;
    } else {
      return false;
    }
    // Reached only by runs after the cut-off. Such a result ends the walk with false, whatever
    // older runs would show.
    if (run.OSKakutei == 1 || (run.OSKakutei == 2 && run.OSClass >= 144)) return false;
  }
  return walked;
}

}  // namespace zelq
