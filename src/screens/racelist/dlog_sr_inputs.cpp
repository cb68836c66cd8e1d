/*
 * The logic behind the condition dialog's small inputs: checking typed names, asking for comment
 * words or an index number, offering track codes and taking in dropped race-id lists. The name
 * checks open nothing themselves; they return a PersonNameCheck that tells the dialog what to show
 * next. The other inputs run their prompt or message here and report through the return value,
 * with false, -1 or 0 for no result. Search options pass through the shared state, and the name
 * lookups and messages go through Vlm().
 */
#include "screens/racelist/dlog_sr_inputs.h"

#include <filesystem>
#include <system_error>

#include "app/tvlm.h"
#include "foundation/common_dialogs.h"
#include "foundation/cp932.h"
#include "foundation/input_dialogs.h"
#include "foundation/number_parse.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_case.h"
#include "foundation/text_trim.h"
#include "foundation/width_convert.h"
#include "screens/racelist/dlog_period_search.h"
#include "screens/racelist/dlog_race_id_adds.h"
#include "store/kc_record.h"

namespace zelq {
namespace {

// The same upper bound PersonCodes uses; codes above it are treated as no person.
constexpr int kKCCodeLimit = 99998;

// Adds only the opening bracket, so `what` must begin with the closing 」.
std::string ChooseListText(std::string_view text, const std::string& what, const std::string& tail) {
  return SJ(u8"「") + std::string(text) + what + "\r\n" + tail;
}

}  // namespace

// Looks the name up in full width but quotes the text as typed in the message. There are three
// outcomes: a blank box or a clear match returns act false, no usable code asks for the chooser
// over everyone, and an ambiguous match asks for the chooser over the listed codes.
PersonNameCheck CheckKisiName(std::string_view boxText) {
  PersonNameCheck r;
  const std::string text(TrimView(boxText));
  if (text.empty()) return r;
  const std::string name = HankakuToZenkaku(text);
  TVLM& v = Vlm();
  const KCRecord found = v.FindKisiByName(name, 0, 0);
  const std::string tail = SJ(u8"続いて表示されるリストから正しい騎手を選択してください");
  if (found.KCCode <= 0 || found.KCCode > kKCCodeLimit) {
    r.act = true;
    r.message = ChooseListText(text, SJ(u8"」という名前の騎手がいないか、表記が違うか、該当者が複数いて特定できません."), tail);
    return r;
  }
  // A usable code is not enough: with this flag the match counts as ambiguous, and `codes` is
  // filled to narrow the chooser to the candidates.
  if ((found.KCFlags & kKCFlagFoundByName) != 0) {
    r.act = true;
    r.message = ChooseListText(text, SJ(u8"」という名前の表記は、該当者が複数いて特定できません."), tail);
    r.codes = v.ListKisiCodesByName(name, 0, 0);
  }
  return r;
}

// Unlike the jockey check, the trimmed text is looked up without widening. `codes` stays empty on
// failure, so the chooser covers everyone.
PersonNameCheck CheckChokName(std::string_view boxText) {
  PersonNameCheck r;
  const std::string text(TrimView(boxText));
  if (text.empty()) return r;
  const KCRecord found = Vlm().GetChokByName(text);
  if (found.KCCode <= 0 || found.KCCode > kKCCodeLimit) {
    r.act = true;
    r.message = ChooseListText(text, SJ(u8"」という名前の調教師がいないか、表記が違うか、該当社が複数いて特定できません."),
                               SJ(u8"続いて表示されるリストから正しい調教師を選択してください"));
  }
  return r;
}

// The two options travel through the shared state, because InputFindText is handed only the
// caption and the text. They must be stored before the call and read back after it.
bool InputRCommWord(TSrDlog& c) {
  SharedState& s = Shared();
  s.FindMatchCase = c.RCommCase;
  s.FindRegex = c.RCommRegex;
  // The dialog edits a copy, so returning early leaves the record as it was.
  std::string text = c.RCommWord;
  if (!InputFindText(SJ(u8"[レースコメント]内に指定した文字が含まれるレースを検索します"), text)) return false;
  c.RCommCase = s.FindMatchCase;
  c.RCommRegex = s.FindRegex;
  c.RCommWord = std::string(TrimView(text));
  return true;
}

// Upper-casing lets "m" and "t" work too. Numbers start at item 2, after the two letter items:
// with itemCount 5, "3" gives item 4, while "4" would give 5 and returns -1.
int ExtIndexItemOfAnswer(std::string_view answer, int itemCount) {
  const std::string a = UpperCaseSjis(TrimView(answer));
  int item = -1;
  if (a == "M") {
    item = 0;
  } else if (a == "T") {
    item = 1;
  } else if (const int n = StrToIntZ(a); n >= 1) {
    item = n + 1;
  }
  return item < itemCount ? item : -1;
}

// A cancelled prompt and an unusable answer both give -1, so the caller cannot tell them apart.
int AskExtIndexNumber(int itemCount) {
  std::string answer;
  if (!Dialogs().InputText(SJ(u8"番号による外部指数の指定"), SJ(u8"読み込む外部指数の番号を指定して下さい"), &answer)) {
    return -1;
  }
  return ExtIndexItemOfAnswer(answer, itemCount);
}

// Built once and shared. The separator has a null text and code -1, so callers must test for it
// before converting a caption. The captions are UTF-8 literals, not code page 932.
const std::vector<TrackCodeItem>& TrackCodeMenu() {
  static const std::vector<TrackCodeItem> menu = {
      {0, u8"  0 ： (指定無し/JRA-VANトラックコード)", false},
      {10, u8"10 ： 平地　芝　直線", false},
      {11, u8"11 ： 平地　芝　左回り", false},
      {12, u8"12 ： 平地　芝　左回り　外回り", false},
      {13, u8"13 ： 平地　芝　左回り　内－外回り", false},
      {14, u8"14 ： 平地　芝　左回り　外－内回り", false},
      {15, u8"15 ： 平地　芝　左回り　内２周", false},
      {16, u8"16 ： 平地　芝　左回り　外２周", false},
      {17, u8"17 ： 平地　芝　右回り", false},
      {18, u8"18 ： 平地　芝　右回り　外回り", false},
      {19, u8"19 ： 平地　芝　右回り　内－外回り", false},
      {20, u8"20 ： 平地　芝　右回り　外－内回り", false},
      {21, u8"21 ： 平地　芝　右回り　内２周", false},
      {22, u8"22 ： 平地　芝　右回り　外２周", false},
      {23, u8"23 ： 平地　ダート　左回り", true},
      {24, u8"24 ： 平地　ダート　右回り", false},
      {29, u8"29 ： 平地　ダート　直線", false},
      {-1, nullptr, false},
      {51, u8"51 ： 障害　芝　襷", false},
      {52, u8"52 ： 障害　芝　ダート", false},
      {53, u8"53 ： 障害　芝・左", false},
      {54, u8"54 ： 障害　芝", false},
      {55, u8"55 ： 障害　芝　外回り", false},
      {56, u8"56 ： 障害　芝　外－内回り", false},
      {57, u8"57 ： 障害　芝　内－外回り", false},
      {58, u8"58 ： 障害　芝　内２周", false},
      {59, u8"59 ： 障害　芝　外２周", false},
  };
  return menu;
}

// Writes no leading zero; 0 becomes "0", and the separator's -1 gives an empty text.
std::string TrackCodeText(int code) { return code >= 0 && code <= 99 ? std::to_string(code) : std::string(); }

// Returns the number of races added. The message is shown only when that is not positive, whether
// the files gave no lines or the callback added nothing.
int DropRaceIdListFiles(const std::vector<std::string>& files,
                        const std::function<int(const std::vector<std::string>&)>& addRaceIdList) {
  Messenger& m = Vlm().messenger();
  std::vector<std::string> lines;
  std::string names;
  ReadDroppedRaceIdLists(files, &lines, &names);
  // The callback is not run without lines, so it never receives an empty list.
  const int added = lines.empty() ? 0 : addRaceIdList(lines);
  if (added > 0) return added;
  // The count covers all dropped files, while the names are those the reader put in `names`, so
  // the two need not match.
  m.Show(std::string(TrimView(names)) + "\r\n\r\n" + SJ(u8"以上の計 ") + std::to_string(files.size()) +
         SJ(u8" 件のファイル内には有効なレースIDリストはありませんでした."));
  return 0;
}

}  // namespace zelq
