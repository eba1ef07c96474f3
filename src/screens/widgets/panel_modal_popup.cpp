/*
 * Shows one modal dialog at a time in a single shared window that the dialogs reuse. Open fades
 * the window in and switches off the input of the other canvases; FadeOut reverses both, and the
 * regular OK and cancel callbacks wait for its end. Whatever is special to a dialog is set after
 * Show, because Show and Open reset the shared state. A no-network notice also has a routine that
 * watches the connection and ends the notice by itself.
 */
#include "screens/widgets/panel_modal_popup.h"

#include "core/blocks/profile.h"
#include "core/helpers/network.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/scene/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/group.h"
#include "engine/ui/label.h"

namespace resonel {
namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr double kNetworkPollSeconds = 0.2;
constexpr double kGoodNewsSeconds = 1.2;
constexpr char kLater[] = "Later";
constexpr char kDeletePhrase[] = "delete permanently";

// Takes a copy, since the callback may open a dialog that replaces the stored one.
void Call(PanelModalPopup::Callback callback) {
  if (callback) callback();
}

}  // namespace

void PanelModalPopup::OnCreate() {
  // The first instance wins; a duplicate destroys its object and sets up nothing.
  if (Instance && Instance != this) return object().Destroy();
  Instance = *this;
  // The group may be inactive at this point, so inactive objects are searched too.
  _canvasGroup = object().GetBelow<ui::Group>(Inactive::Include);
  _graphicRaycaster = object().Get<ui::InputReceiver>();
  if (!_confirmationInputField) _confirmationInputField = object().GetBelow<ui::TextField>(Inactive::Include);
}

// A dialog that shows keeps the back key from what lies behind it, and takes it on the press, before the
// schedule or the scene can act on the release. Where a tap outside closes it, so does the key; a dialog that
// asks for an answer waits for one.
void PanelModalPopup::OnFrame() {
  Input& input = Engine::Current().input();
  if (!modalWindow->active() || (!input.Held(Key::Back) && !input.Released(Key::Back))) return;
  input.Consume(Key::Back);
  // A dialog that is closing has its receiver disabled, so the key cannot start a second fade.
  if (buttonCancelOutsideArea->active() && _graphicRaycaster->enabled()) ButtonOutOfArea();
}

// ---- Showing

void PanelModalPopup::ShowModalOkCancel(const std::string& header, const std::string& body,
                                        const std::string& buttonOkText, const std::string& buttonCancelText,
                                        Callback callbackOk, Callback callbackCancel) {
  Show({.ok = true, .cancel = true, .outside = true}, header, body);
  onButtonOkClicked = std::move(callbackOk);
  onButtonCancelClicked = std::move(callbackCancel);
  _textButtonOk->SetText(buttonOkText);
  _textButtonCancel->SetText(buttonCancelText);
}

void PanelModalPopup::ShowModalOkCancelDeleteUser(const std::string& header, const std::string& body,
                                                  const std::string& buttonOkText,
                                                  const std::string& buttonCancelText, Callback callbackOk,
                                                  Callback callbackConfirmed) {
  ShowModalOkCancel(header, body, buttonOkText, buttonCancelText, std::move(callbackOk), nullptr);
  // Set after ShowModalOkCancel, which clears the press callback, unlocks OK and hides the field.
  // From here OK stays locked until the phrase is typed.
  onButtonOkPressed = std::move(callbackConfirmed);
  SetOkInteractable(false);
  _confirmationInputField->SetText({});
  ShowInputField(true);
}

void PanelModalPopup::ShowNoNetwork(const std::string& header, const std::string& body,
                                    Callback callbackCancel, Callback callbackOnFix) {
  Show({.cancel = true, .outside = true}, header, body);
  if (callbackCancel) _textButtonCancel->SetText("Exit app");
  onButtonOkClicked = nullptr;
  onButtonCancelClicked = std::move(callbackCancel);
  _coroutineNoNetwork.Stop();
  // Started after Show, since Open stops a stored watch.
  _coroutineNoNetwork = Run(WatchNetwork(std::move(callbackOnFix)));
}

