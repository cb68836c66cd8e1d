#pragma once
// The owner of a bet entry dialog: the bet memo that stores what the dialog
// hands over. Each accept service answers 0 (go on with the next mode), 1
// (stay for the next ticket), 98 (refused, try again) or 99 (close); EntryKey
// answers 0 when it moved, 1 or more when there was nothing to move to.

#include <string_view>

#include "bets/fo_data.h"

namespace zelq {

inline constexpr int kEntryNext = 0;
inline constexpr int kEntryStay = 1;
inline constexpr int kEntryRefused = 98;
inline constexpr int kEntryClose = 99;

inline constexpr int kEntryKeyUp = 1;
inline constexpr int kEntryKeyDown = 2;
inline constexpr int kEntryKeyOdds = 5;
inline constexpr int kEntryKeyTicket = 6;
inline constexpr int kEntryKeyAmount = 7;

class EntryOwner {
 public:
  virtual ~EntryOwner() = default;
  virtual int EntryTicketText(std::string_view text, int area, bool fromGrid) = 0;
  virtual int EntryOddsText(std::string_view text) = 0;
  virtual int EntryAmountText(std::string_view text) = 0;
  virtual int EntryMarkText(std::string_view text) = 0;
  virtual int EntryKey(int key) = 0;
  virtual int DefaultAmount() = 0;
  // The memo's tickets, for the grid's automatic marking.
  virtual const TFoList& OwnerTickets() = 0;
};

}  // namespace zelq
