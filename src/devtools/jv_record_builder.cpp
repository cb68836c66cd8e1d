/*
 * Fills a fixed-length record in place, starting from a copy of its kind's blank record. Named
 * writes go through Locate, which finds the field and checks the indexes, and then through Put,
 * which checks the value before it touches a byte. Loops can call Field once and pass the pointer
 * to SetAt, which skips the name lookup but not the range check. Problems end in Fail, which
 * stores a message and lets the chain go on, so later valid calls still write.
 */
#include "devtools/jv_record_builder.h"

#include <map>

#include "foundation/race_keys.h"
#include "foundation/record_fields.h"

namespace zelq::devtools {

namespace {

// The full-width blank of code page 932, two bytes long. The array also holds a terminating NUL,
// so uses must give the length 2 or pick single bytes.
constexpr char kWideBlank[] = "\x81\x40";

// The blank record of every layout, made once.
const std::string& BlankRecord(const JvLayout& l) {
  // Keyed by layout address, so FindJvLayout must return the same objects that AllJvLayouts lists;
  // otherwise at() throws. The static is initialised once, even with several threads.
  static const std::map<const JvLayout*, std::string> blanks = [] {
    std::map<const JvLayout*, std::string> m;
    for (const JvLayout* layout : AllJvLayouts()) {
      std::string& r = m[layout];
      r.assign(static_cast<size_t>(layout->length), ' ');
      for (const JvField& f : layout->fields) {
        if (f.type != JvFieldType::Wide) continue;
        for (int i = 0; i < f.count; ++i) {
          for (int j = 0; j < f.count2; ++j) {
            const int at = f.Offset(i, j);
            for (int k = 0; k + 1 < f.len; k += 2) r.replace(at + k, 2, kWideBlank, 2);
          }
        }
      }
      // The kind must have exactly two characters, or the record would change length and the CR LF
      // below would land elsewhere.
      r.replace(0, 2, layout->kind);
      r[r.size() - 2] = '\r';
      r[r.size() - 1] = '\n';
    }
    return m;
  }();
  return blanks.at(&l);
}

}  // namespace

JvRecordBuilder::JvRecordBuilder(std::string_view kind) : layout_(FindJvLayout(kind)) {
  if (layout_ == nullptr) {
    Fail("no layout for record kind '" + std::string(kind) + "'");
    return;
  }
  record_ = BlankRecord(*layout_);
}

JvRecordBuilder& JvRecordBuilder::Header(char dataKind, std::string_view makeDate) {
  // The view points at the parameter itself, which is enough because Set copies the byte before
  // this call returns.
  return Set("DataKubun", std::string_view(&dataKind, 1)).Set("MakeDate", makeDate);
}

JvRecordBuilder& JvRecordBuilder::SetRaceId(std::string_view raceId) {
  if (raceId.size() != 14 && raceId.size() != 16) {
    Fail("race id '" + std::string(raceId) + "' has neither 14 nor 16 characters");
    return *this;
  }
  Set("Year", PartOf(raceId, race_id::Year)).Set("MonthDay", PartOf(raceId, race_id::MonthDay));
  Set("JyoCD", PartOf(raceId, race_id::Place)).Set("Kaiji", PartOf(raceId, race_id::Kaiji));
  Set("Nichiji", PartOf(raceId, race_id::Nichiji));
  // A 14-character id leaves RaceNum as it was. With 16 characters, a kind without that field gets
  // an error here, after the other parts are written.
  if (raceId.size() == 16) Set("RaceNum", PartOf(raceId, race_id::RaceNum));
  return *this;
}

JvRecordBuilder& JvRecordBuilder::SetAt(std::string_view name, int i, int j, int64_t value) {
  if (const JvField* f = Locate(name, i, j)) Put(*f, i, j, value);
  return *this;
}

JvRecordBuilder& JvRecordBuilder::SetAt(std::string_view name, int i, int j,
                                        std::string_view text) {
  if (const JvField* f = Locate(name, i, j)) Put(*f, i, j, text);
  return *this;
}

const JvField* JvRecordBuilder::Field(std::string_view name) {
  const JvField* f = layout_ ? layout_->Find(name) : nullptr;
  if (f == nullptr) Fail("no field " + std::string(name));
  return f;
}

// The pointer should come from this builder's own Field, since its offsets are applied to this
// record.
JvRecordBuilder& JvRecordBuilder::SetAt(const JvField* field, int i, int64_t value) {
  if (field && InRange(*field, i, 0)) Put(*field, i, 0, value);
  return *this;
}

JvRecordBuilder& JvRecordBuilder::SetAt(const JvField* field, int i, std::string_view text) {
  if (field && InRange(*field, i, 0)) Put(*field, i, 0, text);
  return *this;
}

void JvRecordBuilder::Put(const JvField& f, int i, int j, int64_t value) {
  if (f.type != JvFieldType::Number) {
    Fail(f.name + " is a text field");
    return;
  }
  if (value < 0) {
    Fail(f.name + ": negative value " + std::to_string(value));
    return;
  }
  char digits[32];
  int n = 0;
  // Digits come out lowest first and are reversed below. The n == 0 test gives the value 0 one
  // digit, so 0 in a two-digit field becomes "00" and 3 becomes "03".
  for (int64_t v = value; n == 0 || v > 0; v /= 10) digits[n++] = static_cast<char>('0' + v % 10);
  if (n > f.len) {
    Fail(f.name + ": " + std::to_string(value) + " does not fit in " + std::to_string(f.len) +
         " digits");
    return;
  }
  char* out = record_.data() + f.Offset(i, j);
  const int pad = f.len - n;
  for (int k = 0; k < pad; ++k) out[k] = '0';
  for (int k = 0; k < n; ++k) out[pad + k] = digits[n - 1 - k];
}

// Works for number fields too, without checking for digits. The rest of the field is blanked, so a
// shorter text leaves nothing of a longer one, and an empty text clears the field.
void JvRecordBuilder::Put(const JvField& f, int i, int j, std::string_view text) {
  if (text.size() > static_cast<size_t>(f.len)) {
    Fail(f.name + ": text of " + std::to_string(text.size()) + " bytes is longer than the field's " +
         std::to_string(f.len));
    return;
  }
  StrToField(record_, f.Offset(i, j), f.len, text);
  char* out = record_.data() + f.Offset(i, j);
  size_t k = text.size();
  const size_t end = static_cast<size_t>(f.len);
  if (f.type == JvFieldType::Wide) {
    // Pads in whole pairs. After 5 bytes in a 36-byte field the pairs fill offsets 5-34, and the
    // last byte gets an ASCII blank below.
    for (; k + 1 < end; k += 2) {
      out[k] = kWideBlank[0];
      out[k + 1] = kWideBlank[1];
    }
  }
  for (; k < end; ++k) out[k] = ' ';
}

JvRecordBuilder& JvRecordBuilder::SetRaw(int pos, std::string_view bytes) {
  if (!layout_) return *this;
  // The test for pos < 1 must come first, because pos - 1 is converted to an unsigned size.
  if (pos < 1 || static_cast<size_t>(pos - 1) + bytes.size() > record_.size()) {
    Fail("raw bytes at " + std::to_string(pos) + " run past the record's end");
    return *this;
  }
  record_.replace(static_cast<size_t>(pos - 1), bytes.size(), bytes);
  return *this;
}

// Unlike the setters, a bad name or index records no error here. The view refers to the builder's
// record and must not outlive it.
std::string_view JvRecordBuilder::Get(std::string_view name, int i, int j) const {
  const JvField* f = layout_ ? layout_->Find(name) : nullptr;
  if (f == nullptr || i < 0 || i >= f->count || j < 0 || j >= f->count2) return {};
  return FieldView(record_, f->Offset(i, j), f->len);
}

const JvField* JvRecordBuilder::Locate(std::string_view name, int i, int j) {
  const JvField* f = Field(name);
  return f && InRange(*f, i, j) ? f : nullptr;
}

// Set asks for element (0, 0), so a field that doesn't repeat needs both counts to be 1.
bool JvRecordBuilder::InRange(const JvField& f, int i, int j) {
  if (i >= 0 && i < f.count && j >= 0 && j < f.count2) return true;
  Fail(f.name + ": element (" + std::to_string(i) + ", " + std::to_string(j) + ") is out of range");
  return false;
}

void JvRecordBuilder::Fail(std::string message) {
  if (error_.empty()) error_ = (layout_ ? layout_->kind + ": " : std::string()) + message;
}

}  // namespace zelq::devtools
