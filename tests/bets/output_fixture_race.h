#pragma once
// The race of the hand-written output fixtures (fixtures/PAT.TXT, LIST.TXT,
// FO.CSV, WARS.TXT): Tokyo 11R of 2024-06-01, 16 runners, finishing
// 3-7-1-9-2 with its payouts, and its tickets of every single type, two
// multi tickets, one struck out and an empty row. Not tallied.

#include <string>

#include "bets/fo_data.h"
#include "foundation/sjis_literal.h"
#include "multi_spec.h"

namespace zelq::test {

inline TFoData& AddOutputTicket(TFoList& list, int type, int h1, int h2, int h3, int amount,
                                int odds10) {
  TFoData& fo = AddFo(list);
  fo.BetType = static_cast<uint8_t>(type);
  fo.Horse1 = static_cast<uint8_t>(h1);
  fo.Horse2 = static_cast<uint8_t>(h2);
  fo.Horse3 = static_cast<uint8_t>(h3);
  fo.Amount = amount;
  fo.Odds10 = odds10;
  return fo;
}

inline void FillOutputFixtureRace(TPmemData& memo, TFoList& list) {
  memo = TPmemData();
  memo.RaceKey = "05243211";
  memo.Month = "06";
  memo.Day = "01";
  memo.RunnerCount = 16;
  memo.Order = {3, 7, 1, 9, 2};
  memo.PayWin[0] = 33;
  memo.PayPlace = {12, 25, 40, 0, 0};
  memo.PayQuinella[0] = 123;
  memo.PayWide = {45, 30, 60, 0, 0, 0, 0};
  memo.PayExacta[0] = 250;
  memo.PayTrio[0] = 150;
  memo.PayTrifecta[0] = 900;
  const auto add = [&list](int type, int h1, int h2, int h3, int amount, int odds10) -> TFoData& {
    return AddOutputTicket(list, type, h1, h2, h3, amount, odds10);
  };
  add(kFoWin, 3, 0, 0, 10, 33).Mark = SJ(u8"◎");
  add(kFoPlace, 7, 0, 0, 5, 15);
  add(kFoQuinella, 3, 7, 0, 2, 123).Area = 1;
  add(kFoWide, 1, 3, 0, 1500, 0);
  add(kFoExacta, 7, 3, 0, 1, 1234).Area = 2;
  add(kFoTrio, 1, 3, 7, 3, 0);
  add(kFoTrifecta, 3, 7, 1, 1, 5555);
  TFoData& box = add(kFoTrioBox, 1, 0, 0, 1, 0);
  box.MultiSpec = Spec(0, 0, false, {1, 3, 7, 9});
  box.Points = 4;
  TFoData& axis = add(kFoTrifectaAxis1, 1, 0, 0, 2, 0);
  axis.MultiSpec = Spec(5, 0, true, {1, 3});
  axis.Points = 6;
  axis.Area = 3;
  add(kFoWin, 5, 0, 0, 1, 0).Mark = StrikeMark();
  add(kFoWin, 0, 0, 0, 1, 0);
}

}  // namespace zelq::test
