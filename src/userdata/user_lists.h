#pragma once
// The lists of the user's own data that live for the whole run: the four
// check lists, the external-index definitions ("ExtIndex.LST") and the
// course groups ("CourseGroup.Lst").

namespace zelq {

// Loads them (check horses, sires, owners, breeders, the definitions, then
// the course groups)
// and adds their saver to the program's lists (app/program_lists.h), which
// writes them in the same order at the end of the run. A list whose file
// could not be read keeps that file.
void InstallUserDataLists();

}  // namespace zelq
