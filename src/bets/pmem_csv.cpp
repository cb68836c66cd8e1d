/*
 * Turns one stored line of text into a bet memo header plus a ticket list, and turns them back
 * into such a line. Both directions address the fields by position: the parser reads fixed
 * indexes, while the builder gets the same positions purely from the order in which it appends. A
 * change on one side, or to the length of an array member, therefore has to be matched on the
 * other. The parser fills its outputs as it goes and returns a result code, which the message
 * function turns into text for the user.
 */
#include "bets/pmem_csv.h"

#include <cmath>
#include <vector>

#include "bets/comma_text.h"
#include "foundation/csv_fields.h"
#include "foundation/date_checks.h"
#include "foundation/number_parse.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"

namespace zelq {
namespace {

constexpr int kPmemHeaderFields = 118;
constexpr int kPmemTicketFields = 10;

// A stored "%3.1f" number as tenths: truncate(value x 10 + 0.1).
int32_t PmemTenths(std::string_view text) {
  // The added 0.1 lifts a product that lands just under a whole number: 12.3 becomes about 123.1
  // and is cut to 123.
  return static_cast<int32_t>(std::trunc(StrToFloatZ(text) * 10.0 + 0.1));
}

std::string PmemDec(double value) { return StrFormat("%3.1f", value); }

// Memo texts are one line: a line break inside would split the stored line.
std::string PmemOneLine(std::string_view text) {
  std::string out(TrimView(text));
  for (char& c : out) {
    // Replaced one for one, so an inner CR LF becomes two spaces. The second byte of a code page
    // 932 character is 0x40 or higher, so half a character is not hit.
    if (c == '\r' || c == '\n') c = ' ';
  }
  return out;
}

template <size_t N>
void PmemReadInts(const std::vector<std::string>& f, int first, std::array<int32_t, N>& out) {
  // N comes from the array, so the caller must already know that the line holds first + N fields.
  for (size_t i = 0; i < N; ++i) out[i] = StrToIntZ(f[first + i]);
}

template <size_t N>
void PmemReadBytes(const std::vector<std::string>& f, int first, std::array<uint8_t, N>& out) {
  // The cast keeps the low eight bits: a stored 256 would be read as 0.
  for (size_t i = 0; i < N; ++i) out[i] = static_cast<uint8_t>(StrToIntZ(f[first + i]));
}

template <typename Array>
void PmemAddInts(std::vector<std::string>& f, const Array& values) {
  // Byte elements are promoted to int by to_string, so 5 is written as a digit and not as a
  // control character.
  for (auto v : values) f.push_back(std::to_string(v));
}

}  // namespace

int ParsePmemCsv(std::string_view line, TPmemData& memo, TFoList& list) {
  std::vector<std::string> f;
  const int n = SplitCsvLine(line, f);
  // Returning ahead of the clearing leaves the caller's memo and list as they were. The fixed
  // indexes below, up to 117, rely on this check.
  if (n < kPmemHeaderFields) return kPmemFewFields;
  ClearPmem(memo);
  ClearFoList(list);
  const std::string_view id = PartOf(f[0], race_id::Race);
  if (id.size() < 8 || !IsDate6(PartOf(id, race_id::Date6))) return kPmemBadDate;
  const std::string key = RaceIdToRaceKey(id);
  if (id.size() < 16 || !IsRaceKey(key)) return kPmemBadRaceKey;
  memo.RaceKey = key;
  memo.Month = std::string(PartOf(id, race_id::Month));
  memo.Day = std::string(PartOf(id, race_id::Day));
  memo.Cancelled = static_cast<uint8_t>(StrToIntZ(f[1]));
  const int runners = StrToIntZ(f[2]);
  // Compared as int before it is narrowed, since 257 would wrap to 1 and pass.
  if (runners < 1 || runners > kFoMaxHorse) return kPmemBadRunnerCount;
  memo.RunnerCount = static_cast<uint8_t>(runners);
  memo.RaceCond = static_cast<uint8_t>(StrToIntZ(f[3]));
  const std::string_view grade = TrimView(f[6]);
  // A blank grade is stored as a space, which trimming removes, so the empty case puts the space
  // back.
  memo.Grade = grade.empty() ? ' ' : grade[0];
  memo.OrderFromPayout = StrToIntZ(f[7]) == 1 ? 1 : 0;
  memo.AgeLimit = static_cast<uint8_t>(StrToIntZ(f[8]));
  memo.TopPayout = StrToIntZ(f[13]);
  memo.Memo = std::string(TrimView(f[14]));
  memo.Budget = StrToIntZ(f[15]);
  memo.Stake = StrToInt64Z(f[16]);
  memo.Return = StrToInt64Z(f[17]);
  for (int i = 0; i < 8; ++i) memo.CompositeOdds[i] = StrToFloatZ(f[18 + i]);
  memo.CompositeOddsAll = StrToFloatZ(f[26]);
  memo.CompositeOddsABC = StrToFloatZ(f[27]);
  memo.CompositeOddsAB = StrToFloatZ(f[28]);
  memo.CompositeOddsANetB = StrToFloatZ(f[29]);
  memo.WinTime = StrToIntZ(f[30]);
  memo.Last3F = StrToIntZ(f[31]);
  memo.Last4F = StrToIntZ(f[32]);
  // Each start index is the previous one plus that array's length: 33 + 5 = 38, then 38 + 4 = 42.
  PmemReadBytes(f, 33, memo.Order);
  PmemReadBytes(f, 38, memo.DeadHeat);
  PmemReadInts(f, 42, memo.PayWin);
  PmemReadInts(f, 45, memo.PayPlace);
  PmemReadInts(f, 50, memo.PayBracket);
  PmemReadInts(f, 53, memo.PayQuinella);
  PmemReadInts(f, 56, memo.PayWide);
  PmemReadInts(f, 63, memo.PayExacta);
  PmemReadInts(f, 69, memo.PayTrio);
  PmemReadInts(f, 72, memo.PayTrifecta);
  for (int h = 1; h <= kFoMaxHorse; ++h) {
    // Horse 1 uses fields 82 and 83, horse 18 uses 116 and 117, the last two of the header.
    memo.Odds10[h - 1] = PmemTenths(f[80 + 2 * h]);
    memo.Scratched[h - 1] = StrToIntZ(f[81 + 2 * h]) == 1 ? 1 : 0;
  }

  // The count in field 118 is one extra field that the division drops: 139 fields give 21 / 10 = 2
  // groups. With 138, where the last points field is missing, 20 / 10 is still 2.
  const int groups = (n - kPmemHeaderFields) / kPmemTicketFields;
  for (int k = 0; k < groups; ++k) {
    const int at = 119 + kPmemTicketFields * k;
    const int area = StrToIntZ(f[at]);
    if (area < 0 || area >= kFoAreas) return kPmemAreaStopped;
    const int h1 = StrToIntZ(f[at + 2]), h2 = StrToIntZ(f[at + 3]), h3 = StrToIntZ(f[at + 4]);
    if (h1 < 1 || h1 > kFoMaxHorse) return kPmemBadHorse1;
    if (h2 < 0 || h2 > kFoMaxHorse || h3 < 0 || h3 > kFoMaxHorse) return kPmemBadHorse23;
    // Read as 64 bits so that an oversized amount meets the limit before it is narrowed. The range
    // checks stand ahead of AddFo, so a rejected ticket leaves no half-filled entry in the list.
    const int64_t amount = StrToInt64Z(f[at + 5]);
    if (amount < 0 || amount > kFoMaxAmount) return kPmemBadAmount;
    TFoData& fo = AddFo(list);
    fo.Area = static_cast<uint8_t>(area);
    fo.BetType = static_cast<uint8_t>(StrToIntZ(f[at + 1]));
    fo.Horse1 = static_cast<uint8_t>(h1);
    fo.Horse2 = static_cast<uint8_t>(h2);
    fo.Horse3 = static_cast<uint8_t>(h3);
    fo.Amount = static_cast<int32_t>(amount);
    fo.Odds10 = PmemTenths(f[at + 6]);
    fo.Mark = std::string(TrimView(std::string_view(f[at + 7]).substr(0, 2)));
    // With 128 fields the only ticket starts at 119, and at + 9 is 128, one past the end.
    if (at + 9 < n) {
      fo.MultiSpec = f[at + 8];
      fo.Points = StrToIntZ(f[at + 9]);
    }
  }
  // A line cut inside its tickets reads as a shorter memo: only the count
  // written before them tells. A last group may lack its points field;
  // a line of 118 fields has no count and no tickets.
  if (n == kPmemHeaderFields) return kPmemParsed;
  // For 139 fields the remainder is 20 % 10 = 0, for 138 it is 19 % 10 = 9; 135 gives 6, a cut
  // inside a ticket. A cut exactly between two tickets passes this test and is caught by the
  // count.
  const int rest = (n - kPmemHeaderFields - 1) % kPmemTicketFields;
  if ((rest != 0 && rest != kPmemTicketFields - 1) || StrToInt64Z(f[kPmemHeaderFields]) != groups)
    return kPmemCountDiffers;
  return kPmemParsed;
}

std::string PmemParseMessage(int result) {
  if (result == kPmemParsed) return {};
  if (result == kPmemAreaStopped) {
    return SJ(u8"データが不正です [7]\r\nエリアが不正な買い目から後は読み込めませんでした");
  }
  if (result == kPmemBadAmount) {
    return SJ(u8"データが不正です [8]\r\n金額が不正な買い目から後は読み込めませんでした");
  }
  if (result == kPmemCountDiffers) {
    return SJ(u8"データが不正です [9]\r\n買い目の数が記録された数と合いません（データが途中で切れています）");
  }
  // Results 1 to 6 share this text and differ only in the number shown.
  return SJ(u8"データが不正です [") + std::to_string(result) + SJ(u8"]\r\nクリアします");
}

std::string BuildPmemCsv(const TPmemData& memo, const TFoList& list) {
  std::vector<std::string> f;
  f.reserve(kPmemHeaderFields + 1 + kPmemTicketFields * list.size());
  f.push_back(RaceKeyToRaceId(memo.RaceKey, memo.Month + memo.Day));
  f.push_back(std::to_string(memo.Cancelled));
  f.push_back(std::to_string(memo.RunnerCount));
  f.push_back(std::to_string(memo.RaceCond));
  // Empty fields hold their places, here so that the grade lands on field 6.
  f.insert(f.end(), 2, std::string());
  // A NUL would otherwise end up as a byte inside the stored line.
  f.push_back(std::string(1, memo.Grade == '\0' ? ' ' : memo.Grade));
  f.push_back(memo.OrderFromPayout != 0 ? "1" : "0");
  f.push_back(std::to_string(memo.AgeLimit));
  f.insert(f.end(), 4, std::string());
  f.push_back(std::to_string(memo.TopPayout));
  f.push_back(PmemOneLine(memo.Memo));
  f.push_back(std::to_string(memo.Budget));
  f.push_back(std::to_string(memo.Stake));
  f.push_back(std::to_string(memo.Return));
  for (int i = 0; i < 8; ++i) f.push_back(PmemDec(memo.CompositeOdds[i]));
  f.push_back(PmemDec(memo.CompositeOddsAll));
  f.push_back(PmemDec(memo.CompositeOddsABC));
  f.push_back(PmemDec(memo.CompositeOddsAB));
  f.push_back(PmemDec(memo.CompositeOddsANetB));
  f.push_back(std::to_string(memo.WinTime));
  f.push_back(std::to_string(memo.Last3F));
  f.push_back(std::to_string(memo.Last4F));
  PmemAddInts(f, memo.Order);
  PmemAddInts(f, memo.DeadHeat);
  PmemAddInts(f, memo.PayWin);
  PmemAddInts(f, memo.PayPlace);
  PmemAddInts(f, memo.PayBracket);
  PmemAddInts(f, memo.PayQuinella);
  PmemAddInts(f, memo.PayWide);
  PmemAddInts(f, memo.PayExacta);
  PmemAddInts(f, memo.PayTrio);
  PmemAddInts(f, memo.PayTrifecta);
  f.insert(f.end(), 4, std::string());
  for (int h = 0; h < kFoMaxHorse; ++h) {
    // Tenths survive the round trip: 235 is written as "23.5" and PmemTenths reads 235 again.
    f.push_back(PmemDec(memo.Odds10[h] / 10.0));
    f.push_back(memo.Scratched[h] != 0 ? "1" : "0");
  }
  // The count is of the groups written: the reader checks it against them.
  const size_t countAt = f.size();
  // Stays empty until the loop is done, because list.size() also counts skipped tickets: three
  // listed with one skipped must give 2.
  f.emplace_back();
  size_t written = 0;
  for (const auto& p : list) {
    const TFoData& fo = *p;
    // One such ticket in the line would make ParsePmemCsv stop there and lose the tickets after
    // it.
    if (fo.Horse1 < 1 || fo.Horse1 > kFoMaxHorse || fo.Horse2 > kFoMaxHorse ||
        fo.Horse3 > kFoMaxHorse) {
      continue;
    }
    ++written;
    f.push_back(std::to_string(fo.Area));
    f.push_back(std::to_string(fo.BetType));
    f.push_back(std::to_string(fo.Horse1));
    f.push_back(std::to_string(fo.Horse2));
    f.push_back(std::to_string(fo.Horse3));
    f.push_back(std::to_string(fo.Amount));
    f.push_back(PmemDec(fo.Odds10 / 10.0));
    f.push_back(PmemOneLine(fo.Mark));
    f.push_back(PmemOneLine(fo.MultiSpec));
    f.push_back(std::to_string(fo.Points));
  }
  f[countAt] = std::to_string(written);
  return JoinCommaText(f);
}

}  // namespace zelq
