// The application object: it sets the engine up and opens the first screen. GameRenderer creates and calls it.
#pragma once

class AppDelegate
{
public:
    // The view's frame size is set before this.
    bool applicationDidFinishLaunching();
    void applicationDidEnterBackground();
    void applicationWillEnterForeground();
};
