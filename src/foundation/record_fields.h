#pragma once
// Fixed-width record fields. The data service's records and the stored
// files built from them are code page 932 text with fields at fixed byte
// offsets (counted from 0) and lengths (in bytes). Field texts keep their
// blanks; nothing is trimmed unless a routine says so.
//
// A cut or a put never reaches outside the buffer it is given: a field that
// runs past the end of a short record is cut short (or empty), and a text
// longer than its field is cut at the field's end.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace zelq {

// The bytes [offset, offset + length) of `record`, clamped to the record:
// empty when length <= 0, offset < 0 or offset >= record.size(); shorter
// when the field runs past the end. The view points into `record`.
std::string_view FieldView(std::string_view record, int offset, int length);

// FieldView as an owned text.
inline std::string FieldToStr(std::string_view record, int offset, int length) {
  return std::string(FieldView(record, offset, length));
}

// StrToIntZ of the field text.
int32_t FieldToInt(std::string_view record, int offset, int length);

// 0 when the field holds only blanks (or nothing); else StrToFloatZ of the
// untrimmed field text, so a trailing blank makes it 0.
double FieldToFloat(std::string_view record, int offset, int length);

// Copies the bytes of `text` to the start of `field`; the bytes of the field
// beyond the text stay as they were. A text longer than the field is cut at
// the field's end.
void StrToField(std::span<char> field, std::string_view text);

// StrToField on the field [offset, offset + length) of `record`, clamped to
// the record's size like FieldView.
void StrToField(std::string& record, int offset, int length, std::string_view text);

// A field of one of the program's own fixed-width lines (a log or an import
// line): 0-based offset and length. Each format names its fields once.
struct TextPart {
  int at;
  int len;
  // Bytes [from, from + length) of the field, as a field of its own.
  constexpr TextPart Part(int from, int length) const { return {at + from, length}; }
  constexpr int End() const { return at + len; }
};
inline std::string_view FieldView(std::string_view line, TextPart p) {
  return FieldView(line, p.at, p.len);
}
inline int32_t FieldToInt(std::string_view line, TextPart p) { return FieldToInt(line, p.at, p.len); }

// Little-endian unsigned values of the first two or three bytes at `p`.
uint16_t GetUInt16(const void* p);
uint32_t GetUInt24(const void* p);
// Writes the low 16 or 24 bits of `value` to two or three bytes at `p`, least
// significant first.
void PutUInt16(uint32_t value, void* p);
void PutUInt24(uint32_t value, void* p);

}  // namespace zelq
