#include "intake/registration_plan.h"

#include <gtest/gtest.h>

#include "app/tvlm.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

using test::VlmTest;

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

TEST_F(VlmTest, RebuildsOpenOnlyTheCheckedKinds) {
  TVLM& v = env_.vlm();
  EXPECT_EQ(RegistrationOption(kRegRebuild), 4);
  EXPECT_EQ(RegistrationOption(kRegRebuildNormal), 1);
  EXPECT_EQ(RegistrationOption(kRegRebuildAsk), 4);
  RegistrationRequest r;
  r.mode = kRegRebuild;
  r.fromTime = kWin5FromTime;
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
  EXPECT_EQ(Specs(plan), "TOKU RACE DIFF BLOD YSCH COMM MING ");
  EXPECT_EQ(plan[3].kinds, std::vector<std::string>{"HN"});
}

}  // namespace
}  // namespace zelq
