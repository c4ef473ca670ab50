// The switches and the bulletin that come with the server list. Each keeps its value until a later list sets it.
#pragma once

#include "core/ChaSingleton.h"

#include <string>

class CGlobalControl : public ChaSingleton<CGlobalControl>
{
public:
    void setCashShowFlag(bool show) { m_showCash = show; }
    bool getCashShowFlag() const { return m_showCash; }
    // The request to rate the game in its store.
    void setShowGooglePraise(bool show) { m_showRating = show; }
    bool getShowGooglePraise() const { return m_showRating; }
    // The shop's offer walls.
    void setOfferShowFlag(bool show) { m_showOffers = show; }
    bool getOfferShowFlag() const { return m_showOffers; }
    void setVideoOfferShowFlag(bool show) { m_showVideoOffers = show; }
    bool getVideoOfferShowFlag() const { return m_showVideoOffers; }
    // The promotion of another app.
    void setLinkShowFlag(bool show) { m_showLink = show; }
    bool getLinkShowFlag() const { return m_showLink; }
    void setEventShowFlag(bool show) { m_showEvent = show; }
    bool getEventShowFlag() const { return m_showEvent; }
    void setLoginShowFlag(bool show) { m_showLogin = show; }
    bool getLoginShowFlag() const { return m_showLogin; }
    void setEventTipFlag(int tip) { m_eventTip = tip; }
    int getEventTipFlag() const { return m_eventTip; }

    // The marquee's notice after the login.
    void setBulletinShowFlag(bool show) { m_showBulletin = show; }
    bool getBulletinShowFlag() const { return m_showBulletin; }
    // A null text is ignored.
    void setBulletinContent(const char* text) { m_bulletin = text ? text : m_bulletin; }
    const char* getBulletinContent() const { return m_bulletin.c_str(); }

private:
    bool m_showCash = false;
    bool m_showRating = false;
    bool m_showOffers = false;
    bool m_showVideoOffers = false;
    bool m_showLink = false;
    bool m_showEvent = false;
    bool m_showLogin = false;
    bool m_showBulletin = false;
    int m_eventTip = 0;
    std::string m_bulletin;
};
