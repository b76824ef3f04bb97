/*
 * Registers the social row widgets and presenters in one place; a new social screen must be added
 * here too.
 */
#include "ui/content/social/social_components.h"

#include "ui/content/social/chat_popup.h"
#include "ui/content/social/ranking.h"
#include "ui/content/social/short_chat.h"

namespace lf {

void RegisterSocialScreens(ComponentRegistry& registry) {
    registry.Add<ChatMessageRow, RankingCard>();
    RegisterScreens<ShortChatPresenter, ChatPopupPresenter, RankingPresenter>(registry);
}

}  // namespace lf
