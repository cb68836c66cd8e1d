#pragma once
// The combination lines the bet entry dialog makes of the horses chosen on
// its selection grid, its bet type, buying method and multi options: one
// ticket per line ("030305" quinella 3-5; a multi code and its multi spec
// for one multi ticket "一括購入"), sorted, each once, with the number of
// combinations they hold.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zelq {

// What the generation reads of the grid. Rows 0-2 are the selection rows
// (columns 1-18 the horses, or the brackets 1-8 of bracket quinella with
// column 9 "ｿﾞﾛ"); `method` is the buying method of the bet type's list.
struct EntryGridChoice {
  int betType = 0;
  int method = 0;
  int runners = 0;
  std::array<std::array<uint8_t, 19>, 3> rows{};
  std::array<uint8_t, 19> scratched{};  // by horse 1-18
  bool setBuy = false;                  // "一括購入": one multi ticket
  bool multi = false;                   // "マルチ"
  bool multi12 = false;                 // first and second places in either order
  bool multi23 = false;                 // second and third places in either order
};

struct EntryLines {
  std::vector<std::string> lines;
  int count = 0;
};

// The lines of the choice by bet type x 100 + method. Outside bracket mode
// (bracket quinella of 9 or more runners) the cells of scratched horses are
// cleared first, in every row.
EntryLines GenerateTicketLines(EntryGridChoice& choice);

}  // namespace zelq
