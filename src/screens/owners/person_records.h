#pragma once
// The owner (BN) and breeder (BR) records as the owner and breeder windows
// show them: names, code, data date and the two result lines (this year's
// and the total), read by field name through the records' layouts. Texts
// are code page 932.

#include <string>
#include <string_view>

#include "foundation/place_tallies.h"

namespace zelq {

// One result block of the record: the year, the prize money in units of
// 10,000 yen and the counts of 1st to 5th places and of other finishes.
struct PersonResultBlock {
  int year = 0;
  int prize = 0;
  Dosu counts{};
};

// The blocks of the records: this year's first, then the total.
inline constexpr int kThisYearBlock = 0;
inline constexpr int kTotalBlock = 1;

PersonResultBlock OwnerResultBlock(std::string_view record, int block);
PersonResultBlock BreederResultBlock(std::string_view record, int block);

// "c1-c2-c3-c4-c5-rest/runs(win%/top2%/top3%)  prize万円 (per run万円)"; the
// per-run prize by integer division, no runs counting as one.
std::string PersonResultLine(const PersonResultBlock& block);
std::string OwnerResultLine(std::string_view record, int block);
std::string BreederResultLine(std::string_view record, int block);

// The fixed header above the result lines.
std::string PersonResultHeader();

// What the window's labels show.
struct PersonTexts {
  std::string date;       // "データ作成日 " + the date in Japanese
  std::string name;       // the full name, one "&" per ampersand
  std::string listName;   // the name without the company form, for lists and check lists
  std::string kana;
  std::string latin;      // "(" + name in Latin letters + ")"
  std::string extra;      // owner: the silks description; breeder: "(所在地)  " + location
  std::string thisYear;   // "%4.4d年 " + result line
  std::string total;      // "全成績 " + result line
  std::string codeText;   // "馬主コード :%6.6d" / "生産者コード :%6.6d"
  std::string caption;    // "馬主データ 【" + list name + "】"
};

PersonTexts OwnerTexts(std::string_view record, int code);
PersonTexts BreederTexts(std::string_view record, int code);

// The trimmed silks description of an owner record.
std::string OwnerSilks(std::string_view record);

// "馬主 : " + name, the header line and both result lines, each ended by CR LF.
std::string OwnerClipboardText(const PersonTexts& texts);

// A silks description typed by the user with "," and "、" as "，".
std::string SilksInputText(std::string_view text);

// The code of a typed owner code (blanks trimmed), or 0 unless it is a
// number from 1 to 999999.
int EnteredPersonCode(std::string_view text);

// "コード [%6.6d] の馬主データがありません" / "... の生産者データがありません".
std::string MissingOwnerText(int code);
std::string MissingBreederText(int code);

}  // namespace zelq
