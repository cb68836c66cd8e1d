// The offspring list's openers, its commands of the tool bar, the list
// file of registration numbers and the title.
#include <algorithm>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/cp932.h"
#include "foundation/file_chooser.h"
#include "foundation/input_dialogs.h"
#include "foundation/jv_layouts_master.h"
#include "foundation/number_parse.h"
#include "foundation/output_ids.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/uma_keys.h"
#include "foundation/whole_file.h"
#include "screens/pedigree/offspring/dsnk_list.h"
#include "store/sanku_files.h"

namespace zelq {

// With searchNow the ages already in the list are used as they stand. The tab and its columns are
// set before the search fills rows.
bool DsnkList::OpenAllOffspring(bool searchNow, int tab) {
  ScreenMode = kDsnkGenerations;
  Caption = SJ(u8"産駒データ一覧");
  if (!searchNow) {
    AgeLow = 0;
    AgeHigh = 2;
  }
  UpdateTitle();
  Tab = tab;
  SelectTabColumns();
  if (searchNow) spbReadAllClick();
  return true;
}

// The flag and the word are stored as well as passed on, so a later spbReadAllClick repeats the
// comment search rather than loading all offspring.
bool DsnkList::OpenCommentSearch(std::string_view word, bool keepTab) {
  ScreenMode = kDsnkGenerations;
  Caption = SJ(u8"産駒データ一覧(馬コメント検索)");
  UpdateTitle();
  if (!keepTab) {
    Tab = 1;
    SelectTabColumns();
  }
  UmaCommOnly = true;
  SetScanWord(word);
  LoadByComment(word);
  return true;
}

// A cancelled file choice or a file without usable numbers loads nothing, and the zero count then
// tells the caller to close.
bool DsnkList::OpenListFile() {
  ScreenMode = kDsnkRegNumberList;
  Caption = SJ(u8"産駒リスト一覧");
  ListFileControls = true;
  UpdateTitle();
  mmLoadFromFileClick();
  return Count() > 0;
}

// kind carries two values: 12 means mode 2 from the last digit and an immediate search from the
// tens digit.
bool DsnkList::OpenSankuSearch(int code, std::string_view name, int kind) {
  ScreenMode = kind % 10;
  // Code 0 stands for an unknown parent. The user may have it looked up by name; a refusal or a
  // failed lookup returns before the caption and parent are set.
  if (code == 0) {
    const std::string question = SJ(u8"繁殖コードがありません : ") + std::string(name) +
                                 StrFormat(" [%8.8d]", 0) + "\r\n" +
                                 SJ(u8"繁殖コードを検索してから産駒を探しますか？");
    if (Vlm().messenger().Ask(question, Buttons::kYesNo) != Answer::kYes) return false;
    const std::string record = Vlm().FindHanshokuByName(name, ScreenMode, 0);
    if (!record.empty()) code = jv::HnView(record).Int(jv::Hn::HansyokuNum);
    if (code == 0) {
      Vlm().messenger().Show(
          std::string(name) +
          SJ(u8" の繁殖コードが見つかりませんでした．他の画面からデータを検索して下さい."));
      return false;
    }
  }
  Caption = SJ(u8"産駒検索【") + std::string(name) + SJ(u8"】");
  // Code and name are stored before UpdateTitle, which builds the title from them, and before the
  // search that reads by parent.
  ParentCode = code;
  ParentName = name;
  UmaCommVisible = false;
  UpdateTitle();
  if (kind / 10 > 0) spbReadAllClick();
  return true;
}

bool DsnkList::OpenKeyText(std::string_view text, int tab) {
  Caption = SJ(u8"産駒データ一覧");
  const std::vector<std::string> numbers = RegNumbersOfKeyText(text);
  if (numbers.empty()) {
    // The message shows 0 out of the number of whole 8-byte groups: a 20-byte text gives "0/2".
    Vlm().messenger().Show(SJ(u8"有効な血統登録番号がありません : 0/") +
                           StrFormat("%d", static_cast<int>(text.size() / 8)));
    return false;
  }
  // Tab 0 means no wish, so the current tab and columns stay.
  if (tab != 0) {
    Tab = tab;
    SelectTabColumns();
  }
  LoadRegNumberList(numbers);
  return true;
}

// No search starts here; the ages 2 to 3 are a preset that holds until the user changes it or runs
// the search.
bool DsnkList::OpenLocalUnregistered() {
  ScreenMode = kDsnkLocalUnregistered;
  Caption = SJ(u8"未登録地方馬データ一覧");
  UpdateTitle();
  ScanSankuNameVisible = false;
  AgeLow = 2;
  AgeHigh = 3;
  return true;
}

bool DsnkList::OpenBreederOffspring(std::string_view name, int code, int highestAge,
                                    int lowestAge) {
  ScreenMode = kDsnkBreeder;
  Caption = SJ(u8"生産者別産駒データ一覧");
  AgeLow = lowestAge;
  AgeHigh = highestAge;
  ParentName = name;
  // The code is written as six digits with leading zeros, 123 as "000123", to be compared as text
  // with the field at kSkBreederAt.
  FieldText = StrFormat("%6.6d", code);
  FieldPos = kSkBreederAt;
  UpdateTitle();
  spbReadAllClick();
  return true;
}

// The question comes only when there are rows to lose, and any answer but yes leaves them. The
// mode set by the opener then picks the loader.
void DsnkList::spbReadAllClick() {
  if (Count() > 0 && Vlm().messenger().Ask(SJ(u8" 現在のデータをクリアしてもいいですか？  "),
                                           Buttons::kYesNo) != Answer::kYes) {
    return;
  }
  switch (ScreenMode) {
    case kDsnkGenerations:
      if (UmaCommOnly) {
        LoadByComment(ScanWord);
      } else {
        LoadAllOffspring();
      }
      break;
    case kDsnkLocalUnregistered:
      LoadLocalUnregistered();
      break;
    case kDsnkSire:
    case kDsnkDam:
      LoadByParentIndex();
      break;
    case kDsnkBreeder:
      LoadByField();
      break;
    case kDsnkRegNumberList:
      // The list's search is another list file.
      mmLoadFromFileClick();
      break;
    default:
      break;
  }
}

void DsnkList::mmLoadFromFileClick() {
  const std::string path = SelectFile(0, SJ(u8"血統登録番号リストファイル選択"), true);
  if (path.empty()) return;
  std::string text;
  // A file that cannot be read is treated as an empty one, so it ends in the same message as a
  // file without valid numbers, and the present rows stay.
  if (!ReadWholeFile(Shared().files(), SjisToPath(path), &text).ok()) text.clear();
  const std::vector<std::string> numbers = RegNumbersOfListLines(text);
  if (numbers.empty()) {
    Vlm().messenger().Show(SJ(u8"有効な血統登録番号がありません"));
    return;
  }
  LoadRegNumberList(numbers);
}

void DsnkList::SetScanWord(std::string_view word) {
  ScanWord = word;
  // The closing bracket belongs to the label text in front of the word, which opens it.
  ScanWordCaption = std::string(word) + " )";
}

// The dialog edits a copy, so a cancel or a blank entry leaves the stored word alone. Nothing is
// searched yet; the flag makes the next spbReadAllClick in generations mode use the word.
void DsnkList::spbEntScanWordClick() {
  std::string word = ScanWord;
  if (!InputFindText(SJ(u8"入力した文字が含まれる馬コメントがある馬を検索します"), word)) return;
  if (TrimBlanks(word).empty()) return;
  SetScanWord(word);
  UmaCommOnly = true;
}

// The dialog works on copies, so a cancel leaves both ages as they were.
void DsnkList::spbRangeClick() {
  int low = AgeLow, high = AgeHigh;
  if (!SelectSearchAge(low, high)) return;
  AgeLow = low;
  AgeHigh = high;
}

std::string DsnkList::AgeLowLabel() const {
  return StrFormat("(%4.4d", Vlm().CurYear - AgeLow) + SJ(u8"年産)～");
}

std::string DsnkList::AgeHighLabel() const {
  return StrFormat("(%4.4d", Vlm().CurYear - AgeHigh) + SJ(u8"年産)");
}

// The title holds the row count, so it has to be rebuilt whenever rows are added or cleared.
// Generations mode is tested first and shows no parent name even if one is set.
void DsnkList::UpdateTitle() {
  const std::string t = SJ(u8"産駒データ一覧  (合計 ") + StrFormat("%d", Count()) + SJ(u8" 頭)");
  const bool named = !TrimBlanks(ParentName).empty();
  if (ScreenMode == kDsnkGenerations) {
    Title = SJ(u8"対象世代の") + t;
  } else if (named &&
             (ScreenMode == kDsnkSire || ScreenMode == kDsnkDam || ScreenMode == kDsnkBreeder)) {
    const char8_t* head = ScreenMode == kDsnkSire  ? u8"【父】"
                          : ScreenMode == kDsnkDam ? u8"【母】"
                                                   : u8"【生産者】";
    Title = detail::SjisFromU8(head) + ParentName + SJ(u8"の") + t;
  } else if (named) {
    Title = t;
  } else if (ParentCode > 0) {
    Title = StrFormat("(%8.8d)", ParentCode) + t;
  } else {
    Title = t;
  }
}

// An empty list, or a program that is already closing, raises no question.
bool DsnkList::CanClose() const {
  if (Count() == 0 || Vlm().Closing) return true;
  return Vlm().messenger().Ask(SJ(u8" 産駒画面を終了しますか？  "), Buttons::kYesNo) ==
         Answer::kYes;
}

// Order and duplicates of the file are kept. The last line needs no line feed: substr with npos
// takes the rest, and the text then becomes empty, which ends the loop.
std::vector<std::string> RegNumbersOfListLines(std::string_view text) {
  std::vector<std::string> numbers;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    // Only the first 12 bytes of a line are looked at, so further text after the number does no
    // harm.
    std::string_view id = StripIdPrefix(TrimBlanks(line.substr(0, 12)));
    if (id.size() != 8) {
      const int y = StrToIntZ(id.substr(0, 2));
      // A longer id that starts with 19 to 22 is taken as having a four-digit year and loses its
      // first two digits: "2019104567" becomes "19104567". An id of exactly 8 characters is not
      // touched, so a key starting with 20 keeps its year. The min keeps substr from throwing on
      // an id shorter than 2.
      id = y < 19 || y > 22 ? id.substr(0, 8) : id.substr(std::min<size_t>(2, id.size()), 8);
    }
    if (IsUmaKey(id)) numbers.push_back(UmaKeyToKettoNum(id));
  }
  return numbers;
}

