#include "intake/registration_plan.h"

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
      return std::to_string(vlm.CurYear - 15) + "0101000000";
    }
    default: {
      const std::string& kept = vlm.JvLink.FromDate;
      const bool valid = kept.size() == 14 && kept.find_first_not_of("0123456789") == std::string::npos;
      return valid ? kept : kSetupFromTime;
    }
  }
}

}  // namespace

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
  if (RegistrationOption(request.mode) == 0) return plan;
  if (IsRebuildMode(request.mode)) {
    const std::string& from = request.fromTime;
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
    if (kinds.empty()) continue;
    // Every kind taken: no list, so that kinds the service adds later are
    // still offered to the writers.
    if (kinds.size() == s.kinds.size()) kinds.clear();
    plan.push_back({s.spec, from, std::move(kinds)});
  }
  return plan;
}

}  // namespace zelq
