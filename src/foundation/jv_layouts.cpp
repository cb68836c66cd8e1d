/*
 * Gathers one KindInfo per record kind into a compile-time table, which callers can walk as a span
 * or search by kind code.
 */
#include "foundation/jv_layouts.h"

namespace zelq::jv {

namespace {

// A kind left out of this list is absent from both AllKinds and FindKind.
constexpr KindInfo kAllKinds[] = {
    InfoOf<RaKind>(), InfoOf<SeKind>(), InfoOf<HrKind>(), InfoOf<H1Kind>(),
    InfoOf<H6Kind>(), InfoOf<O1Kind>(), InfoOf<O2Kind>(), InfoOf<O3Kind>(),
    InfoOf<O4Kind>(), InfoOf<O5Kind>(), InfoOf<O6Kind>(), InfoOf<UmKind>(),
    InfoOf<KsKind>(), InfoOf<ChKind>(), InfoOf<BnKind>(), InfoOf<BrKind>(),
    InfoOf<HnKind>(), InfoOf<SkKind>(), InfoOf<YsKind>(), InfoOf<HsKind>(),
    InfoOf<HyKind>(), InfoOf<CsKind>(), InfoOf<BtKind>(), InfoOf<HcKind>(),
    InfoOf<WfKind>(), InfoOf<JgKind>(), InfoOf<TkKind>(), InfoOf<RcKind>(),
    InfoOf<TmKind>(), InfoOf<WhKind>(), InfoOf<DmKind>(), InfoOf<WeKind>(),
    InfoOf<AvKind>(), InfoOf<JcKind>(), InfoOf<TcKind>(), InfoOf<CcKind>(),
};

}  // namespace

std::span<const KindInfo> AllKinds() { return kAllKinds; }

// Linear, exact, case-sensitive search; the pointer refers to static storage, and an unknown code
// gives null.
const KindInfo* FindKind(std::string_view kind) {
  for (const KindInfo& k : kAllKinds) {
    if (k.kind == kind) return &k;
  }
  return nullptr;
}

}  // namespace zelq::jv
