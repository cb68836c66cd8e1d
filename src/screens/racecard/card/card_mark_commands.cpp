// Horse and race marks set from the race card.
#include "screens/racecard/card/card_mark_commands.h"

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/clipboard.h"
#include "foundation/code_chars.h"
#include "foundation/katakana_words.h"
#include "foundation/mark_colors.h"
#include "foundation/number_parse.h"
#include "foundation/number_texts.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/width_convert.h"
#include "screens/racecard/card/card_grid_clicks.h"
#include "userdata/marks_horse.h"
#include "userdata/marks_lines.h"
#include "userdata/marks_palette.h"
#include "userdata/marks_race.h"

namespace zelq {
namespace {

// Returns false so that a caller can show its refusal and leave in one statement.
bool MarkSay(const std::string& text) {
  Vlm().messenger().Show(text);
  return false;
}

bool MarkConfirmed(const std::string& question) {
  return Vlm().messenger().Ask(question, Buttons::kYesNo) == Answer::kYes;
}

const std::string& MarkNotOnThisCard() {
  static const std::string text = SJ(u8"この仮想出馬表からは実行できません");
  return text;
}

const std::string& MarkNoPlaceBeyond18() {
  static const std::string text = SJ(u8"馬番が19番以上の馬には馬印を打つことが出来ません");
  return text;
}

// Storing and looking up a mark by entry both build their key from these fields, so the two must
// go on using this one function to find the same record.
TkRaceFields MarkTkFieldsOf(const RaceCard& card) {
  TkRaceFields f;
  f.classCode = card.header.classCode;
  f.weightType = card.header.weightType;
  f.courseFlags = card.header.courseFlags;
  f.distance = card.header.distance;
  return f;
}

// Stores a mark of runner position p without touching the row; a normal
// card's position beyond the record is refused with its message.
bool MarkStoreAt(const RaceCard& card, int p, int set, const std::string& mark, bool quiet) {
  // p counts from 1 and is not checked against the runner list here; callers keep it within
  // MarkRunnerCount.
  const O_UD& r = card.runners[static_cast<size_t>(p - 1)];
  const std::string umaKey = r.OUIndex.UXCode.str();
  // A normal card files the mark under the runner's position, so position 7 adds "07" to the race
  // key. The entry list and the special registration file it under the horse's code instead, so
  // the limit on positions applies to the normal card alone.
  switch (card.kind) {
    case kCardNormal:
      if (p > kMarkableHorses) return MarkSay(MarkNoPlaceBeyond18());
      return SetUmaMark(card.raceKey + StrFormat("%2.2d", p), mark, quiet, set);
    case kCardEntryList: return SetVdumUmaMark(card.raceKey, umaKey, mark, set);
    case kCardTokubetsu: {
      // An empty key means there is no record to write to, and the mark counts as not stored.
      const std::string key = MakeTkMarkKey(card.raceKey, umaKey, MarkTkFieldsOf(card));
      return !key.empty() && SetTkUmaMark(key, mark, set);
    }
    default: return false;
  }
}

std::string MarkSetName(int n) {
  return "[" + SJ(u8"馬印") + std::to_string(n) + " :" + MarkSymbolText(n) + "]";
}

// The smaller of the two counts, so that a position up to it is a valid index into the runners
// even when the card's count and its list differ.
int MarkRunnerCount(const RaceCard& card) {
  return std::min(card.runnerCount, static_cast<int>(card.runners.size()));
}

}  // namespace

// The position limit is tested before the mark is looked up, so the user gets the message at once.
// The grids are redrawn whether or not the store succeeded.
bool ChooseRunnerMark(RaceCard& card, int row, int set, int tag) {
  if (row < 1 || row > MarkRunnerCount(card) || card.kind == kCardVirtual) return false;
  if (card.kind == kCardNormal && row > kMarkableHorses) return MarkSay(MarkNoPlaceBeyond18());
  if (set < 1 || set > 8) return false;
  const std::string mark = UmaMarkText(set, tag);
  if (mark.empty()) return false;
  const bool stored = SetRunnerMark(card, row, set, mark);
  if (card.view() != nullptr) card.view()->RefreshGrids();
  return stored;
}

std::string ClearAllMarkCaption(int set) {
  return "[" + SJ(u8"馬印") + ZenkakuDigits(set) + " : " + MarkSymbolText(set) + "]";
}

// Tag 0 names several sets and 1 to 8 a single one. Set 1 is named without asking whether it is in
// use; the others must be in use. With sets 2 and 4 in use, tag 0 lists 1, 2 and 4 joined by "と",
// while tag 4 lists set 4 without a joiner.
std::string ClearAllMarkQuestion(int tag) {
  std::string list;
  if (tag == 0 || tag == 1) list = MarkSetName(1);
  for (int n = 2; n <= 8; ++n) {
    if (!UmaMarkSetInUse(n) || (tag != 0 && tag != n)) continue;
    if (tag == 0 || tag == 1) list += SJ(u8"と");
    list += MarkSetName(n);
  }
  return SJ(u8"全馬の") + list + SJ(u8"をクリアしますか？");
}

bool ClearAllMarks(RaceCard& card, int tag) {
  if (card.kind == kCardVirtual) return MarkSay(MarkNotOnThisCard());
  if (tag < 0 || tag > 8 || !MarkConfirmed(ClearAllMarkQuestion(tag))) return false;
  TVLM& v = Vlm();
  const int count = MarkRunnerCount(card);
  const int divisor = v.BeginProgress(count);
  int cleared = 0;
  for (int p = 1; p <= count; ++p) {
    O_UD& r = card.runners[static_cast<size_t>(p - 1)];
    for (int set = 1; set <= 8; ++set) {
      if (tag != 0 && set != tag) continue;
      FixedText<2>& mark = r.OUUmaMark[static_cast<size_t>(set - 1)];
      // Sets that are already blank cost no write and do not count as cleared, so a card without
      // marks returns false.
      if (mark == "  ") continue;
      // A write that fails keeps the mark on the row.
      if (!MarkStoreAt(card, p, set, "  ", true)) continue;
      mark = "  ";
      ++cleared;
    }
    v.SetProgressPosition(p / divisor);
  }
  v.EndProgress();
  // Announced once per set after the loop, not once per horse.
  for (int set = 1; set <= 8; ++set) AnnounceMarkChange(card.raceKey, set);
  if (card.view() != nullptr) card.view()->RefreshGrids();
  return cleared > 0;
}

// Replaces the pasted lines with one line per runner found, in card order, and returns their
// number. Pasted text that is no horse name, or names no runner here, drops out.
int MatchClipHorseNames(const RaceCard& card, std::vector<std::string>& lines) {
  const int count = MarkRunnerCount(card);
  if (count <= 0) {
    lines.clear();
    return 0;
  }
  std::vector<std::string> names;
  // Walking backwards and inserting at the front leaves the names in their pasted order.
  for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
    const std::string name = StripSpaces(ExtractUmaName(*it), 18);
    if (IsUmaNameWord(name)) names.insert(names.begin(), FitBytes(name, 18));
  }
  std::vector<std::string> matched;
  for (int p = 1; p <= count && !names.empty(); ++p) {
    const O_UD& r = card.runners[static_cast<size_t>(p - 1)];
    // Both sides go through the same space stripping and 18-byte fitting; without that, a plain
    // comparison could fail on padding alone.
    const std::string own = FitBytes(StripSpaces(r.OUIndex.UXName.view(), 18), 18);
    for (auto it = names.begin(); it != names.end(); ++it) {
      if (*it != own) continue;
      // SetMarksFromClipboard reads the number back from the three characters after the bracket,
      // as in "[  7番]", so this layout and its substr must change together.
      matched.push_back(StrFormat("[%3d", r.OUUmaban) + SJ(u8"番]　") + std::string(TrimBlanks(*it)));
      // A name is used up by its first match, so one pasted line cannot serve two runners. The
      // erase invalidates the iterator, hence the break right after it.
      names.erase(it);
      break;
    }
  }
  lines = std::move(matched);
  return static_cast<int>(lines.size());
}

