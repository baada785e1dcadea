#pragma once

// Times the five store operations of one configure click against the stand-in registered as
// "WScript.Shell", against the same five calls on one shell object and against five direct
// registry calls, and prints the cost of each and the ratios. Leaves Java_Home, Path and
// CLASSPATH as it found them. Returns 0 when every variant ran.
int RunConfigureBenchmark();
