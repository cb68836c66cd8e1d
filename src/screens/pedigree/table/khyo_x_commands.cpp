// The nine-generation table's double clicks and data sheet.
#include "screens/pedigree/table/khyo_x_commands.h"

#include "foundation/blank_text.h"
#include "foundation/horse_codes.h"
#include "foundation/number_texts.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/pedigree/table/khyo_commands.h"

namespace zelq {
namespace {

// Labels are measured in code page 932 bytes, two for each full-width character. The longest in
// the data sheet take 14 bytes, so 15 leaves one blank before the value.
constexpr size_t kKxLabelBytes = 15;

// The label is converted before it is measured, so the padding counts code page 932 bytes and not
// UTF-8 ones: "[英字]" has 6 bytes and gets nine blanks. A label of 15 bytes or more would be
// neither cut nor padded.
std::string KxLine(const char8_t* label, std::string_view value) {
  std::string line = detail::SjisFromU8(label);
  if (line.size() < kKxLabelBytes) line.resize(kKxLabelBytes, ' ');
  return line + std::string(value);
}

// A value made up of blanks alone counts as missing; otherwise the trimmed text is returned.
std::string KxOrNone(std::string_view value) {
  return TrimBlanks(value).empty() ? SJ(u8"(無し)") : std::string(TrimBlanks(value));
}

}  // namespace

KettoXClick KettoXDoubleClick(const KettoTable& t, int slot, int line) {
  if (slot < 0 || slot >= static_cast<int>(t.ancestors.size())) return KettoXClick::kNone;
  const bool toData = line == 1 || line == -1 || (line == 0 && slot >= 3);
  return toData && IsRegisteredHorse(t.slot(slot)) ? KettoXClick::kHorseData
                                                   : KettoXClick::kAncestor;
}

std::string ImportKindName(int importClass) {
  switch (importClass) {
    case kImportDomestic:
      return SJ(u8"内国産");
    case kImportCarriedIn:
      return SJ(u8"持込");
    case kImportBredAfterImport:
      return SJ(u8"輸入内国産");
    case kImportImported:
      return SJ(u8"輸入");
    case kImportOther:
      return SJ(u8"その他");
    default:
      return SJ(u8"不明コード(") + std::to_string(importClass) + ")";
  }
}

// An out-of-range slot gives an empty text, not a sheet of "(無し)" lines.
std::string KettoDataSheet(const KettoTable& t, int slot) {
  if (slot < 0 || slot >= static_cast<int>(t.ancestors.size())) return {};
  const KettoSlot& s = t.slot(slot);
  const std::string name(TrimBlanks(s.name));
  const std::string_view latin = TrimBlanks(s.latinName);
  const std::string eol = "\r\n";
  std::string text;
  // Both names are trimmed before they are compared, so differing padding alone does not add a
  // line.
  if (latin != name) text += KxLine(u8"[英字]", latin) + eol;
  text += KxLine(u8"[名前]", name) + eol;
  text += KxLine(u8"[性別]", SexName(static_cast<uint8_t>(SlotSex(slot, t.sex)))) + eol;
  // A breed code of '\0' becomes an empty string, which keeps a NUL byte out of the text; the
  // parentheses then close right after "コード:".
  const std::string code = s.breedCode != '\0' ? std::string(1, s.breedCode) : std::string();
  text += KxLine(u8"[品種]", BreedName(s.breedCode) + SJ(u8"(コード:") + code + ")") + eol;
  text += KxLine(u8"[持込区分]", ImportKindName(s.importClass)) + eol;
  text += KxLine(u8"[繁殖馬コード]", IsKnown(s) ? s.hanshokuNo : SJ(u8"(無し)")) + eol;
  text += KxLine(u8"[血統登録番号]", KxOrNone(s.kettoNo)) + eol;
  text += KxLine(u8"[毛色]",
                 s.coatCode != 0 ? std::string(CoatColorName(s.coatCode)) : SJ(u8"(無し)")) +
          eol;
  text += KxLine(u8"[生年]",
                 s.birthYear != 0 ? StrFormat("%4.4d", s.birthYear) + SJ(u8"年") : SJ(u8"(無し)")) +
          eol;
  text += KxLine(u8"[産地]", KxOrNone(s.birthplace)) + eol;
  // The raw slot index follows in parentheses after the generation in full-width digits and the
  // parent's side.
  text += KxLine(u8"[位置]", ZenkakuDigits(GenerationOfSlot(slot)) +
                                 (IsSireSide(slot) ? SJ(u8"代・父方") : SJ(u8"代・母方")) + " (" +
                                 std::to_string(slot) + ")") +
          eol;
  text += KxLine(u8"[本馬との関係]", RelationText(slot));
  return text;
}

std::string KettoDataSheetTitle(const KettoTable& t, int slot) {
  return SJ(u8"繁殖馬データ:") + KettoSlotName(t, slot);
}

}  // namespace zelq