bool SetMarksFromClipboard(RaceCard& card, int tag) {
  if (card.kind == kCardVirtual) return MarkSay(MarkNotOnThisCard());
  std::vector<std::string> lines;
  PasteClipboardLines(lines, false, false);
  const int count = MatchClipHorseNames(card, lines);
  if (count == 0) return MarkSay(SJ(u8"該当馬が見つかりません"));
  // The hundreds give the mark set and the rest the mark within it: 203 is mark 3 of set 2.
  const int set = tag / 100;
  if (set < 1 || set > 8) return false;
  const std::string mark = UmaMarkText(set, tag % 100);
  if (mark.empty()) return false;
  std::string question;
  for (const std::string& l : lines) question += l + "\r\n";
  question += "\r\n\r\n" + SJ(u8"上記の") + std::to_string(count) + SJ(u8"頭に一括して") + " [ " +
              SJ(u8"馬印") + std::to_string(set) + " :" + MarkSymbolText(set) + " ] " + SJ(u8"に") +
              " [ " + mark + " ] " + SJ(u8"を打ちますか？");
  if (!MarkConfirmed(question)) return false;
  bool any = false;
  for (const std::string& l : lines) {
    const int n = StrToIntZ(std::string_view(l).substr(1, 3));
    // MarkStoreAt stands before the `||` so that it runs for every line in range; the other way
    // round, the first success would stop later marks from being stored.
    if (n >= 1 && n <= MarkRunnerCount(card)) any = MarkStoreAt(card, n, set, mark, true) || any;
  }
  if (any) AnnounceMarkChange(card.raceKey, set);
  // MarkStoreAt leaves the rows untouched, so the new marks reach them through this reload.
  card.ReloadHorseMarks();
  return any;
}

