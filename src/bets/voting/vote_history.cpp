/*
 * Turns a finished vote into history lines and appends them to the bet log. WriteVoteHistory takes
 * today's date from the clock, VoteHistoryEntries builds the lines, and AddBetLogLine receives
 * them in that order. The builder asks VoteHistoryLetter for one letter for the whole vote, then
 * IsClosedRace may switch a single race of an accepted vote to the not-voted letter. Vote lines of
 * one race must stand together, because a change of race ends an entry.
 */
#include "bets/voting/vote_history.h"

#include <algorithm>

#include "app/bet_log.h"
#include "app/tvlm.h"
#include "foundation/csv_fields.h"
#include "foundation/day_numbers.h"
#include "foundation/number_parse.h"
#include "foundation/racecourse.h"
#include "foundation/sjis_literal.h"
#include "foundation/small_utils.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"

namespace zelq {
namespace {

// The letters of accounts A, B and C: race day, day before, two days
// before, not voted.
constexpr const char* kHistoryLetters[3] = {"BDFX", "CEGZ", "HIJW"};

// A vote line after its opening double quote: "1", its number "%3.3d", the
// racecourse, race and weekday digits, the 20-character ticket code whose
// last four digits are the stake per combination.
namespace vote_line_part {
// Offsets count from the quote itself: "1" is at 1, the number at 2 to 4, the race digits at 5 to
// 7, the ticket code at 8 to 27, so its last four are at 24.
constexpr int kRaceAt = 5;  // bytes after the double quote
constexpr int kRaceLen = 3;
constexpr int kStakeAt = 24;
constexpr int kStakeLen = 4;
}  // namespace vote_line_part

int HistoryHexDigit(char c) { return std::max(HexDigitValue(c), 0); }

// A start past the end gives an empty text, where substr alone would throw on a short line.
std::string HistorySubText(std::string_view text, size_t at, size_t len) {
  return at >= text.size() ? std::string() : std::string(text.substr(at, len));
}

}  // namespace

char VoteHistoryLetter(int kind, int account, std::string_view today, std::string_view raceDate) {
  if (kind == kVoteUnknown) return 'Y';
  if ((kind != kVoteAccepted && kind != kVoteNotVoted) || account < 0 || account > 2) return '?';
  const char* letters = kHistoryLetters[account];
  if (kind == kVoteNotVoted) return letters[3];
  // Equal-width "yymmdd" texts compare in date order. Day numbers carry the difference over a
  // month's end: 240430 to 240501 is 1. A race day already past also takes the first letter.
  if (today < raceDate) {
    const int days = DateNumYymmdd(raceDate) - DateNumYymmdd(today);
    if (days == 1) return letters[1];
    if (days == 2) return letters[2];
  }
  return letters[0];
}

bool IsClosedRace(std::string_view cannotVote, int index, std::string_view race) {
  std::vector<std::string> items;
  // The added commas give an entry at the very end its three following items, so the loop bound
  // does not skip it.
  SplitCommaText(std::string(cannotVote) + ",,,,,", items);
  const std::string wanted = StrFormat("(%1d)", index + 1);
  for (size_t i = 0; i + 3 < items.size(); ++i) {
    if (items[i] != wanted) continue;
    // The first item with the wanted number decides; later ones are not looked at. For race "5b"
    // the fourth item must be "11R".
    if (race.size() < 2 || items[i + 1] != SJ(u8"締切")) return false;
    if (LeftBytes(items[i + 2], 4) != PlaceName(HistoryHexDigit(race[0]))) return false;
    return items[i + 3] == StrFormat("%1dR", HistoryHexDigit(race[1]));
  }
  return false;
}

std::vector<VoteHistoryEntry> VoteHistoryEntries(const VoteHistoryVote& vote, int kind, int receipt,
                                                 std::string_view win5Text,
                                                 std::string_view today) {
  std::vector<VoteHistoryEntry> out;
  const char letter = VoteHistoryLetter(kind, vote.account, today, vote.raceDate);
  if (!TrimView(win5Text).empty()) {
    out.push_back(
        {letter + StrFormat("%3.3d", static_cast<int>(vote.lines.size())) + std::string(win5Text),
         {}});
    return out;
  }
  std::string race;
  int count = 0, last = 0;
  int64_t stake = 0;
  // Writes the race gathered so far, so it must run before `race` takes the new value. The group's
  // last line stands for the whole race in the closed check.
  auto flush = [&] {
    if (count == 0) return;
    char l = letter;
    if (kind == kVoteAccepted && vote.account >= 0 && vote.account <= 2 &&
        IsClosedRace(vote.cannotVote, last, race)) {
      l = kHistoryLetters[vote.account][3];
    }
    out.push_back({l + StrFormat("%3.3d%8.8lld", count, static_cast<long long>(stake)) +
                       race.substr(0, 2) + StrFormat("%4.4d", receipt),
                   race});
    count = 0;
    stake = 0;
  };
  for (size_t i = 0; i < vote.lines.size(); ++i) {
    const IpatVoteLine& line = vote.lines[i];
    const size_t q = line.text.find('"');
    // A skipped line still uses up its index, which keeps `last` in step with the "(n)" numbers.
    if (q == std::string::npos) continue;
    std::string lineRace =
        HistorySubText(line.text, q + vote_line_part::kRaceAt, vote_line_part::kRaceLen);
    // The vote line writes its hexadecimal digits in upper case; the history
    // and the race screens that read it use lower case.
    for (char& c : lineRace) {
      if (c >= 'A' && c <= 'F') c = static_cast<char>(c - 'A' + 'a');
    }
    if (lineRace != race) flush();
    race = lineRace;
    ++count;
    last = static_cast<int>(i);
    const std::string hex(TrimView(
        HistorySubText(line.text, q + vote_line_part::kStakeAt, vote_line_part::kStakeLen)));
    // "$" marks the digits as hexadecimal: "000A" with 6 points adds 60. Points below 1 count as
    // one combination.
    int64_t each = StrToIntZ("$" + hex);
    if (line.points >= 1) each *= line.points;
    stake += each;
  }
  // The last race has no following line to end it.
  flush();
  return out;
}

void WriteVoteHistory(const VoteHistoryVote& vote, int kind, int receipt,
                      std::string_view win5Text) {
  TVLM& v = Vlm();
  v.UpdateToday();
  const DateTime now = v.clock().Now();
  const std::string today = StrFormat("%02d%02d%02d", now.year % 100, now.month, now.day);
  for (const VoteHistoryEntry& e : VoteHistoryEntries(vote, kind, receipt, win5Text, today)) {
    AddBetLogLine(e.text, e.raceCode);
  }
}

}  // namespace zelq
