/*
 * Checks the guide that labels the function keys and routes their presses to a screen. The tests
 * register labels and a handler through SetFunctionKeys, then read the labels per modifier row,
 * press keys, reset the guide and switch the row in front.
 */
#include "app/function_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zelq {
namespace {

using Row = FunctionKeyGuide::Row;

// "<letter><n>", built without operator+ (which trips a false warning of the compiler).
std::string Named(char letter, int n) { return std::string(1, letter).append(std::to_string(n)); }

// Counts from 0, so a label's number is its index in the list.
std::vector<std::string> Labels(int count) {
  std::vector<std::string> l;
  for (int i = 0; i < count; ++i) l.push_back(Named('L', i));
  return l;
}

// Key n shows the label at index n - 1: key 2 gives L1 and key 12 gives L11. L0 falls to F1 and
// stays unseen.
TEST(FunctionKeyGuide, TwelveLabelsLeaveTheShiftRowBlank) {
  FunctionKeyGuide g;
  g.SetFunctionKeys(nullptr, [](void*, int) {}, 12, Labels(12));
  EXPECT_EQ(g.Label(Row::kNone, 2), "L1");
  EXPECT_EQ(g.Label(Row::kNone, 12), "L11");
  EXPECT_EQ(g.Label(Row::kShift, 2), "");
  EXPECT_EQ(g.Label(Row::kShift, 12), "");
  EXPECT_EQ(g.Label(Row::kNone, 1), "");  // F1 is never shown
}

// The Shift row goes on at index 12, so key n shows label 12 + n - 1: key 2 gives L13 and key 12
// gives L23.
TEST(FunctionKeyGuide, TwentyFourLabelsFillTheShiftRow) {
  FunctionKeyGuide g;
  g.SetFunctionKeys(nullptr, [](void*, int) {}, 24, Labels(24));
  EXPECT_EQ(g.Label(Row::kShift, 2), "L13");
  EXPECT_EQ(g.Label(Row::kShift, 12), "L23");
  EXPECT_EQ(g.Label(Row::kCtrl, 5), "");
}

TEST(FunctionKeyGuide, KeysRouteTheirCodesToTheScreen) {
  FunctionKeyGuide g;
  int screen = 0;
  std::vector<std::pair<void*, int>> calls;
  g.SetFunctionKeys(&screen, [&](void* w, int code) { calls.emplace_back(w, code); }, 24,
                    Labels(24));
  struct Case { int key; bool shift; bool routed; int code; };
  // A plain key sends its own number and Shift adds 20, so 5 becomes 25 and 12 becomes 32. Keys 1
  // and 13 are refused; their code 0 is a filler that is not compared.
  const Case cases[] = {{5, false, true, 5},  {5, true, true, 25},  {2, false, true, 2},
                        {12, true, true, 32}, {1, false, false, 0}, {1, true, false, 0},
                        {13, false, false, 0}};
  for (const Case& c : cases) {
    calls.clear();
    EXPECT_EQ(g.Press(c.key, c.shift), c.routed) << c.key;
    if (c.routed) {
      ASSERT_EQ(calls.size(), 1u);
      EXPECT_EQ(calls[0].first, &screen);
      EXPECT_EQ(calls[0].second, c.code);
    } else {
      EXPECT_TRUE(calls.empty());
    }
  }
}

TEST(FunctionKeyGuide, ResetForgetsTheScreenAndShowsTheKeyNames) {
  FunctionKeyGuide g;
  int screen = 0;
  g.SetFunctionKeys(&screen, [](void*, int) {}, 24, Labels(24));
  g.ResetFunctionKeys();
  EXPECT_EQ(g.window(), nullptr);
  EXPECT_FALSE(g.Press(5, false));
  // Both rows fall back to the key's own name, the Shift row included.
  for (int n = 2; n <= 12; ++n) {
    EXPECT_EQ(g.Label(Row::kNone, n), Named('F', n));
    EXPECT_EQ(g.Label(Row::kShift, n), Named('F', n));
  }
}

TEST(FunctionKeyGuide, TheRowOfTheHeldModifiersComesToTheFront) {
  FunctionKeyGuide g;
  struct Case { bool shift, ctrl; Row row; };
  for (const Case c : {Case{true, false, Row::kShift}, Case{false, true, Row::kCtrl},
                       Case{true, true, Row::kShiftCtrl}, Case{false, false, Row::kNone}}) {
    g.UpdateFunctionKeyRow(c.shift, c.ctrl);
    EXPECT_EQ(g.frontRow(), c.row);
  }
  // The last case left kNone in front, so this shows that a held Shift does not bring up its row
  // while the guide is hidden.
  g.visible = false;
  g.UpdateFunctionKeyRow(true, false);
  EXPECT_EQ(g.frontRow(), Row::kNone);
}

}  // namespace
}  // namespace zelq
