#pragma once
// A bet memo of race "05243211" (2024) without its window, with tickets
// added by bet type and horses, and the tickets written as "type:h1-h2-h3".

#include <string>
#include <vector>

#include "../../bets/bets_test_env.h"
#include "foundation/str_format.h"
#include "screens/betmemo/bet_memo.h"

namespace zelq::test {

class BetMemoTest : public BetsTest {
 protected:
  void Start(int runners, const std::string& raceKey = "05243211") {
    m.Create();
    m.OpenRaceKey = raceKey;
    m.OpenMonth = "06";
    m.OpenDay = "01";
    m.OpenRunners = runners;
    m.InitEmptyMemo();
  }
  TFoData& Add(int type, int h1, int h2 = 0, int h3 = 0, int odds10 = 0, int amount = 1) {
    TFoData& fo = AddFo(m.Tickets);
    fo.BetType = static_cast<uint8_t>(type);
    fo.Horse1 = static_cast<uint8_t>(h1);
    fo.Horse2 = static_cast<uint8_t>(h2);
    fo.Horse3 = static_cast<uint8_t>(h3);
    fo.Amount = amount;
    fo.Odds10 = odds10;
    return fo;
  }
  static std::string Ticket(const TFoData& fo) {
    return StrFormat("%d:%d-%d-%d", fo.BetType, fo.Horse1, fo.Horse2, fo.Horse3);
  }
  std::vector<std::string> Tickets() const {
    std::vector<std::string> out;
    for (const auto& t : m.Tickets) out.push_back(Ticket(*t));
    return out;
  }
  // The tickets' amounts, or odds, in list order.
  std::vector<int> Amounts() const {
    std::vector<int> out;
    for (const auto& t : m.Tickets) out.push_back(t->Amount);
    return out;
  }
  BetMemo m;
};

}  // namespace zelq::test
