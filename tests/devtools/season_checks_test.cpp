#include "devtools/season_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "devtools/jv_layout.h"
#include "devtools/season_span.h"

namespace zelq::devtools {
namespace {

std::string Problems(const SeasonRuleCheck& c) {
  std::string text;
  for (const std::string& p : c.problems()) text += p + "\n";
  return text;
}

bool HasProblem(const SeasonRuleCheck& c, std::string_view part) {
  return std::any_of(c.problems().begin(), c.problems().end(),
                     [&](const std::string& p) { return p.find(part) != std::string::npos; });
}

// Writes a number into field `name` (element i) of the first record of a
// kind whose field `keyName` holds `key`.
void Rewrite(GeneratedSeason& s, std::string_view kind, std::string_view keyName,
             std::string_view key, std::string_view name, int64_t value, int i = 0) {
  const JvLayout* l = FindJvLayout(kind);
  const JvField* k = l->Find(keyName);
  const JvField* f = l->Find(name);
  ASSERT_TRUE(k && f);
  for (JvDataFile& file : s.files) {
    if (file.kind != kind) continue;
    for (size_t at = 0; at < file.records.size(); at += static_cast<size_t>(l->length)) {
      if (std::string_view(file.records)
              .substr(at + static_cast<size_t>(k->Offset()), key.size()) != key)
        continue;
      std::string digits = std::to_string(value);
      digits.insert(0, static_cast<size_t>(f->len) - digits.size(), '0');
      file.records.replace(at + static_cast<size_t>(f->Offset(i)), digits.size(), digits);
      return;
    }
  }
  ADD_FAILURE() << "no " << kind << " record of " << key;
}

// Small seasons from before the small-field rules of 2005 to after the
// trifecta extension of 2008 and the first WIN5 days of 2012: every payout
// is one the program sells, every bet type it sells is paid, each WIN5
// pays the legs' winners and hands its carry-over on.
TEST(SeasonRuleCheckTest, ASmallSpanKeepsTheSaleRules) {
  SeasonSpan span(1995, 2013, {.seed = 7, .small = true});
  SeasonRuleCheck check;
  GeneratedSeason s;
  while (span.Next(&s)) check.Add(s);
  EXPECT_EQ(check.problemCount(), 0) << Problems(check);
  // Both sides of each rule are in the span.
  const auto paid = [&](const char* bet) {
    return check.paid().count(bet) ? check.paid().at(bet) : 0;
  };
  EXPECT_GT(check.races(), 0);
  EXPECT_EQ(paid("Tansyo"), check.races());
  for (const char* bet : {"Wakuren", "Umaren", "Wide", "Umatan"}) {
    EXPECT_GT(paid(bet), 0) << bet;
    EXPECT_LT(paid(bet), check.races()) << bet;
  }
  EXPECT_GT(paid("Sanrentan"), 0);
  EXPECT_LT(paid("Sanrentan"), paid("Umatan"));
  EXPECT_GT(check.win5Days(), 0);
}

// A full season: a WIN5 on every Sunday, through the change of the payout
// cap in June 2014.
TEST(SeasonRuleCheckTest, AFullSeasonHoldsAWin5OnEverySunday) {
  SeasonRuleCheck check;
  check.Add(GenerateSeason(2014, {.seed = 7}));
  EXPECT_EQ(check.problemCount(), 0) << Problems(check);
  EXPECT_EQ(check.win5Days(), 52);
}

// The check finds what breaks the rules: a trifecta paid on race 1 in
// 2006, a WIN5 that pays another combination, another carry-over or none
// at all.
TEST(SeasonRuleCheckTest, BrokenRulesAreFound) {
  SeasonRuleCheck clean;
  const GeneratedSeason season2006 = GenerateSeason(2006, {.seed = 3, .small = true});
  clean.Add(season2006);
  ASSERT_EQ(clean.problemCount(), 0) << Problems(clean);
  GeneratedSeason trifecta = season2006;
  Rewrite(trifecta, "HR", "MonthDay", "0107", "PaySanrentanKumi", 10203);
  SeasonRuleCheck c1;
  c1.Add(trifecta);
  EXPECT_TRUE(HasProblem(c1, "Sanrentan")) << Problems(c1);

  const GeneratedSeason season2024 = GenerateSeason(2024, {.seed = 3, .small = true});
  SeasonRuleCheck c0;
  c0.Add(season2024);
  ASSERT_EQ(c0.problemCount(), 0) << Problems(c0);
  ASSERT_EQ(c0.win5Days(), 2);
  struct Case {
    const char* field;
    int64_t value;
    const char* found;
  } cases[] = {
      {"PayKumiban", 0, "combination"},
      {"COShoki", 123456, "carry-over"},
      {"YukoHyo", 999999999, "alive"},
  };
  for (const Case& c : cases) {
    GeneratedSeason broken = season2024;
    Rewrite(broken, "WF", "MonthDay", "0114", c.field, c.value,
            c.field == std::string("YukoHyo") ? 2 : 0);
    SeasonRuleCheck check;
    check.Add(broken);
    EXPECT_TRUE(HasProblem(check, c.found)) << c.field << "\n" << Problems(check);
  }
  GeneratedSeason missing = season2024;
  std::erase_if(missing.files, [](const JvDataFile& f) { return f.name == "WF20240107"; });
  SeasonRuleCheck c2;
  c2.Add(missing);
  EXPECT_TRUE(HasProblem(c2, "20240107: WIN5 record missing")) << Problems(c2);
}

}  // namespace
}  // namespace zelq::devtools
