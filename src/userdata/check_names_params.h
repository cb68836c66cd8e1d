#pragma once
// What differs between the three check lists of names.

#include <array>
#include <string>

namespace zelq {

struct CheckNameParams {
  int family;                         // the type picker's list: 0 sires, 1 owners, 2 breeders
  const char8_t* listName;            // "チェック種牡馬", "チェック馬主", "チェック生産者"
  const std::string& (*fileName)();   // the [VELMOR_ENV] file setting
  int limit;                          // names at most
  const char8_t* limitMessage;
  int notice;                         // refresh code of a change
  std::array<const char8_t*, 3> columns;  // grid column titles
  std::array<int, 3> widths;              // grid column widths in characters
  const char8_t* countUnit;           // "頭" or "件"
  int colourFlag;                     // WindowFlag character of the colour option; 0: not stored
  int sortFlag;                       // WindowFlag character of the sort option; 0: not stored
  bool broodmares;                    // the broodmare colouring lookups answer
  bool reload;                        // the list offers "起動時(最終ファイル変更時)の状態に戻す"
  bool layoutResorts;                 // laying the grid out ends with a re-sort
};

const CheckNameParams& CheckSireParams();
const CheckNameParams& CheckOwnerParams();
const CheckNameParams& CheckBreederParams();

}  // namespace zelq
