#pragma once
// Kana folding and the key by which names are matched. Two names that differ
// only in width, ASCII letter case, blanks, small against large kana, or
// half-width marks against voiced characters ("ｶﾞ" / "ガ") give the same key.
// Hiragana and katakana are not folded together by the key;
// HiraganaToKatakana does that where a screen needs it.
//
// Small kana: "ァィゥェォッャュョヮヵヶ" become "アイウエオツヤユヨワカケ".
// A following "ﾞ" merges into "ウカキクケコサシスセソタチツテトハヒフヘホ"
// ("ウ" into "ヴ"), a following "ﾟ" into "ハヒフヘホ".

#include <string>
#include <string_view>

namespace zelq {

// Hiragana turned into katakana ("ゐ" "ゑ" "ゎ" into "ヰ" "ヱ" "ヮ").
std::string HiraganaToKatakana(std::string_view text);
// The large form of one small kana character; any other character unchanged.
std::string SmallKanaToLarge(std::string_view ch);

// Merge a following "ﾞ" / "ﾟ" into the last character of `out` (which must be
// a whole double-byte character of the bases above); false, and `out`
// unchanged, when it cannot be merged.
bool MergeDakuten(std::string& out);
bool MergeHandakuten(std::string& out);

// A width-free form for display and searching: half-width ASCII (typed
// half-width letters upper-cased, full-width letters keep their case),
// full-width katakana with marks merged, no blanks.
std::string NormalizeKanaText(std::string_view text);

// The matching key of a name, at most `limit` bytes: letters upper-cased and
// half-width, kana full-width, large and with marks merged, no blanks.
std::string MakeKanaMatchKey(std::string_view text, size_t limit);

}  // namespace zelq
