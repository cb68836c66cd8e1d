#pragma once
// Declared layouts of the JV-Data record kinds, and typed views that read a
// record's fields by name.
//
// A JV-Data record is one line of fixed-width code page 932 text. Bytes 1-2
// hold the record kind ("RA", "SE", ...), byte 3 the data kind and bytes 4-11
// the make date. Every record ends with CR LF in its last two bytes, and its
// total length (CR LF included) is fixed per kind. Positions in the tables
// are the 1-based byte positions of the published layouts.
//
// Each kind has one table (`RaKind::kFields`, in foundation/jv_layouts_*.h)
// and one handle per field (`jv::Ra::Kyori`), taken from the table by name
// when the program is compiled: a handle is a constant offset and length, so
// a read through it costs what a read by number costs, and a handle of one
// kind does not compile against a view of another.
//
//   jv::RaView ra(bytes);
//   const int kyori = ra.Int(jv::Ra::Kyori);
//   const std::string_view lap = ra.Text(jv::Ra::LapTime, i);  // element i
//
// Field types:
// - number: ASCII digits, right-aligned and zero-padded ("05", "0570");
// - half: half-width or mixed text, left-aligned, padded with ASCII blanks;
// - wide: full-width text, left-aligned, padded with full-width blanks.
// A repeated group is one field with a count and a step: element i starts at
// pos + i x step. A group inside a repeated block has a second count and step.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/record_fields.h"

namespace zelq::jv {

enum class FieldType : char { Number, Half, Wide };

// Shorthands of the tables.
namespace field_types {
inline constexpr FieldType N = FieldType::Number;
inline constexpr FieldType H = FieldType::Half;
inline constexpr FieldType W = FieldType::Wide;
}  // namespace field_types

// One field of a table: the published name, 1-based position of the first
// element, bytes of one element, and the repetitions.
struct FieldInfo {
  std::string_view name;
  int pos;
  int len;
  FieldType type;
  int count = 1;   // elements of the outer repetition
  int step = 0;    // bytes between outer elements
  int count2 = 1;  // elements of the inner repetition
  int step2 = 0;   // bytes between inner elements

  // 0-based offset of element (i, j).
  constexpr int Offset(int i = 0, int j = 0) const { return pos - 1 + i * step + j * step2; }
  // 0-based offset just past the last byte of the last element.
  constexpr int End() const { return Offset(count - 1, count2 - 1) + len; }
};

// A field handle of one record kind.
template <class Kind>
struct Field : FieldInfo {
  // The bytes [from, from + length) of each element, as a field of its own:
  // for a value that a reader takes from part of a published field.
  constexpr Field Part(int from, int length) const {
    Field f = *this;
    f.pos += from;
    f.len = length;
    return f;
  }
};

// The handle of the field `name` of Kind's table; a name not in the table
// does not compile.
template <class Kind>
consteval Field<Kind> FieldOf(std::string_view name) {
  for (const FieldInfo& f : Kind::kFields) {
    if (f.name == name) return Field<Kind>{f};
  }
  throw "no such field in the record layout";
}

// A record of one kind, read through its handles. The view points into the
// bytes it is given; a field that runs past the end of a short record reads
// short or empty (as FieldView).
template <class Kind>
class RecordView {
 public:
  constexpr RecordView() = default;
  constexpr explicit RecordView(std::string_view bytes) : bytes_(bytes) {}

  std::string_view bytes() const { return bytes_; }

  // The field text of element (i, j), blanks kept.
  std::string_view Text(const Field<Kind>& f, int i = 0, int j = 0) const {
    return FieldView(bytes_, f.Offset(i, j), f.len);
  }
  std::string_view operator[](const Field<Kind>& f) const { return Text(f); }
  // StrToIntZ of the field text.
  int32_t Int(const Field<Kind>& f, int i = 0, int j = 0) const {
    return FieldToInt(bytes_, f.Offset(i, j), f.len);
  }
  // FieldToFloat of the field text.
  double Float(const Field<Kind>& f, int i = 0, int j = 0) const {
    return FieldToFloat(bytes_, f.Offset(i, j), f.len);
  }
  // The bytes from the start of `first` to the end of `last` (element 0 of
  // each): adjacent fields read as one text, such as the race id.
  std::string_view Span(const Field<Kind>& first, const Field<Kind>& last) const {
    return FieldView(bytes_, first.Offset(), last.Offset() + last.len - first.Offset());
  }
  // The first byte of the field, or a blank when the record ends before it.
  char Char(const Field<Kind>& f, int i = 0, int j = 0) const {
    const std::string_view t = Text(f, i, j);
    return t.empty() ? ' ' : t[0];
  }

 private:
  std::string_view bytes_;
};

// Writes `text` into element (i, j) of a record of Kind (StrToField: cut at
// the field's end, the rest of the field kept).
template <class Kind>
void PutField(std::string& record, const Field<Kind>& f, std::string_view text, int i = 0,
              int j = 0) {
  StrToField(record, f.Offset(i, j), f.len, text);
}

// The head every kind shares: its kind, data kind and make date. For code
// that looks at a record before it knows the kind, or for any kind at all.
struct HeadKind {
  static constexpr std::string_view kKind = "";
  static constexpr int kLength = 11;
  static constexpr FieldInfo kFields[] = {
      {"RecordSpec", 1, 2, FieldType::Half},
      {"DataKubun", 3, 1, FieldType::Half},
      {"MakeDate", 4, 8, FieldType::Number},
  };
};
namespace Head {
inline constexpr auto RecordSpec = FieldOf<HeadKind>("RecordSpec");
inline constexpr auto DataKubun = FieldOf<HeadKind>("DataKubun");
inline constexpr auto MakeDate = FieldOf<HeadKind>("MakeDate");
}  // namespace Head
using HeadView = RecordView<HeadKind>;

// The record kind ("RA"), short when the record is.
inline std::string_view RecordSpecOf(std::string_view record) { return HeadView(record).Text(Head::RecordSpec); }
// The data kind byte, or `none` when the record ends before it.
inline char DataKubunOf(std::string_view record, char none = ' ') {
  const std::string_view t = HeadView(record).Text(Head::DataKubun);
  return t.empty() ? none : t[0];
}

// A kind's table, without its type: for the checks and the test-data builder.
struct KindInfo {
  std::string_view kind;
  int length;
  std::span<const FieldInfo> fields;
};

template <class Kind>
constexpr KindInfo InfoOf() {
  return {Kind::kKind, Kind::kLength, Kind::kFields};
}

// Every kind with a table, in a fixed order (foundation/jv_layouts.cpp).
std::span<const KindInfo> AllKinds();

// The table of a kind ("RA"), or nullptr.
const KindInfo* FindKind(std::string_view kind);

}  // namespace zelq::jv
