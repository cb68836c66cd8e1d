/*
 * Keeps one line per day of WIN5 bets in month files and converts such a line to and from a day
 * record with its tickets. The store functions find lines by their leading date and leave the rest
 * uninterpreted, except for the ticket count, which can be read alone. The builder relies on
 * append order to reach the field positions that the parser reads by index, so both must change
 * together. Parsing stops at the first bad field and keeps what was filled up to then.
 */
#include "bets/pw_store.h"

#include <vector>

#include "app/tvlm.h"
#include "bets/bet_files.h"
#include "bets/comma_text.h"
#include "foundation/csv_fields.h"
#include "foundation/date_checks.h"
#include "foundation/file_messages.h"
#include "foundation/number_parse.h"
#include "foundation/race_keys.h"
#include "intake/odds/odds_record.h"
#include "intake/odds/payout_rates.h"

namespace zelq {
namespace {

constexpr int kPwTicketFirst = 45;
constexpr int kPwTicketFields = 9;

std::string PwFolder() { return Vlm().PmemDir + "PD_WIN5/"; }

}  // namespace

std::string PwCsvFileName(std::string_view date) {
  return PwFolder() + "PW" + std::string(date.substr(0, 6)) + ".CSV";
}

std::string ReadPwCsvLine(std::string_view date) {
  // The file name is cut from the date, so the date has to be valid before a file is looked for.
  if (!IsDate8(date)) return {};
  std::vector<std::string> lines;
  if (LoadBetFileLines(PwCsvFileName(date), &lines) != BetFileState::kRead) return {};
  const int at = FindBetLine(lines, date);
  return at < 0 ? std::string() : lines[at];
}

bool WritePwCsvLine(std::string_view line) {
  if (line.size() < 17 || line.find_first_of("\r\n") != std::string_view::npos) return false;
  const std::string_view date = line.substr(0, 8);
  if (!IsDate8(date)) return false;
  bool added = false;
  if (!PutBetFileLine(PwFolder(), PwCsvFileName(date), date, line, &added)) return false;
  // Sent for a replaced line as well as a new one; `added` is not consulted, unlike in the memo
  // store.
  NotifyBetsChanged(date);
  return true;
}

bool DeletePwCsvLine(std::string_view date) {
  if (!IsDate8(date)) return false;
  const std::string file = PwCsvFileName(date);
  std::vector<std::string> lines;
  const BetFileState state = LoadBetFileLines(file, &lines);
  if (state == BetFileState::kMissing) return false;
  if (state == BetFileState::kUnreadable) {
    ShowSaveFailure(file);
    return false;
  }
  // Going backwards keeps the indexes still to be visited valid after an erase. When no line
  // matches, the file is still saved and the notice still sent.
  for (int i = static_cast<int>(lines.size()) - 1; i >= 0; --i) {
    if (std::string_view(lines[i]).substr(0, 8) == date) lines.erase(lines.begin() + i);
  }
  if (!SaveBetFileLines(PwFolder(), file, lines)) return false;
  NotifyBetsChanged(date);
  return true;
}

int ReadPwCsvValue(std::string_view date) {
  const std::string line = ReadPwCsvLine(date);
  if (line.empty()) return 0;
  std::vector<std::string> f;
  // Field 44 exists only from 45 fields on.
  if (SplitCsvLine(line, f) <= 44) return 0;
  return StrToIntZ(f[44]);
}

std::string BuildPwCsvLine(const TWin5Data& day, const TW5FoList& list) {
  std::vector<std::string> f;
  f.push_back(day.Date);
  // An invalid key leaves its field empty instead of dropping it, so the runner counts still begin
  // at field 6.
  for (const std::string& key : day.RaceKeys) f.push_back(IsRaceKey(key) ? key : std::string());
  for (uint8_t n : day.RunnerCounts) f.push_back(std::to_string(n));
  for (const auto& w : day.Winners) {
    f.push_back(std::to_string(w[0]));
    f.push_back(std::to_string(w[1]));
  }
  f.push_back(std::to_string(day.Count1));
  f.push_back(std::to_string(day.VotesSold));
  for (int32_t c : day.LegCounts) f.push_back(std::to_string(c));
  f.push_back(std::to_string(day.CarryIn));
  f.push_back(std::to_string(day.CarryOut));
  f.push_back(std::to_string(day.PayoutCount));
  f.push_back(day.PayoutText);
  f.push_back(std::to_string(day.TotalStake));
  f.push_back(std::to_string(day.TotalPoints));
  std::string order;
  // One digit per leg lets the parser take leg i from character i: 3, 1, 5, 2, 4 becomes "31524".
  for (uint8_t d : day.LegOrder) order += std::to_string(d % 10);
  f.push_back(order);
  // Fills fields 35 to 43 so that the ticket count lands on 44.
  f.insert(f.end(), 9, std::string());
  f.push_back(std::to_string(list.size()));
  for (const auto& p : list) {
    f.push_back(std::to_string(p->VoteResult));
    f.push_back(std::to_string(p->Points));
    f.push_back(EncodeW5VoteCode(*p));
    // Written as unsigned: an amount of 3000000000, held in 32 bits as -1294967296, is stored as
    // 3000000000. The parser reads 64 bits and narrows them back to the same bit pattern.
    f.push_back(std::to_string(static_cast<uint32_t>(p->Amount)));
    f.push_back(std::to_string(p->Refunded));
    f.push_back(std::to_string(p->Payout));
    f.push_back(p->VoteRef);
    // Brings the seven values up to the nine fields by which the parser steps.
    f.insert(f.end(), 2, std::string());
  }
  return JoinCommaText(f);
}

int ParsePwCsvLine(std::string_view line, TWin5Data& day, TW5FoList& list) {
  std::vector<std::string> f;
  const int n = SplitCsvLine(line, f);
  // Rejected before the reset, so the caller's day and list survive a short line.
  if (n < kPwTicketFirst) return kPwFewFields;
  day = TWin5Data{};
  ClearW5FoList(list);
  day.Date = f[0].substr(0, 8);
  // Looked up ahead of the date check, so the rate is set even when the result is kPwBadDate.
  const int rate = TakeoutRate(kBetWin5, day.Date, ' ', 0);
  day.ReturnRate = rate != 0 ? rate : 738;
  if (!IsDate8(day.Date)) return kPwBadDate;
  for (int leg = 0; leg < kW5Legs; ++leg) {
    day.RaceKeys[leg] = f[1 + leg];
    // The first leg gives 4 and the fifth 8. The rejected text stays in the day record.
    if (!IsRaceKey(day.RaceKeys[leg])) return 4 + leg;
  }
  for (int leg = 0; leg < kW5Legs; ++leg) {
    const int count = StrToIntZ(f[6 + leg]);
    // Tested before narrowing to a byte, where 257 would become 1.
    if (count < 1 || count > 18) return 9 + leg;
    day.RunnerCounts[leg] = static_cast<uint8_t>(count);
  }
  for (int leg = 0; leg < kW5Legs; ++leg) {
    // Two fields per leg: the third leg, index 2, reads fields 15 and 16.
    day.Winners[leg][0] = static_cast<uint8_t>(StrToIntZ(f[11 + 2 * leg]));
    day.Winners[leg][1] = static_cast<uint8_t>(StrToIntZ(f[12 + 2 * leg]));
  }
  day.Count1 = StrToIntZ(f[21]);
  day.VotesSold = StrToIntZ(f[22]);
  for (int leg = 0; leg < kW5Legs; ++leg) day.LegCounts[leg] = StrToIntZ(f[23 + leg]);
  day.CarryIn = StrToInt64Z(f[28]);
  day.CarryOut = StrToInt64Z(f[29]);
  day.PayoutCount = static_cast<uint8_t>(StrToIntZ(f[30]));
  day.PayoutText = f[31];
  day.TotalStake = StrToInt64Z(f[32]);
  day.TotalPoints = StrToInt64Z(f[33]);
  // Every leg-order digit is read back.
  for (int i = 0; i < kW5Legs && i < static_cast<int>(f[34].size()); ++i) {
    const char c = f[34][i];
    day.LegOrder[i] = c >= '0' && c <= '9' ? static_cast<uint8_t>(c - '0') : 0;
  }
  const int tickets = StrToIntZ(f[44]);
  for (int t = 0; t < tickets; ++t) {
    const int at = kPwTicketFirst + kPwTicketFields * t;
    // The first ticket starts at 45 and needs field 51; its two trailing empty fields may be
    // missing. A stored count larger than the line holds just ends the loop, and the result is
    // still 0.
    if (at + 6 >= n) break;  // the line does not hold it up to its reference
    auto fo = std::make_unique<TW5FoData>();
    fo->VoteResult = static_cast<uint8_t>(StrToIntZ(f[at]));
    fo->Points = StrToIntZ(f[at + 1]);
    fo->Amount = static_cast<int32_t>(StrToInt64Z(f[at + 3]));
    fo->Refunded = StrToIntZ(f[at + 4]);
    fo->Payout = StrToInt64Z(f[at + 5]);
    fo->VoteRef = f[at + 6];
    // Decoded before the ticket joins the list, so a bad third ticket returns 102 and leaves the
    // first two in place.
    if (DecodeW5VoteCode(f[at + 2], *fo) < 0) return 100 + t;
    list.push_back(std::move(fo));
  }
  return 0;
}

}  // namespace zelq
