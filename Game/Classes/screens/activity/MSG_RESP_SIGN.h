// The daily sign-in as the server last described it. Days and slots count from 1.
#pragma once

class MessageReader;

struct MSG_RESP_SIGN
{
    static constexpr int kCalendarDays = 30;
    static constexpr int kStreakSlots = 5;

    bool signedToday = false;
    int continueDay = 0; // Today's slot of the streak.
    int continueNum = 0; // Picks the streak's rewards.
    int signDay = 0;     // Today's day of the calendar, which today's sign-in claims.
    int signNum = 0;     // Picks the calendar's rewards.

    static MSG_RESP_SIGN read(const MessageReader& frame);

    bool isDaySigned(int day) const { return day < signDay || (day == signDay && signedToday); }
    bool isSlotTaken(int slot) const { return slot < continueDay || (slot == continueDay && signedToday); }
};
