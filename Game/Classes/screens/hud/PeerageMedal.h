// The medal that shows a player's peerage: an icon in a frame.
#pragma once

class Widget;

// Gives the two sprites the pictures of the peerage that the battle power earns.
void showPeerage(const Widget& icon, const Widget& frame, int battlePower);
