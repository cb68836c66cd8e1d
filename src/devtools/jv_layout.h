#pragma once
// The JV-Data record layouts as the test-data builder uses them: the declared
// tables of foundation/jv_layouts.h, with each kind's fields indexed by name
// for the builder's by-name writes. Positions are the 1-based positions of
// the published layouts.

#include <string>
#include <string_view>
#include <vector>

#include "foundation/jv_layout.h"

namespace zelq::devtools {

using JvFieldType = jv::FieldType;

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

}  // namespace zelq::devtools
