// The record of the logged-in player.
#pragma once

class Player
{
public:
    void SetUserId(long long id);
    long long GetUserId() const;
    const char* GetName() const;

    // How the account was obtained, as "user.tmp" keeps it.
    void SetUserType(int type);
    void SetUserName(const char* name);
};

Player* GetMainPlayer();
