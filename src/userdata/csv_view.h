#pragma once
// The model of the CSV viewer "CSVデータ読込": source lines of comma- or
// tab-separated text (given by the opener, pasted, read from a file or typed)
// shown as a grid of one row per data line and one column per field, with
// optional row labels, titles from the first data line and the plain views
// of the source lines. Texts are code page 932.

#include <string>
#include <vector>

namespace zelq {

// The separator buttons: "自動", "カンマ", "タブ", "全体" (each line one field).
enum class CsvSeparator { kAuto, kComma, kTab, kNone };

class CsvView {
 public:
  std::vector<std::string> SourceLines;
  // Label i names data row i + 1; loading other data keeps them.
  std::vector<std::string> RowLabels;
  CsvSeparator separator = CsvSeparator::kAuto;
  bool addTitle = false;  // "最初のデータを項目名とする"
  bool useOnlyCR = true;  // "空行を認める": off drops blank and ";" lines

  // Collects the data lines, settles the separator and counts the fields.
  void RebuildRows();

  bool HasData() const { return !data_.empty(); }
  // The separator in use after "自動": tab when a data line holds one.
  CsvSeparator usedSeparator() const { return used_; }
  // "現在：タブ区切り" or "現在：カンマ区切り".
  std::string AutoHint() const;
  int FieldCount() const { return fieldCount_; }
  int DataRowCount() const;
  int GridColumns() const { return fieldCount_ + 1; }
  int GridRows() const { return DataRowCount() + 1; }
  // "データ数 %1d 件 / 項目数 %1d", empty without data.
  std::string CountText() const;
  // Grid cell texts: row 0 the titles ("No." over the labels), column 0 the
  // row number or "%2d:" + label.
  std::string CellText(int row, int column) const;

  // "全 " + number of source lines + " 件".
  std::string DumpTitle() const;
  // "表示1" (view 0) and "表示2" (view 1) of the source lines.
  std::string DumpText(int view) const;

  // The source lines of a text (as typed or read), every line kept.
  void SetText(std::string_view text);
  std::string Text() const;

 private:
  std::vector<std::string> Fields(int dataIndex) const;
  static const std::vector<std::string>& NoFields();
  const std::vector<std::string>& FieldsOf(int dataIndex) const;

  std::vector<int> data_;  // indexes of the data lines in SourceLines
  // The fields of each data line, split once: a cell drawn splitting its
  // whole line costs the square of a long line's fields.
  std::vector<std::vector<std::string>> fields_;
  CsvSeparator used_ = CsvSeparator::kComma;
  int fieldCount_ = 0;
};

}  // namespace zelq
