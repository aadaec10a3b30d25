#pragma once

namespace Kerbside {

void BuildTitleScene();

}  // namespace Kerbside
