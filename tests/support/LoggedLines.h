// What the client logs while a test's action runs, the lines that only a verbose log prints among them.
#pragma once

#include <functional>
#include <string>
#include <string_view>

std::string logOf(const std::function<void()>& action);

// How many lines of the log hold the text.
int linesHolding(const std::string& log, std::string_view text);
