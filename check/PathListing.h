#pragma once

#include <cstddef>
#include <vector>

// One line of the Path listing: an entry shown, or a run of entries left out.
struct PathRow {
    size_t first = 0;
    size_t last = 0;  // equal to first for an entry shown
    bool omitted = false;
};

// Which Path entries to list in at most maxRows lines. Entries marked in mustShow (those
// holding java, those left unexpanded) are always listed; so are as many of the leading
// entries as fit, since the search goes through them first. Each run of entries left out
// takes one line. When even the marked entries do not fit, the first maxRows - 1 entries are
// listed and the rest left out in one line.
std::vector<PathRow> ChoosePathRows(const std::vector<bool>& mustShow, size_t maxRows);