void PanelModalPopup::ShowModalOk(const std::string& header, const std::string& body, Callback callback) {
  ShowSingleButton(header, body, "OK", std::move(callback));
}

void PanelModalPopup::ShowModalContinue(const std::string& header, const std::string& body,
                                        Callback callback) {
  ShowSingleButton(header, body, "Continue", std::move(callback));
}

void PanelModalPopup::ShowSingleButton(const std::string& header, const std::string& body,
                                       const std::string& label, Callback callback) {
  Show({.ok = true}, header, body);
  onButtonOkClicked = std::move(callback);
  onButtonCancelClicked = nullptr;
  _textButtonOk->SetText(label);
}

void PanelModalPopup::ShowModalProcessing(const std::string& header, const std::string& body) {
  Show({}, header, body);
  // With no buttons and no input, this notice stays until code closes or replaces it.
  _graphicRaycaster->SetEnabled(false);
}

void PanelModalPopup::ShowModalWithCustomButtons() {
  ShowModalTestUI();
  _graphicRaycaster->SetEnabled(true);
}

void PanelModalPopup::ShowModalTestUI() {
  onButtonOkClicked = onButtonCancelClicked = nullptr;
  Open();
}

void PanelModalPopup::Show(Buttons buttons, const std::string& header, const std::string& body) {
  onButtonOkPressed = nullptr;
  ShowButtons(buttons);
  _textHeader->SetText(header);
  _textBody->SetText(body);
  _graphicRaycaster->SetEnabled(true);
  Open();
}

void PanelModalPopup::Open() {
  // A watch that a dismissed notice left behind must neither close nor replace what shows now.
  std::exchange(_coroutineNoNetwork, {}).Stop();
  ShowInputField(false);
  // A typed confirmation that this dialog replaces must not leave its lock behind.
  SetOkInteractable(true);
  SetOtherCanvasesEnabled(false);
  // Transparent before it is activated, so the window does not flash up at its old alpha.
  _canvasGroup->SetAlpha(0);
  modalWindow->SetActive(true);
  Tween::Progress(*this, kFadeSeconds, [this](float t) { _canvasGroup->SetAlpha(t); });
}

// ---- Closing

void PanelModalPopup::ButtonOK() {
  // Runs at once, before the fade, and is taken out first so that a second press cannot run it
  // again.
  Call(std::exchange(onButtonOkPressed, nullptr));
  Close([this] {
    Log::Info("Modal ButtonOK");
    RunOkCallback();
  });
}

void PanelModalPopup::ButtonCancel() {
  Close([this] {
    _textButtonCancel->SetText(kLater);
    Call(onButtonCancelClicked);
  });
}

// Passing null means that neither the OK nor the cancel callback runs.
void PanelModalPopup::ButtonOutOfArea() { Close(nullptr); }

void PanelModalPopup::CloseModalCustomButtons() {
  Close([this] { ShowInputField(false); });
}

void PanelModalPopup::CloseModalTestUI() {
  FadeOut([this] {
    modalWindow->SetActive(false);
    RunOkCallback();
  });
}

// Runs the callback at once when no dialog shows, otherwise after the 0.5-second fade.
void PanelModalPopup::CloseModalThenOpen(Callback callback) {
  Log::Info("CloseModalThenOpen start");
  if (!modalWindow) return Log::Error("modalWindow == null");
  Log::Info("modalWindow.active = [{}]", Spelled(modalWindow->active()));
  if (!modalWindow->active()) return Call(std::move(callback));

  // This also drops the action that a no-network notice was holding.
  std::exchange(_coroutineNoNetwork, {}).Stop();
  if (!_canvasGroup) return Log::Error("_canvasGroup == null");
  if (!_graphicRaycaster) return Log::Error("_graphicRaycaster == null");
  _graphicRaycaster->SetEnabled(false);
  FadeOut([this, callback = std::move(callback)] {
    ShowInputField(false);
    // The window stays active for the callback, which therefore has to open a dialog; with no
    // callback it is hidden here.
    callback ? callback() : modalWindow->SetActive(false);
  });
}

