/*
 * Builds the modal dialog and hands its parts to PanelModalPopup, which runs it. The popup sits on
 * the canvas while its window starts inactive, so it can be called when nothing is shown.
 */
#include "content/common/dialog.h"

#include "content/kit/controls.h"
#include "engine/ui/canvas.h"
#include "screens/widgets/panel_modal_popup.h"

namespace resonel::content {

void AddDialog(Object& root) {
  // Collected before the dialog's own canvas exists. Taken later, the list could hold that canvas
  // too, and the dialog would lock itself.
  const std::vector<ui::InputReceiver*> others = root.GetAllBelow<ui::InputReceiver>(Inactive::Include);
  Object& canvas = kit::Canvas(root, "PanelModalPopup", kDialogOrder);
  PanelModalPopup& dialog = canvas.Add<PanelModalPopup>();
  dialog._graphicRaycasters.assign(others.begin(), others.end());

  Object& window = ui::Panel(canvas, "ModalWindow");
  window.Add<ui::Group>();
  window.SetActive(false);
  dialog.modalWindow = window;

  kit::Scrim(window, "Scrim");
  // Added before the sheet and so beneath it: only a press beside the sheet counts as one outside.
  ui::Button& outside = ui::Panel(window, "DialogOutside").Add<ui::Button>();
  outside.clicked.Add(dialog, &PanelModalPopup::ButtonOutOfArea);
  dialog.buttonCancelOutsideArea = outside.object();

  Object& sheet = kit::Sheet(window, "Dialog");
  kit::Ornament(sheet);
  dialog._textHeader = kit::Label(sheet, "Header", theme::Sized(theme::kHeading, 60));
  // Large enough for its small print, at 70 %, to stay readable.
  dialog._textBody =
      kit::Label(sheet, "Body", theme::Colored(theme::Sized(theme::kBody, 52), theme::kLavender));
  ui::TextField& input = kit::TextField(sheet, "DialogInput", theme::kBody, "Type here");
  input.edit_ended.Add(dialog, &PanelModalPopup::OnDeletePermanentlyTextEndEdit);

  const auto [cancel, ok] = kit::ButtonPair(sheet, "DialogCancel", "Later", "DialogOk", "OK");
  cancel.clicked.Add(dialog, &PanelModalPopup::ButtonCancel);
  dialog.buttonCancel = cancel.object();
  // "Later" and "OK" are just the first texts. The popup holds the labels and can replace them.
  dialog._textButtonCancel = kit::LabelOf(cancel);
  ok.clicked.Add(dialog, &PanelModalPopup::ButtonOK);
  dialog.buttonOk = ok.object();
  dialog._textButtonOk = kit::LabelOf(ok);
}

}  // namespace resonel::content
