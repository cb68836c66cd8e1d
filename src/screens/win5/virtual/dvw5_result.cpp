// The WIN5 progress and result on the virtual WIN5 screen (from the day's WF
// record), the check of the legs against it, the summary label and the
// small look-ups of the grids.
#include <algorithm>
#include <cmath>

#include "app/tvlm.h"
#include "bets/w5_data.h"
#include "foundation/jv_layouts_notice.h"
#include "foundation/jv_layouts_other.h"
#include "foundation/number_parse.h"
#include "foundation/number_texts.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "foundation/win5_texts.h"
#include "screens/raceday/dden_race_day_menu.h"
#include "screens/win5/virtual/dvw5_screen.h"
#include "screens/win5/virtual/dvw5_settings.h"

namespace zelq {
namespace {

// Reads the day's WF record into the screen's WIN5 data and builds the payout, carry-over and
// summary texts from it. The record text is kept in Win5Record, which the payout count and the
// check of the legs both read, so it has to be stored before either runs. Loading also ranks the
// legs by surviving votes, and the race grid's order column looks that ranking up. The rest works
// on the odds tables and leg state already in the screen: share deviation, horse by popularity,
// changed jockeys and the column lists.
constexpr auto kResultLegRace = jv::Wf::WFJyoCD.Part(0, 8);
// Upper bound of the payout scan, which also keeps the count within its uint8_t.
constexpr int kPayoutEntries = 16;
// One payout entry: combination, payout and hit votes.
constexpr int kPayoutEntryLen =
    jv::Wf::PayKumiban.len + jv::Wf::PayJyushosikiPay.len + jv::Wf::PayTekichuHyo.len;

int64_t WfNumber(const jv::WfView& wf, const jv::Field<jv::WfKind>& f, int i = 0) {
  return StrToInt64Z(TrimView(wf.Text(f, i)));
}

std::string TrimmedText(std::string_view s) { return std::string(TrimView(s)); }

// The horse numbers of a combination as "%2d" joined by "-".
std::string ComboText(std::string_view combo) {
  std::string t;
  for (int leg = 0; leg < kW5Legs; ++leg) {
    if (leg > 0) t += "-";
    // Two digits belong to each leg, so "0312050718" becomes " 3-12- 5- 7-18". The text must hold
    // all ten digits, since substr throws when it starts past the end.
    t += StrFormat("%2d",
                   static_cast<int>(StrToInt64Z(combo.substr(static_cast<size_t>(2 * leg), 2))));
  }
  return t;
}

}  // namespace

void Dvw5Screen::CountPayouts() {
  const jv::WfView wf(Win5Record);
  int e = 0;
  std::string entries;
  // Dividing the ten-digit combination by 100000000 leaves the first leg's horse: 0312050718 gives
  // 3. An entry with zero there ends the list, so entries are counted only up to the first empty
  // one.
  while (e < kPayoutEntries && WfNumber(wf, jv::Wf::PayKumiban, e) / 100000000 != 0) {
    entries += std::string(FieldView(Win5Record, jv::Wf::PayKumiban.Offset(e), kPayoutEntryLen));
    ++e;
  }
  Win5.PayoutCount = static_cast<uint8_t>(e);
  // Four flag characters followed by the raw entries. Starting from a std::string makes each +
  // append a character instead of adding character codes.
  Win5.PayoutText = std::string(1, wf.Char(jv::Wf::DataKubun)) + wf.Char(jv::Wf::HenkanFlag) +
                    wf.Char(jv::Wf::FuseirituFlag) + wf.Char(jv::Wf::TekichuNashiFlag) + entries;
}

void Dvw5Screen::LoadWin5Result() {
  UpdateBold = false;
  std::string record = sources_.win5Record ? sources_.win5Record(DayDate) : std::string();
  // A damaged record's horse numbers are no result.
  if (!Win5HorseNumbersValid(record)) record.clear();
  // Stored even when empty, so the check of the legs knows there is no record. The return below
  // then leaves the Win5 figures and the texts as they were.
  Win5Record = record;
  if (record.empty()) return;
  const jv::WfView wf(record);
  Win5.VotesSold = static_cast<int32_t>(WfNumber(wf, jv::Wf::HatubaiHyo));
  for (int leg = 0; leg < kW5Legs; ++leg) {
    const std::string_view text = TrimView(wf.Text(jv::Wf::YukoHyo, leg));
    // A blank count becomes -1 to keep it apart from a real zero; the ordering below depends on
    // this.
    Win5.LegCounts[static_cast<size_t>(leg)] =
        text.empty() ? -1 : static_cast<int32_t>(StrToInt64Z(text));
  }
  Win5.CarryIn = WfNumber(wf, jv::Wf::COShoki);
  Win5.CarryOut = WfNumber(wf, jv::Wf::COZanDaka);
  CountPayouts();
  // The legs ordered by the votes still alive after them, most first, equal
  // counts in leg order, blank legs last.
  std::array<std::string, kW5Legs> keys;
  for (int leg = 0; leg < kW5Legs; ++leg) {
    // Zero padding makes text order equal number order, and adding 1 turns a blank leg's -1 into
    // 0, the lowest key. With 500 votes each, legs 0 and 1 end in 9 and 8, so leg 0 comes first
    // when the sorted keys are read backwards.
    keys[static_cast<size_t>(leg)] =
        StrFormat("%11.11lld%1d",
                  static_cast<long long>(Win5.LegCounts[static_cast<size_t>(leg)]) + 1, 9 - leg);
  }
  std::sort(keys.begin(), keys.end());
  for (int n = 0; n < kW5Legs; ++n) {
    Win5.LegOrder[static_cast<size_t>(n)] =
        static_cast<uint8_t>(9 - (keys[static_cast<size_t>(kW5Legs - 1 - n)].back() - '0'));
  }

  const int e = Win5.PayoutCount;
  const int64_t sales = Win5.VotesSold;
  std::vector<std::string> lines;
  std::vector<int64_t> pays, hits;
  for (int k = 0; k < e; ++k) {
    const int64_t pay = WfNumber(wf, jv::Wf::PayJyushosikiPay, k);
    const int64_t hit = WfNumber(wf, jv::Wf::PayTekichuHyo, k);
    std::string line = " [ " + ComboText(wf.Text(jv::Wf::PayKumiban, k)) + " ]";
    line += pay < 1 ? SJ(u8"　(的中無し)")
                    : StrFormat(SJ(u8" %12s円 (%5lld票)").c_str(), Int64ToCommaStr(pay).c_str(),
                                static_cast<long long>(hit));
    lines.push_back(line + "\r\n");
    pays.push_back(pay);
    hits.push_back(hit);
  }
  std::string suffix = wf.Char(jv::Wf::HenkanFlag) == '1' ? SJ(u8"　【返還あり】") : std::string();
  // No payout yet leaves the update button bold, unless the flags below show that the WIN5 was
  // void or had no winner.
  if (e == 0) UpdateBold = true;
  std::string text;
  if (e >= 2) {
    if (e < 5) suffix += "\r\n";
    std::string all;
    for (const std::string& l : lines) all += l;
    text = StrFormat(SJ(u8"◆配当 ( 同着あり：計 %1d 件 )").c_str(), e) + suffix + "\r\n" + " " +
           TrimmedText(all);
  } else if (e == 1) {
    // The first 19 characters are exactly the bracketed combination: 3 for the opening, 14 for
    // five numbers and four dashes, 2 for the closing.
    text = SJ(u8"－的中馬番－ ") + lines[0].substr(0, 19) + "\r\n\r\n";
    if (hits[0] < 1) {
      text += SJ(u8"　　(的中無し)");
    } else {
      text +=
          SJ(u8"　　配当 ") + Int64ToCommaStr(pays[0]) + SJ(u8"円") + "\r\n" +
          StrFormat(
              SJ(u8"　( 的中 %1lld 票 / %7.5f%% )").c_str(), static_cast<long long>(hits[0]),
              sales > 0 ? static_cast<double>(hits[0]) * 100.0 / static_cast<double>(sales) : 0.0);
    }
    text += suffix;
    text = " " + TrimmedText(text);
  } else {
    if (wf.Char(jv::Wf::FuseirituFlag) == '1') {
      text += SJ(u8"◆このWIN5は不成立です．") + suffix;
      UpdateBold = false;
    }
    if (wf.Char(jv::Wf::TekichuNashiFlag) == '1') {
      UpdateBold = false;
      text += SJ(u8"◆このWIN5には的中者はいません．") + suffix;
    }
  }
  if (Win5.CarryOut == 0) text += "\r\n" + SJ(u8"　　キャリーオーバー (無し)");
  ZenCarryOverText = Win5.CarryIn > 0 ? SJ(u8"前回からのキャリーオーバー　") +
                                            Int64ToCommaStr(Win5.CarryIn) + SJ(u8" 円")
                                      : std::string();
  CarryOverText = Win5.CarryOut > 0 ? SJ(u8"次回へのキャリーオーバー　") +
                                          Int64ToCommaStr(Win5.CarryOut) + SJ(u8" 円")
                                    : std::string();
  if (Win5.CarryIn == 0 && Win5.CarryOut == 0) text = "\r\n" + text;
  HaitouText = text;
  HaitouMemo = e > 1 || Win5.CarryIn > 0;
  // Runs after the result fields are filled, as it takes Win5 together with the tickets.
  TallyW5FoList(Win5, FocusList, false);
  view_.RedrawGrids();
}

bool Dvw5Screen::CheckWin5Races() {
  Messenger& m = Vlm().messenger();
  if (Win5Record.empty()) {
    m.Show(SJ(u8"WIN5のデータが無いため、正式な対象レースの確認が出来ません"));
    return false;
  }
  const jv::WfView wf(Win5Record);
  std::string text;
  for (int i = 1; i <= kW5Legs; ++i) {
    // The day and the eight characters of the leg's race form the race id, which is converted to
    // the key format of the race rows.
    const std::string expected =
        RaceIdToRaceKey(DayDate + std::string(wf.Text(kResultLegRace, i - 1)));
    const int index = LegRaceIndex[static_cast<size_t>(i - 1)];
    // A leg without a valid race index is skipped, not reported, so a true result does not prove
    // that all five legs are set.
    if (index <= 0 || index > Menu.Day.RaceCount) continue;
    const RaceTable& row = Menu.Day.RaceRows[static_cast<size_t>(index - 1)];
    // A wrong race is reported before its state is looked at, so each leg adds at most one line.
    if (row.RaceKey != expected) {
      text += SJ(u8"・") + ZenkakuDigits(i) + SJ(u8"番目のレースが正しくありません. [") + expected +
              "/" + row.RaceKey + "]" + "\r\n";
    } else if (row.DataKind != '2' && row.DataKind != '6' && row.DataKind != '7') {
      text += SJ(u8"・") + ZenkakuDigits(i) +
              SJ(u8"番目のレースが枠順未確定または中止・無効です. [") + expected + ":" +
              row.DataKind + "]" + "\r\n";
    }
  }
  if (text.empty()) return true;
  m.Show(TrimmedText(text));
  return false;
}

// Inverse of LegOrder: takes a leg and gives its 0-based place, or -1 when the leg is not listed.
int Dvw5Screen::VoteOrderPosition(int leg) const {
  for (int n = 0; n < kW5Legs; ++n) {
    if (Win5.LegOrder[static_cast<size_t>(n)] == leg) return n;
  }
  return -1;
}

void Dvw5Screen::BuildAllCountText() {
  std::string t;
  // The carry-over brought in is shown here only until sales are known.
  if (Win5.CarryIn > 0 && Win5.VotesSold == 0) {
    t += SJ(u8" 前回キャリーオーバー：") + Int64ToCommaStr(Win5.CarryIn) + SJ(u8"円") + "\r\n";
  }
  if (Win5.VotesSold > 0) {
    t += SJ(u8" 総票数：") + Int64ToCommaStr(static_cast<uint32_t>(Win5.VotesSold)) +
         SJ(u8" 票 (約 ") + Win5ManYenText(static_cast<uint32_t>(Win5.VotesSold)) + SJ(u8"万円)") +
         "\r\n";
  }
  // Going through uint32_t before widening keeps the count from turning negative.
  const int64_t combos = static_cast<uint32_t>(Win5.Count1);
  t += SJ(u8" 組合せ総数 ＝ ") + Int64ToCommaStr(combos) +
       StrFormat(SJ(u8" 点 (約%3.1f万点)").c_str(), static_cast<double>(combos) / 10000.0);
  AllCountText = t;
  AllCountColour = Win5.CarryIn > 0 ? 0x00FFFF : 0xC0FFC0;
}

void Dvw5Screen::ComputeShareDeviation() {
  for (int leg = 0; leg < kW5Legs; ++leg) {
    const size_t i = static_cast<size_t>(leg);
    double sum = 0;
    int k = 0;
    for (int h = 1; h <= Win5.RunnerCounts[i] && h <= 18; ++h) {
      const int o = TanOdds[i][static_cast<size_t>(h)];
      if (o <= 0) continue;
      // The rate is in thousandths and the odds in tenths: rate 750 with odds 10 gives 0.75 / 1.0
      // = 0.75, and with odds 30 gives 0.25.
      const double s = (TanRate[i] / 1000.0) / (o / 10.0);
      sum += s * s;
      ++k;
    }
    ShareDeviation[i] = 0;
    if (k > 0) {
      // Variance of the shares around the mean 1/k, taking them to sum to 1. Shares 0.75 and 0.25
      // give (0.625 - 0.5) / 2 = 0.0625, a deviation of 0.25. Rounded odds can push the result
      // below zero, where no root is taken.
      const double v = (sum - 1.0 / k) / k;
      if (v > 0) ShareDeviation[i] = std::sqrt(v);
    }
  }
}

int Dvw5Screen::HorseOfPopularity(int leg, int popularity) const {
  if (leg < 0 || leg >= kW5Legs || popularity <= 0) return 0;
  const size_t i = static_cast<size_t>(leg);
  if (popularity > Win5.RunnerCounts[i]) return 0;
  for (int h = 1; h <= Win5.RunnerCounts[i] && h <= 18; ++h) {
    // Horses sharing a popularity resolve to the lowest number; 0 means no such horse.
    if (TanNinki[i][static_cast<size_t>(h)] == popularity) return h;
  }
  return 0;
}

int Dvw5Screen::ChangedJockeyCode(std::string_view raceKey, int horse) const {
  if (horse < 1 || horse > 18) return -1;
  int code = -1;
  for (const std::string& line : Menu.Events.lines) {
    if (line.size() <= 8) continue;
    // The first eight characters of an event line are not part of the record and are cut off
    // before parsing.
    const std::string_view text = TrimView(std::string_view(line).substr(8));
    // A line too short to reach the new jockey's code is passed over before any field is read.
    if (text.size() <
        static_cast<size_t>(jv::Jc::KisyuCodeAfter.Offset() + jv::Jc::KisyuCodeAfter.len))
      continue;
    const jv::JcView jc(text);
    if (jc.Text(jv::Jc::RecordSpec) != "JC") continue;
    if (RaceIdToRaceKey(jc.Span(jv::Jc::Year, jv::Jc::RaceNum)) != raceKey) continue;
    if (jc.Int(jv::Jc::Umaban) != horse) continue;
    // The loop carries on after a match, so the last matching line decides; -1 remains when none
    // matches.
    code = jc.Int(jv::Jc::KisyuCodeAfter);
  }
  return code;
}

// All four grids are built from one snapshot of the modes, so this must run again after a mode,
// the current leg or a hidden flag changes.
void Dvw5Screen::BuildColumns() {
  Dvw5ColumnState s;
  s.resultMode = ResultMode;
  s.simulation = SimulationMode;
  s.lastLegCurrent = CurrentLeg == 4;
  // Index 3 is the fourth leg, whose surviving votes are those going into the last one.
  s.lastValidVotes = Win5.LegCounts[3] != 0;
  s.lastSim = LastSim;
  RaceColumns = BuildDvw5Columns(Dvw5Grid::kRace, RaceHidden, s);
  BameiColumns = BuildDvw5Columns(Dvw5Grid::kBamei, BameiHidden, s);
  MarkGColumns = BuildDvw5Columns(Dvw5Grid::kMarkG, MarkGHidden, s);
  OddsColumns = BuildDvw5Columns(Dvw5Grid::kOdds, OddsHidden, s);
}

}  // namespace zelq
