// The pedigree search's outputs, name lists and the lists it hands on.
#include "screens/pedigree/search/hin_outputs.h"

#include <iterator>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/clipboard.h"
#include "foundation/csv_fields.h"
#include "foundation/file_chooser.h"
#include "foundation/folder_path.h"
#include "foundation/horse_codes.h"
#include "foundation/katakana_words.h"
#include "foundation/output_files.h"
#include "foundation/output_ids.h"
#include "foundation/sjis_literal.h"
#include "foundation/small_texts.h"
#include "foundation/str_format.h"
#include "foundation/text_files.h"
#include "foundation/text_trim.h"
#include "foundation/width_convert.h"
#include "screens/pedigree/name_list_lines.h"
#include "store/hanshoku_master.h"
#include "store/ketto_corrections.h"
#include "userdata/check_lists_names.h"

namespace zelq {
namespace {

constexpr int kHinLastLetterType = 61;  // '~'
// Bounds the sibling counters of HinTreeLines; HinTreePrefix draws no cells beyond this many
// levels.
constexpr int kHinTreeLevels = 1001;

std::string HinNumberOrEmpty(int n) { return n > 0 ? StrFormat("%1d", n) : std::string(); }

// Restores the shell's stop button and progress bar however an output ends.
class HinStoppable {
 public:
  // The progress display is a member, so it exists before the stoppable state begins and goes away
  // only after the destructor has ended that state.
  explicit HinStoppable(int total, bool progress = true) : progress_(total, progress) {
    Vlm().BeginStoppable();
  }
  ~HinStoppable() { Vlm().EndStoppable(); }
  HinStoppable(const HinStoppable&) = delete;
  HinStoppable& operator=(const HinStoppable&) = delete;
  void Step(int i) const { progress_.Step(i); }
  // Serves the user interface; true once the user asked to stop.
  static bool Stopped() {
    // The messages must be served before the flag is read, or a click on the stop button could not
    // have been noticed yet.
    Vlm().ProcessMessages();
    return Vlm().StopRequested;
  }

