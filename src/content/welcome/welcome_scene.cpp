/*
 * Builds three pages to swipe through, with a page indicator and a continue button under them, and
 * adds the hidden sign-in panel. BuildWelcomeScene creates the WelcomeManager first, because the
 * builders store the groups, labels and buttons they make in its fields. What the user does
 * travels back through the events of the pager and the links to the WelcomeManager and the
 * OnboardingManager. The order in which the pages are added is the order of the swipe, and
 * kAboutPage depends on it.
 */
#include "content/welcome/welcome_scene.h"

#include "content/art/still_water.h"
#include "content/kit/controls.h"
#include "content/kit/pager.h"
#include "content/welcome/emblem.h"
#include "content/welcome/sign_in_panel.h"
#include "screens/navigation/link_opener_button.h"
#include "screens/navigation/onboarding_manager.h"
#include "screens/welcome/panel_bottom_buttons_bar.h"
#include "screens/welcome/welcome_manager.h"
#include "screens/welcome/welcome_text.h"

namespace resonel::content {
namespace {

// The place of AddAboutPage among the pages, counted from 0: quote 0, about 1, ways 2. Change it
// when a page is added or moved before that one.
constexpr int kAboutPage = 1;
constexpr float kQuoteHeight = 440;
constexpr float kBadge = 116;
// The link that does not apply is greyed, and can be read only on a dark ground.
constexpr render::Box kDarkCard{.fill = kBlack.WithAlpha(0.3f),
                                .radius = theme::kCornerRadius,
                                .border_width = theme::kLine,
                                .border = theme::kHairline};

// Returns the inner column and not the page, so that what the callers add stays within 936 units
// in the middle, however wide the canvas is. The ui::Group belongs to the page around it, the
// WelcomeText to the column.
Object& AddTextPage(HorizontalScrollSnap& pager, std::string name) {
  Object& page = kit::AddPage(pager, std::move(name));
  page.Add<ui::Group>();
  Object& text = ui::Column(page, "Text", theme::kGap, {.top = theme::kGap});
  ui::BoxOf(text).CenterWidth(theme::kContentWidth);
  text.Add<WelcomeText>();
  return text;
}

// The two lines get a column of their own to stand 16 units apart, where the page's own column
// would set them 32 apart.
void AddHeading(Object& page, std::string eyebrow, std::string title) {
  Object& heading = ui::Column(page, "Heading", theme::kSmallGap);
  kit::Label(heading, "Eyebrow", theme::kEyebrow, std::move(eyebrow));
  kit::Label(heading, "Title", theme::kTitle, std::move(title));
}

// An icon on a disc, beside a title and a line about it.
void AddPoint(Object& parent, char32_t glyph, std::string title, std::string note) {
  Object& point = ui::Row(parent, "Point", 36);
  Object& badge = kit::Fix(ui::Panel(point, "Badge"), Vec2(kBadge));
  badge.Add<ui::Image>(theme::kDisc).SetColor(theme::kBrass.WithAlpha(0.13f));
  kit::Icon(badge, "Icon", glyph, 62, theme::kBrass);
  // The words take the width that the badge (116) and the gap (36) leave, so a long note wraps
  // beside the disc and not under it.
  Object& words = kit::Grow(ui::Column(point, "Words", 2));
  kit::Label(words, "Title", theme::Left(theme::Sized(theme::kHeading, 46)), std::move(title));
  kit::Label(words, "Note", theme::Left(theme::Sized(theme::kNote, 38)), std::move(note));
}

void AddQuotePage(HorizontalScrollSnap& pager, WelcomeManager& welcome) {
  Object& page = AddTextPage(pager, "QuotePage");
  ui::Spacer(page, 3);
  AddEmblem(page, 600);
  kit::Picture(page, "Water", StillWater(), {720, 144});
  ui::Spacer(page, 1.2f);

  // Both header groups are panels in the same box of 50 units and not entries of the page's
  // column. They share one place, so showing one instead of the other moves nothing. The daily
  // header has its text already, the other starts empty.
  Object& headers = kit::FixHeight(ui::Panel(page, "Headers"), 50);
  welcome._groupWelcome = ui::Panel(headers, "GroupWelcome");
  welcome._textHeaderWelcome = kit::Label(*welcome._groupWelcome, "Header", theme::kEyebrow);
  welcome._groupDaily = ui::Panel(headers, "GroupDaily");
  welcome._textHeaderDaily =
      kit::Label(*welcome._groupDaily, "Header", theme::kEyebrow, "THOUGHT OF THE DAY");
  kit::Ornament(page);

  text::Style verse = theme::kVerse;
  verse.vertical_align = text::VerticalAlign::Top;
  welcome._textAphorism = kit::Label(page, "Aphorism", verse);
  // The fixed height keeps the emblem and the headers still when a short quote gives way to a long
  // one.
  kit::FixHeight(welcome._textAphorism->object(), kQuoteHeight);
}

void AddAboutPage(HorizontalScrollSnap& pager) {
  Object& page = AddTextPage(pager, "AboutPage");
  // The three spacers share the free height 3 : 1 : 2. Of 600 spare units, 300 go above the
  // heading, 100 above the card and 200 under it.
  ui::Spacer(page, 3);
  AddHeading(page, "LIVING SOUND", "Never the same twice");
  kit::Label(page, "Body", theme::Colored(theme::kBody, theme::kLavender),
             "Small gems drift out of the dark and touch a singing bowl. Every touch rings, and nothing is "
             "recorded: each session is played once, for you.");
  ui::Spacer(page, 1);

  Object& card = kit::Card(page, "Sessions", 52);
  AddPoint(card, icons::kMoon, "Deep sleep", "Low, slow tones that see you off into the night.");
  AddPoint(card, icons::kLotus, "Twelve virtues",
           "From health to wisdom: choose what you would like to grow.");
  AddPoint(card, icons::kMeditation, "Seven chakras", "Tune the bowl to one centre, or to all of them.");
  ui::Spacer(page, 2);
}

void AddAccountLinks(Object& page, WelcomeManager& welcome) {
  Object& card = kit::Card(page, "Account");
  // The card already carries a ui::Image; only its shape is exchanged here, and its contents and
  // layout stay as kit::Card made them.
  card.Get<ui::Image>()->SetShape(kDarkCard);
  ui::Label& text = kit::Label(card, "WaysToUse", theme::Left(theme::Sized(theme::kBody, 46)),
                               "Looking for your account...");
  text.link_reach = theme::kLinkReach;
  welcome._textWaysToUse = text;
  // The first part keeps the label's size. The second follows after an empty line at 60 percent of
  // it: 0.6 * 46 = 27.6 units.
  welcome._formatTextWaysToUseAndroid = "{0}<size=60%>\n\n{1}";

  LinkOpenerButton& links = text.object().Add<LinkOpenerButton>();
  // The members go in pairs: _linkClickId with onLinkClick, _linkClickId2 with onLinkClick2. Text
  // put into the label later has to use these same ids for its links.
  links._linkClickId = "signUp";
  links.onLinkClick.Add(welcome, &WelcomeManager::ButtonSigninLink);
  links._linkClickId2 = "deleteAcc";
  links.onLinkClick2.Add(welcome, &WelcomeManager::ButtonDeleteAccount);
}

void AddRateUsBar(Object& page) {
  Object& row = ui::Row(page, "BottomButtons");
  PanelBottomButtonsBar& bar = row.Add<PanelBottomButtonsBar>();
  bar._analyticsSectionName = "welcome_{0}";
  // In the place of {0} this makes the name "welcome_2". The 2 is also the index of this page,
  // counted from 0, so keep the two in step when pages move.
  bar._section = "2";
  bar._forceShowRateButton = true;
  bar._buttonRateUs = kit::TextButton(row, "RateUs", icons::kStar, "Rate us");
}

void AddWaysPage(HorizontalScrollSnap& pager, WelcomeManager& welcome) {
  Object& page = AddTextPage(pager, "WaysPage");
  ui::Spacer(page, 3);
  AddHeading(page, "WAYS TO USE", "Make it your ritual");
  ui::Spacer(page, 1);
  // The side insets leave the tips 936 - 2 * 48 = 840 units, as if they stood in a card, though
  // none is drawn.
  Object& tips = ui::Column(page, "Tips", 40, ui::Insets::Sides(theme::kCardPadding));
  AddPoint(tips, icons::kHeadphones, "Wear headphones", "The tones move around you.");
  AddPoint(tips, icons::kClock, "Begin small", "Two minutes a day will do.");
  AddPoint(tips, icons::kMoon, "Let it play you to sleep", "Sleep mode darkens the screen.");
  ui::Spacer(page, 1);
  AddAccountLinks(page, welcome);
  AddRateUsBar(page);
  ui::Spacer(page, 1);
}

void AddWelcomeSection(const SceneFrame& scene, WelcomeManager& welcome) {
  Object& section = ui::Column(scene.safe_area, "Welcome", 0, {.bottom = theme::kMargin});
  // This group covers the pager, the indicator and the continue button together. The sign-in panel
  // lies outside it and has a group of its own.
  welcome._welcomeCanvasGroup = section.Add<ui::Group>();

  HorizontalScrollSnap& pager = kit::Pager(section, "WelcomePages");
  welcome._scrollSnap = pager;
  pager.enableAnalytics = true;
  pager._makeWhooshSFX = true;
  pager.OnOnboardingFirstInteraction.Add(scene.onboarding, &OnboardingManager::OnboardingFirstInteraction);
  // A slow drag brings the page in before its end, the first interaction, has started the onboarding.
  const auto about_start = [&welcome](auto&&) { welcome.OnAboutStart(kAboutPage); };
  pager.OnOnboardingFirstInteraction.Add(welcome, about_start);
  // about_start drops the event's argument and passes kAboutPage each time, whatever page was
  // reached. OnAboutStart can therefore be called several times, and for other pages too.
  pager.OnPageChange.Add(welcome, about_start);
  // The lambdas refer to the component itself and not to this function's parameter, so they remain
  // valid after the return, for as long as the manager lives.
  pager.OnLastPage.Add(welcome, [&welcome](int) { welcome.OnAboutComplete(); });
  AddQuotePage(pager, welcome);
  AddAboutPage(pager);
  AddWaysPage(pager, welcome);

  kit::PageIndicator(section, pager);
  // NextButton is dereferenced just below, so it must be set by now: keep these lines after the
  // calls that build the pager and its indicator.
  welcome.RightButton = pager.NextButton;
  pager.NextButton->clicked.Add(scene.onboarding, &OnboardingManager::OnboardingFirstInteractionButtonRight);
  kit::Gap(section, theme::kSmallGap);
  welcome._continueButton = kit::ContinueButton(section, "Continue", "Continue");
  kit::Fix(welcome._continueButton->object(), {theme::kContentWidth, theme::kButtonHeight});
}

}  // namespace

void BuildWelcomeScene(Object& root) {
  BuildScene(root, Backdrop::NightSky, [](const SceneFrame& scene) {
    scene.onboarding._useSceneFirstInteractionListener = false;
    // The manager shares the object of the OnboardingManager. It has to exist before the two
    // sections, as both write into it.
    WelcomeManager& welcome = scene.onboarding.object().Add<WelcomeManager>();
    AddWelcomeSection(scene, welcome);
    AddSignInPanel(scene, welcome);
    // A direct child of the safe area, outside the welcome section and the sign-in panel, so that
    // it can be seen with either. It starts without text.
    welcome._textConnectionStatus =
        kit::Label(scene.safe_area, "ConnectionStatus", theme::Left(theme::kNote));
  });
}

}  // namespace resonel::content
