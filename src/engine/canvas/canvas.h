#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/subscription.h"

class QPainter;

namespace lf {

class Stage;

// The surface that all screens are on: 1080x1920 units, scaled to the window. It works the same with no window on
// the screen, and draws only when asked to. Canvas points have their origin at the bottom left, y up.
class Canvas {
public:
    static constexpr float Width = 1080;
    static constexpr float Height = 1920;

    // Made on first use; ends with the engine.
    static Canvas& Current();

    Canvas();
    ~Canvas();

    // Picks the regional forms of Chinese characters: "ko", "ja", "zh-Hans", "zh-Hant"; any other code is fine too.
    void SetLanguage(std::string_view code);

    // Draws the battle field, under every layout, once each drawn frame. The painter is in canvas units with y down.
    [[nodiscard]] Subscription SetFieldPainter(std::function<void(QPainter&)> painter);
    float PixelsPerUnit() const;

    // Brings every visible element's size and place up to date. Drawing and the queries of RectTransform do this.
    void LayOut();
    // Throws when the file cannot be written.
    void SaveScreenshot(const std::filesystem::path& file);
    // Draws a frame now, exactly as the game's window does, with the spare-time work that follows a drawn frame.
    void Draw();
    // Frees the script objects of the layouts that nothing holds any more: a pass over every one of them, which takes
    // tens of milliseconds in a scene. Without it the collector runs when the layouts have grown enough, which can be
    // in the middle of play, such as while the slots of a list are made in spare time.
    void CollectGarbage();

private:
    friend class Stage;

    std::unique_ptr<Stage> _stage;
};

}  // namespace lf
