#pragma once
// Text files from outside (bet files the user chooses or drops) as the
// program reads them: code page 932, like everything it keeps. An editor may
// have saved one as UTF-8, with or without a byte order mark. A text is read
// as UTF-8 when it is valid UTF-8 holding bytes above 0x7F and is not
// plausibly code page 932: it is no valid code page 932 text, or every
// character it holds as UTF-8 is one a Japanese text uses (kana, kanji,
// full-width forms, Japanese punctuation). Code page 932 text with kana or
// kanji is never valid UTF-8 (its lead bytes 0x81-0x9F begin no UTF-8
// character, its trail bytes below 0x80 continue none), so the rule takes
// no such file for UTF-8.

#include <string>
#include <string_view>

namespace zelq {

// Whether the bytes are to be read as UTF-8 (the rule above; after a byte
// order mark, any valid UTF-8 is).
bool ReadsAsUtf8(std::string_view bytes);

// The text in code page 932, without a leading byte order mark: UTF-8 text
// converted (a character with no code page 932 code becomes "?", and
// *replaced is set when given), other text as it is.
std::string InputTextToSjis(std::string_view bytes, bool* replaced = nullptr);

}  // namespace zelq
