// The cover that hides a scene while it is being built: a battle, a visit, the world map or the player's own city.
// Its callers decide when it shows. Its back button abandons a battle that is being set up.
#pragma once

#include "ui/dialog/UIDialog.h"

class CInterludeUI : public UIDialog<CInterludeUI>
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/loading.ccbi";

    // The calls need not be balanced: each does nothing when the cover is already as it wants it.
    void playStart();
    void playEnd();

    // Above the screens, below the message boxes.
    int getUILevel() override { return 20; }

private:
    void bindController(UIMembers& members) override;
    void playCloseAnimation() override;
    void onBackClicked();
};
