// This program run again, as a process of its own, with other arguments.
#pragma once

#include <string>
#include <vector>

// Runs it in this process's environment and waits for its end; returns its wait status. A quiet one
// writes nowhere.
int RunSelf(const std::vector<std::string>& arguments, bool quiet);