bool TakeOverTokuMarks(RaceCard& card) {
  if (card.kind != kCardNormal && card.kind != kCardEntryList) return false;
  const int count = MarkRunnerCount(card);
  std::vector<std::array<std::string, 8>> found(static_cast<size_t>(count));
  // Fills `found` for every runner and returns the report text. The first pass looks marks up by
  // race key and horse code, the second by a key that also takes in the race conditions. A second
  // pass overwrites all of `found`, so no result of the first is left.
  auto pass = [&](bool byEntry) {
    std::string report;
    for (int p = 1; p <= count; ++p) {
      const O_UD& r = card.runners[static_cast<size_t>(p - 1)];
      const std::string umaKey = r.OUIndex.UXCode.str();
      const std::string entryKey = byEntry ? MakeTkMarkKey(card.raceKey, umaKey, MarkTkFieldsOf(card)) : "";
      std::string line;
      bool any = false;
      for (int j = 1; j <= 8; ++j) {
        std::string m = byEntry ? (entryKey.empty() ? std::string() : GetTkUmaMarkByKey(entryKey, j))
                                : GetTkUmaMark(card.raceKey, umaKey, j);
        if (TrimBlanks(m).empty()) m.clear();
        found[static_cast<size_t>(p - 1)][static_cast<size_t>(j - 1)] = m;
        any = any || !m.empty();
        line += StrFormat("%2s ", m.empty() ? SJ(u8"＿").c_str() : m.c_str());
      }
      // Horses without a mark stay out of the report, so an empty report means that the pass found
      // nothing.
      if (!any) continue;
      report += StrFormat("%2d", p) + SJ(u8"番　") + (p < 10 ? " " : "") + line + SJ(u8"　") +
                std::string(TrimBlanks(r.OUIndex.UXName.view())) +
                std::string(TrimBlanks(r.OUBamei2.view())) + "\r\n";
    }
    return report;
  };
  std::string report = pass(false);
  if (report.empty()) {
    if (!MarkConfirmed(SJ(u8"同競走番号の特別登録では、このレースの馬印は設定されていません\r\n\r\n他の競走番号のレースも検索しますか？"))) {
      return false;
    }
    report = pass(true);
    if (report.empty()) return MarkSay(SJ(u8"このレースの馬印は見つかりませんでした"));
  }
  if (!MarkConfirmed(report + "\r\n" + SJ(u8"これらの馬の馬印を取り込みますか？"))) return false;
  bool any = false;
  for (int p = 1; p <= count; ++p) {
    for (int j = 1; j <= 8; ++j) {
      const std::string& m = found[static_cast<size_t>(p - 1)][static_cast<size_t>(j - 1)];
      // Only marks that were found are written; a set without one keeps what the card already has.
      if (m.empty()) continue;
      if (!MarkStoreAt(card, p, j, m, false)) continue;
      card.runners[static_cast<size_t>(p - 1)].OUUmaMark[static_cast<size_t>(j - 1)] = m;
      any = true;
    }
  }
  if (card.view() != nullptr) card.view()->RefreshGrids();
  return any;
}

RaceMarkPanel RaceMarkPanelOf(const RaceCard& card, int k) {
  RaceMarkPanel p;
  const bool hasRow = card.day != nullptr && card.raceIndex >= 0;
  if (!hasRow || card.kind == kCardTokubetsu || card.kind == kCardVirtual || k < 1 || k > 3) return p;
  return RaceMarkPanelOfMark(GetRaceMark(card.raceKey, k), k);
}

// Byte 0 blank, or fewer than 6 bytes, means no mark, and the panel shows its numbered default
// caption. Otherwise byte 1 is the colour code, which gives both background and text colour, and
// bytes 2 to 5 are the caption.
RaceMarkPanel RaceMarkPanelOfMark(std::string_view mark, int k) {
  RaceMarkPanel p;
  p.visible = true;
  if (mark.size() < 6 || mark[0] == ' ') {
    p.caption = SJ(u8"Ｒ印") + ZenkakuDigits(k);
    return p;
  }
  const int colour = CodeCharToInt(mark[1]);
  p.caption = std::string(mark.substr(2, 4));
  p.bold = true;
  p.marked = true;
  p.back = CellColorOfCode(colour);
  p.text = CellTextColorOfCode(colour);
  return p;
}

bool ChooseCardRaceMark(RaceCard& card, int k) {
  if (card.kind != kCardNormal && card.kind != kCardEntryList) return false;
  if (card.day == nullptr || card.raceIndex < 0 || k < 1 || k > 3) return false;
  const std::string mark = ChooseRaceMark(card.raceKey, k, false, false);
  // An empty result leaves the day's row and the window as they were.
  if (mark.empty()) return false;
  std::array<std::string, 3> marks{GetRaceMark(card.raceKey, 1), GetRaceMark(card.raceKey, 2),
                                   GetRaceMark(card.raceKey, 3)};
  // SetRaceMarks takes all three marks together, so the other two are read again and only slot k
  // is replaced; k = 2 goes to index 1.
  marks[static_cast<size_t>(k - 1)] = mark;
  card.day->SetRaceMarks(card.raceIndex, marks);
  if (card.view() != nullptr) card.view()->CardLoaded();
  return true;
}

}  // namespace zelq
