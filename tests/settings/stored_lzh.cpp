/*
 * Builds a small LZH archive in memory: for each member a level-0 header and the data
 * uncompressed, then a zero byte as the end mark.
 */
#include "stored_lzh.h"

#include <cstdint>

namespace zelq::test {
namespace {

uint16_t ArchiveCrc(const std::string& data) {
  uint16_t crc = 0;
  for (const unsigned char c : data) {
    crc ^= c;
    for (int bit = 0; bit < 8; ++bit) crc = (crc & 1) ? (crc >> 1) ^ 0xA001 : crc >> 1;
  }
  return crc;
}

void Put32(std::string& s, uint32_t v) {
  for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
}

}  // namespace

std::string StoredLzh(const std::vector<StoredMember>& members) {
  std::string out;
  for (const StoredMember& m : members) {
    // Level 0: size, check byte, then from the method to the check sum.
    std::string body = "-lh0-";
    Put32(body, static_cast<uint32_t>(m.data.size()));  // packed size
    Put32(body, static_cast<uint32_t>(m.data.size()));  // original size
    Put32(body, 0x5A8F0000);                            // MS-DOS time stamp
    body += '\x20';                                     // attribute
    body += '\0';                                       // level 0
    body += static_cast<char>(m.name.size());
    body += m.name;
    // The XOR always changes the value, so the data check fails while the header sum, taken
    // afterwards, still matches.
    const uint16_t crc = static_cast<uint16_t>(ArchiveCrc(m.data) ^ (m.badCrc ? 0x5555 : 0));
    body += static_cast<char>(crc & 0xFF);
    body += static_cast<char>(crc >> 8);
    unsigned sum = 0;
    for (const unsigned char c : body) sum += c;
    // One byte holds the header size, 22 plus the name length, so names may have at most 233
    // bytes.
    out += static_cast<char>(body.size());
    out += static_cast<char>(sum & 0xFF);
    out += body;
    out += m.data;
  }
  out += '\0';
  return out;
}

}  // namespace zelq::test
