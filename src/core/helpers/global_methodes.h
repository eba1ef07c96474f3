#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/helpers/global_enums.h"
#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "platform/calendar/date_time.h"

namespace resonel {
class Object;
namespace audio {
class Clip;
}
namespace physics {
class Collider2D;
}
namespace ui {
class Group;
}
}  // namespace resonel

namespace resonel::GlobalMethodes {

// ---- Durations, rounded to whole seconds with halves to even. Whole days are dropped unless they are shown.

std::string TimeInSecondsToTimeFormatStringMinimal(float seconds);    // "01 : 02 : 05"
std::string TimeInSecondsToTimeFormatStringNoSeconds(float seconds);  // "01h : 02m"
std::string TimeInSecondsToTimeFormatString(float seconds);           // "01h : 02m : 05s"
// "01 h : 02 min : 05 sec", after "00 d : " where days are included.
std::string TimeInSecondsToTimeFormatStringWide(float seconds, bool includeDays);

// ---- Dates

// The day and the month, each with two decimals: "4.00.5.00".
std::string DateToStringMinimal(const DateTime& date);
// The same of a chart's value: the seconds from 1970 to a wall-clock reading.
std::string DateToDateFormatStringMinimal(double chartValue);
std::string DateToStringBeautiful(const DateTime& date);  // "Monday, May 4, 2026 9:00 AM"
int GetIso8601WeekOfYear(const DateTime& date);

// ---- The shape of the screen as it is now

// The longer side over the shorter.
float GetAspectRatioByValue();
GlobalEnums::eAspectRatio GetAspectRatio();
GlobalEnums::eAspectRatio GetAspectRatio(float& ratio);
bool Approx4to3();
bool Approx14To10();
bool ApproxiPad11Inch();
bool Approx16To10();
bool Approx3To2();
bool Approx16To9();
bool Approx18to9();
bool ApproxiPhoneX();
bool IsTablet();
bool IsPhone();

// ---- Colours

// White for a number that names no colour.
Color GetColorFromEnumColorName(GlobalEnums::eColorNames name);
GlobalEnums::eColorNames GetRandomColorEnum();
// The average of each channel. Throws std::invalid_argument without a colour.
Color CombineColors(std::span<const Color> colors);

// ---- Searches by name: the object itself and then its children in order, active or not

Object* SearchHierarchyForTransformName(Object& object, std::string_view name);
std::vector<Object*> GetGORecursiveByNamePrefix(Object& object, std::string_view prefix);
Object* GetSingleGORecursiveByNamePrefix(Object& object, std::string_view prefix);

// ---- Canvas groups

// The group nearest to the root on the way up from the object; `fallback` when there is none.
ui::Group* GetTopCanvasGroupInHierarchy(const Object& object, ui::Group* fallback);
// The live groups that take input, but for `caller`.
std::vector<ui::Group*> GetAllActiveCanvasGroups(const ui::Group* caller);

// ---- Objects in the world

// The size of its renderer's bounds, taken once more through its transform; zero without a renderer.
Vec2 GetWorldSize(const Object& object);
// Of the objects with the tag, the one nearest in the plane. Null without a location or a tag.
physics::Collider2D* FindClosestCollider2D(const Object* location, std::string_view tag, float distanceLimit);
// Searches ever wider circles until it has more than `maxObjects`, so nearer ones come first. `layerMask` has
// one bit for each layer.
std::vector<physics::Collider2D*> FindClosestCollider2DList(const Object* location, int maxObjects,
                                                            float minDistance, float distanceHop,
                                                            float maxDistance, uint32_t layerMask,
                                                            std::string_view tag);
// Moves the object's local position evenly in 1.5 s, in place of such a move that is under way.
void MoveGO(Object& object, Vec3 start, Vec3 end);

// ---- Sound

// The clips one after the other, in mono at 44100 Hz. No clip when none of them holds a sound.
audio::Clip AudioCombine(std::span<const audio::Clip> clips);

// ---- Text

// Breaks the sentence at spaces into lines of at most `partLength` characters; a longer word stays whole.
std::string SplitStringByLineLentgh(int partLength, std::string_view sentence);

}  // namespace resonel::GlobalMethodes
