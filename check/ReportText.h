#pragma once

#include "CheckFacts.h"
#include "Verdict.h"

#include <string>
#include <vector>

// Widest line of the report, so it fits an 80-column console without wrapping.
constexpr size_t kReportColumns = 79;
// Most lines of the report, so that it and the closing prompt fit a 25-line console.
constexpr size_t kReportLines = 23;

// The report in Chinese, one screen: the machine-wide Java_Home and its folder, the user's
// variables of the same names, the new program's Java_Home and Path with the java that runs,
// and the verdict.
std::vector<std::wstring> ReportLines(const CheckFacts& facts, const Verdict& verdict);

// The registry's name of a value type, e.g. REG_EXPAND_SZ.
std::wstring TypeName(uint32_t rawType);
