// The pedigree search's expansion into breeding offspring and the sire-line
// tree, over breeding horses registered through the store: a sire line, a
// family line, the incremental one-generation expansion, a horse reached
// twice, the mothers' offspring and the large-tree question.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "../../../store/breeding_fixtures.h"
#include "app/tvlm.h"
#include "foundation/sjis_literal.h"
#include "screens/pedigree/search/hin_search.h"
#include "screens/pedigree/search/hin_tree.h"

namespace zelq {
namespace {

std::string X(const char8_t* s) { return detail::SjisFromU8(s); }

class HinExpandTest : public test::StoreFixture {
 protected:
  void SetUp() override {
    // The sire line of アルファ: ベータ and シータ, ベータ's デルタ, his イプシロン;
    // his daughter ミュー's son ファイ.
    Hn(11000001, 1, u8"アルファ", 1990);
    Hn(11000002, 1, u8"ベータ", 1998, 11000001, 12000002);
    Hn(11000003, 1, u8"シータ", 1999, 11000001, 12000003);
    Hn(11000004, 1, u8"デルタ", 2005, 11000002, 12000003);
    Hn(11000005, 1, u8"イプシロン", 2012, 11000004);
    Hn(12000001, 2, u8"ミュー", 1997, 11000001);
    Hn(11000006, 1, u8"ファイ", 2004, 0, 12000001);
    // The family of ガンマ: her daughter ハー, her granddaughter イオタ, her son ジェイ.
    Hn(12000010, 2, u8"ガンマ", 1992);
    Hn(12000011, 2, u8"ハー", 2000, 0, 12000010);
    Hn(12000012, 2, u8"イオタ", 2008, 0, 12000011);
    Hn(11000010, 1, u8"ジェイ", 2001, 0, 12000010);
    Hn(12000002, 2, u8"ニュー", 1990);
    Hn(12000003, 2, u8"クシー", 1991);
  }
  void Hn(int number, int sex, const char8_t* name, int year, int sire = 0, int dam = 0) {
    ASSERT_TRUE(vlm().EntJvHN(test::HnRecord({number, sex, X(name), year, sire, dam})));
  }
  HinSearch Root(int number, int kind) {
    HinSearch s;
    EXPECT_TRUE(s.OpenByHanshoku(number, "x", kind));
    return s;
  }
  static std::vector<std::string> Labels(const HinSearch& s) {
    std::vector<std::string> l;
    for (const THinData& r : s.Rows) l.push_back(r.name + ":" + r.relation);
    return l;
  }
  // The tree drawn as "name(children...)" in the tree's order.
  static std::string Shape(const HinLineTree& t, int node) {
    const HinTreeNode& n = t.nodes[static_cast<size_t>(node)];
    std::string s = n.row.name;
    if (n.children.empty()) return s;
    s += "(";
    for (size_t i = 0; i < n.children.size(); ++i)
      s += (i > 0 ? "," : "") + Shape(t, n.children[i]);
    return s + ")";
  }
  static std::string Shape(const HinLineTree& t) {
    std::string s;
    for (int r : t.roots) s += (s.empty() ? "" : " ") + Shape(t, r);
    return s;
  }
};

TEST_F(HinExpandTest, ASireLineSweptToTheEnd) {
  HinSearch s = Root(11000001, 1);
  s.SweepGenerations(1);
  EXPECT_EQ(Labels(s),
            (std::vector<std::string>{X(u8"アルファ:"), X(u8"ベータ:父"), X(u8"シータ:父"),
                                      X(u8"デルタ:父父"), X(u8"イプシロン:父父父")}));
  EXPECT_EQ(s.Depth, 3);
  EXPECT_EQ(s.SortColumn, -1);
  HinLineTree tree;
  EXPECT_EQ(BuildHinLineTree(s, tree), HinTreeBuild::kBuilt);
  // Siblings by their texts: シータ before ベータ.
  EXPECT_EQ(Shape(tree), X(u8"アルファ(シータ,ベータ(デルタ(イプシロン)))"));
  EXPECT_EQ(tree.nodes[0].text, X(u8"アルファ     (1990年)"));
}

TEST_F(HinExpandTest, AHorseListedTwiceIsSweptOnce) {
  // Every sire listed, as "*" lists them: each son is found once, as his
  // listed sire's son, and his second row adds no offspring again.
  HinSearch s = Root(11000001, 1);
  for (int n : {11000002, 11000003, 11000004, 11000005, 11000006, 11000010}) {
    s.AddFromRecord(vlm().GetHanshokuRecord(n, 1), {});
  }
  s.SweepGenerations(1);
  std::map<int, int> copies;
  for (const THinData& r : s.Rows) ++copies[r.number];
  for (int n : {11000002, 11000003, 11000004, 11000005}) EXPECT_EQ(copies[n], 2) << n;
  for (int n : {11000001, 11000006, 11000010}) EXPECT_EQ(copies[n], 1) << n;
  EXPECT_EQ(s.count(), 11);
  EXPECT_EQ(s.Depth, 1);
  // Swept again: nothing new.
  s.SweepGenerations(1);
  EXPECT_EQ(s.count(), 11);
  // Both kinds: ミュー (アルファ's daughter) once, and her son ファイ once more.
  HinSearch both = Root(11000001, 1);
  both.AddFromRecord(vlm().GetHanshokuRecord(11000001, 1), {});
  both.SweepGenerations(0);
  copies.clear();
  for (const THinData& r : both.Rows) ++copies[r.number];
  EXPECT_EQ(copies[11000001], 2);
  EXPECT_EQ(copies[12000001], 1);
  EXPECT_EQ(copies[11000006], 1);
  EXPECT_EQ(copies[11000005], 1);
}

TEST_F(HinExpandTest, AllGenerationsRowByRowGiveTheSameLine) {
  HinSearch s = Root(11000001, 1);
  s.ExpandAllGenerations(1);
  EXPECT_EQ(s.count(), 5);
  EXPECT_EQ(s.Depth, 3);
  EXPECT_EQ(s.Rows.back().relation, X(u8"父父父"));
}

TEST_F(HinExpandTest, AFamilyLineSweptWithBroodmares) {
  HinSearch s = Root(12000010, 2);
  s.SweepGenerations(2);
  EXPECT_EQ(Labels(s),
            (std::vector<std::string>{X(u8"ガンマ:"), X(u8"ハー:母"), X(u8"イオタ:母母")}));
  EXPECT_EQ(s.Depth, 2);
  HinLineTree tree;
  BuildHinLineTree(s, tree);
  EXPECT_EQ(Shape(tree), X(u8"ガンマ(ハー(イオタ))"));
  EXPECT_EQ(HinNodeColor(tree.nodes[1].row), 0x0000FFu);  // red
  HinSearch both = Root(12000010, 2);
  both.SweepGenerations(0);  // her son too
  EXPECT_EQ(both.count(), 4);
}

TEST_F(HinExpandTest, OneGenerationAtATimeAddsOnlyTheNewRowsOffspring) {
  HinSearch s = Root(11000001, 1);
  EXPECT_TRUE(s.ExpandOneGeneration(1));
  EXPECT_EQ(s.count(), 3);
  EXPECT_EQ(s.Depth, 1);
  EXPECT_TRUE(s.ExpandOneGeneration(1));
  EXPECT_EQ(s.count(), 4);  // デルタ only: アルファ was searched
  EXPECT_TRUE(s.ExpandOneGeneration(1));
  EXPECT_FALSE(s.ExpandOneGeneration(1));
  EXPECT_EQ(s.count(), 5);
  EXPECT_EQ(s.Depth, 3);  // the empty generation left it
  // The broodmares of the same rows are a kind of their own: ミュー, then her son.
  EXPECT_TRUE(s.ExpandOneGeneration(0));
  EXPECT_EQ(s.Rows.back().name, X(u8"ミュー"));
  EXPECT_TRUE(s.ExpandOneGeneration(0));
  EXPECT_EQ(s.Rows.back().relation, X(u8"母父"));
  s.ResetExpansion();
  EXPECT_EQ(s.Depth, 0);
  EXPECT_TRUE(s.Rows.back().relation.empty());
  EXPECT_EQ(s.Rows.back().work, 0);
}

TEST_F(HinExpandTest, NothingFoundLeavesTheScreenNotExpanded) {
  HinSearch leaf = Root(11000005, 1);
  EXPECT_FALSE(leaf.ExpandOneGeneration(0));
  EXPECT_EQ(leaf.Depth, 0);
  leaf.SweepGenerations(0);
  EXPECT_EQ(leaf.Depth, 0);
  EXPECT_EQ(leaf.count(), 1);
  EXPECT_TRUE(leaf.Rows[0].relation.empty());
}

TEST_F(HinExpandTest, AHorseOfTwoListedParentsIsListedTwiceAndHangsUnderTheFirstNode) {
  Hn(11000020, 1, u8"カッパ", 2010, 11000001, 12000010);
  HinSearch s = Root(11000001, 1);
  s.AddFromRecord(vlm().GetHanshokuRecord(12000010, 2), {});
  s.ExpandOneGeneration(1);
  int kappa = 0;
  for (const THinData& r : s.Rows) kappa += r.number == 11000020;
  EXPECT_EQ(kappa, 2);
  HinLineTree tree;
  BuildHinLineTree(s, tree);
  // アルファ sorts before ガンマ: both rows hang under him.
  EXPECT_EQ(Shape(tree), X(u8"アルファ(カッパ,カッパ,シータ,ベータ) ガンマ(ジェイ)"));
  // The grid row of a node, and the node of a grid row.
  const int node = tree.NodeOfRow(s.Rows[0]);
  ASSERT_GE(node, 0);
  EXPECT_EQ(tree.nodes[static_cast<size_t>(node)].row.number, 11000001);
  EXPECT_EQ(HinGridRowOfNode(s, tree.nodes[static_cast<size_t>(tree.roots[1])]), 2);
  THinData stranger;
  stranger.number = 99999999;
  EXPECT_EQ(tree.NodeOfRow(stranger), -1);
}

TEST_F(HinExpandTest, MothersOffspringReplaceEveryRowAsRoots) {
  HinSearch s = Root(11000004, 1);  // デルタ, by クシー
  s.OpenMothersOffspring();
  std::vector<int> numbers;
  for (const THinData& r : s.Rows) {
    numbers.push_back(r.number);
    EXPECT_TRUE(r.relation.empty());
  }
  std::sort(numbers.begin(), numbers.end());
  EXPECT_EQ(numbers, (std::vector<int>{11000003, 11000004}));
  EXPECT_EQ(s.Depth, 0);
}

TEST_F(HinExpandTest, ALargeTreeIsAskedForAndAStoppedOneIsCleared) {
  HinSearch s;
  s.Rows.resize(5001);
  for (int i = 0; i < 5001; ++i) {
    s.Rows[static_cast<size_t>(i)].number = 10000000 + i;
    s.Rows[static_cast<size_t>(i)].name = "N" + std::to_string(i);
  }
  HinLineTree tree;
  tree.nodes.resize(1);
  messenger().Script(Answer::kNo);
  EXPECT_EQ(BuildHinLineTree(s, tree), HinTreeBuild::kRefused);
  EXPECT_EQ(tree.nodes.size(), 1u);  // the old tree kept
  ASSERT_FALSE(messenger().texts().empty());
  EXPECT_TRUE(messenger().texts().back().starts_with(
      X(u8" 頭数が多いので、系統図を作成するのに時間がかかる可能性があります.")));
  messenger().Script(Answer::kYes);
  int polls = 0;
  EXPECT_EQ(BuildHinLineTree(s, tree, [&](const std::string&) { return ++polls == 3; }),
            HinTreeBuild::kStopped);
  EXPECT_TRUE(tree.empty());
  EXPECT_EQ(messenger().texts().back(),
            X(u8"系統図の作成を中断します. 作成途中の系統図はクリアされます."));
  messenger().Script(Answer::kYes);
  EXPECT_EQ(BuildHinLineTree(s, tree), HinTreeBuild::kBuilt);
  EXPECT_EQ(tree.nodes.size(), 5001u);
}

// Damaged parents that loop (ループエー's sire ループビー, his sire ループエー, and
// a mare who is her own granddam's dam): each horse appears once on a path,
// and every expansion ends.
TEST_F(HinExpandTest, ALoopingLineEndsWhereItMeetsItself) {
  Hn(11000021, 1, u8"ループエー", 2000, 11000022);
  Hn(11000022, 1, u8"ループビー", 2001, 11000021);
  Hn(12000021, 2, u8"ワッカ", 2000, 0, 12000023);
  Hn(12000022, 2, u8"ワッカツー", 2001, 0, 12000021);
  Hn(12000023, 2, u8"ワッカスリー", 2002, 0, 12000022);
  for (int t : {0, 1}) {
    HinSearch s = Root(11000021, 1);
    s.SweepGenerations(t);
    EXPECT_EQ(Labels(s), (std::vector<std::string>{X(u8"ループエー:"), X(u8"ループビー:父")})) << t;
    HinLineTree tree;
    EXPECT_EQ(BuildHinLineTree(s, tree), HinTreeBuild::kBuilt);
    EXPECT_EQ(Shape(tree), X(u8"ループエー(ループビー)"));
  }
  HinSearch all = Root(11000021, 1);
  all.ExpandAllGenerations(1);
  EXPECT_EQ(all.count(), 2);
  HinSearch one = Root(11000021, 1);
  EXPECT_TRUE(one.ExpandOneGeneration(1));
  EXPECT_FALSE(one.ExpandOneGeneration(1));
  EXPECT_EQ(one.count(), 2);
  HinSearch family = Root(12000021, 2);
  family.SweepGenerations(2);
  EXPECT_EQ(Labels(family), (std::vector<std::string>{X(u8"ワッカ:"), X(u8"ワッカツー:母"),
                                                      X(u8"ワッカスリー:母母")}));
  // Taken back, the rows start from their own paths again.
  family.ResetExpansion();
  EXPECT_TRUE(family.Rows.back().path.empty());
}

}  // namespace
}  // namespace zelq
