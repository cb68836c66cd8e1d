// The pedigree search's own reads of the breeding-horse files.
#include "screens/pedigree/search/hin_files.h"

#include <algorithm>

#include "foundation/cp932.h"
#include "foundation/data_paths.h"
#include "foundation/file_info.h"
#include "foundation/jv_layouts_master.h"
#include "foundation/shared_state.h"
#include "foundation/str_format.h"
#include "foundation/whole_file.h"
#include "screens/pedigree/search/hin_search.h"
#include "store/hanshoku_master.h"
#include "store/ketto_corrections.h"

namespace zelq {
namespace {

// Any number ending in the digit names the file of that digit.
std::string HinFilePath(int kind, int digit) {
  return HansyokuFilePath("0100001" + std::to_string(digit), kind, 'D');
}

// The returned view points into the buffer, so it holds only until the same buffer is read into
// again. An empty path, a failed read and a file shorter than one unit all come back as the same
// empty view.
std::string_view ReadWhole(const std::string& path, std::string& buffer, size_t unit) {
  buffer.clear();
  if (path.empty() || !ReadFileInto(Shared().files(), SjisToPath(path), &buffer).ok() ||
      buffer.size() < unit) {
    // A failed read may have left bytes behind; clearing keeps the buffer in step with the empty
    // view.
    buffer.clear();
    return {};
  }
  return buffer;
}

// Steps by the unit but keeps only the first part of each piece, and a short tail is dropped: 25
// bytes with unit 10 give pieces at 0 and 10. The pieces are views, so the bytes must outlive
// them.
std::vector<std::string_view> Pieces(std::string_view bytes, size_t unit, size_t keep) {
  std::vector<std::string_view> out;
  out.reserve(bytes.size() / unit);
  for (size_t at = 0; at + unit <= bytes.size(); at += unit) out.push_back(bytes.substr(at, keep));
  return out;
}

}  // namespace

std::string_view ReadHinFile(int kind, int digit, std::string& buffer) {
  return ReadWhole(HinFilePath(kind, digit), buffer, kHnRecordSize);
}

std::string_view ReadHinNameIndex(std::string_view key, std::string& buffer) {
  return ReadWhole(HansyokuNameIndexPath(key, 2), buffer, kMareEntrySize);
}

std::vector<std::string_view> HinRecords(std::string_view bytes) {
  return Pieces(bytes, kHnRecordSize, kHnTextSize);
}

std::vector<std::string_view> HinNameEntries(std::string_view bytes) {
  return Pieces(bytes, kMareEntrySize, kMareEntrySize - 2);
}

long long LargestHinFile(int kind) {
  long long largest = 0;
  for (int d = 0; d <= 9; ++d) largest = std::max(largest, FileSizeByName(HinFilePath(kind, d)));
  return largest;
}

// The row's number must be set before the call, because the corrections are looked up by it.
void FillHinDetails(THinData& row, std::string_view record) {
  const jv::HnView hn(record);
  row.struckOff = hn.Char(jv::Hn::DelKubun) == '1';
  row.dataKind = hn.Char(jv::Hn::DataKubun);
  row.kettoNo = std::string(hn.Text(jv::Hn::KettoNum));
  // Negative values are raised to 0 before the cast; -1 would otherwise become 65535 in 16 bits.
  row.birthYear = static_cast<uint16_t>(std::max(hn.Int(jv::Hn::BirthYear), 0));
  row.coat = static_cast<uint8_t>(std::max(hn.Int(jv::Hn::KeiroCD), 0));
  row.breed = hn.Char(jv::Hn::HinsyuCD);
  row.importYear = static_cast<uint16_t>(std::max(hn.Int(jv::Hn::ImportYear), 0));
  row.makeDate = std::string(hn.Text(jv::Hn::MakeDate));
  row.importKind = static_cast<uint8_t>(std::max(hn.Int(jv::Hn::HansyokuMochiKubun), 0));
  row.origin = std::string(hn.Text(jv::Hn::SanchiName));
  row.corrected = 0;
  // The corrections are keyed by the number padded to eight digits: 1234 becomes "00001234".
  const std::string own = StrFormat("%8.8d", row.number);
  row.sire = hn.Int(jv::Hn::HansyokuFNum);
  // A correction counts only where the record has no sire, and the flag is set only when one was
  // found.
  if (row.sire == 0) {
    row.sire = FindKettoCorrectF(own);
    if (row.sire > 0) row.corrected |= kHinSireCorrected;
  }
  row.dam = hn.Int(jv::Hn::HansyokuMNum);
  if (row.dam == 0) {
    row.dam = FindKettoCorrectM(own);
    if (row.dam > 0) row.corrected |= kHinDamCorrected;
  }
  // The "?" marks the parents' names as not yet looked up; code that needs them tests for it and
  // calls ResolveParentNames.
  row.sireName = "?";
  row.damName.clear();
}

}  // namespace zelq
