// What the HUDs of the own city and of a visited one show alike.
#pragma once

class Widget;

// How full stores are, as the share of a bar. Without capacity they are empty.
float storeFill(int amount, int capacity);

// Gives the two sprites the pictures of the peerage that the battle power earns.
void showPeerage(const Widget& icon, const Widget& frame, int battlePower);
