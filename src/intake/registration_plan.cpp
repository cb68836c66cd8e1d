/*
 * Turns a request into the ordered list of specs to open. A rebuild takes its from-time and
 * checked kinds straight from the request; the other known modes start from a fixed table, drop
 * the kinds switched off in the settings and work out one from-time. The run ties its resume note
 * to the first entry's from-time, so all entries of a plan have to share it.
 */
#include "intake/registration_plan.h"

#include "foundation/date_math.h"
#include "foundation/number_parse.h"
#include "foundation/str_format.h"
#include "intake/intake_kinds.h"
#include "intake/intake_state.h"

namespace zelq {

namespace {

// Stored data specs of the full runs, with the kinds each carries.
struct SpecKinds {
  const char* spec;
  std::vector<std::string> kinds;
};

const std::vector<SpecKinds>& FullRunSpecs() {
  static const std::vector<SpecKinds> specs = {
      {"TOKU", {"TK"}},
      {"RACE", {"RA", "SE", "HR", "H1", "H6", "O1", "O2", "O3", "O4", "O5", "O6", "WF", "JG"}},
      {"DIFF", {"UM", "KS", "CH", "BR", "BN", "RC", "RA", "SE"}},
      {"BLOD", {"HN", "SK", "BT"}},
      {"SLOP", {"HC"}},
      {"YSCH", {"YS"}},
      {"HOSE", {"HS"}},
      {"HOYU", {"HY"}},
      {"COMM", {"CS"}},
      {"MING", {"DM", "TM"}},
  };
  return specs;
}

const std::vector<SpecKinds>& WeeklySpecs() {
  static const std::vector<SpecKinds> specs = {
      {"TOKU", {"TK"}},
      {"RACE", {"RA", "SE", "HR", "H1", "H6", "O1", "O2", "O3", "O4", "O5", "O6", "WF", "JG"}},
      {"TCOV", {"UM", "CH", "BR", "BN", "RC", "RA", "SE"}},
      {"RCOV", {"UM", "KS", "CH", "BR", "BN", "RC", "RA", "SE"}},
  };
  return specs;
}

bool LeftOut(const IntakeState& vlm, const std::string& kind) {
  const IntakeKind* k = FindIntakeKind(kind);
  return k && k->skipFlag > 0 && vlm.Entd.WindowFlag.IsOn(k->skipFlag);
}

std::string FullRunFromTime(const RegistrationRequest& request, const IntakeState& vlm) {
  switch (request.mode) {
    case kRegSetup: return kSetupFromTime;
    case kRegSetupRecent: {
      // With CurYear 2024 this gives "20090101000000".
      return std::to_string(vlm.CurYear - 15) + "0101000000";
    }
    default: {
      const std::string& kept = vlm.JvLink.FromDate;
      // An unusable kept time is replaced only in the plan; the setting itself stays as it is
      // until the run's own check repairs it.
      return IsUsableFromTime(kept, vlm.clock().Now()) ? kept : kSetupFromTime;
    }
  }
}

}  // namespace

bool IsUsableFromTime(std::string_view t, const DateTime& now) {
  // Length and digits come first: the fixed positions cut out below count on 14 digits.
  if (t.size() != 14 || t.find_first_not_of("0123456789") != std::string_view::npos) return false;
  const auto at = [&](size_t i, size_t n) { return StrToIntZ(t.substr(i, n)); };
  if (!IsRealDate(at(0, 4), at(4, 2), at(6, 2)) || at(8, 2) > 23 || at(10, 2) > 59 ||
      at(12, 2) > 59) {
    return false;
  }
  const std::string present = StrFormat("%04d%02d%02d%02d%02d%02d", now.year, now.month, now.day,
                                        now.hour, now.minute, now.second);
  // Both texts are 14 digits padded with zeros, so comparing them as text compares the times; the
  // present second itself still passes.
  return t <= present;
}

bool IsRebuildMode(int mode) {
  return mode == kRegRebuild || mode == kRegRebuildNormal || mode == kRegRebuildAsk;
}

bool KeepsFromTime(int mode) {
  return mode == kRegDifferential || mode == kRegSetup || mode == kRegSetupRecent;
}

int RegistrationOption(int mode) {
  switch (mode) {
    case kRegDifferential: return 1;
    case kRegWeekly: return 2;
    case kRegSetup:
    case kRegSetupRecent: return 3;
    case kRegRebuild:
    case kRegRebuildAsk: return 4;
    case kRegRebuildNormal: return 1;
    default: return 0;
  }
}

std::vector<SpecPlan> PlanRegistration(const RegistrationRequest& request, const IntakeState& vlm) {
  std::vector<SpecPlan> plan;
  // Has to come before the tables: an unknown mode would otherwise get the full-run specs.
  if (RegistrationOption(request.mode) == 0) return plan;
  if (IsRebuildMode(request.mode)) {
    const std::string& from = request.fromTime;
    // The kinds are named in each rebuild entry because the run deletes the stored files of just
    // the listed kinds before reading.
    if (request.win5) plan.push_back({"RACE", from, {"WF"}});
    if (request.kettoText) plan.push_back({"BLOD", from, {"BT"}});
    if (request.sale) plan.push_back({"HOSE", from, {"HS"}});
    return plan;
  }
  const std::string from = FullRunFromTime(request, vlm);
  for (const SpecKinds& s : request.mode == kRegWeekly ? WeeklySpecs() : FullRunSpecs()) {
    std::vector<std::string> kinds;
    for (const std::string& k : s.kinds) {
      if (!LeftOut(vlm, k)) kinds.push_back(k);
    }
    // This test must precede the clearing below, after which an empty list means every kind. With
    // KS left out, DIFF lists 7 of its 8 kinds; with TK left out, TOKU is not opened.
    if (kinds.empty()) continue;
    // Every kind taken: no list, so that kinds the service adds later are
    // still offered to the writers.
    if (kinds.size() == s.kinds.size()) kinds.clear();
    plan.push_back({s.spec, from, std::move(kinds)});
  }
  return plan;
}

}  // namespace zelq
