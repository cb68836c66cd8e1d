/*
 * Supplies one constant parameter set per list, built on the first call and shared by reference
 * afterwards. The file name is a function instead of a stored string, so a changed setting is seen
 * at the next call. Owners and breeders send the same refresh code, so a receiver cannot tell from
 * it which list changed.
 */
#include "userdata/check_names_params.h"

#include "foundation/refresh_codes.h"
#include "app/tvlm.h"

namespace zelq {

const CheckNameParams& CheckSireParams() {
  static const CheckNameParams p{
      0, u8"チェック種牡馬", [] () -> const std::string& { return Vlm().CheckKettoFile; }, 60000,
      u8"これ以上の頭数を登録することはできません", kRefreshCheckSire,
      {u8"Type", u8"種牡馬名", u8"タイプ名"}, {4, 18, 20}, u8"頭", 32, 33, true, true, false};
  return p;
}

const CheckNameParams& CheckOwnerParams() {
  static const CheckNameParams p{
      1, u8"チェック馬主", [] () -> const std::string& { return Vlm().CheckOwnerFile; }, 20000,
      u8"これ以上の件数を登録することはできません", kRefreshCheckOwnerBreeder,
      {u8"Type", u8"馬主名", u8"タイプ名"}, {4, 24, 20}, u8"件", 0, 0, false, false, true};
  return p;
}

const CheckNameParams& CheckBreederParams() {
  static const CheckNameParams p{
      2, u8"チェック生産者", [] () -> const std::string& { return Vlm().CheckBreederFile; }, 20000,
      u8"これ以上の件数を登録することはできません", kRefreshCheckOwnerBreeder,
      {u8"Type", u8"生産者名", u8"タイプ名"}, {4, 24, 20}, u8"件", 0, 0, false, false, true};
  return p;
}

}  // namespace zelq
