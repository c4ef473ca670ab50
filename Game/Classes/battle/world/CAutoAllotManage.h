// Gives the units of a battle their running ids 1, 2, 3...
#pragma once

class CAutoAllotManage
{
public:
    int allotID() { return ++m_lastId; }
    void reset() { m_lastId = 0; }

private:
    int m_lastId = 0;
};
