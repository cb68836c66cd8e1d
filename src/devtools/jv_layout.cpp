#include "devtools/jv_layout.h"

#include "devtools/jv_layout_common.h"

namespace zelq::devtools {

namespace layout {

JvLayout Begin(const char* kind, int length) {
  JvLayout l{kind, length, {}, {}};
  l.fields = {{"RecordSpec", 1, 2, H}, {"DataKubun", 3, 1, H}, {"MakeDate", 4, 8, N}};
  return l;
}

void AddRaceId(JvLayout& l, int pos, bool withRace) {
  l.fields.push_back({"Year", pos, 4, N});
  l.fields.push_back({"MonthDay", pos + 4, 4, N});
  l.fields.push_back({"JyoCD", pos + 8, 2, N});
  l.fields.push_back({"Kaiji", pos + 10, 2, N});
  l.fields.push_back({"Nichiji", pos + 12, 2, N});
  if (withRace) l.fields.push_back({"RaceNum", pos + 14, 2, N});
}

void AddRaceNames(JvLayout& l) {
  l.fields.insert(l.fields.end(), {
      {"YoubiCD", 28, 1, N}, {"TokuNum", 29, 4, N},
      {"Hondai", 33, 60, W}, {"Fukudai", 93, 60, W}, {"Kakko", 153, 60, W},
      {"HondaiEng", 213, 120, H}, {"FukudaiEng", 333, 120, H}, {"KakkoEng", 453, 120, H},
      {"Ryakusyo10", 573, 20, W}, {"Ryakusyo6", 593, 12, W}, {"Ryakusyo3", 605, 6, W},
      {"Kubun", 611, 1, N}, {"Nkai", 612, 3, N}, {"GradeCD", 615, 1, H},
  });
}

void AddPlacings(JvLayout& l, const std::string& name, int pos, int width, int count, int step) {
  if (count == 1) {
    l.fields.push_back({name, pos, width, N, 6, width});
  } else {
    l.fields.push_back({name, pos, width, N, count, step, 6, width});
  }
}

}  // namespace layout

namespace {

size_t NameHash(std::string_view name) {
  size_t h = 2166136261u;
  for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  return h;
}

}  // namespace

void JvLayout::BuildIndex() {
  size_t size = 16;
  while (size < 2 * fields.size()) size *= 2;
  buckets.assign(size, -1);
  for (size_t i = 0; i < fields.size(); ++i) {
    size_t at = NameHash(fields[i].name) & (size - 1);
    while (buckets[at] >= 0) at = (at + 1) & (size - 1);
    buckets[at] = static_cast<int>(i);
  }
}

const JvField* JvLayout::Find(std::string_view name) const {
  if (buckets.empty()) return nullptr;
  const size_t mask = buckets.size() - 1;
  for (size_t at = NameHash(name) & mask; buckets[at] >= 0; at = (at + 1) & mask) {
    const JvField& f = fields[static_cast<size_t>(buckets[at])];
    if (f.name == name) return &f;
  }
  return nullptr;
}

const std::vector<const JvLayout*>& AllJvLayouts() {
  static const std::vector<JvLayout> tables = [] {
    std::vector<JvLayout> all = RaceJvLayouts();
    for (auto* family : {MasterJvLayouts, OtherJvLayouts, NoticeJvLayouts}) {
      for (JvLayout& l : family()) all.push_back(std::move(l));
    }
    for (JvLayout& l : all) l.BuildIndex();
    return all;
  }();
  static const std::vector<const JvLayout*> pointers = [] {
    std::vector<const JvLayout*> p;
    for (const JvLayout& l : tables) p.push_back(&l);
    return p;
  }();
  return pointers;
}

const JvLayout* FindJvLayout(std::string_view kind) {
  for (const JvLayout* l : AllJvLayouts()) {
    if (l->kind == kind) return l;
  }
  return nullptr;
}

}  // namespace zelq::devtools
