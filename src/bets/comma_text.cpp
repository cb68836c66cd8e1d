/*
 * Joins strings into one comma text, quoting an item only when it holds a character that would
 * blur where it ends.
 */
#include "bets/comma_text.h"

namespace zelq {
namespace {

bool CommaItemNeedsQuotes(std::string_view item) {
  for (char c : item) {
    // The cast keeps lead bytes of Japanese text, negative where char is signed, from passing as
    // control characters.
    if (static_cast<unsigned char>(c) <= 0x20 || c == '"' || c == ',') return true;
  }
  return false;
}

}  // namespace

void AppendCommaItem(std::string* line, std::string_view item, bool first) {
  if (!first) line->push_back(',');
  if (!CommaItemNeedsQuotes(item)) {
    line->append(item);
    return;
  }
  line->push_back('"');
  for (char c : item) {
    if (c == '"') line->push_back('"');
    line->push_back(c);
  }
  line->push_back('"');
}

std::string JoinCommaText(const std::vector<std::string>& items) {
  std::string line;
  for (size_t i = 0; i < items.size(); ++i) AppendCommaItem(&line, items[i], i == 0);
  return line;
}

}  // namespace zelq
