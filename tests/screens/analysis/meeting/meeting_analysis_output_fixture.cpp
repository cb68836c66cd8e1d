/*
 * Fills the tallies with fixed figures, without reading any race, so that output tests depend on
 * formatting alone. SetUp writes the persons, classes, totals and runner-class blocks directly,
 * then sets the output options and selects the jockey view. Nothing here adds figures up: the
 * totals are typed in and must be kept in step with the classes by hand. SetAverageTotals is a
 * separate step for the tests that need payouts of the other bet types.
 */
#include "meeting_analysis_output_fixture.h"

#include <array>
#include <string>

#include "foundation/sjis_literal.h"

namespace zelq::test {
namespace {

// The brace lists in SetUp fill these fields by position, so a change of order here silently
// shifts their figures.
struct PersonFigures {
  Dosu places;
  int winPay, placePay, prize, orderSum, popularitySum, fav3, fav5, reliability;
};

void Fill(DosuTally& d, const PersonFigures& f) {
  d.places = f.places;
  d.winPay = f.winPay;
  d.placePay = f.placePay;
  d.prize = f.prize;
  d.orderSum = f.orderSum;
  d.popularitySum = f.popularitySum;
  d.fav3 = f.fav3;
  d.fav5 = f.fav5;
  d.reliability = f.reliability;
}

void AddJockey(MeetingAnalysisTallies& t, int code, const std::string& name, int area,
               const PersonFigures& f) {
  KAKC_RD& p = t.jockeys.Add(code);
  p.header.KCCode = code;
  p.header.KCName = name;
  p.header.KCArea = static_cast<uint8_t>(area);
  Fill(p.sections[0], f);
}

// The six bands count races by win payout, so they should add up to races; winSum is the sum of
// those payouts.
void AddClass(MeetingAnalysisTallies& t, const std::string& key, int races,
              const std::array<int, 6>& bands, int winSum) {
  KaisaiClassTally c;
  c.key = key;
  c.races = races;
  c.winSum = winSum;
  for (size_t i = 0; i < 6; ++i) c.c[i] = bands[i];
  t.classes.push_back(c);
}

void SetWin(KaisaiClassTally& t, int races, const std::array<int, 6>& bands, int winSum) {
  t.races = races;
  t.winSum = winSum;
  for (size_t i = 0; i < 6; ++i) t.c[i] = bands[i];
}

void SetBlock(RunnerClassTally& r, int block, const Dosu& places, int winPay, int placePay) {
  r[static_cast<size_t>(block)].places = places;
  r[static_cast<size_t>(block)].winPay = winPay;
  r[static_cast<size_t>(block)].placePay = placePay;
}

// One bet type of several payouts: sum, the top band, races with a payout
// and the payouts.
void SetBet(KaisaiClassTally& t, int sumAt, int sum, int top, int payouts) {
  // The offsets follow the layout of a bet type's block: +6 is the top band, +7 the races with a
  // payout and +8 the payouts. The last two get the same number.
  t.c[static_cast<size_t>(sumAt)] = sum;
  t.c[static_cast<size_t>(sumAt + 6)] = top;
  t.c[static_cast<size_t>(sumAt + 7)] = payouts;
  t.c[static_cast<size_t>(sumAt + 8)] = payouts;
}

}  // namespace

void DrnkOutputFixture::SetUp() {
  a_ = std::make_unique<MeetingAnalysis>();
  MeetingAnalysisTallies& t = a_->tallies;
  t.races = 10;
  t.meetings = {"24051", "24052"};
  // The six places add up to the runs, 2+1+0+1+0+1 = 5, and two wins at 350 yen give the 700.
  AddJockey(t, 1001, SJ(u8"騎手甲"), 1, {{2, 1, 0, 1, 0, 1}, 700, 900, 3000, 15, 12, 3, 4, 5});
  AddJockey(t, 1002, SJ(u8"騎手乙"), 2, {{0, 0, 1, 0, 0, 0}, 0, 150, 200, 3, 5, 0, 1, 0});
  AddJockey(t, 1003, SJ(u8"騎手丙"), 1, {{}, 0, 0, 0, 0, 0, 0, 0, 0});
  KAKC_RD& owner = t.owners.Add(777);
  owner.keyCode = 777;
  owner.name = SJ(u8"ゼルク商事株式会社ホールディングス");
  Fill(owner.sections[0], {{1, 0, 0, 0, 0, 0}, 350, 150, 1500, 1, 1, 1, 1, 2});
  KAKC_RD& named = t.sires.Add(10000001);
  named.keyCode = 10000001;
  named.name = SJ(u8"ゼルクサイアー");
  Fill(named.sections[0], {{1, 0, 0, 0, 0, 0}, 350, 150, 1500, 1, 1, 1, 1, 2});
  // A sire the horse data does not know: named on first need.
  KAKC_RD& unknown = t.sires.Add(12345678);
  unknown.keyCode = 12345678;
  Fill(unknown.sections[0], {{0, 1, 0, 0, 0, 0}, 0, 150, 600, 2, 2, 1, 1, 1});

  // The first three keys share 0501600 and differ in the last two digits, the condition, so they
  // fall under one course.
  AddClass(t, "050160001", 2, {0, 1, 1, 0, 0, 0}, 1500);
  AddClass(t, "050160023", 1, {0, 0, 0, 1, 0, 0}, 2500);
  AddClass(t, "050160025", 1, {0, 0, 0, 0, 0, 1}, 12000);
  AddClass(t, "061120022", 4, {1, 2, 1, 0, 0, 0}, 2400);
  // Sums of the classes above: turf 1500+2500+12000 = 16000 over 4 races, and with the 2400 of
  // dirt 18400 over 8.
  SetWin(t.totalTurf, 4, {0, 1, 1, 1, 0, 1}, 16000);
  SetWin(t.totalDirt, 4, {1, 2, 1, 0, 0, 0}, 2400);
  SetWin(t.totalAll, 8, {1, 3, 2, 1, 0, 1}, 18400);

  RunnerClassTally& r = t.runnerClasses;
  // Block 0 is the sum of blocks 1 and 2: 6+4 = 10 runs, 700+350 = 1050 and 800+400 = 1200.
  SetBlock(r, 0, {3, 2, 1, 4, 0, 0}, 1050, 1200);
  SetBlock(r, 1, {2, 1, 1, 2, 0, 0}, 700, 800);
  SetBlock(r, 2, {1, 1, 0, 2, 0, 0}, 350, 400);
  SetBlock(r, 3, {3, 0, 0, 1, 0, 0}, 1050, 600);
  SetBlock(r, 6, {1, 0, 0, 0, 0, 0}, 350, 150);
  SetBlock(r, 12, {1, 0, 0, 0, 0, 0}, 350, 150);
  SetBlock(r, 20, {0, 1, 0, 0, 0, 0}, 0, 180);
  SetBlock(r, 30, {0, 0, 1, 0, 0, 0}, 0, 200);

  // The output options as the tests set them, whatever the settings hold.
  a_->outputUnits = false;
  a_->csvNames = false;
  // Any higher minimum would drop the jockey without runs, whose blank columns the tests check.
  a_->SetMinRuns(0);
  a_->SetView(drnk_view::kJockeys);
}

// Call it after SetUp, whose race counts the quinella average needs: 24000 over 8 races is 3000.
// Only the overall and turf totals are changed; the dirt total keeps just its win figures.
void DrnkOutputFixture::SetAverageTotals() {
  MeetingAnalysisTallies& t = a_->tallies;
  using namespace drnk_class;
  // Quinella: its sum and six bands, over the races.
  t.totalAll.c[kQuinellaSum] = 24000;
  t.totalAll.c[kQuinellaSum + 6] = 1;
  t.totalTurf.c[kQuinellaSum] = 12000;
  t.totalTurf.c[kQuinellaSum + 6] = 1;
  SetBet(t.totalAll, kWideSum, 9000, 0, 24);
  SetBet(t.totalAll, kExactaSum, 48000, 2, 8);
  SetBet(t.totalAll, kTrioSum, 80000, 1, 8);
  SetBet(t.totalAll, kTrifectaSum, 400000, 0, 8);
  SetBet(t.totalTurf, kWideSum, 3000, 1, 12);
  SetBet(t.totalTurf, kExactaSum, 20000, 1, 4);
  SetBet(t.totalTurf, kTrioSum, 40000, 0, 4);
  SetBet(t.totalTurf, kTrifectaSum, 100000, 1, 4);
}

}  // namespace zelq::test
