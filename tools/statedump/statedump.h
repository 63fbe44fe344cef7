#pragma once

// statedump's whole run: what main does, callable from a test in the same process. Prints to
// standard output and standard error; returns the exit status.
int statedumpMain(int argc, char** argv);
