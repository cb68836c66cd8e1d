#include "screens/pedigree/sire_lines/keito_explain.h"

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/data_paths.h"
#include "foundation/keito_index.h"
#include "foundation/number_parse.h"
#include "foundation/record_fields.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_files.h"
#include "foundation/text_trim.h"

namespace zelq {
namespace {

constexpr int kFontChoiceFlag = 9;  // [MAIN_WINDOW] WindowFlag2
constexpr int kDefaultFontChoice = 1;

std::string_view KeitoLineCode(std::string_view line) {
  return TrimView(FieldView(line, kKeitoCodeAt, kKeitoCodeSize));
}

int KeitoLineNumber(std::string_view line) {
  return StrToIntZ(FieldView(line, kKeitoNumberAt, kKeitoNumberSize));
}

}  // namespace

void KeitoExplain::Open(int number) {
  stack_ = {};
  position_ = 0;
  number_ = number;
  stack_[0] = std::string(TrimView(Vlm().FindSireLineEntry(number)));
}

KeitoExplainView KeitoExplain::CurrentView() const {
  KeitoExplainView view;
  const std::string& line = CurrentLine();
  if (!line.empty()) {
    const std::string path = KeitoFilePath(FieldView(line, kKeitoNumberAt, kKeitoNumberSize));
    LoadTextFile(path, &view.memo);  // nothing for a missing file
    if (view.memo.empty()) {
      view.memo = "\r\n\r\n\r\n" + SJ(u8"※該当するデータが無いか、ファイルが読み込めません (") +
                  path + ")" + "\r\n\r\n" + line;
    }
  }
  view.roots = KeitoChainText(KeitoLineCode(line)) + SJ(u8"【") +
               StripSpaces(FieldView(line, kKeitoNameAt, kKeitoNameSize), kKeitoNameSize) +
               SJ(u8"系】");
  view.upEnabled = KeitoLineCode(line).size() > 3;
  view.backEnabled = position_ > 0;
  return view;
}

KeitoExplain::Climb KeitoExplain::UpTree() {
  const std::string_view code = KeitoLineCode(CurrentLine());
  if (code.size() == 2 || position_ >= kKeitoStackSize - 1) return Climb::kNothing;
  // An empty or one-character code has no higher line to look for.
  const std::string* higher =
      code.size() > 2 ? FindKeitoLineByCode(code.substr(0, code.size() - 2)) : nullptr;
  if (higher == nullptr) return Climb::kNotFound;
  SetLine(position_ + 1, *higher);
  return Climb::kShown;
}

bool KeitoExplain::Back() {
  if (position_ <= 0) return false;
  --position_;
  number_ = KeitoLineNumber(CurrentLine());
  return true;
}

void KeitoExplain::SetLine(int position, std::string line) {
  if (position < 0 || position >= kKeitoStackSize) return;
  position_ = position;
  stack_[position_] = std::move(line);
  number_ = KeitoLineNumber(CurrentLine());
}

std::string KeitoNoHigherLineText() { return SJ(u8"上位系統が見つかりません"); }

std::string KeitoPanelCaption() {
  if (Vlm().KeitoList.empty()) {
    return SJ(
        u8"血統系統解説データが未登録です。データを取得する場合には、メインメニューから血統系統一覧"
        u8"を実行して下さい。");
  }
  return SJ(u8"※データが無いか、読み込めません");
}

KeitoKeyAction KeitoKeyActionOf(KeitoKey key) {
  switch (key) {
    case KeitoKey::kEnter:
    case KeitoKey::kSlash:
    case KeitoKey::kF12:
    case KeitoKey::kEscape:
      return KeitoKeyAction::kClose;
    case KeitoKey::kPlus:
      return KeitoKeyAction::kUp;
    case KeitoKey::kMinus:
    case KeitoKey::kBackspace:
      return KeitoKeyAction::kBack;
    case KeitoKey::kOther:
      break;
  }
  return KeitoKeyAction::kNone;
}

int KeitoFontPoints(int choice) {
  static constexpr int kPoints[kKeitoFontChoices] = {10, 12, 14};
  return kPoints[choice >= 0 && choice < kKeitoFontChoices ? choice : kDefaultFontChoice];
}

int KeitoFontChoice() {
  const FlagString& flags = Vlm().MainWindow.WindowFlag2;
  const char c = flags.At(kFontChoiceFlag);
  const int choice = c - '0';
  return choice >= 0 && choice < kKeitoFontChoices ? choice : kDefaultFontChoice;
}

void SetKeitoFontChoice(int choice) {
  if (choice < 0 || choice >= kKeitoFontChoices) return;
  Vlm().MainWindow.WindowFlag2.Set(kFontChoiceFlag, static_cast<char>('0' + choice));
}

}  // namespace zelq
