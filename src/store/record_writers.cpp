/*
 * Picks the function that stores a record by its first two characters and turns what happened into
 * a RecordResult. StoreCheckedRecord cuts the line end and passes the body to StoreCheckedLine,
 * which looks for a writer, then checks the shape, and only then lets StoreRecordOfKind write.
 * Failures are seen through the shared error count, not through the writer's result alone.
 */
#include "store/record_writers.h"

#include "store/record_checks.h"
#include "store/store_errors.h"
#include "store/store_state.h"
#include "store/text_record_files.h"

namespace zelq {
namespace {

using Writer = bool (*)(StoreState&, std::string_view, bool realtime);

// One row of the table, found by a linear search on both characters.
struct KindWriter {
  char kind[2];
  // A plain function pointer, so the lambdas in the table must capture nothing. Only the HR row
  // passes `realtime` on.
  Writer write;
};

// Every kind whose records go to one writer taking the record alone; the
// race writer (three results) is called on its own.
const KindWriter kWriters[] = {
    {{'S', 'E'}, [](StoreState& v, std::string_view r, bool) { return v.EntJvSE(r); }},
    {{'H', 'R'}, [](StoreState& v, std::string_view r, bool rt) { return v.EntJvHR(r, rt); }},
    {{'U', 'M'}, [](StoreState& v, std::string_view r, bool) { return v.StoreUmaRecord(r); }},
    {{'H', '1'}, [](StoreState& v, std::string_view r, bool) { return v.EntJvH1H6(r); }},
    {{'H', '6'}, [](StoreState& v, std::string_view r, bool) { return v.EntJvH1H6(r); }},
    {{'W', 'F'}, [](StoreState& v, std::string_view r, bool) { return v.EntJvWF(r); }},
    {{'J', 'G'}, [](StoreState& v, std::string_view r, bool) { return v.EntJvJG(r); }},
    {{'T', 'M'}, [](StoreState& v, std::string_view r, bool) { return v.EntJvTM(r); }},
    {{'K', 'S'}, [](StoreState& v, std::string_view r, bool) { return v.EntJvKS(r); }},
    {{'C', 'H'}, [](StoreState& v, std::string_view r, bool) { return v.EntJvCH(r); }},
    {{'B', 'N'}, [](StoreState& v, std::string_view r, bool) { return v.EntJvBN(r); }},
    {{'B', 'R'}, [](StoreState& v, std::string_view r, bool) { return v.EntJvBR(r); }},
    {{'H', 'N'}, [](StoreState& v, std::string_view r, bool) { return v.EntJvHN(r); }},
    {{'S', 'K'}, [](StoreState& v, std::string_view r, bool) { return v.EntJvSK(r); }},
    {{'T', 'K'}, [](StoreState& v, std::string_view r, bool) { return v.EntJvTK(r); }},
    {{'R', 'C'}, [](StoreState& v, std::string_view r, bool) { return v.EntJvRC(r); }},
    {{'H', 'S'}, [](StoreState& v, std::string_view r, bool) { return v.EntJvHS(r); }},
    {{'H', 'Y'}, [](StoreState& v, std::string_view r, bool) { return v.EntJvHY(r); }},
    {{'C', 'S'}, [](StoreState& v, std::string_view r, bool) { return v.EntJvCS(r); }},
    {{'B', 'T'}, [](StoreState& v, std::string_view r, bool) { return v.EntJvBT(r); }},
};

}  // namespace

// Must accept the same kinds as StoreRecordOfKind: RA by its own test, the others from kWriters.
// HC is in neither, so it yields false here.
bool HasRecordWriter(std::string_view record) {
  if (record.size() < 2) return false;
  if (record[0] == 'R' && record[1] == 'A') return true;
  for (const KindWriter& w : kWriters) {
    if (record[0] == w.kind[0] && record[1] == w.kind[1]) return true;
  }
  return false;
}

int StoreRecordOfKind(StoreState& vlm, std::string_view record, bool realtime) {
  if (record.size() < 2) return -1;
  // Results -1, 0 and 1 become 0, 1 and 2; unraised, a -1 would read as "no writer takes the
  // kind".
  if (record[0] == 'R' && record[1] == 'A') return vlm.EntJvRA(record) + 1;
  for (const KindWriter& w : kWriters) {
    if (record[0] == w.kind[0] && record[1] == w.kind[1]) {
      return w.write(vlm, record, realtime) ? 1 : 0;
    }
  }
  return -1;
}

RecordResult StoreCheckedRecord(StoreState& vlm, std::string_view record, bool realtime,
                                const StoreErrorGathering& errors) {
  // A body shorter than two bytes names no kind, nor does its record.
  if (!HasRecordWriter(record)) return {};
  return StoreCheckedLine(vlm, RecordBody(record), realtime, errors);
}

RecordResult StoreCheckedLine(StoreState& vlm, std::string_view body, bool realtime,
                              const StoreErrorGathering& errors) {
  RecordResult r;
  if (!HasRecordWriter(body)) return r;
  // The reason views a string literal, so it stays valid after the record's buffer is gone.
  r.reason = RecordRefusal(body);
  if (!r.reason.empty()) {
    r.writer = 0;
    r.outcome = RecordOutcome::kRefused;
    return r;
  }
  // Taken just before the write, so errors of earlier records are not charged to this one. With 3
  // before and 4 after, the record is kFailed even if its writer returned 1.
  const int before = errors.count();
  r.writer = StoreRecordOfKind(vlm, body, realtime);
  if (errors.count() != before) {
    r.outcome = RecordOutcome::kFailed;
  } else if (r.writer >= 1) {
    r.outcome = RecordOutcome::kStored;
  } else if (r.writer == 0) {
    r.outcome = RecordOutcome::kRefused;
    r.reason = "not taken by its writer";
  }
  // A -1 would keep the default kNoWriter, but HasRecordWriter has already ruled that out.
  return r;
}

}  // namespace zelq
