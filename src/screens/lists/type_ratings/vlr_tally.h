#pragma once
// VlrTally: the horse-type rating tally "ＶＬＲ" (form `TfmVLR`) without
// widgets. Every active horse of a range of ages is rated from its recent
// runs: speed ratings on turf and dirt over short and middle distances, the
// points of strong runs in high-, middle- and slow-pace races (by PCI), two
// PCI averages, a flag drawn from its record and a pace type. The tally is
// written as the rating file that the results output and the race card read
// back (40-byte lines; see screens/results/race/results_monthly_rating.h).

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/grid_cell.h"
#include "store/o_ud.h"

namespace zelq {

// One horse of the tally.
struct VLRRec {
  uint8_t Stable = 0;  // 1 美浦, 2 栗東
  uint16_t TurfShort = 0, TurfMiddle = 0, DirtShort = 0, DirtMiddle = 0;
  uint16_t TurfRecent = 0, DirtRecent = 0;
  uint8_t Style = 0;  // running style of the best-rated run
  int32_t HPoint = 0;
  uint8_t HGood = 0, HRuns = 0;
  int32_t MPoint = 0;
  uint8_t MGood = 0, MRuns = 0;
  int32_t SPoint = 0;
  uint8_t SGood = 0, SRuns = 0;
  uint8_t TypeNo = 0;  // 0..6
  int32_t AveA = 0;    // mean PCI of the rated runs, tenths
  int32_t AveS = 0;    // mean PCI of the good runs among them
  std::string Key;     // the horse key
  uint8_t Flag = 0;    // 0..3
};

// A tallied horse: its name (the index's 18 bytes) and its record.
struct VlrHorse {
  std::string name;
  VLRRec rec;
};

// The pace type of the slow-pace grade s and the high-pace grade h (0..2).
int VlrTypeNo(int s, int h);
// The type's name on screen ("Ｕ", "H2", ...) and its label in the rating file.
std::string VlrTypeName(int type);
std::string VlrTypeLabel(int type);
// The pace class of a run: 0 high, 1 middle, 2 slow.
int VlrPaceClass(int pci, int distance, int kind);

// The rating file's text: one 40-byte line per horse in list order (a name
// fitted to 18 bytes, ratings above 99 written as 99, so that its readers'
// fixed records hold).
std::string VlrRatingFileText(const std::vector<VlrHorse>& horses);

class VlrTally {
 public:
  // ---- what the user chose ----
  int lowAge = 2;
  int highAge = 12;
  int tozai = 0;  // "所属限定": 0 無し, 1 美浦, 2 栗東

  // Today from the shared state's clock fields.
  void InitToday();
  int today() const { return today_; }

  // Clears the tally and scans every age from low to high (nothing when
  // high < low). `poll` is asked between index entries with the progress
  // text and stops the scan by answering true; what was tallied stays.
  // Sorted by name afterwards. The number of horses.
  int Scan(const std::function<bool(std::string_view)>& poll);
  // One 64-byte entry of the horse index of `part` and `birthYear`; true when
  // the horse got as far as its classification.
  bool TallyHorse(std::string_view entry, int part, int birthYear);
  // Rates the horse's runs into `rec` (its Stable and Key kept); true when a
  // short or middle rating rose above 0.
  bool ClassifyHorse(O_UD& horse, VLRRec& rec);

  const std::vector<VlrHorse>& horses() const { return horses_; }
  void ClearTally() { horses_.clear(); }
  // The name shown while scanning (`lbBamei`).
  const std::string& scanning() const { return scanning_; }

  // ---- the rating file ----
  // "VLRD/" + yymm of today + "/VLR_" + A, E or W + the low age + "U" when
  // the ages differ + ".TXT" under the text output folder.
  std::string OutputFileName() const;
  // Writes the file (the month folder made when missing), whole through a
  // temporary file; says what was written, that it could not be, or that
  // the tally is empty.
  bool WriteRatingFile();

  // The cut-off day of the age being scanned (set by Scan; tests set it).
  int cutOff = 0;

 private:
  struct Work;
  void ScoreRun(OS_UD& run, int position, VLRRec& rec, Work& w);

  int today_ = 0;
  std::vector<VlrHorse> horses_;
  std::string scanning_;
};

// The tally as its grid shows it: a horse a row, white titles on green.
inline constexpr int kVlrColumns = 19;
inline constexpr int kVlrWidths[kVlrColumns] = {18, 2, 2, 4, 4, 4, 4, 4, 4, 2,
                                                2,  3, 5, 3, 5, 3, 5, 4, 4};  // characters
class VlrGrid : public GridSource {
 public:
  explicit VlrGrid(const VlrTally& tally) : tally_(tally) {}
  int RowCount() const override { return static_cast<int>(tally_.horses().size()); }
  int ColumnCount() const override { return kVlrColumns; }
  std::optional<GridCell> TitleCell(int column) const override;
  GridCell Cell(int row, int column) const override;

 private:
  const VlrTally& tally_;
};

}  // namespace zelq
