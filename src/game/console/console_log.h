#pragma once

#include <deque>
#include <string>

#include "engine/canvas/text_field.h"
#include "game/console/console_commands.h"
#include "ui/framework/screen.h"

namespace lf {

// The console's second page: a line for typed commands, above the log with its newest line first.
class ConsoleLog : public Widget {
public:
    ConsoleLog();

private:
    void LateUpdate() override;

    Label& _text = Find<Label>("Lines");
    TextField& _input = Find<TextField>("Command");
    std::deque<std::string> _lines;
    bool _isStale = false;
    ConsoleCommands _commands;
};

}  // namespace lf
