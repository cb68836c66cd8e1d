/*
 * Builds fixed-length UM and SE records by overwriting fields in a blank string, so whatever is
 * not set stays blank, and makes the 18-digit runner ids that SeRecord splits into race id and
 * horse number.
 */
#include "uma_fixtures.h"

#include <cstdio>

namespace zelq::test {

void PutAt(std::string& record, int position, std::string_view text) {
  text.copy(record.data() + position - 1, text.size());
}

std::string UmRecord(std::string_view key, std::string_view name, char dataKind,
                     std::string_view makeDate, char sex) {
  std::string r(1577, ' ');
  PutAt(r, 1, "UM");
  r[2] = dataKind;
  PutAt(r, 4, makeDate);
  PutAt(r, 12, "20");
  PutAt(r, 14, key);
  // The name field is padded with full-width blanks, as delivered.
  std::string field(name.substr(0, 36));
  while (field.size() < 36) field += "\x81\x40";
  // A name of odd length overshoots: "X" grows to 37 bytes, and the cut keeps the extra byte out
  // of the next field.
  PutAt(r, 47, std::string_view(field).substr(0, 36));
  r[200] = sex;
  PutAt(r, 1576, "\r\n");
  return r;
}

std::string SeRecord(std::string_view runnerId, std::string_view key, char dataKind) {
  std::string r(555, ' ');
  PutAt(r, 1, "SE");
  r[2] = dataKind;
  PutAt(r, 4, "20240101");
  PutAt(r, 12, runnerId.substr(0, 16));
  PutAt(r, 28, "1");
  PutAt(r, 29, runnerId.substr(16, 2));
  PutAt(r, 31, "20");
  PutAt(r, 33, key);
  PutAt(r, 554, "\r\n");
  return r;
}

// For example, 25 gives day index 2 and course 06: 202301030601010210. Date and course come first,
// so the race and horse numbers cannot upset the order.
std::string RunnerIdOf(int n) {
  const int day = n / 10;
  char id[32];
  std::snprintf(id, sizeof id, "2023%02d%02d%02d0101%02d%02d", 1 + day / 28, 1 + day % 28,
                n % 10 + 1, 1 + n % 12, 1 + n % 16);
  return id;
}

}  // namespace zelq::test
