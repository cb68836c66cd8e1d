/*
 * Keeps a log of sent bets, one text file per day, and turns it into a readable report. The append
 * functions check the key, date and account, read the day's lines, add one fixed-width line per
 * ticket that qualifies and write the whole file back. The field offsets in focus_line describe
 * the same layout for reading, so writer and offsets have to change together. The report formats
 * line by line while its caller carries the running totals, and the last function searches the log
 * for tickets whose result is still unknown.
 */
#include "bets/focus_log.h"

#include "bets/bet_files.h"
#include "bets/bet_texts.h"
#include "bets/bets_state.h"
#include "bets/ipat_gate.h"
#include "bets/secret_store.h"
#include "foundation/common_dialogs.h"
#include "foundation/date_checks.h"
#include "foundation/date_texts.h"
#include "foundation/file_messages.h"
#include "foundation/number_parse.h"
#include "foundation/race_keys.h"
#include "foundation/racecourse.h"
#include "foundation/record_fields.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "foundation/year_window.h"

namespace zelq {
namespace {

// A "yymmdd" date widened, or a "yyyymmdd" date; empty when not valid.
std::string FocusDate8(std::string_view date) {
  std::string d(date);
  // A six-digit date gets its century from FullYear: if that gives 2024, "240503" becomes
  // "20240503". Both forms then pass the same final check.
  if (d.size() == 6 && IsDate6(d)) d = std::to_string(FullYear(d)) + d.substr(2);
  return d.size() == 8 && IsDate8(d) ? d : std::string();
}

// The account tag "%1d%3.3d", or empty when the account has no subscriber number.
std::string FocusAccountTag(int account) {
  if (account < 0 || account > 2) return {};
  const int64_t number = StrToInt64Z(IpatAccessValue(account, IpatAccess::kKanyuNo));
  if (number <= 0) return {};
  // The account digit and the last three digits of the number: account 1 with number 1234567 gives
  // "1567".
  const std::string tag = StrFormat("%1d%3.3d", account, static_cast<int>(number % 1000));
  return tag.size() == 4 ? tag : std::string();
}

bool FocusLogged(uint8_t flags, uint8_t result, bool currentOnly) {
  if (currentOnly && (flags & kFoInVote) == 0) return false;
  // Result codes up to 9 are logged only when the setting asks for them; higher codes are logged
  // in either case. With currentOnly, tickets outside the present vote have already been turned
  // away.
  return Bets().LogLowResultCodes() || result > 9;
}

std::string FocusRaceLine(std::string_view raceId, const std::string& tag, int kind, int partNo,
                          const TFoData& fo) {
  // The widths must match focus_line. Amount 5, bet type 3 and horses 1, 4 and 0 end the line with
  // "0000503010400", thirteen characters from offset 36, so a plain ticket's line is 49 long. A
  // multi ticket goes on from there with four digits of points and its spec, which has no fixed
  // length and therefore comes last.
  std::string line = std::string(PartOf(raceId, race_id::Race)) +
                     StrFormat("%-10s%2.2d%2.2d%-4s%2.2d%5.5d%2.2d%2.2d%2.2d%2.2d",
                               fo.VoteRef.substr(0, 10).c_str(), fo.VoteResult, kind, tag.c_str(),
                               partNo, fo.Amount, fo.BetType, fo.Horse1, fo.Horse2, fo.Horse3);
  if (fo.BetType > 9) line += StrFormat("%4.4d", fo.Points) + fo.MultiSpec;
  return line;
}

const std::string& FocusResultWord(int code) {
  static const std::string words[13] = {SJ(u8"(未送出)"),
                                        SJ(u8"◆中断　"),
                                        SJ(u8"◆時間外"),
                                        SJ(u8"◆全無効"),
                                        SJ(u8"◆無効止"),
                                        SJ(u8"◆締切り"),
                                        SJ(u8"エラー？"),
                                        "",
                                        "",
                                        "",
                                        "",
                                        SJ(u8"送成功◎"),
                                        SJ(u8"◆エラー")};
  static std::string unknown;
  if (code >= 0 && code <= 12 && !words[code].empty()) return words[code];
  // Codes with an empty word, such as 7, are shown as unknown too. The text lives in one static
  // string returned by reference, so the next unknown code overwrites it; a caller has to use or
  // copy it before calling again.
  unknown = SJ(u8"(不明:") + StrFormat("%2.2d", code) + ")";
  return unknown;
}

std::string FocusKindWord(std::string_view two) {
  switch (StrToIntZ(two)) {
    case 1:
      return SJ(u8"買目全");
    case 2:
      return SJ(u8"一括投");
    case 3:
      return SJ(u8"直接投");
    case 5:
      return SJ(u8"WIN5全");
    case 6:
      return SJ(u8"WIN5マ");
    case 10:
      return SJ(u8"買目全");
    case 11:
      return SJ(u8"買目マ");
    case 12:
      return SJ(u8"買目選");
    default:
      // A code without a word is shown as it stands in the log, "04" as "[04]".
      return StrFormat("[%.*s]", static_cast<int>(two.size()), two.data());
  }
}

// The fields of a log line (the header's table).
namespace focus_line {
// Each part is a start and a length in bytes, counted from 0. From offset 41 the layouts divide: a
// WIN5 line has eight digits of points where others have the bet type and horses, so Win5Mark must
// be looked at before those fields are read.
constexpr TextPart RaceId{0, 16};
constexpr TextPart Place = RaceId.Part(8, 2);
constexpr TextPart Win5Mark = RaceId.Part(8, 4);  // "WIN5" on a WIN5 line
constexpr TextPart RaceNum = RaceId.Part(14, 2);
constexpr TextPart VoteRef{16, 10};  // DDHHMMSS + the ticket's number
constexpr TextPart Day = VoteRef.Part(0, 2), Hour = VoteRef.Part(2, 2);
constexpr TextPart Minute = VoteRef.Part(4, 2), Second = VoteRef.Part(6, 2);
constexpr TextPart TicketNo = VoteRef.Part(8, 2);
constexpr TextPart Result{26, 2};
constexpr TextPart Kind{28, 2};
constexpr TextPart AccountTag{30, 4};
constexpr TextPart PartNo{34, 2};
constexpr TextPart Amount{36, 5};
constexpr TextPart BetType{41, 2};
constexpr TextPart Horse1{43, 2}, Horse2{45, 2}, Horse3{47, 2};
constexpr TextPart Points{49, 4};      // multi tickets, then the spec
constexpr TextPart Win5Points{41, 8};  // WIN5 lines, then the vote code
}  // namespace focus_line

// A number field; 0 when the line ends before the field does.
int FocusNumber(std::string_view line, TextPart f) {
  return line.size() >= static_cast<size_t>(f.End()) ? StrToIntZ(FieldView(line, f)) : 0;
}
// The text from `at` to the end of the line.
std::string FocusRest(std::string_view line, int at) {
  return line.size() > static_cast<size_t>(at) ? std::string(line.substr(static_cast<size_t>(at)))
                                               : std::string();
}

}  // namespace

std::string FocusLogPath(std::string_view date) {
  const std::string d = FocusDate8(date);
  if (d.empty()) return {};
  // For "20240503" this gives FocusLog/2024/BD240503.LOG under PmemDir.
  return Vlm().PmemDir + "FocusLog/" + d.substr(0, 4) + "/BD" + d.substr(2) + ".LOG";
}

bool ReadFocusLog(std::string_view date, std::vector<std::string>* lines) {
  lines->clear();
  const std::string path = FocusLogPath(date);
  if (path.empty()) return false;
  // A log without lines counts as no log, so callers that get true have at least one line.
  return LoadBetFileLines(path, lines) == BetFileState::kRead && !lines->empty();
}

bool WriteFocusLog(std::string_view date, const std::vector<std::string>& lines) {
  const std::string path = FocusLogPath(date);
  if (path.empty()) return false;
  return SaveBetFileLines(path.substr(0, path.rfind('/') + 1), path, lines);
}

// The day's log lines before an append. A log that exists but cannot be
// read is reported and left alone: writing the new lines alone would
// replace the day's earlier votes.
static bool ReadFocusLogForAppend(std::string_view date, std::vector<std::string>* lines) {
  lines->clear();
  const std::string path = FocusLogPath(date);
  if (path.empty()) return false;
  // Only an unreadable file stops the append. A file that does not exist leaves the lines empty
  // and the result true, which is how the first vote of a day starts its log.
  if (LoadBetFileLines(path, lines) == BetFileState::kUnreadable) {
    ShowSaveFailure(path);
    return false;
  }
  return true;
}

bool AppendFocusLog(std::string_view key, int account, int kind, int partNo, bool currentOnly,
                    const TFoList& tickets, int count) {
  if (!Bets().KeepVoteLog() || tickets.empty() || key.size() < 16 ||
      !IsRaceId(PartOf(key, race_id::Race)))
    return false;
  const std::string tag = FocusAccountTag(account);
  if (tag.empty()) return false;
  std::vector<std::string> lines;
  if (!ReadFocusLogForAppend(PartOf(key, race_id::Date), &lines)) return false;
  int added = 0;
  for (const auto& p : tickets) {
    // The limit counts lines written, not tickets looked at, so a ticket passed over by
    // FocusLogged does not use up a place.
    if (added >= count) break;
    if (!FocusLogged(p->Flags, p->VoteResult, currentOnly)) continue;
    // The remainder keeps the part number within its two digits; 100 is logged as 00, and a wider
    // number would shift the fields after it.
    lines.push_back(FocusRaceLine(key, tag, kind, partNo % 100, *p));
    ++added;
  }
  return WriteFocusLog(PartOf(key, race_id::Date), lines);
}

bool AppendFocusLog(std::string_view key, int account, int kind, int partNo, bool currentOnly,
                    const TW5FoList& tickets, int /*count*/) {
  if (!Bets().KeepVoteLog() || tickets.empty() || key.size() < 16 || key.substr(8, 4) != "WIN5" ||
      !IsDate8(key.substr(0, 8))) {
    return false;
  }
  const std::string tag = FocusAccountTag(account);
  if (tag.empty()) return false;
  std::vector<std::string> lines;
  if (!ReadFocusLogForAppend(key.substr(0, 8), &lines)) return false;
  for (const auto& p : tickets) {
    if (!FocusLogged(p->Flags, p->VoteResult, currentOnly)) continue;
    // The first 41 characters are laid out as for other bets, so the time, result, account and
    // amount are read the same way. Eight digits of points and the vote code follow.
    lines.push_back(std::string(key.substr(0, 16)) +
                    StrFormat("%-10s%2.2d%2.2d%-4s%2.2d%5.5d%8.8d",
                              p->VoteRef.substr(0, 10).c_str(), p->VoteResult, kind, tag.c_str(),
                              partNo % 100, p->Amount, p->Points) +
                    EncodeW5VoteCode(*p));
  }
  return WriteFocusLog(key.substr(0, 8), lines);
}

bool AppendFocusLogBatch(std::string_view logDate, int account, int kind, int partNo,
                         bool currentOnly, const std::vector<BatchVoteRow>& rows, int count) {
  if (!Bets().KeepVoteLog() || rows.empty() || !IsDate8(logDate)) return false;
  const std::string tag = FocusAccountTag(account);
  if (tag.empty()) return false;
  std::vector<std::string> lines;
  if (!ReadFocusLogForAppend(logDate, &lines)) return false;
  int added = 0;
  for (const BatchVoteRow& row : rows) {
    if (added >= count) break;
    if (row.ticket == nullptr ||
        !FocusLogged(row.ticket->Flags, row.ticket->VoteResult, currentOnly))
      continue;
    // The rows may belong to different races, so each gets its own race id, while all of them go
    // into the log of logDate. A row whose id comes out too short is skipped without counting
    // towards the limit.
    const std::string id = RaceKeyToRaceId(row.raceKey, row.mmdd);
    if (id.size() < 16) continue;
    lines.push_back(FocusRaceLine(id, tag, kind, partNo % 100, *row.ticket));
    ++added;
  }
  return WriteFocusLog(logDate, lines);
}

std::string FormatFocusLogLine(const std::optional<std::string>& line, int* groupCount,
                               int64_t* groupAmount, bool separator, int64_t* amountYen) {
  *amountYen = 0;
  std::string text;
  namespace F = focus_line;
  const int ticketNo = line ? FocusNumber(*line, F::TicketNo) : 0;
  // Ticket number 1 opens a new group, so the subtotal of the group before it is printed ahead of
  // that line; a call without a line prints the last one. The counts are reset only here and are
  // raised by the caller, and with separator off they simply run on.
  if ((!line || ticketNo == 1) && *groupCount > 0 && separator) {
    text = std::string(32, '-') + SJ(u8"[ 計 ") + StrFormat("%2d", *groupCount) + SJ(u8"件 /") +
           StrFormat("%7lld", static_cast<long long>(*groupAmount)) + SJ(u8"円 ]") +
           std::string(14, '-') + "\r\n\r\n";
    *groupCount = 0;
    *groupAmount = 0;
  }
  if (!line) return text;
  const std::string& l = *line;
  // A line too short to hold the vote's time, result and kind is shown raw, with an amount of 0
  // yen.
  if (l.size() < static_cast<size_t>(F::Kind.End())) return text + l;
  text += StrFormat("%2d", FocusNumber(l, F::Day)) + SJ(u8"日") +
          StrFormat("%2d:%2.2d:%2.2d %2d ", FocusNumber(l, F::Hour), FocusNumber(l, F::Minute),
                    FocusNumber(l, F::Second), ticketNo) +
          FocusResultWord(FocusNumber(l, F::Result));
  const bool win5 = FieldView(l, F::Win5Mark) == "WIN5";
  if (win5) {
    text += " -----";
  } else {
    text += ' ';
    text += PlaceLetter(FocusNumber(l, F::Place));
    text += StrFormat("%2dR", FocusNumber(l, F::RaceNum));
  }
  // The account digit of the tag.
  const std::string_view account = FieldView(l, F::AccountTag.Part(0, 1));
  text += StrFormat(" [A%c]", account.empty() ? ' ' : account[0]);
  const int part = FocusNumber(l, F::PartNo);
  // Part number 0 means that none is shown; five blanks take its place so that the columns stay
  // aligned.
  text += part > 0 ? StrFormat("%2d", part) + SJ(u8"連 ") : std::string(5, ' ');
  text += FocusKindWord(FieldView(l, F::Kind));
  const int64_t amount = static_cast<int64_t>(FocusNumber(l, F::Amount)) * 100;
  std::string amountText = std::to_string(amount) + SJ(u8"円");
  *amountYen = amount;
  if (!win5) {
    const int type = FocusNumber(l, F::BetType);
    // The "@" says that the amount is per point. A multi ticket logged with amount 3 and 24 points
    // shows "@300" and hands back 300 x 24 = 7200 yen, the figure that goes into the totals.
    if (type > 9) amountText.insert(0, 1, '@');
    text += StrFormat("%7s ", amountText.c_str()) + FixedTicketText(type, FocusNumber(l, F::Horse1),
                                                                    FocusNumber(l, F::Horse2),
                                                                    FocusNumber(l, F::Horse3));
    if (type > 9) {
      const int points = FocusNumber(l, F::Points);
      const std::string spec = FocusRest(l, F::Points.End());
      text += StrFormat("[%1d", points) + SJ(u8"点] ") +
              MultiTicketText(4, type, spec, points, amount / 100);
      *amountYen = amount * points;
    }
  } else {
    const int points = FocusNumber(l, F::Win5Points);
    // One point costs just the amount shown, so the "@" appears only from two points on.
    if (points > 1) amountText.insert(0, 1, '@');
    *amountYen = amount * points;
    text += StrFormat("%7s [%1d", amountText.c_str(), points) + SJ(u8"点] ") +
            W5VoteCodeText(FocusRest(l, F::Win5Points.End()));
  }
  return text;
}

bool FocusSendLogReport(std::string_view date, std::string* report) {
  report->clear();
  const std::string d8 = FocusDate8(date);
  std::vector<std::string> lines;
  if (d8.empty() || !ReadFocusLog(d8, &lines)) {
    *report = Date8ToJpText(d8) + SJ(u8" 分の有効な買い目記録データがありません");
    return false;
  }
  const std::string notice = SJ(
      u8"【注意】この機能は現在テスト中です．内容が正しくない場合もありますのでご注意下さい．\r\n"
      u8"　　　　また、仕様変更等により、過去のデータが見られなくなる場合もありますのでご了承下さい"
      u8"．");
  std::string body;
  int groupCount = 0, dayCount = 0;
  int64_t groupAmount = 0, dayAmount = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    int64_t yen = 0;
    // This call has to come before the sums below: it may print and reset the previous group's
    // totals, and the present line must then count towards the new group.
    const std::string text = FormatFocusLogLine(lines[i], &groupCount, &groupAmount, i > 0, &yen);
    if (text.find_first_not_of(" \r\n") == std::string::npos) continue;
    body += text + "\r\n";
    groupCount += 1;
    groupAmount += yen;
    dayCount += 1;
    dayAmount += yen;
  }
  int64_t none = 0;
  // No line follows the last group, so its subtotal has to be asked for separately.
  body += FormatFocusLogLine(std::nullopt, &groupCount, &groupAmount, true, &none);
  const std::string rule(68, '-');
  *report = notice + "\r\n\r\n" + SJ(u8"◆ ") + Date8ToJpText(d8) +
            SJ(u8" 開催のレースへの買い目送出記録 ◆") + "\r\n" + rule + "\r\n" +
            SJ(u8" 日 --時刻-- 件 送出結果 投票  口 連続 送出元  金額   馬券種別") + "\r\n" +
            SJ(u8" 付 時:分:秒 目 　　　　レース 座 回数  機能           買い目 ") + "\r\n" + rule +
            "\r\n" + body + SJ(u8"---- 計 ") + std::to_string(dayCount) + SJ(u8" 件 / ") +
            std::to_string(dayAmount) + SJ(u8" 円 ----") + "\r\n";
  if (lines.size() > 40) *report += "\r\n" + notice;
  return true;
}

