/*
 * Describes the pages of the settings dialog and builds its page tree. SettingsPageTable gives the
 * rows in display order, BuildPageTree turns them into a flat list of nodes linked by parent
 * index, and FindPageNode goes back from a page number to its node. The page number in a row is
 * also the index into the table of names, captions and help contexts.
 */
#include "settings/setenv_pages.h"

#include <array>

#include "foundation/cp932.h"
#include "foundation/text_trim.h"

namespace zelq {
namespace {

// An entry's place is its page number, so inserting or moving one would shift the pages that the
// tree rows and option tables refer to. Page 18 has 32026, so from page 19 on the context is 32001
// plus the index: page 19 has 32020.
constexpr std::array<SetEnvPageInfo, kSetEnvPageCount> kPages = {{
    {"tsBasicFolder", "基本ﾌｧｲﾙ", 32001},
    {"tsIOFolder", "入出力", 32002},
    {"tsILink", "I-Link", 32003},
    {"tsSTMode", "基準ﾀｲﾑ", 32004},
    {"tsBasicEnv", "基本環境", 32005},
    {"tsPatOdds", "PAT", 32006},
    {"tsOtherOdds", "他ｵｯｽﾞ1", 32007},
    {"tsHistory", "履歴", 32008},
    {"tsOddsMode", "ｵｯｽﾞ・買い目", 32009},
    {"tsDispMode", "画面", 32010},
    {"tsUMark", "馬印", 32011},
    {"tsCMark", "ﾁｪｯｸ馬", 32012},
    {"tsRMark", "ﾚｰｽ印", 32013},
    {"tsEntd", "JV-Link", 32014},
    {"tsCourseG", "コースG", 32015},
    {"TabSheet3", "ｵｯｽﾞ出", 32016},
    {"TabSheet4", "坂路", 32017},
    {"tsExtIndex", "外部指", 32018},
    {"TabSheet5", "項目", 32026},  // 32019 is not used
    {"TabSheet6", "HTML", 32020},
    {"TabSheet7", "CSV出", 32021},
    {"TabSheet8", "時系列", 32022},
    {"TabSheet9", "騎・調", 32023},
    {"TabSheet1", "新聞", 32024},
    {"tsComment", "コメント", 32025},
}};

// The length is tested before the characters are read. "07 ..." gives 7, while an empty row or one
// without two leading digits gives -1.
int RowNumber(const std::string& row) {
  if (row.size() < 2 || row[0] < '0' || row[0] > '9' || row[1] < '0' || row[1] > '9') return -1;
  return (row[0] - '0') * 10 + (row[1] - '0');
}

}  // namespace

// The rows are converted to code page 932 once, on the first call, and the returned reference
// stays valid afterwards.
const std::vector<std::string>& SettingsPageTable() {
  static const std::vector<std::string> rows = [] {
    const char* texts[] = {
        "99◆フォルダ",         "00 基本ファイル･フォルダ",   "01 入出力フォルダ",
        "02 インターネットリンク", "99◆基本環境",           "09 画面表示",
        "04 基本環境・全般",     "18 基本環境・各項目/ヘルプ", "03 基準タイム",
        "99◆オッズ・買い目",     "08 オッズ・買い目",         "05 IPAT連動機能設定",
        "06 PATソフト・その他オッズ", "15 オッズ出力",         "21 時系列オッズ",
        "99◆印・チェックの設定", "10 馬印の設定",             "12 レース印の設定",
        "11 チェック馬マークの設定", "22 騎手・調教師の設定",  "14 コースグループの設定",
        "99◆その他",            "07 入力履歴の削除",         "24 コメント定型文・設定",
        "13 JRA-VANデータ登録",  "16 坂路調教",               "17 外部指数の設定",
        "19 HTML形式出力設定",   "20 CSV形式・その他出力設定", "23 新聞形式PDF出力設定"};
    std::vector<std::string> out;
    for (const char* t : texts) out.push_back(Utf8ToSjis(t));
    return out;
  }();
  return rows;
}

const SetEnvPageInfo& SetEnvPageInfoAt(int page) {
  return kPages[page >= 0 && page < kSetEnvPageCount ? page : 0];
}

// Parents are indexes into the node list, not row numbers, as unreadable rows are skipped. With
// the built-in table the first group is node 0 and the second node 4, so page 9, at node 5, has
// parent 4.
std::vector<SetEnvTreeNode> BuildPageTree(const std::vector<std::string>& rows) {
  std::vector<SetEnvTreeNode> nodes;
  int group = -1;
  for (const std::string& row : rows) {
    const int number = RowNumber(row);
    if (number < 0) continue;
    SetEnvTreeNode node;
    // The two digits are single bytes, so the cut cannot split a double-byte character.
    node.title = std::string(TrimView(std::string_view(row).substr(2)));
    if (number == kSetEnvGroupNumber) {
      // Taken before the push below, so the size is the index this group is about to get.
      group = static_cast<int>(nodes.size());
    } else {
      node.page = number;
      node.parent = group;
    }
    nodes.push_back(std::move(node));
  }
  return nodes;
}

// Node 0 is the first group in the built-in table, so page 0 is found at node 1.
int FindPageNode(const std::vector<SetEnvTreeNode>& tree, int page) {
  for (size_t i = 1; i < tree.size(); ++i) {
    if (tree[i].page == page) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace zelq
