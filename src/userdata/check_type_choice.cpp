/*
 * Forms the texts of the type dialog and applies its settings to the titles and colours held by
 * the list itself. Types are 0-based in the code and shown as two-digit numbers from 01. The
 * editing routines refuse a type out of range before any dialog opens, then ask or tell the user,
 * then write to the list. Colour changes end in AnnounceTypeColour, while a title change leaves
 * the repainting to the caller.
 */
#include "userdata/check_type_choice.h"

#include <string_view>

#include "app/tvlm.h"
#include "foundation/common_dialogs.h"
#include "foundation/form_broadcast.h"
#include "foundation/number_parse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "userdata/check_names.h"
#include "userdata/check_names_params.h"
#include "userdata/userdata_dialogs.h"

namespace zelq {
namespace {

bool IsSettableType(int type) { return type >= 0 && type < CheckNameList::kTypes; }

// "Type [nn]　" + the title as stored + what is about to happen.
void TellTypeColourChange(const CheckNameList& list, int type, std::string_view what) {
  Vlm().messenger().Show(StrFormat("Type [%2.2d]", type + 1) + SJ(u8"　") + list.titles[type] +
                         std::string(what));
}

// The list's grid and every screen that colours by the list show the change.
void AnnounceTypeColour(CheckNameList& list) {
  // The notice goes out after the colour is stored, so screens that look the colour up on
  // receiving it find the new one.
  BroadcastFormMessage(list.params().notice, 0);
  list.Redraw();
}

void StoreTypeColour(CheckNameList& list, int type, Color colour) {
  list.colours[type] = static_cast<int32_t>(colour);
  AnnounceTypeColour(list);
}

}  // namespace

std::string CheckTypeKindName(int family) {
  switch (family) {
    case 1:
      return SJ(u8"チェック馬主");
    case 2:
      return SJ(u8"チェック生産者");
    default:
      return SJ(u8"チェック種牡馬");
  }
}

std::string CheckTypeChoiceCaption(int family) {
  return CheckTypeKindName(family) + SJ(u8"・背景色の選択");
}

std::string CheckTypeRowText(const CheckNameList& list, int type, std::string_view sample) {
  if (type < 0 || type >= CheckNameList::kTypes) return {};
  std::string title = list.titles[static_cast<size_t>(type)];
  // The placeholder is only for display; the stored title stays empty.
  if (title.empty()) title = SJ(u8"　  (タイプ ") + StrFormat("%2.2d)", type + 1);
  const std::string name = sample.empty() ? SJ(u8"TEST テスト") : std::string(sample);
  return StrFormat(" [ %2.2d ] ", type + 1) + " " + name + "  " + title;
}

int CheckTypeOfLetter(int key) {
  // Lower case is folded first: 'c' becomes 'C' and gives 2, the type shown as 03.
  if (key >= 'a' && key <= 'z') key -= 'a' - 'A';
  return key >= 'A' && key <= 'Z' ? key - 'A' : -1;
}

std::string CheckTypeSettingsCaption(int family) {
  return CheckTypeKindName(family) + SJ(u8"・タイトル・背景色の指定・変更");
}

std::string CheckTypeColourCodeText(const CheckNameList& list, int type) {
  if (!IsSettableType(type)) return {};
  // TypeColor is used instead of the stored number because a type with no colour of its own holds
  // 0 but is still drawn in a default.
  const Color c = list.TypeColor(type, -1);
  const auto part = [c](int shift) {
    // Red sits in the lowest byte: for ff8000 the parts are red 0, green 128 and blue 255.
    return StrFormat("%3d", static_cast<int>((c >> shift) & 0xFF));
  };
  return StrFormat(" [ %2.2d ]    %6.6x", type + 1, static_cast<unsigned>(c)) + SJ(u8"　( 赤：") +
         part(0) + SJ(u8", 緑：") + part(8) + SJ(u8", 青：") + part(16) + " )";
}

bool EditCheckTypeTitle(CheckNameList& list, int type) {
  if (!IsSettableType(type)) return false;
  std::string title = list.titles[type];
  // The dialog edits a copy, so a cancelled input leaves the stored title untouched.
  if (!UserDialogs().InputText(
          CheckTypeKindName(list.params().family) + SJ(u8"タイトル設定"),
          StrFormat("Type [%2.2d] ", type + 1) + SJ(u8"のタイトルを入力して下さい"), title)) {
    return false;
  }
  list.titles[type] = title;
  return true;
}

bool ChangeCheckTypeColour(CheckNameList& list, int type) {
  if (!IsSettableType(type)) return false;
  TellTypeColourChange(list, type, SJ(u8" の背景色を変更します"));
  Color colour = static_cast<Color>(list.colours[type]);
  // The stored number is written only on confirmation; a cancelled dialog must not turn an unset
  // colour into a fixed one.
  if (Dialogs().ChooseColor(&colour)) list.colours[type] = static_cast<int32_t>(colour);
  AnnounceTypeColour(list);
  return true;
}

bool EnterCheckTypeHexColour(CheckNameList& list, int type) {
  if (!IsSettableType(type)) return false;
  TellTypeColourChange(list, type, SJ(u8" の背景色を変更します"));
  std::string code = StrFormat("%6.6x", static_cast<unsigned>(list.colours[type]));
  if (UserDialogs().InputText(SJ(u8"カラーコード入力"),
                              SJ(u8"カラーコード(16進数6桁/BGR)を入力して下さい"), code) &&
      !TrimView(code).empty()) {
    // The "$" makes StrToIntZ read hexadecimal: "0000ff" stores 255, which is pure red in this
    // byte order.
    list.colours[type] = StrToIntZ("$" + code);
  }
  AnnounceTypeColour(list);
  return true;
}

bool CopyCheckTypeColour(CheckNameList& list, int type) {
  if (!IsSettableType(type)) return false;
  std::string number;
  if (!UserDialogs().InputText(SJ(u8"タイプの指定"),
                               SJ(u8"色のコピー元のタイプの番号を指定して下さい(01～99)"),
                               number)) {
    return false;
  }
  // The typed number is 1-based: "05" gives source 4, and "0" gives -1, which the next test
  // refuses.
  const int source = StrToIntZ(TrimView(number)) - 1;
  if (!IsSettableType(source)) return false;
  // The resolved colour is stored, so copying from a type without its own colour fixes that type's
  // default here.
  StoreTypeColour(list, type, list.TypeColor(source, -1));
  return true;
}

bool ResetCheckTypeColour(CheckNameList& list, int type) {
  if (!IsSettableType(type)) return false;
  TellTypeColourChange(list, type, SJ(u8" の背景色を初期色に戻します"));
  // Adding 100 moves the number past the real types and asks TypeColor for the initial colour
  // instead of the current one: type 4 asks for 104. The result is stored as an explicit colour.
  StoreTypeColour(list, type, list.TypeColor(type + 100, -1));
  return true;
}

}  // namespace zelq
