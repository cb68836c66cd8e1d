// Building the pedigree search's sire-line tree.
#include "screens/pedigree/search/hin_tree.h"

#include <algorithm>
#include <unordered_map>

#include "app/tvlm.h"
#include "foundation/horse_codes.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_case.h"
#include "foundation/vga_colors.h"

namespace zelq {
namespace {

// Turns the rows of a finished search into a tree and finds the way between its nodes and the
// grid. BuildHinLineTree puts in the rows without a relation as roots, then the others by depth,
// so shallower ancestors are there before their offspring. Nodes hold copies of the rows and refer
// to each other by index, with siblings sorted by text. A horse may stand at several places, so
// lookups settle on the first match in their own order.
constexpr int kHinTreeAskAbove = 5000;

// The path of sibling positions from the top to the node: comparing two
// paths compares the nodes' places in the tree's order.
std::vector<int> PlaceOf(const HinLineTree& tree, int node) {
  // The second root's first child gets {1, 0}. Paths compare element by element and a node's path
  // begins with its parent's, so a parent comes before its children. Insertions shift sibling
  // positions, so a path must not be kept across them.
  std::vector<int> place;
  for (int n = node; n >= 0; n = tree.nodes[static_cast<size_t>(n)].parent) {
    const int parent = tree.nodes[static_cast<size_t>(n)].parent;
    const std::vector<int>& siblings =
        parent < 0 ? tree.roots : tree.nodes[static_cast<size_t>(parent)].children;
    place.push_back(
        static_cast<int>(std::find(siblings.begin(), siblings.end(), n) - siblings.begin()));
  }
  std::reverse(place.begin(), place.end());
  return place;
}

// Puts the node among its siblings after those whose texts do not sort after it.
void Insert(HinLineTree& tree, std::vector<int>& siblings, int node) {
  const std::string& text = tree.nodes[static_cast<size_t>(node)].text;
  // The upper bound puts a node behind siblings with an equal text, so equal texts keep the order
  // in which they were added.
  const auto at = std::upper_bound(siblings.begin(), siblings.end(), node, [&](int, int other) {
    return CompareTextCI(text, tree.nodes[static_cast<size_t>(other)].text) < 0;
  });
  siblings.insert(at, node);
}

int AddNode(HinLineTree& tree, const THinData& row, int parent) {
  const int id = static_cast<int>(tree.nodes.size());
  // The push comes before the children list is taken in the next line, because growing nodes may
  // move them and leave such a reference dangling.
  tree.nodes.push_back({row, HinNodeText(row), parent, {}});
  Insert(tree, parent < 0 ? tree.roots : tree.nodes[static_cast<size_t>(parent)].children, id);
  return id;
}

}  // namespace

Color HinNodeColor(const THinData& row) { return row.kind == 2 ? vga::kRed : vga::kBlack; }

std::string HinNodeText(const THinData& row) {
  // An imported horse ABC born in 2005 without a coat code reads "*ABC     (2005年)". The text is
  // also the sort key among siblings, so the star affects the order.
  std::string text = (row.importKind == 3 ? "*" : "") + row.name +
                     StrFormat("     (%4d", row.birthYear) + SJ(u8"年");
  if (row.coat != 0) text += "  " + std::string(CoatColorName(row.coat));
  return text + ")";
}

std::vector<int> HinLineTree::InTreeOrder() const {
  std::vector<int> order;
  order.reserve(nodes.size());
  // Siblings are stacked in reverse, so the first is taken next and its whole branch comes before
  // the second. The explicit stack avoids recursion on deep lines.
  std::vector<int> stack(roots.rbegin(), roots.rend());
  while (!stack.empty()) {
    const int n = stack.back();
    stack.pop_back();
    order.push_back(n);
    const std::vector<int>& c = nodes[static_cast<size_t>(n)].children;
    stack.insert(stack.end(), c.rbegin(), c.rend());
  }
  return order;
}

int HinLineTree::NodeOfRow(const THinData& row) const {
  for (int n : InTreeOrder()) {
    const THinData& r = nodes[static_cast<size_t>(n)].row;
    if (r.number == row.number && r.name == row.name) return n;
  }
  return -1;
}

HinTreeBuild BuildHinLineTree(const HinSearch& search, HinLineTree& tree,
                              const std::function<bool(const std::string&)>& poll) {
  TVLM& v = Vlm();
  const int n = search.count();
  const bool large = n > kHinTreeAskAbove;
  // The question comes before the clearing, so a refusal leaves the existing tree as it was.
  // Exactly 5000 rows are still built without asking.
  if (large && v.messenger().Ask(
                   SJ(u8" 頭数が多いので、系統図を作成するのに時間がかかる可能性があります.\r\n "
                      u8"また、中断した場合は、クリアされます.　　 系統図を作成しますか？ "),
                   Buttons::kYesNo) != Answer::kYes) {
    return HinTreeBuild::kRefused;
  }
  tree.clear();
  tree.nodes.reserve(static_cast<size_t>(n));
  // The nodes of each horse, to find a row's parent among them.
  std::unordered_map<int, std::vector<int>> byNumber;
  // Registers a node as a possible parent and, for large lists only, lets poll stop the build.
  // Since AddNode has run by then, a row cannot find itself as its parent.
  const auto made = [&](int node) {
    byNumber[tree.nodes[static_cast<size_t>(node)].row.number].push_back(node);
    if (large && poll &&
        poll(SJ(u8"系統図作成中 ") +
             StrFormat("%1d / %1d ", static_cast<int>(tree.nodes.size()), n))) {
      tree.clear();
      v.messenger().Show(SJ(u8"系統図の作成を中断します. 作成途中の系統図はクリアされます."));
      return false;
    }
    return true;
  };
  for (const THinData& row : search.Rows) {
    if (row.relation.empty() && !made(AddNode(tree, row, -1))) return HinTreeBuild::kStopped;
  }
  // The loop trusts search.Depth, so rows deeper than it get no node.
  for (int d = 1; d <= search.Depth; ++d) {
    for (const THinData& row : search.Rows) {
      if (row.Depth() != d) continue;
      // The first node in the tree's order of the row's sire or dam.
      int parent = -1;
      std::vector<int> best;
      for (int number : {row.sire, row.dam}) {
        const auto it = byNumber.find(number);
        if (number == 0 || it == byNumber.end()) continue;
        for (int candidate : it->second) {
          std::vector<int> place = PlaceOf(tree, candidate);
          // Sire and dam have no precedence; the smaller place wins, so {0, 3, 1} beats {2, 0}. If
          // neither parent has a node, parent stays -1 and the row becomes a root.
          if (parent < 0 || place < best) {
            parent = candidate;
            best = std::move(place);
          }
        }
      }
      if (!made(AddNode(tree, row, parent))) return HinTreeBuild::kStopped;
    }
  }
  return HinTreeBuild::kBuilt;
}

int HinGridRowOfNode(HinSearch& search, const HinTreeNode& node) {
  // Going through RowAt gives the row as the grid shows it, in descending order too. Grid rows
  // start at 1, so 0 means not found.
  for (int r = 1; r <= search.count(); ++r) {
    const THinData* row = search.RowAt(r);
    if (row->number == node.row.number && row->name == node.row.name) return r;
  }
  return 0;
}

}  // namespace zelq
