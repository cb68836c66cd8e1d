#pragma once
// The pages of the settings dialog "環境設定" and its page tree. The tree is
// built from a table of 30 rows, each two digits, a blank and a title: 99
// starts a group, any other number is the index of a page (0 to 24). Every
// page has a help context, 32001 upward by index except page 18 (32026).

#include <string>
#include <vector>

namespace zelq {

inline constexpr int kSetEnvPageCount = 25;
inline constexpr int kSetEnvGroupNumber = 99;
// The form's context before a page was chosen.
inline constexpr int kSetEnvFirstHelpContext = 32001;

// The tree rows in order (code page 932).
const std::vector<std::string>& SettingsPageTable();

struct SetEnvPageInfo {
  const char* tabSheet;  // the page's name in the dialog
  const char* caption;   // its tab caption, UTF-8 (the tabs are hidden)
  int helpContext;
};
// Page 0 to 24; any other index gives page 0's entry.
const SetEnvPageInfo& SetEnvPageInfoAt(int page);

// One node of the tree: a group (page -1, parent -1) or a page under the
// group before it.
struct SetEnvTreeNode {
  std::string title;  // code page 932
  int page = -1;
  int parent = -1;
};

// The nodes in row order. A page row before any group has no parent.
std::vector<SetEnvTreeNode> BuildPageTree(const std::vector<std::string>& rows);

// The first node after the root (node 0) that shows `page`; -1 when none.
int FindPageNode(const std::vector<SetEnvTreeNode>& tree, int page);

}  // namespace zelq
