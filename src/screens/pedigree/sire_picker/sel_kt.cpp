/*
 * Turns the lines of the store's shared YoungSireList into the sorted items of the picker. A line
 * is cut at fixed byte positions, and the item's text begins with a prefix that lets one text
 * comparison give the order asked for. BuildSelKtList first writes missing names into the shared
 * list, because the items take their names from the lines alone; RebuildSelKtList has the list
 * counted anew before that. Rows passed to SelKtChosen are indexes into the vector given to it, so
 * both must come from the same build.
 */
#include "screens/pedigree/sire_picker/sel_kt.h"

#include <algorithm>

#include "app/open_screens.h"
#include "app/screen_registry.h"
#include "foundation/blank_text.h"
#include "foundation/record_fields.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_case.h"
#include "foundation/width_convert.h"
#include "store/hanshoku_master.h"
#include "userdata/check_lists_names.h"

namespace zelq {
namespace {

int LineNumber(std::string_view line) { return FieldToInt(line, kYoungSireNumberAt, kHnNumberSize); }

// A line no longer than its head has no name yet; the empty result is what makes BuildSelKtList
// look the name up.
std::string_view LineName(std::string_view line) {
  if (line.size() <= static_cast<size_t>(kYoungSireHead)) return {};
  return TrimBlanks(line.substr(kYoungSireHead));
}

// Ends the status-bar progress on every way out of the naming loop.
class ProgressScope {
 public:
  // BeginProgress returns what positions are divided by; the floor of 1 keeps At from dividing by
  // zero.
  explicit ProgressScope(int total) : divisor_(std::max(1, Vlm().BeginProgress(total))) {}
  ~ProgressScope() { Vlm().EndProgress(); }
  ProgressScope(const ProgressScope&) = delete;
  ProgressScope& operator=(const ProgressScope&) = delete;
  void At(int position) { Vlm().SetProgressPosition(position / divisor_); }

 private:
  int divisor_;
};

}  // namespace

// The sort is ascending, so counts are turned round to put the largest first: 120 becomes 99879
// and 30 becomes 99969, and 99879 comes first as text.
std::string SelKtSortPrefix(int order, int total, int age2, int age3) {
  switch (order) {
    case kSelKtByName: return std::string(kSelKtPrefixBytes, ' ');
    case kSelKtByAge2: return StrFormat("%5.5d", 99999 - age2);
    case kSelKtByAge3: return StrFormat("%5.5d", 99999 - age3);
    default: return StrFormat("%5.5d", 99999 - total);
  }
}

SelKtItem SelKtItemOf(std::string_view line, int order) {
  const int total = FieldToInt(line, kYoungSireTotalAt, kYoungSireTotalSize);
  const int age2 = FieldToInt(line, kYoungSireAge2At, kYoungSireAgeSize);
  const int age3 = FieldToInt(line, kYoungSireAge3At, kYoungSireAgeSize);
  SelKtItem item;
  item.name = std::string(LineName(line));
  item.number = LineNumber(line);
  std::string padded = item.name;
  // Only shorter names are padded; a longer one stays whole and pushes the counts to the right.
  if (padded.size() < static_cast<size_t>(kSelKtNameBytes)) padded.resize(kSelKtNameBytes, ' ');
  item.text = SelKtSortPrefix(order, total, age2, age3) + padded + StrFormat("%4d", total) + SJ(u8"頭") +
              StrFormat("(%3d/%3d)", age2, age3);
  return item;
}

std::vector<SelKtItem> SelKtItems(const std::vector<std::string>& lines, int order) {
  std::vector<SelKtItem> items;
  items.reserve(lines.size());
  for (auto it = lines.rbegin(); it != lines.rend(); ++it) items.push_back(SelKtItemOf(*it, order));
  // Texts with the same count prefix go on with the name, so sires of equal count come in name
  // order.
  std::stable_sort(items.begin(), items.end(),
                   [](const SelKtItem& a, const SelKtItem& b) { return CompareTextCI(a.text, b.text) < 0; });
  return items;
}

std::string SelKtShownText(const SelKtItem& item) {
  return SJ(u8"　") + (item.text.size() > static_cast<size_t>(kSelKtPrefixBytes)
                           ? item.text.substr(kSelKtPrefixBytes)
                           : std::string());
}

Color SelKtItemColor(const SelKtItem& item, bool byCheck) {
  const int grid = static_cast<int>(Vlm().MainWindow.BackColor);
  return byCheck ? CheckKettoColorOr(item.name, grid) : static_cast<Color>(grid);
}

int SelKtChosen(const std::vector<SelKtItem>& items, int row) {
  if (items.empty()) return -1;
  if (row < 0 || static_cast<size_t>(row) >= items.size()) row = 0;
  return items[static_cast<size_t>(row)].number;
}

std::vector<SelKtItem> BuildSelKtList(int order) {
  TVLM& v = Vlm();
  {
    const int count = static_cast<int>(v.YoungSireList.size());
    ProgressScope progress(count);
    for (int i = count - 1; i >= 0; --i) {
      progress.At(count - i);
      const std::string& line = v.YoungSireList[static_cast<size_t>(i)];
      if (!LineName(line).empty()) continue;
      const int number = LineNumber(line);
      // A blank answer leaves the line nameless, so it is looked up again on the next build.
      const std::string name = v.GetHanshokuName(number, 1);
      // Kept in the list, which is saved at the exit, so the next build
      // need not read the breeding-horse file again.
      if (!TrimBlanks(name).empty()) v.SetYoungSireName(number, ZenkakuFieldText(name, kHnNameSize));
    }
  }
  // Sorted only now, since a filled-in name is part of the sort text.
  return SelKtItems(v.YoungSireList, order);
}

std::vector<SelKtItem> RebuildSelKtList(int order) {
  Vlm().BuildYoungSireList();
  return BuildSelKtList(order);
}

int SelectSire(const OpenContext& ctx) { return Vlm().Screens().Call(SelectSireReq{}, ctx).breedingNo; }

void SpbDlogKettoFClick(const OpenContext& ctx) {
  TVLM& v = Vlm();
  const int number = SelectSire(ctx);
  if (number >= 0) {
    v.ShowMenuPanel(false);
    DispSireDlog(0, StrFormat("%8.8d", number), OpenContext{v.GeneralRoot, ctx.owner});
  }
  v.ShowMenuPanelIfIdle();
}

}  // namespace zelq
