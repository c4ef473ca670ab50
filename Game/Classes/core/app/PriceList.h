// The gem packages and their prices, which each login fetches into StaticDB's cash-shop table.
#pragma once

#include <string>

// A list that cannot be fetched, or read to its end, adds nothing and is not asked for again.
void requestPriceList(const std::string& url);
