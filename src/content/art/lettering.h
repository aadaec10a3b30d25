#pragma once

#include <string_view>

#include "content/art/face.h"

namespace Kerbside {

// Writes capital letters in straight strokes, like neon tubes, as large as fits into `room`. Any
// other character is a gap.
void AddLettering(MeshBuilder& mesh, const Face& face, std::string_view text, const Rect& room,
                  float out);

}  // namespace Kerbside
