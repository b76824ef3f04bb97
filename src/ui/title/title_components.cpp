/*
 * Adds the title scene's components to the registry in one call, so a new component for that scene
 * belongs in this list too.
 */
#include "ui/title/title_components.h"

#include "engine/scene/component_registry.h"
#include "ui/title/intro_view.h"
#include "ui/title/nickname_inputter.h"
#include "ui/title/privacy_policy_popup.h"
#include "ui/title/sign_in_sheet.h"
#include "ui/title/title_view.h"
#include "ui/title/version_text.h"

namespace lf {

void RegisterTitleComponents(ComponentRegistry& registry) {
    registry.Add<TitleView, IntroView, NicknameInputter, PrivacyPolicyPopup, SignInSheet, VersionText>();
}

}  // namespace lf
