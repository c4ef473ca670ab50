// The hero pub: the way to the recruiting and to the list of heroes. A bubble tells of a free recruit.
#pragma once

#include "city/controllers/CCityController.h"

struct RecruitInfo;

class CCityHeroPubController : public CCityController
{
public:
    ~CCityHeroPubController() override;

    void onSync() override;
    void onDisplayMenuBar(MenuEntries& entries) override;
    void refreshNotice(const RecruitInfo* info);
};
