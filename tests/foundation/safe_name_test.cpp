#include "foundation/safe_name.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "foundation/sjis_literal.h"
#include "support/safe_name_properties.h"

namespace zelq {
namespace {

// A lead byte takes the next byte as its pair only when that byte can end a
// pair; otherwise the next byte is a character of its own and is judged as one.
TEST(SafeNameRule, ALeadByteNeverHidesTheByteAfterIt) {
  const struct {
    const char* what;
    std::string in, out;
  } table[] = {
      {"lead byte before a slash", "\x81/..\x81/x", "__..__x"},
      {"lead byte before a line feed", "\x81\n", "__"},
      {"a pair whose trail byte is 0x5C stays whole", "\xE0\\a", "\xE0\\a"},
      {"lead byte before NUL", std::string("\x9F\0", 2), "__"},
      {"lead byte before DEL", "\x81\x7F", "__"},
      {"dangling lead byte at the end", "abc\x81", "abc_"},
      {"lead byte before a dot", "\x81.", "_."},
      {"only a lead byte and two dots", "\x81..", "_.."},
      {"a real pair with a 0x5C trail byte", SJ(u8"ソ"), SJ(u8"ソ")},
      {"a real pair with a 0x7C trail byte", SJ(u8"ー"), SJ(u8"ー")},
      {"half-width katakana", "\xB1\xB2", "\xB1\xB2"},
  };
  for (const auto& c : table) EXPECT_EQ(SafePathComponent(c.in), c.out) << c.what;
}

TEST(SafeNameRule, EveryOneAndTwoByteNameGivesOneHarmlessComponent) {
  for (int a = 0; a < 256; ++a) {
    const std::string one(1, static_cast<char>(a));
    ASSERT_EQ(test::SafeNameFault(SafePathComponent(one)), "") << a;
    for (int b = 0; b < 256; ++b) {
      const std::string two{static_cast<char>(a), static_cast<char>(b)};
      ASSERT_EQ(test::SafeNameFault(SafePathComponent(two)), "") << a << " " << b;
    }
  }
}

TEST(SafeNameRule, RandomNamesGiveOneHarmlessComponent) {
  std::mt19937 random(59);
  // Bytes drawn mostly from the ones that matter: separators, dots, control
  // characters, lead bytes and trail bytes.
  const std::string pool = std::string("/\\.\n\r\t\x7F", 7) + std::string(1, '\0') +
                           "\x81\x9F\xE0\xFC\x40\x5C\x7E\x80\xA0\xFD\xFF" "a ";
  for (int n = 0; n < 20000; ++n) {
    std::string name(random() % 9, ' ');
    for (char& c : name) {
      c = random() % 4 == 0 ? static_cast<char>(random() % 256) : pool[random() % pool.size()];
    }
    ASSERT_EQ(test::SafeNameFault(SafePathComponent(name)), "") << name;
  }
}

}  // namespace
}  // namespace zelq