void PanelModalPopup::FollowWithContinue(std::string header, std::string body, Callback callback) {
  CloseModalThenOpen([this, header = std::move(header), body = std::move(body),
                      callback = std::move(callback)] { ShowModalContinue(header, body, callback); });
}

void PanelModalPopup::Close(Callback then) {
  // No input during the fade, so a button cannot be pressed twice.
  _graphicRaycaster->SetEnabled(false);
  FadeOut([this, then = std::move(then)] {
    // Hidden before the callback runs, so a dialog that the callback opens is not hidden again,
    // and a CloseModalThenOpen inside it goes ahead without a fade.
    modalWindow->SetActive(false);
    SetOkInteractable(true);
    Call(then);
  });
}

void PanelModalPopup::FadeOut(Callback then) {
  // The stored handle lets TellNetworkIsFixed wait for the end of the fade. The callback is called
  // unchecked, so callers pass a real one.
  fade_out_ = _canvasGroup->FadeTo(0, kFadeSeconds).Then(*this, [this, then = std::move(then)] {
    SetOtherCanvasesEnabled(true);
    then();
  });
}

void PanelModalPopup::RunOkCallback() {
  Call(onButtonOkClicked);
  onButtonOkClicked = nullptr;
}

// ---- The rest

void PanelModalPopup::OnDeletePermanentlyTextEndEdit(const std::string& newText, ui::TextField::EndReason) {
  // The comparison is exact: "Delete permanently" or a trailing space leaves OK locked.
  SetOkInteractable(newText == kDeletePhrase);
}

Routine PanelModalPopup::WatchNetwork(Callback callbackOnFix) {
  while (Offline()) co_await Seconds{kNetworkPollSeconds};
  // Dismissed, the notice has nothing left to say.
  if (modalWindow->active()) co_await TellNetworkIsFixed();
  // The handle is dropped first, because a dialog opened by the callback stops the stored watch,
  // which would be this very routine.
  _coroutineNoNetwork = {};
  Call(callbackOnFix);
}

Routine PanelModalPopup::TellNetworkIsFixed() {
  _textHeader->SetText(Profile::NETWORK_IS_FIXED);
  _textBody->SetText(Profile::CONTINUING);
  buttonCancel->SetActive(false);
  buttonCancelOutsideArea->SetActive(false);
  onButtonCancelClicked = nullptr;
  _textButtonCancel->SetText(kLater);  // the next notice must not promise an exit that it does not have
  // The good news stands for 1.2 seconds and then fades for 0.5, so the waiting action runs after
  // about 1.7.
  co_await Seconds{kGoodNewsSeconds};

  CloseModalCustomButtons();
  // Not a frame too early: the end of the fade would hide a dialog that the callback opens.
  while (fade_out_.Running()) co_await NextFrame{};
}

void PanelModalPopup::ShowButtons(Buttons buttons) {
  buttonOk->SetActive(buttons.ok);
  buttonCancel->SetActive(buttons.cancel);
  buttonCancelOutsideArea->SetActive(buttons.outside);
}

void PanelModalPopup::ShowInputField(bool shown) {
  if (_confirmationInputField) _confirmationInputField->object().SetActive(shown);
}

void PanelModalPopup::SetOkInteractable(bool interactable) {
  // buttonOk has to carry a Button, since every Open comes through here.
  buttonOk->Get<ui::Button>()->SetInteractable(interactable);
}

void PanelModalPopup::SetOtherCanvasesEnabled(bool enabled) {
  for (const Ref<ui::InputReceiver>& receiver : _graphicRaycasters) {
    if (receiver) receiver->SetEnabled(enabled);
  }
}

}  // namespace resonel
