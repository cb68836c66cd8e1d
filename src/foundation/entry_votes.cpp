/*
 * Reads the day files of JG records and answers questions about one race or one horse.
 * LoadJogaiLines picks a race's lines from its own day, and the count and horse functions narrow
 * them. LoadEntryVoteHistory instead gathers one horse's lines over seven days;
 * EntryVoteHistoryText sorts these and words each through EntryVoteLineText. JogaiLineText and
 * ShowEntryVoteHistory assemble the result for display. The loaders append to the caller's vector,
 * and no lines are kept here between calls.
 */
#include "foundation/entry_votes.h"

#include <algorithm>

#include "foundation/blank_text.h"
#include "foundation/data_paths.h"
#include "foundation/date_checks.h"
#include "foundation/date_steps.h"
#include "foundation/date_texts.h"
#include "foundation/file_info.h"
#include "foundation/input_dialogs.h"
#include "foundation/jv_layouts_other.h"
#include "foundation/number_parse.h"
#include "foundation/race_key_text.h"
#include "foundation/race_keys.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_files.h"
#include "foundation/uma_keys.h"
#include "foundation/year_window.h"

namespace zelq {
namespace {

// A line of the day's file is one JG record without its CR LF.
constexpr size_t kLineChars = jv::JgKind::kLength - 2;
// The horse key: the last eight digits of the pedigree number.
constexpr auto kHorseKey = jv::Jg::KettoNum.Part(2, 8);

std::string_view RaceIdOf(std::string_view line) {
  return jv::JgView(line).Span(jv::Jg::Year, jv::Jg::RaceNum);
}
std::string_view KettoOf(std::string_view line) { return jv::JgView(line).Text(jv::Jg::KettoNum); }
std::string_view OrderText(std::string_view line) {
  return jv::JgView(line).Text(jv::Jg::ShutsubaTohyoJun);
}
int OrderOf(std::string_view line) { return StrToIntZ(OrderText(line)); }
// The length is tested first, so that the fields are read only from a line long enough to hold
// them.
bool InForce(std::string_view line) {
  return line.size() >= kLineChars && jv::JgView(line).Text(jv::Jg::RecordSpec) == "JG" &&
         jv::JgView(line).Char(jv::Jg::DataKubun) == '1';
}

std::vector<std::string> DayLines(std::string_view date8) {
  std::string text;
  // A day whose file cannot be loaded counts as a day without lines.
  if (!LoadTextFile(JogaiFilePath(date8), &text)) return {};
  return SplitTextLines(text);
}

}  // namespace

bool LoadJogaiLines(std::string_view raceId, std::vector<std::string>& lines) {
  // The date and race parts are cut from the id below, so a shorter one is refused before that.
  if (raceId.size() < 16) return false;
  bool any = false;
  for (std::string& line : DayLines(PartOf(raceId, race_id::Date))) {
    // Matched on the race id alone, without InForce, so callers can also receive lines that are
    // not in force.
    if (RaceIdOf(line) == PartOf(raceId, race_id::Race)) {
      lines.push_back(std::move(line));
      any = true;
    }
  }
  return any;
}

int CountJogaiHorses(std::string_view raceId) {
  std::vector<std::string> lines;
  // -1 means the race has no lines at all; a race with lines but no exclusion gives 0.
  if (!LoadJogaiLines(raceId, lines)) return -1;
  return static_cast<int>(std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
    const std::string_view s = jv::JgView(l).Text(jv::Jg::JogaiJotaiKubun);
    return s == "1" || s == "2";
  }));
}

bool LoadJogaiLinesOfHorse(std::string_view raceId, std::string_view horseKey,
                           std::vector<std::string>& lines) {
  const std::string ketto = UmaKeyToKettoNum(horseKey);
  if (ketto.empty()) return false;
  std::vector<std::string> race;
  // The result needs no check: without lines the loop does not run and the answer is false.
  LoadJogaiLines(raceId, race);
  bool any = false;
  for (std::string& line : race) {
    if (KettoOf(line) == ketto) {
      lines.push_back(std::move(line));
      any = true;
    }
  }
  return any;
}