 private:
  HinProgress progress_;
};

// Each node's level (0 for a root).
std::vector<int> HinLevels(const HinLineTree& tree) {
  // Each node climbs its parent links until a negative one, so the nodes may stand in any order,
  // but a cycle in the links would never end.
  std::vector<int> levels(tree.nodes.size(), 0);
  for (size_t n = 0; n < tree.nodes.size(); ++n) {
    for (int p = tree.nodes[n].parent; p >= 0; p = tree.nodes[static_cast<size_t>(p)].parent)
      ++levels[n];
  }
  return levels;
}

// Form 2 gives comma-separated fields, the other forms a name with its details in brackets. Coat 0
// leaves the last CSV field empty, or closes the bracket straight after the year.
std::string HinTreeLine(const THinData& r, int form) {
  const std::string star = r.importKind == 3 ? "*" : "";
  const std::string coat = r.coat != 0 ? std::string(CoatColorName(r.coat)) : std::string();
  if (form == 2) {
    return star + r.name + "," + std::string(SexName(r.kind)) + StrFormat(",%4d", r.birthYear) +
           SJ(u8"年") + "," + coat;
  }
  std::string line = star + r.name + "    (";
  if (form == 1) line += std::string(SexName(r.kind)) + " ";
  line += StrFormat("%4d", r.birthYear) + SJ(u8"年");
  return line + (r.coat != 0 ? " " + coat + ")" : std::string(")"));
}

// The level prefix of the two drawn forms: one cell per level above the
// node, continuing ("｜" or "|,") while more siblings follow at that level.
std::string HinTreePrefix(const std::vector<int>& counter, int level, int form) {
  // The counter of a level holds how many siblings are still to come there after the ancestor
  // already drawn. Form 0 uses two full-width characters per level, form 1 one, and form 2 one CSV
  // field, so that names of one level share a column.
  std::string prefix;
  for (int l = 0; l < level && l < kHinTreeLevels; ++l) {
    const bool more = counter[static_cast<size_t>(l)] != 0;
    if (form == 2) {
      prefix += more ? "|," : ",";
    } else {
      prefix += more ? SJ(u8"｜") : SJ(u8"　");
      if (form == 0) prefix += SJ(u8"　");
    }
  }
  return prefix;
}

std::string HinKindWord(bool mares) { return mares ? SJ(u8"繁殖牝馬") : SJ(u8"種牡馬"); }

}  // namespace

std::string HinCheckTypeLetter(int type) {
  if (type < 0 || type > kHinLastLetterType) return {};
  return std::string(1, static_cast<char>('A' + type));
}

std::string HinGridCsvHeader() {
  return SJ(
      u8"馬名,タイプ名,品種,性別,繁殖持込区分,生年,年齢,毛色,産地,父名,父タイプ,母名,輸入年,"
      u8"血統登録番号,繁殖登録番号,父繁殖登録番号,母繁殖登録番号,データ作成日,関係");
}

// May change the row, since unknown parent names are resolved into it. The fields must stay in the
// order of HinGridCsvHeader, as nothing else ties the two together.
std::string HinGridCsvLine(HinSearch& search, THinData& r) {
  if (r.sireName == "?") search.ResolveParentNames(r);
  // Year 0 means unknown and leaves both the year and the age empty; otherwise the age is the
  // plain difference, so 2015 seen in 2024 gives 9.
  const int year = r.birthYear;
  std::string relation;
  // The relation is written only while the search is expanded. Expansion labels the offspring it
  // adds, so an empty relation then marks a horse the expansion started from.
  if (search.Depth > 0) relation = r.relation.empty() ? SJ(u8"本馬") : r.relation;
  const std::string fields[] = {
      r.name,
      r.kind != 2 ? HinCheckTypeLetter(CheckKettoType(r.name)) : std::string(),
      std::string(BreedShortName(r.breed)),
      std::string(SexName(r.kind)),
      StrFormat("%1d", r.importKind),
      year != 0 ? StrFormat("%1d", year) : std::string(),
      year != 0 ? StrFormat("%1d", Vlm().CurYear - year) : std::string(),
      std::string(CoatColorName(r.coat)),
      std::string(TrimBlanks(r.origin)),  // padded with full-width blanks
      r.sireName,
      HinCheckTypeLetter(CheckKettoType(r.sireName)),
      r.damName,
      HinNumberOrEmpty(r.importYear),
      r.HasKettoNo() ? UmaIdForCsv(r.kettoNo) : std::string(),
      HinNumberOrEmpty(r.number),
      HinNumberOrEmpty(r.sire),
      HinNumberOrEmpty(r.dam),
      r.makeDate,
      relation,
  };
  // The first field goes in without a comma, so the line has one comma fewer than it has fields.
  std::string line = fields[0];
  for (size_t i = 1; i < std::size(fields); ++i) line += "," + fields[i];
  return line;
}

bool WriteHinGridCsv(HinSearch& search, std::string_view fileName, const BusyCallback& busy) {
  OutputTextFile file;
  if (!OpenOutputTextFile(fileName, &file, 1)) return false;
  file.WriteLine(HinGridCsvHeader());
  {
    // Both scopes end before the file is closed, on a stop or a write failure as well.
    const BusyScope busyNow(busy);
    const HinStoppable stop(search.count());
    // Rows are counted from 1 in display order, and a write failure ends the loop early.
    for (int row = 1; row <= search.count() && !file.failed(); ++row) {
      stop.Step(row);
      file.WriteLine(HinGridCsvLine(search, *search.RowAt(row)));
      if (HinStoppable::Stopped()) break;  // the lines so far stay
    }
  }
  // A stop by the user only leaves the loop; the result is still that of closing the file.
  return file.Close();
}

bool WriteGridCsv(HinSearch& search, const BusyCallback& busy) {
  const std::string name = SelectCsvOutputFile(SJ(u8"CSV形式出力ファイルの指定"), {});
  return !name.empty() && WriteHinGridCsv(search, name, busy);
}

// The counters need InTreeOrder to give each node before its children and a whole subtree before
// the next sibling. Example: a root with children A and B, where A has child C. The root sets
// counter 1 to 2, A lowers it to 1, so C gets a bar at level 1; B lowers it to 0, and nothing
// under B would get one.
std::vector<std::string> HinTreeLines(const HinLineTree& tree, int form) {
  const std::vector<int> levels = HinLevels(tree);
  // The extra element lets index kHinTreeLevels itself be used; the two level checks below keep
  // deeper nodes out of the array.
  std::vector<int> counter(kHinTreeLevels + 1, 0);
  std::vector<std::string> lines;
  lines.reserve(tree.nodes.size());
  for (int n : tree.InTreeOrder()) {
    const HinTreeNode& node = tree.nodes[static_cast<size_t>(n)];
    const int level = levels[static_cast<size_t>(n)];
    if (form == 3) {
      // The tab form needs no sibling counters: the depth alone gives the number of tabs, and the
      // node's own text is used instead of a line built from its row.
      lines.push_back(std::string(static_cast<size_t>(level), '\t') + node.text);
      continue;
    }
    // Overwrites what an earlier subtree left at this level, so each node starts its children with
    // a fresh count.
    if (level + 1 <= kHinTreeLevels)
      counter[static_cast<size_t>(level) + 1] = static_cast<int>(node.children.size());
    lines.push_back(HinTreePrefix(counter, level, form) + HinTreeLine(node.row, form));
    // The node is counted off before its children are drawn, so no bar runs below a last sibling.
    // Roots have no count set; without the test for 0 theirs would turn negative and draw a bar
    // under every root.
    if (level <= kHinTreeLevels && counter[static_cast<size_t>(level)] != 0)
      --counter[static_cast<size_t>(level)];
  }
  return lines;
}

bool WriteHinTree(const HinSearch& search, const HinLineTree& tree, int tag) {
  if (search.Depth == 0) {
    Vlm().messenger().Show(SJ(u8"系統図が作成されていません"));
    return false;
  }
  const std::string name = SelectTextOutputFile(SJ(u8"系統図テキスト出力ファイルの指定"), {});
  if (name.empty()) return false;
  const std::vector<std::string> lines = HinTreeLines(tree, tag);
  if (tag == 3) return SaveStringsToFile(lines, name);
  OutputTextFile file;
  if (!OpenOutputTextFile(name, &file, 1)) return false;
  for (const std::string& line : lines) file.WriteLine(line);
  return file.Close();
}

std::string HinAllNamesText(const HinSearch& search) {
  std::string text;
  const HinProgress progress(search.count(), true);
  for (int row = 1; row <= search.count(); ++row) {
    progress.Step(row);
    // Rows is in list order, so the display row has to be mapped to its index first.
    text += search.Rows[static_cast<size_t>(search.RowToIndex(row))].name + "\r\n";
  }
  return text;
}

void CopyHinAllNames(const HinSearch& search) {
  const std::string text = HinAllNamesText(search);
  // Text that trims to nothing is not copied, so an empty list leaves the clipboard as it was.
  if (!TrimView(text).empty()) CopyToClipboard(text);
}

std::optional<HinNameList> HinNameListOf(int tag, bool mares) {
  const std::string kind = HinKindWord(mares);
  HinNameList list;
  // The clipboard way always returns a list, even an empty one; ReadHinNameList is what reports
  // that to the user.
  if (tag == 1) {
    PasteClipboardLines(list.lines, false, false);
    list.source = kind + SJ(u8"リスト(クリップボード)");
    return list;
  }
  const std::string name = SelectFile(0, kind + SJ(u8"リストファイルからの読み込み"), false);
  if (name.empty()) return std::nullopt;
  std::string text;
  LoadTextFile(name, &text);
  list.lines = SplitTextLines(text);
  list.source = kind + SJ(u8"リストファイル(") + NamePart(name) + ")";
  return list;
}

std::vector<std::string> CleanHinNameList(std::vector<std::string> lines) {
  // Runs from the end so that erasing a line does not shift those still to be visited. The
  // decrement inside the test lets the unsigned index reach 0 and stop: 3 lines are visited as 2,
  // 1, 0.
  for (size_t k = lines.size(); k-- > 0;) {
    std::string line = NameListLine(lines[k]);
    if (line.empty() || !NameListNamesAHorse(line)) {
      lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(k));
    } else {
      lines[k] = std::move(line);
    }
  }
  return lines;
}

