// The slot numbering of the pedigree tables, the crosses of each colouring
// rule and the cross list, over hand-made slots.
#include "screens/pedigree/table/khyo_slots.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"

namespace zelq {
namespace {

TEST(KettoSlotTest, GenerationsAndSides) {
  struct Case {
    int slot, generation;
    bool sireSide;
  };
  const Case cases[] = {
      {0, 0, false},
      {1, 1, true},
      {2, 1, false},
      {3, 2, true},
      {4, 2, true},
      {5, 2, false},
      {6, 2, false},
      {10, 3, true},
      {11, 3, false},
      {22, 4, true},
      {23, 4, false},
      {31, 5, true},
      {46, 5, true},
      {47, 5, false},
      {62, 5, false},
      // The nine-generation table shares the rules.
      {511, 9, true},
      {766, 9, true},
      {767, 9, false},
      {1022, 9, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GenerationOfSlot(c.slot), c.generation) << c.slot;
    EXPECT_EQ(IsSireSide(c.slot), c.sireSide) << c.slot;
  }
  // The dam's sire, the sire's dam's dam.
  EXPECT_EQ(2 * 2 + 1, 5);
  EXPECT_EQ(2 * (2 * 1 + 2) + 2, 10);
  EXPECT_EQ(kKettoSlotCount, 63);
  EXPECT_EQ(KettoSlotCount(9), 1023);
}

// A table whose every slot is a horse of its own, named after its number.
KettoSlots Distinct() {
  KettoSlots s(kKettoSlotCount);
  for (int i = 0; i < kKettoSlotCount; ++i) {
    s[i].hanshokuNo = StrFormat("%8.8d", 5000 + i);
    s[i].name = "H" + std::to_string(5000 + i);
  }
  return s;
}

// The horse `first` and its ancestors placed with the subtree of slot r.
void PlaceLine(KettoSlots& s, int r, int first) {
  for (int k = 0; k < kKettoSlotCount; ++k) {
    const int g = GenerationOfSlot(k);
    const int at = (r + 1) * (1 << g) - 1 + (k - ((1 << g) - 1));
    if (at >= kKettoSlotCount) continue;
    s[at].hanshokuNo = StrFormat("%8.8d", first + k);
    s[at].name = "L" + std::to_string(first + k);
  }
}

std::vector<int> Group(const KettoSlots& s, int n) {
  std::vector<int> ancestors;
  for (int i = 0; i < kKettoSlotCount; ++i) {
    if (s[i].crossNo == n) ancestors.push_back(i);
  }
  return ancestors;
}

std::string Name24(const char8_t* name) {
  std::string s = detail::SjisFromU8(name);
  s.resize(24, ' ');
  return s;
}

TEST(KettoCrossTest, ASireThatIsAlsoTheDamsSire) {
  KettoSlots s = Distinct();
  PlaceLine(s, 1, 1000);
  PlaceLine(s, 5, 1000);
  s[1].name = s[5].name = SJ(u8"ゼルクオウ");
  MarkCrosses(s, true, false);
  EXPECT_EQ(Group(s, 1), (std::vector<int>{1, 5}));
  EXPECT_EQ(Group(s, 2), (std::vector<int>{3, 11}));
  EXPECT_EQ(Group(s, 3), (std::vector<int>{4, 12}));
  EXPECT_EQ(Group(s, 4), (std::vector<int>{7, 23}));
  // The subject's own crosses: only the topmost horse of the repeated line.
  MarkCrosses(s, false, false);
  EXPECT_EQ(Group(s, 1), (std::vector<int>{1, 5}));
  EXPECT_TRUE(Group(s, 2).empty());
  // The list counts all crosses and leaves the marks of the mode.
  const std::string list = BuildCrossList(s, false, false);
  EXPECT_EQ(list.substr(0, list.find("\r\n")),
            Name24(u8"ゼルクオウ") + " 75.00%" + SJ(u8"　") + "1 x 2");
  EXPECT_TRUE(Group(s, 2).empty());
  BuildCrossList(s, true, false);
  EXPECT_EQ(Group(s, 2), (std::vector<int>{3, 11}));
}

TEST(KettoCrossTest, BloodSharesAndGenerationsOfTheList) {
  struct Case {
    std::vector<int> ancestors;
    std::string tail;
  };
  const std::vector<Case> cases = {
      {{7, 11, 27}, " 31.25%" + SJ(u8"　") + "3 x 3+4"},
      {{15, 19}, " 12.50%" + SJ(u8"　") + "4+4" + SJ(u8" (父方)")},
      {{6, 14}, " 37.50%" + SJ(u8"　") + "2+3" + SJ(u8" (母方)")},
      // Halves round up, as in the nine-generation list.
      {{7, 47}, " 15.63%" + SJ(u8"　") + "3 x 5"},
      {{15, 55}, "  9.38%" + SJ(u8"　") + "4 x 5"},
  };
  for (const Case& c : cases) {
    KettoSlots s = Distinct();
    for (int i : c.ancestors) {
      s[i].hanshokuNo = "00000777";
      s[i].name = SJ(u8"サイアー");
    }
    EXPECT_EQ(BuildCrossList(s, true, false), Name24(u8"サイアー") + c.tail) << c.ancestors[0];
  }
}

TEST(KettoCrossTest, MalesOnlyMarksNoMare) {
  KettoSlots s = Distinct();
  s[4].hanshokuNo = s[6].hanshokuNo = "00000888";  // a mare on both sides
  s[3].hanshokuNo = s[5].hanshokuNo = "00000999";  // and a stallion
  for (bool all : {true, false}) {
    MarkCrosses(s, all, true);
    EXPECT_EQ(s[4].crossNo, 0);
    EXPECT_EQ(s[6].crossNo, 0);
    EXPECT_EQ(Group(s, 1), (std::vector<int>{3, 5}));
    MarkCrosses(s, all, false);
    EXPECT_EQ(Group(s, 2), (std::vector<int>{4, 6}));
  }
}

TEST(KettoCrossTest, UnknownSlotsNeverCross) {
  KettoSlots s = Distinct();
  s[3].hanshokuNo = s[5].hanshokuNo = "";
  s[7].hanshokuNo = s[11].hanshokuNo = "00000000";
  s[3].name = s[5].name = s[7].name = s[11].name = SJ(u8"オナジ");
  MarkCrosses(s, true, false);
  for (const KettoSlot& slot : s) EXPECT_EQ(slot.crossNo, 0);
  EXPECT_EQ(BuildCrossList(s, true, false), "");
}

TEST(KettoCrossTest, TheListStopsAtThirtyGroups) {
  KettoSlots s = Distinct();
  for (int i = 1; i <= 31; ++i) s[i + 31].hanshokuNo = s[i].hanshokuNo;
  MarkCrosses(s, true, false);
  EXPECT_EQ(Group(s, 31), (std::vector<int>{31, 62}));
  const std::string list = BuildCrossList(s, true, false);
  size_t lines = 1;
  for (size_t at = list.find("\r\n"); at != std::string::npos; at = list.find("\r\n", at + 2))
    ++lines;
  EXPECT_EQ(lines, 30u);
}

}  // namespace
}  // namespace zelq
