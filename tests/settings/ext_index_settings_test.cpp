// The external-index definitions as the definition dialog reads and writes
// a line, the page's list edits, and page 17's load and apply: numbers that
// name no definition go back to 0, and the list and the screens' choices
// reach the program only by OK.

#include "settings/ext_index_settings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/sjis_literal.h"
#include "screens/results/race/results_settings.h"
#include "settings/setenv_model.h"
#include "support/test_vlm.h"
#include "userdata/marks_state.h"

namespace zelq {
namespace {

using Def = ExternalIndexDefinition;

TEST(ExtIndexDefinitionTest, LinesOpenFieldByFieldAndAreStoredWhole) {
  struct Case {
    std::string line;
    Def expected;
    std::string stored;
  };
  const Case cases[] = {
      {"Speed,/data/idx/%RK%.csv,2,0,1,3,2",
       {"Speed", "/data/idx/%RK%.csv", 2, 0, 1, 3, 2},
       "Speed,/data/idx/%RK%.csv,2,0,1,3,2"},
      // Four fields: the rest take the first items, and OK stores seven.
      {"Speed,/d/x.csv,1,1", {"Speed", "/d/x.csv", 1, 1, 0, 0, 0}, "Speed,/d/x.csv,1,1,0,0,0"},
      // Blanks around fields go; a blank, comma or quote inside is quoted.
      {"\" My index \",\"/my data/a,b.csv\",0,0,0,0,0",
       {"My index", "/my data/a,b.csv", 0, 0, 0, 0, 0},
       "\"My index\",\"/my data/a,b.csv\",0,0,0,0,0"},
      {"\"A\"\"B\",,0,0,0,0,0", {"A\"B", "", 0, 0, 0, 0, 0}, "\"A\"\"B\",,0,0,0,0,0"},
      // A choice outside its items, or not a number, keeps the first item.
      {"X,p,4,2,x,-1,3", {"X", "p", 0, 0, 0, 0, 0}, "X,p,0,0,0,0,0"},
      {"", {}, ",,0,0,0,0,0"},
  };
  for (const Case& c : cases) {
    const Def d = ParseExternalIndexDefinition(c.line);
    EXPECT_EQ(d, c.expected) << c.line;
    EXPECT_EQ(ExternalIndexDefinitionLine(d), c.stored) << c.line;
    EXPECT_EQ(ParseExternalIndexDefinition(c.stored), c.expected) << c.line;
  }
  // Content "指数+順位" keeps its rank order in the line.
  EXPECT_EQ(ExternalIndexDefinitionLine({"N", "p", 0, 1, 0, 0, 2}), "N,p,0,1,0,0,2");
  EXPECT_EQ(DeleteExtIndexQuestion("Speed,p,0,0,0,0,0"),
            SJ(u8"　【Speed】　の指定を削除しますか？"));
}

TEST(ExtIndexDefinitionTest, TheListEdits) {
  std::vector<std::string> list;
  EXPECT_EQ(AppendExtIndex(list, ""), -1);
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(AppendExtIndex(list, "A,a,0,0,0,0,0"), 0);
  EXPECT_EQ(AppendExtIndex(list, "B,b,0,0,0,0,0"), 1);
  EXPECT_EQ(AppendExtIndex(list, "C,c,0,0,0,0,0"), 2);
  EXPECT_EQ(MoveExtIndex(list, 0, -1), 0);  // nothing above the first
  EXPECT_EQ(MoveExtIndex(list, 2, 1), 2);   // nor below the last
  EXPECT_EQ(MoveExtIndex(list, 0, 1), 1);
  EXPECT_EQ(list[0].substr(0, 1) + list[1].substr(0, 1) + list[2].substr(0, 1), "BAC");
  EXPECT_EQ(DeleteExtIndex(list, 2), 1);
  EXPECT_EQ(DeleteExtIndex(list, 0), 0);
  EXPECT_EQ(DeleteExtIndex(list, 0), -1);
  EXPECT_TRUE(list.empty());
}

class ExtIndexPageTest : public test::VlmTest {
 protected:
  TVLM& v() { return env_.vlm(); }
  std::unique_ptr<SetEnvModel> Open() {
    auto m = std::make_unique<SetEnvModel>(v());
    m->LoadSettings();
    return m;
  }
};

TEST_F(ExtIndexPageTest, NumbersBeyondTheListReadZeroWhenTheDialogOpens) {
  Marks().ExtIndexList = {"A,a,0,0,0,0,0", "B,b,0,0,0,0,0", "C,c,0,0,0,0,0"};
  v().DenmaMain.IndexNo = {5, 3, -1, 1};
  ResultsState& results = v().Part<ResultsState>();
  results.IndexNo = {0, 4, 2, 3};
  v().UmaData.IndexNo = {9999, 1, 2, 3};
  auto m = Open();
  EXPECT_EQ(ExtIndexNumbers(*m, 1), (std::array<int, 4>{0, 3, 0, 1}));
  EXPECT_EQ(v().DenmaMain.IndexNo, (std::array<int, 4>{0, 3, 0, 1}));
  EXPECT_EQ(results.IndexNo, (std::array<int, 4>{0, 0, 2, 3}));
  EXPECT_EQ(v().UmaData.IndexNo, (std::array<int, 4>{0, 1, 2, 3}));
  // The reset alone is no change the screens must follow.
  m->ApplySettings();
  EXPECT_FALSE(m->changes().ChangedDisplay);
}

TEST_F(ExtIndexPageTest, TheListAndTheChoicesReachTheProgramByOk) {
  Marks().ExtIndexList = {"A,a,0,0,0,0,0"};
  Marks().ExtIndexSlots[1].index = 0;
  v().DenmaMain.WindowFlag.SetOn(20, false);
  auto m = Open();
  m->work().ExtIndexes.push_back("B,b,0,0,0,0,0");
  ExtIndexNumbers(*m, 1)[0] = 2;
  SetExtIndexSwitch(*m, 1, true);
  EXPECT_TRUE(ExtIndexSwitchOn(*m, 1));
  EXPECT_EQ(Marks().ExtIndexList.size(), 1u);  // a copy until OK
  EXPECT_FALSE(v().DenmaMain.WindowFlag.IsOn(20));
  m->ApplySettings();
  EXPECT_EQ(Marks().ExtIndexList, (std::vector<std::string>{"A,a,0,0,0,0,0", "B,b,0,0,0,0,0"}));
  EXPECT_EQ(v().DenmaMain.IndexNo[0], 2);
  EXPECT_TRUE(v().DenmaMain.WindowFlag.IsOn(20));
  EXPECT_EQ(Marks().ExtIndexSlots[1].index, -1);  // chosen again at next use
  EXPECT_TRUE(m->changes().ChangedDisplay);

  // The results window's switch is its sixth character; the horse data's
  // the fourteenth.
  auto again = Open();
  SetExtIndexSwitch(*again, 0, !ExtIndexSwitchOn(*again, 0));
  SetExtIndexSwitch(*again, 2, !ExtIndexSwitchOn(*again, 2));
  const bool results = again->work().SeisekiWindowFlag.IsOn(6),
             horse = again->work().UmaData.WindowFlag.IsOn(14);
  again->ApplySettings();
  EXPECT_EQ(v().Part<ResultsState>().WindowFlag.IsOn(6), results);
  EXPECT_EQ(v().UmaData.WindowFlag.IsOn(14), horse);
  EXPECT_TRUE(again->changes().ChangedDisplay);
}

}  // namespace
}  // namespace zelq
