// Where tests and benchmarks find the build's output and the checkout. Every path ends in "/".
#pragma once

#include <string>

// The folder of the running executable, which also holds brindle-keeps and libgame.so.
std::string buildFolder();

// The folder that holds the built sample content's "resource/".
std::string sampleContentFolder();

std::string sourceFolder();
