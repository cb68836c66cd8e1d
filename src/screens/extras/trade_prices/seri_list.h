#pragma once
// The market trade-price list "市場取引価格一覧" without its window: one row
// per stored trade (an HS record of the market-sale files) with the horse as
// the database knows it now, loaded by sale year (optionally of one market)
// or by a range of birth years, filtered by the age at the trade and the
// price, shown in the columns of six tabs and sorted by any column. The
// window (trade_prices/ui/seri_window.h) draws what this gives and hands the user's actions
// back.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/record_fields.h"
#include "screens/lists/overseas_results/kaigai_list.h"
#include "store/uma_index_entry.h"

namespace zelq {

// The modes of the list, by the command that opens it.
inline constexpr int kSeriByYear = 0;
inline constexpr int kSeriByMarket = 1;
inline constexpr int kSeriByGeneration = 5;

// Detail states of a row.
inline constexpr uint8_t kSeriNotInIndex = 0;
inline constexpr uint8_t kSeriInIndex = 1;
inline constexpr uint8_t kSeriFromHorse = 2;
inline constexpr uint8_t kSeriFromOffspring = 3;
inline constexpr uint8_t kSeriNoRecord = 4;

// Statuses of a row: 未登 在厩 不在 不明 抹消 地方 未登.
inline constexpr uint8_t kSeriUnregistered = 0;
inline constexpr uint8_t kSeriInTraining = 1;
inline constexpr uint8_t kSeriNotInTraining = 2;
inline constexpr uint8_t kSeriUnknown = 3;
inline constexpr uint8_t kSeriRetired = 4;
inline constexpr uint8_t kSeriLocal = 5;
inline constexpr uint8_t kSeriNamed = 6;

// Trade counts that are no count.
inline constexpr uint8_t kSeriNoSaleData = 98;
inline constexpr uint8_t kSeriNoTrade = 99;

// The parts of a trade's last day.
inline constexpr TextPart kSeriLastMonth{0, 2};
inline constexpr TextPart kSeriLastDate{2, 2};

// One trade.
struct TSeriData {
  uint8_t DetailState = kSeriNotInIndex;
  std::string FirstDay;  // "yyyymmdd"
  std::string LastDay;   // "mmdd" (kSeriLastMonth, kSeriLastDate)
  int32_t MarketCode = 0;
  std::string MarketName, OrganiserName;
  uint8_t Age = 0;  // at the trade
  // Yen: the record's ten digits do not fit 32 bits.
  int64_t Price = 0;
  UmaIndexEntry Uma;
  uint8_t Status = 0;
  // Names filled on first need ("(%8.8d)" of the code when unknown).
  std::string SireName, DamName, DamSireName;
  int32_t DamSireCode = 0;
  std::string OwnerName, BreederName;
  std::string Birthplace;
  int32_t DaysFromBirth = 0;  // below 7: not computed
  uint8_t SymbolCode = 0;
  std::string MakeDate;    // "yyyymmdd"
  uint8_t TradeCount = 0;  // 0 not computed; kSeriNoSaleData, kSeriNoTrade
};

// The two-character status text ("未登", "在厩", ...).
std::string SeriStatusText(uint8_t status);
// The horse's races (the sum of its placings).
int SeriRaceCount(const TSeriData& r);

// Options of the settings that the cells follow.
struct SeriCellOptions {
  bool manPrice = false;  // prices in 10,000 yen
  bool stripes = false;
  bool checkHorseBack = false;
  bool checkMares = false;
  bool uiGothicComments = false;
};

inline constexpr int kSeriColumnIds = 37;

// The column ids by the codes that stored layouts use (0..36), named after
// their long titles.
// clang-format off
enum SeriColumnId : int {
  kSeriColMeetingStart = 0, kSeriColMeetingEnd = 1, kSeriColMarket = 2, kSeriColOrganiser = 3,
  kSeriColSaleAge = 4, kSeriColPrice = 5, kSeriColHorseName = 6, kSeriColCheckType = 7,
  kSeriColSire = 8, kSeriColDam = 9, kSeriColDamSire = 10, kSeriColColour = 11,
  kSeriColBirthday = 12, kSeriColDaysOld = 13, kSeriColTrainer = 14, kSeriColOwner = 15,
  kSeriColBreeder = 16, kSeriColSexAge = 17, kSeriColState = 18, kSeriColEarnedPrize = 19,
  kSeriColMainPrize = 20, kSeriColRecord = 21, kSeriColRuns = 22, kSeriColCheckDate = 23,
  kSeriColCheckHorseComment = 24, kSeriColHorseComment = 25, kSeriColMarketCode = 26,
  kSeriColKettoNum = 27, kSeriColSireCode = 28, kSeriColDamCode = 29, kSeriColCreatedDate = 30,
  kSeriColBirthPlace = 31, kSeriColSaleCount = 32, kSeriColHorseSymbol = 33,
  kSeriColPriceMinusPrize = 34, kSeriColPricePrizeRatio = 35, kSeriColNumber = 36,
};
// clang-format on
inline constexpr int kSeriTabCount = 6;

class SeriList {
 public:
  int Mode = kSeriByYear;
  std::vector<TSeriData> Rows;  // load order
  std::vector<int> Shown;       // indexes of Rows that pass the filters, in display order
  int SaleYear = 0;
  std::string MarketCode;                   // of the last sale-year load; empty for every market
  std::string MarketName, OrganiserName;    // of the picked sale
  int PriceLow = 0, PriceHigh = 9999999;    // 10,000 yen
  int AgeLow = 2, AgeHigh = 2;              // the generation range
  bool AgeDown[3] = {false, false, false};  // "当歳", "１歳", "２歳"
  int SortColumn = -1;
  bool Reverse = false;
  int Tab = 0;
  std::vector<int> Columns;  // the ids of the tab's columns
  bool Busy = false;

