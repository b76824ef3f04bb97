/*
 * Plays the slides one by one behind a curtain: fading the curtain out reveals a slide, its
 * caption types itself out, and a press fades the curtain back in before the next.
 */
#include "ui/title/intro_view.h"

#include "app/localization/localization_manager.h"
#include "app/localization/localization_text_helper.h"
#include "engine/canvas/button.h"
#include "engine/canvas/elements.h"
#include "engine/canvas/screen_fader.h"
#include "engine/core/waits.h"
#include "foundation/utf16.h"

namespace lf {
namespace {

constexpr float CurtainSeconds = 0.2f;
constexpr double BetweenSlidesSeconds = 0.4;
constexpr double SecondsPerCharacter = 0.01;

}  // namespace

IntroView::IntroView()
    : _slides(Element(*this, "Slides").Children()),
      _captions(Element(*this, "Captions").GetComponentsInChildren<LocalizationTextHelper>()),
      _startButton(Element<Button>(*this, "Button_Start")),
      _prompt(Element(*this, "Prompt")) {}

Task<> IntroView::StartIntro() {
    ScreenFader::FadeIn(TitleCurtainId, CurtainSeconds, EEase::InCubic);
    // The curtain must cover the screen before the view appears beneath it.
    co_await Delay(CurtainSeconds);
    Object().Show();
    for (std::size_t index = 0; index < _slides.size(); ++index) {
        ScreenFader::FadeOut(TitleCurtainId, CurtainSeconds, EEase::InCubic);
        _slides[index]->Show();
        co_await TextAnimation(index);
        _prompt.Show();
        // Waited for after the typing, so a press during the caption does not skip it.
        co_await WaitForSignal(_startButton.Clicked);
        _prompt.Hide();
        ScreenFader::FadeIn(TitleCurtainId, CurtainSeconds, EEase::InCubic);
        // Longer than the 0.2 second fade, so the slide is swapped while fully covered.
        co_await Delay(BetweenSlidesSeconds);
        _slides[index]->Hide();
    }
}

Task<> IntroView::TextAnimation(std::size_t index) {
    // A slide without a caption goes straight to the prompt.
    if (index >= _captions.size()) co_return;
    LocalizationTextHelper& showingText = *_captions.front();
    showingText.Object().Show();

    const std::u16string caption = ToUtf16(LocalizationManager::Localize(_captions[index]->Key()));
    // Cut in UTF-16 units, as a byte cut could split a Hangul syllable, which takes three bytes in
    // UTF-8.
    for (std::size_t length = 1; length <= caption.size(); ++length) {
        showingText.SetText(ToUtf8(caption.substr(0, length)));
        co_await Delay(SecondsPerCharacter);
    }
}

}  // namespace lf
