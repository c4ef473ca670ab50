// What a building is, and in its other view what its next level brings and costs.
#pragma once

#include "city/controllers/CCityController.h"
#include "screens/shop/ShopUI.h"
#include "ui/lists/UIList.h"

class BuildInfoUI : public UIDialog<BuildInfoUI>
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/building_info.ccbi";

    using CheckCallback = std::function<void(bool finishesQueueHead, ShopUI::eBuyResourceResult result)>;

    void showInfoUI(const BuildConfigLV* level, const CCityController::InfoRows& rows);
    void showUpgradeUI(int buildingIndex, const BuildConfigLV* nextLevel, const CCityController::UpgradeRows& rows);
    void doUpgrade();
    void doSendUpgradeMsg(bool finishesQueueHead, ShopUI::eBuyResourceResult result);

    // Offers gems for a full building queue, and for what is missing of the level's price. It needs no open dialog.
    static void requestBuildQueueAndResource(const BuildConfigLV* level, const CheckCallback& callback,
                                             bool checkQueue);

private:
    // A building type, and how many of it a level allows.
    using Unlock = std::pair<int, int>;

    void bindController(UIMembers& members) override;
    void initControls() override;
    void initData() override;

    void _open(const BuildConfigLV& level, const BuildConfigLV* levelBefore);
    void _showLine(int line, const SSString& name, const std::string& value);
    void _showCost();
    void _showRequirements();

    const BuildConfigLV* m_level = nullptr;
    int m_buildingIndex = 0;
    std::vector<Unlock> m_unlocks;
    UIList m_list;
};
