// The bet lines the card analysis builds from its shown runners: win and
// place, boxes and flows, per race and in display order.
#include <gtest/gtest.h>

#include "screens/analysis/card_analysis/aden_bet_lines.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

class CardAnalysisBetLinesTest : public test::VlmTest {
 protected:
  // Nothing is loaded in these tests, so the year that goes into the race key is set by hand.
  CardAnalysisBetLinesTest() { a_.YearYY = "23"; }
  // A runner of race `race` of 東京 3回 12日 on 28 May, shown in the order added.
  void Add(int umaban, int entries = 16, const char* race = "11", int waku = -1) {
    TADen d;
    d.Place = "05";
    d.Kai = '3';
    d.Nichi = 'C';
    d.RaceNo = race;
    d.MonthDay = "0528";
    d.Umaban = static_cast<std::uint8_t>(umaban);
    // Without a given bracket one is derived from the number: horses 2, 5 and 9 fall into brackets
    // 1, 2 and 4. A bracket of 0 can still be passed.
    d.Waku = static_cast<std::uint8_t>(waku >= 0 ? waku : 1 + umaban / 3);
    d.Entries = static_cast<std::uint16_t>(entries);
    a_.Runners.push_back(d);
    a_.Rows.push_back(static_cast<int>(a_.Runners.size()) - 1);
  }
  std::vector<std::string> Lines(int mode) {
    std::vector<std::string> lines;
    EXPECT_TRUE(BuildAdenBetLines(a_, mode, &lines));
    return lines;
  }
  CardAnalysis a_;
};

// Racecourse 05, year 23, meeting 3, day C for the twelfth, race 11 and date 0528: twelve
// characters before the blank and the bet.
const std::string kKey = "05233C110528";

TEST_F(CardAnalysisBetLinesTest, FlowsFromTheRunnerShownFirst) {
  // Horse 5 is shown first and becomes the axis; the partners are 2 and 9.
  for (const int n : {5, 2, 9}) Add(n);
  EXPECT_EQ(Lines(40), (std::vector<std::string>{kKey + " 7050209"}));
  // Mode 29 writes both orders of the partners, where mode 40 needs one line.
  EXPECT_EQ(Lines(29), (std::vector<std::string>{kKey + " 7050209", kKey + " 7050902"}));
  // A pair is written with the lower number first, so axis 5 with 2 becomes 0205.
  EXPECT_EQ(Lines(24), (std::vector<std::string>{kKey + " 30205", kKey + " 30509"}));
  EXPECT_EQ(Lines(41), (std::vector<std::string>{kKey + " 7050209"}));
  EXPECT_EQ(Lines(3), (std::vector<std::string>{kKey + " 002", kKey + " 005", kKey + " 009",
                                                kKey + " 102", kKey + " 105", kKey + " 109"}));
}

TEST_F(CardAnalysisBetLinesTest, BoxesOverThreeRunners) {
  for (const int n : {5, 2, 9}) Add(n);
  // Three runners make 3 * 2 = 6 ordered pairs, 3 unordered pairs, 1 unordered trio and 3! = 6
  // ordered ones.
  const std::pair<int, size_t> counts[] = {{6, 6}, {4, 3}, {7, 3}, {8, 1}, {9, 6}};
  for (const auto& [mode, count] : counts) EXPECT_EQ(Lines(mode).size(), count) << mode;
  EXPECT_EQ(Lines(8), (std::vector<std::string>{kKey + " 6020509"}));
}

TEST_F(CardAnalysisBetLinesTest, BracketQuinellas) {
  // Horses 1 and 2 of sixteen share bracket 1.
  Add(1, 16, "11", 1);
  Add(2, 16, "11", 1);
  // A bracket can pair with itself when two horses share it, hence 01 with 01.
  EXPECT_EQ(Lines(5), (std::vector<std::string>{kKey + " 20101"}));
  a_.Runners.clear();
  a_.Rows.clear();
  for (const int n : {1, 5, 8}) Add(n, 8);
  for (const int mode : {5, 25, 50, 51}) {
    // Characters 12 and 13 are the blank and the bet's leading digit; with eight entries no line
    // may start with the bracket digit 2.
    for (const std::string& line : Lines(mode)) EXPECT_NE(line.substr(12, 2), " 2") << mode;
  }
}

TEST_F(CardAnalysisBetLinesTest, RacesNeverCombineAndUndrawnRunnersTakeNoPart) {
  Add(5);
  Add(2);
  Add(7, 16, "12");
  EXPECT_EQ(Lines(4), (std::vector<std::string>{kKey + " 30205"}));
  // Three runners are shown but only two in one race, so no ordered trio forms.
  EXPECT_EQ(Lines(9), std::vector<std::string>{});
  for (TADen& d : a_.Runners) d.Waku = 0;
  EXPECT_TRUE(Lines(3).empty());
}

TEST_F(CardAnalysisBetLinesTest, AStopDropsTheList) {
  for (const int n : {5, 2, 9}) Add(n);
  std::vector<std::string> lines;
  // The stop callback answers true at once; the call returns false and hands back no partial list.
  EXPECT_FALSE(BuildAdenBetLines(a_, 9, &lines, [] { return true; }));
  EXPECT_TRUE(lines.empty());
}

}  // namespace
}  // namespace zelq
