/*
 * Turns the short TrRun descriptions into the card's own runner and run records, so tests state
 * only the fields they care about. MakeTrRunner builds each run through MakeTrRun, and
 * MakeThreeRunRunners adds names, odds and corner positions on top for the screen output tests.
 */
#include "time_rank_fixture.h"

#include "foundation/sjis_literal.h"

namespace zelq::test {

OS_UD MakeTrRun(const TrRun& s) {
  OS_UD r;
  r.OSJyoCD = s.place;
  // The date must be six digits: "240301" splits into "24", "03" and "01".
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
  r.OSStx = static_cast<uint16_t>(s.stx);
  r.OSAgari = static_cast<uint16_t>(s.agari);
  r.OSCourseFlags = s.course;
  r.OSBaba = static_cast<uint8_t>(s.going);
  r.OSKyakusitu = static_cast<uint8_t>(s.style);
  // Both arrival fields get the same value, so a test built on these runs cannot tell which one a
  // condition reads.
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
  // The end entry closes the list after the last run, so OURuns holds one element more than the
  // runs given.
  h.OURuns.push_back(MakeEndEntry());
  return h;
}

std::vector<O_UD> MakeThreeRunRunners(const std::string& firstName) {
  TrRun a, b, c;
  a.date = "240301";
  b.date = "240105", b.distance = 1200, b.time = 720, b.hosei = 90;
  b.going = 3, b.agari = 360, b.popularity = 3, b.arrival = 2;
  // A last 3F of 0 also counts as missing, and the columns derived from it stay empty.
  c.date = "240401", c.time = 970, c.hosei = 95, c.agari = 0, c.popularity = 12;
  c.arrival = 5;
  std::vector<O_UD> runners = {MakeTrRunner(1, {a, b}), MakeTrRunner(2, {c})};
  runners[0].OUIndex.UXName = firstName;
  runners[0].OUIndex.UXCode = "20100001";
  runners[0].OUSex = 1;
  runners[0].OUTanOdds = 5.5;
  runners[0].OUNinki = 2;
  runners[1].OUIndex.UXName = "XYZ";
  runners[1].OUBamei2 = "(JPN)";
  runners[1].OUIndex.UXCode = "21100002";
  runners[1].OUSex = 2;
  // The reference stays valid because no run is added to the list after this point.
  OS_UD& first = runners[0].OURuns[0];
  first.OSSyussoTosu = 16;
  first.OSFutan = 560;
  first.OSCorner1 = 1, first.OSCorner2 = 2, first.OSCorner3 = 3, first.OSCorner4 = 4;
  first.OSPci = 512;
  first.OSRaceName = SJ(u8"テスト特別");
  first.OSKisi.KCName = SJ(u8"騎手Ａ");
  // The margin 9999 stands for none and is shown as "----".
  runners[1].OURuns[0].OSTimeSa = 9999;
  runners[1].OURuns[0].OSFutan = 545;
  return runners;
}

}  // namespace zelq::test
