// The real X server the tester's real-X mode plays on: a private Xvfb with openbox, started by a process
// that runs this program again on it and shuts it down after.
#pragma once


// Whether this process runs on such a display.
bool OnPrivateX();

// Starts the display, runs this program again there with the same arguments, and returns its exit
// status, or 1 when it died.
int RunOnPrivateX(int argc, char* argv[]);
