/*
 * Goes from sign-in through the privacy policy and nickname to the intro slides.
 */
#include "playtest/tour/tour.h"

namespace lf::playtest {

void TourTitle(Tour& tour) {
    constexpr int Slides = 4;

    tour.WaitFor("Button_SignIn");
    tour.Visit("TitleView", {}, 1);
    tour.Tap("Button_SignIn");
    tour.Visit("SignInSheet");
    tour.Tap("SignInSheet/Button_Submit");

    tour.WaitFor("PrivacyPolicyPopup");
    tour.Tap("Toggle_Required");
    tour.Visit("PrivacyPolicyPopup");
    tour.Tap("Button_Confirm");

    tour.WaitFor("NicknameInputter");
    // The inputter must still be open after this one-letter entry, as it is photographed before
    // more is typed.
    tour.Type("W\n");
    tour.Visit("NicknameInputter");
    tour.Type("ick\n");

    tour.WaitFor("TouchToStart");
    tour.Visit("TitleView", "ready");
    tour.TapAt({540, 960});
    for (int slide = 1; slide <= Slides; ++slide) {
        tour.WaitFor("IntroView/Prompt");
        tour.Visit("IntroView", std::to_string(slide));
        tour.Tap("Button_Start");
        // Without this wait the next round could find the old slide's prompt and count it twice.
        tour.WaitUntilGone("IntroView/Prompt");
    }
}

}  // namespace lf::playtest
