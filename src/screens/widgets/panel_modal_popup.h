#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "engine/tween/tween.h"
#include "engine/ui/text_field.h"

namespace resonel {

namespace ui {
class Group;
class InputReceiver;
}  // namespace ui

// The one dialog of a scene. There is no queue: a new dialog replaces whatever the window shows, and one that
// is to follow another is opened inside CloseModalThenOpen. Texts may be rich, and callbacks may be empty.
class PanelModalPopup final : public Component {
 public:
  using Callback = std::function<void()>;

  static inline Ref<PanelModalPopup> Instance;

  Ref<Object> modalWindow;
  Ref<Object> buttonOk, buttonCancel, buttonCancelOutsideArea;
  Ref<ui::Label> _textHeader, _textBody;
  Ref<ui::Label> _textButtonOk, _textButtonCancel;
  Ref<ui::TextField> _confirmationInputField;  // found among the children when not set
  // The scene's other canvases, which take no input while a dialog shows.
  std::vector<Ref<ui::InputReceiver>> _graphicRaycasters;

  void ShowModalOkCancel(const std::string& header, const std::string& body, const std::string& buttonOkText,
                         const std::string& buttonCancelText, Callback callbackOk, Callback callbackCancel);
  // OK stays locked until "delete permanently" has been typed. `callbackConfirmed` runs at the press itself,
  // before the fade: what the player has confirmed holds even if the app ends meanwhile.
  void ShowModalOkCancelDeleteUser(const std::string& header, const std::string& body,
                                   const std::string& buttonOkText, const std::string& buttonCancelText,
                                   Callback callbackOk, Callback callbackConfirmed = nullptr);
  // Closes by itself once the network is back and then runs `callbackOnFix`, even if it was dismissed before.
  // With a `callbackCancel`, Cancel reads "Exit app".
  void ShowNoNetwork(const std::string& header, const std::string& body, Callback callbackCancel,
                     Callback callbackOnFix);
  void ShowModalOk(const std::string& header, const std::string& body, Callback callback);
  void ShowModalContinue(const std::string& header, const std::string& body, Callback callback);
  // Leaves the user no way out.
  void ShowModalProcessing(const std::string& header, const std::string& body);
  void ShowModalWithCustomButtons();
  void ShowModalTestUI();

  void ButtonOK();
  void ButtonCancel();
  void ButtonOutOfArea();
  void CloseModalCustomButtons();
  void CloseModalTestUI();
  // Fades a dialog that is showing out, without its callbacks, and then runs `callback`.
  void CloseModalThenOpen(Callback callback);
  // The most common sequel: a message with one button.
  void FollowWithContinue(std::string header, std::string body, Callback callback = nullptr);
  void OnDeletePermanentlyTextEndEdit(const std::string& newText, ui::TextField::EndReason reason);

 private:
  void OnCreate() override;
  void OnFrame() override;

  struct Buttons {
    bool ok = false, cancel = false, outside = false;
  };

  void ShowSingleButton(const std::string& header, const std::string& body, const std::string& label,
                        Callback callback);
  void Show(Buttons buttons, const std::string& header, const std::string& body);
  void ShowButtons(Buttons buttons);
  void ShowInputField(bool shown);
  void SetOkInteractable(bool interactable);
  void SetOtherCanvasesEnabled(bool enabled);
  void Open();
  void FadeOut(Callback then);
  void Close(Callback then);
  void RunOkCallback();
  Routine WatchNetwork(Callback callbackOnFix);
  Routine TellNetworkIsFixed();

  Ref<ui::Group> _canvasGroup;
  Ref<ui::InputReceiver> _graphicRaycaster;
  Callback onButtonOkClicked, onButtonCancelClicked;
  Callback onButtonOkPressed;  // at the press, before the fade
  RoutineHandle _coroutineNoNetwork;
  Tween fade_out_;
};

}  // namespace resonel