void ShowFocusSendLog(std::string_view date) {
  std::string report;
  if (!FocusSendLogReport(date, &report)) {
    // On failure the report holds the message saying that the day has no usable data, so it is
    // shown as a plain notice instead of in the text window.
    Vlm().messenger().Show(report);
    return;
  }
  Dialogs().ShowDataDump(report, Date8ToJpText(FocusDate8(date)), false);
}

bool FocusLogHoldsUnknownFate(std::string_view key, const TFoData* ticket) {
  namespace F = focus_line;
  if (key.size() < 16) return false;
  key = key.substr(0, 16);
  std::vector<std::string> lines;
  if (!ReadFocusLog(key.substr(0, 8), &lines)) return false;
  for (const std::string& l : lines) {
    if (l.size() < static_cast<size_t>(F::Result.End()) || FieldView(l, F::RaceId) != key) continue;
    if (FocusNumber(l, F::Result) != kVoteResultUnknown) continue;
    // Without a ticket the question is about the whole race, and one line of unknown result is
    // enough.
    if (ticket == nullptr) return true;
    if (FocusNumber(l, F::BetType) == ticket->BetType && FocusNumber(l, F::Horse1) == ticket->Horse1 &&
        FocusNumber(l, F::Horse2) == ticket->Horse2 && FocusNumber(l, F::Horse3) == ticket->Horse3 &&
        (ticket->BetType < 10 || TrimView(FocusRest(l, F::Points.End())) == TrimView(ticket->MultiSpec)))
      return true;
  }
  return false;
}

}  // namespace zelq
