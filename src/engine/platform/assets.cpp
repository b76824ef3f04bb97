/*
 * Looks up files by path in an index of the compiled-in pack, with a layer of substitutes and
 * removals on top. The index is built on first use and then shared, while the layer belongs to the
 * run. Single lookups go through Find, which sets the order of precedence; List has to apply the
 * same order itself.
 */
#include "engine/platform/assets.h"

#include <QDirIterator>
#include <QResource>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/per_run.h"

// Written by tools/build/pack_assets.py.
extern "C" const unsigned char LanternfallAssetPack[];

namespace lf {
namespace {

using Index = std::map<std::string, std::string_view, std::less<>>;

struct Substitutes {
    std::map<std::string, std::string, std::less<>> files;
    std::set<std::string, std::less<>> removed;
};

const Index& Pack() {
    static const Index index = [] {
        const QString root = QStringLiteral(":/assets/");
        // Must come before the iteration, which finds nothing under the root until the pack is
        // registered.
        QResource::registerResource(LanternfallAssetPack);
        Index files;
        for (QDirIterator each(root, QDir::Files, QDirIterator::Subdirectories); each.hasNext();) {
            const QString path = each.next();
            const QResource file(path);
            // The key loses the root, so ":/assets/tables/a.json" is found as "tables/a.json". The
            // value is a view of the resource's bytes, not a copy.
            files.emplace(path.mid(root.size()).toStdString(),
                          std::string_view(reinterpret_cast<const char*>(file.data()), file.size()));
        }
        return files;
    }();
    return index;
}

std::optional<std::string_view> Find(std::string_view path) {
    const auto& substitutes = PerRun<Substitutes>();
    // A removal is checked first because it hides a substitute as well as a packed file.
    if (substitutes.removed.contains(path)) return std::nullopt;
    if (const auto found = substitutes.files.find(path); found != substitutes.files.end()) return found->second;
    if (const auto found = Pack().find(path); found != Pack().end()) return found->second;
    return std::nullopt;
}

}  // namespace

void Assets::Mount() { Pack(); }

bool Assets::Exists(std::string_view path) { return Find(path).has_value(); }

std::string_view Assets::Read(std::string_view path) {
    if (const auto content = Find(path)) return *content;
    throw std::runtime_error(fmt::format("There is no asset {}", path));
}

std::vector<std::string> Assets::List(std::string_view folder) {
    std::string prefix(folder);
    // With the slash, "tables" does not also match "tables2/a.json". An empty folder stays empty
    // and so matches every path.
    if (!prefix.empty() && !prefix.ends_with('/')) prefix += '/';
    std::set<std::string> paths;
    const auto collect = [&](const auto& files) {
        // The keys are sorted, so those that share the prefix lie side by side and the walk can
        // stop at the first that differs.
        for (auto file = files.lower_bound(prefix); file != files.end() && file->first.starts_with(prefix); ++file) {
            paths.insert(file->first);
        }
    };
    collect(Pack());
    collect(PerRun<Substitutes>().files);
    for (const std::string& removed : PerRun<Substitutes>().removed) paths.erase(removed);
    return {paths.begin(), paths.end()};
}

void Assets::Substitute(std::string path, std::string content) {
    auto& substitutes = PerRun<Substitutes>();
    substitutes.removed.erase(path);
    substitutes.files.insert_or_assign(std::move(path), std::move(content));
}

void Assets::Remove(std::string_view path) { PerRun<Substitutes>().removed.emplace(path); }

}  // namespace lf
