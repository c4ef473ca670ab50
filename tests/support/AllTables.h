// Every table manager, for the tests and benchmarks that treat them all alike.
#pragma once

#include <functional>
#include <string>
#include <vector>

struct TableSource
{
    std::string path;
    std::string boxTitle; // of the box shown when the file is missing; empty for none
};

struct TableManager
{
    std::function<void()> loadAfresh; // into an instance of its own, not the singleton
    std::vector<TableSource> sources;
};

const std::vector<TableManager>& allTableManagers();
