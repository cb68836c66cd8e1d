#pragma once
// The last guard of the event loop: an exception that a handler lets out
// would end the program and lose what the user has not saved (side lists,
// open edits). It is logged and shown in one message instead, and the
// program goes on with the next event.

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

namespace zelq {

class Messenger;

// The message shown for an exception whose text is `what`.
std::string EscapedErrorText(std::string_view what);

// Runs `deliver` and gives its result. An exception it lets out is written
// to `log` and shown through `messenger` (while that message is open, more
// exceptions are only logged), and false is given.
bool DeliverGuarded(const std::function<bool()>& deliver, Messenger& messenger,
                    std::FILE* log = stderr);

}  // namespace zelq
