/*
 * Builds a sign-in panel in the safe area and an e-mail sheet on a canvas of its own.
 * AddSignInPanel stores the group, labels and buttons it makes in the WelcomeManager's fields,
 * which is how the manager reaches them later. The message and the two subtitles start without
 * text. The e-mail sheet is wired to its own EmailSheet component, whose Cancel and Submit hear
 * its two buttons.
 */
#include "content/welcome/sign_in_panel.h"

#include "content/common/dialog.h"
#include "content/kit/controls.h"
#include "content/welcome/emblem.h"
#include "screens/welcome/email_sheet.h"
#include "screens/welcome/welcome_manager.h"

namespace resonel::content {
namespace {

constexpr float kProviderHeight = 190;

// A main button with a second line, which is stored in `subtitle`.
ui::Button& ProviderButton(Object& parent, std::string name, std::string title, Ref<ui::Label>& subtitle) {
  ui::Button& button = kit::PrimaryButton(parent, std::move(name), std::move(title));
  // PrimaryButton must already have put a ui::Stack on its object. Turning that stack vertical
  // makes the subtitle land under the title and not beside it.
  ui::Stack& lines = *kit::FixHeight(button.object(), kProviderHeight).Get<ui::Stack>();
  lines.axis = ui::Axis::Vertical;
  lines.spacing = 4;
  subtitle = kit::Label(button.object(), "Subtitle",
                        theme::Colored(theme::Sized(theme::kNote, 36), theme::kOnBrass));
  return button;
}

void AddEmailSheet(Object& root) {
  Object& canvas = kit::Canvas(root, "EmailSheet", kDialogOrder - 1);
  EmailSheet& form = canvas.Add<EmailSheet>();
  Object& window = ui::Panel(canvas, "Window");
  // Only the window is switched off. EmailSheet sits on the canvas around it, so its own object
  // stays active while the sheet is hidden.
  window.SetActive(false);
  form.window = window.Add<ui::Group>();
  kit::Scrim(window, "Scrim");

  Object& sheet = kit::Sheet(window, "Sheet");
  kit::Icon(sheet, "Icon", icons::kMail, 96, theme::kBrass);
  kit::Label(sheet, "Header", theme::kHeading, "Your e-mail address");
  kit::Label(sheet, "Body", theme::kNote,
             "This account lives on this computer only. The address is just its name, and is sent nowhere.");
  form.field = kit::TextField(sheet, "SignInEmail", theme::kBody, "you@example.com");
  form.complaint = kit::Label(sheet, "Complaint", theme::Colored(theme::kNote, theme::kBrass),
                              "That does not look like an e-mail address.")
                       .object();

  const auto [cancel, ok] = kit::ButtonPair(sheet, "SignInEmailCancel", "Cancel", "SignInEmailOk", "Sign in");
  cancel.clicked.Add(form, &EmailSheet::Cancel);
  ok.clicked.Add(form, &EmailSheet::Submit);
}

}  // namespace

void AddSignInPanel(const SceneFrame& scene, WelcomeManager& welcome) {
  Object& panel = ui::Panel(scene.safe_area, "SignIn");
  panel.SetActive(false);
  welcome._signinCanvasGroup = panel.Add<ui::Group>();

  // The buttons come and go, so they stand in a column of their own, where they move nothing else.
  Object& page = kit::Page(panel, "Page");
  ui::Spacer(page, 3);
  AddEmblem(page, 520);
  kit::Gap(page, theme::kSmallGap);
  kit::Label(page, "Title", theme::kTitle, "Keep your practice");
  kit::Ornament(page);
  text::Style message = theme::Colored(theme::Sized(theme::kBody, 48), theme::kLavender);
  // The text hangs from the top of a box of fixed height, so a message of one line or of several
  // starts at the same place and moves nothing around it.
  message.vertical_align = text::VerticalAlign::Top;
  welcome._textSignInMessage = kit::Label(page, "Message", message);
  kit::FixHeight(welcome._textSignInMessage->object(), 260);
  ui::Spacer(page, 1);

  Object& buttons = ui::Column(page, "Buttons", theme::kSmallGap);
  // 190 + 16 + 132 = 338 units: one provider button, the gap and the text button. As the height is
  // fixed, hiding a button does not shift the page above.
  kit::FixHeight(buttons, kProviderHeight + theme::kSmallGap + theme::kTouch);
  welcome._buttonGoogle =
      ProviderButton(buttons, "SignInGoogle", "Sign in with Google", welcome._textSignInSubtitleGoogle);
  welcome._buttonApple =
      ProviderButton(buttons, "SignInApple", "Sign in with Apple", welcome._textSignInSubtitleApple);
  welcome._buttonMaybeLater = kit::TextButton(buttons, "SignInLater", "Maybe later");

  ui::Button& close = kit::IconButton(panel, "SignInClose", icons::kClose);
  // The content is 936 units wide, so the offset is (936 - 132) / 2 = 402 from the middle. With
  // half the button's width, 66, its right edge falls at 468, the edge of the content column.
  ui::BoxOf(close.object())
      .Pin(ui::kTop, Vec2(theme::kTouch), {(theme::kContentWidth - theme::kTouch) / 2, -theme::kTopMargin});
  close.clicked.Add(welcome, &WelcomeManager::ButtonCloseSignin);
  welcome.close_signin_button = close.object();

  // The sheet hangs from the root and not from the panel, so hiding the panel does not hide the
  // sheet with it.
  AddEmailSheet(scene.root);
}

}  // namespace resonel::content
