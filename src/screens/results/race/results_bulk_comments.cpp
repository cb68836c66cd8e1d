// One comment text given to every runner of the shown race.
#include "screens/results/race/results_bulk_comments.h"

#include <algorithm>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/common_dialogs.h"
#include "foundation/race_key_text.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/width_convert.h"
#include "userdata/comment_edit.h"
#include "userdata/comment_stores.h"

namespace zelq {
namespace {

// MAIN_WINDOW WindowFlag: a stored comment equal to the new text counts as set.
constexpr int kFlagSameCommentIsSet = 105;
constexpr int kBulkHorses = 18;  // the stores keep 18 horses a race

// Kinds 0 and 1 live in one store keyed by the horse key alone. Kinds 2 and 3 go to the KOL store,
// which also takes the race's month and day and counts its own kinds from 0, so kind 3 is asked
// for as 1.
bool ReadBulkComment(const S_SD& sd, const std::string& key, int kind, std::string* text) {
  if (kind <= kBulkResult) return GetYosKekComment(key, kind, text);
  return GetKolComment(key, sd.MonthText + sd.DayText, kind - kBulkKolStakeholder, false, text);
}

// Must split the kinds exactly as ReadBulkComment does, or the old text compared would not be the
// one replaced.
bool StoreBulkComment(const S_SD& sd, const std::string& key, int kind, const std::string& text) {
  if (kind <= kBulkResult) return SetYosKekComment(key, text, kind, false);
  return SetKolComment(key, sd.MonthText + sd.DayText, text, kind - kBulkKolStakeholder, false);
}

}  // namespace

std::string BulkCommentKindName(int kind) {
  static const char8_t* const kNames[] = {u8"予想コメント", u8"結果コメント", u8"KOL関係者コメント",
                                          u8"KOL次走へのメモ"};
  return kind >= 0 && kind <= 3 ? detail::SjisFromU8(kNames[kind]) : std::string();
}

int SetAllResultComments(ResultsScreen& s, int kind) {
  const S_SD& sd = s.sd();
  if (s.loadFailed() || kind < 0 || kind > 3) return 0;
  const std::string name = BulkCommentKindName(kind);
  std::string text;
  if (!Dialogs().InputText("[" + name + SJ(u8"] 一括設定"),
                           SJ(u8"全馬に一括して設定する [") + name + SJ(u8"] の内容を指定して下さい"), &text)) {
    return 0;
  }
  // Trimming comes before the test, so a text of blanks alone stores nothing.
  text = std::string(TrimBlanks(text));
  if (text.empty()) return 0;
  const int mode = AskCommentImportMode(3);
  if (mode < 1 || mode > 5) return 0;
  const bool sameIsSet = Vlm().MainWindow.WindowFlag.IsOn(kFlagSameCommentIsSet);
  const std::string& separator = Vlm().MainWindow.CommentSeparator;
  int stored = 0;
  for (int n = 1; n <= std::min<int>(sd.EntryCount, kBulkHorses); ++n) {
    const SU_SD& r = sd.Runners[static_cast<size_t>(n - 1)];
    const std::string key = sd.HorseKey(n);
    std::string old;
    ReadBulkComment(sd, key, kind, &old);
    std::string value = text;
    // Only a runner with an existing comment needs the chosen mode. With the flag off an identical
    // text is treated like any other, so mode 3 would append it a second time.
    if (!old.empty() && (old != text || !sameIsSet)) {
      int choice = mode;
      if (mode == 5) {
        std::string title = "[" + RaceKeyText(key, 8);
        if (kind != kBulkKolStakeholder) title += " " + ZenkakuFieldText(r.Horse.UXName.view(), 36);
        title += "]" + SJ(u8"の") + name;
        // The question is asked anew for each such runner, and its answer replaces the 5 for this
        // runner only.
        choice = 5;
        if (AskCommentOverwrite(&choice, "", title, old, text) == 0) break;
      }
      // Choice 2 keeps the old text, 3 puts the new text after it, 4 before it; other choices
      // leave value as the new text alone.
      if (choice == 2) continue;
      if (choice == 3) value = old + separator + text;
      if (choice == 4) value = text + separator + old;
    } else if (!old.empty()) {
      continue;  // the same text is there already
    }
    if (!StoreBulkComment(sd, key, kind, value)) break;
    ++stored;
  }
  // Reached after a stopped run too, so the comments already stored appear.
  if (s.view() != nullptr) s.view()->RepaintGrid();
  return stored;
}

}  // namespace zelq
