#pragma once
// Copying the comments of the earlier comment format (old_comment_files.h)
// into the comment stores (comment_stores.h): every year of a kind, chosen
// meetings, one file, a range of years, and the offers made once at start-up
// when a store folder is still missing and old files exist. Copies overwrite
// what a store holds for the same key, send no notice per comment, and leave
// the old files in place; each run ends with one comment notice and one
// message.
//
// Kinds: 0 forecast, 1 result, 2 race, 3 KOL stakeholder comments, 4 KOL
// next-race memos; the horse comments have routines of their own.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zelq {

class WaitSession;

inline constexpr int kFirstOldCommentYear = 1985;
inline constexpr int kFirstOldUmaCommentYear = 1965;

// The comment store's folder of a kind (-1: the horse comments).
std::string CommentStoreFolderOf(int kind);

// "予想コメント", "結果コメント", "レースコメント", "KOL関係者コメント",
// "KOL次走へのメモ".
std::string OldCommentKindName(int kind);
// "予想", "結果", "レース" (kinds 0-2); the kind's name otherwise.
std::string OldCommentWord(int kind);

// Old horse comments of the birth years 1965 to the current year; shows
// the count copied. Gives it.
int ConvertOldUmaComments();

// Old forecast, result or race comments of 1985 to the current year (kinds
// 0-2), with the wait window's texts and stop; shows the outcome.
// `atStartup` adds the pointer to the menu command when stopped.
int ConvertOldRaceComments(int kind, bool atStartup, WaitSession& wait);
// Old KOL entries (kinds 3-4) of the years from `first` to `last`.
int ConvertOldKolComments(int first, int last, bool atStartup, int kind, WaitSession& wait);

// The entries of one old forecast (0) or result (1) file; other kinds copy
// nothing. The number the store accepted.
int ConvertOldYosKekCommentFile(int kind, std::string_view fileName);
// The old files of the chosen meetings (KaisaiSelKey texts YYPPK) for a
// forecast or result kind; shows the outcome. The number copied.
int ConvertOldCommentsByMeeting(int kind, const std::vector<std::string>& meetings,
                                WaitSession& wait);
// "ファイル指定": a chosen old file copied and its outcome shown (no notice).
int ConvertOldCommentsOfFile(int kind, std::string_view fileName);

// Runs a long copy with the wait window shown (the user interface's
// RunWithWait); tests run it with a wait view of their own.
using OldCommentWaitRunner = std::function<int(const std::function<int(WaitSession&)>&)>;

// The start-up offers, each made at most once a data folder: nothing when
// the store's folder exists; else the folder is made, and when old files
// were found the user is asked to copy them now (Yes copies every year, No
// says once how to copy them later).
void OfferUmaCommentConversion();
void OfferRaceCommentConversion(int kind, const OldCommentWaitRunner& run);
void OfferKolCommentConversion(int kind, const OldCommentWaitRunner& run);
// The offers in their order: horse, race, forecast, result, stakeholder, memo.
void OfferOldCommentConversions(const OldCommentWaitRunner& run);

}  // namespace zelq
