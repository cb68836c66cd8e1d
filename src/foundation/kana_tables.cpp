/*
 * Fills flat lookup tables from pairs of parallel strings, in which characters at the same
 * position correspond. On first use T() has Build run, which turns each string into code page 932
 * codes with Codes and stores the pairs through Set; an entry left at 0 means no counterpart.
 * MergeMarkAt then reads two of the finished tables to voice a character in place.
 */
#include "foundation/kana_tables.h"

#include <memory>
#include <string_view>
#include <vector>

#include "foundation/cp932.h"

namespace zelq::kana {
namespace {

// The tables, in the order of their entries. Full-width sides are written
// in UTF-8 here and converted to code page 932 once.
constexpr std::string_view kZenA = "　．，－＆＿＃＄％（）［］｛｝＜＞＝＋＊／￥！’”＠｜：；";
constexpr std::string_view kHanA = " .,-&_#$%()[]{}<>=+*/\\!'\"@|:;";
constexpr std::string_view kZenB =
    "　０１２３４５６７８９，．＋－＊／＝（）！”＃＄％＆￥＠；：［］？＜＞＿｜＾～";
constexpr std::string_view kHanB = " 0123456789,.+-*/=()!\"#$%&\\@;:[]?<>_|^~";
constexpr std::string_view kZenC = "ー";  // table C: table B and the long-vowel mark
// Keeps the order of the half-width bytes 0xA1 to 0xDF, because the position is the byte minus
// 0xA1: "カ" at position 21 belongs to 0xB6.
constexpr std::string_view kKana =
    "。「」、・ヲァィゥェォャュョッーアイウエオカキクケコサシスセソタチツテトナニヌネノ"
    "ハヒフヘホマミムメモヤユヨラリルレロワン゛゜";
constexpr std::string_view kVoiced = "ガギグゲゴザジズゼゾダヂヅデドバビブベボヴパピプペポ";
constexpr std::string_view kVoicedBase = "ｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄﾊﾋﾌﾍﾎｳﾊﾋﾌﾍﾎ";
constexpr size_t kDakutenCount = 21;  // the rest take "ﾟ"
constexpr std::string_view kDakutenBases = "ウカキクケコサシスセソタチツテトハヒフヘホ";
constexpr std::string_view kHandakutenBases = "ハヒフヘホ";
constexpr std::string_view kSmallKana = "ァィゥェォッャュョヮヵヶ";
constexpr std::string_view kLargeKana = "アイウエオツヤユヨワカケ";
constexpr std::string_view kHiragana =
    "あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゐゆゑよらりるれろわ"
    "をんぁぃぅぇぉゃゅょっゎがぎぐげござじずぜぞだぢづでどばびぶべぼぱぴぷぺぽ";
constexpr std::string_view kKatakana =
    "アイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤヰユヱヨラリルレロワ"
    "ヲンァィゥェォャュョッヮガギグゲゴザジズゼゾダヂヅデドバビブベボパピプペポ";
constexpr uint16_t kVu = 0x8394;  // "ヴ"

// The codes of a UTF-8 text's characters in code page 932.
std::vector<uint16_t> Codes(std::string_view utf8) {
  const std::string sjis = Utf8ToSjis(utf8);
  std::vector<uint16_t> codes;
  for (size_t i = 0; i < sjis.size();) {
    const auto lead = static_cast<unsigned char>(sjis[i]);
    if (SjisCharLen(sjis, i) == 2) {
      codes.push_back(Code(lead, static_cast<unsigned char>(sjis[i + 1])));
      i += 2;
    } else {
      // A one-byte character, such as the half-width kana of kVoicedBase, goes in as its bare
      // byte, below 0x100.
      codes.push_back(lead);
      ++i;
    }
  }
  return codes;
}

template <typename Array, typename Value>
void Set(Array& table, uint16_t code, Value v) {
  // A code outside rows 0x81 to 0x83 is dropped silently, so its later lookup gives 0.
  const int r = Row(code);
  if (r >= 0) table[static_cast<size_t>(r)] = static_cast<typename Array::value_type>(v);
}

std::unique_ptr<Tables> Build() {
  auto t = std::make_unique<Tables>();
  for (int d = 0; d < 10; ++d) Set(t->zenToAscii, 0x824F + d, '0' + d);
  for (int l = 0; l < 26; ++l) {
    Set(t->zenToAscii, 0x8260 + l, 'A' + l);
    Set(t->zenToAscii, 0x8281 + l, 'a' + l);
  }
  const auto zenA = Codes(kZenA);
  // Pairing stops at the shorter string; a character inserted on one side only would shift the
  // pairs after it without any error.
  for (size_t i = 0; i < zenA.size() && i < kHanA.size(); ++i) {
    Set(t->zenToAscii, zenA[i], kHanA[i]);
    t->asciiToZenA[static_cast<unsigned char>(kHanA[i])] = zenA[i];
  }
  const auto zenB = Codes(kZenB);
  for (size_t i = 0; i < zenB.size() && i < kHanB.size(); ++i) {
    t->asciiToZenB[static_cast<unsigned char>(kHanB[i])] = zenB[i];
    Set(t->zenToHalfC, zenB[i], kHanB[i]);
  }
  Set(t->zenToHalfC, Codes(kZenC)[0], 0xB0);  // "ｰ"
  const auto kana = Codes(kKana);
  for (size_t i = 0; i < kana.size() && i < t->hanKanaToZen.size(); ++i) {
    t->hanKanaToZen[i] = kana[i];
    Set(t->zenToHanKana, kana[i], 0xA1 + i);
  }
  const auto voiced = Codes(kVoiced);
  const auto voicedBase = Codes(kVoicedBase);
  for (size_t i = 0; i < voiced.size() && i < voicedBase.size(); ++i) {
    Set(t->voicedBase, voiced[i], voicedBase[i]);
    // Position 20, "ヴ", is the last to take "ﾞ"; from position 21, "パ", the mark is "ﾟ".
    Set(t->voicedMark, voiced[i], i < kDakutenCount ? kHanDakuten : kHanHandakuten);
  }
  // The voiced form follows its base directly: "カ" 0x834A, "ガ" 0x834B. "ウ" breaks the pattern and
  // gets 0x8346 ("ェ") here, so the next statement has to run afterwards to overwrite it.
  for (uint16_t base : Codes(kDakutenBases)) Set(t->withDakuten, base, base + 1);
  Set(t->withDakuten, Codes("ウ")[0], kVu);
  // The "ハ" row has three forms in sequence: "ハ" 0x836E, "バ" 0x836F, "パ" 0x8370, hence two steps.
  for (uint16_t base : Codes(kHandakutenBases)) Set(t->withHandakuten, base, base + 2);
  const auto small = Codes(kSmallKana);
  const auto large = Codes(kLargeKana);
  for (size_t i = 0; i < small.size() && i < large.size(); ++i) {
    Set(t->smallToLarge, small[i], large[i]);
  }
  const auto hira = Codes(kHiragana);
  const auto kata = Codes(kKatakana);
  for (size_t i = 0; i < hira.size() && i < kata.size(); ++i) Set(t->hiraToKata, hira[i], kata[i]);
  return t;
}

}  // namespace

const Tables& T() {
  // A local static is initialized once even when threads race for the first call; afterwards the
  // tables are only read.
  static const std::unique_ptr<Tables> tables = Build();
  return *tables;
}

bool MergeMarkAt(std::string& out, size_t last, bool semi) {
  const uint16_t code =
      Code(static_cast<unsigned char>(out[last]), static_cast<unsigned char>(out[last + 1]));
  const uint16_t merged = Lookup(semi ? T().withHandakuten : T().withDakuten, code);
  if (merged == 0) return false;
  // The trail byte is enough, since base and merged form share the lead byte 0x83, "ウ" (0x8345)
  // and "ヴ" (0x8394) included.
  out[last + 1] = static_cast<char>(merged & 0xFF);
  return true;
}

}  // namespace zelq::kana
