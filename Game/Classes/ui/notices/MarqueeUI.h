// The notice bar across the top of the screen. Each notice crosses it twice, and it closes when none is left. It never
// takes a touch.
#pragma once

#include "ui/dialog/UIDialog.h"

#include <deque>

class MarqueeUI : public UIDialog<MarqueeUI>
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/system_marquee.ccbi";

    // Listens for the server's notices from here on.
    MarqueeUI();
    ~MarqueeUI() override;

    // Shows the bulletin of the server list, if that asks for it.
    void login();

    int getUILevel() override { return 40; }
    // The crossings still to come, the one on the bar not counted.
    std::size_t waitingCrossings() const { return m_notices.size(); }

private:
    void bindController(UIMembers& members) override;
    void initData() override;
    void onClose() override;

    void _onRespNotice(const char* frame);
    void _addNotice(const std::string& text);
    void _play();
    void _update();

    std::deque<std::string> m_notices;
    bool m_saidQueueFull = false;
    engine::WeakRef<engine::Node> m_pLayerMarqueeBg; // Its left edge and width are those of the visible window.
    engine::WeakRef<engine::LabelTTF> m_pTextMarquee;
    engine::WeakRef<engine::Node> m_pLayer; // Moves as the whole text would; the label shows what is in the window.
};
