// What a building is, and what its next level brings and costs.
#pragma once

#include "city/controllers/CCityController.h"
#include "screens/shop/ShopUI.h"

class BuildInfoUI : public UIDialog<BuildInfoUI>
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/building_info.ccbi";

    using CheckCallback = std::function<void(bool finishesQueueHead, ShopUI::eBuyResourceResult result)>;

    void showInfoUI(const BuildConfigLV* level, const CCityController::InfoRows& rows);
    void showUpgradeUI(int buildingIndex, const BuildConfigLV* nextLevel, const CCityController::UpgradeRows& rows);
    // Offers gems for a full building queue, and for what is missing of the level's price.
    static void requestBuildQueueAndResource(const BuildConfigLV* level, const CheckCallback& callback,
                                             bool checkQueue);
};
