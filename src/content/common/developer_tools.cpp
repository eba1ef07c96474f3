/*
 * Builds two sets of tools: a panel made anew for each scene, opened by a secret button, and one
 * overlay shared by all scenes. The panel's buttons call methods of components directly, either
 * ones found in the scene or ones added here for the purpose.
 */
#include "content/common/developer_tools.h"

#include "content/kit/controls.h"
#include "content/kit/surfaces.h"
#include "devtools/android_native_ui.h"
#include "devtools/button_cheat_script.h"
#include "devtools/developer_tools.h"
#include "devtools/display_error.h"
#include "engine/scene/engine.h"
#include "engine/ui/grid.h"
#include "screens/welcome/welcome_manager.h"

namespace resonel::content {
namespace {

// Below the dialog's order of 100, so that a dialog still covers the panel.
constexpr int kAboveTheScene = 5;

// Each button is named after its text.
template <typename Owner>
void AddSection(Object& sheet, const std::string& title, Owner& owner,
                std::initializer_list<std::pair<const char*, void (Owner::*)()>> buttons) {
  kit::Label(sheet, "Title", theme::kEyebrow, title);
  Object& section = ui::Panel(sheet, title);
  ui::Grid& grid = section.Add<ui::Grid>();
  grid.cell = {396, 110};
  grid.spacing = Vec2(theme::kSmallGap);
  for (const auto& [text, handler] : buttons) {
    ui::Button& button = kit::SecondaryButton(section, text, text);
    kit::LabelOf(button).SetStyle(theme::Sized(theme::kButtonText, 36));
    button.clicked.Add(owner, handler);
  }
}

void AddHiddenPanel(Object& root) {
  Object& canvas = kit::Canvas(root, "DeveloperPanel", kAboveTheScene);
  Object& secret = ui::Panel(canvas, "DeveloperButton");
  ui::BoxOf(secret).Pin(ui::kTop, Vec2(theme::kTouch));
  // Fully transparent, so the button can be pressed but not seen.
  secret.Add<ui::Image>(theme::kDisc).SetColor(kClear);
  // The script sits on the secret button and not on the sheet, so it still counts presses while
  // the sheet is inactive.
  ButtonCheatScript& cheat = secret.Add<ButtonCheatScript>();
  secret.Add<ui::Button>().clicked.Add(cheat, &ButtonCheatScript::ActivateClickCounter);

  Object& sheet = kit::Sheet(canvas, "DeveloperButtons");
  sheet.Get<ui::Stack>()->spacing = theme::kSmallGap;
  sheet.SetActive(false);
  cheat.pannelCheatButtons = sheet;

  // Inactive objects count too, as the welcome screen may be hidden at this point. A scene without
  // a WelcomeManager gets no cloud section.
  if (WelcomeManager* welcome = root.GetBelow<WelcomeManager>(Inactive::Include)) {
    AddSection(sheet, "CLOUD", *welcome,
               {{"Sign in", &WelcomeManager::TesButtonSignIn},
                {"Sign out", &WelcomeManager::TesButtonSignOut},
                {"Disk cache off", &WelcomeManager::TesButtonCleanDatabase},
                {"Add history", &WelcomeManager::TestAddHR},
                {"Save record", &WelcomeManager::TestSaveData},
                {"Set old stamp", &WelcomeManager::TestUpdateTS}});
  }
  // The component goes on the canvas, which stays active when the sheet is closed.
  AddSection(sheet, "SYSTEM BARS", canvas.Add<AndroidNativeUI>(),
             {{"Full screen", &AndroidNativeUI::ScreenFullOnOff},
              {"Next mode", &AndroidNativeUI::ScreenFullScreenModeChange},
              {"Dim", &AndroidNativeUI::Dimm},
              {"Flip", &AndroidNativeUI::BarVisible_},
              {"Hidden", &AndroidNativeUI::BarHidden},
              {"Visible", &AndroidNativeUI::BarVisible},
              {"Over content", &AndroidNativeUI::BarVisibleOverContent},
              {"Translucent", &AndroidNativeUI::BarVisibleOverContentTranslucent},
              {"Black", &AndroidNativeUI::BarColorBlack},
              {"Transparent", &AndroidNativeUI::BarColorTransparent}});

  // An object of its own, outside the sheet, so closing the panel does not deactivate it.
  DisplayError& error = root.AddChild("DisplayError").Add<DisplayError>();
  error.displayText = "This is how an error is shown.";
  kit::SecondaryButton(sheet, "ShowErrorBox", "Error box").clicked.Add(error, &DisplayError::CreateObject);
  kit::TextButton(sheet, "CloseDeveloperButtons", "Close")
      .clicked.Add(cheat, &ButtonCheatScript::ClosePlanel);
}

}  // namespace

void AddDeveloperTools(Object& root) {
  // This comes before the check below, because the panel goes with its scene and every scene needs
  // its own.
  AddHiddenPanel(root);
  // The overlay made in the first scene is still there in the second, which must not add another.
  if (Engine::Current().scenes().Find<DeveloperTools>()) return;
  Object& overlay = root.AddChild("DeveloperTools");
  overlay.Add<DeveloperTools>().CreateObjects();
  overlay.KeepAcrossScenes();
}

}  // namespace resonel::content