  // ---- loading and filtering ----
  // The trades of the sale year of horses born in it and the three years
  // before; of one market when `code` is not empty. Nothing for a year
  // before 1990 or after `currentYear`.
  void LoadSaleYear(int year, std::string_view code, int currentYear);
  // The trades of the horses born from `from` to `to` (within 1990 and
  // `currentYear`).
  void LoadGenerations(int from, int to, int currentYear);
  // Shown becomes the rows that pass the age and price filters, sorted again.
  void ApplyFilter();
  // A row of an HS record (the horse looked up in the horse index).
  static TSeriData ReadSaleRecord(std::string_view record);
  // True when the market-sale files of the keys "96000001" and "00000001"
  // both exist.
  static bool SaleDataPresent();

  // ---- details on demand ----
  void LoadHorseDetails(int row);
  std::string HorseDisplayName(int row);
  const std::string& SireNameOf(int row);
  const std::string& DamNameOf(int row);
  const std::string& DamSireNameOf(int row);
  const std::string& OwnerNameOf(int row);
  const std::string& BreederNameOf(int row);
  int DaysFromBirthOf(int row);
  int TradeCountOf(int row);

  // ---- labels ----
  std::string PriceRangeLabel() const;
  // "%1d歳～%1d歳 (%4.4d～%4.4d年産)".
  std::string AgeRangeLabel(int currentYear) const;

  // ---- columns and cells ----
  static std::string LongTitle(int id);
  static std::string HeaderTitle(int id);
  static int ColumnUnits(int id);
  static std::string TabTitle(int tab);
  void SelectTabColumns();
  int ColumnCount() const { return static_cast<int>(Columns.size()); }
  int ColumnId(int column) const;
  int ShownCount() const { return static_cast<int>(Shown.size()); }
  // The row of a 1-based grid row; -1 outside.
  int RowToIndex(int gridRow) const;
  KaigaiCell Cell(int column, int gridRow, const SeriCellOptions& o);

  // ---- sorting ----
  std::string SortKey(int row, int id);
  // By a column: the same column again only reverses. False when stopped.
  bool SortByColumn(int id);
  void Resort();
  std::string SelectionStatusText() const;
  std::string SortStatusText() const;

 private:
  void AddRowsOfFile(int birthYear, int digit, int saleYear, std::string_view code);
  bool SortRows(int id);
};

// The list as its grid shows it: white titles on blue, the sort column's
// black on aqua; nothing while the list is busy.
class SeriGrid : public GridSource {
 public:
  explicit SeriGrid(SeriList& list) : list_(list) {}
  int RowCount() const override { return list_.Busy ? 0 : list_.ShownCount(); }
  int ColumnCount() const override { return list_.ColumnCount(); }
  std::optional<GridCell> TitleCell(int column) const override;
  GridCell Cell(int row, int column) const override;

  SeriCellOptions options;

 private:
  SeriList& list_;
};

}  // namespace zelq
