#pragma once
// The developer's URL test screen "fmTest" (TfmTest) without its window: the
// check values of the links of the racing authority's results database. A
// link carries a page value (the "CNAME" query value): a nine-character page
// code, further characters, "/" and an 8-bit check value as two hexadecimal
// digits. The screen builds links from bare page values and sets pasted
// links' check values beside the computed ones.
//
// The site's page codes, their kinds, the base values, weights and offsets
// of its check scheme and its database address are the site's and are not
// known here: the code table is empty and the address a setting
// ([DEVELOPER] JraDatabaseUrl, none by default). Every page value then checks
// to 0 and gets no address in front; the other commands work fully.

#include <string>
#include <string_view>
#include <vector>

#include "app/tvlm.h"

namespace zelq {

class SettingsRegistry;

struct JraLinkCheckState : StatePart {
  std::string JraDatabaseUrl;  // [DEVELOPER] JraDatabaseUrl
};
inline JraLinkCheckState& JraLinkCheck() { return Vlm().Part<JraLinkCheckState>(); }
void RegisterJraLinkCheckSettings(SettingsRegistry& reg);

// The page kind of a page value's code (1, 2, 11-14, 21-24, 50 or 51); 0 for
// a code that is none of the site's.
int JraPageKind(std::string_view pageValue);
// TfmTest.CheckByte: the full check sum of a page value (0 for an unknown
// code); its low 8 bits are the check value.
int JraCheckByte(std::string_view pageValue);

// "SUM実行": each line + "  " + "%3d" of the two hexadecimal characters after
// its first "/" (the line's first two without one) and, from the second line
// on, + "  %3d" of the difference to the line before, mod 256.
std::vector<std::string> JraSumLines(const std::vector<std::string>& lines);
// "PICK UP": of each line with "pw", the part from "pw" through a "/" within
// the 36 characters after the "p" and the two characters after it.
std::vector<std::string> JraPickUp(const std::vector<std::string>& lines);
// "セットSUM" (TfmTest.MakeLink): each line + "/%2.2x" of its check value,
// behind `databaseUrl` + "D.html?CNAME=" (kinds 1, 50) or + "S.html?CNAME="
// (kinds 2, 11-14, 51); empty results left out.
std::vector<std::string> JraMakeLinks(const std::vector<std::string>& lines,
                                      std::string_view databaseUrl);
// "SUM計算" (TfmTest.DescribeLink): of each pasted link with "pw" ("%2F" read
// as "/"), the page value, its pasted check value and the computed one, each
// with its difference to the line before ("   ---" on the first).
std::vector<std::string> JraDescribeLinks(const std::vector<std::string>& lines);

}  // namespace zelq
