/*
 * Supplies the race card's output tests with fixed data, so that the written texts can be compared
 * with stored files. The source overrides answer from the row number alone, counting rows from 1,
 * while the race builder writes header and runners straight into the card without loading records.
 * SetUp ties them together: it registers the sources, sets the output switches and then fills the
 * card. Changing a value here changes what the expected files must contain.
 */
#include "card_output_fixture.h"

#include "foundation/sjis_literal.h"
#include "support/temp_dir.h"

namespace zelq::test {

// The folder comes from the build's ZELQ_RACECARD_FIXTURES macro, so the name is relative to it.
std::string OutputFixture(const char* name) {
  return ReadAll(std::string(ZELQ_RACECARD_FIXTURES) + "/" + name);
}

// Row 1 has a gap in its fifth cell, row 2 has only the first cell, and other rows are wholly
// empty, so an output must keep its columns in place when cells are blank.
std::array<std::string, 7> FixtureSources::VlxCells(RaceCard&, int row) {
  if (row == 1) return {"105", "+103", "98", "101", "", "97", SJ(u8"逃")};
  if (row == 2) return {"99", "", "", "", "", "", ""};
  return {};
}

// Returns true for every row, so rows other than 1 count as answered with six empty cells and not
// as having no answer.
bool FixtureSources::VlxRatingCells(RaceCard&, int row, std::array<std::string, 6>* cells) {
  *cells = row == 1 ? std::array<std::string, 6>{"101", "102", "", "99", "100", "1:33.5"}
                    : std::array<std::string, 6>{};
  return true;
}

// Row 1 puts the category into its first count: category 3 gives 3, 1, 0, 2. A text that asks for
// the wrong category therefore shows it. The cast is needed because braces refuse to narrow an
// int.
FinishCounts FixtureSources::RunnerFinishCounts(RaceCard&, int row, int category) {
  if (row == 1) return {static_cast<uint16_t>(category), 1, 0, 2};
  if (row == 3) return {10, 0, 5, 5};
  return {};
}

std::string FixtureSources::HoleTendencyText(RaceCard&, int row) {
  return row == 1 ? SJ(u8"穴傾向") : row == 3 ? SJ(u8"大穴傾向") : std::string();
}

std::string FixtureSources::ExtIndexName(RaceCard&) { return SJ(u8"指数A"); }

std::string FixtureSources::KolCommentListText(RaceCard&) {
  return SJ(u8"KOL一覧\r\n 1 ゼルクアロー 前走メモ\r\n");
}

// Sets only what the outputs of older runs need; a caller that wants a date or jockey adds it to
// the result, as the latest run below does.
OS_UD PastRun(uint8_t status, int hosei, uint8_t flags, int kyori) {
  OS_UD r;
  r.OSStatus = status;
  r.OSHoseiTime = hosei;
  r.OSCourseFlags = flags;
  r.OSKyori = static_cast<uint16_t>(kyori);
  return r;
}

// The entry that closes a list of runs. Each runner below has one, even the horse that never ran.
OS_UD EndRun() {
  OS_UD r;
  r.OSStatus = kRunEnd;
  return r;
}

// Meant for a fresh card: the second runner's runs are appended and not assigned, so a second call
// on the same card would give that horse 18 entries instead of 9.
void BuildOutputRace(RaceCard& card) {
  Denma& h = card.header;
  h.year = "24";
  h.month = "06";
  h.dayOfMonth = "01";
  h.place = 5;
  h.meeting = '3';
  h.day = '1';
  h.raceNo = "11";
  h.raceKey = "05243111";
  h.startTime = "15:40";
  h.raceName = SJ(u8"ゼルク　記念");
  h.edition = 5;
  h.raceKind = 13;
  h.classCode = 128;
  h.weightType = 3;
  h.raceSymbol = "A01";
  h.distance = 1600;
  h.courseFlags = 0;
  h.runnerCount = 3;
  card.runnerCount = 3;
  // Sized before the references below are taken, since a later resize could move the rows and
  // leave them dangling.
  card.runners.resize(3);

  O_UD& a = card.runners[0];
  a.OUWakuban = 1;
  a.OUUmaban = 1;
  a.OUMark = '$';
  a.OUIndex.UXName = SJ(u8"ゼルクアロー");
  a.OUIndex.UXCode = "20100001";
  a.OUSex = 1;
  a.OUKisi.KCCode = 1001;
  a.OUKisi.KCName = SJ(u8"騎手一");
  a.OUFutan = 570;
  a.OUChok.KCCode = 501;
  a.OUChok.KCName = SJ(u8"調教太郎");
  a.OUChok.KCArea = 1;
  a.OUOwnrName = SJ(u8"ゼルク商事");
  a.OUBrdrName = SJ(u8"北牧場");
  a.OUKeiro = 3;
  // An empty mark is two blanks, the same two bytes that a double-byte mark takes, so columns stay
  // aligned.
  a.OUUmaMark = {SJ(u8"◎"), SJ(u8"○"), "  ", "  ", "  ", "  ", "  ", "  "};
  a.OUDecoded = 1;
  OS_UD latest = PastRun(kRunLoaded, 123, 0, 1800);
  latest.OSYear = "24";
  latest.OSMonth = "05";
  latest.OSDay = "12";
  latest.OSKisi.KCCode = 1009;  // another jockey rode the latest run
  latest.OSKisi.KCName = SJ(u8"騎手九");
  // Covers the cases in one list: a run with a corrected time, a run whose race is missing, a dirt
  // run without a corrected time, then the end.
  a.OURuns = {latest, PastRun(kRunRaceMissing, 0, 0, 0), PastRun(kRunLoaded, 0, kCourseDirt, 1400), EndRun()};
  a.OUEntryMark = '+';
  a.OUEntryValue = 105;
  a.OUKankaku = 1;
  a.OUTanOdds = 3.5;
  a.OUChakujun = 1;
  a.OUIndexValue = 1234;
  a.OUIndexRank = 2;
  a.OUFName = SJ(u8"アローキング");
  a.OUMName = SJ(u8"ゼルクハハ");
  a.OUMFName = SJ(u8"ボスサイアー");
  a.OUMMName = SJ(u8"ソボ");

  O_UD& b = card.runners[1];
  b.OUWakuban = 2;
  b.OUUmaban = 2;
  b.OUBlinker = 1;
  b.OUMark = ' ';
  b.OUIndex.UXName = SJ(u8"ゼルクボウ");
  b.OUIndex.UXCode = "21100002";
  b.OUSex = 2;
  b.OUKisi.KCCode = 1002;
  b.OUKisi.KCName = SJ(u8"騎手二");
  b.OUFutan = 550;
  b.OUMinarai = 2;
  b.OUChok.KCCode = 501;
  b.OUChok.KCName = SJ(u8"調教太郎");
  b.OUChok.KCArea = 2;
  b.OUBrdrName = SJ(u8"北牧場");
  b.OUKeiro = 1;
  b.OUUmaMark = {SJ(u8"▲"), "  ", "  ", "  ", "  ", "  ", "  ", "  "};
  // The corrected times run from 100 to 107, so each of the eight runs can be told apart in the
  // output.
  for (int i = 0; i < 8; ++i) b.OURuns.push_back(PastRun(kRunLoaded, 100 + i, kCourseJump, 3000));
  b.OURuns.push_back(EndRun());
  b.OUEntryMark = '>';
  b.OUEntryValue = 99;
  b.OUKankaku = 12;
  b.OUTanOdds = 12.0;
  b.OUIndexValue = kNoIndexValue;
  b.OUFName = SJ(u8"チチ");
  b.OUMName = SJ(u8"ハハ");
  b.OUMFName = SJ(u8"ハハチチ");
  b.OUMMName = SJ(u8"ハハハハ");

  O_UD& c = card.runners[2];
  c.OUWakuban = 0;
  c.OUUmaban = 112;
  c.OUBlinker = 1;
  c.OUMark = '*';
  c.OUIndex.UXName = SJ(u8"ゼルクスター");
  c.OUBamei2 = SJ(u8"ジュニア");
  c.OUIndex.UXCode = "19100003";
  c.OUSex = 3;
  c.OUKisiChanged = 1;  // a change to a jockey not yet named
  c.OUFutan = 565;
  c.OUOwnrName = SJ(u8"ゼルク商事");
  c.OUBrdrName = SJ(u8"南牧場");
  c.OUUmaMark.fill("  ");
  c.OURuns = {EndRun()};
  }

void CardOutputTest::SetUp() {
  // Only the address is handed over. The sources are a member of the test, and TearDown clears the
  // pointer before they are destroyed.
  SetCardTextSources(&sources_);
  FlagString& den = Shared().DenmaMain.WindowFlag;
  den.Set(20, '1');  // the card shows its external index
  den.Set(34, '1');  // and the VLX text writes it
  den.Set(37, '0');  // every mark in use, not mark 1 alone
  FlagString& main = Shared().MainWindow.WindowFlag;
  main.SetSlice(111, "10");
  main.Set(43, '1');
  main.Set(44, '1');
  for (int p = 78; p <= 82; ++p) main.Set(p, '0');
  Shared().MainWindow.UMarkTitle[2] = SJ(u8"本");
  BuildOutputRace(card_);
}

}  // namespace zelq::test
