#pragma once
// The raw record viewer without its window: a file of data-service records
// read as lines, its kind taken from the first line, each row's cells and
// what a row opens. The kind of the first line applies to every line, so a
// file of mixed kinds is cut by the first kind's positions. Colours are
// 0xBBGGRR.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/color.h"
#include "foundation/grid_cell.h"

namespace zelq {

// What a row of a kind opens and what "データ一覧" collects.
enum class DRawClass {
  None,
  Race,
  Runner,
  Horse,
  Jockey,
  Trainer,
  Breeder,
  Owner,
  BreedingHorse,
  Schedule,
  SireLine
};

// A run of bytes of a record: 0-based offset and length; an empty run has
// length 0.
struct DRawSpan {
  int offset = 0;
  int len = 0;
};

struct DRawKind {
  std::string_view code;  // "RA"
  std::string_view name;  // "レース詳細" (code page 932)
  DRawSpan key;
  DRawSpan key2;  // added to the key (the horse number of runners)
  DRawSpan name_;
  DRawClass cls = DRawClass::None;
  bool courseText = false;  // the name is the course text of a CS record
};

// The 33 kinds in the order of their index (index = position + 1).
std::span<const DRawKind> DRawKinds();

inline constexpr int kDRawColumns = 7;
// The columns, by their titles.
enum DRawColumn : int {
  kDRawColNo = 0, kDRawColSize = 1, kDRawColMadeDate = 2, kDRawColDataKind = 3, kDRawColCode = 4,
  kDRawColName = 5, kDRawColRaw = 6,
};
inline constexpr int kDRawColumnChars[kDRawColumns] = {4, 6, 11, 1, 23, 20, 56};

// A cell: no background for the grid's own.
using DRawCell = GridCell;

// What a row opens (OpenRelated), for the window to carry out.
struct DRawOpen {
  DRawClass cls = DRawClass::None;
  std::string raceKey;   // race and runner: the short race key
  std::string monthDay;  // race and runner: the key's month and day
  std::string horseKey;  // horse: the 8-character horse key
  std::string name;      // horse: the record's name
  std::string code;      // jockey, trainer, breeder, owner, breeding horse
  int sex = 0;           // breeding horse: the digit of its sex
  std::string record;    // jockey and trainer: the whole record
};

class DRawList {
 public:
  // A file's bytes split at its line ends; AfterLoad follows.
  void Load(std::string_view text);
  // The file's lines (a new load replaces the old); false, with the lines
  // kept, for a name that is no existing file.
  bool LoadFile(std::string_view fileName);
  // Drops the lines shorter than 10 bytes and detects the kind.
  void AfterLoad();
  void DetectKind();

  int count() const { return static_cast<int>(lines_.size()); }
  bool empty() const { return lines_.empty(); }
  // 1 to 33, 0 when the first line's kind is unknown or there is no line.
  int kindIndex() const { return kindIndex_; }
  // The kind's name, "(不明[ZZ])" for an unknown code, "" without lines.
  const std::string& kindName() const { return kindName_; }
  // The kind box: a full-width blank and the kind's name; "" without lines.
  std::string KindBoxText() const;
  DRawClass kindClass() const;
  // "全 n 件".
  std::string CountText() const;

  // Line `i` (0-based) and its key and name as the kind cuts them.
  std::string_view Line(int i) const { return lines_[i]; }
  std::string Key(int i) const;
  std::string Name(int i) const;

  // The cell of data row `row` (1 = the first line). `start` is the first
  // byte (1-based) of column 6, `size` its bytes (0: to the end); `year` the
  // current year.
  DRawCell CellOf(int row, int column, int start, int size, int year) const;
  static std::string ColumnTitle(int column);

  // The screen a row opens; cls None (and the message) for kinds without one.
  DRawOpen OpenRelated(int row) const;
  // "データ一覧": the codes of every line, for the horse, jockey and trainer
  // classes; "" for the others.
  std::string DataListText() const;

 private:
  const DRawKind* kind() const;

  std::vector<std::string> lines_;
  int kindIndex_ = 0;
  std::string kindName_;
};

// The message of every command of a kind without a related screen.
std::string DRawUnsupportedMessage();

// The records as the grid shows them: white titles on blue, each text 2
// pixels down, a cell without its own background on the grid colour.
class DRawGrid : public GridSource {
 public:
  explicit DRawGrid(const DRawList& list) : list_(list) {}
  int RowCount() const override { return list_.count(); }
  int ColumnCount() const override { return kDRawColumns; }
  std::optional<GridCell> TitleCell(int column) const override;
  GridCell Cell(int row, int column) const override;

  int start = 1;  // column 6's first byte and its bytes, as CellOf takes them
  int size = 0;

 private:
  const DRawList& list_;
};

}  // namespace zelq
