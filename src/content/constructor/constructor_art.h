#pragma once

#include <span>
#include <vector>

#include "engine/gui/gui_style.h"
#include "engine/render/texture.h"

// The garage's pictures and the looks of its shop. Each picture is made once in a process; the
// dials are written in the engine's typeface, and so need a running engine the first time.
namespace Kerbside::ConstructorArt {

// For the 50 by 50 toggles of the part groups and the cells of the tool grid.
SharedTexture BodyIcon();
SharedTexture SuspensionIcon();
SharedTexture EngineIcon();
SharedTexture MountIcon();
SharedTexture TuneIcon();
SharedTexture PaintIcon();

// An arrow whose tip is the top left corner, with the tool's badge beside it.
SharedTexture MountCursor();
SharedTexture TuneCursor();
SharedTexture PaintCursor();

// What the paint tool sprays, and a swatch of each, in the same order.
std::span<const Color> BodyColors();
const std::vector<SharedTexture>& BodyColorSwatches();

// Both dials have their needle's rest, pointing left, at 45 degrees below it: so that a needle
// turned clockwise by a share of the sweep, less 45 degrees, points at its figure.
// 0 to 180 km/h over 270 degrees.
SharedTexture Speedometer();
// 0 to 6000 revolutions a minute over 185 degrees.
SharedTexture Tahometer();
// The needle of both, square, pointing left from the middle, to be turned about the middle.
SharedTexture Pointer();

// A row of the shop's list: dark, its text to the left.
GuiStyle PartRowStyle();
// What the shop says of the part it shows: white, wrapped.
GuiStyle DescriptionStyle();
// Over the whole shop, which leaves the preview to be seen through it: no fill, only the money.
GuiStyle ShopBackdropStyle();

}  // namespace Kerbside::ConstructorArt
