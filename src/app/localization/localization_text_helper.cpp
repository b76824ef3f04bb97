/*
 * Turns a key and its argument texts into the text of a label. The keyed setters store their part
 * and end in Localize, which fetches the pattern for the current language and fills it; OnEnable
 * renders once and then again on each language change. A font keeper shared by the labels of a run
 * follows the same signal.
 */
#include "app/localization/localization_text_helper.h"

#include <algorithm>
#include <exception>
#include <span>

#include <fmt/format.h>

#include "app/localization/composite_format.h"
#include "app/localization/localization_manager.h"
#include "engine/canvas/canvas.h"
#include "engine/scene/scene_object.h"

namespace lf {
namespace {

// Keeps the canvas on the regional font of the current language, from the first label of a run on.
class RegionalFont {
public:
    RegionalFont() : _subscription(LocalizationManager::LocalizationChanged().Subscribe(Update)) { Update(); }

private:
    static void Update() {
        const auto column =
            std::ranges::find(LanguageColumns, LocalizationManager::Language(), &LanguageColumn::Language);
        // A language without a column leaves the canvas font as it was.
        if (column != LanguageColumns.end()) Canvas::Current().SetLanguage(column->Name);
    }

    Subscription _subscription;
};

}  // namespace

LocalizationTextHelper::LocalizationTextHelper(const Props& props) : _key(props.value("key", LthEntry::NoKey)) {}

Label& LocalizationTextHelper::TMPText() const {
    if (!_localizationTMPText) _localizationTMPText = &Object().RequireComponent<Label>();
    return *_localizationTMPText;
}

void LocalizationTextHelper::Apply(const LthEntry& entry) {
    if (!entry.HasKey()) return Apply(entry.StringEntry());
    _key = entry.Key();
    _arguments = entry.Arguments();
    _argLength = static_cast<int>(_arguments.size());
    Localize();
}

void LocalizationTextHelper::Apply(const LthEntryString& entry) {
    // With the key gone, Localize returns at once, so a later language change leaves the plain
    // string alone.
    Clear();
    _argLength = 0;
    _arguments.clear();
    SetText(entry.String());
}

void LocalizationTextHelper::Clear() {
    SetText("");
    _key = LthEntry::NoKey;
}

void LocalizationTextHelper::CopyTo(LocalizationTextHelper& target) const {
    // Needed for a source without a key, where the Localize below does nothing; with a key, the
    // rendering replaces this text.
    target.SetText(Text());
    target._key = _key;
    target._argLength = _argLength;
    target._arguments = _arguments;
    target.Localize();
}

void LocalizationTextHelper::Localize() {
    if (_key == LthEntry::NoKey) return;

    std::string_view pattern;
    try {
        pattern = LocalizationManager::Localize(_key);
    } catch (const std::exception&) {
        // Set before the throw, so the label shows the bad key even when a caller catches the
        // exception.
        SetText(fmt::format("BadKey: {}", _key));
        std::throw_with_nested(std::invalid_argument(
            fmt::format("텍스트 '{0}' 은 현지화 키 '{1}' 를 찾을 수 없습니다.", Object().Name(), _key)));
    }

    const auto length = static_cast<std::size_t>(_argLength);
    // Without arguments CompositeFormat is not run, so "{0}" or "{{" in the pattern shows as
    // written.
    if (_argLength == 0) {
        SetText(pattern);
    } else if (_argLength < 0 || length > LthEntry::MaxArguments || length > _arguments.size()) {
        SetText(fmt::format("BadFormat: {}", _key));
    } else if (const auto text = CompositeFormat(pattern, std::span(_arguments).first(length))) {
        SetText(*text);
    } else {
        SetText(fmt::format("BadFormat: {}", _key));
    }
}

void LocalizationTextHelper::OnEnable() {
    // The first label enabled in a run creates the font keeper, before its own text is rendered.
    PerRun<RegionalFont>();
    Localize();
    WhileEnabled().Observe(LocalizationManager::LocalizationChanged(), [this] { Localize(); });
}

}  // namespace lf
