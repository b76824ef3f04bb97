/*
 * Runs the rules over one set of content files and turns the result into output and an exit code.
 * ValidateContent passes a single Content through all checks, which gather their reports in it.
 * RunValidate chooses the files and prints the reports to the error output.
 */
#include "playtest/validate/validate.h"

#include <cstdlib>

#include <fmt/format.h>

#include "playtest/validate/content.h"
#include "playtest/validate/rules.h"

namespace lf {

DataProblems ValidateContent(validate::ContentFiles files) {
    using namespace validate;
    Content content(std::move(files));
    // Cells that could not be read hold defaults, on which the rules would only pile up false reports.
    if (!content.Problems().empty()) return content.Problems();

    // The checks share what they note in the Content, so a new one that calls Grants or Costs must
    // stand before CheckEconomy.
    for (const auto check :
         {CheckTexts, CheckLayouts, CheckItems, CheckDrawing, CheckSkills, CheckGrowth, CheckBattle, CheckQuests,
          CheckQuestChains, CheckClaims, CheckShopAndEvents, CheckShopLayout, CheckEventBoards, CheckEconomy}) {
        check(content);
    }
    return content.Problems();
}

int RunValidate(std::optional<std::filesystem::path> assetsDir) {
    // A path that is not a folder ends the command before any content is read.
    if (assetsDir && !std::filesystem::is_directory(*assetsDir)) {
        fmt::print(stderr, "{} is not a folder\n", assetsDir->string());
        return EXIT_FAILURE;
    }
    const DataProblems problems =
        ValidateContent(assetsDir ? validate::FilesOfFolder(*assetsDir) : validate::BuiltInFiles());
    for (const DataProblem& problem : problems) fmt::print(stderr, "{}\n", problem.ToString());
    if (problems.empty()) {
        fmt::print("The content is valid.\n");
        return EXIT_SUCCESS;
    }
    fmt::print(stderr, "Faults in the content: {}\n", problems.size());
    return EXIT_FAILURE;
}

}  // namespace lf
