/*
 * Turns lines of text into check-value listings and links, with nothing kept between calls.
 * FindPageCode matches a page value to a table row, which gives the kind and the base of the sum;
 * JraCheckByte adds the weighted characters to that base. JraMakeLinks appends the low 8 bits of
 * the sum and picks the address by kind, while JraDescribeLinks cuts the page value out of a
 * pasted link with PagePart and sets both check values side by side. The listings carry the last
 * value along to show differences modulo 256.
 */
#include "settings/jra_link_check.h"

#include <array>
#include <cstdlib>

#include "app/settings_registry.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_replace.h"
#include "foundation/text_trim.h"

namespace zelq {
namespace {

struct JraPageCode {
  std::string_view code;  // nine characters
  int kind;
  int base;  // the check's base value for the kind
};
// The site's twelve page codes are the site's own and not known here.
constexpr std::array<JraPageCode, 0> kJraPageCodes{};

struct JraPositionWeight {
  int position;  // 10 on, counted from 1
  int weight, offset;
};
// Likewise the weights and offsets of its check scheme.
constexpr std::array<JraPositionWeight, 0> kJraPositionWeights{};

// Compares only the first nine characters, so a whole page value can be passed; a shorter one
// equals no nine-character code.
const JraPageCode* FindPageCode(std::string_view pageValue) {
  for (const JraPageCode& c : kJraPageCodes) {
    if (pageValue.substr(0, 9) == c.code) return &c;
  }
  return nullptr;
}

// Two characters read as a hexadecimal number; 0 when they are not one.
int HexByte(std::string_view two) {
  // strtol needs a terminated string, which a view into a longer line is not.
  const std::string t(two.substr(0, 2));
  char* end = nullptr;
  const long v = t.empty() ? 0 : std::strtol(t.c_str(), &end, 16);
  // Both characters must be digits: "1G" stops at the G and gives 0, while a lone "A" gives 10.
  return t.empty() || *end != '\0' ? 0 : static_cast<int>(v);
}

// The remainder of a negative number is negative in C++, hence the added 256: from 250 to 5 is
// -245, which becomes 11.
int Difference(int value, int previous) { return ((value - previous) % 256 + 256) % 256; }

// The page value of a link: from "pw" through a "/" within the 36
// characters after the "p" and the two characters after it; empty without.
std::string PagePart(std::string_view line) {
  const size_t p = line.find("pw");
  if (p == std::string_view::npos) return {};
  // The window counts the "p" itself and also clips the result, so both check digits come through
  // only if the slash is at most 33 characters after the "p".
  const std::string_view s = line.substr(p, 36);
  const size_t slash = s.find('/');
  if (slash == std::string_view::npos) return {};
  return std::string(s.substr(0, slash + 3));
}

// Closes the bracket the caller opened. A negative `previous` means no line came before; both
// forms are equally wide, as the character in front of the number takes two columns.
std::string DifferenceText(int value, int previous) {
  return previous < 0 ? std::string("   ---)")
                      : SJ(u8"差") + StrFormat(" %3d)", Difference(value, previous));
}

}  // namespace

void RegisterJraLinkCheckSettings(SettingsRegistry& reg) {
  SettingKey url{"DEVELOPER", "JraDatabaseUrl", SettingKind::kText, "", 0, {}, {}};
  url.text = [](TVLM& v) -> std::string& { return v.Part<JraLinkCheckState>().JraDatabaseUrl; };
  reg.Add(std::move(url));
}

int JraPageKind(std::string_view pageValue) {
  const JraPageCode* c = FindPageCode(pageValue);
  return c == nullptr ? 0 : c->kind;
}

int JraCheckByte(std::string_view pageValue) {
  const JraPageCode* c = FindPageCode(pageValue);
  if (c == nullptr) return 0;
  int sum = c->base;
  // Index 9 is position 10, the first after the page code. Stopping at "/" or a blank gives a bare
  // page value and one with its check value attached the same sum. A row {10, 2, 3} would add 2 *
  // 65 + 3 = 133 for an "A" at index 9.
  for (size_t i = 9; i < pageValue.size() && pageValue[i] != '/' && pageValue[i] != ' '; ++i) {
    for (const JraPositionWeight& w : kJraPositionWeights) {
      if (w.position == static_cast<int>(i) + 1) {
        sum += w.weight * static_cast<unsigned char>(pageValue[i]) + w.offset;
      }
    }
  }
  return sum;
}

std::vector<std::string> JraSumLines(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  int previous = -1;
  for (const std::string& l : lines) {
    const size_t slash = l.find('/');
    // A slash at the very end leaves an empty view, which reads as 0. "x/FA" followed by "x/05"
    // lists 250, then 5 with the difference 11.
    const int v = HexByte(slash == std::string::npos ? std::string_view(l)
                                                     : std::string_view(l).substr(slash + 1));
    std::string line = l + "  " + StrFormat("%3d", v);
    if (previous >= 0) line += StrFormat("  %3d", Difference(v, previous));
    previous = v;
    out.push_back(std::move(line));
  }
  return out;
}

std::vector<std::string> JraPickUp(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  for (const std::string& l : lines) {
    std::string part = PagePart(l);
    if (!part.empty()) out.push_back(std::move(part));
  }
  return out;
}

std::vector<std::string> JraMakeLinks(const std::vector<std::string>& lines,
                                      std::string_view databaseUrl) {
  std::vector<std::string> out;
  for (const std::string& l : lines) {
    if (TrimView(l).empty()) continue;
    // Only the low byte is written, always as two digits: a sum of 300 gives "/2c".
    const std::string value = l + StrFormat("/%2.2x", JraCheckByte(l) & 0xFF);
    const int kind = JraPageKind(l);
    if (kind == 1 || kind == 50) {
      out.push_back(std::string(databaseUrl) + "D.html?CNAME=" + value);
    } else if (kind == 2 || (kind >= 11 && kind <= 14) || kind == 51) {
      out.push_back(std::string(databaseUrl) + "S.html?CNAME=" + value);
    } else {
      out.push_back(value);
    }
  }
  return out;
}

std::vector<std::string> JraDescribeLinks(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  int previousPasted = -1, previousComputed = -1;
  for (const std::string& l : lines) {
    if (l.find("pw") == std::string::npos) continue;
    std::string link = l;
    // Must come before PagePart, which looks for a plain "/" and would drop a link with the
    // encoded one.
    ReplaceAll(link, "%2F", "/");
    const std::string part = PagePart(link);
    if (part.empty()) continue;
    const int pasted = HexByte(std::string_view(part).substr(part.find('/') + 1));
    const int computed = JraCheckByte(part);
    out.push_back(part + StrFormat(" (%3d/", pasted) + DifferenceText(pasted, previousPasted) +
                  StrFormat(" ([%2.2x]%3d/%5d/", computed & 0xFF, computed & 0xFF, computed) +
                  DifferenceText(computed & 0xFF, previousComputed));
    // Skipped lines never get here, so a difference refers to the last line listed, not the last
    // line read.
    previousPasted = pasted;
    previousComputed = computed & 0xFF;
  }
  return out;
}

}  // namespace zelq