// Every check that can refuse comes before ClearResults, so a false result leaves the rows, sort
// order and caption untouched. The pointer for the single name must not be null.
bool ReadHinNameList(HinSearch& search, const HinNameList& list, bool mares, std::string* single,
                     const std::function<void()>& added, const BusyCallback& busy) {
  TVLM& v = Vlm();
  const std::string kind = HinKindWord(mares);
  if (list.lines.empty()) {
    v.messenger().Show(kind + SJ(u8"リストが空です"));
    return false;
  }
  const std::vector<std::string> names = CleanHinNameList(list.lines);
  if (names.empty()) {
    v.messenger().Show(SJ(u8"リスト内に有効な") + kind + SJ(u8"名がありません"));
    return false;
  }
  // A single row is replaced without asking.
  if (search.count() >= 2 &&
      v.messenger().Ask(SJ(u8"検索済みのデータがクリアされますがよろしいですか？"),
                        Buttons::kYesNo) != Answer::kYes) {
    return false;
  }
  search.ClearResults();
  search.SortColumn = -1;  // the rows stay in the order they were found
  search.Ascending = true;
  std::string source = list.source;
  // Emptied first, so that a list of several names does not leave an earlier name in it.
  single->clear();
  if (names.size() == 1) {
    *single = names[0];
    StringsMruPush(mares ? v.KettoMHistory.items : v.KettoFHistory.items, names[0]);
    // With one name the caption shows that name in its brackets instead of the file or clipboard.
    source = names[0];
  }
  search.Caption = SJ(u8"血統検索・") + kind + " [" + source + "]";
  {
    const BusyScope busyNow(busy);
    const HinStoppable stop(0, false);  // each adder shows its own progress
    for (const std::string& name : names) {
      v.ProcessMessages();
      // A name that adds no rows is passed over without a message, and the callback is not called
      // for it.
      const bool got = mares ? search.AddMaresByExactName(name) : search.AddSiresByExactName(name);
      if (got && added) added();
      if (HinStoppable::Stopped()) break;
    }
  }
  // Finding nothing still counts as read, because the former rows are already gone.
  if (search.count() == 0) {
    v.messenger().Show(SJ(u8"該当する") + kind + SJ(u8"が１頭も見つかりませんでした"));
  }
  return true;
}

