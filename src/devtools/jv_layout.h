#pragma once
// Field layouts of the JV-Data record kinds that the test-data builder writes.
//
// A JV-Data record is one line of fixed-width code page 932 text. Bytes 1-2
// hold the record kind ("RA", "SE", ...), byte 3 the data kind (for example "7"
// a final result, "0" a deletion) and bytes 4-11 the make date "yyyymmdd".
// Race records carry the race id at 12-27 (year 4, month and day 4,
// racecourse 2, meeting number 2, day of the meeting 2, race number 2); the
// masters carry their own key from byte 12. Every record ends with CR LF in
// its last two bytes, and its total length (CR LF included) is fixed per kind.
// Positions below are the 1-based byte positions of the published layouts.
//
// Field types:
// - number: ASCII digits, right-aligned and zero-padded ("05", "0570");
// - half: half-width or mixed text, left-aligned, padded with ASCII blanks;
// - wide: full-width text, left-aligned, padded with full-width blanks
//   (0x81 0x40), and a last ASCII blank when an odd byte remains.
// A repeated group is one field with a count and a step: element i starts at
// pos + i x step. A group inside a repeated block has a second count and step.
// Masters whose layout grew in the 4.9 format (UM, BR, HN, SK, HS, BT) are
// given in the older, shorter layout that the stored files use.

#include <string>
#include <string_view>
#include <vector>

namespace zelq::devtools {

enum class JvFieldType : char { Number, Half, Wide };

struct JvField {
  std::string name;
  int pos;   // 1-based byte position of the first element
  int len;   // bytes of one element
  JvFieldType type;
  int count = 1;   // elements of the outer repetition
  int step = 0;    // bytes between outer elements
  int count2 = 1;  // elements of the inner repetition
  int step2 = 0;   // bytes between inner elements

  // 0-based offset of element (i, j). REQUIRES: i < count, j < count2.
  int Offset(int i = 0, int j = 0) const { return pos - 1 + i * step + j * step2; }
};

struct JvLayout {
  std::string kind;  // two letters
  int length;        // bytes, CR LF included
  std::vector<JvField> fields;

  // The field of that name, or nullptr.
  const JvField* Find(std::string_view name) const;

  // Open-addressing hash of field indexes by name (-1 empty), filled once the
  // table is complete: fixtures and the generator look fields up by name
  // millions of times.
  std::vector<int> buckets;
  void BuildIndex();
};

// The layout of a record kind, or nullptr for a kind without a layout here.
const JvLayout* FindJvLayout(std::string_view kind);

// Every kind with a layout, in a fixed order.
const std::vector<const JvLayout*>& AllJvLayouts();

// Layout tables, one family per source file.
std::vector<JvLayout> RaceJvLayouts();    // RA SE HR H1 H6 O1 O2
std::vector<JvLayout> MasterJvLayouts();  // UM KS CH BN BR HN SK
std::vector<JvLayout> OtherJvLayouts();   // YS HS HY CS BT HC WF JG TK RC TM WH DM
std::vector<JvLayout> NoticeJvLayouts();  // WE AV JC TC CC

}  // namespace zelq::devtools
