/*
 * Checks links into and out of the app. The first tests hand addresses to the deep link manager,
 * at launch or while the app runs, and compare the parameters it keeps; the later ones tap links
 * in a text and compare raised actions, opened addresses and event lines. The manager exists only
 * once its scene is built, so a link can arrive before it does.
 */
#include <gmock/gmock.h>

#include "content/common/scene_frame.h"
#include "content/kit/surfaces.h"
#include "screens/navigation/deep_link_manager.h"
#include "screens/navigation/link_opener.h"
#include "screens/navigation/link_opener_button.h"
#include "support/driver.h"

namespace resonel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Parameters = std::map<std::string, std::string>;

TEST(DeepLinks, ReadsTheQueryAndSkipsWhatIsNoPair) {
  // The fragment is cut off before the query is looked for, and names and values are decoded after
  // the split: %26 and %3d end up in a value without dividing it. A plus stays a plus, a broken
  // escape stays as written, the last of two equal names wins, and a piece with no equals sign or
  // with two is skipped.
  const std::pair<const char*, Parameters> cases[] = {
      {"resonel://open?event=health&from=mail", {{"event", "health"}, {"from", "mail"}}},
      {"resonel://open?event=a&&event=b#event=c", {{"event", "b"}}},
      {"resonel://open?empty=&bare&two=a=b", {{"empty", ""}}},
      {"https://host/p?a%20b=%C3%BC+%26%3d", {{"a b", "ü+&="}}},
      {"resonel://open?a=%&b=%4&c=%zz%41", {{"a", "%"}, {"b", "%4"}, {"c", "%zzA"}}},
      {"resonel://open#?event=health", {}},
  };
  LogCapture log;
  for (const auto& [url, parameters] : cases)
    EXPECT_EQ(DeepLinkManager::ExtractParameters(url), parameters) << url;
  EXPECT_THAT(log.errors, IsEmpty());

  // A colon inside the query does not make a scheme, and an address without one is logged as an
  // error.
  EXPECT_THAT(DeepLinkManager::ExtractParameters("open?event=a:b"), IsEmpty());
  EXPECT_THAT(log.errors, ElementsAre(testing::StartsWith("[DeepLinkManager] Failed to parse URL: ")));
}

TEST(DeepLinks, ALaterLinkReplacesTheLaunchLinkAndAReloadedSceneDoesNotBringItBack) {
  DriverOptions options;
  options.link = "resonel://open?event=health";
  options.scene = [](Object& root) { root.AddChild("Links").Add<DeepLinkManager>(); };
  Driver app(options);
  app.Frames(1);
  EXPECT_EQ(DeepLinkManager::Instance->Parameters, Parameters({{"event", "health"}}));

  app.device().link_received.Raise("resonel://open?from=mail");
  // An empty link leaves the one before it in place.
  app.device().link_received.Raise("");
  app.engine().scenes().Load(app.scene());
  app.Frames(2);
  EXPECT_EQ(DeepLinkManager::Instance->LastDeepLink, "resonel://open?from=mail");
  EXPECT_EQ(DeepLinkManager::Instance->Parameters, Parameters({{"from", "mail"}}));
}

// A second start can hand its link over before the first has built a scene that follows links.
TEST(DeepLinks, LinksThatArriveBeforeTheAppListensAreFollowedInTurnOnceItDoes) {
  DriverOptions options;
  options.link = "resonel://open?event=health";
  options.scene = [](Object& root) { root.AddChild("Links").Add<DeepLinkManager>(); };
  Driver app(options);
  app.device().ReceiveLink("resonel://open?from=mail");
  app.device().ReceiveLink("resonel://open?from=menu");
  app.Frames(1);
  std::vector<std::string> followed;
  for (const std::string& line : app.log().lines) {
    if (line.starts_with("[DeepLinkManager] Activated URL: ")) followed.push_back(line.substr(33));
  }
  EXPECT_THAT(followed, ElementsAre("resonel://open?event=health", "resonel://open?from=mail",
                                    "resonel://open?from=menu"));
  EXPECT_EQ(DeepLinkManager::Instance->Parameters, Parameters({{"from", "menu"}}));

  // Now that a manager listens, a link is followed at once, without a frame.
  app.device().ReceiveLink("resonel://open?from=later");
  EXPECT_EQ(DeepLinkManager::Instance->LastDeepLink, "resonel://open?from=later");
}

// Trackable, so that the fixture itself can be the listener of the events passed to Note.
class TextLinks : public testing::Test, public Trackable {
 protected:
  // Shows one line for each link.
  template <typename Opener>
  Opener& Show(const std::vector<std::string>& links) {
    std::string text;
    for (const std::string& link : links) text += "<link=\"" + link + "\">Follow me</link>\n";
    DriverOptions options;
    // Holds the text by value, as the driver can build the scene again after Show has returned.
    options.scene = [text](Object& root) {
      content::BuildScene(root, content::Backdrop::NightSky, [&](const content::SceneFrame& frame) {
        content::kit::Label(frame.safe_area, "Text", theme::kBody, text).object().Add<Opener>();
      });
    };
    app.emplace(options).Wait(1);
    return *app->engine().scenes().Find<Opener>();
  }

  void Note(Event<>& event, const std::string& name) {
    event.Add(*this, [this, name] { actions.push_back(name); });
  }

  std::optional<Driver> app;
  std::vector<std::string> actions;
};

TEST_F(TextLinks, TheOpenerReportsActionsPartnersAndOtherAddresses) {
  // The event names the id for an action, the host in lower case for the partner and the whole
  // address for the other site. The file link is reported too but not opened, and the tap beside
  // the text at the end adds nothing.
  const std::vector<std::string> links = {"https://a.example/signUp", "https://Partner-Two.example/shop",
                                          "https://b.example", "file:///etc/passwd"};
  LinkOpener& opener = Show<LinkOpener>(links);
  opener._linkClickId = "signUp";
  Note(opener.onLinkClick, "sign up");
  for (const std::string& link : links) app->TapLink(link);
  app->Stroke({10, 10}, {}, 0);

  EXPECT_THAT(actions, ElementsAre("sign up"));
  EXPECT_THAT(app->device().opened, ElementsAre(links[1], links[2]));
  EXPECT_THAT(app->TakeEventLines("UrlOpen"),
              ElementsAre(R"(UrlOpen {"name":"signUp"})", R"(UrlOpen {"name":"partner-two.example"})",
                          R"(UrlOpen {"name":"https://b.example"})", testing::_));
}

TEST_F(TextLinks, TheButtonTakesTheFirstActionThatFitsAndReportsNoAddress) {
  const std::vector<std::string> links = {"deleteAcc", "deleteAcc-signUp", "https://b.example"};
  // The second link contains both ids; signUp is asked first, and only its event is raised. The
  // web address is opened, but just the two actions are reported.
  LinkOpenerButton& opener = Show<LinkOpenerButton>(links);
  opener._linkClickId2 = "signUp";
  opener._linkClickId3 = "deleteAcc";
  Note(opener.onLinkClick, "unset");
  Note(opener.onLinkClick2, "sign up");
  Note(opener.onLinkClick3, "delete");
  for (const std::string& link : links) app->TapLink(link);

  EXPECT_THAT(actions, ElementsAre("delete", "sign up"));
  EXPECT_THAT(app->device().opened, ElementsAre(links[2]));
  EXPECT_EQ(app->TakeEventLines("UrlOpen").size(), 2u);
}

}  // namespace
}  // namespace resonel
