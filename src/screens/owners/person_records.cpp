/*
 * Turns owner and breeder records into the texts their windows show, and checks or words what the
 * user types. For the result lines, a block is read out of the record by ResultBlockOf, then laid
 * out by PersonResultLine, and the year or total prefix goes in front. OwnerTexts and BreederTexts
 * gather these lines with the names into one PersonTexts. No function here keeps state: each works
 * only from its arguments, and the results are owned strings that do not point into the record.
 */
#include "screens/owners/person_records.h"

#include <algorithm>

#include "foundation/blank_text.h"
#include "foundation/date_texts.h"
#include "foundation/jv_layouts_master.h"
#include "foundation/number_parse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_replace.h"
#include "foundation/width_convert.h"

namespace zelq {
namespace {

// The prize field counts 100 yen; its first eight digits are units of 10,000 yen.
constexpr int kPrizeManDigits = 8;

// One body serves both record kinds: Kind picks the layout and f names the fields to read from it.
// The block number is passed on unchecked, so callers give kThisYearBlock or kTotalBlock.
template <class Kind, class Fields>
PersonResultBlock ResultBlockOf(std::string_view record, int block, const Fields& f) {
  const jv::RecordView<Kind> view(record);
  PersonResultBlock b;
  b.year = view.Int(f.year, block);
  // Taking only the leading digits drops the part below 10,000 yen without rounding: 0000123456,
  // which is 12,345,600 yen, is read as 00001234 and gives 1234.
  b.prize = view.Int(f.prize.Part(0, kPrizeManDigits), block);
  for (int i = 0; i < 6; ++i) b.counts[static_cast<size_t>(i)] = view.Int(f.counts, block, i);
  return b;
}

// ResultBlockOf reads these members by name, so this struct and the breeder one must keep the same
// member names.
struct BnResultFields {
  jv::Field<jv::BnKind> year = jv::Bn::SetYear, prize = jv::Bn::HonSyokinTotal, counts = jv::Bn::ChakuKaisu;
};
struct BrResultFields {
  jv::Field<jv::BrKind> year = jv::Br::SetYear, prize = jv::Br::HonSyokinTotal, counts = jv::Br::ChakuKaisu;
};

// A name label: full-width blanks as two half-width ones, trimmed.
std::string LabelText(std::string_view field) { return std::string(TrimBlanks(ExpandZenkakuSpaces(field))); }

// Four digits, a double-width character and a blank take seven columns, the same as the prefix in
// TotalLine, so the two lines stay aligned under each other.
std::string YearLine(const PersonResultBlock& b) { return StrFormat("%4.4d", b.year) + SJ(u8"年 ") + PersonResultLine(b); }
std::string TotalLine(const PersonResultBlock& b) { return SJ(u8"全成績 ") + PersonResultLine(b); }

}  // namespace

PersonResultBlock OwnerResultBlock(std::string_view record, int block) {
  return ResultBlockOf<jv::BnKind>(record, block, BnResultFields{});
}

PersonResultBlock BreederResultBlock(std::string_view record, int block) {
  return ResultBlockOf<jv::BrKind>(record, block, BrResultFields{});
}

// The block's year is not printed here; only YearLine adds it. The numbers are padded to minimum
// widths that line up with PersonResultHeader, so change the two together.
std::string PersonResultLine(const PersonResultBlock& block) {
  // Divides the prize further down: 1234 over 10 runs shows 123. With no runs the divisor becomes
  // 1, which avoids a division by zero and shows the whole prize.
  const int64_t runs = SumDosu(block.counts);
  return DosuText(block.counts, 6, 5) +
         StrFormat("(%5.1f%%/%5.1f%%/%5.1f%%)", DosuRate(block.counts, 1), DosuRate(block.counts, 2),
                   DosuRate(block.counts, 3)) +
         StrFormat("%9d", block.prize) + SJ(u8"万円 (") +
         StrFormat("%4d", static_cast<int>(block.prize / std::max<int64_t>(runs, 1))) + SJ(u8"万円)");
}

std::string OwnerResultLine(std::string_view record, int block) {
  return PersonResultLine(OwnerResultBlock(record, block));
}

std::string BreederResultLine(std::string_view record, int block) {
  return PersonResultLine(BreederResultBlock(record, block));
}

std::string PersonResultHeader() {
  return SJ(u8" １着- ２着- ３着- ４着- ５着- 着外/ 合計(  勝率/連対率/複勝率)     賞金    (1走あたり)");
}

// The code is only printed, not compared with the record, so the caller must pass the one the
// record was read with.
PersonTexts OwnerTexts(std::string_view record, int code) {
  const jv::BnView bn(record);
  PersonTexts t;
  t.date = SJ(u8"データ作成日 ") + Date8ToJpText(bn[jv::Bn::MakeDate]);
  t.name = LabelText(bn[jv::Bn::BanusiNameCo]);
  t.listName = ZenkakuNameText(bn[jv::Bn::BanusiName], 64);
  t.kana = std::string(TrimBlanks(bn[jv::Bn::BanusiNameKana]));
  // The parentheses are added even when the Latin name is blank, which then shows as "()".
  t.latin = "(" + std::string(TrimBlanks(bn[jv::Bn::BanusiNameEng])) + ")";
  t.extra = LabelText(bn[jv::Bn::Fukusyoku]);
  t.thisYear = YearLine(OwnerResultBlock(record, kThisYearBlock));
  t.total = TotalLine(OwnerResultBlock(record, kTotalBlock));
  t.codeText = SJ(u8"馬主コード :") + StrFormat("%6.6d", code);
  // Uses listName, so it has to come after that text is filled.
  t.caption = SJ(u8"馬主データ 【") + t.listName + SJ(u8"】");
  return t;
}

// Follows OwnerTexts step by step, except that extra holds a location behind a fixed prefix, which
// stays even when the location is blank.
PersonTexts BreederTexts(std::string_view record, int code) {
  const jv::BrView br(record);
  PersonTexts t;
  t.date = SJ(u8"データ作成日 ") + Date8ToJpText(br[jv::Br::MakeDate]);
  t.name = LabelText(br[jv::Br::BreederNameCo]);
  t.listName = ZenkakuNameText(br[jv::Br::BreederName], 64);
  t.kana = std::string(TrimBlanks(br[jv::Br::BreederNameKana]));
  t.latin = "(" + std::string(TrimBlanks(br[jv::Br::BreederNameEng])) + ")";
  t.extra = SJ(u8"(所在地)  ") + LabelText(br[jv::Br::Address]);
  t.thisYear = YearLine(BreederResultBlock(record, kThisYearBlock));
  t.total = TotalLine(BreederResultBlock(record, kTotalBlock));
  t.codeText = SJ(u8"生産者コード :") + StrFormat("%6.6d", code);
  t.caption = SJ(u8"生産者データ 【") + t.listName + SJ(u8"】");
  return t;
}

// Unlike the label text in OwnerTexts, full-width blanks inside the description are kept as
// stored.
std::string OwnerSilks(std::string_view record) {
  return std::string(TrimBlanks(jv::BnView(record)[jv::Bn::Fukusyoku]));
}

// The header's indent is seven columns wide, matching the prefixes of the two result lines below
// it.
std::string OwnerClipboardText(const PersonTexts& texts) {
  return SJ(u8"馬主 : ") + texts.name + "\r\n" + SJ(u8"　　　 ") + PersonResultHeader() + "\r\n" + texts.total +
         "\r\n" + texts.thisYear + "\r\n";
}

std::string SilksInputText(std::string_view text) {
  std::string s(text);
  // In code page 932 the byte of "," is never the second half of a double-byte character, so this
  // cannot split one.
  ReplaceAll(s, ",", SJ(u8"，"));
  ReplaceAll(s, SJ(u8"、"), SJ(u8"，"));
  return s;
}

int EnteredPersonCode(std::string_view text) {
  bool ok = false;
  const int64_t code = StrToInt64Z(text, &ok);
  // The range is tested on the 64-bit value before the cast, so a huge number cannot wrap into a
  // valid code. Both 0 and 1000000 give 0, which is free to mean "no code".
  return ok && code >= 1 && code <= 999999 ? static_cast<int>(code) : 0;
}

std::string MissingOwnerText(int code) {
  return SJ(u8"コード [") + StrFormat("%6.6d", code) + SJ(u8"] の馬主データがありません");
}

std::string MissingBreederText(int code) {
  return SJ(u8"コード [") + StrFormat("%6.6d", code) + SJ(u8"] の生産者データがありません");
}

}  // namespace zelq
