// The pedigree search's expansions, its sire-line tree and the link between
// the grid and the tree.
#include <QApplication>
#include <QTableView>
#include <algorithm>

#include "app/tvlm.h"
#include "app/ui/wait_window.h"
#include "screens/pedigree/search/ui/hin_grid.h"
#include "screens/pedigree/search/ui/hin_tree_panel.h"
#include "screens/pedigree/search/ui/hin_window.h"

namespace zelq {

// Expands the rows by generations, keeps the sire-line tree in step and links clicks between grid
// and tree. An expansion runs under Busy, and only after that returns does AfterExpansion lay out
// the grid and call BuildLineTree, which would refuse while busy_ is set. The tree is held in
// lineTree_ and shown by treePanel_.
void TfmDHin::AfterExpansion() {
  ApplyLayout();
  ShowResult();
  BuildLineTree();
}

void TfmDHin::ExpandOneGeneration(int t) {
  // Stops here because AfterExpansion would otherwise run without an expansion.
  if (busy_ || search_.count() == 0) return;
  Busy([&] { search_.ExpandOneGeneration(t); });
  AfterExpansion();
}

void TfmDHin::SweepGenerations(int t) {
  if (busy_ || search_.count() == 0) return;
  Busy([&] {
    RunWithWait(this, false, [&](WaitSession& wait) {
      // The answer of PollWait is handed back to the search between its steps.
      search_.SweepGenerations(t, [&](const std::string& text) { return wait.PollWait(text); });
    });
  });
  AfterExpansion();
}

void TfmDHin::ExpandAllGenerations(int t) {
  if (busy_ || search_.count() == 0) return;
  Busy([&] {
    RunWithWait(this, false, [&](WaitSession& wait) {
      search_.ExpandAllGenerations(t, [&](const std::string& text) { return wait.PollWait(text); });
    });
  });
  AfterExpansion();
}

void TfmDHin::OpenMothersOffspring() {
  if (busy_ || search_.count() == 0) return;
  // The tree is emptied beforehand and not rebuilt here, so it stays empty after this search.
  lineTree_.clear();
  treePanel_->Show(lineTree_);
  Busy([&] { search_.OpenMothersOffspring(); });
  ApplyLayout();
  ShowResult();
}

void TfmDHin::BuildLineTree() {
  if (busy_) return;
  // The wait window appears from 5001 rows on; 5000 are still built without it.
  const bool large = search_.count() > 5000;
  HinTreeBuild built = HinTreeBuild::kRefused;
  treePanel_->SetBuilding(true);
  Busy([&] {
    if (!large) {
      built = BuildHinLineTree(search_, lineTree_);
      return;
    }
    RunWithWait(this, false, [&](WaitSession& wait) {
      built = BuildHinLineTree(search_, lineTree_,
                               [&](const std::string& text) { return wait.PollWait(text); });
    });
  });
  treePanel_->SetBuilding(false);
  // A refused build leaves the panel with what it showed before.
  if (built != HinTreeBuild::kRefused) treePanel_->Show(lineTree_);
}

void TfmDHin::ClickRow(int row) {
  if (search_.Depth <= 0 || lineTree_.empty() || !treePanel_->linkOn()) return;
  const THinData* r = search_.RowAt(row);
  if (r != nullptr) treePanel_->SelectNode(lineTree_.NodeOfRow(*r));
}

void TfmDHin::ClickNode(int node) {
  if (lineTree_.empty() || !treePanel_->linkOn() || node < 0 ||
      node >= static_cast<int>(lineTree_.nodes.size())) {
    return;
  }
  // A result of 0 or less means the node has no row in the grid, and the cursor stays. Row 12
  // becomes model row 11.
  const int row = HinGridRowOfNode(search_, lineTree_.nodes[static_cast<size_t>(node)]);
  if (row <= 0) return;
  const int column = std::max(CursorColumn(), 0);
  grid_->setCurrentIndex(model_->index(row - 1, column));
  grid_->scrollTo(model_->index(row - 1, column));
}

}  // namespace zelq
