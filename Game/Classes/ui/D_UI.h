// The root of everything that the UI shows: one window-sized layer over the scene, which holds the dialogs and tips and
// routes all of their touches.
#pragma once

#include "Engine/base/Geometry.h"
#include "Engine/base/WeakRef.h"

#include <map>
#include <memory>
#include <string>

class D_Frame;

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

    // The registry of layout frames, which owns them. Each is null, or false, before Init, for a name that is taken
    // (when making one) or missing (when finding one), and for a file that cannot be read.
    D_Frame* CreateFrame(const std::string& name, int width, int height);
    // Registered under `name`, or under the layout's own name when that is empty.
    D_Frame* LoadFrame(const std::string& file, const std::string& name);
    D_Frame* GetFrame(const std::string& name) const;
    bool DestoryFrame(D_Frame* frame);
    bool DestoryFrame(const std::string& name);
    bool ExportFrame(const std::string& name, const std::string& file, bool allRelative) const;
    // Frames stay registered: these change nothing.
    bool RemoveFrame(D_Frame* /*frame*/) { return true; }
    void Release() {}

private:
    D_UI();
    ~D_UI();

    bool m_initialised = false;
    engine::WeakRef<CUILayer> m_rootLayer;
    std::map<std::string, std::unique_ptr<D_Frame>> m_frames;
    std::string m_languageFontFolder;
    std::string m_fontRoot;
    float m_scale;
};
