/*
 * Builds the made-up names of a generated season from small fixed tables, turning UTF-8 pieces
 * into code page 932 as each name is put together. Horse names are strung from random syllables
 * and checked against a shared set of names already given out, while people come from a shuffled
 * list of family and given name pairs that is walked in order. Companies step through their tables
 * by a counter; breeders, race names, silks and places are plain random picks that may repeat. All
 * draws come from the caller's generator, so the order of calls, and of draws within a call,
 * decides every later name.
 */
#include "devtools/season_names.h"

#include <array>
#include <cctype>

#include "foundation/cp932.h"
#include "foundation/small_utils.h"

namespace zelq::devtools {

namespace {

// Name pieces as (full-width, half-width kana, ASCII); UTF-8 here, converted
// to code page 932 once.
struct Piece {
  const char* wide;
  const char* half;
  const char* eng;
};

// Voiced syllables take two half-width characters, the base and its mark, so `half` can be longer
// than `wide` for the same name.
constexpr Piece kSyllables[] = {
    {"ア", "ｱ", "A"},    {"イ", "ｲ", "I"},    {"ウ", "ｳ", "U"},    {"エ", "ｴ", "E"},
    {"オ", "ｵ", "O"},    {"カ", "ｶ", "KA"},   {"キ", "ｷ", "KI"},   {"ク", "ｸ", "KU"},
    {"ケ", "ｹ", "KE"},   {"コ", "ｺ", "KO"},   {"サ", "ｻ", "SA"},   {"シ", "ｼ", "SHI"},
    {"ス", "ｽ", "SU"},   {"セ", "ｾ", "SE"},   {"ソ", "ｿ", "SO"},   {"タ", "ﾀ", "TA"},
    {"チ", "ﾁ", "CHI"},  {"ツ", "ﾂ", "TSU"},  {"テ", "ﾃ", "TE"},   {"ト", "ﾄ", "TO"},
    {"ナ", "ﾅ", "NA"},   {"ニ", "ﾆ", "NI"},   {"ノ", "ﾉ", "NO"},   {"ハ", "ﾊ", "HA"},
    {"ヒ", "ﾋ", "HI"},   {"フ", "ﾌ", "FU"},   {"ホ", "ﾎ", "HO"},   {"マ", "ﾏ", "MA"},
    {"ミ", "ﾐ", "MI"},   {"ム", "ﾑ", "MU"},   {"メ", "ﾒ", "ME"},   {"モ", "ﾓ", "MO"},
    {"ヤ", "ﾔ", "YA"},   {"ユ", "ﾕ", "YU"},   {"ヨ", "ﾖ", "YO"},   {"ラ", "ﾗ", "RA"},
    {"リ", "ﾘ", "RI"},   {"ル", "ﾙ", "RU"},   {"レ", "ﾚ", "RE"},   {"ロ", "ﾛ", "RO"},
    {"ワ", "ﾜ", "WA"},   {"ガ", "ｶﾞ", "GA"},  {"ギ", "ｷﾞ", "GI"},  {"ゴ", "ｺﾞ", "GO"},
    {"ザ", "ｻﾞ", "ZA"},  {"ダ", "ﾀﾞ", "DA"},  {"ド", "ﾄﾞ", "DO"},  {"バ", "ﾊﾞ", "BA"},
    {"ブ", "ﾌﾞ", "BU"},  {"ベ", "ﾍﾞ", "BE"},  {"ボ", "ﾎﾞ", "BO"},  {"パ", "ﾊﾟ", "PA"},
};
// Syllables that never begin a name.
constexpr Piece kTails[] = {{"ン", "ﾝ", "N"}, {"ー", "ｰ", ""}};

// 30 family names here and 30 given names below make the 900 distinct people; adding or removing a
// row in either table changes that limit.
constexpr Piece kFamilies[] = {
    {"佐藤", "ｻﾄｳ", "Sato"},         {"鈴木", "ｽｽﾞｷ", "Suzuki"},      {"高橋", "ﾀｶﾊｼ", "Takahashi"},
    {"田中", "ﾀﾅｶ", "Tanaka"},       {"伊藤", "ｲﾄｳ", "Ito"},          {"渡辺", "ﾜﾀﾅﾍﾞ", "Watanabe"},
    {"山本", "ﾔﾏﾓﾄ", "Yamamoto"},    {"中村", "ﾅｶﾑﾗ", "Nakamura"},    {"小林", "ｺﾊﾞﾔｼ", "Kobayashi"},
    {"加藤", "ｶﾄｳ", "Kato"},         {"吉田", "ﾖｼﾀﾞ", "Yoshida"},     {"山田", "ﾔﾏﾀﾞ", "Yamada"},
    {"佐々木", "ｻｻｷ", "Sasaki"},     {"山口", "ﾔﾏｸﾞﾁ", "Yamaguchi"},  {"松本", "ﾏﾂﾓﾄ", "Matsumoto"},
    {"井上", "ｲﾉｳｴ", "Inoue"},       {"木村", "ｷﾑﾗ", "Kimura"},       {"林", "ﾊﾔｼ", "Hayashi"},
    {"斎藤", "ｻｲﾄｳ", "Saito"},       {"清水", "ｼﾐｽﾞ", "Shimizu"},     {"山崎", "ﾔﾏｻﾞｷ", "Yamazaki"},
    {"森", "ﾓﾘ", "Mori"},            {"池田", "ｲｹﾀﾞ", "Ikeda"},       {"橋本", "ﾊｼﾓﾄ", "Hashimoto"},
    {"阿部", "ｱﾍﾞ", "Abe"},          {"石川", "ｲｼｶﾜ", "Ishikawa"},    {"前田", "ﾏｴﾀﾞ", "Maeda"},
    {"藤田", "ﾌｼﾞﾀ", "Fujita"},      {"小川", "ｵｶﾞﾜ", "Ogawa"},       {"岡田", "ｵｶﾀﾞ", "Okada"},
};

constexpr Piece kGivens[] = {
    {"太郎", "ﾀﾛｳ", "Taro"},       {"健一", "ｹﾝｲﾁ", "Kenichi"},   {"大輔", "ﾀﾞｲｽｹ", "Daisuke"},
    {"翔太", "ｼｮｳﾀ", "Shota"},     {"拓也", "ﾀｸﾔ", "Takuya"},     {"誠", "ﾏｺﾄ", "Makoto"},
    {"隆", "ﾀｶｼ", "Takashi"},      {"浩", "ﾋﾛｼ", "Hiroshi"},      {"亮", "ﾘｮｳ", "Ryo"},
    {"優", "ﾕｳ", "Yu"},            {"和也", "ｶｽﾞﾔ", "Kazuya"},    {"直樹", "ﾅｵｷ", "Naoki"},
    {"健太", "ｹﾝﾀ", "Kenta"},      {"勇気", "ﾕｳｷ", "Yuki"},       {"達也", "ﾀﾂﾔ", "Tatsuya"},
    {"雄一", "ﾕｳｲﾁ", "Yuichi"},    {"光", "ﾋｶﾙ", "Hikaru"},       {"学", "ﾏﾅﾌﾞ", "Manabu"},
    {"修", "ｵｻﾑ", "Osamu"},        {"剛", "ﾂﾖｼ", "Tsuyoshi"},     {"聡", "ｻﾄｼ", "Satoshi"},
    {"洋平", "ﾖｳﾍｲ", "Yohei"},     {"俊介", "ｼｭﾝｽｹ", "Shunsuke"}, {"美咲", "ﾐｻｷ", "Misaki"},
    {"彩", "ｱﾔ", "Aya"},           {"恵", "ﾒｸﾞﾐ", "Megumi"},      {"一郎", "ｲﾁﾛｳ", "Ichiro"},
    {"正人", "ﾏｻﾄ", "Masato"},     {"秀樹", "ﾋﾃﾞｷ", "Hideki"},    {"陽介", "ﾖｳｽｹ", "Yosuke"},
};

// 12 words and the 3 suffixes below give Owner 36 distinct company names before they start over.
constexpr Piece kCompanyWords[] = {
    {"サンライズ", "ｻﾝﾗｲｽﾞ", "Sunrise"}, {"ミッドナイト", "ﾐｯﾄﾞﾅｲﾄ", "Midnight"},
    {"ブルースカイ", "ﾌﾞﾙｰｽｶｲ", "Blue Sky"}, {"グリーンヒル", "ｸﾞﾘｰﾝﾋﾙ", "Green Hill"},
    {"シルバー", "ｼﾙﾊﾞｰ", "Silver"},     {"ゴールド", "ｺﾞｰﾙﾄﾞ", "Gold"},
    {"スター", "ｽﾀｰ", "Star"},           {"レイク", "ﾚｲｸ", "Lake"},
    {"リバー", "ﾘﾊﾞｰ", "River"},         {"ノース", "ﾉｰｽ", "North"},
    {"ウエスト", "ｳｴｽﾄ", "West"},        {"オーシャン", "ｵｰｼｬﾝ", "Ocean"},
};
constexpr Piece kCompanySuffixes[] = {
    {"ホールディングス", "ﾎｰﾙﾃﾞｨﾝｸﾞｽ", "Holdings"},
    {"レーシング", "ﾚｰｼﾝｸﾞ", "Racing"},
    {"商事", "ｼｮｳｼﾞ", "Shoji"},
};
constexpr Piece kBreederSuffixes[] = {
    {"牧場", "ﾎﾞｸｼﾞｮｳ", "Bokujo"}, {"ファーム", "ﾌｧｰﾑ", "Farm"}, {"スタッド", "ｽﾀｯﾄﾞ", "Stud"},
};

// Race joins only the first and last columns, so the half-width column is left blank in the race
// tables.
constexpr Piece kRaceWords[] = {
    {"若葉", "", "Wakaba"},   {"白梅", "", "Hakubai"},  {"早春", "", "Soshun"},
    {"春風", "", "Harukaze"}, {"青葉", "", "Aoba"},     {"紫苑", "", "Shion"},
    {"銀河", "", "Ginga"},    {"紅葉", "", "Momiji"},   {"初雪", "", "Hatsuyuki"},
    {"睦月", "", "Mutsuki"},  {"如月", "", "Kisaragi"}, {"弥生", "", "Yayoi"},
    {"卯月", "", "Uzuki"},    {"皐月", "", "Satsuki"},  {"水無月", "", "Minazuki"},
    {"文月", "", "Fumizuki"}, {"葉月", "", "Hazuki"},   {"長月", "", "Nagatsuki"},
    {"神無月", "", "Kannazuki"}, {"霜月", "", "Shimotsuki"}, {"師走", "", "Shiwasu"},
    {"朝日", "", "Asahi"},    {"夕月", "", "Yuzuki"},   {"北斗", "", "Hokuto"},
};
constexpr Piece kRaceSuffixes[] = {
    {"特別", "", "Tokubetsu"}, {"ステークス", "", "Stakes"}, {"賞", "", "Sho"},
    {"カップ", "", "Cup"},
};
constexpr Piece kGradedSuffixes[] = {
    {"記念", "", "Kinen"}, {"ステークス", "", "Stakes"}, {"カップ", "", "Cup"}, {"杯", "", "Hai"},
};

constexpr const char* kColours[] = {"黒", "白", "赤", "青", "黄", "緑", "紫", "桃", "水色", "橙", "茶", "灰"};
constexpr const char* kPatterns[] = {"袖", "襷", "縦縞", "一本輪", "星散", "山形一本輪", "元袖", "菱山形", "蛇目", "縦縞袖"};
constexpr const char* kBirthplaces[] = {"新ひだか町", "日高町", "浦河町", "安平町", "新冠町",
                                        "むかわ町", "様似町", "平取町", "千歳市", "えりも町"};
// Hokkaido fills four of the ten rows, so an even pick over the rows yields it four times in ten.
constexpr const char* kPrefectures[] = {"北海道", "北海道", "北海道", "北海道", "青森県",
                                        "岩手県", "千葉県", "茨城県", "宮崎県", "鹿児島県"};

std::string S(const char* utf8) { return Utf8ToSjis(utf8); }

template <size_t N>
const Piece& PickPiece(SeasonRandom& rng, const Piece (&table)[N]) {
  // N is deduced from the table itself, so a table can grow without touching the callers. The
  // result refers to the static table and stays valid for the whole run.
  return table[rng.Below(static_cast<int>(N))];
}

// "Sato" -> ASCII upper case, for foreign-looking names.
std::string Upper(std::string s) {
  // The cast to unsigned char matters: toupper is undefined for negative values other than EOF,
  // which a plain char above 127 can be.
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// Lengths are bytes, and half-width kana take one byte each in code page 932. A text longer than n
// is cut, not kept whole.
std::string PadTo(std::string s, size_t n) {
  s.resize(n, ' ');
  return s;
}

}  // namespace

// Lists every family and given name pair once and shuffles them, so Person can hand them out
// without a check for repeats. The shuffle already draws from the caller's generator.
NameMaker::NameMaker(SeasonRandom& rng) : rng_(rng) {
  for (int f = 0; f < static_cast<int>(std::size(kFamilies)); ++f) {
    for (int g = 0; g < static_cast<int>(std::size(kGivens)); ++g) people_.emplace_back(f, g);
  }
  rng_.Shuffle(people_);
}

KanaName NameMaker::Syllables(int count, bool wideAscii) {
  for (int tries = 1;; ++tries) {
    // Every fourth try adds a syllable, up to 7. A start at 2 syllables has 52 x 52 = 2704
    // possible names; after three clashes the fourth try uses 3, so the loop does not hang on a
    // used-up length.
    if (tries % 4 == 0 && count < 7) ++count;  // the short names run out first
    KanaName n;
    std::string wideUtf8, halfUtf8;
    for (int i = 0; i < count; ++i) {
      // The first and last positions are barred from the tail table, so a two-syllable name has no
      // tail. The position tests come first, so no chance is drawn for those two places.
      const bool tail = i > 0 && i + 1 < count && rng_.Chance(12);
      const Piece& p = tail ? PickPiece(rng_, kTails) : PickPiece(rng_, kSyllables);
      wideUtf8 += p.wide;
      halfUtf8 += p.half;
      n.eng += p.eng;
    }
    // The key is the UTF-8 katakana spelling, for foreign names as well, and both kinds of horse
    // share the set. A clash throws the whole try away, but its random draws stay spent.
    if (!taken_.insert(wideUtf8).second) continue;
    // Pieces are upper case, so SHI, N, KA becomes Shinka. Taking begin() + 1 needs a non-empty
    // text, which holds because the first piece comes from kSyllables, where each entry has
    // letters.
    n.eng = Upper(n.eng.substr(0, 1)) + std::string(n.eng.begin() + 1, n.eng.end());
    for (size_t i = 1; i < n.eng.size(); ++i) {
      n.eng[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(n.eng[i])));
    }
    n.wide = wideAscii ? Upper(n.eng) : S(wideUtf8.c_str());
    n.half = S(halfUtf8.c_str());
    return n;
  }
}

KanaName NameMaker::Horse() { return Syllables(rng_.Range(2, 6), false); }

KanaName NameMaker::ForeignHorse() { return Syllables(rng_.Range(2, 4), true); }

PersonName NameMaker::Person() {
  // The index wraps after 900, so the 901st person repeats the first. Owner takes its people from
  // here too and uses up the same list.
  const auto [f, g] = people_[nextPerson_++ % people_.size()];
  const Piece& fam = kFamilies[f];
  const Piece& giv = kGivens[g];
  PersonName n;
  n.full = S(fam.wide) + S("　") + S(giv.wide);
  // Both halves are padded to exactly 15 bytes; Owner relies on this when it splits the text at
  // byte 15.
  n.kana = PadTo(S(fam.half), 15) + PadTo(S(giv.half), 15);
  const std::string brief = S(fam.wide) + S(giv.wide);
  // Eight bytes hold four full-width characters: 佐々木 with 健太 is five, so the last one is dropped.
  n.brief = LeftBytes(brief, 8);
  n.eng = std::string(fam.eng) + " " + giv.eng;
  return n;
}

Holder NameMaker::Owner() {
  Holder h;
  if (rng_.Chance(70)) {
    const PersonName p = Person();
    h.nameCo = h.name = p.full;
    // For an all-blank text find_last_not_of returns npos, and npos + 1 wraps to 0, which gives an
    // empty result.
    auto trimmed = [](std::string s) { return s.substr(0, s.find_last_not_of(' ') + 1); };
    h.kana = trimmed(p.kana.substr(0, 15)) + " " + trimmed(p.kana.substr(15));
    h.eng = p.eng;
    return h;
  }
  // The word changes with each company and the suffix after every 12: i = 13 gives word 1 and
  // suffix 1, Midnight Racing, and i = 36 is back at Sunrise Holdings.
  const int i = nextCompany_++;
  const Piece& w = kCompanyWords[i % std::size(kCompanyWords)];
  const Piece& s = kCompanySuffixes[(i / std::size(kCompanyWords)) % std::size(kCompanySuffixes)];
  h.name = S(w.wide) + S(s.wide);
  h.nameCo = S("（株）") + h.name;
  h.kana = S(w.half) + S(s.half);
  h.eng = std::string(w.eng) + " " + s.eng;
  return h;
}

Holder NameMaker::Breeder() {
  Holder h;
  // The suffix is drawn before the base name; swapping the two lines would change the names made
  // from the same generator state.
  const Piece& s = PickPiece(rng_, kBreederSuffixes);
  const Piece& base = rng_.Chance(50) ? PickPiece(rng_, kFamilies) : PickPiece(rng_, kCompanyWords);
  h.name = S(base.wide) + S(s.wide);
  h.nameCo = S("（有）") + h.name;
  h.kana = S(base.half) + S(s.half);
  h.eng = std::string(base.eng) + " " + s.eng;
  return h;
}

RaceName NameMaker::Race(bool graded) {
  const Piece& w = PickPiece(rng_, kRaceWords);
  const Piece& s = graded ? PickPiece(rng_, kGradedSuffixes) : PickPiece(rng_, kRaceSuffixes);
  return {S(w.wide) + S(s.wide), std::string(w.eng) + " " + s.eng};
}

std::string NameMaker::Silks() {
  // Each draw has its own statement because the operands of + have no fixed order of evaluation;
  // drawn inside the return, the sequence could differ between compilers. The two colours may be
  // the same.
  const char* a = kColours[rng_.Below(static_cast<int>(std::size(kColours)))];
  const char* b = kColours[rng_.Below(static_cast<int>(std::size(kColours)))];
  const char* pattern = kPatterns[rng_.Below(static_cast<int>(std::size(kPatterns)))];
  return S(a) + S("，") + S(b) + S(pattern);
}

std::string NameMaker::Birthplace() {
  return S(kBirthplaces[rng_.Below(static_cast<int>(std::size(kBirthplaces)))]);
}

std::string NameMaker::Prefecture() {
  return S(kPrefectures[rng_.Below(static_cast<int>(std::size(kPrefectures)))]);
}

}  // namespace zelq::devtools
