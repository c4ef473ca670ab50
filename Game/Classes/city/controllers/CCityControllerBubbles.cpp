/*
 * Shows a text from the configuration in a building's bubble or clears it, and does nothing
 * without a model.
 */
#include "city/controllers/CCityController.h"
#include "scene/models/CBuildModel.h"

void CCityController::showTextBubble(const char* textKey)
{
    if (m_model)
        m_model->showNotice(nullptr, TextConfigManager::singleton()->tryGetConfig(textKey), NORMAL_TEXT_BUBBLET_BG);
}

void CCityController::hideBubble()
{
    if (m_model)
        m_model->showNotice(nullptr, nullptr);
}