int JogaiHorseValue(std::string_view raceId, std::string_view horseKey, int which) {
  std::vector<std::string> lines;
  if (!LoadJogaiLinesOfHorse(raceId, horseKey, lines)) return -1;
  // The vector has at least one line here because the load succeeded. It is not changed below, so
  // the pointer stays valid.
  const std::string* best = &lines[0];
  for (const std::string& l : lines) {
    // The strict comparison keeps the earlier line when two have the same order number.
    if (OrderOf(l) > OrderOf(*best)) best = &l;
  }
  switch (which) {
    case 0:
      return OrderOf(*best);
    case 1:
      return jv::JgView(*best).Int(jv::Jg::ShussoKubun);
    case 2:
      return jv::JgView(*best).Int(jv::Jg::JogaiJotaiKubun);
    default:
      return -1;
  }
}

bool LoadEntryVoteHistory(std::string_view date, std::string_view horseKey,
                          std::vector<std::string>& lines) {
  const std::string d8 = AnyDateTo8(date);
  const std::string ketto = UmaKeyToKettoNum(horseKey);
  // The given day's own file must be there; files of the neighbouring days alone do not give a
  // history.
  if (!IsDate8(d8) || ketto.empty() || !HasFileAttr(JogaiFilePath(d8), kFileAttrArchive)) {
    return false;
  }
  // The order matters because the search may stop early: for the 10th the days are 10, 9, 11, 8,
  // 12, 7, 13.
  std::vector<std::string> days = {d8};
  std::string before = d8, after = d8;
  for (int i = 0; i < 3; ++i) {
    before = PrevDayYyyymmdd(before);
    after = NextDayYyyymmdd(after);
    days.push_back(before);
    days.push_back(after);
  }
  int limit = 99, added = 0;
  for (const std::string& day : days) {
    for (std::string& line : DayLines(day)) {
      if (!InForce(line) || KettoOf(line) != ketto) continue;
      const std::string_view kind = jv::JgView(line).Text(jv::Jg::ShussoKubun);
      // A vote or re-vote numbered 3 sets the limit to 3, so the search ends once three lines are
      // collected, from whichever days. A later vote line replaces the limit again. The number
      // must be read before the line is moved away below.
      if (kind == "1" || kind == "4") limit = OrderOf(line);
      lines.push_back(std::move(line));
      if (++added >= limit) return true;
    }
  }
  return added > 0;
}

std::string EntryVoteLineText(std::string_view line, int style, bool withNumber) {
  if (!InForce(line)) return {};
  std::string t;
  if (withNumber) t += StrFormat("%1d", OrderOf(line) & 0xFF) + SJ(u8"回 ");
  const jv::JgView jg(line);
  const std::string_view id = RaceIdOf(line);
  const std::string_view date = jg.Span(jv::Jg::Year, jv::Jg::MonthDay);
  const std::string key = RaceIdToRaceKey(id);
  // The units of the style choose the race text and the tens the horse key: 14 gives month-day and
  // race here, with the key put in front at the end.
  switch (style % 10) {
    case 1:
      t += RaceKeyText(key, 15) + " ";
      break;
    case 2:
      t += RaceKeyText(key, 5) + " ";
      break;
    case 3:
      t += Date8ToJpText(date) + " " + RaceKeyText(key, 15) + " ";
      break;
    case 4:
      // Skips the first six bytes of the date text and takes the next eight, the month and day.
      // substr throws when the text is shorter than six bytes.
      t += Date8ToJpText(date).substr(6, 8) + " " + RaceKeyText(key, 15) + " ";
      break;
    default:
      break;
  }
  const char kind = jg.Char(jv::Jg::ShussoKubun);
  switch (kind) {
    case '1':
      t += SJ(u8"[◆投票]  ");
      break;
    case '2':
      t += SJ(u8"[投票・除外]");
      break;
    case '4':
      t += SJ(u8"[◆再投票]");
      break;
    case '5':
      t += SJ(u8"[再投票除外]");
      break;
    case '6':
      t += SJ(u8"[枠確前取消]          ");
      break;
    case '9':
      t += SJ(u8"[投票の取消]          ");
      break;
    default:
      // An unlisted kind is shown with its raw character, so the line still appears and the value
      // can be read from it.
      t += SJ(u8"[不明:") + kind + "]          ";
      break;
  }
  const char state = jg.Char(jv::Jg::JogaiJotaiKubun);
  switch (state) {
    case '0':
      break;
    case '1':
      t += SJ(u8" 非抽選馬 ");
      break;
    case '2':
      t += SJ(u8" 非当選馬 ");
      break;
    default:
      t += SJ(u8" 不明区分:") + state + " ";
      break;
  }
  // Done last so that the key stands before the order number as well.
  if (style / 10 == 1) t = std::string(jg.Text(kHorseKey)) + t;
  return t;
}

