// The switches and the bulletin that come with the server list.
#pragma once

#include "core/ChaSingleton.h"

#include <string>

class CGlobalControl : public ChaSingleton<CGlobalControl>
{
public:
    void setBulletinShowFlag(bool show) { m_showBulletin = show; }
    bool getBulletinShowFlag() const { return m_showBulletin; }
    // A null text is ignored.
    void setBulletinContent(const char* text) { m_bulletin = text ? text : m_bulletin; }
    const char* getBulletinContent() const { return m_bulletin.c_str(); }

private:
    bool m_showBulletin = false;
    std::string m_bulletin;
};
