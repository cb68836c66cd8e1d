/*
 * Runs the comment search of the menu from its questions to the race list. The command splits its
 * tag, asks for years and text, and lets ScanRaceComments collect the keys year by year; these
 * then travel as one text in the race list request. A cancelled question, a failed scan or an
 * empty result ends the command before the menu panel is touched.
 */
#include "userdata/comment_scan.h"

#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/input_dialogs.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_case.h"
#include "userdata/comment_lists.h"
#include "userdata/comment_notice.h"
#include "userdata/old_comment_conversion.h"

namespace zelq {

bool ScanRaceComments(int kind, int first, int last, std::string_view text,
                      std::vector<std::string>* keys) {
  TVLM& v = Vlm();
  const int mode = text.empty() ? kListKeys : kListMatchingKeys;
  const int divisor = v.BeginProgress(std::max(1, last - first + 1));
  bool ok = true;
  for (int year = first; year <= last && ok; ++year) {
    // The position is scaled by the divisor that BeginProgress returned: for 2010 to 2019 and a
    // divisor of 2, year 2013 gives 4 / 2 = 2.
    v.SetProgressPosition((year - first + 1) / std::max(1, divisor));
    std::string error;
    if (kind <= 1) {
      ok = ListYosKekComments(year, kind, keys, mode, text, &error);
    } else if (kind == 2) {
      ok = ListRaceComments(year, keys, mode, text, &error);
    } else {
      // Kinds 3 and 4 become the KOL kinds 0 and 1.
      ok = ListKolComments(year, kind - 3, keys, mode, text, &error);
    }
    // The loop ends with the first failing year, so the message appears once and EndProgress still
    // runs.
    if (!ok) v.messenger().Show(error);
  }
  v.EndProgress();
  return ok;
}

void mmScanRaceCommClick(int tag, void* owner, const BusyCallback& busy) {
  TVLM& v = Vlm();
  const int kind = tag % 100;
  // Tag 103 is kind 3 with a text search; tag 3 lists all comments of that kind.
  const bool byText = tag / 100 == 1;
  const std::string name = OldCommentKindName(kind);
  int first = kFirstOldCommentYear, last = v.CurYear;
  if (!InputRangeEx(first, last, kFirstOldCommentYear, v.CurYear, 0, "%1d",
                    SJ(u8"コメント検索範囲の指定"), SJ(u8"年"), 1, 0, 0)) {
    return;
  }
  if (first < kFirstOldCommentYear || first > last || last > v.CurYear) return;
  std::string text;
  if (byText) {
    if (!InputFindText(SJ(u8"入力した文字が含まれる") + name + SJ(u8"を一覧します"), text)) return;
    // Empty text would make ScanRaceComments list every comment, so blank input stops here.
    if (TrimBlanks(text).empty()) return;
    if (!CommentSearchCaseSensitive()) text = UpperCaseSjis(text);
  }
  std::vector<std::string> keys;
  bool ok = false;
  {
    // The block ends this scope before the not-found message or the race list opens.
    const BusyScope shown(busy);
    ok = ScanRaceComments(kind, first, last, text, &keys);
  }
  if (!ok) return;
  if (keys.empty()) {
    v.messenger().Show(SJ(u8"該当する条件の") + name + SJ(u8" が見つかりません"));
    return;
  }
  v.ShowMenuPanel(false);
  std::string lines;
  for (const std::string& k : keys) lines += k + "\r\n";
  DispRaceListDlogReq req;
  req.keys = lines;
  req.commentKind = kind;
  req.commentText = text;
  req.commentMatchCase = CommentSearchCaseSensitive();
  req.commentRegex = CommentSearchRegex();
  v.Screens().Call(req, OpenContext{v.RaceCardRoot, owner});
}

}  // namespace zelq
