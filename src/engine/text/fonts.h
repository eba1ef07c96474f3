#pragma once

struct _cairo;
struct _PangoContext;

namespace resonel::text {

// Starts reading the system's font list on another thread. A host that calls it before opening the window has
// its first text ready sooner.
void PrepareFonts();

// For the engine's own use: shapes without hinting, so that a layout holds at every scale.
_PangoContext* ShapingContext();

// Adds a glyph of the icon font to the path: one unit wide, centred on the origin, with y downwards.
void TraceIcon(_cairo* context, char32_t glyph);

}  // namespace resonel::text
