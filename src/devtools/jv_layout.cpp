/*
 * Copies the declared record tables into layouts whose fields can be found by name through a small
 * hash table. The layouts are built once, on first use, and the pointers handed out refer to that
 * static storage, so they stay valid while the program runs.
 */
#include "devtools/jv_layout.h"

#include "foundation/jv_layouts.h"

namespace zelq::devtools {

namespace {

size_t NameHash(std::string_view name) {
  size_t h = 2166136261u;
  for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  return h;
}

}  // namespace

void JvLayout::BuildIndex() {
  // The size is a power of two, so that the mask works as a remainder, and at least half the
  // buckets stay empty, which ends every probe. 30 fields get 64 buckets.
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
  // Before BuildIndex has run nothing is found, whatever `fields` holds.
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
    std::vector<JvLayout> all;
    for (const jv::KindInfo& k : jv::AllKinds()) {
      JvLayout& l = all.emplace_back(JvLayout{std::string(k.kind), k.length, {}, {}});
      for (const jv::FieldInfo& f : k.fields) {
        l.fields.push_back({std::string(f.name), f.pos, f.len, f.type, f.count, f.step, f.count2,
                            f.step2});
      }
      l.BuildIndex();
    }
    return all;
  }();
  // Addresses are taken only after `tables` is complete, since a growing vector would move its
  // elements.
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