std::optional<OpenRequest> HinSendToSumaRequest(const HinSearch& search) {
  std::string keys;
  for (const THinData& r : search.Rows) {
    // The first two characters are dropped: "2019101234" gives "19101234". The keys are joined
    // without separators, and a horse listed twice is sent twice.
    if (r.HasKettoNo()) keys += r.kettoNo.substr(2, 8);
  }
  if (keys.empty()) {
    Vlm().messenger().Show(SJ(u8"血統登録番号のある馬がいません"));
    return std::nullopt;
  }
  return SendToSumaReq{keys, false};
}

std::optional<OpenRequest> HinRecentSiresRequest() {
  TVLM& v = Vlm();
  if (v.YoungSireList.empty()) v.BuildYoungSireList();
  std::string numbers;
  {
    const HinProgress progress(static_cast<int>(v.YoungSireList.size()), true);
    int i = 0;
    for (const std::string& line : v.YoungSireList) {
      progress.Step(++i);
      // The numbers are joined without separators, so each must have its full width; a line too
      // short to hold one is skipped, as a partial number would shift all that follow.
      if (line.size() >= static_cast<size_t>(kYoungSireNumberAt + kHnNumberSize))
        numbers += line.substr(kYoungSireNumberAt, kHnNumberSize);
    }
  }
  // Reached when the list is still empty after building, or when no line was long enough.
  if (numbers.empty()) return std::nullopt;
  return DispKettoSearchListReq{numbers, 0};
}

OpenRequest HinSuppliedParentsRequest() {
  std::string numbers;
  // The sire side goes first. A horse with both parents corrected appears in both lists and is
  // handed on twice.
  for (const auto& list : {KettoCorrectHorsesF(), KettoCorrectHorsesM()}) {
    for (const std::string& n : list) {
      // Only numbers of exactly the record width are taken, for the joined string has no
      // separators.
      if (n.size() == static_cast<size_t>(kHnNumberSize)) numbers += n;
    }
  }
  return DispKettoSearchListReq{numbers, 0};
}

}  // namespace zelq
