/*
 * Builds time-ranking test records: each TrRun becomes one run record, and a runner takes those
 * records in the given order, followed by an end entry.
 */
#include "time_rank_fixture.h"

namespace zelq::test {

OS_UD MakeTrRun(const TrRun& s) {
  OS_UD r;
  r.OSJyoCD = s.place;
  // The date is six digits, year first: "240518" gives 24, 05 and 18. Text shorter than four
  // characters makes substr throw.
  r.OSYear = s.date.substr(0, 2);
  r.OSMonth = s.date.substr(2, 2);
  r.OSDay = s.date.substr(4, 2);
  r.OSKai = '1';
  r.OSNichi = '2';
  r.OSRaceNum = "11";
  r.OSStatus = s.status;
  r.OSKyori = static_cast<uint16_t>(s.distance);
  r.OSTime = static_cast<uint16_t>(s.time);
  r.OSHoseiTime = s.hosei;
  r.OSAgari = static_cast<uint16_t>(s.agari);
  r.OSCourseFlags = s.course;
  r.OSBaba = static_cast<uint8_t>(s.going);
  r.OSKyakusitu = static_cast<uint8_t>(s.style);
  r.OSNyusen = static_cast<uint8_t>(s.arrival);
  r.OSKakutei = static_cast<uint8_t>(s.arrival);
  r.OSNinki = static_cast<uint8_t>(s.popularity);
  r.OSRaceMark[0] = s.raceMark1;
  r.OSZenhanSa = s.zenhanSa;
  return r;
}

O_UD MakeTrRunner(int umaban, const std::vector<TrRun>& runs) {
  O_UD h;
  h.OUDecoded = 1;
  h.OUUmaban = static_cast<uint8_t>(umaban);
  for (const TrRun& s : runs) h.OURuns.push_back(MakeTrRun(s));
  // Added for an empty runs too, so the list holds at least its end entry.
  h.OURuns.push_back(MakeEndEntry());
  return h;
}

}  // namespace zelq::test
