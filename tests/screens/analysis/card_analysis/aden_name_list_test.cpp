// The card analysis's horse-name lists: key and name lines, the owner
// text, the read order into the work data, and the moves between marks.
#include <gtest/gtest.h>

#include "foundation/cp932.h"
#include "screens/analysis/card_analysis/aden_name_list.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

std::string NlS(const char* utf8) { return Utf8ToSjis(utf8); }

// Four runners: アイウエオ (19105432), カキクケコ, a ten-character name
// kept by its first nine characters, and サシスセソ.
class CardAnalysisNameListTest : public test::VlmTest {
 protected:
  CardAnalysisNameListTest() {
    const char* names[] = {"アイウエオ", "カキクケコ", "タチツテトナニヌネ", "サシスセソ"};
    const char* keys[] = {"19105432", "19100001", "19100002", "19100003"};
    for (int i = 0; i < 4; ++i) {
      TADen d;
      d.Uma.UXName = NlS(names[i]);
      d.Uma.UXCode = keys[i];
      d.Umaban = static_cast<std::uint8_t>(i + 1);
      a_.Runners.push_back(d);
      a_.Rows.push_back(i);
    }
  }
  std::vector<int> Marked() const {
    std::vector<int> v;
    for (int i = 0; i < a_.RunnerCount(); ++i) {
      if ((a_.Runners[static_cast<size_t>(i)].Mark & 1) != 0) v.push_back(i);
    }
    return v;
  }
  int Read(std::initializer_list<const char*> lines, bool workOrder = false) {
    std::vector<std::string> v;
    for (const char* l : lines) v.push_back(NlS(l));
    return ReadNameList(a_, v, workOrder);
  }
  CardAnalysis a_;
};

TEST_F(CardAnalysisNameListTest, KeysInTheirThreeForms) {
  for (const char* line : {"UX2019105432", "2019105432", "19105432", "  ux2019105432,x"}) {
    EXPECT_EQ(Read({line}), 1) << line;
    EXPECT_EQ(Marked(), std::vector<int>{0}) << line;
  }
  EXPECT_EQ(Read({"; 19105432", "", "19109999"}), 0);
  EXPECT_TRUE(Marked().empty());
}

TEST_F(CardAnalysisNameListTest, NamesAndOwnerTexts) {
  // The first run names nobody; the second does.
  EXPECT_EQ(Read({"ナイウマ　カキクケコ"}), 1);
  EXPECT_EQ(Marked(), std::vector<int>{1});
  // Ten characters compare by the first nine.
  EXPECT_EQ(Read({"タチツテトナニヌネノ"}), 1);
  EXPECT_EQ(Marked(), std::vector<int>{2});
  EXPECT_EQ(Read({"ABC,PO=x"}), 0);
  EXPECT_TRUE(Marked().empty());
  EXPECT_EQ(Read({"アイウエオ , po=山田 ;x"}), 1);
  EXPECT_EQ(a_.Runners[0].Mark, 3);
  EXPECT_EQ(a_.Runners[0].Owner, NlS("山田"));
  // A three-byte run is no name.
  EXPECT_EQ(Read({"ア"}), 0);
}

TEST_F(CardAnalysisNameListTest, TheReadOrderGoesToTheWorkData) {
  EXPECT_EQ(Read({"アイウエオ", "サシスセソ", "アイウエオ"}, true), 3);
  EXPECT_EQ(a_.Runners[0].Work[0], "0003");
  EXPECT_EQ(a_.Runners[3].Work[0], "0002");
  EXPECT_EQ(a_.Runners[1].Work[0], "");
}

TEST_F(CardAnalysisNameListTest, KeyTextsAndKeyLists) {
  EXPECT_EQ(KeysOfKeyText("191054321910000319"),
            (std::vector<std::string>{"19105432", "19100003"}));
  EXPECT_EQ(KeysOfKeyText("1910543         "), std::vector<std::string>{});
  EXPECT_EQ(MarkByKeyList(a_, KeysOfKeyText("1910543219100003")), 2);
  EXPECT_EQ(Marked(), (std::vector<int>{0, 3}));
  EXPECT_EQ(MarkNextByName(a_, NlS("サシスセソ"), "", 1), 3);
  EXPECT_EQ(MarkNextByName(a_, NlS("アイウエオ"), "", 1), -1);
}

TEST_F(CardAnalysisNameListTest, MovesBetweenMarks) {
  EXPECT_EQ(GoNextMark(a_, 1), 1);  // no mark: the cursor stays
  EXPECT_EQ(GoPrevMark(a_, 4), 4);
  a_.Runners[1].Mark = 1;
  a_.Runners[3].Mark = 1;
  EXPECT_EQ(GoNextMark(a_, 1), 2);
  EXPECT_EQ(GoNextMark(a_, 2), 4);
  EXPECT_EQ(GoNextMark(a_, 4), 4);
  EXPECT_EQ(GoPrevMark(a_, 4), 2);
  EXPECT_EQ(GoPrevMark(a_, 2), 2);
  // In descending display row 1 shows the last runner.
  a_.SortAscending = false;
  EXPECT_EQ(GoNextMark(a_, 0), 1);
  EXPECT_EQ(GoNextMark(a_, 1), 3);
  ClearMarks(a_);
  EXPECT_TRUE(Marked().empty());
}

}  // namespace
}  // namespace zelq
