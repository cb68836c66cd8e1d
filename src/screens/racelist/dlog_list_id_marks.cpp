/*
 * Marks race list rows that appear in a list of race ids, horses or names taken from the clipboard
 * or a file. The lines are first reduced to keys in the form the rows use, then each row is looked
 * up in the sorted keys. The commands pack these steps as callbacks in a MarkCourse and let
 * RunMarkCourse drive them; the callbacks share local lists by reference, with input filling what
 * pass reads. Race id and horse lists set the mark directly and count matching entries, while name
 * lists mark through the MarkPass and count new marks. The tag's last digit chooses the source, 1
 * being the clipboard.
 */
#include "screens/racelist/dlog_list_id_marks.h"

#include <algorithm>
#include <cctype>

#include "app/tvlm.h"
#include "foundation/clipboard.h"
#include "foundation/data_path_parts.h"
#include "foundation/file_chooser.h"
#include "foundation/input_dialogs.h"
#include "foundation/katakana_words.h"
#include "foundation/number_parse.h"
#include "foundation/output_ids.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_scan.h"
#include "foundation/text_trim.h"
#include "foundation/width_convert.h"
#include "screens/racelist/dlog_horse_group.h"
#include "screens/racelist/dlog_list_items.h"
#include "screens/racelist/dlog_period_search.h"

