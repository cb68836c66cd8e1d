#include "intake/intake_kinds.h"

#include "app/tvlm.h"

namespace zelq {

namespace {

int Result(bool stored) { return stored ? 1 : 0; }

// The race writer gives -1, 0 or 1; raised by 1 it joins the convention.
int StoreRA(TVLM& v, std::string_view r, bool) { return v.EntJvRA(r) + 1; }
int StoreSE(TVLM& v, std::string_view r, bool) { return Result(v.EntJvSE(r)); }
int StoreHR(TVLM& v, std::string_view r, bool realtime) { return Result(v.EntJvHR(r, realtime)); }
int StoreH1H6(TVLM& v, std::string_view r, bool) { return Result(v.EntJvH1H6(r)); }
int StoreWF(TVLM& v, std::string_view r, bool) { return Result(v.EntJvWF(r)); }
int StoreJG(TVLM& v, std::string_view r, bool) { return Result(v.EntJvJG(r)); }
int StoreRC(TVLM& v, std::string_view r, bool) { return Result(v.EntJvRC(r)); }
int StoreTM(TVLM& v, std::string_view r, bool) { return Result(v.EntJvTM(r)); }
int StoreTK(TVLM& v, std::string_view r, bool) { return Result(v.EntJvTK(r)); }
int StoreBR(TVLM& v, std::string_view r, bool) { return Result(v.EntJvBR(r)); }
int StoreBN(TVLM& v, std::string_view r, bool) { return Result(v.EntJvBN(r)); }
int StoreHN(TVLM& v, std::string_view r, bool) { return Result(v.EntJvHN(r)); }
int StoreSK(TVLM& v, std::string_view r, bool) { return Result(v.EntJvSK(r)); }
int StoreUM(TVLM& v, std::string_view r, bool) { return Result(v.StoreUmaRecord(r)); }
int StoreKS(TVLM& v, std::string_view r, bool) { return Result(v.EntJvKS(r)); }
int StoreCH(TVLM& v, std::string_view r, bool) { return Result(v.EntJvCH(r)); }
int StoreHS(TVLM& v, std::string_view r, bool) { return Result(v.EntJvHS(r)); }
int StoreHY(TVLM& v, std::string_view r, bool) { return Result(v.EntJvHY(r)); }
int StoreCS(TVLM& v, std::string_view r, bool) { return Result(v.EntJvCS(r)); }
int StoreBT(TVLM& v, std::string_view r, bool) { return Result(v.EntJvBT(r)); }
bool StoreYS(TVLM& v, const std::vector<std::string>& records) { return v.EntJvYS(records); }
bool StoreHC(TVLM& v, const std::vector<std::string>& records) {
  std::vector<std::string> batch = records;  // the writer empties what it is given
  return v.EntJvHC(batch);
}

// Kinds in the order of the data specs that carry them. O1-O6 go to the odds
// store, which is not built yet: without a writer their files are skipped.
constexpr IntakeKind kKinds[] = {
    {"TK", StoreTK, nullptr, 0},
    {"RA", StoreRA, nullptr, 0},
    {"SE", StoreSE, nullptr, 0},
    {"HR", StoreHR, nullptr, 0},
    {"H1", StoreH1H6, nullptr, 0},
    {"H6", StoreH1H6, nullptr, 0},
    {"WF", StoreWF, nullptr, 0},
    {"JG", StoreJG, nullptr, 0},
    {"O1", nullptr, nullptr, 0},
    {"O2", nullptr, nullptr, 0},
    {"O3", nullptr, nullptr, 0},
    {"O4", nullptr, nullptr, 0},
    {"O5", nullptr, nullptr, 0},
    {"O6", nullptr, nullptr, 0},
    {"UM", StoreUM, nullptr, 0},
    {"KS", StoreKS, nullptr, 0},
    {"CH", StoreCH, nullptr, 0},
    {"BR", StoreBR, nullptr, 0},
    {"BN", StoreBN, nullptr, 0},
    {"HN", StoreHN, nullptr, 0},
    {"SK", StoreSK, nullptr, 6},
    {"RC", StoreRC, nullptr, 0},
    {"BT", StoreBT, nullptr, 16},
    {"HC", nullptr, StoreHC, 5},
    {"YS", nullptr, StoreYS, 0},
    {"HS", StoreHS, nullptr, 12},
    {"HY", StoreHY, nullptr, 13},
    {"CS", StoreCS, nullptr, 0},
    {"TM", StoreTM, nullptr, 0},
};

}  // namespace

const IntakeKind* FindIntakeKind(std::string_view kind) {
  for (const IntakeKind& k : kKinds) {
    if (k.kind == kind) return &k;
  }
  return nullptr;
}

bool HasIntakeWriter(const IntakeKind* kind) {
  return kind && (kind->store || kind->storeBatch);
}

int StoreIntakeRecord(TVLM& vlm, std::string_view record, bool realtime) {
  const IntakeKind* k = FindIntakeKind(record.substr(0, 2));
  return k && k->store ? k->store(vlm, record, realtime) : -1;
}

}  // namespace zelq
