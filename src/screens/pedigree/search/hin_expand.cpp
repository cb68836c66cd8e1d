// Expanding the pedigree search's rows into their breeding offspring: one
// generation row by row, all generations row by row (up to 3000 rows), the
// generation sweep (one read of every file per generation), and the
// mothers' offspring.
#include <algorithm>
#include <set>
#include <unordered_map>
#include <utility>

#include "foundation/jv_layouts_master.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/pedigree/search/hin_files.h"
#include "screens/pedigree/search/hin_search.h"

namespace zelq {
namespace {

constexpr int kHinAllGenerationsLimit = 3000;
constexpr int kHinSweepLastStart = 200000;

std::string PassText(int depth, int done, int listed) {
  return StrFormat(" %1d ", depth) + SJ(u8"世代目検索中") + StrFormat("(%3d)  ", done) +
         SJ(u8"計") + StrFormat(" %1d ", listed) + SJ(u8"頭登録");
}

std::string SweepText(int depth, int found, int listed) {
  return StrFormat(" %1d ", depth) + SJ(u8"世代目検索中") + StrFormat("(%3d)  ", found) +
         SJ(u8"計") + StrFormat(" %1d ", listed) + SJ(u8"頭");
}

}  // namespace

void HinSearch::ResetExpansion() {
  for (THinData& row : Rows) {
    row.work &= static_cast<uint8_t>(~(kHinSiresSearched | kHinMaresSearched));
    row.relation.clear();
    row.path.clear();
  }
  Depth = 0;
}

void HinSearch::RecomputeDepth() {
  int depth = 0;
  for (const THinData& row : Rows) depth = std::max(depth, row.Depth());
  if (depth == 0) {
    ResetExpansion();
  } else {
    Depth = depth;
  }
}

bool HinSearch::ExpandRow(int i, int t) {
  // The row is copied: the adders append to the list.
  const THinData from = Rows[static_cast<size_t>(i)];
  const std::string label = HinChildLabel(from);
  const int before = count();
  if ((t == 0 || t == 1) && (from.work & kHinSiresSearched) == 0) {
    AddSiresByParent(from.number, from.name, false, label, false, from.kind);
    Rows[static_cast<size_t>(i)].work |= kHinSiresSearched;
  }
  if ((t == 0 || t == 2) && (from.work & kHinMaresSearched) == 0) {
    AddMaresByParent(from.number, from.name, false, label, false, from.kind);
    Rows[static_cast<size_t>(i)].work |= kHinMaresSearched;
  }
  // The offspring take the path; a horse already on it is dropped.
  const std::vector<int32_t> path = from.ChildPath();
  Rows.erase(std::remove_if(Rows.begin() + before, Rows.end(),
                            [&from](const THinData& r) { return from.OnPath(r.number); }),
             Rows.end());
  for (size_t k = static_cast<size_t>(before); k < Rows.size(); ++k) Rows[k].path = path;
  return count() > before;
}

bool HinSearch::ExpandOneGeneration(int t) {
  MeasureSireFiles();
  MeasureMareFiles();
  ++Depth;
  const int n = count();
  bool added = false;
  const HinProgress progress(n, true);
  for (int i = 0; i < n; ++i) {
    progress.Step(i);
    added = ExpandRow(i, t) || added;
  }
  if (!added) --Depth;
  return added;
}

void HinSearch::ExpandAllGenerations(int t, const std::function<bool(const std::string&)>& poll) {
  MeasureSireFiles();
  MeasureMareFiles();
  bool added = true, stop = false;
  while (added && !stop && count() < kHinAllGenerationsLimit) {
    ++Depth;
    const int n = count();
    added = false;
    const HinProgress progress(n, true);
    for (int i = 0; i < n && !stop; ++i) {
      progress.Step(i);
      added = ExpandRow(i, t) || added;
      if (poll) stop = poll(PassText(Depth, i + 1, count()));
    }
  }
  if (!added) {
    --Depth;
    if (Depth <= 0) ResetExpansion();
  }
}

void HinSearch::SweepGenerations(int t, const std::function<bool(const std::string&)>& poll) {
  if (Rows.empty()) return;
  MeasureSireFiles();
  MeasureMareFiles();
  SortColumn = -1;
  buffer_.reserve(static_cast<size_t>(std::max(MaxSireFileSize, MaxMareFileSize)));
  size_t first = 0, last = Rows.size() - 1;
  // A horse listed twice (a root that is also a listed horse's offspring) is
  // expanded once per kind: its copies would add its offspring again, and
  // theirs, generation after generation.
  std::set<std::pair<bool, int>> expanded[2];
  for (const THinData& e : Rows) {
    if ((e.work & kHinSiresSearched) != 0) expanded[0].emplace(e.kind == 2, e.number);
    if ((e.work & kHinMaresSearched) != 0) expanded[1].emplace(e.kind == 2, e.number);
  }
  bool stop = false;
  while (!stop) {
    ++Depth;
    if (poll) stop = poll(SweepText(Depth, 0, count()));
    // The rows of the window by the number a record must carry: a broodmare's
    // as the dam, any other horse's as the sire; each kind only while its
    // offspring of that kind were not searched.
    std::unordered_map<int, std::vector<size_t>> byDam[2], bySire[2];
    for (size_t i = first; i <= last; ++i) {
      const THinData& e = Rows[i];
      for (int k = 0; k < 2; ++k) {
        const uint8_t bit = k == 0 ? kHinSiresSearched : kHinMaresSearched;
        if ((e.work & bit) != 0) continue;
        if (!expanded[k].emplace(e.kind == 2, e.number).second) continue;
        (e.kind == 2 ? byDam : bySire)[k][e.number].push_back(i);
      }
    }
    int found = 0;
    const HinProgress progress(10, true);
    for (int d = 0; d <= 9; ++d) {
      progress.Step(d);
      for (int kind = 1; kind <= 2; ++kind) {
        if ((kind == 1 && t == 2) || (kind == 2 && t == 1)) continue;
        const int k = kind - 1;
        for (std::string_view r : HinRecords(ReadHinFile(kind, d, buffer_))) {
          const jv::HnView hn(r);
          const auto sires = bySire[k].find(hn.Int(jv::Hn::HansyokuFNum));
          const auto dams = byDam[k].find(hn.Int(jv::Hn::HansyokuMNum));
          if (sires == bySire[k].end() && dams == byDam[k].end()) continue;
          // Every matching row of the window, in list order.
          std::vector<size_t> from;
          if (sires != bySire[k].end()) from = sires->second;
          if (dams != byDam[k].end())
            from.insert(from.end(), dams->second.begin(), dams->second.end());
          std::sort(from.begin(), from.end());
          const int32_t number = hn.Int(jv::Hn::HansyokuNum);
          for (size_t i : from) {
            if (Rows[i].OnPath(number)) continue;
            const std::string label = HinChildLabel(Rows[i]);
            std::vector<int32_t> path = Rows[i].ChildPath();
            const size_t before = Rows.size();
            AddFromRecord(r, label);
            if (Rows.size() > before) Rows.back().path = std::move(path);
            ++found;
          }
        }
        if (poll && poll(SweepText(Depth, found, count()))) stop = true;
        if (d == 9) {
          const uint8_t bit = kind == 1 ? kHinSiresSearched : kHinMaresSearched;
          for (size_t i = first; i <= last; ++i) Rows[i].work |= bit;
          if (stop) break;  // the kinds searched so far keep their marks
        }
      }
    }
    if (stop) break;
    if (Rows.size() <= last + 1 || last + 1 > static_cast<size_t>(kHinSweepLastStart)) break;
    first = last + 1;
    last = Rows.size() - 1;
  }
  RecomputeDepth();
}

void HinSearch::OpenMothersOffspring() {
  MeasureSireFiles();
  MeasureMareFiles();
  const int n = count();
  const HinProgress progress(n, true);
  for (int i = n - 1; i >= 0; --i) {
    progress.Step(n - 1 - i);
    THinData& row = Rows[static_cast<size_t>(i)];
    if (row.sireName == "?") ResolveParentNames(row);
    const int dam = row.dam;
    const std::string damName = row.damName;
    AddSiresByParent(dam, damName, false, {}, false, 2);
    AddMaresByParent(dam, damName, false, {}, false, 2);
    Rows.erase(Rows.begin() + i);
  }
}

}  // namespace zelq
