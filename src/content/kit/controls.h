#pragma once

#include <string>
#include <utility>

#include "content/icons.h"
#include "content/kit/surfaces.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_area.h"
#include "engine/ui/slider.h"
#include "engine/ui/switch.h"
#include "engine/ui/text_field.h"

// Controls in the app's look. `name` is the object's, by which the tests find the control.
namespace resonel::content::kit {

// Brass, for the one main action of a screen.
ui::Button& PrimaryButton(Object& parent, std::string name, std::string text);
// The same with a ButtonContinue, which shows by its colour whether it can be pressed.
ui::Button& ContinueButton(Object& parent, std::string name, std::string text);
ui::Button& SecondaryButton(Object& parent, std::string name, std::string text);
// Words without a face, and perhaps an icon before them.
ui::Button& TextButton(Object& parent, std::string name, std::string text);
ui::Button& TextButton(Object& parent, std::string name, char32_t glyph, std::string text);

// Side by side at the foot of a sheet: a secondary button, and the main one on the right.
std::pair<ui::Button&, ui::Button&> ButtonPair(Object& parent, std::string cancel_name,
                                               std::string cancel_text, std::string ok_name,
                                               std::string ok_text);

enum class Face { None, Quiet, Brass };
// A disc of this diameter.
ui::Button& IconButton(Object& parent, std::string name, char32_t glyph, Face face = Face::Quiet,
                       float size = theme::kTouch);

// The parts of the buttons above. The face is the image on the button's own object.
ui::Label& LabelOf(const Component& button);
ui::Image& IconOf(const Component& button);
ui::Image& FaceOf(const Component& button);

// Makes any object a button, such as a card.
ui::Button& MakeButton(Object& object);

ui::Switch& Switch(Object& parent, std::string name);
// A switch that is a disc with a short text, such as a weekday. Its target is its whole box.
ui::Switch& Chip(Object& parent, std::string name, const std::string& text, float diameter = 104);
// A switch that is an icon and a caption on a pill, which lights up.
ui::Switch& Pill(Object& parent, std::string name, char32_t glyph, std::string caption);
ui::Slider& Slider(Object& parent, std::string name);

// In a well, which is the image on the field's own object.
ui::TextField& TextField(Object& parent, std::string name, const text::Style& style,
                         std::string placeholder = {});

// Turns an area that was just added to its object into a vertical list with a thin bar, which grows into the
// room it finds. It belongs on the night sky, into which its ends fade. Returns the column to put the items
// in.
Object& MakeList(ui::ScrollArea& area, float spacing = theme::kGap);

}  // namespace resonel::content::kit
