#include <regex>
#include <sstream>

#include <fmt/format.h>

#include "playtest/validate/content.h"
#include "playtest/validate/rules.h"

namespace lf::validate {
namespace {

// Layouts, scenes and templates are searched as text, so only what is written out in full is checked.
class LineChecker {
public:
    explicit LineChecker(Content& content) : _content(content) {}

    void Check(const std::string& file, int number, const std::string& line) {
        const auto report = [&](const std::string& message) {
            _content.Report({fmt::format("{}:{}", file, number), "", "", message});
        };
        if (line.contains("Key")) {
            for (std::sregex_iterator match(line.begin(), line.end(), _textKey), end; match != end; ++match) {
                if (!HasText(match->str(1))) report("no text " + match->str(1));
            }
        }
        if (line.contains('/')) {
            for (std::sregex_iterator match(line.begin(), line.end(), _assetName), end; match != end; ++match) {
                if (!IsKnown(match->str(1), match->str(2))) report("no picture or template \"" + match->str(1) + '"');
            }
        }
    }

private:
    bool HasText(const std::string& key) const { return _content.Texts().Fields.contains(std::stoi(key)); }

    // A name in a group that neither pictures nor templates have is something else, such as the path of an element.
    bool IsKnown(const std::string& name, const std::string& group) const {
        if (_content.HasPicture(name) || _content.HasTemplate(name) || _content.HasEffect(name)) return true;
        return !_content.HasFolder("art/" + group) && !_content.HasFolder("templates/" + group);
    }

    Content& _content;
    // Other properties end in Key too, and hold the keys of items or locks.
    const std::regex _textKey{
        R"((?:text|label|title|name|caption|description|hint|placeholder)Key"?\s*:\s*([1-9]\d{0,8})\b(?!\s*[-+*]))",
        std::regex::icase};
    // A string followed by + is only the start of a name. Names of layouts and elements have capitals.
    const std::regex _assetName{R"re("(([a-z_]+)/[a-z0-9_/]+(?:@\w+)?)"(?!\s*\+))re"};
};

}  // namespace

void CheckLayouts(Content& content) {
    LineChecker checker(content);
    for (const auto& [path, bytes] : content.Files()) {
        if (!path.starts_with("layouts/") && !path.starts_with("scenes/") && !path.starts_with("templates/")) continue;
        std::istringstream lines(bytes);
        int number = 0;
        for (std::string line; std::getline(lines, line);)
            checker.Check(path, ++number, line.substr(0, line.find("//")));
    }
}

}  // namespace lf::validate
