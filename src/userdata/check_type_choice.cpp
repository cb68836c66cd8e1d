#include "userdata/check_type_choice.h"

#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "userdata/check_names.h"

namespace zelq {

std::string CheckTypeKindName(int family) {
  switch (family) {
    case 1: return SJ(u8"チェック馬主");
    case 2: return SJ(u8"チェック生産者");
    default: return SJ(u8"チェック種牡馬");
  }
}

std::string CheckTypeChoiceCaption(int family) { return CheckTypeKindName(family) + SJ(u8"・背景色の選択"); }

std::string CheckTypeRowText(const CheckNameList& list, int type, std::string_view sample) {
  if (type < 0 || type >= CheckNameList::kTypes) return {};
  std::string title = list.titles[static_cast<size_t>(type)];
  if (title.empty()) title = SJ(u8"　  (タイプ ") + StrFormat("%2.2d)", type + 1);
  const std::string name = sample.empty() ? SJ(u8"TEST テスト") : std::string(sample);
  return StrFormat(" [ %2.2d ] ", type + 1) + " " + name + "  " + title;
}

int CheckTypeOfLetter(int key) {
  if (key >= 'a' && key <= 'z') key -= 'a' - 'A';
  return key >= 'A' && key <= 'Z' ? key - 'A' : -1;
}

}  // namespace zelq
