#pragma once

namespace Ui::Framework {

// Asks the windows controller of the signal's layer to close its top window.
struct SignalBackWindow {};

}  // namespace Ui::Framework
