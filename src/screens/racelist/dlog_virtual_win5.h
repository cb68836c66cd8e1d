#pragma once
// "仮想５重勝オッズ(概算値/マーク近５件/テスト中)" of the race list: what a
// WIN5 ticket would pay if the horses of the first five marked rows with
// odds all won, from their win odds and the races' return rates.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/os_ud.h"

namespace zelq {

// Return rate of a bet kind (0 win, 50 WIN5) for a race id, grade code and
// race-type code, in tenths of a per cent.
using ReturnRateFn = std::function<int(int betKind, std::string_view raceId, char grade, int raceKind)>;

// The message of the estimate (code page 932, CR LF); nothing when fewer
// than five marked rows with odds stand in the list.
std::optional<std::string> VirtualWin5Text(const std::vector<OS_UD>& rows, const ReturnRateFn& rate);

// TakeoutRate, with 788 (win) and 738 (WIN5) where the rate is unknown.
int Win5ReturnRate(int betKind, std::string_view raceId, char grade, int raceKind);

// The command: the estimate, or "有効なデータが５件ありません", in one message.
void mmDispV5VClick(const std::vector<OS_UD>& rows);

}  // namespace zelq
