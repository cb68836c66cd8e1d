#include "store/record_writers.h"

#include "app/tvlm.h"

namespace zelq {
namespace {

using Writer = bool (*)(TVLM&, std::string_view, bool realtime);

struct KindWriter {
  char kind[2];
  Writer write;
};

// Every kind whose records go to one writer taking the record alone; the
// race writer (three results) is called on its own.
const KindWriter kWriters[] = {
    {{'S', 'E'}, [](TVLM& v, std::string_view r, bool) { return v.EntJvSE(r); }},
    {{'H', 'R'}, [](TVLM& v, std::string_view r, bool rt) { return v.EntJvHR(r, rt); }},
    {{'U', 'M'}, [](TVLM& v, std::string_view r, bool) { return v.StoreUmaRecord(r); }},
    {{'H', '1'}, [](TVLM& v, std::string_view r, bool) { return v.EntJvH1H6(r); }},
    {{'H', '6'}, [](TVLM& v, std::string_view r, bool) { return v.EntJvH1H6(r); }},
    {{'W', 'F'}, [](TVLM& v, std::string_view r, bool) { return v.EntJvWF(r); }},
    {{'J', 'G'}, [](TVLM& v, std::string_view r, bool) { return v.EntJvJG(r); }},
    {{'T', 'M'}, [](TVLM& v, std::string_view r, bool) { return v.EntJvTM(r); }},
    {{'K', 'S'}, [](TVLM& v, std::string_view r, bool) { return v.EntJvKS(r); }},
    {{'C', 'H'}, [](TVLM& v, std::string_view r, bool) { return v.EntJvCH(r); }},
    {{'B', 'N'}, [](TVLM& v, std::string_view r, bool) { return v.EntJvBN(r); }},
    {{'B', 'R'}, [](TVLM& v, std::string_view r, bool) { return v.EntJvBR(r); }},
    {{'H', 'N'}, [](TVLM& v, std::string_view r, bool) { return v.EntJvHN(r); }},
    {{'S', 'K'}, [](TVLM& v, std::string_view r, bool) { return v.EntJvSK(r); }},
    {{'T', 'K'}, [](TVLM& v, std::string_view r, bool) { return v.EntJvTK(r); }},
    {{'R', 'C'}, [](TVLM& v, std::string_view r, bool) { return v.EntJvRC(r); }},
    {{'H', 'S'}, [](TVLM& v, std::string_view r, bool) { return v.EntJvHS(r); }},
    {{'H', 'Y'}, [](TVLM& v, std::string_view r, bool) { return v.EntJvHY(r); }},
    {{'C', 'S'}, [](TVLM& v, std::string_view r, bool) { return v.EntJvCS(r); }},
    {{'B', 'T'}, [](TVLM& v, std::string_view r, bool) { return v.EntJvBT(r); }},
};

}  // namespace

int StoreRecordOfKind(TVLM& vlm, std::string_view record, bool realtime) {
  if (record.size() < 2) return -1;
  if (record[0] == 'R' && record[1] == 'A') return vlm.EntJvRA(record) + 1;
  for (const KindWriter& w : kWriters) {
    if (record[0] == w.kind[0] && record[1] == w.kind[1]) {
      return w.write(vlm, record, realtime) ? 1 : 0;
    }
  }
  return -1;
}

}  // namespace zelq
