#include "screens/pedigree/table/khyo_table_x.h"

#include <algorithm>
#include <cmath>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/clipboard.h"
#include "foundation/cp932.h"
#include "foundation/csv_fields.h"
#include "foundation/jv_layouts_master.h"
#include "foundation/number_parse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_case.h"
#include "foundation/width_convert.h"
#include "userdata/check_lists_names.h"

namespace zelq {
namespace {

// The progress bar over the fill, ended on every way out of a load.
class FillProgressScope {
 public:
  explicit FillProgressScope(int& steps) {
    steps = 0;
    Vlm().BeginProgress(kKettoXSlotCount, 0);
  }
  ~FillProgressScope() { Vlm().EndProgress(); }
  FillProgressScope(const FillProgressScope&) = delete;
  FillProgressScope& operator=(const FillProgressScope&) = delete;
};

constexpr int kUnlistedType = 999;

// Sorts `rows` by a text key each, ascending without case; equal keys keep
// their order.
template <class T, class Key>
void SortByKeys(std::vector<T>& rows, Key key) {
  std::vector<std::pair<std::string, T>> keyed;
  keyed.reserve(rows.size());
  for (T& r : rows) keyed.emplace_back(key(r), std::move(r));
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
    return CompareTextCI(a.first, b.first) < 0;
  });
  for (size_t i = 0; i < rows.size(); ++i) rows[i] = std::move(keyed[i].second);
}

std::string SexMark(int slot) { return slot % 2 == 1 ? " " : SJ(u8"♀ "); }

// `text` padded with blanks or cut to n bytes.
std::string Padded(std::string_view text, size_t n) {
  std::string t = FitBytes(text, n);
  t.resize(n, ' ');
  return t;
}

}  // namespace

KettoTableX::KettoTableX() : KettoTable(kKettoXGenerations) {
  onStep = [this] { Vlm().SetProgressPosition(++steps_); };
}

void KettoTableX::AfterLoad() {
  KettoSlot& s = ancestors[0];
  if (!virtualMating && !IsKnown(s)) {
    const std::string_view name = TrimBlanks(s.name);
    const std::string record =
        name.empty() ? std::string() : Vlm().FindHanshokuByName(name, sex, s.birthYear);
    s.hanshokuNo = record.starts_with("HN") ? std::string(jv::HnView(record)[jv::Hn::HansyokuNum])
                                            : std::string();
  }
  BuildCrossList();
  FillHighlightList();
}

void KettoTableX::OpenUma(std::string_view key) {
  {
    FillProgressScope progress(steps_);
    KettoTable::OpenUma(key);
  }
  AfterLoad();
}

void KettoTableX::OpenHanshoku(std::string_view number, int subjectSex) {
  {
    FillProgressScope progress(steps_);
    KettoTable::OpenHanshoku(number, subjectSex);
  }
  AfterLoad();
}

void KettoTableX::OpenSanku(std::string_view record, std::string_view name) {
  {
    FillProgressScope progress(steps_);
    KettoTable::OpenSanku(record, name);
  }
  AfterLoad();
}

bool KettoTableX::OpenByName(std::string_view name, int subjectSex) {
  bool found = false;
  {
    FillProgressScope progress(steps_);
    found = KettoTable::OpenByName(name, subjectSex);
  }
  if (found) {
    AfterLoad();
  } else {
    ClearCrossList();
    FillHighlightList();
  }
  return found;
}

void KettoTableX::OpenVirtualMating(std::string_view sire, std::string_view dam, int damKind,
                                    int sireKind, std::string_view damName) {
  ClearSlots();
  {
    FillProgressScope progress(steps_);
    LoadVirtualMating(sire, dam, damKind, sireKind, damName);
  }
  // The crosses first: the highlight list is made from them.
  BuildCrossList();
  FillHighlightList();
}

void KettoTableX::Reload(const KettoBackStep& step) {
  if (!step.valid) return;
  {
    FillProgressScope progress(steps_);
    KettoTable::Reload(step);
  }
  AfterLoad();
}

void KettoTableX::ScanByName() {
  KettoTable::ScanByName();
  BuildCrossList();
  FillHighlightList();
}

void KettoTableX::MarkCrosses() {
  zelq::MarkCrosses(ancestors, true, malesOnly);
  MarkCrossesBetweenSides(ancestors, malesOnly);
}

void KettoTableX::ClearCrossList() { crossList.clear(); }

void KettoTableX::BuildCrossList() {
  ClearCrossList();
  MarkCrosses();
  // The slots of each cross number, in slot order.
  std::vector<std::vector<int>> groups(kKettoXMaxCrosses + 1);
  for (int j = 1; j < static_cast<int>(ancestors.size()); ++j) {
    const int n = ancestors[static_cast<size_t>(j)].crossNo % kKettoThisCross;
    if (n > 0 && n <= kKettoXMaxCrosses) groups[static_cast<size_t>(n)].push_back(j);
  }
  for (int n = 1; n <= kKettoXMaxCrosses; ++n) {
    const std::vector<int>& slots = groups[static_cast<size_t>(n)];
    if (slots.empty()) break;
    TCrossList row;
    row.crossNo = n;
    std::string sire, dam;
    long long share = 0;  // in 1/512
    for (int j : slots) {
      const KettoSlot& s = ancestors[static_cast<size_t>(j)];
      row.name = TrimBlanks(s.name).empty() ? "(" + s.hanshokuNo + ")" : s.name;
      row.slot = j;
      row.hanshokuNo = StrToIntZ(s.hanshokuNo);
      if (s.crossNo >= kKettoThisCross) row.thisCross = 1;
      const int g = SlotGeneration(j);
      (IsSireSideX(j) ? sire : dam) += std::to_string(g) + "+";
      share += 1LL << (kKettoXGenerations - g);
    }
    if (!sire.empty()) sire.pop_back();
    if (!dam.empty()) dam.pop_back();
    row.crossText = CrossStatusText(sire, dam);
    row.blood = static_cast<int32_t>(std::llround(static_cast<double>(share) * 1e6 / 512.0));
    crossList.push_back(std::move(row));
  }
  ResortCrossList();
}