std::string EntryVoteHistoryText(std::string_view date, std::string_view horseKey,
                                 std::string_view prefix, int* count) {
  std::vector<std::string> lines;
  if (!LoadEntryVoteHistory(date, horseKey, lines)) {
    *count = -1;
    return {};
  }
  // Sorted as text with the order number in front.
  std::sort(lines.begin(), lines.end(), [](const std::string& a, const std::string& b) {
    // The order field has a fixed width, so comparing text puts zero-padded numbers in numeric
    // order. Equal numbers fall back on the whole line, which makes the result independent of the
    // order in which the days were read.
    return std::string(OrderText(a)) + a < std::string(OrderText(b)) + b;
  });
  std::string text;
  for (const std::string& l : lines)
    text += std::string(prefix) + EntryVoteLineText(l, 4, true) + "\r\n";
  *count = static_cast<int>(lines.size());
  return text;
}

std::string JogaiLineText(std::string_view line, std::string_view afterName, int style,
                          bool withName, bool withNumber) {
  std::string t = EntryVoteLineText(line, style, withNumber);
  // A line not in force has no text, and so gets neither name nor history.
  if (TrimBlanks(t).empty()) return {};
  if (withName) {
    t += StrFormat("%-18s ", StripSpaces(jv::JgView(line).Text(jv::Jg::Bamei), 36).c_str()) +
         std::string(afterName);
  }
  // Number 1 with kind "1" is a plain first vote and needs no history; number 2, or number 1 with
  // kind "6", looks one up.
  if (withNumber && (OrderOf(line) > 1 || jv::JgView(line).Char(jv::Jg::ShussoKubun) != '1')) {
    int count = 0;
    const std::string history =
        EntryVoteHistoryText(jv::JgView(line).Span(jv::Jg::Year, jv::Jg::MonthDay),
                             jv::JgView(line).Text(kHorseKey), SJ(u8"　　　　"), &count);
    // The search covers this line's own day too, so a single entry would add nothing new.
    if (count > 1) t += "\r\n" + history;
  }
  return t;
}

void ShowEntryVoteHistory(std::string_view date, std::string_view horseKey,
                          std::string_view horseName) {
  std::string title =
      Date8ToJpText(AnyDateTo8(date)) + SJ(u8"の週の ") + StripSpaces(horseName, 18) + SJ(u8" の");
  int count = 0;
  const std::string history = EntryVoteHistoryText(date, horseKey, "", &count);
  // A negative count, not the empty text, is the sign that no lines were found.
  if (count < 0) {
    Shared().messenger().Show(title + SJ(u8"除外情報データが見つかりません"));
    return;
  }
  // The message above and this title complete the same opening words, so this ending is added only
  // after the lookup has succeeded.
  title += SJ(u8"出馬投票履歴");
  ShowDataDump(title + "\r\n\r\n" + history, title);
}

}  // namespace zelq
