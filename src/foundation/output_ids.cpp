/*
 * Turns ids and numeric codes into output text, each output function choosing a prefix and the
 * number of the switch that turns it on. Race and horse ids pass through IdText, jockey and
 * trainer codes through CodeText, and both read the shared EnvFlag at each call. StripIdPrefix is
 * the way back and works without the switches.
 */
#include "foundation/output_ids.h"

#include "foundation/shared_state.h"
#include "foundation/str_format.h"
#include "foundation/text_case.h"
#include "foundation/text_trim.h"

namespace zelq {
namespace {

// EnvFlag characters of the prefixes in text outputs; CSV outputs use the
// same order four characters later.
constexpr int kRaceIdText = 3;
constexpr int kUmaIdText = 4;
constexpr int kKisiText = 5;
constexpr int kChokText = 6;
// Added to a text number it gives the CSV one: 3 + 4 = 7 for race ids, 6 + 4 = 10 for trainer
// codes.
constexpr int kCsvOffset = 4;

bool PrefixOn(int flag) { return Shared().TextOut.EnvFlag.IsOn(flag); }

std::string IdText(std::string_view id, int flag, std::string_view prefix) {
  if (TrimView(id).empty()) return {};
  std::string out = PrefixOn(flag) ? std::string(prefix) : std::string();
  return out.append(id);
}

std::string CodeText(int code, int flag, std::string_view prefix) {
  std::string out = PrefixOn(flag) ? std::string(prefix) : std::string();
  // Pads to five digits, so 123 becomes "00123"; a longer code is not cut.
  return out.append(StrFormat("%5.5d", code));
}

// The lower bound covers the zero test that the text versions make themselves.
bool IsCsvCode(int code) { return code >= 1 && code <= 99999; }

}  // namespace

std::string RaceIdForText(std::string_view id) { return IdText(id, kRaceIdText, "RX"); }
std::string UmaIdForText(std::string_view id) { return IdText(id, kUmaIdText, "UX"); }

std::string KisiCodeForText(int code) {
  return code == 0 ? std::string() : CodeText(code, kKisiText, "KX");
}
std::string ChokCodeForText(int code) {
  return code == 0 ? std::string() : CodeText(code, kChokText, "CX");
}

std::string RaceIdForCsv(std::string_view id) {
  return IdText(id, kRaceIdText + kCsvOffset, "RX");
}
std::string UmaIdForCsv(std::string_view id) { return IdText(id, kUmaIdText + kCsvOffset, "UX"); }

std::string KisiCodeForCsv(int code) {
  return IsCsvCode(code) ? CodeText(code, kKisiText + kCsvOffset, "KX") : std::string();
}
std::string ChokCodeForCsv(int code) {
  return IsCsvCode(code) ? CodeText(code, kChokText + kCsvOffset, "CX") : std::string();
}

std::string_view StripIdPrefix(std::string_view id) {
  if (id.size() < 2) return id;
  const char a = static_cast<char>(AsciiUpper(static_cast<unsigned char>(id[0])));
  const char b = static_cast<char>(AsciiUpper(static_cast<unsigned char>(id[1])));
  // Takes off one prefix only: "rx0512" gives "0512" and "RX" alone an empty view.
  if (b == 'X' && (a == 'R' || a == 'U' || a == 'K' || a == 'C')) id.remove_prefix(2);
  return id;
}

}  // namespace zelq
