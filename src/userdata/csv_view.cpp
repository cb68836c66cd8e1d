/*
 * Turns lines of text into a grid of cells and back into plain views. RebuildRows picks the data
 * lines, settles the separator and splits each line once; the cell and count methods then read
 * those stored results. It must run again after the source lines, the separator or useOnlyCR
 * change, or the grid keeps showing the old split. addTitle is read at each call and needs no
 * rebuild, and the dump methods work straight from the source lines.
 */
#include "userdata/csv_view.h"

#include <algorithm>
#include <cstdio>

#include "foundation/csv_fields.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_files.h"
#include "foundation/text_trim.h"

namespace zelq {
namespace {

std::string Format2d(int n) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%2d", n);
  return buf;
}

}  // namespace

void CsvView::RebuildRows() {
  data_.clear();
  for (size_t i = 0; i < SourceLines.size(); ++i) {
    const std::string_view t = TrimView(SourceLines[i]);
    if (!useOnlyCR && (t.empty() || t.front() == ';')) continue;
    data_.push_back(static_cast<int>(i));
  }
  // Settled before the split below, because Fields reads used_. With the automatic setting, one
  // tab in a single data line makes the whole text tab-separated; dropped lines are not searched.
  used_ = separator;
  if (separator == CsvSeparator::kAuto) {
    const bool tab = std::any_of(data_.begin(), data_.end(), [this](int i) {
      return SourceLines[static_cast<size_t>(i)].find('\t') != std::string::npos;
    });
    used_ = tab ? CsvSeparator::kTab : CsvSeparator::kComma;
  }
  fieldCount_ = 0;
  fields_.clear();
  fields_.reserve(data_.size());
  for (size_t i = 0; i < data_.size(); ++i) {
    fields_.push_back(Fields(static_cast<int>(i)));
    fieldCount_ = std::max(fieldCount_, static_cast<int>(fields_.back().size()));
  }
  // Keeps at least one field column when there is data, even if the split gave no fields.
  if (!data_.empty()) fieldCount_ = std::max(fieldCount_, 1);
}

std::string CsvView::AutoHint() const {
  return used_ == CsvSeparator::kTab ? SJ(u8"現在：タブ区切り") : SJ(u8"現在：カンマ区切り");
}

int CsvView::DataRowCount() const {
  // The title line is not a data row: 5 lines with titles count 4, and no lines at all would give
  // -1, hence the floor at 0.
  const int n = static_cast<int>(data_.size()) - (addTitle ? 1 : 0);
  return std::max(n, 0);
}

std::string CsvView::CountText() const {
  if (data_.empty()) return {};
  char buf[64];
  std::snprintf(buf, sizeof buf, "%1d", DataRowCount());
  std::string text = SJ(u8"データ数 ") + buf + SJ(u8" 件 / 項目数 ");
  std::snprintf(buf, sizeof buf, "%1d", fieldCount_);
  return text + buf;
}

std::vector<std::string> CsvView::Fields(int dataIndex) const {
  std::vector<std::string> fields;
  if (dataIndex < 0 || dataIndex >= static_cast<int>(data_.size())) return fields;
  const std::string& line = SourceLines[static_cast<size_t>(data_[static_cast<size_t>(dataIndex)])];
  if (used_ == CsvSeparator::kNone) {
    fields.push_back(line);
  } else {
    SplitCsvLine(line, fields, used_ == CsvSeparator::kTab);
  }
  return fields;
}

// FieldsOf returns a reference, so an index out of range needs an empty list that outlives the
// call.
const std::vector<std::string>& CsvView::NoFields() {
  static const std::vector<std::string> kNone;
  return kNone;
}

const std::vector<std::string>& CsvView::FieldsOf(int dataIndex) const {
  if (dataIndex < 0 || dataIndex >= static_cast<int>(fields_.size())) return NoFields();
  return fields_[static_cast<size_t>(dataIndex)];
}

std::string CsvView::CellText(int row, int column) const {
  if (row == 0) {
    if (column == 0) return "No.";
    if (!addTitle) return std::to_string(column);
    const std::vector<std::string>& titles = FieldsOf(0);
    const size_t k = static_cast<size_t>(column - 1);
    return k < titles.size() ? std::string(TrimView(titles[k])) : std::string();
  }
  if (column == 0) {
    const size_t label = static_cast<size_t>(row - 1);
    if (RowLabels.empty()) return std::to_string(row);
    return Format2d(row) + ":" + (label < RowLabels.size() ? RowLabels[label] : std::string());
  }
  const std::vector<std::string>& fields = FieldsOf(row - 1 + (addTitle ? 1 : 0));
  const size_t k = static_cast<size_t>(column - 1);
  return k < fields.size() ? fields[k] : std::string();
}

std::string CsvView::DumpTitle() const {
  return SJ(u8"全 ") + std::to_string(SourceLines.size()) + SJ(u8" 件");
}

std::string CsvView::DumpText(int view) const {
  std::string out;
  // Counts source lines, including blank and ";" lines the grid may have dropped, so these numbers
  // can differ from the grid's row numbers.
  for (size_t i = 0; i < SourceLines.size(); ++i) {
    if (view == 1) {
      // Lines beyond the last label (other data loaded into a labelled
      // window) take the unlabelled heading.
      if (i < RowLabels.size()) {
        out += SJ(u8"◆") + Format2d(static_cast<int>(i + 1)) + SJ(u8"件目【") + RowLabels[i] +
               SJ(u8"】") + "\r\n";
      } else {
        out +=
            SJ(u8"----【") + std::to_string(i + 1) + SJ(u8"件目】") + std::string(30, '-') + "\r\n";
      }
    }
    out += SourceLines[i] + "\r\n";
    if (view == 1) out += "\r\n";
  }
  return out;
}

void CsvView::SetText(std::string_view text) { SourceLines = SplitTextLines(text); }

std::string CsvView::Text() const { return JoinTextLines(SourceLines); }

}  // namespace zelq
