/*
 * Checks which JV-Link data specs a registration request opens, in which order, from which time
 * and narrowed to which record kinds. No data is read here: each test sets the kept from-time or
 * the window flags on the fixture's TVLM, hands it to PlanRegistration with a request and compares
 * the returned SpecPlan entries. Both settings are taken from the TVLM, so they must be set before
 * the call. An empty plan means that the request opens nothing.
 */
#include "intake/registration_plan.h"

#include <gtest/gtest.h>

#include "app/tvlm.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

using test::VlmTest;

// Each name is followed by a space, the last one too, so expected strings end in a space;
// comparing them checks the order of the specs as well as the selection.
std::string Specs(const std::vector<SpecPlan>& plan) {
  std::string s;
  for (const SpecPlan& p : plan) s += p.spec + " ";
  return s;
}

TEST_F(VlmTest, ModesOpenTheirSpecsWithTheirOptionAndFromTime) {
  TVLM& v = env_.vlm();
  v.JvLink.FromDate = "20240301120000";
  struct Case {
    int mode, option;
    const char* specs;
    const char* from;
  } cases[] = {
      {kRegDifferential, 1, "TOKU RACE DIFF BLOD SLOP YSCH HOSE HOYU COMM MING ", "20240301120000"},
      {kRegWeekly, 2, "TOKU RACE TCOV RCOV ", "20240301120000"},
      {kRegSetup, 3, "TOKU RACE DIFF BLOD SLOP YSCH HOSE HOYU COMM MING ", "19860101000000"},
      {kRegSetupRecent, 3, "TOKU RACE DIFF BLOD SLOP YSCH HOSE HOYU COMM MING ", "20090101000000"},
  };
  // The kept from-time is the same for all four cases, yet the two setup modes start from fixed
  // times of their own.
  for (const Case& c : cases) {
    RegistrationRequest r;
    r.mode = c.mode;
    const std::vector<SpecPlan> plan = PlanRegistration(r, v);
    EXPECT_EQ(RegistrationOption(c.mode), c.option) << c.mode;
    EXPECT_EQ(Specs(plan), c.specs) << c.mode;
    ASSERT_FALSE(plan.empty());
    EXPECT_EQ(plan[0].fromTime, c.from) << c.mode;
    EXPECT_TRUE(plan[0].kinds.empty()) << c.mode;
  }
  v.JvLink.FromDate = "";
  RegistrationRequest r;
  EXPECT_EQ(PlanRegistration(r, v)[0].fromTime, kSetupFromTime);
  r.mode = 9;
  EXPECT_TRUE(PlanRegistration(r, v).empty());
}

// Tests run on 2024-06-01 10:00:00.
TEST_F(VlmTest, AKeptFromTimeIsOpenedOnlyWhenItIsARealTimeNotAfterNow) {
  TVLM& v = env_.vlm();
  const struct {
    const char* kept;
    bool usable;
  } cases[] = {
      {"20240301120000", true},
      {"20240601100000", true},   // now
      {"20240601100001", false},  // a second later
      {"20991231235959", false},
      {"99999999999999", false},
      {"20240230000000", false},  // 30 February
      {"20230229000000", false},  // not a leap year
      {"20240229000000", true},
      {"20240301240000", false},
      {"20240301126000", false},
      {"20240301120060", false},
      {"2024030112000", false},
      {"2024030112000x", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsUsableFromTime(c.kept, v.clock().Now()), c.usable) << c.kept;
    v.JvLink.FromDate = c.kept;
    RegistrationRequest r;
    EXPECT_EQ(PlanRegistration(r, v)[0].fromTime, c.usable ? c.kept : kSetupFromTime) << c.kept;
  }
}

TEST_F(VlmTest, RebuildsOpenOnlyTheCheckedKinds) {
  TVLM& v = env_.vlm();
  EXPECT_EQ(RegistrationOption(kRegRebuild), 4);
  EXPECT_EQ(RegistrationOption(kRegRebuildNormal), 1);
  EXPECT_EQ(RegistrationOption(kRegRebuildAsk), 4);
  RegistrationRequest r;
  r.mode = kRegRebuild;
  r.fromTime = kWin5FromTime;
  // A from-time alone plans nothing: a rebuild needs at least one checked kind.
  EXPECT_TRUE(PlanRegistration(r, v).empty());
  r.win5 = r.sale = true;
  const std::vector<SpecPlan> plan = PlanRegistration(r, v);
  ASSERT_EQ(plan.size(), 2u);
  EXPECT_EQ(plan[0].spec, "RACE");
  EXPECT_EQ(plan[0].kinds, std::vector<std::string>{"WF"});
  EXPECT_EQ(plan[0].fromTime, "20110424000000");
  EXPECT_EQ(plan[1].spec, "HOSE");
  EXPECT_EQ(plan[1].kinds, std::vector<std::string>{"HS"});
}

TEST_F(VlmTest, SkipSwitchesNarrowOrDropSpecs) {
  TVLM& v = env_.vlm();
  for (int flag : {5, 6, 12, 13, 16}) v.Entd.WindowFlag.SetOn(flag, true);
  RegistrationRequest r;
  const std::vector<SpecPlan> plan = PlanRegistration(r, v);
  // Against the full list of ten specs, SLOP, HOSE and HOYU are dropped, while BLOD, at index 3,
  // stays and is narrowed to HN.
  EXPECT_EQ(Specs(plan), "TOKU RACE DIFF BLOD YSCH COMM MING ");
  EXPECT_EQ(plan[3].kinds, std::vector<std::string>{"HN"});
}

}  // namespace
}  // namespace zelq
