/*
 * Lets a layout link objects by path: a button closes and opens targets, and a toggle and its page
 * follow each other. Awake wires the button and tries to find the page; Start tries again if that
 * failed. Button targets are looked up at each click instead. Opening or closing a target sets its
 * toggle if it has one, otherwise shows or hides it through its widget or directly.
 */
#include "ui/framework/screens/view_link.h"

#include <fmt/format.h>

#include "engine/canvas/button.h"
#include "engine/canvas/toggle.h"
#include "engine/scene/scenes.h"
#include "ui/framework/screens/widget.h"

namespace lf {
namespace {

// The path may begin with the object's own name: from Menu, "Menu/Shop" looks for "Shop" below it.
SceneObject* FindAtOrBelow(SceneObject& object, std::string_view path) {
    if (object.Name() == path) return &object;
    if (path.starts_with(object.Name() + "/")) return object.FindBelow(path.substr(object.Name().size() + 1));
    return object.FindBelow(path);
}

SceneObject* FindNearest(SceneObject& from, std::string_view path) {
    // Climbs from the parent, so the closest match wins over one of the same name elsewhere; the
    // scene roots come last.
    for (SceneObject* above = from.Parent(); above; above = above->Parent()) {
        if (SceneObject* found = FindAtOrBelow(*above, path)) return found;
    }
    for (SceneObject* root : Scenes::Roots()) {
        if (SceneObject* found = FindAtOrBelow(*root, path)) return found;
    }
    return nullptr;
}

void SetShown(SceneObject& target, bool show) {
    // Only a repeated hide is dropped; a show goes through even when the target is already active.
    if (!show && !target.IsActive()) return;
    if (auto* widget = target.GetComponent<Widget>()) {
        widget->SetShow(show);
    } else {
        target.SetActive(show);
    }
}

void SetOpen(SceneObject& target, bool isOpen) {
    if (auto* toggle = target.GetComponent<Toggle>()) {
        toggle->SetIsOn(isOpen);
    } else {
        SetShown(target, isOpen);
    }
}

}  // namespace

ViewLink::ViewLink(const Props& props)
    : _opens(props.value("opens", "")), _closes(props.value("closes", "")), _shows(props.value("shows", "")) {}

SceneObject& ViewLink::Resolve(SceneObject& from, std::string_view path) {
    if (SceneObject* found = FindNearest(from, path)) return *found;
    throw std::runtime_error(fmt::format("{} links to {}, which is not in the scene", from.Path(), path));
}

void ViewLink::Open(SceneObject& target) { SetOpen(target, true); }

void ViewLink::Close(SceneObject& target) { SetOpen(target, false); }

void ViewLink::Awake() {
    if (!_opens.empty() || !_closes.empty()) {
        Life().Observe(Require<Button>(*this).Clicked, [this] {
            // Closing comes first, so a target named by both ends with the open.
            if (!_closes.empty()) Close(Resolve(Object(), _closes));
            if (!_opens.empty()) Open(Resolve(Object(), _opens));
        });
    }
    if (_shows.empty()) return;
    // A page not found yet is no error here; Start looks once more, and throws if it is still
    // missing.
    if (SceneObject* page = FindNearest(Object(), _shows)) Follow(*page);
}

// A page in another layout may have been loaded after this one woke.
void ViewLink::Start() {
    if (!_shows.empty() && !_isFollowing) Follow(Resolve(Object(), _shows));
}

void ViewLink::Follow(SceneObject& page) {
    _isFollowing = true;
    Toggle& toggle = Require<Toggle>(*this);
    const auto showPage = [this, &toggle, page = Ref<SceneObject>(page)] {
        // The flag stops the echo when one side's change signals the other. A nested call returns
        // with the flag still set, and the outer call clears it.
        if (!page || std::exchange(_isSwitching, true)) return;
        SetShown(*page, toggle.IsOn());
        _isSwitching = false;
    };
    // At the start the toggle decides: the page takes its state before either is observed.
    showPage();
    Life().Observe(toggle.ValueChanged, showPage);
    Life().Observe(page.OnActiveInHierarchyChanged, [this, &toggle, &page] {
        // The signal also comes when something above the page is hidden. The page's own state is
        // unchanged then, so the toggle stays as it was.
        if (toggle.IsOn() == page.IsActive() || std::exchange(_isSwitching, true)) return;
        toggle.SetIsOn(page.IsActive());
        _isSwitching = false;
    });
}

}  // namespace lf
