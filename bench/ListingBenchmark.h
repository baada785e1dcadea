#pragma once

// Times ListVariables on scopes of 10, 1,000 and 10,000 variables served by the shell test
// double against a direct walk of the enumerator, with and without one look at the message
// queue per element, and prints the three and the listing's ratios to both. Returns 0 when
// every walk listed every variable.
int RunListingBenchmark();
