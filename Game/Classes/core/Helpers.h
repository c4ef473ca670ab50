// Small helpers of many screens: texts for durations and amounts, bounded copies, version numbers.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The smallest unit that FormateTime shows; the duration is rounded up to it.
enum E_FormateTimeType : int
{
    E_FormateTime_Day = 0,
    E_FormateTime_Hour = 1,
    E_FormateTime_Minute = 2,
    E_FormateTime_Second = 3,
};

// "1d 1h 1m 1s"; empty for no time at all.
std::string FormateTime(unsigned seconds, E_FormateTimeType type);
// "1d1h1m1s", cut after maxParts parts unless that is 0; empty for no time at all.
std::string FormateTimeTrim(unsigned seconds, unsigned char maxParts = 0);
// "-1,234,567"
std::string FormatThousandsSeparator(int value);

// From b to b + |a - b| - 1, and the same throughout one second.
int randomBetweenInt(int a, int b);

void memcpy_s(void* destination, size_t destinationSize, const void* source, size_t sourceSize);
// Returns -1 when the text had to be cut, else 0.
int strcpy_s(char* destination, size_t destinationSize, const char* source);

// "1.2.3" gives 1200300. Minor and patch are left-aligned in their three digits, as the servers expect.
int Version_StrToInt(const char* text);

// Copies the first JSON object of a received buffer, at most maxLength bytes of it.
void TramsformJsonData(const std::vector<char>* data, std::string& out, int maxLength);