std::string KettoTableX::CrossListCaption() const {
  return SJ(u8"９代内 クロス馬リスト(") + (malesOnly ? SJ(u8"牡限定") : std::string()) +
         StrFormat(" %1d ", static_cast<int>(crossList.size())) + SJ(u8"件)");
}

void KettoTableX::SortCrossList(int c) {
  if (c < 0) return;
  sortColumn = c;
  auto share = [](const TCrossList& r) {
    return StrFormat("%10.10lld", 9999999999LL - r.blood) + r.name;
  };
  const std::string high(1, '\xFF');
  SortByKeys(crossList, [&](const TCrossList& r) {
    if (c == 0) {
      if (sortByType) {
        const std::string_view name = TrimBlanks(r.name);
        const int type = name.empty() ? kUnlistedType : CheckKettoType(name);
        return StrFormat("%3.3d", std::min(type, kUnlistedType)) + r.name + share(r);
      }
      return r.name + high + share(r);
    }
    if (c == 2) return StrFormat("%5.5d", r.sortValue) + r.crossText + high + share(r);
    return share(r);
  });
}

void KettoTableX::ResortCrossList() {
  if (crossList.size() >= 2) SortCrossList(sortColumn);
}

void KettoTableX::FillHighlightList() {
  std::vector<HighlightItem> items;
  for (const TCrossList& r : crossList) {
    if (r.name.empty() || r.hanshokuNo == 0) continue;
    items.push_back(
        {Padded(SexMark(r.slot) + r.name, 25) + " " + BloodShareText(r.blood) + "%  " + r.crossText,
         r.hanshokuNo});
  }
  for (int i = 1; i < static_cast<int>(ancestors.size()); ++i) {
    const KettoSlot& s = ancestors[static_cast<size_t>(i)];
    if (TrimBlanks(s.name).empty() || s.crossNo != 0 || !IsKnown(s)) continue;
    items.push_back(
        {Padded(SexMark(i) + s.name, 27) + std::string(8, ' ') + std::to_string(SlotGeneration(i)),
         StrToIntZ(s.hanshokuNo)});
  }
  SortByKeys(items, [](const HighlightItem& h) { return h.text; });
  // Identical texts are kept once.
  items.erase(std::unique(items.begin(), items.end(),
                          [](const HighlightItem& a, const HighlightItem& b) {
                            return CompareTextCI(a.text, b.text) == 0;
                          }),
              items.end());
  highlightList.clear();
  highlightList.push_back({SJ(u8"　 (指定無し)"), 0});
  highlightList.insert(highlightList.end(), items.begin(), items.end());
  highlightIndex = 0;
}

bool KettoTableX::HighlightCode(int n) {
  if (n <= 0) return false;
  for (size_t i = 0; i < highlightList.size(); ++i) {
    if (highlightList[i].object != n) continue;
    highlightIndex = static_cast<int>(i);
    return true;
  }
  return false;
}

int KettoTableX::HighlightedNumber() const {
  if (highlightIndex < 0 || highlightIndex >= static_cast<int>(highlightList.size())) return 0;
  return highlightList[static_cast<size_t>(highlightIndex)].object;
}

std::string KettoTableX::CrossListDump() const {
  std::string out;
  for (const TCrossList& r : crossList) {
    out += CrossLineName(r.name) + BloodShareText(r.blood) + SJ(u8"%　") + r.crossText + "\r\n";
  }
  return out;
}

std::string KettoTableX::CrossListDumpTitle() const {
  return SjisCut(slot(0).name + SJ(u8"・"), 38) + CrossListCaption();
}

std::string KettoTableX::CrossListCsv() const {
  std::string out = SJ(u8"９代内クロス馬リスト") + "\t";
  out +=
      virtualMating ? SJ(u8"仮想配合・[") + slot(1).name + "x" + slot(2).name + "]" : slot(0).name;
  out += "\r\n";
  out +=
      SJ(u8"馬名") + "\t" + SJ(u8"血量") + "\t" + SJ(u8"性") + "\t" + SJ(u8"クロス状況") + "\r\n";
  for (const TCrossList& r : crossList) {
    out += QuoteCsvField(r.name) + "\t" + BloodShareText(r.blood) + "\t" +
           (r.slot % 2 == 0 ? SJ(u8"♀") : std::string()) + "\t" + QuoteCsvField(r.crossText) +
           "\r\n";
  }
  return out;
}

void KettoTableX::CopyCrossListCsv() const { CopyToClipboard(CrossListCsv()); }

}  // namespace zelq
