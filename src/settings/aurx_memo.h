#pragma once
// The output of the race-history index check dialog "馬データ戦歴インデックスの検査"
// (TfmAURX) as its operations write it: the memo's lines (meAURX), the name
// of the file being read (lbFileName) and its bar (pbFile). The operations
// are core routines; the dialog subclasses this to show what they write, and
// tests read the lines.
//
// Texts are code page 932. A line given with CR LF in it becomes several
// lines, as a memo takes it.

#include <string>
#include <string_view>
#include <vector>

namespace zelq {

class AurxMemo {
 public:
  virtual ~AurxMemo() = default;

  void Clear();
  void Add(std::string_view line);
  // Adds the text to the last line (a new line when there is none).
  void AppendToLast(std::string_view text);
  const std::vector<std::string>& lines() const { return lines_; }
  // Every line followed by CR LF, as the memo's text.
  std::string Text() const;

  // lbFileName; pbFile's range and position.
  virtual void ShowFileName(std::string_view) {}
  virtual void SetFileRange(int) {}
  virtual void SetFilePosition(int) {}

 protected:
  // After lines were cleared (`from` 0) or added or changed from line
  // `from` on.
  virtual void LinesChanged(size_t) {}

 private:
  std::vector<std::string> lines_;
};

// The ages of the dialog's range: low and high as set (2 to 99).
struct AurxAges {
  int low = 2, high = 2;
  // H of the rebuild and of the range label: the larger of the two.
  int Top() const { return high > low ? high : low; }
};

// lbSeiRange: "[ 対象成績 ] %4d年～%4d年 (%1d年分)" of the race years a
// rebuild reads.
std::string SeiRangeText(const AurxAges& ages, int currentYear);

// The horse key of a birth year that names its race-history files
// ("yy000001"); false when that key would name another century's files
// (the two-digit year widens to another year).
bool AurxUmaKey(int birthYear, std::string* key);

// "FromDate : " + the stored-data from-date + CR LF, the first line of the
// reports.
std::string FromDateLine();

}  // namespace zelq
