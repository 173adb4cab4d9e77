#pragma once

#include "ui/framework/IWindow.h"

namespace Ui::Framework {

// The abstract window: the contract the windows controller drives.
class Window : public IWindow {};

}  // namespace Ui::Framework