std::vector<std::string> RegNumbersOfKeyText(std::string_view text) {
  std::vector<std::string> numbers;
  // Groups are found by position alone, so an invalid one is skipped without shifting those after
  // it, and a remainder under 8 bytes is ignored.
  for (size_t at = 0; at + 8 <= text.size(); at += 8) {
    const std::string_view key = TrimBlanks(text.substr(at, 8));
    if (!IsUmaKey(key)) continue;
    const std::string number = UmaKeyToKettoNum(key);
    if (number.size() == 10) numbers.push_back(number);
  }
  return numbers;
}

// Index 0 is F1 and index 12 is Shift+F1, so 5 is F6 and 17 is Shift+F6. Keys without a label stay
// empty.
std::array<std::string, 24> DsnkFunctionKeyLabels() {
  std::array<std::string, 24> labels;
  labels[5] = SJ(u8"馬ﾃﾞｰﾀ検");
  labels[6] = SJ(u8"集計");
  labels[7] = SJ(u8"出力");
  labels[9] = SJ(u8"検索");
  labels[10] = SJ(u8"未登録名");
  labels[11] = SJ(u8"閉じる");
  labels[17] = SJ(u8"ﾏｰｸ馬一覧");
  labels[18] = SJ(u8"ﾏｰｸ集計");
  return labels;
}

}  // namespace zelq
