#pragma once
// The decision part of opening a race's results from race-card data: what
// the stored result and the clock say, the real-time fetch of the result
// when it is not final yet, and the messages of void, cancelled and
// unfinished races.

#include <functional>

#include "app/open_requests.h"

namespace zelq {

// Answers 0 shown, 1 the results window could not show the race, 2 a
// message was given, 3 freshly fetched data says the race is void or
// cancelled (the card must be rebuilt). `open` opens the window on the
// race and tells whether it shows it.
int OpenResultsOfCard(const DispSeisekiOfCardReq& req, const std::function<bool()>& open);

}  // namespace zelq
