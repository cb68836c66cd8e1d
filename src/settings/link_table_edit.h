#pragma once
// The settings page "インターネットリンク": the three link tables (names,
// horse-data variables, race variables) being edited in the dialog's working
// copy. A table line is the comma text of the caption and the link address.

#include <string>
#include <string_view>
#include <vector>

namespace zelq {

struct SettingsWork;

enum class LinkTableKind { kName = 0, kHorseVar = 1, kRace = 2 };

struct LinkEntry {
  std::string caption, address;
};

// The comma text of an entry: a field holding a blank, a comma or a double
// quote is quoted, its quotes doubled.
std::string LinkTableLine(const LinkEntry& e);
// The entry of a line (missing fields empty).
LinkEntry SplitLinkTableLine(std::string_view line);

class LinkTableEditor {
 public:
  explicit LinkTableEditor(SettingsWork& w) : work_(w) {}

  LinkTableKind kind() const { return kind_; }
  void SetKind(LinkTableKind k) { kind_ = k; }
  std::vector<std::string>& table();
  int count() { return static_cast<int>(table().size()); }
  LinkEntry Entry(int index);

  // A grid cell of row `row` (0 the heading) and column 0-2: " No.",
  // "表示名称", "URL等"; the number "%4d", the caption, the address or
  // "(未定義)" for an empty one.
  std::string CellText(int row, int column);
  // The memo under the grids: the guidance, or "【caption】" and the address.
  std::string MemoText(int index);

  // "新規追加": the caption (empty stops), then the address. True when added.
  bool Add();
  // "編集" or a double click on column 1 (caption) or 2 (address); the
  // number column does nothing. True when the table changed.
  bool Edit(int index, int column);
  // "削除" after the question.
  bool Delete(int index);
  // "上へ"/"下へ": the index the entry stands at afterwards.
  int MoveUp(int index);
  int MoveDown(int index);

 private:
  bool Inside(int index) { return index >= 0 && index < count(); }
  void Put(int index, const LinkEntry& e);

  SettingsWork& work_;
  LinkTableKind kind_ = LinkTableKind::kName;
};

}  // namespace zelq
