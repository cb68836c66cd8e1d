// Explanation texts kept as text files: the course explanations (CS) and the
// sire-line explanations (BT) with the sire-line index.

#include <algorithm>

#include "foundation/blank_text.h"
#include "foundation/data_paths.h"
#include "foundation/file_ops.h"
#include "foundation/jv_layout.h"
#include "foundation/keito_index.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_files.h"
#include "store/store_state.h"
#include "store/text_record_files.h"

namespace zelq {
namespace {

std::string_view Field(std::string_view s, size_t pos, size_t len) {
  return pos < s.size() ? s.substr(pos, len) : std::string_view();
}

// Saves the explanation, or deletes its file for a deletion record.
bool WriteOrDelete(std::string_view record, const std::string& path, std::string_view text) {
  if (jv::DataKubunOf(record) != '0') return SaveTextFile(path, text);
  DeleteFileForce(path);
  return true;
}

}  // namespace

bool TextRecordPart::EntJvCS(std::string_view record) {
  if (!record.starts_with("CS")) return false;
  const std::string_view body = RecordBody(record);
  if (body.size() < kCsText) return false;
  const std::string path =
      CourseTextFilePath(std::string(body.substr(kCsDate, 8)) + std::string(body.substr(kCsCourse, 8)));
  if (path.empty()) return false;
  return WriteOrDelete(body, path, TrimBlanks(Field(body, kCsText, kCsTextBytes)));
}

bool TextRecordPart::EntJvBT(std::string_view record) {
  if (!record.starts_with("BT")) return false;
  const std::string_view body = RecordBody(record);
  if (body.size() < kBtIndexBytes) return false;
  const std::string_view code = body.substr(kBtLineCode, 8);
  const std::string path = KeitoFilePath(code);
  if (path.empty()) return false;

  // An older record (a late deletion among them) must not touch the text of
  // a newer one, so the index decides before the text file is written.
  LoadKeitoIndex();
  auto& index = KeitoList;
  const auto stored = std::find_if(index.begin(), index.end(), [&](const std::string& l) {
    return std::string_view(l).substr(std::min(l.size(), kBtLineCode), 8) == code;
  });
  if (stored != index.end() && !IsNewerRecord(body, *stored)) return true;

  const std::string text = SJ(u8"【") + StripSpaces(body.substr(kBtName, 36), 36) + SJ(u8"系】") +
                           "\r\n" + std::string(TrimBlanks(Field(body, kBtText, kBtTextBytes)));
  if (!WriteOrDelete(body, path, text)) return false;

  bool changed = false;
  if (stored != index.end()) {
    index.erase(stored);
    changed = true;
  }
  if (jv::DataKubunOf(body) != '0') {
    index.emplace_back(body.substr(0, kBtIndexBytes));
    changed = true;
  }
  if (changed && !SaveStringsToFile(index, KeitoFilePath("INDEX"))) return false;
  return true;
}

}  // namespace zelq
