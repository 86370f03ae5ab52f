#pragma once

namespace tallyvex::ui {

// Names the running application and its version for the toolkit and the desktop.
void SetApplicationIdentity();

} // namespace tallyvex::ui
