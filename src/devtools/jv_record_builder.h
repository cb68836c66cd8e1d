#pragma once
// Builds one JV-Data record by field name, for test fixtures and generated
// data. The record always has its kind's exact length and ends with CR LF;
// field positions come from the layout tables of jv_layout.h.
//
//   JvRecordBuilder b("SE");
//   b.Header('7', "20240108").SetRaceId("2024010606010111")
//       .Set("Umaban", 3).Set("Bamei", SJ(u8"ゼルクアロー"));
//   ASSERT_TRUE(b.ok()) << b.error();
//
// A mistake (unknown field, index out of range, a value that does not fit)
// writes nothing and keeps the first error, so that a chain of calls can be
// checked once at the end.

#include <cstdint>
#include <string>
#include <string_view>

#include "devtools/jv_layout.h"

namespace zelq::devtools {

class JvRecordBuilder {
 public:
  // A blank record of `kind`: wide text fields hold full-width blanks, every
  // other byte an ASCII blank, bytes 1-2 the kind and the last two CR LF. An
  // unknown kind gives an empty record and a failed builder.
  explicit JvRecordBuilder(std::string_view kind);

  // Data kind (byte 3) and make date "yyyymmdd" (bytes 4-11).
  JvRecordBuilder& Header(char dataKind, std::string_view makeDate);
  // Year, month-day, racecourse, meeting, day and (for 16 characters) race
  // number from a race id of 14 or 16 characters.
  JvRecordBuilder& SetRaceId(std::string_view raceId);

  // A number field, zero-padded to its width. REQUIRES: 0 <= value.
  JvRecordBuilder& Set(std::string_view name, int64_t value) { return SetAt(name, 0, 0, value); }
  // Code page 932 text, left-aligned and padded with the field's blank.
  JvRecordBuilder& Set(std::string_view name, std::string_view text) {
    return SetAt(name, 0, 0, text);
  }
  // Element i (and j) of a repeated field.
  JvRecordBuilder& SetAt(std::string_view name, int i, int64_t value) {
    return SetAt(name, i, 0, value);
  }
  JvRecordBuilder& SetAt(std::string_view name, int i, std::string_view text) {
    return SetAt(name, i, 0, text);
  }
  JvRecordBuilder& SetAt(std::string_view name, int i, int j, int64_t value);
  JvRecordBuilder& SetAt(std::string_view name, int i, int j, std::string_view text);

  // A field looked up once, for loops over large repeated groups; nullptr
  // (and an error) for an unknown name. The SetAt overloads below take it and
  // do nothing for nullptr.
  const JvField* Field(std::string_view name);
  JvRecordBuilder& SetAt(const JvField* field, int i, int64_t value);
  JvRecordBuilder& SetAt(const JvField* field, int i, std::string_view text);

  // Bytes written as they are at a 1-based position (damaged records, reserved
  // bytes). The record's length never changes.
  JvRecordBuilder& SetRaw(int pos, std::string_view bytes);

  // The bytes of a field element; empty for an unknown field or index.
  std::string_view Get(std::string_view name, int i = 0, int j = 0) const;

  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }
  const std::string& record() const { return record_; }
  // The record, leaving the builder empty.
  std::string Take() { return std::move(record_); }
  const JvLayout* layout() const { return layout_; }

 private:
  // The field element's place, or nullptr after recording an error.
  const JvField* Locate(std::string_view name, int i, int j);
  bool InRange(const JvField& f, int i, int j);
  void Put(const JvField& f, int i, int j, int64_t value);
  void Put(const JvField& f, int i, int j, std::string_view text);
  void Fail(std::string message);

  const JvLayout* layout_;
  std::string record_;
  std::string error_;
};

}  // namespace zelq::devtools
