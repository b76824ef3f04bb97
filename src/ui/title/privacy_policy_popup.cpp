/*
 * Keeps the consent toggles in step and enables the confirm button once both required consents are
 * on. A change by the player is copied to the toggle's followers, then the summary toggles are
 * worked out again from the single ones.
 */
#include "ui/title/privacy_policy_popup.h"

#include "app/urls.h"
#include "engine/canvas/elements.h"
#include "engine/platform/device.h"

namespace lf {

PrivacyPolicyPopup::PrivacyPolicyPopup()
    : _allToggle(Element<Toggle>(*this, "Toggle_All")),
      _privacyGroupToggle(Element<Toggle>(*this, "Toggle_Required")),
      _privacyToggle(Element<Toggle>(*this, "Toggle_Privacy")),
      _termsToggle(Element<Toggle>(*this, "Toggle_Terms")),
      _adsAlarmGroupToggle(Element<Toggle>(*this, "Toggle_Ads")),
      _nightAdsAlarmToggle(Element<Toggle>(*this, "Toggle_NightAds")),
      _confirmButton(Element<Button>(*this, "Button_Confirm")) {}

void PrivacyPolicyPopup::Awake() {
    Couple(_allToggle, {&_privacyToggle, &_termsToggle, &_adsAlarmGroupToggle, &_nightAdsAlarmToggle});
    Couple(_privacyGroupToggle, {&_privacyToggle, &_termsToggle});
    // With no followers, a change still refreshes the summaries.
    Couple(_privacyToggle, {});
    Couple(_termsToggle, {});
    Couple(_adsAlarmGroupToggle, {&_nightAdsAlarmToggle});
    // The two advertising toggles follow each other, so a change to either sets both.
    Couple(_nightAdsAlarmToggle, {&_adsAlarmGroupToggle});
    RefreshSummaries();

    Life().Observe(_confirmButton.Clicked, [this] { OnConfirm.Emit(); });
    Life().Observe(Element<Button>(*this, "Button_Privacy").Clicked,
                   [] { Device::Get().OpenUrl(Urls::PrivacyPolicy); });
    Life().Observe(Element<Button>(*this, "Button_Terms").Clicked, [] { Device::Get().OpenUrl(Urls::TermsOfService); });
}

void PrivacyPolicyPopup::Couple(Toggle& source, std::vector<Toggle*> followers) {
    Life().Observe(source.ValueChanged, [this, followers = std::move(followers)](bool isOn) {
        // Set without notifying, or the two advertising toggles would keep triggering each other.
        for (Toggle* follower : followers) follower->SetIsOnWithoutNotify(isOn);
        RefreshSummaries();
    });
}

void PrivacyPolicyPopup::RefreshSummaries() {
    // The group comes first, because IsAllOn and CanConfirm read it. With privacy on and terms
    // off, the group, the summary of all and the button go off.
    _privacyGroupToggle.SetIsOnWithoutNotify(IsPrivacyAndTermsOn());
    _allToggle.SetIsOnWithoutNotify(IsAllOn());
    _confirmButton.SetInteractable(CanConfirm());
}

}  // namespace lf
