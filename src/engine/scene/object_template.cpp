/*
 * Turns JSON files into trees of ObjectTemplate, and those into live objects. Read parses a file,
 * Expand merges each template over the one it names, and Describe converts the merged document,
 * refusing unknown keys. FromFile caches the result by file path, while LoadShared reads afresh
 * and leaves ownership to its callers. Instantiate builds a copy inactive and then applies the
 * template's own active flag.
 */
#include "engine/scene/object_template.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "engine/platform/assets.h"
#include "engine/scene/component_registry.h"

namespace lf {
namespace {

using Document = nlohmann::ordered_json;

// Counts steps from template to template, not levels of children. A chain of 16 bases is accepted
// and the 17th throws, which is how a circle is noticed.
constexpr int DeepestInheritance = 16;

// A map keeps its entries in place as it grows. The references handed out and the recipes of
// copies point into it.
struct TemplateCache {
    std::map<std::string, ObjectTemplate, std::less<>> byFile;
};

std::string FileOf(std::string_view address) { return fmt::format("templates/{}.json", address); }
// "Glow#2" gives "Glow". Without a "#", find returns npos and the whole name is kept.
std::string WithoutSuffix(const std::string& name) { return name.substr(0, name.find('#')); }

// Replaces every "template" key in the document with what it names.
Document Expand(Document object, int depth) {
    if (depth > DeepestInheritance) throw std::runtime_error("its templates name each other in a circle");
    // A null child passes through unchanged, for merge_patch to remove that child from the base.
    if (!object.is_object()) return object;
    if (object.contains("children")) {
        for (Document& child : object["children"]) child = Expand(std::move(child), depth);
    }
    if (!object.contains("template")) return object;

    Document base = Expand(Document::parse(Assets::Read(FileOf(object["template"].get<std::string>()))), depth + 1);
    // Left in, the key would be merged into the result, and Describe would refuse it as unknown.
    object.erase("template");
    // Objects merge key by key, but an array replaces the base's whole: a "position" needs all its
    // numbers again.
    base.merge_patch(object);
    return base;
}

ObjectTemplate Describe(const std::string& name, const Document& object) {
    ObjectTemplate result{.Name = WithoutSuffix(name)};
    for (const auto& [key, value] : object.items()) {
        if (key == "active") {
            value.get_to(result.IsActive);
        } else if (key == "tag") {
            value.get_to(result.Tag);
        } else if (key == "layer") {
            value.get_to(result.Layer);
        } else if (key == "position") {
            value.get_to(result.Position);
        } else if (key == "rotation") {
            value.get_to(result.Rotation);
        } else if (key == "scale") {
            value.get_to(result.Scale);
        } else if (key == "components") {
            for (const auto& [type, props] : value.items())
                result.Components.emplace_back(WithoutSuffix(type), Props(props));
        } else if (key == "children") {
            for (const auto& [childName, child] : value.items()) result.Children.push_back(Describe(childName, child));
        } else {
            throw std::runtime_error(fmt::format("{} has the unknown key \"{}\"", name, key));
        }
    }
    return result;
}

ObjectTemplate Read(const std::string& file, std::string_view address) {
    try {
        // "monsters/base" gives "base". With no slash, npos + 1 wraps to 0 and the whole address
        // is the name.
        const std::string name(address.substr(address.rfind('/') + 1));
        return Describe(name, Expand(Document::parse(Assets::Read(file)), 0));
    } catch (const std::exception& failure) {
        throw std::runtime_error(fmt::format("{}: {}", file, failure.what()));
    }
}

const ObjectTemplate& FromFile(const std::string& file, std::string_view address) {
    auto& cache = PerRun<TemplateCache>().byFile;
    if (const auto found = cache.find(file); found != cache.end()) return found->second;
    // Read throws before anything is stored, so a file that failed is read again on the next call.
    return cache.emplace(file, Read(file, address)).first->second;
}

}  // namespace

SceneObject& ObjectTemplate::Instantiate(SceneObject* parent) const {
    SceneObject& object = InstantiateInactive(parent);
    object.SetActive(IsActive);
    return object;
}

SceneObject& ObjectTemplate::InstantiateInactive(SceneObject* parent) const {
    SceneObject& object = SceneObject::Create(Name, parent, false);
    object.Tag = Tag;
    object.Layer = Layer;
    object.LocalPosition = Position;
    object.LocalRotation = FromEulerDegrees(Rotation);
    object.LocalScale = Scale;
    // The recipe uses this template by address. For a shared one, whole keeps the tree alive; for
    // a cached one it is null, and the cache does that.
    object.SetRecipe(
        [this, whole = Whole.lock()](SceneObject* under) -> SceneObject& { return InstantiateInactive(under); });
    try {
        InstantiateChildren(object);
        for (const auto& [type, props] : Components) {
            Component& component = ComponentRegistry::Get().Create(type, object, props);
            if (!props.value("enabled", true)) component.SetEnabled(false);
        }
    } catch (...) {
        // The half-built copy was made inactive, and is freed with the other doomed objects.
        object.Destroy();
        throw;
    }
    return object;
}

void ObjectTemplate::InstantiateChildren(SceneObject& parent) const {
    // Sets each child's own active flag, but under an inactive parent nothing wakes yet.
    for (const ObjectTemplate& child : Children) child.Instantiate(&parent);
}

bool ObjectTemplate::HasComponent(std::string_view name) const {
    return std::ranges::any_of(Components, [name](const auto& component) { return component.first == name; });
}

const ObjectTemplate* Templates::Find(std::string_view address) {
    return Assets::Exists(FileOf(address)) ? &Get(address) : nullptr;
}

const ObjectTemplate& Templates::Get(std::string_view address) { return FromFile(FileOf(address), address); }

Task<const ObjectTemplate*> Templates::Load(std::string address) {
    // Only the start is put off: the file is then read and parsed in one go.
    co_await NextFrame();
    co_return &Get(address);
}

Task<std::shared_ptr<const ObjectTemplate>> Templates::LoadShared(std::string address) {
    co_await NextFrame();
    auto whole = std::make_shared<ObjectTemplate>(Read(FileOf(address), address));
    const auto lend = [whole](this const auto& self, ObjectTemplate& part) -> void {
        // The link is weak, since a part that shared ownership of the whole containing it would
        // keep it from ever being freed.
        part.Whole = whole;
        for (ObjectTemplate& child : part.Children) self(child);
    };
    lend(*whole);
    co_return whole;
}

const ObjectTemplate& Templates::Scene(std::string_view name) {
    return FromFile(fmt::format("scenes/{}.json", name), name);
}

}  // namespace lf
