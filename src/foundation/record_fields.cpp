/*
 * Cuts, converts and overwrites fields at byte positions in fixed-width records, and packs small
 * integers into bytes. The reading routines go through FieldView for its clamping, except for
 * plain digit fields, which FieldToInt reads directly. Writing never changes a record's length.
 */
#include "foundation/record_fields.h"

#include <algorithm>
#include <cstring>

#include "foundation/number_parse.h"
#include "foundation/text_trim.h"

namespace zelq {

std::string_view FieldView(std::string_view record, int offset, int length) {
  // substr shortens a length that runs over but throws for an offset past the end, so the offset
  // is tested first.
  if (length <= 0 || offset < 0 || static_cast<size_t>(offset) >= record.size()) return {};
  return record.substr(static_cast<size_t>(offset), static_cast<size_t>(length));
}

int32_t FieldToInt(std::string_view record, int offset, int length) {
  // Most fields read so are a few digits inside the record (a season's
  // registration reads over a million): those are read here, without the
  // grammar. Nine digits always fit the 32-bit range.
  if (offset >= 0 && length > 0 && length <= 9 &&
      static_cast<size_t>(offset) + static_cast<size_t>(length) <= record.size()) {
    const char* p = record.data() + offset;
    int32_t value = 0;
    int i = 0;
    for (; i < length; ++i) {
      // The unsigned cast lets one comparison reject both sides: a blank, 32 - 48 = -16, wraps to
      // 240.
      const auto digit = static_cast<unsigned char>(p[i] - '0');
      if (digit > 9) break;
      value = value * 10 + digit;
    }
    // A field with any other character leaves the loop early; its partial value is dropped and
    // StrToIntZ reads the field from the start.
    if (i == length) return value;
  }
  return StrToIntZ(FieldView(record, offset, length));
}

double FieldToFloat(std::string_view record, int offset, int length) {
  const std::string_view field = FieldView(record, offset, length);
  return TrimView(field).empty() ? 0.0 : StrToFloatZ(field);
}

void StrToField(std::span<char> field, std::string_view text) {
  const size_t n = std::min(field.size(), text.size());
  // Skips memcpy for an empty text, whose data pointer may be null.
  if (n > 0) std::memcpy(field.data(), text.data(), n);
}

void StrToField(std::string& record, int offset, int length, std::string_view text) {
  if (length <= 0 || offset < 0 || static_cast<size_t>(offset) >= record.size()) return;
  // With a 10-byte record, offset 8 and length 4, only 2 bytes are written.
  const size_t room = std::min(static_cast<size_t>(length), record.size() - offset);
  StrToField(std::span<char>(record.data() + offset, room), text);
}

uint16_t GetUInt16(const void* p) {
  const auto* b = static_cast<const unsigned char*>(p);
  // Reading byte by byte works at unaligned addresses and on any host byte order: 34 12 in hex
  // gives 0x1234.
  return static_cast<uint16_t>(b[0] | (b[1] << 8));
}

uint32_t GetUInt24(const void* p) {
  const auto* b = static_cast<const unsigned char*>(p);
  return static_cast<uint32_t>(b[0]) | (static_cast<uint32_t>(b[1]) << 8) |
         (static_cast<uint32_t>(b[2]) << 16);
}

void PutUInt16(uint32_t value, void* p) {
  auto* b = static_cast<unsigned char*>(p);
  b[0] = static_cast<unsigned char>(value & 0xFF);
  b[1] = static_cast<unsigned char>((value >> 8) & 0xFF);
}

void PutUInt24(uint32_t value, void* p) {
  auto* b = static_cast<unsigned char*>(p);
  // Bits above 24 are dropped: 0x01ABCDEF is stored as EF CD AB. The caller must provide three
  // writable bytes.
  b[0] = static_cast<unsigned char>(value & 0xFF);
  b[1] = static_cast<unsigned char>((value >> 8) & 0xFF);
  b[2] = static_cast<unsigned char>((value >> 16) & 0xFF);
}

}  // namespace zelq
