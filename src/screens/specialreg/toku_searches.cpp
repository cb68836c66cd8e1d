// Searches over the loaded week of the special-registration window: where a
// horse or a list of horses is nominated, the horses nominated for other
// races too, and the nominees that are check horses or carry a comment.
#include <algorithm>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/clipboard.h"
#include "foundation/common_dialogs.h"
#include "foundation/file_chooser.h"
#include "foundation/input_dialogs.h"
#include "foundation/katakana_words.h"
#include "foundation/race_key_text.h"
#include "foundation/racecourse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_files.h"
#include "foundation/text_trim.h"
#include "foundation/width_convert.h"
#include "screens/specialreg/toku_select.h"
#include "userdata/check_lists_state.h"
#include "userdata/comment_stores.h"

namespace zelq {
namespace {

// " 11R  " parts shared by the two searches.
std::string TokuRaceWhere(const TTDTable& r) {
  return RaceKeyText(r.RaceKey, 1) + StrFormat(" %2dR  ", r.RaceNo);
}

std::string TokuSurfaceDistance(const TTDTable& r) {
  return std::string(SurfaceLetter(r.CourseFlags)) + StrFormat("%4dm", r.Distance);
}

// The name padded with full-width blanks to the 18 bytes of the name field.
std::string TokuPaddedName(std::string_view name) {
  // Nine full-width blanks make 18 bytes, enough to fill even an empty name. A name of five
  // characters has 10 bytes, grows to 28 and is cut back to 18, leaving four blanks behind it.
  std::string padded(name);
  for (int i = 0; i < 9; ++i) padded += SJ(u8"　");
  return FitBytes(padded, tk::kNameBytes);
}

}  // namespace

void TfmTTDS::ScanOneHorse() {
  std::string name;
  if (!Dialogs().InputText(SJ(u8"馬名入力"), SJ(u8"馬名を入力して下さい(全角カタカナ)"), &name)) return;
  // The returned text isn't needed here because FindHorseByName shows it itself. A cancelled or
  // blank input does nothing.
  if (!TrimView(name).empty()) FindHorseByName(TrimView(name));
}

void TfmTTDS::ScanListClipboard() {
  std::vector<std::string> lines;
  PasteClipboardLines(lines, false, false);
  // The result counts the names recognised in the list, not the nominations found, so the message
  // appears only when the clipboard holds no usable name.
  if (FindHorseList(lines) == 0) Vlm().messenger().Show(SJ(u8"クリップボード内に馬名が見つかりません"));
}

void TfmTTDS::ScanListFile() {
  const std::string name = SelectFile(0, SJ(u8"馬名リストファイル選択"), false);
  if (name.empty()) return;
  std::string text;
  LoadTextFile(name, &text);
  if (FindHorseList(SplitTextLines(text)) == 0) Vlm().messenger().Show(SJ(u8"リスト内に馬名が見つかりません"));
}

// Goes through the raw lines of the week, not through Nominees, which holds the shown race only.
// Shows the result and also returns it; without a loaded week it does neither and returns an empty
// text.
std::string TfmTTDS::FindHorseByName(std::string_view name) {
  if (RaceCount() == 0) return {};
  TVLM& v = Vlm();
  const std::string wanted = StripSpaces(name, tk::kNameBytes);
  std::string lines;
  v.BeginProgress(RaceCount());
  for (int i = 0; i < RaceCount(); ++i) {
    v.SetProgressPosition(i + 1);
    const TTDTable& r = Race(i);
    for (int k = 0; k < r.NomineeCount; ++k) {
      // Blanks are stripped from both names, so padding in the field or in the input doesn't
      // affect the match.
      if (StripSpaces(NomineeName18(NomineeBlock(Line(i), k)), tk::kNameBytes) != wanted) continue;
      lines += "\r\n    " + TokuRaceWhere(r) + r.NameText + "  " + TokuSurfaceDistance(r);
    }
  }
  v.EndProgress();
  const std::string text = lines.empty() ? std::string(name) + SJ(u8" は登録していません")
                                         : std::string(name) + SJ(u8" は、以下のレースに登録しています") +
                                               "\r\n" + lines;
  v.messenger().Show(text);
  return text;
}

// Keeps what passes as a horse name, pads it for HorseListText and drops repeats, leaving the list
// in its first-seen order. Returns the number of distinct names even when no week is loaded and
// nothing is shown.
int TfmTTDS::FindHorseList(const std::vector<std::string>& lines) {
  std::vector<std::string> names;
  for (const std::string& line : lines) {
    const std::string name = StripSpaces(ExtractUmaName(line), 1000);
    if (!IsUmaNameWord(name)) continue;
    const std::string padded = TokuPaddedName(name);
    if (std::find(names.begin(), names.end(), padded) == names.end()) names.push_back(padded);
  }
  if (!names.empty() && RaceCount() > 0) ShowDispMes(HorseListText(names));
  return static_cast<int>(names.size());
}

// The names must already be padded by TokuPaddedName, since they are compared with the 18-byte
// field byte for byte.
std::string TfmTTDS::HorseListText(const std::vector<std::string>& names) const {
  TVLM& v = Vlm();
  std::string text;
  v.BeginProgress(RaceCount());
  for (size_t p = 0; p < names.size(); ++p) {
    const std::string& name = names[p];
    // The number is the place in the list without repeats, from 1. This head is written again for
    // each race found, so every result line can be read alone.
    const std::string head = "\r\n" + StrFormat("%4d: ", static_cast<int>(p + 1)) + name;
    bool found = false;
    for (int i = 0; i < RaceCount(); ++i) {
      // The bar runs through the races once per name, so it starts over with each name.
      v.SetProgressPosition(i + 1);
      const TTDTable& r = Race(i);
      for (int k = 0; k < r.NomineeCount; ++k) {
        if (NomineeName18(NomineeBlock(Line(i), k)) != name) continue;
        found = true;
        text += head + "  " + RaceKeyText(r.RaceKey, 1) +
                StrFormat(" %2dR  %-12s  ", r.RaceNo, r.NameText.c_str()) + TokuSurfaceDistance(r);
      }
    }
    if (!found) text += head + SJ(u8"    は 登録されていません");
  }
  v.EndProgress();
  return SJ(u8"リスト内の馬の登録状況は以下の通りです(リスト順/複数登録有り)\r\n\r\n") + text;
}

// Looks up each nominee of the shown race in the other races by horse key, so horses that merely
// share a name aren't taken for one another. Empty when no race is shown or nothing is found, and
// BuildRaceText puts its own sentence in that place.
std::string TfmTTDS::BuildDuplicateText() const {
  if (ShownRace() < 0) return {};
  TVLM& v = Vlm();
  std::string text;
  v.BeginProgress(static_cast<int>(Nominees.size()));
  for (size_t j = 0; j < Nominees.size(); ++j) {
    v.SetProgressPosition(static_cast<int>(j) + 1);
    const int key = Nominees[j].key;
    // Nominees without a pedigree number have key 0. Comparing them would make them all match each
    // other.
    if (key <= 0) continue;
    std::string found;
    for (int i = 0; i < RaceCount(); ++i) {
      // The shown race is left out, as each nominee would find itself there.
      if (i == ShownRace()) continue;
      const TTDTable& r = Race(i);
      for (int k = 0; k < r.NomineeCount; ++k) {
        if (NomineeKeyNumber(NomineeBlock(Line(i), k)) != key) continue;
        found += '[';
        found += PlaceLetter(r.PlaceCode);
        found += StrFormat(" %-13s", r.NameText.c_str());
        found += SurfaceLetter(r.CourseFlags);
        found += StrFormat("%4d] ", r.Distance);
      }
    }
    if (found.empty()) continue;
    // One line per horse: the 18-byte name from the list text, then a bracketed part for each
    // other race.
    text += Nominees[j].text.substr(0, tk::kNameBytes) + " " + std::string(TrimView(found)) + "\r\n";
  }
  v.EndProgress();
  return text;
}

// Each entry is the eight-digit key followed directly by the 18-byte name, so a reader can split
// it at position 8. Nominees without a key are left out because the check list is asked by key.
std::vector<std::string> TfmTTDS::BuildCheckHorseList() const {
  std::vector<std::string> out;
  for (const TokuNomineeItem& item : Nominees) {
    if (item.key <= 0) continue;
    const std::string key = StrFormat("%8.8d", item.key);
    // A negative type means the horse isn't on a check list; 0 already counts as one.
    if (CheckHorses().CheckHorseType(key) >= 0) out.push_back(key + item.text.substr(0, tk::kNameBytes));
  }
  return out;
}

// Entries have the same form as in BuildCheckHorseList.
std::vector<std::string> TfmTTDS::BuildCommentHorseList() const {
  std::vector<std::string> out;
  for (const TokuNomineeItem& item : Nominees) {
    if (item.key <= 0) continue;
    const std::string key = StrFormat("%8.8d", item.key);
    std::string comment;
    // A stored comment made of blanks only is treated as no comment.
    if (GetUmaComment(key, &comment) && !TrimBlanks(comment).empty()) {
      out.push_back(key + item.text.substr(0, tk::kNameBytes));
    }
  }
  return out;
}

}  // namespace zelq
