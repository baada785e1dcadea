#include "PathListing.h"

std::vector<PathRow> ChoosePathRows(const std::vector<bool>& mustShow, size_t maxRows) {
    const size_t n = mustShow.size();
    std::vector<PathRow> rows;
    if (maxRows == 0 || n == 0) return rows;

    // Lines needed when the first `prefix` entries are all listed and after them only the
    // marked ones: prefix + marked after it + runs of unmarked after it.
    std::vector<size_t> linesAfter(n + 1, 0);
    for (size_t i = n; i > 0; --i) {
        const size_t at = i - 1;
        const bool startsRun = !mustShow[at] && (at + 1 == n || mustShow[at + 1]);
        linesAfter[at] = linesAfter[at + 1] + (mustShow[at] || startsRun ? 1 : 0);
    }
    size_t prefix = n + 1;
    for (size_t candidate = n + 1; candidate > 0; --candidate) {
        const size_t length = candidate - 1;
        if (length + linesAfter[length] <= maxRows) {
            prefix = length;
            break;
        }
    }
    if (prefix > n) {
        for (size_t i = 0; i + 1 < maxRows; ++i) rows.push_back({i, i, false});
        rows.push_back({maxRows - 1, n - 1, true});
        return rows;
    }
    for (size_t i = 0; i < n; ++i) {
        if (i < prefix || mustShow[i]) {
            rows.push_back({i, i, false});
        } else if (!rows.empty() && rows.back().omitted) {
            rows.back().last = i;
        } else {
            rows.push_back({i, i, true});
        }
    }
    return rows;
}
