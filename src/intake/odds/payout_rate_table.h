#pragma once
// The table of payout rates, first sales and raised-payout races
// (payout_rates.txt, compiled into the program; its header describes the
// rows). Pure: every question takes the facts of the race it is about.

#include <string>
#include <string_view>
#include <vector>

namespace zelq {

// What a rate question knows of a race. A race given by date alone has
// place and race 0; a race key whose meeting day the calendar does not hold
// has an empty date and only its year.
struct RaceFacts {
  std::string date8;  // "yyyymmdd", empty when unknown
  int year = 0;
  int place = 0;      // racecourse code, 0 when unknown
  int race = 0;       // race number, 0 when unknown
  char grade = '\0';  // grade code, '\0' when unknown
  int raceKind = 0;   // race-kind code, 0 when unknown
};

// The text of payout_rates.txt as compiled into the program.
std::string_view PayoutRateTableText();

// Columns of the rate rows: the bet types 0 to 7 and WIN5.
inline constexpr int kRateColumns = 9;
// The column of a bet code (0 to 7, 50 WIN5); -1 for any other code.
int RateColumn(int betCode);

class PayoutRateTable {
 public:
  // The table compiled into the program.
  static const PayoutRateTable& Builtin();
  // Reads a table text; the numbers of lines that do not parse go to
  // *badLines (when given) and are left out.
  static PayoutRateTable Parse(std::string_view text, std::vector<int>* badLines = nullptr);

  // The rate of the column in force on the date (tenths of a per cent);
  // 0 before the first rate row or for a bad date.
  int BaseRate(int column, std::string_view date8) const;
  // Whether the column's bet type was on sale for the race: true when one of
  // its sale lines holds it, false before them; a line limited to
  // racecourses or race numbers counts only when the race's are known and
  // among them. An unknown date counts as on sale only in a year after the
  // start of such a line.
  bool IsSold(int column, const RaceFacts& race) const;
  // The first raised-payout row of the race that raises the column (any
  // column for -1); nullptr when none. Rows need the date, and a row that
  // names racecourses, races, grades or race kinds needs them known.
  struct Special {
    std::string from, to;
    std::vector<int> places, races, kinds;
    std::string grades;  // empty = any
    bool bets[kRateColumns] = {};
    bool setRate = false;  // "=n" rather than "+n"
    int raise = 0;
    char tag = '-';  // 'P', '1'..'7' or '-'
  };
  const Special* FindSpecial(const RaceFacts& race, int column) const;
  // The first raised-payout row of the race whose tag is one of `tags`.
  const Special* FindTagged(const RaceFacts& race, std::string_view tags) const;

 private:
  struct Rate {
    std::string from;
    int rates[kRateColumns] = {};
  };
  struct Sale {
    int column = 0;
    std::string from;
    std::vector<int> places;  // empty = every racecourse
    std::vector<int> races;   // empty = every race number
  };
  bool ParseLine(std::string_view line);
  static bool Matches(const Special& s, const RaceFacts& race);

  std::vector<Rate> rates_;  // in date order
  std::vector<Sale> sales_;
  std::vector<Special> specials_;
};

}  // namespace zelq
