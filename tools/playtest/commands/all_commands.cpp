/*
 * Gathers the command groups into one table. The groups' functions are declared here, so a new
 * group needs both a declaration and a call.
 */
#include "playtest/script.h"

namespace lf::playtest {

void AddGrowthCommands(CommandTable& table);
void AddInputCommands(CommandTable& table);
void AddLookingCommands(CommandTable& table);
void AddOnlineCommands(CommandTable& table);
void AddTimeCommands(CommandTable& table);

CommandTable AllCommands() {
    CommandTable table;
    AddGrowthCommands(table);
    AddInputCommands(table);
    AddLookingCommands(table);
    AddOnlineCommands(table);
    AddTimeCommands(table);
    return table;
}

}  // namespace lf::playtest
