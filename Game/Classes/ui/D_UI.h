// The root of everything that the UI shows: one window-sized layer over the scene, which holds the dialogs and tips and
// routes all of their touches.
#pragma once

#include "Engine/base/Geometry.h"
#include "Engine/base/WeakRef.h"

#include <string>

namespace engine
{
class Image;
class Scene;
} // namespace engine

class CUILayer;

class D_UI
{
public:
    static D_UI* Instance();

    // Puts the root layer on the scene. False for a null scene.
    bool Init(engine::Scene* scene);
    // Null before Init, and once the scene is gone.
    CUILayer* getRootLayer() const { return m_rootLayer; }

    static engine::Size GetScreenSize();
    // How much larger than 1024 x 768 the window was at start-up, on its tighter side.
    float getScale() const { return m_scale; }
    static float ScaleFor(const engine::Size& window);

    void setFontRoot(const std::string& folder) { m_fontRoot = folder; }
    void setLanguageFontFolder(const std::string& folder) { m_languageFontFolder = folder; }
    const std::string& getFontRoot() const { return m_fontRoot; }
    const std::string& getLanguageFontFolder() const { return m_languageFontFolder; }

    static void AddSpriteFramesWithFile(const std::string& sheet);
    static void SetGray(engine::Image& image);

private:
    D_UI();

    engine::WeakRef<CUILayer> m_rootLayer;
    std::string m_languageFontFolder;
    std::string m_fontRoot;
    float m_scale;
};
