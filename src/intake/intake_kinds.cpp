/*
 * Maps the two-letter kind at the start of a record to the function that stores it. A kind has a
 * writer for single records, one for batches, or neither, and StoreIntakeRecord serves only the
 * first sort. The table is constant, so the pointers FindIntakeKind returns stay valid for the
 * whole run.
 */
#include "intake/intake_kinds.h"

#include "store/record_writers.h"
#include "store/store_state.h"

namespace zelq {

namespace {

// Unlike StoreHC, this passes the caller's records on without a copy.
bool StoreYS(StoreState& v, const std::vector<std::string>& records) { return v.EntJvYS(records); }
bool StoreHC(StoreState& v, const std::vector<std::string>& records) {
  std::vector<std::string> batch = records;  // the writer empties what it is given
  return v.EntJvHC(batch);
}

// Kinds in the order of the data specs that carry them. O1-O6 go to the odds
// store, which is not built yet: without a writer their files are skipped.
constexpr IntakeKind kKinds[] = {
    {"TK", StoreRecordOfKind, nullptr, 0},
    {"RA", StoreRecordOfKind, nullptr, 0},
    {"SE", StoreRecordOfKind, nullptr, 0},
    {"HR", StoreRecordOfKind, nullptr, 0},
    {"H1", StoreRecordOfKind, nullptr, 0},
    {"H6", StoreRecordOfKind, nullptr, 0},
    {"WF", StoreRecordOfKind, nullptr, 0},
    {"JG", StoreRecordOfKind, nullptr, 0},
    {"O1", nullptr, nullptr, 0},
    {"O2", nullptr, nullptr, 0},
    {"O3", nullptr, nullptr, 0},
    {"O4", nullptr, nullptr, 0},
    {"O5", nullptr, nullptr, 0},
    {"O6", nullptr, nullptr, 0},
    {"UM", StoreRecordOfKind, nullptr, 0},
    {"KS", StoreRecordOfKind, nullptr, 0},
    {"CH", StoreRecordOfKind, nullptr, 0},
    {"BR", StoreRecordOfKind, nullptr, 0},
    {"BN", StoreRecordOfKind, nullptr, 0},
    {"HN", StoreRecordOfKind, nullptr, 0},
    {"SK", StoreRecordOfKind, nullptr, 6},
    {"RC", StoreRecordOfKind, nullptr, 0},
    {"BT", StoreRecordOfKind, nullptr, 16},
    {"HC", nullptr, StoreHC, 5},
    {"YS", nullptr, StoreYS, 0},
    {"HS", StoreRecordOfKind, nullptr, 12},
    {"HY", StoreRecordOfKind, nullptr, 13},
    {"CS", StoreRecordOfKind, nullptr, 0},
    {"TM", StoreRecordOfKind, nullptr, 0},
};

}  // namespace

// The match is exact, and an unknown kind gives null. O1 to O6 are found here although they have
// no writer, so a result that is not null does not mean the kind can be stored.
const IntakeKind* FindIntakeKind(std::string_view kind) {
  for (const IntakeKind& k : kKinds) {
    if (k.kind == kind) return &k;
  }
  return nullptr;
}

// Accepts null, so a result of FindIntakeKind can be passed straight in.
bool HasIntakeWriter(const IntakeKind* kind) {
  return kind && (kind->store || kind->storeBatch);
}

// Returns -1 without storing for an unknown kind, one without a writer such as "O1", and the batch
// kinds "HC" and "YS". A record shorter than two characters matches no kind and ends the same way.
int StoreIntakeRecord(StoreState& vlm, std::string_view record, bool realtime) {
  const IntakeKind* k = FindIntakeKind(record.substr(0, 2));
  return k && k->store ? k->store(vlm, record, realtime) : -1;
}

}  // namespace zelq
