// The market-sale writer and the look-up of one stored sale: HS records are
// kept one line per horse and sale in the horse's sale file, and every
// distinct sale once in the sale list.

#include <algorithm>
#include <cstdio>

#include "foundation/data_paths.h"
#include "foundation/jv_layout.h"
#include "foundation/text_files.h"
#include "store/store_state.h"
#include "store/text_record_files.h"

namespace zelq {
namespace {

// Horse key, market code and the last six digits of the first sale day.
std::string SaleIdentity(std::string_view line) {
  if (line.size() < kHsSaleDay6 + 6) return {};
  return std::string(line.substr(kHsHorseKey, 8)) + std::string(line.substr(kHsMarketCode, 6)) +
         std::string(line.substr(kHsSaleDay6, 6));
}

// The stored form of an HS record: its first 194 bytes; empty when the
// record is shorter (fixed-length lines are read back by position).
std::string_view SaleLineOf(std::string_view record) {
  const std::string_view body = RecordBody(record);
  return body.size() < kHsLineBytes ? std::string_view() : body.substr(0, kHsLineBytes);
}

}  // namespace

bool TextRecordPart::EntJvHS(std::string_view record) {
  if (!record.starts_with("HS")) return false;
  const std::string_view line = SaleLineOf(record);
  if (line.empty()) return false;
  const std::string path = SaleFilePath(line.substr(kHsHorseKey, 8));
  if (path.empty()) return false;
  std::vector<std::string> lines;
  if (!ReadStoredLines(path, &lines)) return false;
  const std::string identity = SaleIdentity(line);
  const auto stored = std::find_if(lines.begin(), lines.end(), [&](const std::string& s) {
    return SaleIdentity(s) == identity;
  });
  bool removed = false;
  if (stored != lines.end()) {
    if (!IsNewerRecord(line, *stored)) return true;
    lines.erase(stored);
    removed = true;
  }
  if (jv::DataKubunOf(line) != '0') {
    lines.emplace_back(line);
    if (!SaveStringsToFile(lines, path)) return false;
    AddSaleList(line);
    return true;
  }
  // A deletion removes the horse's line and leaves the sale list alone: the
  // list names sales, and other horses of the same sale keep it.
  if (removed && !SaveStringsToFile(lines, path)) return false;
  return true;
}

bool TextRecordPart::AddSaleList(std::string_view record) {
  if (!record.starts_with("HS")) return false;
  const std::string_view line = SaleLineOf(record);
  if (line.empty()) return false;
  const std::string entry =
      std::string(line.substr(kHsFirstDay, 16)) + std::string(line.substr(kHsMarketCode, 126));
  const std::string path = SaleListPath();
  std::vector<std::string> lines;
  if (!ReadStoredLines(path, &lines)) return false;
  if (std::find(lines.begin(), lines.end(), entry) != lines.end()) return false;
  lines.push_back(entry);
  return SaveStringsToFile(lines, path);
}

std::string TextRecordPart::GetSaleRecord(std::string_view umaKey, int marketCode,
                                          std::string_view saleDate8) {
  if (umaKey.size() != 8 || saleDate8.size() < 8) return {};
  char code[16];
  std::snprintf(code, sizeof code, "%6.6d", marketCode);
  const std::string identity = std::string(umaKey) + code + std::string(saleDate8.substr(2, 6));
  const std::string path = SaleFilePath(umaKey);
  std::vector<std::string> lines;
  if (path.empty() || !AppendFileToStrings(&lines, path, false)) return {};
  for (const std::string& line : lines)
    if (SaleIdentity(line) == identity) return line;
  return {};
}

}  // namespace zelq