namespace zelq {
namespace {

// The full-width blank as its two Shift_JIS bytes.
constexpr std::string_view kWideBlank = "\x81\x40";
// Sizes are in bytes, and a full-width character takes two: 18 bytes hold nine of them.
constexpr size_t kUmaNameBytes = 18, kNameBytes = 40;

// The text without trailing half- and full-width blanks.
std::string_view TrimWideRight(std::string_view s) {
  // Half- and full-width blanks may alternate at the end, so the loop tests for both again after
  // each cut.
  for (;;) {
    if (!s.empty() && s.back() == ' ') {
      s.remove_suffix(1);
    } else if (s.size() >= 2 && s.substr(s.size() - 2) == kWideBlank) {
      s.remove_suffix(2);
    } else {
      return s;
    }
  }
}

bool IsComment(std::string_view line) {
  // Scan positions count from 1, so the first byte of the line is position 1.
  size_t p = 1;
  return SkipBlanks(line, p, '\t') == ';';
}

// The first horse name in the line from byte `from`, padded; empty when none.
std::string FindUmaName(std::string_view line, size_t from) {
  // Looks for byte 0x83, the lead byte of most full-width katakana in Shift_JIS, then extends the
  // run two bytes at a time while the pairs are katakana. IsUmaNameWord decides whether the run is
  // a name; if not, the search goes on behind it.
  size_t cur = from;
  while (cur < line.size() && line.size() - cur >= 3) {
    const size_t at = line.find('\x83', cur);
    if (at == std::string_view::npos) break;
    size_t end = at;
    while (end + 1 < line.size() &&
           IsKatakanaChar(static_cast<unsigned char>(line[end]), static_cast<unsigned char>(line[end + 1]))) {
      end += 2;
    }
    std::string run(line.substr(at, end - at));
    // A run of 10 to 18 characters is cut to the first nine before the test. Longer runs are
    // tested uncut.
    if (run.size() >= 20 && run.size() <= 36) run.resize(kUmaNameBytes);
    if (!run.empty() && IsUmaNameWord(run)) {
      while (run.size() + 2 <= kUmaNameBytes) run += kWideBlank;
      return run;
    }
    // When 0x83 did not begin a katakana pair the run is empty and `end` equals `at`; stepping one
    // byte on keeps the loop from finding the same byte forever.
    cur = end > at ? end : at + 1;
  }
  return std::string();
}

// The list must be sorted in plain byte order, as std::sort leaves it. The count includes
// duplicates: a key listed three times gives 3.
bool LessCount(const std::vector<std::string>& sorted, std::string_view key, int* count) {
  const auto range = std::equal_range(sorted.begin(), sorted.end(), key,
                                      [](std::string_view a, std::string_view b) { return a < b; });
  *count = static_cast<int>(range.second - range.first);
  return *count > 0;
}

}  // namespace

// The first two digits decide how a line is read. 20 sends it through RaceIdToRaceKey, 05 takes up
// to ten characters as a race key already, and 00, 11 to 18 or anything above 25 gives an empty
// key, which the caller drops.
std::string RaceIdMarkKey(std::string_view line) {
  std::string_view t = StripIdPrefix(TrimView(line));
  t = t.substr(0, std::min<size_t>(18, t.size()));
  if (t.size() < 2 || !paths::AllDigits(t.substr(0, 2))) return std::string();
  const int d = StrToIntZ(t.substr(0, 2));
  std::string key;
  if (d >= 19 && d <= 25) {
    key = RaceIdToRaceKey(t);
  } else if (d >= 1 && d <= 10) {
    key = std::string(t.substr(0, std::min<size_t>(10, t.size())));
  } else {
    return std::string();
  }
  if (key.size() < 8 || !IsRaceKey(PartOf(key, race_key::Race))) return std::string();
  // The horse number is kept only when the key is long enough and the part is numeric. A key of 8
  // or 9 characters yields the race alone, which later matches all its runners.
  const std::string horse = key.size() >= 10 ? PartText(key, race_key::Umaban) : std::string();
  return PartText(key, race_key::Race) + (paths::AllDigits(horse) ? horse : std::string());
}

std::vector<std::string> RaceIdMarkKeys(const std::vector<std::string>& lines, bool sameRace) {
  std::vector<std::string> keys;
  std::string previous;
  for (const std::string& line : lines) {
    std::string key = RaceIdMarkKey(line);
    if (key.empty()) continue;
    // Cutting to the eight characters of the race widens each id to the whole field. Ids of one
    // race in a row then collapse to one key; the same race further down the list is added again.
    if (sameRace) {
      key.resize(8);
      if (key == previous) continue;
      previous = key;
    }
    keys.push_back(std::move(key));
  }
  return keys;
}

// The keys are taken by value because they are sorted here, so callers may pass them in any order.
int MarkRowsByRaceKeys(std::vector<OS_UD>& rows, std::vector<std::string> keys) {
  std::sort(keys.begin(), keys.end());
  int count = 0;
  for (OS_UD& r : rows) {
    const std::string race = RunRaceKey(r);
    int n = 0, m = 0;
    LessCount(keys, race, &n);
    // Each row is looked up twice, as a race and as race plus horse number. If the list holds its
    // race once and the runner twice, the row adds 3 to the count. Rows that were marked before
    // count as well.
    LessCount(keys, race + std::string(r.OSUmaban.view()), &m);
    if (n + m > 0) {
      r.OSRowFlag |= kRowFlagMarked;
      count += n + m;
    }
  }
  return count;
}

// Gives a padded horse name, a horse key or, when neither can be read, the line itself. Comments
// and blank lines also come back unchanged; UmaListEntries drops those.
std::string UmaListEntry(std::string_view line) {
  size_t p = 1;
  SkipBlanks(line, p, '\t');
  const size_t at = p - 1;
  if (at >= line.size() || line[at] == ';') return std::string(line);
  const std::string_view rest = line.substr(at);
  const bool ux = rest.size() >= 2 && std::toupper(static_cast<unsigned char>(rest[0])) == 'U' &&
                  std::toupper(static_cast<unsigned char>(rest[1])) == 'X';
  // Chooses between name and key. A head such as "000123" reads as 123 and leads to the name
  // search, while "000012" begins with four zeros and is read as a key despite its small value. A
  // "UX" prefix in either case always means a key.
  if (!ux && StrToIntZ(rest.substr(0, std::min<size_t>(6, rest.size()))) <= 999 && !rest.starts_with("0000")) {
    const std::string name = FindUmaName(line, at);
    return name.empty() ? std::string(line) : name;
  }
  std::string field(StripIdPrefix(ScanField(line, p)));
  // A ten-digit key loses its first two digits to match the eight-digit form: "2019104567" becomes
  // "19104567".
  if (field.size() == 10 && paths::AllDigits(field)) field = field.substr(2, 8);
  if (StrToIntZ(field) > 0) return field;
  return std::string(line);
}

std::vector<std::string> UmaListEntries(const std::vector<std::string>& lines) {
  std::vector<std::string> entries;
  for (const std::string& line : lines) {
    std::string e = UmaListEntry(line);
    if (TrimView(e).empty() || IsComment(e)) continue;
    entries.push_back(std::move(e));
  }
  // Sorting brings equal entries together, as std::unique needs. A horse listed twice is then
  // counted once for each of its rows.
  std::sort(entries.begin(), entries.end());
  entries.erase(std::unique(entries.begin(), entries.end()), entries.end());
  return entries;
}

int MarkRowsByUmaEntries(std::vector<OS_UD>& rows, const std::vector<std::string>& entries) {
  // Names compare without their padding; keys as they stand.
  std::vector<std::string> names, keys;
  for (const std::string& e : entries) {
    // Reads the first byte, so entries must not be empty; UmaListEntries guarantees that. A
    // leading digit separates keys from names.
    if (e[0] >= '0' && e[0] <= '9') {
      keys.push_back(e);
    } else {
      names.emplace_back(TrimWideRight(e));
    }
  }
  std::sort(names.begin(), names.end());
  std::sort(keys.begin(), keys.end());
  int count = 0;
  for (OS_UD& r : rows) {
    int n = 0, m = 0;
    // The row's name is trimmed in the same way as the list's, so the padding added by FindUmaName
    // does not matter.
    LessCount(names, TrimWideRight(r.OSUma.UXName.view()), &n);
    LessCount(keys, r.OSUma.UXCode.view(), &m);
    if (n + m > 0) {
      r.OSRowFlag |= kRowFlagMarked;
      count += n + m;
    }
  }
  return count;
}

const char8_t* NameListKindName(int kind) {
  static const char8_t* const names[kNameListKinds] = {u8"騎手",   u8"調教師", u8"馬主(レース時)", u8"馬主(最新/仮想)",
                                                       u8"生産者", u8"父馬名", u8"母馬名"};
  return kind >= 0 && kind < kNameListKinds ? names[kind] : u8"";
}

// List entries and row names both pass through here, which makes their width and blanks
// comparable. Changing only one side would make the binary search miss.
std::string NameListKey(std::string_view name) {
  return std::string(TrimView(ZenkakuNameText(name, kNameBytes)));
}

std::vector<std::string> NameListEntries(const std::vector<std::string>& lines, int kind) {
  std::vector<std::string> entries;
  for (const std::string& raw : lines) {
    if (IsComment(raw)) continue;
    std::string line;
    // Removing single bytes is possible in Shift_JIS text because the second byte of a character
    // is never below 0x40, and these three signs are.
    for (const char c : raw) {
      if (c != '*' && c != '"' && c != ',') line += c;
    }
    line = std::string(TrimView(line));
    // For trainers a leading bracketed part is dropped: "(A) B" becomes "B". Without a closing
    // bracket the line stays whole.
    if (kind == kNameListTrainer && line.starts_with("(")) {
      const size_t close = line.find(')');
      if (close != std::string::npos && close > 0) line = std::string(TrimView(line.substr(close + 1)));
    }
    // Tested again because a semicolon may have come to the front only now, as in a line that
    // began with a quote.
    if (IsComment(line)) continue;
    std::string key = NameListKey(line);
    if (!key.empty()) entries.push_back(std::move(key));
  }
  std::sort(entries.begin(), entries.end());
  entries.erase(std::unique(entries.begin(), entries.end()), entries.end());
  return entries;
}

// False means only that the file choice was cancelled. An empty clipboard or a file that fails to
// load gives true with no lines, so callers must test for emptiness themselves.
bool ListMarker::ReadList(int tag, const char8_t* title, std::vector<std::string>* lines) {
  lines->clear();
  if (tag % 10 == 1) {
    PasteClipboardLines(*lines, false, true);
    return true;
  }
  const std::string file = SelectFile(0, detail::SjisFromU8(title), true);
  if (file.empty()) return false;
  std::string message;
  if (!LoadRaceIdListFile(file, lines, &message)) lines->clear();
  return true;
}

int ListMarker::mmMarkRaceIDClick(int tag) { return MarkByRaceIds(tag, false); }
int ListMarker::mmMarkRaceIDXClick(int tag) { return MarkByRaceIds(tag, true); }

int ListMarker::MarkByRaceIds(int tag, bool sameRace) {
  std::vector<std::string> lines;
  int count = 0;
  MarkCourse c;
  c.progress = true;
  c.input = [&] { return ReadList(tag, u8"競走識別コード(レースID)ファイルの選択", &lines) && !lines.empty(); };
  c.pass = [&](MarkPass& pass) {
    count = MarkRowsByRaceKeys(pass.rows(), RaceIdMarkKeys(lines, sameRace));
    return true;
  };
  // A course that did not run ends with 0 and no result message, which keeps it apart from a run
  // without matches.
  if (!RunMarkCourse(*data_.rows, host_, c).ran) return 0;
  Messenger& m = Vlm().messenger();
  if (count > 0) {
    m.Show(std::to_string(count) + SJ(u8" 件マークしました"));
  } else {
    m.Show(SJ(u8"マッチするレースIDがありませんでした"));
  }
  return count;
}

int ListMarker::mmMarkByUmaListClick(int tag) {
  std::vector<std::string> lines, entries;
  int count = 0;
  MarkCourse c;
  c.progress = true;
  c.input = [&] {
    // An empty source ends quietly, whereas lines without a usable entry get a message of their
    // own.
    if (!ReadList(tag, u8"馬名リストファイルの選択", &lines) || lines.empty()) return false;
    entries = UmaListEntries(lines);
    if (entries.empty()) {
      Vlm().messenger().Show(SJ(u8"馬名リスト内に読み取れる馬名等が見つかりませんでした."));
      return false;
    }
    return true;
  };
  c.pass = [&](MarkPass& pass) {
    count = MarkRowsByUmaEntries(pass.rows(), entries);
    return true;
  };
  if (!RunMarkCourse(*data_.rows, host_, c).ran) return 0;
  const std::string n = std::to_string(entries.size());
  if (count > 0) {
    Vlm().messenger().Show(n + SJ(u8"頭分のリストで、") + std::to_string(count) + SJ(u8" 件マークしました"));
  } else {
    Vlm().messenger().Show(n + SJ(u8"頭分のリストに該当する馬がみつかりませんでした."));
  }
  return count;
}

// The first three kinds are read from the row itself. The others need the horse record, looked up
// by the row's horse key; a horse that is not found gives an empty name, which the marking pass
// never matches.
std::string ListMarker::RowName(const OS_UD& r, int kind) {
  switch (kind) {
    case kNameListJockey:
      return std::string(r.OSKisi.KCName.view());
    case kNameListTrainer:
      return std::string(r.OSChok.KCName.view());
    case kNameListRaceOwner:
      return r.OSBanusiName;
    default: break;
  }
  int index = 0;
  const TUList* horse = data_.source->FindGroupHorse(r.OSUma.UXCode.view(), &index);
  if (horse == nullptr) return std::string();
  switch (kind) {
    case kNameListOwner:
      return data_.source->GroupRowSubText(index, r.OSRepeat);
    case kNameListBreeder:
      return horse->BreederName;
    case kNameListSire:
      return horse->SireName;
    default: return horse->DamName;
  }
}

int ListMarker::mmMarkByKishuListClick(int tag) {
  // The tens of the tag give the kind and the last digit the source: 31 is kind 3 from the
  // clipboard.
  const int kind = tag / 10;
  if (kind < 0 || kind >= kNameListKinds) return 0;
  const std::string kindName = detail::SjisFromU8(NameListKindName(kind));
  std::vector<std::string> lines, entries;
  MarkCourse c;
  c.progress = true;
  c.check = [&] {
    // Relies on the order of the kinds: those from kNameListOwner on are the ones RowName reads
    // from the horse data. Without the loaded data their names could not be found, so the text
    // returned here asks for it first.
    if (kind >= kNameListOwner && !data_.horsesLoaded)
      return SJ(u8"事前に「馬データ」を読み込んで下さい (F11)");
    if (kind == kNameListRaceOwner && !data_.ownersLoaded)
      return SJ(u8"事前に「レース当時の馬主」を読み込んで下さい(検索メニュー内)");
    return std::string();
  };
  c.input = [&] {
    const std::string title = kindName + SJ(u8"リストファイルの選択");
    lines.clear();
    if (tag % 10 == 1) {
      PasteClipboardLines(lines, false, true);
    } else {
      const std::string file = SelectFile(0, title, true);
      if (file.empty()) return false;
      std::string message;
      if (!LoadRaceIdListFile(file, &lines, &message)) lines.clear();
    }
    Messenger& m = Vlm().messenger();
    if (lines.empty()) {
      m.Show(kindName + SJ(u8"リストファイルが見つかりませんでした."));
      return false;
    }
    const auto dump = [&](const std::vector<std::string>& list) {
      std::string text;
      for (const std::string& l : list) text += l + "\r\n";
      ShowDataDump(text, title);
    };
    // In developer mode the list is shown twice, as read and as reduced to keys, so that lost or
    // altered names can be seen.
    if (Vlm().DeveloperMode) dump(lines);
    entries = NameListEntries(lines, kind);
    if (Vlm().DeveloperMode) dump(entries);
    if (entries.empty()) {
      m.Show(kindName + SJ(u8"リスト内に読み取れる") + kindName + SJ(u8"が見つかりませんでした."));
      return false;
    }
    return true;
  };
  c.pass = [&](MarkPass& pass) {
    std::vector<OS_UD>& rows = pass.rows();
    for (size_t i = 0; i < rows.size(); ++i) {
      // Rows already marked are left out, so the final count holds only new marks. Step is still
      // called for them, since progress follows the row index.
      if ((rows[i].OSRowFlag & kRowFlagMarked) == 0) {
        const std::string name = NameListKey(RowName(rows[i], kind));
        if (!name.empty() && std::binary_search(entries.begin(), entries.end(), name)) pass.Mark(i);
      }
      pass.Step(i);
    }
    return true;
  };
  const MarkOutcome out = RunMarkCourse(*data_.rows, host_, c);
  if (!out.ran) return 0;
  const std::string n = std::to_string(entries.size());
  if (out.marked > 0) {
    Vlm().messenger().Show(n + SJ(u8"件分のリストで、新たに") + std::to_string(out.marked) + SJ(u8" 件マークしました"));
  } else {
    Vlm().messenger().Show(n + SJ(u8"件分のリストに該当する") + kindName + SJ(u8"がみつかりませんでした."));
  }
  return out.marked;
}

}  // namespace zelq
