#pragma once
// The sire-line tree "系統図" of an expanded pedigree search: one node per
// placed row, the roots (rows without a relation label) at the top, each row
// of depth d under the first node, in the tree's order, whose horse is its
// sire or its dam. Siblings, and the roots, are kept in the order of their
// texts, so the tree's order is that of a sorted tree drawn top to bottom.
// The window draws this structure; the tree outputs read it too.

#include <functional>
#include <string>
#include <vector>

#include "foundation/color.h"
#include "screens/pedigree/search/hin_search.h"

namespace zelq {

struct HinTreeNode {
  THinData row;  // a copy: the grid may be sorted while the tree stands
  std::string text;
  int parent = -1;
  std::vector<int> children;  // in the order of their texts
};

struct HinLineTree {
  std::vector<HinTreeNode> nodes;  // in the order they were made
  std::vector<int> roots;          // in the order of their texts
  bool empty() const { return nodes.empty(); }
  void clear() {
    nodes.clear();
    roots.clear();
  }
  // Every node in the tree's order (depth first, siblings by text).
  std::vector<int> InTreeOrder() const;
  // The first node in that order whose breeding number and name are the
  // row's; -1 when none.
  int NodeOfRow(const THinData& row) const;
};

// A node's text colour: red for a broodmare, black otherwise (0xBBGGRR).
Color HinNodeColor(const THinData& row);

// The text of a row's node: name + "     (yyyy年" (+ "  " + coat) + ")",
// with "*" in front for an imported horse.
std::string HinNodeText(const THinData& row);

enum class HinTreeBuild { kBuilt, kRefused, kStopped };

// Builds the tree of the rows up to the search's depth. Above 5000 rows it
// asks first (No keeps `tree` as it was); `poll` (may be empty) is shown
// "系統図作成中 made / n" after every node of such a build and returns true to
// stop, which leaves the tree empty and says so.
HinTreeBuild BuildHinLineTree(const HinSearch& search, HinLineTree& tree,
                              const std::function<bool(const std::string&)>& poll = {});

// The first grid row (from 1) that shows the node's horse; 0 when none.
int HinGridRowOfNode(HinSearch& search, const HinTreeNode& node);

}  // namespace zelq
