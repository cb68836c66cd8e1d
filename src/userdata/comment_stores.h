#pragma once
// The user's comments on horses, runners, races, jockeys and trainers, and
// the two KOL comment kinds: find, store and delete one comment. Files and
// lines: comment_files.h. Nothing is kept between calls; every call reads the
// one file it needs and a change rewrites it whole (temporary file and
// rename).
//
// Common rules:
// - Invalid keys, empty texts and refused places are silent: a read gives an
//   empty text and false, a store or delete changes nothing and gives false.
// - A store or delete whose file cannot be read or written shows the save
//   failure (or "ファルダ <folder> が作成できません" for a folder that cannot be
//   made), gives false, sends no notice and leaves the file as it was.
// - With `notify`, a change records the changed comment key and broadcasts
//   the comment refresh code (comment_notice.h); a delete notifies only when
//   a line was removed.
// - Place rule: forecast, result and KOL comments are stored only for the
//   central racecourses 1-10 unless local comments are allowed; race
//   comments only for the central racecourses, always. Reads and deletes
//   never check the place.
// - Texts may hold any bytes; commas, quotes and line breaks come back as
//   they were stored.

#include <string>
#include <string_view>

namespace zelq {

// Horse comments, keyed by the 8-character horse key (stored under its
// 10-digit pedigree number). Notice key: empty.
bool GetUmaComment(std::string_view umaKey, std::string* text);
bool SetUmaComment(std::string_view umaKey, std::string_view text, bool notify);
bool DeleteUmaComment(std::string_view umaKey, bool notify);

// Forecast (kind 0) and result (kind 1) comments of a runner: the
// 10-character race key with horse number, or an 18-character race id.
// Notice key: the 10-character key.
bool GetYosKekComment(std::string_view key, int kind, std::string* text);
bool SetYosKekComment(std::string_view key, std::string_view text, int kind, bool notify);
bool DeleteYosKekComment(std::string_view key, int kind, bool notify);

// Race comments: the 8-character race key or a 16-character race id.
// Notice key: the race key and "00".
bool GetRaceComment(std::string_view key, std::string* text);
bool SetRaceComment(std::string_view key, std::string_view text, bool notify);
bool DeleteRaceComment(std::string_view key, bool notify);

// Jockey (kind 0) and trainer (kind 1) comments by code 0-99999. No notice
// here: the editor broadcasts the jockey and trainer refresh code.
bool GetKisiChokComment(int kind, int code, std::string* text);
bool SetKisiChokComment(int kind, int code, std::string_view text);
bool DeleteKisiChokComment(int kind, int code);

// KOL stakeholder comments (kind 0) and next-race memos (kind 1): the
// 10-character race key with horse number and the race date "mmdd", stored
// under the 18-character race id. With `shortForm` the read text starts
// after its leading note: after the first "着）" that starts within bytes
// 1-30 (stakeholder) or the first "……" within bytes 1-26 (memo). Notice key:
// the 10-character key as given.
bool GetKolComment(std::string_view key, std::string_view mmdd, int kind, bool shortForm,
                   std::string* text);
bool SetKolComment(std::string_view key, std::string_view mmdd, std::string_view text, int kind,
                   bool notify);
bool DeleteKolComment(std::string_view key, std::string_view mmdd, int kind, bool notify);

// The stored keys: a runner key of a 10-character key or 18-character id,
// a race key of an 8-character key or 16-character id, the 18-character id
// of a KOL key and "mmdd"; empty when invalid.
std::string RunnerCommentKey(std::string_view keyOrId);
std::string RaceCommentKey(std::string_view keyOrId);
std::string KolCommentId(std::string_view key, std::string_view mmdd);

// The KOL text without its leading note (see GetKolComment).
std::string ShortKolComment(std::string_view text, int kind);

}  // namespace zelq
