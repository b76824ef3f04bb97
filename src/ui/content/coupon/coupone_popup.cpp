/*
 * Takes a typed coupon code from the button or the input field and redeems it, one at a time.
 * SetWaiting is the one place that decides what can be pressed.
 */
#include "ui/content/coupon/coupone_popup.h"

#include "content/coupons/coupon_redemption.h"

namespace lf {

void CouponePopupPresenter::OnInitialize() {
    SetWaiting(false);
    OnClick(View().ButtonOk, [this] { Run(OnConfirmButton()); });
    Observe(View().InputField.Submitted, [this] { Run(OnConfirmButton()); });
    // Passes the current waiting state back in, so typing only re-evaluates whether the OK button
    // has text to send.
    Observe(View().InputField.ValueChanged, [this] { SetWaiting(View().Loading.IsActive()); });
    OnShown([this] { View().InputField.SetText(""); });
}

Task<> CouponePopupPresenter::OnConfirmButton() {
    const std::string typed = View().InputField.Text();
    // Submitting from the field bypasses the disabled button, so both conditions are checked again
    // here.
    if (typed.empty() || View().Loading.IsActive()) co_return;
    SetWaiting(true);
    co_await RedeemCoupon(typed);
    SetWaiting(false);
}

void CouponePopupPresenter::SetWaiting(bool isWaiting) {
    View().Loading.SetActive(isWaiting);
    View().CloseButton()->SetInteractable(!isWaiting);
    View().BackgroundButton()->SetInteractable(!isWaiting);
    View().ButtonOk.SetInteractable(!isWaiting && !View().InputField.Text().empty());
}

}  // namespace lf
