// The one place every event handler runs through: an error ends the handler, is shown, and play goes on.
#pragma once

#include <functional>

void RunHandler(const std::function<void()>& handler);
