/*
 * Finds, stores and deletes single comments. A public routine turns the caller's key into the
 * stored key, derives the file name from the key and passes both to the line routines. Changes
 * that can send a notice go through StoreAndNotify or RemoveAndNotify, which refuse an empty file
 * name and broadcast only after the file was changed. The checks on empty text and on the
 * racecourse sit in the Set routines, so old comments can still be read and deleted.
 */
#include "userdata/comment_stores.h"

#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_replace.h"
#include "foundation/uma_keys.h"
#include "userdata/comment_files.h"
#include "userdata/comment_lines.h"
#include "userdata/comment_notice.h"

namespace zelq {
namespace {

// Each layout serves both the writing and the reading of its store, so a change here also affects
// how lines already stored are read.
constexpr CommentLineLayout kUmaLayout{kUmaCommentKeyLength, true};
constexpr CommentLineLayout kRunnerLayout{kRunnerCommentKeyLength, true};
constexpr CommentLineLayout kRaceLayout{kRaceCommentKeyLength, true};
constexpr CommentLineLayout kKolLayout{kKolCommentKeyLength, true};
constexpr CommentLineLayout kKisiChokLayout{kKisiChokCommentKeyLength, false};

// The race key of a key or of a race id of `idLength` bytes, when it has
// `keyLength` bytes and is a race key.
std::string ConvertedRaceKey(std::string_view keyOrId, size_t idLength, size_t keyLength) {
  // Only the exact id length is converted; everything else is taken as a key and must pass the
  // test below. A 16-character id given to RunnerCommentKey is therefore not converted, fails the
  // length of 10 and gives an empty key.
  const std::string key =
      keyOrId.size() == idLength ? RaceIdToRaceKey(keyOrId) : std::string(keyOrId);
  return key.size() == keyLength && IsRaceKey(key) ? key : std::string();
}

// The line is stored under key but announced by noticeKey, because the two can differ: a KOL
// comment lies under its 18-character id and is announced by the 10-character runner key.
bool StoreAndNotify(std::string_view file, std::string_view key, std::string_view text,
                    const CommentLineLayout& layout, bool notify, std::string_view noticeKey) {
  if (file.empty()) return false;
  if (!ReplaceCommentLine(file, key, MakeCommentLine(key, text, layout))) return false;
  if (notify) NotifyCommentChanged(noticeKey);
  return true;
}

bool RemoveAndNotify(std::string_view file, std::string_view key, bool notify,
                     std::string_view noticeKey) {
  if (file.empty() || !RemoveCommentLine(file, key)) return false;
  if (notify) NotifyCommentChanged(noticeKey);
  return true;
}

}  // namespace

std::string RunnerCommentKey(std::string_view keyOrId) {
  return ConvertedRaceKey(keyOrId, 18, kRunnerCommentKeyLength);
}

std::string RaceCommentKey(std::string_view keyOrId) {
  return ConvertedRaceKey(keyOrId, 16, kRaceCommentKeyLength);
}

// ---- horse comments ----

bool GetUmaComment(std::string_view umaKey, std::string* text) {
  const std::string number = UmaKeyToKettoNum(umaKey);
  return ReadComment(UmaCommentFileName(number), number, kUmaLayout, text);
}

bool SetUmaComment(std::string_view umaKey, std::string_view text, bool notify) {
  // Empty text does not clear a comment; that takes DeleteUmaComment.
  if (text.empty()) return false;
  const std::string number = UmaKeyToKettoNum(umaKey);
  // A horse comment belongs to no single race, so the notice key is empty and stands for any
  // comment.
  return StoreAndNotify(UmaCommentFileName(number), number, text, kUmaLayout, notify, "");
}

bool DeleteUmaComment(std::string_view umaKey, bool notify) {
  const std::string number = UmaKeyToKettoNum(umaKey);
  return RemoveAndNotify(UmaCommentFileName(number), number, notify, "");
}

// ---- forecast and result comments ----

bool GetYosKekComment(std::string_view key, int kind, std::string* text) {
  const std::string k = RunnerCommentKey(key);
  return ReadComment(YosKekCommentFileName(k, kind), k, kRunnerLayout, text);
}

bool SetYosKekComment(std::string_view key, std::string_view text, int kind, bool notify) {
  if (text.empty()) return false;
  const std::string k = RunnerCommentKey(key);
  // The central test comes first, so the local switch matters only for other racecourses.
  if (k.empty() || (!IsCentralRaceKey(k) && !LocalCommentsAllowed())) return false;
  return StoreAndNotify(YosKekCommentFileName(k, kind), k, text, kRunnerLayout, notify, k);
}

bool DeleteYosKekComment(std::string_view key, int kind, bool notify) {
  const std::string k = RunnerCommentKey(key);
  return RemoveAndNotify(YosKekCommentFileName(k, kind), k, notify, k);
}

// ---- race comments ----

bool GetRaceComment(std::string_view key, std::string* text) {
  const std::string k = RaceCommentKey(key);
  return ReadComment(RaceCommentFileName(k), k, kRaceLayout, text);
}

bool SetRaceComment(std::string_view key, std::string_view text, bool notify) {
  if (text.empty()) return false;
  const std::string k = RaceCommentKey(key);
  // Unlike the runner comments, no switch opens race comments to local racecourses.
  if (!IsCentralRaceKey(k)) return false;
  // The "00" fills the place of the horse number, so receivers get the same 10-character form as
  // for a runner and can tell that the race itself is meant.
  return StoreAndNotify(RaceCommentFileName(k), k, text, kRaceLayout, notify, k + "00");
}

bool DeleteRaceComment(std::string_view key, bool notify) {
  const std::string k = RaceCommentKey(key);
  return RemoveAndNotify(RaceCommentFileName(k), k, notify, k + "00");
}

// ---- jockey and trainer comments ----

namespace {
// Builds the 6-character key of five code digits and the kind: code 123 of kind 1 gives "001231".
std::string KisiChokKey(int kind, int code) {
  std::string key = std::to_string(code);
  // The code must have at most five characters, because 5 - key.size() is unsigned and would wrap
  // to a huge count. The callers build the key only after they got a file name for the code.
  return std::string(5 - key.size(), '0') + key + static_cast<char>('0' + kind);
}
}  // namespace

bool GetKisiChokComment(int kind, int code, std::string* text) {
  const std::string file = KisiChokCommentFileName(kind, code);
  // Returns before KisiChokKey is called, and clears the text so that the caller does not keep an
  // older one.
  if (file.empty()) {
    text->clear();
    return false;
  }
  return ReadComment(file, KisiChokKey(kind, code), kKisiChokLayout, text);
}

bool SetKisiChokComment(int kind, int code, std::string_view text) {
  const std::string file = KisiChokCommentFileName(kind, code);
  if (text.empty() || file.empty()) return false;
  const std::string key = KisiChokKey(kind, code);
  return ReplaceCommentLine(file, key, MakeCommentLine(key, text, kKisiChokLayout));
}

bool DeleteKisiChokComment(int kind, int code) {
  const std::string file = KisiChokCommentFileName(kind, code);
  // The order matters: the key is built only once the file name is known to be there.
  return !file.empty() && RemoveCommentLine(file, KisiChokKey(kind, code));
}

// ---- KOL comments ----

std::string KolCommentId(std::string_view key, std::string_view mmdd) {
  // The race id contains the race date, which the 10-character key lacks, so month and day must
  // come from the caller.
  if (key.size() != kRunnerCommentKeyLength || mmdd.size() != 4) return {};
  std::string id = RaceKeyToRaceId(key, mmdd);
  return id.size() == kKolCommentKeyLength && IsRaceId(id) ? id : std::string();
}

std::string ShortKolComment(std::string_view text, int kind) {
  const std::string& marker = kind == kKolStakeholder ? SJ(u8"着）") : SJ(u8"……");
  const size_t lastStart = kind == kKolStakeholder ? 30 : 26;  // 1-based byte of the marker
  // Only the first marker counts. If it starts too late, the whole text is returned, even when it
  // is part of a longer comment with more markers behind it.
  const size_t at = FindText(text, marker);
  // The found offset is 0-based, hence the + 1: a stakeholder marker at offset 29 starts at byte
  // 30 and is cut off with all before it, one at offset 30 is left in.
  if (at == std::string_view::npos || at + 1 > lastStart) return std::string(text);
  return std::string(text.substr(at + marker.size()));
}

bool GetKolComment(std::string_view key, std::string_view mmdd, int kind, bool shortForm,
                   std::string* text) {
  const std::string id = KolCommentId(key, mmdd);
  // The file is chosen by the runner key, the line in it by the race id. An invalid id leaves the
  // file name empty, so the unchecked key is not used for a path.
  const std::string file = id.empty() ? std::string() : KolCommentFileName(key, kind);
  if (!ReadComment(file, id, kKolLayout, text)) return false;
  // Shortens only the text handed back; the stored line keeps its leading note.
  if (shortForm) *text = ShortKolComment(*text, kind);
  return true;
}

bool SetKolComment(std::string_view key, std::string_view mmdd, std::string_view text, int kind,
                   bool notify) {
  if (text.empty()) return false;
  const std::string id = KolCommentId(key, mmdd);
  // The key can be tested as given, because a non-empty id proves that it has the full 10
  // characters.
  if (id.empty() || (!IsCentralRaceKey(key) && !LocalCommentsAllowed())) return false;
  return StoreAndNotify(KolCommentFileName(key, kind), id, text, kKolLayout, notify, key);
}

bool DeleteKolComment(std::string_view key, std::string_view mmdd, int kind, bool notify) {
  const std::string id = KolCommentId(key, mmdd);
  if (id.empty()) return false;
  return RemoveAndNotify(KolCommentFileName(key, kind), id, notify, key);
}

}  // namespace zelq
