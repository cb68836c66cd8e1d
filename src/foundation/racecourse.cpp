/*
 * Translates two-character course codes into names, letters and other numberings by table lookup.
 * A capital first letter leads to the country tables through CountryIndex, anything else to the
 * numeric tables through CourseIndex, and an index outside a table ends in a fallback instead of
 * an access. The name and letter tables are written in UTF-8 and converted to code page 932 once,
 * on first use; callers get copies. Unlisted cells hold a hyphen filler, which the check for known
 * codes relies on.
 */
#include "foundation/racecourse.h"

#include <array>
#include <cstring>
#include <vector>

#include "foundation/cp932.h"
#include "foundation/number_parse.h"
#include "foundation/sjis_literal.h"

namespace zelq {
namespace {


// A table cell given by its racecourse code ("05", "B2") and its text.
struct Cell {
  const char* code;
  const char* utf8;
};

constexpr int kCourseCells = 62;    // "00" to "61"
// The highest index is that of "M8": 12 x 10 + 8 + 1 = 129.
constexpr int kCountryCells = 130;  // index 0 ("不明") and "A0" to "M8"

bool IsCapital(char c) { return c >= 'A' && c <= 'Z'; }

// Index of a letter code in the country tables: (letter - "A") x 10 + digit +
// 1, the digit 0 when the second character is not one.
int CountryIndex(std::string_view code) {
  // The code must not be empty, as its first character is read unchecked. "B2" gives 1 x 10 + 2 +
  // 1 = 13, while "N0" gives 131, past the tables, so callers check the range before using the
  // index.
  const int digit = code.size() >= 2 ? StrToIntZ(code.substr(1, 1)) : 0;
  return (code[0] - 'A') * 10 + digit + 1;
}

// Number of a numeric code, -1 when it is not a number or lies outside 0..max.
int CourseIndex(std::string_view code, int max) {
  // Only the first two characters count, so a longer text that begins with the code works as well.
  const int n = StrToIntZ(code.substr(0, 2));
  return n >= 0 && n <= max ? n : -1;
}

// Nothing is range-checked here: a code added to a table must stay within "61" or "M8", or
// BuildTable writes outside its array.
int CellIndex(const char* code) {
  return IsCapital(code[0]) ? CountryIndex(code) : StrToIntZ(std::string_view(code, 2));
}

// The filler goes in first and the listed cells replace it, so the lists need only the codes in
// use. If a code is listed twice, the later text wins.
template <size_t N>
std::array<std::string, N> BuildTable(const char* fillUtf8, const std::vector<Cell>& cells) {
  std::array<std::string, N> table;
  table.fill(Utf8ToSjis(fillUtf8));
  for (const Cell& c : cells) table[CellIndex(c.code)] = Utf8ToSjis(c.utf8);
  return table;
}

const std::array<std::string, kCourseCells>& CourseNames() {
  // Names must come to four bytes, hence cuts such as "名古" for "48". The codes 58 to 61 repeat the
  // names of 01, 02, 04 and 07, so a name cannot be turned back into one code.
  static const auto table = BuildTable<kCourseCells>(
      "----", {{"00", "不明"}, {"01", "札幌"}, {"02", "函館"}, {"03", "福島"}, {"04", "新潟"},
               {"05", "東京"}, {"06", "中山"}, {"07", "中京"}, {"08", "京都"}, {"09", "阪神"},
               {"10", "小倉"}, {"30", "門別"}, {"31", "北見"}, {"32", "岩見"}, {"33", "帯広"},
               {"34", "旭川"}, {"35", "盛岡"}, {"36", "水沢"}, {"37", "上山"}, {"38", "三条"},
               {"39", "足利"}, {"40", "宇都"}, {"41", "高崎"}, {"42", "浦和"}, {"43", "船橋"},
               {"44", "大井"}, {"45", "川崎"}, {"46", "金沢"}, {"47", "笠松"}, {"48", "名古"},
               {"50", "園田"}, {"51", "姫路"}, {"52", "益田"}, {"53", "福山"}, {"54", "高知"},
               {"55", "佐賀"}, {"56", "荒尾"}, {"57", "中津"}, {"58", "札幌"}, {"59", "函館"},
               {"60", "新潟"}, {"61", "中京"}});
  return table;
}

const std::array<std::string, kCountryCells>& CountryNames() {
  static const auto table = [] {
    // A half-width kana takes one byte and a sound mark another, so four of them fill a cell;
    // shorter names are padded with a blank or hyphens to keep the width.
    auto t = BuildTable<kCountryCells>(
        "----",
        {{"A0", "他国"}, {"A2", "日本"}, {"A4", "ｱﾒﾘｶ"}, {"A6", "英国"}, {"A8", "ﾌﾗﾝｽ"},
         {"B0", "ｲﾝﾄﾞ"}, {"B2", "ｱｲﾙﾗ"}, {"B4", "新国"}, {"B6", "豪州"}, {"B8", "ｶﾅﾀﾞ"},
         {"C0", "ｲﾀﾘｱ"}, {"C2", "ﾄﾞｲﾂ"}, {"C5", "ｵﾏｰﾝ"}, {"C6", "ｲﾗｸ "}, {"C7", "ｱﾗ首"},
         {"C8", "ｼﾘｱ "}, {"D0", "ｽｳｴｰ"}, {"D2", "ﾊﾝｶﾞ"}, {"D4", "ﾎﾟﾙﾄ"}, {"D6", "ﾛｼｱ "},
         {"D8", "ｳﾙｸﾞ"}, {"E0", "ﾍﾟﾙｰ"}, {"E2", "ｱﾙｾﾞ"}, {"E4", "伯国"}, {"E6", "白国"},
         {"E8", "ﾄﾙｺ "}, {"F0", "韓国"}, {"F1", "中国"}, {"F2", "チリ"}, {"F8", "ﾊﾟﾅﾏ"},
         {"G0", "香港"}, {"G2", "ｽﾍﾟｲ"}, {"H0", "西独"}, {"H2", "南ｱﾌ"}, {"H4", "ｽｲｽ "},
         {"H6", "ﾓﾅｺ "}, {"H8", "ﾌｨﾘﾋ"}, {"I0", "ﾌﾟｴﾙ"}, {"I2", "ｺﾛﾝﾋ"}, {"I4", "ﾁｪｺｿ"},
         {"I6", "ﾁｪｺ "}, {"I8", "ｽﾛﾊﾞ"}, {"J0", "ｴｸｱﾄ"}, {"J2", "ｷﾞﾘｼ"}, {"J4", "ﾏﾚｰｼ"},
         {"J6", "ﾒｷｼｺ"}, {"J8", "ﾓﾛｯｺ"}, {"K0", "ﾊﾟｷｽ"}, {"K2", "ﾎﾟｰﾗ"}, {"K4", "ﾊﾟﾗｸ"},
         {"K6", "ｻｳｼﾞ"}, {"K8", "ｷﾌﾟﾛ"}, {"L0", "ﾀｲ--"}, {"L2", "ｳｸﾗｲ"}, {"L4", "ﾍﾞﾈｽ"},
         {"L6", "ﾕｰｺﾞ"}, {"L8", "ﾃﾞﾝﾏ"}, {"M0", "ｼﾝｶﾞ"}, {"M2", "ﾏｶｵ-"}, {"M4", "墺国"},
         {"M6", "ﾖﾙﾀﾞ"}, {"M8", "ｶﾀｰﾙ"}});
    // No letter and digit lead to cell 0, since "A0" is already 1. It is set by hand to serve as
    // the answer for codes past the table.
    t[0] = Utf8ToSjis("不明");
    return t;
  }();
  return table;
}

const std::array<std::string, kCourseCells>& CourseLetters() {
  // The letter is not simply the first character of the name: 中京 is "名" and 京都 is "京", which keeps
  // them apart from 中山 and 東京. Some letters still repeat, such as "福" for 03 and 53.
  static const auto table = BuildTable<kCourseCells>(
      "--", {{"00", "？"}, {"01", "札"}, {"02", "函"}, {"03", "福"}, {"04", "新"}, {"05", "東"},
             {"06", "中"}, {"07", "名"}, {"08", "京"}, {"09", "阪"}, {"10", "小"}, {"30", "門"},
             {"31", "北"}, {"32", "岩"}, {"33", "帯"}, {"34", "旭"}, {"35", "盛"}, {"36", "水"},
             {"37", "上"}, {"38", "三"}, {"39", "足"}, {"40", "宇"}, {"41", "高"}, {"42", "浦"},
             {"43", "船"}, {"44", "大"}, {"45", "川"}, {"46", "金"}, {"47", "笠"}, {"48", "古"},
             {"50", "園"}, {"51", "姫"}, {"52", "益"}, {"53", "福"}, {"54", "高"}, {"55", "佐"},
             {"56", "荒"}, {"57", "津"}, {"58", "札"}, {"59", "函"}, {"60", "新"}, {"61", "名"}});
  return table;
}

const std::array<std::string, kCountryCells>& CountryLetters() {
  static const auto table = [] {
    // Letters repeat here too ("独" for C2 and H0, "チ" for I4 and I6), so they are for display and
    // not for looking a country up. Two half-width kana fill the same two bytes as one full-width
    // character.
    auto t = BuildTable<kCountryCells>(
        "--",
        {{"A0", "他"}, {"A2", "日"}, {"A4", "米"}, {"A6", "英"}, {"A8", "仏"}, {"B0", "印"},
         {"B2", "愛"}, {"B4", "新"}, {"B6", "豪"}, {"B8", "加"}, {"C0", "伊"}, {"C2", "独"},
         {"C5", "ｵﾏ"}, {"C6", "ｲﾗ"}, {"C7", "ｱﾗ"}, {"C8", "ｼﾘ"}, {"D0", "ｽｳ"}, {"D2", "ﾊﾝ"},
         {"D4", "葡"}, {"D6", "露"}, {"D8", "宇"}, {"E0", "ﾍﾟ"}, {"E2", "亜"}, {"E4", "伯"},
         {"E6", "白"}, {"E8", "土"}, {"F0", "韓"}, {"F1", "中"}, {"F2", "ﾁﾘ"}, {"F8", "巴"},
         {"G0", "香"}, {"G2", "西"}, {"H0", "独"}, {"H2", "南"}, {"H4", "ス"}, {"H6", "モ"},
         {"H8", "比"}, {"I0", "プ"}, {"I2", "コ"}, {"I4", "チ"}, {"I6", "チ"}, {"I8", "ス"},
         {"J0", "エ"}, {"J2", "ギ"}, {"J4", "馬"}, {"J6", "墨"}, {"J8", "摩"}, {"K0", "基"},
         {"K2", "波"}, {"K4", "拉"}, {"K6", "サ"}, {"K8", "キ"}, {"L0", "泰"}, {"L2", "鳥"},
         {"L4", "ベ"}, {"L6", "ユ"}, {"L8", "丁"}, {"M0", "嘉"}, {"M2", "澳"}, {"M4", "墺"},
         {"M6", "約"}, {"M8", "ｶﾀ"}});
    t[0] = Utf8ToSjis("？");
    return t;
  }();
  return table;
}

// Callers only ask whether anything is left and go on with the untrimmed code. That test also
// keeps them from reading the first character of an empty text.
std::string_view TrimCodeSpaces(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// Looks a code up in a sparse list; nullptr when absent.
const char* FindCell(const std::vector<Cell>& cells, std::string_view code) {
  // A code shorter than two characters matches nothing; of a longer one only the first two are
  // compared.
  for (const Cell& c : cells)
    if (code.size() >= 2 && std::strncmp(c.code, code.data(), 2) == 0) return c.utf8;
  return nullptr;
}

}  // namespace

std::string PlaceName(int code) {
  static const std::array<std::string, 11> names = [] {
    std::array<std::string, 11> t;
    const char* utf8[] = {"不明", "札幌", "函館", "福島", "新潟", "東京",
                          "中山", "中京", "京都", "阪神", "小倉"};
    for (size_t i = 0; i < t.size(); ++i) t[i] = Utf8ToSjis(utf8[i]);
    return t;
  }();
  // Cell 0 doubles as the answer for numbers out of range, so 0, 11 and -1 all give "不明".
  return code >= 0 && code <= 10 ? names[code] : names[0];
}

std::string PlaceLetter(int code) {
  static const std::array<std::string, 11> letters = [] {
    std::array<std::string, 11> t;
    const char* utf8[] = {"？", "札", "函", "福", "新", "東", "中", "名", "京", "阪", "小"};
    for (size_t i = 0; i < t.size(); ++i) t[i] = Utf8ToSjis(utf8[i]);
    return t;
  }();
  return code >= 0 && code <= 10 ? letters[code] : letters[0];
}

bool IsKnownPlaceCode(std::string_view code) {
  // Checking the second character first means both branches below work with a real digit.
  if (code.size() < 2 || code[1] < '0' || code[1] > '9') return false;
  static const std::string unused = "----";
  if (IsCapital(code[0])) {
    const int i = CountryIndex(code);
    // "B1" has index 12, inside the table, but that cell still holds the filler, so the code is
    // unknown.
    return i > 0 && i < kCountryCells && CountryNames()[i] != unused;
  }
  if (code[0] < '0' || code[0] > '9') return false;
  const int n = (code[0] - '0') * 10 + (code[1] - '0');
  // Starting at 1 leaves out "00", whose cell holds "不明" and not the filler and would otherwise
  // pass. "49" fails on the filler, "62" on the range.
  return n >= 1 && n < kCourseCells && CourseNames()[n] != unused;
}

std::string PlaceCodeName(std::string_view code) {
  if (!code.empty() && IsCapital(code[0])) {
    const int i = CountryIndex(code);
    // "Z9" gives 25 x 10 + 9 + 1 = 260 and so falls back to cell 0.
    return CountryNames()[i >= 0 && i < kCountryCells ? i : 0];
  }
  const int i = CourseIndex(code, kCourseCells - 1);
  return CourseNames()[i < 0 ? 0 : i];
}

std::string PlaceCodeFullName(std::string_view code) {
  // Lists just the codes whose short name is cut or abbreviated; for the others, such as "05", the
  // four-byte name is already complete. The local courses 58 to 61 get a suffix that tells them
  // from the central ones.
  static const std::vector<Cell> full = {
      {"32", "岩見沢"}, {"40", "宇都宮"}, {"48", "名古屋"}, {"58", "札幌(地方)"},
      {"59", "函館(地方)"}, {"60", "新潟(地方)"}, {"61", "中京(地方)"}, {"B2", "ｱｲﾙﾗﾝﾄﾞ"},
      {"B4", "ﾆｭｰｼﾞｰﾗﾝﾄﾞ"}, {"B6", "ｵｰｽﾄﾗﾘｱ"}, {"C7", "ｱﾗﾌﾞ首長国連邦"}, {"D0", "ｽｳｴｰﾃﾞﾝ"},
      {"D2", "ﾊﾝｶﾞﾘｰ"}, {"D4", "ﾎﾟﾙﾄｶﾞﾙ"}, {"D8", "ｳﾙｸﾞｱｲ"}, {"E2", "ｱﾙｾﾞﾝﾁﾝ"},
      {"E4", "ﾌﾞﾗｼﾞﾙ"}, {"E6", "ﾍﾞﾙｷﾞｰ"}, {"G2", "ｽﾍﾟｲﾝ"}, {"H0", "西ﾄﾞｲﾂ"},
      {"H2", "南ｱﾌﾘｶ"}, {"H8", "ﾌｨﾘﾋﾟﾝ"}, {"I0", "ﾌﾟｴﾙﾄﾘｺ"}, {"I2", "ｺﾛﾝﾋﾞｱ"},
      {"I4", "ﾁｪｺｽﾛﾊﾞｷｱ"}, {"I8", "ｽﾛﾊﾞｷｱ"}, {"J0", "ｴｸｱﾄﾞﾙ"}, {"J2", "ｷﾞﾘｼｬ"},
      {"J4", "ﾏﾚｰｼｱ"}, {"K0", "ﾊﾟｷｽﾀﾝ"}, {"K2", "ﾎﾟｰﾗﾝﾄﾞ"}, {"K4", "ﾊﾟﾗｸﾞｱｲ"},
      {"K6", "ｻｳｼﾞｱﾗﾋﾞｱ"}, {"K8", "ｷﾌﾟﾛｽ"}, {"L2", "ｳｸﾗｲﾅ"}, {"L4", "ﾍﾞﾈｽﾞｴﾗ"},
      {"L6", "ﾕｰｺﾞｽﾗﾋﾞｱ"}, {"L8", "ﾃﾞﾝﾏｰｸ"}, {"M0", "ｼﾝｶﾞﾎﾟｰﾙ"}, {"M2", "ﾏｶｵ"},
      {"M4", "ｵｰｽﾄﾘｱ"}, {"M6", "ﾖﾙﾀﾞﾝ"}, {"M8", "ｶﾀｰﾙ"}};
  if (const char* name = FindCell(full, code)) return Utf8ToSjis(name);
  return PlaceCodeName(code);
}

std::string PlaceCodeLetter(std::string_view code) {
  const std::string& unknown = SJ(u8"？");
  // Must come before the capital test, which reads the first character.
  if (TrimCodeSpaces(code).empty()) return unknown;
  if (IsCapital(code[0])) {
    const int i = CountryIndex(code);
    return i >= 0 && i < kCountryCells ? CountryLetters()[i] : unknown;
  }
  const int i = CourseIndex(code, kCourseCells - 1);
  return i < 0 ? unknown : CourseLetters()[i];
}

std::string AltPlaceCode(std::string_view code) {
  if (TrimCodeSpaces(code).empty()) return {};
  if (IsCapital(code[0])) {
    static const std::vector<Cell> countries = {
        {"A4", "61"}, {"A6", "62"}, {"A8", "63"}, {"B2", "64"}, {"B4", "71"},
        {"B6", "69"}, {"B8", "66"}, {"C0", "67"}, {"C2", "68"}, {"C7", "65"},
        {"D0", "76"}, {"E2", "73"}, {"E4", "74"}, {"E6", "79"}, {"F2", "72"},
        {"G0", "60"}, {"G2", "77"}, {"H0", "70"}, {"H4", "78"}, {"M0", "75"}};
    const int i = CountryIndex(code);
    // 121 is the index of "M0", the last country listed. Past it the answer is "？", while an
    // unlisted country before it, such as "A2", gives an empty text.
    if (i < 0 || i > 121) return SJ(u8"？");
    const char* alt = FindCell(countries, code);
    return alt ? alt : "";
  }
  // Cells 0 and 11 to 29 are blank.
  static const char* const courses[kCourseCells] = {
      "",   "08", "09", "06", "07", "04", "05", "02", "00", "01", "03", "",   "",   "",   "",
      "",   "",   "",   "",   "",   "",   "",   "",   "",   "",   "",   "",   "",   "",   "",
      "42", "18", "14", "16", "15", "33", "29", "28", "30", "27", "22", "25", "13", "12", "10",
      "11", "20", "19", "34", "--", "37", "39", "32", "38", "26", "23", "21", "24", "35", "36",
      "41", "34"};
  const int i = CourseIndex(code, kCourseCells - 1);
  // "00" is a real number here, that of code "08"; only the empty text of cell 0 stands for an
  // invalid code. Numbers can repeat: "48" and "61" both give "34".
  return courses[i < 0 ? 0 : i];
}

namespace {
// Site numbers of the codes 30 to 61.
int SiteCode(int n) {
  // Indexed by code minus 30, so "44" reads cell 14 and gives 20. The cells of 49 and 59 hold 0,
  // the same as a code out of range.
  static const int site[32] = {36, 1,  2,  3,  7,  10, 11, 12, 14, 15, 16, 17, 18, 19, 20, 21,
                               22, 23, 24, 0,  27, 28, 29, 30, 31, 32, 33, 34, 8,  0,  13, 25};
  return n >= 30 && n <= 61 ? site[n - 30] : 0;
}
}  // namespace

int LocalRacingSiteCodeAll(std::string_view code) { return SiteCode(StrToIntZ(code.substr(0, 2))); }

uint8_t LocalRacingSiteCode(std::string_view code) {
  // The whole text is read as the number, unlike in LocalRacingSiteCodeAll, so pass the bare
  // two-character code.
  const int n = StrToIntZ(code);
  // The listed codes decide which courses keep their number: "41" gives 17 in
  // LocalRacingSiteCodeAll but 0 here. A course added to or dropped from this numbering is changed
  // in this list, not in the table.
  switch (n) {
    case 30: case 34: case 35: case 36: case 42: case 43: case 44: case 45: case 46:
    case 47: case 48: case 50: case 51: case 53: case 54: case 55: case 56: case 58:
      return static_cast<uint8_t>(SiteCode(n));
    default:
      return 0;
  }
}

int PlaceSortWeight(std::string_view raceKey) {
  if (raceKey.size() < 2) return 0;
  static constexpr std::string_view kOrder = "5634897120";
  // Works from the second character alone: "5" at position 0 gives 10 - 1 = 9 and "0" at position
  // 9 gives 0. The string holds all ten digits, so 10 results only when that character is not a
  // digit.
  const size_t pos = kOrder.find(raceKey[1]);
  return pos == std::string_view::npos ? 10 : 10 - static_cast<int>(pos + 1);
}

}  // namespace zelq
