#include "store/horse_row_checks.h"

#include <string>

#include "foundation/blank_text.h"
#include "foundation/horse_codes.h"
#include "foundation/year_window.h"

namespace zelq {
namespace {

// The latest run when the horse was decoded and that run is a real run
// before the race day; nullptr otherwise.
const OS_UD* LatestRunBefore(const O_UD& horse, std::string_view raceDate6) {
  if (horse.OURuns.empty() || !horse.OUDecoded) return nullptr;
  const OS_UD& latest = horse.OURuns.front();
  if (latest.OSStatus > kRunNoRunFirst) return nullptr;
  if (!(RunDate8(latest) < Date6To8(raceDate6))) return nullptr;
  return &latest;
}

// Names compared in four two-byte pairs: three equal pairs or more are the
// same person written a little differently.
bool NamesDiffer(std::string_view a, std::string_view b) {
  auto pair = [](std::string_view s, size_t i) { return i < s.size() ? s.substr(i, 2) : ""; };
  int equal = 0;
  for (size_t i = 0; i < 8; i += 2) {
    if (pair(a, i) == pair(b, i)) ++equal;
  }
  return equal < 3;
}

bool PersonChanged(const KCRecord& now, const KCRecord& before, bool namesMustDiffer) {
  if (now.KCCode == before.KCCode || now.KCCode <= 0) return false;
  const bool namesDiffer = now.KCName.view() != before.KCName.view();
  if (namesMustDiffer ? !namesDiffer : (!namesDiffer && before.KCCode <= 0)) return false;
  return before.KCCode > 0 || NamesDiffer(now.KCName, before.KCName);
}

}  // namespace

void SetUmaNameMark(O_UD& horse) {
  const unsigned char first =
      horse.OUFName.empty() ? 0 : static_cast<unsigned char>(horse.OUFName[0]);
  if (IsForeignBredSymbol(horse.OUUmaKigo)) {
    horse.OUMark = '$';
  } else if (first >= 0x41 && first <= 0x7A) {
    horse.OUMark = '*';
  } else {
    horse.OUMark = ' ';
  }
}

bool IsJockeyChanged(const O_UD& horse, std::string_view raceDate6) {
  const OS_UD* latest = LatestRunBefore(horse, raceDate6);
  return latest != nullptr && PersonChanged(horse.OUKisi, latest->OSKisi, false);
}

bool IsTrainerChanged(const O_UD& horse, std::string_view raceDate6) {
  const OS_UD* latest = LatestRunBefore(horse, raceDate6);
  if (latest == nullptr) return false;
  // A run without a trainer code must at least name one.
  if (latest->OSChok.KCCode <= 0 && StripSpaces(latest->OSChok.KCName, 10).empty()) {
    return false;
  }
  return PersonChanged(horse.OUChok, latest->OSChok, true);
}

bool IsNewlyGelded(const O_UD& horse, std::string_view raceDate6) {
  const OS_UD* latest = LatestRunBefore(horse, raceDate6);
  return latest != nullptr && horse.OUSex == 3 && latest->OSSexCD != horse.OUSex;
}

}  // namespace zelq
