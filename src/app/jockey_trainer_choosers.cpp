/*
 * Turns a kind, codes and title into list requests for the screen registry; a modal pick comes
 * back through the shared KCSelResult, not the call's result.
 */
#include "app/jockey_trainer_choosers.h"

#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "foundation/sjis_literal.h"

namespace zelq {

std::string CKListTitle(int kind, std::string_view codes, std::string_view title) {
  if (!codes.empty() && !title.empty()) {
    return (kind == 0 ? SJ(u8"騎手検索 [") : SJ(u8"調教師検索 [")) + std::string(title) + "]";
  }
  return kind == 0 ? SJ(u8"騎手一覧") : SJ(u8"調教師一覧");
}

bool SelectCK(int kind, KCRecord* record, std::string_view codes, std::string_view title) {
  TVLM& v = Vlm();
  // Cleared before the call, so a pick left by an earlier list is not taken for this one.
  v.KCSelResult = 0;
  v.Screens().Call(SelectCKReq{kind, std::string(codes), CKListTitle(kind, codes, title), std::string(title)});
  const TVLM::KCTable& table = kind == 0 ? v.KisiTable : v.ChokTable;
  const int pick = v.KCSelResult;
  // Picks count from 1: in a table of 3, pick 3 copies index 2, while 0 or 4 leaves *record
  // untouched.
  if (pick <= 0 || static_cast<size_t>(pick) > table.size()) return false;
  *record = table[static_cast<size_t>(pick) - 1];
  return true;
}

void OpenCKList(int kind, std::string_view codes, std::string_view title, const OpenContext& ctx) {
  Vlm().Screens().Call(
      OpenCKListReq{kind, std::string(codes), CKListTitle(kind, codes, title), std::string(title)}, ctx);
}

}  // namespace zelq
