#pragma once

namespace Ui::Framework {

// Asks the windows controller of the signal's layer to close every window but the bottom one.
struct SignalOpenRootWindow {};

}  // namespace Ui::Framework
