#pragma once

#include "ui/framework/screen.h"

namespace lf {

class StageRepeatView : public BaseView {
public:
    Toggle& RepeatToggle = Find<Toggle>("Toggle_Repeat");
    SceneObject& RepeatMode = Find("RepeatMode");
    SceneObject& ThrowingMode = Find("ThrowingMode");
};

// The switch between playing a stage again and going on to the next. It counts when the running stage ends.
class StageRepeatPresenter : public Presenter<StageRepeatView> {
    std::string_view SupportScenes() const override { return screen_scenes::Stage; }
    void OnInitialize() override;
};

class SceneExitButtonView : public BaseView {
public:
    Button& ExitButton = Find<Button>("Button_Exit");
};

// Gives up a dungeon run, after asking.
class SceneExitButtonPresenter : public Presenter<SceneExitButtonView> {
    std::string_view SupportScenes() const override { return screen_scenes::Dungeon; }
    void OnInitialize() override;
    void AskToLeave();
};

class DungeonAutoEnterView : public BaseView {
public:
    lf::Toggle& Toggle = Find<lf::Toggle>("Toggle_AutoEnter");
};

// Lets the player decide during a run whether a clear leads straight to the next level.
class DungeonAutoEnterPresenter : public Presenter<DungeonAutoEnterView> {
    std::string_view SupportScenes() const override { return screen_scenes::Dungeon; }
    void OnInitialize() override;
};

}  // namespace lf
